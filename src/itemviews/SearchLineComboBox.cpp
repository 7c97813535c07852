/*
 * Ties a combo box to a filtered pop-up list and to a line edit owned by somebody else. Text
 * passed to OnTextEditChange becomes the wildcard of the filter model, and the number of rows left
 * decides whether the list is placed or hidden. A choice is mapped from the filter back to the
 * box's model before it is signalled. Events and placement are handled by the functions shared
 * through SearchPopupList_p.h, which get this box's members from Parts().
 */
#include "itemviews/SearchLineComboBox.h"

#include "controls/LineEdit.h"
#include "itemviews/FilterPopupList_p.h"
#include "itemviews/ListView.h"
#include "itemviews/SearchPopupList_p.h"

#include <QtCore/QSortFilterProxyModel>

namespace TalvoGUIToolkit {

CSearchLineComboBox::CSearchLineComboBox(CLineEdit* line, bool lineNotManaged, QWidget* parent)
    : CComboBox(parent)
    , m_pSearchList(CreateFilterPopupList(this))
    , m_pFilterModel(CreateFilterModel(this))
    , m_pSearchLine(line)
    , m_bLineNotManaged(lineNotManaged)
{
    InitSearchList(this, m_pSearchList, m_pFilterModel);
}

CSearchLineComboBox::~CSearchLineComboBox()
{
    // Deleting an open list can still deliver events such as Hide; without the filter they no
    // longer reach the box while it is being destroyed.
    m_pSearchList->removeEventFilter(this);
    delete m_pSearchList;
}

void CSearchLineComboBox::SearchLineIsHide(bool lineNotManaged, QLineEdit* line)
{
    m_bLineNotManaged = lineNotManaged;
    m_pSearchLine = line;
}

QSortFilterProxyModel* CSearchLineComboBox::GetFiterModel() const
{
    return m_pFilterModel;
}

CListView* CSearchLineComboBox::DropView() const
{
    return m_pSearchList;
}

void CSearchLineComboBox::SetShowUp()
{
    m_bShowUp = true;
}

void CSearchLineComboBox::SetHorizontalBarVisible(bool visible)
{
    SetViewHorizontalBar(this, visible);
}

void CSearchLineComboBox::OnTextEditChange(const QString& text)
{
    m_pFilterModel->setFilterWildcard(text);
    // Counted after the new wildcard is applied: if 3 of 10 items match, the list is placed again
    // for 3 rows, even when it is already open.
    if (m_pFilterModel->rowCount() > 0) {
        ShowGeometry();
        return;
    }
    if (m_pSearchLine)
        m_pSearchLine->setCursor(Qt::ArrowCursor);
    m_pSearchList->hide();
}

void CSearchLineComboBox::OnComplete(const QModelIndex& index)
{
    // Making the item current can run host slots that delete the box, so it is tested before the
    // signal is sent.
    const QPointer<CSearchLineComboBox> alive(this);
    const QModelIndex source = CompleteFromFilter(*this, *m_pFilterModel, index);
    if (alive && source.isValid())
        Q_EMIT SignalActivated(source);
}

void CSearchLineComboBox::OnModelChanged()
{
    // The filter keeps the source it was given, so this must run again when the box gets another
    // model.
    m_pFilterModel->setSourceModel(model());
}

bool CSearchLineComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (FilterSearchListEvent(Parts(), watched, event))
        return true;
    return CComboBox::eventFilter(watched, event);
}

void CSearchLineComboBox::ShowGeometry(const QRect& rect)
{
    ShowSearchList(Parts(), rect, false);
}

void CSearchLineComboBox::ShowZeroGeometry(const QRect& rect)
{
    ShowSearchList(Parts(), rect, true);
}

CSearchListParts CSearchLineComboBox::Parts()
{
    // Built afresh for each call, so a replaced or deleted line is noticed at the next event; the
    // pointer to m_bPressedInLine lets the shared code keep its state in the box.
    return {this, m_pSearchList, m_pFilterModel, m_pSearchLine, !m_bLineNotManaged, &m_bPressedInLine, m_bShowUp,
            [this](const QModelIndex& index) { OnComplete(index); }};
}

} // namespace TalvoGUIToolkit
