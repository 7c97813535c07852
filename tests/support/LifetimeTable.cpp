/*
 * Turns the two tables of a derived program into data-driven tests. A _data slot makes its rows
 * from the keys of Cases() or FuzzRows(), and the slot it feeds calls that function again to look
 * its entry up, so both calls must yield the same keys. The widget must end up deleted in the
 * first test and alive in the second; the third hands its row to SignalFuzz.
 */
#include "LifetimeTable.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

namespace LifetimeTable {

void CallOne(const QVector<Setter>& setters, QWidget* widget, QRandomGenerator& random)
{
    // at() needs a valid index; for three setters bounded(3) gives 0 to 2.
    if (!setters.isEmpty())
        setters.at(random.bounded(setters.size()))(widget, random);
}

void AddNameRows(const char* column, const QStringList& names)
{
    QTest::addColumn<QString>(column);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace LifetimeTable

void LifetimeTableTest::initTestCase()
{
    DropPlatformNoise();
}

void LifetimeTableTest::shouldSurviveASlotDeletingTheWidget_data()
{
    LifetimeTable::AddNameRows("name", Cases().keys());
}

void LifetimeTableTest::shouldSurviveASlotDeletingTheWidget()
{
    QFETCH(QString, name);
    const LifetimeTable::Case testCase = Cases().value(name);
    QPointer<QWidget> widget = testCase.create();
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    // Deleting through the QPointer makes a repeated call harmless, since it is null once the
    // widget is gone.
    testCase.connectDelete(widget, [&widget] { delete widget.data(); });

    testCase.gesture(widget);

    // Runs the event loop while waiting, so a signal emitted after the gesture returns still
    // counts.
    QTRY_VERIFY(widget.isNull());
}

void LifetimeTableTest::shouldSurviveHostileCallsAndInput_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names) {
        for (quint32 seed : FuzzInput::Seeds())
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(name).arg(seed))) << name << seed;
    }
}

void LifetimeTableTest::shouldSurviveHostileCallsAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    const LifetimeTable::FuzzRow row = FuzzRows().value(widget);
    QRandomGenerator random(seed);
    QWidget host;
    host.resize(900, 600);
    QWidget* child = row.make(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QPointer<QWidget> guard(child);
    // At most 40 setter calls and 120 inputs; the guard stops the run before a deleted child is
    // used again.
    for (int round = 0; round < 40 && guard; ++round) {
        LifetimeTable::CallOne(row.setters, child, random);
        for (int input = 0; input < 3 && guard; ++input)
            FuzzInput::RandomInput(&host, random);
        QCoreApplication::processEvents();
    }
    QVERIFY(guard);
    host.grab();
}

void LifetimeTableTest::shouldSurviveDeletionFromEverySignal_data()
{
    LifetimeTable::AddNameRows("widget", FuzzRows().keys());
}

void LifetimeTableTest::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(QString, widget);
    const LifetimeTable::FuzzRow row = FuzzRows().value(widget);
    SignalFuzz::DeleteFromEverySignal(
        row.make,
        [&row](QWidget* w, QRandomGenerator& r) {
            if (r.bounded(2))
                FuzzInput::ClickSomeButton(w, r);
            else
                LifetimeTable::CallOne(row.setters, w, r);
        },
        1u, 40, row.emitter);
}
