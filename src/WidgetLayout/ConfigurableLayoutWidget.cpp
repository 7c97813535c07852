/*
 * Keeps the edited grid as a flat list of rectangles, each a unit cell or a merged block, which
 * painting, hit tests and saving read. Loading fills the list from the config table, and SetParam
 * cuts or extends it. A drag records a press point and a current point, and the release turns the
 * range between them into one block. Each block also goes into a merge history, which MoveBack
 * takes apart from the end. The history's length is compared with the length at the last load or
 * save to report an unchanged grid. Init has to supply the path before a layout can be loaded.
 */
#include "WidgetLayout/ConfigurableLayoutWidget.h"

#include "Core/GenericDS.h"
#include "WidgetLayout/LayoutConfigTable.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"

#include <QtCore/QList>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace {
// Off by default: every move of a drag would print a line.
Q_LOGGING_CATEGORY(lcLayoutEditor, "talvo.widgetlayout.editor", QtWarningMsg)

// The grid starts one pixel in and leaves one pixel at the far edges.
constexpr int kGridOrigin = 1;
constexpr int kGridBorder = 2;
// A drag follows the pointer only this far inside the widget's edges.
constexpr int kDragMarginLeadingEdge = 10;
constexpr int kDragMarginTrailingEdge = 20;

constexpr int kGridPenWidth = 1;
constexpr int kBlockPenWidth = 2;
constexpr int kHoverPenWidth = 3;
constexpr int kSelectionPenWidth = 1;
const QColor kBlockColor(255, 0, 0);
const QColor kHoverColor(0, 0, 255);
const QColor kSelectionColor(0, 255, 0);

const QString kLayoutTag = QStringLiteral("ElementConfig");
const QString kNameTag = QStringLiteral("Name");
const QString kWndSizeTag = QStringLiteral("WndSize");
const QString kRowStretchTag = QStringLiteral("RowStretch");
const QString kColumnStretchTag = QStringLiteral("ColumnStretch");
const QString kItemsTag = QStringLiteral("ElementItems");
const QString kItemTag = QStringLiteral("Element");
const QString kWidgetItemType = QStringLiteral("QWidget");

// Turns grid places into pixels. With cells of 100 x 50, row 1, column 2 and a span of one row by
// two columns give x 201, y 51, width 200 and height 50. Neighbouring rectangles share no pixel,
// because a QRect's right edge is left + width - 1, so a point falls into at most one unit cell.
QRect CellRect(int row, int column, int rowSpan, int columnSpan, int cellWidth, int cellHeight)
{
    return QRect(column * cellWidth + kGridOrigin, row * cellHeight + kGridOrigin, columnSpan * cellWidth,
                 rowSpan * cellHeight);
}

RectData UnitCell(int row, int column, int cellWidth, int cellHeight)
{
    RectData cell;
    cell.rect = CellRect(row, column, 1, 1, cellWidth, cellHeight);
    cell.row = row;
    cell.column = column;
    cell.rowSpan = 1;
    cell.columnSpan = 1;
    return cell;
}

// Does not look for cells already in `grid`: the caller takes the block itself out, or the same
// places would be listed twice.
void AppendUnitCells(const RectData& block, QVector<RectData>& grid, int cellWidth, int cellHeight)
{
    for (int row = block.row; row < block.row + block.rowSpan; ++row) {
        for (int column = block.column; column < block.column + block.columnSpan; ++column)
            grid.append(UnitCell(row, column, cellWidth, cellHeight));
    }
}

// Blocks that contain `point` (or intersect `area`) replaced by their unit cells at the end.
template <typename Hit>
QVector<RectData> SplitBlocks(const QVector<RectData>& grid, Hit hit, int cellWidth, int cellHeight)
{
    // The split cells land behind the kept entries, so the result is no longer in row-major order;
    // callers that need that order sort it. The input grid is left unchanged.
    QVector<RectData> kept;
    QVector<RectData> cells;
    for (const RectData& data : grid) {
        if (data.merged && hit(data.rect))
            AppendUnitCells(data, cells, cellWidth, cellHeight);
        else
            kept.append(data);
    }
    return kept + cells;
}

// Compared in unit cells, so it holds also for a widget too small to give cells a size.
bool Overlaps(const RectData& a, const RectData& b)
{
    // Ranges are half open, so touching is not overlapping: a block at column 0 with span 2 and a
    // cell at column 2 fail the test 2 < 0 + 2.
    return a.row < b.row + b.rowSpan && b.row < a.row + a.rowSpan && a.column < b.column + b.columnSpan
           && b.column < a.column + a.columnSpan;
}

bool IsBefore(const RectData& a, const RectData& b)
{
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

// The field element of a layout, created when the file lacks it.
CGenericDS FieldOf(CGenericDS& layout, const QString& tag)
{
    // An empty name is taken to mean that the child does not exist.
    CGenericDS field = layout.GetChildByName(tag);
    return field.GetName().isEmpty() ? layout.CreateChild(tag) : field;
}
} // namespace

// The pixel rectangle takes part, so a record matches only in a grid laid out with the same cell
// size. The merge history relies on this and is therefore cleared whenever the cell size is
// computed anew.
bool RectData::operator==(const RectData& other) const
{
    return rect == other.rect && merged == other.merged && row == other.row && column == other.column
           && rowSpan == other.rowSpan && columnSpan == other.columnSpan;
}

CConfigurableLayoutWidget::CConfigurableLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , m_pLayoutConfigTable(new CLayoutConfigTable)
{
    // Without tracking, move events come only while a button is held, and the hover outline would
    // never follow the pointer.
    setMouseTracking(true);
}

CConfigurableLayoutWidget::~CConfigurableLayoutWidget()
{
    // m_pCurrentConfig is borrowed from this table and needs no delete of its own.
    delete m_pLayoutConfigTable;
}

bool CConfigurableLayoutWidget::Init(const QString& file)
{
    if (file.isEmpty())
        return false;
    // Stored before the read, so the path stays set even when reading fails.
    m_strFile = file;
    return LoadConfig();
}

void CConfigurableLayoutWidget::GetLayoutConfigs(QVector<LayoutConfigStruct>& out)
{
    QList<CLayoutElementConfig*> configs;
    m_pLayoutConfigTable->GetConfigs(configs);
    for (const CLayoutElementConfig* config : qAsConst(configs))
        out.append(LayoutConfigStruct{config->GetLayoutName(), config->GetLayoutSplitType()});
}

void CConfigurableLayoutWidget::LoadLayoutElementConfig(const struSplitTypeData::SplitType& type)
{
    // LoadConfig has already cleared m_pCurrentConfig. When the read fails or no layout has this
    // type, the old grid stays on screen, but SaveConfig refuses to write it.
    if (!LoadConfig())
        return;
    m_pCurrentConfig = m_pLayoutConfigTable->GetConfig(type);
    if (!m_pCurrentConfig)
        return;

    m_vecRectData.clear();
    m_vecMergeHistory.clear();
    const int rows = LayoutXml::GetLayoutRowCount(*m_pCurrentConfig);
    const int columns = LayoutXml::GetLayoutColumnCount(*m_pCurrentConfig);
    // The cell size has to be known before the loop below calls CellRect, and the history has to
    // be empty before the loaded blocks are added to it.
    UpdateCellSize(rows, columns);
    ResetMergeState(rows, columns);
    // A slot may delete the editor.
    const QPointer<CConfigurableLayoutWidget> guard(this);
    Q_EMIT SignalSelectIndex(rows - 1, columns - 1);
    if (!guard)
        return;

    const int count = m_pCurrentConfig->Size();
    for (int i = 0; i < count; ++i) {
        const struLayoutElementData* item = m_pCurrentConfig->GetElementItem(static_cast<unsigned int>(i));
        if (!item)
            continue;
        RectData data;
        data.rect = CellRect(item->row, item->column, item->rowSpan, item->columnSpan, m_nCellWidth, m_nCellHeight);
        // One span of two is enough: 1 x 2 is a block, 1 x 1 is a plain cell.
        data.merged = item->rowSpan >= 2 || item->columnSpan >= 2;
        data.row = item->row;
        data.column = item->column;
        data.rowSpan = item->rowSpan;
        data.columnSpan = item->columnSpan;
        m_vecRectData.append(data);
        if (data.merged)
            m_vecMergeHistory.append(data);
    }
    // Blocks from the file are undoable like the user's own merges and form the saved state. With
    // two loaded blocks the count is 2; a merge makes the history 3 long, and one MoveBack brings
    // it to 2 again, which reports an unchanged grid.
    m_nSavedMergeCount = m_vecMergeHistory.size();
    update();
    // Last: a slot may delete the editor.
    Q_EMIT SignalStateChanged(false);
}

void CConfigurableLayoutWidget::SetParam(int rows, int columns)
{
    // A larger grid could not be read back by the layout managers.
    if (rows < 1 || columns < 1 || rows > LayoutXml::kMaxRows || columns > LayoutXml::kMaxColumns)
        return;
    UpdateCellSize(rows, columns);

    if (rows < m_nRows || columns < m_nColumns) {
        // Rectangles starting outside go; those reaching beyond are cut at the last row and column.
        QVector<RectData> kept;
        QVector<RectData> cut;
        for (RectData data : qAsConst(m_vecRectData)) {
            if (data.row >= rows || data.column >= columns)
                continue;
            // The end of a span is exclusive: in a grid cut to 4 columns, a block at column 2 with
            // span 2 ends at 4 and is kept whole, while one with span 3 ends at 5 and is cut to
            // span 2.
            const bool rowsCut = data.row + data.rowSpan > rows;
            const bool columnsCut = data.column + data.columnSpan > columns;
            if (!rowsCut && !columnsCut) {
                kept.append(data);
                continue;
            }
            if (rowsCut)
                data.rowSpan = rows - data.row;
            if (columnsCut)
                data.columnSpan = columns - data.column;
            // A block cut down to a single cell becomes a plain cell again: 1 x 2 at the new last
            // column turns into 1 x 1.
            data.merged = data.rowSpan >= 2 || data.columnSpan >= 2;
            cut.append(data);
        }
        m_vecRectData = kept + cut;
    }

    // Unit cells for the new rows below the kept columns, the new columns beside the kept rows and
    // the corner where both grow.
    const int keptRows = qMin(m_nRows, rows);
    // m_nRows and m_nColumns still hold the old size here. Growing from 2 x 2 to 3 x 3 adds (2,0)
    // and (2,1), then (0,2) and (1,2), then (2,2), five cells with no place listed twice. In a
    // direction that shrinks or stays the same, the loops starting at the old count do not run.
    const int keptColumns = qMin(m_nColumns, columns);
    for (int column = 0; column < keptColumns; ++column) {
        for (int row = m_nRows; row < rows; ++row)
            m_vecRectData.append(UnitCell(row, column, m_nCellWidth, m_nCellHeight));
    }
    for (int row = 0; row < keptRows; ++row) {
        for (int column = m_nColumns; column < columns; ++column)
            m_vecRectData.append(UnitCell(row, column, m_nCellWidth, m_nCellHeight));
    }
    for (int row = m_nRows; row < rows; ++row) {
        for (int column = m_nColumns; column < columns; ++column)
            m_vecRectData.append(UnitCell(row, column, m_nCellWidth, m_nCellHeight));
    }

    // The cell size depends on the counts, so the kept rectangles need new pixels as well, not
    // just the added ones.
    for (RectData& data : m_vecRectData)
        data.rect = CellRect(data.row, data.column, data.rowSpan, data.columnSpan, m_nCellWidth, m_nCellHeight);
    // Comes last because it overwrites the old counts the loops above start from, and because its
    // signal should find the finished grid.
    ResetMergeState(rows, columns);
}

void CConfigurableLayoutWidget::MoveBack()
{
    // The entry leaves the history only after its block was found and split, so a failed undo
    // changes neither the grid nor the history.
    if (m_vecMergeHistory.isEmpty() || !RemoveElement(m_vecMergeHistory.constLast()))
        return;
    m_vecMergeHistory.removeLast();

    // Blocks the undone merge had absorbed come back in place of their unit cells; a block that a
    // later merge still standing absorbed stays absorbed.
    for (int i = 0; i < m_vecMergeHistory.size(); ++i) {
        // Suppose a block over (0,0) and (0,1) was absorbed by a later 2 x 2 block. Undoing the
        // larger one leaves four unit cells; the smaller entry is then missing from the grid, so
        // its two cells are removed and the block is put back. Merging the same range twice leaves
        // two equal entries, and undoing one restores the other, so the grid looks the same.
        const RectData entry = m_vecMergeHistory.at(i);
        if (!entry.rect.isValid() || FindRectData(entry))
            continue;
        // One shared cell is enough, since a merge splits every block it touches, even those it
        // covers only in part.
        const auto absorbedLater = std::any_of(m_vecMergeHistory.cbegin() + i + 1, m_vecMergeHistory.cend(),
                                               [&entry](const RectData& later) { return Overlaps(later, entry); });
        if (absorbedLater)
            continue;
        m_vecRectData.erase(std::remove_if(m_vecRectData.begin(), m_vecRectData.end(),
                                           [&entry](const RectData& data) {
                                               // Only unit cells give way; the merged blocks that
                                               // still stand are kept.
                                               return !data.merged && Overlaps(data, entry);
                                           }),
                            m_vecRectData.end());
        m_vecRectData.append(entry);
    }

    update();
    // Last: a slot may delete the editor.
    if (m_vecMergeHistory.size() == m_nSavedMergeCount)
        Q_EMIT SignalStateChanged(false);
}

bool CConfigurableLayoutWidget::Save()
{
    return SaveConfig();
}

void CConfigurableLayoutWidget::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    m_bPressed = true;
    // Both points start at the press, so a click without a move finds the same cell twice and
    // ProcessDrawLogic merges nothing. The button is not checked: any of them starts a selection.
    m_ptPress = e->pos();
    m_ptCurrent = e->pos();
    m_rectHover = QRect();
    // A press with no move yet has no selection to show.
    m_rectSelection = QRect();
}

void CConfigurableLayoutWidget::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    // The release of a second button must not merge the same range again.
    if (!m_bPressed)
        return;
    // Cleared before the merge, whose signal may delete the editor; no member may be touched after
    // that without asking the guard.
    m_bPressed = false;
    const QPointer<CConfigurableLayoutWidget> guard(this);
    ProcessDrawLogic();
    // A slot deleted the editor: the release ends here, not at a freed parent.
    if (!guard)
        e->accept();
}

void CConfigurableLayoutWidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint position = e->pos();
    if (m_bPressed) {
        // In a 400 x 300 widget this accepts x from 10 to 379 and y from 10 to 279. Outside it the
        // current point keeps its last accepted value, and the release does not read its own
        // position, so letting go beyond the edge merges up to that last point.
        const QRect dragArea = rect().adjusted(kDragMarginLeadingEdge, kDragMarginLeadingEdge,
                                               -kDragMarginTrailingEdge, -kDragMarginTrailingEdge);
        if (dragArea.contains(position)) {
            m_ptCurrent = position;
            qCDebug(lcLayoutEditor, "%d, %d\n", position.x(), position.y());
            // Normalized so that a drag up or to the left also gives a rectangle with positive
            // size.
            m_rectSelection = QRect(m_ptPress, position).normalized();
        }
    } else {
        m_rectHover = ConfigedRectContainPoint(position);
    }
    update();
}

void CConfigurableLayoutWidget::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // No more moves arrive once the pointer is outside, so the last outline would otherwise stay.
    m_rectHover = QRect();
    update();
}

void CConfigurableLayoutWidget::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter painter(this);
    const QPen gridPen(QBrush(Qt::darkGray), kGridPenWidth, Qt::DashDotDotLine);
    const QPen blockPen(QBrush(kBlockColor), kBlockPenWidth, Qt::SolidLine);
    const QPen hoverPen(QBrush(kHoverColor), kHoverPenWidth, Qt::SolidLine);
    const QPen selectionPen(QBrush(kSelectionColor), kSelectionPenWidth, Qt::DashDotDotLine);

    for (const RectData& data : qAsConst(m_vecRectData)) {
        // Cells have no valid rectangle when the widget was too small to give them a size.
        if (!data.rect.isValid())
            continue;
        // Set again for each entry, because a block leaves the block pen active.
        painter.setPen(gridPen);
        if (!data.merged) {
            painter.drawRect(data.rect);
            continue;
        }
        // A block shows the unit cells it covers in the grid pen first, so that its own outline
        // lies on top of them.
        for (int row = data.row; row < data.row + data.rowSpan; ++row) {
            for (int column = data.column; column < data.column + data.columnSpan; ++column)
                painter.drawRect(CellRect(row, column, 1, 1, m_nCellWidth, m_nCellHeight));
        }
        painter.setPen(blockPen);
        painter.drawRect(data.rect);
    }

    // One outline at most: the selection while a button is held, else the hovered block. Both are
    // null when there is nothing to show.
    const QRect& outline = m_bPressed ? m_rectSelection : m_rectHover;
    if (outline.isNull())
        return;
    painter.setPen(m_bPressed ? selectionPen : hoverPen);
    painter.drawRect(outline);
}

bool CConfigurableLayoutWidget::LoadConfig()
{
    // Emptying the table ends the life of the configs in it, so the borrowed current pointer has
    // to be cleared along with it.
    m_pLayoutConfigTable->DeleteAll();
    m_pCurrentConfig = nullptr;
    return LayoutXml::ReadLayoutFile(m_strFile, m_pLayoutConfigTable);
}

bool CConfigurableLayoutWidget::SaveConfig()
{
    // The file is read afresh and only the fields of the shown layout are replaced, so its other
    // layouts are written back as they were read. With no layout loaded there is nothing to match,
    // and the save fails.
    CGenericDS document;
    if (!document.LoadXML(m_strFile) || !m_pCurrentConfig)
        return false;

    const QString name = m_pCurrentConfig->GetLayoutName();
    CGenericDS layout;
    bool found = false;
    const int count = document.GetChildrenCount();
    // Layouts are matched by name and the first match wins; the loop stops with `layout` on it.
    for (int i = 0; i < count && !found; ++i) {
        layout = document.GetChild(i);
        found = layout.GetName() == kLayoutTag && layout.GetChildByName(kNameTag).GetValue() == name;
    }
    if (!found) {
        qWarning("Layout \"%s\" is no longer in %s; nothing saved", qUtf8Printable(name), qUtf8Printable(m_strFile));
        return false;
    }

    // Counts rectangles, not places: a 3 x 3 grid with one 2 x 2 block has 6.
    FieldOf(layout, kWndSizeTag).SetValue(QString::number(m_vecRectData.size()));
    // Both stretches are built from the counts alone and replace whatever the layout held there.
    FieldOf(layout, kRowStretchTag).SetValue(LayoutXml::MakeUnitStretch(m_nRows));
    FieldOf(layout, kColumnStretchTag).SetValue(LayoutXml::MakeUnitStretch(m_nColumns));

    // The cells are written as the grid shows them, numbered in row-major order.
    QVector<RectData> cells = m_vecRectData;
    // Sorts a copy, so the order of the shown grid does not change.
    std::stable_sort(cells.begin(), cells.end(), IsBefore);
    CGenericDS items = FieldOf(layout, kItemsTag);
    // The first child is removed until RemoveChild reports failure, which leaves the list empty
    // for the new items.
    while (items.RemoveChild(0)) {
    }
    // In a 2 x 3 grid with a 2 x 2 block at the top left, the block gets id 0, the cell (0,2) id 1
    // and the cell (1,2) id 2.
    for (int id = 0; id < cells.size(); ++id) {
        const RectData& cell = cells.at(id);
        CGenericDS item = items.CreateChild(kItemTag);
        item.SetAttribute(QStringLiteral("type"), kWidgetItemType);
        item.SetAttribute(QStringLiteral("id"), QString::number(id));
        item.SetAttribute(QStringLiteral("row"), QString::number(cell.row));
        item.SetAttribute(QStringLiteral("column"), QString::number(cell.column));
        item.SetAttribute(QStringLiteral("rowSpan"), QString::number(cell.rowSpan));
        item.SetAttribute(QStringLiteral("columnSpan"), QString::number(cell.columnSpan));
    }

    if (!document.SaveXML(m_strFile))
        return false;
    // Undoing back to here is again the state of the file.
    m_nSavedMergeCount = m_vecMergeHistory.size();
    // Emitted after the count is stored, and no member is used afterwards, so a slot may delete
    // the editor.
    Q_EMIT SignalStateChanged(false);
    return true;
}

void CConfigurableLayoutWidget::ProcessDrawLogic()
{
    // Both ends are unit cells even inside a block, so a drag can start or end in the middle of
    // one and re-divide it.
    const RectData first = OrgRectContainPoint(m_ptPress);
    const RectData last = OrgRectContainPoint(m_ptCurrent);
    m_rectSelection = QRect();
    // A point outside the grid yields an empty record, which ends the drag without a merge.
    if (first.rect.isNull() || last.rect.isNull() || first == last) {
        update();
        return;
    }

    // The bounding rectangle of the two cells makes the drag's direction irrelevant. Blocks
    // touching it are split completely: dragging from (0,0) to (1,1) over a block at (1,1) and
    // (1,2) absorbs (1,1) and leaves (1,2) as a unit cell.
    const QRect united = first.rect.united(last.rect);
    const QVector<RectData> split = SplitBlocks(
        m_vecRectData, [&united](const QRect& r) { return r.intersects(united); }, m_nCellWidth, m_nCellHeight);

    QVector<RectData> grid;
    // The minima start at the grid size, above any index in it, so the first hit replaces them.
    // After the split, whatever intersects the range is a unit cell, so the top-left indices alone
    // give the extent: from (0,1) to (2,2) that is 2 - 0 + 1 = 3 rows and 2 - 1 + 1 = 2 columns.
    int minRow = m_nRows;
    int minColumn = m_nColumns;
    int maxRow = 0;
    int maxColumn = 0;
    for (const RectData& data : split) {
        if (!data.rect.intersects(united)) {
            grid.append(data);
            continue;
        }
        minRow = qMin(minRow, data.row);
        minColumn = qMin(minColumn, data.column);
        maxRow = qMax(maxRow, data.row);
        maxColumn = qMax(maxColumn, data.column);
    }

    RectData block;
    block.rect = united;
    block.merged = true;
    block.row = minRow;
    block.column = minColumn;
    block.rowSpan = maxRow - minRow + 1;
    block.columnSpan = maxColumn - minColumn + 1;
    grid.append(block);
    std::stable_sort(grid.begin(), grid.end(), IsBefore);
    m_vecRectData = grid;

    update();
    m_vecMergeHistory.append(block);
    // Last, with the grid and the history already in step, because a slot may delete the editor.
    Q_EMIT SignalStateChanged(true);
}

QRect CConfigurableLayoutWidget::ConfigedRectContainPoint(const QPoint& point)
{
    for (const RectData& data : qAsConst(m_vecRectData)) {
        if (data.merged && data.rect.contains(point))
            return data.rect;
    }
    return QRect();
}

RectData CConfigurableLayoutWidget::OrgRectContainPoint(const QPoint& point)
{
    // Splits only a local copy, so asking for a cell does not change the shown grid.
    const QVector<RectData> cells = SplitBlocks(
        m_vecRectData, [&point](const QRect& r) { return r.contains(point); }, m_nCellWidth, m_nCellHeight);
    for (const RectData& data : cells) {
        if (data.rect.contains(point))
            return data;
    }
    return RectData();
}

bool CConfigurableLayoutWidget::RemoveElement(const RectData& data)
{
    if (!data.rect.isValid())
        return false;
    // Compares all fields, so the block must still stand exactly as it was recorded.
    const int index = m_vecRectData.indexOf(data);
    if (index < 0)
        return false;
    m_vecRectData.remove(index);
    // The cells go to the end of the list, which painting does not mind and saving sorts out.
    AppendUnitCells(data, m_vecRectData, m_nCellWidth, m_nCellHeight);
    return true;
}

bool CConfigurableLayoutWidget::FindRectData(const RectData& data)
{
    return m_vecRectData.contains(data);
}

// Both counts must be at least 1, as they are divisors. The division drops the remainder: a width
// of 400 and 4 columns give 398 / 4 = 99, and the 2 pixels left over stay empty at the right.
void CConfigurableLayoutWidget::UpdateCellSize(int rows, int columns)
{
    // Fixed from the size now: a later resize leaves the grid as it is.
    m_nCellWidth = (width() - kGridBorder) / columns;
    m_nCellHeight = (height() - kGridBorder) / rows;
}

// Blocks already in the grid stay merged, but without history entries MoveBack can no longer split
// them.
void CConfigurableLayoutWidget::ResetMergeState(int rows, int columns)
{
    m_nRows = rows;
    m_nColumns = columns;
    update();
    m_vecMergeHistory.clear();
    m_nSavedMergeCount = 0;
    Q_EMIT SignalStateChanged(false);
}

} // namespace TalvoGUIToolkit
