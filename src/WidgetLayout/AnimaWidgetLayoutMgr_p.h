#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMAWIDGETLAYOUTMGR_P_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMAWIDGETLAYOUTMGR_P_H

// Internal to the library: what the sources of CAnimaWidgetLayoutMgr share.

#include "WidgetLayout/AnimaWidgetLayoutMgr.h"
#include "WidgetLayout/GUIBaseWidget.h"
#include "WidgetLayout/GUIBaseWidget_p.h"
#include "controls/PendingEmits_p.h"

#include <QtCore/QRect>
#include <QtWidgets/QWidget>

#include <type_traits>

namespace TalvoGUIToolkit {

// Runs one operation of the manager with the signals it raises held until the outermost operation
// has ended; each is then sent while the manager still exists. Returns the operation's result, also
// when a slot deleted the manager.
template<typename Operation>
auto CAnimaWidgetLayoutMgr::Hold(Operation operation)
{
    using Result = decltype(operation());
    if constexpr (std::is_void_v<Result>) {
        m_pPendingEmits->Run(nullptr, [&operation] {
            operation();
            return true;
        });
    } else {
        Result result{};
        m_pPendingEmits->Run(nullptr, [&operation, &result] {
            result = operation();
            return true;
        });
        return result;
    }
}
namespace AnimaLayout {

// The container's count of relayouts under way; a container resize starts no relayout while it
// is not 0, so a relayout that resizes the container does not run itself again.
inline const char* const kRelayoutDepthProperty = "relayout_exec_deep";

inline int IdOf(const CGUIBaseWidget* widget)
{
    return widget ? widget->m_layoutElement.id : -1;
}

inline bool IsHostKind(WidgetType kind)
{
    return kind == WIDGET_TYPE_PLAY || kind == WIDGET_TYPE_OTHER;
}

// A cell that left the layout: position index, row, column and spans -1.
inline void ResetPlace(CGUIBaseWidget* widget)
{
    struLayoutElementData& element = widget->m_layoutElement;
    element.id = element.row = element.column = element.rowSpan = element.columnSpan = -1;
}

// The host hears that the cell closes before it loses its place (an idle cell reports its index).
inline void CloseAndReset(CGUIBaseWidget* widget)
{
    widget->ClosePlayWnd();
    ResetPlace(widget);
}

// The largest rectangle of the aspect in a container, and the space left beside or below it.
inline void GetLargestAspectSize(int width, int height, int aspectWidth, int aspectHeight, int& w, int& h,
                                 int& spareWidth, int& spareHeight)
{
    const qint64 fullWidthHeight = ScaledLength(width, aspectHeight, aspectWidth);
    if (fullWidthHeight <= height) {
        w = width;
        h = int(fullWidthHeight);
        spareWidth = 0;
        spareHeight = height - h;
        return;
    }
    // Narrower than the container: at most its width.
    h = height;
    w = int(ScaledLength(height, aspectWidth, aspectHeight));
    spareWidth = width - w;
    spareHeight = 0;
}

// Takes over the type text, position index, row, column and spans of `from`.
inline void CopyPlace(CGUIBaseWidget* to, const CGUIBaseWidget* from)
{
    to->m_layoutElement = from->m_layoutElement;
}

inline bool Covers(const CGUIBaseWidget* widget, int row, int column)
{
    const struLayoutElementData& e = widget->m_layoutElement;
    return row >= e.row && row < e.row + e.rowSpan && column >= e.column && column < e.column + e.columnSpan;
}

// Hidden and put at the container's centre with no size, so a later layout grows it from there.
inline void Collapse(QWidget* widget, const QWidget* container)
{
    widget->hide();
    if (container)
        widget->setGeometry(QRect(container->rect().center(), QSize(-1, -1)));
}

} // namespace AnimaLayout
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMAWIDGETLAYOUTMGR_P_H
