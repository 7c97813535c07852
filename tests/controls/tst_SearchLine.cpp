#include "Button/PushButton.h"
#include "controls/LocationViewWidget.h"
#include "controls/SearchLine.h"
#include "itemviews/ItemDataRole.h"
#include "Widgets/ArbaricSetting.h"

#include "PlatformNoise.h"

#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QTreeView>

#include <memory>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(ArbaricSetting::ReadDirection)
Q_DECLARE_METATYPE(Qt::LayoutDirection)
Q_DECLARE_METATYPE(QMargins)

namespace {

constexpr int kLineWidth = 200;
const QColor kSeparator(0xe5, 0xe5, 0xe5);
// Items with a valid value under this role are never made current.
constexpr int kNotLocationRole = Qt::UserRole + 5;

CPushButton* ClearButton(const QWidget& line)
{
    return line.findChild<CPushButton*>(QStringLiteral("ptr_clear_button_"));
}

CPushButton* SearchButton(const QWidget& line)
{
    return line.findChild<CPushButton*>(QStringLiteral("ptr_search_button_"));
}

// Applies the reading direction for the test's lifetime; new widgets read it when they are built.
class ScopedReadDirection
{
public:
    explicit ScopedReadDirection(ArbaricSetting::ReadDirection direction)
        : m_previous(ArbaricSetting::Instance().GetReadDirection())
    {
        ArbaricSetting::Instance().SetReadDirection(direction);
    }
    ~ScopedReadDirection() { ArbaricSetting::Instance().SetReadDirection(m_previous); }

private:
    ArbaricSetting::ReadDirection m_previous;
};

std::unique_ptr<CSearchLine> ShownLine()
{
    auto line = std::make_unique<CSearchLine>();
    line->setFixedWidth(kLineWidth);
    line->show();
    if (!QTest::qWaitForWindowExposed(line.get()))
        return nullptr;
    return line;
}

// A site tree. "|" separates columns and leading spaces give the depth (two per level). Rows under
// the sites have one column only, while the streams under a camera have two again.
const char* const kSiteTree[] = {
    "Alpha site|10.0.0.1",
    "  Lobby camera",
    "  Door camera",
    "Beta site|10.0.0.2",
    "  Parking camera",
    "    Main stream|rtsp://10.0.0.2/main",
    "    Sub stream|rtsp://10.0.0.2/sub",
    "  Gate camera",
};

void FillModel(QStandardItemModel& model, const char* const* lines, int count)
{
    QVector<QStandardItem*> parents{model.invisibleRootItem()};
    for (int i = 0; i < count; ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        const int depth = (line.size() - line.trimmed().size()) / 2;
        QList<QStandardItem*> row;
        const QStringList columns = line.trimmed().split(QLatin1Char('|'));
        for (const QString& text : columns)
            row << new QStandardItem(text);
        parents.resize(depth + 1);
        parents.at(depth)->appendRow(row);
        parents << row.first();
    }
}

// The current index as "text@column", or "-" when there is none.
QString Current(const QAbstractItemView& view)
{
    const QModelIndex index = view.currentIndex();
    return index.isValid() ? index.data().toString() + QLatin1Char('@') + QString::number(index.column())
                           : QStringLiteral("-");
}

// A location line bound to a tree view over the site tree, audited by the model tester.
struct LocationFixture
{
    LocationFixture()
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        FillModel(model, kSiteTree, int(sizeof(kSiteTree) / sizeof(kSiteTree[0])));
        view.setModel(&model);
        line.SetView(&view);
    }

    // Presses Return n times and notes the current index after each.
    QStringList Search(int times)
    {
        QStringList visited;
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&line, Qt::Key_Return);
            visited << Current(view);
        }
        return visited;
    }

    QStandardItemModel model;
    QAbstractItemModelTester tester;
    QTreeView view;
    CLocationViewWidget line;
};

} // namespace

class tst_SearchLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldBuildButtonsByObjectName();
    void shouldPlaceButtonsAndSeparatorByReadDirection_data();
    void shouldPlaceButtonsAndSeparatorByReadDirection();
    void shouldClearThenSignalOnClearButton();
    void shouldTakeReturnAsSearch_data();
    void shouldTakeReturnAsSearch();
    void shouldSignalSearchButtonOnceAfterHideAndShow_data();
    void shouldSignalSearchButtonOnceAfterHideAndShow();
    void shouldSetOutBorders_data();
    void shouldSetOutBorders();

    void locationShouldWalkMatchesAndWrap();
    void locationShouldSearchFilterColumn_data();
    void locationShouldSearchFilterColumn();
    void locationShouldSendKeywordsAsHeaderData();
    void locationShouldNeverLocateExcludedItems();
    void locationShouldKeepCurrentIndexOutsideFilterColumn();
    void locationShouldIgnoreMissingViewOrModel();
};

void tst_SearchLine::initTestCase()
{
    DropPlatformNoise();
    qRegisterMetaType<Qt::Orientation>();
}

void tst_SearchLine::shouldBuildButtonsByObjectName()
{
    // Given a search line
    CSearchLine line;
    CPushButton* clear = ClearButton(line);
    CPushButton* search = SearchButton(line);
    QVERIFY(clear);
    QVERIFY(search);

    // Then it is 30 pixels high with two 24-pixel buttons, the clear one hidden
    QCOMPARE(line.minimumHeight(), 30);
    QCOMPARE(line.maximumHeight(), 30);
    QCOMPARE(line.GetClearButton(), clear);
    QCOMPARE(clear->size(), QSize(24, 24));
    QCOMPARE(search->size(), QSize(24, 24));
    QVERIFY(clear->isHidden());
    QVERIFY(!search->isHidden());
    QCOMPARE(clear->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(search->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(search->toolTip(), QStringLiteral("Search"));
    QCOMPARE(line.placeholderText(), QStringLiteral("Search"));
    line.SetPlaceholderText(QStringLiteral("Camera"));
    QCOMPARE(line.placeholderText(), QStringLiteral("Camera"));

    // And a second Init builds nothing more
    line.Init();
    QCOMPARE(line.findChildren<CPushButton*>().size(), 2);
}

void tst_SearchLine::shouldPlaceButtonsAndSeparatorByReadDirection_data()
{
    QTest::addColumn<ArbaricSetting::ReadDirection>("reading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("searchX");
    QTest::addColumn<int>("clearX");
    QTest::addColumn<int>("separatorX");

    const QString latin = QStringLiteral("camera");
    const QString hebrew = QStringLiteral("\u05de\u05e6\u05dc\u05de\u05d4");
    QTest::newRow("left to right") << ArbaricSetting::LeftToRight << latin << QMargins(5, 0, 57, 0)
                                   << Qt::LeftToRight << 174 << 149 << 173;
    QTest::newRow("right to left, latin text") << ArbaricSetting::RightToLeft << latin << QMargins(57, 0, 5, 0)
                                               << Qt::LeftToRight << 2 << 27 << 26;
    QTest::newRow("right to left, hebrew text") << ArbaricSetting::RightToLeft << hebrew
                                                << QMargins(57, 0, 5, 0) << Qt::RightToLeft << 2 << 27 << 26;
}

void tst_SearchLine::shouldPlaceButtonsAndSeparatorByReadDirection()
{
    QFETCH(ArbaricSetting::ReadDirection, reading);
    QFETCH(QString, text);
    QFETCH(QMargins, margins);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, searchX);
    QFETCH(int, clearX);
    QFETCH(int, separatorX);

    // Given a 200-pixel-wide line built in the reading direction
    const ScopedReadDirection reads(reading);
    const auto line = ShownLine();
    QVERIFY(line);
    QCOMPARE(line->textMargins(), margins);
    const Qt::Alignment alignment = reading == ArbaricSetting::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute
                                                                           : Qt::AlignLeft | Qt::AlignVCenter;
    QCOMPARE(line->alignment(), alignment);

    // Then without text no separator is drawn and the search button already stands at its edge
    QVERIFY(line->grab().toImage().pixelColor(separatorX, 15) != kSeparator);
    QTRY_COMPARE(SearchButton(*line)->geometry(), QRect(searchX, 3, 24, 24));

    // When text is entered
    line->setText(text);

    // Then the buttons stand side by side at their edge with the separator in the gap
    QCOMPARE(line->layoutDirection(), direction);
    QTRY_COMPARE(SearchButton(*line)->geometry(), QRect(searchX, 3, 24, 24));
    QTRY_COMPARE(ClearButton(*line)->geometry(), QRect(clearX, 3, 24, 24));
    QVERIFY(ClearButton(*line)->isVisible());
    const QImage image = line->grab().toImage();
    for (int y = 3; y <= 26; ++y)
        QCOMPARE(image.pixelColor(separatorX, y), kSeparator);
}

void tst_SearchLine::shouldClearThenSignalOnClearButton()
{
    // Given a line with text
    const auto line = ShownLine();
    QVERIFY(line);
    line->setText(QStringLiteral("lobby"));
    // Its filter change, once Qt's setter is done
    QCoreApplication::processEvents();
    QStringList order;
    connect(line.get(), &CSearchLine::SignalFilterChanged, this,
            [&order](const QString& text) { order << QStringLiteral("filter:") + text; });
    connect(line.get(), &CSearchLine::SignalClearBtnClicked, this, [&order] { order << QStringLiteral("clear"); });

    // When the user clicks the clear button
    QTest::mouseClick(ClearButton(*line), Qt::LeftButton);

    // Then the text is gone first, then the click is reported, and the button hides
    QTRY_COMPARE(order, QStringList({QStringLiteral("filter:"), QStringLiteral("clear")}));
    QCOMPARE(line->text(), QString());
    QVERIFY(!ClearButton(*line)->isVisible());
}

void tst_SearchLine::shouldTakeReturnAsSearch_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void tst_SearchLine::shouldTakeReturnAsSearch()
{
    QFETCH(int, key);

    // Given a line with text
    const auto line = ShownLine();
    QVERIFY(line);
    QTest::keyClicks(line.get(), QStringLiteral("gate"));
    QSignalSpy button(line.get(), &CSearchLine::SignalSearchButtonClicked);
    QSignalSpy search(line.get(), &CSearchLine::SignalSearch);
    QSignalSpy returnPressed(line.get(), &QLineEdit::returnPressed);
    QSignalSpy editingFinished(line.get(), &QLineEdit::editingFinished);

    // When the key is pressed
    QTest::keyClick(line.get(), Qt::Key(key));

    // Then a search starts, and the line edit never sees the key
    QCOMPARE(button.count(), 1);
    QCOMPARE(search.count(), 1);
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(editingFinished.count(), 0);
    QCOMPARE(line->text(), QStringLiteral("gate"));
}

void tst_SearchLine::shouldSignalSearchButtonOnceAfterHideAndShow_data()
{
    QTest::addColumn<QVector<bool>>("requests");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("hide, show") << QVector<bool>{true, false} << false;
    QTest::newRow("show while shown") << QVector<bool>{false, false} << false;
    QTest::newRow("hide, show, show, hide, show") << QVector<bool>{true, false, false, true, false} << false;
    QTest::newRow("hide twice") << QVector<bool>{true, true} << true;
}

void tst_SearchLine::shouldSignalSearchButtonOnceAfterHideAndShow()
{
    QFETCH(QVector<bool>, requests);
    QFETCH(bool, hidden);

    // Given a line whose search button was hidden and shown
    const auto line = ShownLine();
    QVERIFY(line);
    for (const bool hide : requests)
        line->HideSearchBtn(hide);
    QCOMPARE(SearchButton(*line)->isVisible(), !hidden);
    QSignalSpy search(line.get(), &CSearchLine::SignalSearch);

    // When the button is clicked, then Return pressed
    SearchButton(*line)->click();
    const int byButton = search.count();
    QTest::keyClick(line.get(), Qt::Key_Return);

    // Then the click counts once while the button is linked, and Return always
    QCOMPARE(byButton, hidden ? 0 : 1);
    QCOMPARE(search.count(), byButton + 1);
}

void tst_SearchLine::shouldSetOutBorders_data()
{
    QTest::addColumn<QVector<int>>("borders"); // left, top, right, bottom
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("left and right") << QVector<int>{1, -1, 2, -1}
                                    << QStringLiteral("QLineEdit { border-left: 1px;}QLineEdit { border-right: 2px;}");
    QTest::newRow("all four, in order left right top bottom")
        << QVector<int>{1, 3, 2, 0}
        << QStringLiteral("QLineEdit { border-left: 1px;}QLineEdit { border-right: 2px;}"
                          "QLineEdit { border-top: 3px;}QLineEdit { border-bottom: 0px;}");
    QTest::newRow("none keeps the earlier sheet") << QVector<int>{-1, -1, -1, -1} << QStringLiteral("earlier");
}

void tst_SearchLine::shouldSetOutBorders()
{
    QFETCH(QVector<int>, borders);
    QFETCH(QString, styleSheet);

    // Given a line with an earlier style sheet
    CSearchLine line;
    line.setStyleSheet(QStringLiteral("earlier"));

    // When the borders are set
    line.SetOutBorders(borders.at(0), borders.at(1), borders.at(2), borders.at(3));

    // Then the sheet holds the given rules, or stays
    QCOMPARE(line.styleSheet(), styleSheet);
}

void tst_SearchLine::locationShouldWalkMatchesAndWrap()
{
    // Given a site tree where "alpha" names a site and "CAMERA" its cameras and others
    LocationFixture fixture;
    QCOMPARE(fixture.line.toolTip(), QStringLiteral("Use space to separate the keywords."));

    // When the user types two keywords, one of them in another case
    QTest::keyClicks(&fixture.line, QStringLiteral("alpha PARKING"));

    // Then the first match in depth-first order is current
    QCOMPARE(Current(fixture.view), QStringLiteral("Alpha site@0"));

    // And each search moves on to the next match, wrapping to the first
    QCOMPARE(fixture.Search(3), QStringList({QStringLiteral("Parking camera@0"), QStringLiteral("Alpha site@0"),
                                             QStringLiteral("Parking camera@0")}));

    // When the keywords change, the walk starts over from the new first match
    fixture.line.SetCurrentFilterText(QStringLiteral("camera"));
    QCOMPARE(fixture.line.GetCurrentFilterText(), QStringLiteral("camera"));
    QCOMPARE(Current(fixture.view), QStringLiteral("Lobby camera@0"));
    QCOMPARE(fixture.Search(5),
             QStringList({QStringLiteral("Door camera@0"), QStringLiteral("Parking camera@0"),
                          QStringLiteral("Gate camera@0"), QStringLiteral("Lobby camera@0"),
                          QStringLiteral("Door camera@0")}));
    // The children of a collapsed parent are brought into sight
    QVERIFY(fixture.view.isExpanded(fixture.model.index(0, 0)));
}

void tst_SearchLine::locationShouldSearchFilterColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("next");

    QTest::newRow("column 0") << 0 << QStringLiteral("stream") << QStringLiteral("Main stream@0")
                              << QStringList({QStringLiteral("Sub stream@0"), QStringLiteral("Main stream@0")});
    // Only the sites and the streams have a second column; the cameras between them are passed through.
    QTest::newRow("column 1") << 1 << QStringLiteral("10.0.0.2")
                              << QStringLiteral("10.0.0.2@1")
                              << QStringList({QStringLiteral("rtsp://10.0.0.2/main@1"),
                                              QStringLiteral("rtsp://10.0.0.2/sub@1"),
                                              QStringLiteral("10.0.0.2@1")});
    QTest::newRow("column out of range") << 7 << QStringLiteral("camera") << QStringLiteral("-")
                                         << QStringList({QStringLiteral("-")});
    QTest::newRow("negative column") << -1 << QStringLiteral("camera") << QStringLiteral("-")
                                     << QStringList({QStringLiteral("-")});
}

void tst_SearchLine::locationShouldSearchFilterColumn()
{
    QFETCH(int, column);
    QFETCH(QString, keywords);
    QFETCH(QString, first);
    QFETCH(QStringList, next);

    // Given a location line searching the column
    LocationFixture fixture;
    fixture.line.SetFilterColumn(column);

    // When the keywords are typed and the search repeated
    fixture.line.SetCurrentFilterText(keywords);
    const QString typed = Current(fixture.view);
    const QStringList searched = fixture.Search(next.size());

    // Then the matches come from that column only, in depth-first order
    QCOMPARE(typed, first);
    QCOMPARE(searched, next);
}

void tst_SearchLine::locationShouldSendKeywordsAsHeaderData()
{
    // Given a location line over the site tree
    LocationFixture fixture;
    QSignalSpy headerChanged(&fixture.model, &QAbstractItemModel::headerDataChanged);

    // When the text holds keywords between runs of spaces
    fixture.line.SetCurrentFilterText(QStringLiteral("  lobby   gate "));

    // Then the model gets the words as header data of section 0
    QCOMPARE(fixture.model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(),
             QStringList({QStringLiteral("lobby"), QStringLiteral("gate")}));
    QCOMPARE(int(HeaderKeywordsRole), 407);
    QCOMPARE(headerChanged.count(), 1);
    QCOMPARE(Current(fixture.view), QStringLiteral("Lobby camera@0"));

    // When only spaces are left, the list is empty and nothing is current
    fixture.line.SetCurrentFilterText(QStringLiteral("   "));
    QCOMPARE(fixture.model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(), QStringList());
    QCOMPARE(Current(fixture.view), QStringLiteral("-"));

    // And clearing sends the empty list too
    fixture.line.SetCurrentFilterText(QStringLiteral("door"));
    fixture.line.ClearFilterText();
    QCOMPARE(fixture.model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(), QStringList());
    QCOMPARE(Current(fixture.view), QStringLiteral("-"));
}

void tst_SearchLine::locationShouldNeverLocateExcludedItems()
{
    // Given cameras of which the door and the gate are marked as not to be located
    LocationFixture fixture;
    fixture.line.SetNotLocationKey(kNotLocationRole);
    fixture.model.item(0)->child(1)->setData(true, kNotLocationRole);
    fixture.model.item(1)->child(1)->setData(QString(), kNotLocationRole);

    // When the user searches for cameras, they are passed over
    fixture.line.SetCurrentFilterText(QStringLiteral("door gate lobby"));
    QCOMPARE(Current(fixture.view), QStringLiteral("Lobby camera@0"));
    QCOMPARE(fixture.Search(2), QStringList({QStringLiteral("Lobby camera@0"), QStringLiteral("Lobby camera@0")}));

    // When the user made an excluded item current, the search moves on from it
    fixture.view.setCurrentIndex(fixture.model.item(0)->child(1)->index());
    QCOMPARE(fixture.Search(1), QStringList({QStringLiteral("Lobby camera@0")}));

    // And the keywords still reach the model for highlighting
    QCOMPARE(fixture.model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList().size(), 3);
}

void tst_SearchLine::locationShouldKeepCurrentIndexOutsideFilterColumn()
{
    // Given a match list of column 0 and a current index in column 1
    LocationFixture fixture;
    fixture.line.SetCurrentFilterText(QStringLiteral("site"));
    fixture.view.setCurrentIndex(fixture.model.index(1, 1));

    // When the user searches, nothing moves
    QCOMPARE(fixture.Search(1), QStringList({QStringLiteral("10.0.0.2@1")}));
}

void tst_SearchLine::locationShouldIgnoreMissingViewOrModel()
{
    // Given a line without a view, then with a view without a model, then with a deleted view
    CLocationViewWidget line;
    QSignalSpy filter(&line, &CSearchLine::SignalFilterChanged);
    line.SetCurrentFilterText(QStringLiteral("camera"));
    QTest::keyClick(&line, Qt::Key_Return);

    auto view = std::make_unique<QTreeView>();
    line.SetView(view.get());
    line.SetCurrentFilterText(QStringLiteral("door"));
    QTest::keyClick(&line, Qt::Key_Return);
    QCOMPARE(view->currentIndex(), QModelIndex());

    view.reset();
    line.SetCurrentFilterText(QStringLiteral("gate"));
    QTest::keyClick(&line, Qt::Key_Return);

    // Then the text changes are still signalled and nothing else happens
    QCOMPARE(filter.count(), 3);
}

QTEST_MAIN(tst_SearchLine)
#include "tst_SearchLine.moc"
