#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MODELHEADERDATA_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MODELHEADERDATA_P_H

// Internal to the library: header data that the library's models treat alike.

#include <QtCore/QVariant>

class QAbstractItemModel;
class QModelIndex;

namespace TalvoGUIToolkit {

// Horizontal header widths (CItemDataRole::HeaderWidthRole) are kept as doubles, whatever type the
// caller passes; every other value is kept as it is.
QVariant StoredHeaderValue(Qt::Orientation orientation, int role, const QVariant& value);

// The highlight colour (220, 82, 82) when the display text of index holds, without regard to
// case, one of the non-null strings of the model's horizontal header data of section 0 under
// CItemDataRole::HeaderKeywordsRole (an empty string matches every item); otherwise invalid.
QVariant KeywordHighlight(const QAbstractItemModel& model, const QModelIndex& index);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MODELHEADERDATA_P_H
