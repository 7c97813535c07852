/*
 * Shows ten consecutive years in a table and lets two buttons move by a page. m_nStartYear is the
 * shared state: the setter and the page buttons change it and then call FillYearItems, which
 * rebuilds the cells from it. An item's type holds only its position on the page, so a press turns
 * it back into a year by adding m_nStartYear. The two must therefore change together.
 */
#include "calendar/YearTimeEditPopup_p.h"

#include "Button/IconStatusButton.h"
#include "Widgets/ArbaricSetting.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/PickerCells_p.h"
#include "calendar/YearTimeEditPopupDelegate_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>

#include <limits>

namespace TalvoGUIToolkit {

namespace Ui {

// Lays out button, table and button in a row, 24 + 184 + 24 = 232 pixels wide. The widgets belong
// to the frame through their parents; this object only points at them.
class YearTimeEditPopupClass
{
public:
    void setupUi(QFrame* frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("YearTimeEditPopupClass"));
        frame->resize(232, 93);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Sunken);
        horizontalLayout_2 = new QHBoxLayout(frame);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

        m_pPrev = PageButton(frame, QStringLiteral("m_pPrev"));
        m_pPrev->setIconSize(QSize(16, 16));
        horizontalLayout_2->addWidget(m_pPrev);

        table_frame = new QFrame(frame);
        table_frame->setObjectName(QStringLiteral("table_frame"));
        table_frame->setFrameShape(QFrame::NoFrame);
        table_frame->setFrameShadow(QFrame::Sunken);
        horizontalLayout = new QHBoxLayout(table_frame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        tableWidget = new CNewTableWidget(table_frame);
        tableWidget->setObjectName(QStringLiteral("tableWidget"));
        // 5 columns by 2 rows give the ten cells that kYearsPerPage fills; change them together.
        tableWidget->setColumnCount(5);
        tableWidget->setRowCount(2);
        tableWidget->setEnabled(true);
        tableWidget->setFixedSize(184, 93);
        PickerCells::SetUpTable(tableWidget);
        tableWidget->horizontalHeader()->setDefaultSectionSize(38);
        tableWidget->verticalHeader()->setDefaultSectionSize(37);
        horizontalLayout->addWidget(tableWidget);
        horizontalLayout_2->addWidget(table_frame);

        m_pNext = PageButton(frame, QStringLiteral("m_pNext"));
        horizontalLayout_2->addWidget(m_pNext);
        frame->setWindowTitle(QString());
    }

    QHBoxLayout* horizontalLayout_2 = nullptr;
    CIconStatusButton* m_pPrev = nullptr;
    QFrame* table_frame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CNewTableWidget* tableWidget = nullptr;
    CIconStatusButton* m_pNext = nullptr;

private:
    static CIconStatusButton* PageButton(QWidget* parent, const QString& name)
    {
        auto* button = new CIconStatusButton(parent);
        button->setObjectName(name);
        button->setFixedSize(24, 93);
        button->setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
        return button;
    }
};

} // namespace Ui

namespace {

constexpr int kYearsPerPage = 10;
// Added to the position to form an item's type, 1100 to 1109. Qt keeps types below
// QTableWidgetItem::UserType (1000) for itself.
constexpr int kFirstItemType = 1100;
const QSize kFixedSize(234, 93);

} // namespace

CYearTimeEditPopup::CYearTimeEditPopup(QWidget* parent)
    : CFrame(parent)
    , m_pUi(new Ui::YearTimeEditPopupClass)
{
    // The page handlers take -1 as no page set yet and then do nothing.
    m_nStartYear = -1;
    m_pUi->setupUi(this);
    setFixedSize(kFixedSize);
    CNewTableWidget* table = m_pUi->tableWidget;
    PickerCells::ConnectItemSignal(table, &QTableWidget::itemPressed,
                                   [this](QTableWidgetItem* item) { OnItemPressed(item); });
    connect(m_pUi->m_pPrev, &QAbstractButton::clicked, this, &CYearTimeEditPopup::OnPrevClicked);
    connect(m_pUi->m_pNext, &QAbstractButton::clicked, this, &CYearTimeEditPopup::OnNextClicked);
    // A view does not take ownership of its delegate; the popup deletes it as its parent.
    table->setItemDelegate(new CYearTimeEditPopupDelegate(this));
    PickerCells::FixSections(table);
    // Integer division drops the last digit: 2024 / 10 * 10 = 2020, so the page runs from 2020 to
    // 2029.
    m_nStartYear = CCalendarClock::Today().year() / kYearsPerPage * kYearsPerPage;
    FillYearItems();
    if (CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() == ArbaricSetting::RightToLeft) {
        // Style sheet rules can select by object name, but Qt does not apply them again after a
        // rename, hence the polish calls below.
        m_pUi->m_pPrev->setObjectName(QStringLiteral("m_pPrev_Arbaric"));
        m_pUi->m_pNext->setObjectName(QStringLiteral("m_pNext_Arbaric"));
        style()->polish(m_pUi->m_pPrev);
        style()->polish(m_pUi->m_pNext);
    }
}

CYearTimeEditPopup::~CYearTimeEditPopup()
{
    // Frees only the struct of pointers; the widgets go with the frame as its children.
    delete m_pUi;
}

// The cap matters only at the very top: 2147483647 rounds down to 2147483640, whose page would end
// at 2147483649, so the page starts at 2147483638 instead.
void CYearTimeEditPopup::SetCurrentText(const QString& year)
{
    // The page's last year must fit an int.
    m_nStartYear = qMin(year.toInt() / kYearsPerPage * kYearsPerPage,
                        std::numeric_limits<int>::max() - (kYearsPerPage - 1));
    FillYearItems();
    // Must follow the fill, since the year is looked up among the new page's cells.
    PickerCells::SelectText(m_pUi->tableWidget, year);
}

void CYearTimeEditPopup::PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The clock is read at each paint, so the mark moves to the new year at the next repaint
    // without a refill.
    const bool current = index.data().toString() == QString::number(CCalendarClock::Today().year());
    PickerCells::PaintCell(painter, option, index,
                           GetTextRect(index.data().toString(), option, index, PickerCells::CellFont()), current, true,
                           &PickerCells::DrawDot);
}

void CYearTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    if (!item)
        return;
    // Text and year are both taken before the first signal, because a slot may call SetCurrentText
    // and change the page. On the page from 2020, type 1104 gives 1104 - 1100 + 2020 = 2024.
    const QString text = item->text();
    const int year = item->type() - kFirstItemType + m_nStartYear;
    QPointer<CYearTimeEditPopup> self(this);
    emit SignalYearChanged(text);
    if (!self)
        return;
    emit SignalSelectedYear(year);
    if (self)
        emit SignalPopup(false);
}

void CYearTimeEditPopup::OnPrevClicked()
{
    // The selection goes even when the page cannot move.
    m_pUi->tableWidget->clearSelection();
    // A page past the range of int would overflow.
    if (m_nStartYear == -1 || m_nStartYear < std::numeric_limits<int>::min() + 2 * kYearsPerPage)
        return;
    m_nStartYear -= kYearsPerPage;
    FillYearItems();
}

void CYearTimeEditPopup::OnNextClicked()
{
    m_pUi->tableWidget->clearSelection();
    // The next page would end at m_nStartYear + 19, so a start of at most the int maximum less 20
    // keeps all its years in range.
    if (m_nStartYear == -1 || m_nStartYear > std::numeric_limits<int>::max() - 2 * kYearsPerPage)
        return;
    m_nStartYear += kYearsPerPage;
    FillYearItems();
}

QRect CYearTimeEditPopup::GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index,
                                      QFont font)
{
    Q_UNUSED(index)
    return PickerCells::TextRect(text, option, font);
}

void CYearTimeEditPopup::FillYearItems()
{
    // Expects m_nStartYear to be set already. Position 4 on the page from 2020 becomes the text
    // 2024 with type 1104.
    QList<QTableWidgetItem*> items;
    for (int position = 0; position < kYearsPerPage; ++position)
        items << new QTableWidgetItem(QString::number(m_nStartYear + position), kFirstItemType + position);
    PickerCells::PlaceItems(m_pUi->tableWidget, items);
}

} // namespace TalvoGUIToolkit
