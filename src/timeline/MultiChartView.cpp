/*
 * Lays out the head controls of the multi-row view and hands its colours and pixmaps to the
 * render. On a resize the controls are placed from the right edge inwards, the right margin is
 * taken from their position, and only then does the base class render with that margin.
 */
#include "timeline/MultiChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "timeline/AxisSeries.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartStyleOption.h"

#include <QtGui/QFontMetrics>

namespace TalvoGUIToolkit {

namespace {

constexpr int kMargin = 15;
constexpr int kControlsY = 8;
constexpr int kControlsRightGap = 2;
constexpr int kTickTextOffset = 2; // a tick's text starts this far right of it
const QSize kZoomButtonSize(20, 20);
constexpr int kZoomLabelWidth = 26;

} // namespace

CMultiChartView::CMultiChartView(QWidget* parent)
    : CChartView(parent)
    , m_colorTopBackground(Qt::black)
    , m_colorGridLine(Qt::black)
    , m_colorSelectGridLine(Qt::red)
    , m_colorSelectRect(84, 90, 93)
{
    setObjectName(QStringLiteral("MultiChartView"));
    m_nLeftMargin = kMargin;
    m_pZoomInBtn->setFixedSize(kZoomButtonSize);
    m_pZoomOutBtn->setFixedSize(kZoomButtonSize);
    // At least room for the zoom texts: two digits and a unit ("24h", "12m").
    const int labelWidth = m_pZoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("00m")) + 2;
    // The text width wins when the font is large: a measured 28 gives a label of 30, while a
    // measured 20 stays at 26.
    m_pZoomLabel->setFixedSize(qMax(kZoomLabelWidth, labelWidth), kZoomButtonSize.height());
    m_pZoomLabel->setContentsMargins(0, 0, 0, 0);
    m_pZoomLabel->setAlignment(Qt::AlignCenter);
    m_pCalendarBtn->setFixedSize(165, 20);
}

CMultiChartView::~CMultiChartView() = default;

void CMultiChartView::SetSimplifyMode()
{
    setObjectName(QStringLiteral("SimplifyMultiChartView"));
    m_bCalendarBtnDetached = false;
    m_pCalendarBtn->show();
    m_bFilterHidden = false;
    m_pFilterFrame->show();
    m_pZoomInBtn->setFixedSize(kZoomButtonSize);
    m_pZoomOutBtn->setFixedSize(kZoomButtonSize);
    // resizeEvent leaves the left margin alone, so this 0 lasts; the plot moves at the next
    // render.
    m_nLeftMargin = 0;
}

void CMultiChartView::resizeEvent(QResizeEvent* event)
{
    // Zoom-in, label, zoom-out from left to right, side by side.
    const int w = width();
    // Each control is placed by the x of its right-hand neighbour, so the order of these three
    // moves matters.
    m_pZoomOutBtn->move(w - m_pZoomOutBtn->width() - kControlsRightGap, kControlsY);
    m_pZoomLabel->move(m_pZoomOutBtn->x() - m_pZoomLabel->width(), kControlsY);
    m_pZoomInBtn->move(m_pZoomLabel->x() - m_pZoomInBtn->width(), kControlsY);
    // The plot ends left of the controls by the room its last tick's text needs.
    int textRoom = kMargin;
    // Until an axis series is inserted there is no font to measure, and kMargin alone is used.
    if (const auto* axis = static_cast<const CAxisSeries*>(GetSeriesByType(ChartSeriesType::kAxis)))
        textRoom = qMax(textRoom, QFontMetrics(axis->m_fontLabel).horizontalAdvance(QStringLiteral("00:00")) + kTickTextOffset + 1);
    // With w 500, a label of 26 and a text room of 33, zoom-in stands at 432, the margin is 101
    // and the plot ends at x 398.
    m_nRightMargin = w - m_pZoomInBtn->x() + textRoom;
    // A detached calendar button is left alone, neither moved nor shown.
    if (!m_bCalendarBtnDetached) {
        if (m_pCalendarBtn->parentWidget() != this)
            m_pCalendarBtn->setParent(this);
        // Needed after setParent, which hides the widget.
        m_pCalendarBtn->show();
        m_pCalendarBtn->move((w - m_pCalendarBtn->width()) / 2, kControlsY);
    }
    m_pFilterFrame->move(0, height() - m_pFilterFrame->height());
    // Called last, because the base class renders straight away from the margins set above.
    CChartView::resizeEvent(event);
}

// Runs twice in a render, so it does no more than copy. The axis, text, tag and middle line
// colours are added by DrawChart.
void CMultiChartView::InitChartStyleOption(CChartStyleOption* option)
{
    option->nMargin = kMargin;
    option->colorTopBackground = m_colorTopBackground;
    option->colorGridLine = m_colorGridLine;
    option->colorLeftChartBackground = m_colorLeftChartBackground;
    option->colorRightChartBackground = m_colorRightChartBackground;
    option->colorSelectGridLine = m_colorSelectGridLine;
    option->bOpenSelectRect = m_bOpenSelectRect;
    option->colorSelectRect = m_colorSelectRect;
    option->dSelectRectOpacity = m_dSelectRectOpacity;
    option->pixTag = m_pixTag;
    option->pixLock = m_pixLock;
}

} // namespace TalvoGUIToolkit
