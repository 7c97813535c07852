#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AbstractItemView.h"

namespace TalvoGUIToolkit {

// A flat table on the item-view base: no indentation or root decoration, alternating row colours,
// no grid line, and a single left press opens the editor of a cell whose item flags (role 255)
// mark it editable, provided the edit triggers include `QAbstractItemView::DoubleClicked`.
class TALVOGUITOOLKIT_EXPORT CTableView : public CAbstractItemView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;

    // Sets the pixmap margin of a table delegate; another delegate is left alone.
    void SetPixmapMargin(int margin);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TABLEVIEW_H
