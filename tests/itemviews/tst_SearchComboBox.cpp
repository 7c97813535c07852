/*
 * Drives the searchable combo boxes with synthetic mouse and key input and compares what the user
 * would see: the list's geometry and rows, the search line's text and the index reported on a
 * choice. A fixture builds a window with one box over five cameras; the interactive tests show it,
 * click the box to open the list, and only then type, press or choose. Two row numberings are in
 * play: the list shows rows of a filter, while the box's current index and the activation signal
 * count rows of the box's own model. The last test leaves the fixture aside and checks sorting
 * across three box classes.
 */
#include "itemviews/FilterComboBox.h"
#include "itemviews/SearchComboBox.h"
#include "itemviews/SearchLineComboBox.h"
#include "itemviews/ListView.h"
#include "controls/LineEdit.h"
#include "Widgets/ArbaricSetting.h"

#include "PlatformNoise.h"
#include "PopupInput.h"
#include "ScopedScreens.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace TalvoGUIToolkit;

namespace {

// Three of them hold "cam": rows 1, 3 and 4.
const QStringList kCameras{QStringLiteral("Door sensor"), QStringLiteral("Gate camera"), QStringLiteral("Lift panel"),
                           QStringLiteral("Lobby camera"), QStringLiteral("Parking camera")};
constexpr int kBoxWidth = 220;
// A list below the box is expected at kBoxHeight - 2, so at y 28 of the box: it overlaps the box's
// lower edge by two pixels.
constexpr int kBoxHeight = 30;
// Room the list keeps for its frame beside its rows.
constexpr int kFrameHeight = 6;
// Where the clear icon sits at the end of the search line.
constexpr int kClearIconEdge = 27;

// Compared as a whole string with the line's style sheet, so a change of a single blank in either
// text makes the test fail.
const QString kLineStyleSheet = QStringLiteral(
    "QLineEdit {border: 1px solid #b3b3b3;color: #666666;padding - left:5px;}QLineEdit:hover {border: 1px solid "
    "#666666; color: #666666;}QLineEdit:focus {border: 1px solid #666666; color: #666666; }QLineEdit:disabled "
    "{border: 1px solid #eaeaea; color: #cccccc; background-color: #f3f3f3;}");

// Reads right to left while it lives.
class ScopedRightToLeft
{
public:
    // The direction belongs to one instance shared by the whole process, so a box has to be built
    // after this object to be built under the new direction.
    explicit ScopedRightToLeft(bool rightToLeft)
    {
        ArbaricSetting::Instance().SetReadDirection(rightToLeft ? ArbaricSetting::RightToLeft
                                                                : ArbaricSetting::LeftToRight);
    }
    // Goes back to left to right whatever was set before. Nesting two of these would therefore not
    // bring back the outer direction.
    ~ScopedRightToLeft() { ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight); }
};

// A shown, active window at the given global position on a 1920 x 1080 screen with its task bar,
// and a box of the given kind over the cameras.
template <class Box>
struct Fixture
{
    // Extra arguments are handed to the box's constructor ahead of its parent. That lets one
    // fixture serve a box that takes only a parent and one that also takes a line and a flag.
    template <typename... Args>
    explicit Fixture(const QPoint& at, Args... args)
    {
        window.setGeometry(QRect(at, QSize(300, 120)));
        // The window is the parent and deletes the box, so the fixture keeps a plain pointer and
        // has no destructor.
        box = new Box(args..., &window);
        box->setGeometry(10, 10, kBoxWidth, kBoxHeight);
        for (const QString& text : kCameras)
            box->AddItem(text);
    }

    // Returns false if the window does not become active within Qt's default waiting time. Call it
    // before ClickBox() and check the result, since the input that follows relies on an active
    // window.
    bool Show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // The list is closed: the click goes to the box.
    void ClickBox() { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center()); }

    // Takes row 0 as the measure for all rows: with rows of 20 pixels, five of them give 20 * 5 +
    // 6 = 106. The list must hold at least one row when this is called, because Qt answers -1 for
    // the size hint of a row that does not exist.
    int ListHeight(int rows) const { return box->DropView()->sizeHintForRow(0) * rows + kFrameHeight; }

    // Declared before the window so that the screens are set up before it is built and are taken
    // down after it is gone.
    ScopedScreens screens{ScopedScreens::TwoMonitors()};
    QWidget window;
    Box* box;
};

struct SearchFixture : Fixture<CSearchComboBox>
{
    explicit SearchFixture(const QPoint& at = QPoint(200, 200))
        : Fixture<CSearchComboBox>(at)
    {
    }

    // The box is not editable and so has no line edit of its own; the first one found beneath it
    // is the search line.
    QLineEdit* Line() const { return box->findChild<QLineEdit*>(); }
    // This is the model the list shows, not box->model(). Its row count falls as text is typed,
    // while the box's model keeps its five rows.
    QAbstractItemModel* Filter() const { return box->DropView()->model(); }
};

// Reads column 0 of the top-level rows in order, so a comparison with the result checks the order
// and number of rows as well as their texts.
QStringList RowTexts(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

// Once filtered, these are rows 0, 1 and 2 of the list but still rows 1, 3 and 4 of the box's
// model. The tests rely on that difference to notice an index that was not mapped back.
const QStringList kMatches{QStringLiteral("Gate camera"), QStringLiteral("Lobby camera"),
                           QStringLiteral("Parking camera")};

} // namespace

// Qt Test runs initTestCase() once, then the other slots in the order declared. A slot ending in
// _data fills a table, and the slot of the same name without that ending runs once for each of its
// rows, with a new fixture each time.
class tst_SearchComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildTheSearchLine_data();
    void shouldBuildTheSearchLine();
    void shouldOpenTheListAndLayTheLineOverTheBox();
    void shouldFilterByTypedKeys();
    void shouldShrinkToNothingWithoutAMatch();
    void shouldChooseWithKeysOrAClick_data();
    void shouldChooseWithKeysOrAClick();
    void shouldAnswerKeysInTheList_data();
    void shouldAnswerKeysInTheList();
    void shouldGiveAPressOnTheBoxToTheLine();
    void shouldShowEveryItemAfterAClickOnTheClearIcon();
    void shouldDrawTheClearIconWhileThereIsText();
    void shouldCloseOnAPressElsewhere();
    void shouldEmptyTheLineAndTheFilterWhenClosed();
    void shouldPlaceTheList_data();
    void shouldPlaceTheList();
    void shouldSetTheHorizontalBarOfItsOwnList();

    void shouldWorkWithTheHostsLine_data();
    void shouldWorkWithTheHostsLine();
    void shouldHideTheListWhenTheHostsTextMatchesNothing();
    void shouldGoOnWhenTheHostDeletesItsLine();
    void shouldSortRowsOfAModelSetLater_data();
    void shouldSortRowsOfAModelSetLater();
};

void tst_SearchComboBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_SearchComboBox::shouldBuildTheSearchLine_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("left to right") << false << kLineStyleSheet;
    // replace() changes the string it is called on, so the constant is copied first. The two
    // expected sheets differ only in the side of the padding.
    QTest::newRow("right to left") << true
                                   << QString(kLineStyleSheet)
                                          .replace(QStringLiteral("padding - left"), QStringLiteral("padding - right"));
}

void tst_SearchComboBox::shouldBuildTheSearchLine()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, styleSheet);
    // Stands before the fixture on purpose: the box is built under the chosen direction and
    // destroyed before the direction is put back.
    const ScopedRightToLeft direction(rightToLeft);
    SearchFixture fixture;
    QLineEdit* line = fixture.Line();
    QVERIFY(line);
    QCOMPARE(line->styleSheet(), styleSheet);
    QCOMPARE(line->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(line->height(), 30);
    // The order is left, top, right, bottom. The wide right margin keeps the text out from under
    // the clear icon, and the same margins are expected in both reading directions.
    QCOMPARE(line->textMargins(), QMargins(5, 0, kClearIconEdge, 0));
    QVERIFY(line->isHidden());
    QVERIFY(!fixture.box->isEditable());
    CListView* list = fixture.box->DropView();
    // Without a parent and with the pop-up flag the list is a window of its own. Its position is
    // therefore in global coordinates, and the other tests map points of the box before comparing.
    QVERIFY(!list->parentWidget());
    QVERIFY(list->windowFlags() & Qt::Popup);
    QCOMPARE(list->minimumHeight(), 28);
    QVERIFY(list->wordWrap());
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void tst_SearchComboBox::shouldOpenTheListAndLayTheLineOverTheBox()
{
    // Given a box whose current item is "Lift panel"
    SearchFixture fixture;
    CSearchComboBox* box = fixture.box;
    box->setCurrentIndex(2);
    QVERIFY(fixture.Show());

    // When the user clicks it
    fixture.ClickBox();

    // Then the search list shows every item under the box, the current one current, and the line
    // lies over the box; Qt's own pop-up stays closed
    CListView* list = box->DropView();
    QVERIFY(list->isVisible());
    // Qt sends key presses to the active pop-up first. With the list in that place, what the user
    // types can reach the line only by way of the list.
    QCOMPARE(QApplication::activePopupWidget(), list);
    QCOMPARE(RowTexts(list->model()), kCameras);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(list->geometry(), QRect(box->mapToGlobal(QPoint(0, kBoxHeight - 2)),
                                     QSize(kBoxWidth, fixture.ListHeight(kCameras.size()))));
    QLineEdit* line = fixture.Line();
    QVERIFY(line->isVisible());
    // The line is a child of the box, so its geometry is in the box's coordinates and equals
    // box->rect() when it covers the box completely.
    QCOMPARE(line->geometry(), box->rect());
    QVERIFY(line->text().isEmpty());
    QVERIFY(!box->view()->isVisible());
}

void tst_SearchComboBox::shouldFilterByTypedKeys()
{
    SearchFixture fixture;
    QVERIFY(fixture.Show());
    fixture.ClickBox();

    // Typed in capitals while the names hold "cam" in small letters: the filter has to ignore
    // case, and the line has to keep the text as typed.
    PopupInput::Type(QStringLiteral("CAM"));

    CListView* list = fixture.box->DropView();
    QCOMPARE(fixture.Line()->text(), QStringLiteral("CAM"));
    QCOMPARE(RowTexts(list->model()), kMatches);
    QCOMPARE(list->height(), fixture.ListHeight(3));
    QVERIFY(list->isVisible());
}

void tst_SearchComboBox::shouldShrinkToNothingWithoutAMatch()
{
    // Given an open list
    SearchFixture fixture;
    QVERIFY(fixture.Show());
    fixture.ClickBox();
    CListView* list = fixture.box->DropView();

    // When the text matches nothing
    PopupInput::Type(QStringLiteral("zz"));

    // Then the list has no size but stays open, and swallows Control and C
    QVERIFY(list->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), list);
    // ListHeight() cannot serve here, as there is no row to measure. The list must remain visible
    // even at size zero, because it still has to receive the keys that follow.
    QCOMPARE(list->size(), QSize(0, 0));
    QCOMPARE(list->pos(), fixture.box->mapToGlobal(QPoint(0, kBoxHeight - 2)));
    PopupInput::Key(Qt::Key_Control);
    PopupInput::Key(Qt::Key_C, Qt::ControlModifier);
    PopupInput::Key(Qt::Key_C);
    QCOMPARE(fixture.Line()->text(), QStringLiteral("zz"));
    QCOMPARE(list->size(), QSize(0, 0));

    // And a match gives it its size again
    PopupInput::Key(Qt::Key_Backspace);
    // The first Backspace leaves "z", which no camera name contains, so the list is still empty.
    // Only this second one empties the text and brings back all five rows.
    PopupInput::Key(Qt::Key_Backspace);
    QCOMPARE(list->height(), fixture.ListHeight(kCameras.size()));
    QCOMPARE(list->width(), kBoxWidth);
}

void tst_SearchComboBox::shouldChooseWithKeysOrAClick_data()
{
    QTest::addColumn<QVector<int>>("keys");
    // A row of the filtered list, or -1 for no click. The column after it, by contrast, holds a
    // row of the box's own model.
    QTest::addColumn<int>("clickRow");
    QTest::addColumn<int>("chosen");
    // With no current item, Down takes filtered row 0, "Gate camera", which is row 1 of the box's
    // model.
    QTest::newRow("Down and Return") << QVector<int>{Qt::Key_Down, Qt::Key_Return} << -1 << 1;
    // With no current item, Up takes the last match, filtered row 2, "Parking camera", which is
    // row 4 of the box's model.
    QTest::newRow("Up and Enter") << QVector<int>{Qt::Key_Up, Qt::Key_Enter} << -1 << 4;
    // Two steps down end on filtered row 1, "Lobby camera", row 3 of the box's model. The click in
    // the next row of the table picks the same camera.
    QTest::newRow("Down, Down and Tab") << QVector<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab} << -1 << 3;
    QTest::newRow("a click") << QVector<int>{} << 1 << 3;
}

void tst_SearchComboBox::shouldChooseWithKeysOrAClick()
{
    QFETCH(QVector<int>, keys);
    QFETCH(int, clickRow);
    QFETCH(int, chosen);
    SearchFixture fixture;
    CSearchComboBox* box = fixture.box;
    QVERIFY(fixture.Show());
    // Set up before any input so that an activation raised too early, by opening the list or by
    // typing, would be counted as well.
    QSignalSpy activated(box, &CSearchComboBox::SignalActivated);
    fixture.ClickBox();
    PopupInput::Type(QStringLiteral("cam"));
    CListView* list = box->DropView();
    // "Door sensor", the current item, is filtered out.
    QVERIFY(!list->currentIndex().isValid());

    for (int key : keys)
        PopupInput::Key(Qt::Key(key));
    // The point is worked out only now, after filtering, since visualRect() gives where the row
    // currently lies, in viewport coordinates.
    if (clickRow >= 0)
        PopupInput::Click(list->viewport(), list->visualRect(list->model()->index(clickRow, 0)).center());

    QCOMPARE(activated.count(), 1);
    const QModelIndex source = activated.at(0).at(0).value<QModelIndex>();
    // The signal has to carry an index of the box's model. Closing empties the filter, so a
    // filtered row number would no longer point at the chosen camera.
    QCOMPARE(source.model(), box->model());
    QCOMPARE(source.row(), chosen);
    QCOMPARE(box->currentIndex(), chosen);
    QVERIFY(!list->isVisible());
    QVERIFY(!fixture.Line()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_SearchComboBox::shouldAnswerKeysInTheList_data()
{
    // A key and its modifiers share one int, which works because Qt keeps modifier bits apart from
    // key codes. The remaining columns are the expected row in the filtered list, whether list and
    // line stay visible, and the cursor position in the line.
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("cursor");
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    // "cam" leaves three matches and puts the cursor at 3, so row 2 is the last one. A cursor
    // still at 3 shows that the line did not act on the key.
    QTest::newRow("Up without a current item takes the last") << QVector<int>{up} << 2 << true << 3;
    QTest::newRow("Up on the first item stays") << QVector<int>{down, up} << 0 << true << 3;
    QTest::newRow("Down on the last item stays") << QVector<int>{up, down} << 2 << true << 3;
    QTest::newRow("Down moves on") << QVector<int>{down, down} << 1 << true << 3;
    // Up comes first in these rows to make row 2 current; otherwise a jump to row 0 could not be
    // told from a list that had started there.
    QTest::newRow("PageUp moves the list") << QVector<int>{up, int(Qt::Key_PageUp)} << 0 << true << 3;
    QTest::newRow("Ctrl+Home moves the list")
        << QVector<int>{up, int(Qt::ControlModifier) | Qt::Key_Home} << 0 << true << 3;
    // The opposite split: the cursor goes from 3 to 0 while row 2 stays current, so plain Home is
    // the line's and Ctrl+Home the list's.
    QTest::newRow("Home moves the line only") << QVector<int>{up, int(Qt::Key_Home)} << 2 << true << 0;
    QTest::newRow("Left moves the line only") << QVector<int>{up, int(Qt::Key_Left)} << 2 << true << 2;
    QTest::newRow("F4 does nothing") << QVector<int>{up, int(Qt::Key_F4)} << 2 << true << 3;
    // When the list closes, the expected row of -1 is not compared; the test looks at the filter's
    // row count instead. The cursor is at 0 because the line has been emptied.
    QTest::newRow("Alt+F4 closes") << QVector<int>{up, int(Qt::AltModifier) | Qt::Key_F4} << -1 << false << 0;
    QTest::newRow("Escape closes") << QVector<int>{up, int(Qt::Key_Escape)} << -1 << false << 0;
    QTest::newRow("Backtab closes") << QVector<int>{down, int(Qt::Key_Backtab)} << -1 << false << 0;
}

void tst_SearchComboBox::shouldAnswerKeysInTheList()
{
    QFETCH(QVector<int>, keys);
    QFETCH(int, currentRow);
    QFETCH(bool, visible);
    QFETCH(int, cursor);
    SearchFixture fixture;
    CSearchComboBox* box = fixture.box;
    QVERIFY(fixture.Show());
    QSignalSpy activated(box, &CSearchComboBox::SignalActivated);
    fixture.ClickBox();
    PopupInput::Type(QStringLiteral("cam"));
    CListView* list = box->DropView();

    // Takes the packed int apart again: the mask keeps the modifier bits and its complement the
    // key code. Ctrl+Home thus becomes Key_Home with ControlModifier, and a plain key gets no
    // modifier.
    for (int key : keys)
        PopupInput::Key(Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));

    QCOMPARE(list->isVisible(), visible);
    QCOMPARE(fixture.Line()->isVisible(), visible);
    QCOMPARE(fixture.Line()->cursorPosition(), cursor);
    // Closing empties the filter: the current item is then that of all items.
    if (visible)
        QCOMPARE(list->currentIndex().row(), currentRow);
    else
        QCOMPARE(fixture.Filter()->rowCount(), kCameras.size());
    // Moving through the list or closing it without a choice must not count as an activation.
    QCOMPARE(activated.count(), 0);
}

void tst_SearchComboBox::shouldGiveAPressOnTheBoxToTheLine()
{
    // Given an open list with "cam" typed, the cursor at the end
    SearchFixture fixture;
    QVERIFY(fixture.Show());
    fixture.ClickBox();
    PopupInput::Type(QStringLiteral("cam"));
    QLineEdit* line = fixture.Line();
    QCOMPARE(line->cursorPosition(), 3);

    // When the user presses at the start of the line, over the box
    PopupInput::Press(line->mapToGlobal(QPoint(2, line->height() / 2)));

    // Then the line puts its cursor there and the list stays open
    QCOMPARE(line->cursorPosition(), 0);
    QVERIFY(fixture.box->DropView()->isVisible());
    PopupInput::Release(line->mapToGlobal(QPoint(2, line->height() / 2)));
    QVERIFY(fixture.box->DropView()->isVisible());
    QCOMPARE(line->text(), QStringLiteral("cam"));
}

void tst_SearchComboBox::shouldShowEveryItemAfterAClickOnTheClearIcon()
{
    SearchFixture fixture;
    QVERIFY(fixture.Show());
    fixture.ClickBox();
    PopupInput::Type(QStringLiteral("cam"));
    QLineEdit* line = fixture.Line();
    QCOMPARE(fixture.Filter()->rowCount(), 3);

    // A click in the middle of the clear icon at the end of the line
    const QPoint icon(line->width() - kClearIconEdge + 12, line->height() / 2);
    PopupInput::Click(line->mapToGlobal(icon));

    QVERIFY(line->text().isEmpty());
    QCOMPARE(RowTexts(fixture.Filter()), kCameras);
    CListView* list = fixture.box->DropView();
    QVERIFY(list->isVisible());
    QCOMPARE(list->height(), fixture.ListHeight(kCameras.size()));
}

void tst_SearchComboBox::shouldDrawTheClearIconWhileThereIsText()
{
    SearchFixture fixture;
    QVERIFY(fixture.Show());
    fixture.ClickBox();
    QLineEdit* line = fixture.Line();
    // A point of the icon's disc beside its cross: grey, darker while the icon is pressed.
    const QPoint icon(line->width() - kClearIconEdge + 12, (line->height() - 24) / 2 + 7);
    // Each call draws the line afresh, so the colour reflects its state at that moment. pixel()
    // counts device pixels, and the point therefore fits a device pixel ratio of 1.
    const auto colourAt = [line, icon] { return QColor(line->grab().toImage().pixel(icon)); };
    // Taken while the line is empty and compared at the end: it proves that the grey comes from
    // the icon and not from the line's background.
    const QColor empty = colourAt();

    PopupInput::Type(QStringLiteral("cam"));
    QCOMPARE(colourAt(), QColor(0xb3, 0xb3, 0xb3));
    PopupInput::Press(line->mapToGlobal(icon));
    QCOMPARE(colourAt(), QColor(0x66, 0x66, 0x66));
    // Released beside the icon: the text stays and the icon is drawn as before.
    PopupInput::Release(line->mapToGlobal(QPoint(icon.x() - 40, icon.y())));
    QCOMPARE(line->text(), QStringLiteral("cam"));
    QCOMPARE(colourAt(), QColor(0xb3, 0xb3, 0xb3));
    QVERIFY(empty != QColor(0xb3, 0xb3, 0xb3));
}

void tst_SearchComboBox::shouldCloseOnAPressElsewhere()
{
    SearchFixture fixture;
    QVERIFY(fixture.Show());
    fixture.ClickBox();
    CListView* list = fixture.box->DropView();
    PopupInput::Type(QStringLiteral("zz"));
    QCOMPARE(list->size(), QSize(0, 0));

    // The list has no size, so it cannot contain the press. The point is also clear of the box,
    // which ends at (229, 39) in the window; a press there would go to the line.
    PopupInput::Press(fixture.window.mapToGlobal(QPoint(280, 100)));

    QVERIFY(!list->isVisible());
    QVERIFY(!fixture.Line()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    // Reopened, it has its size.
    PopupInput::Release(fixture.window.mapToGlobal(QPoint(280, 100)));
    fixture.ClickBox();
    QCOMPARE(list->height(), fixture.ListHeight(kCameras.size()));
}

void tst_SearchComboBox::shouldEmptyTheLineAndTheFilterWhenClosed()
{
    SearchFixture fixture;
    QVERIFY(fixture.Show());
    fixture.ClickBox();
    PopupInput::Type(QStringLiteral("cam"));

    PopupInput::Key(Qt::Key_Escape);

    QLineEdit* line = fixture.Line();
    QVERIFY(!line->isVisible());
    QVERIFY(line->text().isEmpty());
    // Checked while the list is closed: the filter has to be emptied on closing, not merely at the
    // next opening.
    QCOMPARE(fixture.Filter()->rowCount(), kCameras.size());
    // And it starts empty next time.
    fixture.ClickBox();
    QVERIFY(line->isVisible());
    QVERIFY(line->text().isEmpty());
    QCOMPARE(fixture.Filter()->rowCount(), kCameras.size());
}

void tst_SearchComboBox::shouldPlaceTheList_data()
{
    QTest::addColumn<int>("windowTop");
    QTest::addColumn<bool>("showUp");
    QTest::addColumn<bool>("above");
    QTest::newRow("room below") << 200 << false << false;
    // The box's lower edge is then at 980 + 10 + 30 = 1020, which leaves 20 pixels down to 1040,
    // too few for five rows.
    QTest::newRow("near the bottom") << 1040 - 60 << false << true;
    QTest::newRow("show-up") << 200 << true << true;
    QTest::newRow("show-up near the bottom") << 1040 - 60 << true << true;
}

void tst_SearchComboBox::shouldPlaceTheList()
{
    QFETCH(int, windowTop);
    QFETCH(bool, showUp);
    QFETCH(bool, above);
    SearchFixture fixture(QPoint(200, windowTop));
    // Asks for the upper side before the list is first opened, even where there is room below.
    if (showUp)
        fixture.box->SetShowUp();
    QVERIFY(fixture.Show());

    fixture.ClickBox();

    // Whole, under the box or above it
    CListView* list = fixture.box->DropView();
    const int height = fixture.ListHeight(kCameras.size());
    // Above, the list ends exactly where the box begins, so its full height is subtracted. Below,
    // it starts two pixels inside the box.
    const QPoint topLeft = above ? fixture.box->mapToGlobal(QPoint(0, -height))
                                 : fixture.box->mapToGlobal(QPoint(0, kBoxHeight - 2));
    QCOMPARE(list->geometry(), QRect(topLeft, QSize(kBoxWidth, height)));
}

void tst_SearchComboBox::shouldSetTheHorizontalBarOfItsOwnList()
{
    SearchFixture fixture;
    // view() is the list the combo box itself holds, a different object from DropView(). The
    // setter is expected to act on this one, and wrapping goes the opposite way to the bar: long
    // texts either scroll or wrap.
    QAbstractItemView* view = fixture.box->view();
    QVERIFY(qobject_cast<CListView*>(view));
    fixture.box->SetHorizontalBarVisible(true);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(!static_cast<QListView*>(view)->wordWrap());
    fixture.box->SetHorizontalBarVisible(false);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(static_cast<QListView*>(view)->wordWrap());
}

void tst_SearchComboBox::shouldWorkWithTheHostsLine_data()
{
    // If true, the host places and shows the line itself and the box leaves its size, text and
    // visibility alone. If false, the box lays the line over itself while the list is open.
    QTest::addColumn<bool>("notManaged");
    QTest::newRow("managed") << false;
    QTest::newRow("not managed") << true;
}

void tst_SearchComboBox::shouldWorkWithTheHostsLine()
{
    QFETCH(bool, notManaged);
    // Given the host's line, which it wires to the box
    auto* line = new CLineEdit;
    Fixture<CSearchLineComboBox> fixture(QPoint(200, 200), line, notManaged);
    // The window is part of the fixture and does not exist when the line is made, so the parent
    // comes later. setParent() also hides a widget, which is why the visibility is set after it.
    line->setParent(&fixture.window);
    line->setGeometry(10, 60, 100, 24);
    if (notManaged)
        line->show();
    else
        line->hide();
    CSearchLineComboBox* box = fixture.box;
    // Qt emits textEdited for the user's edits but not for text set by code, so emptying the line
    // on closing does not come back here as a new search.
    connect(line, &QLineEdit::textEdited, box, &CSearchLineComboBox::OnTextEditChange);
    QSignalSpy activated(box, &CSearchLineComboBox::SignalActivated);
    QVERIFY(fixture.Show());

    // When the user opens the list and types
    fixture.ClickBox();
    CListView* list = box->DropView();
    QVERIFY(list->isVisible());
    QVERIFY(line->isVisible());
    QCOMPARE(line->size(), notManaged ? QSize(100, 24) : box->size());
    PopupInput::Type(QStringLiteral("cam"));

    // Then the line gets the keys and the list follows its text
    QCOMPARE(line->text(), QStringLiteral("cam"));
    QCOMPARE(RowTexts(box->GetFiterModel()), kMatches);
    QCOMPARE(list->height(), fixture.ListHeight(3));

    // And a choice closes the list; only a managed line is emptied and hidden
    PopupInput::Key(Qt::Key_Up);
    PopupInput::Key(Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QModelIndex>().row(), 4);
    QVERIFY(!list->isVisible());
    QCOMPARE(line->isVisible(), notManaged);
    QCOMPARE(line->text(), notManaged ? QStringLiteral("cam") : QString());
}

void tst_SearchComboBox::shouldHideTheListWhenTheHostsTextMatchesNothing()
{
    auto* line = new CLineEdit;
    Fixture<CSearchLineComboBox> fixture(QPoint(200, 200), line, false);
    line->setParent(&fixture.window);
    connect(line, &QLineEdit::textEdited, fixture.box, &CSearchLineComboBox::OnTextEditChange);
    QVERIFY(fixture.Show());
    fixture.ClickBox();
    CListView* list = fixture.box->DropView();
    QVERIFY(list->isVisible());

    PopupInput::Type(QStringLiteral("zz"));

    // Unlike CSearchComboBox, whose list stays open at size zero, this box closes its list when
    // nothing matches, and the filter is emptied with it.
    QVERIFY(!list->isVisible());
    QCOMPARE(fixture.box->GetFiterModel()->rowCount(), kCameras.size());
    // The host's text alone opens it again.
    fixture.box->OnTextEditChange(QStringLiteral("door"));
    QVERIFY(list->isVisible());
    QCOMPARE(RowTexts(fixture.box->GetFiterModel()), QStringList{QStringLiteral("Door sensor")});
}

void tst_SearchComboBox::shouldGoOnWhenTheHostDeletesItsLine()
{
    // Given a box whose host deletes its line
    auto* line = new CLineEdit;
    Fixture<CSearchLineComboBox> fixture(QPoint(200, 200), line, false);
    line->setParent(&fixture.window);
    QVERIFY(fixture.Show());
    CSearchLineComboBox* box = fixture.box;
    // The box was given this line and must notice that it is gone; everything below runs without
    // one until another is supplied.
    delete line;
    QSignalSpy activated(box, &CSearchLineComboBox::SignalActivated);

    // When presses and keys arrive
    fixture.ClickBox();
    CListView* list = box->DropView();
    QVERIFY(list->isVisible());
    PopupInput::Type(QStringLiteral("cam"));
    PopupInput::Press(box->mapToGlobal(QPoint(5, 5)));
    PopupInput::Release(box->mapToGlobal(QPoint(5, 5)));
    box->OnTextEditChange(QStringLiteral("zz"));
    QVERIFY(!list->isVisible());
    // With no line to take keys, the text comes in by this call alone. It reopens the list with
    // three matches, and Down then takes filtered row 0, which is row 1 of the box's model.
    box->OnTextEditChange(QStringLiteral("cam"));
    PopupInput::Key(Qt::Key_Down);
    PopupInput::Key(Qt::Key_Return);

    // Then the list still works without it
    QCOMPARE(activated.count(), 1);
    QCOMPARE(box->currentIndex(), 1);
    QVERIFY(!list->isVisible());

    // And a line given later is used
    auto* other = new CLineEdit(&fixture.window);
    box->SearchLineIsHide(false, other);
    fixture.ClickBox();
    QVERIFY(other->isVisible());
    QCOMPARE(other->size(), box->size());
}

void tst_SearchComboBox::shouldSortRowsOfAModelSetLater_data()
{
    // A table cannot hold a class, so a number stands for each and the test builds the matching
    // box.
    QTest::addColumn<int>("kind");
    QTest::newRow("filter box") << 0;
    QTest::newRow("search box") << 1;
    QTest::newRow("search box on a host's line") << 2;
}

// The boxes replace the combo box's own list: sorting must still follow the models it shows.
void tst_SearchComboBox::shouldSortRowsOfAModelSetLater()
{
    QFETCH(int, kind);
    QWidget window;
    // The casts give the branches of the conditional one common type. The third box starts with no
    // line at all, which sorting does not need.
    CComboBox* box = kind == 0   ? static_cast<CComboBox*>(new CFilterComboBox(&window))
                     : kind == 1 ? static_cast<CComboBox*>(new CSearchComboBox(&window))
                                 : new CSearchLineComboBox(nullptr, false, &window);
    box->SetSortProperty(true);
    auto* model = new QStandardItemModel(box);
    // Sorting was switched on before this model arrived, and the rows are appended after it: the
    // box has to carry the setting over and react to rows added later.
    box->setModel(model);
    for (const char* text : {"Yard", "Gate", "Lobby"})
        model->appendRow(new QStandardItem(QString::fromLatin1(text)));

    QStringList texts;
    // Reads the model itself rather than the list, so the rows must really have been reordered in
    // it, not just displayed in order.
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row)->text();
    // The inner parentheses keep the macro from taking the commas of the braced list as separate
    // arguments.
    QCOMPARE(texts, (QStringList{QStringLiteral("Gate"), QStringLiteral("Lobby"), QStringLiteral("Yard")}));
}

QTEST_MAIN(tst_SearchComboBox)
#include "tst_SearchComboBox.moc"
