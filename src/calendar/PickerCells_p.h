#ifndef TALVOGUITOOLKIT_CALENDAR_PICKERCELLS_P_H
#define TALVOGUITOOLKIT_CALENDAR_PICKERCELLS_P_H

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSize>

#include <functional>

class QAbstractItemDelegate;
class QFont;
class QFrame;
class QGridLayout;
class QModelIndex;
class QPainter;
class QString;
class QStyleOptionViewItem;
class QTableWidget;
class QTableWidgetItem;

namespace TalvoGUIToolkit {

class CNewTableWidget;

// What the four picker grids share: their table's form, their cells, selecting by text, painting
// and reporting a pressed cell.
namespace PickerCells {

// The rows x columns table of the hour, minute and month pickers' forms, filling frame.
struct TableForm
{
    void SetUp(QFrame* frame, const QString& name, QSize frameSize, int rows, int columns, QSize tableSize,
               int columnDefault, int rowDefault);

    QGridLayout* gridLayout = nullptr;
    CNewTableWidget* tableWidget = nullptr;
};

// The settings every picker table carries in its form.
void SetUpTable(QTableWidget* table);
// Fixed, non-clickable header sections.
void FixSections(QTableWidget* table);
// Puts the items into the table row by row: 37-pixel columns and rows, centred, not editable.
void PlaceItems(QTableWidget* table, const QList<QTableWidgetItem*>& items);
// The hour and minute pickers' read-only table, painted by delegate: count cells numbered 0, step,
// 2 step, ... of item types firstType on; a pressed cell, or one the pressed mouse enters, goes to
// onPressed.
void SetUpTimeTable(QTableWidget* table, QAbstractItemDelegate* delegate, int count, int step, int firstType,
                    const std::function<void(QTableWidgetItem*)>& onPressed);
// Selects, in each row, the first cell showing text; clears the selection first.
void SelectText(QTableWidget* table, const QString& text);
// Calls onPressed for the item of signal once Qt's mouse handling has finished with the event,
// so that a slot may delete the picker.
void ConnectItemSignal(QTableWidget* table, void (QTableWidget::*signal)(QTableWidgetItem*),
                       const std::function<void(QTableWidgetItem*)>& onPressed);
// The standard painting of a picker cell without its text, which PaintCell draws where it lines up;
// option as the delegate's initStyleOption filled it.
void DrawPlainCell(QPainter* painter, const QStyleOptionViewItem& option);
// The numbers' font.
QFont CellFont();
// Paints a picker cell over the standard item painting with its text in textRect; current cells
// carry the dot drawDot paints. The year picker's cells move down a pixel reading right to left.
using DotPainter = std::function<void(QPainter*, const QRect&)>;
void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& textRect,
               bool current, bool shiftDownRightToLeft, const DotPainter& drawDot);
// The text's box centred in the cell.
QRect TextRect(const QString& text, const QStyleOptionViewItem& option, const QFont& font);
// The dot under a current value, relative to the cell's outer frame.
void DrawDot(QPainter* painter, const QRect& rect);

} // namespace PickerCells

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_PICKERCELLS_P_H
