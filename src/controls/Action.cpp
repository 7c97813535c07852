#include "controls/Action.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace TalvoGUIToolkit {

CAction::CAction(QObject* parent)
    : QAction(parent)
{
    connect(this, &QAction::changed, this, &CAction::OnChanged);
}

CAction::CAction(const QString& text, QObject* parent)
    : QAction(text, parent)
{
    connect(this, &QAction::changed, this, &CAction::OnChanged);
}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent)
{
    connect(this, &QAction::changed, this, &CAction::OnChanged);
}

CAction::~CAction()
{
    // The button keeps its default action as a plain pointer.
    ClearLinkButton();
}

void CAction::SetLinkButton(QToolButton* button)
{
    ClearLinkButton();
    if (!button)
        return;
    m_linkButton = button;
    button->setDefaultAction(this);
    OnChanged();
}

void CAction::ClearLinkButton()
{
    // A linked button that has reached QWidget's destructor (the action being one of its children)
    // has already dropped the action from its widgets and is no tool button any more: leave it alone.
    const QList<QWidget*> widgets = associatedWidgets();
    const bool buttonUsable = !m_linkButton.isNull()
        && std::any_of(widgets.cbegin(), widgets.cend(), [this](QWidget* widget) {
               return qobject_cast<QToolButton*>(widget) && widget == m_linkButton.data();
           });
    if (buttonUsable) {
        QToolButton* button = m_linkButton.data();
        disconnect(button, nullptr, this, nullptr);
        button->setDefaultAction(nullptr);
        button->removeAction(this);
    }
    m_linkButton.clear();
}

QToolButton* CAction::GetLinkButton() const
{
    return m_linkButton.data();
}

void CAction::OnChanged()
{
    if (QToolButton* button = m_linkButton.data()) {
        button->setText(text());
        button->setIcon(icon());
        button->setToolTip(toolTip());
        button->setStatusTip(statusTip());
        button->setWhatsThis(whatsThis());
        button->setCheckable(isCheckable());
        button->setChecked(isChecked());
        button->setEnabled(isEnabled());
        button->setVisible(isVisible());
    }
    if ((!isVisible() || !isEnabled()) && menu())
        menu()->hide();
}

} // namespace TalvoGUIToolkit
