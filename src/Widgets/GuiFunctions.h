#ifndef TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_H
#define TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>

class QModelIndex;
class QObject;
class QWidget;

namespace TalvoGUIToolkit {

// The application directory followed by "/".
TALVOGUITOOLKIT_EXPORT QString GetTargetPath();
// The same as GetTargetPath().
TALVOGUITOOLKIT_EXPORT QString GetResources();
// A relative file name resolved under GetTargetPath(); an absolute one unchanged.
TALVOGUITOOLKIT_EXPORT QString GetTargetPathFile(const QString& file);
// The path unchanged.
TALVOGUITOOLKIT_EXPORT QString ParsePathName(QString path);

// The picture at the path through the process-wide QPixmapCache, keyed by the path. A file that is
// missing or unreadable gives a null pixmap and is not cached, so a later call tries again.
TALVOGUITOOLKIT_EXPORT QPixmap QStringCovertPixmap(const QString& path);
// An SVG rendered at the size times the application's device-pixel ratio and marked with that ratio;
// a negative width or height stands for the SVG's own size, and another size keeps the SVG's aspect
// ratio as QIcon does. Null for a missing or broken file. Results are cached by path, size and ratio.
TALVOGUITOOLKIT_EXPORT QPixmap GetHighDpiSvgPixmap(const QString& path, const QSize& size);
// An icon of two SVG pixmaps at one size: the first path for QIcon::Normal, the second for QIcon::Selected.
TALVOGUITOOLKIT_EXPORT QIcon GetHighDpiSvgIcon(const QString& normalPath, const QString& selectedPath,
                                               const QSize& size);

// Window-mask regions of the rectangle with rounded corners of the given radius.
TALVOGUITOOLKIT_EXPORT QRegion RoundedRect(const QRect& rect, int radius);
TALVOGUITOOLKIT_EXPORT QRegion RoundedLeftRect(const QRect& rect, int radius);
TALVOGUITOOLKIT_EXPORT QRegion RoundedRightRect(const QRect& rect, int radius);
TALVOGUITOOLKIT_EXPORT QRegion RoundedTopRect(const QRect& rect, int radius);

// Orders index lists by row.
TALVOGUITOOLKIT_EXPORT bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b);
// The text in double quotes, with every "&quot;" in it turned into a double quote.
TALVOGUITOOLKIT_EXPORT QString ParseUrl(const QString& url);

// The point unchanged when the available area of any screen holds it; otherwise clamped into the
// available area of the screen whose full geometry holds it (the first screen when none does).
TALVOGUITOOLKIT_EXPORT QPoint GetAvailablePoint(QPoint point);
// A rectangle of the rect's size whose top-left stays on the screen of the widget. Only the top-left
// is meaningful: the right and bottom edges are not moved with it.
TALVOGUITOOLKIT_EXPORT QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget);
// The top-left for the pop-up under the anchor (global coordinates) on the screen that holds the
// anchor's centre: below the anchor, overlapping its last row, or above it when it would pass the
// screen's bottom and fits above; kept inside the screen horizontally. Only the top-left is meaningful.
// A null rectangle for a null pop-up.
TALVOGUITOOLKIT_EXPORT QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup);
// The first widget up the parent chain, the object itself included, that is not a pop-up, tool,
// tool-tip or splash-screen window; null when there is none.
TALVOGUITOOLKIT_EXPORT QWidget* GetParentWindow(QObject* object);
// The nearest window, the widget itself included, that does not inherit className (any window when
// className is null or empty); null when there is none.
TALVOGUITOOLKIT_EXPORT QWidget* GetIndependentWindow(QWidget* widget, const char* className);
// Centres the widget on the screen that holds it (frame not counted).
TALVOGUITOOLKIT_EXPORT void MoveToScreenCenter(QWidget* widget);

// A byte count as text in the unit "TB", "GB", "MB", "KB" or "bytes", or in the largest unit the
// count reaches when the unit is none of these, with the given number of decimals. A non-zero count
// never shows as zero. Formatted with the default QLocale.
TALVOGUITOOLKIT_EXPORT QString GetFileSize(unsigned long long bytes, const QString& unit, int precision);

// Processes events for at least ms milliseconds, one pass at least, so the interface stays responsive.
// GUI thread only: it can re-enter the caller's handlers.
TALVOGUITOOLKIT_EXPORT void qWait(int ms);
// Blocks the calling thread for ms milliseconds; a negative value does not block.
TALVOGUITOOLKIT_EXPORT void qSleep(int ms);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_H
