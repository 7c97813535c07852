/*
 * Checks three filter proxies over small in-memory tables and trees: which rows pass, in which
 * order, and when a changed setting takes effect. A fixture builds a source, a proxy and a model
 * tester and only then fills the source, so the rows reach the proxy as insertions that the tester
 * watches. The tests call the proxy's setters and compare what it shows, as row names for the flat
 * table or as a text dump for trees. Changing a filter mode does not filter again by itself, so a
 * test sets the mode before the pattern or refilters afterwards.
 */
#include "itemviews/FuzzyFilterModel.h"
#include "itemviews/SecondarySortFilterModel.h"
#include "itemviews/SortFilterModel.h"

#include "ItemModelFill.h"
#include "ModelTreeText.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// Names the rows of the flat fixture; the filters read the display role.
constexpr int kNameRole = Qt::UserRole + 1;
// Holds text on two cells of column 1 in the test of both filters, so the second filter can look
// at other data than the first.
constexpr int kTagRole = Qt::UserRole + 2;
// Neither Contains nor NotContains; a proxy in such a mode is expected to pass every row, even
// with a pattern set.
constexpr int kOddMode = 5;

// Two columns, "" for a cell without display text:
//   in0   abc  y
//   in1   x    xabcx
//   out   x    y
//   blank
//   half  x
void FillFlat(QStandardItemModel& model)
{
    // Entry 0 of a row is its name, so list entry n lands in model column n - 1: "xabcx" of in1 is
    // in column 1.
    const QList<QStringList> rows = {
        {"in0", "abc", "y"}, {"in1", "x", "xabcx"}, {"out", "x", "y"}, {"blank", "", ""}, {"half", "x", ""}};
    model.setColumnCount(2);
    for (const QStringList& row : rows) {
        QList<QStandardItem*> items;
        for (int column = 1; column < row.size(); ++column) {
            auto* item = new QStandardItem;
            // A cell without text gets an item but no value, so its display role reads as an
            // invalid QVariant and not as a stored text. The results for blank and half depend on
            // that.
            if (!row.at(column).isEmpty())
                item->setText(row.at(column));
            items << item;
        }
        items.first()->setData(row.first(), kNameRole);
        // The model takes ownership of the items here.
        model.appendRow(items);
    }
}

const QStringList kAllRows = {"in0", "in1", "out", "blank", "half"};

// Reads through the given model, so for a proxy the list tells both which source rows passed and
// in which order.
QStringList Names(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(kNameRole).toString();
    return names;
}

// Labels test rows; a value outside the two modes shows its number, so 5 becomes "mode 5".
QString ModeName(int mode)
{
    switch (mode) {
    case CSortFilterModel::Contains:
        return QStringLiteral("Contains");
    case CSortFilterModel::NotContains:
        return QStringLiteral("NotContains");
    default:
        return QStringLiteral("mode %1").arg(mode);
    }
}

// A proxy under the model tester from before its source is set.
template <class Proxy>
class ProxyFixture
{
public:
    // The members, the tester included, exist before this body runs. Filling after setSourceModel
    // makes the proxy map rows as they are inserted; filling first would test only the mapping of
    // a finished source. The plain function pointer accepts lambdas without captures.
    explicit ProxyFixture(void (*fill)(QStandardItemModel&))
    {
        proxy.setSourceModel(&source);
        fill(source);
    }

    // The order of the three members matters: the tester takes the proxy's address and must be
    // built after it, and on destruction the tester goes first and the source last.
    QStandardItemModel source;
    Proxy proxy;
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

class RefreshingModel : public CSortFilterModel
{
public:
    using CSortFilterModel::RefreshUI;
};

// Counts the events posted to it.
class EventCounter : public QObject
{
public:
    // Other event types go on to QObject, so the count rises only for the QEvent::User events the
    // test posts.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++count;
        return true;
    }

    int count = 0;
};

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class tst_SortFilterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldFilterByModeAndKeyColumn_data();
    void shouldFilterByModeAndKeyColumn();
    void shouldReadThePatternOfEverySetter_data();
    void shouldReadThePatternOfEverySetter();
    void shouldApplyAModeChangeAtTheNextRefilter();
    void shouldSortCaseInsensitively();
    void shouldProcessEventsOnlyInRefreshMode_data();
    void shouldProcessEventsOnlyInRefreshMode();

    void shouldPassOnlyRowsAcceptedByBothFilters();
    void shouldApplyTheSecondModeAtTheNextRefilter_data();
    void shouldApplyTheSecondModeAtTheNextRefilter();

    void shouldKeepThePathToEveryMatch_data();
    void shouldKeepThePathToEveryMatch();
    void shouldEndTheSearchAtRowsWithoutColumns();
};

void tst_SortFilterModel::initTestCase()
{
    // The regular-expression JIT reads whole 16-byte words past the end of a text, which memcheck
    // reports; the interpreter gives the same matches.
    if (qEnvironmentVariableIsSet("TALVO_MEMCHECK"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
}

void tst_SortFilterModel::shouldFilterByModeAndKeyColumn_data()
{
    QTest::addColumn<bool>("secondary");
    QTest::addColumn<QString>("pattern");
    // An int and not the enum, so that the table can also hold values outside it, such as 5 and
    // -1.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("keyColumn");
    QTest::addColumn<QStringList>("rows");

    // Key column -1 searches all columns, another value just that column. For "abc" in column 1,
    // in0 and out hold y and fail Contains, while blank and half have no value there and pass in
    // both modes. With -1 a row needs one value that matches: blank has none, so it fails Contains
    // and passes NotContains. A column the table lacks, such as 7 or -2, passes every row.
    const struct
    {
        QString pattern;
        int mode;
        int keyColumn;
        QStringList rows;
    } cases[] = {
        {"abc", CSortFilterModel::Contains, -1, {"in0", "in1"}},
        {"abc", CSortFilterModel::Contains, 1, {"in1", "blank", "half"}},
        {"abc", CSortFilterModel::Contains, 7, kAllRows},
        {"abc", CSortFilterModel::Contains, -2, kAllRows},
        {"abc", CSortFilterModel::NotContains, -1, {"out", "blank", "half"}},
        {"abc", CSortFilterModel::NotContains, 1, {"in0", "out", "blank", "half"}},
        {"abc", CSortFilterModel::NotContains, 7, kAllRows},
        {"abc", kOddMode, -1, kAllRows},
        {"abc", kOddMode, 1, kAllRows},
        {"abc", -1, -1, kAllRows},
        // A row without any value does not match even a pattern that matches empty text.
        {"z*", CSortFilterModel::Contains, -1, {"in0", "in1", "out", "half"}},
        {"z*", CSortFilterModel::NotContains, -1, {"blank"}},
        {"z*", CSortFilterModel::Contains, 1, kAllRows},
        {"", CSortFilterModel::Contains, -1, kAllRows},
        {"", CSortFilterModel::NotContains, -1, kAllRows},
        {"", CSortFilterModel::NotContains, 1, kAllRows},
    };
    // Both filters of the proxy must give the same answers, so the same cases run once for each.
    for (const bool secondary : {false, true}) {
        for (const auto& c : cases) {
            const QString name = QStringLiteral("%1, %2, column %3, \"%4\"")
                                     .arg(secondary ? QStringLiteral("second filter") : QStringLiteral("filter"))
                                     .arg(ModeName(c.mode))
                                     .arg(c.keyColumn)
                                     .arg(c.pattern);
            QTest::newRow(qPrintable(name)) << secondary << c.pattern << c.mode << c.keyColumn << c.rows;
        }
    }
}

void tst_SortFilterModel::shouldFilterByModeAndKeyColumn()
{
    QFETCH(bool, secondary);
    QFETCH(QString, pattern);
    QFETCH(int, mode);
    QFETCH(int, keyColumn);
    QFETCH(QStringList, rows);
    ProxyFixture<CSecondarySortFilterModel> fixture(FillFlat);
    auto& proxy = fixture.proxy;

    // When one of the two filters is set up and the other left open
    const auto filterMode = CSortFilterModel::FilterMode(mode);
    if (secondary) {
        // The mode goes first because its setter does not refilter; the pattern setter at the end
        // does, and picks the mode up.
        proxy.SetSecondaryFilterMode(filterMode);
        proxy.SetSecondaryFilterKeyColumn(keyColumn);
        proxy.SetSecondaryFilterRegExp(pattern);
    } else {
        proxy.SetFilterMode(filterMode);
        proxy.setFilterKeyColumn(keyColumn);
        proxy.setFilterRegExp(pattern);
    }

    QCOMPARE(Names(proxy), rows);
}

void tst_SortFilterModel::shouldReadThePatternOfEverySetter_data()
{
    // Each step is "<setter>:<pattern>", run in order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows");
    // The dot stands for any character here, so abc is found; the row that passes the same text as
    // a fixed string finds nothing.
    QTest::newRow("regular expression as QRegExp") << QStringList{"regexp:a.c"} << QStringList{"in0", "in1"};
    QTest::newRow("fixed string") << QStringList{"fixed:xabc"} << QStringList{"in1"};
    QTest::newRow("fixed string taken literally") << QStringList{"fixed:a.c"} << QStringList{};
    // The wildcard need not cover the whole text: a*c also finds abc inside xabcx of in1.
    QTest::newRow("wildcard") << QStringList{"wildcard:a*c"} << QStringList{"in0", "in1"};
    QTest::newRow("QRegularExpression") << QStringList{"regular:^x"} << QStringList{"in1", "out", "half"};
    // The setter called last must win, whichever kind came before. If abc were still in force, the
    // result would be in0 and in1.
    QTest::newRow("QRegularExpression after a fixed string")
        << QStringList{"fixed:abc", "regular:^x"} << QStringList{"in1", "out", "half"};
    QTest::newRow("fixed string after a QRegularExpression")
        << QStringList{"regular:^x", "fixed:abc"} << QStringList{"in0", "in1"};
    // An empty pattern lifts the filter altogether, so even blank returns, which has no value to
    // match.
    QTest::newRow("QRegularExpression cleared") << QStringList{"regular:^x", "regular:"} << kAllRows;
    // The case setting comes before the pattern and must carry over to it; the next row shows that
    // ABC finds nothing without that step.
    QTest::newRow("QRegularExpression without regard to case")
        << QStringList{"insensitive:", "regular:ABC"} << QStringList{"in0", "in1"};
    QTest::newRow("case-sensitive QRegularExpression") << QStringList{"regular:ABC"} << QStringList{};
    QTest::newRow("fixed string without regard to case")
        << QStringList{"insensitive:", "fixed:ABC"} << QStringList{"in0", "in1"};
}

void tst_SortFilterModel::shouldReadThePatternOfEverySetter()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    ProxyFixture<CSortFilterModel> fixture(FillFlat);
    auto& proxy = fixture.proxy;
    // Searches both columns: in1 has abc in column 1 alone.
    proxy.setFilterKeyColumn(-1);

    for (const QString& step : std::as_const(steps)) {
        const QString setter = step.section(QLatin1Char(':'), 0, 0);
        // Takes everything after the first colon, so a pattern may hold colons itself. For
        // "insensitive:" it is empty and unused, as that step falls through to the last branch.
        const QString pattern = step.section(QLatin1Char(':'), 1);
        if (setter == QLatin1String("regexp"))
            proxy.setFilterRegExp(pattern);
        else if (setter == QLatin1String("fixed"))
            proxy.setFilterFixedString(pattern);
        else if (setter == QLatin1String("wildcard"))
            proxy.setFilterWildcard(pattern);
        else if (setter == QLatin1String("regular"))
            proxy.setFilterRegularExpression(pattern);
        else
            proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    }

    QCOMPARE(Names(proxy), rows);
}

void tst_SortFilterModel::shouldApplyAModeChangeAtTheNextRefilter()
{
    ProxyFixture<CSortFilterModel> fixture(FillFlat);
    auto& proxy = fixture.proxy;
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterFixedString(QStringLiteral("abc"));
    QCOMPARE(Names(proxy), (QStringList{"in0", "in1"}));

    // The rows stay as they were after this call, because the setter leaves the existing mapping
    // alone; invalidate() below rebuilds it with the new mode.
    proxy.SetFilterMode(CSortFilterModel::NotContains);
    QCOMPARE(Names(proxy), (QStringList{"in0", "in1"}));

    proxy.invalidate();
    QCOMPARE(Names(proxy), (QStringList{"out", "blank", "half"}));
}

void tst_SortFilterModel::shouldSortCaseInsensitively()
{
    ProxyFixture<CSortFilterModel> fixture([](QStandardItemModel& model) {
        for (const char* text : {"b", "C", "a", "B"})
            model.appendRow(new QStandardItem(QString::fromLatin1(text)));
    });

    fixture.proxy.sort(0);

    // An order by character code would give "B C a b". Here b and B rank equal and keep their
    // source order, b first.
    QCOMPARE(ModelTreeText::Dump(fixture.proxy), QStringLiteral("a b B C"));
}

void tst_SortFilterModel::shouldProcessEventsOnlyInRefreshMode_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::newRow("refresh mode") << true;
    QTest::newRow("default") << false;
}

void tst_SortFilterModel::shouldProcessEventsOnlyInRefreshMode()
{
    QFETCH(bool, refresh);
    RefreshingModel model;
    if (refresh)
        model.SetRefreshMode(true);
    EventCounter counter;
    // The event queue takes ownership, so the event must come from the heap. It waits there until
    // something processes events, which is what RefreshUI() may or may not do.
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));

    model.RefreshUI();

    QCOMPARE(counter.count, refresh ? 1 : 0);
    // Delivers what is still queued. A final count of 1 in both rows shows that without refresh
    // mode the event was only waiting, and that with it the event was not delivered twice.
    QCoreApplication::sendPostedEvents(&counter);
    QCOMPARE(counter.count, 1);
}

void tst_SortFilterModel::shouldPassOnlyRowsAcceptedByBothFilters()
{
    ProxyFixture<CSecondarySortFilterModel> fixture([](QStandardItemModel& model) {
        FillFlat(model);
        // Rows 1 and 2 are in1 and out; the other rows have no tag.
        model.setData(model.index(1, 1), QStringLiteral("cam"), kTagRole);
        model.setData(model.index(2, 1), QStringLiteral("door"), kTagRole);
    });
    auto& proxy = fixture.proxy;
    // Given the first filter keeping the rows whose column 0 reads x or has no text
    proxy.setFilterKeyColumn(0);
    proxy.setFilterFixedString(QStringLiteral("x"));
    // in0 reads abc in column 0 and drops out.
    QCOMPARE(Names(proxy), (QStringList{"in1", "out", "blank", "half"}));

    // When the second one looks for cam in the tags of column 1 (only in1 and out have one)
    proxy.SetSecondaryFilterRole(kTagRole);
    proxy.SetSecondaryFilterKeyColumn(1);
    proxy.SetSecondaryFilterRegExp(QStringLiteral("cam"));
    // out has the tag door and fails. blank and half have no tag, and a key cell without a value
    // passes. in0 has no tag either, so its absence shows that the first filter still applies.
    QCOMPARE(Names(proxy), (QStringList{"in1", "blank", "half"}));

    // The second pattern is case-sensitive whatever the first filter's setting.
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.SetSecondaryFilterRegExp(QStringLiteral("CAM"));
    QCOMPARE(Names(proxy), (QStringList{"blank", "half"}));

    // Without a pattern the second filter lets everything through, and the rows of the first
    // filter are back.
    proxy.SetSecondaryFilterRegExp(QString());
    QCOMPARE(Names(proxy), (QStringList{"in1", "out", "blank", "half"}));
}

void tst_SortFilterModel::shouldApplyTheSecondModeAtTheNextRefilter_data()
{
    QTest::addColumn<QString>("refilter");
    QTest::newRow("role") << "role";
    QTest::newRow("key column") << "key column";
    QTest::newRow("pattern") << "pattern";
    QTest::newRow("invalidate") << "invalidate";
}

void tst_SortFilterModel::shouldApplyTheSecondModeAtTheNextRefilter()
{
    QFETCH(QString, refilter);
    ProxyFixture<CSecondarySortFilterModel> fixture(FillFlat);
    auto& proxy = fixture.proxy;
    proxy.SetSecondaryFilterRegExp(QStringLiteral("abc"));
    // in0 matches in column 0 and in1 in column 1, so the second filter searches all columns from
    // the start.
    QCOMPARE(Names(proxy), (QStringList{"in0", "in1"}));

    proxy.SetSecondaryFilterMode(CSortFilterModel::NotContains);
    QCOMPARE(Names(proxy), (QStringList{"in0", "in1"}));

    // When a setter filters again with unchanged values
    if (refilter == QLatin1String("role"))
        proxy.SetSecondaryFilterRole(Qt::DisplayRole);
    else if (refilter == QLatin1String("key column"))
        proxy.SetSecondaryFilterKeyColumn(-1);
    else if (refilter == QLatin1String("pattern"))
        proxy.SetSecondaryFilterRegExp(QStringLiteral("abc"));
    else
        proxy.invalidate();

    // A setter that returned early on an unchanged value would leave in0 and in1 here.
    QCOMPARE(Names(proxy), (QStringList{"out", "blank", "half"}));
}

void tst_SortFilterModel::shouldKeepThePathToEveryMatch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("keyColumn");
    QTest::addColumn<QString>("tree");
    // In the dump, children stand in parentheses and "|" separates columns. Neither 2 nor 2.1
    // contains 2.1.0; they stay because the match lies below them.
    QTest::newRow("grandchild") << "2.1.0" << 0 << "2(2.1(2.1.0|tag))";
    QTest::newRow("grandchild, key column -1") << "2.1.0" << -1 << "2(2.1(2.1.0|tag))";
    // The text 1.1 also occurs in 0.1.1 and 2.1.1, so 0.1 and 2.1 stay as the path to them, while
    // 0.1.0 and 2.1.0 go.
    QTest::newRow("child with its children, leaves elsewhere")
        << "1.1" << 0 << "0(0.1(0.1.1)) 1(1.1(1.1.0 1.1.1)) 2(2.1(2.1.1|-))";
    QTest::newRow("second column, key column -1") << "tag" << -1 << "2(2.1(2.1.0|tag))";
    QTest::newRow("second column, key column 0") << "tag" << 0 << "";
    QTest::newRow("no match, key column -1") << "9" << -1 << "";
    const QString wholeTree = QStringLiteral("0(0.0(0.0.0 0.0.1) 0.1(0.1.0 0.1.1)) "
                                             "1(1.0(1.0.0 1.0.1) 1.1(1.1.0 1.1.1)) "
                                             "2(2.0(2.0.0 2.0.1) 2.1(2.1.0|tag 2.1.1|-))");
    // Qt's own filter keeps a row whose key cell does not exist.
    QTest::newRow("key column out of range") << "2.1.0" << 5 << wholeTree;
    QTest::newRow("empty pattern") << "" << -1 << wholeTree;
}

void tst_SortFilterModel::shouldKeepThePathToEveryMatch()
{
    QFETCH(QString, pattern);
    QFETCH(int, keyColumn);
    QFETCH(QString, tree);
    // Given the three-level tree with the text tag beside the leaf 2.1.0
    ProxyFixture<CFuzzyFilterModel> fixture([](QStandardItemModel& model) {
        ItemModelFill::Tree(model);
        // Widens the children of 2.1 to two columns, so 2.1.1 gains a second cell without text,
        // shown as "-" in the dump.
        model.item(2)->child(1)->setChild(0, 1, new QStandardItem(QStringLiteral("tag")));
    });
    auto& proxy = fixture.proxy;

    proxy.setFilterKeyColumn(keyColumn);
    proxy.setFilterFixedString(pattern);

    QCOMPARE(ModelTreeText::Dump(proxy), tree);
}

// An index into a row without columns is invalid, and an invalid parent stands for the top level.
// A search that went down through it would begin again at the top rows and never end.
void tst_SortFilterModel::shouldEndTheSearchAtRowsWithoutColumns()
{
    // Given rows without any column, so no cell to look for descendants under
    ProxyFixture<CFuzzyFilterModel> fixture([](QStandardItemModel& model) { model.insertRows(0, 3); });
    auto& proxy = fixture.proxy;
    // Shows that the rows do reach the proxy, so the 0 at the end comes from the filter.
    QCOMPARE(proxy.rowCount(), 3);

    proxy.setFilterKeyColumn(-1);
    proxy.setFilterFixedString(QStringLiteral("x"));

    QCOMPARE(proxy.rowCount(), 0);
}

// Creates a core application without a GUI, which is enough for these models and for the posted
// event.
QTEST_GUILESS_MAIN(tst_SortFilterModel)
#include "tst_SortFilterModel.moc"
