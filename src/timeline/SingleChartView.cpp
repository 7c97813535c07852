/*
 * Sets up the chart view for a slider with a single row: margins, zoom buttons and the label above
 * them, and three pixmaps. The buttons are placed from the view's width and right margin, again at
 * each resize. The pixmaps reach the drawing code through the style option, and setting one
 * renders the chart anew.
 */
#include "timeline/SingleChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "timeline/ChartStyleOption.h"

namespace TalvoGUIToolkit {

namespace {

constexpr int kZoomButtonsY = 17;
constexpr int kZoomSpacing = 3;

} // namespace

CSingleChartView::CSingleChartView(QWidget* parent)
    : CChartView(parent)
{
    // A right margin of 8 has no room for the zoom buttons, which therefore start hidden.
    m_nLeftMargin = 24;
    m_nRightMargin = 8;
    for (CToolButton* button : {m_pZoomInBtn, m_pZoomOutBtn}) {
        button->setFixedSize(32, 26);
        button->hide();
    }
    m_pZoomLabel->setContentsMargins(0, 0, 0, 0);
    m_pZoomLabel->setAlignment(Qt::AlignCenter);
    // This view lays out only its zoom buttons: the others would cover the groove's start.
    m_pCalendarBtn->hide();
    m_pFilterFrame->hide();
}

CSingleChartView::~CSingleChartView() = default;

void CSingleChartView::LayoutZoomButtons()
{
    // At width 800 and right margin 100, x is 702. Zoom-out, 32 wide, starts there, zoom-in starts
    // at 737, and the label spans both with a width of 67.
    const int x = width() - m_nRightMargin + 2;
    m_pZoomOutBtn->move(x, kZoomButtonsY);
    m_pZoomInBtn->move(x + m_pZoomOutBtn->width() + kZoomSpacing, kZoomButtonsY);
    // The zoom label reads above the buttons, right of the plot.
    m_pZoomLabel->setGeometry(x, 0, m_pZoomInBtn->geometry().right() + 1 - x, kZoomButtonsY);
}

QPixmap CSingleChartView::GetGroovePixmap() const
{
    return m_pixGroove;
}

void CSingleChartView::SetGroovePixmap(const QPixmap& pixmap)
{
    m_pixGroove = pixmap;
    RenderChart();
}

QPixmap CSingleChartView::GetTagPixmap() const
{
    return m_pixTag;
}

void CSingleChartView::SetTagPixmap(const QPixmap& pixmap)
{
    m_pixTag = pixmap;
    RenderChart();
}

QPixmap CSingleChartView::GetLockPixmap() const
{
    return m_pixLock;
}

void CSingleChartView::SetLockPixmap(const QPixmap& pixmap)
{
    m_pixLock = pixmap;
    RenderChart();
}

void CSingleChartView::resizeEvent(QResizeEvent* event)
{
    LayoutZoomButtons();
    CChartView::resizeEvent(event);
}

void CSingleChartView::InitChartStyleOption(CChartStyleOption* option)
{
    option->pixGroove = m_pixGroove;
    option->pixTag = m_pixTag;
    option->pixLock = m_pixLock;
}

} // namespace TalvoGUIToolkit
