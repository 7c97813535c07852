#include "timeline/MultiChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "timeline/ChartStyleOption.h"

namespace TalvoGUIToolkit {

namespace {

constexpr int kMargin = 15;
constexpr int kControlsY = 8;
const QSize kZoomButtonSize(20, 20);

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
    m_nRightMargin = kMargin;
    m_pZoomInBtn->setFixedSize(kZoomButtonSize);
    m_pZoomOutBtn->setFixedSize(kZoomButtonSize);
    m_pZoomLabel->setFixedSize(26, 20);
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
    m_nLeftMargin = 0;
}

void CMultiChartView::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int zoomOutWidth = m_pZoomOutBtn->width();
    const int labelWidth = m_pZoomLabel->width();
    m_pZoomOutBtn->move(w - zoomOutWidth - 2, kControlsY);
    m_pZoomLabel->move(w - labelWidth - zoomOutWidth - 2, kControlsY);
    m_pZoomInBtn->move(w - zoomOutWidth - labelWidth - m_pZoomInBtn->width() - 1, kControlsY);
    if (!m_bCalendarBtnDetached) {
        if (m_pCalendarBtn->parentWidget() != this)
            m_pCalendarBtn->setParent(this);
        m_pCalendarBtn->show();
        m_pCalendarBtn->move((w - m_pCalendarBtn->width()) / 2, kControlsY);
    }
    m_pFilterFrame->move(0, height() - m_pFilterFrame->height());
    CChartView::resizeEvent(event);
}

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
