/*
 * Builds, fills and paints the picker grids. TableForm::SetUp creates the table with placeholder
 * items, which PlaceItems later replaces with the numbered ones. A press goes from the table's
 * signal through a zero timer to the picker's callback, and its cell is looked up again on the
 * way. Painting takes two steps: DrawPlainCell for the style's part, then PaintCell for the
 * number, frame, fill and dot. The functions keep no state of their own between calls; it lives in
 * the table and its items.
 */
#include "calendar/PickerCells_p.h"

#include "Widgets/ArbaricSetting.h"
#include "calendar/CalendarLook_p.h"
#include "calendar/NewTableWidget.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionViewItem>

namespace TalvoGUIToolkit {
namespace PickerCells {

namespace {

constexpr int kCellSize = 37;
constexpr int kDotTop = 27;
const char kTableStyle[] = "border:1px;\nborder-color: rgb(255, 255, 255);\npadding-left: -1px;\npadding-top: "
                           "-1px;\nbackground-clip: padding;";

} // namespace

void TableForm::SetUp(QFrame* frame, const QString& name, QSize frameSize, int rows, int columns, QSize tableSize,
                      int columnDefault, int rowDefault)
{
    // A name the frame already has is kept; the form's name is only the fallback.
    if (frame->objectName().isEmpty())
        frame->setObjectName(name);
    frame->resize(frameSize);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Sunken);
    // The layout and the table become children of frame, which deletes them. The form only borrows
    // the pointers, so deleting the form leaves the widgets alone.
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    tableWidget = new CNewTableWidget(frame);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    // The counts must be set before any item is placed, since a cell has to exist to take one.
    tableWidget->setColumnCount(columns);
    tableWidget->setRowCount(rows);
    for (int column = 0; column < columns; ++column)
        tableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int row = 0; row < rows; ++row) {
        tableWidget->setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column = 0; column < columns; ++column) {
            auto* placeholder = new QTableWidgetItem;
            placeholder->setTextAlignment(Qt::AlignCenter);
            tableWidget->setItem(row, column, placeholder);
        }
    }
    tableWidget->setFixedSize(tableSize);
    SetUpTable(tableWidget);
    tableWidget->horizontalHeader()->setDefaultSectionSize(columnDefault);
    tableWidget->verticalHeader()->setDefaultSectionSize(rowDefault);
    gridLayout->addWidget(tableWidget, 0, 0);
    frame->setWindowTitle(QStringLiteral("Frame"));
}

void SetUpTable(QTableWidget* table)
{
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    table->setFocusPolicy(Qt::NoFocus);
    table->setStyleSheet(QLatin1String(kTableStyle));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden scroll bars alone do not stop scrolling. Without this the grid could shift when the
    // current cell changes or a drag nears the edge.
    table->setAutoScroll(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    // The hidden headers still hold the column widths and row heights, so their settings matter
    // although they are not seen.
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setMinimumSectionSize(2);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setHighlightSections(false);
    table->verticalHeader()->setMinimumSectionSize(7);
}

void FixSections(QTableWidget* table)
{
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionsClickable(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionsClickable(false);
}

// Fills the grid in reading order. With 6 columns, the ninth item has position 8 and lands in row
// 1, column 2. Cells beyond the end of the list keep the item they had, and items beyond the last
// cell are not placed and stay the caller's.
void PlaceItems(QTableWidget* table, const QList<QTableWidgetItem*>& items)
{
    const int columns = table->columnCount();
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            // Set before the position check, so that a column gets its width even where no item is
            // left for it.
            table->setColumnWidth(column, kCellSize);
            const int position = row * columns + column;
            if (position >= items.size())
                continue;
            QTableWidgetItem* item = items.at(position);
            item->setTextAlignment(Qt::AlignCenter);
            // Only the editable flag is removed; the item stays enabled and selectable, which
            // pressing and selecting need.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the item and deletes the one it replaces, so pointers
            // to the former item must not be kept.
            table->setItem(row, column, item);
        }
        table->setRowHeight(row, kCellSize);
    }
}

void SetUpTimeTable(QTableWidget* table, QAbstractItemDelegate* delegate, int count, int step, int firstType,
                    const std::function<void(QTableWidgetItem*)>& onPressed)
{
    ConnectItemSignal(table, &QTableWidget::itemPressed, onPressed);
    // Qt emits itemEntered while a button is held, or on plain hovering if mouse tracking is on.
    // Turning tracking on for this table would therefore make hovering pick values.
    ConnectItemSignal(table, &QTableWidget::itemEntered, onPressed);
    // The table does not take ownership of the delegate, so the caller has to give it a parent or
    // delete it.
    table->setItemDelegate(delegate);
    QList<QTableWidgetItem*> items;
    // The text is the value and the type is the position: with step 5, position 11 shows 55 and
    // has type firstType + 11.
    for (int position = 0; position < count; ++position)
        items << new QTableWidgetItem(QString::number(position * step), firstType + position);
    FixSections(table);
    PlaceItems(table, items);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void DrawPlainCell(QPainter* painter, const QStyleOptionViewItem& option)
{
    QStyleOptionViewItem plain = option;
    plain.text.clear();
    const QWidget* widget = plain.widget;
    // An option without a widget is drawn in the application's style.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
}

void SelectText(QTableWidget* table, const QString& text)
{
    table->clearSelection();
    if (!table->model() || table->rowCount() == 0)
        return;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            // The match is exact, so "05" does not find a cell showing "5".
            if (item && item->text() == text) {
                table->setCurrentCell(row, column);
                // This leaves only the current row. If several rows hold the text, the last of
                // them ends up selected, as single selection drops the earlier one.
                break;
            }
        }
    }
}

void ConnectItemSignal(QTableWidget* table, void (QTableWidget::*signal)(QTableWidgetItem*),
                       const std::function<void(QTableWidgetItem*)>& onPressed)
{
    // The table is the context of both the connection and the timer, so a press still waiting is
    // dropped when the table is destroyed.
    QObject::connect(table, signal, table, [table, onPressed](QTableWidgetItem* item) {
        if (!item)
            return;
        // Position and type are copied because the item may be deleted before the timer fires,
        // which would leave a captured pointer dangling.
        const int row = item->row();
        const int column = item->column();
        const int type = item->type();
        QTimer::singleShot(0, table, [table, row, column, type, onPressed] {
            // The cell may have been refilled meanwhile (the year picker's pages).
            QTableWidgetItem* pressed = table->item(row, column);
            if (pressed && pressed->type() == type)
                onPressed(pressed);
        });
    });
}

QRect TextRect(const QString& text, const QStyleOptionViewItem& option, const QFont& font)
{
    return CalendarLook::CenteredTextRect(text, option.rect, font);
}

void DrawDot(QPainter* painter, const QRect& rect)
{
    CalendarLook::DrawDot(painter, rect, kDotTop);
}

// Used both to measure the text box and to draw the number; the two must agree or the text would
// sit off centre.
QFont CellFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(CalendarLook::kTextPixelSize);
    return font;
}

// Paints up to three layers: the normal number, the hover frame and the selected fill. Each later
// layer covers the one before, so a cell both hovered and selected looks selected. A current cell
// calls drawDot, which must then hold a function.
void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& textRect,
               bool current, bool shiftDownRightToLeft, const DotPainter& drawDot)
{
    // The view shares this painter between cells, so pen, font and render hint are restored at the
    // end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(CellFont());
    const QString text = index.data(Qt::DisplayRole).toString();

    const QRect& r = option.rect;
    // A 37 x 37 cell at 0,0 gives an outer box of 36 x 36 and an inner one of 34 x 34 at 1,1.
    // Filling outer and then inner leaves a frame one pixel wide. Reading right to left, the spare
    // column moves to the left side.
    QRect outer(r.x(), r.y(), r.width() - 1, r.height() - 1);
    if (CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() == ArbaricSetting::RightToLeft)
        outer.translate(1, shiftDownRightToLeft ? 1 : 0);
    const QRect inner = outer.adjusted(1, 1, -1, -1);

    painter->setPen(current ? CalendarLook::kAccent : CalendarLook::kDayText);
    painter->drawText(textRect, text);
    if (current)
        drawDot(painter, outer);
    if (option.state & QStyle::State_MouseOver) {
        // The fills hide the number and dot drawn above, so both are drawn again.
        painter->fillRect(r, Qt::white);
        painter->fillRect(outer, CalendarLook::kAccent);
        painter->fillRect(inner, Qt::white);
        painter->setPen(CalendarLook::kAccent);
        painter->drawText(textRect, text);
        if (current)
            drawDot(painter, outer);
    }
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(outer, CalendarLook::kAccent);
        painter->setPen(Qt::white);
        painter->drawText(textRect, text);
        if (current)
            drawDot(painter, outer);
    }
    painter->restore();
}

} // namespace PickerCells
} // namespace TalvoGUIToolkit
