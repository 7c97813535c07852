#include "controls/MenuBar.h"

#include <QtCore/QPointer>

#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

CMenuBar::CMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
}

CMenuBar::~CMenuBar() = default;

void CMenuBar::mousePressEvent(QMouseEvent* e)
{
    // A triggered action's slot may delete the bar.
    const QPointer<CMenuBar> guard(this);
    QMenuBar::mousePressEvent(e);
    if (!guard)
        return;
    m_bPressOnBlank = !actionAt(e->pos());
    // QWidget's handler marks the event ignored, so the parent receives it.
    if (m_bPressOnBlank)
        QWidget::mousePressEvent(e);
}

void CMenuBar::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointer<CMenuBar> guard(this);
    QMenuBar::mouseReleaseEvent(e);
    if (guard && m_bPressOnBlank) {
        QWidget::mouseReleaseEvent(e);
        m_bPressOnBlank = false;
    }
}

void CMenuBar::mouseMoveEvent(QMouseEvent* e)
{
    // While a blank press lasts the bar highlights nothing and the parent gets the moves.
    if (m_bPressOnBlank)
        QWidget::mouseMoveEvent(e);
    else
        QMenuBar::mouseMoveEvent(e);
}

} // namespace TalvoGUIToolkit
