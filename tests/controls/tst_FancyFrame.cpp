/*
 * Checks a level meter made of stacked cells and the monitor that puts it between a title and a
 * percentage label. The painting tests grab the widget, reduce it with RowDump() to one letter per
 * row and compare that with ExpectedDump(), which works out the same string from the number of
 * rows and the lit height. Solid gradients keep the lit colour the same in each row; a separate
 * test looks at a real gradient. The two classes differ on the level: CFancyFrame takes it as
 * given, while CStateMonitorSlider bounds it to 0 to 100 before showing it.
 */
#include "controls/FancyFrame.h"
#include "controls/StateMonitorSlider.h"

#include "Label/Label.h"
#include "PlatformNoise.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

const QColor kGap(31, 31, 31);
const QColor kUnlit(102, 102, 102);
const QColor kLit(0, 200, 0);

// Compares channel by channel and ignores alpha. The tolerance allows for small rounding
// differences in gradient colours.
bool Near(QRgb actual, const QColor& expected, int tolerance = 3)
{
    return qAbs(qRed(actual) - expected.red()) <= tolerance && qAbs(qGreen(actual) - expected.green()) <= tolerance
        && qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}

// One letter per 2-pixel row counted from the bottom: 'g' gradient, 'd' dark gap, 'u' unlit cell.
QString RowDump(QWidget& frame, const QColor& gap, const QColor& unlit)
{
    // RGB32 pixels read back with full alpha, so the exact comparisons below depend on the colour
    // alone.
    const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int rows = image.height() / 2;
    QString dump;
    for (int i = 0; i < rows; ++i) {
        const int top = (rows - i) * 2 - 2;
        const QRgb upper = image.pixel(image.width() / 2, top);
        // A row whose two lines differ, or whose left edge differs from its middle, becomes '?',
        // as does an unknown colour. ExpectedDump() never yields that letter, so the comparison
        // fails.
        if (upper != image.pixel(image.width() / 2, top + 1) || upper != image.pixel(0, top))
            dump += QLatin1Char('?');
        else if (Near(upper, gap))
            dump += QLatin1Char('d');
        else if (Near(upper, unlit))
            dump += QLatin1Char('u');
        else if (Near(upper, kLit))
            dump += QLatin1Char('g');
        else
            dump += QLatin1Char('?');
    }
    return dump;
}

// The dump of a meter of the given number of rows whose cells below the offset are lit.
QString ExpectedDump(int rows, int litOffset)
{
    QString dump;
    for (int i = 0; i < rows; ++i)
        dump += i % 2 ? QLatin1Char('d') : (2 * i >= litOffset ? QLatin1Char('u') : QLatin1Char('g'));
    return dump;
}

// The same colour at both ends makes the gradient uniform, so a lit cell can be recognised at any
// height.
QVector<GradientParam> SolidStops(const QColor& color)
{
    return {{0.0, color}, {1.0, color}};
}

} // namespace

// Needed for the "style" data column, which stores its values in QVariant.
Q_DECLARE_METATYPE(TalvoGUIToolkit::CStateMonitorSlider::InitStyle)

class tst_FancyFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldStartWithDefaults();
    void shouldLightCellsUpToLevel_data();
    void shouldLightCellsUpToLevel();
    void shouldPaintVerticalGradientInPositionOrder();
    void shouldUseColourProperties();

    void shouldDoNothingBeforeInit();
    void shouldBuildVerticalMonitor();
    void shouldBuildHorizontalMonitor();
    void shouldBuildOnlyOnce();
    void shouldIgnoreUnknownStyle();
    void shouldShowBoundedLevel_data();
    void shouldShowBoundedLevel();
};

void tst_FancyFrame::initTestCase()
{
    DropPlatformNoise();
}

void tst_FancyFrame::shouldStartWithDefaults()
{
    CFancyFrame frame;
    QCOMPARE(frame.BackGroundColor(), kGap);
    QCOMPARE(frame.DrawBrushColor(), kUnlit);
    // The properties must give the same colours as the getters, because style sheets set them by
    // these names.
    QCOMPARE(frame.property("m_colorBackGround").value<QColor>(), kGap);
    QCOMPARE(frame.property("m_colorDrawBrush").value<QColor>(), kUnlit);

    frame.SetFixedHeight(100);
    frame.SetFixedWidth(12);
    QCOMPARE(frame.minimumSize(), QSize(12, 100));
    QCOMPARE(frame.maximumSize(), QSize(12, 100));
}

void tst_FancyFrame::shouldLightCellsUpToLevel_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("litOffset");

    // Rows 0, 2, ..., 24 lit; 26 to 48 unlit.
    QTest::newRow("100 high at 50") << 100 << 50 << 50;
    QTest::newRow("full") << 100 << 100 << 100;
    QTest::newRow("empty") << 100 << 0 << 0;
    // 41 * 33 / 100 is 13.53 and is cut to 13, which lights the cells at 0, 4, 8 and 12.
    QTest::newRow("odd height, level truncated") << 41 << 33 << 13;
    QTest::newRow("past 100 is not bounded here") << 100 << 250 << 250;
    // The highest cell starts at 96, so 1000 merely stands for an offset above the top.
    // Multiplying this level by the height does not fit into a 32-bit int.
    QTest::newRow("huge level, no overflow") << 100 << std::numeric_limits<int>::max() << 1000;
    // An offset below zero lights no cell, so the meter looks like an empty one.
    QTest::newRow("negative level") << 100 << -20 << -20;
}

void tst_FancyFrame::shouldLightCellsUpToLevel()
{
    QFETCH(int, height);
    QFETCH(int, level);
    QFETCH(int, litOffset);

    CFancyFrame frame;
    frame.resize(10, height);
    QVector<GradientParam> stops = SolidStops(kLit);
    frame.SetGradientParams(stops);
    frame.SetValue(level);
    // Neither of these changes the painting.
    frame.SetRowCount(7);
    frame.SetItemPicHeight(30);

    QCOMPARE(RowDump(frame, kGap, kUnlit), ExpectedDump(height / 2, litOffset));
}

void tst_FancyFrame::shouldPaintVerticalGradientInPositionOrder()
{
    // Given stops in descending order and a repeated position, on a fully lit meter
    CFancyFrame frame;
    frame.resize(10, 100);
    // Green and red share position 0. The later one, red, has to win, so no green may be left at
    // the top.
    QVector<GradientParam> stops = {{1.0, Qt::blue}, {0.0, Qt::green}, {0.0, Qt::red}};
    frame.SetGradientParams(stops);
    frame.SetValue(100);

    // Then the gradient runs from the later stop at 0 on top to 1 at the bottom, the same across a row
    const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Row 48 is the highest cell, row 49 above it a gap.
    const QRgb top = image.pixel(5, 2);
    const QRgb bottom = image.pixel(5, 98);
    QVERIFY2(qRed(top) > 240 && qBlue(top) < 15 && qGreen(top) == 0, qPrintable(QColor(top).name()));
    QVERIFY2(qBlue(bottom) > 240 && qRed(bottom) < 15, qPrintable(QColor(bottom).name()));
    QCOMPARE(image.pixel(0, 50), image.pixel(9, 50));
}

void tst_FancyFrame::shouldUseColourProperties()
{
    CFancyFrame frame;
    frame.resize(10, 20);
    QVector<GradientParam> stops = SolidStops(kLit);
    frame.SetGradientParams(stops);
    frame.SetValue(50);
    const QColor gap(255, 255, 0);
    const QColor unlit(0, 0, 255);
    // In a style sheet selector "--" stands for the "::" of a namespace. The sheet names only the
    // background, so the brush colour set by the next call stays in force.
    frame.setStyleSheet(QStringLiteral("TalvoGUIToolkit--CFancyFrame { qproperty-m_colorBackGround: #ffff00; }"));
    frame.SetDrawBrushColor(unlit);
    // A qproperty value is written when the widget is polished; without this call the getter below
    // could still return the default.
    frame.ensurePolished();

    QCOMPARE(frame.BackGroundColor(), gap);
    // A height of 20 gives 10 rows, and half of it gives the offset 10.
    QCOMPARE(RowDump(frame, gap, unlit), ExpectedDump(10, 10));
}

// Until SetInit() has run there are no labels and no frame, so these calls must have no effect and
// must not create anything.
void tst_FancyFrame::shouldDoNothingBeforeInit()
{
    CStateMonitorSlider monitor;
    QVector<GradientParam> stops = SolidStops(kLit);
    monitor.SetTitle(QStringLiteral("CPU"));
    monitor.HideTitle();
    monitor.OnUpdateStateMonitor(42);
    monitor.SetGradientParams(stops);
    QCOMPARE(monitor.GetFrame(), nullptr);
    QVERIFY(monitor.findChildren<QWidget*>().isEmpty());
    QCOMPARE(monitor.layout(), nullptr);
}

void tst_FancyFrame::shouldBuildVerticalMonitor()
{
    CStateMonitorSlider monitor;
    monitor.SetInit(CStateMonitorSlider::VerticalStyle);

    auto* layout = qobject_cast<QVBoxLayout*>(monitor.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 7);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    auto* title = monitor.findChild<CLabel*>(QStringLiteral("m_pTitleLabel"));
    auto* state = monitor.findChild<CLabel*>(QStringLiteral("m_pStateLabel"));
    QVERIFY(title);
    QVERIFY(state);
    QCOMPARE(layout->indexOf(title), 0);
    QCOMPARE(layout->indexOf(monitor.GetFrame()), 1);
    QCOMPARE(layout->indexOf(state), 2);
    for (CLabel* label : {title, state}) {
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
        QCOMPARE(label->minimumHeight(), 17);
        QCOMPARE(label->maximumHeight(), 17);
    }
    // The labels are fixed at 17 pixels, so the meter takes up the height that is left.
    QCOMPARE(monitor.GetFrame()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    monitor.SetTitle(QStringLiteral("CPU"));
    QCOMPARE(title->text(), QStringLiteral("CPU"));
    monitor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&monitor));
    monitor.HideTitle();
    // isHidden() reads the widget's own hidden state, so the title must have been hidden itself.
    QVERIFY(title->isHidden());
    QVERIFY(!state->isHidden());
}

void tst_FancyFrame::shouldBuildHorizontalMonitor()
{
    CStateMonitorSlider monitor;
    monitor.SetInit(CStateMonitorSlider::HorizontalStyle);

    auto* layout = qobject_cast<QHBoxLayout*>(monitor.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 20);
    QCOMPARE(layout->contentsMargins(), QMargins(10, 0, 0, 0));
    QCOMPARE(layout->count(), 3);
    // The labels are taken by their place in the layout, which also proves the order title, meter,
    // percentage.
    auto* title = qobject_cast<CLabel*>(layout->itemAt(0)->widget());
    auto* state = qobject_cast<CLabel*>(layout->itemAt(2)->widget());
    QVERIFY(title);
    QVERIFY(state);
    QCOMPARE(layout->itemAt(1)->widget(), monitor.GetFrame());

    monitor.SetTitle(QStringLiteral("Disk"));
    monitor.OnUpdateStateMonitor(42);
    QCOMPARE(title->text(), QStringLiteral("Disk"));
    QCOMPARE(state->text(), QStringLiteral("42 %"));
}

void tst_FancyFrame::shouldBuildOnlyOnce()
{
    CStateMonitorSlider monitor;
    monitor.SetInit(CStateMonitorSlider::VerticalStyle);
    CFancyFrame* frame = monitor.GetFrame();
    // A second call is ignored even with another style: the frame, the layout and the number of
    // widgets must stay the same, so pointers from GetFrame() remain valid.
    monitor.SetInit(CStateMonitorSlider::HorizontalStyle);
    QCOMPARE(monitor.GetFrame(), frame);
    QVERIFY(qobject_cast<QVBoxLayout*>(monitor.layout()));
    QCOMPARE(monitor.findChildren<CLabel*>().size(), 2);
    QCOMPARE(monitor.findChildren<CFancyFrame*>().size(), 1);
}

void tst_FancyFrame::shouldIgnoreUnknownStyle()
{
    CStateMonitorSlider monitor;
    // The cast makes a value that is neither of the two styles. The monitor must then stay
    // unbuilt, and a later update has to cope with the absent labels.
    monitor.SetInit(static_cast<CStateMonitorSlider::InitStyle>(2));
    QCOMPARE(monitor.GetFrame(), nullptr);
    QVERIFY(monitor.findChildren<QWidget*>().isEmpty());
    monitor.OnUpdateStateMonitor(10);
}

void tst_FancyFrame::shouldShowBoundedLevel_data()
{
    QTest::addColumn<CStateMonitorSlider::InitStyle>("style");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");

    // Both styles get the same three levels, giving six rows. The style goes into the row name to
    // keep the names distinct.
    for (const auto style : {CStateMonitorSlider::VerticalStyle, CStateMonitorSlider::HorizontalStyle}) {
        const char* name = style == CStateMonitorSlider::VerticalStyle ? "vertical" : "horizontal";
        QTest::addRow("%s, 42", name) << style << 42 << QStringLiteral("42 %") << 42;
        QTest::addRow("%s, 250 shows 100", name) << style << 250 << QStringLiteral("100 %") << 100;
        QTest::addRow("%s, -3 shows 0", name) << style << -3 << QStringLiteral("0 %") << 0;
    }
}

void tst_FancyFrame::shouldShowBoundedLevel()
{
    QFETCH(CStateMonitorSlider::InitStyle, style);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(int, shown);

    CStateMonitorSlider monitor;
    monitor.SetInit(style);
    QVector<GradientParam> stops = SolidStops(kLit);
    monitor.SetGradientParams(stops);
    // With a height of 100 the level equals the lit offset in pixels, so "shown" can go straight
    // into ExpectedDump(). Fixing the size keeps the layout from stretching the meter on show.
    monitor.GetFrame()->SetFixedHeight(100);
    monitor.GetFrame()->SetFixedWidth(10);
    monitor.OnUpdateStateMonitor(level);

    const QList<CLabel*> labels = monitor.findChildren<CLabel*>();
    QCOMPARE(labels.size(), 2);
    // The percentage label is the last label among the children, after the title.
    QCOMPARE(labels.last()->text(), text);
    monitor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&monitor));
    // At a height of 100 there are 50 rows. Level 42 lights the even rows up to 20, which starts
    // at 40, and leaves row 22 at 44 unlit.
    QCOMPARE(RowDump(*monitor.GetFrame(), kGap, kUnlit), ExpectedDump(50, shown));
}

QTEST_MAIN(tst_FancyFrame)
#include "tst_FancyFrame.moc"
