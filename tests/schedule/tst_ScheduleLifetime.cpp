/*
 * Holds the lifetime tests of the schedule widgets: a day row, the frame of day rows with its copy
 * pop-up, and the editor dialog. A Case is a triple of a factory, a function that ties a signal to
 * a deletion callback, and a gesture that should raise the signal, so the widget goes away while
 * its own code is still on the stack. A FuzzRow pairs a factory with setters that feed random and
 * extreme values, and some rows also name an inner object. The Add functions fill two maps by
 * widget family, and the test class at the end hands both maps to LifetimeTableTest. Gestures that
 * go on after a possible deletion hold a QPointer and test it before the next event.
 */
#include "Button/PushButton.h"
#include "controls/CheckBox.h"
#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleDaySelect_p.h"
#include "schedule/ScheduleFrame_p.h"
#include "schedule/ScheduleTimeItem_p.h"
#include "schedule/ScheduleWidget.h"

#include "controls/RadioEditComb.h"
#include "dialogs/WarningDlg.h"

#include "DayBoxClick.h"
#include "FuzzInput.h"
#include "LifetimeTable.h"
#include "InputGestures.h"
#include "ModalDriver.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

using namespace LifetimeTable;

// Day rows: the view with its scene and segments.

// A row as the frame builds it, 576 x 14 with 12-pixel steps and segments at 10:00-12:00 and
// 16:00-17:00: the view, its scene a child of the view; in `container`, both children of a row
// widget, as in the frame.
QWidget* MakeDayRow(QWidget* parent, bool container)
{
    QWidget* widget = container ? new QWidget(parent) : nullptr;
    auto* view = new CGraphicsView(nullptr, widget ? widget : parent);
    // QGraphicsView::setScene does not take ownership, so the scene needs a QObject parent to die
    // with the row. The cast gives both branches of the conditional a common type.
    auto* scene = new ScheduleDayScene(0, 0, 576, 14, widget ? static_cast<QObject*>(widget) : view);
    view->setScene(scene);
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(576, 14);
    view->m_bReadOnly = false;
    // The steps are held in pixels: a day of 86400 seconds over 576 pixels is 150 seconds per
    // pixel, so half an hour is 1800 / 150 = 12 pixels. On that scale the segments lie at x 240 to
    // 288 and 384 to 408, which the gestures below rely on.
    scene->m_nMoveStep = 1800 / scene->m_nSecsPerPixel;
    scene->m_nResizeStep = 1800 / scene->m_nSecsPerPixel;
    scene->AddTimeItem(QTime(10, 0), QTime(12, 0), ScheduleData::Continuous);
    scene->AddTimeItem(QTime(16, 0), QTime(17, 0), ScheduleData::Event);
    if (widget)
        widget->setFixedSize(600, 30);
    return widget ? widget : view;
}

// Accepts either form of the row: the view itself, or a row widget that has the view as a child.
// Returns null when there is neither.
CGraphicsView* RowView(QWidget* widget)
{
    if (auto* view = qobject_cast<CGraphicsView*>(widget))
        return view;
    return widget->findChild<CGraphicsView*>();
}

// Null when the widget has no view or the view shows no ScheduleDayScene, so setters can test the
// result instead of the row's state.
ScheduleDayScene* RowScene(QWidget* widget)
{
    CGraphicsView* view = RowView(widget);
    return view ? qobject_cast<ScheduleDayScene*>(view->scene()) : nullptr;
}

// A press at row x, held moves to each of `moves`, a release; it stops once the row is gone.
void RowGesture(QWidget* widget, int press, const QVector<int>& moves)
{
    // Input goes to the viewport, not the view. The QPointer turns null when a slot deletes the
    // row, and after that neither widget nor viewport may be touched.
    const QPointer<QWidget> viewport(RowView(widget)->viewport());
    QCursor::setPos(viewport->mapToGlobal(QPoint(press, 7)));
    // Events queued by the cursor move are handled here, ahead of the press, and their handlers
    // may already end the row, which is why the press is guarded too.
    QCoreApplication::processEvents();
    if (viewport)
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(press, 7));
    int last = press;
    for (int x : moves) {
        if (!viewport)
            return;
        InputGestures::MoveHeld(viewport, QPoint(x, 7));
        last = x;
    }
    // The release comes where the last move ended, so it adds no movement of its own; with no
    // moves that is the press position.
    if (viewport)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(last, 7));
}

// Builds the connect step of a case: the row is deleted at the given emission of a scene signal,
// counted from 1 from the moment of connecting. A later emission is chosen when an earlier event
// of the same gesture raises the signal too.
template <typename Signal>
std::function<void(QWidget*, const std::function<void()>&)> DeleteOnSceneSignal(Signal signal, int emission = 1)
{
    return [signal, emission](QWidget* widget, const std::function<void()>& deleteIt) {
        // A new counter for each connected row. It is shared through a pointer because the slot is
        // a const lambda and could not change a captured int.
        auto count = std::make_shared<int>(0);
        // With the row as context object, Qt drops the connection when the row is destroyed. The
        // test for equality lets the callback run once even if the signal goes on.
        QObject::connect(RowScene(widget), signal, widget, [count, emission, deleteIt] {
            if (++*count == emission)
                deleteIt();
        });
    };
}

void AddDayRowCases(QMap<QString, Case>& cases)
{
    // Both forms run through the same cases because they are destroyed differently: without a
    // container the view is the deleted widget and owns the scene, with one the view and the scene
    // are siblings that go with their parent.
    for (const bool container : {false, true}) {
        const QString prefix = container ? QStringLiteral("DayRow in a row widget, ") : QStringLiteral("DayRow view, ");
        const auto create = [container] { return MakeDayRow(nullptr, container); };
        // Adds one case under the current prefix. The factory is shared, so a case differs from
        // its neighbours just in signal, emission and gesture.
        const auto add = [&](const char* name, std::function<void(QWidget*, const std::function<void()>&)> connect,
                             std::function<void(QWidget*)> gesture) {
            cases.insert(prefix + QLatin1String(name), {create, connect, gesture});
        };
        // x 260 falls inside the 10:00-12:00 segment, which spans 240 to 288. The press alone has
        // to raise the signal, as there are no moves.
        add("SignalTimeItemChange on a press",
            DeleteOnSceneSignal(&ScheduleDayScene::SignalTimeItemChange),
            [](QWidget* w) { RowGesture(w, 260, {}); });
        // Emission 2, because the press already accounts for the first, as the case above relies
        // on; the deletion then falls into a held move.
        add("SignalTimeItemChange on a move", DeleteOnSceneSignal(&ScheduleDayScene::SignalTimeItemChange, 2),
            [](QWidget* w) { RowGesture(w, 260, {270, 300}); });
        // x 287 is one pixel short of the segment's right edge at 288, so the drag takes the edge
        // and not the body. Moving to 300 means 45000 seconds, or 12:30.
        add("SignalTimeItemChange on a resize", DeleteOnSceneSignal(&ScheduleDayScene::SignalTimeItemChange, 2),
            [](QWidget* w) { RowGesture(w, 287, {300, 320}); });
        add("SetSaveBtnEnable on a move", DeleteOnSceneSignal(&ScheduleDayScene::SetSaveBtnEnable),
            [](QWidget* w) { RowGesture(w, 260, {280, 300}); });
        // x 100 is 04:10, left of both segments, so the held moves to 150 and 200 draw a new
        // segment instead of moving one.
        add("SetSaveBtnEnable while drawing", DeleteOnSceneSignal(&ScheduleDayScene::SetSaveBtnEnable),
            [](QWidget* w) { RowGesture(w, 100, {150, 200}); });
        add("SignalScenceSelect on a press on a segment", DeleteOnSceneSignal(&ScheduleDayScene::SignalScenceSelect),
            [](QWidget* w) { RowGesture(w, 260, {280}); });
        // The segment is selected before the slot is there; the press deselects it.
        add("SignalScenceSelect on a press on free space",
            [](QWidget* w, const std::function<void()>& deleteIt) {
                RowScene(w)->TimeItems().first()->setSelected(true);
                DeleteOnSceneSignal(&ScheduleDayScene::SignalScenceSelect)(w, deleteIt);
            },
            [](QWidget* w) { RowGesture(w, 100, {150}); });
        add("SignalTimeItemDeleteSelect", DeleteOnSceneSignal(&ScheduleDayScene::SignalTimeItemDeleteSelect),
            [](QWidget* w) {
                // The press selects a segment and must leave the row alive, since the signal under
                // test is expected from DeleteSelectItem below.
                RowGesture(w, 260, {});
                ScheduleDayScene* scene = RowScene(w);
                scene->m_bSelected = true;
                scene->DeleteSelectItem();
            });
    }
}

// Random input seldom meets a segment of a 14-pixel row: the user drags one.
void DragSomeSegment(QWidget* widget, QRandomGenerator& random)
{
    ScheduleDayScene* scene = RowScene(widget);
    // An empty list stands in for a missing scene, so the one test below covers both no scene and
    // no segments.
    const QList<ScheduleTimeItem*> items = scene ? scene->TimeItems() : QList<ScheduleTimeItem*>();
    if (items.isEmpty() || !RowView(widget)->isVisible())
        return;
    const ScheduleTimeItem* item = items.at(random.bounded(items.size()));
    // The press may hit any pixel from the left edge to the right edge inclusive, because bounded
    // excludes its upper limit. That mixes moves with resizes at either end.
    const int press = int(item->x()) + random.bounded(item->m_nWidth + 1);
    // Both targets are worked out before the gesture runs, so the item is not read again after
    // events that may delete it. Offsets run from -60 to 60 pixels, up to two and a half hours on
    // the 150-second scale, and may leave the row.
    RowGesture(widget, press, {press + random.bounded(-60, 61), press + random.bounded(-60, 61)});
}

// The calls a frame or a host makes on a row, with hostile values.
QVector<Setter> DayRowSetters()
{
    // Looked up at every call instead of being kept, because a setter gets just the widget and the
    // scene may be missing.
    const auto scene = [](QWidget* w) { return RowScene(w); };
    // One call in eight gives a null time. The others are valid for any int, since QTime::addSecs
    // wraps at midnight: -1 becomes 23:59:59.
    const auto time = [](QRandomGenerator& r) {
        return r.bounded(8) == 0 ? QTime() : QTime(0, 0).addSecs(FuzzInput::Hostile(r));
    };
    return {
        [scene, time](QWidget* w, QRandomGenerator& r) {
            if (ScheduleDayScene* s = scene(w))
                s->AddTimeItem(time(r), time(r), ScheduleData::ScheduleItemType(FuzzInput::Hostile(r)));
        },
        [scene](QWidget* w, QRandomGenerator& r) {
            if (ScheduleDayScene* s = scene(w))
                s->SetEditable(r.bounded(2));
        },
        [scene](QWidget* w, QRandomGenerator& r) {
            if (ScheduleDayScene* s = scene(w))
                s->OnTypeChange(ScheduleData::ScheduleItemType(FuzzInput::Hostile(r)));
        },
        [scene](QWidget* w, QRandomGenerator& r) {
            if (ScheduleDayScene* s = scene(w)) {
                s->m_bSelected = r.bounded(2);
                s->DeleteSelectItem();
            }
        },
        [scene](QWidget* w, QRandomGenerator& r) {
            if (ScheduleDayScene* s = scene(w)) {
                // These values stay in the scene, so drags and additions in later steps run with
                // them as well.
                s->m_nMoveStep = FuzzInput::Hostile(r);
                s->m_nResizeStep = FuzzInput::Hostile(r);
                s->m_nMaxItemNum = FuzzInput::Hostile(r);
            }
        },
        [scene](QWidget* w, QRandomGenerator&) {
            if (ScheduleDayScene* s = scene(w))
                s->RemoveTimeItems();
        },
        [scene, time](QWidget* w, QRandomGenerator& r) {
            if (ScheduleDayScene* s = scene(w))
                s->TimeToPos(time(r));
        },
        DragSomeSegment,
        [](QWidget* w, QRandomGenerator& r) {
            if (CGraphicsView* view = RowView(w)) {
                view->m_bReadOnly = r.bounded(2);
                view->m_cursor = QCursor(Qt::CursorShape(r.bounded(Qt::LastCursor + 1)));
                QPixmap pixmap(r.bounded(1, 20), r.bounded(1, 20));
                pixmap.fill(Qt::gray);
                // Half of the calls pass a null pixmap, so the background is also taken away again
                // after it was set.
                view->SetBackground(r.bounded(2) ? pixmap : QPixmap());
            }
        },
    };
}

void AddDayRowFuzzRows(QMap<QString, FuzzRow>& rows)
{
    const auto makeView = [](QWidget* host) { return MakeDayRow(host, false); };
    const auto makeRow = [](QWidget* host) { return MakeDayRow(host, true); };
    // The third entry leads from the widget to an inner object, here the scene, which is a child
    // of the view.
    rows.insert(QStringLiteral("DayRow view"), {makeView, DayRowSetters(), [](QWidget* w) -> QObject* {
                                                    return RowScene(w);
                                                }});
    rows.insert(QStringLiteral("DayRow in a row widget"), {makeRow, DayRowSetters(), [](QWidget* w) -> QObject* {
                                                               return RowScene(w);
                                                           }});
    // Takes a segment as the inner object, with dragging as the one setter. TimeItems().first()
    // needs at least one segment, which MakeDayRow provides.
    rows.insert(QStringLiteral("DayRow segment"), {makeView, {DragSomeSegment}, [](QWidget* w) -> QObject* {
                                                       return RowScene(w)->TimeItems().first();
                                                   }});
}

// The frame of day rows and the copy pop-up.

// Monday with three segments, Tuesday with one, the rest empty.
ScheduleMap FrameWeek()
{
    // Keys are days counted from 0 for Monday. Days without segments are left out of the map
    // instead of being stored empty.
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
    // Key 7 follows the weekdays 0 to 6. The row is added before the week is loaded.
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
    // The pop-up is a child of the frame and is found again on later calls. Creating or connecting
    // it anew each time would leave several pop-ups, or copy more than once for one ticked day.
    auto* popup = frame->findChild<ScheduleDaySelect*>();
    if (!popup) {
        popup = new ScheduleDaySelect(frame, true);
        QObject::connect(popup, &ScheduleDaySelect::SignalCheckedDay, frame, &ScheduleFrame::OnCheckdDay);
    }
    // The pop-up counts days from 1 while the frame counts from 0, so Monday, row 0, is passed as
    // 1.
    popup->SetSourceDay(frame->m_nSelectedDay + 1);
    popup->move(frame->mapToGlobal(QPoint(60, 40)));
    popup->show();
    return popup;
}

using DayBoxClick::ClickDayBox;

void ClickOk(ScheduleDaySelect* popup)
{
    QTest::mouseClick(popup->findChild<CPushButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);
}

// Monday selected by its button, then copied to Wednesday and Friday through the pop-up.
void CopyMondayByPopup(QWidget* widget)
{
    auto* frame = static_cast<ScheduleFrame*>(widget);
    QTest::mouseClick(frame->m_vecDayBtns.at(0), Qt::LeftButton);
    // A plain pointer to a child of the frame. A signal that deletes the frame may come from the
    // click on OK at the earliest, as the day box clicks before it still use the pop-up.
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
    // The selection area replaces the previous selection, so segments outside this one's rectangle
    // are deselected in the same call. The item must belong to a scene.
    item->scene()->setSelectionArea(area);
}

template <typename Signal>
std::function<void(QWidget*, const std::function<void()>&)> DeleteOnEveryScene(Signal signal)
{
    return [signal](QWidget* widget, const std::function<void()>& deleteIt) {
        // Connects the scenes that exist now; rows added later are not watched. The frame is the
        // context object, so once it is destroyed the connections of the remaining scenes are cut
        // and cannot call deleteIt again.
        for (ScheduleDayScene* scene : static_cast<ScheduleFrame*>(widget)->m_vecScenes)
            QObject::connect(scene, signal, widget, deleteIt);
    };
}

void ClickDayButton(QWidget* widget, int row)
{
    QTest::mouseClick(static_cast<ScheduleFrame*>(widget)->m_vecDayBtns.at(row), Qt::LeftButton);
}

void AddFrameCases(QMap<QString, Case>& cases)
{
    const auto make = [] { return MakeScheduleFrame(nullptr); };
    cases["frame day button with segments, SignalScenceSelected"] = {
        make, DeleteOn<ScheduleFrame>(&ScheduleFrame::SignalScenceSelected), [](QWidget* w) { ClickDayButton(w, 0); }};
    // Row 3 is Thursday, which FrameWeek leaves empty; the case above takes Monday with its three
    // segments.
    cases["frame empty day button, SignalScenceSelected"] = {
        make, DeleteOn<ScheduleFrame>(&ScheduleFrame::SignalScenceSelected), [](QWidget* w) { ClickDayButton(w, 3); }};
    cases["frame day button, scene SignalScenceSelect"] = {
        make, DeleteOnEveryScene(&ScheduleDayScene::SignalScenceSelect), [](QWidget* w) { ClickDayButton(w, 1); }};
    // A pressed segment reports its times through its scene.
    cases["frame segment report, SignalScenceSelected"] = {
        make, DeleteOn<ScheduleFrame>(&ScheduleFrame::SignalScenceSelected), [](QWidget* w) {
            // Tuesday's 09:00-10:00 segment.
            CGraphicsView* view = static_cast<ScheduleFrame*>(w)->m_vecViews.at(1);
            // The segment starts at 32400 / 150 = 216 and ends at 36000 / 150 = 240, so 228 is its
            // middle. Mapping from the scene keeps the point right whatever offset the view shows.
            const QPoint at = view->mapFromScene(QPointF(228, 7));
            // The press may delete the frame with its views, so the release is sent just while the
            // viewport lives.
            const QPointer<QWidget> port(view->viewport());
            QTest::mousePress(port, Qt::LeftButton, {}, at);
            if (port)
                QTest::mouseRelease(port, Qt::LeftButton, {}, at);
        }};
    cases["frame copy by the pop-up, SignalScenceSelected"] = {
        [] {
            // Monday selected, a Wednesday segment too: the copy deselects it first.
            ScheduleFrame* frame = MakeScheduleFrame(nullptr);
            // Wednesday, key 2, gets Tuesday's single segment, so the copy meets a target day that
            // is not empty.
            frame->SetScheduleData({{0, FrameWeek().value(0)}, {2, FrameWeek().value(1)}});
            SelectOnly(frame->m_vecScenes.at(2)->items().first());
            // Monday's scene becomes the selected one after Wednesday's segment was selected,
            // which makes Monday the source day while the segment stays to be dealt with by the
            // copy.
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
            // The pop-up stands alone here, without frame or parent, and is itself the widget that
            // gets deleted. Two boxes are ticked so that the signal may be followed by more work
            // in the OK handler.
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

// Times a host may hand in: on and off the grid, any second of the day, the end of the day, null.
QTime HostileTime(QRandomGenerator& random)
{
    // Two draws in five end in the default branch and give whole minutes, such as 13:30 on the
    // half-hour grid or 13:37 off it. The upper limit of 86400 is excluded, so addSecs stays
    // within the day.
    switch (random.bounded(5)) {
    case 0:
        return QTime();
    case 1:
        return QTime(23, 59, 59);
    case 2:
        return QTime(0, 0).addSecs(random.bounded(86400));
    default:
        return QTime(random.bounded(24), random.bounded(60));
    }
}

// Days below and above the rows, segments of any length, reversed or null ends.
ScheduleMap HostileWeek(QRandomGenerator& random)
{
    ScheduleMap week;
    const int days = random.bounded(10);
    for (int day = 0; day < days; ++day) {
        // Two keys in three lie from 0 to 8, one past the holiday row at 7; the rest may be any
        // extreme value. A repeated key adds to the same day, so a day can exceed the 11 segments
        // of one pass.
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
    // Needs a frame with at least one row, as bounded and at have nothing to choose from in an
    // empty list.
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
                // One call in four passes null, which asks the frame to take no scene as the
                // selected one.
                f->SetSelectedScene(r.bounded(4) ? SomeScene(f, r) : nullptr);
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                // Row 7 is already there from MakeScheduleFrame, so half of the calls ask for a
                // duplicate.
                f->AddDayRow(r.bounded(2) ? 7 : FuzzInput::Hostile(r));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                f->OnCopy(FuzzInput::Hostile(r), FuzzInput::Hostile(r));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                // Stays close to the real days, from -1 to 8 and from 0 to 9, so that valid pairs
                // and the first values past either end come up often. The setter above rarely hits
                // a valid pair.
                f->OnCopy(r.bounded(-1, 9), r.bounded(0, 10));
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) { f->OnCheckdDay(FuzzInput::Hostile(r)); }),
            // A segment's press reports its times through its scene.
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                // Half of the points lie within 700 x 500 pixels of the frame's corner, the others
                // may be far off any screen.
                const QPoint global = r.bounded(2) ? f->mapToGlobal(QPoint(r.bounded(700), r.bounded(500)))
                                                   : QPoint(FuzzInput::Hostile(r), FuzzInput::Hostile(r));
                // Raised from outside the scene, so the reported times need not match any segment
                // and may be null or reversed.
                Q_EMIT SomeScene(f, r)->SignalTimeItemChange(HostileTime(r), HostileTime(r), global);
            }),
            Set<ScheduleFrame>([](ScheduleFrame* f, QRandomGenerator& r) {
                ScheduleDayScene* scene = SomeScene(f, r);
                const QList<QGraphicsItem*> items = scene->items();
                // The test for an empty list comes first because the other branch picks from it.
                // With segments present, one call in three clears the selection.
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

    // Builds the same row with or without the holiday box, so both layouts meet the same setters.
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
                               // Half of the days lie from 0 to 9, around the 1-based days that
                               // ShowCopyPopup passes; the others are extreme values.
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

namespace EditorRows {

constexpr int kStepSecs = 1800;
// The index that goes with a week belonging to no template. It lies far above the slots used here,
// so it cannot be mistaken for one of them.
constexpr int kCustomIndex = 1000;
constexpr int kAnswerIntervalMs = 10;

QPushButton* EditorButton(QWidget* editor, const char* name)
{
    return editor->findChild<QPushButton*>(QLatin1String(name));
}

// Continuous, Event, Command and the reserved type button, whose object names change.
QPushButton* TypeButton(QWidget* editor, int index)
{
    // Goes by position in the layout, from 0 for Continuous to 3 for the reserved button. The
    // layout must exist under this name and hold the index, as neither is tested.
    auto* layout = editor->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    return qobject_cast<QPushButton*>(layout->itemAt(index)->widget());
}

CRadioEditComb* TemplateRow(QWidget* editor, int slot)
{
    // Like TypeButton, this goes by layout position and needs a valid slot; callers use 0 to 11.
    // The result is null when the widget there is of another type.
    auto* layout = editor->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_2"));
    return qobject_cast<CRadioEditComb*>(layout->itemAt(slot)->widget());
}

ScheduleMap MondayWeek()
{
    ScheduleMap week;
    // Unlike FrameWeek, this enters all seven days, the empty ones with an empty list, before
    // Monday is filled.
    for (int day = 0; day < 7; ++day)
        week.insert(day, {});
    week[0] = {{QTime(8, 0), QTime(12, 0), ScheduleData::Continuous}, {QTime(13, 0), QTime(14, 0), ScheduleData::Event}};
    return week;
}

// An editor on template 3 of a host's templates.
ScheduleWidget* TemplateEditor()
{
    auto* editor = new ScheduleWidget(ScheduleWidget::RecordSchedule, kStepSecs, kStepSecs, false);
    // Slots count from 0, so slot 3 is the fourth entry and the first one with segments.
    editor->AddScheduleTemplate({{}, {}, {}, MondayWeek(), MondayWeek()});
    editor->SetCurrentTemplate(3);
    return editor;
}

// An editor on a customized week that no template holds, where an empty week is none either.
ScheduleWidget* CustomizedEditor()
{
    auto* editor = new ScheduleWidget(ScheduleWidget::RecordSchedule, kStepSecs, kStepSecs, false);
    QList<ScheduleMap> templates;
    // All twelve slots hold the same filled week, so neither the 01:00-02:00 week set below nor an
    // emptied one equals a template.
    for (int slot = 0; slot < 12; ++slot)
        templates << MondayWeek();
    editor->AddScheduleTemplate(templates);
    editor->SetRecordParameters(kCustomIndex, {{1, {{QTime(1, 0), QTime(2, 0), ScheduleData::Command}}}});
    return editor;
}

void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the question boxes that the editor's Confirm and close buttons open, in turn yes and no, so
// that no fuzz step waits in their modal loop. Dies with the editor.
void AnswerQuestions(QWidget* editor)
{
    auto* timer = new QTimer(editor);
    auto answers = std::make_shared<int>(0);
    // The timer keeps ticking inside the nested event loop of a modal box, which is what lets it
    // answer while the click that opened the box is still waiting.
    QObject::connect(timer, &QTimer::timeout, editor, [answers] {
        if (auto* box = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget())) {
            // The count grows when a box is found, not at each tick: 0 accepts, 1 rejects, 2
            // accepts again. Both outcomes therefore come up however long the pause between two
            // boxes is.
            if ((*answers)++ % 2)
                box->reject();
            else
                box->accept();
        }
    });
    timer->start(kAnswerIntervalMs);
}

int HostileIndex(QRandomGenerator& random)
{
    // Slots 0 to 11, the customized index and arbitrary values are equally likely, so valid
    // indexes are not drowned out by extreme ones.
    switch (random.bounded(3)) {
    case 0: return random.bounded(12);
    case 1: return kCustomIndex;
    default: return FuzzInput::Hostile(random);
    }
}

QVector<Setter> EditorSetters()
{
    return {
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) { w->SetMaxItemNum(FuzzInput::Hostile(r)); }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) { w->SetCommandTypeShown(r.bounded(2)); }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            w->SetRecordParameters(HostileIndex(r), HostileWeek(r));
        }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) { w->SetCurrentTemplate(HostileIndex(r)); }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            QList<ScheduleMap> templates;
            // Up to 15 templates, more than the 12 slots that TemplateRow is asked for, and also
            // none at all.
            const int count = r.bounded(16);
            for (int i = 0; i < count; ++i)
                templates << HostileWeek(r);
            w->AddScheduleTemplate(templates);
        }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            QList<QString> names;
            const int count = r.bounded(16);
            // Two names in three are empty; the others have 0 to 39 letters, so long names meet
            // the row's width.
            for (int i = 0; i < count; ++i)
                names << (r.bounded(3) ? QString() : QString(r.bounded(40), QLatin1Char('n')));
            w->SetTemplateName(names);
        }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            w->GetTempText();
            w->GetTempTextByIndex(HostileIndex(r));
            w->GetRecordParameters();
            w->GetCurrentTemplate();
            QList<ScheduleMap> templates;
            QList<bool> flags;
            QList<QString> names;
            // Each output pointer is null in about half of the calls, independently of the other,
            // so a caller that wants one list or none is covered too.
            w->GetModifiedTempData(r.bounded(2) ? &templates : nullptr, r.bounded(2) ? &flags : nullptr);
            w->GetModifiedTempName(r.bounded(2) ? &names : nullptr);
        }),
        // The user: a name typed, a button clicked, any input on the dialog, which the host opens again.
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            // A click or other input can run code that destroys the dialog, so w may be used
            // afterwards just when this is still set.
            const QPointer<ScheduleWidget> alive(w);
            // Not every slot need have a visible name field; without one the step falls through to
            // a click or to random input.
            if (auto* field = TemplateRow(w, r.bounded(12))->findChild<QLineEdit*>(); field && field->isVisible())
                QTest::keyClicks(field, r.bounded(2) ? QStringLiteral(" ") : QStringLiteral("Day Template"));
            else if (r.bounded(2))
                FuzzInput::ClickSomeButton(w, r);
            else
                FuzzInput::RandomInput(w, r);
            // Confirm and the close button may hide the dialog. Showing it again keeps later input
            // from going to a hidden window.
            if (alive && w->isHidden())
                w->show();
        }),
    };
}

// Returns a factory, not an editor. Slots 0 and 1 are empty and 2 to 4 hold MondayWeek, so index 2
// or 3 starts with a week equal to its template, while index 0 starts with one that differs from
// it.
SignalFuzz::Make ShownEditor(ScheduleWidget::Options options, bool holiday, int index)
{
    return [options, holiday, index](QWidget* host) -> QWidget* {
        auto* editor = new ScheduleWidget(options, kStepSecs, kStepSecs, holiday, host);
        editor->AddScheduleTemplate({{}, {}, MondayWeek(), MondayWeek(), MondayWeek()});
        editor->SetRecordParameters(index, MondayWeek());
        // Started before the editor is shown, so a question box finds the timer already running.
        AnswerQuestions(editor);
        editor->show();
        return editor;
    };
}

} // namespace EditorRows

void AddDialogCases(QMap<QString, Case>& cases)
{
    using namespace EditorRows;
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTemplateModified at Confirm"),
                 {[] { return TemplateEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTemplateModified),
                  [](QWidget* w) {
                      // Emptying the week makes it differ from template 3, so there is a change to
                      // report at Confirm. No ModalDriver is set up here, so a question box would
                      // keep this case waiting.
                      Click(EditorButton(w, "m_pBtnEmpty"));
                      Click(static_cast<ScheduleWidget*>(w)->GetConfirmBtn());
                  }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTemplateModified after the save question"),
                 {[] { return CustomizedEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTemplateModified),
                  [](QWidget* w) {
                      Click(EditorButton(w, "m_pBtnEmpty"));
                      // The driver has to exist before Confirm is clicked, because that click
                      // returns after the question's modal loop has ended. It stays in scope until
                      // then.
                      const ModalDriver driver({ModalDriver::Click(QStringLiteral("m_pConfirmBtn"))});
                      Click(static_cast<ScheduleWidget*>(w)->GetConfirmBtn());
                  }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTemplateModified by Save-as"),
                 {[] { return CustomizedEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTemplateModified),
                  [](QWidget* w) { Click(EditorButton(w, "m_pBtnSaveAs")); }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTempNameModified at Confirm"),
                 {[] { return TemplateEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTempNameModified),
                  [](QWidget* w) {
                      // Typing has to change the name in slot 5, as the signal reports changed
                      // names at Confirm.
                      QTest::keyClicks(TemplateRow(w, 5)->findChild<QLineEdit*>(), QStringLiteral(" garage"));
                      Click(static_cast<ScheduleWidget*>(w)->GetConfirmBtn());
                  }});
    // Index 2 is the Command button in TypeButton's order.
    cases.insert(QStringLiteral("ScheduleWidget, SignalTypeChange by a type button"),
                 {[] { return TemplateEditor(); }, DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalTypeChange),
                  [](QWidget* w) { Click(TypeButton(w, 2)); }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalDeleteSelectItem by the remove button"),
                 {[] { return TemplateEditor(); }, DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalDeleteSelectItem),
                  [](QWidget* w) {
                      // Monday selected by its day button first.
                      Click(w->findChild<ScheduleFrame*>()->m_vecDayBtns.at(0));
                      Click(EditorButton(w, "m_pBtnRemove"));
                  }});
}

void AddDialogFuzzRows(QMap<QString, FuzzRow>& rows)
{
    using namespace EditorRows;
    rows.insert(QStringLiteral("ScheduleWidget, record"),
                {ShownEditor(ScheduleWidget::RecordSchedule, false, 3), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, capture with holiday"),
                {ShownEditor(ScheduleWidget::CaptureSchedule, true, 0), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, event"),
                {ShownEditor(ScheduleWidget::EventSchedule, false, 2), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, customized"),
                {ShownEditor(ScheduleWidget::RecordSchedule, true, kCustomIndex), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, hostile construction"),
                {[](QWidget* host) -> QWidget* {
                     // Extreme options and step lengths reach the constructor itself, and no
                     // templates are loaded, so the setters start from an editor without any.
                     auto* editor = new ScheduleWidget(ScheduleWidget::Options(INT_MIN), INT_MAX, INT_MIN, true, host);
                     AnswerQuestions(editor);
                     editor->show();
                     return editor;
                 },
                 EditorSetters()});
}

QMap<QString, Case> Cases()
{
    // The name of a case is its key, and a second entry under the same key would silently replace
    // the first, so names must differ across the three families. QMap also orders the cases by
    // name, not by the order of insertion.
    QMap<QString, Case> cases;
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

// Supplies the two tables and nothing else; the test functions that run them come from the base
// class.
class tst_ScheduleLifetime : public LifetimeTableTest
{
    Q_OBJECT

protected:
    // The leading :: is needed: inside the class the plain name finds this member, which would
    // then call itself without end. The functions in the unnamed namespace are visible through the
    // global scope.
    QMap<QString, Case> Cases() const override { return ::Cases(); }
    QMap<QString, FuzzRow> FuzzRows() const override { return ::FuzzRows(); }
};

// With QtWidgets included, QTEST_MAIN creates a QApplication, which the widgets need. The moc file
// is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ScheduleLifetime)
#include "tst_ScheduleLifetime.moc"
