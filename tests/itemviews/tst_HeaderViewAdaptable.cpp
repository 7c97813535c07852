/*
 * Drives a header view through simulated clicks, a recorded paint and direct resize calls, and
 * checks how its sections react. Most cases are data-driven: a _data slot fills a table and the
 * slot of the same name runs once for each row. The cases build a HeaderFixture, whose model
 * carries both the row check states and the header's settings as horizontal header data. A case
 * sets those roles, acts on the header, then reads the results back from the model, the signal
 * spies or the recorded drawing. Spies are attached after setup, so they count only what the click
 * causes.
 */
#include "itemviews/HeaderViewAdaptable.h"

#include "HeaderBoxRect.h"
#include "ItemModelFill.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTreeView>

using namespace TalvoGUIToolkit;

namespace {

// Row states of the first column.
using RowStates = QList<int>;

// Number of checked rows that the header counts as all of them. With 8 rows, a maximum of 5 and
// this role set to 5, a click leaves the header Checked; without the role it ends
// PartiallyChecked.
constexpr int kCountedAsAllRole = Qt::UserRole + 1;
// Unset means that the section accepts releases, so unset and false have to be told apart although
// both convert to false.
constexpr int kAcceptsReleaseRole = Qt::UserRole + 2;

// What the style was asked to draw, in order.
struct Drawn
{
    QString what;
    QString text;
    QFont font;
    QStyle::State state;
    QRect rect;
};

// Notes each header, item and pixmap drawing call before passing it on to the base style, so the
// real painting still happens and the records keep the call order.
class RecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_Header) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
                drawn.append({QStringLiteral("header"), header->text, QFont(), header->state, header->rect});
        } else if (element == CE_ItemViewItem) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                // Check box and label both arrive as CE_ItemViewItem; only the check indicator
                // feature tells them apart.
                const bool box = item->features & QStyleOptionViewItem::HasCheckIndicator;
                drawn.append({box ? QStringLiteral("box") : QStringLiteral("label"), item->text, item->font,
                              item->state, item->rect});
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const override
    {
        drawn.append({QStringLiteral("pixmap"), QString(), QFont(), {}, rect});
        QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    }
    // Mutable because the drawing overrides are const and still have to append.
    mutable QVector<Drawn> drawn;
};

// A tree view over checkable rows with the adaptable header in place of its own.
struct HeaderFixture
{
    explicit HeaderFixture(const RowStates& states = {})
    {
        QList<Qt::CheckState> withState;
        for (int state : states)
            withState << Qt::CheckState(state);
        ItemModelFill::Checkable(model, withState);
        model.setColumnCount(2);
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Address"));
        // Only section 0 becomes checkable; section 1 stays plain for comparison.
        model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
        header = new CHeaderViewAdaptable(Qt::Horizontal, view);
        // The view takes ownership of the header, so the fixture never deletes it itself.
        view->setHeader(header);
        header->setSectionsClickable(true);
        view->setModel(&model);
        // Has to follow setModel, because the header has no sections to resize before that. The
        // tests rely on the 150: section 1 starts at x = 150, and the click points in section 0
        // are worked out from it.
        header->resizeSection(0, 150);
        view->resize(400, 300);
    }
    // Runs before the members are destroyed, so the view and its header are gone before the model
    // they show.
    ~HeaderFixture() { delete view.data(); }

    bool Show()
    {
        view->show();
        return QTest::qWaitForWindowExposed(view);
    }

    void SetHeaderState(int state)
    {
        model.setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
    }
    // A header without a state reads as 0, which equals Qt::Unchecked.
    int HeaderState() const { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }

    RowStates States() const
    {
        RowStates states;
        for (int row = 0; row < model.rowCount(); ++row)
            states << model.item(row)->data(Qt::CheckStateRole).toInt();
        return states;
    }

    // The position is in viewport coordinates, since the viewport of a header receives its mouse
    // events.
    void Click(const QPoint& pos) { QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pos); }
    void ClickBox() { Click(HeaderBoxRect(header, 0).center()); }

    QStandardItemModel model;
    // Declared after the model because it is built on its address. In Fatal mode an inconsistent
    // model aborts the run instead of failing a single comparison.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QPointer<QTreeView> view = new QTreeView;
    CHeaderViewAdaptable* header = nullptr;
};

RowStates Repeat(int state, int count)
{
    RowStates states;
    for (int i = 0; i < count; ++i)
        states << state;
    return states;
}

} // namespace

class tst_HeaderViewAdaptable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldCheckAtMostTheMaximum_data();
    void shouldCheckAtMostTheMaximum();
    void shouldIgnoreReleaseOverRefusingSection_data();
    void shouldIgnoreReleaseOverRefusingSection();
    void shouldPaintCheckBoxLabelOnceAndFilterButton();
    void shouldKeepSectionLimitsOnDoubleClickWidth_data();
    void shouldKeepSectionLimitsOnDoubleClickWidth();
};

// Runs once before the other slots. QSignalSpy can record arguments of these two enum types only
// when they are registered.
void tst_HeaderViewAdaptable::initTestCase()
{
    qRegisterMetaType<Qt::CheckState>();
    qRegisterMetaType<Qt::SortOrder>();
}

void tst_HeaderViewAdaptable::shouldCheckAtMostTheMaximum_data()
{
    QTest::addColumn<RowStates>("rows");
    QTest::addColumn<int>("headerState");
    QTest::addColumn<int>("maximum");
    // An invalid QVariant stands for a role that is left unset.
    QTest::addColumn<QVariant>("countedAsAll");
    QTest::addColumn<int>("requested");
    QTest::addColumn<RowStates>("rowsAfter");
    QTest::addColumn<int>("headerAfter");
    const int u = Qt::Unchecked;
    const int p = Qt::PartiallyChecked;
    const int c = Qt::Checked;
    const RowStates firstFive{c, c, c, c, c, u, u, u};
    QTest::newRow("unchecked, maximum 5: rows 0 to 4")
        << Repeat(u, 8) << u << 5 << QVariant() << c << firstFive << p;
    QTest::newRow("unchecked, maximum 5 counted as all")
        << Repeat(u, 8) << u << 5 << QVariant(5) << c << firstFive << c;
    // With a maximum set, a partially checked header asks for Unchecked. The last row has the same
    // header state without a maximum and asks for Checked.
    QTest::newRow("partially checked, maximum 5: none")
        << firstFive << p << 5 << QVariant() << u << Repeat(u, 8) << u;
    QTest::newRow("checked, maximum 5: none") << Repeat(c, 8) << c << 5 << QVariant() << u << Repeat(u, 8) << u;
    QTest::newRow("maximum above the rows: all") << Repeat(u, 8) << u << 20 << QVariant() << c << Repeat(c, 8) << c;
    QTest::newRow("maximum 0 checks none") << Repeat(u, 3) << u << 0 << QVariant() << c << Repeat(u, 3) << u;
    // Only -1 is used as no maximum here; INT_MIN has to act like 0 and not like unlimited.
    QTest::newRow("maximum INT_MIN checks none")
        << Repeat(u, 3) << u << INT_MIN << QVariant() << c << Repeat(u, 3) << u;
    QTest::newRow("no maximum, partially checked: all")
        << RowStates{c, u, u} << p << -1 << QVariant() << c << Repeat(c, 3) << c;
}

void tst_HeaderViewAdaptable::shouldCheckAtMostTheMaximum()
{
    QFETCH(RowStates, rows);
    QFETCH(int, headerState);
    QFETCH(int, maximum);
    QFETCH(QVariant, countedAsAll);
    QFETCH(int, requested);
    QFETCH(RowStates, rowsAfter);
    QFETCH(int, headerAfter);
    // Given a shown header over rows, with a check maximum
    HeaderFixture fixture(rows);
    fixture.SetHeaderState(headerState);
    if (countedAsAll.isValid())
        fixture.model.setHeaderData(0, Qt::Horizontal, countedAsAll, kCountedAsAllRole);
    fixture.header->SetCheckMaxNumber(maximum);
    QVERIFY(fixture.Show());
    QSignalSpy clicked(fixture.header, &CHeaderViewAdaptable::SignalHeadClicked);
    QSignalSpy sectionClicked(fixture.header, &QHeaderView::sectionClicked);
    // When the user clicks the header box
    fixture.ClickBox();
    // Then the click asks for the state, the first rows up to the maximum get it
    QCOMPARE(clicked.count(), 1);
    // The signal carries the state asked for, not the one reached: with maximum 0 it says Checked
    // while the rows and the header stay Unchecked.
    QCOMPARE(clicked.at(0).at(0).value<Qt::CheckState>(), Qt::CheckState(requested));
    QCOMPARE(fixture.States(), rowsAfter);
    QCOMPARE(fixture.HeaderState(), headerAfter);
    QCOMPARE(sectionClicked.count(), 0);
}

void tst_HeaderViewAdaptable::shouldIgnoreReleaseOverRefusingSection_data()
{
    QTest::addColumn<QVariant>("accepts");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("handled");
    for (const QString& where : {QStringLiteral("box"), QStringLiteral("filter"), QStringLiteral("label")}) {
        QTest::addRow("false, %s", qPrintable(where)) << QVariant(false) << where << false;
        // Refusal goes by conversion to bool, and QVariant converts the text "0" to false.
        QTest::addRow("0 as text, %s", qPrintable(where)) << QVariant(QStringLiteral("0")) << where << false;
        QTest::addRow("true, %s", qPrintable(where)) << QVariant(true) << where << true;
        QTest::addRow("none, %s", qPrintable(where)) << QVariant() << where << true;
    }
}

void tst_HeaderViewAdaptable::shouldIgnoreReleaseOverRefusingSection()
{
    QFETCH(QVariant, accepts);
    QFETCH(QString, where);
    QFETCH(bool, handled);
    // Given a section with check box, filter button and sort indicator that may refuse releases
    HeaderFixture fixture({Qt::Unchecked, Qt::Unchecked});
    fixture.SetHeaderState(Qt::Unchecked);
    fixture.model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
    fixture.model.setHeaderData(0, Qt::Horizontal, accepts, kAcceptsReleaseRole);
    fixture.header->setSortIndicatorShown(true);
    // The indicator starts on section 1, so a click on the label of section 0 has to move it and
    // emit sortIndicatorChanged.
    fixture.header->setSortIndicator(1, Qt::AscendingOrder);
    QVERIFY(fixture.Show());
    const int height = fixture.header->viewport()->height();
    // With section 0 at 150 pixels wide, the filter point lies at x = 138, 12 pixels from its
    // right edge, and the label point at x = 75, its middle.
    const QPoint at = where == QLatin1String("box")  ? HeaderBoxRect(fixture.header, 0).center()
        : where == QLatin1String("filter")           ? QPoint(150 - 12, height / 2)
                                                     : QPoint(75, height / 2);
    // QTest::mouseClick sends events without moving the cursor, so it is placed here for code that
    // reads QCursor::pos().
    QCursor::setPos(fixture.header->viewport()->mapToGlobal(at));
    QSignalSpy headClicked(fixture.header, &CHeaderViewAdaptable::SignalHeadClicked);
    QSignalSpy filterClicked(fixture.header, &CHeaderViewAdaptable::SignalFilterClicked);
    QSignalSpy sectionClicked(fixture.header, &QHeaderView::sectionClicked);
    QSignalSpy sorted(fixture.header, &QHeaderView::sortIndicatorChanged);
    // When the user clicks there
    fixture.Click(at);
    // Then a refusing section does nothing at all; others do what the place asks
    const int reactions = headClicked.count() + filterClicked.count() + sectionClicked.count();
    // The sum also proves that one click has one effect, such as a box click that sends no
    // sectionClicked. Sorting is left out of it because a label click causes both sectionClicked
    // and sortIndicatorChanged.
    QCOMPARE(reactions, handled ? 1 : 0);
    if (handled && where == QLatin1String("box"))
        QCOMPARE(fixture.States(), (RowStates{Qt::Checked, Qt::Checked}));
    if (handled && where == QLatin1String("filter"))
        QCOMPARE(filterClicked.count(), 1);
    if (handled && where == QLatin1String("label"))
        QCOMPARE(sorted.count(), 1);
    if (!handled) {
        QCOMPARE(sorted.count(), 0);
        QCOMPARE(fixture.States(), (RowStates{Qt::Unchecked, Qt::Unchecked}));
    }
}

void tst_HeaderViewAdaptable::shouldPaintCheckBoxLabelOnceAndFilterButton()
{
    // Given a section with a check state, a text and a filter button, and one with a text only
    HeaderFixture fixture({Qt::Checked});
    fixture.SetHeaderState(Qt::Checked);
    fixture.model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
    auto* style = new RecordingStyle;
    // setStyle does not take ownership, so the header is made the parent to free the style.
    style->setParent(fixture.header);
    fixture.header->setStyle(style);
    // When the header is painted
    fixture.header->grab();
    // Then section 0 is a header without label, then the box, then the label, then the button
    QStringList order;
    int labels = 0;
    for (const Drawn& drawn : qAsConst(style->drawn)) {
        // Skips section 1, which begins at x = 150.
        if (drawn.rect.left() >= 150)
            continue;
        order << drawn.what;
        if (drawn.text == QLatin1String("Name")) {
            ++labels;
            QCOMPARE(drawn.what, QStringLiteral("label"));
            QCOMPARE(drawn.font.family(), QStringLiteral("Segoe UI Semibold"));
            QCOMPARE(drawn.font.pixelSize(), 14);
            QCOMPARE(drawn.state, QStyle::State_Raised | QStyle::State_Horizontal | QStyle::State_Enabled);
        }
    }
    QCOMPARE(order, (QStringList{"header", "box", "label", "pixmap"}));
    QCOMPARE(labels, 1);
    // The order check above returns on failure, so there is a first record here. Its empty text
    // shows that the header element leaves the label to the later item drawing.
    QCOMPARE(style->drawn.first().text, QString());
    // And the other section keeps its label in the header itself
    bool otherLabelled = false;
    for (const Drawn& drawn : qAsConst(style->drawn))
        otherLabelled |= drawn.what == QLatin1String("header") && drawn.text == QLatin1String("Address");
    QVERIFY(otherLabelled);
}

void tst_HeaderViewAdaptable::shouldKeepSectionLimitsOnDoubleClickWidth_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("bounded");
    QTest::newRow("contents within the limits") << 0 << 1000 << false;
    // The limits apply before the inset of 30: this row expects 300 + 30 = 330, and the next one
    // 10 + 30 = 40, which is above its maximum of 10.
    QTest::newRow("minimum above the contents") << 300 << 1000 << true;
    QTest::newRow("maximum below the contents") << 0 << 10 << true;
}

void tst_HeaderViewAdaptable::shouldKeepSectionLimitsOnDoubleClickWidth()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, bounded);
    // Given a section whose size hint has no width, with a double-click width of 20 and limits
    HeaderFixture fixture({Qt::Checked});
    fixture.model.setHeaderData(1, Qt::Horizontal, true, CItemDataRole::DbclickWidthEnabledRole);
    fixture.model.setHeaderData(1, Qt::Horizontal, 20, CItemDataRole::DbclickWidthRole);
    // A width of -1 gives the header no usable width from the hint, so the label text decides.
    fixture.model.setHeaderData(1, Qt::Horizontal, QSize(-1, 30), Qt::SizeHintRole);
    fixture.header->setMinimumSectionSize(1, minimum);
    fixture.header->setMaximumSectionSize(1, maximum);
    QFont bold = fixture.header->font();
    bold.setBold(true);
    QStyleOptionHeader option;
    option.initFrom(fixture.header);
    // Measured in bold, plus 4 and the style's header margin. If the text took 50 pixels and the
    // margin 4, contents would be 58 and the unbounded row would expect 88. Neither the 20 of the
    // role nor the 500 of the call enters the result.
    const int contents = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Address")) + 4
        + fixture.header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, fixture.header);
    // When the view asks for a double-click resize
    fixture.header->OnDoubleClickToResize(1, 500);
    // Then the width is the label's width within the section's limits, plus the inset
    QCOMPARE(fixture.header->sectionSize(1), (bounded ? qBound(minimum, contents, maximum) : contents) + 30);
    // Indexes outside the sections must simply return; nothing is compared afterwards.
    fixture.header->OnDoubleClickToResize(-1, 500);
    fixture.header->OnDoubleClickToResize(INT_MAX, 500);
}

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_HeaderViewAdaptable)
#include "tst_HeaderViewAdaptable.moc"
