#ifndef TALVOGUITOOLKIT_WIDGETS_HBOXLAYOUT_H
#define TALVOGUITOOLKIT_WIDGETS_HBOXLAYOUT_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/LayoutFunction.h"

#include <QtWidgets/QBoxLayout>

namespace TalvoGUIToolkit {

// A left-to-right box layout that inserts widgets, items and spacers in front of a given widget
// (at the end when that widget is not in the layout). Null arguments are ignored.
class TALVOGUITOOLKIT_EXPORT CHBoxLayout : public QBoxLayout, public CLayoutFunction
{
public:
    explicit CHBoxLayout(QWidget* parent);
    ~CHBoxLayout() override;

    void AddWidget(QWidget* widget);
    void InsertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment);
    void InsertWidget(QWidget* before, QWidget* widget, int stretch, Qt::Alignment alignment);
    // The layout takes over item.
    void AddItem(QLayoutItem* item, int stretch);
    void InsertItem(QWidget* before, QLayoutItem* item, int stretch);
    void InsertItem(int index, QLayoutItem* item);
    void InsertSpacerItem(QWidget* before, QSpacerItem* spacer);
    void AddLayout(QLayout* layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);
    int IndexOfItem(QLayoutItem* item) const;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_HBOXLAYOUT_H
