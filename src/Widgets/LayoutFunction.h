#ifndef TALVOGUITOOLKIT_WIDGETS_LAYOUTFUNCTION_H
#define TALVOGUITOOLKIT_WIDGETS_LAYOUTFUNCTION_H

#include "TalvoGUIToolkitGlobal.h"

class QLayout;
class QLayoutItem;
class QWidget;

namespace TalvoGUIToolkit {

// Finds, takes and clears the items of any layout. Null layouts are ignored.
class TALVOGUITOOLKIT_EXPORT CLayoutFunction
{
public:
    CLayoutFunction();
    CLayoutFunction(const CLayoutFunction& other);
    CLayoutFunction& operator=(const CLayoutFunction& other);
    CLayoutFunction& operator=(CLayoutFunction&& other);

    // Position of item in layout (pointer identity), -1 when it is not there.
    static int IndexOfItem(const QLayout* layout, QLayoutItem* item);
    // Takes the first item that holds widget out of layout and returns it, now owned by the caller;
    // null, with the layout unchanged, when no item holds it.
    static QLayoutItem* TakeItem(QLayout* layout, const QWidget* widget);
    // Takes every item out of layout and deletes it; the widgets stay children of their parent.
    static void RemoveAllItem(QLayout* layout);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_LAYOUTFUNCTION_H
