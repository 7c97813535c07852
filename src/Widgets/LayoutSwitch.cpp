/*
 * Moves one widget between named pairs of parent and layout. SetWidget and AddParentWidget prepare
 * the state, and MoveToParentWidget checks the target, leaves the current layout, then reparents
 * and records the new name for the next move.
 */
#include "Widgets/LayoutSwitch.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

CLayoutSwitch::CLayoutSwitch(QObject* parent)
    : QObject(parent)
{
}

CLayoutSwitch::~CLayoutSwitch() = default;

void CLayoutSwitch::SetWidget(QWidget* widget)
{
    m_pWidget = widget;
}

void CLayoutSwitch::AddParentWidget(QString name, QWidget* parentWidget, QLayout* layout)
{
    if (!m_mapParents.contains(name))
        m_mapParents.insert(name, ParentPair(parentWidget, layout));
}

void CLayoutSwitch::MoveToParentWidget(QString name, bool hide)
{
    if (!m_pWidget)
        return;
    // The target is checked before the widget leaves its layout, so a bad name cannot strand it.
    const auto target = m_mapParents.constFind(name);
    if (target == m_mapParents.constEnd())
        return;
    QWidget* const newParent = target->first;
    QLayout* const newLayout = target->second;
    // Deleted parents and layouts read as null through QPointer. A widget cannot become a child of
    // itself or of its own descendant.
    if (!newParent || !newLayout || newParent == m_pWidget || m_pWidget->isAncestorOf(newParent))
        return;

    const auto current = m_mapParents.constFind(m_strCurrentName);
    if (current != m_mapParents.constEnd() && current->first && current->second) {
        current->second->removeWidget(m_pWidget);
        if (hide)
            current->first->setVisible(false);
    }

    // Showing comes after hiding, so a move to the current name with hide set shows that parent
    // again.
    if (!newParent->isVisible())
        newParent->setVisible(true);
    // This overload replaces the window flags, so the present ones are passed along.
    m_pWidget->setParent(newParent, m_pWidget->windowFlags());
    newLayout->addWidget(m_pWidget);
    m_strCurrentName = name;
}

} // namespace TalvoGUIToolkit
