/*
 * Lays three groups of buttons out in one row and moves what does not fit into a frameless popup
 * opened by "More". Adding widgets just stores them as guarded pointers; they are placed by
 * RelayoutAll, which also runs on a change of width, or by LayoutAll. RelayoutAll sorts by
 * priority and lets InsertButtons share the buttons out, while LayoutAll goes by list order and
 * GetTurningIndex. Both work on the same rows, so m_bLayingOut makes a nested call wait in the
 * event queue. The popup closes on losing focus or the pointer, unless the volume button's extra
 * widget is visible.
 */
#include "timeline/PlayWndToolBar.h"

#include "Button/ToolButton.h"
#include "Core/Screens.h"
#include "Widgets/GuiFunctions_p.h"
#include "controls/IconFontLoader.h"

#include "ui_PlayWndToolBarUi.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QCursor>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace {

// Read from the buttons: the first is a number that orders them, higher first; the second lets a
// group 0 button show while m_bAllOfGroup0 is off.
const char kPriorityProperty[] = "_layout_priority_";
const char kDirectlyShowProperty[] = "_directly_show_";
const char kSoundProperty[] = "is_sound_opend";
const char kVolumeButtonName[] = "ptr_volumn_btn_";
const QChar kMoreGlyph(0xE6AC);

constexpr int kExtendButtonSize = 30;
constexpr int kUnboundedRowWidth = 100000;
constexpr int kMinimumHeight = 26;
// Between neighbouring buttons of one priority, between priorities, and on each side of the row.
constexpr int kButtonGap = 2;
constexpr int kPriorityGap = 3;
constexpr int kRowMargin = 2;
constexpr int kGroupGap = 5;

QList<QWidget*> Alive(const QList<QPointer<QWidget>>& group)
{
    QList<QWidget*> widgets;
    for (const QPointer<QWidget>& widget : group) {
        if (widget)
            widgets << widget.data();
    }
    return widgets;
}

// The guarded entries turn null when a button is deleted elsewhere, instead of dangling, and
// Alive() leaves them out later.
QList<QPointer<QWidget>> Guarded(const QList<QWidget*>& widgets)
{
    QList<QPointer<QWidget>> group;
    for (QWidget* widget : widgets)
        group << widget;
    return group;
}

// Widths summed over the host's buttons are taken in 64 bits and capped at the largest widget width:
// a row that wide never fits anyway.
int CappedWidth(qint64 width)
{
    return int(std::min<qint64>(width, QWIDGETSIZE_MAX));
}

bool IsCursorInside(const QWidget* widget)
{
    return widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent, WndType type)
    : QFrame(parent)
    , m_pGroupMarker(new QWidget(this))
    , m_pUi(new Ui::CPlayWndToolBarUi)
    , m_pExtendWnd(nullptr)
    , m_enWndType(type)
{
    // Not placed in a layout: in InsertButtons' sequence it marks the spot between group 0 and
    // group 1. Visible, it would lie on top of the bar.
    m_pGroupMarker->hide();
    m_pUi->setupUi(this);
    setCursor(Qt::ArrowCursor);
    // spacing() may answer with the style's value; setting it makes that value the layout's own,
    // which later style changes leave alone.
    m_pUi->hlayoutToolBtns->setSpacing(m_pUi->hlayoutToolBtns->spacing());

    // The flags make it a window, yet it is a child of the bar: it is deleted with the bar, and
    // findChild() still reaches buttons that have moved into it.
    m_pExtendWnd = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pExtendWnd->setStyleSheet(QStringLiteral("QFrame{background-color: #292929;}"));
    auto* extendLayout = new QGridLayout(m_pExtendWnd);
    extendLayout->setContentsMargins(kRowMargin, kRowMargin, kRowMargin, kRowMargin);
    extendLayout->setSpacing(0);
    // The form places this frame in the bar's grid; it leaves that layout before the popup's
    // layout takes it over.
    m_pUi->gridLayout->removeWidget(m_pUi->m_pFrameExtend);
    extendLayout->addWidget(m_pUi->m_pFrameExtend);
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setMouseTracking(true);
    m_pUi->m_pFrameToolBtns->setMouseTracking(true);
    // A host layout or window may narrow the row down to "More": what does not fit overflows.
    m_pUi->m_pFrameToolBtns->setMinimumWidth(kExtendButtonSize);

    CToolButton* more = m_pUi->m_pBtnExtend;
    more->setFixedSize(kExtendButtonSize, kExtendButtonSize);
    CUiSingleton<CIconFontLoader>::Instance().SetIcon(more, kMoreGlyph, tr("More"), true);
    connect(more, &QToolButton::clicked, this, &CPlayWndToolBar::ShowExtendWnd);
}

CPlayWndToolBar::~CPlayWndToolBar() = default;

void CPlayWndToolBar::AddWidgets(QList<QWidget*>& start, QList<QWidget*>& middle, QList<QWidget*>& end)
{
    m_listGroup0 = Guarded(start);
    m_listGroup1 = Guarded(middle);
    m_listGroup2 = Guarded(end);
}

void CPlayWndToolBar::AddWidgets(Side side, QList<QWidget*>& widgets)
{
    switch (side) {
    case StartSide:
        m_listGroup0 = Guarded(widgets);
        break;
    case MiddleSide:
        m_listGroup1 = Guarded(widgets);
        break;
    case EndSide:
        m_listGroup2 = Guarded(widgets);
        break;
    }
}

// Start widgets go to the front of their group, the others to the back, which decides the order
// among equal priorities.
void CPlayWndToolBar::AddExtraWidgets(Side side, QWidget* widget)
{
    if (!widget)
        return;
    switch (side) {
    case StartSide:
        m_listGroup0.prepend(widget);
        break;
    case MiddleSide:
        m_listGroup1.append(widget);
        break;
    case EndSide:
        m_listGroup2.append(widget);
        break;
    }
}

void CPlayWndToolBar::SetToolBarContentsMargins(int left, int top, int right, int bottom)
{
    m_pUi->m_pToolBarLayout->setContentsMargins(BoundedLength(left), BoundedLength(top), BoundedLength(right),
                                                BoundedLength(bottom));
}

void CPlayWndToolBar::SetSpacing(int spacing)
{
    m_pUi->hlayoutToolBtns->setSpacing(BoundedLength(spacing));
}

void CPlayWndToolBar::SetWndType(WndType type)
{
    m_enWndType = type;
}

bool CPlayWndToolBar::IsMouseEnterExtend()
{
    return m_pExtendWnd->isActiveWindow() && IsCursorInside(m_pExtendWnd);
}

bool CPlayWndToolBar::IsSoundOpend()
{
    const CToolButton* volume = GetVolumeButton();
    const QVariant sound = volume ? volume->property(kSoundProperty) : QVariant();
    return sound.isValid() && sound.toBool();
}

void CPlayWndToolBar::HideExtendWnd()
{
    m_pExtendWnd->hide();
}

bool CPlayWndToolBar::HaveRelatedPopWndVisible() const
{
    return false;
}

// With the volume button's extra widget visible, leaving the popup does not close it. This closes
// it afterwards, unless the cursor is back inside.
void CPlayWndToolBar::OnExtraWidgetHide()
{
    if (m_pExtendWnd->isVisible() && !IsCursorInside(m_pExtendWnd)) {
        m_bMouseInExtend = false;
        m_pExtendWnd->hide();
    }
}

// Losing focus or the pointer closes the popup, except while the volume button's extra widget is
// visible: going over to that widget can take both away from the popup.
bool CPlayWndToolBar::eventFilter(QObject* object, QEvent* event)
{
    if (object != m_pExtendWnd)
        return QFrame::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::FocusOut:
        if (!IsVolumeExtraWidgetVisible()) {
            m_pExtendWnd->hide();
            return true;
        }
        break;
    case QEvent::Enter:
        m_bMouseInExtend = true;
        break;
    case QEvent::Leave:
        m_bMouseInExtend = false;
        if (!IsVolumeExtraWidgetVisible())
            m_pExtendWnd->hide();
        break;
    case QEvent::Hide:
        // Closing the popup with the cursor still over the bar's parent does not raise the signal.
        if (parentWidget() && !IsCursorInside(parentWidget()))
            EmitLater([this] { Q_EMIT SignalHideToolBar(); });
        break;
    default:
        break;
    }
    return QFrame::eventFilter(object, event);
}

void CPlayWndToolBar::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    // The middle group's buttons drop their hover look.
    for (QWidget* widget : Alive(m_listGroup1))
        QCoreApplication::postEvent(widget, new QEvent(QEvent::Leave));
}

void CPlayWndToolBar::resizeEvent(QResizeEvent* event)
{
    // The sharing out rests on widths, so a change of height alone needs no relayout.
    if (event->size().width() != event->oldSize().width())
        RelayoutAll();
    QFrame::resizeEvent(event);
}

void CPlayWndToolBar::showEvent(QShowEvent* event)
{
    EmitLater([this] { Q_EMIT SignalShowToolbar(true); });
    QFrame::showEvent(event);
}

void CPlayWndToolBar::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // The popup is a window of its own, so it is hidden here along with the bar.
    m_pExtendWnd->hide();
    EmitLater([this] { Q_EMIT SignalShowToolbar(false); });
}

void CPlayWndToolBar::RelayoutAll()
{
    if (DeferWhileLayingOut(&CPlayWndToolBar::RelayoutAll))
        return;
    // Released on every way out. A layout call that arrives meanwhile, for example through a
    // resize, is queued, as it would rearrange the same rows halfway.
    const QScopedValueRollback<bool> layingOut(m_bLayingOut, true);
    setUpdatesEnabled(false);
    // Has to come before InsertButtons, which takes lines from the pool: otherwise the lines of
    // the last run would still count as used and new ones would be made each time.
    ResetSplitterLines();
    m_pUi->m_pFrameExtendTop->setMaximumWidth(kUnboundedRowWidth);
    QMap<int, QList<QWidget*>> map0;
    QMap<int, QList<QWidget*>> map1;
    QMap<int, QList<QWidget*>> map2;
    SortButtonList(map0, m_bAllOfGroup0 ? Alive(m_listGroup0) : GetDirectlyShowWidgets(Alive(m_listGroup0)));
    SortButtonList(map1, Alive(m_listGroup1));
    SortButtonList(map2, Alive(m_listGroup2));
    InsertButtons(map0, map1, map2);
    setUpdatesEnabled(true);
}

// Places buttons in list order, without priorities or splitter lines. A turning index of 3 sends
// group 0 from its fourth button and all of group 1 to the popup, 103 sends group 1 from its
// fourth button, and -1 means that nothing overflows.
void CPlayWndToolBar::LayoutAll()
{
    if (DeferWhileLayingOut(&CPlayWndToolBar::LayoutAll))
        return;
    const QScopedValueRollback<bool> layingOut(m_bLayingOut, true);
    m_pUi->m_pBtnExtend->hide();
    m_pUi->m_pFrameExtendTop->setMaximumWidth(kUnboundedRowWidth);
    m_nExtendWidth = 0;
    const int s0 = m_bAllOfGroup0 ? m_listGroup0.size() : 0;
    const int turn = GetTurningIndex(s0, m_listGroup1.size(), m_listGroup2.size());
    setMinimumHeight(kMinimumHeight);
    if (turn < 0)
        return;

    // Row widths: the row's margin plus, per button, its minimum width and a gap.
    auto fill = [](QHBoxLayout* row, QSpacerItem* stretch, const Group& group, int from) {
        row->removeItem(stretch);
        qint64 width = kRowMargin;
        for (int i = std::max(0, from); i < group.size(); ++i) {
            if (QWidget* widget = group.at(i)) {
                row->addWidget(widget);
                widget->show();
                width += widget->minimumWidth() + 1;
            }
        }
        row->addItem(stretch);
        return CappedWidth(width);
    };
    int bottomWidth = kRowMargin;
    int middleFrom = 0;
    if (turn < 100) {
        m_pUi->m_pFrameExtendBottom->show();
        bottomWidth = fill(m_pUi->hlayoutExtendBottom, m_pUi->hspacerExtendBottom, m_listGroup0, turn);
    } else {
        m_pUi->m_pFrameExtendBottom->hide();
        middleFrom = turn - 100;
    }
    const int topWidth = fill(m_pUi->hlayoutExtendTop, m_pUi->hspacerExtendTop, m_listGroup1, middleFrom);

    m_nExtendWidth = std::max(topWidth, bottomWidth);
    m_pUi->hlayoutExtendTop->setContentsMargins(0, 1, 2, 1);
    // fill() starts at 2 and adds at least 1 per button, so 3 or more means that the row has a
    // button.
    if (bottomWidth >= 3)
        m_pUi->hlayoutExtendBottom->setContentsMargins(0, 1, 2, 1);
    m_pUi->m_pFrameExtend->setFixedWidth(m_nExtendWidth);
    // The popup's layout keeps a margin of 2 on each side of the frame.
    m_pExtendWnd->setFixedWidth(CappedWidth(qint64(m_nExtendWidth) + 4));
}

// Fills the row from the left, charging each button its width plus 1, and returns where it stops:
// the index in group 0, the index in group 1 plus 100, or -1 when both fit. Of group 2 the first
// widget is appended.
int CPlayWndToolBar::GetTurningIndex(int s0, int s1, int s2)
{
    QHBoxLayout* row = m_pUi->hlayoutToolBtns;
    QSpacerItem* stretch = m_pUi->hspacerToolBtns;
    CToolButton* more = m_pUi->m_pBtnExtend;
    const int available = width() - kRowMargin;
    auto moveStretchToEnd = [&] {
        row->removeItem(stretch);
        row->addItem(stretch);
    };
    auto addMoreAndEnd = [&] {
        row->addWidget(more);
        more->show();
        if (s2 > 0 && !m_listGroup2.isEmpty() && m_listGroup2.first())
            row->addWidget(m_listGroup2.first());
    };
    // A missing or deleted widget is 0 wide but still takes an index, so the result keeps matching
    // the list.
    auto widthAt = [](const Group& group, int i) { return i < group.size() && group.at(i) ? group.at(i)->width() : 0; };

    int used = 0;
    int count = 0;
    for (int i = 0; i < s0; ++i) {
        const int need = used + widthAt(m_listGroup0, i) + 1;
        if (need >= available) {
            // "More" needs room too, so the last placed button may have to give way; LayoutAll's
            // addWidget() then moves it to the popup. With buttons of 40, "More" of 30 and 198
            // available, four buttons use 164 and stay, as 194 fits; with 188 available three
            // stay.
            if (used + more->width() > available && count > 0)
                --count;
            moveStretchToEnd();
            addMoreAndEnd();
            return count;
        }
        if (i < m_listGroup0.size() && m_listGroup0.at(i))
            row->addWidget(m_listGroup0.at(i));
        used = need;
        ++count;
    }
    moveStretchToEnd();

    count = 0;
    for (int i = 0; i < s1; ++i) {
        const int need = used + widthAt(m_listGroup1, i) + 1;
        if (need > available) {
            if (used + more->width() + 1 > available && count > 0)
                --count;
            addMoreAndEnd();
            return count + 100;
        }
        if (i < m_listGroup1.size() && m_listGroup1.at(i))
            row->addWidget(m_listGroup1.at(i));
        used = need;
        ++count;
    }
    if (s2 > 0 && !m_listGroup2.isEmpty() && m_listGroup2.first())
        row->addWidget(m_listGroup2.first());
    return -1;
}

// Gaps count just between groups that have a width: 100, 50 and 30 give 100 + 5 + (50 + 30 + 2) =
// 187, and with an empty first group 82.
int CPlayWndToolBar::CalcTotalWidthNeeded(const QMap<int, QList<QWidget*>>& map0,
                                          const QMap<int, QList<QWidget*>>& map1,
                                          const QMap<int, QList<QWidget*>>& map2)
{
    const int w0 = CalcWidthNeeded(map0);
    const int w2 = CalcWidthNeeded(map2);
    const int w12 = CalcWidthNeeded(map1) + (w2 > 0 ? w2 + kRowMargin : 0);
    return w0 + w12 + (w0 > 0 && w12 > 0 ? kGroupGap : 0);
}

void CPlayWndToolBar::ShowExtendWnd()
{
    // Focus asked for while the window is hidden is given when it appears; losing it later is what
    // closes the popup in eventFilter.
    m_pExtendWnd->setFocus(Qt::MouseFocusReason);
    // Its rows may have changed since it was last shown: measure it at the size it will show with.
    m_pExtendWnd->adjustSize();
    const QRect button = m_pUi->m_pBtnExtend->geometry();
    const QWidget* frame = m_pUi->m_pFrameToolBtns;
    const QSize size = m_pExtendWnd->size();
    const QPoint below = frame->mapToGlobal(QPoint(button.right() - size.width(), button.bottom()));
    QPoint point(GetAvailablePoint(below).x(), below.y());
    const QRect screen = CScreens::ScreenGeometry(CScreens::ScreenNumber(this));
    // With the screen's right edge at 1919, a popup 200 wide at x 1750 is pulled back to 1719.
    if (point.x() + size.width() - 1 >= screen.right())
        point.setX(screen.right() - size.width());
    // Where it would run off the screen it goes above the button instead: a button top at 1040 and
    // a popup 60 high give y 980.
    if (!screen.contains(QRect(point, size)))
        point.setY(frame->mapToGlobal(button.topLeft()).y() - size.height());
    m_pExtendWnd->move(point);
    m_pExtendWnd->show();
}

void CPlayWndToolBar::SortButtonList(QMap<int, QList<QWidget*>>& map, const QList<QWidget*>& widgets)
{
    map.clear();
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        const QVariant value = widget->property(kPriorityProperty);
        bool ok = false;
        // ok stays false for a missing property, so 0 is written to the widget in that case too.
        // Text such as "3" converts; text that is no number counts as 0.
        int priority = value.isNull() ? 0 : value.toInt(&ok);
        if (!ok) {
            widget->setProperty(kPriorityProperty, 0);
            priority = 0;
        }
        map[priority].append(widget);
    }
}

// Two buttons of 30 in one priority and one of 30 in another need 30 + 2 + 30 + 3 + 30 = 95; an
// empty map needs 0.
int CPlayWndToolBar::CalcWidthNeeded(const QMap<int, QList<QWidget*>>& map) const
{
    qint64 width = 0;
    for (const QList<QWidget*>& widgets : map) {
        for (const QWidget* widget : widgets)
            width += widget->width();
        width += kButtonGap * std::max(0, int(widgets.size()) - 1);
    }
    return CappedWidth(width + kPriorityGap * std::max(0, int(map.size()) - 1));
}

// What does not fit goes to the popup, group 0 into its bottom row and group 1 into its top row,
// while group 2 stays in the bar. addWidget() first takes a widget out of the layout it was in, so
// each run rebuilds the order.
void CPlayWndToolBar::InsertButtons(const QMap<int, QList<QWidget*>>& map0, const QMap<int, QList<QWidget*>>& map1,
                                    const QMap<int, QList<QWidget*>>& map2)
{
    QHBoxLayout* row = m_pUi->hlayoutToolBtns;
    QSpacerItem* stretch = m_pUi->hspacerToolBtns;
    CToolButton* more = m_pUi->m_pBtnExtend;
    m_pUi->m_pFrameExtendTop->hide();
    m_pUi->m_pFrameExtendBottom->hide();
    more->hide();
    qint64 topWidth = 0;
    qint64 bottomWidth = 0;

    int available = width() - kRowMargin;
    if (!map2.isEmpty())
        available -= CalcWidthNeeded(map2) + kRowMargin;
    // Group 2 is taken off the available width and counted again in the needed width, so the
    // overflow starts a little early.
    const int needed = CalcTotalWidthNeeded(map0, map1, map2);

    // Higher priorities come first within a group, so they get the room before lower ones do.
    QList<QWidget*> sequence;
    GetDisplayWidgetsSorted(sequence, map0);
    sequence << m_pGroupMarker;
    QList<QWidget*> middle;
    GetDisplayWidgetsSorted(middle, map1);
    sequence << middle;

    if (needed <= available) {
        // The stretch may still be in the row from an earlier run and must not be in it twice.
        row->removeItem(stretch);
        for (QWidget* widget : std::as_const(sequence)) {
            if (widget == m_pGroupMarker) {
                row->addItem(stretch);
            } else {
                row->addWidget(widget);
                widget->show();
            }
        }
    } else {
        available -= more->width() + kRowMargin;
        row->removeItem(stretch);
        m_pUi->hlayoutExtendBottom->removeItem(m_pUi->hspacerExtendBottom);
        m_pUi->hlayoutExtendTop->removeItem(m_pUi->hspacerExtendTop);
        bool beforeMarker = true;
        for (QWidget* widget : std::as_const(sequence)) {
            if (widget == m_pGroupMarker) {
                if (available >= 3)
                    row->addItem(stretch);
                beforeMarker = false;
                continue;
            }
            const int w = widget->width();
            // Each widget is tried on its own, so a narrow one can get in after a wider one has
            // overflowed: with 50 left, a button of 60 goes to the popup and a later one of 40
            // stays, taking 42.
            if (available >= w + kButtonGap) {
                row->addWidget(widget);
                available -= w + kButtonGap;
            } else if (beforeMarker) {
                m_pUi->m_pFrameExtendBottom->show();
                m_pUi->hlayoutExtendBottom->addWidget(widget);
                bottomWidth += w + kButtonGap;
            } else {
                m_pUi->m_pFrameExtendTop->show();
                m_pUi->hlayoutExtendTop->addWidget(widget);
                topWidth += w + kButtonGap;
            }
            // Splitter lines come out of the pool hidden.
            widget->show();
        }
        row->addWidget(more);
        more->show();
        m_pUi->hlayoutExtendBottom->addItem(m_pUi->hspacerExtendBottom);
        m_pUi->hlayoutExtendTop->addItem(m_pUi->hspacerExtendTop);
        // The gap after the last button is not needed: three buttons of 30 add up to 96 and need
        // 94, which makes the frame 96 wide and the popup 100.
        const qint64 rowWidth = std::max(bottomWidth - kRowMargin, topWidth - kRowMargin);
        m_pUi->m_pFrameExtend->setFixedWidth(CappedWidth(rowWidth + kRowMargin));
        m_pExtendWnd->setFixedWidth(CappedWidth(rowWidth + 6));
    }

    if (!map2.isEmpty()) {
        QList<QWidget*> end;
        GetDisplayWidgetsSorted(end, map2);
        for (QWidget* widget : std::as_const(end)) {
            row->addWidget(widget);
            widget->show();
        }
    }
}

// QMap sorts upwards, so it is walked backwards. A line goes between two priorities but not after
// the last: priorities 0, 2 and 5 give 5, line, 2, line, 0.
void CPlayWndToolBar::GetDisplayWidgetsSorted(QList<QWidget*>& result, const QMap<int, QList<QWidget*>>& map)
{
    result.clear();
    for (auto it = map.cend(); it != map.cbegin();) {
        --it;
        result << it.value();
        if (it != map.cbegin())
            result << GetIdleSplitterLine();
    }
}

void CPlayWndToolBar::ResetSplitterLines()
{
    m_listSplitterLines.erase(std::remove_if(m_listSplitterLines.begin(), m_listSplitterLines.end(),
                                             [](const QPair<QPointer<QFrame>, bool>& entry) { return !entry.first; }),
                              m_listSplitterLines.end());
    // Which of the three rows holds a line is not recorded, so it is taken out of each; removing a
    // widget from a layout that lacks it does nothing.
    for (QPair<QPointer<QFrame>, bool>& entry : m_listSplitterLines) {
        m_pUi->hlayoutToolBtns->removeWidget(entry.first);
        m_pUi->hlayoutExtendTop->removeWidget(entry.first);
        m_pUi->hlayoutExtendBottom->removeWidget(entry.first);
        entry.first->hide();
        entry.second = false;
    }
}

// Hands out a free line or makes one that joins the pool, which so grows to the largest number in
// use at once. The used mark keeps a line from being placed twice in one run.
QFrame* CPlayWndToolBar::GetIdleSplitterLine()
{
    for (QPair<QPointer<QFrame>, bool>& entry : m_listSplitterLines) {
        if (entry.first && !entry.second) {
            entry.second = true;
            return entry.first;
        }
    }
    auto* line = new QFrame(this);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("QFrame{background: transparent;}"));
    line->hide();
    m_listSplitterLines.append(qMakePair(QPointer<QFrame>(line), true));
    return line;
}

// Keeps the tool buttons that are flagged for direct show and whose default action is visible, and
// brings each flagged button's visibility in line with its action. Widgets without the flag or an
// action are left out with their visibility untouched.
QList<QWidget*> CPlayWndToolBar::GetDirectlyShowWidgets(const QList<QWidget*>& widgets)
{
    QList<QWidget*> shown;
    for (QWidget* widget : widgets) {
        const QVariant direct = widget->property(kDirectlyShowProperty);
        auto* button = qobject_cast<QToolButton*>(widget);
        if (!direct.isValid() || !direct.canConvert<bool>() || !direct.toBool() || !button || !button->defaultAction())
            continue;
        const QVariant visible = button->defaultAction()->property("visible");
        if (!visible.isValid() || !visible.canConvert<bool>())
            continue;
        widget->setVisible(visible.toBool());
        if (visible.toBool())
            shown << widget;
    }
    return shown;
}

CToolButton* CPlayWndToolBar::GetVolumeButton() const
{
    return findChild<CToolButton*>(QLatin1String(kVolumeButtonName));
}

// True means that the call was queued and the caller has to return at once, leaving the rows to
// the layout in progress. The queued call runs from the event loop, after that layout has released
// the guard.
bool CPlayWndToolBar::DeferWhileLayingOut(void (CPlayWndToolBar::*layout)())
{
    if (!m_bLayingOut)
        return false;
    QMetaObject::invokeMethod(this, layout, Qt::QueuedConnection);
    return true;
}

void CPlayWndToolBar::EmitLater(const std::function<void()>& emitSignal)
{
    // Queued with the tool bar as context: dropped if it is deleted first.
    QMetaObject::invokeMethod(this, emitSignal, Qt::QueuedConnection);
}

bool CPlayWndToolBar::IsVolumeExtraWidgetVisible() const
{
    const CToolButton* volume = GetVolumeButton();
    return volume && volume->GetExtraWidget() && volume->GetExtraWidget()->isVisible();
}

} // namespace TalvoGUIToolkit
