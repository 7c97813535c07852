/*
 * Stress tests in which a slot deletes a widget, its window or its manager while a signal is being
 * sent, to show that the sender does not touch freed objects afterwards. The first test takes rows
 * that each hold a function to build a widget and one to make random steps on it, and hands them
 * to SignalFuzz. The second makes one scripted gesture in a shown window and deletes on one named
 * signal. Because objects can vanish inside a call, helpers such as Gesture and DragFromOutside
 * watch them through QPointers and stop once they are gone.
 */
#include "WidgetLayout/AnimaWidgetLayoutMgr.h"
#include "WidgetLayout/ConfigurableLayoutWidget.h"
#include "WidgetLayout/GeometryAnimator.h"
#include "WidgetLayout/GeometryAnimator_p.h"
#include "WidgetLayout/InternalWidget.h"
#include "WidgetLayout/SelectCutNum.h"
#include "WidgetLayout/SilenceWidget.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include "FakeCell.h"
#include "FuzzInput.h"
#include "LayoutInvariant.h"
#include "LayoutXmlFixture.h"
#include "LogCapture.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

using SplitType = CAnimaWidgetLayoutMgr::SplitType;

// The dynamic property through which a row finds the manager serving its container.
const char* const kManagerProperty = "lifetime_manager";

// Split types of the layout files, beside the hostile ones.
const int kAnimatedTypes[] = {1, 2, 3, 4, 8, 17, 9};
const int kPlainTypes[] = {1, 2, 3, 4, 5, 50, 61, 350};

// N is deduced from the array itself, so bounded(N), which gives 0 to N - 1, cannot run past its
// end.
template<typename T, int N>
T Pick(QRandomGenerator& random, const T (&values)[N])
{
    return values[random.bounded(N)];
}

// A split type of the file, or any number a host may pass.
int AnyType(QRandomGenerator& random, bool animated)
{
    // On average one call in three gives a hostile number, the others a type from the lists above.
    if (random.bounded(3) == 0)
        return FuzzInput::Hostile(random);
    return animated ? Pick(random, kAnimatedTypes) : Pick(random, kPlainTypes);
}

// Gives null when the property is missing or holds an object of another class. The property is a
// plain pointer that is not cleared when the manager is deleted, so a caller has to know by other
// means, such as a QPointer of its own, that the manager still lives.
template<typename Manager>
Manager* ManagerOf(QWidget* container)
{
    return qobject_cast<Manager*>(container->property(kManagerProperty).value<QObject*>());
}

// Mouse input as Qt delivers it under the implicit grab: to the pressed widget, the cursor following.
void SendMouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The real cursor goes along, for code that asks QCursor::pos() instead of the event.
    QCursor::setPos(global);
    // When the point lies over another cell, the local position falls outside the target, as it
    // does under a grab. sendEvent returns after the handlers have run, so the caller can tell at
    // once whether the target is gone.
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A left press on `cell` at `press` (container coordinates), moves through `points`, then the release
// unless `release` is false; stops as soon as the cell or the container is gone.
void Gesture(QWidget* container, QWidget* cell, QPoint press, const QVector<QPoint>& points, bool release = true)
{
    const QPointer<QWidget> containerAlive(container);
    const QPointer<QWidget> cellAlive(cell);
    // Waiting events, such as layout requests, are handled before the press. Their handlers may
    // already delete the cell or the container, hence the check that follows.
    QCoreApplication::processEvents();
    if (!containerAlive || !cellAlive)
        return;
    SendMouse(cell, QEvent::MouseButtonPress, container->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton);
    // Holds the last point reached, so that the release falls where the last move ended. With no
    // points it stays at the press, which makes the gesture a plain click.
    QPoint at = press;
    for (const QPoint& point : points) {
        if (!containerAlive || !cellAlive)
            return;
        at = point;
        // A move changes no button, so the button is NoButton and the held left one appears only
        // in the set of buttons.
        SendMouse(cell, QEvent::MouseMove, container->mapToGlobal(at), Qt::NoButton, Qt::LeftButton);
    }
    if (release && containerAlive && cellAlive)
        SendMouse(cell, QEvent::MouseButtonRelease, container->mapToGlobal(at), Qt::LeftButton, Qt::NoButton);
}

// A click whose press may delete the widget (QTest::mouseClick would go on with it).
void Click(QWidget* widget, QPoint pos = QPoint(5, 5))
{
    const QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pos);
    if (alive)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// A drag from outside sent to `target` at `pos`: enter, a move and a leave, then, with `drop`, enter
// and the drop.
void DragFromOutside(QWidget* target, QPoint pos, bool drop)
{
    const QPointer<QWidget> alive(target);
    // The drag events carry only a pointer to this data, so it has to outlive every sendEvent
    // below.
    QMimeData mime;
    mime.setText(QStringLiteral("camera"));
    QCursor::setPos(target->mapToGlobal(pos));
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!alive)
        return;
    QDragMoveEvent move(pos + QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!alive)
        return;
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    if (!alive || !drop)
        return;
    // After a leave, a real drag has to enter again before it can drop, so the drop gets an enter
    // of its own.
    QDragEnterEvent again(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &again);
    if (!alive)
        return;
    QDropEvent event(pos + QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A container in the host window with six host cells and a map cell, served by an animated manager
// that is the container's child, or `owner`'s; two cells are shown in the 2 x 2 split.
QWidget* MakeAnimated(QWidget* host, QObject* owner, const QString& layoutFile)
{
    auto* container = new QWidget(host);
    QList<CGUIBaseWidget*> cells;
    for (int i = 0; i < 6; ++i)
        cells << new FakeCell(container);
    cells << new FakeCell(container, WIDGET_TYPE_MAP);
    // With no owner the manager is deleted together with the container. With one it outlives the
    // container and its cells, and has to cope with their going.
    auto* manager = new CAnimaWidgetLayoutMgr(owner ? owner : container);
    // Steps and emitters are handed only the container, so this property is their way to the
    // manager.
    container->setProperty(kManagerProperty, QVariant::fromValue<QObject*>(manager));
    manager->Init(container, {layoutFile}, cells);
    // The split comes first, so that the two cells are placed in it. The five other cells stay
    // hidden, for later steps to add.
    manager->SetPreSplit(SplitType(2));
    manager->AddWidgetToDisplay({cells.at(0), cells.at(1)}, {}, false, true);
    return container;
}

// One operation of the host or the user on the animated manager, with hostile numbers.
void AnimatedOperation(QWidget* container, QRandomGenerator& random)
{
    const QPointer<CAnimaWidgetLayoutMgr> manager = ManagerOf<CAnimaWidgetLayoutMgr>(container);
    // FakeCell has no meta-object of its own: findChildren would give every cell.
    QList<FakeCell*> cells;
    // The search also finds cells of other classes, such as CSilenceWidget. The cast leaves only
    // those the host made, which a step may delete or add again.
    for (CGUIBaseWidget* cell : container->findChildren<CGUIBaseWidget*>()) {
        if (auto* hostCell = dynamic_cast<FakeCell*>(cell))
            cells << hostCell;
    }
    if (cells.isEmpty())
        return;
    FakeCell* anyCell = cells.at(random.bounded(cells.size()));
    // The gestures start on host cells most of the time.
    const QList<CGUIBaseWidget*> shown =
        random.bounded(4) ? manager->GetAllVisiablePlayWidgets() : manager->GetAllVisibleWidgets();
    // With nothing shown both fall back on anyCell, so no case below has to deal with null. The
    // two may also be the same cell.
    CGUIBaseWidget* shownCell = shown.isEmpty() ? anyCell : shown.at(random.bounded(shown.size()));
    CGUIBaseWidget* otherCell = shown.isEmpty() ? anyCell : shown.at(random.bounded(shown.size()));
    const QRect place = shownCell->geometry();
    const QRect otherPlace = otherCell->geometry();
    // Despite its name, the point may lie up to 50 pixels beyond the edges of the container.
    const QPoint inside(random.bounded(-50, container->width() + 50), random.bounded(-50, container->height() + 50));
    auto hostile = [&random] { return FuzzInput::Hostile(random); };
    // Half the steps are the user's gestures, which most signals come from.
    const int operation = random.bounded(2) ? random.bounded(15, 22) : random.bounded(15);
    // The draw gives 15 to 21 or 0 to 14, each range half of the time. 21 has no case of its own
    // and goes to default, the plain press.
    switch (operation) {
    case 0:
        manager->ShowMaximized(random.bounded(4) ? shownCell : anyCell);
        break;
    case 1:
        manager->ShowNormal();
        break;
    case 2:
        manager->SetPreSplit(SplitType(AnyType(random, true)));
        break;
    case 3:
        // bounded(-1, 8) gives -1 to 7, which passes the places 0 to 3 of a 2 x 2 split at both
        // ends.
        manager->SwitchWidgetsByIndex(random.bounded(2) ? random.bounded(-1, 8) : hostile(), random.bounded(-1, 8));
        break;
    case 4:
        manager->SwitchWidgetToInter(random.bounded(-1, 8), hostile(), hostile());
        break;
    case 5:
        manager->ScaleWidgetByUnitPos(random.bounded(-1, 8), hostile(), hostile(), hostile(), random.bounded(4) == 0);
        break;
    case 6: {
        QList<int> idle;
        // No, one or two places, each either near the valid range or hostile.
        for (int i = random.bounded(3); i > 0; --i)
            idle << (random.bounded(2) ? random.bounded(-1, 8) : hostile());
        QList<CGUIBaseWidget*> hidden;
        // Only cells that are not displayed at the moment are offered, each with an even chance.
        for (FakeCell* cell : qAsConst(cells)) {
            if (!manager->WidgetDisplayedInLayout(cell) && random.bounded(2))
                hidden << cell;
        }
        manager->AddWidgetToDisplay(hidden, idle, random.bounded(2), random.bounded(4) == 0);
        break;
    }
    case 7:
        // anyCell may be hidden, shown already or the very same cell as shownCell, so the list can
        // hold a duplicate.
        manager->AddWidgetDisplayByAdaptive({anyCell, shownCell}, hostile(), hostile());
        break;
    case 8:
        manager->AddWidgetToDisplayByPos(anyCell, random.bounded(2) ? inside : QPoint(hostile(), hostile()),
                                         random.bounded(2));
        break;
    case 9:
        manager->AddWidgetDisplayByUnitPos(anyCell, hostile(), hostile());
        break;
    case 10:
        manager->SetScale(hostile(), hostile());
        break;
    case 11:
        manager->SetLayoutSpacer(hostile());
        break;
    case 12:
        if (random.bounded(2))
            manager->OpenMapWidget();
        else
            manager->CloseMapModel();
        break;
    case 13:
        manager->CloseAllPlayWnds(random.bounded(2));
        break;
    case 14:
        shownCell->OnClosePlayWnd(true);
        break;
    case 15:
        // A cell dragged by its inside onto another cell or place.
        Gesture(container, shownCell, place.center(),
                {place.center() + QPoint(20, 0), inside,
                 random.bounded(2) ? otherPlace.center() : inside + QPoint(random.bounded(-9, 10), 3)});
        break;
    case 16: {
        // A cell resized by its border ring, perhaps ended by Escape instead of a release.
        const bool escape = random.bounded(3) == 0;
        // Half the time one unit further right and down.
        const QPoint end = random.bounded(2) ? inside : place.bottomRight() + QPoint(place.width(), place.height());
        // bottomRight() of a QRect is the last pixel inside it, so the press lands on the cell's
        // own border: a 400 x 225 cell at the origin gives 399,224, and one unit further is
        // 799,449. With `escape` the release is left out, so that the key arrives while the button
        // is still down.
        Gesture(container, shownCell, place.bottomRight(), {place.bottomRight() + QPoint(20, 20), end}, !escape);
        if (escape) {
            // The key goes where a real one would, to the widget with the focus, and to the
            // container only when there is none.
            if (QWidget* focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Escape);
            else
                QTest::keyClick(container, Qt::Key_Escape);
        }
        break;
    }
    case 17:
        DragFromOutside(random.bounded(2) ? container : static_cast<QWidget*>(shownCell),
                        random.bounded(2) ? inside : QPoint(5, 5), random.bounded(3) != 0);
        break;
    case 18: {
        // The host deletes one of its cells and registers a new one.
        delete anyCell;
        // Deleting the cell can make the manager send a signal whose slot deletes the manager in
        // turn, so it is looked at again before the new cell is made.
        if (manager)
            manager->AddWidget(new FakeCell(container));
        break;
    }
    case 19: {
        QVector<int> ids{hostile(), random.bounded(4)};
        unsigned int index = FuzzInput::HostileUnsigned(random);
        // Three cells fill the 2 x 2 grid, the third being two units large, so the text describes
        // a complete layout. In the second call the hostile part lies in the ids and the index.
        const QString xml = QStringLiteral("<Config>%1</Config>")
                                .arg(LayoutXmlFixture::ElementConfigXml(QStringLiteral("Custom"), 200, 2, 2,
                                                                       {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 2}}));
        if (random.bounded(2))
            manager->SetXml(xml);
        else
            manager->SetXmlWithRedundancyElimination(xml, ids, index);
        break;
    }
    case 20:
        // Pure lookups whose results are dropped: what counts is that they return for any number,
        // including Direction values made from one.
        manager->GetIdleWidgetByWndCount(hostile());
        manager->GetWidgetByIndex(hostile());
        manager->GetWidget(shownCell, CAnimaWidgetLayoutMgr::Direction(hostile()));
        manager->GetWidgetOnWall(shownCell, CAnimaWidgetLayoutMgr::Direction(hostile()));
        manager->GetWidgetByPosForCtrlWall(QPoint(hostile(), hostile()));
        break;
    default:
        // A press that selects the cell.
        Gesture(container, shownCell, place.center(), {});
        break;
    }
}

// A few operations in a row, while the manager and its container last.
void AnimatedStep(QWidget* container, QRandomGenerator& random)
{
    const QPointer<QWidget> alive(container);
    const QPointer<CAnimaWidgetLayoutMgr> manager = ManagerOf<CAnimaWidgetLayoutMgr>(container);
    // One to four operations. Both pointers are checked before each, because the operation before
    // may have deleted either object, and AnimatedOperation reads the manager from the container
    // and uses it without a check of its own.
    for (int i = random.bounded(1, 5); i > 0 && alive && manager; --i)
        AnimatedOperation(container, random);
}

// A container with six labels laid out by a plain manager, the container's child or `owner`'s.
QWidget* MakePlain(QWidget* host, QObject* owner, const QString& layoutFile)
{
    auto* container = new QWidget(host);
    QList<QWidget*> widgets;
    for (int i = 0; i < 6; ++i)
        widgets << new QLabel(QString::number(i), container);
    // The same choice as in MakeAnimated: without an owner the manager goes with the container,
    // with one it lives on.
    auto* manager = new CWidgetLayoutMgr(owner ? owner : container);
    container->setProperty(kManagerProperty, QVariant::fromValue<QObject*>(manager));
    manager->Init(layoutFile, container, widgets, CWidgetLayoutMgr::SplitType(2));
    return container;
}

// The manager is used without a check, so a step may run only while it lives. Indexes drawn from
// bounded(-1, 7) are -1 to 6, one beyond the six labels 0 to 5 at either end.
void PlainStep(QWidget* container, QRandomGenerator& random)
{
    CWidgetLayoutMgr* manager = ManagerOf<CWidgetLayoutMgr>(container);
    auto hostile = [&random] { return FuzzInput::Hostile(random); };
    const auto type = CWidgetLayoutMgr::SplitType(AnyType(random, false));
    switch (random.bounded(9)) {
    case 0:
        manager->ReDisplay(type, QString());
        break;
    case 1:
        manager->SetLayoutByWndCount(random.bounded(2) ? random.bounded(0, 10) : hostile());
        break;
    case 2:
        manager->ShowMaximized(random.bounded(2) ? random.bounded(-1, 7) : hostile());
        break;
    case 3:
        manager->ShowNormal();
        break;
    case 4:
        manager->SwitchDisplay(random.bounded(2) ? random.bounded(-1, 7) : hostile(), random.bounded(-1, 7));
        break;
    case 5:
        // The label is the container's child from the start, so it is deleted with the container
        // whatever the manager makes of the hostile index.
        manager->InsertWidgetAt(hostile(), new QLabel(container), random.bounded(2), type);
        break;
    case 6:
        manager->RemoveWidgetAt(random.bounded(2) ? random.bounded(-1, 7) : hostile(), random.bounded(2), type);
        break;
    case 7:
        manager->ResetSwitch();
        break;
    default: {
        int rowSpan = 0;
        int columnSpan = 0;
        manager->GetWidgetSpanByIndex(type, hostile(), rowSpan, columnSpan);
        manager->SetMaxWndNum(hostile());
        manager->SetSpliteWindowType(CWidgetLayoutMgr::WindowType(hostile()));
        manager->GetLayoutByWndCount(hostile(), CWidgetLayoutMgr::WindowType(hostile()));
        manager->GetSuitableLayoutType(hostile(), hostile());
        break;
    }
    }
}

// Cell set-up every cell row shares: numbers, flags, closing and drags from outside.
void CellStep(QWidget* widget, QRandomGenerator& random)
{
    // The cast is unchecked: only rows whose widget is a CGUIBaseWidget may use this step.
    auto* cell = static_cast<CGUIBaseWidget*>(widget);
    const QPointer<CGUIBaseWidget> alive(cell);
    switch (random.bounded(8)) {
    case 0:
        cell->SetTileNumber(FuzzInput::Hostile(random));
        // The call before may have deleted the cell, so the second one needs this check.
        if (alive)
            cell->NotifyPositionChangedPrivate(FuzzInput::Hostile(random));
        break;
    case 1:
        cell->OnClosePlayWnd(random.bounded(2));
        break;
    case 2:
        cell->SetSelectable(random.bounded(2));
        cell->SetSelected(random.bounded(2));
        cell->SetWndOnWall(random.bounded(4) == 0);
        break;
    case 3:
        cell->SetAllowDragDropEnabled(random.bounded(2));
        cell->SetShutdownEnabled(random.bounded(2));
        break;
    case 4:
        DragFromOutside(cell, QPoint(random.bounded(-5, 60), random.bounded(-5, 40)), random.bounded(2));
        break;
    case 5:
        // -2 to 29 in both directions, so a few presses fall just outside the cell.
        Click(cell, QPoint(random.bounded(-2, 30), random.bounded(-2, 30)));
        break;
    case 6:
        cell->resize(random.bounded(1, 300), random.bounded(1, 200));
        break;
    default:
        // The cell may have no button, or a hidden one that a user could not reach; the click is
        // made only on a visible one.
        if (auto* button = cell->findChild<QPushButton*>(); button && button->isVisible())
            Click(button);
        break;
    }
}

void EditorStep(QWidget* widget, QRandomGenerator& random)
{
    auto* editor = static_cast<CConfigurableLayoutWidget*>(widget);
    switch (random.bounded(5)) {
    case 0:
        // Half of the time one of the types 201, 202 and 203, otherwise a hostile number.
        editor->LoadLayoutElementConfig(
            struSplitTypeData::SplitType(random.bounded(2) ? 201 + random.bounded(3) : FuzzInput::Hostile(random)));
        break;
    case 1:
        editor->SetParam(random.bounded(2) ? random.bounded(0, 10) : FuzzInput::Hostile(random),
                         random.bounded(2) ? random.bounded(0, 10) : FuzzInput::Hostile(random));
        break;
    case 2:
        editor->MoveBack();
        break;
    case 3:
        editor->Save();
        break;
    default: {
        // A merge drawn across a few cells.
        const QPointer<QWidget> alive(editor);
        // bounded() gives 0 to the size minus 1, so both points lie inside the editor. The minimum
        // size set in the editor's row keeps these ranges from being empty.
        const QPoint from(random.bounded(editor->width()), random.bounded(editor->height()));
        const QPoint to(random.bounded(editor->width()), random.bounded(editor->height()));
        QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, from);
        if (alive)
            QTest::mouseMove(editor, to);
        if (alive)
            QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, to);
        break;
    }
    }
}

// The host shows a widget again that the mode hid, as a tab page comes back; else `step`.
SignalFuzz::Step ShownAgain(const SignalFuzz::Step& step)
{
    // `step` is captured by value because the returned function outlives the argument. A hidden
    // widget is shown in about half of the rounds; in the others the step runs on it while it is
    // hidden.
    return [step](QWidget* widget, QRandomGenerator& random) {
        if (!widget->isVisible() && random.bounded(2))
            widget->show();
        else
            step(widget, random);
    };
}

// Rounds of input and setter calls per signal: enough for a gesture signal to come from a seed.
constexpr int kRounds = 48;

// A row of the every-signal mode: what it builds, its setter calls, and the object whose signals
// delete (empty: the widget).
struct LifetimeRow
{
    // Gets the host window as parent and returns the widget that the step is then called with.
    SignalFuzz::Make make;
    SignalFuzz::Step step;
    SignalFuzz::Emitter emitter;
};

} // namespace

// Lets a QVariant hold a row, which addColumn and QFETCH need. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(LifetimeRow)

class tst_LayoutLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
    void shouldSurviveDeletionFromGestureSignals_data();
    void shouldSurviveDeletionFromGestureSignals();

private:
    // The managers that outlived their container.
    QObject m_managers;
    // Removes the folder and its files when the test object goes. The two paths below point into
    // it.
    QTemporaryDir m_dir;
    QString m_strAnimatedLayouts;
    QString m_strEditorLayouts;
};

void tst_LayoutLifetime::initTestCase()
{
    DropPlatformNoise();
    // Signals such as SignalDropEvent carry this pointer, and the meta-type system has to know its
    // name before such an argument can be stored.
    qRegisterMetaType<CGUIBaseWidget*>("CGUIBaseWidget*");
    QVERIFY(m_dir.isValid());
    m_strAnimatedLayouts = m_dir.filePath(QStringLiteral("layouts.xml"));
    QFile file(m_strAnimatedLayouts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(LayoutInvariant::RandomRunLayouts().toUtf8()) > 0);
    // Closed at once, so that the text is on disk before a manager opens the file by its path.
    file.close();
    // The editor writes its file: a copy.
    m_strEditorLayouts = m_dir.filePath(QStringLiteral("editor.xml"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/EditorLayouts.xml"), m_strEditorLayouts));
    // A copied file takes over the permissions of its source, which may be read-only, and the
    // editor's Save() needs to write to it.
    QFile::setPermissions(m_strEditorLayouts, QFile::ReadOwner | QFile::WriteOwner);
}

void tst_LayoutLifetime::init()
{
    // Cells move at once, so that every round finds them where the layout put them.
    SetGeometryAnimationSuppressed(true);
}

void tst_LayoutLifetime::cleanup()
{
    SetGeometryAnimationSuppressed(false);
    // A copy of the list, not a reference: each deleted manager takes itself out of its parent's
    // children, which would change the list while qDeleteAll walks through it.
    const QObjectList managers = m_managers.children();
    qDeleteAll(managers);
}

void tst_LayoutLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    QTest::addColumn<LifetimeRow>("row");
    QTest::addColumn<quint32>("seed");

    const QString animated = m_strAnimatedLayouts;
    const QString plain = QFINDTESTDATA("data/ManagerLayouts.xml");
    const QString picker = QFINDTESTDATA("data/PickerCounts.xml");
    const QString editor = m_strEditorLayouts;
    // A manager is not a widget, so its rows build the container and name the manager here as the
    // object whose signals are listened to.
    const auto managerOf = [](QWidget* container) { return container->property(kManagerProperty).value<QObject*>(); };
    // Beside the container, the manager lives on when the window goes, until the test ends.
    QObject* owner = &m_managers;
    // Turns a maker with a host and an owner into one that takes the host alone. Everything is
    // captured by value, since the rows are run after this function has returned. A null owner
    // tells the maker to put the manager into the container.
    const auto owned = [owner](const std::function<QWidget*(QWidget*, QObject*)>& make, bool inContainer) {
        return [make, owner, inContainer](QWidget* host) { return make(host, inContainer ? nullptr : owner); };
    };

    QVector<QPair<QByteArray, LifetimeRow>> rows;
    // Both managers appear twice. Inside its container a manager is destroyed along with its
    // cells, beside it it has to survive their going, and these are different paths.
    for (const bool inContainer : {true, false}) {
        const QByteArray where = inContainer ? " in its container" : " beside its container";
        rows.append({"CAnimaWidgetLayoutMgr" + where,
                     {owned([animated](QWidget* host, QObject* owner) { return MakeAnimated(host, owner, animated); },
                            inContainer),
                      AnimatedStep, managerOf}});
        rows.append({"CWidgetLayoutMgr" + where,
                     {owned([plain](QWidget* host, QObject* owner) { return MakePlain(host, owner, plain); },
                            inContainer),
                      PlainStep, managerOf}});
    }
    rows.append({"CGUIBaseWidget", {[](QWidget* host) { return new FakeCell(host); }, CellStep, {}}});
    rows.append({"CSilenceWidget", {[](QWidget* host) { return new CSilenceWidget(host); }, CellStep, {}}});
    rows.append({"CInternalWidget", {[](QWidget* host) { return new CInternalWidget(host, false); }, CellStep, {}}});
    rows.append({"CGeometryAnimator",
                 {[](QWidget* host) { return new FakeCell(host); },
                  [](QWidget* widget, QRandomGenerator& random) {
                      // The animator belongs to a cell, so this row builds a cell, and both its
                      // step and its emitter ask the cell for the animator.
                      CGeometryAnimator* animator = static_cast<FakeCell*>(widget)->GetAnimator(nullptr);
                      if (random.bounded(3) == 0)
                          animator->StopAnimate();
                      else
                          animator->SetGeometry(QRect(random.bounded(-50, 300), random.bounded(-50, 200),
                                                      random.bounded(0, 400), random.bounded(0, 300)));
                  },
                  [](QWidget* widget) -> QObject* { return static_cast<FakeCell*>(widget)->GetAnimator(nullptr); }}});
    rows.append({"CConfigurableLayoutWidget",
                 {[editor](QWidget* host) {
                      auto* widget = new CConfigurableLayoutWidget(host);
                      widget->setMinimumSize(300, 200);
                      widget->Init(editor);
                      widget->LoadLayoutElementConfig(struSplitTypeData::SplitType(201));
                      return widget;
                  },
                  EditorStep, {}}});
    rows.append({"CSelectCutNum",
                 {[picker](QWidget* host) {
                      // The pop-up lives in the window through the container of its manager.
                      auto* container = new QWidget(host);
                      auto* manager = new CWidgetLayoutMgr(container);
                      // The manager gets no widgets: here it serves only as the source of layouts
                      // for the pop-up.
                      manager->Init(picker, container, {}, CWidgetLayoutMgr::SplitType(1));
                      return new CSelectCutNum(manager, nullptr, container);
                  },
                  [](QWidget* widget, QRandomGenerator& random) {
                      auto* picker = static_cast<CSelectCutNum*>(widget);
                      const int what = random.bounded(3);
                      if (what == 0) {
                          picker->SetMaxWndNum(FuzzInput::Hostile(random));
                      } else if (what == 1) {
                          picker->show();
                      } else {
                          // Looked up anew in each step, because an earlier SetMaxWndNum or click
                          // may have changed which buttons there are.
                          const QList<QAbstractButton*> buttons = picker->findChildren<QAbstractButton*>();
                          if (!buttons.isEmpty())
                              Click(buttons.at(random.bounded(buttons.size())));
                      }
                  },
                  {}}});

    // The mode runs with one seed.
    for (const auto& row : qAsConst(rows)) {
        // mid(0, 1) of an empty list is empty again, so this form needs no check that a seed
        // exists. To run more seeds, raise the 1.
        for (const quint32 seed : FuzzInput::Seeds().mid(0, 1))
            QTest::addRow("%s seed %u", row.first.constData(), seed) << row.second << seed;
    }
}

void tst_LayoutLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(LifetimeRow, row);
    QFETCH(quint32, seed);
    // Unknown indexes are logged on the way; the lines are not what this test looks at.
    LogCapture log;
    // No comparison follows, as the work is done inside this call. ShownAgain is put around the
    // step here, so it holds for every row without the table repeating it.
    SignalFuzz::DeleteFromEverySignal(row.make, ShownAgain(row.step), seed, kRounds, row.emitter);
}

namespace {

// The real gestures of the table: a shown window whose container shows four cells in a 2 x 2 grid,
// and a fifth cell the host has registered but not shown.
struct GestureWindow
{
    GestureWindow()
        : window(new QWidget)
    {
        window->resize(800, 450);
        auto* layout = new QVBoxLayout(window);
        // Without margins the container fills the 800 x 450 window, so a cell of the 2 x 2 grid is
        // about 400 x 225.
        layout->setContentsMargins(0, 0, 0, 0);
        container = new QWidget(window);
        layout->addWidget(container);
        QList<CGUIBaseWidget*> list;
        for (int i = 0; i < 5; ++i) {
            cells << new FakeCell(container);
            list << cells.last();
        }
        manager = new CAnimaWidgetLayoutMgr(container);
        window->show();
        // QVERIFY would leave only the constructor and the test would go on with a half-built
        // window, so the program is ended instead.
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("window not exposed");
        // No layout file is given; the 2 x 2 layout comes from the text passed to SetXml, which
        // has to be there before cells are displayed.
        manager->Init(container, {}, list);
        manager->SetXml(QStringLiteral("<Config>%1</Config>")
                            .arg(LayoutXmlFixture::ElementConfigXml(QStringLiteral("Quad"), 200, 2, 2,
                                                                   {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1},
                                                                    {1, 1, 1, 1}})));
        // The four cells get their ids before they are displayed. The gestures later count on the
        // first, second and fourth cell lying in different places.
        for (int i = 0; i < 4; ++i)
            cells.at(i)->m_layoutElement.id = i;
        manager->AddWidgetToDisplay(list.mid(0, 4), {}, false, true);
        // Lays the cells out at once instead of at the next event, since the test reads their
        // geometry soon after this.
        container->layout()->activate();
    }

    // The test may have deleted the window already. The QPointer is null then, and deleting null
    // does nothing.
    ~GestureWindow() { delete window.data(); }

    // These are QPointers so that the test can ask after the gesture what is left: each turns null
    // when its object is deleted.
    QPointer<QWidget> window;
    QPointer<QWidget> container;
    QPointer<CAnimaWidgetLayoutMgr> manager;
    QList<QPointer<FakeCell>> cells;
};

// Maximises the cell a double click lands on, as a host does.
class MaximiseOnDoubleClick : public QObject
{
public:
    // As a child of the manager the filter is deleted with it, and Qt then stops calling it for
    // the cell.
    explicit MaximiseOnDoubleClick(CAnimaWidgetLayoutMgr* manager)
        : QObject(manager)
        , m_pManager(manager)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && m_pManager)
            m_pManager->ShowMaximized(qobject_cast<CGUIBaseWidget*>(watched));
        // False lets the event go on to the cell. No member is read after ShowMaximized, because
        // its signal can delete the manager and, with it, this very object.
        return false;
    }

private:
    QPointer<CAnimaWidgetLayoutMgr> m_pManager;
};

} // namespace

void tst_LayoutLifetime::shouldSurviveDeletionFromGestureSignals_data()
{
    QTest::addColumn<QString>("gesture");
    // Written without spaces or argument names, the normalised form that indexOfSignal looks for.
    QTest::addColumn<QByteArray>("signal");
    // True when the slot deletes the whole window, false when it deletes only the manager and
    // leaves the cells without one.
    QTest::addColumn<bool>("window");

    QTest::newRow("drag onto a cell, switched deletes the window")
        << "drag onto cell" << QByteArray("SignalWidgetSwitched(int,int)") << true;
    QTest::newRow("drag onto a cell, switched deletes the manager")
        << "drag onto cell" << QByteArray("SignalWidgetSwitched(int,int)") << false;
    // The same drag serves several signals, so that the deletion strikes at different stages: when
    // the cell is pressed, when the cells are switched and when the animation ends.
    QTest::newRow("drag start deletes the window") << "drag onto cell" << QByteArray("SignalWidgetPressed()") << true;
    QTest::newRow("drag ends, animation end deletes the window")
        << "drag onto cell" << QByteArray("SignalAnimationEnd()") << true;
    QTest::newRow("border drag, scaled deletes the manager")
        << "border drag" << QByteArray("SignalWidgetScaled(int,int,int,int,bool)") << false;
    QTest::newRow("drop from outside deletes the window")
        << "drop from outside" << QByteArray("SignalDropEvent(QDropEvent*,CGUIBaseWidget*,QPoint)") << true;
    QTest::newRow("drop on a cell deletes the window")
        << "drop on cell" << QByteArray("SignalDropEvent(QDropEvent*,CGUIBaseWidget*,QPoint)") << true;
    QTest::newRow("double click maximises, maximised deletes the manager")
        << "double click" << QByteArray("SignalShowMaximized()") << false;
    QTest::newRow("container resize, layout changed deletes the window")
        << "resize" << QByteArray("SignalWidgetLayoutChanged()") << true;
    QTest::newRow("host deletes a cell, layout changed deletes the window")
        << "delete cell" << QByteArray("SignalWidgetLayoutChanged()") << true;
    QTest::newRow("idle cell closed by its button deletes the window")
        << "close idle cell" << QByteArray("SignalSilenceWidgetClosed(int)") << true;
    QTest::newRow("host places a cell at a point, placed deletes the manager")
        << "place at point" << QByteArray("SignalWidgetAddByPos(int,int)") << false;
    QTest::newRow("host adds a cell to a full grid, adaptive deletes the window")
        << "add to full grid" << QByteArray("SignalAddWidgetByAdaptive(int,int,int)") << true;
}

void tst_LayoutLifetime::shouldSurviveDeletionFromGestureSignals()
{
    QFETCH(QString, gesture);
    QFETCH(QByteArray, signal);
    QFETCH(bool, window);

    // Given a shown 2 x 2 grid whose manager's signal deletes the window or the manager
    GestureWindow w;
    // A plain pointer, to be used only up to the gesture: the cell may be gone afterwards.
    FakeCell* first = w.cells.at(0);
    if (gesture == QLatin1String("drop on cell")) {
        w.manager->EnableTranslucenceEffect(false);
    } else if (gesture == QLatin1String("double click")) {
        first->installEventFilter(new MaximiseOnDoubleClick(w.manager));
    } else if (gesture == QLatin1String("close idle cell")) {
        // An idle cell in the fourth place
        QVERIFY(w.manager->AddWidgetToDisplay({}, {3}, false, true));
        QCoreApplication::processEvents();
    }
    const QMetaObject* meta = w.manager->metaObject();
    // indexOfSignal gives -1 for an unknown name and method(-1) is invalid, so a renamed signal
    // fails at the next check with its name printed.
    const QMetaMethod method = meta->method(meta->indexOfSignal(signal.constData()));
    QVERIFY2(method.isValid(), signal.constData());
    SignalFuzz::Deleter deleter(window ? static_cast<QObject*>(w.window) : w.manager.data(), false);
    // Listening starts only now, so that signals sent while the window was built or the idle cell
    // was added cannot set off the deletion early.
    QVERIFY(deleter.Listen(w.manager, method));
    const QRect from = first->geometry();
    const QRect to = w.cells.at(1)->geometry();

    // When the user or the host makes the gesture
    if (gesture == QLatin1String("drag onto cell")) {
        // The first move of 20 pixels is above Qt's default drag distance of 10 and stays in the
        // cell. The next points lead half way to the second cell and then onto its middle.
        Gesture(w.container, first, from.center(),
                {from.center() + QPoint(20, 0), (from.center() + to.center()) / 2, to.center()});
    } else if (gesture == QLatin1String("border drag")) {
        const QPoint corner = from.bottomRight();
        // The middle of the fourth cell lies diagonally across the grid, so the cell is stretched
        // in both directions.
        Gesture(w.container, first, corner, {corner + QPoint(20, 20), w.cells.at(3)->geometry().center()});
    } else if (gesture == QLatin1String("drop from outside")) {
        DragFromOutside(w.container, QPoint(2, 2), true);
    } else if (gesture == QLatin1String("drop on cell")) {
        DragFromOutside(first, QPoint(10, 10), true);
    } else if (gesture == QLatin1String("double click")) {
        QTest::mouseDClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    } else if (gesture == QLatin1String("resize")) {
        w.window->resize(640, 480);
    } else if (gesture == QLatin1String("delete cell")) {
        // The manager is not told by a call: it has to notice the going of the cell by itself.
        delete first;
    } else if (gesture == QLatin1String("close idle cell")) {
        // The filler cell that the manager put into place 3 during the set-up. It is searched for
        // by class, as the test made no such cell itself.
        auto* idle = w.container->findChild<CSilenceWidget*>();
        QVERIFY(idle);
        auto* button = idle->findChild<QPushButton*>();
        QVERIFY(button && button->isVisible());
        Click(button);
    } else if (gesture == QLatin1String("place at point")) {
        // The fifth cell is registered but not shown, and the point lies in the place that the
        // first cell holds.
        w.manager->AddWidgetToDisplayByPos(w.cells.at(4), from.center(), false);
    } else if (gesture == QLatin1String("add to full grid")) {
        w.manager->AddWidgetToDisplay(w.cells.at(4), false);
    }
    // Some signals, such as those after a resize, may come only once posted events are handled.
    QCoreApplication::processEvents();
    // With no event loop running, processEvents leaves deleteLater() requests waiting, so they are
    // carried out here before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Then the slot ran and what it deleted is gone, nothing else having been touched
    QVERIFY(deleter.Fired());
    // When only the manager was to go, the window may still be there; the destructor of
    // GestureWindow then takes it down without its manager.
    QVERIFY(window ? !w.window : !w.manager);
}

// This needs a full application object, as the tests show widgets and handle events.
QTEST_MAIN(tst_LayoutLifetime)
#include "tst_LayoutLifetime.moc"
