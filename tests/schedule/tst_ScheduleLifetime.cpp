#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleDaySelect_p.h"
#include "schedule/ScheduleFrame_p.h"
#include "schedule/ScheduleTimeItem_p.h"
#include "schedule/ScheduleWidget.h"

#include "FuzzInput.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

// One row of the delete-from-own-signal table: a widget, the signal whose slot deletes it and the
// user's gesture that makes the widget emit it.
struct LifetimeCase
{
    std::function<QWidget*()> create;
    std::function<void(QWidget*, const std::function<void()>&)> connectDelete;
    std::function<void(QWidget*)> gesture;
};

template <typename Widget, typename Signal>
std::function<void(QWidget*, const std::function<void()>&)> DeleteOn(Signal signal)
{
    return [signal](QWidget* widget, const std::function<void()>& deleteIt) {
        QObject::connect(static_cast<Widget*>(widget), signal, widget, deleteIt);
    };
}

using Setter = std::function<void(QWidget*, QRandomGenerator&)>;

template <typename Widget>
Setter Set(std::function<void(Widget*, QRandomGenerator&)> setter)
{
    return [setter](QWidget* w, QRandomGenerator& r) { setter(static_cast<Widget*>(w), r); };
}

// A widget of the folder, made as a child of the host, and the public calls a host makes on it
// with hostile values.
struct FuzzRow
{
    SignalFuzz::Make make;
    QVector<Setter> setters;
};

void CallOne(const QVector<Setter>& setters, QWidget* widget, QRandomGenerator& random)
{
    if (!setters.isEmpty())
        setters.at(random.bounded(setters.size()))(widget, random);
}

// Day rows: the view with its scene and segments.

void AddDayRowCases(QMap<QString, LifetimeCase>& cases)
{
    Q_UNUSED(cases)
}

void AddDayRowFuzzRows(QMap<QString, FuzzRow>& rows)
{
    Q_UNUSED(rows)
}

// The frame of day rows and the copy pop-up.

void AddFrameCases(QMap<QString, LifetimeCase>& cases)
{
    Q_UNUSED(cases)
}

void AddFrameFuzzRows(QMap<QString, FuzzRow>& rows)
{
    Q_UNUSED(rows)
}

// The editor dialog and its templates.

void AddDialogCases(QMap<QString, LifetimeCase>& cases)
{
    Q_UNUSED(cases)
}

void AddDialogFuzzRows(QMap<QString, FuzzRow>& rows)
{
    Q_UNUSED(rows)
}


QMap<QString, LifetimeCase> Cases()
{
    QMap<QString, LifetimeCase> cases;
    AddDayRowCases(cases);
    AddFrameCases(cases);
    AddDialogCases(cases);
    return cases;
}

QMap<QString, FuzzRow> FuzzRows()
{
    QMap<QString, FuzzRow> rows;
    AddDayRowFuzzRows(rows);
    AddFrameFuzzRows(rows);
    AddDialogFuzzRows(rows);
    return rows;
}

} // namespace

class tst_ScheduleLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldSurviveASlotDeletingTheWidget_data();
    void shouldSurviveASlotDeletingTheWidget();
    void shouldSurviveHostileCallsAndInput_data();
    void shouldSurviveHostileCallsAndInput();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
};

void tst_ScheduleLifetime::initTestCase()
{
    DropPlatformNoise();
}

void tst_ScheduleLifetime::shouldSurviveASlotDeletingTheWidget_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = Cases().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ScheduleLifetime::shouldSurviveASlotDeletingTheWidget()
{
    QFETCH(QString, name);
    const LifetimeCase testCase = Cases().value(name);
    QPointer<QWidget> widget = testCase.create();
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    testCase.connectDelete(widget, [&widget] { delete widget.data(); });

    testCase.gesture(widget);

    QTRY_VERIFY(widget.isNull());
}

void tst_ScheduleLifetime::shouldSurviveHostileCallsAndInput_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names) {
        for (quint32 seed : FuzzInput::Seeds())
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(name).arg(seed))) << name << seed;
    }
}

void tst_ScheduleLifetime::shouldSurviveHostileCallsAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    const FuzzRow row = FuzzRows().value(widget);
    QRandomGenerator random(seed);
    QWidget host;
    host.resize(900, 600);
    QWidget* child = row.make(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QPointer<QWidget> guard(child);
    for (int round = 0; round < 40 && guard; ++round) {
        CallOne(row.setters, child, random);
        for (int input = 0; input < 3 && guard; ++input)
            FuzzInput::RandomInput(&host, random);
        QCoreApplication::processEvents();
    }
    QVERIFY(guard);
    host.grab();
}

void tst_ScheduleLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    QTest::addColumn<QString>("widget");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ScheduleLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(QString, widget);
    const FuzzRow row = FuzzRows().value(widget);
    SignalFuzz::DeleteFromEverySignal(
        row.make,
        [&row](QWidget* w, QRandomGenerator& r) {
            if (r.bounded(2))
                FuzzInput::ClickSomeButton(w, r);
            else
                CallOne(row.setters, w, r);
        },
        1u, 40);
}

QTEST_MAIN(tst_ScheduleLifetime)
#include "tst_ScheduleLifetime.moc"
