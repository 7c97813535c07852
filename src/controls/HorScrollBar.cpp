/*
 * Puts two page buttons at the right end of a horizontal scroll bar and turns their clicks into
 * the slider's own page steps.
 */
#include "controls/HorScrollBar.h"

#include "Button/ToolButton.h"
#include "controls/ScrollBar_p.h"

namespace TalvoGUIToolkit {

CHorScrollBar::CHorScrollBar(QWidget* parent)
    : CScrollBar(Qt::Horizontal, parent)
{
    m_pLeftToolButton = CreatePageButton(this, "m_pLeftToolButton");
    connect(m_pLeftToolButton, &QAbstractButton::clicked, this, &CHorScrollBar::OnLeftPageBtnClicked);
    m_pRightToolButton = CreatePageButton(this, "m_pRightToolButton");
    connect(m_pRightToolButton, &QAbstractButton::clicked, this, &CHorScrollBar::OnRightPageBtnClicked);
}

CHorScrollBar::~CHorScrollBar() = default;

void CHorScrollBar::resizeEvent(QResizeEvent* event)
{
    CScrollBar::resizeEvent(event);
    // The left button moves first because the right one is placed from its geometry. At width 300
    // with buttons 20 wide, left starts at 260, its right() is 279, and right starts at 280.
    m_pLeftToolButton->move(width() - m_pLeftToolButton->width() - m_pRightToolButton->width(), 0);
    m_pRightToolButton->move(m_pLeftToolButton->geometry().right() + 1, 0);
}

// Part of the exported interface; it adds nothing to CScrollBar's handling.
void CHorScrollBar::sliderChange(QAbstractSlider::SliderChange change)
{
    CScrollBar::sliderChange(change);
}

void CHorScrollBar::OnLeftPageBtnClicked()
{
    // The slider moves by pageStep() and stops at its minimum.
    triggerAction(QAbstractSlider::SliderPageStepSub);
}

void CHorScrollBar::OnRightPageBtnClicked()
{
    triggerAction(QAbstractSlider::SliderPageStepAdd);
}

} // namespace TalvoGUIToolkit
