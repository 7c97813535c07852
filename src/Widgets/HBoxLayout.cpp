/*
 * A horizontal QBoxLayout whose methods check their pointers and then forward to the Qt calls. The
 * overloads that take a widget to insert before turn it into an index with indexOf, and those that
 * set a stretch on an item look the item up again through CLayoutFunction.
 */
#include "Widgets/HBoxLayout.h"

namespace TalvoGUIToolkit {

CHBoxLayout::CHBoxLayout(QWidget* parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent)
{
}

CHBoxLayout::~CHBoxLayout() = default;

void CHBoxLayout::AddWidget(QWidget* widget)
{
    if (widget)
        addWidget(widget, 0, Qt::Alignment());
}

void CHBoxLayout::InsertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (widget)
        insertWidget(index, widget, stretch, alignment);
}

void CHBoxLayout::InsertWidget(QWidget* before, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    // indexOf gives -1 for a widget that is not in this layout, and QBoxLayout appends on a
    // negative index.
    if (before && widget)
        insertWidget(indexOf(before), widget, stretch, alignment);
}

void CHBoxLayout::AddItem(QLayoutItem* item, int stretch)
{
    if (!item)
        return;
    addItem(item);
    // addItem returns no position, so the item is searched for before its stretch can be set.
    setStretch(IndexOfItem(item), stretch);
}

void CHBoxLayout::InsertItem(QWidget* before, QLayoutItem* item, int stretch)
{
    if (!before || !item)
        return;
    insertItem(indexOf(before), item);
    // The lookup after insertion also covers an item that was appended because before was not
    // found.
    setStretch(IndexOfItem(item), stretch);
}

void CHBoxLayout::InsertItem(int index, QLayoutItem* item)
{
    if (item)
        insertItem(index, item);
}

void CHBoxLayout::InsertSpacerItem(QWidget* before, QSpacerItem* spacer)
{
    if (before && spacer)
        insertSpacerItem(indexOf(before), spacer);
}

void CHBoxLayout::AddLayout(QLayout* layout)
{
    if (layout)
        addLayout(layout, 0);
}

void CHBoxLayout::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(left, top, right, bottom);
}

void CHBoxLayout::SetLayoutSpacing(int spacing)
{
    setSpacing(spacing);
}

int CHBoxLayout::IndexOfItem(QLayoutItem* item) const
{
    return CLayoutFunction::IndexOfItem(this, item);
}

} // namespace TalvoGUIToolkit
