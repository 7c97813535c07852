#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "FakeCell.h"
#include "LayoutXmlFixture.h"
#include "PlatformNoise.h"
#include "WidgetLayout/GeometryAnimator_p.h"
#include "WidgetLayout/InternalWidget.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/SilenceWidget.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(Qt::LayoutDirection)

namespace {

using SplitType = struSplitTypeData::SplitType;

// A run of the geometry animator, plus slack for a loaded machine.
constexpr int kMoveTimeoutMs = 300 + 2000;

using LayoutXmlFixture::Unit;

// One ElementConfig whose cells take the ids 0, 1, 2 ... in order.
QString LayoutEntry(int type, int rows, int columns, const QVector<Unit>& units)
{
    return LayoutXmlFixture::ElementConfigXml(QStringLiteral("Split %1").arg(type), type, rows, columns, units);
}

QVector<Unit> UnitGrid(int rows, int columns)
{
    QVector<Unit> units;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            units.append({r, c, 1, 1});
    }
    return units;
}

// A custom layout string of rows x columns single units.
QString GridXml(int rows, int columns)
{
    return QStringLiteral("<Config>%1</Config>").arg(LayoutEntry(200, rows, columns, UnitGrid(rows, columns)));
}

// "id@row,column rowSpanxcolumnSpan" of every cell, in list order.
QString Places(const QList<CGUIBaseWidget*>& cells)
{
    QStringList out;
    for (const CGUIBaseWidget* cell : cells) {
        const struLayoutElementData& e = cell->m_layoutElement;
        out << QStringLiteral("%1@%2,%3 %4x%5").arg(e.id).arg(e.row).arg(e.column).arg(e.rowSpan).arg(e.columnSpan);
    }
    return out.join(QStringLiteral("; "));
}

QString Place(const CGUIBaseWidget* cell)
{
    return Places({const_cast<CGUIBaseWidget*>(cell)});
}

// "id:tile" of every shown cell by position index.
QString Numbers(CAnimaWidgetLayoutMgr& manager)
{
    QStringList out;
    for (const CGUIBaseWidget* cell : manager.GetAllVisibleWidgets())
        out << QStringLiteral("%1:%2").arg(cell->m_layoutElement.id).arg(cell->GetTileNumber());
    return out.join(QLatin1Char(' '));
}

QList<CGUIBaseWidget*> AsCells(const QList<FakeCell*>& cells)
{
    QList<CGUIBaseWidget*> out;
    for (FakeCell* cell : cells)
        out << cell;
    return out;
}

// A shown container with the manager on it, host cells, optionally a map cell, and a layout file
// of standard splits: 1 (1 x 1), 2 (2 x 2), 3 (3 x 3 with a 2 x 2 cell), 4 (3 x 3), 8 (4 x 4),
// 17 (8 x 8), 9 (no cells) and 512 (2 x 2).
class Fixture
{
public:
    explicit Fixture(int hostCells, bool withMap = false, QSize size = QSize(1600, 900),
                     Qt::LayoutDirection direction = Qt::LeftToRight)
        : container(new QWidget)
    {
        container->setLayoutDirection(direction);
        container->resize(size);
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        for (int i = 0; i < hostCells; ++i)
            hosts << new FakeCell(container.get());
        if (withMap)
            map = new FakeCell(container.get(), WIDGET_TYPE_MAP);
        QVERIFY(dir.isValid());
        layoutFile = dir.filePath(QStringLiteral("layouts.xml"));
        QFile file(layoutFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        const QString entries = LayoutEntry(1, 1, 1, UnitGrid(1, 1)) + LayoutEntry(2, 2, 2, UnitGrid(2, 2))
                                + LayoutEntry(3, 3, 3,
                                              {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1},
                                               {2, 2, 1, 1}})
                                + LayoutEntry(4, 3, 3, UnitGrid(3, 3)) + LayoutEntry(8, 4, 4, UnitGrid(4, 4))
                                + LayoutEntry(17, 8, 8, UnitGrid(8, 8)) + LayoutEntry(9, 1, 1, {})
                                + LayoutEntry(512, 2, 2, UnitGrid(2, 2));
        file.write(QStringLiteral("<Config>%1</Config>").arg(entries).toUtf8());
        file.close();
        QList<CGUIBaseWidget*> cells = AsCells(hosts);
        if (map)
            cells << map;
        QVERIFY(manager.Init(container.get(), {layoutFile}, cells));
    }

    // Lays out now, as the event loop would.
    void Settle()
    {
        if (QLayout* layout = container->layout())
            layout->activate();
    }

    // Shows the first `count` host cells in the standard split `type`.
    void ShowHosts(SplitType type, int count)
    {
        manager.SetPreSplit(type);
        QVERIFY(manager.AddWidgetToDisplay(AsCells(hosts.mid(0, count)), {}, false, true));
        Settle();
    }

    QList<CSilenceWidget*> Pool() const { return container->findChildren<CSilenceWidget*>(); }

    QGridLayout* Grid() const { return qobject_cast<QGridLayout*>(container->layout()); }

    std::unique_ptr<QWidget> container;
    QList<FakeCell*> hosts;
    FakeCell* map = nullptr;
    QTemporaryDir dir;
    QString layoutFile;
    CAnimaWidgetLayoutMgr manager;
};

} // namespace

class tst_AnimaWidgetLayoutMgr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldRefuseNullContainer();
    void shouldComputeUnitSizeAndEdgeStrips_data();
    void shouldComputeUnitSizeAndEdgeStrips();
    void shouldMirrorCellRectanglesRightToLeft();
    void shouldNumberPositionsAndTilesAroundMap_data();
    void shouldNumberPositionsAndTilesAroundMap();
    void shouldNotRenumberWhenNothingMoved();
    void shouldKeepShownHostCellsFirstWhenSwitchingSplits();
    void shouldKeepThreeHostCellsBesideMapInFourCellSplit();
    void shouldCloseAllHostCellsForLayoutWithoutCells();
    void shouldTurnChangedStandardLayoutIntoCustomOnce();
    void shouldSwitchOffDraggingForHotZoneSplit();
    void shouldShowCustomLayoutWithEmptyUnits();
    void shouldRefuseInvalidLayouts();
    void shouldMaximiseAndRestore();
    void shouldKeepMaximisedPictureOnContainerResize();
    void shouldSendBackMaximisedCellFromOutsideLayout_data();
    void shouldSendBackMaximisedCellFromOutsideLayout();
    void shouldLetWindowContainerShrinkBelowCells();
    void shouldPutMapInPlaceOfCellWithItsIndex();
    void shouldBuildGridAroundMap_data();
    void shouldBuildGridAroundMap();
    void shouldCloseMapModeWithoutAdaptiveSignal();
    void shouldRefuseMapModeWithoutMap();
    void shouldCloseAllPlayWnds_data();
    void shouldCloseAllPlayWnds();
    void shouldRoundTripGetXml();
    void shouldCropCustomLayoutToChosenCells_data();
    void shouldCropCustomLayoutToChosenCells();
    void shouldAddCellIntoFirstIdlePlace();
    void shouldReplaceHostCellWithSameIndex();
    void shouldGrowGridForLargestUnits();
    void shouldRefuseCellsThatFindNoPlace();
    void shouldSwitchMapModeOnWhenMapIsAdded();
    void shouldIgnoreNullAndForeignCells();
    void shouldKeepShownCellWhenAddedAgain();
    void shouldDeleteCellClosedByItsButton();
    void shouldAnswerCellQueries();
    void shouldFindNeighbours();
    void shouldShowTileNumbersAndCloseButtonsOnCells();
    void shouldAnimateRelayout();
    void shouldForgetDeletedCells();
    void shouldEndMapModeWhenMapIsDeleted();
    void shouldLeaveEarlierContainerOnSecondInit();
    void shouldSurviveContainerDeletedFirst();
    void shouldLeaveCellsWhenDestroyed();
};

void tst_AnimaWidgetLayoutMgr::initTestCase()
{
    DropPlatformNoise();
}

void tst_AnimaWidgetLayoutMgr::init()
{
    // Pixel geometry is asserted right after each relayout; shouldAnimateRelayout turns it back on.
    SetGeometryAnimationSuppressed(true);
}

void tst_AnimaWidgetLayoutMgr::cleanup()
{
    SetGeometryAnimationSuppressed(false);
}

void tst_AnimaWidgetLayoutMgr::shouldRefuseNullContainer()
{
    CAnimaWidgetLayoutMgr manager;
    QVERIFY(!manager.Init(nullptr, {}, {}));
    QCOMPARE(manager.GetVisiableWidgetCount(true), 0);
    QCOMPARE(manager.GetSplitType(), struSplitTypeData::SPLIT_CUSTOM);
    QCOMPARE(manager.GetXml(), QString());
}

void tst_AnimaWidgetLayoutMgr::shouldComputeUnitSizeAndEdgeStrips_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("unitWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<int>("spareWidth");
    QTest::addColumn<int>("spareHeight");

    // uw = 499, uh = 280 overflows the height: uh = 249, uw = 442, ew = 1000 - 1 - 884.
    QTest::newRow("1000x500 2x2 spacing 1") << QSize(1000, 500) << 2 << 2 << 1 << Qt::LeftToRight << 442 << 249
                                            << 115 << 0;
    QTest::newRow("1000x500 2x2 spacing 1 rtl") << QSize(1000, 500) << 2 << 2 << 1 << Qt::RightToLeft << 442
                                                << 249 << 115 << 0;
    // 2 x 160 + 1 wide, 2 x 90 + 1 high: no space left.
    QTest::newRow("exact fit") << QSize(321, 181) << 2 << 2 << 1 << Qt::LeftToRight << 160 << 90 << 0 << 0;
    QTest::newRow("tall container") << QSize(400, 800) << 2 << 2 << 1 << Qt::LeftToRight << 199 << 111 << 0 << 577;
    QTest::newRow("empty grid as one unit") << QSize(1000, 500) << 0 << 0 << 1 << Qt::LeftToRight << 888 << 500
                                            << 112 << 0;
    QTest::newRow("3x3 spacing 0") << QSize(960, 540) << 3 << 3 << 0 << Qt::LeftToRight << 320 << 180 << 0 << 0;
    QTest::newRow("8x8 spacing 2") << QSize(1600, 900) << 8 << 8 << 2 << Qt::RightToLeft << 195 << 110 << 26 << 0;
    QTest::newRow("1x4 wide strip") << QSize(1000, 300) << 1 << 4 << 1 << Qt::LeftToRight << 249 << 140 << 0
                                    << 160;
}

void tst_AnimaWidgetLayoutMgr::shouldComputeUnitSizeAndEdgeStrips()
{
    QFETCH(QSize, size);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, spacing);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, unitWidth);
    QFETCH(int, unitHeight);
    QFETCH(int, spareWidth);
    QFETCH(int, spareHeight);

    // Given a container of that size and a grid of single units
    Fixture f(0, false, size, direction);
    f.manager.SetLayoutSpacer(spacing);
    if (rows > 0)
        QVERIFY(f.manager.SetXml(GridXml(rows, columns)));
    else
        QVERIFY(f.manager.SetScale(16, 9));
    f.Settle();

    // Then the unit size is the largest 16:9 that fits, and the rest goes to one pair of strips
    int uw = -1, uh = -1, ew = -1, eh = -1;
    f.manager.GetUnitWidgetSize(uw, uh, ew, eh);
    QCOMPARE(QVector<int>({uw, uh, ew, eh}), QVector<int>({unitWidth, unitHeight, spareWidth, spareHeight}));

    QGridLayout* grid = f.Grid();
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), spacing);
    const QList<CInternalWidget*> internal = f.container->findChildren<CInternalWidget*>();
    QList<CInternalWidget*> strips;
    for (int i = 0; i < grid->count(); ++i) {
        auto* cell = qobject_cast<CInternalWidget*>(grid->itemAt(i)->widget());
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        const bool edge = (spareHeight > 0 && (r == 0 || r == rows + 1)) || (spareWidth > 0 && (c == 0 || c == columns + 1));
        if (cell && edge)
            strips << cell;
    }
    if (spareWidth > 0) {
        QCOMPARE(strips.size(), 2);
        QCOMPARE(grid->columnStretch(0), (spareWidth + 1) / 2);
        QCOMPARE(grid->columnStretch(columns + 1), (spareWidth + 1) / 2);
        for (int c = 1; c <= columns; ++c)
            QCOMPARE(grid->columnStretch(c), unitWidth);
        for (int r = 0; r < rows; ++r)
            QCOMPARE(grid->rowStretch(r), unitHeight);
    } else if (spareHeight > 0) {
        QCOMPARE(strips.size(), 2);
        QCOMPARE(grid->rowStretch(0), (spareHeight + 1) / 2);
        QCOMPARE(grid->rowStretch(rows + 1), (spareHeight + 1) / 2);
        for (int r = 1; r <= rows; ++r)
            QCOMPARE(grid->rowStretch(r), unitHeight);
        for (int c = 0; c < columns; ++c)
            QCOMPARE(grid->columnStretch(c), unitWidth);
    } else {
        QVERIFY(strips.isEmpty());
        for (int r = 0; r < rows; ++r)
            QCOMPARE(grid->rowStretch(r), unitHeight);
    }
    for (CInternalWidget* strip : qAsConst(strips))
        QVERIFY(strip->isVisible());
    // Two strips and 64 units, of which the grid shows rows x columns; a strip not placed is hidden.
    QCOMPARE(internal.size(), 66);
    int visible = 0;
    for (CInternalWidget* cell : internal)
        visible += cell->isVisible() ? 1 : 0;
    QCOMPARE(visible, rows * columns + strips.size());
}

void tst_AnimaWidgetLayoutMgr::shouldMirrorCellRectanglesRightToLeft()
{
    // Given the same 2 x 2 split with a 2 x 2 cell in both reading directions
    Fixture ltr(6, false, QSize(1000, 500), Qt::LeftToRight);
    Fixture rtl(6, false, QSize(1000, 500), Qt::RightToLeft);
    ltr.ShowHosts(SplitType(3), 6);
    rtl.ShowHosts(SplitType(3), 6);

    int uw, uh, ew, eh;
    ltr.manager.GetUnitWidgetSize(uw, uh, ew, eh);
    for (int i = 0; i < 6; ++i) {
        const QRect left = ltr.hosts.at(i)->geometry();
        const QRect right = rtl.hosts.at(i)->geometry();
        // Then each cell is the mirror image of the other within the container
        QCOMPARE(rtl.hosts.at(i)->m_layoutElement.id, ltr.hosts.at(i)->m_layoutElement.id);
        QCOMPARE(right, QRect(1000 - left.x() - left.width(), left.y(), left.width(), left.height()));
        // and covers its units of the 16:9 raster, give or take the layout's rounding
        const struLayoutElementData& e = ltr.hosts.at(i)->m_layoutElement;
        const QRect expected((uw + 1) * e.column + ew / 2, (uh + 1) * e.row + eh / 2,
                             e.columnSpan * uw + (e.columnSpan - 1), e.rowSpan * uh + (e.rowSpan - 1));
        QVERIFY2(qAbs(left.x() - expected.x()) <= 3 && qAbs(left.width() - expected.width()) <= 4
                     && qAbs(left.y() - expected.y()) <= 3 && qAbs(left.height() - expected.height()) <= 4,
                 qPrintable(QStringLiteral("cell %1: %2,%3 %4x%5 vs %6,%7 %8x%9")
                                .arg(i)
                                .arg(left.x())
                                .arg(left.y())
                                .arg(left.width())
                                .arg(left.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
    }
    // The large cell is the first one, top left; right to left it is top right.
    QCOMPARE(Place(ltr.hosts.at(0)), QStringLiteral("0@0,0 2x2"));
    QVERIFY(rtl.hosts.at(0)->geometry().right() > 900);
}

void tst_AnimaWidgetLayoutMgr::shouldNumberPositionsAndTilesAroundMap_data()
{
    QTest::addColumn<int>("mapIndex");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<int>("mapPosition");

    QTest::newRow("no map") << -2 << QStringLiteral("0:1 1:2 2:3 3:4") << -1;
    QTest::newRow("map at 0") << 0 << QStringLiteral("1:1 2:2 3:3") << 0;
    QTest::newRow("map at 2") << 2 << QStringLiteral("0:1 1:2 3:3") << 2;
}

void tst_AnimaWidgetLayoutMgr::shouldNumberPositionsAndTilesAroundMap()
{
    QFETCH(int, mapIndex);
    QFETCH(QString, numbers);
    QFETCH(int, mapPosition);

    // Given three host cells and one idle cell in a 2 x 2 split
    Fixture f(3, true);
    f.ShowHosts(SplitType(2), 3);
    QCOMPARE(Numbers(f.manager), QStringLiteral("0:1 1:2 2:3 3:4"));

    // When the map takes the place with its index
    if (mapIndex >= 0) {
        f.map->m_layoutElement.id = mapIndex;
        QVERIFY(f.manager.OpenMapWidget());
    }

    // Then positions run over every cell and tile numbers skip the map
    QCOMPARE(Numbers(f.manager), numbers);
    QCOMPARE(f.manager.GetMapWidgetIndex(), mapPosition);
    if (mapIndex >= 0) {
        QCOMPARE(f.map->GetTileNumber(), -1);
        QCOMPARE(f.hosts.at(mapIndex)->CloseCount(), 1);
        QCOMPARE(f.hosts.at(mapIndex)->m_layoutElement.id, -1);
    }
}

void tst_AnimaWidgetLayoutMgr::shouldNotRenumberWhenNothingMoved()
{
    Fixture f(4);
    f.ShowHosts(SplitType(2), 4);
    QSignalSpy positions(f.hosts.at(2), &CGUIBaseWidget::SignalPositionChanged);
    QSignalSpy tiles(f.hosts.at(2), &CGUIBaseWidget::SignalTileNumberChanged);
    QSignalSpy changed(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetLayoutChanged);
    QSignalSpy background(&f.manager, &CAnimaWidgetLayoutMgr::SignalSetBackgroundVisible);

    // When the container is resized, the same layout is laid out again
    f.container->resize(1200, 700);

    // The signals come once Qt has finished the resize
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(background.count(), 1);
    QCOMPARE(background.at(0).at(0).toBool(), false);
    QCOMPARE(positions.count(), 0);
    QCOMPARE(tiles.count(), 0);
    QCOMPARE(f.container->property("relayout_exec_deep").toInt(), 0);
}

void tst_AnimaWidgetLayoutMgr::shouldKeepShownHostCellsFirstWhenSwitchingSplits()
{
    // Given five host cells shown in a 3 x 3 split with four idle cells
    Fixture f(5);
    f.ShowHosts(SplitType(4), 5);
    QCOMPARE(f.manager.GetSplitType(), SplitType(4));
    QCOMPARE(f.Pool().size(), 9);
    QCOMPARE(Places(f.manager.GetAllVisiblePlaySilenceWidgets()),
             QStringLiteral("0@0,0 1x1; 1@0,1 1x1; 2@0,2 1x1; 3@1,0 1x1; 4@1,1 1x1; "
                            "5@1,2 1x1; 6@2,0 1x1; 7@2,1 1x1; 8@2,2 1x1"));
    QSignalSpy closedIdle(&f.manager, &CAnimaWidgetLayoutMgr::SignalSilenceWidgetClosed);

    // When switching to four places
    f.manager.SetPreSplit(SplitType(2));
    f.Settle();

    // Then the four lowest host cells keep their order, the fifth is closed
    QCOMPARE(f.manager.GetSplitType(), SplitType(2));
    QCOMPARE(f.manager.GetAllVisiablePlayWidgets(), AsCells(f.hosts.mid(0, 4)));
    QCOMPARE(Places(AsCells(f.hosts)), QStringLiteral("0@0,0 1x1; 1@0,1 1x1; 2@1,0 1x1; 3@1,1 1x1; -1@-1,-1 -1x-1"));
    QCOMPARE(f.hosts.at(4)->CloseCount(), 1);
    QVERIFY(!f.hosts.at(4)->isVisible());
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 4);
    // the four idle cells left over were closed, and so were the four the host cells replaced
    QCOMPARE(closedIdle.count(), 8);

    // When switching to nine places again
    f.manager.SetPreSplit(SplitType(4));
    f.Settle();

    // Then the host cells come first and idle cells from the pool fill the rest
    QCOMPARE(f.Pool().size(), 9);
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(false), 4);
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 9);
    const QList<CGUIBaseWidget*> shown = f.manager.GetAllVisiblePlaySilenceWidgets();
    QCOMPARE(shown.mid(0, 4), AsCells(f.hosts.mid(0, 4)));
    for (CGUIBaseWidget* idle : shown.mid(4)) {
        QCOMPARE(idle->WidgetTypes(), WIDGET_TYPE_SILENCE);
        QVERIFY(idle->isVisible());
    }
    QCOMPARE(Numbers(f.manager), QStringLiteral("0:1 1:2 2:3 3:4 4:5 5:6 6:7 7:8 8:9"));
}

void tst_AnimaWidgetLayoutMgr::shouldKeepThreeHostCellsBesideMapInFourCellSplit()
{
    Fixture f(5, true);
    f.ShowHosts(SplitType(4), 5);
    f.map->m_layoutElement.id = 8;
    QVERIFY(f.manager.OpenMapWidget());

    f.manager.SetPreSplit(SplitType(2));
    f.Settle();

    // The map takes the first place, three host cells the others
    QCOMPARE(f.manager.GetMapWidgetIndex(), 0);
    QCOMPARE(Place(f.map), QStringLiteral("0@0,0 1x1"));
    QCOMPARE(f.manager.GetAllVisiablePlayWidgets(), AsCells(f.hosts.mid(0, 3)));
    QCOMPARE(f.hosts.at(3)->CloseCount(), 1);
    QCOMPARE(f.hosts.at(4)->CloseCount(), 1);
    QCOMPARE(f.manager.GetVisiableWidgetCount(true), 4);
}

void tst_AnimaWidgetLayoutMgr::shouldCloseAllHostCellsForLayoutWithoutCells()
{
    Fixture f(2);
    f.ShowHosts(SplitType(2), 2);

    f.manager.SetPreSplit(SplitType(9));

    QCOMPARE(f.manager.GetVisiableWidgetCount(true), 0);
    QCOMPARE(f.hosts.at(0)->CloseCount(), 1);
    QCOMPARE(f.hosts.at(1)->CloseCount(), 1);
    QVERIFY(!f.hosts.at(0)->isVisible());
}

void tst_AnimaWidgetLayoutMgr::shouldTurnChangedStandardLayoutIntoCustomOnce()
{
    // Given a full 2 x 2 split of host cells
    Fixture f(5);
    f.ShowHosts(SplitType(2), 4);
    QCOMPARE(f.manager.GetSplitType(), SplitType(2));
    QSignalSpy changed(&f.manager, &CAnimaWidgetLayoutMgr::SignalChangeSplitType);

    // When a fifth cell grows the grid
    QVERIFY(f.manager.AddWidgetToDisplay(f.hosts.at(4), false));

    // Then the layout is custom, announced once
    QCOMPARE(f.manager.GetSplitType(), struSplitTypeData::SPLIT_CUSTOM);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 200);
    QCOMPARE(changed.at(0).at(1).toString(), QString());
    f.container->resize(1500, 800);
    QCOMPARE(changed.count(), 1);

    // Back to a standard split: the five host cells first, in their order (the fifth was third
    // in the 2 x 3 grid), idle cells after them
    f.manager.SetPreSplit(SplitType(4));
    QCOMPARE(f.manager.GetSplitType(), SplitType(4));
    QCOMPARE(Places(AsCells(f.hosts)),
             QStringLiteral("0@0,0 1x1; 1@0,1 1x1; 3@1,0 1x1; 4@1,1 1x1; 2@0,2 1x1"));
    const QList<CGUIBaseWidget*> shown = f.manager.GetAllVisiblePlaySilenceWidgets();
    QCOMPARE(shown.size(), 9);
    for (CGUIBaseWidget* idle : shown.mid(5))
        QCOMPARE(idle->WidgetTypes(), WIDGET_TYPE_SILENCE);
    QCOMPARE(changed.count(), 1);
}

void tst_AnimaWidgetLayoutMgr::shouldSwitchOffDraggingForHotZoneSplit()
{
    Fixture f(2);
    f.ShowHosts(SplitType(2), 2);
    QVERIFY(f.hosts.at(0)->AllowDragDrop());

    f.manager.SetHotZoneSplit(struSplitTypeData::SPLIT_HOT_ZONE);

    QCOMPARE(f.manager.GetSplitType(), struSplitTypeData::SPLIT_HOT_ZONE);
    for (CGUIBaseWidget* cell : f.manager.GetAllVisibleWidgets())
        QVERIFY(!cell->AllowDragDrop());
}

void tst_AnimaWidgetLayoutMgr::shouldShowCustomLayoutWithEmptyUnits()
{
    Fixture f(2);
    f.ShowHosts(SplitType(2), 2);
    const QString xml = QStringLiteral("<Config>%1</Config>")
                            .arg(LayoutEntry(4, 2, 3, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}}));

    QVERIFY(f.manager.SetXml(xml));
    f.Settle();

    // The units take the shapes of the layout; host cells are not touched
    const QList<CGUIBaseWidget*> shown = f.manager.GetAllVisibleWidgets();
    QCOMPARE(Places(shown), QStringLiteral("0@0,0 2x2; 1@0,2 1x1; 2@1,2 1x1"));
    for (CGUIBaseWidget* cell : shown)
        QCOMPARE(cell->WidgetTypes(), WIDGET_TYPE_INTERNAL);
    QCOMPARE(f.manager.GetSplitType(), struSplitTypeData::SPLIT_CUSTOM);
    QCOMPARE(f.hosts.at(0)->CloseCount(), 0);
}

void tst_AnimaWidgetLayoutMgr::shouldRefuseInvalidLayouts()
{
    Fixture f(1);
    f.ShowHosts(SplitType(2), 1);
    const QString before = Numbers(f.manager);

    QVERIFY(!f.manager.SetXml(QStringLiteral("<Config><ElementConfig>")));
    QVERIFY(!f.manager.SetXml(SplitType(77)));
    f.manager.SetPreSplit(SplitType(77));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Layout .* ignored: 9 rows")));
    QVERIFY(!f.manager.SetXml(GridXml(9, 1)));

    QCOMPARE(Numbers(f.manager), before);
    QCOMPARE(f.manager.GetSplitType(), SplitType(2));
}

void tst_AnimaWidgetLayoutMgr::shouldMaximiseAndRestore()
{
    Fixture f(4, false, QSize(1000, 500));
    f.ShowHosts(SplitType(2), 4);
    const QRect normal = f.hosts.at(1)->geometry();
    QSignalSpy maximised(&f.manager, &CAnimaWidgetLayoutMgr::SignalShowMaximized);
    QSignalSpy restored(&f.manager, &CAnimaWidgetLayoutMgr::SignalShowNormal);

    // When one cell is maximised
    f.manager.ShowMaximized(f.hosts.at(1));
    f.Settle();

    // Then it alone fills the largest 16:9 rectangle, centred
    QCOMPARE(maximised.count(), 1);
    QVERIFY(f.manager.Maximized(f.hosts.at(1)));
    QVERIFY(!f.hosts.at(0)->isVisible());
    QVERIFY(!f.hosts.at(3)->isVisible());
    const QRect big = f.hosts.at(1)->geometry();
    // 888 x 500 less the layout's margin, shared with the strips by stretch
    QVERIFY2(qAbs(big.width() - 888) <= 6 && big.height() == 498 && qAbs(big.center().x() - 500) <= 2,
             qPrintable(QStringLiteral("%1 %2").arg(big.width()).arg(big.height())));
    int cellUnits = 0, allUnits = 0;
    QVERIFY(f.manager.GetWidgetScale(f.hosts.at(1), cellUnits, allUnits));
    QCOMPARE(qMakePair(cellUnits, allUnits), qMakePair(1, 1));

    // When restored
    f.manager.ShowNormal();
    f.Settle();

    // Then every cell is back and the host hears of it twice
    QCOMPARE(restored.count(), 2);
    QVERIFY(!f.manager.Maximized(f.hosts.at(1)));
    for (FakeCell* cell : qAsConst(f.hosts))
        QVERIFY(cell->isVisible());
    QCOMPARE(f.hosts.at(1)->geometry(), normal);
    QVERIFY(f.manager.GetWidgetScale(f.hosts.at(1), cellUnits, allUnits));
    QCOMPARE(qMakePair(cellUnits, allUnits), qMakePair(1, 4));

    // A null cell is not maximised
    f.manager.ShowMaximized(nullptr);
    QCOMPARE(maximised.count(), 1);
}

void tst_AnimaWidgetLayoutMgr::shouldKeepMaximisedPictureOnContainerResize()
{
    Fixture f(4, false, QSize(1000, 500));
    f.ShowHosts(SplitType(2), 4);
    f.manager.ShowMaximized(f.hosts.at(2));
    QSignalSpy restored(&f.manager, &CAnimaWidgetLayoutMgr::SignalShowNormal);

    f.container->resize(1600, 900);
    f.Settle();

    QCOMPARE(restored.count(), 0);
    QVERIFY(f.manager.Maximized(f.hosts.at(2)));
    QVERIFY(!f.hosts.at(0)->isVisible());
    QVERIFY(qAbs(f.hosts.at(2)->width() - 1598) <= 3);
}

void tst_AnimaWidgetLayoutMgr::shouldSendBackMaximisedCellFromOutsideLayout_data()
{
    QTest::addColumn<bool>("map");
    QTest::newRow("host cell not shown") << false;
    QTest::newRow("map cell outside map mode") << true;
}

void tst_AnimaWidgetLayoutMgr::shouldSendBackMaximisedCellFromOutsideLayout()
{
    QFETCH(bool, map);
    Fixture f(5, true, QSize(1000, 500));
    f.ShowHosts(SplitType(2), 4);
    const QRect normal = f.hosts.at(0)->geometry();
    CGUIBaseWidget* outside = map ? static_cast<CGUIBaseWidget*>(f.map) : f.hosts.at(4);

    // When a cell that has no place in the layout is maximised, then restored
    f.manager.ShowMaximized(outside);
    f.Settle();
    QVERIFY(f.manager.Maximized(outside));
    f.manager.ShowNormal();
    f.Settle();

    // Then it is hidden again and the grid takes the clicks
    QVERIFY(!outside->isVisible());
    QVERIFY(!f.manager.Maximized(outside));
    QCOMPARE(f.hosts.at(0)->geometry(), normal);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(f.hosts.at(i)->isVisible());
        const QPoint centre = f.hosts.at(i)->geometry().center();
        QWidget* hit = f.container->childAt(centre);
        QVERIFY2(hit == f.hosts.at(i) || f.hosts.at(i)->isAncestorOf(hit), qPrintable(QString::number(i)));
    }
}

void tst_AnimaWidgetLayoutMgr::shouldLetWindowContainerShrinkBelowCells()
{
    // A window container of an 8 x 8 layout shrunk far below its cells' minimum size
    Fixture f(4);
    f.ShowHosts(SplitType(17), 4);
    f.container->resize(120, 90);
    f.Settle();

    // keeps the size it was given; the cells still fill their places
    QCOMPARE(f.container->size(), QSize(120, 90));
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 64);
    QVERIFY(f.hosts.at(0)->isVisible());
    f.container->resize(1600, 900);
    f.Settle();
    QVERIFY(f.container->rect().contains(f.hosts.at(3)->geometry()));
}

void tst_AnimaWidgetLayoutMgr::shouldPutMapInPlaceOfCellWithItsIndex()
{
    // Given a 3 x 3 split with a 2 x 2 cell and five more
    Fixture f(6, true);
    f.ShowHosts(SplitType(3), 6);
    f.map->m_layoutElement.id = 0;
    QSignalSpy end(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);

    QVERIFY(f.manager.OpenMapWidget());

    // Then the map takes exactly that place, the cell is closed, the rest stays
    QCOMPARE(Place(f.map), QStringLiteral("0@0,0 2x2"));
    QCOMPARE(f.hosts.at(0)->CloseCount(), 1);
    QVERIFY(!f.hosts.at(0)->isVisible());
    QVERIFY(f.map->isVisible());
    QCOMPARE(Places(AsCells(f.hosts.mid(1))),
             QStringLiteral("1@0,2 1x1; 2@1,2 1x1; 3@2,0 1x1; 4@2,1 1x1; 5@2,2 1x1"));
    QCOMPARE(end.count(), 1);

    // A second call changes nothing
    QVERIFY(f.manager.OpenMapWidget());
    QCOMPARE(end.count(), 1);
}

void tst_AnimaWidgetLayoutMgr::shouldBuildGridAroundMap_data()
{
    QTest::addColumn<int>("hostCells");
    QTest::addColumn<int>("idleCells");
    QTest::addColumn<QString>("mapPlace");
    QTest::addColumn<QString>("cellPlaces");
    QTest::addColumn<int>("units");

    QTest::newRow("no cells") << 0 << 0 << QStringLiteral("0@0,0 1x1") << QString() << 0;
    QTest::newRow("one cell") << 1 << 0 << QStringLiteral("0@0,0 1x1") << QStringLiteral("1@0,1 1x1") << 0;
    QTest::newRow("three cells") << 3 << 0 << QStringLiteral("0@0,0 3x2")
                                 << QStringLiteral("1@0,2 1x1; 2@1,2 1x1; 3@2,2 1x1") << 0;
    QTest::newRow("six cells") << 6 << 0 << QStringLiteral("0@0,0 3x3")
                               << QStringLiteral("1@0,3 1x1; 2@1,3 1x1; 3@2,3 1x1; 4@3,0 1x1; 5@3,1 1x1; 6@3,2 1x1")
                               << 1;
    QTest::newRow("twenty and two idle") << 20 << 2 << QStringLiteral("0@0,0 3x3")
                                  << QStringLiteral("1@0,3 1x1; 2@0,4 1x1; 3@1,3 1x1; 4@1,4 1x1; 5@2,3 1x1; "
                                                    "6@2,4 1x1; 7@3,0 1x1; 8@3,1 1x1; 9@3,2 1x1; 10@3,3 1x1; "
                                                    "11@3,4 1x1; 12@4,0 1x1; 13@4,1 1x1; 14@4,2 1x1; 15@4,3 1x1; "
                                                    "16@4,4 1x1")
                                  << 0;
}

void tst_AnimaWidgetLayoutMgr::shouldBuildGridAroundMap()
{
    QFETCH(int, hostCells);
    QFETCH(int, idleCells);
    QFETCH(QString, mapPlace);
    QFETCH(QString, cellPlaces);
    QFETCH(int, units);

    // Given shown host cells and idle cells, and a map without a place
    Fixture f(hostCells, true);
    QList<int> idleIndexes;
    for (int i = 0; i < idleCells; ++i)
        idleIndexes << hostCells + i;
    if (hostCells > 0)
        QVERIFY(f.manager.AddWidgetToDisplay(AsCells(f.hosts), idleIndexes, false, true));
    QCOMPARE(f.manager.GetVisiableWidgetCount(false) >= hostCells + idleCells, true);
    QCOMPARE(f.map->m_layoutElement.id, -1);

    QVERIFY(f.manager.OpenMapWidget());
    f.Settle();

    // Then the map and the cells take the places around it; free places get unit cells
    QCOMPARE(Place(f.map), mapPlace);
    QList<CGUIBaseWidget*> others = f.manager.GetAllVisiblePlaySilenceWidgets();
    QCOMPARE(Places(others), cellPlaces);
    int unitCount = 0;
    for (CGUIBaseWidget* cell : f.manager.GetAllVisibleWidgets())
        unitCount += cell->WidgetTypes() == WIDGET_TYPE_INTERNAL ? 1 : 0;
    QCOMPARE(unitCount, units);
    if (hostCells == 20) {
        QCOMPARE(f.manager.GetVisiablePlayWidgetCount(false), 16);
        for (int i = 16; i < 20; ++i)
            QCOMPARE(f.hosts.at(i)->CloseCount(), 1);
    }
    QVERIFY(f.map->isVisible());
    QCOMPARE(f.map->geometry().topLeft().x() < 10, true);
}

void tst_AnimaWidgetLayoutMgr::shouldCloseMapModeWithoutAdaptiveSignal()
{
    Fixture f(3, true);
    f.ShowHosts(SplitType(4), 3);
    QVERIFY(f.manager.OpenMapWidget());
    QSignalSpy adaptive(&f.manager, &CAnimaWidgetLayoutMgr::SignalAddWidgetByAdaptive);
    QSignalSpy end(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);

    QVERIFY(f.manager.CloseMapModel());
    f.Settle();

    QCOMPARE(adaptive.count(), 0);
    QCOMPARE(end.count(), 1);
    QVERIFY(!f.map->isVisible());
    QCOMPARE(f.manager.GetMapWidgetIndex(), -1);
    QCOMPARE(f.map->CloseCount(), 0);
    // The three host cells and six idle cells in the grid with the largest units for nine
    QCOMPARE(Places(AsCells(f.hosts)), QStringLiteral("0@0,0 1x1; 1@0,1 1x1; 2@0,2 1x1"));
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 9);
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(false), 3);
}

void tst_AnimaWidgetLayoutMgr::shouldRefuseMapModeWithoutMap()
{
    Fixture f(2);
    f.ShowHosts(SplitType(2), 2);
    QVERIFY(!f.manager.OpenMapWidget());
    QVERIFY(!f.manager.CloseMapModel());
    QCOMPARE(f.manager.GetMapWidgetIndex(), -1);
}

void tst_AnimaWidgetLayoutMgr::shouldCloseAllPlayWnds_data()
{
    QTest::addColumn<bool>("closeMap");
    QTest::newRow("keep map") << false;
    QTest::newRow("close map") << true;
}

void tst_AnimaWidgetLayoutMgr::shouldCloseAllPlayWnds()
{
    QFETCH(bool, closeMap);

    // Given host cells, idle cells and the map
    Fixture f(4, true);
    f.ShowHosts(SplitType(4), 3);
    f.map->m_layoutElement.id = 4;
    QVERIFY(f.manager.OpenMapWidget());
    QSignalSpy closedIdle(&f.manager, &CAnimaWidgetLayoutMgr::SignalSilenceWidgetClosed);

    f.manager.CloseAllPlayWnds(closeMap);
    f.Settle();

    // Then every host cell, shown or not, is closed and loses its place, and so does every idle cell
    for (FakeCell* cell : qAsConst(f.hosts)) {
        QCOMPARE(cell->CloseCount(), 1);
        QCOMPARE(Place(cell), QStringLiteral("-1@-1,-1 -1x-1"));
        QVERIFY(!cell->isVisible());
    }
    QCOMPARE(closedIdle.count(), 5);
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 0);
    if (closeMap) {
        QCOMPARE(f.map->CloseCount(), 1);
        QVERIFY(!f.map->isVisible());
        QCOMPARE(f.manager.GetVisiableWidgetCount(true), 0);
    } else {
        // the map alone fills the container
        QCOMPARE(f.map->CloseCount(), 0);
        QCOMPARE(Place(f.map), QStringLiteral("0@0,0 1x1"));
        QVERIFY(f.map->isVisible());
        QVERIFY(f.map->width() > 1500);
    }
}

void tst_AnimaWidgetLayoutMgr::shouldRoundTripGetXml()
{
    // Given a custom arrangement: a 2 x 2 split with the map in it
    Fixture f(6, true);
    f.ShowHosts(SplitType(3), 5);
    f.map->m_layoutElement.id = 2;
    QVERIFY(f.manager.OpenMapWidget());

    const QString xml = f.manager.GetXml();

    // Then reading it back gives every shown cell, the map included, on the same grid
    CLayoutElementConfig config;
    QVERIFY(f.manager.GetSingleLayoutElementByXml(&config, xml));
    QCOMPARE(config.GetLayoutName(), QStringLiteral("Custom Split"));
    QCOMPARE(config.GetLayoutSplitType(), struSplitTypeData::SPLIT_CUSTOM);
    QCOMPARE(config.GetLayoutWndCount(), 6);
    QCOMPARE(config.GetLayoutRowstretch(), QStringLiteral("1,1,1"));
    QCOMPARE(config.GetLayoutColumnstretch(), QStringLiteral("1,1,1"));
    QList<CGUIBaseWidget*> shown = f.manager.GetAllVisibleWidgets();
    shown << f.map;
    QCOMPARE(config.Size(), shown.size());
    for (CGUIBaseWidget* cell : qAsConst(shown)) {
        QVERIFY2(config.Contains(cell->m_layoutElement), qPrintable(Place(cell)));
        QCOMPARE(config.GetElementItem(cell->m_layoutElement.id)->type, QStringLiteral("QWidget"));
    }

    // and another manager shows it as a custom layout
    Fixture g(0);
    QVERIFY(g.manager.SetXml(xml));
    QCOMPARE(Places(g.manager.GetAllVisibleWidgets()),
             QStringLiteral("0@0,0 2x2; 1@0,2 1x1; 2@1,2 1x1; 3@2,0 1x1; 4@2,1 1x1; 5@2,2 1x1"));

    // Nothing on show writes nothing
    f.manager.CloseAllPlayWnds(true);
    QCOMPARE(f.manager.GetXml(), QString());
}

void tst_AnimaWidgetLayoutMgr::shouldCropCustomLayoutToChosenCells_data()
{
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<uint>("index");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QVector<int>>("idsAfter");
    QTest::addColumn<uint>("indexAfter");

    const uint none = 4294967295u;
    QTest::newRow("one cell") << QVector<int>{3} << none << true << QStringLiteral("0@0,0 1x1") << QVector<int>{0}
                              << none;
    QTest::newRow("cell and index") << QVector<int>{1} << 2u << true
                                    << QStringLiteral("0@0,0 1x1; 1@0,1 1x1; 2@1,0 1x1; 3@1,1 1x1")
                                    << QVector<int>{1, 2} << 2u;
    QTest::newRow("nothing chosen") << QVector<int>{} << none << false << QString() << QVector<int>{} << none;
    QTest::newRow("unknown cell") << QVector<int>{7} << none << false << QString() << QVector<int>{7} << none;
}

void tst_AnimaWidgetLayoutMgr::shouldCropCustomLayoutToChosenCells()
{
    QFETCH(QVector<int>, ids);
    QFETCH(uint, index);
    QFETCH(bool, result);
    QFETCH(QString, units);
    QFETCH(QVector<int>, idsAfter);
    QFETCH(uint, indexAfter);

    Fixture f(0);
    unsigned int in = index;
    QCOMPARE(f.manager.SetXmlWithRedundancyElimination(GridXml(2, 2), ids, in), result);
    QCOMPARE(ids, idsAfter);
    QCOMPARE(uint(in), indexAfter);
    if (result)
        QCOMPARE(Places(f.manager.GetAllVisibleWidgets()), units);
    else
        QCOMPARE(f.manager.GetVisiableWidgetCount(false), 0);
}

void tst_AnimaWidgetLayoutMgr::shouldAddCellIntoFirstIdlePlace()
{
    // Given a 2 x 2 split of one host cell and three idle cells
    Fixture f(2);
    f.ShowHosts(SplitType(2), 1);
    QSignalSpy adaptive(&f.manager, &CAnimaWidgetLayoutMgr::SignalAddWidgetByAdaptive);
    QSignalSpy closedIdle(&f.manager, &CAnimaWidgetLayoutMgr::SignalSilenceWidgetClosed);

    // When a new cell is added
    QVERIFY(f.manager.AddWidgetToDisplay(f.hosts.at(1), false));
    f.Settle();

    // Then it takes the first idle place; the idle cell goes back to the pool unclosed
    QCOMPARE(Place(f.hosts.at(1)), QStringLiteral("1@0,1 1x1"));
    QCOMPARE(adaptive.count(), 1);
    QCOMPARE(adaptive.at(0), (QVariantList{1, 2, 2}));
    QCOMPARE(closedIdle.count(), 0);
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 4);
    int visibleIdle = 0;
    for (CSilenceWidget* idle : f.Pool())
        visibleIdle += idle->isVisible() ? 1 : 0;
    QCOMPARE(visibleIdle, 2);
    QVERIFY(f.hosts.at(1)->isVisible());

    // Nothing to add
    QVERIFY(!f.manager.AddWidgetToDisplay({}, {}, true, false));
    QCOMPARE(adaptive.count(), 1);
}

void tst_AnimaWidgetLayoutMgr::shouldReplaceHostCellWithSameIndex()
{
    Fixture f(3);
    f.ShowHosts(SplitType(2), 2);
    QSignalSpy adaptive(&f.manager, &CAnimaWidgetLayoutMgr::SignalAddWidgetByAdaptive);
    f.hosts.at(2)->m_layoutElement.id = 1;

    QVERIFY(f.manager.AddWidgetToDisplay(f.hosts.at(2), false));

    QCOMPARE(Place(f.hosts.at(2)), QStringLiteral("1@0,1 1x1"));
    QCOMPARE(f.hosts.at(1)->CloseCount(), 1);
    QCOMPARE(f.hosts.at(1)->m_layoutElement.id, -1);
    QVERIFY(!f.hosts.at(1)->isVisible());
    QCOMPARE(adaptive.count(), 0);
    QCOMPARE(f.manager.GetAllVisiablePlayWidgets(), (QList<CGUIBaseWidget*>{f.hosts.at(0), f.hosts.at(2)}));
}

void tst_AnimaWidgetLayoutMgr::shouldGrowGridForLargestUnits()
{
    // Given a full 2 x 2 split in 1600 x 900: 3 x 2 gives units 531 wide, 2 x 3 532, 2 x 4 399
    Fixture f(5);
    f.ShowHosts(SplitType(2), 4);
    QSignalSpy adaptive(&f.manager, &CAnimaWidgetLayoutMgr::SignalAddWidgetByAdaptive);

    QVERIFY(f.manager.AddWidgetToDisplay(f.hosts.at(4), false));
    f.Settle();

    QCOMPARE(adaptive.at(0), (QVariantList{1, 2, 3}));
    QCOMPARE(Places(AsCells(f.hosts)),
             QStringLiteral("0@0,0 1x1; 1@0,1 1x1; 3@1,0 1x1; 4@1,1 1x1; 2@0,2 1x1"));
    const QList<CGUIBaseWidget*> shown = f.manager.GetAllVisibleWidgets();
    QCOMPARE(shown.size(), 6);
    QCOMPARE(shown.at(5)->WidgetTypes(), WIDGET_TYPE_INTERNAL);
    QCOMPARE(Place(shown.at(5)), QStringLiteral("5@1,2 1x1"));
    int uw, uh, ew, eh;
    f.manager.GetUnitWidgetSize(uw, uh, ew, eh);
    QCOMPARE(uw, 532);
}

void tst_AnimaWidgetLayoutMgr::shouldRefuseCellsThatFindNoPlace()
{
    // Given seventy cells for an empty grid: no grid of at most 8 x 8 holds them
    Fixture f(70);
    QSignalSpy adaptive(&f.manager, &CAnimaWidgetLayoutMgr::SignalAddWidgetByAdaptive);

    QVERIFY(!f.manager.AddWidgetToDisplay(AsCells(f.hosts), {}, true, false));

    QCOMPARE(adaptive.count(), 1);
    QCOMPARE(adaptive.at(0), (QVariantList{70, 0, 0}));
    QCOMPARE(f.manager.GetVisiableWidgetCount(true), 0);
    QVERIFY(!f.hosts.at(0)->isVisible());
}

void tst_AnimaWidgetLayoutMgr::shouldSwitchMapModeOnWhenMapIsAdded()
{
    Fixture f(2, true);
    f.ShowHosts(SplitType(2), 2);

    QVERIFY(f.manager.AddWidgetToDisplay(f.map, false));
    f.Settle();

    QVERIFY(f.map->isVisible());
    QVERIFY(f.manager.GetMapWidgetIndex() >= 0);
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(true), 3);
    // Without a place of its own the map gets a grid built around it, as OpenMapWidget builds it
    QCOMPARE(Place(f.map), QStringLiteral("0@0,0 4x3"));
    QCOMPARE(f.manager.GetAllVisiablePlayWidgets(), AsCells(f.hosts));
    QCOMPARE(Places(AsCells(f.hosts)), QStringLiteral("1@0,3 1x1; 2@1,3 1x1"));

    // Added again, it keeps its place
    QVERIFY(f.manager.AddWidgetToDisplay(f.map, false));
    QCOMPARE(Place(f.map), QStringLiteral("0@0,0 4x3"));
}

void tst_AnimaWidgetLayoutMgr::shouldIgnoreNullAndForeignCells()
{
    Fixture f(1);
    f.ShowHosts(SplitType(2), 1);
    FakeCell foreign(f.container.get());

    QVERIFY(!f.manager.AddWidgetToDisplay(QList<CGUIBaseWidget*>{nullptr}, {}, true, false));
    QVERIFY(!f.manager.AddWidgetToDisplay(&foreign, false));
    QVERIFY(!f.manager.WidgetDisplayedInLayout(&foreign));
    f.manager.ShowMaximized(&foreign);
    QVERIFY(!f.manager.Maximized(&foreign));
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(false), 1);
}

void tst_AnimaWidgetLayoutMgr::shouldKeepShownCellWhenAddedAgain()
{
    // Given two host cells on show in a 2 x 2 split
    Fixture f(3);
    f.ShowHosts(SplitType(2), 2);
    const QString before = Places(AsCells(f.hosts.mid(0, 2)));

    // When a shown cell is added again, and a new one twice
    QVERIFY(f.manager.AddWidgetToDisplay({f.hosts.at(0), f.hosts.at(2), f.hosts.at(2)}, {}, false, true));

    // Then the shown cell keeps its place and the new one takes one place
    QCOMPARE(Places(AsCells(f.hosts.mid(0, 2))), before);
    QCOMPARE(f.hosts.at(0)->CloseCount(), 0);
    QCOMPARE(Place(f.hosts.at(2)), QStringLiteral("2@1,0 1x1"));
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(false), 3);
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 4);
}

void tst_AnimaWidgetLayoutMgr::shouldDeleteCellClosedByItsButton()
{
    // Given a 1 x 3 row of host cells
    Fixture f(3);
    f.manager.SetXml(GridXml(1, 3));
    QVERIFY(f.manager.AddWidgetToDisplay(AsCells(f.hosts), {}, false, true));
    QCOMPARE(Places(AsCells(f.hosts)), QStringLiteral("0@0,0 1x1; 1@0,1 1x1; 2@0,2 1x1"));
    QSignalSpy end(&f.manager, &CAnimaWidgetLayoutMgr::SignalAnimationEnd);

    // When the middle cell asks to be removed, its unit stays, filled with a unit cell
    f.hosts.at(1)->OnClosePlayWnd(true);
    QCOMPARE(end.count(), 1);
    QCOMPARE(f.hosts.at(1)->m_layoutElement.id, -1);
    QCOMPARE(f.manager.GetAllVisiablePlayWidgets(), (QList<CGUIBaseWidget*>{f.hosts.at(0), f.hosts.at(2)}));
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 3);

    // When the cell of the rightmost column goes, the grid closes up
    f.hosts.at(2)->OnClosePlayWnd(true);
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 1);
    int units = 0, all = 0;
    QVERIFY(f.manager.GetWidgetScale(f.hosts.at(0), units, all));
    QCOMPARE(all, 1);

    // A second request is refused
    f.hosts.at(2)->OnClosePlayWnd(true);
    QCOMPARE(end.count(), 2);

    // and an idle cell's close button takes it away too
    f.manager.SetPreSplit(SplitType(2));
    QSignalSpy closedIdle(&f.manager, &CAnimaWidgetLayoutMgr::SignalSilenceWidgetClosed);
    CSilenceWidget* idle = nullptr;
    for (CSilenceWidget* cell : f.Pool()) {
        if (cell->isVisible() && cell->m_layoutElement.id == 3)
            idle = cell;
    }
    QVERIFY(idle);
    QPushButton* close = idle->findChild<QPushButton*>(QStringLiteral("ptr_close_button_"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closedIdle.count(), 1);
    QCOMPARE(closedIdle.at(0).at(0).toInt(), 3);
    QVERIFY(!idle->isVisible());
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 4);
}

void tst_AnimaWidgetLayoutMgr::shouldAnswerCellQueries()
{
    Fixture f(3, true);
    f.ShowHosts(SplitType(2), 2);
    f.map->m_layoutElement.id = 3;
    QVERIFY(f.manager.OpenMapWidget());

    // The map is registered as the map, not as a host cell
    int units = 0, all = 0;
    QVERIFY(!f.manager.GetWidgetScale(f.map, units, all));
    QVERIFY(!f.manager.WidgetDisplayedInLayout(f.map));
    QVERIFY(f.manager.WidgetDisplayedInLayout(f.hosts.at(0)));
    QVERIFY(!f.manager.WidgetDisplayedInLayout(f.hosts.at(2)));
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 3);
    QCOMPARE(f.manager.GetVisiableWidgetCount(true), 4);
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(true), 3);
    QCOMPARE(f.manager.GetWidgetByIndex(3), f.map);
    QCOMPARE(f.manager.GetWidgetByIndex(1), f.hosts.at(1));
    QCOMPARE(f.manager.GetWidgetByIndex(9), nullptr);
    QCOMPARE(f.manager.GetWndCountByType(SplitType(4)), 9);
    QCOMPARE(f.manager.GetWndCountByType(SplitType(77)), 0);

    QVector<SplitType> offered;
    f.manager.GetSupportSplit(offered, struViewWindowType::WINDOW_MAP_VIEW);
    QCOMPARE(offered.size(), 15);

    // Host cells that are not shown are handed out with their places reset
    const QList<CGUIBaseWidget*> idle = f.manager.GetIdleWidgetByWndCount(2);
    QCOMPARE(idle, QList<CGUIBaseWidget*>{f.hosts.at(2)});
    QCOMPARE(Place(f.hosts.at(2)), QStringLiteral("-1@-1,-1 -1x-1"));

    // Selection
    QSignalSpy selected(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSelected);
    QTest::mouseClick(f.hosts.at(1), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(f.manager.GetSelectedWidget().data(), f.hosts.at(1));
    f.manager.SetSelectedWidget(f.hosts.at(0));
    f.manager.SetSelectedWidget(nullptr);
    QCOMPARE(f.manager.GetSelectedWidget().data(), f.hosts.at(0));
}

void tst_AnimaWidgetLayoutMgr::shouldFindNeighbours()
{
    Fixture f(4);
    f.ShowHosts(SplitType(2), 4);
    using D = CAnimaWidgetLayoutMgr;
    QCOMPARE(f.manager.GetWidget(f.hosts.at(0), D::DIRECTION_RIGHT), f.hosts.at(1));
    QCOMPARE(f.manager.GetWidget(f.hosts.at(0), D::DIRECTION_DOWN), f.hosts.at(2));
    QCOMPARE(f.manager.GetWidget(f.hosts.at(3), D::DIRECTION_LEFT), f.hosts.at(2));
    QCOMPARE(f.manager.GetWidget(f.hosts.at(3), D::DIRECTION_UP), f.hosts.at(1));
    QCOMPARE(f.manager.GetWidget(f.hosts.at(0), D::DIRECTION_LEFT), nullptr);
    QCOMPARE(f.manager.GetWidget(nullptr, D::DIRECTION_LEFT), f.hosts.at(0));
    QCOMPARE(f.manager.GetWidgetOnWall(f.hosts.at(1), D::DIRECTION_DOWN), f.hosts.at(3));
    QCOMPARE(f.manager.GetWidgetOnWall(f.hosts.at(1), D::DIRECTION_UP), nullptr);
    QCOMPARE(f.manager.GetWidgetByPosForCtrlWall(f.hosts.at(2)->geometry().center()), f.hosts.at(2));
}

void tst_AnimaWidgetLayoutMgr::shouldShowTileNumbersAndCloseButtonsOnCells()
{
    Fixture f(2);
    f.ShowHosts(SplitType(2), 2);
    QVERIFY(!f.hosts.at(0)->IsTileNumberShown());

    f.manager.EnableWidgetTileNumberShow(true);
    QVERIFY(f.hosts.at(0)->IsTileNumberShown());
    QVERIFY(f.hosts.at(1)->IsTileNumberShown());

    // Cells put into the grid later get the settings as well
    f.manager.SetShutDownEnabled(false);
    f.manager.SetPreSplit(SplitType(4));
    QVERIFY(f.hosts.at(1)->IsTileNumberShown());
    for (CSilenceWidget* idle : f.Pool()) {
        if (!idle->isVisible())
            continue;
        QPushButton* close = idle->findChild<QPushButton*>(QStringLiteral("ptr_close_button_"));
        QVERIFY(close && !close->isVisible());
        QLabel* number = idle->findChild<QLabel*>(QStringLiteral("ptr_title_label_"));
        QCOMPARE(number->text(), QStringLiteral("%1").arg(idle->GetTileNumber(), 2, 10, QLatin1Char('0')));
    }
}

void tst_AnimaWidgetLayoutMgr::shouldAnimateRelayout()
{
    SetGeometryAnimationSuppressed(false);
    Fixture f(4, false, QSize(1000, 500));
    f.ShowHosts(SplitType(2), 4);
    QTRY_VERIFY_WITH_TIMEOUT(f.hosts.at(3)->width() > 400, kMoveTimeoutMs);
    const QRect quarter = f.hosts.at(3)->geometry();

    // When the grid grows to 3 x 3, the cells glide to their smaller units
    f.manager.SetPreSplit(SplitType(4));
    f.Settle();
    QVERIFY(f.hosts.at(3)->width() > 400);
    QTRY_VERIFY_WITH_TIMEOUT(f.hosts.at(3)->width() < 300, kMoveTimeoutMs);
    QVERIFY(f.hosts.at(3)->geometry() != quarter);
    // the fourth cell ends below the first, one pixel of spacing between them
    QTRY_COMPARE_WITH_TIMEOUT(f.hosts.at(3)->geometry().topLeft(),
                              f.hosts.at(0)->geometry().bottomLeft() + QPoint(0, 2), kMoveTimeoutMs);
}

void tst_AnimaWidgetLayoutMgr::shouldForgetDeletedCells()
{
    Fixture f(4);
    f.ShowHosts(SplitType(2), 4);
    f.manager.ShowMaximized(f.hosts.at(1));
    f.manager.ShowNormal();
    QSignalSpy changed(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetLayoutChanged);

    // When the host deletes a shown cell, its place is filled and laid out again, reported once
    // the cell is gone
    delete f.hosts.takeAt(1);
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(false), 3);
    QCOMPARE(f.manager.GetVisiableWidgetCount(false), 4);
    QCOMPARE(f.manager.GetAllVisiablePlayWidgets(), AsCells(f.hosts));
    f.Settle();
    QCoreApplication::processEvents();

    // and the manager keeps working with the rest
    f.manager.SetPreSplit(SplitType(4));
    f.container->resize(1200, 800);
    f.Settle();
    QCOMPARE(f.manager.GetVisiablePlayWidgetCount(false), 3);
    QCOMPARE(f.manager.GetIdleWidgetByWndCount(5).size(), 0);
}

void tst_AnimaWidgetLayoutMgr::shouldEndMapModeWhenMapIsDeleted()
{
    Fixture f(3, true);
    f.ShowHosts(SplitType(4), 3);
    QVERIFY(f.manager.OpenMapWidget());

    delete f.map;
    f.map = nullptr;
    f.Settle();

    QCOMPARE(f.manager.GetMapWidgetIndex(), -1);
    QCOMPARE(f.manager.GetVisiableWidgetCount(true), f.manager.GetVisiableWidgetCount(false));
    // the map's units are empty units now
    int units = 0;
    for (CGUIBaseWidget* cell : f.manager.GetAllVisibleWidgets())
        units += cell->WidgetTypes() == WIDGET_TYPE_INTERNAL ? 1 : 0;
    QCOMPARE(units, 16);
    QVERIFY(!f.manager.OpenMapWidget());
    QVERIFY(!f.manager.GetXml().isEmpty());
}

void tst_AnimaWidgetLayoutMgr::shouldLeaveEarlierContainerOnSecondInit()
{
    Fixture f(3);
    f.ShowHosts(SplitType(4), 3);
    QWidget second;
    second.resize(800, 450);
    second.show();

    QVERIFY(f.manager.Init(&second, {f.layoutFile}, AsCells(f.hosts)));

    // The manager's cells are gone from the first container, the idle pool moved over
    QCOMPARE(f.container->findChildren<CInternalWidget*>().size(), 0);
    QCOMPARE(f.container->findChildren<CSilenceWidget*>().size(), 0);
    QCOMPARE(second.findChildren<CInternalWidget*>().size(), 66);
    QCOMPARE(second.findChildren<CSilenceWidget*>().size(), 9);
    QCOMPARE(f.manager.GetVisiableWidgetCount(true), 0);

    // The first container no longer drives relayouts
    QSignalSpy changed(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetLayoutChanged);
    f.container->resize(900, 600);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    second.resize(900, 600);
    QTRY_COMPARE(changed.count(), 1);

    // Cells registered again are connected once
    f.manager.SetPreSplit(SplitType(2));
    QVERIFY(f.manager.AddWidgetToDisplay(AsCells(f.hosts.mid(0, 1)), {}, false, true));
    QSignalSpy selected(&f.manager, &CAnimaWidgetLayoutMgr::SignalWidgetSelected);
    Q_EMIT f.hosts.at(0)->SignalWndSelected();
    QCOMPARE(selected.count(), 1);
}

void tst_AnimaWidgetLayoutMgr::shouldSurviveContainerDeletedFirst()
{
    auto manager = std::make_unique<CAnimaWidgetLayoutMgr>();
    auto container = std::make_unique<QWidget>();
    container->resize(800, 450);
    FakeCell outside;
    auto* inside = new FakeCell(container.get());
    QVERIFY(manager->Init(container.get(), {}, {&outside, inside}));
    manager->SetXml(GridXml(1, 2));
    QVERIFY(manager->AddWidgetToDisplay({&outside, inside}, {}, false, true));

    container.reset();

    QCOMPARE(manager->GetVisiablePlayWidgetCount(false), 1);
    QCOMPARE(manager->GetAllVisiablePlayWidgets(), QList<CGUIBaseWidget*>{&outside});
    manager->CloseAllPlayWnds(true);
    QCOMPARE(outside.CloseCount(), 1);
    manager.reset();
}

void tst_AnimaWidgetLayoutMgr::shouldLeaveCellsWhenDestroyed()
{
    auto container = std::make_unique<QWidget>();
    container->resize(800, 450);
    container->show();
    QPointer<FakeCell> cell = new FakeCell(container.get());
    {
        CAnimaWidgetLayoutMgr manager;
        QVERIFY(manager.Init(container.get(), {}, {cell.data()}));
        manager.SetXml(GridXml(1, 1));
        QVERIFY(manager.AddWidgetToDisplay(cell.data(), false));
    }
    // The cell stays with the host, out of the container's layout
    QVERIFY(cell);
    if (QLayout* layout = container->layout()) {
        for (int i = 0; i < layout->count(); ++i)
            QVERIFY(layout->itemAt(i)->widget() != cell.data());
    }
    container->resize(900, 500);
    QCoreApplication::processEvents();
    delete cell.data();
    QCoreApplication::processEvents();
}

QTEST_MAIN(tst_AnimaWidgetLayoutMgr)
#include "tst_AnimaWidgetLayoutMgr.moc"
