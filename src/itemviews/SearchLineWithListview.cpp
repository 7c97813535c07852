/*
 * Opens and closes a suggestion list as the text of a search line changes and as the mouse is
 * pressed anywhere in the application. Both paths end in OnShowListview, which compares the
 * request with m_bListShown and acts on a difference. The application-wide filter is installed by
 * showEvent and removed by hideEvent or the destructor. Keys move the list's current item while
 * the keyboard stays with the line, and SignalSearchButtonClicked tells the host to read the
 * result. The list is held by a guarded pointer, since another parent may delete it.
 */
#include "itemviews/SearchLineWithListview.h"

#include "Button/PushButton.h"
#include "itemviews/ListView.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

CSearchLineWithListview::CSearchLineWithListview(QWidget* parent)
    : CSearchLine(parent)
    , m_pListView(new CListView(this))
{
    m_pListView->hide();
    connect(this, &CSearchLine::SignalFilterChanged, this, &CSearchLineWithListview::OnShowListview);
    // The list's own click signal comes once Qt has handled the release: a host may delete the
    // line, and the list with it, from SignalSearchButtonClicked. As with Qt's clicked(), only a
    // release on an item counts.
    connect(m_pListView, qOverload<const QModelIndex&>(&CListView::SignalClicked), this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    OnClickedListView(index);
            });
}

CSearchLineWithListview::~CSearchLineWithListview()
{
    // The line may outlive the application object, so the pointer is tested before use.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void CSearchLineWithListview::SetListViewParent(QWidget* parent)
{
    // The list cannot become its own parent or a child of its own descendant. A null parent passes
    // and makes the list a window of its own, which OnShowListview then places in global
    // coordinates.
    if (!m_pListView || parent == m_pListView || m_pListView->isAncestorOf(parent))
        return;
    m_pListView->setParent(parent);
}

void CSearchLineWithListview::SetListViewModel(QStandardItemModel* model)
{
    if (!m_pListView)
        return;
    m_pListView->setModel(model);
    if (model)
        m_pListView->setCurrentIndex(model->index(0, 0));
}

void CSearchLineWithListview::SetListViewDelegate(QStyledItemDelegate* delegate)
{
    // The list paints every item through its delegate.
    if (m_pListView && delegate)
        m_pListView->setItemDelegate(delegate);
}

void CSearchLineWithListview::SetListViewHeight(int height)
{
    m_nListHeight = height;
}

QStandardItemModel* CSearchLineWithListview::GetListviewModel() const
{
    return m_pListView ? qobject_cast<QStandardItemModel*>(m_pListView->model()) : nullptr;
}

void CSearchLineWithListview::SetListViewCurrentIndex(const QModelIndex& index)
{
    if (m_pListView && (!index.isValid() || index.model() == m_pListView->model()))
        m_pListView->setCurrentIndex(index);
}

QModelIndex CSearchLineWithListview::GetCurrentIndex() const
{
    return m_pListView ? m_pListView->currentIndex() : QModelIndex();
}

void CSearchLineWithListview::SetSearchListViewVisible(bool visible)
{
    // Goes past m_bListShown, which records what OnShowListview last did.
    if (m_pListView)
        m_pListView->setVisible(visible);
}

void CSearchLineWithListview::HideSearchListView(bool hide)
{
    // Sets the flag alone: an open list closes at the next OnShowListview, and the
    // application-wide filter is skipped from the next showEvent on.
    m_bListDisabled = hide;
}

void CSearchLineWithListview::OnShowListview(const QString& text)
{
    if (m_bListDisabled) {
        HideSearchBtn(false);
        if (m_pListView)
            m_pListView->hide();
        return;
    }
    const bool shown = !text.isEmpty();
    // Typing "a" and then "ab" asks twice for an open list; the second call returns here, so the
    // list is not moved or shown again.
    if (shown == m_bListShown || !m_pListView)
        return;
    m_bListShown = shown;
    if (!shown) {
        HideSearchBtn(false);
        m_pListView->clearFocus();
        m_pListView->hide();
        return;
    }
    // The corner goes through global coordinates because the list may live in a different parent
    // from the line's; a list without a parent takes the global point as it is.
    const QPoint corner = mapToGlobal(rect().bottomLeft());
    QWidget* listParent = m_pListView->parentWidget();
    m_pListView->move(listParent ? listParent->mapFromGlobal(corner) : corner);
    m_pListView->show();
    HideSearchBtn(true);
}

void CSearchLineWithListview::OnClickedListView(const QModelIndex& index)
{
    Q_UNUSED(index)
    OnShowListview(QString());
    // Nothing follows the signal, because a receiver may delete the line.
    Q_EMIT SignalSearchButtonClicked();
}

bool CSearchLineWithListview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The application filter also sees events of objects that are not widgets, such as windows of
    // the platform layer; the type test makes the cast below valid.
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) || !watched->isWidgetType()
        || !m_pListView)
        return CSearchLine::eventFilter(watched, event);
    const auto* widget = static_cast<QWidget*>(watched);
    const QPointer<CSearchLineWithListview> alive(this);
    bool shown = false;
    if (widget == this) {
        shown = !text().isEmpty();
        Q_EMIT SignalSearchLineEditClicked();
    } else if (widget == GetClearButton()) {
        // shown stays false here, so the press on the clear button also closes the list.
        clear();
    } else {
        // The list's viewport and scroll bars.
        shown = widget->parentWidget() == m_pListView || widget == m_pListView->viewport();
    }
    // The press was on this line or inside it: its receiver went with it.
    if (!alive) {
        event->accept();
        return true;
    }
    // Any non-empty text would do, as OnShowListview tests nothing else. A press on the line
    // holding "ab" opens the list, one on an empty line closes it, and the press still goes on to
    // its target.
    OnShowListview(shown ? QStringLiteral("show") : QString());
    return false;
}

void CSearchLineWithListview::showEvent(QShowEvent* event)
{
    CSearchLine::showEvent(event);
    // Qt does not double a filter that is installed twice, so repeated show events do no harm.
    if (!m_bListDisabled)
        qApp->installEventFilter(this);
}

void CSearchLineWithListview::hideEvent(QHideEvent* event)
{
    // Done without asking m_bListDisabled, which may have been set after the filter was installed;
    // removing an absent filter has no effect.
    qApp->removeEventFilter(this);
    CSearchLine::hideEvent(event);
}

void CSearchLineWithListview::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!m_bListDisabled) {
        if (enter)
            OnShowListview(QString());
        else if (event->key() == Qt::Key_Up)
            SetPreIndexAsCurrentIndex();
        else if (event->key() == Qt::Key_Down)
            SetNextIndexAsCurrentIndex();
    }
    if (enter) {
        // Return and Enter end here and do not reach QLineEdit, so its returnPressed() is not
        // emitted for them.
        Q_EMIT SignalSearchButtonClicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CSearchLineWithListview::resizeEvent(QResizeEvent* event)
{
    CSearchLine::resizeEvent(event);
    // A negative height is raised to 0 and a huge one cut to Qt's largest widget size: -5 gives 0,
    // 60 stays 60.
    if (m_pListView)
        m_pListView->setFixedSize(width(), qBound(0, m_nListHeight, QWIDGETSIZE_MAX));
}

void CSearchLineWithListview::SetNextIndexAsCurrentIndex()
{
    const QModelIndex current = CurrentForStep();
    if (!current.isValid())
        return;
    // With rows 0 to 2, row 1 leads to 2; from row 2 there is no row 3, so it wraps to 0. A single
    // row has nowhere to go and stays current.
    QModelIndex target = current.sibling(current.row() + 1, 0);
    if (!target.isValid() && current.row() != 0)
        target = current.sibling(0, 0);
    if (target.isValid())
        m_pListView->setCurrentIndex(target);
}

void CSearchLineWithListview::SetPreIndexAsCurrentIndex()
{
    const QModelIndex current = CurrentForStep();
    if (!current.isValid())
        return;
    // The mirror of the step down: with rows 0 to 2, row 0 finds no row -1 and wraps to 2. With
    // one row lastRow is 0, the current row itself, and nothing changes.
    QModelIndex target = current.sibling(current.row() - 1, 0);
    const int lastRow = current.model()->rowCount(current.parent()) - 1;
    if (!target.isValid() && current.row() != lastRow)
        target = current.sibling(lastRow, 0);
    if (target.isValid())
        m_pListView->setCurrentIndex(target);
}

QModelIndex CSearchLineWithListview::CurrentForStep() const
{
    // An invalid index makes both steps do nothing, so Up and Down leave the current item alone
    // while the list is closed.
    if (!m_pListView || m_pListView->isHidden() || !m_pListView->model())
        return QModelIndex();
    return m_pListView->currentIndex();
}

} // namespace TalvoGUIToolkit
