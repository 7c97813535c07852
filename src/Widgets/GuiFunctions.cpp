/*
 * Helper functions that load pictures, build window masks, place windows on screens, search parent
 * chains, format byte counts and wait. The shared state is two caches: QStringCovertPixmap uses
 * Qt's process-wide QPixmapCache, while GetHighDpiSvgPixmap, and GetHighDpiSvgIcon through it, use
 * the one in SvgPixmapCache. The placement functions take their screen rectangles from CScreens.
 * The mask builders differ only in the strips and corner flags they hand to RoundedRegion. Pixmaps
 * and widgets belong to the GUI thread, so the functions that touch them do too.
 */
#include "Widgets/GuiFunctions.h"
#include "Widgets/GuiFunctions_p.h"

#include "Core/Screens.h"

#include <QtCore/QCache>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QModelIndex>
#include <QtCore/QThread>
#include <QtCore/QtMath>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <iterator>

namespace TalvoGUIToolkit {

namespace {

// Rendered SVG pixmaps, in kilobytes: enough for the icons of every row of a large tree, as they
// share a handful of paths and sizes.
constexpr int kSvgCacheKilobytes = 4096;
// The pause between two passes of qWait.
constexpr unsigned long kWaitSliceMs = 10;
// Qt::Window | 0x8: the bits that Qt::Popup, Qt::Tool, Qt::ToolTip and Qt::SplashScreen share.
constexpr int kPopupLikeMask = Qt::Popup;

struct FileSizeUnit
{
    const char* name;
    unsigned long long divisor;
};
// Must stay in descending order with the divisor 1 last: GetFileSize takes the first entry the
// count reaches and falls back to the last one.
constexpr FileSizeUnit kFileSizeUnits[] = {
    {"TB", 1ULL << 40}, {"GB", 1ULL << 30}, {"MB", 1ULL << 20}, {"KB", 1ULL << 10}, {"bytes", 1},
};

// Built on first use. There is no lock around it, so callers stay on the GUI thread.
QCache<QString, QPixmap>& SvgPixmapCache()
{
    static QCache<QString, QPixmap> cache(kSvgCacheKilobytes);
    return cache;
}

// Bit flags, so that RoundedRegion can take a set of corners in one int.
enum RoundedCorner { TopLeftCorner = 0x1, TopRightCorner = 0x2, BottomLeftCorner = 0x4, BottomRightCorner = 0x8 };

// The two rectangles united with an ellipse of the radius in each of the given corners.
QRegion RoundedRegion(const QRect& rect, int radius, const QRect& first, const QRect& second, int corners)
{
    QRegion region;
    region += first;
    region += second;
    // The bounding square of a corner circle. It is moved from corner to corner, and only the
    // quarter outside both strips adds anything to the region.
    QRect square(rect.topLeft(), QSize(2 * radius, 2 * radius));
    if (corners & TopLeftCorner)
        region += QRegion(square, QRegion::Ellipse);
    if (corners & TopRightCorner) {
        square.moveTopRight(rect.topRight());
        region += QRegion(square, QRegion::Ellipse);
    }
    if (corners & BottomLeftCorner) {
        square.moveBottomLeft(rect.bottomLeft());
        region += QRegion(square, QRegion::Ellipse);
    }
    if (corners & BottomRightCorner) {
        square.moveBottomRight(rect.bottomRight());
        region += QRegion(square, QRegion::Ellipse);
    }
    return region;
}

} // namespace

QString GetTargetPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetResources()
{
    return GetTargetPath();
}

QString GetTargetPathFile(const QString& file)
{
    return QFileInfo(file).isRelative() ? GetTargetPath() + file : file;
}

QString ParsePathName(QString path)
{
    return path;
}

QPixmap QStringCovertPixmap(const QString& path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    // Ordered dithering for colour and alpha applies where the pixmap format holds less than the
    // image.
    pixmap = QPixmap::fromImage(QImage(path), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (pixmap.isNull())
        return QPixmap();
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QPixmap GetHighDpiSvgPixmap(const QString& path, const QSize& size)
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a QGuiApplication there is no ratio to ask for, so one device pixel per logical
    // pixel is assumed.
    const qreal ratio = app ? app->devicePixelRatio() : 1.0;
    // The ratio is part of the key, so a changed ratio renders afresh instead of returning a
    // pixmap of the wrong density.
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(ratio);
    QCache<QString, QPixmap>& cache = SvgPixmapCache();
    if (const QPixmap* cached = cache.object(key))
        return *cached;

    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QPixmap();
    // As Qt's SVG icon engine sizes it: the SVG's own size, fitted into the asked one.
    QSize logicalSize = renderer.defaultSize();
    if (size.width() >= 0 && size.height() >= 0)
        logicalSize.scale(size, Qt::KeepAspectRatio);
    // A zero width or height ends here, before a painter is opened on an empty image.
    if (logicalSize.isEmpty())
        return QPixmap();
    // Rendered at device pixels and marked here, so the result does not hang on
    // Qt::AA_UseHighDpiPixmaps.
    QImage image(logicalSize * ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show through wherever the SVG paints
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    // The cost in kilobytes: 32 x 32 device pixels at 32 bits make 4096 bytes, so 4. Tiny pixmaps
    // count as 1. The upper bound keeps the cost inside int yet above the cache limit, and QCache
    // deletes such an object at once. That is why a copy is inserted and the local pixmap
    // returned.
    const qint64 kilobytes = qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 / 1024;
    cache.insert(key, new QPixmap(pixmap), int(qBound<qint64>(1, kilobytes, kSvgCacheKilobytes + 1)));
    return pixmap;
}

QIcon GetHighDpiSvgIcon(const QString& normalPath, const QString& selectedPath, const QSize& size)
{
    QIcon icon;
    icon.addPixmap(GetHighDpiSvgPixmap(normalPath, size), QIcon::Normal, QIcon::Off);
    icon.addPixmap(GetHighDpiSvgPixmap(selectedPath, size), QIcon::Selected, QIcon::Off);
    return icon;
}

// One strip leaves out the side columns, the other the top and bottom rows, so only the corner
// squares stay open for the circles. For 100 x 40 at the origin with radius 8, the strips cover x
// 8 to 91 and y 8 to 31.
QRegion RoundedRect(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, rect.adjusted(radius, 0, -radius, 0), rect.adjusted(0, radius, 0, -radius),
                         TopLeftCorner | TopRightCorner | BottomLeftCorner | BottomRightCorner);
}

// The first strip reaches the right edge at full height, which keeps the right corners square.
QRegion RoundedLeftRect(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, rect.adjusted(radius, 0, 0, 0), rect.adjusted(0, radius, 0, -radius),
                         TopLeftCorner | BottomLeftCorner);
}

QRegion RoundedRightRect(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, rect.adjusted(0, 0, -radius, 0), rect.adjusted(0, radius, 0, -radius),
                         TopRightCorner | BottomRightCorner);
}

// The first strip spans the full width from the radius down to the bottom edge, which keeps the
// bottom corners square.
QRegion RoundedTopRect(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, rect.adjusted(0, radius, 0, 0), rect.adjusted(radius, 0, -radius, 0),
                         TopLeftCorner | TopRightCorner);
}

// Compares rows only, so indexes with the same row under different parents or in different columns
// count as equal.
bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() < b.row();
}

QString ParseUrl(const QString& url)
{
    // The replacement runs after the text is inserted, so it converts the outer pair and those
    // inside alike: a&quot;b becomes "a"b".
    return QStringLiteral("&quot;%1&quot;").arg(url).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

QPoint GetAvailablePoint(QPoint point)
{
    const QVector<CScreenRects> screens = CScreens::All();
    if (screens.isEmpty())
        return point;
    // All screens are tried before clamping, so a point that is already usable on any of them is
    // not moved.
    for (const CScreenRects& screen : screens) {
        if (screen.availableGeometry.contains(point))
            return point;
    }
    // Like QDesktopWidget::screenNumber: the screen under the point, else the first one.
    const int index = std::max(0, CScreens::ScreenNumber(point));
    const QRect available = screens.at(index).availableGeometry;
    // QRect's right and bottom are the last pixels inside. With an available bottom of 1039, a y
    // of 1060 becomes 1039.
    point.setX(qBound(available.left(), point.x(), available.right()));
    point.setY(qBound(available.top(), point.y(), available.bottom()));
    return point;
}

QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget)
{
    QRect result(GetAvailablePoint(rect.topLeft()), rect.size());
    const QRect screen = CScreens::ScreenGeometry(CScreens::ScreenNumber(widget));
    if (screen.isNull())
        return result;
    // Shifts the left edge by the overhang. With a screen right of 1919, a left of 1800 and a
    // width of 200, right is 1999 and left becomes 1719. setLeft leaves the right edge alone, so
    // the width changes.
    if (result.right() + 1 > screen.right())
        result.setLeft(result.left() + screen.right() - result.right() - 1);
    if (result.bottom() + 1 > screen.bottom())
        result.setTop(result.top() + screen.bottom() - result.bottom() - 1);
    return result;
}

QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup)
{
    if (!popup)
        return QRect();
    // Applies pending layout changes first, so the size read below is current even before the
    // pop-up is shown.
    if (QLayout* layout = popup->layout())
        layout->activate();
    const int w = popup->rect().width();
    const int h = popup->rect().height();
    QRect result(anchor.bottomLeft(), QSize(w, h));

    const QRect screen = CScreens::ScreenGeometry(std::max(0, CScreens::ScreenNumber(anchor.center())));
    if (screen.isNull())
        return result;

    int top = anchor.bottom();
    // It flips only when there is room above. For an anchor from 1000 to 1029, a height of 200 and
    // a screen from 0 to 1079, 1229 is too low and 800 fits, so top is 800. When neither side
    // fits, it stays below.
    if (anchor.bottom() + h > screen.bottom() && anchor.top() - h >= screen.top())
        top = anchor.top() - h;
    const int x = std::max(anchor.left(), screen.left());
    const int left = x + w > screen.right() ? screen.right() - w : x;
    result.setLeft(left);
    result.setTop(top);
    return result;
}

QWidget* GetParentWindow(QObject* object)
{
    for (QObject* current = object; current; current = current->parent()) {
        if (!current->isWidgetType())
            continue;
        QWidget* widget = static_cast<QWidget*>(current);
        // The whole mask must match, since ordinary windows and dialogs also carry the Qt::Window
        // bit.
        if ((widget->windowFlags() & kPopupLikeMask) != kPopupLikeMask)
            return widget;
    }
    return nullptr;
}

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    const bool anyClass = !className || !*className;
    for (QWidget* current = widget; current; current = current->parentWidget()) {
        // inherits also matches subclasses of className. The walk continues past a rejected window
        // to its parent, such as from a dialog to its owner.
        if (current->isWindow() && (anyClass || !current->inherits(className)))
            return current;
    }
    return nullptr;
}

void MoveToScreenCenter(QWidget* widget)
{
    if (!widget)
        return;
    const QRect screen = CScreens::ScreenGeometry(CScreens::ScreenNumber(widget));
    if (screen.isNull())
        return;
    // move takes parent coordinates for a child widget, so these screen coordinates suit a
    // top-level window.
    widget->move(screen.left() + (screen.width() - widget->width()) / 2,
                 screen.top() + (screen.height() - widget->height()) / 2);
}

QString GetFileSize(unsigned long long bytes, const QString& unit, int precision)
{
    const double eps = 1.0 / qPow(10.0, precision);
    // The smallest value shown for a non-zero count, and 0 for a zero count. One byte in "MB" with
    // two decimals gives 0.01 instead of 0.00.
    const double floor = std::min(static_cast<double>(bytes), eps);

    // A unit given by name wins; otherwise the largest one the count reaches.
    const FileSizeUnit* chosen = std::find_if(std::begin(kFileSizeUnits), std::end(kFileSizeUnits),
                                              [&unit](const FileSizeUnit& u) { return unit == QLatin1String(u.name); });
    if (chosen == std::end(kFileSizeUnits)) {
        chosen = std::find_if(std::begin(kFileSizeUnits), std::end(kFileSizeUnits),
                              [bytes](const FileSizeUnit& u) { return bytes >= u.divisor; });
        // Only a count of 0 reaches no unit at all; it is shown in bytes.
        if (chosen == std::end(kFileSizeUnits))
            chosen = std::end(kFileSizeUnits) - 1;
    }

    const QLocale locale;
    const QString name = QLatin1String(chosen->name);
    // Bytes are whole, so precision is not used here.
    if (chosen->divisor == 1)
        return QStringLiteral("%1 %2").arg(locale.toString(static_cast<qulonglong>(bytes)), name);
    const double value = std::max(static_cast<double>(bytes) / static_cast<double>(chosen->divisor), floor);
    return QStringLiteral("%1 %2").arg(locale.toString(value, 'f', precision), name);
}

int GetTimeZoneOffset()
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

void qWait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        // Returns early once no events are pending; the sleep after it keeps the loop from
        // spinning. A slow handler or the last sleep can stretch the wait beyond ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        QThread::msleep(kWaitSliceMs);
    } while (timer.elapsed() < ms);
}

void qSleep(int ms)
{
    // A negative value cast to unsigned long would become an enormous sleep.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace TalvoGUIToolkit
