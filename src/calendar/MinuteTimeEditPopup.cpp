/*
 * Offers minutes in steps of five as a table of cells and reports the one picked. Painting comes
 * back from the delegate to PaintCell, and pressed items go to OnItemPressed, which signals the
 * owner. No year or month is kept, since no cell is marked as current.
 */
#include "calendar/MinuteTimeEditPopup.h"

#include "calendar/MinuteTimeEditPopupDelegate_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/PickerCells_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace Ui {

class MinuteTimeEditPopupClass : public PickerCells::TableForm
{
public:
    void setupUi(QFrame* frame)
    {
        SetUp(frame, QStringLiteral("MinuteTimeEditPopupClass"), QSize(232, 93), 2, 6, QSize(232, 93), 37, 37);
    }
};

} // namespace Ui

namespace {

// Twelve values five apart cover the hour (12 x 5 = 60) and fill the 2 by 6 grid requested in
// setupUi, so a change to the step affects the count and the grid too.
constexpr int kValues = 12;
constexpr int kStep = 5;
constexpr int kFirstItemType = 1001;
const QSize kFixedSize(234, 93);

} // namespace

CMinuteTimeEditPopup::CMinuteTimeEditPopup(QWidget* parent)
    : CFrame(parent)
    , m_pUi(new Ui::MinuteTimeEditPopupClass)
{
    m_pUi->setupUi(this);
    setFixedSize(kFixedSize);
    PickerCells::SetUpTimeTable(m_pUi->tableWidget, new CMinuteTimeEditPopupDelegate(this), kValues, kStep, kFirstItemType,
                                [this](QTableWidgetItem* item) { OnItemPressed(item); });
    m_pUi->gridLayout->setContentsMargins(6, 10, 0, 0);
}

CMinuteTimeEditPopup::~CMinuteTimeEditPopup()
{
    delete m_pUi;
}

void CMinuteTimeEditPopup::SetCurrentText(const QString& text)
{
    // The match is by text, so a minute between two steps, such as 7, has no cell to select.
    PickerCells::SelectText(m_pUi->tableWidget, text);
}

void CMinuteTimeEditPopup::PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // No minute is ever current.
    PickerCells::PaintCell(painter, option, index,
                           GetTextRect(index.data().toString(), option, index, PickerCells::CellFont()), false, false,
                           &PickerCells::DrawDot);
}

void CMinuteTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    if (!item)
        return;
    // The owner may delete this picker while handling the picked minute, so the second signal is
    // sent only if it still exists.
    QPointer<CMinuteTimeEditPopup> self(this);
    emit SignalTimeChanged(item->text().toInt());
    if (self)
        emit SignalPopup(true);
}

QRect CMinuteTimeEditPopup::GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index,
                                        QFont font)
{
    Q_UNUSED(index)
    return PickerCells::TextRect(text, option, font);
}

} // namespace TalvoGUIToolkit
