#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "FakeCell.h"
#include "LayoutInvariant.h"
#include "LayoutXmlFixture.h"
#include "LogCapture.h"
#include "PlatformNoise.h"
#include "WidgetLayout/GeometryAnimator_p.h"
#include "WidgetLayout/InternalWidget.h"
#include "WidgetLayout/LayoutXmlReader_p.h"
#include "WidgetLayout/MaskWidget.h"

#include <QtCore/QMimeData>
#include <QtTest/QtTest>
#include <QtWidgets/QLayout>

#include <memory>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(Qt::LayoutDirection)

namespace {

using LayoutXmlFixture::Unit;

// A host cell that counts the pictures taken of it.
class CountingCell : public FakeCell
{
public:
    using FakeCell::FakeCell;
    QPixmap GetWidgetPixmap() override
    {
        ++pixmapCount;
        return FakeCell::GetWidgetPixmap();
    }
    int pixmapCount = 0;
};

// A custom layout; the units are given with their top-left units in row-major order, so their
// position indexes are 0, 1, 2 ... in the order given.
QString CustomXml(int rows, int columns, const QVector<Unit>& units)
{
    return QStringLiteral("<Config>%1</Config>")
        .arg(LayoutXmlFixture::ElementConfigXml(QStringLiteral("Custom Split"), 200, rows, columns, units));
}

// Four single cells in a 2 x 2 grid.
const QVector<Unit> kQuad = {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}};
// A 2 x 2 cell at the top-left of a 3 x 3 grid, single cells down the right and along the bottom.
const QVector<Unit> kBig = {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};

using LayoutInvariant::GridOf;
using LayoutInvariant::PlaceOf;

class Fixture
{
public:
    explicit Fixture(int hostCells, bool withMap = false, Qt::LayoutDirection direction = Qt::LeftToRight,
                     QSize size = QSize(1600, 900))
        : container(new QWidget)
    {
        container->setLayoutDirection(direction);
        container->resize(size);
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        QList<CGUIBaseWidget*> cells;
        for (int i = 0; i < hostCells; ++i) {
            hosts << new CountingCell(container.get());
            cells << hosts.last();
        }
        if (withMap) {
            map = new CountingCell(container.get(), WIDGET_TYPE_MAP);
            cells << map;
        }
        QVERIFY(manager.Init(container.get(), {}, cells));
        for (CMaskWidget* label : container->findChildren<CMaskWidget*>()) {
            if (!label->isWindow() && !overlay)
                overlay = label;
        }
    }

    // The first units.size() host cells take the units, in order.
    void Show(int rows, int columns, const QVector<Unit>& units)
    {
        QVERIFY(manager.SetXml(CustomXml(rows, columns, units)));
        QList<CGUIBaseWidget*> cells;
        for (int i = 0; i < units.size(); ++i) {
            hosts.at(i)->m_layoutElement.id = i;
            cells << hosts.at(i);
        }
        QVERIFY(manager.AddWidgetToDisplay(cells, {}, false, true));
        Settle();
    }

    void Settle()
    {
        if (QLayout* layout = container->layout())
            layout->activate();
    }

    // Every host cell's place ("-" when not shown), then the grid.
    QString Layout()
    {
        QStringList out;
        for (CountingCell* cell : qAsConst(hosts))
            out << (manager.WidgetDisplayedInLayout(cell) ? PlaceOf(cell) : QStringLiteral("-"));
        if (map)
            out << QStringLiteral("map ") + (map->isVisible() ? PlaceOf(map) : QStringLiteral("-"));
        const QSize grid = GridOf(manager);
        out << QStringLiteral("grid %1x%2").arg(grid.height()).arg(grid.width());
        return out.join(QStringLiteral(" | "));
    }

    int Id(int host) const { return hosts.at(host)->m_layoutElement.id; }

    QSize UnitSize()
    {
        int u = 0, v = 0, ew = 0, eh = 0;
        manager.GetUnitWidgetSize(u, v, ew, eh);
        return QSize(u, v);
    }

    // The rectangle of unit (row, column) of the current grid, in container coordinates.
    QRect UnitRect(int row, int column)
    {
        int u = 0, v = 0, ew = 0, eh = 0;
        manager.GetUnitWidgetSize(u, v, ew, eh);
        const int x = ew / 2 + column * (u + 1);
        const QRect rect(x, eh / 2 + row * (v + 1), u, v);
        if (container->layoutDirection() == Qt::LeftToRight)
            return rect;
        return QRect(container->width() - rect.right() - 1, rect.top(), u, v);
    }

    QRect PlaceRect(const CGUIBaseWidget* cell)
    {
        const struLayoutElementData& e = cell->m_layoutElement;
        return UnitRect(e.row, e.column).united(UnitRect(e.row + e.rowSpan - 1, e.column + e.columnSpan - 1));
    }

    bool IsAtItsPlace(const CGUIBaseWidget* cell)
    {
        const QRect expected = PlaceRect(cell);
        return cell->isVisible() && expected.adjusted(-4, -4, 4, 4).contains(cell->geometry())
               && cell->geometry().contains(expected.adjusted(4, 4, -4, -4));
    }

    QMouseEvent Mouse(QEvent::Type type, QWidget* target, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        const QPoint global = container->mapToGlobal(pos);
        QCursor::setPos(global);
        return QMouseEvent(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    }

    // Events go to the cell, as Qt would deliver them under the implicit grab; they reach the
    // container's filter by propagation.
    void Press(QWidget* cell, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QCoreApplication::processEvents();
        QMouseEvent event = Mouse(QEvent::MouseButtonPress, cell, pos, button, button);
        QApplication::sendEvent(cell, &event);
    }
    void Move(QWidget* cell, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event = Mouse(QEvent::MouseMove, cell, pos, Qt::NoButton, buttons);
        QApplication::sendEvent(cell, &event);
    }
    void Release(QWidget* cell, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event = Mouse(QEvent::MouseButtonRelease, cell, pos, button, Qt::NoButton);
        QApplication::sendEvent(cell, &event);
        Settle();
        QCoreApplication::processEvents();
    }

    // Where the pointer goes, for a cell of geometry `start` pressed at its centre, so that the
    // dragged rectangle's anchor corner (top-left, top-right right to left) lands on `anchor`.
    QPoint PointerFor(const QRect& start, QPoint anchor)
    {
        const QPoint offset = start.center() - start.topLeft();
        const QSize picture(start.width() - 60, start.height() - 60);
        const QPoint inPicture(picture.width() * offset.x() / start.width(),
                               picture.height() * offset.y() / start.height());
        const bool rtl = container->layoutDirection() == Qt::RightToLeft;
        const QPoint pictureCorner = rtl ? anchor + QPoint(-30 - picture.width() + 1, 30) : anchor + QPoint(30, 30);
        return pictureCorner + inPicture;
    }

    // Drags the cell by its centre so that its anchor corner lands on `anchor`.
    void Drag(QWidget* cell, QPoint anchor)
    {
        const QRect start = cell->geometry();
        const QPoint grab = start.center();
        const QPoint end = PointerFor(start, anchor);
        Press(cell, grab);
        Move(cell, grab + QPoint(20, 0));
        Move(cell, (grab + end) / 2);
        Move(cell, end);
        Release(cell, end);
    }

    // The drop-hint overlay: the first mask label the manager made that is not a window (taken
    // before any is raised, which reorders the children).
    CMaskWidget* Overlay() const { return overlay; }

    // The red copies of part-covered cells on show.
    QList<CMaskWidget*> VisibleCopies() const
    {
        QList<CMaskWidget*> out;
        for (CMaskWidget* label : container->findChildren<CMaskWidget*>()) {
            if (label != Overlay() && !label->isWindow() && label->isVisible())
                out << label;
        }
        return out;
    }

    std::unique_ptr<QWidget> container;
    QList<CountingCell*> hosts;
    CountingCell* map = nullptr;
    CMaskWidget* overlay = nullptr;
    CAnimaWidgetLayoutMgr manager;
};

QString SpyText(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        QStringList values;
        for (const QVariant& value : args)
            values << value.toString();
        out << values.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char(';'));
}

} // namespace

Q_DECLARE_METATYPE(QVector<Unit>)
Q_DECLARE_METATYPE(QDropEvent*)

class tst_AnimaWidgetLayoutMgrGestures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldDecideDropByIndex_data();
    void shouldDecideDropByIndex();
    void shouldLogUnknownIndexes();
    void shouldRefuseSwitchOfForeignCell();
    void shouldDragCellsWithThePointer_data();
    void shouldDragCellsWithThePointer();
    void shouldStartGestureBeyondThreshold();
    void shouldPaintGuideLinesWhileDragging();
    void shouldIgnoreOtherButtons();
    void shouldCancelGestureWithoutRelease_data();
    void shouldCancelGestureWithoutRelease();
    void shouldHintDropTargets();
    void shouldTakeEachPictureOncePerDrag();
    void shouldResizeSpanFromBorder_data();
    void shouldResizeSpanFromBorder();
    void shouldStretchCellWhileResizing();
    void shouldReplayGesturesOnSecondManager();
    void shouldHintAndHandOnDropsFromOutside();
    void shouldShowMaximisedCellAgainWhenDragLeaves_data();
    void shouldShowMaximisedCellAgainWhenDragLeaves();
    void shouldPlaceCellAtPoint_data();
    void shouldPlaceCellAtPoint();
    void shouldRefusePlacementOverCoveredUnit_data();
    void shouldRefusePlacementOverCoveredUnit();
    void shouldPlaceCellIntoMaximisedPicture();
    void shouldKeepInvariantsUnderRandomOperations();
};

void tst_AnimaWidgetLayoutMgrGestures::initTestCase()
{
    DropPlatformNoise();
    qRegisterMetaType<CGUIBaseWidget*>("CGUIBaseWidget*");
    qRegisterMetaType<QDropEvent*>();
}

void tst_AnimaWidgetLayoutMgrGestures::init()
{
    SetGeometryAnimationSuppressed(true);
}

void tst_AnimaWidgetLayoutMgrGestures::cleanup()
{
    SetGeometryAnimationSuppressed(false);
}

void tst_AnimaWidgetLayoutMgrGestures::shouldDecideDropByIndex_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<Unit>>("units");
    // "swap from to" or "inter index column row", position indexes as shown before the change.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("switched");
    QTest::addColumn<QString>("switchedToInter");


    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* d = direction == Qt::LeftToRight ? "ltr" : "rtl";
        QTest::newRow(qPrintable(QStringLiteral("two single cells swap %1").arg(d)))
            << direction << 2 << 2 << kQuad << "swap 0 3" << "1,1 1x1 | 0,1 1x1 | 1,0 1x1 | 0,0 1x1 | grid 2x2" << "0,3"
            << "";
        QTest::newRow(qPrintable(QStringLiteral("single onto 2x2 swaps %1").arg(d)))
            << direction << 3 << 3 << kBig << "swap 1 0"
            << "0,2 1x1 | 0,0 2x2 | 1,2 1x1 | 2,0 1x1 | 2,1 1x1 | 2,2 1x1 | grid 3x3" << "1,0" << "";
        // The 2 x 2 cell covers the two cells of the right column, which move into its old place.
        QTest::newRow(qPrintable(QStringLiteral("2x2 covers and pushes %1").arg(d)))
            << direction << 3 << 3 << kBig << "inter 0 2 0"
            << "0,2 2x2 | 0,0 1x1 | 1,0 1x1 | 2,0 1x1 | 2,1 1x1 | 2,2 1x1 | grid 3x4" << "" << "0,2,0";
        QTest::newRow(qPrintable(QStringLiteral("beyond the occupied area %1").arg(d)))
            << direction << 2 << 2 << kQuad << "inter 3 2 1"
            << "0,0 1x1 | 0,1 1x1 | 1,0 1x1 | 1,2 1x1 | grid 2x3" << "" << "3,2,1";
        QTest::newRow(qPrintable(QStringLiteral("left of and above the area %1").arg(d)))
            << direction << 2 << 2 << kQuad << "inter 3 -1 -1"
            << "1,1 1x1 | 1,2 1x1 | 2,1 1x1 | 0,0 1x1 | grid 3x3" << "" << "3,-1,-1";
    }
    // The 2 x 2 cell one unit right covers cell 1 and overlaps its own old place: it stays.
    QTest::newRow("cover while overlapping the old place")
        << Qt::LeftToRight << 3 << 3 << kBig << "inter 0 1 0"
        << "0,0 2x2 | 0,2 1x1 | 1,2 1x1 | 2,0 1x1 | 2,1 1x1 | 2,2 1x1 | grid 3x3" << "" << "0,1,0";
    // One 2 x 2 cell moved down and left onto the other touches it only partly.
    QTest::newRow("partly hit stays")
        << Qt::LeftToRight << 2 << 4 << QVector<Unit>{{0, 0, 2, 2}, {0, 2, 2, 2}} << "inter 1 1 1"
        << "0,0 2x2 | 0,2 2x2 | grid 2x4" << "" << "1,1,1";
    QTest::newRow("ninth column refused")
        << Qt::LeftToRight << 1 << 8
        << QVector<Unit>{{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {0, 4, 1, 1}, {0, 5, 1, 1},
                         {0, 6, 1, 1}, {0, 7, 1, 1}}
        << "inter 7 8 0"
        << "0,0 1x1 | 0,1 1x1 | 0,2 1x1 | 0,3 1x1 | 0,4 1x1 | 0,5 1x1 | 0,6 1x1 | 0,7 1x1 | grid 1x8" << ""
        << "7,8,0";
    QTest::newRow("into an empty unit") << Qt::LeftToRight << 2 << 2 << QVector<Unit>{{0, 0, 1, 1}, {0, 1, 1, 1}}
                                        << "swap 0 3" << "1,0 1x1 | 0,0 1x1 | grid 2x1" << "" << "0,1,1";
}

void tst_AnimaWidgetLayoutMgrGestures::shouldDecideDropByIndex()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QVector<Unit>, units);
    QFETCH(QString, operation);
    QFETCH(QString, layout);
    QFETCH(QString, switched);
    QFETCH(QString, switchedToInter);

    // Given host cells in a custom layout
    Fixture f(units.size(), false, direction);
    f.Show(rows, columns, units);
    QSignalSpy switchedSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitched);
    QSignalSpy interSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitchToInter);
    QSignalSpy endSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);

    // When the host replays a drop by position index
    const QStringList op = operation.split(QLatin1Char(' '));
    if (op.at(0) == QLatin1String("swap"))
        f.manager.SwitchWidgetsByIndex(op.at(1).toInt(), op.at(2).toInt());
    else
        f.manager.SwitchWidgetToInter(op.at(1).toInt(), op.at(2).toInt(), op.at(3).toInt());
    f.Settle();

    // Then the cells take the places the drop decides, and the layout is applied once
    QCOMPARE(f.Layout(), layout);
    QCOMPARE(SpyText(switchedSpy), switched);
    QCOMPARE(SpyText(interSpy), switchedToInter);
    QCOMPARE(endSpy.count(), 1);
    // And every cell is where its place says (the grid layout shares out a few pixels of margin)
    for (CountingCell* cell : qAsConst(f.hosts))
        QVERIFY2(f.IsAtItsPlace(cell), qPrintable(PlaceOf(cell)));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldLogUnknownIndexes()
{
    Fixture f(2);
    f.Show(1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}});
    const QString before = f.Layout();
    QSignalSpy endSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);
    LogCapture log;

    f.manager.SwitchWidgetsByIndex(7, 0);
    f.manager.SwitchWidgetsByIndex(0, 9);
    f.manager.SwitchWidgetToInter(5, 0, 0);
    // A resize by an index that names no cell does nothing, and is not logged
    f.manager.ScaleWidgetByUnitPos(9, 1, 1, CAnimaWidgetLayoutMgr::SCALE_BOTTOM_RIGHT, false);
    f.manager.ScaleWidgetByUnitPos(0, 1, 1, CAnimaWidgetLayoutMgr::SCALE_BOTTOM_RIGHT, true);

    const QVector<LogCapture::Line> lines = log.Lines();
    QCOMPARE(lines.size(), 3);
    QStringList texts;
    for (const LogCapture::Line& line : lines) {
        QCOMPARE(line.level, 3);
        QCOMPARE(line.module, QStringLiteral("Zorvel"));
        texts << line.text;
    }
    const QRegularExpression format(QStringLiteral(
        R"(^\[TalvoGUIToolkit::CAnimaWidgetLayoutMgr::(\w+)\]Get Widget is NULL\. Index: (\d+)\[WidgetLayout\\AnimaWidgetLayoutMgr\(\d+\)\]$)"));
    QStringList seen;
    for (const QString& text : texts) {
        const QRegularExpressionMatch match = format.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        seen << match.captured(1) + QLatin1Char(' ') + match.captured(2);
    }
    QCOMPARE(seen, QStringList({"SwitchWidgetsByIndex 7", "SwitchWidgetsByIndex 9", "SwitchWidgetToInter 5"}));
    QCOMPARE(f.Layout(), before);
    QCOMPARE(endSpy.count(), 0);
}

void tst_AnimaWidgetLayoutMgrGestures::shouldRefuseSwitchOfForeignCell()
{
    // A unit cell named by its index is not the manager's to move
    Fixture f(1);
    f.Show(1, 2, {{0, 0, 1, 1}});
    const QString before = f.Layout();
    QSignalSpy endSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);
    QSignalSpy interSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitchToInter);
    f.manager.SwitchWidgetsByIndex(1, 0);
    QCOMPARE(f.Layout(), before);
    QCOMPARE(endSpy.count(), 0);
    QCOMPARE(interSpy.count(), 0);
}

void tst_AnimaWidgetLayoutMgrGestures::shouldDragCellsWithThePointer_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<Unit>>("units");
    QTest::addColumn<int>("dragged");
    // The unit on which the dragged rectangle's anchor corner is let go.
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("switched");
    QTest::addColumn<QString>("switchedToInter");

    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* d = direction == Qt::LeftToRight ? "ltr" : "rtl";
        QTest::newRow(qPrintable(QStringLiteral("1x1 swaps with 2x2 %1").arg(d)))
            << direction << 3 << 3 << kBig << 1 << QPoint(0, 0)
            << "0,2 1x1 | 0,0 2x2 | 1,2 1x1 | 2,0 1x1 | 2,1 1x1 | 2,2 1x1 | grid 3x3" << "1,0" << "";
        QTest::newRow(qPrintable(QStringLiteral("cover and push %1").arg(d)))
            << direction << 3 << 3 << kBig << 0 << QPoint(2, 0)
            << "0,2 2x2 | 0,0 1x1 | 1,0 1x1 | 2,0 1x1 | 2,1 1x1 | 2,2 1x1 | grid 3x4" << "" << "0,2,0";
        QTest::newRow(qPrintable(QStringLiteral("beyond the occupied area %1").arg(d)))
            << direction << 2 << 2 << kQuad << 3 << QPoint(2, 1)
            << "0,0 1x1 | 0,1 1x1 | 1,0 1x1 | 1,2 1x1 | grid 2x3" << "" << "3,2,1";
    }
}

void tst_AnimaWidgetLayoutMgrGestures::shouldDragCellsWithThePointer()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QVector<Unit>, units);
    QFETCH(int, dragged);
    QFETCH(QPoint, target);
    QFETCH(QString, layout);
    QFETCH(QString, switched);
    QFETCH(QString, switchedToInter);

    Fixture f(units.size(), false, direction);
    f.Show(rows, columns, units);
    QSignalSpy pressedSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetPressed);
    QSignalSpy switchedSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitched);
    QSignalSpy interSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitchToInter);
    QSignalSpy endSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);

    // When the user drags the cell so that its corner lands on the target unit
    const QRect unit = f.UnitRect(target.y(), target.x());
    f.Drag(f.hosts.at(dragged), direction == Qt::LeftToRight ? unit.topLeft() : unit.topRight());

    // Then the drop is decided as by index, once, and every cell is shown at its place
    QCOMPARE(f.Layout(), layout);
    QCOMPARE(SpyText(switchedSpy), switched);
    QCOMPARE(SpyText(interSpy), switchedToInter);
    QCOMPARE(pressedSpy.count(), 1);
    QCOMPARE(endSpy.count(), 1);
    for (CountingCell* cell : qAsConst(f.hosts))
        QVERIFY2(f.IsAtItsPlace(cell), qPrintable(PlaceOf(cell)));
    for (CMaskWidget* label : f.container->findChildren<CMaskWidget*>())
        QVERIFY(!label->isVisible());
    QCOMPARE(f.container->cursor().shape(), Qt::ArrowCursor);
}

void tst_AnimaWidgetLayoutMgrGestures::shouldStartGestureBeyondThreshold()
{
    Fixture f(2);
    f.Show(1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}});
    CountingCell* cell = f.hosts.at(0);
    QSignalSpy pressedSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetPressed);
    const QPoint start = cell->geometry().center();
    const QRect place = cell->geometry();

    // A move of exactly 10 pixels is not a gesture
    f.Press(cell, start);
    f.Move(cell, start + QPoint(6, 4));
    QCOMPARE(pressedSpy.count(), 0);
    // 11 only reports the press
    f.Move(cell, start + QPoint(7, 4));
    QCOMPARE(pressedSpy.count(), 1);
    QCOMPARE(cell->geometry(), place);
    QCOMPARE(cell->pixmapCount, 0);
    // The next move lifts the cell out and shows its picture under the pointer
    f.Move(cell, start + QPoint(40, 30));
    QCOMPARE(pressedSpy.count(), 1);
    QCOMPARE(cell->pixmapCount, 1);
    QVERIFY(!f.container->rect().intersects(cell->geometry()));
    CMaskWidget* picture = nullptr;
    for (CMaskWidget* label : f.container->findChildren<CMaskWidget*>()) {
        if (label->isWindow())
            picture = label;
    }
    QVERIFY(picture && picture->isVisible());
    QCOMPARE(picture->size(), f.PlaceRect(cell).size() - QSize(60, 60));
    QVERIFY(picture->geometry().contains(QCursor::pos()));

    // Letting go on the own place changes nothing
    f.Release(cell, start + QPoint(40, 30));
    QCOMPARE(f.Layout(), QStringLiteral("0,0 1x1 | 0,1 1x1 | grid 1x2"));
    QVERIFY(!picture->isVisible());
    QVERIFY(f.IsAtItsPlace(cell));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldPaintGuideLinesWhileDragging()
{
    // Two units side by side leave a band above and below the grid
    Fixture f(2);
    f.Show(1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}});
    CountingCell* cell = f.hosts.at(0);
    const QRect grid = f.PlaceRect(f.hosts.at(0)).united(f.PlaceRect(f.hosts.at(1)));
    QVERIFY(grid.top() > 0);
    // The line just above the grid, and the raster line one unit height above it
    const QPoint above(10, grid.top() - 1);
    const QPoint raster(10, grid.top() - 1 - 1 - f.UnitSize().height());
    const QColor black(Qt::black);
    QVERIFY(f.container->grab().toImage().pixelColor(above) != black);

    const QPoint start = cell->geometry().center();
    f.Press(cell, start);
    f.Move(cell, start + QPoint(0, 20));
    f.Move(cell, start + QPoint(0, 40));
    const QImage during = f.container->grab().toImage();
    QCOMPARE(during.pixelColor(above), black);
    if (raster.y() >= 0)
        QCOMPARE(during.pixelColor(raster), black);
    QVERIFY(during.pixelColor(above + QPoint(0, -1)) != black);

    f.Release(cell, start + QPoint(0, 40));
    QVERIFY(f.container->grab().toImage().pixelColor(above) != black);
}

void tst_AnimaWidgetLayoutMgrGestures::shouldIgnoreOtherButtons()
{
    Fixture f(2);
    f.Show(1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}});
    CountingCell* cell = f.hosts.at(0);
    QSignalSpy pressedSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetPressed);
    QSignalSpy interSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitchToInter);
    const QPoint start = cell->geometry().center();

    // A right press, and a move with two buttons held, start nothing
    f.Press(cell, start, Qt::RightButton);
    f.Move(cell, start + QPoint(100, 0), Qt::RightButton);
    f.Release(cell, start + QPoint(100, 0), Qt::RightButton);
    f.Press(cell, start);
    f.Move(cell, start + QPoint(100, 0), Qt::LeftButton | Qt::RightButton);
    f.Move(cell, start + QPoint(200, 0), Qt::LeftButton | Qt::RightButton);
    f.Release(cell, start + QPoint(200, 0));
    QCOMPARE(pressedSpy.count(), 0);
    QCOMPARE(interSpy.count(), 0);

    // A cell that may not be dragged stays put on an inner drag
    cell->SetAllowDragDropEnabled(false);
    f.Press(cell, start);
    f.Move(cell, start + QPoint(100, 0));
    f.Move(cell, start + QPoint(800, 0));
    f.Release(cell, start + QPoint(800, 0));
    QCOMPARE(pressedSpy.count(), 0);
    QCOMPARE(f.Layout(), QStringLiteral("0,0 1x1 | 0,1 1x1 | grid 1x2"));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldCancelGestureWithoutRelease_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("border");
    QTest::newRow("escape while dragging") << "escape" << false;
    QTest::newRow("application deactivated") << "deactivate" << false;
    QTest::newRow("release lost") << "lost" << false;
    QTest::newRow("escape while resizing") << "escape" << true;
}

void tst_AnimaWidgetLayoutMgrGestures::shouldCancelGestureWithoutRelease()
{
    QFETCH(QString, end);
    QFETCH(bool, border);

    Fixture f(2);
    f.Show(2, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}});
    CountingCell* cell = f.hosts.at(0);
    const QString before = f.Layout();
    const QPoint start = border ? cell->geometry().bottomRight() : cell->geometry().center();
    const QPoint far = f.UnitRect(1, 1).center();
    QSignalSpy interSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitchToInter);
    QSignalSpy scaledSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetScaled);

    // Given a gesture under way
    f.Press(cell, start);
    f.Move(cell, start + QPoint(20, 20));
    f.Move(cell, far);
    f.Move(cell, far + QPoint(2, 2));
    QVERIFY(border || !f.container->rect().intersects(cell->geometry()));

    // When its release never comes
    if (end == QLatin1String("escape")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f.container.get(), &key);
    } else if (end == QLatin1String("deactivate")) {
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QApplication::sendEvent(qApp, &deactivate);
    } else {
        f.Move(cell, far, Qt::NoButton);
    }
    f.Settle();

    // Then the cell is back at its place, the pictures and hints are gone
    QCOMPARE(f.Layout(), before);
    QVERIFY(f.IsAtItsPlace(cell));
    for (CMaskWidget* label : f.container->findChildren<CMaskWidget*>())
        QVERIFY(!label->isVisible());
    QCOMPARE(f.container->cursor().shape(), Qt::ArrowCursor);
    // And a later release does not apply it
    f.Release(cell, far);
    QCOMPARE(f.Layout(), before);
    QCOMPARE(interSpy.count(), 0);
    QCOMPARE(scaledSpy.count(), 0);
}

void tst_AnimaWidgetLayoutMgrGestures::shouldHintDropTargets()
{
    // Two 2 x 2 cells side by side, two single cells below the first
    Fixture f(4);
    f.Show(3, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}});
    CountingCell* left = f.hosts.at(0);
    CountingCell* right = f.hosts.at(1);
    CountingCell* lowerLeft = f.hosts.at(2);
    CountingCell* lowerRight = f.hosts.at(3);
    CMaskWidget* overlay = f.Overlay();
    QVERIFY(overlay);
    const QRect leftPlace = f.PlaceRect(left);
    const QRect start = right->geometry();
    f.Press(right, start.center());
    f.Move(right, start.center() + QPoint(0, 20));

    // Over the other 2 x 2 cell: the hint snaps to it, hides it and shows its picture in a blue frame
    f.Move(right, f.PointerFor(start, f.UnitRect(0, 0).topLeft() + QPoint(20, 20)));
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), leftPlace);
    QVERIFY(overlay->styleSheet().contains(QStringLiteral("monitoring_window_bg_blue.svg")));
    QVERIFY(!left->isVisible());
    QCOMPARE(overlay->m_listMaskItems.size(), 1);

    // Covering a single cell and part of the other 2 x 2 cell, over the old place: red, and a red
    // copy in place of the part-covered cell
    f.Move(right, f.PointerFor(start, f.UnitRect(1, 1).topLeft()));
    QVERIFY(overlay->styleSheet().contains(QStringLiteral("monitoring_window_bg_red.svg")));
    QVERIFY(!left->isVisible());
    QVERIFY(!lowerRight->isVisible());
    QVERIFY(lowerLeft->isVisible());
    QList<CMaskWidget*> copies = f.VisibleCopies();
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.at(0)->geometry(), leftPlace);
    QVERIFY(copies.at(0)->styleSheet().contains(QStringLiteral("monitoring_window_bg_red.svg")));

    // Covering both single cells only: blue with their pictures; the other cell shows again
    f.Move(right, f.PointerFor(start, f.UnitRect(2, 0).topLeft()));
    QVERIFY(overlay->styleSheet().contains(QStringLiteral("monitoring_window_bg_blue.svg")));
    QCOMPARE(overlay->m_listMaskItems.size(), 2);
    QVERIFY(left->isVisible());
    QVERIFY(!lowerLeft->isVisible());
    QVERIFY(!lowerRight->isVisible());
    QVERIFY(f.VisibleCopies().isEmpty());

    // Over empty units only: an empty blue frame
    f.Move(right, f.PointerFor(start, f.UnitRect(0, 4).topLeft()));
    QVERIFY(overlay->styleSheet().contains(QStringLiteral("monitoring_window_bg_blue.svg")));
    QVERIFY(overlay->m_listMaskItems.isEmpty());
    QVERIFY(lowerLeft->isVisible());

    // Let go over the two single cells: they move into the old place side by side
    f.Move(right, f.PointerFor(start, f.UnitRect(2, 0).topLeft()));
    f.Release(right, f.PointerFor(start, f.UnitRect(2, 0).topLeft()));
    QVERIFY(!overlay->isVisible());
    QCOMPARE(f.Layout(), QStringLiteral("0,0 2x2 | 2,0 2x2 | 0,2 1x1 | 0,3 1x1 | grid 4x4"));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldTakeEachPictureOncePerDrag()
{
    Fixture f(4);
    f.Show(3, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}});
    CountingCell* right = f.hosts.at(1);
    const QRect start = right->geometry();
    f.Press(right, start.center());
    f.Move(right, start.center() + QPoint(0, 20));
    // Back and forth: target, partly covered, covered, nothing
    for (int pass = 0; pass < 3; ++pass) {
        for (const QPoint& unit : {QPoint(0, 0), QPoint(1, 1), QPoint(0, 2), QPoint(4, 0), QPoint(1, 1)})
            f.Move(right, f.PointerFor(start, f.UnitRect(unit.y(), unit.x()).topLeft()));
    }
    QCOMPARE(f.hosts.at(0)->pixmapCount, 1);
    QCOMPARE(f.hosts.at(2)->pixmapCount, 1);
    QCOMPARE(f.hosts.at(3)->pixmapCount, 1);
    QCOMPARE(right->pixmapCount, 1);
    f.Release(right, start.center());
}

void tst_AnimaWidgetLayoutMgrGestures::shouldResizeSpanFromBorder_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<Unit>>("units");
    // "corner" (bottom-right pixel), "right" or "left" (middle of that edge) of host cell 0.
    QTest::addColumn<QString>("border");
    // Released at the centre of this unit, or this many pixels beyond the cell's left side.
    QTest::addColumn<QPoint>("unit");
    QTest::addColumn<int>("beyondLeft");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("scaled");

    const QVector<Unit> single = {{0, 0, 1, 1}};
    QTest::newRow("corner into the diagonal unit") << Qt::LeftToRight << 3 << 3 << single << "corner" << QPoint(1, 1)
                                                   << 0 << "0,0 2x2 | grid 2x2" << "0,1,1,4,false";
    QTest::newRow("corner one unit further") << Qt::LeftToRight << 3 << 3 << single << "corner" << QPoint(2, 2) << 0
                                             << "0,0 3x3 | grid 3x3" << "0,2,2,4,false";
    // Right to left the free units lie left of the cell: its bottom-left corner is pressed.
    QTest::newRow("corner rtl") << Qt::RightToLeft << 3 << 3 << single << "corner" << QPoint(1, 1) << 0
                                << "0,0 2x2 | grid 2x2" << "0,1,1,3,false";
    QTest::newRow("onto a neighbour is refused")
        << Qt::LeftToRight << 1 << 2 << QVector<Unit>{{0, 0, 1, 1}, {0, 1, 1, 1}} << "right" << QPoint(1, 0) << 0
        << "0,0 1x1 | 0,1 1x1 | grid 1x2" << "0,1,0,7,false";
    QTest::newRow("less than a unit past the fixed side")
        << Qt::LeftToRight << 1 << 3 << QVector<Unit>{{0, 0, 1, 2}} << "right" << QPoint() << 100 << "0,0 1x1 | grid 1x1"
        << "0,0,0,7,false";
    QTest::newRow("a unit past the fixed side") << Qt::LeftToRight << 1 << 3 << QVector<Unit>{{0, 0, 1, 2}} << "right"
                                                << QPoint() << 1000 << "0,0 1x2 | grid 1x2" << "";
    QTest::newRow("ninth column refused")
        << Qt::LeftToRight << 1 << 8
        << QVector<Unit>{{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {0, 4, 1, 1}, {0, 5, 1, 1},
                         {0, 6, 1, 1}, {0, 7, 1, 1}}
        << "left" << QPoint(-1, 0) << 0
        << "0,0 1x1 | 0,1 1x1 | 0,2 1x1 | 0,3 1x1 | 0,4 1x1 | 0,5 1x1 | 0,6 1x1 | 0,7 1x1 | grid 1x8"
        << "0,1,0,5,false";
}

void tst_AnimaWidgetLayoutMgrGestures::shouldResizeSpanFromBorder()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QVector<Unit>, units);
    QFETCH(QString, border);
    QFETCH(QPoint, unit);
    QFETCH(int, beyondLeft);
    QFETCH(QString, layout);
    QFETCH(QString, scaled);

    Fixture f(units.size(), false, direction);
    f.Show(rows, columns, units);
    CountingCell* cell = f.hosts.at(0);
    const QRect g = cell->geometry();
    const bool rtl = direction == Qt::RightToLeft;
    // On the outermost pixel ring
    QPoint press = border == QLatin1String("corner") ? (rtl ? g.bottomLeft() : g.bottomRight())
                   : border == QLatin1String("right") ? QPoint(g.right(), g.center().y())
                                                      : QPoint(g.left(), g.center().y());
    QPoint end = unit.isNull() ? QPoint(g.left() - beyondLeft, g.center().y()) : f.UnitRect(unit.y(), unit.x()).center();
    QSignalSpy scaledSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetScaled);
    QSignalSpy pressedSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetPressed);

    f.Press(cell, press);
    f.Move(cell, press + QPoint(rtl || border == QLatin1String("left") ? -20 : 20, 0));
    f.Move(cell, end);
    f.Release(cell, end);

    QCOMPARE(pressedSpy.count(), 1);
    QCOMPARE(SpyText(scaledSpy), scaled);
    QCOMPARE(f.Layout(), layout);
    QVERIFY(f.IsAtItsPlace(cell));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldStretchCellWhileResizing()
{
    Fixture f(1);
    f.Show(1, 3, {{0, 0, 1, 2}});
    CountingCell* cell = f.hosts.at(0);
    const QRect g = cell->geometry();
    const QPoint press(g.right(), g.center().y());
    f.Press(cell, press);
    f.Move(cell, press + QPoint(-20, 0));
    // The right edge follows the pointer
    f.Move(cell, press + QPoint(-300, 0));
    QCOMPARE(cell->geometry(), g.adjusted(0, 0, -300, 0));
    QCOMPARE(f.container->cursor().shape(), Qt::SizeHorCursor);
    // Past the fixed left side the cell keeps 2 pixels
    f.Move(cell, QPoint(g.left() - 50, g.center().y()));
    QCOMPARE(cell->geometry(), QRect(g.left(), g.top(), 2, g.height()));
    // The hint shows the snapped target: one unit from the left side
    CMaskWidget* overlay = f.Overlay();
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry().left(), f.UnitRect(0, 0).left());
    QCOMPARE(overlay->geometry().width(), f.UnitSize().width());
    f.Release(cell, QPoint(g.left() - 50, g.center().y()));
    QCOMPARE(f.Layout(), QStringLiteral("0,0 1x1 | grid 1x1"));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldReplayGesturesOnSecondManager()
{
    const QVector<Unit> big = {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}};
    Fixture a(7);
    Fixture b(7);
    a.Show(3, 3, big);
    b.Show(3, 3, big);
    QCOMPARE(a.Layout(), b.Layout());
    int placed = -1;
    QSignalSpy switchedSpy(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitched);
    QSignalSpy interSpy(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitchToInter);
    QSignalSpy scaledSpy(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetScaled);
    QSignalSpy addSpy(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetAddByPos);
    connect(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitched, &b.manager,
            &CAnimaWidgetLayoutMgr::SwitchWidgetsByIndex);
    connect(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSwitchToInter, &b.manager,
            &CAnimaWidgetLayoutMgr::SwitchWidgetToInter);
    connect(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetScaled, &b.manager,
            &CAnimaWidgetLayoutMgr::ScaleWidgetByUnitPos);
    connect(&a.manager, &CAnimaWidgetLayoutMgr::SignalWidgetAddByPos, &b.manager,
            [&](int column, int row) { b.manager.AddWidgetDisplayByUnitPos(b.hosts.at(placed), column, row); });

    // A swap, a cover-and-push, a move beyond the area, a resize and two placements at points
    a.Drag(a.hosts.at(1), a.UnitRect(0, 0).topLeft());
    b.Settle();
    QCOMPARE(b.Layout(), a.Layout());
    a.Drag(a.hosts.at(1), a.UnitRect(0, 2).topLeft());
    b.Settle();
    QCOMPARE(b.Layout(), a.Layout());
    a.Drag(a.hosts.at(3), a.UnitRect(3, 1).topLeft());
    b.Settle();
    QCOMPARE(b.Layout(), a.Layout());
    CountingCell* corner = a.hosts.at(4);
    const QPoint press = corner->geometry().bottomRight();
    const QPoint end = a.UnitRect(corner->m_layoutElement.row + 1, corner->m_layoutElement.column + 1).center();
    a.Press(corner, press);
    a.Move(corner, press + QPoint(20, 20));
    a.Move(corner, end);
    a.Release(corner, end);
    b.Settle();
    QCOMPARE(b.Layout(), a.Layout());
    placed = 5;
    QVERIFY(a.manager.AddWidgetToDisplayByPos(a.hosts.at(5), a.UnitRect(0, -1).center(), false));
    b.Settle();
    QCOMPARE(b.Layout(), a.Layout());
    placed = 6;
    QVERIFY(a.manager.AddWidgetToDisplayByPos(a.hosts.at(6), a.hosts.at(0)->geometry().center(), false));
    b.Settle();
    QCOMPARE(b.Layout(), a.Layout());
    QCOMPARE(b.hosts.at(0)->CloseCount(), a.hosts.at(0)->CloseCount());
    // Every kind of report took part
    QCOMPARE(switchedSpy.count(), 1);
    QCOMPARE(interSpy.count(), 2);
    QCOMPARE(scaledSpy.count(), 1);
    QCOMPARE(addSpy.count(), 2);
}

void tst_AnimaWidgetLayoutMgrGestures::shouldHintAndHandOnDropsFromOutside()
{
    // Two rows of one column leave free space left and right of the grid
    Fixture f(2);
    f.Show(2, 1, {{0, 0, 1, 1}});
    CMaskWidget* overlay = f.Overlay();
    QSignalSpy dropSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalDropEvent);
    const QRect home = f.PlaceRect(f.hosts.at(0));
    const QPoint outside(home.left() - f.UnitSize().width() / 2, home.center().y());
    QVERIFY(outside.x() > 0);
    QMimeData mime;
    mime.setText(QStringLiteral("camera"));

    QCursor::setPos(f.container->mapToGlobal(outside));
    QDragEnterEvent enter(outside, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.container.get(), &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), home.translated(-(home.width() + 1), 0));
    QVERIFY(overlay->styleSheet().contains(QStringLiteral("monitoring_window_bg_blue.svg")));

    QDragMoveEvent move(outside + QPoint(0, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.container.get(), &move);
    QDropEvent drop(outside, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.container.get(), &drop);
    QVERIFY(!overlay->isVisible());
    QCOMPARE(dropSpy.count(), 1);
    QCOMPARE(dropSpy.at(0).at(1).value<CGUIBaseWidget*>(), static_cast<CGUIBaseWidget*>(f.hosts.at(1)));
    QCOMPARE(dropSpy.at(0).at(2).toPoint(), outside);

    // The host puts the offered cell where the drop happened
    QSignalSpy addSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetAddByPos);
    QVERIFY(f.manager.AddWidgetToDisplayByPos(f.hosts.at(1), outside, false));
    QCOMPARE(SpyText(addSpy), QStringLiteral("-1,0"));
    QCOMPARE(f.Layout(), QStringLiteral("0,1 1x1 | 0,0 1x1 | grid 1x2"));

    // A drag leave shows everything again; with drags switched off an enter is ignored
    QDragEnterEvent again(outside, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.container.get(), &again);
    QDragLeaveEvent leave;
    QApplication::sendEvent(f.container.get(), &leave);
    QVERIFY(!overlay->isVisible());

    // A drop on a host cell reaches the host with that cell; while maximised, with the maximised one
    dropSpy.clear();
    CountingCell* shown = f.hosts.at(0);
    QDropEvent onCell(shown->geometry().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    Q_EMIT shown->SignalDropEventPrivate(&onCell, shown->geometry().center());
    f.manager.ShowMaximized(f.hosts.at(1));
    Q_EMIT shown->SignalDropEventPrivate(&onCell, QPoint(1, 1));
    QCOMPARE(dropSpy.count(), 2);
    QCOMPARE(dropSpy.at(0).at(1).value<CGUIBaseWidget*>(), static_cast<CGUIBaseWidget*>(shown));
    QCOMPARE(dropSpy.at(1).at(1).value<CGUIBaseWidget*>(), static_cast<CGUIBaseWidget*>(f.hosts.at(1)));
    f.manager.ShowNormal();

    f.manager.SetEnableWidgetDrag(false);
    QDragEnterEvent ignored(outside, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.container.get(), &ignored);
    QVERIFY(!ignored.isAccepted());
}

void tst_AnimaWidgetLayoutMgrGestures::shouldShowMaximisedCellAgainWhenDragLeaves_data()
{
    QTest::addColumn<bool>("translucence");
    QTest::newRow("translucence on") << true;
    QTest::newRow("translucence off") << false;
}

void tst_AnimaWidgetLayoutMgrGestures::shouldShowMaximisedCellAgainWhenDragLeaves()
{
    QFETCH(bool, translucence);
    Fixture f(2);
    f.Show(1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}});
    f.manager.EnableTranslucenceEffect(translucence);
    CountingCell* cell = f.hosts.at(1);
    f.manager.ShowMaximized(cell);
    f.Settle();
    QMimeData mime;
    mime.setText(QStringLiteral("camera"));

    // When a drag from outside passes over the maximised cell, its frozen picture stands in for it
    const QPoint inside = cell->geometry().center();
    QCursor::setPos(f.container->mapToGlobal(inside));
    QDragEnterEvent enter(inside, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.container.get(), &enter);
    QVERIFY(f.Overlay()->isVisible());
    QVERIFY(!cell->isVisible());

    // and when it leaves the container without a drop
    QCursor::setPos(f.container->mapToGlobal(QPoint(-50, -50)));
    QDragLeaveEvent leave;
    QApplication::sendEvent(f.container.get(), &leave);

    // Then the cell is back and the picture gone
    QVERIFY(cell->isVisible());
    QVERIFY(!f.Overlay()->isVisible());
    QVERIFY(f.manager.Maximized(cell));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldPlaceCellAtPoint_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<Unit>>("units");
    // Unit (column, row) of the current grid whose centre is the point.
    QTest::addColumn<QPoint>("unit");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("addedByPos");

    const QVector<Unit> big = {{0, 0, 2, 2}, {0, 2, 1, 1}};
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* d = direction == Qt::LeftToRight ? "ltr" : "rtl";
        QTest::newRow(qPrintable(QStringLiteral("onto a 2x2 cell %1").arg(d)))
            << direction << 2 << 3 << big << QPoint(1, 1) << true << "- | 0,2 1x1 | 0,0 2x2 | grid 2x3" << "0,0";
        QTest::newRow(qPrintable(QStringLiteral("one unit before the area %1").arg(d)))
            << direction << 2 << 3 << big << QPoint(-1, 0) << true << "0,1 2x2 | 0,3 1x1 | 0,0 1x1 | grid 2x4"
            << "-1,0";
        QTest::newRow(qPrintable(QStringLiteral("an empty unit inside %1").arg(d)))
            << direction << 2 << 3 << big << QPoint(2, 1) << true << "0,0 2x2 | 0,2 1x1 | 1,2 1x1 | grid 2x3" << "2,1";
    }
    QTest::newRow("empty container") << Qt::LeftToRight << 0 << 0 << QVector<Unit>() << QPoint(0, 0) << true
                                     << "- | - | 0,0 1x1 | grid 1x1" << "0,0";
    QTest::newRow("past the eighth column")
        << Qt::LeftToRight << 1 << 8
        << QVector<Unit>{{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {0, 4, 1, 1}, {0, 5, 1, 1},
                         {0, 6, 1, 1}, {0, 7, 1, 1}}
        << QPoint(8, 0) << false
        << "0,0 1x1 | 0,1 1x1 | 0,2 1x1 | 0,3 1x1 | 0,4 1x1 | 0,5 1x1 | 0,6 1x1 | 0,7 1x1 | - | grid 1x8" << "";
}

void tst_AnimaWidgetLayoutMgrGestures::shouldPlaceCellAtPoint()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QVector<Unit>, units);
    QFETCH(QPoint, unit);
    QFETCH(bool, placed);
    QFETCH(QString, layout);
    QFETCH(QString, addedByPos);

    Fixture f(qMax(units.size() + 1, 3), false, direction);
    if (!units.isEmpty())
        f.Show(rows, columns, units);
    CountingCell* cell = f.hosts.last();
    QSignalSpy addSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetAddByPos);
    QSignalSpy endSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);
    const QString before = f.Layout();

    QCOMPARE(f.manager.AddWidgetToDisplayByPos(cell, f.UnitRect(unit.y(), unit.x()).center(), false), placed);
    f.Settle();

    QCOMPARE(f.Layout(), placed ? layout : before);
    QCOMPARE(SpyText(addSpy), addedByPos);
    QCOMPARE(endSpy.count(), placed ? 1 : 0);
    if (placed)
        QVERIFY(f.IsAtItsPlace(cell));
    // The replaced cell was closed and left the layout
    if (QTest::currentDataTag() == QByteArray("onto a 2x2 cell ltr")) {
        QCOMPARE(f.hosts.at(0)->CloseCount(), 1);
        QCOMPARE(f.hosts.at(0)->m_layoutElement.id, -1);
        QVERIFY(!f.hosts.at(0)->isVisible());
    }
}

void tst_AnimaWidgetLayoutMgrGestures::shouldRefusePlacementOverCoveredUnit_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<Unit>>("units");
    // Unit (column, row) next to the point, and the point's offset from that unit's leading edge.
    QTest::addColumn<QPoint>("unit");
    QTest::addColumn<int>("offset");

    // The gap after the 2x2 cell's second column, beside the free unit at row 1, column 2
    const QVector<Unit> big = {{0, 0, 2, 2}, {0, 2, 1, 1}};
    QTest::newRow("gap beside a spanning cell ltr") << Qt::LeftToRight << 2 << 3 << big << QPoint(2, 1) << -1;
    QTest::newRow("gap beside a spanning cell rtl") << Qt::RightToLeft << 2 << 3 << big << QPoint(2, 1) << -1;
    // Just before the unit left of a 7-column area: the grid would get 9 columns
    QVector<Unit> line;
    for (int column = 0; column < 7; ++column)
        line << Unit{0, column, 1, 1};
    QTest::newRow("just past an eighth column") << Qt::LeftToRight << 1 << 7 << line << QPoint(-1, 0) << -1;
    QTest::newRow("just past an eighth column rtl") << Qt::RightToLeft << 1 << 7 << line << QPoint(-1, 0) << -1;
}

// A point that maps to a covered unit or past the eighth unit is refused and changes nothing.
void tst_AnimaWidgetLayoutMgrGestures::shouldRefusePlacementOverCoveredUnit()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QVector<Unit>, units);
    QFETCH(QPoint, unit);
    QFETCH(int, offset);

    Fixture f(units.size() + 1, false, direction);
    f.Show(rows, columns, units);
    CountingCell* cell = f.hosts.last();
    QSignalSpy addSpy(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetAddByPos);
    const QString before = f.Layout();
    const QRect rect = f.UnitRect(unit.y(), unit.x());
    const int x = direction == Qt::LeftToRight ? rect.left() + offset : rect.right() - offset;
    const QPoint point(x, rect.center().y());
    for (CountingCell* shown : qAsConst(f.hosts))
        QVERIFY(!f.manager.WidgetDisplayedInLayout(shown) || !f.PlaceRect(shown).contains(point));

    QVERIFY(!f.manager.AddWidgetToDisplayByPos(cell, point, false));
    f.Settle();
    QCOMPARE(f.Layout(), before);
    QCOMPARE(addSpy.count(), 0);
    QVERIFY(!cell->isVisible());
}

void tst_AnimaWidgetLayoutMgrGestures::shouldPlaceCellIntoMaximisedPicture()
{
    Fixture f(3);
    f.Show(1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}});
    // Null and foreign cells are refused at once
    FakeCell foreign(f.container.get());
    QVERIFY(!f.manager.AddWidgetToDisplayByPos(nullptr, QPoint(10, 10), false));
    QVERIFY(!f.manager.AddWidgetToDisplayByPos(&foreign, QPoint(10, 10), false));
    f.manager.ShowMaximized(f.hosts.at(0));
    QVERIFY(!f.manager.AddWidgetToDisplayByPos(&foreign, QPoint(10, 10), false));
    QVERIFY(f.manager.Maximized(f.hosts.at(0)));

    // While maximised, the new cell takes the maximised place wherever the point is
    QVERIFY(f.manager.AddWidgetToDisplayByPos(f.hosts.at(2), QPoint(-500, -500), false));
    QVERIFY(f.manager.Maximized(f.hosts.at(2)));
    QVERIFY(f.hosts.at(2)->isVisible());
    QVERIFY(!f.hosts.at(0)->isVisible());
    QCOMPARE(f.hosts.at(0)->CloseCount(), 1);
    QCOMPARE(f.hosts.at(0)->m_layoutElement.id, -1);
    f.manager.ShowNormal();
    f.Settle();
    QCOMPARE(f.Layout(), QStringLiteral("- | 0,1 1x1 | 0,0 1x1 | grid 1x2"));
}

void tst_AnimaWidgetLayoutMgrGestures::shouldKeepInvariantsUnderRandomOperations()
{
    const quint32 seed = qEnvironmentVariableIsSet("TALVO_SEED") ? quint32(qEnvironmentVariableIntValue("TALVO_SEED"))
                                                                 : 20261227u;
    // Unknown indexes are logged; the lines are not what this test looks at.
    LogCapture log;
    const QString failure = LayoutInvariant::RunRandomOperations(seed);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(tst_AnimaWidgetLayoutMgrGestures)

#include "tst_AnimaWidgetLayoutMgrGestures.moc"
