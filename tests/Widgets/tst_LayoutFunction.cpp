/*
 * Checks the box layout wrapper CHBoxLayout and the static helpers of CLayoutFunction for finding,
 * taking and removing layout items. Most tests build a Host, which starts with the widgets a and b
 * laid out and c left outside, then change the layout and compare a one-line Dump of its order and
 * stretch factors. Deletion is tracked by item classes that raise a global counter, which the test
 * using it must reset first.
 */
#include "Widgets/HBoxLayout.h"
#include "Widgets/LayoutFunction.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

#include <memory>
#include <utility>

using namespace TalvoGUIToolkit;

namespace {

// Global because an item's destructor has nowhere else to report to once the item is gone.
int g_deletedItems = 0;

// A spacer that counts its deletion.
class CountedSpacer : public QSpacerItem
{
public:
    CountedSpacer()
        : QSpacerItem(10, 10)
    {
    }
    ~CountedSpacer() override { ++g_deletedItems; }
};

// A widget item that counts its deletion.
class CountedWidgetItem : public QWidgetItem
{
public:
    using QWidgetItem::QWidgetItem;
    ~CountedWidgetItem() override { ++g_deletedItems; }
};

// The layout's items in order as "name:stretch"; spacers are "~", sub-layouts "[]".
QString Dump(const QBoxLayout& layout)
{
    // After two widgets and a spacer with stretch 4 the text is "a:0 b:0 ~:4". An item with
    // neither widget nor layout is taken for a spacer.
    QStringList entries;
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        QString name = item->widget() ? item->widget()->objectName() : item->layout() ? QStringLiteral("[]") : QStringLiteral("~");
        entries.append(name + QLatin1Char(':') + QString::number(layout.stretch(i)));
    }
    return entries.join(QLatin1Char(' '));
}

// A host with the widgets a and b in a CHBoxLayout, and c outside the layout.
struct Host
{
    // The layout is created on the address of widget, so widget must stay declared before layout:
    // members are built in declaration order.
    Host()
        : layout(new CHBoxLayout(&widget))
    {
        for (const char* name : {"a", "b", "c"}) {
            // The children get their parent here and not from the layout, so c is owned by the
            // host as well, although no layout item holds it.
            auto* child = new QWidget(&widget);
            child->setObjectName(QString::fromLatin1(name));
            children.append(child);
        }
        layout->AddWidget(children.at(0));
        layout->AddWidget(children.at(1));
    }

    QWidget* Child(int i) const { return children.at(i); }
    // Creates a named widget that belongs to the host but is in no layout yet, so the host frees
    // it even if a test never inserts it.
    QWidget* Make(const char* name)
    {
        auto* child = new QWidget(&widget);
        child->setObjectName(QString::fromLatin1(name));
        return child;
    }

    QWidget widget;
    CHBoxLayout* layout;
    QList<QWidget*> children;
};

} // namespace

class tst_LayoutFunction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hboxShouldBeLeftToRightOnItsParent();
    void insertWidgetShouldLandInFrontOfBefore_data();
    void insertWidgetShouldLandInFrontOfBefore();
    void insertWidgetByIndexShouldForwardToBoxLayout();
    void itemsShouldGetStretchWhereTheyLand();
    void nullArgumentsShouldBeIgnored();
    void indexOfItemShouldFindOnlyOwnItems();
    void takeItemShouldRemoveOnlyTheWidgetsItem();
    void removeAllItemShouldDeleteItemsButKeepWidgets();
};

void tst_LayoutFunction::hboxShouldBeLeftToRightOnItsParent()
{
    Host host;
    QCOMPARE(host.widget.layout(), host.layout);
    QCOMPARE(host.layout->direction(), QBoxLayout::LeftToRight);

    host.layout->SetLayoutContentsMargins(1, 2, 3, 4);
    host.layout->SetLayoutSpacing(7);
    QCOMPARE(host.layout->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(host.layout->spacing(), 7);

    // Adding the layout hands it over to the parent layout, so the test does not delete it.
    auto* sub = new QVBoxLayout;
    host.layout->AddLayout(sub);
    QCOMPARE(Dump(*host.layout), QStringLiteral("a:0 b:0 []:0"));
}

// The column before is an index into the host's children, not a layout position. Index 2 is c,
// which the layout does not hold; the new widget is then appended, stretch included, and not
// dropped.
void tst_LayoutFunction::insertWidgetShouldLandInFrontOfBefore_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("dump");

    QTest::newRow("before the first") << 0 << QStringLiteral("w:3 a:0 b:0");
    QTest::newRow("before the second") << 1 << QStringLiteral("a:0 w:3 b:0");
    QTest::newRow("before a widget outside the layout") << 2 << QStringLiteral("a:0 b:0 w:3");
}

void tst_LayoutFunction::insertWidgetShouldLandInFrontOfBefore()
{
    QFETCH(int, before);
    QFETCH(QString, dump);

    Host host;
    QWidget* widget = host.Make("w");
    host.layout->InsertWidget(host.Child(before), widget, 3, Qt::AlignTop);

    QCOMPARE(Dump(*host.layout), dump);
    // The alignment does not appear in the dump, so it is read from the item itself.
    QLayoutItem* item = host.layout->itemAt(host.layout->indexOf(widget));
    QCOMPARE(item->alignment(), Qt::Alignment(Qt::AlignTop));
}

void tst_LayoutFunction::insertWidgetByIndexShouldForwardToBoxLayout()
{
    Host host;
    // Index 1 places w in front of b. In the next call -1 means the end, as in
    // QBoxLayout::insertWidget.
    host.layout->InsertWidget(1, host.Make("w"), 2, Qt::Alignment());
    host.layout->InsertWidget(-1, host.Make("z"), 0, Qt::Alignment());
    QCOMPARE(Dump(*host.layout), QStringLiteral("a:0 w:2 b:0 z:0"));
}

void tst_LayoutFunction::itemsShouldGetStretchWhereTheyLand()
{
    Host host;

    // AddItem puts the stretch on the last position, where the item went
    auto* end = new QSpacerItem(5, 5);
    host.layout->AddItem(end, 4);
    QCOMPARE(Dump(*host.layout), QStringLiteral("a:0 b:0 ~:4"));

    // InsertItem in front of b puts the stretch there, not on the old position of b
    auto* middle = new QSpacerItem(5, 5);
    // b is at position 1, so the new item takes position 1 and b moves to 2. The stretch 2 must be
    // set on position 1, after the insertion.
    host.layout->InsertItem(host.Child(1), middle, 2);
    QCOMPARE(Dump(*host.layout), QStringLiteral("a:0 ~:2 b:0 ~:4"));
    QCOMPARE(host.layout->IndexOfItem(middle), 1);

    // Two insertions without a stretch: the first goes to the front and moves b from 2 to 3, the
    // second lands in front of b there. The stretches 2 and 4 must travel with their items.
    host.layout->InsertItem(0, new QSpacerItem(1, 1));
    host.layout->InsertSpacerItem(host.Child(1), new QSpacerItem(1, 1));
    QCOMPARE(Dump(*host.layout), QStringLiteral("~:0 a:0 ~:2 ~:0 b:0 ~:4"));
}

void tst_LayoutFunction::nullArgumentsShouldBeIgnored()
{
    Host host;
    QWidget* widget = host.Make("w");
    // Both items remain owned by the test, because calls that ignore them must not take ownership.
    // If the layout did keep one, it would be deleted twice.
    auto spacer = std::make_unique<QSpacerItem>(1, 1);
    auto item = std::make_unique<QSpacerItem>(1, 1);

    // A null 'before' does nothing, also with a valid widget or item
    host.layout->InsertWidget(static_cast<QWidget*>(nullptr), widget, 0, Qt::Alignment());
    host.layout->InsertItem(static_cast<QWidget*>(nullptr), item.get(), 1);
    host.layout->InsertSpacerItem(nullptr, spacer.get());
    // and null widgets, items and layouts are not added
    host.layout->AddWidget(nullptr);
    host.layout->InsertWidget(0, nullptr, 0, Qt::Alignment());
    host.layout->InsertWidget(host.Child(0), nullptr, 0, Qt::Alignment());
    host.layout->AddItem(nullptr, 1);
    host.layout->InsertItem(host.Child(0), nullptr, 1);
    host.layout->InsertItem(0, nullptr);
    host.layout->InsertSpacerItem(host.Child(0), nullptr);
    host.layout->AddLayout(nullptr);

    QCOMPARE(Dump(*host.layout), QStringLiteral("a:0 b:0"));
}

// Items are compared by identity, so a spacer outside the layout is not found however similar it
// is. A null item or layout gives -1 like any other miss.
void tst_LayoutFunction::indexOfItemShouldFindOnlyOwnItems()
{
    Host host;
    QSpacerItem foreign(1, 1);
    QLayoutItem* second = host.layout->itemAt(1);

    QCOMPARE(CLayoutFunction::IndexOfItem(host.layout, second), 1);
    QCOMPARE(host.layout->IndexOfItem(second), 1);
    QCOMPARE(CLayoutFunction::IndexOfItem(host.layout, &foreign), -1);
    QCOMPARE(CLayoutFunction::IndexOfItem(host.layout, nullptr), -1);
    QCOMPARE(CLayoutFunction::IndexOfItem(nullptr, second), -1);
}

void tst_LayoutFunction::takeItemShouldRemoveOnlyTheWidgetsItem()
{
    Host host;
    // This spacer's widget() is null, so a search for a null widget that merely compared pointers
    // would take it by mistake.
    host.layout->AddItem(new QSpacerItem(1, 1), 0);

    // A widget held by no item, a null widget (spacers hold none) and a null layout take nothing
    QCOMPARE(CLayoutFunction::TakeItem(host.layout, host.Child(2)), nullptr);
    QCOMPARE(CLayoutFunction::TakeItem(host.layout, nullptr), nullptr);
    QCOMPARE(CLayoutFunction::TakeItem(nullptr, host.Child(0)), nullptr);
    QCOMPARE(Dump(*host.layout), QStringLiteral("a:0 b:0 ~:0"));

    // The taken item belongs to the caller, hence the smart pointer. The widget is not affected:
    // it is still a child of the host.
    std::unique_ptr<QLayoutItem> taken(CLayoutFunction::TakeItem(host.layout, host.Child(1)));
    QVERIFY(taken);
    QCOMPARE(taken->widget(), host.Child(1));
    QCOMPARE(Dump(*host.layout), QStringLiteral("a:0 ~:0"));
}

void tst_LayoutFunction::removeAllItemShouldDeleteItemsButKeepWidgets()
{
    // Given any layout of five counted items: three widgets and two spacers
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    QList<QPointer<QWidget>> widgets;
    for (int i = 0; i < 3; ++i) {
        // QPointer turns null when its widget is destroyed, which lets the loop at the end detect
        // a deletion without touching freed memory.
        widgets.append(new QWidget(&host));
        // The item is added directly, because addWidget would create a plain QWidgetItem whose
        // deletion is not counted.
        layout->addItem(new CountedWidgetItem(widgets.last()));
    }
    layout->addItem(new CountedSpacer);
    layout->addItem(new CountedSpacer);
    QCOMPARE(layout->count(), 5);
    // Reset right before the call, so that only deletions made by RemoveAllItem are counted.
    g_deletedItems = 0;

    CLayoutFunction::RemoveAllItem(layout);
    CLayoutFunction::RemoveAllItem(nullptr);

    // Then the items are gone and the widgets stay with their parent
    QCOMPARE(layout->count(), 0);
    // Emptying the layout is not enough: five deletions show that each item was freed once and
    // none was merely detached.
    QCOMPARE(g_deletedItems, 5);
    for (const QPointer<QWidget>& widget : std::as_const(widgets)) {
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), &host);
    }
}

QTEST_MAIN(tst_LayoutFunction)
#include "tst_LayoutFunction.moc"
