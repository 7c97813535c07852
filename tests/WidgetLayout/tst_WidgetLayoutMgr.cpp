/*
 * Drives the layout manager with real label widgets and reads the outcome back from the
 * container's QGridLayout as short text. A typical test builds a Fixture, calls Init with the
 * layout files, performs a few operations and compares the grid, the positions, the hidden state
 * and the emitted signals. Init has to come first, because it hands over the container, the
 * widgets and the layouts on which the later calls work. Three orders are kept apart throughout:
 * the current positions, the cells of the shown layout and the order in which widgets were
 * inserted.
 */
#include "WidgetLayout/WidgetLayoutMgr.h"

#include "WidgetLayout/LayoutElementConfig.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

using namespace TalvoGUIToolkit;

using SplitType = CWidgetLayoutMgr::SplitType;
using WindowType = CWidgetLayoutMgr::WindowType;

// QTest columns and QFETCH need these enums as metatypes, also as elements of a QVector. The macro
// has to stand at global scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(TalvoGUIToolkit::struSplitTypeData::SplitType)
Q_DECLARE_METATYPE(TalvoGUIToolkit::struViewWindowType::WindowType)

namespace {

// A custom layout of three cells: a tall one on the left, two on the right.
const QString kCustomXml = QStringLiteral(
    "<Config><ElementConfig><Name>Custom</Name><Type>200</Type><WndSize>3</WndSize>"
    "<RowStretch>1,1</RowStretch><ColumnStretch>2,1</ColumnStretch><ElementItems>"
    "<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"2\" columnSpan=\"1\"/>"
    "<Element type=\"QWidget\" id=\"1\" row=\"0\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "<Element type=\"QWidget\" id=\"2\" row=\"1\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "</ElementItems></ElementConfig></Config>");

// Two cells side by side.
const QString kCustomRowXml = QStringLiteral(
    "<Config><ElementConfig><Name>Row</Name><WndSize>2</WndSize>"
    "<RowStretch>1</RowStretch><ColumnStretch>1,1</ColumnStretch><ElementItems>"
    "<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "<Element type=\"QWidget\" id=\"1\" row=\"0\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "</ElementItems></ElementConfig></Config>");

// The elements are never closed, so reading this text as XML fails.
const QString kMalformedXml = QStringLiteral("<Config><ElementConfig>");

// Two cells on the same unit.
const QString kOverlappingXml = QStringLiteral(
    "<Config><ElementConfig><Name>Overlap</Name><WndSize>2</WndSize>"
    "<RowStretch>1</RowStretch><ColumnStretch>1,1</ColumnStretch><ElementItems>"
    "<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "<Element type=\"QWidget\" id=\"1\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"2\"/>"
    "</ElementItems></ElementConfig></Config>");

// The lookup searches near the test program and its source, so the tests do not depend on the
// working directory. If the file is missing the path is empty and Init gets a name that it cannot
// read.
QString LayoutsFile()
{
    return QFINDTESTDATA("data/ManagerLayouts.xml");
}

QString OverrideFile()
{
    return QFINDTESTDATA("data/ManagerOverride.xml");
}

// The container's grid as "name@row,column:rowSpanxcolumnSpan" in the order the items were added;
// empty stretching places are "spacer".
QString GridDump(const QWidget& container)
{
    auto* grid = qobject_cast<QGridLayout*>(container.layout());
    // A missing grid must differ from a grid without items, which dumps as an empty string; the
    // test that deletes all its widgets relies on this.
    if (!grid)
        return QStringLiteral("no grid");
    QStringList cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        // The spans are counts of rows and columns, in that order: a cell over both rows of the
        // left column reads a@0,0:2x1.
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // A spacer item has no widget, so this pointer is null for it.
        QWidget* widget = grid->itemAt(i)->widget();
        const QString name = widget ? widget->objectName() : QStringLiteral("spacer");
        cells << QStringLiteral("%1@%2,%3:%4x%5").arg(name).arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    }
    return cells.join(QLatin1Char(' '));
}

// A null entry is written out as "null", so an unexpected one shows up in the comparison instead
// of crashing the test.
QString Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        names << (widget ? widget->objectName() : QStringLiteral("null"));
    return names.join(QLatin1Char(' '));
}

// A shown container with named label cells "a", "b", "c" ..., and a manager for it.
struct Fixture
{
    // The constructor does not call Init, so a test can show the container or attach a signal spy
    // before the first layout is made.
    explicit Fixture(int count)
    {
        container.resize(300, 200);
        for (int i = 0; i < count; ++i) {
            auto* label = new QLabel(&container);
            // Names run on from 'a', so the letter tells the insertion index: c is widgets.at(2),
            // wherever it is displayed later.
            label->setObjectName(QString(QChar('a' + i)));
            widgets << label;
        }
    }

    // Returns the manager's own result, because several tests expect Init to fail.
    bool Init(SplitType type, const QStringList& files = {LayoutsFile()})
    {
        return manager.Init(files, &container, widgets, type);
    }

    // The managed widgets that are not hidden, in position order.
    QString Shown() const
    {
        QStringList names;
        // GetWidget gives null one past the last position, and that ends the loop.
        for (int i = 0; manager.GetWidget(i); ++i) {
            // isHidden is used rather than isVisible, because a child of a container that was
            // never shown is not visible even if nobody has hidden it. That lets most tests run
            // without opening a window.
            if (!manager.GetWidget(i)->isHidden())
                names << manager.GetWidget(i)->objectName();
        }
        return names.join(QLatin1Char(' '));
    }

    // Lists every managed widget, including those without a cell in the current layout. Compare it
    // with Shown: after a switch of 0 and 4 among five widgets in four cells, this gives "e b c d
    // a" and Shown gives "e b c d".
    QString Positions() const
    {
        QList<QWidget*> all;
        for (int i = 0; manager.GetWidget(i); ++i)
            all << manager.GetWidget(i);
        return Names(all);
    }

    // The container owns the labels, and the list below holds plain pointers to them. A test that
    // deletes a label has to take it out of the list as well. Members are destroyed in reverse
    // order, so the manager goes before the container and its labels.
    QWidget container;
    QList<QWidget*> widgets;
    CWidgetLayoutMgr manager;
};

} // namespace

class tst_WidgetLayoutMgr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldStartEmptyWithDefaults();
    void shouldReadFilesInOrderAndShowType();
    void shouldStartOverWhenAFileCannotBeRead();
    void shouldFailInitWithoutContainer();
    void shouldLayOutCellsAndStretches_data();
    void shouldLayOutCellsAndStretches();
    void shouldPlaceSpacerAndLeaveItsWidgetOutOfTheGrid();
    void shouldNotRelayOutTheShownStandardType();
    void shouldKeepCustomXmlAndRelayOutOnlyOnChange();
    void shouldReplaceStandardLayoutFromXml();
    void shouldLeaveEverythingAsItWasWhenSwitchFails_data();
    void shouldLeaveEverythingAsItWasWhenSwitchFails();
    void shouldForgetCustomXmlOnNewInit();
    void shouldSwitchDisplayOfTwoPositions();
    void shouldSwitchDisplayOfTwoWidgets();
    void shouldInsertAndRemoveWidgets();
    void shouldInsertIntoEmptyManagerOnce();
    void shouldRejectBadInsertAndRemove();
    void shouldAddWidgetWithoutRelayout();
    void shouldMaximiseAndRestore();
    void shouldForgetWidgetsTheHostDeletes();
    void shouldRestoreCustomLayoutAfterMaximise();
    void shouldNotMaximiseInOneWindowOrForeignWidget();
    void shouldFindNeighbours_data();
    void shouldFindNeighbours();
    void shouldNotFindNeighboursOutsideTheLayout();
    void shouldListVisibleAndLayoutWidgets();
    void shouldWarnWithoutLayout();
    void shouldGiveSpans();
    void shouldChooseSuitableLayoutType_data();
    void shouldChooseSuitableLayoutType();
    void shouldChooseSuitableLayoutTypeAmongTableLayouts();
    void shouldSetLayoutByWindowCount_data();
    void shouldSetLayoutByWindowCount();
    void shouldReadSingleLayoutString();
};

// QtTest runs initTestCase once before the other test functions, so this setup is in place for all
// of them.
void tst_WidgetLayoutMgr::initTestCase()
{
    DropPlatformNoise();
}

void tst_WidgetLayoutMgr::shouldStartEmptyWithDefaults()
{
    CWidgetLayoutMgr manager;
    QCOMPARE(CWidgetLayoutMgr::MAX_WND_NUM, 64);
    QCOMPARE(manager.GetMaxWndNum(), 64);
    QCOMPARE(int(manager.GetSplitType()), 0);
    QCOMPARE(int(manager.GetSpliteWindowType()), 0);
    QCOMPARE(manager.GetXml(), QString());
    QCOMPARE(manager.GetWidget(0), nullptr);
    QCOMPARE(manager.GetWndCountByType(SplitType(1)), 0);

    // Both settings are accepted before Init, and 16 replaces the default limit of 64.
    manager.SetMaxWndNum(16);
    manager.SetSpliteWindowType(struViewWindowType::WINDOW_PLAYBACK);
    QCOMPARE(manager.GetMaxWndNum(), 16);
    QCOMPARE(manager.GetSpliteWindowType(), struViewWindowType::WINDOW_PLAYBACK);
    // Nothing to lay out and no container: the calls are harmless.
    QVERIFY(!manager.ReDisplay(SplitType(2), QString()));
    manager.ShowMaximized(0);
    manager.ShowNormal();
    manager.ResetSwitch();
    QVERIFY(!manager.SwitchDisplay(0, 1));
}

void tst_WidgetLayoutMgr::shouldReadFilesInOrderAndShowType()
{
    // Given four widgets and two files, the second of which redefines split type 2 as two windows
    Fixture f(4);
    // The spy is attached before Init because Init itself emits the signal for the first layout.
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);

    // When the manager starts with split type 2
    QVERIFY(f.Init(SplitType(2), {LayoutsFile(), OverrideFile()}));

    // Then the later file's layout is shown and the others of the first file are known
    QCOMPARE(int(f.manager.GetSplitType()), 2);
    QCOMPARE(f.manager.GetWndCountByType(SplitType(2)), 2);
    // Type 4 appears in the first file and keeps its nine windows, so the second file replaces
    // type 2 alone.
    QCOMPARE(f.manager.GetWndCountByType(SplitType(4)), 9);
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1"));
    QCOMPARE(f.Shown(), QStringLiteral("a b"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QCOMPARE(changed.at(0).at(1).toString(), QString());

    // And the one-file form reads that file alone
    QVERIFY(f.manager.Init(LayoutsFile(), &f.container, f.widgets, SplitType(2)));
    // Four windows again: the two-window layout from the override file must not survive a new
    // Init.
    QCOMPARE(f.manager.GetWndCountByType(SplitType(2)), 4);
    QCOMPARE(f.Shown(), QStringLiteral("a b c d"));
}

void tst_WidgetLayoutMgr::shouldStartOverWhenAFileCannotBeRead()
{
    Fixture f(3);
    QVERIFY(f.Init(SplitType(2)));

    // The first file is readable, but one unreadable file in the list is enough to fail the whole
    // call and to empty the manager.
    QVERIFY(!f.Init(SplitType(2), {LayoutsFile(), QStringLiteral("/nonexistent/layouts.xml")}));

    // Type, layouts and widgets are all reset; nothing of the earlier successful Init remains.
    QCOMPARE(int(f.manager.GetSplitType()), 0);
    QCOMPARE(f.manager.GetWndCountByType(SplitType(1)), 0);
    QCOMPARE(f.manager.GetWidget(0), nullptr);
    // The container is gone too: widgets cannot be laid out any more.
    QVERIFY(!f.manager.ResetWidgets(f.widgets, SplitType(1)));
}

void tst_WidgetLayoutMgr::shouldFailInitWithoutContainer()
{
    Fixture f(2);
    QVERIFY(f.Init(SplitType(2)));

    // Unlike an unreadable file, a null container is refused before any state is touched.
    QVERIFY(!f.manager.Init(LayoutsFile(), nullptr, f.widgets, SplitType(1)));
    // Nothing was changed.
    QCOMPARE(int(f.manager.GetSplitType()), 2);
    QCOMPARE(f.manager.GetWndCountByType(SplitType(4)), 9);

    // A type without a layout: the widgets are taken, nothing is shown.
    QVERIFY(!f.Init(SplitType(99)));
    // Type 0 means that no layout is shown. The layouts and the widgets were taken, so the type
    // stays 0 just because 99 has no layout.
    QCOMPARE(int(f.manager.GetSplitType()), 0);
    QCOMPARE(f.Positions(), QStringLiteral("a b"));
}

void tst_WidgetLayoutMgr::shouldLayOutCellsAndStretches_data()
{
    QTest::addColumn<int>("widgetCount");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVector<int>>("rowStretches");
    QTest::addColumn<QVector<int>>("columnStretches");

    QTest::newRow("four cells, four widgets; malformed stretch is 0")
        << 4 << 2 << QStringLiteral("a@0,0:1x1 b@0,1:1x1 c@1,0:1x1 d@1,1:1x1") << QStringLiteral("a b c d")
        << QVector<int>{3, 1} << QVector<int>{1, 0};
    // The fourth cell gets no item at all, neither a spacer nor a placeholder, while the stretches
    // stay those of the full layout.
    QTest::newRow("four cells, three widgets: the last stays empty")
        << 3 << 2 << QStringLiteral("a@0,0:1x1 b@0,1:1x1 c@1,0:1x1") << QStringLiteral("a b c")
        << QVector<int>{3, 1} << QVector<int>{1, 0};
    QTest::newRow("four cells, six widgets: the rest hidden")
        << 6 << 2 << QStringLiteral("a@0,0:1x1 b@0,1:1x1 c@1,0:1x1 d@1,1:1x1") << QStringLiteral("a b c d")
        << QVector<int>{3, 1} << QVector<int>{1, 0};
    // The first cell covers rows 0-1 and columns 0-1, so cells 1 and 2 are stacked in column 2 and
    // cells 3 to 5 fill row 2.
    QTest::newRow("spanning cell")
        << 6 << 3
        << QStringLiteral("a@0,0:2x2 b@0,2:1x1 c@1,2:1x1 d@2,0:1x1 e@2,1:1x1 f@2,2:1x1")
        << QStringLiteral("a b c d e f") << QVector<int>{1, 1, 1} << QVector<int>{1, 1, 1};
}

void tst_WidgetLayoutMgr::shouldLayOutCellsAndStretches()
{
    QFETCH(int, widgetCount);
    QFETCH(int, type);
    Fixture f(widgetCount);
    f.container.show();

    QVERIFY(f.Init(SplitType(type)));

    // QTEST compares with the data column of that name, which is why grid, shown and the stretches
    // are not fetched above.
    QTEST(GridDump(f.container), "grid");
    QTEST(f.Shown(), "shown");
    auto* grid = qobject_cast<QGridLayout*>(f.container.layout());
    QVERIFY(grid);
    // Zero margins and spacings make the cells touch each other and the container's edge, where
    // Qt's style defaults would leave gaps.
    QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(grid->horizontalSpacing(), 0);
    QCOMPARE(grid->verticalSpacing(), 0);
    QVector<int> rowStretches;
    // Goes over every row that the grid has, so a row beyond the layout's own would make the list
    // too long and fail the comparison.
    for (int row = 0; row < grid->rowCount(); ++row)
        rowStretches << grid->rowStretch(row);
    QVector<int> columnStretches;
    for (int column = 0; column < grid->columnCount(); ++column)
        columnStretches << grid->columnStretch(column);
    QTEST(rowStretches, "rowStretches");
    QTEST(columnStretches, "columnStretches");

    QList<QWidget*> visible;
    f.manager.GetLayoutVisibleWidgets(visible);
    QCOMPARE(Names(visible), f.Shown());
}

void tst_WidgetLayoutMgr::shouldPlaceSpacerAndLeaveItsWidgetOutOfTheGrid()
{
    Fixture f(3);
    QVERIFY(f.Init(SplitType(50)));

    // The spacer uses up position 1: c keeps the third cell instead of moving up into the second.
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 spacer@0,1:1x1 c@0,2:1x1"));
    auto* grid = qobject_cast<QGridLayout*>(f.container.layout());
    QSpacerItem* spacer = grid->itemAt(1)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // A size hint of zero means that the spacer asks for no room of its own; it grows through its
    // vertical policy and the stretches.
    QCOMPARE(spacer->sizeHint(), QSize(0, 0));
    // b is not in the grid; the window count alone makes it shown.
    QCOMPARE(grid->indexOf(f.widgets.at(1)), -1);
    QCOMPARE(f.Shown(), QStringLiteral("a b c"));
}

void tst_WidgetLayoutMgr::shouldNotRelayOutTheShownStandardType()
{
    Fixture f(9);
    QVERIFY(f.Init(SplitType(4)));
    // Keeping the same layout object shows that the grid was not rebuilt; the signal count alone
    // would not prove that.
    QLayout* before = f.container.layout();
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);

    QVERIFY(f.manager.ReDisplay(SplitType(4), QString()));

    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.container.layout(), before);

    // Another type is a switch.
    QVERIFY(f.manager.ReDisplay(SplitType(2), QString()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.Shown(), QStringLiteral("a b c d"));
}

void tst_WidgetLayoutMgr::shouldKeepCustomXmlAndRelayOutOnlyOnChange()
{
    Fixture f(3);
    QVERIFY(f.Init(SplitType(2)));
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);

    // When a custom layout is shown twice with the same text
    QVERIFY(f.manager.ReDisplay(SplitType(203), kCustomXml));
    QVERIFY(f.manager.ReDisplay(SplitType(203), kCustomXml));

    // Then it is laid out once and its text is kept
    QCOMPARE(changed.count(), 1);
    // The text itself names type 200, but the layout is stored and reported under the requested
    // type, 203.
    QCOMPARE(changed.at(0).at(0).toInt(), 203);
    QCOMPARE(changed.at(0).at(1).toString(), kCustomXml);
    QCOMPARE(int(f.manager.GetSplitType()), 203);
    QCOMPARE(f.manager.GetXml(), kCustomXml);
    // a spans both rows of the left column, which leaves column 1 to b and c.
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:2x1 b@0,1:1x1 c@1,1:1x1"));
    QCOMPARE(f.manager.GetWndCountByType(SplitType(203)), 3);

    // When another text is given for the same type, it replaces the layout
    QVERIFY(f.manager.ReDisplay(SplitType(203), kCustomRowXml));
    // The type is still 203, so it is the changed text that triggers the new layout. The skip
    // needs type and text both to be equal.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1"));
    QCOMPARE(f.Shown(), QStringLiteral("a b"));

    // When a standard type follows, the layout string is emptied
    QVERIFY(f.manager.ReDisplay(SplitType(2), QString()));
    // The text belongs to the custom layout on display, and the signal for a standard type carries
    // an empty string as well.
    QCOMPARE(f.manager.GetXml(), QString());
    QCOMPARE(changed.at(2).at(1).toString(), QString());
}

void tst_WidgetLayoutMgr::shouldReplaceStandardLayoutFromXml()
{
    Fixture f(4);
    QVERIFY(f.Init(SplitType(4)));

    QVERIFY(f.manager.ReDisplay(SplitType(2), kCustomRowXml));

    // A text given with a standard type replaces the stored layout: type 2 had four windows in the
    // file and now has two.
    QCOMPARE(f.manager.GetWndCountByType(SplitType(2)), 2);
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1"));
    // The text is not kept, because that is done for custom types and 2 is a standard one.
    QCOMPARE(f.manager.GetXml(), QString());
}

void tst_WidgetLayoutMgr::shouldLeaveEverythingAsItWasWhenSwitchFails_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("xml");

    QTest::newRow("standard type without layout") << 99 << QString();
    QTest::newRow("custom type without layout") << 204 << QString();
    QTest::newRow("custom type, malformed text") << 204 << kMalformedXml;
    QTest::newRow("custom type, overlapping cells") << 204 << kOverlappingXml;
}

void tst_WidgetLayoutMgr::shouldLeaveEverythingAsItWasWhenSwitchFails()
{
    QFETCH(int, type);
    QFETCH(QString, xml);
    Fixture f(3);
    QVERIFY(f.Init(SplitType(2)));
    QVERIFY(f.manager.ReDisplay(SplitType(203), kCustomXml));
    // The custom layout is on display when the switch is tried, so type, text and grid all have
    // something to lose.
    const QString grid = GridDump(f.container);
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
    // Each ignoreMessage covers one warning, and a message that is announced but never arrives
    // fails the test. ReDisplay is called twice, hence two entries. The warning says Type 0
    // because this text has no Type element.
    if (xml == kOverlappingXml) {
        for (int attempt = 0; attempt < 2; ++attempt)
            QTest::ignoreMessage(QtWarningMsg, "Layout \"Overlap\" (Type 0) ignored: cell 1 overlaps cell 0 at row 0, "
                                               "column 0");
    }

    QVERIFY(!f.manager.ReDisplay(SplitType(type), xml));
    // A second try is not taken for an accomplished switch.
    QVERIFY(!f.manager.ReDisplay(SplitType(type), xml));

    // A failed switch may not record the requested type, or the second call would look like a
    // repeat of the shown layout and return true.
    QCOMPARE(int(f.manager.GetSplitType()), 203);
    QCOMPARE(f.manager.GetXml(), kCustomXml);
    QCOMPARE(GridDump(f.container), grid);
    QCOMPARE(changed.count(), 0);
}

void tst_WidgetLayoutMgr::shouldForgetCustomXmlOnNewInit()
{
    Fixture f(3);
    QVERIFY(f.Init(SplitType(2)));
    QVERIFY(f.manager.ReDisplay(SplitType(203), kCustomXml));

    // The files hold no layout for 203. This succeeds in failing only if the layout added through
    // the earlier text is dropped by Init.
    QVERIFY(!f.Init(SplitType(203)));

    QCOMPARE(f.manager.GetXml(), QString());
    QCOMPARE(f.manager.GetWndCountByType(SplitType(203)), 0);
}

void tst_WidgetLayoutMgr::shouldSwitchDisplayOfTwoPositions()
{
    Fixture f(5);
    QVERIFY(f.Init(SplitType(2)));
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);

    // Switching a position with itself succeeds without a relayout. A position outside the managed
    // widgets fails, and none of the three calls emits the signal.
    QVERIFY(f.manager.SwitchDisplay(0, 0));
    QVERIFY(!f.manager.SwitchDisplay(0, 9));
    QVERIFY(!f.manager.SwitchDisplay(-1, 0));
    QCOMPARE(changed.count(), 0);

    // The hidden fifth widget takes the first cell.
    QVERIFY(f.manager.SwitchDisplay(0, 4));
    QCOMPARE(changed.count(), 1);
    // The two widgets trade places and the others keep theirs. a moves to position 4, which has no
    // cell in a four-cell layout, so it is hidden.
    QCOMPARE(f.Positions(), QStringLiteral("e b c d a"));
    QCOMPARE(GridDump(f.container), QStringLiteral("e@0,0:1x1 b@0,1:1x1 c@1,0:1x1 d@1,1:1x1"));
    QCOMPARE(f.Shown(), QStringLiteral("e b c d"));
    QCOMPARE(f.manager.IndexOf(f.widgets.at(0)), 4);

    // Goes back to the insertion order and lays the grid out again, so a regains its cell without
    // a further call.
    f.manager.ResetSwitch();
    QCOMPARE(f.Positions(), QStringLiteral("a b c d e"));
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1 c@1,0:1x1 d@1,1:1x1"));
}

void tst_WidgetLayoutMgr::shouldSwitchDisplayOfTwoWidgets()
{
    Fixture f(4);
    QVERIFY(f.Init(SplitType(2)));
    QLabel stranger;

    QVERIFY(f.manager.SwitchDisplay(f.widgets.at(1), f.widgets.at(3)));
    QCOMPARE(f.Positions(), QStringLiteral("a d c b"));

    // A widget that is not managed stands for position 0.
    QVERIFY(f.manager.SwitchDisplay(&stranger, f.widgets.at(2)));
    // Before this switch the positions read a d c b. The stranger counts as position 0, so a and c
    // trade places.
    QCOMPARE(f.Positions(), QStringLiteral("c d a b"));
    QCOMPARE(GridDump(f.container), QStringLiteral("c@0,0:1x1 d@0,1:1x1 a@1,0:1x1 b@1,1:1x1"));
    // IndexOf still reports the stranger as unknown; taking it for position 0 is particular to
    // SwitchDisplay.
    QCOMPARE(f.manager.IndexOf(&stranger), -1);
}

void tst_WidgetLayoutMgr::shouldInsertAndRemoveWidgets()
{
    // Given a, b, c at 0, 1, 2 in a four-cell layout
    Fixture f(3);
    QVERIFY(f.Init(SplitType(2)));
    // w has the container as its parent from the start but is not managed until it is inserted.
    auto* w = new QLabel(&f.container);
    w->setObjectName(QStringLiteral("w"));

    // When w is inserted at 1
    QVERIFY(f.manager.InsertWidgetAt(1, w, false, SplitType(0)));

    // Then it takes the second cell, the others move on
    QCOMPARE(f.Positions(), QStringLiteral("a w b c"));
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 w@0,1:1x1 b@1,0:1x1 c@1,1:1x1"));
    QList<QWidget*> inOrder;
    f.manager.GetLayoutWidgets(inOrder);
    // Insertion also gives w the second place in the insertion order, and b and c move back one.
    // Otherwise this list would end with w.
    QCOMPARE(Names(inOrder), QStringLiteral("a w b c"));

    // When it is removed again
    QVERIFY(f.manager.RemoveWidgetAt(1, false, SplitType(0)));

    // Then a, b, c are back; w is left alone, neither hidden nor deleted
    QCOMPARE(f.Positions(), QStringLiteral("a b c"));
    // The type argument is ignored while useType is false, so the layout remains the four-cell one
    // and its last cell is empty.
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1 c@1,0:1x1"));
    QCOMPARE(f.manager.IndexOf(w), -1);
    // The caller keeps charge of a removed widget, so the same pointer can be inserted again
    // below.
    QVERIFY(!w->isHidden());
    f.manager.GetLayoutWidgets(inOrder);
    QCOMPARE(Names(inOrder), QStringLiteral("a b c"));

    // Past the last position it is appended; useType switches the type
    QVERIFY(f.manager.InsertWidgetAt(7, w, true, SplitType(4)));
    // Index 7 is beyond the three widgets, so w lands at position 3 rather than being refused.
    QCOMPARE(f.Positions(), QStringLiteral("a b c w"));
    QCOMPARE(int(f.manager.GetSplitType()), 4);
    QVERIFY(f.manager.RemoveWidgetAt(0, true, SplitType(1)));
    QCOMPARE(f.Positions(), QStringLiteral("b c w"));
    // Removing a leaves b first, and type 1 has a single cell, so c and w stay managed but are
    // hidden.
    QCOMPARE(GridDump(f.container), QStringLiteral("b@0,0:1x1"));
    QCOMPARE(f.Shown(), QStringLiteral("b"));
}

void tst_WidgetLayoutMgr::shouldInsertIntoEmptyManagerOnce()
{
    Fixture f(0);
    QVERIFY(f.Init(SplitType(2)));
    // The label lives on the stack although the container is its parent. It is declared after the
    // fixture, so it is destroyed first and leaves the parent before the container deletes its
    // children.
    QLabel w(QStringLiteral("w"), &f.container);
    w.setObjectName(QStringLiteral("w"));

    QVERIFY(f.manager.InsertWidgetAt(0, &w, true, SplitType(1)));

    QList<QWidget*> all;
    f.manager.GetAllWidgets(all);
    // One entry: inserting into an empty manager must not record the widget twice.
    QCOMPARE(Names(all), QStringLiteral("w"));
    QCOMPARE(f.manager.IndexOf(&w), 0);
    QCOMPARE(GridDump(f.container), QStringLiteral("w@0,0:1x1"));
}

void tst_WidgetLayoutMgr::shouldRejectBadInsertAndRemove()
{
    Fixture f(2);
    QVERIFY(f.Init(SplitType(2)));
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);

    QVERIFY(!f.manager.InsertWidgetAt(0, nullptr, false, SplitType(0)));
    // Index 2 is one past the last widget. Insertion would accept it as an append, but removal
    // refuses it.
    QVERIFY(!f.manager.RemoveWidgetAt(2, false, SplitType(0)));
    QVERIFY(!f.manager.RemoveWidgetAt(-1, false, SplitType(0)));

    QCOMPARE(f.Positions(), QStringLiteral("a b"));
    QCOMPARE(changed.count(), 0);
}

void tst_WidgetLayoutMgr::shouldAddWidgetWithoutRelayout()
{
    Fixture f(2);
    QVERIFY(f.Init(SplitType(2)));
    QLabel w(&f.container);
    w.setObjectName(QStringLiteral("w"));
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);

    // Adding extends the managed list alone. The grid has two free cells, yet w gets none until
    // something lays the grid out again, as ResetSwitch does below.
    f.manager.AddWidget(&w);
    // A null widget is ignored and takes no position.
    f.manager.AddWidget(nullptr);

    QCOMPARE(f.Positions(), QStringLiteral("a b w"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1"));
    f.manager.ResetSwitch();
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1 w@1,0:1x1"));
}

void tst_WidgetLayoutMgr::shouldMaximiseAndRestore()
{
    Fixture f(4);
    f.container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.container));
    QVERIFY(f.Init(SplitType(2)));
    // Both signals write into one list, because their order relative to each other matters and two
    // separate spies could not show it.
    QStringList signalOrder;
    connect(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged, this,
            [&](int type) { signalOrder << QStringLiteral("changed %1").arg(type); });
    connect(&f.manager, &CWidgetLayoutMgr::SignalShowMaximized, this,
            [&](bool maximized) { signalOrder << QStringLiteral("maximized %1").arg(maximized); });
    QSignalSpy normal(&f.manager, &CWidgetLayoutMgr::SignalShowNormal);

    // When c is maximised
    f.manager.ShowMaximized(f.widgets.at(2));

    // Then it stands alone in the container
    QCOMPARE(GridDump(f.container), QStringLiteral("c@0,0:1x1"));
    QCOMPARE(f.Shown(), QStringLiteral("c"));
    QVERIFY(f.manager.Maximized(f.widgets.at(2)));
    QVERIFY(!f.manager.Maximized(f.widgets.at(0)));
    QVERIFY(!f.manager.Maximized(nullptr));
    // Maximising does not report a layout change, since the split type stays 2 while one widget
    // fills the container.
    QCOMPARE(signalOrder, QStringList{QStringLiteral("maximized 1")});

    // When the display is restored
    f.manager.ShowNormal();

    // Then the layout is rebuilt before the maximised state is reported
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1 c@1,0:1x1 d@1,1:1x1"));
    QCOMPARE(f.Shown(), QStringLiteral("a b c d"));
    QVERIFY(!f.manager.Maximized(f.widgets.at(2)));
    // A receiver of "maximized 0" can therefore rely on the restored grid being in place.
    QCOMPARE(signalOrder, (QStringList{QStringLiteral("maximized 1"), QStringLiteral("changed 2"),
                                       QStringLiteral("maximized 0")}));
    // SignalShowNormal is not emitted by this path; the end of the maximised state is reported
    // through SignalShowMaximized(false).
    QCOMPARE(normal.count(), 0);

    // By position; a relayout ends the maximised state too
    f.manager.ShowMaximized(3);
    QCOMPARE(GridDump(f.container), QStringLiteral("d@0,0:1x1"));
    // The swap works on the positions and then rebuilds the full layout of four, so the maximised
    // d returns to its own cell.
    QVERIFY(f.manager.SwitchDisplay(0, 1));
    QVERIFY(!f.manager.Maximized(f.widgets.at(3)));
    QCOMPARE(GridDump(f.container), QStringLiteral("b@0,0:1x1 a@0,1:1x1 c@1,0:1x1 d@1,1:1x1"));
}

void tst_WidgetLayoutMgr::shouldForgetWidgetsTheHostDeletes()
{
    // Given a to e in a four-cell layout, with b and a swapped
    Fixture f(5);
    f.container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.container));
    QVERIFY(f.Init(SplitType(2)));
    QVERIFY(f.manager.SwitchDisplay(0, 1));

    // When the host deletes a shown widget, then the one shown in its place
    delete f.widgets.takeAt(0);
    // After the switch the positions were b a c d e. Deleting a closes the gap in the list, so c
    // moves from position 2 to 1.
    QCOMPARE(f.Positions(), QStringLiteral("b c d e"));
    // The grid is not laid out again on deletion: the cell at 0,1 stays empty and e stays out
    // until the next relayout.
    QCOMPARE(GridDump(f.container), QStringLiteral("b@0,0:1x1 c@1,0:1x1 d@1,1:1x1"));

    // Then every later operation works on the widgets that remain
    QVERIFY(f.manager.SwitchDisplay(0, 3));
    // Positions 0 and 3 of b c d e trade places, and the relayout fills the empty cell with c.
    QCOMPARE(f.Positions(), QStringLiteral("e c d b"));
    QCOMPARE(GridDump(f.container), QStringLiteral("e@0,0:1x1 c@0,1:1x1 d@1,0:1x1 b@1,1:1x1"));
    f.manager.ShowMaximized(f.widgets.at(2));
    // This deletes d, the widget that is maximised at this moment. ShowNormal must then rebuild
    // the grid without touching it.
    delete f.widgets.takeAt(2);
    f.manager.ShowNormal();
    QCOMPARE(f.Positions(), QStringLiteral("e c b"));
    QCOMPARE(GridDump(f.container), QStringLiteral("e@0,0:1x1 c@0,1:1x1 b@1,0:1x1"));
    f.manager.ResetSwitch();
    // The insertion order has forgotten a and d as well, so the reset gives the three that remain
    // in their first order.
    QCOMPARE(f.Positions(), QStringLiteral("b c e"));
    QVERIFY(f.manager.ReDisplay(SplitType(1), QString()));
    QCOMPARE(GridDump(f.container), QStringLiteral("b@0,0:1x1"));
    QList<QWidget*> all;
    f.manager.GetAllWidgets(all);
    QCOMPARE(Names(all), QStringLiteral("b c e"));
    f.manager.GetLayoutWidgets(all);
    QCOMPARE(Names(all), QStringLiteral("b"));

    // And with every widget gone the layout is empty
    qDeleteAll(f.widgets);
    f.widgets.clear();
    QCOMPARE(f.Positions(), QString());
    QVERIFY(f.manager.ReDisplay(SplitType(2), QString()));
    // An empty string, not "no grid": the container still has a grid layout, without any items.
    QCOMPARE(GridDump(f.container), QString());
}

void tst_WidgetLayoutMgr::shouldRestoreCustomLayoutAfterMaximise()
{
    Fixture f(3);
    QVERIFY(f.Init(SplitType(2)));
    QVERIFY(f.manager.ReDisplay(SplitType(203), kCustomXml));

    f.manager.ShowMaximized(f.widgets.at(1));
    // The custom layout is taken off the grid while b is maximised, so the restore has to find it
    // again by its type and text.
    QCOMPARE(GridDump(f.container), QStringLiteral("b@0,0:1x1"));
    f.manager.ShowNormal();

    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:2x1 b@0,1:1x1 c@1,1:1x1"));
    QCOMPARE(f.manager.GetXml(), kCustomXml);
    QCOMPARE(int(f.manager.GetSplitType()), 203);
}

void tst_WidgetLayoutMgr::shouldNotMaximiseInOneWindowOrForeignWidget()
{
    Fixture f(2);
    QVERIFY(f.Init(SplitType(1)));
    QSignalSpy maximized(&f.manager, &CWidgetLayoutMgr::SignalShowMaximized);
    QSignalSpy changed(&f.manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
    // Being a child of the container does not make a widget managed, which is what ShowMaximized
    // asks for.
    QLabel stranger(&f.container);

    // Type 1 shows one window already, so neither this call nor the restore below has anything to
    // do.
    f.manager.ShowMaximized(f.widgets.at(1));
    f.manager.ShowNormal();
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1"));
    QCOMPARE(maximized.count(), 0);

    QVERIFY(f.manager.ReDisplay(SplitType(2), QString()));
    f.manager.ShowMaximized(&stranger);
    f.manager.ShowMaximized(nullptr);
    f.manager.ShowMaximized(5);
    QCOMPARE(GridDump(f.container), QStringLiteral("a@0,0:1x1 b@0,1:1x1"));
    QCOMPARE(maximized.count(), 0);
    // The single change comes from the ReDisplay above; the three refused calls add nothing.
    QCOMPARE(changed.count(), 1);
}

void tst_WidgetLayoutMgr::shouldFindNeighbours_data()
{
    // Split type 3: cell 0 spans rows and columns 0-1; 1 and 2 stand on the right of it; 3, 4 and 5
    // fill the bottom row.
    QTest::addColumn<int>("position");
    QTest::addColumn<CWidgetLayoutMgr::Direction>("direction");
    QTest::addColumn<int>("expected");

    // Previous and next follow the cell order and wrap round, whereas up and down stop at the edge
    // and give the widget itself.
    QTest::newRow("previous of the first wraps to the last") << 0 << CWidgetLayoutMgr::DIRECTION_PREVIOUS << 5;
    QTest::newRow("previous") << 3 << CWidgetLayoutMgr::DIRECTION_PREVIOUS << 2;
    QTest::newRow("next of the last wraps to the first") << 5 << CWidgetLayoutMgr::DIRECTION_NEXT << 0;
    QTest::newRow("next") << 1 << CWidgetLayoutMgr::DIRECTION_NEXT << 2;
    QTest::newRow("up from the top row is itself") << 1 << CWidgetLayoutMgr::DIRECTION_UP << 1;
    // Cell 4 is at row 2, column 1. The unit above it, row 1, column 1, belongs to the 2x2 cell,
    // so the answer is 0 although that cell starts at row 0.
    QTest::newRow("up under the spanning cell") << 4 << CWidgetLayoutMgr::DIRECTION_UP << 0;
    QTest::newRow("up") << 5 << CWidgetLayoutMgr::DIRECTION_UP << 2;
    // The step has to start below the whole span: row 0 plus 2 rows gives row 2, column 0, which
    // is cell 3. A step of one row would stay inside cell 0.
    QTest::newRow("down from the spanning cell") << 0 << CWidgetLayoutMgr::DIRECTION_DOWN << 3;
    QTest::newRow("down") << 1 << CWidgetLayoutMgr::DIRECTION_DOWN << 2;
    QTest::newRow("down from the bottom row is itself") << 4 << CWidgetLayoutMgr::DIRECTION_DOWN << 4;
    QTest::newRow("unknown direction is itself") << 2 << CWidgetLayoutMgr::Direction(7) << 2;
}

void tst_WidgetLayoutMgr::shouldFindNeighbours()
{
    QFETCH(int, position);
    QFETCH(CWidgetLayoutMgr::Direction, direction);
    QFETCH(int, expected);
    Fixture f(6);
    QVERIFY(f.Init(SplitType(3)));

    // Nothing has been switched, so an index into the fixture's list is also the position and the
    // cell.
    QCOMPARE(f.manager.GetWidget(f.widgets.at(position), direction), f.widgets.at(expected));
}

void tst_WidgetLayoutMgr::shouldNotFindNeighboursOutsideTheLayout()
{
    Fixture f(7);
    QVERIFY(f.Init(SplitType(3)));
    QLabel stranger;

    QCOMPARE(f.manager.GetWidget(&stranger, CWidgetLayoutMgr::DIRECTION_NEXT), nullptr);
    QCOMPARE(f.manager.GetWidget(nullptr, CWidgetLayoutMgr::DIRECTION_NEXT), nullptr);
    // The seventh widget has no cell in a layout of six.
    QCOMPARE(f.manager.GetWidget(f.widgets.at(6), CWidgetLayoutMgr::DIRECTION_PREVIOUS), nullptr);
    // Looking up by position covers all managed widgets, with or without a cell, so the seventh is
    // found here although it has no neighbours.
    QCOMPARE(f.manager.GetWidget(6), f.widgets.at(6));
    QCOMPARE(f.manager.GetWidget(7), nullptr);
    QCOMPARE(f.manager.GetWidget(-1), nullptr);
}

void tst_WidgetLayoutMgr::shouldListVisibleAndLayoutWidgets()
{
    // Given five widgets in a layout of four, the first and the last swapped
    Fixture f(5);
    QVERIFY(f.Init(SplitType(2)));
    QVERIFY(f.manager.SwitchDisplay(0, 4));
    // The list starts filled to check that the call replaces its contents rather than adding to
    // them.
    QList<QWidget*> out{f.widgets.at(2)};

    // Then the visible widgets follow the positions, the layout widgets the insertion order
    f.manager.GetLayoutVisibleWidgets(out);
    QCOMPARE(Names(out), QStringLiteral("e b c d"));
    f.manager.GetLayoutWidgets(out);
    // These are the first four in insertion order, whatever is on display: a is listed although
    // hidden, and e is missing although shown.
    QCOMPARE(Names(out), QStringLiteral("a b c d"));
    f.manager.GetAllWidgets(out);
    QCOMPARE(Names(out), QStringLiteral("e b c d a"));

    // A layout of no windows still looks at the first position
    QVERIFY(f.manager.ReDisplay(SplitType(61), QString()));
    f.manager.GetLayoutVisibleWidgets(out);
    // Type 61 has zero windows. This call still yields the widget at position 0, whereas
    // GetLayoutWidgets below yields none.
    QCOMPARE(Names(out), QStringLiteral("e"));
    f.manager.GetLayoutWidgets(out);
    QCOMPARE(Names(out), QString());

    // Without widgets nothing is listed
    Fixture empty(0);
    QVERIFY(empty.Init(SplitType(2)));
    out = {f.widgets.at(0)};
    empty.manager.GetLayoutVisibleWidgets(out);
    QVERIFY(out.isEmpty());
    QVERIFY(empty.manager.ReDisplay(SplitType(61), QString()));
    empty.manager.GetLayoutVisibleWidgets(out);
    QVERIFY(out.isEmpty());
}

void tst_WidgetLayoutMgr::shouldWarnWithoutLayout()
{
    CWidgetLayoutMgr manager;
    QLabel label;
    QList<QWidget*> out{&label};

    // The expected text must match exactly, and the test fails if the warning does not come. Both
    // messages name GetLayoutWidgets; the variable name in them tells the two calls apart.
    QTest::ignoreMessage(QtWarningMsg, "CWidgetLayoutMgr::GetLayoutWidgets: ptr_element_config == NULL");
    manager.GetLayoutVisibleWidgets(out);
    QVERIFY(out.isEmpty());

    out = {&label};
    QTest::ignoreMessage(QtWarningMsg, "CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
    manager.GetLayoutWidgets(out);
    QVERIFY(out.isEmpty());
}

void tst_WidgetLayoutMgr::shouldGiveSpans()
{
    Fixture f(7);
    QVERIFY(f.Init(SplitType(3)));
    QLabel stranger;
    int rowSpan = 0;
    int columnSpan = 0;
    // Captures by reference, so each call formats the values left by the latest query.
    const auto spans = [&] { return QStringLiteral("%1x%2").arg(rowSpan).arg(columnSpan); };

    f.manager.GetWidgetSpan(f.widgets.at(0), rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("2x2"));
    f.manager.GetWidgetSpan(f.widgets.at(5), rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("1x1"));
    // The seventh widget is managed but has no cell. It gets -1 for both spans, the same answer as
    // a stranger, and the values of the previous query are overwritten.
    f.manager.GetWidgetSpan(f.widgets.at(6), rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("-1x-1"));
    f.manager.GetWidgetSpan(&stranger, rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("-1x-1"));

    // This form takes the split type and a cell index, so it needs no widget.
    f.manager.GetWidgetSpanByIndex(SplitType(3), 0, rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("2x2"));
    f.manager.GetWidgetSpanByIndex(SplitType(3), 6, rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("-1x-1"));
    f.manager.GetWidgetSpanByIndex(SplitType(3), -1, rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("-1x-1"));
    f.manager.GetWidgetSpanByIndex(SplitType(99), 0, rowSpan, columnSpan);
    QCOMPARE(spans(), QStringLiteral("-1x-1"));

    // The 3 by 3 grid has nine units: four under the 2x2 cell and five single ones. The window
    // count of the same type is 6.
    QCOMPARE(f.manager.GetVirtualWndCountByType(SplitType(3)), 9);
    QCOMPARE(f.manager.GetVirtualWndCountByType(SplitType(99)), 0);
}

void tst_WidgetLayoutMgr::shouldChooseSuitableLayoutType_data()
{
    // Window counts in the fixture: 3 -> 6, 4 -> 9, 5 -> 6; 8 has no layout (0).
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QVector<SplitType>>("types");
    QTest::addColumn<int>("expected");

    // For 5 to 9 windows, type 8 with 0 is out of range, 4 has nine and 3 has six, so 3 wins
    // although it is last in the list.
    const QVector<SplitType> types{SplitType(8), SplitType(4), SplitType(3)};
    QTest::newRow("smallest count wins") << 5 << 9 << types << 3;
    QTest::newRow("tie goes to the earlier type")
        << 5 << 9 << QVector<SplitType>{SplitType(8), SplitType(4), SplitType(5), SplitType(3)} << 5;
    QTest::newRow("bounds are inclusive") << 9 << 9 << types << 4;
    // Type 8 has no layout, but its count of 0 lies within 0 to 9 and is the smallest, so it is
    // returned. Callers who want real layouts have to pass a minimum of at least 1.
    QTest::newRow("a type without layout counts 0") << 0 << 9 << types << 8;
    QTest::newRow("none fits") << 10 << 20 << types << 0;
    QTest::newRow("min above max") << 9 << 5 << types << 0;
    QTest::newRow("no types") << 0 << 64 << QVector<SplitType>{} << 0;
}

void tst_WidgetLayoutMgr::shouldChooseSuitableLayoutType()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QVector<SplitType>, types);
    // No widgets are needed, since the choice depends on the loaded layouts alone.
    Fixture f(0);
    QVERIFY(f.Init(SplitType(1)));

    QTEST(int(f.manager.GetSuitableLayoutType(min, max, types)), "expected");
}

void tst_WidgetLayoutMgr::shouldChooseSuitableLayoutTypeAmongTableLayouts()
{
    Fixture f(0);
    QVERIFY(f.Init(SplitType(1)));

    // 2 -> 4, 50 -> 3 and 350 -> 2 windows fit; 350 has the fewest.
    QCOMPARE(int(f.manager.GetSuitableLayoutType(2, 5)), 350);
    // 3 and 5 both have six windows: the lower split type comes first.
    QCOMPARE(int(f.manager.GetSuitableLayoutType(6, 8)), 3);
    // Type 61 is the layout without windows. For 10 to 64 nothing in the file is large enough, and
    // the answer is 0.
    QCOMPARE(int(f.manager.GetSuitableLayoutType(0, 0)), 61);
    QCOMPARE(int(f.manager.GetSuitableLayoutType(10, 64)), 0);
}

void tst_WidgetLayoutMgr::shouldSetLayoutByWindowCount_data()
{
    QTest::addColumn<WindowType>("view");
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");

    // Type 2 is in group 1, where 5 windows give 4, the nine-window layout.
    QTest::newRow("live view, five windows") << struViewWindowType::WINDOW_LIVE_VIEW << 2 << 5 << 4;
    QTest::newRow("live view, one window") << struViewWindowType::WINDOW_LIVE_VIEW << 2 << 1 << 1;
    // 0 and 65 lie just outside the range of 1 to 64 windows, so the shown type stays as it was.
    QTest::newRow("no windows does nothing") << struViewWindowType::WINDOW_LIVE_VIEW << 2 << 0 << 2;
    QTest::newRow("65 windows do nothing") << struViewWindowType::WINDOW_LIVE_VIEW << 2 << 65 << 2;
    // Type 1 is in group 1, which holds a single window in a map view, so the choice falls back to
    // 350.
    QTest::newRow("map view counts the map cell") << struViewWindowType::WINDOW_MAP_VIEW << 1 << 2 << 350;
    // A view kind never set gives 17, for which the fixture has no layout.
    QTest::newRow("view kind never set") << struViewWindowType::WINDOW_NONE << 2 << 5 << 2;
}

void tst_WidgetLayoutMgr::shouldSetLayoutByWindowCount()
{
    QFETCH(WindowType, view);
    QFETCH(int, startType);
    QFETCH(int, count);
    Fixture f(4);
    QVERIFY(f.Init(SplitType(startType)));
    // The view kind selects the table and the limits, so it has to be set before the count is
    // given.
    f.manager.SetSpliteWindowType(view);

    f.manager.SetLayoutByWndCount(count);

    QTEST(int(f.manager.GetSplitType()), "expected");
}

void tst_WidgetLayoutMgr::shouldReadSingleLayoutString()
{
    CWidgetLayoutMgr manager;
    CLayoutElementConfig config;

    // The manager has had no Init: reading a layout string needs neither container nor widgets.
    QVERIFY(manager.GetSingleLayoutElementByXml(config, kCustomXml));
    QCOMPARE(config.GetLayoutName(), QStringLiteral("Custom"));
    QCOMPARE(int(config.GetLayoutSplitType()), 200);
    QCOMPARE(config.Size(), 3);

    // "<Config>" is eight characters long, so mid(8) drops the opening tag and the new text puts
    // another element ahead of ElementConfig.
    const QString otherFirst = QStringLiteral("<Config><Other/>") + kCustomXml.mid(8);
    QVERIFY(!manager.GetSingleLayoutElementByXml(config, otherFirst));
    // config held three cells from the first call; a failed read empties it instead of leaving the
    // old layout.
    QCOMPARE(config.Size(), 0);

    // The conversion and offer tables answer through the manager.
    QCOMPARE(int(manager.GetLayoutByWndCount(5, struViewWindowType::WINDOW_LIVE_VIEW,
                                             struViewWindowType::WINDOW_MAP_VIEW)),
             350);
    QVector<SplitType> offered;
    manager.GetSupportSplit(offered, struViewWindowType::WINDOW_MAP_VIEW);
    QCOMPARE(offered.size(), 15);
}

// Widgets need an application object, which this macro creates before it runs the tests.
QTEST_MAIN(tst_WidgetLayoutMgr)
#include "tst_WidgetLayoutMgr.moc"
