/*
 * Keeps tabs in an item model of its own and slides the view between a collapsed and an expanded
 * width. Adding a tab measures its text, and a new widest one makes SetStableHeight reset the
 * animation's two end rectangles. Entering starts a timer whose timeout plays that animation
 * forwards; leaving stops the timer or plays the animation backwards. Scroll bar changes and
 * events go to an overlay helper that is built on demand from two scroll bars the view owns.
 */
#include "tabs/TabListView.h"

#include "Widgets/ArbaricSetting.h"
#include "controls/OverlayScrollBars_p.h"
#include "tabs/TabItemDelegate_p.h"

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

namespace {

// The overlays show whenever their range is not empty, page by a tenth of the range from 20 up,
// and lie flush with the edges; only the vertical one is checked for a missed Leave.
const COverlayRules kRules{COverlayRules::RangeShow::Always, {20, 10}, {20, 10},
                           COverlayScrollBars::kBarSize, 0, 0, false};

constexpr int kCollapsedWidth = 64;
constexpr int kAnimationDuration = 300;
// tst_TabListView waits for the widening after this rest of the cursor.
constexpr int kExpandDelay = 400;
// The texts are measured at this pixel size; the expanded row adds the icon and margins.
constexpr int kMeasurePixelSize = 13;
// Added to the measured text: one of 100 pixels asks for an expanded width of 234.
constexpr int kTextMargins = 134;

// Asked at each call, so a changed direction reaches the animation at the next SetStableHeight.
bool IsRightToLeft()
{
    return ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}

// The caller owns the item until a model takes it, so it is created right at the insertion.
QStandardItem* NewTab(const QString& icon, const QString& selectedIcon, const QString& text)
{
    auto* item = new QStandardItem;
    item->setData(text, kTabTextRole);
    item->setData(icon, kTabIconRole);
    item->setData(selectedIcon, kTabSelectedIconRole);
    return item;
}

} // namespace

CTabListView::CTabListView(QWidget* parent)
    : QListView(parent)
    , m_nExpandWidth(kCollapsedWidth)
{
    // Overlay() passes both bars on, so they must exist before its first use below.
    m_pVerticalScrollBar = new QScrollBar(this);
    m_pHorizontalScrollBar = new QScrollBar(this);
    resize(kCollapsedWidth, kCollapsedWidth);
    setEditTriggers(NoEditTriggers);
    setItemDelegate(new CTabItemDelegate(this));
    m_pTabModel = new QStandardItemModel(this);
    setModel(m_pTabModel);
    m_pAnimation = new QPropertyAnimation(this, "geometry", this);
    m_pAnimation->setDuration(kAnimationDuration);
    m_pExpandTimer = new QTimer(this);
    m_pExpandTimer->setInterval(kExpandDelay);
    // One rest of the cursor gives one widening; the next needs a new Enter.
    m_pExpandTimer->setSingleShot(true);
    connect(m_pExpandTimer, &QTimer::timeout, this, [this] { Play(true); });

    const COverlayScrollBars overlay = Overlay();
    overlay.SetUp();
    overlay.Connect(this, &CTabListView::OnVerticalScrollBarValueChanged,
                    &CTabListView::OnVerticalScrollBarRangeChanged,
                    &CTabListView::OnHorizontalScrollBarValueChanged,
                    &CTabListView::OnHorizontalScrollBarRangeChanged);
    overlay.SetColorType(m_eColorType);
    // Taken from the reading direction once; later changes come through
    // SetVerticalScrollBarLocation.
    m_eVerticalScrollBarLocation = IsRightToLeft() ? LocationLeft : LocationRight;
}

CTabListView::~CTabListView() = default;

void CTabListView::AddTab(const QString& icon, const QString& selectedIcon, const QString& text)
{
    // A slot on the model's or the selection model's signals may delete the view.
    const QPointer<CTabListView> guard(this);
    // The model emits its row signals inside this call, so the view may be gone when it returns.
    m_pTabModel->appendRow(NewTab(icon, selectedIcon, text));
    if (guard)
        TabAdded(text);
}

void CTabListView::InsertTab(const QString& icon, const QString& selectedIcon, const QString& text, int row)
{
    // Qt would drop the item of a row outside the list without owning it.
    if (row < 0 || row > m_pTabModel->rowCount())
        return;
    const QPointer<CTabListView> guard(this);
    m_pTabModel->insertRow(row, NewTab(icon, selectedIcon, text));
    if (guard)
        TabAdded(text);
}

void CTabListView::TabAdded(const QString& text)
{
    // Also true for the first tab added after all others were removed, which becomes current
    // again.
    if (m_pTabModel->rowCount() == 1) {
        const QPointer<CTabListView> guard(this);
        setCurrentIndex(m_pTabModel->index(0, 0));
        if (!guard)
            return;
    }
    QFont font;
    font.setPixelSize(kMeasurePixelSize);
    const int width = QFontMetrics(font).horizontalAdvance(text) + kTextMargins;
    // The width only grows: after a text needing 234, one needing 214 changes nothing. A new
    // maximum has to go through SetStableHeight, since the animation's end rectangle still holds
    // the old width; this also collapses the view.
    if (width > m_nExpandWidth) {
        m_nExpandWidth = width;
        SetStableHeight(height());
    }
}

void CTabListView::SetCurrentTab(int row)
{
    if (row < 0 || row >= m_pTabModel->rowCount())
        return;
    setCurrentIndex(m_pTabModel->index(row, 0));
}

void CTabListView::RemoveTab(const QString& text)
{
    // Searches again after each removal, because a removed row makes the earlier hits stale. Each
    // pass takes one row away, so the loop ends, and the guard ends it if a slot deletes the view.
    const QPointer<CTabListView> guard(this);
    while (guard) {
        const QModelIndexList hits =
            m_pTabModel->match(m_pTabModel->index(0, 0), kTabTextRole, text, -1, Qt::MatchRecursive);
        if (hits.isEmpty())
            return;
        m_pTabModel->removeRow(hits.first().row());
    }
}

QRect CTabListView::GetTabGlobalGeometry(const QString& text)
{
    const QModelIndexList hits =
        m_pTabModel->match(m_pTabModel->index(0, 0), kTabTextRole, text, -1, Qt::MatchRecursive);
    // Two tabs sharing the text are as ambiguous as none: both cases give the invalid rectangle.
    if (hits.size() != 1)
        return QRect(QPoint(-1, -1), QSize(-1, -1));
    const QRect rect = visualRect(hits.first());
    return QRect(mapToGlobal(rect.topLeft()), rect.size());
}

void CTabListView::SetStableHeight(int height)
{
    if (height < 0 || height > QWIDGETSIZE_MAX)
        return;
    // Without a parent the view widens leftwards from its own right edge.
    const int right = parentWidget() ? parentWidget()->width() : geometry().right() + 1;
    // The right edge was read before this resize, which would shift it for a view without a
    // parent.
    resize(kCollapsedWidth, height);
    if (IsRightToLeft()) {
        // Both rectangles share the right edge, so the view grows leftwards. With a parent 1000
        // wide and an expanded width of 234, x goes from 936 to 766 while the edge stays at 1000.
        m_pAnimation->setStartValue(QRect(right - kCollapsedWidth, 0, kCollapsedWidth, height));
        m_pAnimation->setEndValue(QRect(right - m_nExpandWidth, 0, m_nExpandWidth, height));
    } else {
        m_pAnimation->setStartValue(QRect(0, 0, kCollapsedWidth, height));
        m_pAnimation->setEndValue(QRect(0, 0, m_nExpandWidth, height));
    }
}

void CTabListView::SetColorType(ColorType type)
{
    m_eColorType = type;
    Overlay().SetColorType(type);
}

void CTabListView::SetVerticalScrollBarLocation(VerticalScrollBarLocation location)
{
    m_eVerticalScrollBarLocation = location;
}

bool CTabListView::event(QEvent* event)
{
    // The overlay sees the event first but does not consume it; Qt's handling follows in either
    // case.
    if (COverlayScrollBars::IsAreaEvent(event))
        Overlay().FollowAreaEvent(event, m_eVerticalScrollBarLocation == LocationLeft);
    return QListView::event(event);
}

bool CTabListView::eventFilter(QObject* watched, QEvent* event)
{
    Overlay().FilterBarEvent(watched, event);
    return QListView::eventFilter(watched, event);
}

void CTabListView::enterEvent(QEvent* event)
{
    QListView::enterEvent(event);
    // Starting a running timer restarts it, so the delay counts from the latest Enter.
    m_pExpandTimer->start();
}

void CTabListView::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    // Leaving before the delay is over cancels the widening. A collapsed view at rest then meets
    // neither condition below and stays as it is, as any added tab makes the expanded width larger
    // than 64.
    if (m_pExpandTimer->isActive())
        m_pExpandTimer->stop();
    // From the point reached when still widening.
    if (m_pAnimation->state() == QAbstractAnimation::Running || width() == m_nExpandWidth)
        Play(false);
}

void CTabListView::Play(bool forwards)
{
    // Until SetStableHeight has run (a list without tabs) there is nothing to widen to.
    if (!m_pAnimation->endValue().isValid())
        return;
    // Starting a running animation does nothing, so a change of direction alone turns it round
    // where it is. A stopped one starts from the end that belongs to its direction: collapsed for
    // forwards, expanded for backwards.
    m_pAnimation->setDirection(forwards ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_pAnimation->start();
}

void CTabListView::OnVerticalScrollBarValueChanged(int value)
{
    Overlay().SetVerticalValue(value);
}

void CTabListView::OnVerticalScrollBarRangeChanged(int minimum, int maximum)
{
    Overlay().SetVerticalRange(minimum, maximum);
}

void CTabListView::OnHorizontalScrollBarValueChanged(int value)
{
    Overlay().SetHorizontalValue(value);
}

void CTabListView::OnHorizontalScrollBarRangeChanged(int minimum, int maximum)
{
    Overlay().SetHorizontalRange(minimum, maximum);
}

// Builds a new helper at each call from the view, its bars and the shared rules. The const_cast
// lets a const method hand the view on as non-const.
COverlayScrollBars CTabListView::Overlay() const
{
    return COverlayScrollBars(const_cast<CTabListView*>(this), m_pVerticalScrollBar, m_pHorizontalScrollBar,
                              kRules);
}

} // namespace TalvoGUIToolkit
