/*
 * Checks a popup of split-layout buttons through its public calls and through the child widgets
 * found by object name. Each test builds its own picker, with no manager, an empty one or one
 * loaded from XML. The helpers turn picker state into strings and lists, so one comparison covers
 * every button and a failure prints the difference. The order of kButtonNames ties the tests
 * together: grid places and split types are matched to it by index, so a new button needs an entry
 * at the same position in each list.
 */
#include "WidgetLayout/SelectCutNum.h"

#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include "PlatformNoise.h"

#include <QtGui/QCursor>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>

#include <memory>

using namespace TalvoGUIToolkit;

using SplitType = struSplitTypeData::SplitType;

namespace {

// The buttons in creation order.
const QStringList kButtonNames{
    QStringLiteral("m_pBtn1_1"),     QStringLiteral("m_pBtn2_4"),     QStringLiteral("m_pBtn3_6"),
    QStringLiteral("m_pBtn3_9"),     QStringLiteral("m_pBtn4_8"),     QStringLiteral("m_pBtn4_13"),
    QStringLiteral("m_pBtn4_16"),    QStringLiteral("m_pBtn5_25"),    QStringLiteral("m_pBtn7_32"),
    QStringLiteral("m_pBtn6_36"),    QStringLiteral("m_pBtn8_64"),    QStringLiteral("m_pBtn4x3_4"),
    QStringLiteral("m_pBtn4x3_6"),   QStringLiteral("m_pBtn4x3_9"),   QStringLiteral("m_pBtn4x3_12"),
    QStringLiteral("m_pBtn8x6_7"),   QStringLiteral("m_pBtn8x6_16"),  QStringLiteral("m_pBtn8x6_24"),
    QStringLiteral("m_pBtn8x6_36"),  QStringLiteral("m_pBtn8x6_48"),
};

// A manager whose table holds the layouts of every picker button, with the window count that the
// button's object name carries (split type 16 holds 32 windows, 108 holds 48 ...).
struct LoadedManager
{
    // A failed load is kept in ok because a failing QVERIFY only returns from the function it
    // stands in. Each test therefore checks ok itself before it builds a picker.
    LoadedManager()
    {
        ok = manager.Init(QFINDTESTDATA("data/PickerCounts.xml"), &container, {}, SplitType(1));
    }

    // Declared before the manager, which was given its address, so it is destroyed after the
    // manager.
    QWidget container;
    CWidgetLayoutMgr manager;
    bool ok = false;
};

// Searches the whole child tree and gives null for an unknown name. The list helpers below
// dereference the result unchecked, so every entry of kButtonNames must exist in the picker.
CToolButton* Button(const CSelectCutNum& picker, const QString& name)
{
    return picker.findChild<CToolButton*>(name);
}

// The buttons not hidden, in creation order.
QStringList ShownButtons(const CSelectCutNum& picker)
{
    QStringList names;
    for (const QString& name : kButtonNames) {
        // isHidden rather than isVisible: a child counts as visible only when its ancestors are,
        // and the pickers passed here are never shown on screen.
        if (!Button(picker, name)->isHidden())
            names << name;
    }
    return names;
}

QStringList ButtonTexts(const CSelectCutNum& picker)
{
    QStringList texts;
    for (const QString& name : kButtonNames)
        texts << Button(picker, name)->text();
    return texts;
}

// `text` once per button.
QStringList Repeated(const QString& text)
{
    QStringList texts;
    for (int i = 0; i < kButtonNames.size(); ++i)
        texts << text;
    return texts;
}

// Writes a grid cell as "row,column:rowSpanxcolumnSpan". A title that starts at row 3, column 0
// and covers one row and six columns gives "3,0:1x6".
QString Place(const QGridLayout* grid, QWidget* widget)
{
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;
    const int index = grid->indexOf(widget);
    // indexOf gives -1 for a widget the layout does not hold. The readable text then shows up in
    // the failed comparison.
    if (index < 0)
        return QStringLiteral("not in the grid");
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QStringLiteral("%1,%2:%3x%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
}

} // namespace

// Qt Test runs each private slot as a test. A slot named with the suffix _data runs first and
// fills the table, and its test then runs once per row with a fresh picker.
class tst_SelectCutNum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBePopupWithTitledGrids();
    void shouldPlaceButtons_data();
    void shouldPlaceButtons();
    void shouldPutBottomFrameUnderTheGrids();
    void shouldListSupportedSplitTypesInCreationOrder();
    void shouldLabelButtonsWithWindowCounts();
    void shouldShowButtonsUpToMaximum_data();
    void shouldShowButtonsUpToMaximum();
    void shouldTreatTypesWithoutLayoutAsEmpty();
    void shouldIgnoreTableCallsWithoutManager_data();
    void shouldIgnoreTableCallsWithoutManager();
    void shouldEmitSplitTypeOfClickedButton_data();
    void shouldEmitSplitTypeOfClickedButton();
    void shouldIgnoreSlotCallFromElsewhere();
    void shouldTellWhetherCursorIsInside();
};

void tst_SelectCutNum::initTestCase()
{
    DropPlatformNoise();
}

void tst_SelectCutNum::shouldBePopupWithTitledGrids()
{
    CSelectCutNum picker(nullptr);

    const Qt::WindowFlags flags = picker.windowFlags();
    // The mask strips the hint bits, leaving only the window type to compare. The hints are tested
    // one by one below.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Popup);
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::NoDropShadowWindowHint));

    auto* grid = qobject_cast<QGridLayout*>(picker.layout());
    QVERIFY(grid);
    // Row 0 holds the first title, rows 1 and 2 its buttons, row 3 the second title, and rows 4
    // and 5 its buttons.
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
    QCOMPARE(grid->horizontalSpacing(), 0);
    QCOMPARE(grid->verticalSpacing(), 0);

    auto* standard = picker.findChild<CLabel*>(QStringLiteral("m_pStanderdLabel"));
    auto* wide = picker.findChild<CLabel*>(QStringLiteral("m_pWideLabel"));
    QVERIFY(standard);
    QVERIFY(wide);
    QCOMPARE(standard->text(), QStringLiteral("Standard Screen Layout:"));
    QCOMPARE(wide->text(), QStringLiteral("Wide Screen Layout:"));
    QCOMPARE(Place(grid, standard), QStringLiteral("0,0:1x6"));
    QCOMPARE(Place(grid, wide), QStringLiteral("3,0:1x6"));
    // Equal minimum and maximum heights fix the titles at 30 pixels, while their width stays free
    // to follow the six columns.
    for (const CLabel* label : {standard, wide}) {
        QCOMPARE(label->minimumSize(), QSize(0, 30));
        QCOMPARE(label->maximumSize(), QSize(QWIDGETSIZE_MAX, 30));
    }
}

void tst_SelectCutNum::shouldPlaceButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place");

    // Listed in creation order, which is not always left to right: m_pBtn3_9 is created before
    // m_pBtn4_8 but sits in column 4, to the right of it in column 3. The array needs one entry
    // per name because the loop below indexes it by kButtonNames.
    const char* places[] = {"1,0", "1,1", "1,2", "1,4", "1,3", "1,5", "2,0", "2,1", "2,2", "2,3",
                            "2,4", "4,0", "4,1", "4,3", "4,4", "4,2", "4,5", "5,0", "5,1", "5,2"};
    for (int i = 0; i < kButtonNames.size(); ++i)
        QTest::newRow(qPrintable(kButtonNames.at(i))) << kButtonNames.at(i) << QLatin1String(places[i]) + QStringLiteral(":1x1");
}

void tst_SelectCutNum::shouldPlaceButtons()
{
    QFETCH(QString, name);
    CSelectCutNum picker(nullptr);

    CToolButton* button = Button(picker, name);
    QVERIFY(button);
    QTEST(Place(qobject_cast<QGridLayout*>(picker.layout()), button), "place");
    // Comparing with the class constants and also with plain numbers catches a changed constant,
    // which a comparison with the constants alone would let through.
    QCOMPARE(button->minimumSize(), QSize(CSelectCutNum::m_iBtnWidth, CSelectCutNum::m_iBtnHeight));
    QCOMPARE(button->maximumSize(), QSize(33, 28));
    QCOMPARE(button->iconSize(), QSize(CSelectCutNum::m_iBtnIconWidth, CSelectCutNum::m_iBtnIconHeight));
    QCOMPARE(button->iconSize(), QSize(21, 19));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(button->icon().isNull());
}

void tst_SelectCutNum::shouldPutBottomFrameUnderTheGrids()
{
    // Created without a parent. The last check shows that the picker becomes its parent, so the
    // picker deletes it and the test must not.
    auto* bottom = new CFrame;
    CSelectCutNum picker(nullptr, bottom);

    auto* grid = qobject_cast<QGridLayout*>(picker.layout());
    // The frame adds a seventh row, index 6, below the last button row, and spans all six columns.
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(Place(grid, bottom), QStringLiteral("6,0:1x6"));
    QCOMPARE(bottom->parentWidget(), &picker);
}

void tst_SelectCutNum::shouldListSupportedSplitTypesInCreationOrder()
{
    LoadedManager loaded;
    QVERIFY(loaded.ok);
    CSelectCutNum picker(&loaded.manager);
    // Follows kButtonNames by index, not by number: m_pBtn6_36 is created before m_pBtn8_64, so 18
    // stands before 17.
    const QVector<SplitType> expected{SplitType(1),   SplitType(2),   SplitType(3),   SplitType(4),   SplitType(5),
                                      SplitType(7),   SplitType(8),   SplitType(15),  SplitType(16),  SplitType(18),
                                      SplitType(17),  SplitType(100), SplitType(101), SplitType(102), SplitType(103),
                                      SplitType(104), SplitType(105), SplitType(106), SplitType(107), SplitType(108)};
    // Starts with an unrelated entry to show that the call replaces the content of the vector. The
    // second call below checks the same with a full list, which would grow to 40 entries if types
    // were appended.
    QVector<SplitType> types{SplitType(42)};

    picker.GetSupportSplitType(types);
    QCOMPARE(types, expected);

    // Hidden buttons are listed too.
    picker.SetMaxWndNum(1);
    QCOMPARE(ShownButtons(picker), QStringList{QStringLiteral("m_pBtn1_1")});
    picker.GetSupportSplitType(types);
    QCOMPARE(types, expected);
}

void tst_SelectCutNum::shouldLabelButtonsWithWindowCounts()
{
    LoadedManager loaded;
    QVERIFY(loaded.ok);
    CSelectCutNum picker(&loaded.manager);

    picker.UpdateBtnText();

    // Each object name ends in the window count of its layout.
    QStringList expected;
    for (const QString& name : kButtonNames)
        expected << name.section(QLatin1Char('_'), -1);
    QCOMPARE(ButtonTexts(picker), expected);
}

void tst_SelectCutNum::shouldShowButtonsUpToMaximum_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("shown");

    // The limit is inclusive: both buttons with 16 windows stay, while those with 24, 25 and more
    // go. The wide buttons are filtered by the same limit as the standard ones.
    QTest::newRow("16 windows")
        << 16
        << QStringList{QStringLiteral("m_pBtn1_1"),   QStringLiteral("m_pBtn2_4"),   QStringLiteral("m_pBtn3_6"),
                       QStringLiteral("m_pBtn3_9"),   QStringLiteral("m_pBtn4_8"),   QStringLiteral("m_pBtn4_13"),
                       QStringLiteral("m_pBtn4_16"),  QStringLiteral("m_pBtn4x3_4"), QStringLiteral("m_pBtn4x3_6"),
                       QStringLiteral("m_pBtn4x3_9"), QStringLiteral("m_pBtn4x3_12"), QStringLiteral("m_pBtn8x6_7"),
                       QStringLiteral("m_pBtn8x6_16")};
    QTest::newRow("one window") << 1 << QStringList{QStringLiteral("m_pBtn1_1")};
    QTest::newRow("all") << 64 << kButtonNames;
    // Every layout in the loaded table has at least one window, so a limit of 0 leaves nothing to
    // show.
    QTest::newRow("none") << 0 << QStringList();
}

void tst_SelectCutNum::shouldShowButtonsUpToMaximum()
{
    QFETCH(int, max);
    LoadedManager loaded;
    QVERIFY(loaded.ok);
    CSelectCutNum picker(&loaded.manager);
    // Hide everything first so that showing is checked as well.
    picker.SetMaxWndNum(-1);
    QCOMPARE(ShownButtons(picker), QStringList());

    picker.SetMaxWndNum(max);

    QTEST(ShownButtons(picker), "shown");
}

void tst_SelectCutNum::shouldTreatTypesWithoutLayoutAsEmpty()
{
    // Given a manager without layouts
    CWidgetLayoutMgr manager;
    CSelectCutNum picker(&manager);

    picker.UpdateBtnText();
    picker.SetMaxWndNum(-1);
    QCOMPARE(ShownButtons(picker), QStringList());
    // A type without a layout counts as 0 windows. 0 is above -1, so the previous call hid
    // everything, and 0 does not exceed 0, so this call brings every button back.
    picker.SetMaxWndNum(0);

    QCOMPARE(Button(picker, QStringLiteral("m_pBtn7_32"))->text(), QStringLiteral("0"));
    QCOMPARE(ButtonTexts(picker), Repeated(QStringLiteral("0")));
    QCOMPARE(ShownButtons(picker), kButtonNames);
}

void tst_SelectCutNum::shouldIgnoreTableCallsWithoutManager_data()
{
    QTest::addColumn<bool>("deletedManager");
    QTest::newRow("none given") << false;
    QTest::newRow("deleted by the host") << true;
}

void tst_SelectCutNum::shouldIgnoreTableCallsWithoutManager()
{
    QFETCH(bool, deletedManager);
    auto manager = std::make_unique<CWidgetLayoutMgr>();
    CSelectCutNum picker(deletedManager ? manager.get() : nullptr);
    // Destroys the manager while the picker is still alive. In the first row the picker was given
    // null, so this only drops an unused object.
    manager.reset();

    picker.UpdateBtnText();
    picker.SetMaxWndNum(-1);

    // Neither call may change anything: the texts stay blank instead of becoming 0, and -1, which
    // hides every button when a manager is present, hides none.
    QCOMPARE(ButtonTexts(picker), Repeated(QString()));
    QCOMPARE(ShownButtons(picker), kButtonNames);
}

void tst_SelectCutNum::shouldEmitSplitTypeOfClickedButton_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("splitType");

    QTest::newRow("m_pBtn8x6_7") << QStringLiteral("m_pBtn8x6_7") << 104;
    QTest::newRow("m_pBtn1_1") << QStringLiteral("m_pBtn1_1") << 1;
    // This row and the next show that split types do not rise with window counts: 36 windows go
    // with 18, but 64 windows with 17.
    QTest::newRow("m_pBtn6_36") << QStringLiteral("m_pBtn6_36") << 18;
    QTest::newRow("m_pBtn8_64") << QStringLiteral("m_pBtn8_64") << 17;
    QTest::newRow("m_pBtn8x6_48") << QStringLiteral("m_pBtn8x6_48") << 108;
}

void tst_SelectCutNum::shouldEmitSplitTypeOfClickedButton()
{
    QFETCH(QString, name);
    CSelectCutNum picker(nullptr);
    picker.move(100, 100);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy clicked(&picker, &CSelectCutNum::SignalClickedBtn);

    QTest::mouseClick(Button(picker, name), Qt::LeftButton);

    // once the button has handled the click
    QCOMPARE(clicked.count(), 0);
    QTRY_COMPARE(clicked.count(), 1);
    QTEST(clicked.at(0).at(0).toInt(), "splitType");
}

void tst_SelectCutNum::shouldIgnoreSlotCallFromElsewhere()
{
    CSelectCutNum picker(nullptr);
    CToolButton stranger;
    connect(&stranger, &QToolButton::clicked, &picker, &CSelectCutNum::OnBtnClicked);
    QSignalSpy clicked(&picker, &CSelectCutNum::SignalClickedBtn);

    // A direct call has no sender object, while the click below has one that is a tool button but
    // not one of the picker's.
    picker.OnBtnClicked();
    stranger.click();
    // The picker emits its signal only after control returns to the event loop, so without this
    // step a wrongly queued signal would go unnoticed and the count of 0 would prove nothing.
    QCoreApplication::processEvents();

    QCOMPARE(clicked.count(), 0);
}

void tst_SelectCutNum::shouldTellWhetherCursorIsInside()
{
    CSelectCutNum picker(nullptr);
    picker.move(100, 100);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Read after the window is exposed, since the window system may place it elsewhere than
    // requested. For a top-level window the rectangle is in screen coordinates, as QCursor::setPos
    // expects.
    const QRect area = picker.geometry();

    QCursor::setPos(area.center());
    QVERIFY(picker.IsMouseIn());
    // bottomRight is the last pixel inside, so 5 pixels further on both axes is outside: a 200 by
    // 150 window at 100,100 ends at 299,249, and the cursor goes to 304,254.
    QCursor::setPos(area.bottomRight() + QPoint(5, 5));
    QVERIFY(!picker.IsMouseIn());
}

// Creates the QApplication that widgets need and runs the tests. The moc file is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_SelectCutNum)
#include "tst_SelectCutNum.moc"
