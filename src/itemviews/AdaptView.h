#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ADAPTVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ADAPTVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AdaptTreeView.h"

namespace TalvoGUIToolkit {

// An adapted tree view that spreads a new width over its non-fixed columns in proportion to their
// widths, within each column's limits. No meta-object of its own: its subclasses name
// CAdaptTreeView as their superclass.
class TALVOGUITOOLKIT_EXPORT CAdaptView : public CAdaptTreeView
{
public:
    explicit CAdaptView(QWidget* parent = nullptr);
    ~CAdaptView() override;

    // The header's limits of the column (see CAdaptHeaderView); existing widths are not touched.
    void SetSectionMaxSize(int column, int size);
    void SetSectionMinSize(int column, int size);
    // Keeps the column's width through resizes; nothing for a column the header does not have.
    void SetSectionFixed(int column);

protected:
    // Fits the columns of the root to the new width.
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ADAPTVIEW_H
