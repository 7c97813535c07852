/*
 * Replaces the stock combo box list with a separate window that the box creates, places and hides
 * itself. Models and keyword calls pass through the box to the container and on to its view. To
 * open, the box measures the view's rows and has ComboPopupGeometry compute the place; a click
 * comes back through SignalClicked to OnSetCurrentIndex. The container is held by a QPointer, so
 * one deleted elsewhere reads as null.
 */
#include "itemviews/LocationComboBox.h"

#include "itemviews/ComboBoxPopupPlacement_p.h"
#include "itemviews/ComboBoxTreeView_p.h"
#include "itemviews/FilterViewContainer.h"
#include "Widgets/ArbaricSetting.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

namespace TalvoGUIToolkit {

namespace {

// The pop-up's frame above and below its rows.
constexpr int kPopupFrameHeight = 6;
// Far beyond any screen, and far enough from INT_MAX for the placement's sums.
constexpr int kMaxPopupHeight = 1 << 24;

} // namespace

CLocationComboBox::CLocationComboBox(QWidget* parent, bool syncModel)
    : CComboBox(parent)
    , m_bSyncModel(syncModel)
{
    setEditable(true);
    // The container is made without a parent, so its deletion is left to SetViewContainer and the
    // destructor.
    SetViewContainer(new CFilterViewContainer(new CComboBoxTreeView, false, nullptr, Qt::ToolTip));
}

CLocationComboBox::~CLocationComboBox()
{
    delete m_pContainer;
}

void CLocationComboBox::SetViewContainer(CFilterViewContainer* container)
{
    if (!container)
        return;
    // The same container may be passed again: it is disconnected but not deleted, and the connect
    // below then leaves a single connection, so one click does not run the slot twice.
    if (m_pContainer) {
        disconnect(m_pContainer, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex);
        if (m_pContainer != container)
            delete m_pContainer;
    }
    m_pContainer = container;
    container->hide();
    if (m_bSyncModel)
        connect(container, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex);
}

void CLocationComboBox::SetLocationModel(QAbstractItemModel* model)
{
    if (m_bSyncModel && model)
        QComboBox::setModel(model);
    if (!m_pContainer)
        return;
    // The keyword is cleared while the view still has its old model.
    m_pContainer->ClearFilterText();
    if (QAbstractItemView* view = LocationView())
        view->setModel(model);
}

QAbstractItemModel* CLocationComboBox::LocationModel()
{
    QAbstractItemView* view = LocationView();
    return view ? view->model() : nullptr;
}

QAbstractItemView* CLocationComboBox::LocationView()
{
    return m_pContainer ? m_pContainer->View() : nullptr;
}

void CLocationComboBox::SetLocationView(QAbstractItemView* view)
{
    if (m_pContainer)
        m_pContainer->SetView(view);
}

void CLocationComboBox::SetViewSize(int width, int height)
{
    // Only stored: a pop-up already on screen keeps its size until the next ShowCompletionList.
    m_nPopupWidth = width;
    m_nPopupHeight = height;
}

// QComboBox::showPopup is not called, so the stock list does not open beside the container.
void CLocationComboBox::showPopup()
{
    ShowCompletionList();
}

void CLocationComboBox::hidePopup()
{
    if (m_pContainer)
        m_pContainer->hide();
}

void CLocationComboBox::ClearFilterText()
{
    if (m_pContainer)
        m_pContainer->ClearFilterText();
}

void CLocationComboBox::SetEditLabelVisible(bool visible)
{
    if (m_pContainer)
        m_pContainer->SetEditLabelVisible(visible);
}

void CLocationComboBox::OnSetCurrentIndex(const QModelIndex& index)
{
    // Handlers of the signals that setCurrentIndex emits may delete the box; the guard stops the
    // slot before it touches a member again.
    const QPointer<CLocationComboBox> guard(this);
    // An item of another model has no row of the box's.
    if (!index.isValid() || index.model() == model()) {
        // setCurrentIndex counts rows under the root index, so the root is set first: for row 2
        // under top-level row 0, the root becomes row 0 and the current index 2. An invalid index
        // resets the root to the top level and the current index to -1, which is no item.
        setRootModelIndex(index.parent());
        setCurrentIndex(index.row());
        if (!guard)
            return;
    }
    hidePopup();
}

void CLocationComboBox::OnLocationViewItem()
{
    QAbstractItemView* view = LocationView();
    if (!view)
        return;
    const QString text = currentText();
    // Every string contains the empty one, so without this test an empty box would select the
    // first row.
    view->setCurrentIndex(text.isEmpty() ? QModelIndex() : ParseModel(view->model(), QModelIndex(), text));
}

bool CLocationComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys end here whether or not the pop-up is open, and do not get to the key
        // handling of QComboBox.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            hidePopup();
            event->accept();
            return true;
        }
    }
    return QComboBox::event(event);
}

void CLocationComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    // Passed on, an arrow press would lead QComboBox to showPopup, which leaves an open pop-up
    // open.
    if (m_pContainer && m_pContainer->isVisible() && hit == QStyle::SC_ComboBoxArrow) {
        m_pContainer->hide();
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

// Tests a row, then everything below it, before the next sibling, and reads column 0 only. With
// "Home" (child "Music") followed by a top-level "Music", the text "Music" finds the child.
QModelIndex CLocationComboBox::ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text)
{
    if (!model || (parent.isValid() && parent.model() != model))
        return QModelIndex();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(Qt::DisplayRole).toString().contains(text, Qt::CaseSensitive))
            return index;
        const QModelIndex hit = ParseModel(model, index, text);
        if (hit.isValid())
            return hit;
    }
    return QModelIndex();
}

bool CLocationComboBox::IsAtValidRect()
{
    // Box and pop-up are separate windows, so both are compared in screen coordinates.
    const QPoint cursor = QCursor::pos();
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(cursor))
        return true;
    return m_pContainer && QRect(m_pContainer->mapToGlobal(QPoint(0, 0)), m_pContainer->size()).contains(cursor);
}

void CLocationComboBox::ShowCompletionList()
{
    QAbstractItemView* view = LocationView();
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || model->rowCount() == 0)
        return;
    CComboPopupRequest request;
    request.width = m_nPopupWidth < 0 ? -1 : m_nPopupWidth;
    request.height = qMin(m_nPopupHeight, kMaxPopupHeight);
    // A negative height is replaced by that of the rows: a row hint of 20, 4 rows and a limit of
    // 10 visible items give 20 * 4 + 6 = 86.
    if (m_nPopupHeight < 0) {
        // In 64 bits: a host's size hint may be anything.
        qint64 height = qint64(view->sizeHintForRow(0)) * qMin(maxVisibleItems(), model->rowCount()) + kPopupFrameHeight;
        if (view->horizontalScrollBar()->isVisible())
            height += view->horizontalScrollBar()->height();
        // The lower bound matters too: a row hint of -1 over 10 visible rows gives -4, which
        // becomes 0.
        request.height = int(qBound<qint64>(0, height, kMaxPopupHeight));
    }
    request.minimumHeight = view->minimumHeight();
    request.alignRight = ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
    m_pContainer->setGeometry(ComboPopupGeometry(*this, request));
    m_pContainer->layout()->activate();
    // A pop-up already open has only been moved and resized above; it is not activated again.
    if (m_pContainer->isHidden()) {
        m_pContainer->show();
        m_pContainer->activateWindow();
        m_pContainer->update();
    }
}

} // namespace TalvoGUIToolkit
