/*
 * Stateless helpers that walk a layout's direct items by index; items inside nested layouts are
 * not searched.
 */
#include "Widgets/LayoutFunction.h"

#include <QtWidgets/QLayout>

namespace TalvoGUIToolkit {

CLayoutFunction::CLayoutFunction() = default;

CLayoutFunction::CLayoutFunction(const CLayoutFunction& other) = default;

CLayoutFunction& CLayoutFunction::operator=(const CLayoutFunction& other) = default;

CLayoutFunction& CLayoutFunction::operator=(CLayoutFunction&& other) = default;

int CLayoutFunction::IndexOfItem(const QLayout* layout, QLayoutItem* item)
{
    if (!layout)
        return -1;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i) == item)
            return i;
    }
    return -1;
}

QLayoutItem* CLayoutFunction::TakeItem(QLayout* layout, const QWidget* widget)
{
    // A null widget would match the first spacer or sub-layout.
    if (!layout || !widget)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        // widget() is null for spacers and sub-layouts, so they are passed over. Returning at once
        // matters, as takeAt shifts the later items.
        if (layout->itemAt(i)->widget() == widget)
            return layout->takeAt(i);
    }
    return nullptr;
}

void CLayoutFunction::RemoveAllItem(QLayout* layout)
{
    if (!layout)
        return;
    // Index 0 is taken each time because the rest move up; takeAt returns null once the layout is
    // empty.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

} // namespace TalvoGUIToolkit
