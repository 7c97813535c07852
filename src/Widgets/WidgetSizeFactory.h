#ifndef TALVOGUITOOLKIT_WIDGETS_WIDGETSIZEFACTORY_H
#define TALVOGUITOOLKIT_WIDGETS_WIDGETSIZEFACTORY_H

#include "TalvoGUIToolkitGlobal.h"

class QRect;
class QSize;
class QWidget;

namespace TalvoGUIToolkit {

// Shows a top-level widget normal, maximised or full screen without the native window states, and
// records the state in the widget's dynamic properties, so that any title bar, dialog or panel can
// restore what another one maximised:
// - "_scc_WidgetSizeFactory_" (int): 0 normal, 1 maximised to the available area, 2 full screen;
// - "_scc_WidgetGeometry_" (QRect): the normal geometry to restore, global; null once restored;
// - "_scc_WidgetMinimumSize_", "_scc_WidgetMaximumSize_" (QSize): the widget's own size limits,
//   saved with the geometry and put back by ShowNormal;
// - "MainWindowDefaultSize" (QSize, set by the host): the size to restore to when none is given.
// A mix-in: every operation acts on the widget passed in, never on the object itself.
class TALVOGUITOOLKIT_EXPORT CWidgetSizeFactory
{
public:
    CWidgetSizeFactory();
    CWidgetSizeFactory(const CWidgetSizeFactory& other);
    virtual ~CWidgetSizeFactory();
    CWidgetSizeFactory& operator=(const CWidgetSizeFactory& other);

    // Restores w; a size with a dimension below 1 means "no size given".
    void ShowNormal(QWidget* w, const QSize& size);
    // Covers the available area of w's screen with a fixed size.
    void ShowMaximized(QWidget* w);
    // Covers the whole screen of w with a fixed size.
    void ShowFullScreen(QWidget* w);
    bool IsMinimized(QWidget* w) const;
    bool IsMaximized(QWidget* w) const;
    bool IsFullScreen(QWidget* w) const;

protected:
    // With fix, the restored size is fixed again when the widget had a fixed size before it left the
    // normal state; a resizable widget gets its own limits back and stays resizable.
    void ShowNormal(QWidget* w, const QSize& size, bool fix);
    // fix: w is a window of its own and covers its screen exactly at a fixed size. Otherwise w
    // covers the screen of its parent 1 pixel beyond every edge and stays resizable.
    void ShowFullScreen(QWidget* w, bool fix);

private:
    void SetWidgetSize(QWidget* w, const QSize& size, bool fix);
    void SetWidgetGeometry(QWidget* w, const QRect& rect, bool fix);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_WIDGETSIZEFACTORY_H
