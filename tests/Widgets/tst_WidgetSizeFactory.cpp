/*
 * Checks how CWidgetSizeFactory maximises, restores and makes windows full-screen on a simulated
 * set of monitors. The factory keeps its record on the widget itself, in two dynamic properties:
 * the state (0 normal, 1 maximised, 2 full-screen) and the geometry to return to. Maximising saves
 * the geometry, and restoring uses it up, so the tests check the properties as well as the visible
 * result. ScopedScreens is set up before the window wherever the monitor layout matters, and
 * LogCapture is created just before the call whose messages are compared.
 */
#include "Widgets/WidgetSizeFactory.h"

#include "LogCapture.h"
#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

// addColumn() and QFETCH look up the column type as a metatype, so this must come before their
// first use and stay outside any namespace.
Q_DECLARE_METATYPE(QVector<CScreenRects>)

namespace {

// Lies wholly on the primary monitor, so that is the window's own screen wherever this geometry is
// used.
const QRect kStart(100, 100, 400, 300);
// The primary monitor is 1920 x 1080; the 40 pixels missing here tell a maximised window from a
// full-screen one.
const QRect kPrimaryAvailable(0, 0, 1920, 1040);

// Opens the protected operations that the full-screen panel and the dialogs use.
class Factory : public CWidgetSizeFactory
{
public:
    using CWidgetSizeFactory::ShowFullScreen;
    using CWidgetSizeFactory::ShowNormal;
};

// The log messages with their "[source(line)]" tail checked and cut off.
QStringList Messages(const LogCapture& log)
{
    // Accepts any line number, so edits to the factory's source do not break the expected
    // messages. Only the bracketed tail is removed: a space before it stays, which is why several
    // expected texts end in one.
    static const QRegularExpression tail(QStringLiteral("\\[Widgets/WidgetSizeFactory\\.cpp\\(\\d+\\)\\]$"));
    QStringList messages;
    for (const LogCapture::Line& line : log.Lines()) {
        // A line with another level, module or tail is kept under a prefix instead of being
        // dropped, so it makes the list comparison fail and shows up in the output.
        if (line.level != 5 || line.module != QLatin1String("ClientWarningAndMore") || !line.text.contains(tail))
            messages.append(QStringLiteral("unexpected: ") + line.text);
        else
            messages.append(QString(line.text).remove(tail));
    }
    return messages;
}

// Returns an invalid QVariant if no state was ever written. toInt() turns that into 0, the same as
// the normal state, so tests that must tell the two apart ask isValid().
QVariant State(const QWidget& w)
{
    return w.property("_scc_WidgetSizeFactory_");
}

} // namespace

class tst_WidgetSizeFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void nullWidgetShouldBeIgnored();
    void maximiseShouldLogScreensBeforeActing();
    void maximiseTwiceShouldOnlyLog();
    void statesShouldBeToldApart();
    void unusableAvailableAreaShouldWriteNothing_data();
    void unusableAvailableAreaShouldWriteNothing();
    void restoreWithoutSavedGeometryShouldOnlyResize_data();
    void restoreWithoutSavedGeometryShouldOnlyResize();
    void secondRestoreShouldNotShowWindow();
    void looseFullScreenShouldOverlapParentScreenByOnePixel_data();
    void looseFullScreenShouldOverlapParentScreenByOnePixel();
    void looseFullScreenOfParentlessWidgetShouldOnlyShow();
    void minimisedWindowShouldBeReported();
};

void tst_WidgetSizeFactory::initTestCase()
{
    DropPlatformNoise();
}

// ShowMaximized() logs a first message before it does anything else, so the empty log shows that
// null is turned away even before that.
void tst_WidgetSizeFactory::nullWidgetShouldBeIgnored()
{
    Factory factory;
    LogCapture log;

    factory.ShowMaximized(nullptr);
    factory.ShowFullScreen(nullptr);
    factory.ShowFullScreen(nullptr, false);
    factory.ShowNormal(nullptr, QSize(640, 480));
    factory.ShowNormal(nullptr, QSize(640, 480), false);

    QVERIFY(!factory.IsMinimized(nullptr));
    QVERIFY(!factory.IsMaximized(nullptr));
    QVERIFY(!factory.IsFullScreen(nullptr));
    QVERIFY(log.Lines().isEmpty());
}

void tst_WidgetSizeFactory::maximiseShouldLogScreensBeforeActing()
{
    // Given a window on the primary screen and the pointer on the second one
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(kStart);
    // x = -500 falls on the second monitor, which spans -1280 to -1. The window must still be
    // maximised on the primary one, so the pointer's screen is reported but does not decide.
    QCursor::setPos(-500, 500);
    CWidgetSizeFactory factory;
    LogCapture log;

    factory.ShowMaximized(&window);

    // Then every screen is reported, then the window's own and the pointer's, then the result
    const QString f = QStringLiteral("[TalvoGUIToolkit::CWidgetSizeFactory::ShowMaximized]CWidgetSizeFactory::");
    const QString is = QStringLiteral("[TalvoGUIToolkit::CWidgetSizeFactory::IsMaximized]CWidgetSizeFactory::");
    // IsMaximized1 appears because ShowMaximized() first asks whether the window is already
    // maximised. The 2_2 line still shows 100,100,400,300, which proves that the report is made
    // before the window moves.
    const QStringList expected{
        f + QStringLiteral("ShowMaximized1"),
        is + QStringLiteral("IsMaximized1"),
        f + QStringLiteral("ShowMaximized2: 0,0,0,1920,1040 "),
        f + QStringLiteral("ShowMaximized2: 1,-1280,0,1280,1024 "),
        f + QStringLiteral("ShowMaximized2_0: 0 "),
        f + QStringLiteral("ShowMaximized2_1: 0,0,1920,1040 "),
        f + QStringLiteral("ShowMaximized2_2: 100,100,400,300 "),
        f + QStringLiteral("ShowMaximized2_3 1 "),
        f + QStringLiteral("ShowMaximized2_4: -1280,0,1280,1024 "),
        f + QStringLiteral("ShowMaximized3: 0,0,1920,1040"),
    };
    QCOMPARE(Messages(log), expected);
    QCOMPARE(State(window).toInt(), 1);
    QCOMPARE(window.geometry(), kPrimaryAvailable);
    QVERIFY(window.isVisible());
}

// A repeated call must stop once IsMaximized() says yes. If it went on, it would save the
// maximised rectangle 0,0,1920,1040 over the original geometry, and a later restore would have
// nothing smaller to return to.
void tst_WidgetSizeFactory::maximiseTwiceShouldOnlyLog()
{
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(kStart);
    CWidgetSizeFactory factory;
    factory.ShowMaximized(&window);
    // Created after the first call, so only the second call's messages are captured.
    LogCapture log;

    factory.ShowMaximized(&window);

    QCOMPARE(Messages(log),
             (QStringList{
                 QStringLiteral("[TalvoGUIToolkit::CWidgetSizeFactory::ShowMaximized]CWidgetSizeFactory::ShowMaximized1"),
                 QStringLiteral("[TalvoGUIToolkit::CWidgetSizeFactory::IsMaximized]CWidgetSizeFactory::IsMaximized1"),
                 QStringLiteral("[TalvoGUIToolkit::CWidgetSizeFactory::IsMaximized]CWidgetSizeFactory::IsMaximized2"),
             }));
    QCOMPARE(window.property("_scc_WidgetGeometry_").toRect(), kStart);
}

void tst_WidgetSizeFactory::statesShouldBeToldApart()
{
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(kStart);
    CWidgetSizeFactory factory;
    QVERIFY(!factory.IsMaximized(&window));
    QVERIFY(!factory.IsFullScreen(&window));

    factory.ShowFullScreen(&window);
    QVERIFY(!factory.IsMaximized(&window));
    QVERIFY(factory.IsFullScreen(&window));
    // Full-screen covers the whole monitor, 1080 high, not just the 1040 of the available area.
    QCOMPARE(window.geometry(), QRect(0, 0, 1920, 1080));

    // The host may set the state as a number of any integer type
    window.setProperty("_scc_WidgetSizeFactory_", 1u);
    // The answers swap although nothing has moved the window, so both queries go by the stored
    // property and not by the geometry.
    QVERIFY(factory.IsMaximized(&window));
    QVERIFY(!factory.IsFullScreen(&window));
}

// Each row leaves no rectangle to maximise into: either there is no monitor at all, or its second
// rectangle, the available area, is null.
void tst_WidgetSizeFactory::unusableAvailableAreaShouldWriteNothing_data()
{
    QTest::addColumn<QVector<CScreenRects>>("monitors");

    QTest::newRow("no screen") << QVector<CScreenRects>();
    QTest::newRow("screen without available area") << QVector<CScreenRects>{{QRect(0, 0, 1920, 1080), QRect()}};
}

void tst_WidgetSizeFactory::unusableAvailableAreaShouldWriteNothing()
{
    QFETCH(QVector<CScreenRects>, monitors);

    const ScopedScreens screens(monitors);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(kStart);
    CWidgetSizeFactory factory;

    factory.ShowMaximized(&window);

    // Nothing may be recorded when maximising fails: with a state of 1 left behind, the next
    // ShowMaximized() would take the window for maximised and do nothing.
    QVERIFY(!State(window).isValid());
    QVERIFY(!window.property("_scc_WidgetGeometry_").isValid());
    QCOMPARE(window.geometry(), kStart);
    QVERIFY(window.isHidden());
}

void tst_WidgetSizeFactory::restoreWithoutSavedGeometryShouldOnlyResize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("fixed");

    QTest::newRow("a size: resized and fixed") << QSize(640, 480) << QSize(640, 480) << true;
    QTest::newRow("no size") << QSize(-1, -1) << kStart.size() << false;
    // QSize(640, 0) is valid for Qt but empty, so the size has to be tested for being empty, not
    // for being invalid.
    QTest::newRow("zero height counts as no size") << QSize(640, 0) << kStart.size() << false;
}

// With no saved geometry the window keeps its top-left corner and stays hidden. A usable size is
// applied and also fixed, so minimum and maximum become equal; without one they keep Qt's
// differing defaults.
void tst_WidgetSizeFactory::restoreWithoutSavedGeometryShouldOnlyResize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    QFETCH(bool, fixed);

    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(kStart);
    // A size of 800 x 600 that none of the rows expects, so the test fails if restoring falls back
    // on this property.
    window.setProperty("MainWindowDefaultSize", QSize(800, 600));
    CWidgetSizeFactory factory;

    factory.ShowNormal(&window, size);

    QCOMPARE(State(window).toInt(), 0);
    QCOMPARE(window.geometry(), QRect(kStart.topLeft(), expected));
    QCOMPARE(window.minimumSize() == window.maximumSize(), fixed);
    QVERIFY(window.isHidden());
}

// The first restore uses up the geometry that ShowMaximized() saved and leaves the property null.
// The second finds nothing to go back to, so it must not bring a hidden window back.
void tst_WidgetSizeFactory::secondRestoreShouldNotShowWindow()
{
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(kStart);
    CWidgetSizeFactory factory;
    factory.ShowMaximized(&window);
    factory.ShowNormal(&window, QSize(-1, -1));
    QVERIFY(window.isVisible());
    // Hidden by hand, because otherwise the window would still be visible from before and the
    // second call's effect could not be seen.
    window.hide();

    factory.ShowNormal(&window, QSize(-1, -1));

    QVERIFY(window.isHidden());
    QCOMPARE(window.property("_scc_WidgetGeometry_").toRect(), QRect());
}

// The corners are inclusive, as in QRect(QPoint, QPoint). The primary monitor covers 0 to 1919 by
// 0 to 1079, and one more pixel on every side gives -1 to 1920 by -1 to 1080. The second covers
// -1280 to -1 by 0 to 1023, which becomes -1281 to 0 by -1 to 1024.
void tst_WidgetSizeFactory::looseFullScreenShouldOverlapParentScreenByOnePixel_data()
{
    QTest::addColumn<QRect>("parentGeometry");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("primary") << kStart << QRect(QPoint(-1, -1), QPoint(1920, 1080));
    QTest::newRow("second") << QRect(-1000, 100, 400, 300) << QRect(QPoint(-1281, -1), QPoint(0, 1024));
}

// The monitor is picked by the parent's position, not by the panel's own. Loose mode records state
// 2 but saves no geometry and leaves the size limits as they were, so a caller that wants the old
// place back has to restore it itself.
void tst_WidgetSizeFactory::looseFullScreenShouldOverlapParentScreenByOnePixel()
{
    QFETCH(QRect, parentGeometry);
    QFETCH(QRect, expected);

    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget parent(nullptr, Qt::FramelessWindowHint);
    parent.setGeometry(parentGeometry);
    auto* panel = new QWidget(&parent);
    panel->setGeometry(10, 10, 50, 50);
    const QSize maximum = panel->maximumSize();
    Factory factory;

    factory.ShowFullScreen(panel, false);

    QCOMPARE(panel->geometry(), expected);
    QCOMPARE(State(*panel).toInt(), 2);
    QCOMPARE(panel->minimumSize(), QSize(0, 0));
    QCOMPARE(panel->maximumSize(), maximum);
    QVERIFY(!panel->property("_scc_WidgetGeometry_").isValid());

    // Nothing was saved: leaving it loosely neither moves nor resizes it
    factory.ShowNormal(panel, QSize(-1, -1), false);
    QCOMPARE(State(*panel).toInt(), 0);
    QCOMPARE(panel->geometry(), expected);
}

// Without a parent there is no monitor to take the size from, so the window is shown where it is
// and no state is written.
void tst_WidgetSizeFactory::looseFullScreenOfParentlessWidgetShouldOnlyShow()
{
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(kStart);
    Factory factory;

    factory.ShowFullScreen(&window, false);

    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), kStart);
    QVERIFY(!State(window).isValid());
}

void tst_WidgetSizeFactory::minimisedWindowShouldBeReported()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    CWidgetSizeFactory factory;
    QVERIFY(!factory.IsMinimized(&window));

    // Minimised through Qt and not through the factory, so IsMinimized() has to read the window's
    // real state; the factory's property is not set here.
    window.showMinimized();

    QVERIFY(factory.IsMinimized(&window));
}

QTEST_MAIN(tst_WidgetSizeFactory)
#include "tst_WidgetSizeFactory.moc"
