/*
 * Exercises the widget helpers for paths, pictures, regions, screen placement, window lookup, size
 * texts, time zone and waiting, mostly as Qt Test slots fed by rows from a matching _data slot.
 * The custom main fixes the scale factor before QApplication exists, and initTestCase checks that
 * ratio and switches the default locale, which cleanupTestCase puts back. Picture tests write
 * files into one shared temporary directory and meet the process-wide pixmap cache, so file names
 * must stay distinct between tests. Placement tests install a screen layout for their own scope,
 * and their expected coordinates are worked out from that layout.
 */
#include "Widgets/GuiFunctions.h"
#include "Widgets/GuiFunctions_p.h"

#include "ScopedScreens.h"
#include "ScopedTimeZone.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPixmapCache>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>


#include <time.h>

using namespace TalvoGUIToolkit;

using RegionFunction = QRegion (*)(const QRect&, int);
// QTest::addColumn and QFETCH store values in a QVariant-like form keyed by metatype, so a
// function pointer and Qt::WindowType must be declared before they can be column types.
Q_DECLARE_METATYPE(RegionFunction)
Q_DECLARE_METATYPE(Qt::WindowType)

namespace {

// Every test runs on a screen of this device-pixel ratio, set before the application starts.
constexpr qreal kDevicePixelRatio = 2.0;

// Writes a one-rectangle SVG of the given size and colour, so a rendered picture can be checked by
// its centre pixel. Both %1 markers take the width and both %2 markers the height, because arg()
// replaces each occurrence of the lowest marker. A failed open marks the test as failed but
// returns from this helper alone; the calling slot carries on. The file is closed, and so fully
// written, when the function returns.
void WriteSvg(const QString& path, const QSize& size, const char* colour)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                              "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/></svg>")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(QLatin1String(colour))
                   .toUtf8());
}

// Qt's SVG renderer reports a file it cannot open.
void ExpectMissingSvgWarning(const QString& fileName)
{
    // Covers one message per call, so call it once for each warning expected and before the code
    // that emits it. The test also fails if the warning never comes, which makes it a proof that
    // the file was really tried. The name is escaped because its dot would otherwise match any
    // character.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open file '.*/%1'")
                                                              .arg(QRegularExpression::escape(fileName))));
}

// Works in device pixels: a 16 x 16 logical pixmap at ratio 2 is a 32 x 32 image, read at (16,
// 16). The pixmap must not be null, as a null image has no pixel to read.
QRgb CentrePixel(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace

class tst_GuiFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void shouldResolvePathsUnderApplicationDirectory();
    void shouldCacheConvertedPixmapsOfReadableFilesOnly();
    void shouldRenderSvgAtDevicePixelRatio_data();
    void shouldRenderSvgAtDevicePixelRatio();
    void shouldServeRepeatedSvgPixmapsFromCache();
    void shouldGiveNullSvgPixmapForMissingFile();
    void shouldBuildSvgIconForNormalAndSelectedModes();
    void shouldRoundCorners_data();
    void shouldRoundCorners();
    void shouldQuoteUrl_data();
    void shouldQuoteUrl();

    void shouldKeepPointOnAvailableArea_data();
    void shouldKeepPointOnAvailableArea();
    void shouldLeavePointAloneWithoutScreens();
    void shouldKeepGeometryTopLeftOnWidgetScreen_data();
    void shouldKeepGeometryTopLeftOnWidgetScreen();
    void shouldPlacePopupAtAnchorBorder_data();
    void shouldPlacePopupAtAnchorBorder();
    void shouldActivatePopupLayoutBeforeMeasuring();
    void shouldMoveToCentreOfOwnScreen_data();
    void shouldMoveToCentreOfOwnScreen();

    void shouldSkipPopupLikeWindowsForParentWindow_data();
    void shouldSkipPopupLikeWindowsForParentWindow();
    void shouldFindParentWindowOfMenuButton();
    void shouldFindIndependentWindow();

    void shouldFormatFileSize_data();
    void shouldFormatFileSize();
    void shouldMeasureTimeZoneOffset_data();
    void shouldMeasureTimeZoneOffset();

    void shouldProcessEventsWhileWaiting_data();
    void shouldProcessEventsWhileWaiting();
    void shouldSleepForGivenTime();

private:
    // Shared by the picture tests and deleted with this object. Pixmaps stay cached after their
    // file is gone, so reusing a name at the same size could return the picture of an earlier row.
    QTemporaryDir m_dir;
    // Default locale found at the start, kept so that cleanupTestCase can restore it.
    QLocale m_oldLocale;
};

// A failure here keeps Qt Test from running the other slots, which is right because the SVG sizes
// are computed from the ratio. The US English locale gives the comma grouping and decimal point
// that the file size rows expect, whatever the machine is set to.
void tst_GuiFunctions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(qApp->devicePixelRatio(), kDevicePixelRatio);
    m_oldLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_GuiFunctions::cleanupTestCase()
{
    QLocale::setDefault(m_oldLocale);
}

// A relative name is joined to the application directory, while an absolute path and a ":/"
// resource path come back unchanged. GetTargetPath ends in a slash, so callers can append a name
// directly. ParsePathName must leave a drive letter and a space as they are.
void tst_GuiFunctions::shouldResolvePathsUnderApplicationDirectory()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QCOMPARE(GetTargetPath(), appDir + QStringLiteral("/"));
    QCOMPARE(GetResources(), GetTargetPath());
    QCOMPARE(GetTargetPathFile(QStringLiteral("NoPicture.png")), appDir + QStringLiteral("/NoPicture.png"));
    QCOMPARE(GetTargetPathFile(QStringLiteral("skin/a.png")), appDir + QStringLiteral("/skin/a.png"));
    QCOMPARE(GetTargetPathFile(QStringLiteral("/opt/talvo/a.png")), QStringLiteral("/opt/talvo/a.png"));
    QCOMPARE(GetTargetPathFile(QStringLiteral(":/Brisel/a.png")), QStringLiteral(":/Brisel/a.png"));
    QCOMPARE(ParsePathName(QStringLiteral("C:/a b/c")), QStringLiteral("C:/a b/c"));
}

void tst_GuiFunctions::shouldCacheConvertedPixmapsOfReadableFilesOnly()
{
    // Given a picture that exists and one that does not yet
    const QString path = m_dir.filePath(QStringLiteral("cached.png"));
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
    const QString later = m_dir.filePath(QStringLiteral("later.png"));

    // When the first is loaded and its file then removed
    const QPixmap first = QStringCovertPixmap(path);
    // With the file gone, a second load from disk would fail, so a non-null result has to come
    // from memory. Equal cache keys then show that both pixmaps share the same data.
    QVERIFY(QFile::remove(path));
    const QPixmap second = QStringCovertPixmap(path);

    // Then the second call comes from the cache
    QCOMPARE(first.size(), QSize(8, 6));
    QVERIFY(!second.isNull());
    QCOMPARE(second.cacheKey(), first.cacheKey());

    // And a missing file gives a null pixmap and leaves nothing behind, so it loads once it exists
    QVERIFY(QStringCovertPixmap(later).isNull());
    QPixmap found;
    // A null pixmap stored under this path would be served again after the file is written, and
    // the last comparison would fail.
    QVERIFY(!QPixmapCache::find(later, &found));
    QVERIFY(image.save(later));
    QCOMPARE(QStringCovertPixmap(later).size(), QSize(8, 6));
}

// Sizes in the rows are logical; the test multiplies them by the ratio. Each row has its own file
// name because the cache outlives a row.
void tst_GuiFunctions::shouldRenderSvgAtDevicePixelRatio_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("ownSize");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expectedLogical");

    QTest::newRow("given size") << "given.svg" << QSize(24, 24) << QSize(16, 16) << QSize(16, 16);
    // The picture is fitted inside the request: the scale is min(16/40, 16/20) = 0.4, so 40 x 20
    // becomes 16 x 8 and not a padded 16 x 16.
    QTest::newRow("other size keeps aspect ratio") << "aspect.svg" << QSize(40, 20) << QSize(16, 16)
                                                   << QSize(16, 8);
    QTest::newRow("own size") << "own.svg" << QSize(24, 12) << QSize(-1, -1) << QSize(24, 12);
    // One negative side discards the whole request. The valid 50 is not used as a width to scale
    // to; the result is the file's own 30 x 10.
    QTest::newRow("negative height means own size") << "own-h.svg" << QSize(30, 10) << QSize(50, -1)
                                                    << QSize(30, 10);
    QTest::newRow("negative width means own size") << "own-w.svg" << QSize(10, 30) << QSize(-1, 50)
                                                   << QSize(10, 30);
}

void tst_GuiFunctions::shouldRenderSvgAtDevicePixelRatio()
{
    QFETCH(QString, file);
    QFETCH(QSize, ownSize);
    QFETCH(QSize, requested);
    QFETCH(QSize, expectedLogical);
    const QString path = m_dir.filePath(file);
    WriteSvg(path, ownSize, "#00ff00");

    const QPixmap pixmap = GetHighDpiSvgPixmap(path, requested);

    QCOMPARE(pixmap.devicePixelRatio(), kDevicePixelRatio);
    // QPixmap::size() counts device pixels, so the 16 x 8 row must give 32 x 16 here. Without the
    // factor the pixmap would be drawn blurred or at half size.
    QCOMPARE(pixmap.size(), expectedLogical * kDevicePixelRatio);
    QCOMPARE(CentrePixel(pixmap), qRgb(0, 255, 0));
}

void tst_GuiFunctions::shouldServeRepeatedSvgPixmapsFromCache()
{
    // Given a resource SVG and a file SVG rendered once each
    const QString resource = QStringLiteral(":/Brisel/Public/Images/placeholder.svg");
    // The size (-1, -1) asks for the picture's own size, 16 x 16 for this resource, which is 32 x
    // 32 in device pixels.
    const QPixmap fromResource = GetHighDpiSvgPixmap(resource, QSize(-1, -1));
    QCOMPARE(fromResource.size(), QSize(16, 16) * kDevicePixelRatio);
    const QString path = m_dir.filePath(QStringLiteral("repeated.svg"));
    WriteSvg(path, QSize(20, 20), "#0000ff");
    const QPixmap first = GetHighDpiSvgPixmap(path, QSize(20, 20));

    // When the file goes away and the same pixmaps are asked again
    QVERIFY(QFile::remove(path));

    // Then they come back unchanged, while another size needs the file
    QCOMPARE(GetHighDpiSvgPixmap(resource, QSize(-1, -1)).cacheKey(), fromResource.cacheKey());
    QCOMPARE(GetHighDpiSvgPixmap(path, QSize(20, 20)).cacheKey(), first.cacheKey());
    // The requested size is part of what identifies a cached pixmap: 10 x 10 was never rendered,
    // so the removed file is read again, which warns and gives null.
    ExpectMissingSvgWarning(QStringLiteral("repeated.svg"));
    QVERIFY(GetHighDpiSvgPixmap(path, QSize(10, 10)).isNull());
}

// Failures are not remembered, so each call tries the file again and warns again. The icon call
// needs two expected warnings, one for the normal and one for the selected picture, even though
// both paths are the same. With neither picture loaded the icon stays null.
void tst_GuiFunctions::shouldGiveNullSvgPixmapForMissingFile()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.svg"));
    ExpectMissingSvgWarning(QStringLiteral("missing.svg"));
    QVERIFY(GetHighDpiSvgPixmap(missing, QSize(16, 16)).isNull());
    ExpectMissingSvgWarning(QStringLiteral("missing.svg"));
    QVERIFY(GetHighDpiSvgPixmap(missing, QSize(-1, -1)).isNull());
    ExpectMissingSvgWarning(QStringLiteral("missing.svg"));
    ExpectMissingSvgWarning(QStringLiteral("missing.svg"));
    QVERIFY(GetHighDpiSvgIcon(missing, missing, QSize(16, 16)).isNull());
}

// Different colours tell the modes apart; if the selected picture were not registered, QIcon would
// derive the selected look from the red one and the blue check would fail.
void tst_GuiFunctions::shouldBuildSvgIconForNormalAndSelectedModes()
{
    const QString normal = m_dir.filePath(QStringLiteral("normal.svg"));
    const QString selected = m_dir.filePath(QStringLiteral("selected.svg"));
    WriteSvg(normal, QSize(16, 16), "#ff0000");
    WriteSvg(selected, QSize(16, 16), "#0000ff");

    const QIcon icon = GetHighDpiSvgIcon(normal, selected, QSize(16, 16));

    QVERIFY(!icon.isNull());
    QCOMPARE(CentrePixel(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off)), qRgb(255, 0, 0));
    QCOMPARE(CentrePixel(icon.pixmap(QSize(16, 16), QIcon::Selected, QIcon::Off)), qRgb(0, 0, 255));
    // availableSizes reports device pixels, so the one entry is 32 x 32. A second entry would mean
    // that the icon holds an extra rendering for this mode.
    QCOMPARE(icon.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{QSize(16, 16) * kDevicePixelRatio});
}

void tst_GuiFunctions::shouldRoundCorners_data()
{
    QTest::addColumn<RegionFunction>("function");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("contained");

    // The typed constants give each streamed value exactly the column's type, which QTest checks
    // when a row is filled.
    const RegionFunction all = &RoundedRect;
    const RegionFunction left = &RoundedLeftRect;
    const RegionFunction right = &RoundedRightRect;
    const RegionFunction top = &RoundedTopRect;
    // The rectangle is (0, 0, 100 x 50) with radius 5.
    QTest::newRow("all: top edge middle") << all << QPoint(50, 0) << true;
    QTest::newRow("all: left edge middle") << all << QPoint(0, 25) << true;
    QTest::newRow("all: top-left corner cut") << all << QPoint(0, 0) << false;
    QTest::newRow("all: top-right corner cut") << all << QPoint(99, 0) << false;
    QTest::newRow("all: bottom-left corner cut") << all << QPoint(0, 49) << false;
    QTest::newRow("all: bottom-right corner cut") << all << QPoint(99, 49) << false;
    QTest::newRow("all: centre") << all << QPoint(50, 25) << true;
    // A QRect of width 100 starting at 0 ends at column 99, so x = 100 is the first column
    // outside. This is also why the far corner in the other rows is (99, 49).
    QTest::newRow("all: outside") << all << QPoint(100, 25) << false;
    QTest::newRow("left: top-left cut") << left << QPoint(0, 0) << false;
    QTest::newRow("left: bottom-left cut") << left << QPoint(0, 49) << false;
    QTest::newRow("left: top-right square") << left << QPoint(99, 0) << true;
    QTest::newRow("left: bottom-right square") << left << QPoint(99, 49) << true;
    QTest::newRow("right: top-right cut") << right << QPoint(99, 0) << false;
    QTest::newRow("right: bottom-right cut") << right << QPoint(99, 49) << false;
    QTest::newRow("right: top-left square") << right << QPoint(0, 0) << true;
    QTest::newRow("right: bottom-left square") << right << QPoint(0, 49) << true;
    QTest::newRow("top: top-left cut") << top << QPoint(0, 0) << false;
    QTest::newRow("top: top-right cut") << top << QPoint(99, 0) << false;
    QTest::newRow("top: bottom-left square") << top << QPoint(0, 49) << true;
    QTest::newRow("top: bottom-right square") << top << QPoint(99, 49) << true;
}

void tst_GuiFunctions::shouldRoundCorners()
{
    QFETCH(RegionFunction, function);
    QFETCH(QPoint, point);
    QFETCH(bool, contained);

    const QRegion region = function(QRect(0, 0, 100, 50), 5);

    QCOMPARE(region.contains(point), contained);
    // Rounding may take pixels from the corners but not move an edge, so the bounds remain the
    // full rectangle for each of the four functions.
    QCOMPARE(region.boundingRect(), QRect(0, 0, 100, 50));
}

// ParseUrl turns &quot; into a plain quote and wraps the result in quotes. Quotes inside are not
// escaped, so the second row ends in two of them, and an empty text still gives a pair.
void tst_GuiFunctions::shouldQuoteUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "http://host/a?b=c" << "\"http://host/a?b=c\"";
    QTest::newRow("entity inside") << "say &quot;hi&quot;" << "\"say \"hi\"\"";
    QTest::newRow("empty") << "" << "\"\"";
    // Text that looks like an arg() marker must survive; building the result with chained arg()
    // calls on the url could replace it.
    QTest::newRow("arg markers kept") << "%1%2" << "\"%1%2\"";
    QTest::newRow("entity is case-sensitive") << "&QUOT;" << "\"&QUOT;\"";
}

void tst_GuiFunctions::shouldQuoteUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(ParseUrl(url), expected);
}

void tst_GuiFunctions::shouldKeepPointOnAvailableArea_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("expected");

    // Primary 1920 x 1080 with its task bar below row 1039; second 1280 x 1024 at x -1280.
    QTest::newRow("inside primary") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("inside second at negative x") << QPoint(-100, 500) << QPoint(-100, 500);
    QTest::newRow("last available pixel") << QPoint(1919, 1039) << QPoint(1919, 1039);
    // Row 1060 belongs to the primary screen but not to its available area, so y is pulled up to
    // 1039 and x is kept.
    QTest::newRow("on the task bar") << QPoint(500, 1060) << QPoint(500, 1039);
    QTest::newRow("task bar corner") << QPoint(1919, 1079) << QPoint(1919, 1039);
    QTest::newRow("right of every screen") << QPoint(2500, 100) << QPoint(1919, 100);
    // A point on no screen is clamped to the primary, not to the nearest one. The second screen
    // ends at row 1023, so (-100, 1050) lies outside it and becomes (0, 1039), and (-1500, 300)
    // below becomes (0, 300) instead of (-1280, 300).
    QTest::newRow("below the second, off every screen") << QPoint(-100, 1050) << QPoint(0, 1039);
    QTest::newRow("left of every screen") << QPoint(-1500, 300) << QPoint(0, 300);
}

void tst_GuiFunctions::shouldKeepPointOnAvailableArea()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, expected);
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QCOMPARE(GetAvailablePoint(point), expected);
}

// With no screen to measure against, each function falls back to the unadjusted value instead of
// failing, and GetAvailableGeometry accepts a null widget. The pop-up keeps its plain place on the
// last row of the anchor, 0 + 20 - 1 = 19, with no flip or clamp.
void tst_GuiFunctions::shouldLeavePointAloneWithoutScreens()
{
    const ScopedScreens screens({});
    QCOMPARE(GetAvailablePoint(QPoint(-5000, 9000)), QPoint(-5000, 9000));
    const QRect rect(-5000, 9000, 10, 10);
    QCOMPARE(GetAvailableGeometry(rect, nullptr), rect);
    QWidget popup;
    popup.resize(50, 40);
    QCOMPARE(GetBorderAvailableGeometry(QRect(0, 0, 20, 20), &popup).topLeft(), QPoint(0, 19));
    QWidget window;
    window.move(7, 9);
    MoveToScreenCenter(&window);
    QCOMPARE(window.pos(), QPoint(7, 9));
}

// The limit is the last column or row minus the size. For x that is 1919 - 200 = 1719, which
// leaves one column free at the edge, since 1720 would also fit.
void tst_GuiFunctions::shouldKeepGeometryTopLeftOnWidgetScreen_data()
{
    QTest::addColumn<QPoint>("widgetPos");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("expectedTopLeft");

    QTest::newRow("fits") << QPoint(10, 10) << QRect(100, 100, 200, 100) << QPoint(100, 100);
    QTest::newRow("past the right") << QPoint(10, 10) << QRect(1850, 100, 200, 100) << QPoint(1719, 100);
    // The height limit comes from the full screen, 1079 - 100 = 979, not from the task bar's edge
    // at 1039.
    QTest::newRow("past the bottom, from the task bar") << QPoint(10, 10) << QRect(300, 1060, 200, 100)
                                                        << QPoint(300, 979);
    // The widget's position selects the screen, not the rectangle. This one reaches over to the
    // primary, but the widget is on the second monitor, whose last column is -1, so x becomes -1 -
    // 200 = -201.
    QTest::newRow("past the right of the second") << QPoint(-1000, 10) << QRect(-100, 100, 200, 100)
                                                  << QPoint(-201, 100);
}

void tst_GuiFunctions::shouldKeepGeometryTopLeftOnWidgetScreen()
{
    QFETCH(QPoint, widgetPos);
    QFETCH(QRect, rect);
    QFETCH(QPoint, expectedTopLeft);
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget widget;
    widget.setGeometry(QRect(widgetPos, QSize(100, 100)));

    QCOMPARE(GetAvailableGeometry(rect, &widget).topLeft(), expectedTopLeft);
}

// The pop-up starts on the anchor's last row, so the two overlap by one row: 100 + 30 - 1 = 129.
// It flips above when its bottom would pass the screen and there is room over the anchor; x is
// then clamped separately. The anchor decides the screen, since the pop-up itself is never moved
// to the second monitor.
void tst_GuiFunctions::shouldPlacePopupAtAnchorBorder_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("expectedTopLeft");

    // The pop-up is 200 x 100.
    QTest::newRow("below, on the anchor's last row") << QRect(100, 100, 150, 30) << QPoint(100, 129);
    // Below, it would reach 1029 + 100 = 1129, past 1079, so its top goes to 1000 - 100 = 900.
    QTest::newRow("flipped above at the bottom") << QRect(100, 1000, 150, 30) << QPoint(100, 900);
    // 949 + 100 = 1049 passes the available area, which ends at 1039, but not the screen, so there
    // is no flip.
    QTest::newRow("full geometry, task bar ignored") << QRect(100, 930, 150, 20) << QPoint(100, 949);
    // Below does not fit (1049 + 100 = 1149), but above would start at 50 - 100 = -50, off the
    // top, so the place below is kept although part of it is cut off.
    QTest::newRow("too tall to flip stays below") << QRect(100, 50, 150, 1000) << QPoint(100, 1049);
    QTest::newRow("clamped at the right") << QRect(1800, 100, 100, 30) << QPoint(1719, 129);
    // The anchor starts ten columns left of the second screen, yet that screen is still chosen,
    // and x is raised to its left edge at -1280.
    QTest::newRow("clamped at the left of the second") << QRect(-1290, 100, 60, 30) << QPoint(-1280, 129);
    // The second screen is shorter: 1019 + 100 = 1119 passes its last row 1023, so the top is 1000
    // - 100 = 900.
    QTest::newRow("flipped on the second") << QRect(-600, 1000, 100, 20) << QPoint(-600, 900);
    QTest::newRow("right edge of the second") << QRect(-150, 100, 100, 30) << QPoint(-201, 129);
}

void tst_GuiFunctions::shouldPlacePopupAtAnchorBorder()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, expectedTopLeft);
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(200, 100);

    QCOMPARE(GetBorderAvailableGeometry(anchor, &popup).topLeft(), expectedTopLeft);
    QCOMPARE(GetBorderAvailableGeometry(anchor, nullptr), QRect());
}

// A layout does not size a window that was never shown until it is activated. Measured before
// that, the pop-up would still have its default size and the flip would put it at the wrong
// height.
void tst_GuiFunctions::shouldActivatePopupLayoutBeforeMeasuring()
{
    // Given a pop-up whose size comes from its layout, never shown
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget popup(nullptr, Qt::Popup);
    auto* layout = new QVBoxLayout(&popup);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize makes the activated layout resize the pop-up itself to its size hint, here the
    // fixed 120 x 80 of the content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget;
    content->setFixedSize(120, 80);
    layout->addWidget(content);

    // When it is placed above an anchor at the bottom of the screen
    const QRect result = GetBorderAvailableGeometry(QRect(100, 1000, 150, 30), &popup);

    // Then its laid-out height is used
    QCOMPARE(popup.size(), QSize(120, 80));
    // 1029 + 80 passes 1079, so it flips to 1000 - 80 = 920.
    QCOMPARE(result.topLeft(), QPoint(100, 920));
}

// Centres on the full screen, task bar included: (1920 - 400) / 2 = 760 and (1080 - 300) / 2 =
// 390, where the available height of 1040 would give 370. For the odd size 759.5 and 389.5 lose
// their fraction.
void tst_GuiFunctions::shouldMoveToCentreOfOwnScreen_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("primary") << QPoint(10, 10) << QSize(400, 300) << QPoint(760, 390);
    QTest::newRow("odd size halves truncated") << QPoint(10, 10) << QSize(401, 301) << QPoint(759, 389);
    // The screen's own origin is added: -1280 + (1280 - 400) / 2 = -840, and (1024 - 300) / 2 =
    // 362.
    QTest::newRow("second monitor") << QPoint(-1000, 100) << QSize(400, 300) << QPoint(-840, 362);
    // A window that is too large is still centred and not clamped, so it starts off screen: (1920
    // - 2000) / 2 = -40 and (1080 - 1200) / 2 = -60.
    QTest::newRow("larger than the screen") << QPoint(10, 10) << QSize(2000, 1200) << QPoint(-40, -60);
}

void tst_GuiFunctions::shouldMoveToCentreOfOwnScreen()
{
    QFETCH(QPoint, start);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget window;
    window.setGeometry(QRect(start, size));

    MoveToScreenCenter(&window);

    QCOMPARE(window.pos(), expected);
    QCOMPARE(window.size(), size);
    // A null window must be accepted; the check is that the call returns.
    MoveToScreenCenter(nullptr);
}

// The window types are bit sets. Tool, ToolTip and SplashScreen contain the bits of Popup, so the
// four skipped rows have these in common, while Dialog and Sheet share just the Window bit with
// it.
void tst_GuiFunctions::shouldSkipPopupLikeWindowsForParentWindow_data()
{
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<bool>("skipped");

    QTest::newRow("popup") << Qt::Popup << true;
    QTest::newRow("tool") << Qt::Tool << true;
    QTest::newRow("tool tip") << Qt::ToolTip << true;
    QTest::newRow("splash screen") << Qt::SplashScreen << true;
    QTest::newRow("window") << Qt::Window << false;
    QTest::newRow("dialog") << Qt::Dialog << false;
    QTest::newRow("sheet") << Qt::Sheet << false;
    QTest::newRow("child widget") << Qt::Widget << false;
}

// The search starts at the object itself and climbs the parents until a widget is not popup-like.
// That widget need not be a window: in the skipped rows the answer is middle, an ordinary child,
// and the search does not go on to top.
void tst_GuiFunctions::shouldSkipPopupLikeWindowsForParentWindow()
{
    QFETCH(Qt::WindowType, type);
    QFETCH(bool, skipped);
    QWidget top;
    QWidget middle(&top);
    auto* widget = new QWidget(&middle, type);
    // A plain QObject in the chain is passed over as well.
    auto* helper = new QObject(widget);

    QWidget* const expected = skipped ? &middle : widget;
    QCOMPARE(GetParentWindow(widget), expected);
    QCOMPARE(GetParentWindow(helper), expected);
}

// The button is itself an ordinary widget, so the search stops there although its parent is a
// menu. The menu is popup-like and gives way to its parent. A chain that runs out without a match
// gives null, as does a null start. The window is declared before the menu so that the menu is
// destroyed first.
void tst_GuiFunctions::shouldFindParentWindowOfMenuButton()
{
    QWidget window;
    QMenu menu(&window);
    auto* button = new QPushButton(&menu);
    QObject orphan;
    QWidget lonelyPopup(nullptr, Qt::Popup);

    QCOMPARE(GetParentWindow(button), button);
    QCOMPARE(GetParentWindow(&menu), &window);
    QCOMPARE(GetParentWindow(nullptr), nullptr);
    QCOMPARE(GetParentWindow(&orphan), nullptr);
    QCOMPARE(GetParentWindow(&lonelyPopup), nullptr);
}

// Climbs to the nearest widget that is a window, so the plain frame is passed over. The second
// argument names a class to skip; null and the empty text skip nothing.
void tst_GuiFunctions::shouldFindIndependentWindow()
{
    // Given a window holding a dialog that holds a button
    QWidget window;
    auto* frame = new QWidget(&window);
    auto* dialog = new QDialog(frame);
    auto* button = new QPushButton(dialog);

    QCOMPARE(GetIndependentWindow(button, nullptr), dialog);
    QCOMPARE(GetIndependentWindow(button, ""), dialog);
    QCOMPARE(GetIndependentWindow(button, "QDialog"), &window);
    QCOMPARE(GetIndependentWindow(frame, nullptr), &window);
    // The name matches derived classes too: QDialog inherits QWidget, so the dialog is skipped
    // along with the window and nothing remains.
    QCOMPARE(GetIndependentWindow(button, "QWidget"), nullptr);
    QCOMPARE(GetIndependentWindow(nullptr, nullptr), nullptr);
}

// The ULL suffixes matter, because a value streamed into a row must have exactly the column's
// type. An empty or unknown unit means that the unit is chosen from the size, and byte counts
// ignore the precision.
void tst_GuiFunctions::shouldFormatFileSize_data()
{
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    QTest::newRow("automatic KB") << 1536ULL << "" << 2 << "1.50 KB";
    // 1 / 2^40 would print as 0.00, so a non-zero size is raised to the smallest value that the
    // precision can show. A true zero, in the next row, stays 0.0.
    QTest::newRow("one byte in TB never zero") << 1ULL << "TB" << 2 << "0.01 TB";
    QTest::newRow("zero in MB") << 0ULL << "MB" << 1 << "0.0 MB";
    QTest::newRow("automatic bytes grouped") << 1023ULL << "" << 2 << "1,023 bytes";
    QTest::newRow("automatic zero") << 0ULL << "" << 2 << "0 bytes";
    // The unit is chosen before rounding: 1048575 is less than 1024 x 1024, so KB is used, and
    // 1023.999 then rounds to 1,024.00.
    QTest::newRow("just below a MB") << 1048575ULL << "" << 2 << "1,024.00 KB";
    QTest::newRow("automatic GB") << (3ULL << 30) << "" << 1 << "3.0 GB";
    QTest::newRow("automatic TB") << (1ULL << 40) << "" << 2 << "1.00 TB";
    // "kb" is not recognised and falls back to the automatic choice, which gives KB for 2048.
    QTest::newRow("unit is case-sensitive") << 2048ULL << "kb" << 0 << "2 KB";
    QTest::newRow("bytes asked") << 5000ULL << "bytes" << 2 << "5,000 bytes";
    QTest::newRow("GB asked for a MB") << (1ULL << 20) << "GB" << 3 << "0.001 GB";
    // TB is the largest unit, so the number keeps growing: about 2^64 / 2^40 = 2^24 = 16,777,216.
    QTest::newRow("largest count") << ~0ULL << "" << 0 << "16,777,216 TB";
}

void tst_GuiFunctions::shouldFormatFileSize()
{
    QFETCH(qulonglong, bytes);
    QFETCH(QString, unit);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    QCOMPARE(GetFileSize(bytes, unit, precision), expected);
}

void tst_GuiFunctions::shouldMeasureTimeZoneOffset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("expected");

    // POSIX zone texts count hours west of Greenwich; the offset is east-positive.
    QTest::newRow("UTC+8") << QByteArray("XST-8") << 28800;
    // None of the zone texts has a daylight-saving rule, so the result does not depend on the date
    // of the run: 5 x -3600 = -18000.
    QTest::newRow("UTC-5") << QByteArray("YST5") << -18000;
    QTest::newRow("UTC+5:30") << QByteArray("ZST-5:30") << 19800;
    QTest::newRow("UTC") << QByteArray("UTC0") << 0;
}

void tst_GuiFunctions::shouldMeasureTimeZoneOffset()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, expected);
    // Needs a name: a temporary would be destroyed at the end of this line, before the offset is
    // measured.
    const ScopedTimeZone timeZone(zone);
    QCOMPARE(GetTimeZoneOffset(), expected);
}

void tst_GuiFunctions::shouldProcessEventsWhileWaiting_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("timerMs");

    // A timer of 0 ms is due at once, so a single pass over the event queue has to fire it, even
    // when the wait itself is zero or negative.
    QTest::newRow("zero runs one pass") << 0 << 0;
    QTest::newRow("negative runs one pass") << -5 << 0;
    QTest::newRow("timer fires while waiting") << 80 << 20;
}

void tst_GuiFunctions::shouldProcessEventsWhileWaiting()
{
    QFETCH(int, ms);
    QFETCH(int, timerMs);
    bool fired = false;
    // Declared after fired and so destroyed before it. If a check fails and the slot returns
    // early, the pending timer dies with the context and cannot write to a variable that no longer
    // exists.
    QObject context;
    QTimer::singleShot(timerMs, &context, [&fired] { fired = true; });
    QElapsedTimer elapsed;
    elapsed.start();

    qWait(ms);

    QVERIFY(fired);
    // Every pass ends with a 10 ms pause.
    QVERIFY2(elapsed.elapsed() >= qMax(ms, 10), qPrintable(QString::number(elapsed.elapsed())));
}

// Just the lower bound is checked, since a busy machine may sleep longer.
void tst_GuiFunctions::shouldSleepForGivenTime()
{
    QElapsedTimer elapsed;
    elapsed.start();
    qSleep(30);
    QVERIFY(elapsed.elapsed() >= 30);
    // Negative values must not turn into an endless sleep.
    qSleep(-1);
    qSleep(0);
}

// Written out instead of using QTEST_MAIN because Qt reads the scale factor while the application
// object is constructed; set later, the variable would have no effect and initTestCase would fail.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kDevicePixelRatio));
    QApplication app(argc, argv);
    tst_GuiFunctions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GuiFunctions.moc"
