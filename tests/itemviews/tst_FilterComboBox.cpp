/*
 * Drives a filter combo box with simulated typing, keys and clicks, and checks the popup list of
 * matches that it opens. A test makes a Fixture, waits for Ready, types a text and takes the open
 * popup from Fixture::List. It then compares the rows and place of the list, the state of the box
 * and its line edit, and the index that SignalActivated reports. Rows of the list count the
 * matches only, while a reported index counts the rows of the box's own model, so the two numbers
 * for one item usually differ.
 */
#include "itemviews/FilterComboBox.h"
#include "itemviews/ListView.h"

#include "PlatformNoise.h"
#include "PopupInput.h"
#include "ScopedScreens.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Three of them hold "cam": rows 1, 3 and 4.
const QStringList kCameras{QStringLiteral("Door sensor"), QStringLiteral("Gate camera"), QStringLiteral("Lift panel"),
                           QStringLiteral("Lobby camera"), QStringLiteral("Parking camera")};
constexpr int kBoxWidth = 220;
// Room the list keeps for its frame beside its rows.
constexpr int kFrameHeight = 6;

// A shown window with a filter combo box over the cameras, its line edit focused; the first screen
// is 1920 x 1080 with its task bar, the window at the given global position.
struct Fixture
{
    explicit Fixture(const QPoint& at = QPoint(200, 200))
    {
        window.setGeometry(QRect(at, QSize(300, 60)));
        // The window is the parent and deletes the box, so the plain pointer stays good as long as
        // the fixture lives.
        box = new CFilterComboBox(&window);
        box->setGeometry(10, 10, kBoxWidth, 30);
        for (const QString& text : kCameras)
            box->AddItem(text);
        // Nothing chosen yet: the line is empty.
        box->setCurrentIndex(-1);
        window.show();
        // Keyboard focus takes effect only in an active window. Activation can come later than
        // this call, so each test waits in Ready before it types.
        window.activateWindow();
        box->lineEdit()->setFocus();
    }

    // False when the window does not become active before the timeout; typed keys would then miss
    // the line edit.
    bool Ready() { return QTest::qWaitForWindowActive(&window); }

    // The open filter list.
    static CListView* List() { return qobject_cast<CListView*>(QApplication::activePopupWidget()); }

    // Declared before the window, so the screens are in place when the window is made and are
    // taken away only after it is gone.
    ScopedScreens screens{ScopedScreens::TwoMonitors()};
    QWidget window;
    CFilterComboBox* box;
};

QStringList RowTexts(const QAbstractItemView* list)
{
    // Reads the model of the list, which holds the matches and not all rows of the box.
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

} // namespace

class tst_FilterComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldShowTheMatchesUnderTheBox();
    void shouldChooseTheFirstMatchWithDownAndReturn();
    void shouldChooseAClickedMatch();
    void shouldAnswerKeysInTheList_data();
    void shouldAnswerKeysInTheList();
    void shouldOpenAboveNearTheScreenBottom();
    void shouldKeepTheListWhenNothingMatches();
    void shouldCloseOnAPressBesideTheList();
    void shouldFollowANewModel();
};

void tst_FilterComboBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_FilterComboBox::shouldShowTheMatchesUnderTheBox()
{
    // Given a box over five cameras
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CFilterComboBox* box = fixture.box;

    // When the user types "cam"
    PopupInput::Type(QStringLiteral("cam"));

    // Then the three matches show in a list under the box, as wide as the box
    CListView* list = Fixture::List();
    QVERIFY(list);
    QCOMPARE(RowTexts(list), QStringList({QStringLiteral("Gate camera"), QStringLiteral("Lobby camera"),
                                          QStringLiteral("Parking camera")}));
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("cam"));
    // The list covers the last two pixel rows of the box: with a height of 30 it starts at y 28 of
    // the box.
    const QPoint under = box->mapToGlobal(QPoint(0, box->height() - 2));
    // The height is three rows plus the frame, so the list fits its matches without spare room.
    QCOMPARE(list->geometry(), QRect(under, QSize(kBoxWidth, list->sizeHintForRow(0) * 3 + kFrameHeight)));
    // Without a parent widget the list is a window of its own, so the small host window cannot
    // clip it.
    QVERIFY(!list->parentWidget());
    QVERIFY(list->windowFlags() & Qt::Popup);
}

void tst_FilterComboBox::shouldChooseTheFirstMatchWithDownAndReturn()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CFilterComboBox* box = fixture.box;
    QSignalSpy activated(box, &CFilterComboBox::SignalActivated);
    PopupInput::Type(QStringLiteral("cam"));
    CListView* list = Fixture::List();
    QVERIFY(list);

    // When the user presses Down, then Return
    PopupInput::Key(Qt::Key_Down);
    // Down makes the first match current but does not choose it yet.
    QCOMPARE(list->currentIndex().row(), 0);
    PopupInput::Key(Qt::Key_Return);

    // Then the first match is the box's item, reported with its index in the box's model
    QVERIFY(!list->isVisible());
    // Gate camera is row 0 of the matches but row 1 of the box.
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(box->currentText(), QStringLiteral("Gate camera"));
    QCOMPARE(activated.count(), 1);
    const QModelIndex source = activated.at(0).at(0).value<QModelIndex>();
    // An index of the filtered model would also have a row, so the model is compared as well as
    // the row.
    QCOMPARE(source.model(), box->model());
    QCOMPARE(source.row(), 1);
}

void tst_FilterComboBox::shouldChooseAClickedMatch()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CFilterComboBox* box = fixture.box;
    QSignalSpy activated(box, &CFilterComboBox::SignalActivated);
    // Lower-case "lobby" finds "Lobby camera", which is row 0 of the list and row 3 of the box.
    PopupInput::Type(QStringLiteral("lobby"));
    CListView* list = Fixture::List();
    QVERIFY(list);

    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the list
    // itself.
    PopupInput::Click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());

    QVERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), 3);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QModelIndex>().row(), 3);
}

void tst_FilterComboBox::shouldAnswerKeysInTheList_data()
{
    // An entry of keys may hold a key and its modifiers in one int. currentRow counts the matches,
    // activatedRow the box's rows, with -1 for no activation. cursor is the place in the line
    // edit, which is 3 after "cam".
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("activatedRow");
    QTest::addColumn<int>("cursor");

    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    QTest::newRow("Up without a current item takes the last") << QVector<int>{up} << 2 << true << -1 << 3;
    QTest::newRow("Down without a current item takes the first") << QVector<int>{down} << 0 << true << -1 << 3;
    QTest::newRow("Up on the first item stays") << QVector<int>{down, up} << 0 << true << -1 << 3;
    QTest::newRow("Down on the last item stays") << QVector<int>{up, down} << 2 << true << -1 << 3;
    QTest::newRow("Down moves on") << QVector<int>{down, down} << 1 << true << -1 << 3;
    QTest::newRow("Up moves back") << QVector<int>{up, up} << 1 << true << -1 << 3;
    QTest::newRow("PageUp moves the list") << QVector<int>{up, int(Qt::Key_PageUp)} << 0 << true << -1 << 3;
    QTest::newRow("Ctrl+Home moves the list")
        << QVector<int>{up, int(Qt::ControlModifier) | Qt::Key_Home} << 0 << true << -1 << 3;
    // Plain Home goes to the line edit: the cursor jumps to 0 and the list keeps row 2. With Ctrl
    // it moves the list instead and the cursor stays at 3.
    QTest::newRow("Home goes to the line") << QVector<int>{up, int(Qt::Key_Home)} << 2 << true << -1 << 0;
    // Two presses of Down reach match 1, which is row 3 of the box. The cursor ends behind the
    // chosen text: "Lobby camera" has 12 characters.
    QTest::newRow("Return chooses") << QVector<int>{down, down, int(Qt::Key_Return)} << 1 << false << 3 << 12;
    QTest::newRow("Enter chooses") << QVector<int>{up, int(Qt::Key_Enter)} << 2 << false << 4 << 14;
    QTest::newRow("Tab chooses") << QVector<int>{down, int(Qt::Key_Tab)} << 0 << false << 1 << 11;
    QTest::newRow("Return without a current item closes") << QVector<int>{int(Qt::Key_Return)} << -1 << false
                                                          << -1 << 3;
    QTest::newRow("Escape closes") << QVector<int>{down, int(Qt::Key_Escape)} << 0 << false << -1 << 3;
    QTest::newRow("Backtab closes") << QVector<int>{down, int(Qt::Key_Backtab)} << 0 << false << -1 << 3;
    QTest::newRow("Alt+F4 closes") << QVector<int>{down, int(Qt::AltModifier) | Qt::Key_F4} << 0 << false << -1
                                   << 3;
    // All three matches also hold "came", so the list stays open with no current item, and the
    // cursor moves to 4.
    QTest::newRow("another letter narrows the list") << QVector<int>{int(Qt::Key_E)} << -1 << true << -1 << 4;
}

void tst_FilterComboBox::shouldAnswerKeysInTheList()
{
    QFETCH(QVector<int>, keys);
    QFETCH(int, currentRow);
    QFETCH(bool, visible);
    QFETCH(int, activatedRow);
    QFETCH(int, cursor);

    // Given the list of the three matches of "cam", without a current item
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CFilterComboBox* box = fixture.box;
    QSignalSpy activated(box, &CFilterComboBox::SignalActivated);
    PopupInput::Type(QStringLiteral("cam"));
    // A QPointer, because a key may close the list; it must still be there afterwards, hidden and
    // not deleted.
    const QPointer<CListView> list = Fixture::List();
    QVERIFY(list);
    QVERIFY(!list->currentIndex().isValid());

    // When the keys come
    for (int key : keys)
        PopupInput::Key(Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));

    // Then
    QVERIFY(list);
    QCOMPARE(list->isVisible(), visible);
    QCOMPARE(QApplication::activePopupWidget() == list, visible);
    QCOMPARE(list->currentIndex().row(), currentRow);
    // Choosing must signal exactly once, and moving or closing not at all.
    QCOMPARE(activated.count(), activatedRow >= 0 ? 1 : 0);
    if (activatedRow >= 0)
        QCOMPARE(box->currentIndex(), activatedRow);
    QCOMPARE(box->lineEdit()->cursorPosition(), cursor);
}

void tst_FilterComboBox::shouldOpenAboveNearTheScreenBottom()
{
    // Given a box whose window ends 20 pixels above the task bar
    Fixture fixture(QPoint(200, 1040 - 60));
    QVERIFY(fixture.Ready());
    CFilterComboBox* box = fixture.box;

    PopupInput::Type(QStringLiteral("cam"));

    // Then the list opens above the box, whole
    CListView* list = Fixture::List();
    QVERIFY(list);
    const int height = list->sizeHintForRow(0) * 3 + kFrameHeight;
    // The bottom of the list meets the top of the box, without the two-pixel overlap used when it
    // opens below.
    QCOMPARE(list->geometry(), QRect(box->mapToGlobal(QPoint(0, -height)), QSize(kBoxWidth, height)));
}

void tst_FilterComboBox::shouldKeepTheListWhenNothingMatches()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    PopupInput::Type(QStringLiteral("cam"));
    CListView* list = Fixture::List();
    QVERIFY(list);
    // Taken while three rows show, so that a list shrunk to fit no rows would be noticed.
    const QRect before = list->geometry();

    // When the text matches nothing
    PopupInput::Type(QStringLiteral("x"));

    // Then the list is left as it was, empty
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(list->geometry(), before);
    QCOMPARE(fixture.box->lineEdit()->text(), QStringLiteral("camx"));
}

void tst_FilterComboBox::shouldCloseOnAPressBesideTheList()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    PopupInput::Type(QStringLiteral("cam"));
    CListView* list = Fixture::List();
    QVERIFY(list);

    // A press on the list keeps it, one beside it closes it
    PopupInput::Press(list->mapToGlobal(QPoint(1, 1)));
    QVERIFY(list->isVisible());
    // Ends the first click, so that the next press starts a new one with no button held.
    PopupInput::Release(list->mapToGlobal(QPoint(1, 1)));
    // The point is 40 pixels to the right of the list.
    PopupInput::Press(list->mapToGlobal(QPoint(list->width() + 40, 10)));
    QVERIFY(!list->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_FilterComboBox::shouldFollowANewModel()
{
    // Given a box whose model the host replaces
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CFilterComboBox* box = fixture.box;
    // The box is the parent of the model and deletes it. The tester is declared later than the
    // fixture, so it goes before both.
    auto* model = new QStandardItemModel(box);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* text : {"North gate", "South gate", "Roof"})
        model->appendRow(new QStandardItem(QString::fromLatin1(text)));
    box->setModel(model);
    // A combo box selects an item of the model it is given, so the choice is cleared again to
    // start with an empty line.
    box->setCurrentIndex(-1);
    QSignalSpy activated(box, &CFilterComboBox::SignalActivated);

    PopupInput::Type(QStringLiteral("gate"));
    CListView* list = Fixture::List();
    QVERIFY(list);
    QCOMPARE(RowTexts(list), QStringList({QStringLiteral("North gate"), QStringLiteral("South gate")}));
    // Up without a current item takes the last match, South gate, which is row 1 here both in the
    // list and in the model.
    PopupInput::Key(Qt::Key_Up);
    PopupInput::Key(Qt::Key_Return);

    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QModelIndex>(), model->index(1, 0));
    QCOMPARE(box->currentText(), QStringLiteral("South gate"));
}

QTEST_MAIN(tst_FilterComboBox)
#include "tst_FilterComboBox.moc"
