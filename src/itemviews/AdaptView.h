#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ADAPTVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ADAPTVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AdaptTreeView.h"

namespace TalvoGUIToolkit {

// An adapted tree view that spreads a new width over its non-fixed columns in proportion to their
// widths, within each column's limits.
class TALVOGUITOOLKIT_EXPORT CAdaptView : public CAdaptTreeView
{
public:
    explicit CAdaptView(QWidget* parent = nullptr);
    ~CAdaptView() override;

    void SetSectionMaxSize(int column, int size);
    void SetSectionMinSize(int column, int size);
    void SetSectionFixed(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ADAPTVIEW_H
