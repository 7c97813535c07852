/*
 * Checks with Qt Test how a combo box sorts its items, keeps its current item, paints its pop-up
 * list and answers the mouse wheel. The sorting tests add rows through the box or straight into
 * its model, then compare texts tagged with user data, so that equal texts can still be told
 * apart. The painting tests show the real pop-up, grab its viewport as an image and compare
 * pixels, so they need a platform that exposes windows. The reading direction is the one setting
 * changed for the whole process, and it is put back after every test.
 */
#include "itemviews/ComboBox.h"
#include "itemviews/ComboBoxForEvidence.h"
#include "itemviews/ListView.h"
#include "Widgets/ArbaricSetting.h"

#include "PlatformNoise.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtCore/QRandomGenerator>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The first two roles are read back from the box's items, so they must equal the roles the box
// itself writes. The third belongs to these tests: it holds a sort value that differs from the
// item's text.
constexpr int kCurrentRole = Qt::UserRole + 7;
constexpr int kPressedRole = Qt::UserRole + 8;
constexpr int kValueRole = Qt::UserRole + 50;

// Compared for exact equality with grabbed pixels, so a change of shade in the delegate must be
// made here too.
const QColor kCurrentFill(250, 50, 57);
const QColor kPressedFill(235, 235, 235);
// Where the delegate puts an item's text beside an icon.
constexpr int kIconTextLeft = 35;

QStringList Texts(const QComboBox& box)
{
    QStringList texts;
    for (int row = 0; row < box.count(); ++row)
        texts << box.itemText(row);
    return texts;
}

// Row texts of a combo box whose items carry their insertion number as user data: "text#n".
QStringList TextsWithData(const QComboBox& box)
{
    // itemData reads Qt::UserRole by default. An item added without user data gives its text and a
    // bare "#".
    QStringList texts;
    for (int row = 0; row < box.count(); ++row)
        texts << box.itemText(row) + QLatin1Char('#') + box.itemData(row).toString();
    return texts;
}

// A list model that records the sorts it is asked for.
class RecordingListModel : public QAbstractListModel
{
public:
    // A flat list: a valid parent has no children, so it must report 0 rows.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_texts.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_texts.size())
            return QVariant();
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(m_texts.at(index.row())) : QVariant();
    }
    // Moves no rows. A test can thus tell that a sort was asked for without the order changing.
    void sort(int column, Qt::SortOrder order) override { sorts << qMakePair(column, order); }
    // The text is stored between the begin and end calls, so whoever hears of the new row can
    // already read it. The class does not override insertRows, whose base version refuses, so this
    // is the way rows get in.
    void Append(const QString& text)
    {
        beginInsertRows(QModelIndex(), m_texts.size(), m_texts.size());
        m_texts << text;
        endInsertRows();
    }

    QList<QPair<int, Qt::SortOrder>> sorts;

private:
    QStringList m_texts;
};

// One flat colour over 24 by 24 pixels, the icon size in the box's style sheet, so a test can find
// the icon by exact colour.
QIcon SolidIcon(const QColor& colour)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The pop-up's list, shown.
QAbstractItemView* ShowPopup(CComboBox& box)
{
    // Gives null if the window is not exposed in time. Callers must check for that with QVERIFY,
    // which cannot be used here because it returns without a value.
    box.showPopup();
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return nullptr;
    return view;
}

// The offset counts from the row's top left corner. visualRect and the grabbed image both start at
// the viewport's corner, so the coordinates agree as long as one image pixel is one widget pixel.
QColor PixelInRow(QAbstractItemView* view, int row, const QPoint& offset)
{
    const QImage image = view->viewport()->grab().toImage();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    return image.pixelColor(rect.topLeft() + offset);
}

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class tst_ComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldUseAListViewPopup();
    void shouldKeepItemsSortedAndCurrentKept_data();
    void shouldKeepItemsSortedAndCurrentKept();
    void shouldPlaceAnInsertedRowAsAStableSortDoes_data();
    void shouldPlaceAnInsertedRowAsAStableSortDoes();
    void shouldResortEverythingAfterOtherChanges();
    void shouldPutItemsWithoutSortValueLast();
    void shouldSortANewModelOnInsertion();
    void shouldLeaveTheNewModelAloneOnInsertionsIntoTheOld();
    void shouldMarkTheFirstAddedItemCurrent();
    void shouldLeaveTheOrderToAnotherModel();
    void shouldKeepTheModelSoundWhileSorting();

    void shouldPaintTheCurrentItemRed();
    void shouldKeepThePressedFillUntilTheCurrentIndexChanges();
    void shouldPlaceTextBesideTheIcon_data();
    void shouldPlaceTextBesideTheIcon();

    void shouldIgnoreTheWheelForEvidence();
};

void tst_ComboBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_ComboBox::cleanup()
{
    // Runs after each test and each data row, even when a check has ended it early, so a right to
    // left row cannot affect the next one.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_ComboBox::shouldUseAListViewPopup()
{
    CComboBox box;

    QVERIFY(qobject_cast<CListView*>(box.view()));
    QVERIFY(box.itemDelegate());
    // Its overlays stand in for the real bars
    QCOMPARE(box.view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box.view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Just the beginning and one rule are compared, so other parts of the sheet may change without
    // failing this.
    QVERIFY(box.styleSheet().startsWith(QStringLiteral("QComboBox{height: 30px; icon-size: 24px;")));
    QVERIFY(box.styleSheet().contains(QStringLiteral("QComboBox QAbstractItemView::item{height: 30px;}")));
}

void tst_ComboBox::shouldKeepItemsSortedAndCurrentKept_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("current");

    QTest::newRow("b, a, c") << QStringList{"b", "a", "c"} << "b";
    QTest::newRow("already in order") << QStringList{"a", "b", "c", "d"} << "c";
    QTest::newRow("reverse order") << QStringList{"e", "d", "c", "b", "a"} << "a";
    // Equal texts keep the order in which they came
    QTest::newRow("duplicates") << QStringList{"b", "a", "b", "a", "c", "b"} << "c";
    QStringList random;
    // The fixed seed gives the same texts on every run. Sixty items drawn from 20 possible texts
    // must contain duplicates.
    QRandomGenerator generator(7);
    for (int i = 0; i < 60; ++i)
        random << QStringLiteral("item %1").arg(generator.bounded(20));
    QTest::newRow("random with duplicates") << random << random.at(10);
}

void tst_ComboBox::shouldKeepItemsSortedAndCurrentKept()
{
    QFETCH(QStringList, added);
    QFETCH(QString, current);
    CComboBox box;
    box.SetSortProperty(true);
    QStringList expected;
    // Given a current item chosen once it exists
    bool chosen = false;
    for (int i = 0; i < added.size(); ++i) {
        // The loop index is stored as user data and serves as the item's identity, since its row
        // changes as later items are sorted in above it.
        box.AddItem(added.at(i), QString(), i);
        expected << added.at(i) + QLatin1Char('#') + QString::number(i);
        if (!chosen && added.at(i) == current) {
            // Looks the row up by user data because sorting may already have moved the new item
            // away from row i. For "b, a, c", b is chosen at row 0 and must still be current after
            // a pushes it to row 1.
            box.setCurrentIndex(box.findData(i));
            chosen = true;
        }
    }
    // Compares just the part before "#", so the stable sort leaves equal texts in insertion order.
    // The duplicates row becomes a#1, a#3, b#0, b#2, b#5, c#4.
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.section(QLatin1Char('#'), 0, 0), b.section(QLatin1Char('#'), 0, 0)) < 0;
    });

    QCOMPARE(TextsWithData(box), expected);
    QCOMPARE(box.currentText(), current);
    // The mark has to travel with the item, not stay at the row where it was first set.
    QCOMPARE(box.itemData(box.currentIndex(), kCurrentRole).toBool(), true);
}

void tst_ComboBox::shouldPlaceAnInsertedRowAsAStableSortDoes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // Into a#0 b#1 b#2 c#3, an item with user data 9 at the row
    QTest::newRow("equal, above its equals") << 1 << "b" << QStringList{"a#0", "b#9", "b#1", "b#2", "c#3"};
    // At row 0 the list reads b#9, a#0, b#1, b#2, c#3. A stable sort moves b#9 behind a#0 but
    // keeps it before the other two, which it already preceded.
    QTest::newRow("equal, from the top") << 0 << "b" << QStringList{"a#0", "b#9", "b#1", "b#2", "c#3"};
    QTest::newRow("equal, between its equals") << 2 << "b" << QStringList{"a#0", "b#1", "b#9", "b#2", "c#3"};
    QTest::newRow("equal, from the end") << 4 << "b" << QStringList{"a#0", "b#1", "b#2", "b#9", "c#3"};
    QTest::newRow("first, from the end") << 4 << "0" << QStringList{"0#9", "a#0", "b#1", "b#2", "c#3"};
    QTest::newRow("last, from the top") << 0 << "d" << QStringList{"a#0", "b#1", "b#2", "c#3", "d#9"};
    QTest::newRow("already in place") << 3 << "bb" << QStringList{"a#0", "b#1", "b#2", "bb#9", "c#3"};
}

void tst_ComboBox::shouldPlaceAnInsertedRowAsAStableSortDoes()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    CComboBox box;
    box.SetSortProperty(true);
    const QStringList texts{"a", "b", "b", "c"};
    for (int i = 0; i < texts.size(); ++i)
        box.AddItem(texts.at(i), QString(), i);
    // Row 2 holds the second b, whose user data is also 2. The last check asks for that number,
    // because the row may become 3 after the insertion.
    box.setCurrentIndex(2);

    box.insertItem(row, text, 9);

    QCOMPARE(TextsWithData(box), expected);
    QCOMPARE(box.itemData(box.currentIndex()).toInt(), 2);
}

void tst_ComboBox::shouldResortEverythingAfterOtherChanges()
{
    CComboBox box;
    box.SetSortProperty(true);
    for (const char* text : {"b", "d", "f"})
        box.AddItem(QString::fromLatin1(text));
    auto* model = qobject_cast<QStandardItemModel*>(box.model());

    // A renamed item is put in place by the next insertion
    model->item(0)->setText(QStringLiteral("z"));
    box.AddItem(QStringLiteral("c"));
    QCOMPARE(Texts(box), (QStringList{"c", "d", "f", "z"}));

    // and so is every item after the sort role changed without a signal
    const QStringList values{"4", "3", "2", "1"};
    // c, d, f and z get 4, 3, 2 and 1, the exact reverse of their present order, so leaving any
    // row where it was would show.
    for (int row = 0; row < box.count(); ++row)
        model->item(row)->setData(values.at(row), kValueRole);
    model->setSortRole(kValueRole);
    auto* item = new QStandardItem(QStringLiteral("a"));
    // The value is set before the row is appended, because the sort runs as the row arrives and
    // must already find it.
    item->setData(QStringLiteral("5"), kValueRole);
    model->appendRow(item);
    QCOMPARE(Texts(box), (QStringList{"z", "f", "d", "c", "a"}));
}

void tst_ComboBox::shouldPutItemsWithoutSortValueLast()
{
    CComboBox box;
    auto* model = qobject_cast<QStandardItemModel*>(box.model());
    model->setSortRole(kValueRole);
    // Sorting is still off, so the rows stay in this mixed order until the property is set, and
    // row 2 is "no value 2".
    const QList<QPair<QString, QVariant>> items{{"no value 1", QVariant()}, {"c", "3"}, {"no value 2", QVariant()},
                                                {"a", "1"}, {"b", "2"}};
    for (const auto& entry : items) {
        auto* item = new QStandardItem(entry.first);
        item->setData(entry.second, kValueRole);
        model->appendRow(item);
    }
    box.setCurrentIndex(2);

    box.SetSortProperty(true);

    QCOMPARE(Texts(box), (QStringList{"a", "b", "c", "no value 1", "no value 2"}));
    QCOMPARE(box.currentText(), QStringLiteral("no value 2"));

    // An insertion without a value stays among them, after the earlier ones
    box.AddItem(QStringLiteral("no value 0"));
    auto* valued = new QStandardItem(QStringLiteral("a2"));
    // Equal to the value of a, so a2 must land directly after it.
    valued->setData(QStringLiteral("1"), kValueRole);
    model->appendRow(valued);
    QCOMPARE(Texts(box), (QStringList{"a", "a2", "b", "c", "no value 1", "no value 2", "no value 0"}));
    QCOMPARE(box.currentText(), QStringLiteral("no value 2"));
}

void tst_ComboBox::shouldSortANewModelOnInsertion()
{
    CComboBox box;
    box.SetSortProperty(true);
    QStandardItemModel model;

    box.setModel(&model);
    box.AddItem(QStringLiteral("b"));
    box.AddItem(QStringLiteral("a"));

    QCOMPARE(box.model(), &model);
    QCOMPARE(Texts(box), (QStringList{"a", "b"}));
}

void tst_ComboBox::shouldLeaveTheNewModelAloneOnInsertionsIntoTheOld()
{
    // Given a sorting box whose first model the host keeps after giving it a second one
    CComboBox box;
    box.SetSortProperty(true);
    QStandardItemModel first;
    box.setModel(&first);
    QStandardItemModel second;
    // The first model has no parent, so the box does not delete it when it is replaced, and the
    // test can go on inserting into it.
    box.setModel(&second);
    for (const char* text : {"a", "c", "e"})
        box.AddItem(QString::fromLatin1(text));
    box.setCurrentIndex(2);

    // Created after the box is filled, so changes made while filling it are not counted.
    QSignalSpy rewritten(&second, &QAbstractItemModel::dataChanged);

    // When the host inserts into the first model
    first.appendRow(new QStandardItem(QStringLiteral("b")));
    // Adds several rows at the top, besides the single row at the end, so both kinds of insertion
    // are covered.
    first.insertRows(0, 2);

    // Then the box's model is not sorted again: its rows and current item stay untouched
    QCOMPARE(rewritten.count(), 0);
    QCOMPARE(Texts(box), (QStringList{"a", "c", "e"}));
    QCOMPARE(box.currentText(), QStringLiteral("e"));
}

void tst_ComboBox::shouldMarkTheFirstAddedItemCurrent()
{
    CComboBox box;
    box.SetSortProperty(true);

    // The first item put into an empty combo box becomes current. When a is sorted in above it, b
    // moves to row 1 and must take its tool tip, user data and mark along.
    box.AddItem(QStringLiteral("b"), QStringLiteral("tip b"), 1);
    box.AddItem(QStringLiteral("a"), QStringLiteral("tip a"), 2);

    // The second went before the first; each kept its own tool tip and mark
    QCOMPARE(Texts(box), (QStringList{"a", "b"}));
    QCOMPARE(box.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("tip a"));
    QCOMPARE(box.itemData(0, Qt::UserRole).toInt(), 2);
    QCOMPARE(box.itemData(0, kCurrentRole).toBool(), false);
    QCOMPARE(box.itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("tip b"));
    QCOMPARE(box.itemData(1, kCurrentRole).toBool(), true);
    QCOMPARE(box.currentText(), QStringLiteral("b"));

    // A model that refuses new rows gets none
    CComboBox other;
    RecordingListModel listModel;
    other.setModel(&listModel);
    other.AddItem(QStringLiteral("x"), QStringLiteral("tip"));
    QCOMPARE(listModel.rowCount(), 0);
}

void tst_ComboBox::shouldLeaveTheOrderToAnotherModel()
{
    CComboBox box;
    RecordingListModel model;
    box.setModel(&model);
    model.Append(QStringLiteral("b"));
    QVERIFY(model.sorts.isEmpty());

    // Turning the property on asks for one sort and the append below for a second, which gives the
    // two equal entries expected: column 0, ascending.
    box.SetSortProperty(true);
    model.Append(QStringLiteral("a"));

    const QList<QPair<int, Qt::SortOrder>> expected{{0, Qt::AscendingOrder}, {0, Qt::AscendingOrder}};
    QCOMPARE(model.sorts, expected);
}

void tst_ComboBox::shouldKeepTheModelSoundWhileSorting()
{
    // The tester listens before the combo box, which sorts as rows arrive
    QStandardItemModel model;
    // In fatal mode the first inconsistency ends the program at once, so no check is needed for it
    // below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CComboBox box;
    box.setModel(&model);
    QRandomGenerator generator(3);
    // Sorting is off for these 30 items, so setting the property later has an unsorted model to
    // put in order. The next 30 then arrive one by one in a sorted model.
    for (int i = 0; i < 30; ++i)
        box.AddItem(QStringLiteral("item %1").arg(generator.bounded(100)));
    box.setCurrentIndex(7);
    const QString current = box.currentText();

    box.SetSortProperty(true);
    for (int i = 0; i < 30; ++i)
        box.AddItem(QStringLiteral("item %1").arg(generator.bounded(100)));
    box.insertItem(3, QStringLiteral("inserted"));

    // Sorts a copy of the box's own texts. If they were in order already, the copy comes out
    // unchanged.
    QStringList sorted = Texts(box);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    QCOMPARE(Texts(box), sorted);
    QCOMPARE(box.currentText(), current);
}

void tst_ComboBox::shouldPaintTheCurrentItemRed()
{
    CComboBox box;
    for (const char* text : {"a", "b", "c"})
        box.AddItem(QString::fromLatin1(text));
    box.setCurrentIndex(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QAbstractItemView* view = ShowPopup(box);
    QVERIFY(view);

    // Three pixels in from the corner lies left of where an icon or text begins, so the pixel
    // shows the row's fill.
    QCOMPARE(PixelInRow(view, 1, QPoint(3, 3)), kCurrentFill);
    QVERIFY(PixelInRow(view, 0, QPoint(3, 3)) != kCurrentFill);
    box.hidePopup();
}

void tst_ComboBox::shouldKeepThePressedFillUntilTheCurrentIndexChanges()
{
    CComboBox box;
    for (const char* text : {"a", "b", "c", "d"})
        box.AddItem(QString::fromLatin1(text));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAbstractItemView* view = ShowPopup(box);
    QVERIFY(view);
    const QRect pressed = view->visualRect(view->model()->index(2, 0));

    // A press on item 2, which is not chosen
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pressed.center());
    QCOMPARE(box.itemData(2, kPressedRole).toBool(), true);
    QCOMPARE(box.currentIndex(), 0);
    // Kept for looking at by eye; the test does not depend on the file.
    view->viewport()->grab().save(QDir::temp().filePath(QStringLiteral("tst_ComboBox-pressed.png")));
    QCOMPARE(PixelInRow(view, 2, QPoint(3, 3)), kPressedFill);
    QVERIFY(PixelInRow(view, 3, QPoint(3, 3)) != kPressedFill);
    box.hidePopup();

    // The fill is still there when the pop-up opens again
    view = ShowPopup(box);
    QVERIFY(view);
    QCOMPARE(PixelInRow(view, 2, QPoint(3, 3)), kPressedFill);
    box.hidePopup();

    // until the current index changes
    box.setCurrentIndex(1);
    // The mark must already be gone here, before the pop-up is opened and painted again.
    QCOMPARE(box.itemData(2, kPressedRole).toBool(), false);
    view = ShowPopup(box);
    QVERIFY(view);
    QVERIFY(PixelInRow(view, 2, QPoint(3, 3)) != kPressedFill);
    QCOMPARE(PixelInRow(view, 1, QPoint(3, 3)), kCurrentFill);
    box.hidePopup();
}

void tst_ComboBox::shouldPlaceTextBesideTheIcon_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_ComboBox::shouldPlaceTextBesideTheIcon()
{
    QFETCH(bool, rightToLeft);
    ArbaricSetting::Instance().SetReadDirection(rightToLeft ? ArbaricSetting::RightToLeft
                                                            : ArbaricSetting::LeftToRight);
    CComboBox box;
    box.resize(220, 30);
    // Takes the current place and its coloured fill, so that the second item, the one measured,
    // lies on plain white.
    box.addItem(SolidIcon(Qt::blue), QStringLiteral("current"));
    box.addItem(SolidIcon(Qt::blue), QStringLiteral("WWWW"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAbstractItemView* view = ShowPopup(box);
    QVERIFY(view);
    const QImage image = view->viewport()->grab().toImage();
    image.save(QDir::temp().filePath(QStringLiteral("tst_ComboBox-%1.png").arg(rightToLeft ? "rtl" : "ltr")));
    const QRect row = view->visualRect(view->model()->index(1, 0));
    // QRect::right() is the last column inside, so this is one less than the row's width: 219 for
    // a row 220 wide.
    const int width = row.right() - row.left();

    // The text's ink, outside the icon square: dark pixels on the row's white
    int left = INT_MAX;
    int right = -1;
    int iconLeft = INT_MAX;
    for (int x = row.left(); x <= row.right(); ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Blue has a lightness of about 127 and would pass for ink below, so the icon's colour
            // must be tested first.
            if (pixel == QColor(Qt::blue)) {
                iconLeft = qMin(iconLeft, x);
            } else if (pixel.lightness() < 200) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(right >= 0);
    const int textWidth = QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("WWWW"));
    if (rightToLeft) {
        // With a width of 219 the 24 pixel icon covers columns 191 to 214. That leaves five free
        // columns on the right, the mirror of the five on the left when reading left to right.
        QCOMPARE(iconLeft, width - 28);
        // The ink may end up to three pixels short of the text's edge, since glyphs have side
        // bearings. With a width of 219, right must lie between 181 and 184.
        QVERIFY2(right <= width - kIconTextLeft && right >= width - kIconTextLeft - 3, qPrintable(QString::number(right)));
        QVERIFY(left >= width - kIconTextLeft - textWidth - 1);
    } else {
        QCOMPARE(iconLeft, 5);
        QVERIFY2(left >= kIconTextLeft && left <= kIconTextLeft + 3, qPrintable(QString::number(left)));
        QVERIFY(right <= kIconTextLeft + textWidth);
    }
    box.hidePopup();
}

void tst_ComboBox::shouldIgnoreTheWheelForEvidence()
{
    // A parent that counts the wheel events reaching it
    class Parent : public QWidget
    {
    public:
        int wheels = 0;

    protected:
        void wheelEvent(QWheelEvent* event) override
        {
            ++wheels;
            event->accept();
        }
    };
    Parent parent;
    auto* box = new CComboBoxForEvidence(&parent);
    auto* plain = new CComboBox(&parent);
    plain->move(0, 40);
    for (QComboBox* each : {static_cast<QComboBox*>(box), static_cast<QComboBox*>(plain)}) {
        for (const char* text : {"a", "b", "c"})
            each->addItem(QString::fromLatin1(text));
        // The middle item, so that a turn has room to move the index.
        each->setCurrentIndex(1);
    }
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const auto turn = [](QWidget* target) {
        const QPoint pos = target->rect().center();
        // An angle delta of -120 is one notch towards the user, which steps a combo box to the
        // next item. sendEvent delivers it before returning, so the result can be checked straight
        // away.
        QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };

    turn(box);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(parent.wheels, 0);

    // The same turn moves a plain combo box
    turn(plain);
    QCOMPARE(plain->currentIndex(), 2);
}

// Supplies a main function that creates the QApplication the widgets need. The moc file is
// included after it because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(tst_ComboBox)

#include "tst_ComboBox.moc"
