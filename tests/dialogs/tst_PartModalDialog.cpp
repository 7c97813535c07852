/*
 * Exercises a cover widget that lies over part of a window and can block in its own event loop.
 * Each test builds a fresh widget chain, puts a cover over one of its levels, either directly or
 * by a property search, and compares the cover with its target. The blocking tests queue a zero
 * timer before calling Exec, because nothing after that call runs until the loop has ended. Covers
 * with a parent are deleted with the chain, while parentless ones are held in a unique_ptr.
 */
#include "dialogs/PartModalDialog.h"

#include "PlatformNoise.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const char kProperty[] = "_cover_me_";
// ignoreMessage compares the whole text, so this must match the emitted warning character for
// character.
const char kNoTargetWarning[] = "CPartModalDialog::Init: no widget to cover";

// A window holding a chain: panel > group > box > start.
struct Chain
{
    // Every level gets its own offset and size, so a cover laid over the wrong level cannot pass a
    // geometry comparison. Positions are relative to the parent.
    Chain()
    {
        window.setGeometry(100, 100, 600, 400);
        panel->setGeometry(10, 20, 500, 300);
        group->setGeometry(5, 6, 400, 250);
        box->setGeometry(7, 8, 300, 200);
        start->setGeometry(1, 2, 100, 50);
    }

    // Level 0 is the start widget and 3 the panel, the order in which a walk up the parents meets
    // them. Other levels give nullptr.
    QWidget* At(int level) const
    {
        const QList<QWidget*> levels{start, box, group, panel};
        return level >= 0 && level < levels.size() ? levels.at(level) : nullptr;
    }

    // The window must stay the first member: members are initialised in declaration order and each
    // widget takes the one before it as parent. Its destructor deletes the rest.
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QWidget* group = new QWidget(panel);
    QWidget* box = new QWidget(group);
    QWidget* start = new QWidget(box);
};

} // namespace

// QtTest runs the private slots as tests, with initTestCase before the others. A slot ending in
// _data is no test itself but supplies the rows for the slot of the same name.
class tst_PartModalDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldCoverTarget();
    void shouldFindCoverWidgetByProperty_data();
    void shouldFindCoverWidgetByProperty();
    void shouldFollowTargetMovesAndResizes();
    void shouldReturnFromExecOnQuit();
    void shouldReturnNestedExecsInnerFirst_data();
    void shouldReturnNestedExecsInnerFirst();
    void shouldEndExecWhenCoverIsClosed();
    void shouldOnlySignalQuitWithoutExec();
    void shouldSignalMousePress();
    void shouldBecomeWindowForParentlessTarget();
    void shouldStayEmptyWithoutTarget_data();
    void shouldStayEmptyWithoutTarget();
};

void tst_PartModalDialog::initTestCase()
{
    DropPlatformNoise();
}

void tst_PartModalDialog::shouldCoverTarget()
{
    Chain chain;
    auto* cover = new CPartModalDialog(chain.group);
    // The cover is a sibling of its target, not a child, so both geometries are in the panel's
    // coordinates and can be compared directly.
    QCOMPARE(cover->parentWidget(), chain.panel);
    QCOMPARE(cover->geometry(), chain.group->geometry());
    QCOMPARE(cover->minimumSize(), cover->maximumSize());
    QVERIFY(cover->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(cover->isHidden());
    QVERIFY(cover->GetLabel());
    QCOMPARE(cover->GetLabel()->parentWidget(), cover);

    // Closing deletes it.
    QPointer<CPartModalDialog> guard(cover);
    // Deletion on close is deferred to the event loop, so the check below has to keep processing
    // events until the guard turns null.
    cover->close();
    QTRY_VERIFY(!guard);
}

void tst_PartModalDialog::shouldFindCoverWidgetByProperty_data()
{
    QTest::addColumn<QVariantList>("values"); // start, box, group, panel; invalid = none
    QTest::addColumn<int>("covered");         // level of the covered widget

    const QVariant none;
    QTest::newRow("true on the start widget") << QVariantList{true, none, none, none} << 0;
    // The start widget's false does not end the search: the box has no value, so the group at
    // level 2 is the first true one.
    QTest::newRow("false on the start, true on its grandparent") << QVariantList{false, none, true, none} << 2;
    QTest::newRow("nearest true wins") << QVariantList{none, true, none, true} << 1;
    QTest::newRow("empty string is false") << QVariantList{QString(), true, none, none} << 1;
    QTest::newRow("string true") << QVariantList{QStringLiteral("true"), none, none, none} << 0;
    // Numbers count by being zero or not: 0 on the start widget is passed over, and the 7 on the
    // panel gives level 3.
    QTest::newRow("number 0 is false") << QVariantList{0, none, none, 7} << 3;
    QTest::newRow("number 2 is true") << QVariantList{2, none, none, none} << 0;
}

void tst_PartModalDialog::shouldFindCoverWidgetByProperty()
{
    QFETCH(QVariantList, values);
    QFETCH(int, covered);
    Chain chain;
    for (int level = 0; level < values.size(); ++level) {
        // An invalid value stands for a widget that lacks the property, which is a different case
        // from one holding false.
        if (values.at(level).isValid())
            chain.At(level)->setProperty(kProperty, values.at(level));
    }

    auto* cover = new CPartModalDialog(QString::fromLatin1(kProperty), chain.start);

    QWidget* target = chain.At(covered);
    QCOMPARE(cover->parentWidget(), target->parentWidget());
    QCOMPARE(cover->geometry(), target->geometry());
}

void tst_PartModalDialog::shouldFollowTargetMovesAndResizes()
{
    Chain chain;
    // Qt delivers move and resize events at once only to visible widgets and holds them back for
    // hidden ones, so the comparisons below need the window shown.
    chain.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chain.window));
    auto* cover = new CPartModalDialog(chain.box);
    cover->show();

    chain.box->move(30, 40);
    QCOMPARE(cover->pos(), QPoint(30, 40));
    chain.box->resize(120, 90);
    QCOMPARE(cover->size(), QSize(120, 90));
    // The size limits must follow too. With the old fixed 300 x 200 still in force, the cover
    // could not shrink to 120 x 90.
    QCOMPARE(cover->minimumSize(), QSize(120, 90));
    QCOMPARE(cover->maximumSize(), QSize(120, 90));
    chain.box->setGeometry(1, 2, 33, 44);
    QCOMPARE(cover->geometry(), QRect(1, 2, 33, 44));
}

void tst_PartModalDialog::shouldReturnFromExecOnQuit()
{
    Chain chain;
    chain.window.show();
    auto* cover = new CPartModalDialog(chain.group);
    bool shownDuringExec = false;
    // The timer can fire only once Exec is processing events, so the lambda sees the cover as it
    // is during the loop.
    QTimer::singleShot(0, cover, [&] {
        shownDuringExec = cover->isVisible();
        cover->Quit();
    });

    cover->Exec();

    QVERIFY(shownDuringExec);
    // Quit ends the loop but does not hide the cover.
    QVERIFY(cover->isVisible());
}

void tst_PartModalDialog::shouldReturnNestedExecsInnerFirst_data()
{
    QTest::addColumn<bool>("quitOuterFirst");
    QTest::newRow("quit inner, then outer") << false;
    QTest::newRow("quit outer, then inner") << true;
}

void tst_PartModalDialog::shouldReturnNestedExecsInnerFirst()
{
    QFETCH(bool, quitOuterFirst);
    Chain chain;
    chain.window.show();
    auto* outer = new CPartModalDialog(chain.panel);
    auto* inner = new CPartModalDialog(chain.box);
    QStringList returns;

    // The first timer fires in the outer loop and starts the inner Exec there, and the second
    // fires in the inner loop. Both loops are therefore on the stack when the first Quit comes.
    QTimer::singleShot(0, outer, [&] {
        QTimer::singleShot(0, inner, [&] {
            CPartModalDialog* first = quitOuterFirst ? outer : inner;
            CPartModalDialog* second = quitOuterFirst ? inner : outer;
            first->Quit();
            // Queued rather than called directly, so the two quits come in separate event loop
            // passes. If the outer one was quit first, its Exec still cannot return before the
            // inner one does, and this timer fires in the inner loop.
            QTimer::singleShot(0, second, &CPartModalDialog::Quit);
        });
        inner->Exec();
        returns << QStringLiteral("inner");
    });
    outer->Exec();
    returns << QStringLiteral("outer");

    QCOMPARE(returns, (QStringList{"inner", "outer"}));
}

void tst_PartModalDialog::shouldEndExecWhenCoverIsClosed()
{
    Chain chain;
    chain.window.show();
    QPointer<CPartModalDialog> cover = new CPartModalDialog(chain.group);
    QTimer::singleShot(0, cover, &QWidget::close);

    cover->Exec();

    // Checked without waiting: the deferred deletion must already have happened when Exec returns,
    // so a caller must not touch the cover after closing it this way.
    QVERIFY(!cover);
}

void tst_PartModalDialog::shouldOnlySignalQuitWithoutExec()
{
    Chain chain;
    auto* cover = new CPartModalDialog(chain.group);
    QSignalSpy quit(cover, &CPartModalDialog::SignalQuitEventLoop);
    cover->Quit();
    QCOMPARE(quit.count(), 1);
    QVERIFY(cover->isHidden());
}

void tst_PartModalDialog::shouldSignalMousePress()
{
    Chain chain;
    chain.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chain.window));
    auto* cover = new CPartModalDialog(chain.group);
    cover->show();
    QSignalSpy pressed(cover, &CPartModalDialog::SignalMousePressed);

    // The point is (35, 46) in the window: 20 + 5 + 10 across and 20 + 6 + 20 down. Without the
    // cover the start widget would be found there. The hit must also be the cover itself and not
    // its label.
    QCOMPARE(chain.window.childAt(chain.group->mapTo(&chain.window, QPoint(20, 20))), cover->GetLabel()->parentWidget());
    QTest::mousePress(cover, Qt::LeftButton, {}, QPoint(20, 20));

    QCOMPARE(pressed.count(), 1);
}

void tst_PartModalDialog::shouldBecomeWindowForParentlessTarget()
{
    QWidget target;
    target.setGeometry(300, 200, 150, 120);
    // With no parent to delete the cover, the test has to own it.
    std::unique_ptr<CPartModalDialog> cover(new CPartModalDialog(&target));
    QVERIFY(!cover->parentWidget());
    QVERIFY(cover->isWindow());
    QCOMPARE(cover->geometry(), QRect(300, 200, 150, 120));
}

void tst_PartModalDialog::shouldStayEmptyWithoutTarget_data()
{
    QTest::addColumn<bool>("byProperty");
    QTest::newRow("null widget") << false;
    QTest::newRow("no widget with the property") << true;
}

void tst_PartModalDialog::shouldStayEmptyWithoutTarget()
{
    QFETCH(bool, byProperty);
    Chain chain;
    chain.window.show();
    // A false value on the chain must count the same as no property at all.
    chain.group->setProperty(kProperty, false);

    // Must come before the constructor that warns. The test also fails if the warning never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, kNoTargetWarning);
    std::unique_ptr<CPartModalDialog> cover(byProperty ? new CPartModalDialog(QString::fromLatin1(kProperty), chain.start)
                                                       : new CPartModalDialog(nullptr));

    QVERIFY(!cover->parentWidget());
    QVERIFY(cover->isHidden());
    QVERIFY(cover->GetLabel());
    // Exec returns at once and shows nothing.
    cover->Exec();
    QVERIFY(cover->isHidden());
    // No filter: the chain's moves leave it alone.
    const QRect before = cover->geometry();
    // These are the widget the search starts from and the one that carries the property.
    chain.start->move(60, 30);
    chain.group->resize(10, 10);
    QCOMPARE(cover->geometry(), before);
}

// The test class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(tst_PartModalDialog)
#include "tst_PartModalDialog.moc"
