#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEVIEWADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEVIEWADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AbstractItemViewAdaptable.h"

#include <QtWidgets/QStyleOptionViewItem>

namespace TalvoGUIToolkit {

// The twin of CTableView on the Adaptable base: a flat table whose columns share the width within
// their limits, with no indentation or root decoration, alternating row colours, no grid line, and
// a single left press opens the editor of a cell whose item flags (role 255) mark it editable,
// provided the edit triggers include `QAbstractItemView::DoubleClicked`.
class TALVOGUITOOLKIT_EXPORT CTableViewAdaptable : public CAbstractItemViewAdaptable
{
    Q_OBJECT

public:
    explicit CTableViewAdaptable(QWidget* parent = nullptr);
    ~CTableViewAdaptable() override;

    // Sets the pixmap margin of an Adaptable table delegate; another delegate is left alone.
    void SetPixmapMargin(int margin);
    // The view's default item option.
    QStyleOptionViewItem GetViewOptions();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TABLEVIEWADAPTABLE_H
