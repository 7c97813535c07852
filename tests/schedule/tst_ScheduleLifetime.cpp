#include "Button/PushButton.h"
#include "controls/CheckBox.h"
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

// Monday with three segments, Tuesday with one, the rest empty.
ScheduleMap FrameWeek()
{
    ScheduleMap week;
    week[0] = {{QTime(6, 0), QTime(7, 30), ScheduleData::Continuous},
               {QTime(12, 0), QTime(13, 0), ScheduleData::Event},
               {QTime(20, 0), QTime(23, 59, 59), ScheduleData::IntellRecord}};
    week[1] = {{QTime(9, 0), QTime(10, 0), ScheduleData::Command}};
    return week;
}

// The frame as the editor sets it up: holiday row, half-hour steps, editable, a week loaded.
ScheduleFrame* MakeScheduleFrame(QWidget* parent)
{
    auto* frame = new ScheduleFrame(parent);
    frame->AddDayRow(7);
    frame->SetMoveStep(1800);
    frame->SetResizeStep(1800);
    frame->SetEditable(true);
    frame->SetReadOnly(false);
    frame->SetScheduleData(FrameWeek());
    return frame;
}

// The copy pop-up for the selected day, wired to the frame as the editor wires it, shown over it.
ScheduleDaySelect* ShowCopyPopup(ScheduleFrame* frame)
{
    auto* popup = frame->findChild<ScheduleDaySelect*>();
    if (!popup) {
        popup = new ScheduleDaySelect(frame, true);
        QObject::connect(popup, &ScheduleDaySelect::SignalCheckedDay, frame, &ScheduleFrame::OnCheckdDay);
    }
    popup->SetSourceDay(frame->m_nSelectedDay + 1);
    popup->move(frame->mapToGlobal(QPoint(60, 40)));
    popup->show();
    return popup;
}

// On the indicator: a stretched box takes clicks only on its indicator and text.
void ClickDayBox(ScheduleDaySelect* popup, const char* name)
{
    auto* box = popup->findChild<CCheckBox*>(QLatin1String(name));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

void ClickOk(ScheduleDaySelect* popup)
{
    QTest::mouseClick(popup->findChild<CPushButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);
}

// Monday selected by its button, then copied to Wednesday and Friday through the pop-up.
void CopyMondayByPopup(QWidget* widget)
{
    auto* frame = static_cast<ScheduleFrame*>(widget);
    QTest::mouseClick(frame->m_vecDayBtns.at(0), Qt::LeftButton);
    ScheduleDaySelect* popup = ShowCopyPopup(frame);
    ClickDayBox(popup, "pWedChkBox");
    ClickDayBox(popup, "pFriChkBox");
    ClickOk(popup);
}

// Selects the segment alone, as a press on it does. Through the scene: it reports the change once Qt
// is done with the segment, which QGraphicsItem::setSelected is not.
void SelectOnly(QGraphicsItem* item)
{
    QPainterPath area;
    area.addRect(item->sceneBoundingRect());
    item->scene()->setSelectionArea(area);
}

template <typename Signal>
std::function<void(QWidget*, const std::function<void()>&)> DeleteOnEveryScene(Signal signal)
{
    return [signal](QWidget* widget, const std::function<void()>& deleteIt) {
        for (ScheduleDayScene* scene : static_cast<ScheduleFrame*>(widget)->m_vecScenes)
            QObject::connect(scene, signal, widget, deleteIt);
    };
}

void ClickDayButton(QWidget* widget, int row)
{
    QTest::mouseClick(static_cast<ScheduleFrame*>(widget)->m_vecDayBtns.at(row), Qt::LeftButton);
}

void AddFrameCases(QMap<QString, LifetimeCase>& cases)
{
    const auto make = [] { return MakeScheduleFrame(nullptr); };
    cases["frame day button with segments, SignalScenceSelected"] = {
        make, DeleteOn<ScheduleFrame>(&ScheduleFrame::SignalScenceSelected), [](QWidget* w) { ClickDayButton(w, 0); }};
    cases["frame empty day button, SignalScenceSelected"] = {
        make, DeleteOn<ScheduleFrame>(&ScheduleFrame::SignalScenceSelected), [](QWidget* w) { ClickDayButton(w, 3); }};
    cases["frame day button, scene SignalScenceSelect"] = {
        make, DeleteOnEveryScene(&ScheduleDayScene::SignalScenceSelect), [](QWidget* w) { ClickDayButton(w, 1); }};
    // A pressed segment reports its times through its scene.
    cases["frame segment report, SignalScenceSelected"] = {
        make, DeleteOn<ScheduleFrame>(&ScheduleFrame::SignalScenceSelected), [](QWidget* w) {
            auto* frame = static_cast<ScheduleFrame*>(w);
            Q_EMIT frame->m_vecScenes.at(1)->SignalTimeItemChange(QTime(9, 0), QTime(10, 0),
                                                                   frame->mapToGlobal(QPoint(300, 60)));
        }};
    cases["frame copy by the pop-up, SignalScenceSelected"] = {
        [] {
            // Monday selected, a Wednesday segment too: the copy deselects it first.
            ScheduleFrame* frame = MakeScheduleFrame(nullptr);
            frame->SetScheduleData({{0, FrameWeek().value(0)}, {2, FrameWeek().value(1)}});
            SelectOnly(frame->m_vecScenes.at(2)->items().first());
            frame->SetSelectedScene(frame->m_vecScenes.at(0));
            return frame;
        },
        DeleteOn<ScheduleFrame>(&ScheduleFrame::SignalScenceSelected), [](QWidget* w) {
            ScheduleDaySelect* popup = ShowCopyPopup(static_cast<ScheduleFrame*>(w));
            ClickDayBox(popup, "pWedChkBox");
            ClickOk(popup);
        }};
    cases["frame copy by the pop-up, scene SetSaveBtnEnable"] = {
        make, DeleteOnEveryScene(&ScheduleDayScene::SetSaveBtnEnable), &CopyMondayByPopup};
    cases["copy pop-up OK, SignalCheckedDay"] = {
        [] {
            auto* popup = new ScheduleDaySelect(nullptr, true);
            popup->SetSourceDay(1);
            return popup;
        },
        DeleteOn<ScheduleDaySelect>(&ScheduleDaySelect::SignalCheckedDay), [](QWidget* w) {
            auto* popup = static_cast<ScheduleDaySelect*>(w);
            ClickDayBox(popup, "pWedChkBox");
            ClickDayBox(popup, "pHolidayChkBox");
            ClickOk(popup);
        }};
}

// Times a host may hand in: on and off the grid, the end of the day, null.
QTime HostileTime(QRandomGenerator& random)
{
    switch (random.bounded(4)) {
    case 0:
        return QTime();
    case 1:
        return QTime(23, 59, 59);
    default:
        return QTime(random.bounded(24), random.bounded(60));
    }
}

ScheduleMap HostileWeek(QRandomGenerator& random)
{
    ScheduleMap week;
    const int days = random.bounded(10);
    for (int day = 0; day < days; ++day) {
        const int key = random.bounded(3) ? random.bounded(9) : FuzzInput::Hostile(random);
        const int count = random.bounded(12);
        for (int i = 0; i < count; ++i) {
            // Every value the enum can hold, the named types and the others.
            week[key].push_back({HostileTime(random), HostileTime(random),
                                 ScheduleData::ScheduleItemType(random.bounded(32))});
        }
    }
    return week;
}

ScheduleDayScene* SomeScene(ScheduleFrame* frame, QRandomGenerator& random)
{
    return frame->m_vecScenes.at(random.bounded(frame->m_vecScenes.size()));
}

void AddFrameFuzzRows(QMap<QString, FuzzRow>& rows)
{
    rows["ScheduleFrame"] = {
        [](QWidget* host) { return MakeScheduleFrame(host); },
        {
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->SetScheduleData(HostileWeek(r)); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator&) { f->SetScheduleData(f->GetScheduleData()); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator&) { f->ClearAll(); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator&) { f->IsModified(); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->SetMaxItemNum(FuzzInput::Hostile(r)); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->SetEditable(r.bounded(2)); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->SetReadOnly(r.bounded(2)); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                f->SetViewCursor(QCursor(Qt::CursorShape(r.bounded(Qt::LastCursor + 1))));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->SetMoveStep(FuzzInput::Hostile(r)); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->SetResizeStep(FuzzInput::Hostile(r)); }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                f->SetSelectedScene(r.bounded(4) ? SomeScene(f, r) : nullptr);
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                f->AddDayRow(r.bounded(2) ? 7 : FuzzInput::Hostile(r));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                f->OnCopy(FuzzInput::Hostile(r), FuzzInput::Hostile(r));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                f->OnCopy(r.bounded(-1, 9), r.bounded(0, 10));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->OnCheckdDay(FuzzInput::Hostile(r)); }),
            // A segment's press reports its times through its scene.
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                const QPoint global = r.bounded(2) ? f->mapToGlobal(QPoint(r.bounded(700), r.bounded(500)))
                                                   : QPoint(FuzzInput::Hostile(r), FuzzInput::Hostile(r));
                Q_EMIT SomeScene(f, r)->SignalTimeItemChange(HostileTime(r), HostileTime(r), global);
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                ScheduleDayScene* scene = SomeScene(f, r);
                const QList<QGraphicsItem*> items = scene->items();
                if (items.isEmpty() || !r.bounded(3))
                    scene->clearSelection();
                else
                    SelectOnly(items.at(r.bounded(items.size())));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                Q_EMIT f->SignalTypeChange(ScheduleData::ScheduleItemType(r.bounded(32)));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator&) { ShowCopyPopup(f); }),
        }};

    const auto popupRow = [](bool holiday) {
        return FuzzRow{[holiday](QWidget* host) {
                           auto* popup = new ScheduleDaySelect(host, holiday);
                           popup->SetSourceDay(2);
                           popup->move(host->mapToGlobal(QPoint(20, 20)));
                           popup->show();
                           return popup;
                       },
                       {
                           Set<ScheduleDaySelect>([](ScheduleDaySelect* p, QRandomGenerator& r) {
                               p->SetSourceDay(r.bounded(2) ? r.bounded(10) : FuzzInput::Hostile(r));
                           }),
                           Set<ScheduleDaySelect>([](ScheduleDaySelect* p, QRandomGenerator&) { p->show(); }),
                           Set<ScheduleDaySelect>([](ScheduleDaySelect* p, QRandomGenerator&) { p->hide(); }),
                       }};
    };
    rows["ScheduleDaySelect"] = popupRow(true);
    rows["ScheduleDaySelect without holiday"] = popupRow(false);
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
