/*
 * Compares the pie chart view's painting, hit testing and selection with geometry worked out again
 * here from the slice values. Slices run counter-clockwise from 3 o'clock and take value * 360 /
 * total degrees; PolarPoint turns an angle into a viewport point, where PixelAt and indexAt read
 * what is there. Charting needs the model set before ReDrawChart gets its indexes, and images are
 * grabbed once the window is exposed. Labels are found as the difference between images taken
 * around a RunMenu call. Later tests remove rows or swap the model and expect the slices left to
 * keep the angles of the original total.
 */
#include "charts/PieChartView.h"

#include "controls/Menu.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "InputGestures.h"
#include "PlatformNoise.h"

#include <QtCore/QTimer>
#include <QtGui/QPainterPath>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The role the slice colours are stored under. The pixel checks hold only if the view reads its
// colours from the same role.
constexpr int kColorRole = Qt::UserRole + 1;
// The gap between the viewport's edge and the pie's square. A view 300 high has its pie centre at
// (150, 150) and a radius of 140.
constexpr int kMargin = 10;
constexpr double kPi = 3.141592653589793;
const QStringList kColors{QStringLiteral("#e04040"), QStringLiteral("#30a050"), QStringLiteral("#3050d0"),
                          QStringLiteral("#d0a020"), QStringLiteral("#a040c0"), QStringLiteral("#20b0b0")};

// The protected selection hooks, for comparing them with a walk of every cell.
class ExposedView : public CPieChartView
{
public:
    using CPieChartView::setSelection;
    using CPieChartView::visualRegionForSelection;
};

// A cell of a chart: where it is, its value and colour.
struct Slice
{
    // Persistent, so it follows its row when others are removed and turns invalid when its own row
    // or parent goes. PaintedSlices relies on that to drop entries.
    QPersistentModelIndex index;
    double value;
    QString color;
};

QColor Colour(int i)
{
    return QColor(kColors.at(i % kColors.size()));
}

// Rows "Row <n>" of the given values in column 0 of a flat model, colours from the table.
void FillColumn(CTreeViewModel& model, const QVector<double>& values, int columns = 1)
{
    for (int column = 0; column < columns; ++column)
        model.setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
    QList<CTreeViewItem*> items;
    for (int row = 0; row < values.size(); ++row) {
        auto* item = new CTreeViewItem;
        for (int column = 0; column < columns; ++column) {
            // Columns after the first hold 0, so they make no slice unless a test sets them. The
            // colour index moves with the column too, which gives neighbouring cells of a row
            // different colours.
            item->SetData(column, Qt::DisplayRole, column == 0 ? values.at(row) : 0.0);
            item->SetData(column, kColorRole, kColors.at((row + column) % kColors.size()));
        }
        items.append(item);
    }
    model.insertRows(0, items);
}

// The order of the result is the order of the slices around the pie. These are plain indexes, so
// they must be passed on before the model changes.
QList<QModelIndex> Column(const QAbstractItemModel& model, int column = 0, const QModelIndex& parent = {})
{
    QList<QModelIndex> indexes;
    for (int row = 0; row < model.rowCount(parent); ++row)
        indexes.append(model.index(row, column, parent));
    return indexes;
}

// The point at the angle (degrees counter-clockwise from 3 o'clock) and the fraction of the radius,
// in viewport coordinates of an unscrolled view.
QPoint PolarPoint(const CPieChartView& view, double degrees, double fraction)
{
    // The pie's square is as far from the left edge as from the top, so one number serves as x and
    // y of the centre. The sine is subtracted because y grows downwards. At height 300, 45 degrees
    // and fraction 0.5 give an offset of 49.5 both ways, so the point (199, 101). The view's
    // height stands for that of the viewport, which holds while no frame or scroll bar takes room.
    const int centre = view.height() / 2;
    const double radius = (view.height() - 2 * kMargin) / 2.0 * fraction;
    const double radians = degrees * kPi / 180;
    return QPoint(qRound(centre + radius * std::cos(radians)), qRound(centre - radius * std::sin(radians)));
}

QImage Grab(CPieChartView& view)
{
    // Grabs the viewport and not the whole view, so that pixels, mouse events and indexAt share
    // one coordinate system.
    return view.viewport()->grab().toImage();
}

QColor PixelAt(const QImage& image, const QPoint& point)
{
    return image.pixelColor(point);
}

// The slices a chart paints: the entries still valid, angles from the total the chart was drawn
// with; (index, start, angle) for each.
struct PaintedSlice
{
    QModelIndex index;
    QColor color;
    double start;
    double angle;
};

// The total is passed in because it must not shrink when entries vanish. With values 1, 1, 2, 3, 1
// and total 8, losing the second leaves angles of 45, 90, 135 and 45 degrees: the slices close up
// from 0, and the last 45 degrees of the circle stay empty.
QVector<PaintedSlice> PaintedSlices(const QVector<Slice>& slices, double total)
{
    QVector<PaintedSlice> painted;
    double start = 0;
    for (const Slice& slice : slices) {
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // values.
        if (!slice.index.isValid() || !(slice.value > 0))
            continue;
        const double angle = slice.value * 360 / total;
        painted.append({slice.index, QColor(slice.color), start, angle});
        start += angle;
    }
    return painted;
}

// Each slice shows its colour and is the index under the point halfway out at its middle angle.
void VerifySlices(CPieChartView& view, const QVector<PaintedSlice>& painted)
{
    // One image serves the whole loop. A failing QCOMPARE returns from this helper alone: the test
    // is marked as failed, but its caller carries on. An empty list checks nothing.
    const QImage image = Grab(view);
    for (const PaintedSlice& slice : painted) {
        const QPoint point = PolarPoint(view, slice.start + slice.angle / 2, 0.6);
        QCOMPARE(PixelAt(image, point), slice.color);
        QCOMPARE(view.indexAt(point), slice.index);
    }
}

QString RectText(const QRect& rect)
{
    return QStringLiteral("(%1, %2 %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The bounding box of the pixels that differ between the images inside the window.
QRect ChangedBox(const QImage& before, const QImage& after, const QRect& window)
{
    // Stays null if no pixel differs. The callers pass it to QRect::contains, which is false for a
    // null rectangle, so a label that was never painted fails there.
    QRect box;
    // Clipping to the image keeps pixel() within bounds when a text box is widened past the edge.
    // Both images must have the same size.
    const QRect area = window.intersected(before.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Clicks an entry (or presses Escape for -1) of the menu that a right press at the point opens;
// the texts and data of the entries offered.
QStringList RunMenu(CPieChartView& view, const QPoint& point, int choose, QList<int>* data = nullptr)
{
    QStringList texts;
    // Queued before the press because the menu runs its own event loop inside the press: that loop
    // is what runs the lambda, and the press returns once the menu has closed. The lambda works on
    // locals by reference, so it has to be finished before this function returns.
    QTimer::singleShot(0, &view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The empty list that results tells the caller that no menu opened.
        if (!menu)
            return;
        // The class name goes first, so the texts of the entries start at position 1 of the
        // result.
        texts.append(menu->metaObject()->className());
        for (QAction* action : menu->actions()) {
            texts.append(action->text());
            if (data)
                data->append(action->data().toInt());
        }
        // Either branch has to close the menu, or the press below would not come back.
        if (choose < 0)
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(choose)).center());
    });
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, point);
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, point);
    return texts;
}

// A shown view, by default of 600 x 300 (a pie of 280), on a flat model.
struct Chart
{
    // Only shows the view with its model. The pie stays empty until the test calls ReDrawChart
    // with the indexes to chart.
    explicit Chart(const QVector<double>& values, int columns = 1, const QSize& size = QSize(600, 300))
    {
        FillColumn(model, values, columns);
        view.setModel(&model);
        view.resize(size);
        view.show();
    }

    // Declared before the view so that it is destroyed after it.
    CTreeViewModel model;
    ExposedView view;
};

} // namespace

class tst_PieChartView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldFindTheSliceUnderThePoint_data();
    void shouldFindTheSliceUnderThePoint();
    void shouldPaintSlicesAndLegendRows();
    void shouldWriteValueAndPercentLabels_data();
    void shouldWriteValueAndPercentLabels();
    void shouldDrawLeaderLinesForSmallSlicesOnly_data();
    void shouldDrawLeaderLinesForSmallSlicesOnly();
    void shouldToggleLabelsFromTheContextMenu();
    void shouldSelectTheBlockTheBandSpans_data();
    void shouldSelectTheBlockTheBandSpans();
    void shouldSelectAsAWalkOfEveryCellDoes_data();
    void shouldSelectAsAWalkOfEveryCellDoes();
    void shouldSurviveChartedRowsGoingAway_data();
    void shouldSurviveChartedRowsGoingAway();
    void shouldSkipIndexesOfAnotherModel();
    void shouldChartNothingBeforeAModel();
};

void tst_PieChartView::initTestCase()
{
    DropPlatformNoise();
}

void tst_PieChartView::shouldFindTheSliceUnderThePoint_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("onEdge");

    // Values 1, 1, 2: 0-90, 90-180 and 180-360 degrees. A point on a slice edge has no colour of
    // its own.
    QTest::newRow("upper right quadrant") << 45.0 << 0.5 << 0 << false;
    // An edge belongs to the slice that starts there: 0 degrees is row 0, and 90 degrees is row 1,
    // not row 0, which ends there.
    QTest::newRow("straight right") << 0.0 << 0.5 << 0 << true;
    QTest::newRow("straight above: second slice") << 90.0 << 0.5 << 1 << true;
    QTest::newRow("upper left quadrant") << 135.0 << 0.9 << 1 << false;
    QTest::newRow("lower left quadrant") << 225.0 << 0.5 << 2 << false;
    QTest::newRow("lower right quadrant") << 315.0 << 0.95 << 2 << false;
    // The slices meet in the centre, yet it counts as none of them. At a radius of 140 the next
    // point lies 147 pixels out, past the rim. Data with row -1 must set onEdge, since Colour(-1)
    // would read outside the colour table.
    QTest::newRow("centre") << 0.0 << 0.0 << -1 << true;
    QTest::newRow("beyond the rim") << 45.0 << 1.05 << -1 << true;
}

void tst_PieChartView::shouldFindTheSliceUnderThePoint()
{
    QFETCH(double, degrees);
    QFETCH(double, fraction);
    QFETCH(int, row);
    QFETCH(bool, onEdge);
    Chart chart({1, 1, 2});
    chart.view.ReDrawChart(Column(chart.model), true);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
    const QPoint point = PolarPoint(chart.view, degrees, fraction);

    // By the convention of Qt models, row -1 gives the invalid index, which is what a miss should
    // return.
    const QModelIndex expected = chart.model.index(row, 0);
    QCOMPARE(chart.view.indexAt(point), expected);
    if (!onEdge)
        QCOMPARE(PixelAt(Grab(chart.view), point), Colour(row));

    // A click makes the slice current.
    QTest::mouseClick(chart.view.viewport(), Qt::LeftButton, {}, point);
    // Nothing was current before, so a click that misses must leave the current index invalid.
    QCOMPARE(chart.view.currentIndex(), expected);
}

void tst_PieChartView::shouldPaintSlicesAndLegendRows()
{
    // Given values with a zero (a legend row, no slice) and a negative one (neither).
    Chart chart({1, 0, -3, 1, 2});
    chart.view.ReDrawChart(Column(chart.model), true);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
    const QImage image = Grab(chart.view);

    // The pie: rows 0, 3 and 4 over 90, 90 and 180 degrees.
    QCOMPARE(PixelAt(image, PolarPoint(chart.view, 45, 0.5)), Colour(0));
    // The positive values add up to 4, so a value of 1 takes 90 degrees. The negative value must
    // not lower that total.
    QCOMPARE(PixelAt(image, PolarPoint(chart.view, 135, 0.5)), Colour(3));
    QCOMPARE(PixelAt(image, PolarPoint(chart.view, 270, 0.5)), Colour(4));
    QCOMPARE(chart.view.indexAt(PolarPoint(chart.view, 135, 0.5)), chart.model.index(3, 0));

    // The legend: a swatch per row of value 0 or more, without a gap for the negative one.
    const int legendX = kMargin + (chart.view.height() - 2 * kMargin) + 100;
    // In a view 300 high the legend starts at x = 10 + 280 + 100 = 390. The swatches are sampled
    // at y = 40, 70, 100 and 130 for rows 0, 1, 3 and 4; a fifth place at 160 has to be plain
    // background.
    const QList<int> legendRows{0, 1, 3, 4};
    for (int j = 0; j < legendRows.size(); ++j)
        QCOMPARE(PixelAt(image, QPoint(legendX + 10, kMargin + 30 + 30 * j)), Colour(legendRows.at(j)));
    QCOMPARE(PixelAt(image, QPoint(legendX + 10, kMargin + 30 + 30 * 4)), chart.view.viewport()->palette().base().color());
    // The legend area has no items.
    QCOMPARE(chart.view.indexAt(QPoint(legendX + 10, kMargin + 30)), QModelIndex());
}

void tst_PieChartView::shouldWriteValueAndPercentLabels_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("valueBefore");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("text");

    // The double nearest to 0.1 is slightly larger, and 32 significant digits bring that out,
    // while 12 is exact and stays short.
    QTest::newRow("value 0.1 with 32 digits") << QVector<double>{0.1, 0.1} << false << false
                                               << QStringLiteral("0.10000000000000000555111512312578");
    QTest::newRow("value 12") << QVector<double>{12, 12} << false << false << QStringLiteral("12");
    QTest::newRow("quarter") << QVector<double>{1, 3} << false << true << QStringLiteral("25%");
    QTest::newRow("third") << QVector<double>{1, 2} << false << true << QStringLiteral("33%");
    // The general number format with two digits would write 100 as 1e+02.
    QTest::newRow("full pie without an exponent") << QVector<double>{5} << false << true << QStringLiteral("100%");
    QTest::newRow("percent a line under the value") << QVector<double>{1, 3} << true << true << QStringLiteral("25%");
}

// The label that a flag adds to slice 0 covers the text at the place halfway to the rim.
void tst_PieChartView::shouldWriteValueAndPercentLabels()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, valueBefore);
    QFETCH(bool, percent);
    QFETCH(QString, text);
    // Room for the 32 digits across the pie.
    Chart chart(values, 1, QSize(900, 500));
    chart.view.ReDrawChart(Column(chart.model), true);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
    const QPoint menuPoint = PolarPoint(chart.view, 10, 0.2);
    // Shows the value label before the first image is taken, so that the difference between the
    // images holds the percent text alone.
    if (valueBefore)
        RunMenu(chart.view, menuPoint, 0);
    const QImage before = Grab(chart.view);
    RunMenu(chart.view, menuPoint, percent ? 1 : 0);
    const QImage after = Grab(chart.view);

    // The rim point of slice 0's middle angle, the label centred halfway between it and the centre.
    double total = 0;
    for (double value : values)
        total += value;
    // Slice 0 starts at 0 degrees, so its middle is half its angle: values 1 and 3 give 90 degrees
    // and a middle of 45.
    const double middle = values.first() * 360 / total / 2;
    const int pie = chart.view.height() - 2 * kMargin;
    const double rimX = pie / 2.0 + pie / 2.0 * std::cos(middle * kPi / 180);
    const double rimY = pie / 2.0 - pie / 2.0 * std::sin(middle * kPi / 180);
    const QFontMetrics metrics(chart.view.font());
    const int width = metrics.horizontalAdvance(text);
    // Half the rim coordinate plus a quarter of the square is the midpoint between rim and centre.
    // For values 1 and 3 at height 500 the square is 480 and rimX about 409.7, so the label is
    // centred near 204.8 + 120 = 324.8, plus the margin.
    const int x = kMargin + int(rimX * 0.5 + pie / 4 - width / 2);
    const int baseline = kMargin + int(rimY * 0.5 + pie / 4 + (valueBefore ? metrics.height() : 0));
    const QRect textBox(x, baseline - metrics.ascent(), width, metrics.height());

    // The window is larger than the text, so ink beside the expected place is seen and fails the
    // next check. Changes outside the window are not looked at.
    const QRect changed = ChangedBox(before, after, textBox.adjusted(-40, -8, 40, 8));
    QVERIFY2(textBox.adjusted(-2, -2, 2, 2).contains(changed),
             qPrintable(RectText(changed) + QStringLiteral(" outside ") + RectText(textBox)));
    // Together with the check of the right side this makes the ink span the full width, so a
    // shorter text in the right place fails as well.
    QVERIFY2(changed.left() <= textBox.left() + 3, qPrintable(RectText(changed) + QStringLiteral(" in ") + RectText(textBox)));
    QVERIFY(changed.right() >= textBox.right() - 3);
}

void tst_PieChartView::shouldDrawLeaderLinesForSmallSlicesOnly_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("leader");

    // 18 degrees is 5 percent of the circle and still counts as small.
    QTest::newRow("18 degrees") << 18.0 << true;
    QTest::newRow("18.5 degrees") << 18.5 << false;
}

void tst_PieChartView::shouldDrawLeaderLinesForSmallSlicesOnly()
{
    QFETCH(double, angle);
    QFETCH(bool, leader);
    // The two values add up to 360, so each value is also its angle in degrees, and the label text
    // is the angle itself.
    Chart chart({angle, 360 - angle});
    chart.view.ReDrawChart(Column(chart.model), true);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
    const QImage before = Grab(chart.view);
    RunMenu(chart.view, PolarPoint(chart.view, 180, 0.5), 0);
    const QImage after = Grab(chart.view);

    // Slice 0 sits right of the centre, in the upper half: the leader goes up and right from the rim.
    const int pie = chart.view.height() - 2 * kMargin;
    const double middle = angle / 2;
    const int ax = int(pie / 2.0 + pie / 2.0 * std::cos(middle * kPi / 180));
    const int ay = int(pie / 2.0 - pie / 2.0 * std::sin(middle * kPi / 180));
    // For 18 degrees the middle is 9, the rim point in the square is (278, 118), and the sample
    // lies at (300, 118) in the viewport: on the level part of the leader, 3 pixels before the
    // label starts at 303.
    const QPoint elbowRun(kMargin + ax + 12, kMargin + ay - 10);
    // A line on the boundary between two pixel rows may be painted in either, so a change in one
    // of them is enough.
    const bool lineDrawn = before.pixel(elbowRun) != after.pixel(elbowRun) ||
                           before.pixel(elbowRun - QPoint(0, 1)) != after.pixel(elbowRun - QPoint(0, 1));
    QCOMPARE(lineDrawn, leader);

    // The value label starts at the leader's end, or is centred halfway to the rim.
    const QFontMetrics metrics(chart.view.font());
    const QString text = QString::number(angle, 'g', 32);
    const int width = metrics.horizontalAdvance(text);
    const int x = leader ? kMargin + ax + 15 : kMargin + int(ax * 0.5 + pie / 4 - width / 2);
    const int baseline = leader ? kMargin + ay - 10 : kMargin + int(ay * 0.5 + pie / 4);
    const QRect textBox(x, baseline - metrics.ascent(), width, metrics.height());
    // Not widened to the left, where the leader line ends at the text and would count as part of
    // the label.
    const QRect changed = ChangedBox(before, after, textBox.adjusted(0, -8, 40, 8));
    QVERIFY2(textBox.adjusted(-2, -2, 2, 2).contains(changed),
             qPrintable(RectText(changed) + QStringLiteral(" outside ") + RectText(textBox)));
    QVERIFY(changed.right() >= textBox.right() - 3);
}

void tst_PieChartView::shouldToggleLabelsFromTheContextMenu()
{
    Chart chart({1, 3});
    chart.view.ReDrawChart(Column(chart.model), true);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
    const QPoint point = PolarPoint(chart.view, 200, 0.5);
    const QImage plain = Grab(chart.view);
    const QString menuClass = QString::fromLatin1(CMenu::staticMetaObject.className());

    // The first menu offers to show both; Escape changes nothing.
    QList<int> data;
    // Escape must still end the menu without a choice; the data 0 and 1 tell the two entries apart
    // independently of their texts.
    QCOMPARE(RunMenu(chart.view, point, -1, &data),
             QStringList({menuClass, QStringLiteral("Show Value"), QStringLiteral("Show Percent")}));
    QCOMPARE(data, QList<int>({0, 1}));
    QCOMPARE(Grab(chart.view), plain);

    // Showing values changes the picture and the first entry.
    RunMenu(chart.view, point, 0);
    const QImage values = Grab(chart.view);
    QVERIFY(values != plain);
    // RunMenu returns the texts as they were when the menu opened, before the click. This list
    // therefore shows the effect of the previous run, and the click on the percent entry appears
    // in the next one.
    QCOMPARE(RunMenu(chart.view, point, 1),
             QStringList({menuClass, QStringLiteral("Hide Value"), QStringLiteral("Show Percent")}));
    const QImage both = Grab(chart.view);
    QVERIFY(both != values);
    QCOMPARE(RunMenu(chart.view, point, 0),
             QStringList({menuClass, QStringLiteral("Hide Value"), QStringLiteral("Hide Percent")}));
    QCOMPARE(RunMenu(chart.view, point, 1),
             QStringList({menuClass, QStringLiteral("Show Value"), QStringLiteral("Hide Percent")}));
    // With both labels off again the image has to match the first one exactly.
    QCOMPARE(Grab(chart.view), plain);
    QCOMPARE(RunMenu(chart.view, point, -1),
             QStringList({menuClass, QStringLiteral("Show Value"), QStringLiteral("Show Percent")}));
    // The menus went with their runs.
    QCOMPARE(chart.view.findChildren<QMenu*>().size(), 0);
}

void tst_PieChartView::shouldSelectTheBlockTheBandSpans_data()
{
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("lastCell");

    // Charted: (0, 0), (1, 1), (2, 2) with values 1, 1, 2; the band starts in slice (0, 0).
    QTest::newRow("into the second slice") << 135.0 << 1;
    QTest::newRow("into the third slice") << 250.0 << 2;
}

void tst_PieChartView::shouldSelectTheBlockTheBandSpans()
{
    QFETCH(double, to);
    QFETCH(int, lastCell);
    Chart chart({1, 1, 2}, 3);
    for (int row = 0; row < 3; ++row)
        chart.model.setData(chart.model.index(row, row), row == 2 ? 2.0 : 1.0);
    chart.view.ReDrawChart({chart.model.index(0, 0), chart.model.index(1, 1), chart.model.index(2, 2)}, false);
    // Dragging out a band to select several cells needs a mode that allows more than one selected
    // item.
    chart.view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
    const QPoint from = PolarPoint(chart.view, 45, 0.5);
    const QPoint end = PolarPoint(chart.view, to, 0.5);

    QTest::mousePress(chart.view.viewport(), Qt::LeftButton, {}, from);
    InputGestures::MoveHeld(chart.view.viewport(), end);
    // Looked up while the button is still down, because the release hides the band.
    auto* band = chart.view.viewport()->findChild<QRubberBand*>();
    QVERIFY(band);
    QVERIFY(band->isVisible());
    QCOMPARE(band->geometry(), QRect(from, end).normalized());
    QTest::mouseRelease(chart.view.viewport(), Qt::LeftButton, {}, end);
    QVERIFY(!band->isVisible());

    // Every cell of the block, charted or not.
    const QModelIndexList selected = chart.view.selectionModel()->selectedIndexes();
    // The charted cells lie on the diagonal, and the selection is the rectangle around those the
    // band meets: (0, 0) and (1, 1) give 2 x 2 = 4 cells, with (2, 2) it becomes 9.
    QCOMPARE(selected.size(), (lastCell + 1) * (lastCell + 1));
    for (const QModelIndex& index : selected) {
        QVERIFY(index.row() <= lastCell);
        QVERIFY(index.column() <= lastCell);
    }
}

void tst_PieChartView::shouldSelectAsAWalkOfEveryCellDoes_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<bool>("scrolled");

    QTest::newRow("flat model") << false << false;
    QTest::newRow("flat model, scrolled") << false << true;
    QTest::newRow("tree, charted children") << true << false;
}

// Only charted cells of the root have a region: both hooks walk the charted indexes alone and give
// what a walk of every cell of the root gives.
void tst_PieChartView::shouldSelectAsAWalkOfEveryCellDoes()
{
    QFETCH(bool, tree);
    QFETCH(bool, scrolled);
    QStandardItemModel model;
    const QVector<double> values{1, 0, 2, -1, 3, 1};
    for (int row = 0; row < values.size(); ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < 3; ++column) {
            auto* item = new QStandardItem;
            // In row n the cell of column n % 3 gets the listed value. The others hold 0.5, which
            // is positive and would distort the pie if an uncharted cell were counted.
            item->setData(column == row % 3 ? values.at(row) : 0.5, Qt::DisplayRole);
            item->setData(kColors.at((row + column) % kColors.size()), kColorRole);
            items.append(item);
        }
        model.appendRow(items);
    }
    for (int row = 0; row < 3; ++row)
        model.item(0)->appendRow({new QStandardItem(QStringLiteral("2")), new QStandardItem(QStringLiteral("1"))});
    ExposedView view;
    view.setModel(&model);
    // Narrower than the pie square and its legend: the hidden bars scroll.
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Scattered cells, one twice, one with a zero and one with a negative value; in the tree case
    // children of row 0 (cells of another parent than the root) among them.
    QList<QModelIndex> charted;
    for (int row = 0; row < values.size(); ++row)
        charted.append(model.index(row, row % 3));
    // Cells (4, 1) and (2, 2) were already added by the loop. Repeats count again in the total: 1
    // + 2 + 3 + 1 plus 3 + 2 gives 12 in the flat case, or 30 degrees per unit.
    charted.append(model.index(4, 1));
    charted.append(model.index(2, 2));
    if (tree) {
        // Put in front, this child of value 1 moves the start of the root's slices. With the other
        // child's 2 the total becomes 15, so they begin at 24 degrees.
        charted.prepend(model.index(1, 1, model.index(0, 0)));
        charted.append(model.index(0, 0, model.index(0, 0)));
    }
    view.ReDrawChart(charted, true);
    if (scrolled) {
        view.horizontalScrollBar()->setValue(30);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        // Makes sure the bar really has a range of 30 or more; a clamped value would turn this
        // into the unscrolled case.
        QCOMPARE(view.horizontalScrollBar()->value(), 30);
    }

    // A walk of every cell of the root: the union of their rectangles.
    const auto everyCellRegion = [&](const QItemSelection& selection) {
        QRegion region;
        for (const QItemSelectionRange& range : selection) {
            // Only row and column numbers are taken from the range, not its parent. A selection of
            // children is therefore measured by the root cells with the same numbers.
            for (int row = range.top(); row <= range.bottom(); ++row) {
                for (int column = range.left(); column <= range.right(); ++column)
                    region |= view.visualRect(model.index(row, column, view.rootIndex()));
            }
        }
        return region;
    };
    const QModelIndex child = model.index(0, 0, model.index(0, 0));
    // In order: nothing, the whole root, a row whose charted value is zero, one whose charted
    // value is negative, a cell that is not charted, and a block of children.
    const QVector<QItemSelection> selections{
        QItemSelection(),
        QItemSelection(model.index(0, 0), model.index(model.rowCount() - 1, 2)),
        QItemSelection(model.index(1, 0), model.index(1, 2)),
        QItemSelection(model.index(3, 0), model.index(3, 2)),
        QItemSelection(model.index(5, 0), model.index(5, 0)),
        QItemSelection(child, child.sibling(2, 1)),
    };
    for (const QItemSelection& selection : selections)
        QCOMPARE(view.visualRegionForSelection(selection), everyCellRegion(selection));

    // A walk of every cell of the root: the block of those whose slice region the band meets. The
    // regions come from the slices' angles, on an arc square one margin larger than the pie.
    const int total = view.height();
    const int pie = total - 2 * kMargin;
    // Repeated entries are added each time they occur, as each takes its own share of the circle.
    double sum = 0;
    for (const QModelIndex& index : std::as_const(charted)) {
        const double value = index.data().toDouble();
        sum += value > 0 ? value : 0;
    }
    const auto regionOf = [&](const QModelIndex& cell) {
        double start = 0;
        for (const QModelIndex& index : std::as_const(charted)) {
            const double value = index.data().toDouble();
            if (!(value > 0))
                continue;
            const double angle = value * 360 / sum;
            // The first match ends the search, so a cell charted twice is represented by its first
            // slice.
            if (index == cell) {
                // At height 300 the tip of the slice is at 150, while the arc's square runs from
                // 10 to 300 and has its middle at 155. The regions therefore reach a little beyond
                // the painted pie.
                QPainterPath path(QPointF(total / 2, total / 2));
                path.arcTo(kMargin, kMargin, kMargin + pie, kMargin + pie, start, angle);
                path.closeSubpath();
                return QRegion(path.toFillPolygon(QTransform()).toPolygon(), Qt::OddEvenFill);
            }
            start += angle;
        }
        // Uncharted cells and those without a positive value get an empty region, which no band
        // can meet.
        return QRegion();
    };
    const auto everyCellBlock = [&](const QRect& band) {
        // The band is given in viewport coordinates and the regions in those of the unscrolled
        // chart, so the scroll offsets are added.
        const QRect rect = band.translated(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
        // Columns serve as x and rows as y, so uniting the cells gives the block that encloses
        // them. A null rectangle means no cell was met.
        QRect block;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                if (regionOf(model.index(row, column)).intersects(rect))
                    block |= QRect(column, row, 1, 1);
            }
        }
        return block;
    };
    const auto selectedBlock = [&] {
        QRect block;
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
            block |= QRect(index.column(), index.row(), 1, 1);
        return block;
    };
    // The whole viewport, a small spot inside the pie, a band across several slices, a band too
    // far right to meet a slice, and the single pixel at the centre where the slices join.
    const QVector<QRect> bands{view.viewport()->rect(), QRect(PolarPoint(view, 100, 0.5), QSize(3, 3)),
                               QRect(PolarPoint(view, 250, 0.9), PolarPoint(view, 300, 0.2)).normalized(),
                               QRect(500, 10, 20, 20), QRect(PolarPoint(view, 0, 0.0), QSize(1, 1))};
    for (const QRect& band : bands) {
        view.selectionModel()->clearSelection();
        view.setSelection(band, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(selectedBlock(), everyCellBlock(band));
    }
}

void tst_PieChartView::shouldSurviveChartedRowsGoingAway_data()
{
    // The steps add up: a row with 3 also runs steps 1 and 2 first.
    QTest::addColumn<int>("steps");

    QTest::newRow("one charted row removed") << 1;
    QTest::newRow("then the parent of others") << 2;
    QTest::newRow("then the model reset") << 3;
    QTest::newRow("then another model") << 4;
}

void tst_PieChartView::shouldSurviveChartedRowsGoingAway()
{
    QFETCH(int, steps);
    // Given a tree: children of two parents charted.
    QStandardItemModel model;
    const QVector<QVector<double>> children{{1, 1, 2}, {3, 1}};
    for (int parent = 0; parent < children.size(); ++parent) {
        auto* parentItem = new QStandardItem(QStringLiteral("Parent %1").arg(parent));
        for (double value : children.at(parent)) {
            auto* item = new QStandardItem;
            item->setData(value, Qt::DisplayRole);
            // rowCount is read before the append, so it is the new child's row. Parent 0 uses
            // colours 0 to 2 and parent 1 uses 3 and 4, which keeps the five slices distinct.
            item->setData(kColors.at(parentItem->rowCount() + 3 * parent), kColorRole);
            parentItem->appendRow(item);
        }
        model.appendRow(parentItem);
    }
    QVector<Slice> slices;
    QList<QModelIndex> charted;
    for (int parent = 0; parent < children.size(); ++parent) {
        const QModelIndex parentIndex = model.index(parent, 0);
        for (int row = 0; row < model.rowCount(parentIndex); ++row) {
            const QModelIndex index = model.index(row, 0, parentIndex);
            charted.append(index);
            // Value and colour are copied now, because they cannot be read through the index once
            // its row is gone.
            slices.append({index, index.data().toDouble(), index.data(kColorRole).toString()});
        }
    }
    CPieChartView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.ReDrawChart(charted, true);
    // The current index is the first child of parent 1, which step 2 removes, so the keys pressed
    // later start from a view that has lost its current row.
    view.setCurrentIndex(charted.at(3));
    VerifySlices(view, PaintedSlices(slices, 8));

    // When the rows go away step by step.
    model.removeRow(1, model.index(0, 0));
    if (steps >= 2)
        model.removeRow(1);
    // Lives to the end of the function, since the view may still be showing it.
    QStandardItemModel other;
    if (steps >= 3)
        model.clear();
    if (steps >= 4) {
        // This row has a positive value but is never passed to ReDrawChart, so the pie must stay
        // empty.
        other.appendRow(new QStandardItem(QStringLiteral("3")));
        view.setModel(&other);
    }

    // Then painting, the hit test, a band and the arrow keys run on the entries left.
    QVector<PaintedSlice> painted = steps >= 3 ? QVector<PaintedSlice>() : PaintedSlices(slices, 8);
    // The angles still refer to 8, the sum when the chart was drawn, and not to the sum of what is
    // left.
    VerifySlices(view, painted);
    // Probes a grid of points for the sake of running the hit test; the results are not compared.
    for (int y = 0; y < view.viewport()->height(); y += 7) {
        for (int x = 0; x < view.viewport()->width(); x += 7)
            view.indexAt(QPoint(x, y));
    }
    const QPoint from = PolarPoint(view, 20, 0.5);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    InputGestures::MoveHeld(view.viewport(), PolarPoint(view, 200, 0.7));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, PolarPoint(view, 200, 0.7));
    view.setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(&view, key);
    // Neither the new selection nor the moved current index may alter the colours or the hit test.
    VerifySlices(view, painted);
    // From step 3 on the expected list is empty and VerifySlices compares nothing, so the empty
    // chart is checked here.
    if (steps >= 3) {
        // Cleared: the background alone.
        const QImage image = Grab(view);
        QCOMPARE(PixelAt(image, PolarPoint(view, 45, 0.5)), view.viewport()->palette().base().color());
        QCOMPARE(view.indexAt(PolarPoint(view, 45, 0.5)), QModelIndex());
    }
}

void tst_PieChartView::shouldSkipIndexesOfAnotherModel()
{
    Chart chart({1, 1});
    QStandardItemModel foreign(1, 1);
    // If this 5 were counted, the total would be 7 and row 0 would end at about 51 degrees.
    // Without it both rows take 180 degrees, with their middles at 90 and 270.
    foreign.setData(foreign.index(0, 0), 5.0);
    foreign.setData(foreign.index(0, 0), kColors.at(3), kColorRole);
    // By column, both rows are named after the header of column 0.
    const QString longName = QStringLiteral("Cameras offline");
    chart.model.setHeaderData(0, Qt::Horizontal, longName);
    chart.view.ReDrawChart({chart.model.index(0, 0), foreign.index(0, 0), chart.model.index(1, 0)}, false);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
    const QImage image = Grab(chart.view);

    // The foreign index neither paints nor takes a legend row, and the rows keep their names.
    QCOMPARE(PixelAt(image, PolarPoint(chart.view, 90, 0.5)), Colour(0));
    QCOMPARE(PixelAt(image, PolarPoint(chart.view, 270, 0.5)), Colour(1));
    const int legendX = kMargin + (chart.view.height() - 2 * kMargin) + 100;
    QCOMPARE(PixelAt(image, QPoint(legendX + 10, kMargin + 30)), Colour(0));
    QCOMPARE(PixelAt(image, QPoint(legendX + 10, kMargin + 60)), Colour(1));
    const QFontMetrics metrics(chart.view.font());
    const int nameEnd = legendX + 30 + metrics.horizontalAdvance(longName);
    // Covers the end of the name in the second legend row, 30 pixels below the first. Ink there
    // means the long header text was written in full and not replaced by a shorter name.
    const QRect lateName(nameEnd - 30, kMargin + 33 + 30 - metrics.ascent(), 25, metrics.ascent());
    const QColor base = chart.view.viewport()->palette().base().color();
    // One pixel that differs from the background is enough, as the glyph shapes depend on the
    // font.
    bool inked = false;
    for (int y = lateName.top(); y <= lateName.bottom(); ++y) {
        for (int x = lateName.left(); x <= lateName.right(); ++x)
            inked = inked || PixelAt(image, QPoint(x, y)) != base;
    }
    QVERIFY(inked);
    QCOMPARE(chart.view.visualRect(foreign.index(0, 0)), QRect());
}

void tst_PieChartView::shouldChartNothingBeforeAModel()
{
    CTreeViewModel model;
    FillColumn(model, {1, 2});
    CPieChartView view;
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.ReDrawChart(Column(model), true);
    view.setModel(&model);

    // Values 1 and 2 would give row 0 the angles from 0 to 120 degrees, so this point is
    // background only if the early ReDrawChart call charted nothing and setting the model did not
    // bring it back.
    const QPoint point = PolarPoint(view, 45, 0.5);
    QCOMPARE(PixelAt(Grab(view), point), view.viewport()->palette().base().color());
    QCOMPARE(view.indexAt(point), QModelIndex());
    QCOMPARE(view.visualRect(model.index(0, 0)), QRect());
    // Charted once the model is there.
    view.ReDrawChart(Column(model), true);
    QCOMPARE(PixelAt(Grab(view), point), Colour(0));
}

QTEST_MAIN(tst_PieChartView)
#include "tst_PieChartView.moc"
