/*
 * Renders the series into m_pixChart and paints that pixmap with the middle line on top. A resize
 * or a posted user event runs RenderChart, which sets the plot rectangle from the margins, has
 * DrawChart fill a style option and draw the series, then schedules a paint. Painting uses the
 * stored pixmap and runs no series code, so changed data or colours need a new render first.
 */
#include "timeline/ChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "controls/IconFontLoader.h"
#include "timeline/BackGroundSeries.h"
#include "timeline/ChartStyleOption.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>

#include <typeinfo>

namespace TalvoGUIToolkit {

namespace {

// Holding a zoom button zooms on the press, again after 800 ms and then every 800 ms.
constexpr int kZoomRepeatDelay = 800;
constexpr int kZoomRepeatInterval = 800;
constexpr int kMidLineWidth = 3;
const QChar kZoomInGlyph(0xE6C7);
const QChar kZoomOutGlyph(0xE6C8);
const QChar kFilterGlyph(0xE61D);

// A background series drawn first fills the whole render; with an opaque colour nothing under it
// shows (an invalid colour fills opaque black).
bool CoversRender(const CChartSeries* first, const CChartStyleOption& option)
{
    // The exact type is compared because a subclass might draw less than the whole render.
    return first && typeid(*first) == typeid(CBackGroundSeries) && option.colorLeftChartBackground.alpha() == 255;
}

} // namespace

CChartView::CChartView(QWidget* parent)
    : QFrame(parent)
    , m_pCalendarBtn(new CPushButton(this))
    , m_pZoomInBtn(new CToolButton(this))
    , m_pZoomOutBtn(new CToolButton(this))
    , m_pZoomLabel(new CLabel(this))
    , m_pFilterFrame(new CFrame(this))
    , m_colorAxisName(114, 114, 114)
    , m_colorAxisText(150, 150, 150)
    , m_colorAxisSmallText(Qt::white)
    , m_colorScaleLine(114, 114, 114)
    , m_colorMidLineTimeText(Qt::white)
    , m_colorMidLine(Qt::yellow)
    , m_colorMouseText(Qt::white)
    , m_colorTag(131, 131, 131)
{
    m_pCalendarBtn->setObjectName(QStringLiteral("CalendarBtn"));
    m_pCalendarBtn->setCursor(Qt::PointingHandCursor);
    m_pZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_pZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));
    for (CToolButton* button : {m_pZoomInBtn, m_pZoomOutBtn}) {
        button->setCursor(Qt::ArrowCursor);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kZoomRepeatDelay);
        button->setAutoRepeatInterval(kZoomRepeatInterval);
    }
    m_pZoomLabel->setStyleSheet(QStringLiteral("QLabel{color:white}"));
    // An explicit hide keeps the label hidden when the view itself is shown.
    m_pZoomLabel->hide();

    m_pFilterFrame->setObjectName(QStringLiteral("m_pFilterFrame"));
    // The width is the name label's 109 plus the button's 21; the layout adds no spacing or
    // margins.
    m_pFilterFrame->setFixedSize(130, 21);
    m_pFilterFrame->setFrameShape(QFrame::StyledPanel);
    m_pFilterFrame->setFrameShadow(QFrame::Raised);
    auto* filterLayout = new QGridLayout(m_pFilterFrame);
    filterLayout->setSpacing(0);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    m_pCameraNameLabel = new CLabel(m_pFilterFrame);
    m_pCameraNameLabel->setObjectName(QStringLiteral("m_pCameraNameLabel"));
    m_pCameraNameLabel->setFixedSize(109, 21);
    filterLayout->addWidget(m_pCameraNameLabel, 0, 0);
    m_pFilterBtn = new CPushButton(m_pFilterFrame);
    m_pFilterBtn->setObjectName(QStringLiteral("m_pFilterBtn"));
    m_pFilterBtn->setFixedSize(21, 21);
    filterLayout->addWidget(m_pFilterBtn, 0, 1);

    CIconFontLoader& loader = CUiSingleton<CIconFontLoader>::Instance();
    loader.SetIcon(m_pZoomInBtn, kZoomInGlyph, tr("ZoomIn"), true);
    loader.SetIcon(m_pZoomOutBtn, kZoomOutGlyph, tr("ZoomOut"), true);
    loader.SetIcon(m_pFilterBtn, kFilterGlyph, tr("Filter"), true);

    // Without tracking, move events would arrive only while a mouse button is held.
    setMouseTracking(true);
    setAutoFillBackground(true);

    // Connected to pressed, not clicked, so that zooming starts as the button goes down.
    connect(m_pZoomInBtn, &QAbstractButton::pressed, this, &CChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QAbstractButton::pressed, this, &CChartView::SignalZoomOut);
    connect(m_pCalendarBtn, &QAbstractButton::clicked, this, &CChartView::SignalCalendarBtnClicked);
    connect(m_pFilterBtn, &QAbstractButton::clicked, this, &CChartView::SignalFilterRec);
}

CChartView::~CChartView() = default;

void CChartView::SetCalendarDateTime(const QDateTime& dt)
{
    // A slot may delete the view, so no member is touched after the signal until this pointer is
    // checked. During the signal GetCalendarDateTime still gives the old value.
    QPointer<CChartView> self(this);
    Q_EMIT SignalCalenderTimeChanged(dt);
    if (!self)
        return;
    // Compared before m_dtCalendar is overwritten. Going from 23:59:59 to 00:00:00 counts as a
    // change, and so does the first valid value, since the initial date is invalid.
    const bool dateChanged = dt.date() != m_dtCalendar.date();
    m_dtCalendar = dt;
    m_pCalendarBtn->setText(dt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    if (dateChanged)
        Q_EMIT SignalCalendarDateChanged(dt.date());
}

QDateTime CChartView::GetCalendarDateTime() const
{
    return m_dtCalendar;
}

void CChartView::customEvent(QEvent* event)
{
    if (event->type() < QEvent::User) {
        QFrame::customEvent(event);
        return;
    }
    RenderChart();
    // Emitted last, as no member may be used once a slot has deleted the view.
    Q_EMIT SignalMove();
}

void CChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_pixChart.isNull())
        painter.drawPixmap(0, 0, m_pixChart);
    // Painted on the widget and not into m_pixChart, so the stored render stays free of the line.
    DrawMidLine(&painter);
}

// Renders at once, so a subclass must set its margins before it calls this.
void CChartView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    RenderChart();
}

void CChartView::RenderChart()
{
    // An opaque pixmap of the same size is painted over (a copy held elsewhere detaches first).
    if (m_pixChart.size() != size() || m_pixChart.hasAlphaChannel())
        m_pixChart = QPixmap(size());
    // A widget without area gives a null pixmap; with nothing to cover the widget, Qt has to fill
    // the background itself.
    if (m_pixChart.isNull()) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    // The series paint only what they cover; the rest shows the widget's background.
    CChartStyleOption option;
    // This option serves the cover test alone. DrawChart fills another, so InitChartStyleOption
    // runs twice in a render and must give the same answer both times.
    InitChartStyleOption(&option);
    if (!CoversRender(m_vecSeries.value(0), option))
        m_pixChart.fill(palette().color(backgroundRole()));
    QPainter painter(&m_pixChart);
    // Both corners are inclusive: a width of 500 with margins of 9 gives x 9 to 490.
    m_rcPlot = QRect(QPoint(m_nLeftMargin, 0), QPoint(width() - 1 - m_nRightMargin, height() - 3));
    m_rcWidget = rect();
    DrawChart(&painter);
    painter.end();
    // An opaque render covers the widget: its own background would be painted over at once.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_pixChart.hasAlphaChannel());
    update();
}

void CChartView::DrawChart(QPainter* painter)
{
    CChartStyleOption option;
    // The subclass fills its part first; the view's own colours below then replace whatever it put
    // in those fields.
    InitChartStyleOption(&option);
    option.colorAxisName = m_colorAxisName;
    option.colorAxisText = m_colorAxisText;
    option.colorAxisSmallText = m_colorAxisSmallText;
    option.colorScaleLine = m_colorScaleLine;
    option.colorMouseText = m_colorMouseText;
    option.colorTag = m_colorTag;
    option.colorMidLine = m_colorMidLine;
    DrawSeries(painter, &option);
}

void CChartView::DrawMidLine(QPainter* painter)
{
    QPen pen(m_colorMidLine, kMidLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    painter->setPen(pen);
    // A plot from x 9 to 490 has its centre at 249, as the half pixel is dropped.
    const int x = m_rcPlot.center().x();
    painter->drawLine(x, 0, x, m_rcPlot.height());
}

} // namespace TalvoGUIToolkit
