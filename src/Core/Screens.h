#ifndef TALVOGUITOOLKIT_CORE_SCREENS_H
#define TALVOGUITOOLKIT_CORE_SCREENS_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QRect>
#include <QtCore/QVector>

class QPoint;
class QWidget;

namespace TalvoGUIToolkit {

// One monitor as the placement code sees it.
struct TALVOGUITOOLKIT_EXPORT CScreenRects
{
    QRect geometry;          // the whole screen
    QRect availableGeometry; // without task bars
};

// The screens every placement rule of the library reads. By default they come from QScreen, in
// QGuiApplication::screens() order; SetOverride lays out other monitors (tests, kiosks).
class TALVOGUITOOLKIT_EXPORT CScreens
{
public:
    static QVector<CScreenRects> All();
    // Index of the first screen whose geometry contains the point, or -1.
    static int ScreenNumber(const QPoint& point);
    // Index of the screen that holds most of the widget's window (its centre first), 0 when none does,
    // -1 when there is no screen at all.
    static int ScreenNumber(const QWidget* widget);
    // The screen's rectangles; null rectangles for an index out of range.
    static QRect ScreenGeometry(int index);
    static QRect AvailableGeometry(int index);

    static void SetOverride(const QVector<CScreenRects>& screens);
    static void ResetOverride();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_SCREENS_H
