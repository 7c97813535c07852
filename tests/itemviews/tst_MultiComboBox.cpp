/*
 * Checks a read-only line that drops down a list of checkable items, shows the checked texts
 * joined by commas and reports clicks with the state and value of the item. The list is a pop-up
 * window of its own, which the tests get from MultiComboPopup::List() once the box exists. Fixture
 * builds the window, box and list; its Add() fills the list and Open() presses the button. Clicks
 * go in at window level, so that Qt's own rules for closing pop-ups and replaying presses take
 * part. Reading direction and screens are changed through scoped objects, because later tests
 * share them.
 */
#include "itemviews/MultiComboBox.h"
#include "Button/PushButton.h"
#include "itemviews/ListView.h"
#include "Widgets/ArbaricSetting.h"

#include "MultiComboPopup.h"
#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The model role under which AddItem() keeps the value passed as its third argument.
constexpr int kValueRole = Qt::UserRole + 1;
// A list that fits the screen is as high as its items plus kListPadding: 32 pixels for one item,
// 88 for three.
constexpr int kItemHeight = 28;
constexpr int kListPadding = 4;

// A click as the window system delivers it: to the widget's window, or, while a pop-up is open,
// to the pop-up in its own coordinates.
void Click(QWidget* widget, const QPoint& pos)
{
    QWidget* window = widget->window();
    // Sending the event to the QWindow takes it through the pop-up handling of QApplication. Sent
    // straight to the widget it would skip that, and presses outside the list would not close it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, pos));
}

// One string makes a failed comparison print the full contents. The types of the values are lost,
// so 10 and "10" look the same.
QString Values(const QVector<QVariant>& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts << value.toString();
    return texts.join(QLatin1Char(' '));
}

// A shown window holding a box and a label below it; the box's list audited while it lives.
struct Fixture
{
    // The line ends 40 pixels below the top of the window, which the placement test uses to work
    // out its heights. The list is looked up after the box is built, since it lives and dies with
    // the box.
    explicit Fixture(const QPoint& at = QPoint(100, 100))
    {
        window.setGeometry(QRect(at, QSize(300, 200)));
        box = new CMultiComboBox(&window);
        box->setGeometry(10, 10, 200, 30);
        other = new QLabel(QStringLiteral("other"), &window);
        other->setGeometry(10, 150, 200, 30);
        list = MultiComboPopup::List();
        tester = std::make_unique<QAbstractItemModelTester>(list->model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        window.show();
    }

    // The value is the text in lower case, "a" for "A", so a signal that carried the text in place
    // of the value would be noticed.
    void Add(const QStringList& texts, bool checked = false)
    {
        for (const QString& text : texts)
            box->AddItem(text, checked, text.toLower());
    }

    // Presses the middle of the 24-pixel button. The list has to be visible as soon as the click
    // returns; the wait after that is for the window system, so that later clicks reach a window
    // that is really there.
    bool Open()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        Click(box->findChild<CPushButton*>(QStringLiteral("ptr_drawdown_btn_")), QPoint(12, 12));
        return list->isVisible() && QTest::qWaitForWindowExposed(list);
    }

    // The window owns the box and the label, so the plain pointers need no deletion. The auditor
    // is declared last and destroyed first, before the model it watches goes with the box.
    QWidget window;
    CMultiComboBox* box;
    QLabel* other;
    CListView* list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

// The private slots run as tests in the order declared, and those ending in _data supply rows to
// the slot named before the suffix.
class tst_MultiComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldBuildAReadOnlyLineWithButtonAndPopupList_data();
    void shouldBuildAReadOnlyLineWithButtonAndPopupList();
    void shouldShowTheCheckedTextsJoinedByAComma_data();
    void shouldShowTheCheckedTextsJoinedByAComma();
    void shouldReportEachClickOnACheckIndicator();
    void shouldRefreshTheTextOnlyForAnIndexOfNoItem();
    void shouldAppendTheCheckedValues();
    void shouldKeepTheLineTextAndListHeightOnClearData();
    void shouldOpenUnderTheLineWithinTheScreen_data();
    void shouldOpenUnderTheLineWithinTheScreen();
    void shouldCloseOnPressesOutsideTheList_data();
    void shouldCloseOnPressesOutsideTheList();
    void shouldDeleteItsListWithIt();
};

void tst_MultiComboBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_MultiComboBox::shouldBuildAReadOnlyLineWithButtonAndPopupList_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<Qt::LayoutDirection>("buttonDirection");
    QTest::newRow("left to right") << int(ArbaricSetting::LeftToRight) << Qt::LeftToRight;
    QTest::newRow("right to left") << int(ArbaricSetting::RightToLeft) << Qt::RightToLeft;
}

void tst_MultiComboBox::shouldBuildAReadOnlyLineWithButtonAndPopupList()
{
    QFETCH(int, direction);
    QFETCH(Qt::LayoutDirection, buttonDirection);
    // Set before the fixture is built, so that the box is constructed under this direction. The
    // guard puts it back even when a check returns early.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::ReadDirection(direction));
    const auto restore = qScopeGuard([] { ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight); });
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));

    QVERIFY(fixture.box->isReadOnly());
    QCOMPARE(fixture.box->height(), 30);
    auto* button = fixture.box->findChild<CPushButton*>(QStringLiteral("ptr_drawdown_btn_"));
    QVERIFY(button);
    // The button fills the line between its margins: 3 + 24 + 3 = 30. In a box 200 wide its last
    // column is 196, for both directions.
    QCOMPARE(button->size(), QSize(24, 24));
    QCOMPARE(button->layoutDirection(), buttonDirection);
    // At the right end, inside the 3-pixel margins.
    QCOMPARE(button->geometry().right(), fixture.box->width() - 1 - 3);
    QCOMPARE(button->geometry().top(), 3);

    QVERIFY(fixture.list);
    QVERIFY(!fixture.list->isVisible());
    // An open Qt::Popup window receives presses made elsewhere in the application, which is how
    // the list learns that it has to close.
    QVERIFY(fixture.list->windowFlags().testFlag(Qt::Popup));
    QVERIFY(fixture.list->windowFlags().testFlag(Qt::FramelessWindowHint));
    // This limit holds for the list before it opens. shouldOpenUnderTheLineWithinTheScreen()
    // expects 900 pixels for 200 items, so it does not bound the open list.
    QCOMPARE(fixture.list->maximumHeight(), 144);
    QCOMPARE(fixture.list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(fixture.list->width(), fixture.box->width());
}

void tst_MultiComboBox::shouldShowTheCheckedTextsJoinedByAComma_data()
{
    QTest::addColumn<QList<bool>>("checks");
    QTest::addColumn<QString>("text");
    QTest::newRow("none checked") << QList<bool>{false, false, false} << QString();
    QTest::newRow("A and C") << QList<bool>{true, false, true} << QStringLiteral("A,C");
    QTest::newRow("A then B") << QList<bool>{true, true, false} << QStringLiteral("A,B");
    QTest::newRow("only the last") << QList<bool>{false, false, true} << QStringLiteral("C");
}

void tst_MultiComboBox::shouldShowTheCheckedTextsJoinedByAComma()
{
    QFETCH(QList<bool>, checks);
    QFETCH(QString, text);
    Fixture fixture;
    const QStringList texts{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // The row number doubles as the value, which makes the value read back from row 1 equal to 1.
    for (int row = 0; row < texts.size(); ++row)
        fixture.box->AddItem(texts.at(row), checks.at(row), row);

    QCOMPARE(fixture.box->text(), text);
    QCOMPARE(fixture.list->height(), 3 * kItemHeight + kListPadding);
    QCOMPARE(fixture.list->model()->index(1, 0).data(kValueRole), QVariant(1));
    // Compared as integers, so it does not matter whether the model stores the state as an enum or
    // a number.
    QCOMPARE(fixture.list->model()->index(1, 0).data(Qt::CheckStateRole).toInt(),
             int(checks.at(1) ? Qt::Checked : Qt::Unchecked));
}

void tst_MultiComboBox::shouldReportEachClickOnACheckIndicator()
{
    // Given three unchecked items in the open list
    Fixture fixture;
    fixture.Add({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QVERIFY(fixture.box->text().isEmpty());
    QVERIFY(fixture.Open());
    QCOMPARE(fixture.list->height(), 3 * kItemHeight + kListPadding);
    QSignalSpy clicked(fixture.box, &CMultiComboBox::SignalItemClicked);

    // When the user clicks the indicators of A and C
    Click(fixture.list->viewport(), MultiComboPopup::Indicator(fixture.list, 0));
    // Checked between the clicks, because the line has to follow each of them at once and not just
    // when the list closes.
    QCOMPARE(fixture.box->text(), QStringLiteral("A"));
    Click(fixture.list->viewport(), MultiComboPopup::Indicator(fixture.list, 2));

    // Then each click reports the state the item has now, the line shows both, the list stays open
    QCOMPARE(fixture.box->text(), QStringLiteral("A,C"));
    QCOMPARE(clicked.count(), 2);
    // The arguments are the new check state and the value. The state is the one after the toggle,
    // so the first click on an unchecked item reports true.
    QCOMPARE(clicked.at(0), (QVariantList{true, QStringLiteral("a")}));
    QCOMPARE(clicked.at(1), (QVariantList{true, QStringLiteral("c")}));
    QVERIFY(fixture.list->isVisible());

    // And a second click on A unchecks it
    Click(fixture.list->viewport(), MultiComboPopup::Indicator(fixture.list, 0));
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(2), (QVariantList{false, QStringLiteral("a")}));
    QCOMPARE(fixture.box->text(), QStringLiteral("C"));
}

void tst_MultiComboBox::shouldRefreshTheTextOnlyForAnIndexOfNoItem()
{
    Fixture fixture;
    fixture.Add({QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(fixture.Open());
    QSignalSpy clicked(fixture.box, &CMultiComboBox::SignalItemClicked);
    // A check made behind the box's back shows at the next refresh.
    auto* model = fixture.list->model();
    // Changes the model without telling the box, so the line stays as it was until something makes
    // the box collect the texts again.
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);

    // Below the last item, and an index of another model.
    Click(fixture.list->viewport(), QPoint(10, fixture.list->viewport()->height() - 2));
    QCOMPARE(fixture.box->text(), QStringLiteral("B"));
    // This index is valid and its row 0 exists in the box too. It has to be recognised by its
    // model, not its row, to refresh the line without reporting a click.
    QStandardItemModel foreign(2, 1);
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    fixture.box->OnItemClicked(foreign.index(0, 0));

    QCOMPARE(fixture.box->text(), QStringLiteral("A,B"));
    QCOMPARE(clicked.count(), 0);
}

void tst_MultiComboBox::shouldAppendTheCheckedValues()
{
    Fixture fixture;
    fixture.box->AddItem(QStringLiteral("A"), true, 10);
    fixture.box->AddItem(QStringLiteral("B"), false, 20);
    fixture.box->AddItem(QStringLiteral("C"), true, 30);
    // The result is appended, so what the caller already has stays in front. The unchecked 20 is
    // left out.
    QVector<QVariant> values{1, 2};

    fixture.box->GetSelectItem(values);

    QCOMPARE(Values(values), QStringLiteral("1 2 10 30"));
}

void tst_MultiComboBox::shouldKeepTheLineTextAndListHeightOnClearData()
{
    Fixture fixture;
    fixture.Add({QStringLiteral("A"), QStringLiteral("B")}, true);
    fixture.Add({QStringLiteral("C")});
    const int height = fixture.list->height();

    // Removes the rows and nothing else. The line still reads "A,B" although no checked value is
    // left, so text() and GetSelectItem() disagree until the next refresh.
    fixture.box->ClearData();

    QCOMPARE(fixture.list->model()->rowCount(), 0);
    QCOMPARE(fixture.box->text(), QStringLiteral("A,B"));
    QCOMPARE(fixture.list->height(), height);
    QVector<QVariant> values;
    fixture.box->GetSelectItem(values);
    QVERIFY(values.isEmpty());

    // An unchecked item added after it does not refresh the line either.
    fixture.box->AddItem(QStringLiteral("X"), false, QStringLiteral("x"));
    QCOMPARE(fixture.box->text(), QStringLiteral("A,B"));
    // Adding an item works out the height afresh from the rows present: one item gives 28 + 4 =
    // 32, down from 88.
    QCOMPARE(fixture.list->height(), kItemHeight + kListPadding);
}

void tst_MultiComboBox::shouldOpenUnderTheLineWithinTheScreen_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("windowTop");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrolls");
    // The primary's available geometry ends at y = 1039; the line's bottom is 40 px below the
    // window's top.
    QTest::newRow("3 items, room enough") << 3 << 100 << 3 * kItemHeight + kListPadding << false;
    // The list starts at 100 + 40 = 140, which leaves 900 pixels of screen. 200 items need 5604,
    // so the height is cut and the rest scrolls.
    QTest::newRow("200 items, high on the screen") << 200 << 100 << 1040 - 140 << true;
    QTest::newRow("200 items near the bottom") << 200 << 900 << 1040 - 940 << true;
    // From y = 1020 there are 20 pixels left, fewer than the 88 for three items and fewer than a
    // single row.
    QTest::newRow("3 items near the bottom") << 3 << 980 << 1040 - 1020 << true;
    // Without items the list is cut to the same 20 pixels but has nothing to scroll.
    QTest::newRow("no item yet, near the bottom") << 0 << 980 << 1040 - 1020 << false;
}

void tst_MultiComboBox::shouldOpenUnderTheLineWithinTheScreen()
{
    QFETCH(int, items);
    QFETCH(int, windowTop);
    QFETCH(int, height);
    QFETCH(bool, scrolls);
    // Declared before the fixture, so the screens are in place when the window is positioned and
    // stay until it is gone.
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    Fixture fixture(QPoint(100, windowTop));
    for (int i = 0; i < items; ++i)
        fixture.box->AddItem(QStringLiteral("camera %1").arg(i), false, i);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QCOMPARE(fixture.box->mapToGlobal(QPoint(0, 30)).y(), windowTop + 40);

    // A press anywhere on the line opens the list.
    QTest::mousePress(fixture.window.windowHandle(), Qt::LeftButton, {}, QPoint(40, 25));
    QVERIFY(fixture.list->isVisible());
    // With the pop-up open the release goes to the list, so the same screen point is converted to
    // its coordinates.
    QTest::mouseRelease(fixture.list->windowHandle(), Qt::LeftButton, {},
                        fixture.list->mapFromGlobal(fixture.box->mapToGlobal(QPoint(30, 15))));

    QCOMPARE(fixture.list->geometry(),
             QRect(fixture.box->mapToGlobal(QPoint(0, fixture.box->height())), QSize(200, height)));
    // What does not fit scrolls, down to the last item.
    QCOMPARE(fixture.list->verticalScrollBar()->maximum() > 0, scrolls);
    if (items > 0) {
        fixture.list->scrollToBottom();
        const QRect last = fixture.list->visualRect(fixture.list->model()->index(items - 1, 0));
        // Part of the last item is enough, as a list 20 pixels high cannot hold a row of 28.
        QVERIFY(fixture.list->viewport()->rect().intersects(last));
    }
}

// The open column tells whether the list survives the press, and replayed whether Qt may hand the
// press on to the widget under it.
void tst_MultiComboBox::shouldCloseOnPressesOutsideTheList_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("replayed");
    QTest::newRow("on the line") << "line" << false << false;
    QTest::newRow("on the drop-down button") << "button" << false << false;
    QTest::newRow("on another widget") << "other" << false << true;
    QTest::newRow("on another window") << "window" << false << true;
    QTest::newRow("on an item") << "item" << true << true;
    QTest::newRow("on the list's frame") << "frame" << true << true;
}

void tst_MultiComboBox::shouldCloseOnPressesOutsideTheList()
{
    QFETCH(QString, where);
    QFETCH(bool, open);
    QFETCH(bool, replayed);
    Fixture fixture;
    fixture.Add({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QVERIFY(fixture.Open());
    CListView* list = fixture.list;
    auto* button = fixture.box->findChild<CPushButton*>(QStringLiteral("ptr_drawdown_btn_"));
    QSignalSpy clicked(fixture.box, &CMultiComboBox::SignalItemClicked);

    if (where == QLatin1String("line")) {
        Click(fixture.box, QPoint(40, 15));
    } else if (where == QLatin1String("button")) {
        Click(button, QPoint(12, 12));
    } else if (where == QLatin1String("other")) {
        Click(fixture.other, QPoint(5, 5));
    } else if (where == QLatin1String("window")) {
        // A second top-level window, which exists just for this click and is destroyed at the end
        // of the branch.
        QWidget window;
        window.setGeometry(600, 400, 100, 100);
        window.show();
        Click(&window, QPoint(50, 50));
    } else if (where == QLatin1String("item")) {
        // The centre of the row is away from the check indicator. The click is reported once, but
        // the item stays unchecked and the line empty.
        Click(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
    } else {
        // The list itself gets the presses its viewport does not cover.
        list->setFrameShape(QFrame::Box);
        list->setLineWidth(4);
        Click(list, QPoint(20, list->height() - 2));
    }

    QCOMPARE(list->isVisible(), open);
    // Replayed to the line, a press that closed the list would open it again; a press elsewhere
    // goes on to what is under it.
    QCOMPARE(!list->testAttribute(Qt::WA_NoMouseReplay), replayed);
    // Runs pending events, so a list that closed and then opened again would be caught by the
    // second check.
    QCoreApplication::processEvents();
    QCOMPARE(list->isVisible(), open);
    QCOMPARE(fixture.box->text(), QString());
    QCOMPARE(clicked.count(), where == QLatin1String("item") ? 1 : 0);
    // The box opens again.
    if (!open)
        QVERIFY(fixture.Open());
}

void tst_MultiComboBox::shouldDeleteItsListWithIt()
{
    auto fixture = std::make_unique<Fixture>();
    fixture->Add({QStringLiteral("A")});
    QVERIFY(fixture->Open());
    const QPointer<CListView> list = fixture->list;
    // The auditor is released before the model it watches is destroyed along with the list.
    fixture->tester.reset();

    // The box is destroyed while its list is still open, the harder case: a pop-up left active
    // would go on receiving the application's mouse input.
    fixture.reset();

    QVERIFY(!list);
    QVERIFY(!MultiComboPopup::List());
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(tst_MultiComboBox)
#include "tst_MultiComboBox.moc"
