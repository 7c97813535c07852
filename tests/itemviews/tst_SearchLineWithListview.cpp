/*
 * Exercises a search line whose suggestions appear in an ordinary child widget of the host's
 * window instead of a pop-up. Keys therefore go straight to the line, which opens, steps through
 * and closes the list, while mouse presses on other widgets of the window also count. The model is
 * the host's and is not narrowed by the typed text, so its three rows keep their numbers
 * throughout. The fixture supplies the model and moves the list into the window before showing it,
 * and a test then waits for the window to be active before it types.
 */
#include "itemviews/SearchLineWithListview.h"
#include "itemviews/ListView.h"
#include "Button/PushButton.h"

#include "PlatformNoise.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kDefaultListHeight = 60;

// A shown window with the line at its top and the suggestions moved into the window, over three
// cameras, the line focused.
struct Fixture
{
    Fixture()
    {
        window.resize(360, 240);
        line = new CSearchLineWithListview(&window);
        line->setGeometry(10, 10, 300, 30);
        other = new QWidget(&window);
        // Well clear of the list, which covers y 39 to 98 at its default height, so a click here
        // is always one outside both line and list.
        other->setGeometry(10, 200, 100, 30);
        for (const char* text : {"Gate camera", "Lobby camera", "Parking camera"})
            model.appendRow(new QStandardItem(QString::fromLatin1(text)));
        line->SetListViewModel(&model);
        line->SetListViewParent(&window);
        window.show();
        window.activateWindow();
        // The window may not be active yet; Qt then gives the line the focus as soon as it is,
        // which is what Ready() waits for.
        line->setFocus();
    }

    bool Ready() { return QTest::qWaitForWindowActive(&window); }
    // Searches anew on each call and only among the window's direct children. It gives null once
    // the list has been moved to another parent or deleted.
    CListView* List() const { return window.findChild<CListView*>(QString(), Qt::FindDirectChildrenOnly); }
    QWidget* SearchButton() const { return line->findChild<QWidget*>(QStringLiteral("ptr_search_button_")); }
    // Typing raises the filter change once the key is handled.
    void Type(const QString& text) { QTest::keyClicks(line, text); }

    QWidget window;
    CSearchLineWithListview* line;
    QWidget* other;
    QStandardItemModel model;
    // Declared after the model it watches, so the model exists first. In Fatal mode an
    // inconsistency in the model ends the run at once.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

class tst_SearchLineWithListview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldShowTheListWhileTheLineHoldsText();
    void shouldKeepTheListClosedWhenDisabled();
    void shouldStepThroughTheSuggestions_data();
    void shouldStepThroughTheSuggestions();
    void shouldCloseAndSearchOnAClickedSuggestion();
    void shouldCloseAndSearchOnReturn();
    void shouldAnswerPressesAnywhereWhileShown();
    void shouldSizeTheListAtTheNextResize();
    void shouldIgnoreAListThatIsGone();
};

void tst_SearchLineWithListview::initTestCase()
{
    DropPlatformNoise();
}

void tst_SearchLineWithListview::shouldShowTheListWhileTheLineHoldsText()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CListView* list = fixture.List();
    QVERIFY(list);
    QVERIFY(!list->isVisible());
    QVERIFY(fixture.SearchButton()->isVisible());

    // The first character shows the list under the line, in place of the search button
    fixture.Type(QStringLiteral("c"));
    QVERIFY(list->isVisible());
    // QRect's bottom is the last row inside it: 10 + 30 - 1 = 39. The list starts at (10, 39) and
    // shares one row of pixels with the line.
    QCOMPARE(list->pos(), fixture.line->geometry().bottomLeft());
    QVERIFY(!fixture.SearchButton()->isVisible());

    // More text changes nothing; deleting the last character reverses it
    fixture.Type(QStringLiteral("a"));
    QVERIFY(list->isVisible());
    QTest::keyClick(fixture.line, Qt::Key_Backspace);
    QVERIFY(list->isVisible());
    QTest::keyClick(fixture.line, Qt::Key_Backspace);
    QVERIFY(!list->isVisible());
    QVERIFY(fixture.SearchButton()->isVisible());
}

void tst_SearchLineWithListview::shouldKeepTheListClosedWhenDisabled()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    // Set before typing, since it decides whether text may open the list. The search button then
    // stays too, as it gives way only to an open list.
    fixture.line->HideSearchListView(true);
    fixture.Type(QStringLiteral("cam"));
    QVERIFY(!fixture.List()->isVisible());
    QVERIFY(fixture.SearchButton()->isVisible());

    // Shown at once by the host, whatever the text
    fixture.line->SetSearchListViewVisible(true);
    QVERIFY(fixture.List()->isVisible());
    fixture.line->SetSearchListViewVisible(false);
    QVERIFY(!fixture.List()->isVisible());
}

void tst_SearchLineWithListview::shouldStepThroughTheSuggestions_data()
{
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<int>("currentRow");
    QTest::newRow("Down moves on") << QVector<int>{Qt::Key_Down} << 1;
    // From row 0 the three steps go to 1, 2 and back to 0.
    QTest::newRow("Down on the last wraps to the first")
        << QVector<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 0;
    QTest::newRow("Up on the first wraps to the last") << QVector<int>{Qt::Key_Up} << 2;
    // From row 0 the first Up wraps to 2 and the second goes to 1.
    QTest::newRow("Up moves back") << QVector<int>{Qt::Key_Up, Qt::Key_Up} << 1;
}

void tst_SearchLineWithListview::shouldStepThroughTheSuggestions()
{
    QFETCH(QVector<int>, keys);
    QFETCH(int, currentRow);
    Fixture fixture;
    QVERIFY(fixture.Ready());
    fixture.Type(QStringLiteral("cam"));
    // Typing makes the first suggestion current, and the expected rows in the table count from
    // there.
    QCOMPARE(fixture.line->GetCurrentIndex(), fixture.model.index(0, 0));

    for (int key : keys)
        QTest::keyClick(fixture.line, Qt::Key(key));

    QCOMPARE(fixture.line->GetCurrentIndex(), fixture.model.index(currentRow, 0));
    // Stepping moves only the current index; the line keeps what the user typed and does not take
    // over the suggestion.
    QCOMPARE(fixture.line->text(), QStringLiteral("cam"));
}

void tst_SearchLineWithListview::shouldCloseAndSearchOnAClickedSuggestion()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    QSignalSpy searched(fixture.line, &CSearchLine::SignalSearchButtonClicked);
    fixture.Type(QStringLiteral("cam"));
    CListView* list = fixture.List();

    // The mouse event goes to the viewport, where item views receive theirs and in whose
    // coordinates visualRect() answers. An index of the host's model can be used directly, as no
    // filter lies between it and the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(fixture.model.index(2, 0)).center());

    QCOMPARE(searched.count(), 1);
    QVERIFY(!list->isVisible());
    QVERIFY(fixture.SearchButton()->isVisible());
    QCOMPARE(fixture.line->GetCurrentIndex(), fixture.model.index(2, 0));
    QCOMPARE(fixture.line->text(), QStringLiteral("cam"));
}

void tst_SearchLineWithListview::shouldCloseAndSearchOnReturn()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    QSignalSpy searched(fixture.line, &CSearchLine::SignalSearchButtonClicked);
    fixture.Type(QStringLiteral("cam"));

    QTest::keyClick(fixture.line, Qt::Key_Return);

    QCOMPARE(searched.count(), 1);
    QVERIFY(!fixture.List()->isVisible());
}

void tst_SearchLineWithListview::shouldAnswerPressesAnywhereWhileShown()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CSearchLineWithListview* line = fixture.line;
    QSignalSpy clicked(line, &CSearchLineWithListview::SignalSearchLineEditClicked);
    fixture.Type(QStringLiteral("cam"));
    CListView* list = fixture.List();

    // A press in the list keeps it (the release would choose), one elsewhere closes it, one on
    // the line opens it again
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(list->isVisible());
    QTest::mouseClick(fixture.other, Qt::LeftButton);
    QVERIFY(!list->isVisible());
    QCOMPARE(clicked.count(), 0);
    // The text is still "cam", so the press reopens the list; further down, the same press on an
    // empty line leaves it closed.
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, 15));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(list->isVisible());

    // The clear button empties the line and closes the list
    QTest::mouseClick(line->GetClearButton(), Qt::LeftButton);
    // The line's filter change comes from the event loop, as after a user's click.
    QCoreApplication::processEvents();
    QVERIFY(line->text().isEmpty());
    QVERIFY(!list->isVisible());
    // A press on the empty line leaves it closed
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, 15));
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!list->isVisible());

    // While the line is hidden it watches nothing
    fixture.Type(QStringLiteral("cam"));
    QVERIFY(list->isVisible());
    // The list is a child of the window, not of the line, so hiding the line does not hide it. It
    // stays until the line is shown and answers presses again.
    line->hide();
    QTest::mouseClick(fixture.other, Qt::LeftButton);
    QVERIFY(list->isVisible());
    line->show();
    QTest::mouseClick(fixture.other, Qt::LeftButton);
    QVERIFY(!list->isVisible());
}

void tst_SearchLineWithListview::shouldSizeTheListAtTheNextResize()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    CListView* list = fixture.List();
    QCOMPARE(list->size(), QSize(300, kDefaultListHeight));

    fixture.line->SetListViewHeight(90);
    // The new height is only noted; it takes effect when the line is next resized, along with the
    // line's width.
    QCOMPARE(list->height(), kDefaultListHeight);
    fixture.line->resize(250, 30);
    QCOMPARE(list->size(), QSize(250, 90));
    // Equal limits mean the size is fixed, so both have to be moved at each resize or the old ones
    // would hold the list back.
    QCOMPARE(list->minimumSize(), list->maximumSize());

    // A height no widget can have is kept in bounds
    fixture.line->SetListViewHeight(-5);
    fixture.line->resize(240, 30);
    QCOMPARE(list->size(), QSize(240, 0));
}

void tst_SearchLineWithListview::shouldIgnoreAListThatIsGone()
{
    Fixture fixture;
    QVERIFY(fixture.Ready());
    auto* holder = new QWidget(&fixture.window);
    fixture.line->SetListViewParent(holder);
    QCOMPARE(fixture.List(), nullptr);
    // The list now belongs to the holder and is deleted with it, though the line never asked for
    // that.
    delete holder;

    // With the list gone, the getters have to answer with a null model and an invalid index, and
    // the calls after them have to do nothing.
    QCOMPARE(fixture.line->GetListviewModel(), nullptr);
    QCOMPARE(fixture.line->GetCurrentIndex(), QModelIndex());
    fixture.line->SetListViewModel(&fixture.model);
    fixture.line->SetListViewCurrentIndex(fixture.model.index(1, 0));
    fixture.line->SetSearchListViewVisible(true);
    fixture.line->SetListViewParent(&fixture.window);
    // Typing, stepping, a press elsewhere and a resize each normally reach for the list. The test
    // passes if all of them run through and the line still holds its text.
    fixture.Type(QStringLiteral("cam"));
    QTest::keyClick(fixture.line, Qt::Key_Down);
    QTest::mouseClick(fixture.other, Qt::LeftButton);
    fixture.line->resize(200, 30);
    QCOMPARE(fixture.line->text(), QStringLiteral("cam"));
}

QTEST_MAIN(tst_SearchLineWithListview)
#include "tst_SearchLineWithListview.moc"
