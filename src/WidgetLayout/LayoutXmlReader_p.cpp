/*
 * Translates between layout XML and CLayoutElementConfig objects, and cuts a layout down to a
 * chosen group of cells. Reading runs in fixed steps: parse the text or file, fill a fresh config
 * from the element, validate it, and only then hand it to the caller or the table, so a rejected
 * layout never replaces a good one in the table. The grid size is not stored anywhere; it follows
 * from the number of entries in the two stretch texts. Writing uses the same tag names, so a
 * custom layout can be read back.
 */
#include "WidgetLayout/LayoutXmlReader_p.h"

#include "Core/GenericDS.h"
#include "WidgetLayout/LayoutConfigTable.h"


#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QtDebug>

#include <algorithm>
#include <memory>

namespace TalvoGUIToolkit {
namespace LayoutXml {

namespace {
const QString kLayoutTag = QStringLiteral("ElementConfig");
const QString kNameTag = QStringLiteral("Name");
// Written for custom layouts, but not looked at when reading.
const QString kVersionTag = QStringLiteral("Version");
const QString kTypeTag = QStringLiteral("Type");
const QString kWndSizeTag = QStringLiteral("WndSize");
const QString kRowStretchTag = QStringLiteral("RowStretch");
const QString kColumnStretchTag = QStringLiteral("ColumnStretch");
const QString kItemsTag = QStringLiteral("ElementItems");
const QString kItemTag = QStringLiteral("Element");

const QString kTypeAttribute = QStringLiteral("type");
const QString kIdAttribute = QStringLiteral("id");
const QString kRowAttribute = QStringLiteral("row");
const QString kColumnAttribute = QStringLiteral("column");
const QString kRowSpanAttribute = QStringLiteral("rowSpan");
const QString kColumnSpanAttribute = QStringLiteral("columnSpan");

const QString kCustomRoot = QStringLiteral("<Config></Config>");
const QString kCustomName = QStringLiteral("Custom Split");
const QString kCustomVersion = QStringLiteral("1.3");
const QString kWidgetItemType = QStringLiteral("QWidget");

const QChar kStretchSeparator = QLatin1Char(',');
const QString kUnitStretch = QStringLiteral("1");

// 4294967295: no extra position index.
constexpr unsigned int kNoIndex = 0xFFFFFFFFu;
constexpr int kDecimal = 10;

// Empty and malformed numbers read as 0.
int ReadNumber(const QString& text)
{
    // Without an ok flag toInt() returns 0 on failure, which also covers numbers too large for an
    // int.
    return text.toInt(nullptr, kDecimal);
}

QString FieldText(const CGenericDS& layout, const QString& field)
{
    return layout.GetChildByName(field).GetValue();
}

// Overwrites every field of `config` and replaces its cells.
void ReadLayoutElement(const CGenericDS& layout, CLayoutElementConfig& config)
{
    config.SetLayoutName(FieldText(layout, kNameTag));
    config.SetLayoutSplitType(static_cast<struSplitTypeData::SplitType>(ReadNumber(FieldText(layout, kTypeTag))));
    config.SetLayoutWndCount(ReadNumber(FieldText(layout, kWndSizeTag)));
    config.SetLayoutRowstretch(FieldText(layout, kRowStretchTag));
    config.SetLayoutColumnstretch(FieldText(layout, kColumnStretchTag));
    // AddElementItem() appends, so cells from an earlier read would otherwise stay in front of the
    // new ones.
    config.Clear();

    const CGenericDS items = layout.GetChildByName(kItemsTag);
    const int count = items.GetChildrenCount();
    // The children are taken as cells whatever their tag name is, in document order.
    for (int i = 0; i < count; ++i) {
        const CGenericDS cell = items.GetChild(i);
        struLayoutElementData item;
        item.type = cell.GetAttribute(kTypeAttribute, QString());
        item.id = ReadNumber(cell.GetAttribute(kIdAttribute, QString()));
        item.row = ReadNumber(cell.GetAttribute(kRowAttribute, QString()));
        item.column = ReadNumber(cell.GetAttribute(kColumnAttribute, QString()));
        // A span that reads as empty becomes 0, not the -1 of a fresh item; InvalidReason() turns
        // both down.
        item.rowSpan = ReadNumber(cell.GetAttribute(kRowSpanAttribute, QString()));
        item.columnSpan = ReadNumber(cell.GetAttribute(kColumnSpanAttribute, QString()));
        config.AddElementItem(item);
    }
}

// Why the layout cannot be shown, or an empty text. A negative row would make QGridLayout fail,
// a grid above 8 x 8 runs past the animated manager's 64 unit cells and two cells on one unit
// would be laid over each other.
QString InvalidReason(CLayoutElementConfig& config)
{
    const int rows = GetLayoutRowCount(config);
    const int columns = GetLayoutColumnCount(config);
    // The size limits come first: they keep rows * columns small before it is used for the cell
    // count and the size of the unit table.
    if (rows > kMaxRows)
        return QStringLiteral("%1 rows, at most %2 allowed").arg(rows).arg(kMaxRows);
    if (columns > kMaxColumns)
        return QStringLiteral("%1 columns, at most %2 allowed").arg(columns).arg(kMaxColumns);

    const QVector<struLayoutElementData>& items = *config.GetElementItems();
    // Every cell takes a unit of its own: more cells than units cannot all be placed.
    if (items.size() > rows * columns)
        return QStringLiteral("%1 cells, more than the %2 units of the %3 x %4 grid")
            .arg(items.size())
            .arg(rows * columns)
            .arg(rows)
            .arg(columns);
    QVector<bool> idTaken(items.size(), false);
    // One entry per unit, row by row, holding the index of the cell that covers it, or -1 while it
    // is free. With 4 columns, row 1 column 2 is entry 1 * 4 + 2 = 6.
    QVector<int> unitOwner(rows * columns, -1);
    for (int i = 0; i < items.size(); ++i) {
        const struLayoutElementData& item = items.at(i);
        // Subtracting keeps hostile numbers from overflowing: rows and columns are small.
        const bool inside = item.row >= 0 && item.column >= 0 && item.rowSpan >= 1 && item.columnSpan >= 1
                            && item.rowSpan <= rows - item.row && item.columnSpan <= columns - item.column;
        // In a grid of 4 rows, a cell at row 3 with rowSpan 2 fails because 2 > 4 - 3. Past this
        // test the loops below stay within unitOwner.
        if (!inside) {
            return QStringLiteral("cell %1 at row %2, column %3 spanning %4 x %5 is not inside the %6 x %7 grid")
                .arg(i)
                .arg(item.row)
                .arg(item.column)
                .arg(item.rowSpan)
                .arg(item.columnSpan)
                .arg(rows)
                .arg(columns);
        }
        for (int row = item.row; row < item.row + item.rowSpan; ++row) {
            for (int column = item.column; column < item.column + item.columnSpan; ++column) {
                int& owner = unitOwner[row * columns + column];
                if (owner >= 0)
                    return QStringLiteral("cell %1 overlaps cell %2 at row %3, column %4")
                        .arg(i)
                        .arg(owner)
                        .arg(row)
                        .arg(column);
                owner = i;
            }
        }
        // The range tests must precede idTaken.at(), which needs a valid index. With as many ids
        // as cells, each in range and none repeated, every position has exactly one cell: ids 0,
        // 1, 1, 3 fail at cell 2.
        if (item.id < 0 || item.id >= items.size() || idTaken.at(item.id)) {
            return QStringLiteral("cell %1 has the id %2; the ids must be 0 to %3, each once")
                .arg(i)
                .arg(item.id)
                .arg(items.size() - 1);
        }
        idTaken[item.id] = true;
    }
    return QString();
}

bool CheckLayout(CLayoutElementConfig& config)
{
    const QString reason = InvalidReason(config);
    if (reason.isEmpty())
        return true;
    // Names the layout by the Type it was read with, so callers that assign another split type do
    // so after this check.
    qWarning("Layout \"%s\" (Type %d) ignored: %s", qUtf8Printable(config.GetLayoutName()),
             int(config.GetLayoutSplitType()), qUtf8Printable(reason));
    return false;
}

// The first child element of the root of `xml`; false when the text is empty or malformed.
bool ParseFirstLayout(const QString& xml, CGenericDS& first)
{
    CGenericDS document;
    if (!document.PhaseXml(xml))
        return false;
    first = document.GetChild(0);
    return true;
}

// CGenericDS keeps what the parser built before an error; a truncated file must add nothing.
// Read as a stream: QtXml's DOM parser recurses once per level of a hostile file.
bool IsWellFormedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader reader(&file);
    // atEnd() also turns true at the first error, so the loop ends on a broken file as well;
    // hasError() then tells the two cases apart.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

int CountStretchEntries(const QString& stretch)
{
    // Empty entries count, so "1,,1" is 3 and an empty text is 1: a grid has at least one row and
    // one column.
    return stretch.split(kStretchSeparator, Qt::KeepEmptyParts).size();
}
} // namespace

int GetLayoutRowCount(const CLayoutElementConfig& config)
{
    return CountStretchEntries(config.GetLayoutRowstretch());
}

int GetLayoutColumnCount(const CLayoutElementConfig& config)
{
    return CountStretchEntries(config.GetLayoutColumnstretch());
}

QVector<int> GetStretchFactors(const QString& stretch)
{
    QVector<int> factors;
    const QStringList entries = stretch.split(kStretchSeparator, Qt::KeepEmptyParts);
    factors.reserve(entries.size());
    // One factor per entry, bad ones included, so that the factor at position i belongs to row or
    // column i: "2,x,1" gives 2, 0, 1.
    for (const QString& entry : entries)
        factors.append(ReadNumber(entry));
    return factors;
}

QString MakeUnitStretch(int count)
{
    QStringList entries;
    // A count of 3 gives "1,1,1". A count of 0 or less gives an empty text, which counts as one
    // row or column when read back.
    for (int i = 0; i < count; ++i)
        entries.append(kUnitStretch);
    return entries.join(kStretchSeparator);
}

bool ReadLayoutFile(const QString& path, CLayoutConfigTable* table)
{
    if (!table)
        return false;
    CGenericDS document;
    if (!document.LoadXML(path))
        return false;
    // Still true, though nothing is added: false is left for a null table and a file that does not
    // load.
    if (!IsWellFormedFile(path))
        return true;
    const int count = document.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const CGenericDS layout = document.GetChild(i);
        if (layout.GetName() != kLayoutTag)
            continue;
        auto config = std::make_unique<CLayoutElementConfig>();
        ReadLayoutElement(layout, *config);
        // release() passes ownership to the table, while a rejected layout is deleted with its
        // unique_ptr and the loop goes on. If two layouts in the file share a Type, the later one
        // replaces the earlier.
        if (CheckLayout(*config))
            table->AddConfig(config.release());
    }
    return true;
}

bool ReadLayoutString(CLayoutElementConfig& config, const QString& xml)
{
    // Reset before parsing, so after a failure the caller holds an empty default layout and not
    // its old one.
    config = CLayoutElementConfig();
    CGenericDS layout;
    if (!ParseFirstLayout(xml, layout) || layout.GetName() != kLayoutTag)
        return false;
    CLayoutElementConfig read;
    ReadLayoutElement(layout, read);
    if (!CheckLayout(read))
        return false;
    config = read;
    return true;
}

bool ReadCustomLayoutString(CLayoutElementConfig* config, const QString& xml)
{
    if (!config)
        return false;
    CGenericDS layout;
    if (!ParseFirstLayout(xml, layout))
        return false;
    // A different first element counts as success and empties the cells; name, split type and
    // stretch texts stay. On the failing paths the caller's layout is left untouched.
    if (layout.GetName() != kLayoutTag) {
        config->Clear();
        return true;
    }
    CLayoutElementConfig read;
    ReadLayoutElement(layout, read);
    if (!CheckLayout(read))
        return false;
    // Whatever Type the text carries, the result is keyed as the custom layout.
    read.SetLayoutSplitType(struSplitTypeData::SPLIT_CUSTOM);
    *config = read;
    return true;
}

bool StoreLayoutString(CLayoutConfigTable* table, struSplitTypeData::SplitType type, const QString& xml)
{
    if (!table)
        return false;
    CGenericDS layout;
    if (!ParseFirstLayout(xml, layout))
        return false;
    // Another element is no error: the table just stays as it is.
    if (layout.GetName() != kLayoutTag)
        return true;
    auto config = std::make_unique<CLayoutElementConfig>();
    ReadLayoutElement(layout, *config);
    if (!CheckLayout(*config))
        return false;
    // Must happen before AddConfig(), which takes its key from the layout. Otherwise the layout
    // would land under the Type in the text and delete the one held there.
    config->SetLayoutSplitType(type);
    table->AddConfig(config.release());
    return true;
}

QString WriteCustomLayoutXml(int cellCount, int rows, int columns, const QVector<struLayoutElementData>& elements)
{
    if (cellCount < 1)
        return QString();
    CGenericDS document;
    // Gives the document a root for the layout element to hang under; the readers look for the
    // layout as the root's first child.
    document.PhaseXml(kCustomRoot);
    CGenericDS layout = document.CreateChild(kLayoutTag);
    layout.CreateChild(kNameTag).SetValue(kCustomName);
    layout.CreateChild(kVersionTag).SetValue(kCustomVersion);
    layout.CreateChild(kTypeTag).SetValue(QString::number(struSplitTypeData::SPLIT_CUSTOM));
    // The caller's count is written as given; elements skipped below do not lower it.
    layout.CreateChild(kWndSizeTag).SetValue(QString::number(cellCount));
    // This is how the grid size is saved: 2 rows and 3 columns become "1,1" and "1,1,1", whose
    // entries are counted on reading.
    layout.CreateChild(kRowStretchTag).SetValue(MakeUnitStretch(rows));
    layout.CreateChild(kColumnStretchTag).SetValue(MakeUnitStretch(columns));
    CGenericDS items = layout.CreateChild(kItemsTag);
    for (const struLayoutElementData& element : elements) {
        // -1 marks a cell that is not placed.
        if (element.id < 0)
            continue;
        CGenericDS item = items.CreateChild(kItemTag);
        item.SetAttribute(kTypeAttribute, kWidgetItemType);
        item.SetAttribute(kIdAttribute, QString::number(element.id));
        item.SetAttribute(kRowAttribute, QString::number(element.row));
        item.SetAttribute(kColumnAttribute, QString::number(element.column));
        item.SetAttribute(kRowSpanAttribute, QString::number(element.rowSpan));
        item.SetAttribute(kColumnSpanAttribute, QString::number(element.columnSpan));
    }
    return document.GetXml();
}

// Shrinks the layout to the smallest box around the named cells and renumbers what remains. Take a
// 4 x 4 grid of single cells numbered row by row, ids {5} and index 10: the box covers rows 1 to 2
// and columns 1 to 2, cells 5, 6, 9, 10 become 0, 1, 2, 3, ids ends as {0, 3}, index as 3, and
// rows and columns are both 2.
bool CropLayoutToCells(CLayoutElementConfig& config, QVector<int>& ids, unsigned int& index, int& rows, int& columns)
{
    // The extra cell joins the caller's list and stays in it, even when the method returns false.
    if (index != kNoIndex)
        ids.append(static_cast<int>(index));

    // The box of the named cells; the smallest edges start at the grid size, the largest at 0.
    int minColumn = GetLayoutColumnCount(config);
    int minRow = GetLayoutRowCount(config);
    int maxColumnEnd = 0;
    int maxRowEnd = 0;
    bool named = false;
    for (int id : qAsConst(ids)) {
        // A negative id turns into a huge unsigned one and finds no cell, so it is skipped like an
        // unknown id.
        const struLayoutElementData* item = config.GetElementItem(static_cast<unsigned int>(id));
        if (!item)
            continue;
        named = true;
        minColumn = qMin(minColumn, item->column);
        minRow = qMin(minRow, item->row);
        maxColumnEnd = qMax(maxColumnEnd, item->column + item->columnSpan);
        maxRowEnd = qMax(maxRowEnd, item->row + item->rowSpan);
    }
    // Without a single match the box would be meaningless; config, rows and columns are still
    // unchanged here.
    if (!named)
        return false;
    const int boxRows = maxRowEnd - minRow;
    const int boxColumns = maxColumnEnd - minColumn;

    QVector<struLayoutElementData> kept;
    QVector<int> oldIds;
    for (const struLayoutElementData& item : qAsConst(*config.GetElementItems())) {
        // Only the top-left unit decides: a cell that starts outside the box is dropped even if it
        // reaches in, and an unnamed cell that starts inside is kept.
        if (item.column < minColumn || item.column >= maxColumnEnd || item.row < minRow || item.row >= maxRowEnd)
            continue;
        struLayoutElementData moved = item;
        moved.row -= minRow;
        moved.column -= minColumn;
        // A cell starting in the box may reach past it; the box is the new grid.
        moved.rowSpan = qMin(moved.rowSpan, boxRows - moved.row);
        // In a box 2 columns wide, a cell moved to column 1 with columnSpan 3 is cut to min(3, 2 -
        // 1) = 1.
        moved.columnSpan = qMin(moved.columnSpan, boxColumns - moved.column);
        kept.append(moved);
        oldIds.append(item.id);
    }

    // Ranking the sorted old ids closes the gaps while keeping the cells' order, so the new ids
    // run from 0 without holes. This relies on the old ids being distinct.
    std::sort(oldIds.begin(), oldIds.end());
    QHash<int, int> newIds;
    for (int rank = 0; rank < oldIds.size(); ++rank)
        newIds.insert(oldIds.at(rank), rank);

    for (struLayoutElementData& item : kept)
        item.id = newIds.value(item.id);
    // Ids that name no kept cell become 0, whereas index keeps its value in that case.
    for (int& id : ids)
        id = newIds.value(id, 0);
    if (index != kNoIndex && newIds.contains(static_cast<int>(index)))
        index = static_cast<unsigned int>(newIds.value(static_cast<int>(index)));

    *config.GetElementItems() = kept;
    // Returned separately because only the cells were replaced: the stretch texts in config still
    // describe the old grid.
    rows = boxRows;
    columns = boxColumns;
    return true;
}

} // namespace LayoutXml
} // namespace TalvoGUIToolkit
