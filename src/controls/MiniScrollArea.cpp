#include "controls/MiniScrollArea.h"

#include "Widgets/ArbaricSetting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

namespace TalvoGUIToolkit {

namespace {

// Thickness of the overlay bars.
constexpr int kBarSize = 12;
// After the pointer enters a bar, it is checked once whether it has left without a Leave event.
constexpr int kLeaveCheckDelay = 50;

const QLatin1String kHovered("in_");
const QLatin1String kVerticalBlack("ptr_vertical_scroll_bar_black_");
const QLatin1String kHorizontalBlack("ptr_horizontal_scroll_bar_black_");
const QLatin1String kVerticalWhite("ptr_vertical_scroll_bar_white_");
const QLatin1String kHorizontalWhite("ptr_horizontal_scroll_bar_white_");

// One style for the overlays of every area: styles are not owned by the widgets that use them.
QStyle* OverlayStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("fusion"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    return style;
}

void SetUpOverlay(QScrollBar* bar, Qt::Orientation orientation)
{
    bar->setOrientation(orientation);
    if (orientation == Qt::Vertical)
        bar->setFixedWidth(kBarSize);
    else
        bar->setFixedHeight(kBarSize);
    // Above the viewport, which is a sibling.
    bar->raise();
    bar->hide();
    bar->setStyle(OverlayStyle());
}

bool IsCursorOver(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(QCursor::pos());
}

} // namespace

CMiniScrollArea::CMiniScrollArea(QWidget* parent)
    : CScrollArea(parent)
    , m_nDirection(ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::LeftToRight ? 1 : 0)
    , m_pVerticalScrollBar(new QScrollBar(this))
    , m_pHorizontalScrollBar(new QScrollBar(this))
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetUpOverlay(m_pVerticalScrollBar, Qt::Vertical);
    SetUpOverlay(m_pHorizontalScrollBar, Qt::Horizontal);
    // Only the overlays and the viewport are watched. Filtering the whole application would cost
    // every event of the process one call per area.
    m_pVerticalScrollBar->installEventFilter(this);
    m_pHorizontalScrollBar->installEventFilter(this);
    viewport()->installEventFilter(this);

    QScrollBar* vertical = verticalScrollBar();
    connect(m_pVerticalScrollBar, &QScrollBar::valueChanged, this,
            &CMiniScrollArea::OnVerticalScrollBarValueChanged);
    connect(vertical, &QScrollBar::valueChanged, this, &CMiniScrollArea::OnVerticalScrollBarValueChanged);
    connect(vertical, &QScrollBar::rangeChanged, this, &CMiniScrollArea::OnVerticalScrollBarRangeChanged);
    QScrollBar* horizontal = horizontalScrollBar();
    connect(m_pHorizontalScrollBar, &QScrollBar::valueChanged, this,
            &CMiniScrollArea::OnHorizontalScrollBarValueChanged);
    connect(horizontal, &QScrollBar::valueChanged, this, &CMiniScrollArea::OnHorizontalScrollBarValueChanged);
    connect(horizontal, &QScrollBar::rangeChanged, this,
            &CMiniScrollArea::OnHorizontalScrollBarRangeChanged);

    SetBarNames(kVerticalWhite, kHorizontalWhite);
}

CMiniScrollArea::~CMiniScrollArea() = default;

void CMiniScrollArea::SetColorType(ColorType type)
{
    m_eColorType = type;
    if (type == ColorBlack)
        SetBarNames(kVerticalBlack, kHorizontalBlack);
    else if (type == ColorWhite)
        SetBarNames(kVerticalWhite, kHorizontalWhite);
}

void CMiniScrollArea::SetHoribalVeriticaleHide(bool hide)
{
    m_bHorizontalHide = hide;
}

bool CMiniScrollArea::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (m_nDirection == 1)
            m_pVerticalScrollBar->move(width() - kBarSize, 0);
        else
            m_pVerticalScrollBar->move(0, 0);
        m_pHorizontalScrollBar->move(kBarSize, height() - kBarSize);
        m_pHorizontalScrollBar->resize(width() - kBarSize, kBarSize);
        // The vertical bar stops above a visible horizontal one.
        m_pVerticalScrollBar->resize(kBarSize,
                                     m_pHorizontalScrollBar->isVisible() ? height() - kBarSize : height());
        break;
    case QEvent::Enter: {
        const QScrollBar* vertical = verticalScrollBar();
        m_pVerticalScrollBar->setVisible(vertical->minimum() < vertical->maximum());
        const QScrollBar* horizontal = horizontalScrollBar();
        if (horizontal->minimum() >= horizontal->maximum()) {
            m_pHorizontalScrollBar->hide();
            m_pVerticalScrollBar->resize(kBarSize, height());
        } else {
            if (!m_bHorizontalHide)
                m_pHorizontalScrollBar->show();
            m_pVerticalScrollBar->resize(kBarSize, height() - kBarSize);
        }
        break;
    }
    case QEvent::Leave:
        m_pVerticalScrollBar->hide();
        m_pHorizontalScrollBar->hide();
        break;
    default:
        break;
    }
    // Not CScrollArea::event: this class emits no SignalEvent.
    return QScrollArea::event(event);
}

bool CMiniScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pVerticalScrollBar || watched == m_pHorizontalScrollBar) {
        auto* bar = static_cast<QScrollBar*>(watched);
        if (event->type() == QEvent::Enter) {
            QString name = bar->objectName();
            if (!name.contains(kHovered))
                name += kHovered;
            SetBarName(bar, name);
            // A pointer that leaves the bar quickly, or while a pop-up grabs it, may bring no Leave.
            QTimer::singleShot(kLeaveCheckDelay, this, [bar] {
                if (IsCursorOver(bar))
                    return;
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(bar, &leave);
            });
        } else if (event->type() == QEvent::Leave) {
            SetBarName(bar, bar->objectName().remove(kHovered));
        }
    } else if (watched == viewport()
               && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        m_pVerticalScrollBar->setPageStep(verticalScrollBar()->pageStep());
        m_pHorizontalScrollBar->setPageStep(horizontalScrollBar()->pageStep());
    }
    return CScrollArea::eventFilter(watched, event);
}

void CMiniScrollArea::OnVerticalScrollBarValueChanged(int value)
{
    // Setting the value a bar already has emits nothing, so the pair does not loop.
    m_pVerticalScrollBar->setValue(value);
    verticalScrollBar()->setValue(value);
}

void CMiniScrollArea::OnVerticalScrollBarRangeChanged(int minimum, int maximum)
{
    UpdateOverlayRange(m_pVerticalScrollBar, minimum, maximum, true);
}

void CMiniScrollArea::OnHorizontalScrollBarValueChanged(int value)
{
    m_pHorizontalScrollBar->setValue(value);
    horizontalScrollBar()->setValue(value);
}

void CMiniScrollArea::OnHorizontalScrollBarRangeChanged(int minimum, int maximum)
{
    UpdateOverlayRange(m_pHorizontalScrollBar, minimum, maximum, !m_bHorizontalHide);
}

void CMiniScrollArea::SetBarNames(const QString& vertical, const QString& horizontal)
{
    SetBarName(m_pVerticalScrollBar, vertical);
    SetBarName(m_pHorizontalScrollBar, horizontal);
}

void CMiniScrollArea::SetBarName(QScrollBar* bar, const QString& name)
{
    bar->setObjectName(name);
    // Style sheet rules are cached per widget; polishing picks up those of the new name.
    style()->polish(bar);
}

void CMiniScrollArea::UpdateOverlayRange(QScrollBar* overlay, int minimum, int maximum, bool mayShow)
{
    if (minimum == maximum) {
        overlay->hide();
    } else if (IsCursorOver(this)) {
        if (mayShow)
            overlay->show();
    } else {
        QTimer::singleShot(0, this, [overlay] { overlay->hide(); });
    }
    overlay->setRange(minimum, maximum);
}

} // namespace TalvoGUIToolkit
