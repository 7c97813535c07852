#ifndef TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEWPARTS_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEWPARTS_P_H

#include <QtWidgets/QStyle>

class QAbstractItemModel;
class QIcon;
class QHeaderView;
class QPainter;
class QStyleOptionViewItem;

// What the check-box headers of the plain and the adapted header share: the section option, the
// filter button, the header check state and the rows it sets, widths and sizes from header data.
// The headers name their slots OnDataChanged(QModelIndex) and OnUpdateCheckState().
namespace TalvoGUIToolkit {
namespace HeaderViewParts {

// Whether the library reads right to left, whatever a widget's own direction.
bool IsRightToLeftReading();

// Inset of the label in a check-box section, and the least extra width of a double-click resize.
constexpr int kLabelInset = 30;

// The section as an item: check box and text from header data, the section's rectangle.
void InitSectionOption(const QHeaderView* header, QStyleOptionViewItem* option, int section);

// Leaves the model the header follows, then follows model (none when null) and gives its sections
// the widths its header data asks for.
void DisconnectModel(QHeaderView* header, QAbstractItemModel* model);
void ConnectModel(QHeaderView* header, QAbstractItemModel* model);

// Brings section 0's check state in line with the rows; true when it changed, then state is the
// new one and the header has been repainted.
bool UpdateCheckState(QHeaderView* header, Qt::CheckState* state);
// Gives the first limit rows (every row when limit is negative) the check state, each change
// announced; false when a slot deleted the header or changed its model on the way.
bool SetRowsChecked(QHeaderView* header, Qt::CheckState state, int limit);

// The filter button under the cursor in the section: true with the global corner it is placed from.
bool FilterButtonHit(const QHeaderView* header, int section, QPoint* corner);
// The header box of a clickable section under pos: true with the header check state.
bool CheckBoxHit(const QHeaderView* header, const QPoint& pos, int section, Qt::CheckState* current);

// The check box, then the label beside it in "Segoe UI Semibold" of the pixel size, in the state.
void PaintCheckBoxAndLabel(const QHeaderView* header, QPainter* painter, QStyleOptionViewItem& option,
                           const QRect& rect, int labelPixelSize, QStyle::State labelState);
// The filter button at the far end of the section when its header data asks for one.
void PaintFilterButton(const QHeaderView* header, QPainter* painter, const QRect& rect, int section,
                       const QIcon& normal, const QIcon& hover, const QIcon& pressed, int hoveredSection,
                       int pressedSection);

// A contents size without a width: the bold label with its margins.
QSize SizeFromContents(const QHeaderView* header, int section, const QSize& size, int headerMargin);
// The double-click width: size, or the section's width from header data when it enables one, but
// never below the contents width plus the label inset.
int DoubleClickWidth(const QHeaderView* header, int section, int size, int contentsWidth);

} // namespace HeaderViewParts
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEWPARTS_P_H
