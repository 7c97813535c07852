#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXTREEVIEW_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXTREEVIEW_P_H

// Internal to the library.

#include "itemviews/TreeView.h"

namespace TalvoGUIToolkit {

// The plain tree of a location combo box's default pop-up: no root decoration, no grid line, no header.
class CComboBoxTreeView : public CTreeView
{
public:
    explicit CComboBoxTreeView(QWidget* parent = nullptr)
        : CTreeView(parent)
    {
        setRootIsDecorated(false);
        ShowGridLine(false);
        setHeaderHidden(true);
    }
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXTREEVIEW_P_H
