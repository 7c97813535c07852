#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTXMLREADER_P_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTXMLREADER_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/SplitTypeData.h"

#include <QtCore/QString>
#include <QtCore/QVector>

// Reading and writing of the layout XML, shared by both layout managers and the custom-layout
// editor. Exported for them and the tests only; not a public header.
//
// Every layout read is checked: at most 8 rows and 8 columns (the entries of its stretch texts),
// no more cells than units, every cell with row and column >= 0 and spans >= 1 inside that grid,
// no two cells on one unit, and cell ids 0 to n - 1, each once. A layout that fails is not stored and a warning names it; the file reader goes on
// with the next one, the string readers fail.
namespace TalvoGUIToolkit {

class CLayoutConfigTable;

namespace LayoutXml {

// Grid limits of a layout: the animated manager has 8 x 8 = 64 unit cells.
constexpr int kMaxRows = 8;
constexpr int kMaxColumns = 8;

// Number of rows and columns of a layout: the entries of its stretch texts split at ",", empty
// parts kept (an empty text is one entry).
TALVOGUITOOLKIT_EXPORT int GetLayoutRowCount(const CLayoutElementConfig& config);
TALVOGUITOOLKIT_EXPORT int GetLayoutColumnCount(const CLayoutElementConfig& config);
// Each entry of a stretch text read as a decimal integer; a malformed entry is 0.
TALVOGUITOOLKIT_EXPORT QVector<int> GetStretchFactors(const QString& stretch);
// "1" `count` times joined with ","; empty for a count below 1.
TALVOGUITOOLKIT_EXPORT QString MakeUnitStretch(int count);

// Reads every valid ElementConfig child of the file's root element into `table` with AddConfig,
// so a later layout of the same split type replaces an earlier one. False for a null table or a
// file that cannot be opened; a file that opens but does not parse adds nothing and is true.
TALVOGUITOOLKIT_EXPORT bool ReadLayoutFile(const QString& path, CLayoutConfigTable* table);

// The plain manager's single-layout reader: resets `config` to a default record, then reads the
// first child element of the root. False for an empty or malformed text, when that child is not
// an ElementConfig, or when the layout is invalid.
TALVOGUITOOLKIT_EXPORT bool ReadLayoutString(CLayoutElementConfig& config, const QString& xml);

// The animated manager's reader of a custom layout: the first child element of the root, when it
// is an ElementConfig, replaces every field of `config`, the split type forced to 200; when it is
// another element, `config` keeps its fields, loses its cells, and the result is still true. False,
// with `config` unchanged, for a null record, an empty or malformed text or an invalid layout.
TALVOGUITOOLKIT_EXPORT bool ReadCustomLayoutString(CLayoutElementConfig* config, const QString& xml);

// Stores the first child element of the root under `type` in `table` (its own Type ignored),
// replacing the layout held there. True also when that child is not an ElementConfig (nothing is
// stored); false for a null table, an empty or malformed text or an invalid layout.
TALVOGUITOOLKIT_EXPORT bool StoreLayoutString(CLayoutConfigTable* table, struSplitTypeData::SplitType type,
                                              const QString& xml);

// The custom layout of the cells on screen as XML text: root Config, one ElementConfig named
// "Custom Split", version "1.3", type 200, WndSize `cellCount`, unit stretches for `rows` and
// `columns`, and one Element per entry of `elements` whose id is 0 or more. Empty when
// `cellCount` is below 1. Written with an indentation of one space and no XML declaration.
TALVOGUITOOLKIT_EXPORT QString WriteCustomLayoutXml(int cellCount, int rows, int columns,
                                                    const QVector<struLayoutElementData>& elements);

// Crops `config` to the box that the cells named by `ids` (and `index` unless it is 4294967295,
// "none") span: keeps the cells whose top-left unit lies in the box, moved relative to it (a span
// reaching past the box is cut at its edge), renumbers them 0, 1, 2 ... in the order of their
// old ids, and renumbers `ids` and `index` alike (an entry of `ids` naming no kept cell becomes 0).
// `index`, when not none, is appended to `ids` first. `rows` and `columns` receive the size of the
// box. False, with `config`, `rows` and `columns` unchanged, when no id names a cell.
TALVOGUITOOLKIT_EXPORT bool CropLayoutToCells(CLayoutElementConfig& config, QVector<int>& ids,
                                              unsigned int& index, int& rows, int& columns);

} // namespace LayoutXml
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTXMLREADER_P_H
