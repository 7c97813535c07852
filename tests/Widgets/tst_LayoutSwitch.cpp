#include "Widgets/LayoutSwitch.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// A shown window with the panels "a" and "b", each with its own layout, and the widget to move.
struct Host
{
    Host()
    {
        auto* row = new QHBoxLayout(&window);
        // The window keeps its size, so the offscreen platform is not asked for size hints.
        row->setSizeConstraint(QLayout::SetNoConstraint);
        for (const char* name : {"a", "b"}) {
            auto* panel = new QWidget(&window);
            panel->setObjectName(QString::fromLatin1(name));
            row->addWidget(panel);
            panels.append(panel);
            layouts.append(new QVBoxLayout(panel));
            layouts.last()->addWidget(new QWidget(panel)); // something else the panel holds
        }
        moved = new QWidget(&window);
        moved->setObjectName(QStringLiteral("moved"));
        layoutSwitch.SetWidget(moved);
        layoutSwitch.AddParentWidget(QStringLiteral("a"), panels.at(0), layouts.at(0));
        layoutSwitch.AddParentWidget(QStringLiteral("b"), panels.at(1), layouts.at(1));
        window.resize(300, 200);
        window.show();
    }

    // Where the widget is: "<panel>:<index in its layout>", "-" when outside both layouts.
    QString Place() const
    {
        for (int i = 0; i < panels.size(); ++i) {
            const int index = layouts.at(i)->indexOf(moved);
            if (index >= 0)
                return moved->parentWidget() == panels.at(i) ? panels.at(i)->objectName() + QLatin1Char(':') + QString::number(index)
                                                             : QStringLiteral("foreign parent");
        }
        return QStringLiteral("-");
    }

    QWidget window;
    QList<QWidget*> panels;
    QList<QLayout*> layouts;
    QWidget* moved = nullptr;
    CLayoutSwitch layoutSwitch;
};

} // namespace

class tst_LayoutSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldMoveBetweenRegisteredParentsAndBack();
    void movingToCurrentParentShouldPutWidgetBack();
    void unusableTargetShouldLeaveWidgetInPlace_data();
    void unusableTargetShouldLeaveWidgetInPlace();
    void shouldKeepFirstRegistration();
    void shouldDoNothingWithoutWidget();
};

void tst_LayoutSwitch::shouldMoveBetweenRegisteredParentsAndBack()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    // When the widget goes to "a", it is appended to a's layout and shown there
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("a"), false);
    QCOMPARE(host.Place(), QStringLiteral("a:1"));
    QTRY_VERIFY(host.moved->isVisible());

    // When it goes on to "b" hiding the old parent, a is hidden and keeps only its own child
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("b"), true);
    QCOMPARE(host.Place(), QStringLiteral("b:1"));
    QVERIFY(host.panels.at(0)->isHidden());
    QCOMPARE(host.layouts.at(0)->count(), 1);
    QTRY_VERIFY(host.moved->isVisible());

    // When it comes back to "a" without hiding, a is shown again and b stays
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("a"), false);
    QCOMPARE(host.Place(), QStringLiteral("a:1"));
    QVERIFY(host.panels.at(0)->isVisible());
    QVERIFY(host.panels.at(1)->isVisible());
    QCOMPARE(host.layouts.at(1)->count(), 1);
    QTRY_VERIFY(host.moved->isVisible());
}

void tst_LayoutSwitch::movingToCurrentParentShouldPutWidgetBack()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("b"), false);

    // The parent is hidden and shown again, and the widget is in its layout once.
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("b"), true);
    QCOMPARE(host.Place(), QStringLiteral("b:1"));
    QCOMPARE(host.layouts.at(1)->count(), 2);
    QVERIFY(host.panels.at(1)->isVisible());
    QTRY_VERIFY(host.moved->isVisible());
}

void tst_LayoutSwitch::unusableTargetShouldLeaveWidgetInPlace_data()
{
    QTest::addColumn<QString>("target");

    QTest::newRow("unknown name") << QStringLiteral("nowhere");
    QTest::newRow("names are case-sensitive") << QStringLiteral("B");
    QTest::newRow("null parent") << QStringLiteral("null parent");
    QTest::newRow("null layout") << QStringLiteral("null layout");
    QTest::newRow("deleted parent") << QStringLiteral("deleted parent");
    QTest::newRow("deleted layout") << QStringLiteral("deleted layout");
    QTest::newRow("the widget itself") << QStringLiteral("itself");
    QTest::newRow("inside the widget") << QStringLiteral("inside");
}

void tst_LayoutSwitch::unusableTargetShouldLeaveWidgetInPlace()
{
    QFETCH(QString, target);

    // Given the widget in "a" and targets that cannot take it
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("a"), false);

    auto* kept = new QWidget(&host.window);
    auto* keptLayout = new QVBoxLayout(kept);
    auto* gone = new QWidget(&host.window);
    auto* goneLayout = new QVBoxLayout(gone);
    auto* bare = new QWidget(&host.window);
    auto* doomedLayout = new QVBoxLayout(bare);
    auto* inner = new QWidget(host.moved);
    auto* innerLayout = new QVBoxLayout(inner);
    host.layoutSwitch.AddParentWidget(QStringLiteral("null parent"), nullptr, keptLayout);
    host.layoutSwitch.AddParentWidget(QStringLiteral("null layout"), kept, nullptr);
    host.layoutSwitch.AddParentWidget(QStringLiteral("deleted parent"), gone, goneLayout);
    host.layoutSwitch.AddParentWidget(QStringLiteral("deleted layout"), bare, doomedLayout);
    host.layoutSwitch.AddParentWidget(QStringLiteral("itself"), host.moved, keptLayout);
    host.layoutSwitch.AddParentWidget(QStringLiteral("inside"), inner, innerLayout);
    delete gone;
    delete doomedLayout;

    // When the widget is sent there, hiding the old parent
    host.layoutSwitch.MoveToParentWidget(target, true);

    // Then it stays where it was and the old parent stays visible
    QCOMPARE(host.Place(), QStringLiteral("a:1"));
    QVERIFY(host.panels.at(0)->isVisible());

    // and the switch still knows where it is: moving on works as before
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("b"), true);
    QCOMPARE(host.Place(), QStringLiteral("b:1"));
    QVERIFY(host.panels.at(0)->isHidden());
}

void tst_LayoutSwitch::shouldKeepFirstRegistration()
{
    Host host;
    host.layoutSwitch.AddParentWidget(QStringLiteral("a"), host.panels.at(1), host.layouts.at(1));

    host.layoutSwitch.MoveToParentWidget(QStringLiteral("a"), false);

    QCOMPARE(host.Place(), QStringLiteral("a:1"));
}

void tst_LayoutSwitch::shouldDoNothingWithoutWidget()
{
    Host host;
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("a"), false);
    QCOMPARE(host.Place(), QStringLiteral("a:1"));

    // A deleted widget is forgotten
    delete host.moved;
    host.layoutSwitch.MoveToParentWidget(QStringLiteral("b"), true);
    QVERIFY(host.panels.at(0)->isVisible());
    QCOMPARE(host.layouts.at(1)->count(), 1);

    // and a switch that was never given one moves nothing.
    CLayoutSwitch empty;
    empty.AddParentWidget(QStringLiteral("b"), host.panels.at(1), host.layouts.at(1));
    empty.MoveToParentWidget(QStringLiteral("b"), true);
    QCOMPARE(host.layouts.at(1)->count(), 1);
}

QTEST_MAIN(tst_LayoutSwitch)
#include "tst_LayoutSwitch.moc"
