/*
 * Tests animated widget moves and the layout item that routes a layout's geometry through them.
 * Fixture supplies a shown widget with an animator whose director allows animation, while Grid
 * places such items in a real grid layout. A move either runs over time or jumps, and the tests
 * follow it through the animation's state, the widget's geometry and a spy on the end signal. Runs
 * advance only while the event loop spins, so checks made right after a call see the state before
 * the first tick. The suppression switch is shared between tests and is reset after each one.
 */
#include "WidgetLayout/GeometryAnimator.h"

#include "WidgetLayout/AnimLayoutItem.h"
#include "WidgetLayout/BaseItemAnimDirector.h"
#include "WidgetLayout/GeometryAnimator_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPropertyAnimation>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The animator's run length; waits add slack for a loaded machine (sanitizers).
constexpr int kDurationMs = 300;
// An upper limit of 1800 ms, not a fixed delay: the retrying checks return as soon as their
// condition holds.
constexpr int kRunTimeoutMs = kDurationMs + 1500;

// The three rectangles differ in both position and size, so a widget left at the wrong one, or
// moved without being resized, is noticed.
const QRect kStart(0, 0, 100, 60);
const QRect kTarget(200, 120, 160, 90);
const QRect kRetarget(40, 300, 80, 50);

// A widget in a shown window, with an animator whose director allows animation.
struct Fixture
{
    Fixture()
    {
        window.resize(800, 600);
        widget = new QWidget(&window);
        widget->setGeometry(kStart);
        // Without this permission SetGeometry would jump and there would be no run to observe.
        director.SetAnimate(true);
        animator = new CGeometryAnimator(widget, &director);
        // Attached before any move, so the count covers the animator's whole life.
        spy = std::make_unique<QSignalSpy>(animator, &CGeometryAnimator::SignalAnimateStateChanged);
        window.show();
    }

    // The animation is found as a child object of the animator. State() uses the result without a
    // check, so the animator has to own exactly such a child.
    QPropertyAnimation* Animation() const { return animator->findChild<QPropertyAnimation*>(); }
    QAbstractAnimation::State State() const { return Animation()->state(); }

    // Members are destroyed in reverse order: the spy goes first, then the window with the widget
    // and its animator, and the director last, so it outlives the animator that refers to it.
    CBaseItemAnimDirector director;
    QWidget window;
    QWidget* widget = nullptr;
    CGeometryAnimator* animator = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

// A 400 x 200 container whose grid holds its cells through animated items; the director says no
// until a test says otherwise.
struct Grid
{
    Grid()
    {
        container.resize(400, 200);
        grid = new QGridLayout(&container);
        // With no margins or spacing the expected places are plain fractions of the container, for
        // example two cells of 200 in a width of 400.
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
    }

    // The layout does not own the items (their cells do): take them out before it goes.
    ~Grid()
    {
        // takeAt returns the item without deleting it, and null once the grid is empty, which ends
        // the loop.
        while (grid->takeAt(0)) {
        }
    }

    QWidget* AddCell(int column)
    {
        auto* cell = new QWidget(&container);
        // Unlike addWidget, addItem does not give the widget a parent, so the cell is created as a
        // child of the container beforehand. The animator belongs to its cell.
        grid->addItem(new CAnimLayoutItem(cell, new CGeometryAnimator(cell, &director)), 0, column);
        return cell;
    }

    CBaseItemAnimDirector director;
    QWidget container;
    QGridLayout* grid = nullptr;
};

// A widget that prefers a height for its width outside its own height bounds.
class HeightForWidthWidget : public QWidget
{
public:
    bool hasHeightForWidth() const override { return true; }
    // A width of 50 asks for a height of 150, which is more than the maximum of 100 that the test
    // sets.
    int heightForWidth(int width) const override { return width * 3; }
};

} // namespace

class tst_GeometryAnimator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void shouldBuildAnInOutCubicGeometryRunOfThreeHundredMilliseconds();
    void shouldGlideToTheTargetAndSignalOnceAfterTheRun();
    void shouldEndARetargetedRunOnItsOriginalTimeLine();
    void shouldCarryOnWhenTheSameTargetIsSetAgain();
    void shouldStayPausedWhenTheTargetIsWhereTheWidgetStands();
    void shouldNotStartARunToThePresentRectangle();
    void shouldJumpAndSignalOnceQueuedWhenAnimationIsOff_data();
    void shouldJumpAndSignalOnceQueuedWhenAnimationIsOff();
    void shouldStopARunAtItsTargetWithoutSignal_data();
    void shouldStopARunAtItsTargetWithoutSignal();
    void shouldPutTheWidgetAtTheTargetWhenDisabledDuringARun();
    void shouldMoveDirectlyOnceItsDirectorIsDeleted();
    void shouldFailWithoutWidget();
    void shouldDieWithItsWidget();

    void shouldAnswerSizeQueriesAsAWidgetItem_data();
    void shouldAnswerSizeQueriesAsAWidgetItem();
    void shouldNotClampHeightForWidth();
    void shouldHandTheWholeRectangleToTheAnimator();
    void shouldReportTheReachedPointAsGeometryDuringARun();
    void shouldBeEmptyOnceItsAnimatorIsGone();
    void shouldGiveAHiddenCellNoSpaceInAGrid();
    void shouldGlideCellsOfAGridToTheirPlaces();
};

void tst_GeometryAnimator::cleanup()
{
    // Runs after each test, including a failed one. Left on, the suppression would make the
    // animated moves of later tests jump.
    SetGeometryAnimationSuppressed(false);
}

void tst_GeometryAnimator::shouldBuildAnInOutCubicGeometryRunOfThreeHundredMilliseconds()
{
    Fixture f;
    QPropertyAnimation* animation = f.Animation();
    QVERIFY(animation);
    QCOMPARE(animation->targetObject(), f.widget);
    QCOMPARE(animation->propertyName(), QByteArray("geometry"));
    // Waits and time limits in the other tests are computed from this constant, so a change of the
    // run length has to be made in both places.
    QCOMPARE(animation->duration(), kDurationMs);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::InOutCubic);
    QCOMPARE(f.State(), QAbstractAnimation::Stopped);
}

void tst_GeometryAnimator::shouldGlideToTheTargetAndSignalOnceAfterTheRun()
{
    // Given a widget at rest, when it is sent to a new rectangle with animation allowed
    Fixture f;
    QVERIFY(f.animator->SetGeometry(kTarget));

    // Then it does not jump, passes through points in between and ends at the target
    QCOMPARE(f.State(), QAbstractAnimation::Running);
    // Starting the run does not move the widget yet, because the event loop has not spun since the
    // call.
    QCOMPARE(f.widget->geometry(), kStart);
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->geometry() != kStart, kRunTimeoutMs);
    // On a slow machine the whole run may be over by now. The check for a point in between makes
    // sense only while the run is still going.
    if (f.State() == QAbstractAnimation::Running)
        QVERIFY(f.widget->geometry() != kTarget);
    QTRY_COMPARE_WITH_TIMEOUT(f.widget->geometry(), kTarget, kRunTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.spy->count(), 1, kRunTimeoutMs);
    QCOMPARE(f.spy->at(0).at(0).toBool(), false);
    // Leaves time for a duplicate signal to show up before counting again.
    QTest::qWait(50);
    QCOMPARE(f.spy->count(), 1);
}

void tst_GeometryAnimator::shouldEndARetargetedRunOnItsOriginalTimeLine()
{
    // Given a run heading for kTarget, about 100 ms in
    Fixture f;
    QElapsedTimer sinceStart;
    // Started before the move, so the measured time can only be longer than the run itself. The
    // lower limit at the end relies on that.
    sinceStart.start();
    f.animator->SetGeometry(kTarget);
    QTest::qWait(100);
    QCOMPARE(f.State(), QAbstractAnimation::Running);
    const int timeBefore = f.Animation()->currentTime();

    // When it is retargeted
    QElapsedTimer sinceRetarget;
    sinceRetarget.start();
    f.animator->SetGeometry(kRetarget);

    // Then the run goes on from where it stood, not from 0 ...
    QCOMPARE(f.State(), QAbstractAnimation::Running);
    // A restart would put the current time back to 0. Keeping it means that only the end value has
    // been exchanged.
    QVERIFY(f.Animation()->currentTime() >= timeBefore);
    QCOMPARE(f.Animation()->endValue().toRect(), kRetarget);

    // ... and ends about 300 ms after the start at the new target: sooner after the retarget than
    // a fresh run would take.
    QTRY_COMPARE_WITH_TIMEOUT(f.spy->count(), 1, kRunTimeoutMs);
    QCOMPARE(f.widget->geometry(), kRetarget);
    // After about 100 ms some 200 ms remain, whereas a fresh run would need the full 300 ms.
    // Staying below 300 ms therefore tells the two apart.
    QVERIFY2(sinceRetarget.elapsed() < kDurationMs, qPrintable(QString::number(sinceRetarget.elapsed())));
    // The 20 ms allow for coarse timers. The lower limit shows that retargeting does not cut the
    // run short either.
    QVERIFY2(sinceStart.elapsed() >= kDurationMs - 20, qPrintable(QString::number(sinceStart.elapsed())));
}

void tst_GeometryAnimator::shouldCarryOnWhenTheSameTargetIsSetAgain()
{
    Fixture f;
    f.animator->SetGeometry(kTarget);
    // Well within the 300 ms, so the second call meets a run in progress.
    QTest::qWait(60);
    const int timeBefore = f.Animation()->currentTime();

    QVERIFY(f.animator->SetGeometry(kTarget));

    QCOMPARE(f.State(), QAbstractAnimation::Running);
    // Setting the same target again must not rewind the run: its time goes on and only one end
    // signal follows.
    QVERIFY(f.Animation()->currentTime() >= timeBefore);
    QTRY_COMPARE_WITH_TIMEOUT(f.spy->count(), 1, kRunTimeoutMs);
    QCOMPARE(f.widget->geometry(), kTarget);
}

void tst_GeometryAnimator::shouldStayPausedWhenTheTargetIsWhereTheWidgetStands()
{
    // Given a run under way
    Fixture f;
    f.animator->SetGeometry(kTarget);
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->geometry() != kStart, kRunTimeoutMs);
    // If the run has already ended there is nothing left to pause, so the case cannot be tested
    // and is skipped.
    if (f.State() != QAbstractAnimation::Running)
        QSKIP("The machine is too slow to catch the run in flight");

    // When it is sent to the rectangle it stands on at that instant
    const QRect here = f.widget->geometry();
    // The call still reports success, although the widget has no distance left to travel.
    QVERIFY(f.animator->SetGeometry(here));

    // Then the run is left paused there, with no end-of-run signal
    QCOMPARE(f.State(), QAbstractAnimation::Paused);
    // Waits longer than a complete run, so a run that was still going would have moved the widget
    // or signalled its end by now.
    QTest::qWait(kDurationMs + 100);
    QCOMPARE(f.widget->geometry(), here);
    QCOMPARE(f.spy->count(), 0);

    // And a later stop ends it at that end value, still silently
    f.animator->StopAnimate();
    QCOMPARE(f.State(), QAbstractAnimation::Stopped);
    // The pause came with a new end value, so stopping leaves the widget here and does not send it
    // on to kTarget.
    QCOMPARE(f.widget->geometry(), here);
    QTest::qWait(20);
    QCOMPARE(f.spy->count(), 0);
}

void tst_GeometryAnimator::shouldNotStartARunToThePresentRectangle()
{
    Fixture f;
    // Success here means that the request was accepted. Nothing moves, so neither a run nor an end
    // signal follows.
    QVERIFY(f.animator->SetGeometry(kStart));
    QCOMPARE(f.State(), QAbstractAnimation::Stopped);
    QTest::qWait(20);
    QCOMPARE(f.spy->count(), 0);
    QCOMPARE(f.widget->geometry(), kStart);
}

void tst_GeometryAnimator::shouldJumpAndSignalOnceQueuedWhenAnimationIsOff_data()
{
    QTest::addColumn<QString>("off");
    QTest::addColumn<bool>("duringRun");

    const QStringList causes { QStringLiteral("director"), QStringLiteral("no director"),
                               QStringLiteral("animator disabled"), QStringLiteral("suppressed") };
    // Four causes, each at rest and during a run, give eight rows.
    for (const QString& cause : causes) {
        QTest::newRow(qPrintable(cause + QStringLiteral(", at rest"))) << cause << false;
        QTest::newRow(qPrintable(cause + QStringLiteral(", during a run"))) << cause << true;
    }
}

void tst_GeometryAnimator::shouldJumpAndSignalOnceQueuedWhenAnimationIsOff()
{
    QFETCH(QString, off);
    QFETCH(bool, duringRun);

    // Given an animator, possibly in the middle of a run
    Fixture f;
    // In these rows a run to kTarget is under way when animation goes off, so the move has to stop
    // it as well as jump. Disabling the animator leaves the run going by itself; the SetGeometry
    // call below ends it.
    if (duringRun) {
        f.animator->SetGeometry(kTarget);
        QCOMPARE(f.State(), QAbstractAnimation::Running);
    }

    // When animation is switched off one way or another and the widget is moved
    if (off == QLatin1String("director"))
        f.director.SetAnimate(false);
    else if (off == QLatin1String("no director"))
        f.animator->SetDirector(nullptr);
    else if (off == QLatin1String("suppressed"))
        SetGeometryAnimationSuppressed(true);
    else
        f.animator->SetAnimateEnabled(false);
    QVERIFY(f.animator->SetGeometry(kRetarget));

    // Then it jumps, any run is stopped, and the end signal follows once, on the next loop pass
    QCOMPARE(f.widget->geometry(), kRetarget);
    QCOMPARE(f.State(), QAbstractAnimation::Stopped);
    // The loop has not spun since the move, so a signal sent directly would already be counted
    // here.
    QCOMPARE(f.spy->count(), 0);
    QTRY_COMPARE(f.spy->count(), 1);
    QCOMPARE(f.spy->at(0).at(0).toBool(), false);
    // Outlasts the run that was stopped. A leftover tick would move the widget away from
    // kRetarget, and a leftover end would add a second signal.
    QTest::qWait(kDurationMs + 50);
    QCOMPARE(f.spy->count(), 1);
    QCOMPARE(f.widget->geometry(), kRetarget);
}

void tst_GeometryAnimator::shouldStopARunAtItsTargetWithoutSignal_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
}

void tst_GeometryAnimator::shouldStopARunAtItsTargetWithoutSignal()
{
    QFETCH(bool, paused);

    Fixture f;
    f.animator->SetGeometry(kTarget);
    if (paused)
        f.Animation()->pause();

    // Called while running or paused, this finishes the move early: the widget lands on the end
    // value and not where the run had got to.
    f.animator->StopAnimate();

    QCOMPARE(f.State(), QAbstractAnimation::Stopped);
    QCOMPARE(f.widget->geometry(), kTarget);
    QTest::qWait(kDurationMs + 50);
    QCOMPARE(f.spy->count(), 0);
    QCOMPARE(f.widget->geometry(), kTarget);

    // At rest it does nothing
    f.widget->setGeometry(kStart);
    // The old end value is still kTarget, so a stop that applied it without checking the state
    // would move the widget back there.
    f.animator->StopAnimate();
    QCOMPARE(f.widget->geometry(), kStart);
}

void tst_GeometryAnimator::shouldPutTheWidgetAtTheTargetWhenDisabledDuringARun()
{
    // Given a run under way
    Fixture f;
    f.animator->SetGeometry(kTarget);

    // When the animator is disabled
    f.animator->SetAnimateEnabled(false);

    // Then the widget stands at the target at once while the run itself goes on to its end
    QCOMPARE(f.widget->geometry(), kTarget);
    QCOMPARE(f.State(), QAbstractAnimation::Running);
    QTRY_COMPARE_WITH_TIMEOUT(f.spy->count(), 1, kRunTimeoutMs);
    QCOMPARE(f.widget->geometry(), kTarget);

    // And enabled again, moves are animated again
    f.animator->SetAnimateEnabled(true);
    // kStart differs from where the widget stands now. A move to its present rectangle would start
    // no run and prove nothing.
    f.animator->SetGeometry(kStart);
    QCOMPARE(f.State(), QAbstractAnimation::Running);
}

void tst_GeometryAnimator::shouldMoveDirectlyOnceItsDirectorIsDeleted()
{
    QWidget widget;
    widget.setGeometry(kStart);
    auto director = std::make_unique<CBaseItemAnimDirector>();
    director->SetAnimate(true);
    auto* animator = new CGeometryAnimator(&widget, director.get());
    // The animator has to notice that its director is gone. From then on it behaves as if it had
    // none, and moves jump.
    director.reset();

    QVERIFY(animator->SetGeometry(kTarget));
    QCOMPARE(widget.geometry(), kTarget);
}

void tst_GeometryAnimator::shouldFailWithoutWidget()
{
    CBaseItemAnimDirector director;
    director.SetAnimate(true);
    CGeometryAnimator animator(nullptr, &director);
    QSignalSpy spy(&animator, &CGeometryAnimator::SignalAnimateStateChanged);

    // The failure shows up only in the return value. The two calls after it have to cope with the
    // missing widget as well, and no signal may follow.
    QVERIFY(!animator.SetGeometry(kTarget));
    animator.StopAnimate();
    animator.SetAnimateEnabled(false);
    QTest::qWait(20);
    QCOMPARE(spy.count(), 0);
}

void tst_GeometryAnimator::shouldDieWithItsWidget()
{
    CBaseItemAnimDirector director;
    director.SetAnimate(true);
    auto* widget = new QWidget;
    QPointer<CGeometryAnimator> animator = new CGeometryAnimator(widget, &director);
    QCOMPARE(animator->parent(), widget);
    // Starts a run, so the widget is deleted while its animation is active.
    animator->SetGeometry(kTarget);

    delete widget;

    QVERIFY(!animator);
    // Spins the loop once more, so that a timer or queued call still aimed at the deleted objects
    // would show itself here.
    QTest::qWait(20);
}

void tst_GeometryAnimator::shouldAnswerSizeQueriesAsAWidgetItem_data()
{
    QTest::addColumn<int>("horizontalPolicy");
    QTest::addColumn<int>("verticalPolicy");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QSize>("maximumSize");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("withLayout");
    QTest::addColumn<bool>("hidden");

    // These two are the default bounds of a QWidget, so rows that use them set no limit of their
    // own.
    const QSize none(0, 0);
    const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("preferred") << int(QSizePolicy::Preferred) << int(QSizePolicy::Preferred) << none << unbounded << 0
                               << false << false;
    QTest::newRow("fixed") << int(QSizePolicy::Fixed) << int(QSizePolicy::Fixed) << none << unbounded << 0 << false
                           << false;
    // The bounds lie on both sides of what a short text needs, so minimum, hint and maximum all
    // have to respect them.
    QTest::newRow("expanding, bounded") << int(QSizePolicy::Expanding) << int(QSizePolicy::Minimum) << QSize(30, 20)
                                        << QSize(300, 200) << 0 << false << false;
    QTest::newRow("ignored") << int(QSizePolicy::Ignored) << int(QSizePolicy::Ignored) << QSize(0, 15) << unbounded << 0
                             << false << false;
    // The minimum is larger than the label's own hint, so it has to override the hint.
    QTest::newRow("maximum, large minimum") << int(QSizePolicy::Maximum) << int(QSizePolicy::MinimumExpanding)
                                            << QSize(500, 400) << unbounded << 0 << false << false;
    // A widget item does not expand in a direction in which it is aligned, even with an expanding
    // policy, and its maximum there is lifted. The animated item has to follow both rules.
    QTest::newRow("horizontal alignment") << int(QSizePolicy::Expanding) << int(QSizePolicy::Preferred) << none
                                          << unbounded << int(Qt::AlignRight) << false << false;
    QTest::newRow("both alignments") << int(QSizePolicy::Expanding) << int(QSizePolicy::Expanding) << none << unbounded
                                     << int(Qt::AlignCenter) << false << false;
    QTest::newRow("with a layout") << int(QSizePolicy::Preferred) << int(QSizePolicy::Preferred) << none << unbounded
                                   << 0 << true << false;
    QTest::newRow("hidden") << int(QSizePolicy::Preferred) << int(QSizePolicy::Preferred) << none << unbounded << 0
                            << false << true;
}

void tst_GeometryAnimator::shouldAnswerSizeQueriesAsAWidgetItem()
{
    QFETCH(int, horizontalPolicy);
    QFETCH(int, verticalPolicy);
    QFETCH(QSize, minimumSize);
    QFETCH(QSize, maximumSize);
    QFETCH(int, alignment);
    QFETCH(bool, withLayout);
    QFETCH(bool, hidden);

    // Given a label (it has size hints of its own) with the row's policy and bounds
    QWidget window;
    auto* label = new QLabel(QStringLiteral("A cell with some text"), &window);
    label->setSizePolicy(QSizePolicy::Policy(horizontalPolicy), QSizePolicy::Policy(verticalPolicy));
    label->setMinimumSize(minimumSize);
    label->setMaximumSize(maximumSize);
    if (withLayout) {
        auto* layout = new QVBoxLayout(label);
        auto* inner = new QWidget;
        // The widget item also asks the label's layout whether it wants to expand, so this inner
        // widget changes the answer although the label's own policy is only Preferred.
        inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(inner);
    }
    // A child hidden explicitly stays hidden when its window is shown, which is the case that an
    // item has to report as empty.
    label->setVisible(!hidden);
    window.show();

    CBaseItemAnimDirector director;
    CAnimLayoutItem item(label, new CGeometryAnimator(label, &director));
    item.setAlignment(Qt::Alignment(alignment));
    // Both items refer to the same label and neither owns it, so the answers can be compared on
    // exactly the same widget state.
    QWidgetItem reference(label);
    reference.setAlignment(Qt::Alignment(alignment));

    // Then it answers as Qt's own widget item
    QCOMPARE(item.isEmpty(), reference.isEmpty());
    QCOMPARE(item.sizeHint(), reference.sizeHint());
    QCOMPARE(item.minimumSize(), reference.minimumSize());
    QCOMPARE(item.maximumSize(), reference.maximumSize());
    QCOMPARE(item.expandingDirections(), reference.expandingDirections());
    QCOMPARE(item.hasHeightForWidth(), reference.hasHeightForWidth());
    QCOMPARE(item.controlTypes(), reference.controlTypes());
    QCOMPARE(item.widget(), reference.widget());
    if (hidden) {
        // Agreement with the reference is not enough here: the hidden case is also checked against
        // fixed values.
        QCOMPARE(item.sizeHint(), QSize(0, 0));
        QCOMPARE(item.geometry(), QRect());
    }
}

void tst_GeometryAnimator::shouldNotClampHeightForWidth()
{
    QWidget window;
    auto* widget = new HeightForWidthWidget;
    widget->setParent(&window);
    widget->setMaximumHeight(100);
    CBaseItemAnimDirector director;
    CAnimLayoutItem item(widget, new CGeometryAnimator(widget, &director));
    window.show();

    QVERIFY(item.hasHeightForWidth());
    // 50 * 3 = 150 passes through unchanged, while Qt's own item cuts it to the maximum height of
    // 100. This is a place where the two items differ on purpose.
    QCOMPARE(item.heightForWidth(50), 150);
    QCOMPARE(QWidgetItem(widget).heightForWidth(50), 100);
}

void tst_GeometryAnimator::shouldHandTheWholeRectangleToTheAnimator()
{
    QWidget window;
    auto* widget = new QWidget(&window);
    widget->setGeometry(kStart);
    window.show();
    CBaseItemAnimDirector director;
    CAnimLayoutItem item(widget, new CGeometryAnimator(widget, &director));
    // For a widget item this alignment would shrink the widget to its hint and centre it. The
    // animated item passes the rectangle on whole and leaves the alignment out.
    item.setAlignment(Qt::AlignCenter);

    item.setGeometry(kTarget);

    QCOMPARE(widget->geometry(), kTarget);
    QCOMPARE(item.geometry(), kTarget);
}

void tst_GeometryAnimator::shouldReportTheReachedPointAsGeometryDuringARun()
{
    Fixture f;
    CAnimLayoutItem item(f.widget, f.animator);
    QCOMPARE(item.GetAnimator(), f.animator);

    item.setGeometry(kTarget);

    // The item reports where the widget is now, not where it was told to go, so a layout that asks
    // during a run gets an intermediate rectangle.
    QCOMPARE(item.geometry(), kStart);
    QTRY_COMPARE_WITH_TIMEOUT(item.geometry(), kTarget, kRunTimeoutMs);
}

void tst_GeometryAnimator::shouldBeEmptyOnceItsAnimatorIsGone()
{
    QWidget window;
    auto* widget = new QWidget(&window);
    widget->setGeometry(kStart);
    window.show();
    CBaseItemAnimDirector director;
    auto* animator = new CGeometryAnimator(widget, &director);
    // The first argument is the window and not the widget. Both are still alive after the animator
    // is deleted, yet the item turns empty, so its answers depend on the animator.
    CAnimLayoutItem item(&window, animator);
    QVERIFY(!item.isEmpty());

    delete animator;

    QVERIFY(item.isEmpty());
    QCOMPARE(item.GetAnimator(), nullptr);
    QCOMPARE(item.widget(), nullptr);
    QCOMPARE(item.sizeHint(), QSize(0, 0));
    QCOMPARE(item.minimumSize(), QSize(0, 0));
    QCOMPARE(item.maximumSize(), QSize(0, 0));
    QCOMPARE(item.expandingDirections(), Qt::Orientations());
    QCOMPARE(item.geometry(), QRect());
    QCOMPARE(item.heightForWidth(40), 0);
    // Without an animator there is nothing to carry out the move, so the call has no effect and
    // the widget keeps its place.
    item.setGeometry(kTarget);
    QCOMPARE(widget->geometry(), kStart);

    // Without any animator it is empty from the start
    CAnimLayoutItem bare;
    QVERIFY(bare.isEmpty());
    QCOMPARE(bare.widget(), nullptr);
}

void tst_GeometryAnimator::shouldGiveAHiddenCellNoSpaceInAGrid()
{
    SetGeometryAnimationSuppressed(true);
    Grid g;
    QWidget* shown = g.AddCell(0);
    QWidget* hidden = g.AddCell(1);
    // Gives the hidden cell a recognisable rectangle, so the check at the end can tell that the
    // layout never moved it.
    hidden->setGeometry(kStart);
    hidden->hide();

    g.container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.container));

    // The hidden cell's column takes no width, so the other cell gets all 400 pixels and not just
    // 200.
    QCOMPARE(shown->geometry(), QRect(0, 0, 400, 200));
    QCOMPARE(hidden->geometry(), kStart);
}

void tst_GeometryAnimator::shouldGlideCellsOfAGridToTheirPlaces()
{
    // Given two cells side by side in a grid whose items animate
    Grid g;
    QWidget* left = g.AddCell(0);
    QWidget* right = g.AddCell(1);
    g.container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.container));
    // The first layout happens while the director still says no, so the cells jump to their halves
    // of 400 and are at rest before the glide begins.
    QCOMPARE(left->geometry(), QRect(0, 0, 200, 200));
    QCOMPARE(right->geometry(), QRect(200, 0, 200, 200));

    // When the container grows with animation on
    g.director.SetAnimate(true);
    g.container.resize(600, 300);

    // Then both glide to their new places
    QTRY_VERIFY_WITH_TIMEOUT(right->geometry() != QRect(200, 0, 200, 200), kRunTimeoutMs);
    // Caught after its first step, the right cell must not be at its final place yet; otherwise it
    // would have jumped. The new halves are 600 / 2 = 300 wide.
    QVERIFY(right->geometry() != QRect(300, 0, 300, 300));
    QTRY_COMPARE_WITH_TIMEOUT(left->geometry(), QRect(0, 0, 300, 300), kRunTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(right->geometry(), QRect(300, 0, 300, 300), kRunTimeoutMs);
}

QTEST_MAIN(tst_GeometryAnimator)
#include "tst_GeometryAnimator.moc"
