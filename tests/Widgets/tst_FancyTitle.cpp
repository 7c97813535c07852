/*
 * Tests a window title bar and its label by driving them with mouse input and direct calls, then
 * reading back window geometry, window properties, log lines and painted pixels. Free helpers at
 * the top build a small host window, imitate a press, move and release, and turn logs and images
 * into values that can be compared. Tables in the "_data" slots feed the larger tests, one row per
 * run. Expected positions rest on the two-monitor layout set up in initTestCase, so that has to
 * run before any window is made. The maximise mode and the reading direction are shared by the
 * whole process, so cleanup puts them back after each test.
 */
#include "Widgets/ArbaricSetting.h"
#include "Widgets/FancyTitle.h"
#include "Widgets/GuiFunctions.h"
#include "Widgets/HBoxLayout.h"
#include "Widgets/MoveRubberBand.h"
#include "Widgets/TitleLabel.h"
#include "Widgets/TitleWidget.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetMaximizeManager.h"
#include "Widgets/WidgetSizeFactory.h"

#include "LogCapture.h"
#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Steps are run in order by the switch in windowStateShouldFollowTriggers. That switch has no
// default branch, so a new value needs a case there or the step silently does nothing.
enum class Step {
    DoubleClick, // on the title bar
    SizeButton,  // a button wired to OnImitateDoubleClick
    Drag,        // press on the title bar, two moves, release
    Maximize,    // CWidgetSizeFactory, not the title bar
    FullScreen,
    Restore,     // ShowNormal(w, QSize(-1, -1))
    RestoreTo640x480,
    // Passes QSize(0, 480), which QSize::isValid() accepts but isEmpty() does not.
    RestoreToZeroWidth,
    MoveAway,
};

} // namespace

// Lets a test table hold a column of step lists. The macro specialises a Qt template and so must
// stand at global scope, which is why the unnamed namespace is closed before it and reopened after
// it.
Q_DECLARE_METATYPE(QVector<Step>)

namespace {

const QRect kStart(100, 100, 400, 300);
// Shorter than the whole screen by the 40 rows of the task bar at the bottom, so the last free row
// is 1039. The difference tells maximised from full screen in the expected geometries.
const QRect kPrimaryAvailable(0, 0, 1920, 1040);
const QRect kPrimaryScreen(0, 0, 1920, 1080);
// Lies to the left of the primary screen, so its x coordinates are negative, from -1280 to -1.
const QRect kSecondScreen(-1280, 0, 1280, 1024);
const QSize kResizableMinimum(200, 150);
const QSize kNoMaximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
const QPoint kGrip(50, 10); // where drags take the title bar
// A full drag makes two of these steps and so moves the pointer by (60, 20).
const QPoint kDragStep(30, 10);
constexpr int kTitleHeight = 30;
// Stands for a window on which the state property was never set, as opposed to 0 for normal, 1 for
// maximised and 2 for full screen.
constexpr int kAbsent = -1;

// A frameless window with a title bar across its top and a size button in the title bar.
struct Host
{
    // The window is frameless so that its position and the top left of its geometry are the same
    // point. With the title bar at (0, 0), the grip of a window at (100, 100) is then at (150,
    // 110) on the screen.
    explicit Host(const QRect& geometry, bool fixedSize)
        : window(nullptr, Qt::FramelessWindowHint)
        , title(new CTitleWidget(&window))
        , sizeButton(new QPushButton(QStringLiteral("[]")))
    {
        title->AddWidget(sizeButton);
        // The window has no layout, so the title bar is placed by hand and keeps this size when
        // the window is resized. Resizing the window therefore adds no resize report of the title
        // bar to the signal counts.
        title->setGeometry(0, 0, geometry.width(), kTitleHeight);
        QObject::connect(sizeButton, &QPushButton::clicked, title, &CFancyTitle::OnImitateDoubleClick);
        // A fixed window has equal minimum and maximum sizes, which is how the tests recognise
        // one. The resizable window gets a minimum of its own, so that a restore which merely
        // cleared the limits would be noticed.
        if (fixedSize)
            window.setFixedSize(geometry.size());
        else
            window.setMinimumSize(kResizableMinimum);
        window.setGeometry(geometry);
    }

    // Must stay the first member: members are built in the order of declaration, and the title bar
    // takes this window as its parent. The window deletes its children, so the two pointers below
    // own nothing.
    QWidget window;
    CTitleWidget* title;
    QPushButton* sizeButton;
};

// The left button goes through the window system, so that QCursor follows the pointer and the
// moves reach the title bar as a drag, as they do for a user.
void Press(QWidget* target, const QPoint& local)
{
    // Goes from the target's coordinates to the screen's and then to the window's, because the
    // event is sent to the native window. The window must have been shown before, or there is no
    // window handle to send it to.
    const QPoint global = target->mapToGlobal(local);
    QCursor::setPos(global);
    QWidget* window = target->window();
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(global));
}

void MoveTo(QWidget* target, const QPoint& global)
{
    // The point is mapped at the moment of the call, because an earlier move may have shifted the
    // window and the title bar with it. Callers can thus give screen positions that do not depend
    // on how far the window has followed.
    QTest::mouseMove(target, target->mapFromGlobal(global));
}

void Release(QWidget* target)
{
    QWidget* window = target->window();
    // Releases wherever the cursor is now. If that is outside the window, the event goes to the
    // window's centre instead, and Qt still hands it to the widget that took the press. With a
    // window at (100, 100) and the cursor at (150, 1060), the local point (50, 960) is outside, so
    // the event carries (199, 149) while the cursor stays where it was.
    QPoint local = window->mapFromGlobal(QCursor::pos());
    if (!window->rect().contains(local))
        local = window->rect().center();
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, local);
}

void Drag(QWidget* title)
{
    // Taken once before the press, since the title bar moves along with the window. From a window
    // at (100, 100) the pointer goes from (150, 110) to (180, 120) and then to (210, 130).
    const QPoint start = title->mapToGlobal(kGrip);
    Press(title, kGrip);
    MoveTo(title, start + kDragStep);
    MoveTo(title, start + 2 * kDragStep);
    Release(title);
}

// The log messages with their "[source(line)]" tail checked and cut off.
QStringList Messages(const LogCapture& log, const QString& source)
{
    // The source is escaped because the dot in a file name would otherwise match any character.
    // The line number is matched but not compared, so edits to the logging file do not break the
    // tests.
    const QRegularExpression tail(QStringLiteral("\\[%1\\(\\d+\\)\\]$").arg(QRegularExpression::escape(source)));
    QStringList messages;
    for (const LogCapture::Line& line : log.Lines()) {
        // A line of another level or module is added under a prefix that no expected list holds,
        // so the comparison fails and shows the line. A line of the right kind that ends in
        // another source is left out.
        if (line.level != 5 || line.module != QLatin1String("ClientWarningAndMore"))
            messages.append(QStringLiteral("unexpected level or module: ") + line.text);
        else if (line.text.contains(tail))
            messages.append(QString(line.text).remove(tail));
    }
    return messages;
}

// What the widget paints by itself, without any background.
QImage Paint(QWidget& widget)
{
    // Starts fully transparent and is rendered without the DrawWindowBackground flag, so a pixel
    // with non-zero alpha was painted by the widget or its children. PaintedColumns depends on
    // this.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Leftmost and rightmost painted columns; a null rectangle when nothing is painted.
QRect PaintedColumns(const QImage& image)
{
    // Scans column by column and leaves a column at its first painted pixel. The first hit fixes
    // the left edge, and each later one pushes the right edge on, so gaps between letters do not
    // matter.
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    // Built from two corner points, so right() gives back the last painted column itself: paint in
    // columns 10 to 17 gives a width of 8. Rows are not measured, and the height is that of the
    // image.
    return left < 0 ? QRect() : QRect(QPoint(left, 0), QPoint(right, image.height() - 1));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in "_data"
// fills the table for the slot of the same name. A new test has to be declared among these slots
// to be run.
class tst_FancyTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void windowStateShouldFollowTriggers_data();
    void windowStateShouldFollowTriggers();
    void toggleShouldLogEachStep_data();
    void toggleShouldLogEachStep();
    void pressShouldLogPositions();
    void dragShouldNotStartWhileMovingIsOff();
    void nonLeftPressShouldEndDrag();
    void outlineDragShouldMoveWindowOnRelease_data();
    void outlineDragShouldMoveWindowOnRelease();
    void outlineShouldTakeNewSizeAfterToggle();
    void resizeShouldReportSizeStatus();
    void screenClickShouldSpanOnlyLibraryWindows();
    void destructorShouldDeleteOutline();

    void titleWidgetShouldLayOutIconTitleAndButtons();
    void titleIconShouldShowOnlyWhenNotNull();
    void titleWidgetShouldForwardLayoutSettings();

    void titleLabelShouldKeepTitleApartFromText();
    void emptyTitleShouldPaintNothing();
    void titleShouldStartTenPixelsInFromReadingEdge_data();
    void titleShouldStartTenPixelsInFromReadingEdge();
    void centredTitleShouldFollowParentCentre_data();
    void centredTitleShouldFollowParentCentre();
    void pixmapShouldBePaintedInsteadOfTitle();

private:
    // Made in initTestCase and held until the test object goes, so the screen rectangles in the
    // constants above apply to all the tests.
    std::unique_ptr<ScopedScreens> m_screens;
};

void tst_FancyTitle::initTestCase()
{
    DropPlatformNoise();
    m_screens = std::make_unique<ScopedScreens>(ScopedScreens::TwoMonitors());
}

void tst_FancyTitle::cleanup()
{
    // Runs after each data row as well as after each plain test. Both settings live in singletons,
    // so without this a row that picks full-screen mode or right-to-left reading would change the
    // tests after it.
    CWidgetMaximizeManager::Instance().SetWidgetMaximizeMode(MaximizeToAvailableGeometry);
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_FancyTitle::windowStateShouldFollowTriggers_data()
{
    // The columns up to "start" set a row up, and the rest are the expected outcome. Values in a
    // row are streamed in this same order.
    QTest::addColumn<QVector<Step>>("steps");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("fixedWindow");
    QTest::addColumn<QSize>("defaultSize");
    QTest::addColumn<QRect>("start");
    // The number kept in the window's state property, or kAbsent when nothing has set it.
    QTest::addColumn<int>("state");
    QTest::addColumn<QRect>("geometry");
    // True when minimum and maximum size are expected to be equal, which holds for maximised and
    // full-screen windows too.
    QTest::addColumn<bool>("fixed");
    // How often the title bar announces a change of size status. Steps that call the factory
    // directly do not count, so maximising by the factory and restoring by the size button gives
    // 1.
    QTest::addColumn<int>("toggles");

    using S = Step;
    const int m0 = MaximizeToAvailableGeometry;
    const int m1 = MaximizeToFullScreen;
    // A default QSize is (-1, -1) and so invalid, which makes the test leave the
    // MainWindowDefaultSize property unset.
    const QSize none;
    const QRect dragged = kStart.translated(2 * kDragStep);
    // A drag of a maximised window restores it on the first move and drags it on the second.
    const QRect restoredAndDragged(QPoint(0, 0) + 2 * kDragStep, kStart.size());
    // Spans x -1000 to -601, wholly on the second screen.
    const QRect onSecond(-1000, 100, 400, 300);

    QTest::newRow("double-click maximises") << QVector<S>{S::DoubleClick} << m0 << true << false << none << kStart
                                            << 1 << kPrimaryAvailable << true << 1;
    QTest::newRow("second double-click restores") << QVector<S>{S::DoubleClick, S::DoubleClick} << m0 << true << false
                                                  << none << kStart << 0 << kStart << false << 2;
    QTest::newRow("double-click in full-screen mode covers the screen")
        << QVector<S>{S::DoubleClick} << m1 << true << false << none << kStart << 2 << kPrimaryScreen << true << 1;
    QTest::newRow("second double-click in full-screen mode restores")
        << QVector<S>{S::DoubleClick, S::DoubleClick} << m1 << true << false << none << kStart << 0 << kStart << false
        << 2;
    // The expected state is absent rather than 0, because an ignored double-click must not touch
    // the window's properties at all.
    QTest::newRow("double-click is ignored until enabled")
        << QVector<S>{S::DoubleClick} << m0 << false << false << none << kStart << kAbsent << kStart << false << 0;
    QTest::newRow("double-click on full screen restores, the next maximises")
        << QVector<S>{S::FullScreen, S::DoubleClick, S::DoubleClick} << m0 << true << false << none << kStart << 1
        << kPrimaryAvailable << true << 2;
    QTest::newRow("size button maximises") << QVector<S>{S::SizeButton} << m0 << true << false << none << kStart << 1
                                           << kPrimaryAvailable << true << 1;
    QTest::newRow("size button restores full screen") << QVector<S>{S::FullScreen, S::SizeButton} << m0 << true
                                                      << false << none << kStart << 0 << kStart << false << 1;
    // What counts is whether the window is out of its normal state, not which mode is set: a
    // maximised window is restored here and not taken on to full screen.
    QTest::newRow("size button restores maximised in full-screen mode")
        << QVector<S>{S::Maximize, S::SizeButton} << m1 << true << false << none << kStart << 0 << kStart << false
        << 1;
    QTest::newRow("drag moves a normal window") << QVector<S>{S::Drag} << m0 << true << false << none << kStart
                                                << kAbsent << dragged << false << 0;
    // The window ends at (60, 20) and not near its old place at (100, 100): the drag goes on from
    // the corner of the maximised window, with the pointer still on the same grip. The one signal
    // comes from the restore.
    QTest::newRow("drag restores a maximised window and drags it")
        << QVector<S>{S::Maximize, S::Drag} << m0 << true << false << none << kStart << 0 << restoredAndDragged
        << false << 1;
    QTest::newRow("drag restores a full-screen window and drags it")
        << QVector<S>{S::FullScreen, S::Drag} << m0 << true << false << none << kStart << 0 << restoredAndDragged
        << false << 1;
    // Restoring by a drag depends on the same switch as the double-click, so with that off the
    // window stays maximised and does not move either.
    QTest::newRow("drag leaves a maximised window alone while double-click is off")
        << QVector<S>{S::Maximize, S::Drag} << m0 << false << false << none << kStart << 1 << kPrimaryAvailable
        << true << 0;
    // The first restore uses up the saved geometry. The second finds none and is given no size, so
    // the window stays at (300, 250), where it was moved in between, and is not pulled back to
    // (100, 100).
    QTest::newRow("second ShowNormal in a row neither moves nor resizes")
        << QVector<S>{S::Maximize, S::Restore, S::MoveAway, S::Restore} << m0 << true << false << none << kStart << 0
        << QRect(QPoint(300, 250), kStart.size()) << false << 0;
    // The position comes from the saved geometry and only the size from the property, hence (100,
    // 100) with 800x600.
    QTest::newRow("restore takes MainWindowDefaultSize")
        << QVector<S>{S::DoubleClick, S::DoubleClick} << m0 << true << false << QSize(800, 600) << kStart << 0
        << QRect(kStart.topLeft(), QSize(800, 600)) << false << 2;
    QTest::newRow("restore of a fixed window takes MainWindowDefaultSize and stays fixed")
        << QVector<S>{S::Maximize, S::Restore} << m0 << true << true << QSize(800, 600) << kStart << 0
        << QRect(kStart.topLeft(), QSize(800, 600)) << true << 0;
    QTest::newRow("restore without MainWindowDefaultSize takes the old size")
        << QVector<S>{S::Maximize, S::Restore} << m0 << true << false << none << kStart << 0 << kStart << false << 0;
    // Fixes the order of precedence: the size given in the call, then the property, then the size
    // saved before maximising.
    QTest::newRow("restore takes a given size before MainWindowDefaultSize")
        << QVector<S>{S::Maximize, S::RestoreTo640x480} << m0 << true << false << QSize(800, 600) << kStart << 0
        << QRect(kStart.topLeft(), QSize(640, 480)) << false << 0;
    QTest::newRow("a size of zero width counts as none")
        << QVector<S>{S::Maximize, S::RestoreToZeroWidth} << m0 << true << false << none << kStart << 0 << kStart
        << false << 0;
    // With no saved geometry there is no position or old limits to go back to. The window keeps
    // its corner, takes 640x480 and gets that as both minimum and maximum, although it was
    // resizable before.
    QTest::newRow("restore of a never-maximised window only resizes and fixes")
        << QVector<S>{S::RestoreTo640x480} << m0 << true << false << none << kStart << 0
        << QRect(kStart.topLeft(), QSize(640, 480)) << true << 0;
    // The fixed size has to be lifted for the window to grow to 1920x1040, then set again at
    // 400x300.
    QTest::newRow("a fixed window is fixed again after restore")
        << QVector<S>{S::DoubleClick, S::DoubleClick} << m0 << true << true << none << kStart << 0 << kStart << true
        << 2;
    // Going from one enlarged state to another must not save again. If maximising stored the
    // full-screen geometry, the restore would end at 1920x1080 instead of 400x300.
    QTest::newRow("full screen, maximise, restore returns to the original")
        << QVector<S>{S::FullScreen, S::Maximize, S::Restore} << m0 << true << false << none << kStart << 0 << kStart
        << false << 0;
    QTest::newRow("maximise, full screen, restore returns to the original")
        << QVector<S>{S::Maximize, S::FullScreen, S::Restore} << m0 << true << false << none << kStart << 0 << kStart
        << false << 0;
    QTest::newRow("maximise twice keeps the first saved geometry")
        << QVector<S>{S::Maximize, S::Maximize, S::Restore} << m0 << true << false << none << kStart << 0 << kStart
        << false << 0;
    // The second screen has no task bar, so maximising there covers all of its 1280x1024.
    QTest::newRow("double-click maximises on the window's own screen")
        << QVector<S>{S::DoubleClick} << m0 << true << false << none << onSecond << 1 << kSecondScreen << true << 1;
    QTest::newRow("restore on the second screen") << QVector<S>{S::DoubleClick, S::DoubleClick} << m0 << true
                                                  << false << none << onSecond << 0 << onSecond << false << 2;
}

void tst_FancyTitle::windowStateShouldFollowTriggers()
{
    QFETCH(QVector<Step>, steps);
    QFETCH(int, mode);
    QFETCH(bool, doubleClick);
    QFETCH(bool, fixedWindow);
    QFETCH(QSize, defaultSize);
    QFETCH(QRect, start);
    QFETCH(int, state);
    QFETCH(QRect, geometry);
    QFETCH(bool, fixed);
    QFETCH(int, toggles);

    // Given a shown window with a title bar, in the row's maximise mode
    CWidgetMaximizeManager::Instance().SetWidgetMaximizeMode(WidgetMaximizeMode(mode));
    Host host(start, fixedWindow);
    if (defaultSize.isValid())
        host.window.setProperty("MainWindowDefaultSize", defaultSize);
    host.title->SetOpenDoubleClickEnable(doubleClick);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    // Read before any step runs, since maximising changes the limits. A resizable window has to
    // get exactly these back.
    const QSize minimum = host.window.minimumSize();
    const QSize maximum = host.window.maximumSize();
    // Attached after the window is on screen, so that signals caused by showing it are not
    // counted.
    QSignalSpy spy(host.title, &CFancyTitle::SignalWndSizeStatusChanged);

    // When the row's triggers run; any factory restores what another one maximised
    CWidgetSizeFactory factory;
    for (Step step : qAsConst(steps)) {
        switch (step) {
        case Step::DoubleClick:
            QTest::mouseDClick(host.title, Qt::LeftButton, Qt::NoModifier, kGrip);
            break;
        case Step::SizeButton:
            QTest::mouseClick(host.sizeButton, Qt::LeftButton);
            break;
        case Step::Drag:
            Drag(host.title);
            break;
        case Step::Maximize:
            factory.ShowMaximized(&host.window);
            break;
        case Step::FullScreen:
            factory.ShowFullScreen(&host.window);
            break;
        case Step::Restore:
            factory.ShowNormal(&host.window, QSize(-1, -1));
            break;
        case Step::RestoreTo640x480:
            factory.ShowNormal(&host.window, QSize(640, 480));
            break;
        case Step::RestoreToZeroWidth:
            factory.ShowNormal(&host.window, QSize(0, 480));
            break;
        case Step::MoveAway:
            host.window.move(300, 250);
            break;
        }
    }

    // Then the state, the geometry and the size limits are the row's
    const QVariant property = host.window.property("_scc_WidgetSizeFactory_");
    QCOMPARE(property.isValid() ? property.toInt() : kAbsent, state);
    QCOMPARE(host.window.geometry(), geometry);
    QCOMPARE(host.window.minimumSize() == host.window.maximumSize(), fixed);
    if (fixed) {
        // A fixed window must be fixed at its new size: a maximised one at 1920x1040, for example,
        // and not at the 400x300 it had before.
        QCOMPARE(host.window.minimumSize(), geometry.size());
    } else {
        QCOMPARE(host.window.minimumSize(), minimum);
        QCOMPARE(host.window.maximumSize(), maximum);
    }
    // the normal geometry is kept while the window is out of the normal state, and consumed by the restore
    const QRect saved = host.window.property("_scc_WidgetGeometry_").toRect();
    // A missing property reads as a null rectangle, so this also shows that a restore leaves
    // nothing behind which a later restore could pick up by mistake.
    QCOMPARE(saved, state == 1 || state == 2 ? start : QRect());
    QCOMPARE(host.title->IsMaximized(&host.window), state == 1);
    QCOMPARE(host.title->IsFullScreen(&host.window), state == 2);
    QVERIFY(host.window.isVisible());
    QCOMPARE(spy.count(), toggles);
}

void tst_FancyTitle::toggleShouldLogEachStep_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("titleLines");

    // The prefix that the title bar's messages share in this test; a digit after it tells how far
    // the toggle got.
    const QString f = QStringLiteral("[TalvoGUIToolkit::CFancyTitle::OnImitateDoubleClick]CFancyTitle::OnImitateDoubleClick");
    // The first line is logged before the check whether double-clicking is enabled, so it appears
    // even here.
    QTest::newRow("disabled") << false << int(MaximizeToAvailableGeometry) << QStringList{f + '1'};
    QTest::newRow("maximise") << true << int(MaximizeToAvailableGeometry)
                              << QStringList{f + '1', f + '2', f + '3', f + '4', f + '5'};
    QTest::newRow("full screen") << true << int(MaximizeToFullScreen)
                                 << QStringList{f + '1', f + '2', f + '3', f + '4'};
    // 7 is neither of the two modes used in these tests. The window is maximised all the same, but
    // the fifth line is missing because it belongs to the available-geometry mode alone.
    QTest::newRow("unknown mode maximises without the mode line")
        << true << 7 << QStringList{f + '1', f + '2', f + '3', f + '4'};
}

void tst_FancyTitle::toggleShouldLogEachStep()
{
    QFETCH(bool, doubleClick);
    QFETCH(int, mode);
    QFETCH(QStringList, titleLines);

    CWidgetMaximizeManager::Instance().SetWidgetMaximizeMode(WidgetMaximizeMode(mode));
    Host host(kStart, false);
    host.title->SetOpenDoubleClickEnable(doubleClick);
    // Begins after the window is set up, so that only messages from the toggle are compared.
    LogCapture log;

    host.title->OnImitateDoubleClick();

    QStringList lines = Messages(log, QStringLiteral("Widgets/FancyTitle.cpp"));
    QCOMPARE(lines, titleLines);
    // Disabled leaves the property unset, full-screen mode gives 2, and any other mode, 7
    // included, gives 1.
    const int expectedState = !doubleClick ? kAbsent : mode == MaximizeToFullScreen ? 2 : 1;
    const QVariant property = host.window.property("_scc_WidgetSizeFactory_");
    QCOMPARE(property.isValid() ? property.toInt() : kAbsent, expectedState);
}

void tst_FancyTitle::pressShouldLogPositions()
{
    Host host(kStart, false);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    LogCapture log;

    Press(host.title, kGrip);
    Release(host.title);

    const QString f = QStringLiteral("[TalvoGUIToolkit::CFancyTitle::mousePressEvent]CFancyTitle::mousePressEvent");
    // Both lines carry the press position in the title bar's own coordinates, which is kGrip. The
    // list stands in parentheses because the comma inside its braces would otherwise split the
    // arguments of the macro.
    QCOMPARE(Messages(log, QStringLiteral("Widgets/FancyTitle.cpp")),
             (QStringList{f + QStringLiteral("1: 50,10"), f + QStringLiteral("2: 50,10")}));
}

void tst_FancyTitle::dragShouldNotStartWhileMovingIsOff()
{
    Host host(kStart, false);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    // Switching moving off in the middle of a drag ends it
    const QPoint start = host.title->mapToGlobal(kGrip);
    Press(host.title, kGrip);
    MoveTo(host.title, start + kDragStep);
    host.title->SetOpenWidgetMoveEnable(false);
    MoveTo(host.title, start + 2 * kDragStep);
    Release(host.title);
    // The first move took the window from (100, 100) to (130, 110), and the second came after the
    // switch and must have no effect.
    QCOMPARE(host.window.pos(), kStart.topLeft() + kDragStep);

    // and no later drag starts
    Drag(host.title);
    QCOMPARE(host.window.pos(), kStart.topLeft() + kDragStep);

    host.title->SetOpenWidgetMoveEnable(true);
    Drag(host.title);
    // One step from the interrupted drag and two from this one: (130, 110) plus (60, 20) is (190,
    // 130).
    QCOMPARE(host.window.pos(), kStart.topLeft() + 3 * kDragStep);
}

void tst_FancyTitle::nonLeftPressShouldEndDrag()
{
    Host host(kStart, false);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    const QPoint start = host.title->mapToGlobal(kGrip);
    Press(host.title, kGrip);
    // Comes while the left button is still down. The move after it would shift the window by (30,
    // 10) if the drag were still on.
    QTest::mousePress(host.title, Qt::RightButton, Qt::NoModifier, kGrip);
    MoveTo(host.title, start + kDragStep);
    Release(host.title);

    QCOMPARE(host.window.pos(), kStart.topLeft());
}

void tst_FancyTitle::outlineDragShouldMoveWindowOnRelease_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QPoint>("windowAt");

    const QPoint grip = kStart.topLeft() + kGrip;
    // The grip is at (150, 110), so a release at (190, 140) moves the window by (40, 30) to (140,
    // 130).
    QTest::newRow("on the available area") << grip + QPoint(40, 30) << kStart.topLeft() + QPoint(40, 30);
    // 1060 lies on the task bar of the primary screen; the pointer is taken to its last free row
    QTest::newRow("on the task bar") << QPoint(grip.x(), 1060) << QPoint(kStart.left(), 1039 - kGrip.y());
    // The point lies to the right of both screens. The expected value comes from GetAvailablePoint
    // itself, so this row checks that the title bar agrees with that function, not which point the
    // function picks.
    QTest::newRow("off every screen") << QPoint(2500, 500)
                                      << GetAvailablePoint(QPoint(2500, 500)) - kGrip;
}

void tst_FancyTitle::outlineDragShouldMoveWindowOnRelease()
{
    QFETCH(QPoint, releaseAt);
    QFETCH(QPoint, windowAt);

    Host host(kStart, false);
    host.title->SetApplyRubberMove(true);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    // The outline is a top-level widget of its own, so it is looked up in the application's list.
    // This relies on title bars of earlier tests having deleted theirs; otherwise a stale outline
    // could be found.
    auto* outline = qobject_cast<CMoveRubberBand*>(
        [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<CMoveRubberBand*>(widget))
                    return widget;
            }
            // The cast gives both return statements the same type, without which the lambda's
            // return type could not be deduced.
            return static_cast<QWidget*>(nullptr);
        }());
    QVERIFY(outline);
    QVERIFY(outline->isHidden());

    // When the title bar is dragged, only the outline moves, at the window's size
    const QPoint start = host.title->mapToGlobal(kGrip);
    Press(host.title, kGrip);
    // The outline takes the window's size at the press, while it is still hidden; the first move
    // shows it.
    QCOMPARE(outline->size(), kStart.size());
    MoveTo(host.title, start + kDragStep);
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->pos(), kStart.topLeft() + kDragStep);
    QCOMPARE(host.window.pos(), kStart.topLeft());

    // and on release the window jumps to the pointer, kept on the available area
    QCursor::setPos(releaseAt);
    Release(host.title);
    QVERIFY(outline->isHidden());
    QCOMPARE(host.window.pos(), windowAt);
}

void tst_FancyTitle::outlineShouldTakeNewSizeAfterToggle()
{
    Host host(kStart, false);
    host.title->SetApplyRubberMove(true);
    host.title->SetOpenDoubleClickEnable(true);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    CMoveRubberBand* outline = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* band = qobject_cast<CMoveRubberBand*>(widget))
            outline = band;
    }
    QVERIFY(outline);

    QTest::mouseDClick(host.title, Qt::LeftButton, Qt::NoModifier, kGrip);
    // The mode is the one cleanup restores, so the window and with it the outline grow to
    // 1920x1040. An outline that kept the old size would show a false frame at the next drag.
    QCOMPARE(outline->size(), kPrimaryAvailable.size());
    QTest::mouseDClick(host.title, Qt::LeftButton, Qt::NoModifier, kGrip);
    QCOMPARE(outline->size(), kStart.size());
}

void tst_FancyTitle::resizeShouldReportSizeStatus()
{
    // The title bar is its own window here, so resizing it reaches it directly and no toggle is
    // involved.
    CFancyTitle title;
    title.resize(200, 30);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QSignalSpy spy(&title, &CFancyTitle::SignalWndSizeStatusChanged);

    title.resize(300, 30);

    // Keeps the event loop running until the count is 1 or the time is up, so the signal may
    // arrive later than the resize call.
    QTRY_COMPARE(spy.count(), 1);
}

void tst_FancyTitle::screenClickShouldSpanOnlyLibraryWindows()
{
    // A CWidget window on the primary screen spans that screen
    CWidget library(nullptr, Qt::FramelessWindowHint);
    auto* libraryTitle = new CFancyTitle(&library);
    library.setGeometry(kStart);
    libraryTitle->OnScreenClick();
    // The target is the whole screen, task bar included, and not the available 1040 rows.
    QCOMPARE(library.geometry(), kPrimaryScreen);

    // Any other window is left alone
    Host host(kStart, false);
    host.title->OnScreenClick();
    QCOMPARE(host.window.geometry(), kStart);
}

void tst_FancyTitle::destructorShouldDeleteOutline()
{
    const auto outlines = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<CMoveRubberBand*>(widget) ? 1 : 0;
        return count;
    };
    // Compared as a difference, so the test does not depend on there being no other outlines. The
    // inner block ends the life of the title bar before the last count.
    const int before = outlines();
    {
        CFancyTitle title;
        QCOMPARE(outlines(), before + 1);
    }
    QCOMPARE(outlines(), before);
}

void tst_FancyTitle::titleWidgetShouldLayOutIconTitleAndButtons()
{
    CTitleWidget title;
    // The children are found by object name, so renaming them in the widget breaks these tests.
    auto* icon = title.findChild<QLabel*>(QStringLiteral("pIconLabel"));
    auto* label = title.findChild<CTitleLabel*>(QStringLiteral("pTitleLabel"));
    QVERIFY(icon);
    QVERIFY(label);
    QVERIFY(icon->isHidden());
    auto* layout = dynamic_cast<CHBoxLayout*>(title.layout());
    QVERIFY(layout);
    QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);

    QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // As the one item with this stretch, the title takes up the free width and the widgets added
    // after it are pushed to the far end.
    QCOMPARE(label->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(label->sizePolicy().verticalStretch(), 0);

    // Callers' widgets and layouts go right of the title
    auto* button = new QPushButton;
    auto* buttons = new QHBoxLayout;
    title.AddWidget(button);
    title.AddLayout(buttons);
    title.AddWidget(nullptr);
    title.AddLayout(nullptr);
    // Icon, title, button and button layout make 4; the two null arguments must add nothing.
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), icon);
    QCOMPARE(layout->itemAt(1)->widget(), label);
    QCOMPARE(layout->itemAt(2)->widget(), button);
    QCOMPARE(layout->itemAt(3)->layout(), buttons);
    QCOMPARE(button->parentWidget(), &title);

    title.SetTitle(QStringLiteral("Live view"));
    QCOMPARE(title.GetTitle(), QStringLiteral("Live view"));
    QCOMPARE(label->GetTitleText(), QStringLiteral("Live view"));
    title.SetTitlePixmapAlignment(Qt::AlignCenter);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
}

void tst_FancyTitle::titleIconShouldShowOnlyWhenNotNull()
{
    CTitleWidget title;
    auto* icon = title.findChild<QLabel*>(QStringLiteral("pIconLabel"));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);

    title.SetTitleIcon(pixmap);
    // Asks for the label's own hidden flag, because isVisible() would be false in any case while
    // the title bar has not been shown.
    QVERIFY(!icon->isHidden());
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));

    title.SetTitleIcon(QPixmap());
    QVERIFY(icon->isHidden());
    QVERIFY(icon->pixmap(Qt::ReturnByValue).isNull());
}

void tst_FancyTitle::titleWidgetShouldForwardLayoutSettings()
{
    CTitleWidget title;
    title.SetLayoutContentsMargins(1, 2, 3, 4);
    title.SetLayoutSpacing(7);
    QCOMPARE(title.layout()->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(title.layout()->spacing(), 7);
}

void tst_FancyTitle::titleLabelShouldKeepTitleApartFromText()
{
    CTitleLabel label(nullptr);
    QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    const QString title = QStringLiteral("A title far too long for the little room a title bar leaves it");

    label.SetTitleText(title);

    // The title is held apart from the text of QLabel, which stays empty. The tooltip carries the
    // title in full, however little room the label has.
    QCOMPARE(label.GetTitleText(), title);
    QCOMPARE(label.toolTip(), title);
    QVERIFY(label.text().isEmpty());
}

void tst_FancyTitle::emptyTitleShouldPaintNothing()
{
    CTitleLabel label(nullptr);
    label.setFrameShape(QFrame::Box);
    label.resize(120, 30);
    QVERIFY(PaintedColumns(Paint(label)).isNull());

    // The frame comes with a title
    label.SetTitleText(QStringLiteral("x"));
    // Column 0 can only come from the frame, since a title starts further in. With an empty title
    // even the frame is left out.
    QCOMPARE(PaintedColumns(Paint(label)).left(), 0);
}

void tst_FancyTitle::titleShouldStartTenPixelsInFromReadingEdge_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("title");

    // Right to left, the title ends 10 pixels before the right edge, whatever its own direction
    QTest::newRow("left to right") << int(ArbaricSetting::LeftToRight) << QStringLiteral("Playback");
    QTest::newRow("right to left, left-to-right text") << int(ArbaricSetting::RightToLeft) << QStringLiteral("Playback");
    // Arabic letters, written as escapes. Together with the row before it this shows that the
    // reading direction setting decides the side, not the direction of the text.
    QTest::newRow("right to left, right-to-left text")
        << int(ArbaricSetting::RightToLeft) << QString::fromUtf8("\u0627\u0644\u0639\u0631\u0636");
}

void tst_FancyTitle::titleShouldStartTenPixelsInFromReadingEdge()
{
    QFETCH(int, direction);
    QFETCH(QString, title);

    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::ReadDirection(direction));
    QWidget parent;
    parent.resize(300, 30);
    CTitleLabel label(&parent);
    label.setGeometry(0, 0, 300, 30);
    label.SetTitleText(title);

    const QRect painted = PaintedColumns(Paint(label));
    QVERIFY(!painted.isNull());
    // The width the font gives the text when laid out, used below as an upper limit on what is
    // painted.
    const int textWidth = label.fontMetrics().horizontalAdvance(title);
    const int bearing = 3; // glyph side bearings of the fallback font
    if (direction == ArbaricSetting::LeftToRight) {
        QVERIFY2(painted.left() >= 10 && painted.left() <= 10 + bearing, QByteArray::number(painted.left()));
    } else {
        // In a label 300 wide the last column is 299, so the title has to end at 289 or up to 3
        // columns before it.
        const int end = label.width() - 1 - 10;
        QVERIFY2(painted.right() <= end && painted.right() >= end - bearing, QByteArray::number(painted.right()));
    }
    QVERIFY(painted.width() <= textWidth + 1);
}

void tst_FancyTitle::centredTitleShouldFollowParentCentre_data()
{
    QTest::addColumn<QRect>("labelGeometry");
    QTest::addColumn<QString>("where");

    // The parent is 400 wide: its centre lies at x 199
    QTest::newRow("centre of the parent") << QRect(0, 0, 300, 30) << QStringLiteral("centre");
    // The label ends at column 214, only 15 past the parent's centre, so a title centred there
    // would run over the edge. It is set against the right edge instead.
    QTest::newRow("parent centre near the right edge: right aligned") << QRect(0, 0, 215, 30) << QStringLiteral("right");
    // The label starts at 185, which puts the parent's centre at 14 in its own coordinates, too
    // near the left edge for half the title.
    QTest::newRow("parent centre near the left edge: left aligned") << QRect(185, 0, 215, 30) << QStringLiteral("left");
}

void tst_FancyTitle::centredTitleShouldFollowParentCentre()
{
    QFETCH(QRect, labelGeometry);
    QFETCH(QString, where);

    QWidget parent;
    parent.resize(400, 30);
    CTitleLabel label(&parent);
    label.setGeometry(labelGeometry);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const QString title = QStringLiteral("Preview window");
    label.SetTitleText(title);
    const int textWidth = label.fontMetrics().horizontalAdvance(title);
    // Guards the test itself: with a font so wide that the title fills the label, the alignments
    // could not be told apart.
    QVERIFY(textWidth < labelGeometry.width());

    const QRect painted = PaintedColumns(Paint(label));
    const int tolerance = 3;
    if (where == QLatin1String("centre")) {
        // Gives 199 for the label that starts at 0. The label's own centre would be 149, so the
        // two cannot be confused within the tolerance.
        const int centre = label.mapFrom(&parent, parent.rect().center()).x();
        QVERIFY2(qAbs((painted.left() + painted.right()) / 2 - centre) <= tolerance,
                 QByteArray::number(painted.left()) + "-" + QByteArray::number(painted.right()));
    } else if (where == QLatin1String("right")) {
        // Measured from the very edge of the label: the ten-pixel inset of a left-aligned title
        // does not apply here.
        QVERIFY2(label.width() - 1 - painted.right() <= tolerance, QByteArray::number(painted.right()));
    } else {
        QVERIFY2(painted.left() <= tolerance, QByteArray::number(painted.left()));
    }
}

void tst_FancyTitle::pixmapShouldBePaintedInsteadOfTitle()
{
    QWidget parent;
    parent.resize(200, 30);
    CTitleLabel label(&parent);
    label.setGeometry(0, 0, 200, 30);
    label.SetTitleText(QStringLiteral("Hidden behind the pixmap"));
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    label.setPixmap(pixmap);

    const QImage image = Paint(label);

    const QRect painted = PaintedColumns(image);
    QCOMPARE(painted.left(), 10);
    // 8 columns from 10 end at 17. Text painted as well would reach much further right, so this
    // also shows that the title is left out.
    QCOMPARE(painted.right(), 17);
    // Centred vertically, 8 rows in a height of 30 take up rows 11 to 18, so the point lies inside
    // the pixmap.
    QCOMPARE(image.pixelColor(12, 15), QColor(Qt::red));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT defined in a source file has no header through which its generated
// code could be built.
QTEST_MAIN(tst_FancyTitle)
#include "tst_FancyTitle.moc"
