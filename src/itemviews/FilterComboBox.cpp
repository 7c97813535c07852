/*
 * Gives an editable combo box a list of matching items that opens while the user types. Each edit
 * goes to the filter model first and then to ShowGeometry, which places and shows the list. A
 * chosen entry passes through OnComplete, which maps it to the source model and emits
 * SignalActivated. Events of the list arrive in eventFilter, which closes it on a press outside
 * and has FilterListKeyPress share the keys between list and box.
 */
#include "itemviews/FilterComboBox.h"

#include "itemviews/FilterPopupList_p.h"
#include "itemviews/ListView.h"

#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>

namespace TalvoGUIToolkit {

CFilterComboBox::CFilterComboBox(QWidget* parent)
    : CComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setEditable(true);
    // setEditable gives the box a completer of Qt's own, which would open a second list, so it is
    // removed after that call.
    setCompleter(nullptr);
    SetBoxView(this, new CListView);

    m_pFilterList = CreateFilterPopupList(this);
    m_pFilterList->setFocusPolicy(Qt::NoFocus);
    m_pFilterList->setFocusProxy(this);
    m_pFilterModel = CreateFilterModel(this);

    // Slots run in the order of connection, so the filter must be connected first; otherwise the
    // list would be sized by the matches of the previous text.
    connect(lineEdit(), SIGNAL(textEdited(QString)), m_pFilterModel, SLOT(setFilterWildcard(QString)));
    connect(lineEdit(), SIGNAL(textEdited(QString)), this, SLOT(OnShowFilterCompletion()));
    ConnectFilterPopupList(this, m_pFilterList, m_pFilterModel);
}

CFilterComboBox::~CFilterComboBox()
{
    // Taken off first, so that events the list gets while being deleted no longer reach this
    // half-destroyed box.
    m_pFilterList->removeEventFilter(this);
    delete m_pFilterList;
}

void CFilterComboBox::OnShowFilterCompletion()
{
    ShowGeometry();
}

void CFilterComboBox::OnComplete(const QModelIndex& index)
{
    // Slots that run during completion may delete the box, so it is checked before the signal.
    const QPointer<CFilterComboBox> alive(this);
    const QModelIndex source = CompleteFromFilter(*this, *m_pFilterModel, index);
    if (alive && source.isValid())
        Q_EMIT SignalActivated(source);
}

void CFilterComboBox::OnModelChanged()
{
    m_pFilterModel->setSourceModel(model());
}

bool CFilterComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pFilterList)
        return CComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // Qt's pop-up sends every press to the list, those beside it included.
        if (m_pFilterList->rect().contains(static_cast<QMouseEvent*>(event)->pos()))
            return false;
        m_pFilterList->hide();
        return true;
    }
    if (event->type() == QEvent::KeyPress)
        return FilterListKeyPress(static_cast<QKeyEvent*>(event));
    return false;
}

void CFilterComboBox::ShowGeometry(const QRect& rect)
{
    // Without matches the list is neither opened nor moved.
    if (m_pFilterModel->rowCount() == 0)
        return;
    m_pFilterList->setGeometry(
        FilterListGeometry(*this, *m_pFilterList, *m_pFilterModel, rect, CComboPopupRequest::FitOrFlip));
    if (!m_pFilterList->isVisible())
        m_pFilterList->show();
}

// Returning true keeps the key from the list, false lets the list act on it. Wherever a slot may
// have deleted the box, only the event is touched afterwards.
bool CFilterComboBox::FilterListKeyPress(QKeyEvent* event)
{
    // Persistent, so it still names the same row, or turns invalid, if the filter model changes
    // before it is used.
    const QPersistentModelIndex current = m_pFilterList->currentIndex();
    const QPointer<CFilterComboBox> alive(this);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return StepFilterListEnd(*m_pFilterList, *m_pFilterModel, current, event->key());
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Ctrl these keys move in the list, without it they go to the box and its text.
        if (event->modifiers() & Qt::ControlModifier)
            return false;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Select:
        m_pFilterList->hide();
        OnComplete(current);
        if (!alive)
            event->accept();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_pFilterList->hide();
        // The key still reaches the box, and the list stays closed.
        QComboBox::event(event);
        if (!alive)
            event->accept();
        return true;
    case Qt::Key_F4:
        // Alt+F4 closes the list before the box sees the key; plain F4 takes the common path
        // below.
        if (event->modifiers() & Qt::AltModifier) {
            m_pFilterList->hide();
            QComboBox::event(event);
            if (!alive)
                event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    QComboBox::event(event);
    if (!alive) {
        event->accept();
        return true;
    }
    // The key may have changed the text and with it the matches, so the list is placed again,
    // unless the box ignored the key and the list is still open.
    if (event->isAccepted() || !m_pFilterList->isVisible())
        ShowGeometry();
    return true;
}

} // namespace TalvoGUIToolkit
