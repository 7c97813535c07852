/*
 * Keeps two substitute scroll bars in step with an area's real ones, which stay hidden but still
 * hold the scrolling state. An object stores only pointers and rules, and whatever must last
 * between calls lives in the bars, so an area can build one for each call. SetUp comes first;
 * after that, values and ranges pass between real and overlay bars through the area's slots. The
 * area's own events place, show and hide the overlays, and its event filter marks the hovered one
 * by name, which selects its style sheet rules.
 */
#include "controls/OverlayScrollBars_p.h"

#include "Widgets/GuiFunctions_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

namespace TalvoGUIToolkit {

namespace {

// After the pointer enters a bar, it is checked once whether it has left without a Leave event.
constexpr int kLeaveCheckDelay = 50;

const QLatin1String kHovered("in_");
const QLatin1String kVerticalBlack("ptr_vertical_scroll_bar_black_");
const QLatin1String kHorizontalBlack("ptr_horizontal_scroll_bar_black_");
const QLatin1String kVerticalWhite("ptr_vertical_scroll_bar_white_");
const QLatin1String kHorizontalWhite("ptr_horizontal_scroll_bar_white_");

// An empty range means there is nothing to scroll, so the overlay is not shown on Enter.
bool HasRange(const QScrollBar* bar)
{
    return bar->minimum() < bar->maximum();
}

} // namespace

COverlayScrollBars::COverlayScrollBars(QAbstractScrollArea* area, QScrollBar* vertical,
                                       QScrollBar* horizontal, const COverlayRules& rules,
                                       bool horizontalAllowed)
    : m_pArea(area)
    , m_pVertical(vertical)
    , m_pHorizontal(horizontal)
    , m_rules(rules)
    , m_bHorizontalAllowed(horizontalAllowed)
{
}

QStyle* COverlayScrollBars::Style()
{
    // Styles are not owned by the widgets that use them: one for the whole process.
    static QPointer<QStyle> style;
    // The pointer turns null when the application object deletes the style as its child, so a
    // later application in the same process gets a new one.
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("fusion"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    return style;
}

void COverlayScrollBars::SetUp() const
{
    // With this policy the real bars are not shown but still keep their range, page step and
    // value, which the overlays mirror.
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pVertical->setOrientation(Qt::Vertical);
    m_pVertical->setFixedWidth(kBarSize);
    m_pHorizontal->setOrientation(Qt::Horizontal);
    m_pHorizontal->setFixedHeight(kBarSize);
    for (QScrollBar* bar : {m_pVertical, m_pHorizontal}) {
        // Above the viewport, which is a sibling.
        bar->raise();
        bar->hide();
        bar->setStyle(Style());
        // The bars' events now reach the area's eventFilter(), which must hand them to
        // FilterBarEvent for the hover marks to work.
        bar->installEventFilter(m_pArea);
    }
}

void COverlayScrollBars::FollowRealBars() const
{
    const QScrollBar* vertical = m_pArea->verticalScrollBar();
    const QScrollBar* horizontal = m_pArea->horizontalScrollBar();
    SetVerticalRange(vertical->minimum(), vertical->maximum());
    SetHorizontalRange(horizontal->minimum(), horizontal->maximum());
    // Comes after the ranges because SetRange may set a page step of its own when the rule has a
    // divisor; the real bar's step then replaces it.
    m_pVertical->setPageStep(vertical->pageStep());
    m_pHorizontal->setPageStep(horizontal->pageStep());
}

void COverlayScrollBars::SetVerticalValue(int value) const
{
    // Setting the value a bar already has emits nothing, so the pair does not loop.
    m_pVertical->setValue(value);
    // Each bar clamps the value to its own range, so the two agree only while their ranges match.
    m_pArea->verticalScrollBar()->setValue(value);
}

void COverlayScrollBars::SetHorizontalValue(int value) const
{
    m_pHorizontal->setValue(value);
    m_pArea->horizontalScrollBar()->setValue(value);
}

void COverlayScrollBars::SetVerticalRange(int minimum, int maximum) const
{
    SetRange(m_pVertical, minimum, maximum, m_rules.verticalStep, true);
}

void COverlayScrollBars::SetHorizontalRange(int minimum, int maximum) const
{
    // The flag restrains showing only; an empty range hides the overlay either way.
    SetRange(m_pHorizontal, minimum, maximum, m_rules.horizontalStep, m_bHorizontalAllowed);
}

void COverlayScrollBars::SetColorType(int type) const
{
    if (type == ColorBlack) {
        SetName(m_pVertical, kVerticalBlack);
        SetName(m_pHorizontal, kHorizontalBlack);
    } else if (type == ColorWhite) {
        SetName(m_pVertical, kVerticalWhite);
        SetName(m_pHorizontal, kHorizontalWhite);
    } else {
        m_pArea->style()->polish(m_pVertical);
    }
}

bool COverlayScrollBars::IsAreaEvent(const QEvent* event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::Resize || type == QEvent::Enter || type == QEvent::Leave;
}

void COverlayScrollBars::FollowAreaEvent(const QEvent* event, bool verticalOnLeft) const
{
    switch (event->type()) {
    case QEvent::Resize:
        Place(verticalOnLeft);
        break;
    case QEvent::Enter:
        ShowForCursor();
        break;
    case QEvent::Leave:
        Hide();
        break;
    default:
        break;
    }
}

void COverlayScrollBars::Place(bool verticalOnLeft) const
{
    // With an area of 300 x 200, a right inset of 12 and no header or top offset, the vertical
    // overlay on the right goes to (288, 0) and the horizontal one, starting at 12, to (12, 188).
    // The horizontal length is 300 - 12 = 288; the vertical one is 200, or 188 while the
    // horizontal overlay is visible.
    const int width = m_pArea->width();
    const int height = m_pArea->height();
    if (verticalOnLeft)
        m_pVertical->move(0, m_rules.headerHeight);
    else
        m_pVertical->move(width - m_rules.rightInset, m_rules.headerHeight + m_rules.rightTop);
    m_pHorizontal->move(m_rules.horizontalLeft, height - kBarSize);
    // Without lengthsFollowBars the horizontal overlay runs through the corner, and the vertical
    // one is shortened instead.
    const bool clearOfVertical = m_rules.lengthsFollowBars && m_pVertical->isVisible();
    m_pHorizontal->resize(HorizontalLength(clearOfVertical), kBarSize);
    // The vertical bar stops above a visible horizontal one.
    m_pVertical->resize(kBarSize, VerticalLength(m_pHorizontal->isVisible()));
}

int COverlayScrollBars::VerticalLength(bool horizontalShown) const
{
    return m_pArea->height() - m_rules.headerHeight - (horizontalShown ? kBarSize : 0);
}

int COverlayScrollBars::HorizontalLength(bool verticalShown) const
{
    return m_pArea->width() - m_rules.horizontalLeft - (verticalShown ? kBarSize : 0);
}

void COverlayScrollBars::ShowForCursor() const
{
    // The real bars decide, so the result is right even if an overlay has not yet received its
    // range.
    m_pVertical->setVisible(HasRange(m_pArea->verticalScrollBar()));
    // No lengths are set here: showing or hiding a bar sends it an event, and FilterBarEvent then
    // resizes the other bar.
    if (m_rules.lengthsFollowBars) {
        m_pHorizontal->setVisible(m_bHorizontalAllowed && HasRange(m_pArea->horizontalScrollBar()));
        return;
    }
    const int height = m_pArea->height();
    if (HasRange(m_pArea->horizontalScrollBar())) {
        if (m_bHorizontalAllowed)
            m_pHorizontal->show();
        m_pVertical->resize(kBarSize, height - kBarSize);
    } else {
        m_pHorizontal->hide();
        m_pVertical->resize(kBarSize, height - m_rules.verticalShortfall);
    }
}

void COverlayScrollBars::Hide() const
{
    m_pVertical->hide();
    m_pHorizontal->hide();
}

void COverlayScrollBars::FilterBarEvent(QObject* watched, QEvent* event) const
{
    // The area passes on whatever it filters, including events of its viewport, so other objects
    // must be let through before the cast.
    if (watched != m_pVertical && watched != m_pHorizontal)
        return;
    auto* bar = static_cast<QScrollBar*>(watched);
    const bool shown = event->type() == QEvent::Show;
    if (m_rules.lengthsFollowBars && (shown || event->type() == QEvent::Hide)) {
        // In an area 300 wide with the horizontal overlay starting at 12, a vertical bar that
        // appears cuts the horizontal length from 288 to 276, and one that disappears restores it.
        if (bar == m_pVertical)
            m_pHorizontal->resize(HorizontalLength(shown), kBarSize);
        else
            m_pVertical->resize(kBarSize, VerticalLength(shown));
    } else if (event->type() == QEvent::Enter) {
        QString name = bar->objectName();
        // A repeated Enter must not append the mark twice.
        if (!name.contains(kHovered))
            name += kHovered;
        SetName(bar, name);
        if (bar == m_pVertical || m_rules.leaveCheckBoth) {
            // A pointer that leaves the bar quickly, or while a pop-up grabs it, may bring no Leave.
            const QPointer<QScrollBar> checked(bar);
            // The lambda holds the bar and not this object, which may be gone by then. With the
            // area as context, the call is dropped if the area is deleted first.
            QTimer::singleShot(kLeaveCheckDelay, m_pArea, [checked] {
                if (!checked || IsCursorOver(checked))
                    return;
                QEvent leave(QEvent::Leave);
                // Sent to the bar itself, so it passes the area's filter, which takes the mark off
                // below, and then lets the bar end its own hover state.
                QCoreApplication::sendEvent(checked, &leave);
            });
        }
    } else if (event->type() == QEvent::Leave) {
        // Takes out every "in_", so a bar's basic name must not contain it; the four names above
        // do not. A second Leave finds nothing to remove and changes nothing.
        SetName(bar, bar->objectName().remove(kHovered));
    }
}

bool COverlayScrollBars::IsCursorOver(const QWidget* widget)
{
    // Compares geometry in global coordinates, so a widget covered by another window still counts
    // as under the cursor.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(QCursor::pos());
}

void COverlayScrollBars::SetRange(QScrollBar* overlay, int minimum, int maximum,
                                  COverlayRules::PageStep step, bool mayShow) const
{
    // An empty range hides the overlay under every rule. Otherwise the rule decides, and with
    // WhileCursorOver and the cursor elsewhere no branch applies, so visibility stays as it was.
    if (minimum == maximum) {
        overlay->hide();
    } else if (m_rules.rangeShow == COverlayRules::RangeShow::Always || IsCursorOver(m_pArea)) {
        if (mayShow)
            overlay->show();
    } else if (m_rules.rangeShow == COverlayRules::RangeShow::WhileCursorOverElseHide) {
        overlay->hide();
    } else if (m_rules.rangeShow == COverlayRules::RangeShow::WhileCursorOverElseHideLater) {
        // The overlay may be deleted before the event loop runs the timer, hence the guarded
        // pointer.
        const QPointer<QScrollBar> hidden(overlay);
        QTimer::singleShot(0, m_pArea, [hidden] {
            if (hidden)
                hidden->hide();
        });
    }
    overlay->setRange(minimum, maximum);
    // A host may pass any range (UpdateVerticalScrollbarRange); Qt's bar paints only a span that fits.
    NarrowSpanToInt(overlay);
    if (step.divisor > 0) {
        // Read back from the overlay, because subtracting the arguments could overflow an int.
        const int span = overlay->maximum() - overlay->minimum();
        // With a threshold of 100 and a divisor of 10, a span of 50 gives 1 and a span of 250
        // gives 25. A threshold no smaller than the divisor keeps the step from becoming 0.
        overlay->setPageStep(span < step.threshold ? 1 : span / step.divisor);
    }
}

void COverlayScrollBars::SetName(QScrollBar* bar, const QString& name) const
{
    bar->setObjectName(name);
    // Style sheet rules are cached per widget; polishing picks up those of the new name.
    m_pArea->style()->polish(bar);
}

} // namespace TalvoGUIToolkit
