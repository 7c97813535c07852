/*
 * Puts two page buttons at the bottom end of a vertical scroll bar. Their clicks go through
 * private slots to the slider's own page actions, and each resize stacks them against the bottom
 * edge again.
 */
#include "controls/VerScrollBar.h"

#include "Button/ToolButton.h"
#include "controls/ScrollBar_p.h"

namespace TalvoGUIToolkit {

CVerScrollBar::CVerScrollBar(QWidget* parent)
    : CScrollBar(Qt::Vertical, parent)
{
    m_pPreToolButton = CreatePageButton(this, "m_pPreToolButton");
    connect(m_pPreToolButton, &QAbstractButton::clicked, this, &CVerScrollBar::OnPrePageBtnClicked);
    m_pNextToolButton = CreatePageButton(this, "m_pNextToolButton");
    connect(m_pNextToolButton, &QAbstractButton::clicked, this, &CVerScrollBar::OnNextPageBtnClicked);
}

CVerScrollBar::~CVerScrollBar() = default;

void CVerScrollBar::resizeEvent(QResizeEvent* event)
{
    CScrollBar::resizeEvent(event);
    // In a bar 200 high with buttons 16 high, this one lands at y 168 and the next at 184; QRect's
    // bottom() is the last row inside (183), hence the + 1.
    m_pPreToolButton->move(0, height() - m_pPreToolButton->height() - m_pNextToolButton->height());
    m_pNextToolButton->move(0, m_pPreToolButton->geometry().bottom() + 1);
}

// Part of the exported interface; it adds nothing to CScrollBar's handling.
void CVerScrollBar::sliderChange(QAbstractSlider::SliderChange change)
{
    CScrollBar::sliderChange(change);
}

void CVerScrollBar::OnPrePageBtnClicked()
{
    // The step is pageStep(), and the slider keeps the result within its range.
    triggerAction(QAbstractSlider::SliderPageStepSub);
}

void CVerScrollBar::OnNextPageBtnClicked()
{
    triggerAction(QAbstractSlider::SliderPageStepAdd);
}

} // namespace TalvoGUIToolkit
