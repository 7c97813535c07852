#ifndef TALVOGUITOOLKIT_WIDGETS_TOOLTIP_H
#define TALVOGUITOOLKIT_WIDGETS_TOOLTIP_H

#include "TalvoGUIToolkitGlobal.h"

class QFont;
class QPalette;
class QPoint;
class QRect;
class QString;
class QWidget;

namespace TalvoGUIToolkit {

class CToolLabel;

// The library's own tool tip: one tip window that shows a text near a global position, stays while
// the pointer is inside a given rectangle of a given widget, and goes away 300 ms after it is hidden,
// when its display time runs out (8 s, 40 ms more for each character beyond the hundredth), or at
// once when any window of the application is activated or deactivated.
class TALVOGUITOOLKIT_EXPORT CToolTip
{
public:
    CToolTip() = delete;

    // pos is global; rect, in w's coordinates, keeps the tip alive while the pointer is inside it
    // (a non-null rect needs a widget). An empty text hides a shown tip after 300 ms. A shown tip is
    // left alone when the text and widget are the same and the pointer is still in the rectangle;
    // otherwise it takes the new text and moves to pos.
    static void ShowText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect);
    static void ShowText(const QPoint& pos, const QString& text, QWidget* w);
    // The tip goes away 300 ms later.
    static void HideText();
    // Hides a visible tip at once, without deleting it.
    static void HideTipImmediately();
    static bool IsVisible();
    // Empty when there is no tip window.
    static QString Text();
    static QPalette Palette();
    // Also applied to the current tip window.
    static void SetPalette(const QPalette& palette);
    static QFont Font();
    // Process-wide: the application font of the tip windows, the current one included.
    static void SetFont(const QFont& font);

private:
    friend class CToolLabel;
    static CToolLabel* s_pToolLabel;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_TOOLTIP_H
