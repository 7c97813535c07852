/*
 * Paints a CHollowPieChart in a shown window and checks the grabbed pixels and emitted signals
 * against geometry worked out here, apart from the chart. A test gets its chart from ShowChart,
 * sets texts, grabs an image and compares single pixels or the extent of the drawn text with what
 * ExpectedRing, MiddleAngles and ExpectedInk predict. Click tests go through ReportedSlice, which
 * finds the slice behind a point from the signal's flag. They need a grab first, because clicks
 * are mapped with the ring recorded by the last paint in the clickable style.
 */
#include "charts/HollowPieChart.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"

#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

using Style = CHollowPieChart::DrawStyle;

// These serve both as slice colours and as a lookup from a grabbed pixel back to its slice index,
// so they must stay distinct. qRgb sets alpha to 255, which that lookup relies on.
const QList<QRgb> kColours = {qRgb(229, 57, 53), qRgb(67, 160, 71), qRgb(30, 136, 229), qRgb(251, 140, 0)};

// Four slices of the given values in the colours above.
QList<PieChartStruct> Slices(const QList<double>& values)
{
    // The list is as long as values, and the colour index wraps, so a fifth slice would take the
    // first colour again.
    QList<PieChartStruct> slices;
    for (int i = 0; i < values.size(); ++i)
        slices.append({QStringLiteral("Slice %1").arg(i), kColours.at(i % kColours.size()), values.at(i)});
    return slices;
}

// The sum is 10, so the slices span 36, 72, 108 and 144 degrees. No two are alike, and swapped or
// reversed slices therefore show up.
const QList<double> kUnequal = {1, 2, 3, 4};

// The window owns the chart through Qt's parent link, so chart is a plain pointer that dies with
// the window. Members are initialised in declaration order: window has to stay first, since
// chart's initialiser uses it.
struct ChartHost
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    CHollowPieChart* chart = new CHollowPieChart(window.get());
};

// A chart at (20, 20) of a shown window with 20 px of room around it, so that the pointer can leave it.
std::unique_ptr<ChartHost> ShowChart(Style style, const QSize& size, const QList<double>& values = kUnequal)
{
    auto host = std::make_unique<ChartHost>();
    host->window->resize(size + QSize(40, 40));
    host->chart->setGeometry(QRect(QPoint(20, 20), size));
    // Style and slices are set before show(), so that the first paint already uses them. A paint
    // in another style could otherwise record a ring, or fail to, behind the test's back.
    host->chart->SetDrawStyle(style);
    host->chart->PrepareElements(Slices(values));
    host->window->show();
    // QVERIFY cannot leave a function that returns a value, so a window that never appears is
    // passed on as nullptr. Callers check the host before they use it.
    if (!QTest::qWaitForWindowExposed(host->window.get()))
        return nullptr;
    return host;
}

// grab() paints the widget at once, without waiting for the event loop, so this call also brings
// the chart's recorded state up to date. Image pixels match widget coordinates at a device pixel
// ratio of 1.
QImage Grab(QWidget* widget)
{
    return widget->grab().toImage();
}

// Takes the pixel that contains the point: (100.5, 30.2) reads pixel (100, 30). Rounding would
// read (101, 30) instead.
QColor PixelAt(const QImage& image, const QPointF& point)
{
    return image.pixelColor(qFloor(point.x()), qFloor(point.y()));
}

// The point at a distance from the centre in a direction counter-clockwise from 3 o'clock.
QPointF Polar(const QPointF& centre, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    // Widget y grows downwards, hence the minus sign: from centre (100, 100), radius 70 at 90
    // degrees gives (100, 30), which is above the centre.
    return centre + QPointF(radius * qCos(radians), -radius * qSin(radians));
}

// Each channel is compared by itself, with the tolerance included; alpha is left out.
bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The bounding rectangle of the pixels in area drawn in (nearly) the pen's colour.
QRect Ink(const QImage& image, const QRect& area, const QColor& pen, int tolerance)
{
    // Uniting a null rectangle with another gives the other, so the first hit sets the extent and
    // later ones widen it. Without a hit the result stays QRect(), which callers compare against
    // to prove that nothing was drawn.
    QRect ink;
    // Callers may pass areas that run past the image, such as a band 400 px wide starting at x =
    // 210; the clipping keeps pixelColor() inside the image.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (Near(image.pixelColor(x, y), pen, tolerance))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Where a text drawn with its first baseline at top + ascent from the left edge leaves ink.
QRect ExpectedInk(const QFont& font, const QString& text, const QPointF& topLeft)
{
    // tightBoundingRect() is relative to the start of the baseline, so its top is usually
    // negative. Adding the ascent turns the given top of the text line into the baseline.
    const QFontMetrics metrics(font);
    return metrics.tightBoundingRect(text).translated(qRound(topLeft.x()), qRound(topLeft.y()) + metrics.ascent());
}

QString Text(const QRect& rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Returned by value: the callers' constData() points into this temporary, which lives until the
// QVERIFY2 call that prints it is done.
QByteArray Mismatch(const QRect& ink, const QRect& expected)
{
    return (QStringLiteral("ink ") + Text(ink) + QStringLiteral(", expected ") + Text(expected)).toUtf8();
}

// Compares the four edges instead of position and size, so a shift and a wrong extent are both
// limited to the tolerance. The slack takes up rounding of text origins and faint edge pixels.
bool InkMatches(const QRect& ink, const QRect& expected, int tolerance = 2)
{
    return qAbs(ink.left() - expected.left()) <= tolerance && qAbs(ink.right() - expected.right()) <= tolerance
           && qAbs(ink.top() - expected.top()) <= tolerance && qAbs(ink.bottom() - expected.bottom()) <= tolerance;
}

// A pixel size does not depend on the screen's DPI. Qt substitutes a family that is not installed,
// and metrics taken from this font follow the substitute.
QFont PixelFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

// The ring's square and hole radius of each style, in widget coordinates.
struct RingGeometry
{
    // Centre and radius are derived from the outer circle's square, so they cannot disagree with
    // it. The hole radius is stored separately because some styles take it from the widget's size
    // and not from the ring's.
    QRectF square;
    double hole = 0;
    QPointF centre() const { return square.center(); }
    double radius() const { return square.width() / 2; }
};

// The style must be 0 to 9, as it indexes the ten hole radii below.
RingGeometry ExpectedRing(int style, int w, int h)
{
    const int m = qMin(w, h);
    // Truncated to whole pixels before it is used, so an odd width loses half a pixel here.
    const int halfW = int(w * 0.5);
    RingGeometry ring;
    double side = 0;
    switch (style) {
    case 0:
    case 4:
        // The ring sits in the left half with a 5 px margin. For 400 x 200, halfW and h are both
        // 200, which gives the square (5, 5) with side 190.
        side = qMin(halfW, h) - 10;
        ring.square = halfW > h ? QRectF((halfW - h) * 0.5 + 5, 5, side, side) : QRectF(5, (h - halfW) * 0.5 + 5, side, side);
        break;
    case 1:
    case 3: {
        // The top 40 px are kept free of the ring. For 400 x 200, 160 px remain, so the side is
        // 150 and the square starts at (20 + 5, 40).
        const int avail = h - 40;
        side = qMin(halfW, avail) - 10;
        ring.square = halfW > avail ? QRectF((halfW - avail) * 0.5 + 5, 40, side, side)
                                    : QRectF(5, (avail - halfW) * 0.5 + 40, side, side);
        break;
    }
    case 2:
    case 5:
        // These styles use the whole width: 400 x 200 gives side 190 at (105, 5), centred at (200,
        // 100).
        side = m - 10;
        ring.square = w > h ? QRectF((w - h) * 0.5 + 5, 5, side, side) : QRectF(5, (h - w) * 0.5 + 5, side, side);
        break;
    default:
        // No margin at all: the circle touches the shorter sides, so 400 x 200 gives side 200 at
        // (100, 0).
        side = m;
        ring.square = w > h ? QRectF((w - h) * 0.5, 0, side, side) : QRectF(0, (h - w) * 0.5, side, side);
    }
    // The first seven radii come from the widget's smaller side, the last three from the ring's
    // side. The former can exceed the ring: style 0 at 200 x 200 has a ring radius of 45 but a
    // hole radius of 47.5. At 400 x 200 the same hole lies inside a ring of radius 95.
    const double ratios[] = {(m * 0.5 - 5) * 0.5, (m * 0.5 - 5) * 0.5, (m * 0.5 - 5) / 1.5, (m * 0.5 - 5) * 0.5,
                             (m * 0.5 - 5) / 1.5, (m * 0.5 - 5) * 0.5, (m * 0.5 - 5) * 0.51, side / 3.0,
                             side * 11 / 36.0, side * 0.35};
    ring.hole = ratios[style];
    return ring;
}

// The middle angle of each slice, counter-clockwise from 3 o'clock, the first starting at 12 o'clock.
QList<double> MiddleAngles(const QList<double>& values)
{
    // The values must not add up to zero, as the sum is the divisor. For 1, 2, 3, 4 the middles
    // are 108, 162, 252 and 378 degrees; the last is not reduced to 18, since sine and cosine
    // repeat after 360.
    double sum = 0;
    for (double value : values)
        sum += value;
    QList<double> angles;
    double start = 90;
    for (double value : values) {
        const double span = value / sum * 360;
        angles.append(start + span / 2);
        start += span;
    }
    return angles;
}

// A QSignalSpy records from its construction on, so tests create this only when the set-up is done
// and the counts should start at zero.
struct Spies
{
    explicit Spies(CHollowPieChart* chart)
        : clicked(chart, &CHollowPieChart::SignalMouseClicked)
        , exception(chart, &CHollowPieChart::SignalClickedException)
    {
    }
    QSignalSpy clicked;
    QSignalSpy exception;
};

// Which slice a left click at the point reports: each slice is made the one exception in turn; -1 when
// the click reports nothing.
int ReportedSlice(CHollowPieChart* chart, const QPoint& point, int slices)
{
    // The signal says only whether the clicked slice is an exception, not which slice it is. One
    // click per candidate settles that: with slice 2 of 4 under the point the flags are false,
    // false, true, false, and 2 is returned. The chart is left with the last tried exception set.
    Spies spies(chart);
    int reported = -1;
    for (int exception = 0; exception < slices; ++exception) {
        chart->SetExceptionItems({exception});
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, point);
        if (spies.exception.count() == 0)
            return -1;
        // takeFirst() empties the spy, so the count check in the next round sees that round's
        // click alone.
        if (spies.exception.takeFirst().at(0).toBool()) {
            // A second candidate answering true means the point belongs to two slices. The
            // separate value -2 makes such a case fail even where a test expects -1.
            if (reported != -1)
                return -2;
            reported = exception;
        }
    }
    return reported;
}

} // namespace

// Qt Test runs a function once per row of the function with the same name plus _data. Each row
// builds its own window and chart, so no state passes from one row to the next.
class tst_HollowPieChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldReportTheSliceWhoseColourIsUnderTheRelease_data();
    void shouldReportTheSliceWhoseColourIsUnderTheRelease();
    void shouldMapReleasesOnFourEqualSlices_data();
    void shouldMapReleasesOnFourEqualSlices();
    void shouldReportOnlyTheCentreBeforeTheRingIsPainted();
    void shouldKeepTheRecordedRingUntilTheNextRingPaint();
    void shouldIgnoreTheRightButton();
    void shouldActAsAButtonWhileTheNumberIsPositive_data();
    void shouldActAsAButtonWhileTheNumberIsPositive();
    void shouldPaintEachStyle_data();
    void shouldPaintEachStyle();
    void shouldPaintAFullCircleWhenAllValuesAreZero_data();
    void shouldPaintAFullCircleWhenAllValuesAreZero();
    void shouldPaintNothingWithoutSlicesOrSize_data();
    void shouldPaintNothingWithoutSlicesOrSize();
    void shouldWriteTheHoleTexts_data();
    void shouldWriteTheHoleTexts();
    void shouldPlaceTheTitle_data();
    void shouldPlaceTheTitle();
    void shouldPlaceTheLegendValues_data();
    void shouldPlaceTheLegendValues();
    void shouldPlaceNumberAndCaptionOnTheRing_data();
    void shouldPlaceNumberAndCaptionOnTheRing();
};

void tst_HollowPieChart::initTestCase()
{
    DropPlatformNoise();
}

void tst_HollowPieChart::shouldReportTheSliceWhoseColourIsUnderTheRelease_data()
{
    // The wide and tall sizes make the two axes differ, so a mapping that swapped them or used one
    // for both would fail.
    QTest::addColumn<QSize>("size");
    QTest::newRow("square 200 x 200") << QSize(200, 200);
    QTest::newRow("wide 300 x 200") << QSize(300, 200);
    QTest::newRow("tall 160 x 220") << QSize(160, 220);
}

void tst_HollowPieChart::shouldReportTheSliceWhoseColourIsUnderTheRelease()
{
    // Given four unequal slices painted as the clickable ring
    QFETCH(QSize, size);
    const auto host = ShowChart(CHollowPieChart::ClickableRingStyle, size);
    QVERIFY(host);
    CHollowPieChart* chart = host->chart;
    // The grab gives the expected colours and also ensures that the ring has been recorded before
    // the first click.
    const QImage image = Grab(chart);

    // When the user clicks at every point of a grid on which the grab shows a slice colour
    int checked = 0;
    // Starting at 2 keeps x - 1 and y - 1 inside the image. At 200 x 200 the 6 px step gives 33 x
    // 33 = 1089 candidate points.
    for (int y = 2; y < size.height(); y += 6) {
        for (int x = 2; x < size.width(); x += 6) {
            // The click point is the corner of four pixels: all of them in one slice colour.
            const QRgb colour = image.pixel(x, y);
            // Forcing alpha to 255 matches the form of kColours. White, background and blended
            // edge pixels are not in the list and give -1, so they are skipped.
            const int shown = kColours.indexOf(colour | 0xFF000000u);
            if (shown < 0 || image.pixel(x - 1, y) != colour || image.pixel(x, y - 1) != colour
                || image.pixel(x - 1, y - 1) != colour)
                continue;
            // Then the click reports the slice of that colour, and only it
            QCOMPARE(ReportedSlice(chart, QPoint(x, y), kColours.size()), shown);
            ++checked;
        }
    }
    // (the grid covers every slice, the narrowest one included)
    QVERIFY(checked > 100);
}

void tst_HollowPieChart::shouldMapReleasesOnFourEqualSlices_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("slice");
    // Offsets have y pointing down. Slice 0 runs counter-clockwise from 12 to 9 o'clock, slice 1
    // on to 6, slice 2 to 3 and slice 3 back to 12. A shared edge belongs to the slice that ends
    // there: exactly left is still 0, straight down still 1 and exactly right still 2. Straight
    // up, where the circle closes, is slice 0.
    QTest::newRow("straight up") << QPoint(0, -70) << 0;
    QTest::newRow("exactly left") << QPoint(-70, 0) << 0;
    QTest::newRow("straight down") << QPoint(0, 70) << 1;
    QTest::newRow("exactly right") << QPoint(70, 0) << 2;
    QTest::newRow("45 degrees up-right") << QPoint(50, -50) << 3;
    QTest::newRow("lower-left quarter") << QPoint(-50, 50) << 1;
    // The hole counts as part of the slices: only the direction and the outer radius decide.
    QTest::newRow("hole, upper-left") << QPoint(-10, -10) << 0;
    QTest::newRow("hole, lower-right") << QPoint(10, 10) << 2;
    // The rim is included: distance 100 reports a slice, 101 does not. The corner point at (-80,
    // -80) is about 113 px away.
    QTest::newRow("on the rim") << QPoint(0, -100) << 0;
    QTest::newRow("outside the rim") << QPoint(0, -101) << -1;
    QTest::newRow("corner outside the circle") << QPoint(-80, -80) << -1;
}

void tst_HollowPieChart::shouldMapReleasesOnFourEqualSlices()
{
    // Given four equal slices painted as the clickable ring of radius 100
    QFETCH(QPoint, offset);
    QFETCH(int, slice);
    const auto host = ShowChart(CHollowPieChart::ClickableRingStyle, QSize(200, 200), {1, 1, 1, 1});
    QVERIFY(host);
    Grab(host->chart);

    // When the user clicks at the offset from the centre, then the slice of the quarter is reported
    QCOMPARE(ReportedSlice(host->chart, QPoint(100, 100) + offset, 4), slice);
}

void tst_HollowPieChart::shouldReportOnlyTheCentreBeforeTheRingIsPainted()
{
    // Given a chart painted only in the default style: no ring is recorded
    const auto host = ShowChart(CHollowPieChart::CentredTitleLegendStyle, QSize(200, 200), {1, 1, 1, 1});
    QVERIFY(host);
    Grab(host->chart);
    Spies spies(host->chart);

    // When the user clicks near the centre or on the painted ring, nothing is reported
    for (const QPoint& point : {QPoint(101, 100), QPoint(100, 99), QPoint(30, 100), QPoint(100, 170)})
        QTest::mouseClick(host->chart, Qt::LeftButton, Qt::NoModifier, point);
    // Has to come before the call below, whose clicks at the centre reach this spy as well.
    QCOMPARE(spies.exception.count(), 0);

    // Then the exact centre still reports the first slice
    QCOMPARE(ReportedSlice(host->chart, QPoint(100, 100), 4), 0);
    QCOMPARE(spies.clicked.count(), 0);
}

void tst_HollowPieChart::shouldKeepTheRecordedRingUntilTheNextRingPaint()
{
    // Given equal slices painted as the clickable ring of radius 100
    const auto host = ShowChart(CHollowPieChart::ClickableRingStyle, QSize(200, 200), {1, 1, 1, 1});
    QVERIFY(host);
    Grab(host->chart);

    // When another style, a new list and a smaller size are painted
    host->chart->SetDrawStyle(CHollowPieChart::ThickRingStyle);
    host->chart->PrepareElements(Slices({1, 3}));
    host->chart->resize(120, 120);
    Grab(host->chart);

    // Then clicks still map to the quarters of the recorded ring (radius 100 around the new centre)
    QCOMPARE(ReportedSlice(host->chart, QPoint(60, 60) + QPoint(0, 90), 4), 1);
    QCOMPARE(ReportedSlice(host->chart, QPoint(60, 60) + QPoint(90, -10), 4), 3);

    // And a paint in the clickable style records the new ring: two slices of radius 60
    host->chart->SetDrawStyle(CHollowPieChart::ClickableRingStyle);
    Grab(host->chart);
    // With values 1 and 3, slice 0 spans 90 degrees from 12 to 9 o'clock and slice 1 the rest.
    // Exactly left therefore ends slice 0, exactly right is slice 1, and 61 px down is beyond the
    // new radius of 60.
    QCOMPARE(ReportedSlice(host->chart, QPoint(60, 60) + QPoint(-40, 0), 2), 0);
    QCOMPARE(ReportedSlice(host->chart, QPoint(60, 60) + QPoint(40, 0), 2), 1);
    QCOMPARE(ReportedSlice(host->chart, QPoint(60, 60) + QPoint(0, 61), 2), -1);
}

void tst_HollowPieChart::shouldIgnoreTheRightButton()
{
    const auto host = ShowChart(CHollowPieChart::ClickableRingStyle, QSize(180, 180));
    QVERIFY(host);
    Grab(host->chart);
    Spies spies(host->chart);
    // The point is 60 px above the centre of a ring of radius 90, where a left click would report
    // a slice. The second click below likewise meets a chart that acts as a button for the left
    // one.
    QTest::mouseClick(host->chart, Qt::RightButton, Qt::NoModifier, QPoint(90, 30));

    host->chart->SetDrawStyle(CHollowPieChart::NumberCaptionStyle);
    host->chart->SetContentNum(QStringLiteral("12"));
    QTest::mouseClick(host->chart, Qt::RightButton, Qt::NoModifier, QPoint(90, 30));

    QCOMPARE(spies.exception.count(), 0);
    QCOMPARE(spies.clicked.count(), 0);
}

void tst_HollowPieChart::shouldActAsAButtonWhileTheNumberIsPositive_data()
{
    QTest::addColumn<Style>("style");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("button");
    for (Style style : {CHollowPieChart::NumberCaptionStyle, CHollowPieChart::LargeNumberCaptionStyle}) {
        const QByteArray name = QByteArray("style ") + QByteArray::number(int(style));
        QTest::newRow(name + ", 12") << style << QStringLiteral("12") << true;
        QTest::newRow(name + ", 0") << style << QStringLiteral("0") << false;
        QTest::newRow(name + ", empty") << style << QString() << false;
        QTest::newRow(name + ", letters") << style << QStringLiteral("ab") << false;
        QTest::newRow(name + ", negative") << style << QStringLiteral("-3") << false;
    }
    // A positive number alone is not enough: in this style the chart stays passive.
    QTest::newRow("thick ring, 12") << CHollowPieChart::ThickRingStyle << QStringLiteral("12") << false;
}

void tst_HollowPieChart::shouldActAsAButtonWhileTheNumberIsPositive()
{
    QFETCH(Style, style);
    QFETCH(QString, number);
    QFETCH(bool, button);
    const auto host = ShowChart(style, QSize(180, 180));
    QVERIFY(host);
    CHollowPieChart* chart = host->chart;
    chart->SetContentNum(number);
    chart->SetContent(QStringLiteral("Cameras"));
    const RingGeometry ring = ExpectedRing(style, 180, 180);
    // A point of the hole left of the number
    const QPointF inHole = ring.centre() - QPointF(ring.hole * 0.75, 0);
    // This white pixel before hovering is the baseline, so the grey seen later can be put down to
    // the pointer.
    QCOMPARE(PixelAt(Grab(chart), inHole), QColor(Qt::white));

    // When the pointer enters the chart from the window's margin
    FuzzInput::MovePointer(host->window->mapToGlobal(QPoint(5, 5)));
    QVERIFY(!chart->underMouse());
    FuzzInput::MovePointer(chart->mapToGlobal(ring.centre().toPoint()));
    // underMouse() changes once the enter event has been handled, which may take a few turns of
    // the event loop, hence the polling.
    QTRY_VERIFY(chart->underMouse());

    // Then the cursor and the hole show a button only for a positive number
    QCOMPARE(chart->cursor().shape(), button ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QCOMPARE(PixelAt(Grab(chart), inHole), button ? QColor(240, 240, 240) : QColor(Qt::white));

    // When the user clicks in a corner and at the centre
    Spies spies(chart);
    // The corner is outside the hole and the ring, so a count of 2 shows that the whole widget
    // acts as the button.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, ring.centre().toPoint());
    QCOMPARE(spies.clicked.count(), button ? 2 : 0);

    // When the pointer leaves, the hole is white again and the cursor stays
    FuzzInput::MovePointer(host->window->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY(!chart->underMouse());
    QCOMPARE(PixelAt(Grab(chart), inHole), QColor(Qt::white));
    QCOMPARE(chart->cursor().shape(), button ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void tst_HollowPieChart::shouldPaintEachStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    // The wide size gives the styles that draw in the left half a visible ring. In the square
    // sizes their hole is larger than the ring, which tests the other branch.
    for (const QSize& size : {QSize(400, 200), QSize(180, 180), QSize(200, 200)}) {
        for (int style = 0; style <= 9; ++style) {
            QTest::newRow(qPrintable(QStringLiteral("style %1, %2 x %3").arg(style).arg(size.width()).arg(size.height())))
                << style << size;
        }
    }
}

void tst_HollowPieChart::shouldPaintEachStyle()
{
    // Given four unequal slices without texts
    QFETCH(int, style);
    QFETCH(QSize, size);
    const auto host = ShowChart(Style(style), size);
    QVERIFY(host);
    const QImage image = Grab(host->chart);
    const RingGeometry ring = ExpectedRing(style, size.width(), size.height());

    // Then each slice shows its colour at its middle angle between hole and rim
    const QList<double> angles = MiddleAngles(kUnequal);
    // When the hole covers the ring, the probes move to 2 px inside the rim and must find white.
    // Otherwise they lie midway: style 0 at 400 x 200 is probed at (47.5 + 95) / 2 = 71.25.
    const bool holeHidesRing = ring.hole >= ring.radius() - 2;
    for (int i = 0; i < angles.size(); ++i) {
        const QColor expected = holeHidesRing ? QColor(Qt::white) : QColor(kColours.at(i));
        const double between = holeHidesRing ? ring.radius() - 2 : (ring.hole + ring.radius()) / 2;
        QCOMPARE(PixelAt(image, Polar(ring.centre(), between, angles.at(i))), expected);
    }
    // And the hole is white, its rim just inside too
    QCOMPARE(PixelAt(image, ring.centre()), QColor(Qt::white));
    // The smaller radius counts, so that for a hole wider than the ring the probe stays inside the
    // circle and does not land beside it.
    QCOMPARE(PixelAt(image, Polar(ring.centre(), qMin(ring.hole, ring.radius()) - 2, 200)), QColor(Qt::white));

    // And the legends mark each row in its slice's colour
    const int colStep = int(size.width() * 0.5 / 10);
    const double right = ring.square.x() + ring.square.width();
    double x = 0;
    int top = 0;
    QPoint inMarker(7, 1);
    switch (style) {
    case 0:
        x = right + colStep;
        top = qMax(0, int((size.height() - 120) * 0.5));
        break;
    case 1:
        x = right + colStep / 2;
        top = qMax(0, int((size.height() - 96) * 0.5));
        inMarker = QPoint(7, 7);
        break;
    case 3:
        x = right + colStep / 2;
        top = qMax(0, int((size.height() - 120) * 0.5));
        break;
    case 4:
        x = right + 2 * colStep;
        top = qMax(0, int((size.height() - 96) * 0.5));
        break;
    default:
        // The remaining styles have no legend to check, so the test ends here.
        return;
    }
    for (int k = 1; k <= kColours.size(); ++k) {
        // Row k starts 24 * k below top, which leaves one row free above the first. Style 0 at 400
        // x 200 has x = 215 and top = 40, so the first marker is read at (222.5, 65.5). The added
        // 0.5 aims at the pixel's middle.
        const QPointF marker(x + inMarker.x() + 0.5, top + 24 * k + inMarker.y() + 0.5);
        QVERIFY2(Near(PixelAt(image, marker), QColor(kColours.at(k - 1)), 40), qPrintable(QStringLiteral("row %1").arg(k)));
        // Outside style 1 the marker is a thin bar: 6 px below the coloured point the row is white
        // again. In style 1 the coloured point itself is that far down.
        if (style != 1)
            QCOMPARE(PixelAt(image, marker + QPointF(0, 6)), QColor(Qt::white));
    }
}

void tst_HollowPieChart::shouldPaintAFullCircleWhenAllValuesAreZero_data()
{
    QTest::addColumn<int>("style");
    for (int style : {0, 2, 6, 8, 9})
        QTest::newRow(qPrintable(QStringLiteral("style %1").arg(style))) << style;
}

void tst_HollowPieChart::shouldPaintAFullCircleWhenAllValuesAreZero()
{
    QFETCH(int, style);
    const auto host = ShowChart(Style(style), QSize(400, 200), {0, 0, 0});
    QVERIFY(host);
    const QImage image = Grab(host->chart);
    const RingGeometry ring = ExpectedRing(style, 400, 200);
    // With a sum of zero there are no middle angles, so one fixed direction per quarter is tested.
    // All four must show the first slice's colour.
    for (double angle : {10.0, 100.0, 190.0, 280.0})
        QCOMPARE(PixelAt(image, Polar(ring.centre(), (ring.hole + ring.radius()) / 2, angle)), QColor(kColours.at(0)));
}

void tst_HollowPieChart::shouldPaintNothingWithoutSlicesOrSize_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("cleared");
    // Style 10 can be included because this test never calls ExpectedRing, whose table ends at 9.
    for (int style = 0; style <= 10; ++style) {
        QTest::newRow(qPrintable(QStringLiteral("style %1, no slices").arg(style))) << style << true;
        QTest::newRow(qPrintable(QStringLiteral("style %1, smaller side 0").arg(style))) << style << false;
    }
}

void tst_HollowPieChart::shouldPaintNothingWithoutSlicesOrSize()
{
    // Given a chart with texts, without slices or with a smaller side of 0 at its last resize
    QFETCH(int, style);
    QFETCH(bool, cleared);
    const auto host = ShowChart(Style(style), QSize(300, 200));
    QVERIFY(host);
    CHollowPieChart* chart = host->chart;
    // The texts give every style something to draw, so a style that skips the ring but still
    // writes a text fails too.
    chart->SetTitle(QStringLiteral("Devices"));
    chart->SetContent(QStringLiteral("85|%"));
    chart->SetContentNum(QStringLiteral("12"));
    if (cleared) {
        chart->ClearAllElements();
    } else {
        // grab() gives a never-resized widget its pending resize first, so the last resize is sent
        // here: a smaller side of 0 while the widget keeps its size.
        QResizeEvent zero(QSize(300, 0), QSize(300, 200));
        // sendEvent() delivers the event before it returns, so an event on the stack is fine here.
        QCoreApplication::sendEvent(chart, &zero);
    }

    // Then every pixel shows the window's background
    const QImage image = Grab(chart);
    // The reference colour comes from the grab itself, so the check does not depend on the
    // platform's palette.
    const QColor background = image.pixelColor(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixelColor(x, y) != background)
                QFAIL(qPrintable(QStringLiteral("painted at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void tst_HollowPieChart::shouldWriteTheHoleTexts_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (int style : {1, 2, 4}) {
        const QString name = QStringLiteral("style %1, ").arg(style);
        QTest::newRow(qPrintable(name + "85|%")) << style << QStringLiteral("85|%") << QStringLiteral("85") << QStringLiteral("%");
        QTest::newRow(qPrintable(name + "85")) << style << QStringLiteral("85") << QStringLiteral("85") << QString();
        QTest::newRow(qPrintable(name + "empty")) << style << QString() << QString() << QString();
        QTest::newRow(qPrintable(name + "|")) << style << QStringLiteral("|") << QString() << QString();
        // Empty parts are dropped: of 7, 4 and % the first and the last are shown. A single part
        // fills only the first box, and a lone separator fills neither.
        QTest::newRow(qPrintable(name + "|7||4|%|")) << style << QStringLiteral("|7||4|%|") << QStringLiteral("7") << QStringLiteral("%");
    }
    QTest::newRow("style 5, 8|5, not split") << 5 << QStringLiteral("8|5") << QStringLiteral("8|5") << QString();
    QTest::newRow("style 5, empty") << 5 << QString() << QString() << QString();
}

void tst_HollowPieChart::shouldWriteTheHoleTexts()
{
    QFETCH(int, style);
    QFETCH(QString, content);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const auto host = ShowChart(Style(style), QSize(400, 200));
    QVERIFY(host);
    host->chart->SetContent(content);
    const QImage image = Grab(host->chart);
    const QPointF c = ExpectedRing(style, 400, 200).centre();

    // The two boxes, their fonts and pens
    QRectF firstBox(c - QPointF(25, 25), QSizeF(50, 25));
    QRectF secondBox(c - QPointF(25, 0), QSizeF(50, 25));
    QFont firstFont = PixelFont(QStringLiteral("Segoe UI"), 20);
    QFont secondFont = firstFont;
    QColor secondPen = Qt::black;
    switch (style) {
    case 2:
        firstBox = QRectF(c - QPointF(40, 30), QSizeF(60, 60));
        secondBox = QRectF(c + QPointF(20, 0), QSizeF(40, 30));
        firstFont = PixelFont(QStringLiteral("Segoe UI"), 47);
        secondFont = PixelFont(QStringLiteral("Segoe UI"), 14);
        break;
    case 4:
        firstFont = PixelFont(QStringLiteral("bold"), 23);
        secondFont = PixelFont(QStringLiteral("Segoe UI Semibold"), 16);
        secondPen = QColor(102, 102, 102);
        break;
    case 5:
        firstBox = QRectF(c - QPointF(25, 13), QSizeF(50, 26));
        // A null box marks a style without a second text; the check further down returns on it.
        secondBox = QRectF();
        firstFont = PixelFont(QStringLiteral("Segoe UI"), 23);
        break;
    }

    // Each text starts at its box's top-left in its font and pen; an empty text leaves its box white
    // Texts are elided to the width of "99999" in the widget's font, whatever font draws them.
    const QFontMetrics widgetMetrics(host->chart->font());
    const int elideW = widgetMetrics.horizontalAdvance(QStringLiteral("99999"));
    first = widgetMetrics.elidedText(first, Qt::ElideRight, elideW);
    second = widgetMetrics.elidedText(second, Qt::ElideRight, elideW);
    const QRect firstInk = Ink(image, firstBox.toAlignedRect(), Qt::black, 120);
    if (first.isEmpty())
        QCOMPARE(firstInk, QRect());
    else
        QVERIFY2(InkMatches(firstInk, ExpectedInk(firstFont, first, firstBox.topLeft())),
                 Mismatch(firstInk, ExpectedInk(firstFont, first, firstBox.topLeft())).constData());
    if (secondBox.isNull())
        return;
    // The grey pen needs a narrow tolerance: 12 accepts 90 to 114 around 102. Black can take 120,
    // which also catches the paler edge pixels of thin strokes.
    const QRect secondInk = Ink(image, secondBox.toAlignedRect(), secondPen, secondPen == Qt::black ? 120 : 12);
    if (second.isEmpty()) {
        QCOMPARE(Ink(image, secondBox.toAlignedRect(), secondPen, 60), QRect());
    } else {
        const QRect expected = ExpectedInk(secondFont, second, secondBox.topLeft());
        QVERIFY2(InkMatches(secondInk, expected), Mismatch(secondInk, expected).constData());
        // Edge pixels of black text can be mid-grey as well, so a match with the grey pen is not
        // proof enough. The absence of nearly black pixels settles the colour.
        if (secondPen != Qt::black)
            QCOMPARE(Ink(image, secondBox.toAlignedRect(), Qt::black, 40), QRect());
    }
}

void tst_HollowPieChart::shouldPlaceTheTitle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    // The test tells the two titles apart by length, below 10 characters or not, so a changed
    // title has to stay on its side of that limit.
    const QString narrow = QStringLiteral("Cams");
    const QString wide = QStringLiteral("Recording servers of the northern region and their cameras");
    QTest::newRow("style 0") << 0 << narrow;
    QTest::newRow("style 0, wide") << 0 << wide;
    QTest::newRow("style 1") << 1 << narrow;
    QTest::newRow("style 1, wide") << 1 << wide;
    QTest::newRow("style 3, narrower than the ring") << 3 << narrow;
    QTest::newRow("style 3, wider than the ring") << 3 << wide;
    QTest::newRow("style 4") << 4 << narrow;
}

void tst_HollowPieChart::shouldPlaceTheTitle()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    const auto host = ShowChart(Style(style), QSize(400, 200));
    QVERIFY(host);
    CHollowPieChart* chart = host->chart;
    chart->SetTitle(title);
    chart->update();
    const QImage image = Grab(chart);
    const RingGeometry ring = ExpectedRing(style, 400, 200);
    const QFontMetrics widgetMetrics(chart->font());
    // The legend's column step for a width of 400: 400 / 2 / 10.
    const int colStep = 20;
    const double right = ring.square.x() + ring.square.width();
    const int longW = qMin(widgetMetrics.horizontalAdvance(QStringLiteral("UnConfiguredUnConfiguredUnConfigured")), 200);

    QFont font;
    QPointF origin;
    QString shown;
    QColor pen = Qt::black;
    switch (style) {
    case 0: {
        font = PixelFont(QStringLiteral("Segoe UI Semibold"), 17);
        const QFontMetrics metrics(font);
        const int w = metrics.horizontalAdvance(QStringLiteral("UnConfiguredUnConfiguredUnConf"));
        // Style 0 elides with the metrics of the font it draws in. Styles 1 and 4 below elide with
        // the widget's font and draw in another, so their drawn width can differ from the limit.
        shown = metrics.elidedText(title, Qt::ElideRight, qMin(w, 200));
        origin = QPointF(right + colStep, ring.square.y() - 3);
        QCOMPARE(origin, QPointF(215, 2));
        pen = QColor(51, 51, 51);
        break;
    }
    case 1:
        font = PixelFont(QStringLiteral("Segoe UI"), 17);
        shown = widgetMetrics.elidedText(title, Qt::ElideRight, longW);
        origin = QPointF(ring.square.x(), 0);
        break;
    case 3: {
        font = PixelFont(QStringLiteral("Segoe UI Semibold"), 19);
        const QFontMetrics metrics(font);
        const int titleW = metrics.horizontalAdvance(title);
        shown = metrics.elidedText(title, Qt::ElideRight, longW);
        const double side = ring.square.width();
        // Ensures that the rows reach both branches: the ring's side is 150, the short title must
        // be narrower and the long one at least as wide.
        QCOMPARE(side > titleW, title.size() < 10);
        // The full title's width decides, not the elided one's. A title 50 px wide would start at
        // 25 + (150 - 50) / 2 = 75, a long one at the ring's left edge, 25.
        origin = QPointF(side > titleW ? ring.square.x() + (side - titleW) * 0.5 : ring.square.x(), 0);
        break;
    }
    case 4:
        font = PixelFont(QStringLiteral("bold"), 19);
        shown = widgetMetrics.elidedText(title, Qt::ElideRight, longW);
        // With 195 as the ring's right edge this is (235, 42): two columns to the right and 10 px
        // above the legend's top at 52.
        origin = QPointF(right + 2 * colStep, int((200 - 96) * 0.5) - 10);
        break;
    }
    // The long title must really have been shortened; otherwise its rows would not test the
    // eliding at all.
    QVERIFY(shown != title || title.size() < 10);
    // Starts 5 px left of and 2 px above the expected origin, so that a misplaced text is seen,
    // and ends with the text line so that drawing below it is left out.
    const QRect band(qFloor(origin.x()) - 5, qFloor(origin.y()) - 2, 400, QFontMetrics(font).height() + 2);
    // Pixels a quarter of the way from the pen to white count: the ellipsis' dots are thin.
    const QRect ink = Ink(image, band, pen, (255 - pen.red()) * 3 / 4);
    // (a long title of style 0 runs out of the widget)
    const QRect expected = ExpectedInk(font, shown, origin) & image.rect().adjusted(0, 0, -1, 0);
    QVERIFY2(InkMatches(ink, expected),
             Mismatch(ink, expected).constData());
}

void tst_HollowPieChart::shouldPlaceTheLegendValues_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("nameWidth");
    QTest::newRow("style 0, short name") << 0 << 20;
    QTest::newRow("style 0, name 300 px wide") << 0 << 300;
    QTest::newRow("style 3, short name") << 3 << 20;
    QTest::newRow("style 3, name 300 px wide") << 3 << 300;
}

void tst_HollowPieChart::shouldPlaceTheLegendValues()
{
    // Given one slice whose name is about nameWidth wide, value 7.9, in a widget 800 x 200
    QFETCH(int, style);
    QFETCH(int, nameWidth);
    const QSize size(800, 200);
    const auto host = ShowChart(Style(style), size, {7.9});
    QVERIFY(host);
    CHollowPieChart* chart = host->chart;
    const QFont legendFont = style == 0 ? PixelFont(QStringLiteral("Segoe UI"), 13) : chart->font();
    const QFontMetrics metrics(legendFont);
    QString name = QStringLiteral("W");
    // Adding whole letters may overshoot nameWidth by less than one W, so the width is measured
    // again where it matters.
    while (metrics.horizontalAdvance(name) < nameWidth)
        name += QLatin1Char('W');
    // Replaces the slice made by ShowChart, whose name could not be measured before the chart and
    // its font existed.
    chart->PrepareElements({{name, kColours.at(0), 7.9}});
    const QImage image = Grab(chart);
    const RingGeometry ring = ExpectedRing(style, size.width(), size.height());
    const int colStep = 40;
    const double right = ring.square.x() + ring.square.width();

    // Then the truncated value stands after the whole name (style 0) or after a fixed column (style 3)
    double valueX = 0;
    // Both legends start at (200 - 120) / 2; the first row is one row lower.
    const int rowTop = int((200 - 120) * 0.5) + 24;
    if (style == 0) {
        const int nameW = metrics.horizontalAdvance(name);
        // With the ring's right edge at 295 the name starts at 360. A short name leaves the value
        // at 360 + 80 = 440, one of 300 px pushes it to 670 or a little more.
        valueX = right + colStep + 25 + qMax(nameW + 10, 2 * colStep);
    } else {
        const int probe = metrics.horizontalAdvance(QStringLiteral("UnConfigured"));
        // The ring's right edge is 275 here, so the value stands at 375 plus the width of the
        // probe text or 80, whichever is larger. The name's own width plays no part.
        valueX = right + colStep / 2 + 2 * colStep + qMax(probe, 2 * colStep);
    }
    const QRect valueArea(qFloor(valueX) - 4, rowTop, 60, 24);
    const QRect ink = Ink(image, valueArea, Qt::black, 60);
    // 7.9 must appear as 7; rounding would give 8.
    const QRect expected = ExpectedInk(legendFont, QStringLiteral("7"), QPointF(valueX, rowTop));
    QVERIFY2(InkMatches(ink, expected),
             Mismatch(ink, expected).constData());
    // And nothing of the name is drawn between its box and the value
    const double nameBoxRight = style == 0 ? right + colStep + 25 + 100 : right + colStep / 2 + 2 * colStep + 100;
    // Only a value well to the right of the 100 px name box leaves a gap to inspect. In style 0
    // the box ends at 460: a short name, with its value at 440, is skipped, while a value at 670
    // leaves x from 462 up to 666 to be blank.
    if (valueX > nameBoxRight + 10)
        QCOMPARE(Ink(image, QRect(qCeil(nameBoxRight) + 2, rowTop, qFloor(valueX) - qCeil(nameBoxRight) - 6, 24), Qt::black, 60),
             QRect());
}

void tst_HollowPieChart::shouldPlaceNumberAndCaptionOnTheRing_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("number");
    for (int style : {7, 9}) {
        // The smaller side is 180 in all three, so the ring and its texts keep their size and only
        // their position changes.
        for (const QSize& size : {QSize(180, 180), QSize(300, 180), QSize(180, 400)}) {
            const QString name = QStringLiteral("style %1, %2 x %3, ").arg(style).arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(name + "5")) << style << size << QStringLiteral("5");
            QTest::newRow(qPrintable(name + "0")) << style << size << QStringLiteral("0");
        }
    }
}

void tst_HollowPieChart::shouldPlaceNumberAndCaptionOnTheRing()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(QString, number);
    const auto host = ShowChart(Style(style), size);
    QVERIFY(host);
    host->chart->SetContentNum(number);
    host->chart->SetContent(QStringLiteral("Cameras"));
    const QImage image = Grab(host->chart);
    const RingGeometry ring = ExpectedRing(style, size.width(), size.height());
    const double side = ring.square.width();
    // The ratios must be float. 17.0f / 30 is slightly below the true quotient, so 180 times it is
    // just under 102 and truncates to 101, the width checked below.
    const float boxRatio = style == 7 ? 1.0f / 3 : 0.4f;
    const float numberRatio = style == 7 ? 0.25f : 0.3f;
    const float captionRatio = style == 7 ? 1.0f / 12 : 0.1f;
    const float widthRatio = style == 7 ? 37.0f / 72 : 17.0f / 30;
    if (size == QSize(180, 180)) {
        QCOMPARE(qRound(ring.hole), style == 7 ? 60 : 63);
        QCOMPARE(int(widthRatio * side), style == 7 ? 92 : 101);
    }

    // The number is centred in a box as wide as the ring, 10 px above the ring's centre
    const int h = int(boxRatio * side);
    // For style 7 at 180 x 180 the height is 60, so the box starts at y = 90 - 30 - 10 = 50.
    const QRect numberBox(int(ring.square.x()), int(ring.centre().y() - h / 2 - 10), int(side), h);
    const QFont numberFont = PixelFont(QStringLiteral("Segoe UI Semibold"), int(numberRatio * side));
    const QFontMetrics numberMetrics(numberFont);
    // Dividing by 2.0 keeps half pixels, which ExpectedInk then rounds.
    const QPointF numberAt(numberBox.x() + (numberBox.width() - numberMetrics.horizontalAdvance(number)) / 2.0,
                           numberBox.y() + (numberBox.height() - numberMetrics.height()) / 2.0);
    const QColor numberPen = number.toInt() > 0 ? QColor(232, 17, 35) : QColor(194, 233, 211);
    // The whole image can be searched because the text pens differ from the slice colours by more
    // than the tolerance: the red pen and the red slice are 40 apart in green.
    const QRect numberInk = Ink(image, image.rect(), numberPen, 6);
    const QRect expectedNumber = ExpectedInk(numberFont, number, numberAt);
    QVERIFY2(InkMatches(numberInk, expectedNumber, 3),
             Mismatch(numberInk, expectedNumber).constData());

    // And the caption is centred under it, from the number box's bottom edge
    const int y0 = numberBox.bottom();
    const int w = int(widthRatio * side);
    const QFont captionFont = PixelFont(QStringLiteral("Segoe UI Semibold"), int(captionRatio * side));
    const QFontMetrics captionMetrics(captionFont);
    const QString caption = captionMetrics.elidedText(QStringLiteral("Cameras"), Qt::ElideRight, w);
    // For style 7 at 180 x 180 the caption's box is 92 px wide and starts int((180 - 92) * 0.5) =
    // 44 px into the ring's square. The caption is centred inside that box.
    const QPointF captionAt(ring.square.x() + int((side - w) * 0.5) + (w - captionMetrics.horizontalAdvance(caption)) / 2.0,
                            y0);
    const QRect captionInk = Ink(image, image.rect(), QColor(153, 153, 153), 6);
    const QRect expectedCaption = ExpectedInk(captionFont, caption, captionAt);
    QVERIFY2(InkMatches(captionInk, expectedCaption, 3),
             Mismatch(captionInk, expectedCaption).constData());
}

// The test class is declared in a source file, so its generated meta-object code has to be
// included below. Qt Test finds the test slots through it.
QTEST_MAIN(tst_HollowPieChart)
#include "tst_HollowPieChart.moc"
