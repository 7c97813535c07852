/*
 * Runs the search list that drops from a combo box while the typed text goes to a line edit laid
 * over the box. InitSearchList prepares both lists and makes the box the filter of its own events
 * and those of its own view; FilterSearchListEvent then sorts the events by the object watched and
 * passes keys and presses to their handlers. ShowSearchList places the list and opens it if
 * needed. Handlers keep a guarded pointer to the box, because forwarding, choosing, showing or
 * hiding can run host code that deletes it. When both lists are closed, the line and the wildcard
 * are emptied.
 */
#include "itemviews/SearchPopupList_p.h"

#include "itemviews/ComboBox.h"
#include "itemviews/ComboBoxDelegate_p.h"
#include "itemviews/FilterPopupList_p.h"
#include "itemviews/ListView.h"

#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>

namespace TalvoGUIToolkit {

namespace {

constexpr int kListMinimumHeight = 28;

// An event whose handling deleted the box (and the list with it) ends here, accepted, so that Qt
// does not carry it on to a freed widget.
bool Gone(QEvent* event)
{
    event->accept();
    return true;
}

// The line handles the event as if it were its own; the positions stay the list's.
void Forward(QLineEdit* line, QEvent* event)
{
    // Called through QObject, where event() is public and virtual, so the line's own handler runs.
    // As a direct call it does not pass through event filters, unlike sendEvent.
    if (line)
        static_cast<QObject*>(line)->event(event);
}

// Whether either list of the box is shown.
bool AnyListVisible(const CSearchListParts& parts)
{
    return parts.list->isVisible() || parts.box->view()->isVisible();
}

// Opens or places the search list again, gives the key to the line, then decides whether the list
// may have it too. Keys from the box's own view stop after the line.
bool FilterKeyPress(const CSearchListParts& parts, bool onList, QKeyEvent* event)
{
    CListView* list = parts.list;
    const QSortFilterProxyModel* filter = parts.filter;
    const int key = event->key();
    if (filter->rowCount() == 0 && (key == Qt::Key_Control || key == Qt::Key_C))
        return true;
    const QPointer<CComboBox> alive(parts.box);
    ShowSearchList(parts, QRect(), false);
    if (!alive)
        return Gone(event);
    // Taken before the line gets the key, whose text change may filter the rows anew and move the
    // current item. The persistent index follows its row and becomes invalid if the row is
    // filtered out.
    const QPersistentModelIndex current = list->currentIndex();
    Forward(parts.line, event);
    if (!alive)
        return Gone(event);
    if (!onList)
        return true;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return StepFilterListEnd(*list, *filter, current, key);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Left unconsumed, so that the list does its own paging.
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
        // The line has already had the key; with Control it goes on to the list as well.
        return !control;
    case Qt::Key_F4:
        if (event->modifiers() & Qt::AltModifier)
            list->hide();
        // Hiding empties a managed line, and a receiver of that change may delete the box.
        return alive ? true : Gone(event);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Select:
        parts.complete(current);
        if (!alive)
            return Gone(event);
        // Also closes the list when current was invalid and nothing was chosen.
        list->hide();
        return alive ? true : Gone(event);
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        list->hide();
        return alive ? true : Gone(event);
    default:
        // Consumed, since the list would otherwise use typed characters for its own keyboard
        // search.
        return true;
    }
}

bool FilterMousePress(const CSearchListParts& parts, QMouseEvent* event)
{
    CComboBox* box = parts.box;
    if (!parts.list->isVisible())
        return false;
    const QPointer<CComboBox> alive(box);
    // An open pop-up also receives presses made outside it, so a press meant for the box is
    // recognised by its global position.
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->mapToGlobal(QPoint(box->width(), box->height())));
    if (event->button() == Qt::LeftButton && boxArea.contains(event->globalPos())) {
        // The line gets the press, and the flag set below sends it the following moves and
        // releases too, until both lists are closed.
        Forward(parts.line, event);
        if (!alive)
            return Gone(event);
        *parts.pressedInLine = true;
        return false;
    }
    if (parts.filter->rowCount() == 0)
        ShowSearchList(parts, QRect(), false);
    // Presses on items go to the list's viewport, which is not handled here, so a press that gets
    // this far closes the list.
    if (alive)
        parts.list->hide();
    return alive ? false : Gone(event);
}

} // namespace

void InitSearchList(CComboBox* box, CListView* list, QSortFilterProxyModel* filter)
{
    box->setInsertPolicy(QComboBox::NoInsert);
    // Not editable, so there is no completer to switch off.
    box->setEditable(false);
    box->installEventFilter(box);
    auto* view = new CListView(box);
    SetBoxView(box, view);
    // FilterSearchListEvent recognises this view by asking box->view(); a view set later on the
    // box would need the filter as well.
    view->installEventFilter(box);

    list->setMinimumHeight(kListMinimumHeight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(true);
    list->setItemDelegate(new CComboBoxDelegate(box));

    // Each wildcard brings rows in or takes them out, so the item matching the box's current one
    // is looked up again. The list is the context of the connections, which end when it is
    // deleted.
    const auto followCurrent = [box, list, filter] { list->setCurrentIndex(FilterImageOfCurrent(*box, *filter)); };
    QObject::connect(filter, &QAbstractItemModel::rowsInserted, list, followCurrent);
    QObject::connect(filter, &QAbstractItemModel::rowsRemoved, list, followCurrent);
    ConnectFilterPopupList(box, list, filter);
}

void SetViewHorizontalBar(CComboBox* box, bool visible)
{
    auto* view = qobject_cast<CListView*>(box->view());
    if (!view)
        return;
    view->setHorizontalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view->setWordWrap(!visible);
}

void ShowSearchList(const CSearchListParts& parts, const QRect& rect, bool zero)
{
    CListView* list = parts.list;
    // A list shrunk to nothing gets its minimum back.
    list->setMinimumHeight(kListMinimumHeight);
    const auto placement = parts.showUp && !zero ? CComboPopupRequest::AlwaysAbove : CComboPopupRequest::FitOrFlip;
    const QRect geometry = FilterListGeometry(*parts.box, *list, *parts.filter, rect, placement);
    if (zero) {
        // With the minimum height of 28 in force, the geometry below would come out 28 high
        // instead of 0.
        list->setMinimumSize(0, 0);
        list->setGeometry(QRect(geometry.topLeft(), QSize(0, 0)));
    } else {
        list->setGeometry(geometry);
    }
    // An open list keeps its current item. FilterKeyPress comes through here at every key, and
    // without this return each Down would start again from the box's current item.
    if (list->isVisible())
        return;
    const QModelIndex current = FilterImageOfCurrent(*parts.box, *parts.filter);
    if (current.isValid())
        list->setCurrentIndex(current);
    list->show();
}

bool FilterSearchListEvent(const CSearchListParts& parts, QObject* watched, QEvent* event)
{
    CComboBox* box = parts.box;
    if (watched == box) {
        if (event->type() == QEvent::Resize) {
            if (parts.line && parts.lineManaged)
                parts.line->setFixedSize(box->size());
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const QPointer<CComboBox> alive(box);
            ShowSearchList(parts, QRect(), false);
            if (alive)
                box->hidePopup();
            // Consuming the press keeps QComboBox from opening its own pop-up.
            return alive ? true : Gone(event);
        }
        return false;
    }
    const bool onList = watched == parts.list;
    if (!onList && watched != box->view())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return FilterMousePress(parts, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        // Moves and releases follow a press made over the box, so text in the line can be selected
        // by dragging although the pop-up receives the mouse.
        if (*parts.pressedInLine) {
            const QPointer<CComboBox> alive(box);
            Forward(parts.line, event);
            if (!alive)
                return Gone(event);
        }
        return false;
    case QEvent::KeyPress:
        return FilterKeyPress(parts, onList, static_cast<QKeyEvent*>(event));
    case QEvent::Show: {
        const QPointer<QLineEdit> line(parts.line);
        if (AnyListVisible(parts) && line && parts.lineManaged) {
            line->setFixedSize(box->size());
            line->raise();
            line->show();
        }
        if (onList)
            box->hidePopup();
        return false;
    }
    case QEvent::Hide: {
        // Showing the search list closes the box's own one, whose Hide event arrives while the
        // search list is visible; cleaning up then would empty the line just opened.
        if (AnyListVisible(parts))
            return false;
        const QPointer<CComboBox> alive(box);
        const QPointer<QLineEdit> line(parts.line);
        if (line && parts.lineManaged) {
            // The text change can run host code that deletes the line or the box, hence the tests
            // of both afterwards.
            line->setText(QString());
            if (line)
                line->hide();
        }
        if (!alive)
            return false;
        *parts.pressedInLine = false;
        // Brings all rows back for the next opening.
        parts.filter->setFilterWildcard(QString());
        return false;
    }
    default:
        return false;
    }
}

} // namespace TalvoGUIToolkit
