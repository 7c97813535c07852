#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXMODEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/Combination_Model.h"

namespace TalvoGUIToolkit {

// A one-column combination model for combo boxes whose first row is "All", unchecked under
// CItemDataRole::CheckStateExRole and not editable, ahead of the rows of the sources added later.
class TALVOGUITOOLKIT_EXPORT CComboBoxModel : public CCombination_Model
{
    Q_OBJECT

public:
    explicit CComboBoxModel(QObject* parent = nullptr);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXMODEL_H
