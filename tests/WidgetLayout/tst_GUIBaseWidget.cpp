/*
 * Tests the cell widget base class through FakeCell, and then its internal, silence and mask
 * widgets, by driving them with Qt events and reading back signals, cursors and pixels. Most base
 * tests build a CellWindow, attach signal spies once setup is done, act on the cell and compare
 * counts or arguments. Paint tests grab the cell into an image, and for borders BorderDump turns
 * twelve sampled pixels into a short string that is compared with what Uniform builds. Some
 * signals are deferred to the event loop, so those tests check for a count of 0 first and then
 * wait for 1.
 */
#include "WidgetLayout/GUIBaseWidget.h"

#include "FakeCell.h"
#include "PlatformNoise.h"
#include "WidgetLayout/AnimLayoutItem.h"
#include "WidgetLayout/BaseItemAnimDirector.h"
#include "WidgetLayout/GeometryAnimator.h"
#include "WidgetLayout/InternalWidget.h"
#include "WidgetLayout/MaskWidget.h"
#include "WidgetLayout/SilenceWidget.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace TalvoGUIToolkit;

// Lets a test data column carry a cursor shape in a QVariant, which addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {

// PixelClass compares colours exactly, so a border pixel blended with its surroundings would count
// as background. Both colours are fully saturated and differ from the greys that the silence cell
// paints.
const QColor kSelected(255, 0, 0);
const QColor kUnselected(0, 0, 255);

// A shown window holding one fake cell at an offset, so points mapped to the parent differ.
struct CellWindow
{
    // The size is that of the cell. The window is 60 x 80 larger, twice the (30, 40) offset, so
    // the margin is the same on opposite sides: a 480 x 270 cell stands in a 540 x 350 window. The
    // cell is a child of the window and is destroyed with it.
    explicit CellWindow(bool allowDragDrop = true, bool selectable = true, const QSize& size = QSize(480, 270))
    {
        window.resize(size + QSize(60, 80));
        cell = new FakeCell(&window, WIDGET_TYPE_PLAY, allowDragDrop, selectable);
        cell->setGeometry(QRect(QPoint(30, 40), size));
        cell->SetSelectedBorderColor(kSelected);
        cell->SetUnSelectedBorderColor(kUnselected);
        window.show();
    }

    // Returns false when the window system does not expose the window in time. Tests that move the
    // real pointer or depend on a visible cell call this first.
    bool Exposed() { return QTest::qWaitForWindowExposed(&window); }

    // A real pointer move through the window, delivered to the cell under the point.
    void MoveTo(const QPoint& cellPoint)
    {
        // The window handle exists because the constructor has already shown the window. The
        // mapping adds the cell's offset, so cell point (0, 135) becomes window point (30, 175).
        QTest::mouseMove(window.windowHandle(), cell->mapTo(&window, cellPoint));
    }

    QWidget window;
    FakeCell* cell = nullptr;
};

// The colour class of one pixel: S selected, U unselected, - anything else (the background).
char PixelClass(const QImage& image, int x, int y)
{
    const QColor color = image.pixelColor(x, y);
    if (color == kSelected)
        return 'S';
    if (color == kUnselected)
        return 'U';
    return '-';
}

// The three outermost pixels of each side, in from the edge, at the middle of that side.
QString BorderDump(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    QString dump;
    // Steps from the edge pixel towards the middle of the cell, so the first letter is the
    // outermost pixel. On a 40 x 30 image the right side reads (39, 15), (38, 15) and (37, 15).
    const auto side = [&](const char* name, const QPoint& edge, const QPoint& inward) {
        dump += QLatin1String(name) + QLatin1Char(':');
        for (int i = 0; i < 3; ++i) {
            const QPoint p = edge + i * inward;
            dump += QLatin1Char(PixelClass(image, p.x(), p.y()));
        }
        dump += QLatin1Char(' ');
    };
    side("left", QPoint(0, h / 2), QPoint(1, 0));
    side("top", QPoint(w / 2, 0), QPoint(0, 1));
    side("right", QPoint(w - 1, h / 2), QPoint(-1, 0));
    side("bottom", QPoint(w / 2, h - 1), QPoint(0, -1));
    // Each side leaves a space behind it. Dropping the last one makes the text match Uniform
    // exactly, for example "left:SS- top:SS- right:SS- bottom:SS-".
    return dump.trimmed();
}

// Builds the dump expected when all four sides look alike. A single arg call is enough because it
// replaces every occurrence of %1.
QString Uniform(const char* pixels)
{
    const QString p = QLatin1String(pixels);
    return QStringLiteral("left:%1 top:%1 right:%1 bottom:%1").arg(p);
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row; initTestCase runs once before the first test.
class tst_GUIBaseWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldStartWithTheDocumentedState_data();
    void shouldStartWithTheDocumentedState();
    void shouldSignalTileNumberAndPositionChangesOnce();
    void shouldCloseAndSignalRemoval_data();
    void shouldCloseAndSignalRemoval();
    void shouldSignalPressAndSelectionFromARealClick_data();
    void shouldSignalPressAndSelectionFromARealClick();
    void shouldSignalResize();
    void shouldShowResizeCursorsOnTheBorderRing_data();
    void shouldShowResizeCursorsOnTheBorderRing();
    void shouldLeaveTheCursorForAMoveOutsideTheCell();
    void shouldResetTheCursorOnReleaseAndLeave();
    void shouldEnableCursorsButKeepInsetsWhenDragDropIsAllowedLater();
    void shouldAcceptADragUnlessItsActionIsIgnore();
    void shouldSignalDragMoveAndLeave();
    void shouldHandADropOnWithTheParentPoint();
    void shouldPaintTheBorderOfItsState_data();
    void shouldPaintTheBorderOfItsState();
    void shouldTakeBorderColoursFromAStyleSheet();
    void shouldKeepOneAnimatorThatReportsFinishedMoves();
    void shouldBindItsAnimatorToANewDirector();
    void shouldLeaveNoDanglingItemInALayoutWhenDeleted();

    void internalCellShouldNumberOnlyUnits();
    void silenceCellShouldShowZeroAndItsCloseButton();
    void silenceCellShouldSignalClosedThenRemovedOnAClick();
    void silenceCellShouldPaintItsDarkFillAndBorder();
    void maskWidgetShouldDrawItemsOnItsUnitGrid();
    void maskWidgetShouldDrawOnlyItsLabelContentWithoutGrid();
};

void tst_GUIBaseWidget::initTestCase()
{
    DropPlatformNoise();
}

void tst_GUIBaseWidget::shouldStartWithTheDocumentedState_data()
{
    QTest::addColumn<bool>("allowDragDrop");
    QTest::addColumn<bool>("selectable");
    QTest::newRow("plain") << false << false;
    QTest::newRow("draggable and selectable") << true << true;
}

void tst_GUIBaseWidget::shouldStartWithTheDocumentedState()
{
    QFETCH(bool, allowDragDrop);
    QFETCH(bool, selectable);

    // Built without a parent and never shown, so the values below are what construction alone
    // leaves behind.
    FakeCell cell(nullptr, WIDGET_TYPE_PLAY, allowDragDrop, selectable);

    // An unplaced cell has an empty type and -1 in each numeric field. The change signals later
    // report that same -1 as the old value.
    QCOMPARE(cell.m_layoutElement.type, QString());
    QCOMPARE(cell.m_layoutElement.id, -1);
    QCOMPARE(cell.m_layoutElement.row, -1);
    QCOMPARE(cell.m_layoutElement.column, -1);
    QCOMPARE(cell.m_layoutElement.rowSpan, -1);
    QCOMPARE(cell.m_layoutElement.columnSpan, -1);
    QCOMPARE(cell.GetTileNumber(), -1);
    QCOMPARE(cell.AllowDragDrop(), allowDragDrop);
    QVERIFY(cell.IsMaskable());
    QVERIFY(cell.acceptDrops());
    QVERIFY(cell.hasMouseTracking());
    QCOMPARE(cell.GetAnimLayoutItem().data(), nullptr);
    // Read by property name, since style sheets reach the colours the same way. Until a colour is
    // set the property holds an invalid QColor.
    QCOMPARE(cell.property("m_color_selected_border_").value<QColor>(), QColor());
    QCOMPARE(cell.property("m_color_unselected_border_").value<QColor>(), QColor());

    // A class that keeps the base's answer is a play cell
    QCOMPARE(int(cell.CGUIBaseWidget::WidgetTypes()), 0);
}

void tst_GUIBaseWidget::shouldSignalTileNumberAndPositionChangesOnce()
{
    FakeCell cell;
    QSignalSpy tileSpy(&cell, &CGUIBaseWidget::SignalTileNumberChanged);
    QSignalSpy positionSpy(&cell, &CGUIBaseWidget::SignalPositionChanged);

    // Setting a value that is already held must stay silent. The tile number goes from -1 to 5,
    // repeats, then goes to 6, which gives two signals with the new value first and the old one
    // second. The position calls in between have their own old value and must not disturb the
    // tile's.
    cell.SetTileNumber(5);
    cell.SetTileNumber(5);
    cell.NotifyPositionChangedPrivate(2);
    cell.NotifyPositionChangedPrivate(2);
    cell.SetTileNumber(6);

    QCOMPARE(tileSpy.count(), 2);
    QCOMPARE(tileSpy.at(0), (QVariantList { 5, -1 }));
    QCOMPARE(tileSpy.at(1), (QVariantList { 6, 5 }));
    QCOMPARE(positionSpy.count(), 1);
    QCOMPARE(positionSpy.at(0), (QVariantList { 2, -1 }));
    QCOMPARE(cell.GetTileNumber(), 6);
    // The position index has no separate store: the notification writes it into the layout
    // element's id.
    QCOMPARE(cell.m_layoutElement.id, 2);
}

void tst_GUIBaseWidget::shouldCloseAndSignalRemoval_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("removals");
    QTest::newRow("remove") << QStringLiteral("true") << 1;
    QTest::newRow("keep") << QStringLiteral("false") << 0;
    QTest::newRow("through the meta-object, without argument") << QStringLiteral("invoke") << 1;
}

void tst_GUIBaseWidget::shouldCloseAndSignalRemoval()
{
    QFETCH(QString, call);
    QFETCH(int, removals);

    FakeCell cell;
    QSignalSpy removeSpy(&cell, &CGUIBaseWidget::SignalRemoveWidget);
    // Invoking by name without an argument works only if the slot declares a default for its
    // parameter. One removal is expected, so that default has to behave like true.
    if (call == QLatin1String("invoke"))
        QVERIFY(QMetaObject::invokeMethod(&cell, "OnClosePlayWnd"));
    else
        cell.OnClosePlayWnd(call == QLatin1String("true"));

    // The cell is closed in all three cases; the argument only decides whether removal is
    // signalled as well.
    QCOMPARE(cell.CloseCount(), 1);
    QCOMPARE(removeSpy.count(), removals);
}

void tst_GUIBaseWidget::shouldSignalPressAndSelectionFromARealClick_data()
{
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("onWall");
    QTest::addColumn<int>("selections");
    QTest::newRow("selectable") << true << false << 1;
    // Being on a wall suppresses the selection signal even for a selectable cell. The press signal
    // is expected in every row.
    QTest::newRow("selectable, on a wall") << true << true << 0;
    QTest::newRow("not selectable") << false << false << 0;
}

void tst_GUIBaseWidget::shouldSignalPressAndSelectionFromARealClick()
{
    QFETCH(bool, selectable);
    QFETCH(bool, onWall);
    QFETCH(int, selections);

    CellWindow w(true, selectable);
    w.cell->SetWndOnWall(onWall);
    QVERIFY(w.Exposed());
    // Attached after the setup and exposure, so nothing emitted by those can be counted as part of
    // the click.
    QSignalSpy pressSpy(w.cell, &CGUIBaseWidget::SignalMousePressed);
    QSignalSpy selectSpy(w.cell, &CGUIBaseWidget::SignalWndSelected);

    // The point lies well inside the cell, away from the 2-pixel resize ring. The click is a press
    // and a release, and only the press may count towards the press signal.
    QTest::mouseClick(w.cell, Qt::LeftButton, {}, QPoint(100, 100));

    QCOMPARE(pressSpy.count(), 1);
    QCOMPARE(selectSpy.count(), selections);
}

void tst_GUIBaseWidget::shouldSignalResize()
{
    CellWindow w;
    QVERIFY(w.Exposed());
    QSignalSpy resizeSpy(w.cell, &CGUIBaseWidget::SignalWndResize);

    // The cell is visible, so Qt delivers the resize event inside this call. A count of 0 right
    // afterwards therefore means that the signal is deferred, and the retrying check spins the
    // event loop until it arrives.
    w.cell->resize(200, 100);

    // Once Qt has finished the resize
    QCOMPARE(resizeSpy.count(), 0);
    QTRY_COMPARE(resizeSpy.count(), 1);
}

void tst_GUIBaseWidget::shouldShowResizeCursorsOnTheBorderRing_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::CursorShape>("shape");

    // On 480 x 270 the corners are 70 x 40 pixels along the 2-pixel ring.
    QTest::newRow("inner area") << QPoint(240, 135) << Qt::ArrowCursor;
    // The ring is made of rows and columns 0 and 1 on the near sides, so (2, 2) is the first
    // diagonal point outside it.
    QTest::newRow("just inside the ring") << QPoint(2, 2) << Qt::ArrowCursor;
    QTest::newRow("top-left corner") << QPoint(0, 0) << Qt::SizeFDiagCursor;
    // The corner spans columns 0 to 69, so column 69 still gives the diagonal shape and column 70
    // in the next row gives the edge shape. Vertically the switch comes between rows 39 and 40.
    QTest::newRow("top-left corner, last column") << QPoint(69, 1) << Qt::SizeFDiagCursor;
    QTest::newRow("top edge, first column") << QPoint(70, 1) << Qt::SizeVerCursor;
    QTest::newRow("top-left corner, last row") << QPoint(1, 39) << Qt::SizeFDiagCursor;
    QTest::newRow("left edge, first row") << QPoint(1, 40) << Qt::SizeHorCursor;
    QTest::newRow("top-right corner") << QPoint(479, 0) << Qt::SizeBDiagCursor;
    // 480 - 70 = 410 is where the right-hand corner begins, so column 409 still belongs to the top
    // edge.
    QTest::newRow("top-right corner, first column") << QPoint(410, 1) << Qt::SizeBDiagCursor;
    QTest::newRow("top edge, last column") << QPoint(409, 1) << Qt::SizeVerCursor;
    // Opposite corners share a diagonal: top-left and bottom-right use one shape, top-right and
    // bottom-left the other.
    QTest::newRow("bottom-right corner") << QPoint(479, 269) << Qt::SizeFDiagCursor;
    QTest::newRow("bottom-left corner") << QPoint(0, 269) << Qt::SizeBDiagCursor;
    QTest::newRow("left edge") << QPoint(0, 135) << Qt::SizeHorCursor;
    // On the far sides the ring starts two pixels in from the end: column 478 of 480, and row 268
    // of 270 for the bottom edge.
    QTest::newRow("right edge") << QPoint(478, 135) << Qt::SizeHorCursor;
    QTest::newRow("top edge") << QPoint(240, 0) << Qt::SizeVerCursor;
    QTest::newRow("bottom edge") << QPoint(240, 268) << Qt::SizeVerCursor;
}

void tst_GUIBaseWidget::shouldShowResizeCursorsOnTheBorderRing()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::CursorShape, shape);

    // Given a draggable cell and one that is not, both with a cursor of their own
    CellWindow draggable(true);
    CellWindow plain(false);
    QVERIFY(draggable.Exposed());
    QVERIFY(plain.Exposed());
    // The cross is a shape that no zone uses. It tells a cursor left untouched from one that was
    // reset to the arrow, which matters for the inner-area rows.
    draggable.cell->setCursor(Qt::CrossCursor);
    plain.cell->setCursor(Qt::CrossCursor);

    // When the pointer moves to the point
    draggable.MoveTo(point);
    plain.MoveTo(point);

    // Then only the draggable cell shows the zone's cursor
    QCOMPARE(draggable.cell->cursor().shape(), shape);
    QCOMPARE(plain.cell->cursor().shape(), Qt::CrossCursor);
}

void tst_GUIBaseWidget::shouldLeaveTheCursorForAMoveOutsideTheCell()
{
    // A grabbing cell gets moves outside its rectangle
    CellWindow w;
    w.cell->setCursor(Qt::CrossCursor);
    // Sent straight to the cell, because a move routed through the window would not reach it at x
    // = -1. The left button is held, as it is while a widget grabs the mouse.
    QMouseEvent move(QEvent::MouseMove, QPointF(-1, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);

    QCoreApplication::sendEvent(w.cell, &move);

    QCOMPARE(w.cell->cursor().shape(), Qt::CrossCursor);
}

void tst_GUIBaseWidget::shouldResetTheCursorOnReleaseAndLeave()
{
    CellWindow w;
    QVERIFY(w.Exposed());
    // Setting the shape by hand stands in for an earlier move over the ring, so the test depends
    // only on the release.
    w.cell->setCursor(Qt::SizeHorCursor);
    QTest::mousePress(w.cell, Qt::LeftButton, {}, QPoint(0, 135));
    QTest::mouseRelease(w.cell, Qt::LeftButton, {}, QPoint(0, 135));
    QCOMPARE(w.cell->cursor().shape(), Qt::ArrowCursor);

    // The release has already restored the arrow, so a resize shape is set again; without it the
    // check after the leave event would pass by itself.
    w.cell->setCursor(Qt::SizeVerCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.cell, &leave);
    QCOMPARE(w.cell->cursor().shape(), Qt::ArrowCursor);
}

void tst_GUIBaseWidget::shouldEnableCursorsButKeepInsetsWhenDragDropIsAllowedLater()
{
    // Given a selected cell built without drag and drop
    CellWindow w(false, true, QSize(40, 30));
    w.cell->SetSelected(true);
    QVERIFY(w.Exposed());
    // A cell built without drag and drop paints its selected border one pixel wide, on the
    // outermost pixel.
    QCOMPARE(BorderDump(w.cell->grab().toImage()), Uniform("S--"));

    // When drag and drop is allowed afterwards
    w.cell->SetAllowDragDropEnabled(true);

    // Then the border cursors show, and the thick selected border sits on the 1-pixel insets
    w.MoveTo(QPoint(0, 15));
    // On a cell 30 pixels high, row 15 is halfway down the left side and clear of the corners, so
    // the horizontal shape is expected.
    QCOMPARE(w.cell->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(BorderDump(w.cell->grab().toImage()), Uniform("S--"));
    // The counterpart for comparison: built with drag and drop, the same selected cell shows two
    // border pixels. The insets are therefore settled at construction, and allowing drag and drop
    // later changes only the cursors.
    CellWindow draggable(true, true, QSize(40, 30));
    draggable.cell->SetSelected(true);
    QCOMPARE(BorderDump(draggable.cell->grab().toImage()), Uniform("SS-"));
}

void tst_GUIBaseWidget::shouldAcceptADragUnlessItsActionIsIgnore()
{
    CellWindow w;
    QSignalSpy enterSpy(w.cell, &CGUIBaseWidget::SignalDragEnterPrivate);
    QMimeData mime;
    mime.setText(QStringLiteral("camera 1"));

    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event still offers a copy, but its chosen action is now to ignore. The cell has to look
    // at the chosen action, not at what is possible.
    refused.setDropAction(Qt::IgnoreAction);
    QCoreApplication::sendEvent(w.cell, &refused);
    QVERIFY(!refused.isAccepted());
    QCOMPARE(enterSpy.count(), 0);

    QDragEnterEvent accepted(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts from the ignored state, so that acceptance can only come from the cell.
    accepted.ignore();
    QCoreApplication::sendEvent(w.cell, &accepted);
    QVERIFY(accepted.isAccepted());
    QCOMPARE(accepted.dropAction(), accepted.proposedAction());
    QCOMPARE(enterSpy.count(), 1);

    // Ends the drag that the accepted enter began. Qt remembers the accepting widget as the
    // current drag target until a leave or a drop clears it.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(w.cell, &leave);
}

void tst_GUIBaseWidget::shouldSignalDragMoveAndLeave()
{
    CellWindow w;
    QSignalSpy moveSpy(w.cell, &CGUIBaseWidget::SignalDragMovePrivate);
    QSignalSpy leaveSpy(w.cell, &CGUIBaseWidget::SignalDragLeavePrivate);
    QSignalSpy enterSpy(w.cell, &CGUIBaseWidget::SignalDragEnterPrivate);
    QMimeData mime;

    // Qt hands moves to the widget that accepted the drag's enter
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.cell, &enter);
    QDragMoveEvent move(QPoint(12, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.cell, &move);
    QCOMPARE(moveSpy.count(), 1);
    QCOMPARE(leaveSpy.count(), 0);

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(w.cell, &leave);
    QCOMPARE(enterSpy.count(), 1);
    QCOMPARE(moveSpy.count(), 1);
    QCOMPARE(leaveSpy.count(), 1);
}

void tst_GUIBaseWidget::shouldHandADropOnWithTheParentPoint()
{
    // Given a cell at (30, 40) in its container, and a receiver that decides on the drop
    CellWindow w;
    QMimeData mime;
    mime.setText(QStringLiteral("camera 2"));
    QDropEvent* received = nullptr;
    QPoint receivedPoint;
    bool acceptIt = false;
    // The connection is direct, so the receiver runs inside sendEvent and can still change the
    // event's acceptance before the sender looks at it.
    connect(w.cell, &CGUIBaseWidget::SignalDropEventPrivate, w.cell, [&](QDropEvent* event, QPoint point) {
        received = event;
        receivedPoint = point;
        if (acceptIt)
            event->acceptProposedAction();
    });

    // When something dragged in is dropped at (5, 6) of the cell
    QDragEnterEvent enter(QPoint(5, 6), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.cell, &enter);
    QDropEvent drop(QPointF(5, 6), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Clears the accepted flag beforehand, so the later check shows that the cell did not accept
    // the drop on its own.
    drop.ignore();
    QCoreApplication::sendEvent(w.cell, &drop);

    // Then the receiver gets the event and the point in the container; the cell decides nothing
    QCOMPARE(received, &drop);
    // The cell's offset is added to the drop point: 30 + 5 = 35 and 40 + 6 = 46.
    QCOMPARE(receivedPoint, QPoint(35, 46));
    QVERIFY(!drop.isAccepted());

    acceptIt = true;
    // The first drop ended the drag and cleared Qt's drag target, so a new enter is needed before
    // the second drop can reach the cell.
    QCoreApplication::sendEvent(w.cell, &enter);
    QDropEvent second(QPointF(5, 6), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    second.ignore();
    QCoreApplication::sendEvent(w.cell, &second);
    QVERIFY(second.isAccepted());
}

void tst_GUIBaseWidget::shouldPaintTheBorderOfItsState_data()
{
    QTest::addColumn<bool>("allowDragDrop");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("trackWnd");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("border");

    // A draggable cell keeps its 2 outer pixels for the thick selected border.
    QTest::newRow("draggable, selected") << true << true << false << true << Uniform("SS-");
    // An unselected draggable cell leaves its outermost pixel unpainted and draws a one-pixel
    // border on the second.
    QTest::newRow("draggable, unselected") << true << true << false << false << Uniform("-U-");
    QTest::newRow("plain, selected") << false << true << false << true << Uniform("S--");
    QTest::newRow("plain, unselected") << false << true << false << false << Uniform("U--");
    // The selected flag is set here but has no effect, because the cell is not selectable:
    // tracking alone yields the unselected border.
    QTest::newRow("tracking, not selectable") << false << false << true << true << Uniform("U--");
    QTest::newRow("tracking, selectable") << true << true << true << true << Uniform("SS-");
    // Without either property no border is painted at all, even with the selected flag set.
    QTest::newRow("neither selectable nor tracking") << true << false << false << true << Uniform("---");
}

void tst_GUIBaseWidget::shouldPaintTheBorderOfItsState()
{
    QFETCH(bool, allowDragDrop);
    QFETCH(bool, selectable);
    QFETCH(bool, trackWnd);
    QFETCH(bool, selected);
    QFETCH(QString, border);

    CellWindow w(allowDragDrop, selectable, QSize(40, 30));
    w.cell->SetIsTrackWnd(trackWnd);
    w.cell->SetSelected(selected);
    QVERIFY(w.Exposed());
    // A grabbed image has device pixels. At a ratio of 2 the 40 x 30 cell would give 80 x 60
    // pixels, and the three sampled ones would no longer be three logical pixels.
    if (w.cell->devicePixelRatioF() > 1.0)
        QSKIP("The pixel rows assume a device pixel ratio of 1");

    const QImage image = w.cell->grab().toImage();

    QCOMPARE(BorderDump(image), border);
    QCOMPARE(PixelClass(image, 20, 15), '-');
}

void tst_GUIBaseWidget::shouldTakeBorderColoursFromAStyleSheet()
{
    FakeCell cell;
    cell.setStyleSheet(QStringLiteral("qproperty-m_color_selected_border_: rgb(1, 2, 3);"
                                      "qproperty-m_color_unselected_border_: rgb(4, 5, 6);"));
    // The qproperty values are applied when the style polishes the widget. That normally happens
    // on first show, and this cell is never shown.
    cell.ensurePolished();

    QCOMPARE(cell.GetSelectedBorderColor(), QColor(1, 2, 3));
    QCOMPARE(cell.GetUnSelectedBorderColor(), QColor(4, 5, 6));
}

void tst_GUIBaseWidget::shouldKeepOneAnimatorThatReportsFinishedMoves()
{
    // Given a cell's animator, made on first request and kept
    CellWindow w;
    CBaseItemAnimDirector director;
    CGeometryAnimator* animator = w.cell->GetAnimator(&director);
    QVERIFY(animator);
    // Later requests return the existing animator, and a null director does not make the cell drop
    // or replace it.
    QCOMPARE(w.cell->GetAnimator(&director), animator);
    QCOMPARE(w.cell->GetAnimator(nullptr), animator);
    QCOMPARE(animator->parent(), w.cell);

    // When it moves the cell directly
    animator->SetGeometry(QRect(10, 10, 50, 40));

    // Then the cell hears of the finished move once, on the next loop pass
    QCOMPARE(w.cell->geometry(), QRect(10, 10, 50, 40));
    // The geometry has already changed while the count is still 0, so the notification is queued
    // and not called from within the move.
    QCOMPARE(w.cell->AnimationFinishedCount(), 0);
    QTRY_COMPARE(w.cell->AnimationFinishedCount(), 1);
    // Gives a second, unwanted notification time to arrive before the count is checked again.
    QTest::qWait(20);
    QCOMPARE(w.cell->AnimationFinishedCount(), 1);

    // And the animator goes with the cell
    QPointer<CGeometryAnimator> guard(animator);
    // Deleting the child also takes it out of the window's child list, so the window does not
    // delete it again. The cell pointer in the fixture is stale from here on.
    delete w.cell;
    QVERIFY(!guard);
}

void tst_GUIBaseWidget::shouldBindItsAnimatorToANewDirector()
{
    CellWindow w;
    auto first = std::make_unique<CBaseItemAnimDirector>();
    first->SetAnimate(false);
    CGeometryAnimator* animator = w.cell->GetAnimator(first.get());
    // The first director is gone before the second is offered, so the existing animator has to
    // outlive one director and accept another.
    first.reset();

    CBaseItemAnimDirector second;
    second.SetAnimate(true);
    QCOMPARE(w.cell->GetAnimator(&second), animator);

    const QRect before = w.cell->geometry();
    animator->SetGeometry(QRect(5, 5, 100, 60));
    // Still at the old place right after the call, which shows that the move is animated. Without
    // the new binding the animator would have no director and would jump at once.
    QCOMPARE(w.cell->geometry(), before);
    QTRY_COMPARE_WITH_TIMEOUT(w.cell->geometry(), QRect(5, 5, 100, 60), 2000);
}

void tst_GUIBaseWidget::shouldLeaveNoDanglingItemInALayoutWhenDeleted()
{
    // Given a cell standing in its container's grid through its animated item
    QWidget container;
    auto* grid = new QGridLayout(&container);
    CBaseItemAnimDirector director;
    auto* cell = new FakeCell(&container);
    // The item wraps the cell together with the cell's own animator. The cell is then told about
    // its item, the link it needs for taking the item out of the grid when it is deleted.
    auto* item = new CAnimLayoutItem(cell, cell->GetAnimator(&director));
    cell->SetAnimLayoutItem(item);
    QCOMPARE(cell->GetAnimLayoutItem().data(), item);
    grid->addItem(item, 0, 0);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    // When the host deletes the cell
    delete cell;

    // Then the layout no longer holds its item and lays out safely
    QCOMPARE(grid->count(), 0);
    // A new size makes the grid lay out again, and activate runs that at once. An item left behind
    // would be used here after its cell was destroyed.
    container.resize(300, 200);
    grid->activate();
}

void tst_GUIBaseWidget::internalCellShouldNumberOnlyUnits()
{
    QWidget container;
    auto* unit = new CInternalWidget(&container, false);
    auto* edge = new CInternalWidget(&container, true);
    container.show();
    QCOMPARE(int(unit->WidgetTypes()), 1000);
    QVERIFY(!unit->AllowDragDrop());

    // The labels are looked up by object name, so renaming them in the widget classes breaks these
    // tests.
    auto* unitLabel = unit->findChild<QLabel*>(QStringLiteral("ptr_label_"));
    auto* edgeLabel = edge->findChild<QLabel*>(QStringLiteral("ptr_label_"));
    QVERIFY(unitLabel);
    QVERIFY(edgeLabel);
    QCOMPARE(unitLabel->size(), QSize(44, 44));
    // Visibility is asked relative to the cell, so the answer depends on the label's own hidden
    // state and not on whether the cell is on screen.
    QVERIFY(!unitLabel->isVisibleTo(unit));

    unit->SetTileNumber(7);
    edge->SetTileNumber(8);
    unit->ShowTileNumber(true);
    edge->ShowTileNumber(true);

    // The number is padded to two digits, so 7 reads "07". The edge cell gets a number and a show
    // request too, but keeps its label hidden.
    QCOMPARE(unitLabel->text(), QStringLiteral("07"));
    QVERIFY(unitLabel->isVisibleTo(unit));
    QVERIFY(!edgeLabel->isVisibleTo(edge));

    unit->ShowTileNumber(false);
    QVERIFY(!unitLabel->isVisibleTo(unit));
    unit->ClosePlayWnd();
    unit->resize(64, 36);
    // The pixmap is in device pixels: 64 x 36 at a ratio of 1, 128 x 72 at a ratio of 2.
    QCOMPARE(unit->GetWidgetPixmap().size(), QSize(64, 36) * unit->devicePixelRatioF());
}

void tst_GUIBaseWidget::silenceCellShouldShowZeroAndItsCloseButton()
{
    QWidget container;
    auto* cell = new CSilenceWidget(&container);
    container.show();
    QCOMPARE(int(cell->WidgetTypes()), 1001);
    QVERIFY(cell->AllowDragDrop());

    auto* label = cell->findChild<QLabel*>(QStringLiteral("ptr_title_label_"));
    auto* button = cell->findChild<QPushButton*>(QStringLiteral("ptr_close_button_"));
    QVERIFY(label);
    QVERIFY(button);
    // Unlike a plain cell, which starts at -1, a silence cell starts with tile number 0 and shows
    // it straight away.
    QCOMPARE(cell->GetTileNumber(), 0);
    QCOMPARE(label->text(), QStringLiteral("00"));
    QVERIFY(label->isVisibleTo(cell));
    QVERIFY(button->isVisibleTo(cell));
    QCOMPARE(button->size(), QSize(26, 26));

    cell->SetTileNumber(12);
    QCOMPARE(label->text(), QStringLiteral("12"));
    cell->ShowTileNumber(false);
    QVERIFY(!label->isVisibleTo(cell));
    cell->SetShutdownEnabled(false);
    QVERIFY(!button->isVisibleTo(cell));
    cell->SetShutdownEnabled(true);
    QVERIFY(button->isVisibleTo(cell));
}

void tst_GUIBaseWidget::silenceCellShouldSignalClosedThenRemovedOnAClick()
{
    // Given a silence cell at position index 3
    QWidget container;
    container.resize(400, 300);
    auto* cell = new CSilenceWidget(&container);
    cell->setGeometry(0, 0, 320, 180);
    // Written directly into the layout element, which is where the closed signal takes its index
    // from.
    cell->m_layoutElement.id = 3;
    QStringList order;
    connect(cell, &CSilenceWidget::SignalSilenceWidgetClosed, cell,
            [&order](int index) { order << QStringLiteral("closed %1").arg(index); });
    connect(cell, &CGUIBaseWidget::SignalRemoveWidget, cell, [&order]() { order << QStringLiteral("remove"); });
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    // When the user clicks its close button
    auto* button = cell->findChild<QPushButton*>(QStringLiteral("ptr_close_button_"));
    QVERIFY(button);
    QVERIFY(cell->rect().contains(button->geometry()));
    // QRect::right() is the last column inside the rectangle. In a cell 320 wide the button ends
    // at column 315, which leaves a gap of four columns.
    QCOMPARE(button->geometry().right(), cell->width() - 1 - 4);
    QTest::mouseClick(button, Qt::LeftButton);

    // Then it reports its index closed, then asks to be removed
    QCOMPARE(order, (QStringList { QStringLiteral("closed 3"), QStringLiteral("remove") }));
}

void tst_GUIBaseWidget::silenceCellShouldPaintItsDarkFillAndBorder()
{
    QWidget container;
    auto* cell = new CSilenceWidget(&container);
    cell->setGeometry(0, 0, 320, 180);
    cell->SetUnSelectedBorderColor(kUnselected);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    if (cell->devicePixelRatioF() > 1.0)
        QSKIP("The pixel rows assume a device pixel ratio of 1");

    const QImage image = cell->grab().toImage();

    // From the left edge inwards: an outer column in a darker grey, the unselected border on the
    // second column, then the fill. This is the layout of an unselected draggable cell.
    QCOMPARE(image.pixelColor(0, 90), QColor(26, 26, 26));
    QCOMPARE(image.pixelColor(1, 90), kUnselected);
    QCOMPARE(image.pixelColor(2, 90), QColor(34, 34, 34));
    // The same border mirrored on the right: column 318 is the second from the end of 320.
    QCOMPARE(image.pixelColor(318, 90), kUnselected);
    QCOMPARE(image.pixelColor(160, 150), QColor(34, 34, 34));
}

void tst_GUIBaseWidget::maskWidgetShouldDrawItemsOnItsUnitGrid()
{
    // Given a 260 x 160 mask on a 2 x 2 grid: units of 100 x 50 inside a 30-pixel margin
    QWidget container;
    auto* mask = new CMaskWidget(&container);
    mask->setGeometry(0, 0, 260, 160);
    container.show();
    QPixmap red(10, 10);
    red.fill(Qt::red);
    mask->m_nRowCount = 2;
    mask->m_nColumnCount = 2;
    // Indexes count from 0, so this is the lower right unit. It starts at 30 + 100 = 130 and 30 +
    // 50 = 80; the item keeps the unit's 100 x 50 size but is drawn two pixels further right and
    // down.
    mask->AddMaskItem(1, 1, 1, 1, red);

    const QImage image = mask->grab().toImage();

    // Then the item covers (132, 82) to (231, 131), at 0.8 opacity over the background
    const QColor background = image.pixelColor(60, 50);
    // Red at 0.8 over the background: with a background level of 240 the red channel is 204 + 48 =
    // 252 and the other two are 48. The comparison allows a difference of 2 per channel for
    // rounding in the painter.
    const QColor blended(qRound(0.8 * 255 + 0.2 * background.red()), qRound(0.2 * background.green()),
                         qRound(0.2 * background.blue()));
    const auto isItem = [&](int x, int y) {
        const QColor color = image.pixelColor(x, y);
        return qAbs(color.red() - blended.red()) <= 2 && qAbs(color.green() - blended.green()) <= 2
            && qAbs(color.blue() - blended.blue()) <= 2;
    };
    QVERIFY2(isItem(132, 82), qPrintable(image.pixelColor(132, 82).name()));
    QVERIFY(isItem(231, 131));
    // One pixel beyond the left, right and top edges must be plain background, which pins down
    // both the position and the size of the item.
    QCOMPARE(image.pixelColor(131, 82), background);
    QCOMPARE(image.pixelColor(232, 131), background);
    QCOMPARE(image.pixelColor(132, 81), background);

    // And clearing removes grid, items and label content
    mask->setText(QStringLiteral("hint"));
    mask->ClearMaskItems();
    QCOMPARE(mask->m_nRowCount, 0);
    QCOMPARE(mask->m_nColumnCount, 0);
    QVERIFY(mask->m_listMaskItems.isEmpty());
    QCOMPARE(mask->text(), QString());
}

void tst_GUIBaseWidget::maskWidgetShouldDrawOnlyItsLabelContentWithoutGrid()
{
    QWidget container;
    auto* mask = new CMaskWidget(&container);
    mask->setGeometry(0, 0, 260, 160);
    // Stretches the 4 x 4 pixmap over the whole label, so the sampled point is blue wherever it
    // lies.
    mask->setScaledContents(true);
    QPixmap blue(4, 4);
    blue.fill(Qt::blue);
    mask->setPixmap(blue);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    // One zero count is enough to mean that there is no grid, even though the column count is set
    // and an item is present.
    mask->m_nRowCount = 0;
    mask->m_nColumnCount = 2;
    mask->AddMaskItem(1, 1, 1, 1, red);
    container.show();

    const QImage image = mask->grab().toImage();

    // On a 2 x 2 grid this point would fall inside the item, so pure blue shows that the item was
    // skipped.
    QCOMPARE(image.pixelColor(150, 100), QColor(Qt::blue));
}

QTEST_MAIN(tst_GUIBaseWidget)
#include "tst_GUIBaseWidget.moc"
