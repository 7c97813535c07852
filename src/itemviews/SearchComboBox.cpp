/*
 * Gives a combo box a drop-down list with a search line. The filter model stands between the box's
 * model and the list; each edit in the line narrows it and shows the list again. Showing the list,
 * filtering its events and completing a choice are left to helper functions, most of which get the
 * box's pieces through Parts(). A completed choice leaves as SignalActivated.
 */
#include "itemviews/SearchComboBox.h"

#include "Widgets/ArbaricSetting.h"
#include "itemviews/ComboBoxLine_p.h"
#include "itemviews/FilterPopupList_p.h"
#include "itemviews/ListView.h"
#include "itemviews/SearchPopupList_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>

namespace TalvoGUIToolkit {

namespace {

const char kLineStyleSheet[] =
    "QLineEdit {border: 1px solid #b3b3b3;color: #666666;%1}"
    "QLineEdit:hover {border: 1px solid #666666; color: #666666;}"
    "QLineEdit:focus {border: 1px solid #666666; color: #666666; }"
    "QLineEdit:disabled {border: 1px solid #eaeaea; color: #cccccc; background-color: #f3f3f3;}";
// Written so in the style sheet, which Qt then skips.
const char kPaddingLeft[] = "padding - left:5px;";
const char kPaddingRight[] = "padding - right:5px;";

} // namespace

CSearchComboBox::CSearchComboBox(QWidget* parent)
    : CComboBox(parent)
    , m_pSearchList(CreateFilterPopupList(this))
    , m_pFilterModel(CreateFilterModel(this))
    , m_pSearchLine(new CComboBoxLine(this))
{
    m_pSearchList->setFocusProxy(this);
    InitSearchList(this, m_pSearchList, m_pFilterModel);

    m_pSearchLine->setPlaceholderText(tr("Search"));
    m_pSearchLine->hide();
    // Focus proxies chain: focus given to the line passes to the list and from there to the box.
    m_pSearchLine->setFocusProxy(m_pSearchList);
    const bool leftToRight = ArbaricSetting::Instance().GetReadDirection() != ArbaricSetting::RightToLeft;
    m_pSearchLine->setStyleSheet(
        QString::fromLatin1(kLineStyleSheet).arg(QLatin1String(leftToRight ? kPaddingLeft : kPaddingRight)));
    // textEdited comes from the user's typing only, so a setText() from code does not open the
    // list.
    connect(m_pSearchLine, &QLineEdit::textEdited, this, &CSearchComboBox::OnSearchTextEdited);
}

CSearchComboBox::~CSearchComboBox()
{
    // Deleting the list can still send it events; without the filter they no longer reach
    // eventFilter(), which works on the list.
    m_pSearchList->removeEventFilter(this);
    delete m_pSearchList;
}

CListView* CSearchComboBox::DropView() const
{
    return m_pSearchList;
}

void CSearchComboBox::SetShowUp()
{
    m_bShowUp = true;
}

void CSearchComboBox::SetHorizontalBarVisible(bool visible)
{
    SetViewHorizontalBar(this, visible);
}

void CSearchComboBox::OnComplete(const QModelIndex& index)
{
    // Completing the choice can run slots that delete the box.
    const QPointer<CSearchComboBox> alive(this);
    const QModelIndex source = CompleteFromFilter(*this, *m_pFilterModel, index);
    if (alive && source.isValid())
        Q_EMIT SignalActivated(source);
}

void CSearchComboBox::OnModelChanged()
{
    // The filter pattern survives the change of source and applies to the new model's rows.
    m_pFilterModel->setSourceModel(model());
}

bool CSearchComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (FilterSearchListEvent(Parts(), watched, event))
        return true;
    return CComboBox::eventFilter(watched, event);
}

void CSearchComboBox::ShowGeometry(const QRect& rect)
{
    ShowSearchList(Parts(), rect, false);
}

void CSearchComboBox::ShowZeroGeometry(const QRect& rect)
{
    ShowSearchList(Parts(), rect, true);
}

// Built anew for each use, so it carries the present m_bShowUp; m_bPressedInLine goes as a pointer
// and can be changed through it. The callback captures this, so the parts must not outlive the
// box.
CSearchListParts CSearchComboBox::Parts()
{
    return {this, m_pSearchList, m_pFilterModel, m_pSearchLine, true, &m_bPressedInLine, m_bShowUp,
            [this](const QModelIndex& index) { OnComplete(index); }};
}

void CSearchComboBox::OnSearchTextEdited(const QString& text)
{
    // A typed * or ? acts as a wildcard, not as a plain character.
    m_pFilterModel->setFilterWildcard(text);
    if (m_pFilterModel->rowCount() > 0) {
        ShowGeometry();
        return;
    }
    m_pSearchLine->setCursor(Qt::ArrowCursor);
    ShowZeroGeometry();
}

} // namespace TalvoGUIToolkit
