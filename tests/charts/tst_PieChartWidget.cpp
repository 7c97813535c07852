/*
 * Tests a pie chart widget and its container by grabbing what they paint and checking pixels
 * against geometry worked out again in the tests. A helper builds the chart in a fixed order
 * (style, text type, size, exposure, slices), because the layout depends on the style in force
 * when the widget is resized. The grabbed image is then probed at points inside and just outside
 * the expected shapes, or compared with text that the test draws itself. Flat areas and whole
 * charts must match exactly, while text patches get a small tolerance. Data rows feed most tests
 * with values, styles and expected results, and colours come from one shared palette indexed by
 * slice position.
 */
#include "charts/PieChartWidget.h"

#include "PlatformNoise.h"
#include "charts/PieChartContainer.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <cmath>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Light colours, so that black outlines and texts stand out on them. The alpha byte is 0: slices
// are opaque whatever it holds.
const QRgb kPalette[] = {0x00FAB4B4, 0x00B4E6B4, 0x00B4BEFA, 0x00FAE696, 0x00DCB4FA, 0x00B4F0F0};
constexpr int kPaletteSize = int(sizeof(kPalette) / sizeof(kPalette[0]));

// The colour expected for slice i. The QColor(QRgb) constructor ignores the alpha byte and yields
// an opaque colour, so the result compares equal to a grabbed pixel although the palette entries
// have alpha 0.
QColor SliceColour(int i)
{
    return QColor(QRgb(kPalette[i % kPaletteSize]));
}

// Builds slices whose colour follows their index, so SliceColour(i) finds them again. A missing
// name falls back to its index: with two names and three values, the third slice is called "Slice
// 2". Colours repeat from the seventh slice on, so a test that must tell neighbours apart by
// colour should stay within six.
QList<PieChartStruct> Slices(const QVector<double>& values, const QStringList& names = {})
{
    QList<PieChartStruct> slices;
    for (int i = 0; i < values.size(); ++i)
        slices.append(PieChartStruct{names.value(i, QStringLiteral("Slice %1").arg(i)), kPalette[i % kPaletteSize],
                                     values.at(i)});
    return slices;
}

// In pixels, a font renders alike on a widget and on the test's images.
QFont PixelFont()
{
    QFont font;
    font.setPixelSize(13);
    return font;
}

// A chart shown at `size`, resized in `style`, then fed.
std::unique_ptr<CPieChartWidget> MakeChart(const QSize& size, int style, const QList<PieChartStruct>& slices,
                                           int type = DrawValueText)
{
    // The style is set before the resize because the widget takes the side of its drawing from the
    // style it has at that moment; styleChangeShouldKeepTheSideOfTheLastResize pins this down. The
    // style and type arrive as int so that data rows can also pass values outside the enums.
    auto chart = std::make_unique<CPieChartWidget>();
    chart->setFont(PixelFont());
    chart->SetDrawStyle(DrawStyle(style));
    chart->SetTextDrawType(DrawType(type));
    chart->resize(size);
    chart->show();
    // QVERIFY cannot be used here, as it returns without a value on failure. A window that never
    // gets exposed yields null instead, and the callers verify the pointer before using it.
    if (!QTest::qWaitForWindowExposed(chart.get()))
        return nullptr;
    chart->PrepareElements(slices);
    return chart;
}

// Renders the widget afresh, so a pending repaint need not be processed first. The fixed format
// matches the patches the tests draw and lets two grabs be compared with ==. Probes use widget
// coordinates as image pixels, which holds at a device pixel ratio of 1.
QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QColor Background(const QWidget& widget)
{
    return widget.palette().color(QPalette::Window);
}

// The point at `radius` from `centre` in the direction `degrees`, counter-clockwise from 3 o'clock.
QPoint Polar(const QPointF& centre, double radius, double degrees)
{
    const double radians = degrees * M_PI / 180;
    // The sine is subtracted because y grows downwards in a widget: 90 degrees is above the
    // centre. With centre (150, 100) and radius 95, 90 degrees gives (150, 5).
    return QPointF(centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)).toPoint();
}

// The darkest grey level in column x between rows y - 2 and y + 2.
int DarkestAround(const QImage& image, int x, int y)
{
    // Five rows are searched because antialiasing may spread a thin line over two rows or shift it
    // by a fraction of a pixel. Callers must keep y at least 2 px away from the image's top and
    // bottom.
    int darkest = 255;
    for (int row = y - 2; row <= y + 2; ++row)
        darkest = std::min(darkest, qGray(image.pixel(x, row)));
    return darkest;
}

// Equal but for glyph edges a few levels apart, as the same text renders at another place of the
// glyph cache; a text moved by a pixel differs by far more.
bool Alike(const QImage& actual, const QImage& expected)
{
    // The tolerance applies to each colour channel of each pixel, so a single pixel beyond it
    // fails the whole comparison. Alpha is not compared.
    constexpr int kTolerance = 16;
    if (actual.size() != expected.size())
        return false;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(e)) > kTolerance || std::abs(qGreen(a) - qGreen(e)) > kTolerance
                || std::abs(qBlue(a) - qBlue(e)) > kTolerance)
                return false;
        }
    }
    return true;
}

// A box of `image` holds `text` as drawText(QRectF(box), text, QTextOption()) paints it in black on
// the background, compared over the first `width` columns (a neighbour's text may follow).
bool ShowsBoxText(const QImage& image, const QRect& box, const QString& text, const QFont& font,
                  const QColor& background, int width)
{
    // The expected text is drawn at the patch's own origin, on the same background and with the
    // same font, so that only the position inside the box matters. Text that is shifted, elided
    // differently or missing in the grab then differs from the patch.
    QImage patch(box.size(), QImage::Format_ARGB32_Premultiplied);
    patch.fill(background);
    QPainter painter(&patch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QRect(QPoint(), box.size())), text, QTextOption());
    painter.end();
    // Not the last rows, which the antialiased separator under the last row reaches.
    const QRect compared(box.topLeft(), QSize(std::min(width, box.width()), box.height() - 2));
    return Alike(image.copy(compared), patch.copy(QRect(QPoint(), compared.size())));
}

// The image paints nothing but its background.
bool IsBlank(const QImage& image, const QColor& background)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The match is exact, so even a faint antialiased trace counts as painting.
            if (image.pixelColor(x, y) != background)
                return false;
        }
    }
    return true;
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    // The widget does not own the counter. Declare it after the chart, so that it is destroyed
    // first; Qt drops the filter when its object goes away.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Grabbing a widget sends it a paint event too, so the count has to be read before the
        // next Grab.
        if (event->type() == QEvent::Paint)
            ++count;
        // Passing the event on to the base class leaves it unfiltered, so the widget still paints
        // while it is being counted.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The slots share no fields: each test builds its own widgets, so one can be run alone or moved
// without affecting the rest. Qt Test calls a slot ending in _data first and then runs the test of
// the same name once per row.
class tst_PieChartWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void ringShouldPaintSlicesAroundAWhiteOutlinedHole_data();
    void ringShouldPaintSlicesAroundAWhiteOutlinedHole();
    void ringShouldLabelSlicesWithTheirValues_data();
    void ringShouldLabelSlicesWithTheirValues();
    void pieShouldListEverySliceAboveALineAndTheTotal_data();
    void pieShouldListEverySliceAboveALineAndTheTotal();
    void gaugeShouldPaintEqualSegmentsAndANeedlePerValueOne_data();
    void gaugeShouldPaintEqualSegmentsAndANeedlePerValueOne();
    void chartShouldPaintNothing_data();
    void chartShouldPaintNothing();
    void styleChangeShouldKeepTheSideOfTheLastResize();
    void styleSetterShouldRepaintOnlyOnAChange_data();
    void styleSetterShouldRepaintOnlyOnAChange();
    void containerShouldShowTheChartAboveItsLabel_data();
    void containerShouldShowTheChartAboveItsLabel();
};

void tst_PieChartWidget::initTestCase()
{
    DropPlatformNoise();
}

void tst_PieChartWidget::ringShouldPaintSlicesAroundAWhiteOutlinedHole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("probeAngles");
    QTest::addColumn<QVector<int>>("probeSlices");
    // Probe angles are the middles of the slices, which start at 3 o'clock and run
    // counter-clockwise. Values 1 and 3 span 90 and 270 degrees, so their middles lie at 45 and 90
    // + 135 = 225.
    QTest::newRow("wide") << QSize(300, 200) << QVector<double>{1, 3} << QVector<double>{45, 225}
                          << QVector<int>{0, 1};
    QTest::newRow("tall") << QSize(200, 300) << QVector<double>{1, 3} << QVector<double>{45, 225}
                          << QVector<int>{0, 1};
    QTest::newRow("square, three slices") << QSize(200, 200) << QVector<double>{2, 1, 1}
                                          << QVector<double>{90, 225, 315} << QVector<int>{0, 1, 2};
    // With a sum of 0 no share can be computed, and the first slice takes the full circle. The
    // four probes, one per quadrant, all expect slice 0.
    QTest::newRow("all values 0: the first slice is full") << QSize(200, 200) << QVector<double>{0, 0}
                                                           << QVector<double>{45, 135, 225, 315}
                                                           << QVector<int>{0, 0, 0, 0};
}

void tst_PieChartWidget::ringShouldPaintSlicesAroundAWhiteOutlinedHole()
{
    QFETCH(QSize, size);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, probeAngles);
    QFETCH(QVector<int>, probeSlices);

    const auto chart = MakeChart(size, DrawRingStyle, Slices(values), DrawNoText);
    QVERIFY(chart);
    const QImage image = Grab(*chart);

    // The square of the smaller side less 5 px all round, centred along the longer side.
    const int side = std::min(size.width(), size.height());
    const QPointF centre(size.width() * 0.5, size.height() > size.width() ? size.height() * 0.5 : side * 0.5);
    const double radius = side * 0.5 - 5;
    // The hole is a third of the ring's outer diameter. For a side of 200 the square is 190, the
    // rim radius 95 and the hole radius about 31.7, so the colour probes sit at about 63.3,
    // halfway between.
    const double holeRadius = (side - 10) / 6.0;
    for (int i = 0; i < probeAngles.size(); ++i) {
        const QPoint at = Polar(centre, (radius + holeRadius) * 0.5, probeAngles.at(i));
        QCOMPARE(image.pixelColor(at), SliceColour(probeSlices.at(i)));
    }
    QCOMPARE(image.pixelColor(centre.toPoint()), QColor(Qt::white));
    // 3 px outside the rim, beyond the reach of the outline's antialiasing.
    QCOMPARE(image.pixelColor(Polar(centre, radius + 3, 45)), Background(*chart));
    // Black outlines along the rim and the hole.
    const int x = int(centre.x());
    QVERIFY2(DarkestAround(image, x, int(centre.y() - radius)) < 150, "no rim outline");
    QVERIFY2(DarkestAround(image, x, int(std::round(centre.y() - holeRadius))) < 150, "no hole outline");
    // Halfway between both outlines the same column must be light, so the dark pixels found above
    // are lines and not a fill. For values 1 and 3 this column is also the border between the two
    // slices at 90 degrees, so a black line along that border would fail here.
    QVERIFY(qGray(image.pixel(x, int(centre.y() - (radius + holeRadius) * 0.5))) > 150);
}

void tst_PieChartWidget::ringShouldLabelSlicesWithTheirValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("values, none for 0") << int(DrawValueText) << QVector<double>{12.5, 0, 37.5}
                                        << QStringList{"12.5", "", "37.5"};
    // Labels carry six significant digits, as QString::number gives for a double by default, hence
    // the exponent for 1234567.
    QTest::newRow("six digits") << int(DrawValueText) << QVector<double>{12.5, 0, 1234567}
                                << QStringList{"12.5", "", "1.23457e+06"};
    // The negative value gets no label but still counts in the sum and turns the next slice. With
    // a sum of 15 the spans are -120 and 480 degrees, so the label "20" sits at -120 + 240 = 120
    // degrees.
    QTest::newRow("negative value") << int(DrawValueText) << QVector<double>{-5, 20}
                                    << QStringList{"", "20"};
    // Type 2 is neither of the two named types used in these tests; the ring is painted as usual,
    // without visible texts.
    QTest::newRow("another type: empty labels") << 2 << QVector<double>{12.5, 0, 37.5} << QStringList{"", "", ""};
}

void tst_PieChartWidget::ringShouldLabelSlicesWithTheirValues()
{
    QFETCH(int, type);
    QFETCH(QVector<double>, values);
    QFETCH(QStringList, labels);

    // Given the same ring without labels and the texts drawn where they belong
    const QSize size(300, 200);
    // Starting from a real unlabelled ring leaves the texts as the one difference, so the slices
    // and outlines need no second drawing in the test.
    const auto plain = MakeChart(size, DrawRingStyle, Slices(values), DrawNoText);
    QVERIFY(plain);
    QImage expected = Grab(*plain);
    const QFontMetrics metrics(plain->font());
    const QPointF centre(150, 100);
    const double midRadius = ((200 - 10) / 6.0 + 95) * 0.5;
    double sum = 0;
    for (double value : values)
        sum += value;
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(plain->font());
    painter.setPen(Qt::black);
    double start = 0;
    for (int i = 0; i < values.size(); ++i) {
        const double span = values.at(i) / sum * 360;
        const double middle = (start + span * 0.5) * M_PI / 180;
        start += span;
        const QString& label = labels.at(i);
        // The label is centred across its anchor, but its baseline lies on the anchor's y. Both
        // coordinates are truncated to whole pixels, which the exact comparison below depends on.
        // For 12.5 out of 50 the middle is 45 degrees: the anchor is x = 150 + 44.8, less half the
        // text width, and y = 100 - 44.8, truncated to 55.
        painter.drawText(int(midRadius * std::cos(middle) + centre.x() - metrics.horizontalAdvance(label) * 0.5),
                         int(centre.y() - midRadius * std::sin(middle)), label);
    }
    painter.end();

    // When the chart labels its slices
    const auto labelled = MakeChart(size, DrawRingStyle, Slices(values), type);
    QVERIFY(labelled);

    // Then it paints exactly that
    QVERIFY(Grab(*labelled) == expected);
}

void tst_PieChartWidget::pieShouldListEverySliceAboveALineAndTheTotal_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("total");
    // Tells truncating the sum from summing truncated values: 3.9 + 2.6 + 1.6 = 8.1 gives 8,
    // whereas the rows show 3, 2 and 1, which add up to 6.
    QTest::newRow("three, truncated") << QVector<double>{3.9, 2.6, 1.6} << "8";
    QTest::newRow("six") << QVector<double>{1, 2, 3, 4, 5, 6} << "21";
    QTest::newRow("a zero row") << QVector<double>{0, 7} << "7";
}

void tst_PieChartWidget::pieShouldListEverySliceAboveALineAndTheTotal()
{
    QFETCH(QVector<double>, values);
    QFETCH(QString, total);

    // The first name is too long on purpose, to exercise the elision. Slices beyond the second
    // take the fallback name, which the loop below rebuilds in the same way.
    QStringList names{QStringLiteral("A camera name longer than the column"), QStringLiteral("Offline")};
    const auto chart = MakeChart(QSize(600, 300), DrawLegendPieStyle, Slices(values, names));
    QVERIFY(chart);
    const QImage image = Grab(*chart);
    const QColor background = Background(*chart);
    const QFont font = chart->font();
    const QFontMetrics metrics(font);

    // The pie fills the 240 px box on the left, less 5 px, centred in height.
    const QPointF pieCentre(120, 150);
    double sum = 0;
    for (double value : values)
        sum += value;
    double start = 0;
    for (int i = 0; i < values.size(); ++i) {
        const double span = values.at(i) / sum * 360;
        // A slice too thin for a reliable probe is skipped; in these rows that is the zero value.
        // The smallest of the six, 1 out of 21, still spans about 17 degrees.
        if (span > 10)
            QCOMPARE(image.pixelColor(Polar(pieCentre, 80, start + span * 0.5)), SliceColour(i));
        start += span;
    }
    // The radius is 115, so 118 lies just outside the pie.
    QCOMPARE(image.pixelColor(Polar(pieCentre, 118, 45)), background);

    // The legend: 360 px in ten columns of 36, 120 px high in the middle, from the pie's right plus half a column.
    const int top = 90;
    const int left = 235 + 18;
    const int nameLeft = left + 72;
    const int probeWidth = metrics.horizontalAdvance(QStringLiteral("UnConfigured"));
    // Six columns are reserved for the name, or more if the probe word is wider than them in this
    // font. With 6 * 36 = 216 px the numbers start at 325 + 216 = 541.
    const int numberLeft = nameLeft + std::max(6 * 36, probeWidth);
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("99999"));
    const int n = values.size();
    for (int k = 1; k <= n; ++k) {
        // Rows are a fixed 24 px and are counted from 1, which leaves the first 24 px of the
        // legend above them. The row height does not shrink for many slices: with six, the last
        // row starts at 90 + 144 = 234, below the legend's nominal end at 210.
        const int rowTop = top + 24 * k;
        QCOMPARE(image.pixelColor(left + 7, rowTop + 7), SliceColour(k - 1));
        const QString name = names.value(k - 1, QStringLiteral("Slice %1").arg(k - 1));
        QVERIFY2(ShowsBoxText(image, QRect(nameLeft, rowTop, 100, 24),
                              metrics.elidedText(name, Qt::ElideRight, std::min(probeWidth, 100)), font, background,
                              numberLeft - nameLeft),
                 qPrintable(name));
        QVERIFY2(ShowsBoxText(image, QRect(numberLeft, rowTop, 50, 24),
                              metrics.elidedText(QString::number(int(values.at(k - 1))), Qt::ElideRight, numberWidth),
                              font, background, 50),
                 qPrintable(QString::number(values.at(k - 1))));
    }

    // The separator across the legend (and beyond the widget), then the total of the truncated sum just under it.
    const int lineY = top + 24 * (n + 1);
    QVERIFY(DarkestAround(image, left + 5, lineY) < qGray(background.rgb()) - 30);
    QVERIFY(DarkestAround(image, 595, lineY) < qGray(background.rgb()) - 30);
    // 3 px left of the legend nothing is darker than the background, so the line starts at the
    // legend's edge and does not run towards the pie.
    QCOMPARE(DarkestAround(image, left - 3, lineY), qGray(background.rgb()));
    const int totalTop = lineY + 4;
    QVERIFY(ShowsBoxText(image, QRect(nameLeft, totalTop, 100, 24), QStringLiteral("Total"), font, background,
                         numberLeft - nameLeft));
    QVERIFY(ShowsBoxText(image, QRect(numberLeft, totalTop, 50, 24), total, font, background, 50));
}

void tst_PieChartWidget::gaugeShouldPaintEqualSegmentsAndANeedlePerValueOne_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<int>>("needles");
    QTest::newRow("value 1") << QVector<double>{0, 1, 0, 0} << QVector<int>{1};
    QTest::newRow("value 1.7 truncates to 1") << QVector<double>{0, 1.7, 0, 0} << QVector<int>{1};
    // 2, 0.9 and -1 truncate to 2, 0 and -1. A needle needs exactly 1 after truncation, not just a
    // positive value.
    QTest::newRow("no value 1") << QVector<double>{0, 2, 0.9, -1} << QVector<int>{};
    QTest::newRow("two needles") << QVector<double>{1, 0, 0, 1.2} << QVector<int>{0, 3};
}

void tst_PieChartWidget::gaugeShouldPaintEqualSegmentsAndANeedlePerValueOne()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<int>, needles);

    const QStringList names{"North", "East", "South", "West"};
    const auto chart = MakeChart(QSize(300, 200), DrawGaugeStyle, Slices(values, names));
    QVERIFY(chart);
    const QImage image = Grab(*chart);
    const QColor background = Background(*chart);

    // The gauge square (30, 40, 240, 240): radius 120, a white disc of 40 and a hub of 13.5 around (149, 159).
    const QPointF centre = QRect(30, 40, 240, 240).center();
    for (int i = 0; i < 4; ++i) {
        // Four equal segments of 45 degrees fill the upper half whatever the values are: their
        // middles are 22.5, 67.5, 112.5 and 157.5. The probes 15 degrees to either side stay 7.5
        // degrees away from the borders.
        const double middle = 22.5 + 45 * i;
        QCOMPARE(image.pixelColor(Polar(centre, 100, middle - 15)), SliceColour(i));
        QCOMPARE(image.pixelColor(Polar(centre, 100, middle + 15)), SliceColour(i));
        const QColor needle = needles.contains(i) ? QColor(Qt::black) : QColor(Qt::white);
        // Radius 28 lies between the hub (13.5) and the edge of the white disc (40), where a
        // needle shows as black and its absence as white.
        QCOMPARE(image.pixelColor(Polar(centre, 28, middle)), needle);
    }
    QCOMPARE(image.pixelColor(Polar(centre, 10, 270)), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(Polar(centre, 30, 270)), QColor(Qt::white));
    // 200 and 340 degrees are 20 degrees below the horizontal on either side, where no segment may
    // reach.
    QCOMPARE(image.pixelColor(Polar(centre, 100, 200)), background);
    QCOMPARE(image.pixelColor(Polar(centre, 100, 340)), background);
    QCOMPARE(image.pixelColor(Polar(centre, 125, 90)), background);

    // The legend row: a swatch and a centred name in each quarter of the width.
    const QFontMetrics metrics(chart->font());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(image.pixelColor(75 * i + 7, 7), SliceColour(i));
        // The name box starts 16 px into its quarter, after the swatch, and takes the remaining 75
        // - 16 = 59 px. The painter's default black pen draws the expected name.
        QImage patch(QSize(59, 24), QImage::Format_ARGB32_Premultiplied);
        patch.fill(background);
        QPainter painter(&patch);
        painter.setFont(chart->font());
        painter.drawText(QRect(0, 0, 59, 24), Qt::AlignHCenter, metrics.elidedText(names.at(i), Qt::ElideRight, 59));
        painter.end();
        QVERIFY2(Alike(image.copy(75 * i + 16, 0, 59, 24), patch), qPrintable(names.at(i)));
    }
}

void tst_PieChartWidget::chartShouldPaintNothing_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("ring, no slices") << int(DrawRingStyle) << QVector<double>{} << false;
    QTest::newRow("pie, no slices") << int(DrawLegendPieStyle) << QVector<double>{} << false;
    QTest::newRow("gauge, no slices") << int(DrawGaugeStyle) << QVector<double>{} << false;
    // Clearing happens after the slices were set and the window was shown, so this row covers a
    // chart that loses its content, not one that never had any.
    QTest::newRow("gauge, cleared") << int(DrawGaugeStyle) << QVector<double>{1, 2} << true;
    // Styles outside the three named ones paint nothing even with slices present.
    QTest::newRow("style 3") << 3 << QVector<double>{1, 2} << false;
    QTest::newRow("style -2") << -2 << QVector<double>{1, 2} << false;
}

void tst_PieChartWidget::chartShouldPaintNothing()
{
    QFETCH(int, style);
    QFETCH(QVector<double>, values);
    QFETCH(bool, cleared);

    const auto chart = MakeChart(QSize(240, 160), style, Slices(values));
    QVERIFY(chart);
    if (cleared)
        chart->ClearAllElements();

    QVERIFY(IsBlank(Grab(*chart), Background(*chart)));
}

void tst_PieChartWidget::styleChangeShouldKeepTheSideOfTheLastResize()
{
    // Given a chart resized in the pie style: the smaller side of half its width, 150
    const auto chart = MakeChart(QSize(300, 200), DrawLegendPieStyle, Slices({1}), DrawNoText);
    QVERIFY(chart);

    // When it turns to the ring style
    chart->SetDrawStyle(DrawRingStyle);

    // Then the ring keeps that side: the square (80, 5, 140, 140)
    QImage image = Grab(*chart);
    // The square has its centre at (150, 75), a radius of 70 and a hole of about 23. Row 28 is 47
    // px above the centre and so inside the ring, while row 160 is 85 px below it and so outside.
    QCOMPARE(image.pixelColor(150, 28), SliceColour(0));
    QCOMPARE(image.pixelColor(150, 75), QColor(Qt::white));
    QCOMPARE(image.pixelColor(150, 160), Background(*chart));

    // and the next resize gives it the whole height: the square (55, 5, 190, 190)
    chart->resize(301, 200);
    image = Grab(*chart);
    QCOMPARE(image.pixelColor(150, 160), SliceColour(0));
    QCOMPARE(image.pixelColor(150, 100), QColor(Qt::white));
}

void tst_PieChartWidget::styleSetterShouldRepaintOnlyOnAChange_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("repaints");
    // -1 is ignored, unlike the other out-of-range style below, which is taken over and changes
    // the picture.
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("the current style") << int(DrawLegendPieStyle) << false;
    QTest::newRow("another style") << int(DrawGaugeStyle) << true;
    QTest::newRow("out of range") << 7 << true;
}

void tst_PieChartWidget::styleSetterShouldRepaintOnlyOnAChange()
{
    QFETCH(int, style);
    QFETCH(bool, repaints);

    const auto chart = MakeChart(QSize(300, 200), DrawLegendPieStyle, Slices({1, 2}));
    QVERIFY(chart);
    const QImage before = Grab(*chart);
    PaintCounter paints(chart.get());
    // Delivers the paints still pending from showing and feeding the chart. Without this and the
    // reset of the count, they would be taken for an effect of the setter.
    QCoreApplication::processEvents();
    paints.count = 0;

    chart->SetDrawStyle(DrawStyle(style));
    QCoreApplication::processEvents();

    // Checked before the grab in the next line, which would itself add a paint.
    QCOMPARE(paints.count > 0, repaints);
    QCOMPARE(Grab(*chart) == before, !repaints);
}

void tst_PieChartWidget::containerShouldShowTheChartAboveItsLabel_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("ring") << int(DrawRingStyle);
    QTest::newRow("pie") << int(DrawLegendPieStyle);
    QTest::newRow("gauge") << int(DrawGaugeStyle);
}

void tst_PieChartWidget::containerShouldShowTheChartAboveItsLabel()
{
    QFETCH(int, style);

    CPieChartContainer container;
    container.setFont(PixelFont());
    container.resize(400, 300);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    const QList<PieChartStruct> slices = Slices({1, 1, 2}, {"Online", "Offline", "Fault"});
    container.SetDrawStyle(DrawStyle(style));
    container.PrepareElements(slices);
    container.SetInformationLabelText(QStringLiteral("12 devices"));

    auto* chart = container.findChild<CPieChartWidget*>();
    auto* label = container.findChild<QLabel*>();
    QVERIFY(chart && label);
    // findChild searches the whole tree, so the parent checks are what show that both widgets sit
    // directly in the container.
    QCOMPARE(chart->parentWidget(), &container);
    QCOMPARE(label->parentWidget(), &container);
    QCOMPARE(label->text(), QStringLiteral("12 devices"));
    QCOMPARE(label->alignment(), Qt::AlignHCenter);
    QCOMPARE(label->height(), 24);
    QVERIFY(label->geometry().top() > chart->geometry().bottom());
    QCOMPARE(label->geometry().center().x(), chart->geometry().center().x());

    // The chart paints as one given the same calls at the same size.
    const auto alone = MakeChart(chart->size(), DrawRingStyle, {});
    QVERIFY(alone);
    alone->SetDrawStyle(DrawStyle(style));
    alone->PrepareElements(slices);
    QVERIFY(Grab(*chart) == Grab(*alone));
}

// Creates the QApplication the widgets need and runs the slots. The moc include has to follow the
// class, because a Q_OBJECT class defined in a source file gets its meta-object code from there.
QTEST_MAIN(tst_PieChartWidget)
#include "tst_PieChartWidget.moc"
