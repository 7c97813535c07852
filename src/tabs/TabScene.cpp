/*
 * Runs a tab strip, as a row or a column, with reordering, overflow menu and dragging between
 * strips. m_listTabs holds the tabs in order, with the m_nFixedCount fixed ones first, and
 * m_listShown holds the indices of those that fit. Changes to the list end in Layout, which places
 * the tabs and then selects the current one through ClickItem. Structural changes and scene events
 * run inside Held, and signals raised there are handed to m_pPendingEmits. A drag out removes the
 * tab here first; the receiving strip rebuilds it from the drag's mime data.
 */
#include "tabs/TabScene.h"

#include "controls/Menu.h"
#include "controls/PendingEmits_p.h"
#include "tabs/ArrowItem_p.h"
#include "tabs/TabBarBackgroundItem_p.h"
#include "tabs/TabItem_p.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsSceneWheelEvent>
#include <QtWidgets/QGraphicsView>

#include <utility>

namespace TalvoGUIToolkit {

namespace {

// Key of QGraphicsItem::data under which a tab carries its caller's data.
constexpr int kTabDataKey = Qt::UserRole;
constexpr qreal kBackgroundHeight = 39;
// The arrow's thickness less the overlap of the tabs' ends.
constexpr int kArrowRoom = 17 - 6;
constexpr qreal kArrowInset = 15;
constexpr qreal kTabTop = 2;
constexpr qreal kStripStart = -2;
// Lifts the tab being moved over its neighbours, which LayoutTabs puts at 0.
constexpr qreal kMovingZ = 65535;

// Where an index lands after the tab at `from` moved to `to`.
int MovedIndex(int index, int from, int to)
{
    // Moving 1 to 3 turns A B C D into A C D B: 1 becomes 3, 2 and 3 each drop by one, 0 stays.
    // Moving 3 to 1 gives A D B C: 3 becomes 1, while 1 and 2 each rise by one.
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}

} // namespace

CTabScene::CTabScene(QObject* parent)
    : QGraphicsScene(parent)
    , m_pPendingEmits(new CPendingEmits(this))
{
    // Few items whose sizes follow the font and the strip: a linear search is as fast and never stale.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    InitScene();
}

CTabScene::~CTabScene()
{
    // The drag tab is never added to the scene and the menu has no parent, so nothing else frees
    // them. The tabs in the list are scene items and go with the scene.
    delete m_pDragTab;
    delete m_pMenu;
}

// Wraps work without a result for Run, which takes a callable returning bool. Calls nest, as when
// InsertTab calls SetTabFixed. The work captures locals by reference, and callers read their
// results straight afterwards.
template<typename Work>
void CTabScene::Held(Work work)
{
    m_pPendingEmits->Run(nullptr, [&work] {
        work();
        return true;
    });
}

void CTabScene::InitScene()
{
    // Added before the arrow and the tabs, so at equal z they lie above it.
    m_pBackground = new CTabBarBackgroundItem(sceneRect().width(), kBackgroundHeight);
    addItem(m_pBackground);
    connect(m_pBackground, &CTabBarBackgroundItem::SignalDragEnter, this, &CTabScene::OnBackgroundDragEnter);
    connect(m_pBackground, &CTabBarBackgroundItem::SignalDrop, this, &CTabScene::OnBackgroundDrop);
    m_pArrow = new CArrowItem;
    addItem(m_pArrow);
    connect(m_pArrow, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnMenuPopup);
    m_pArrow->hide();
    m_pMenu = new CMenu;
    // Slots run in the order of connection: the arrow handles the closing first, then
    // OnMenuAboutToHide may make it forget the menu.
    connect(m_pMenu, &QMenu::aboutToHide, m_pArrow, &CArrowItem::OnMenuHide);
    connect(m_pMenu, &QMenu::aboutToHide, this, &CTabScene::OnMenuAboutToHide);
    m_pMenu->installEventFilter(this);
    // Set before the connection below, so this placeholder starts no layout. An explicit rectangle
    // also stops the scene from growing with its items.
    setSceneRect(0, 0, 1, 1);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
    m_fontTabItem = font();
}

// The index -1 is not valid, which InsertTab reads as "append".
int CTabScene::AddTab(const QString& text)
{
    return InsertTab(-1, QIcon(), text, QVariant(), false);
}

int CTabScene::AddTab(const QIcon& icon, const QString& text)
{
    return InsertTab(-1, icon, text, QVariant(), false);
}

int CTabScene::InsertTab(int index, const QString& text)
{
    return InsertTab(index, QIcon(), text, QVariant(), false);
}

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text)
{
    return InsertTab(index, icon, text, QVariant(), false);
}

// The other overloads end here. Returns the place the tab really got, which may differ from the
// index asked for, or -1 for an unknown style.
int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed)
{
    int result = -1;
    Held([&] {
        CTabItem* tab = nullptr;
        switch (m_eTabStyle) {
        case IconAndText:
            tab = new CTabItem(icon, text);
            break;
        case IconOnly:
            // The text is not kept in this style, so TabText later returns an empty string for the
            // tab.
            tab = new CTabItem(icon, QString());
            break;
        case TextOnly:
            tab = new CTabItem(QIcon(), text);
            break;
        default:
            return;
        }
        // Shown by the first layout that finds room for it.
        tab->hide();
        // The scene owns the tab from here on; m_listTabs only refers to it.
        addItem(tab);
        connect(tab, &CTabItem::SignalItemSelected, this, &CTabScene::OnItemSelected);
        connect(tab, &CTabItem::SignalCloseTabItem, this, &CTabScene::OnCloseTabItem);
        connect(tab, &CTabItem::SignalDragDropItem, this, &CTabScene::OnDragDropItem);
        tab->setData(kTabDataKey, data);
        // Fixed tabs stay the prefix of the list.
        int position = IsValid(index) ? index : m_listTabs.size();
        // With 2 fixed tabs, a free tab asked for at 0 goes to 2 and a fixed one asked for at 4
        // also goes to 2, while a fixed one asked for at 1 stays at 1.
        position = fixed ? qMin(position, m_nFixedCount) : qMax(position, m_nFixedCount);
        m_listTabs.insert(position, tab);
        // Kept right by hand, because LayoutTabs leaves the list alone when the strip is too
        // short. Inserting at 1 turns 0 1 2 into 0 2 3.
        for (int& shown : m_listShown) {
            if (shown >= position)
                ++shown;
        }
        // The new tab starts as free, so this does nothing for a free tab. For a fixed one it
        // raises the count, and the position, being at most the old count, needs no move.
        SetTabFixed(position, fixed);
        Layout();
        result = m_listTabs.indexOf(tab);
    });
    return result;
}

void CTabScene::RemoveTab(int index)
{
    Held([&] {
        if (!IsValid(index))
            return;
        CTabItem* tab = m_listTabs.takeAt(index);
        // The fixed tabs are the first m_nFixedCount, so an index below the count means a fixed
        // tab is leaving.
        if (index < m_nFixedCount)
            --m_nFixedCount;
        if (m_listShown.removeOne(index))
            m_nShowTabNum = m_listShown.size();
        // Indices behind the gap close up: with 1 gone, 0 2 3 becomes 0 1 2.
        for (int& shown : m_listShown) {
            if (shown > index)
                --shown;
        }
        delete tab;
        // Worked out before Layout, whose selection pass may rewrite m_nCurIndex. With 3 current,
        // removing 1 gives 2, which is the same tab; removing 3 itself also gives 2, its left
        // neighbour. Removing 0 while it is current gives -1, raised to 0 below.
        const int current = index <= m_nCurIndex ? m_nCurIndex - 1 : m_nCurIndex;
        // The selection pass of the layout ignores a current index now past the end.
        Layout();
        // An emptied strip drops to -1 without a SignalCurrentChanged.
        if (m_listTabs.isEmpty())
            m_nCurIndex = -1;
        else
            ClickItem(qMax(current, 0));
    });
}

void CTabScene::SetCurrentIndex(int index)
{
    // Choosing the current tab again is ignored here, since ClickItem would signal it once more.
    Held([&] {
        if (IsValid(index) && index != m_nCurIndex)
            ShowAndSelect(index);
    });
}

int CTabScene::CurrentIndex()
{
    return m_nCurIndex;
}

int CTabScene::CurrentShowTabNum()
{
    return m_nShowTabNum;
}

int CTabScene::Count()
{
    return m_listTabs.size();
}

// Like the other getters by index, answers an invalid index with an empty value.
QString CTabScene::TabText(int index)
{
    return IsValid(index) ? m_listTabs.at(index)->m_strText : QString();
}

QIcon CTabScene::TabIcon(int index)
{
    return IsValid(index) ? m_listTabs.at(index)->m_icon : QIcon();
}

void CTabScene::SetTabToolTip(int index, const QString& tips)
{
    if (IsValid(index))
        m_listTabs.at(index)->m_strTips = tips;
}

QString CTabScene::TabToolTip(int index)
{
    return IsValid(index) ? m_listTabs.at(index)->m_strTips : QString();
}

void CTabScene::SetTabData(int index, const QVariant& data)
{
    if (IsValid(index))
        m_listTabs.at(index)->setData(kTabDataKey, data);
}

QVariant CTabScene::TabData(int index)
{
    return IsValid(index) ? m_listTabs.at(index)->data(kTabDataKey) : QVariant();
}

void CTabScene::SetTabFixed(int index, bool fixed)
{
    Held([&] {
        if (!IsValid(index) || m_listTabs.at(index)->m_bFixed == fixed)
            return;
        // With 2 fixed tabs, fixing tab 4 moves it to 2 and makes the count 3. Unfixing tab 0
        // instead makes the count 1 and moves the tab to 1, the first free place.
        m_listTabs.at(index)->m_bFixed = fixed;
        // A tab fixed after the fixed group ends it, unfixing starts the free tabs with it; a tab
        // inserted fixed inside the group stays where it is.
        const int target = fixed ? m_nFixedCount++ : --m_nFixedCount;
        if (fixed ? index > target : index < target) {
            // MoveTab changes the order but places nothing, so a layout has to follow.
            MoveTab(index, target);
            Layout();
        }
    });
}

// Sets the flag without asking for a repaint. The close zone still takes presses while the button
// is not drawn.
void CTabScene::SetCloseBtnVisiable(int index, bool visible)
{
    if (IsValid(index))
        m_listTabs.at(index)->m_bCloseVisible = visible;
}

// Stored without a layout: the tabs keep their places until the next one.
void CTabScene::SetLayoutDirect(LayoutDirect direct)
{
    m_eLayoutDirect = direct;
}

CTabScene::LayoutDirect CTabScene::GetLayoutDirect()
{
    return m_eLayoutDirect;
}

// Applies to tabs inserted from now on; existing ones keep the icon and text they were built with.
void CTabScene::SetTabStyle(TabStyle style)
{
    m_eTabStyle = style;
}

CTabScene::TabStyle CTabScene::GetTabStyle()
{
    return m_eTabStyle;
}

void CTabScene::SetDragEnable(bool enable)
{
    m_bDragEnable = enable;
}

void CTabScene::SetDragOutImage(const QPixmap& pixmap)
{
    m_pmDragOut = pixmap;
}

// Stored without a layout.
void CTabScene::SetTabItemFont(const QFont& font)
{
    m_fontTabItem = font;
}

QFont CTabScene::TabItemFont()
{
    return m_fontTabItem;
}

// The arrow's pixmaps reach it in LayoutTabs, and only when the tabs overflow.
void CTabScene::SetArrowPixmap(const QPixmap& pixmap)
{
    m_pmArrow = pixmap;
}

void CTabScene::SetArrowItemSelPixmap(const QPixmap& pixmap)
{
    m_pmSelArrowItem = pixmap;
}

void CTabScene::SetArrowItemHoverPixmap(const QPixmap& pixmap)
{
    m_pmHoverArrowItem = pixmap;
}

void CTabScene::SetArrowItemUnselPixmap(const QPixmap& pixmap)
{
    m_pmUnSelArrowItem = pixmap;
}

// The tab pixmaps and colours are handed to the shown tabs by CopyLook at the next layout.
void CTabScene::SetSelPixmap(const QPixmap& pixmap)
{
    m_pmSel = pixmap;
}

void CTabScene::SetUnSelPixmap(const QPixmap& pixmap)
{
    m_pmUnSel = pixmap;
}

void CTabScene::SetClosePixmap(const QPixmap& pixmap)
{
    m_pmClose = pixmap;
}

void CTabScene::SetCloseHoverPixmap(const QPixmap& pixmap)
{
    m_pmCloseHover = pixmap;
}

void CTabScene::SetTabLinePixmap(const QPixmap& pixmap)
{
    m_pmTabLine = pixmap;
}

void CTabScene::SetTabTextColor(const QColor& color)
{
    m_colorTabText = color;
}

void CTabScene::SetTabSelTextColor(const QColor& color)
{
    m_colorSelTabText = color;
}

// The scene keeps ownership. The pointer changes with the next drag that enters and is null after
// a drop.
const CTabItem* CTabScene::GetDragOutTab()
{
    return m_pDragTab;
}

// Kept apart from the tab, which StartDragOut removes before the drag begins.
QVariant CTabScene::GetDragOutTabData()
{
    return m_varDragOutData;
}

CTabScene::DragResult CTabScene::ExecDrag(QDrag* drag)
{
    DragResult result;
    // Followed while the drag runs: a target deleted meanwhile reads as none.
    connect(drag, &QDrag::targetChanged, this, [&result](QObject* target) { result.target = target; });
    // Blocks in the drag's own event loop. The lambda above writes to a local of this method, so
    // the drag must report no target after the return; RunDragOut deletes it right away.
    result.action = drag->exec(Qt::MoveAction);
    return result;
}

void CTabScene::OnSceneRectChanged(const QRectF& rect)
{
    Held([&] {
        m_rectScene = rect;
        m_pBackground->SetWidth(rect.width());
        Layout();
    });
}

// The selection pass signals the current index after each layout, even an unchanged one, and may
// lower it when fewer tabs fit.
void CTabScene::Layout()
{
    LayoutTabs();
    ClickItem(m_nCurIndex);
}

void CTabScene::CopyLook(CTabItem* tab, bool horizontal, int direction)
{
    tab->m_pmSel = m_pmSel;
    tab->m_pmUnSel = m_pmUnSel;
    tab->m_pmClose = m_pmClose;
    tab->m_pmCloseHover = m_pmCloseHover;
    // An unset colour leaves the tab with the one it has, at first its own default.
    if (m_colorTabText.isValid())
        tab->m_colorText = m_colorTabText;
    if (m_colorSelTabText.isValid())
        tab->m_colorSelText = m_colorSelTabText;
    if (horizontal) {
        tab->m_pmTabLine = m_pmTabLine;
        tab->m_nDirection = direction;
    }
}

void CTabScene::LayoutTabs()
{
    const bool vertical = IsVertical();
    const qreal length = vertical ? m_rectScene.height() : m_rectScene.width();
    // The arrow's 11 pixels are set aside even when all tabs fit. With a length of 300 and tabs of
    // 120, the room goes 289, 169, 49, -71: two are shown and the third overflows.
    int room = int(length - kArrowRoom);
    // Too short even for the arrow, as with the initial 1 by 1 scene: the previous layout stays,
    // and new tabs stay hidden.
    if (room < 0)
        return;
    m_listShown.clear();
    // A column keeps its tabs left to right.
    const QList<QGraphicsView*> viewList = views();
    const Qt::LayoutDirection direction =
        vertical || viewList.isEmpty() ? Qt::LeftToRight : viewList.first()->layoutDirection();
    const bool forward = direction == Qt::LeftToRight;
    // Each end is overshot by 2 pixels. For widths 100 and 80 in a length of 400, a left-to-right
    // row places them at -2 and 98, a right-to-left row at 302 and 222, since there the size is
    // subtracted before placing.
    int at = forward ? int(kStripStart) : int(length + 2);
    bool overflow = false;
    for (int index = 0; index < m_listTabs.size(); ++index) {
        CTabItem* tab = m_listTabs.at(index);
        // After the first tab that does not fit, the rest are hidden too, even narrower ones. So
        // the shown tabs are a prefix, and m_listShown reads 0, 1, 2 and so on after a layout.
        if (!overflow) {
            const QRectF rect = tab->SyncGeometry();
            const int size = int(vertical ? rect.height() : rect.width());
            room -= size;
            overflow = room < 0;
            if (!overflow) {
                CopyLook(tab, !vertical, direction);
                // Undoes the lift a reordering gave the tab.
                tab->setZValue(0);
                tab->show();
                if (!forward)
                    at -= size;
                tab->setPos(vertical ? QPointF(0, at) : QPointF(at, kTabTop));
                if (forward)
                    at += size;
                m_listShown.append(index);
                continue;
            }
        }
        tab->hide();
    }
    m_nShowTabNum = m_listShown.size();
    if (!overflow) {
        m_pArrow->hide();
        return;
    }
    // The arrow sits where the tabs run out: near the end of a column or a left-to-right row, at
    // the left edge of a right-to-left one.
    if (vertical)
        m_pArrow->setPos(2, length - kArrowInset);
    else
        m_pArrow->setPos(m_rectScene.x() + (forward ? length - kArrowInset : kStripStart), kTabTop);
    m_pArrow->show();
    m_pArrow->m_pmArrow = m_pmArrow;
    m_pArrow->m_pmSelArrowItem = m_pmSelArrowItem;
    m_pArrow->m_pmHoverArrowItem = m_pmHoverArrowItem;
    m_pArrow->m_pmUnSelArrowItem = m_pmUnSelArrowItem;
    m_pArrow->update();
}

void CTabScene::ClickItem(int index)
{
    if (!IsValid(index))
        return;
    // A hidden tab cannot be current while others are shown: with 3 shown, index 5 becomes 2.
    // ShowAndSelect therefore moves a hidden tab forward first. With none shown the index is kept
    // as given.
    m_nCurIndex = (index < m_nShowTabNum || m_nShowTabNum < 1) ? index : m_nShowTabNum - 1;
    if (m_nShowTabNum >= 1) {
        for (const int shown : qAsConst(m_listShown)) {
            CTabItem* tab = m_listTabs.at(shown);
            const bool selected = shown == m_nCurIndex;
            if (tab->m_bSelected != selected) {
                tab->m_bSelected = selected;
                tab->update();
            }
        }
    }
    // Copied, so the signal carries the index as of now even if m_nCurIndex changes before it is
    // emitted.
    const int current = m_nCurIndex;
    m_pPendingEmits->Emit([this, current] { Q_EMIT SignalCurrentChanged(current); });
}

// Moves the tab and keeps the shown and current indices on the same tabs as before. Positions on
// screen are left to the caller's Layout.
void CTabScene::MoveTab(int from, int to)
{
    if (from == to)
        return;
    m_listTabs.move(from, to);
    for (int& shown : m_listShown)
        shown = MovedIndex(shown, from, to);
    if (m_nCurIndex >= 0)
        m_nCurIndex = MovedIndex(m_nCurIndex, from, to);
    m_pPendingEmits->Emit([this, from, to] { Q_EMIT SignalTabMoved(from, to); });
}

void CTabScene::ShowAndSelect(int index)
{
    // A hidden fixed tab keeps its place: the selection pass picks the last shown tab.
    if (0 < m_nShowTabNum && m_nShowTabNum < m_listTabs.size() && index >= m_nShowTabNum
        && index >= m_nFixedCount) {
        // With 1 fixed tab and 3 of 6 shown, picking tab 5 moves it to 1, the first free place,
        // and makes it current. Layout then shows it as far as there is room.
        MoveTab(index, m_nFixedCount);
        m_nCurIndex = m_nFixedCount;
        Layout();
    } else {
        ClickItem(index);
    }
}

void CTabScene::FillMenu()
{
    // Rebuilt at each popup, so the index stored in an action matches the list at that moment.
    // Shown tabs are listed as well as hidden ones.
    m_pMenu->clear();
    for (int index = 0; index < m_listTabs.size(); ++index) {
        const CTabItem* tab = m_listTabs.at(index);
        QAction* action = m_pMenu->addAction(tab->m_icon, tab->m_strText);
        action->setData(index);
        connect(action, &QAction::triggered, this, &CTabScene::OnMenuTriggered);
    }
}

void CTabScene::OnMenuPopup()
{
    const QList<QGraphicsView*> viewList = views();
    if (viewList.isEmpty())
        return;
    FillMenu();
    const QPointF arrow = m_pArrow->scenePos();
    // A column opens the menu to the right of the strip, a row opens it 41 pixels below the
    // arrow's top. The point is in scene coordinates and goes through the view and its viewport to
    // the screen.
    const QPointF point = IsVertical() ? QPointF(int(sceneRect().width()) + arrow.x(), arrow.y())
                                       : arrow + QPointF(2, 41);
    QGraphicsView* view = viewList.first();
    // Cleared for this popup; eventFilter sets it again if a press over the arrow closes the menu.
    m_bMenuClosedOverArrow = false;
    m_pMenu->popup(view->viewport()->mapToGlobal(view->mapFromScene(point)));
}

bool CTabScene::eventFilter(QObject* watched, QEvent* event)
{
    // A press outside the open menu closes it; over the arrow, the same click must not reopen it.
    if (watched == m_pMenu && event->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        const QList<QGraphicsView*> viewList = views();
        if (!m_pMenu->geometry().contains(global) && m_pArrow->isVisible() && !viewList.isEmpty()) {
            QGraphicsView* view = viewList.first();
            // Compared in viewport coordinates, to which both the arrow's scene rectangle and the
            // global press are mapped.
            const QRect arrow = view->mapFromScene(m_pArrow->sceneBoundingRect()).boundingRect();
            m_bMenuClosedOverArrow = arrow.contains(view->viewport()->mapFromGlobal(global));
        }
    }
    return QGraphicsScene::eventFilter(watched, event);
}

void CTabScene::OnMenuAboutToHide()
{
    if (!m_bMenuClosedOverArrow)
        m_pArrow->ForgetMenu();
}

void CTabScene::OnMenuTriggered()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // Copied out of the action, which the next FillMenu deletes. The value is checked again below
    // in case the list has changed since the popup.
    const QVariant data = action->data();
    // QMenu goes on with the action and itself after triggered(): a slot may delete the scene only later.
    m_pPendingEmits->RunQueued([&] {
        m_pArrow->m_bMenuOpen = false;
        if (data.isValid() && IsValid(data.toInt()))
            ShowAndSelect(data.toInt());
    });
}

void CTabScene::OnItemSelected()
{
    // Pressing the tab that is already current stays silent.
    const int index = IndexOf(sender());
    if (index >= 0 && index != m_nCurIndex)
        ClickItem(index);
}

// Announces the wish to close and removes nothing; the tab stays until RemoveTab is called.
void CTabScene::OnCloseTabItem()
{
    const int index = IndexOf(sender());
    m_pPendingEmits->Emit([this, index] { Q_EMIT SignalTabAboutToClose(index); });
}

bool CTabScene::event(QEvent* event)
{
    bool handled = true;
    // Watches for a slot deleting the scene during the event; the return below then touches no
    // member.
    const QPointer<CTabScene> guard(this);
    Held([&] {
        // A move that starts a drag out skips Qt's handling, since the tab that held the mouse has
        // just been deleted.
        if (event->type() == QEvent::GraphicsSceneMouseMove
            && StartDragOut(static_cast<QGraphicsSceneMouseEvent*>(event)))
            return;
        handled = QGraphicsScene::event(event);
    });
    return guard ? handled : true;
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bDragEnable) {
        // Only a press on a tab outside its close zone arms reordering and dragging out.
        QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
        auto* tab = item ? qobject_cast<CTabItem*>(item->toGraphicsObject()) : nullptr;
        if (tab && !tab->IsInCloseZone(tab->mapFromScene(event->scenePos()))) {
            m_bDropped = false;
            // The three flags belong to one press: armed, and neither dropped nor dragged out yet.
            // A press elsewhere only disarms.
            m_bLeftPressed = event->buttons() & Qt::LeftButton;
            m_bDraggingOut = false;
        } else {
            m_bLeftPressed = false;
        }
    }
    // Delivers the press to the tab, whose signal makes it current. That is why the move and drag
    // handlers can work on m_nCurIndex.
    QGraphicsScene::mousePressEvent(event);
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const bool vertical = IsVertical();
    CTabItem* current = IsValid(m_nCurIndex) ? m_listTabs.at(m_nCurIndex) : nullptr;
    // Fixed tabs cannot be reordered, and a press that has ended in a drop or a drag out moves
    // nothing more.
    if (!(event->buttons() & Qt::LeftButton) || !m_bDragEnable || !m_bLeftPressed || m_bDraggingOut || m_bDropped
        || !current || m_nCurIndex < m_nFixedCount) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->scenePos() - event->lastScenePos();
    const int d = int(vertical ? moved.y() : moved.x());
    const QRectF size = current->boundingRect();

    // Tells the release handler to commit. Until then only m_listShown is reordered; m_listTabs
    // and m_nCurIndex keep the old order.
    m_bMoving = true;
    current->setZValue(kMovingZ);
    const QPointF position = current->scenePos() + (vertical ? QPointF(0, d) : QPointF(d, 0));
    const bool leftToRight = vertical || current->m_nDirection != Qt::RightToLeft;
    // The range for the tab's top-left corner, not its whole body. In a scene 400 wide from 0, a
    // tab of 100 may go from -2 to 302, the same overshoot as in the layout.
    QRectF area = vertical ? m_rectScene.adjusted(0, -2, 0, -size.height() + 2)
                           : m_rectScene.adjusted(-2, 0, -size.width() + 2, 0);
    if (m_pArrow->isVisible()) {
        // Off the arrow: at the end of a column or row, at the left of a right-to-left row.
        if (vertical)
            area.setHeight(area.height() - kArrowInset);
        else if (leftToRight)
            area.setWidth(area.width() - kArrowInset);
        else
            area.setLeft(area.left() + kArrowInset);
    }
    // A step beyond the range is dropped, so the tab stops at the edge.
    if (area.contains(position))
        current->setPos(position);

    // The neighbour being passed: the next one in the moving direction.
    const int p = m_listShown.indexOf(m_nCurIndex);
    // The shown list is in reading order: leftwards means the previous tab in a left-to-right row
    // but the next one in a right-to-left row.
    const int q = (d < 0) == leftToRight ? p - 1 : p + 1;
    // Past either end there is nobody to swap with, and a free tab may not pass into the fixed
    // group.
    if (p < 0 || q < m_nFixedCount || q >= m_nShowTabNum || q < 0 || q >= m_listTabs.size())
        return;
    CTabItem* neighbour = ShownTab(q);
    if (!neighbour)
        return;
    const QRectF neighbourSize = neighbour->boundingRect();
    const qreal distance = vertical ? neighbour->scenePos().y() - current->scenePos().y()
                                    : neighbour->scenePos().x() - current->scenePos().x();
    // The swap waits until the leading corners are less than half the neighbour apart: below 40
    // for a neighbour of 80.
    if (qAbs(distance) >= (vertical ? neighbourSize.height() : neighbourSize.width()) / 2) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    // The neighbour jumps against the movement by the moved tab's own size, filling the place it
    // leaves. With a tab of 100 moving right, a neighbour at 98 goes to -2.
    const int jump = int(vertical ? size.height() : size.width()) * (d >= 0 ? -1 : 1);
    neighbour->setPos(neighbour->pos() + (vertical ? QPointF(0, jump) : QPointF(jump, 0)));
    m_listShown.move(p, q);
    QGraphicsScene::mouseMoveEvent(event);
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving) {
        // Copied because MoveTab rewrites m_listShown. Dragging tab 0 behind tab 2 gives the order
        // 1 2 0, committed as the moves 1 to 0 and 2 to 1. Dragging 2 to the front gives 2 0 1 and
        // the single move 2 to 0.
        const QList<int> order = m_listShown;
        const int current = m_nCurIndex;
        for (int k = 0; k < order.size(); ++k) {
            if (order.at(k) > k && order.at(k) < m_listTabs.size())
                MoveTab(order.at(k), k);
        }
        // The dragged tab's new place: with 0 current and the order 1 2 0, this is 2.
        m_nCurIndex = order.indexOf(current);
        m_bMoving = false;
        // Snaps the dragged tab into line and resets its z value.
        Layout();
    }
    m_bLeftPressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Stops at the last shown tab. Before the first one, or with none shown, the index is -1,
    // which ClickItem ignores.
    ClickItem(qMin(event->delta() > 0 ? m_nCurIndex - 1 : m_nCurIndex + 1, m_nShowTabNum - 1));
    QGraphicsScene::wheelEvent(event);
}

bool CTabScene::StartDragOut(QGraphicsSceneMouseEvent* event)
{
    // Fixed tabs never leave; the cursor must have left the strip with the button held.
    if (!m_bLeftPressed || !(event->buttons() & Qt::LeftButton) || m_nCurIndex < m_nFixedCount
        || !IsValid(m_nCurIndex) || m_bDraggingOut || m_rectScene.contains(event->scenePos()))
        return false;
    ClearLastDropMark();
    // Blocks a second start until the next press on a tab.
    m_bDraggingOut = true;
    const CTabItem* tab = m_listTabs.at(m_nCurIndex);
    m_varDragOutData = tab->data(kTabDataKey);
    // The tab travels as properties of the mime object, which a drop within this process can read
    // back, while another process sees just the formats. The QPointer notices if the object dies
    // with the scene before the drag runs.
    const QPointer<QMimeData> mimeData = new QMimeData;
    mimeData->setProperty("TabItemText", tab->m_strText);
    mimeData->setProperty("TabItemData", m_varDragOutData);
    mimeData->setProperty("TabItemIndex", m_nCurIndex);
    mimeData->setProperty("TabItemTips", tab->m_strTips);
    mimeData->setImageData(QVariant::fromValue(tab->m_icon));
    // Freed with the scene if the drag never runs.
    mimeData->setParent(this);
    // The event's widget may be gone by the time the queued drag runs, hence the QPointer;
    // RunDragOut then uses the scene as source.
    const QPointer<QObject> source = event->widget() ? static_cast<QObject*>(event->widget()) : this;
    // Deletes the tab, so all that the drag needs has been read above. The strip closes up before
    // the drag begins.
    RemoveTab(m_nCurIndex);
    // The drag runs its own event loop: from the event loop, not inside the view's mouse handling.
    QMetaObject::invokeMethod(
        this, [this, source, mimeData] { RunDragOut(source, mimeData); }, Qt::QueuedConnection);
    event->accept();
    return true;
}

void CTabScene::RunDragOut(QPointer<QObject> source, QMimeData* mimeData)
{
    const QPointer<CTabScene> guard(this);
    Q_EMIT SignalDragLeaveTabBar();
    // A slot on the signal may have deleted the scene, and its child, the mime data, with it.
    if (!guard || !mimeData)
        return;
    const QPointer<QDrag> drag = new QDrag(source ? source.data() : this);
    // The drag takes over the mime data, so the scene gives it up first.
    mimeData->setParent(nullptr);
    drag->setMimeData(mimeData);
    if (!m_pmDragOut.isNull())
        drag->setPixmap(m_pmDragOut);
    const DragResult result = ExecDrag(drag);
    // The drag may be gone already, in which case this deletes null.
    delete drag.data();
    if (!guard)
        return;
    // Reported as dragged out when nobody accepted, or when a move ended on no widget of this
    // application. A move accepted by a widget stays silent, since the tab has found a new strip.
    if (result.action == Qt::IgnoreAction
        || (result.action == Qt::MoveAction && !(result.target && result.target->isWidgetType()))) {
        m_bLeftPressed = false;
        Q_EMIT SignalDragOutTabBar();
    }
}

void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* mimeData = event->mimeData();
    // Other drags are refused here and create no drag tab.
    if (!mimeData || !mimeData->property("TabItemData").isValid()) {
        event->ignore();
        return;
    }
    for (const int shown : qAsConst(m_listShown)) {
        if (CTabItem* tab = m_listTabs.value(shown))
            tab->update();
    }
    m_pBackground->update();
    // A drag that left without a drop leaves its tab behind; it is freed when the next one enters.
    delete m_pDragTab;
    m_pDragTab = new CTabItem(qvariant_cast<QIcon>(mimeData->imageData()),
                              mimeData->property("TabItemText").toString());
    m_pDragTab->m_strTips = mimeData->property("TabItemTips").toString();
    m_pDragTab->setData(kTabDataKey, mimeData->property("TabItemData"));
    QGraphicsScene::dragEnterEvent(event);
}

void CTabScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    ClearLastDropMark();
    QGraphicsScene::dragLeaveEvent(event);
}

void CTabScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // The base class delivers the drop to the item under the cursor, whose signal may lead to
    // InsertDropped. The count is how this handler learns whether that happened.
    const int count = m_listTabs.size();
    QGraphicsScene::dropEvent(event);
    // Nothing inserted (a duplicate, over the arrow, before the first tab): refused, so the strip
    // the tab left reports it dragged out.
    if (m_listTabs.size() == count) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
    ClearLastDropMark();
    // Frees the tab of a refused drop; after an accepted one the pointer is null already.
    delete m_pDragTab;
    m_pDragTab = nullptr;
}

void CTabScene::OnDragDropItem(int index, bool before)
{
    Q_UNUSED(index)
    const int target = IndexOf(sender());
    if (target < 0 || IsDuplicateDrop())
        return;
    // The side the marker showed: its leading edge is the right one in a right-to-left row.
    const bool after = m_listTabs.at(target)->m_nDirection == Qt::RightToLeft ? before : !before;
    // Dropping behind tab 3 inserts at 4. With 2 fixed tabs, dropping before tab 0 inserts at 2,
    // the first free place.
    InsertDropped(qMax(after ? target + 1 : target, m_nFixedCount));
}

void CTabScene::OnBackgroundDragEnter()
{
    // Past the tabs a drop goes to the end, so the marker appears on the trailing side of the last
    // shown tab. With none shown there is nothing to mark.
    if (CTabItem* last = ShownTab(m_listShown.size() - 1)) {
        last->m_bDropMark = true;
        last->m_bDropBefore = last->m_nDirection != Qt::LeftToRight;
        last->update();
    }
}

void CTabScene::OnBackgroundDrop(int index)
{
    Q_UNUSED(index)
    ClearLastDropMark();
    if (IsDuplicateDrop())
        return;
    // With 4 of 4 tabs shown this is 4, which InsertTab appends. With 3 of 6 shown it is 2, the
    // place of the last shown tab, so the new one does not land among the hidden ones.
    const int shown = m_nShowTabNum < m_listTabs.size() ? m_nShowTabNum - 1 : m_nShowTabNum;
    InsertDropped(qMax(shown, m_nFixedCount));
}

// Data and text must both match. A tab dragged back to its own strip does not meet itself, as it
// was removed when the drag began.
bool CTabScene::IsDuplicateDrop()
{
    if (!m_pDragTab)
        return false;
    const QVariant data = m_pDragTab->data(kTabDataKey);
    for (const CTabItem* tab : qAsConst(m_listTabs)) {
        if (tab->data(kTabDataKey) == data && tab->m_strText == m_pDragTab->m_strText)
            return true;
    }
    return false;
}

void CTabScene::InsertDropped(int index)
{
    // Set even when nothing can be inserted: the press is over, and further moves must not
    // reorder.
    m_bDropped = true;
    m_bLeftPressed = false;
    if (!m_pDragTab)
        return;
    // Taken out of the member first, so this method alone frees it and dropEvent later finds null.
    CTabItem* dropped = std::exchange(m_pDragTab, nullptr);
    const int inserted = InsertTab(index, dropped->m_icon, dropped->m_strText, dropped->data(kTabDataKey), false);
    if (inserted >= 0) {
        // InsertTab selected by the old index; the dropped tab becomes current with the second
        // layout below.
        m_nCurIndex = inserted;
        m_listTabs.at(inserted)->m_strTips = dropped->m_strTips;
        // Handed over before that layout, ahead of the SignalCurrentChanged it raises.
        m_pPendingEmits->Emit([this, inserted] { Q_EMIT SignalTabDragAdded(inserted); });
        Layout();
    }
    delete dropped;
}

void CTabScene::ClearLastDropMark()
{
    // Clears the mark that OnBackgroundDragEnter sets, which is on the last shown tab.
    if (CTabItem* last = ShownTab(m_listShown.size() - 1)) {
        last->m_bDropMark = false;
        last->update();
    }
}

CTabItem* CTabScene::ShownTab(int position)
{
    // Two steps: a position among the shown tabs gives an index, the index gives the tab. A
    // position out of range becomes -1 and then null.
    return m_listTabs.value(m_listShown.value(position, -1), nullptr);
}

int CTabScene::IndexOf(QObject* tab)
{
    // A sender that is no tab casts to null, which the list does not contain, so the result is -1.
    return m_listTabs.indexOf(qobject_cast<CTabItem*>(tab));
}

bool CTabScene::IsValid(int index)
{
    return index >= 0 && index < m_listTabs.size();
}

bool CTabScene::IsVertical()
{
    return m_eLayoutDirect == LayoutVertical;
}

} // namespace TalvoGUIToolkit
