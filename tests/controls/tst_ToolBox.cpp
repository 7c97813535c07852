/*
 * Drives a collapsible page box through real widgets and checks what a host can see of it: item
 * indexes, layout order, visibility and emitted signals. Most tests build a shown box with a few
 * named pages, act on it by index or by widget, then compare a one-line dump of the layout and the
 * recorded signals. In that layout each page is a title followed by its widget, and the title
 * lookup depends on this pairing. Two further tests cover the insertion signal of the base box and
 * the size hints of a title button. Every test or data row builds its own widgets, so no page
 * state passes between them.
 */
#include "controls/CustomToolBox.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxButton.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Object name the box must give the titles it creates. The insertion test compares it literally,
// so a rename in the box has to be matched here.
constexpr char kTitleName[] = "scc_CustomToolBox_toolboxbutton";
// Must equal the emitted warning character for character, because QTest::ignoreMessage compares
// the whole text.
constexpr char kMissingWidgetWarning[] = "CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box";

// A tool box that records the removals it is told of.
class RecordingToolBox : public CCustomToolBox
{
public:
    // Indexes in call order. An empty list after a page has gone shows that the hook was not
    // called for it.
    QList<int> removed;

protected:
    void itemRemoved(int index) override { removed << index; }
};

// A shown tool box with named pages "page0" ... and spies on its signals.
struct ToolBoxFixture
{
    // The spies connect to the box here, before any page is added. That is possible because
    // members are built in declaration order and the box is declared first.
    explicit ToolBoxFixture(int pages)
        : insertedSpy(&box, &CToolBox::SingnalItemInserted)
        , clickedSpy(&box, qOverload<int>(&CCustomToolBox::SignalClickedItem))
        , clickedStateSpy(&box, qOverload<int, bool>(&CCustomToolBox::SignalClickedItem))
        , foldSpy(&box, &CCustomToolBox::SignalExpandOrCollapse)
    {
        // Page i gets the widget name "page0", "page1" and so on, and the title "T0", "T1", so a
        // dump shows at once which title and widget belong together.
        for (int i = 0; i < pages; ++i)
            box.AddItem(NewPage(QStringLiteral("page%1").arg(i)), QStringLiteral("T%1").arg(i));
        // The box has to be shown, because isVisible() on a title or page is false as long as its
        // window is hidden.
        box.resize(200, 400);
        box.show();
        // The pages added above have already emitted insertions. Clearing them lets a test count
        // only its own, starting from 0.
        insertedSpy.clear();
    }

    // The page comes back without a parent. Adding it to the box makes it a child of the box,
    // which then deletes it.
    QWidget* NewPage(const QString& name)
    {
        auto* page = new QLabel(name);
        page->setObjectName(name);
        return page;
    }

    // The layout from top to bottom: titles as "[text]", other widgets by object or class name, so one
    // comparison shows the whole stack.
    QString LayoutDump() const
    {
        QStringList parts;
        QLayout* layout = box.layout();
        for (int i = 0; i < layout->count(); ++i) {
            // Expects the layout to hold widgets only; a spacer item would give null here, and the
            // name lookup below would dereference it.
            QWidget* widget = layout->itemAt(i)->widget();
            if (auto* title = qobject_cast<CToolBoxButton*>(widget))
                parts << QLatin1Char('[') + title->text() + QLatin1Char(']');
            else
                parts << (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                          : widget->objectName());
        }
        return parts.join(QLatin1Char(' '));
    }

    // The title of page index, found where it must sit in the layout.
    CToolBoxButton* TitleAt(int index) const
    {
        // Page 1, for example, has its title in layout slot 2 and its widget in slot 3. This works
        // for the box's own pages because they stay in front of those QToolBox adds itself. The
        // index must be valid, since itemAt() returns null past the end.
        return qobject_cast<CToolBoxButton*>(box.layout()->itemAt(2 * index)->widget());
    }

    // Must stay the first member: the spies take its address while they are built. They are also
    // destroyed before it, so nothing emitted during its destruction is recorded.
    RecordingToolBox box;
    QSignalSpy insertedSpy;
    QSignalSpy clickedSpy;
    QSignalSpy clickedStateSpy;
    QSignalSpy foldSpy;
};

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. A slot ending in
// _data is not a test; it fills the table from which the slot of the same name runs once per row.
class tst_ToolBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldAnnounceBaseInsertions();

    void shouldInsertClosedPageAtIndexOrAppend_data();
    void shouldInsertClosedPageAtIndexOrAppend();
    void shouldRefuseNullOrRepeatedWidget();
    void shouldReportTitleClicksWithoutFolding();
    void shouldFoldOnlyWhenStateChanges();
    void shouldOpenSeveralPagesAtOnce();
    void shouldWarnAboutForeignWidget();
    void shouldRemovePageButKeepWidget();
    void shouldIgnoreBadIndexes();
    void shouldDropPageWhenWidgetIsDestroyed();
    void shouldDestroyWithOpenPages();
    void shouldSurviveInheritedPageOperations();
    void shouldShowWidgetOnlyForVisibleOpenPage_data();
    void shouldShowWidgetOnlyForVisibleOpenPage();
    void shouldKeepTitleTextIconAndToolTip();
    void shouldEnableTitleAndWidgetTogether();

    void shouldSizeTitleFromTextAndIcon_data();
    void shouldSizeTitleFromTextAndIcon();
};

void tst_ToolBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_ToolBox::shouldAnnounceBaseInsertions()
{
    CToolBox box;
    QSignalSpy spy(&box, &CToolBox::SingnalItemInserted);
    box.addItem(new QLabel, QStringLiteral("a"));
    box.addItem(new QLabel, QStringLiteral("b"));
    box.insertItem(0, new QLabel, QStringLiteral("c"));
    // Only three pages exist, so index 9 appends. The signal must carry the index the page really
    // got, 3, and not the 9 asked for.
    box.insertItem(9, new QLabel, QStringLiteral("d"));
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    QCOMPARE(spy.at(2).at(0).toInt(), 0);
    QCOMPARE(spy.at(3).at(0).toInt(), 3);
}

void tst_ToolBox::shouldInsertClosedPageAtIndexOrAppend_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("layout");

    // With two pages in the fixture the valid positions are 0 to 2. Anything outside them appends,
    // including negative values, which are not clamped to the front.
    QTest::newRow("past the end appends") << 5 << 2 << "[T0] page0 [T1] page1 [New] new";
    QTest::newRow("negative appends") << -1 << 2 << "[T0] page0 [T1] page1 [New] new";
    QTest::newRow("at the count appends") << 2 << 2 << "[T0] page0 [T1] page1 [New] new";
    QTest::newRow("between pages") << 1 << 1 << "[T0] page0 [New] new [T1] page1";
    QTest::newRow("in front") << 0 << 0 << "[New] new [T0] page0 [T1] page1";
}

void tst_ToolBox::shouldInsertClosedPageAtIndexOrAppend()
{
    QFETCH(int, index);
    QFETCH(int, result);
    QFETCH(QString, layout);
    ToolBoxFixture f(2);
    QWidget* page = f.NewPage(QStringLiteral("new"));

    QCOMPARE(f.box.InsertItem(index, page, QStringLiteral("New")), result);

    QCOMPARE(f.box.GetItemCount(), 3);
    QCOMPARE(f.box.GetWidget(result), page);
    QCOMPARE(f.box.IndexOf(page), result);
    QCOMPARE(f.LayoutDump(), layout);
    // One signal per insertion, with the final index: a request for 5 must be announced as 2.
    QCOMPARE(f.insertedSpy.count(), 1);
    QCOMPARE(f.insertedSpy.at(0).at(0).toInt(), result);
    // a new page starts closed, under a shown title
    QVERIFY(!f.box.IsExpanded(result));
    // The box is already on screen, so a false result means that this page was hidden itself and
    // not merely through its parent.
    QVERIFY(!page->isVisible());
    CToolBoxButton* title = f.TitleAt(result);
    QCOMPARE(title->objectName(), QLatin1String(kTitleName));
    QVERIFY(title->isVisible());
    // Clicking or tabbing must not move the keyboard focus to a title.
    QCOMPARE(title->focusPolicy(), Qt::NoFocus);
    // Zero margins and zero spacing make titles and pages stack without gaps.
    QCOMPARE(f.box.layout()->contentsMargins(), QMargins());
    QCOMPARE(f.box.layout()->spacing(), 0);
    QCOMPARE(f.box.backgroundRole(), QPalette::Button);
}

void tst_ToolBox::shouldRefuseNullOrRepeatedWidget()
{
    ToolBoxFixture f(2);
    QCOMPARE(f.box.InsertItem(0, nullptr, QStringLiteral("none")), -1);
    // This widget is already page 1. Accepting it again would put one widget under two titles, so
    // the call must return -1 and leave the count, the signals and the layout as they were.
    QCOMPARE(f.box.AddItem(f.box.GetWidget(1), QStringLiteral("again")), -1);
    QCOMPARE(f.box.GetItemCount(), 2);
    QCOMPARE(f.insertedSpy.count(), 0);
    QCOMPARE(f.LayoutDump(), QStringLiteral("[T0] page0 [T1] page1"));
}

void tst_ToolBox::shouldReportTitleClicksWithoutFolding()
{
    ToolBoxFixture f(2);
    // The simulated clicks below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f.box));

    // Clicking a closed page's title twice reports it twice and leaves it closed
    QTest::mouseClick(f.TitleAt(1), Qt::LeftButton);
    QTest::mouseClick(f.TitleAt(1), Qt::LeftButton);
    QCOMPARE(f.clickedSpy.count(), 2);
    QCOMPARE(f.clickedStateSpy.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(f.clickedSpy.at(i), (QVariantList{1}));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments. The flag is the page's state at the time of the click, and a click does not
        // change it.
        QCOMPARE(f.clickedStateSpy.at(i), (QVariantList{1, false}));
    }
    QVERIFY(!f.box.IsExpanded(1));
    QVERIFY(!f.box.GetWidget(1)->isVisible());
    QCOMPARE(f.foldSpy.count(), 0);

    // until the host opens it; a click then reports it open
    f.box.SetExpandOrCollapseIndex(1, true);
    QTest::mouseClick(f.TitleAt(1), Qt::LeftButton);
    QCOMPARE(f.clickedStateSpy.last(), (QVariantList{1, true}));
}

void tst_ToolBox::shouldFoldOnlyWhenStateChanges()
{
    ToolBoxFixture f(2);
    f.box.SetExpandOrCollapseIndex(0, true);
    // Opening an open page is no change, so the count below stays at 1.
    f.box.SetExpandOrCollapseIndex(0, true);
    QCOMPARE(f.foldSpy.count(), 1);
    QCOMPARE(f.foldSpy.at(0), (QVariantList{0, true}));
    QVERIFY(f.box.IsExpanded(0));
    QVERIFY(f.box.GetWidget(0)->isVisible());
    QVERIFY(f.TitleAt(0)->IsExpanded());

    // Page 1 has been closed from the start, so closing it must not emit either.
    f.box.SetExpandOrCollapseIndex(1, false);
    QCOMPARE(f.foldSpy.count(), 1);

    // Addressing the page by its widget has the same effects as by index, and the signal still
    // reports the index, 0.
    f.box.SetExpandOrCollapseWidget(f.box.GetWidget(0), false);
    QCOMPARE(f.foldSpy.count(), 2);
    QCOMPARE(f.foldSpy.at(1), (QVariantList{0, false}));
    QVERIFY(!f.box.GetWidget(0)->isVisible());
    QVERIFY(!f.TitleAt(0)->IsExpanded());
}

void tst_ToolBox::shouldOpenSeveralPagesAtOnce()
{
    // Three pages leave a closed one between the two that are opened, which shows that opening
    // page 2 neither closes page 0 nor opens page 1.
    ToolBoxFixture f(3);
    f.box.SetExpandOrCollapseIndex(0, true);
    f.box.SetExpandOrCollapseIndex(2, true);
    QVERIFY(f.box.GetWidget(0)->isVisible());
    QVERIFY(!f.box.GetWidget(1)->isVisible());
    QVERIFY(f.box.GetWidget(2)->isVisible());
    // the open pages are laid out one below the other, each under its title
    QVERIFY(QTest::qWaitForWindowExposed(&f.box));
    // Geometry is set when the layout is next activated, so this check is retried until it holds.
    // The strict comparison suits touching widgets, because bottom() is the last row inside: a
    // widget with top 20 and height 100 ends at 119, and the next one starts at 120.
    QTRY_VERIFY(f.box.GetWidget(0)->geometry().bottom() < f.TitleAt(1)->geometry().top());
    QVERIFY(f.TitleAt(2)->geometry().bottom() < f.box.GetWidget(2)->geometry().top());
}

void tst_ToolBox::shouldWarnAboutForeignWidget()
{
    ToolBoxFixture f(1);
    QLabel stranger;
    // Has to come before the call that warns, and covers a single message, hence the repeat below.
    // The test also fails if the warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, kMissingWidgetWarning);
    f.box.SetExpandOrCollapseWidget(&stranger, true);
    QTest::ignoreMessage(QtWarningMsg, kMissingWidgetWarning);
    // Null is handled as a widget the box does not contain: the same warning and no change.
    f.box.SetExpandOrCollapseWidget(nullptr, true);
    QCOMPARE(f.foldSpy.count(), 0);
    QVERIFY(!f.box.IsExpanded(0));
}

void tst_ToolBox::shouldRemovePageButKeepWidget()
{
    ToolBoxFixture f(3);
    // The page is opened first so that RemoveItem has a visible widget to hide.
    f.box.SetExpandOrCollapseIndex(1, true);
    QPointer<QWidget> page = f.box.GetWidget(1);
    // A QPointer turns null when its object is deleted. It is read straight after RemoveItem, with
    // no event loop in between, so the title must be deleted at once and not by deleteLater().
    QPointer<CToolBoxButton> title = f.TitleAt(1);

    f.box.RemoveItem(1);

    // The title goes, the widget stays a hidden child of the box, later pages move up
    QVERIFY(!title);
    QVERIFY(page);
    QCOMPARE(page->parentWidget(), &f.box);
    QVERIFY(!page->isVisible());
    QCOMPARE(f.box.GetItemCount(), 2);
    // The former page 2 has moved up to index 1.
    QCOMPARE(f.box.GetWidget(1)->objectName(), QStringLiteral("page2"));
    QCOMPARE(f.box.IndexOf(page), -1);
    QCOMPARE(f.LayoutDump(), QStringLiteral("[T0] page0 [T2] page2"));
    QCOMPARE(f.box.removed, QList<int>{1});

    // and deleting it later leaves the box alone
    delete page;
    // The removed widget no longer belongs to an item, so its destruction must not take another
    // page with it.
    QCOMPARE(f.box.GetItemCount(), 2);
}

void tst_ToolBox::shouldIgnoreBadIndexes()
{
    ToolBoxFixture f(2);
    // One index below the range, the first one past two pages, and one far outside.
    for (int index : {-1, 2, 50}) {
        f.box.RemoveItem(index);
        f.box.SetExpandOrCollapseIndex(index, true);
        f.box.SetItemEnabled(index, false);
        f.box.SetItemVisible(index, false);
        f.box.SetItemTitleVisible(index, false);
        f.box.SetItemText(index, QStringLiteral("x"));
        f.box.SetItemIcon(index, QApplication::style()->standardIcon(QStyle::SP_DirIcon));
        f.box.SetItemToolTip(index, QStringLiteral("x"));
        // For a bad index the getters answer with false, null or an empty value, and the setters
        // above do nothing.
        QVERIFY(!f.box.IsExpanded(index));
        QCOMPARE(f.box.GetWidget(index), nullptr);
        QVERIFY(!f.box.IsItemEnabled(index));
        QVERIFY(!f.box.IsItemVisible(index));
        QCOMPARE(f.box.GetItemText(index), QString());
        QVERIFY(f.box.GetItemIcon(index).isNull());
        QCOMPARE(f.box.GetItemToolTip(index), QString());
    }
    QCOMPARE(f.box.IndexOf(nullptr), -1);
    QCOMPARE(f.box.GetItemCount(), 2);
    QCOMPARE(f.foldSpy.count(), 0);
    QVERIFY(f.box.removed.isEmpty());
    QCOMPARE(f.LayoutDump(), QStringLiteral("[T0] page0 [T1] page1"));
}

void tst_ToolBox::shouldDropPageWhenWidgetIsDestroyed()
{
    ToolBoxFixture f(3);
    QPointer<CToolBoxButton> title = f.TitleAt(0);

    // No method of the box is called here; it has to notice the destruction by itself and drop the
    // title and the item.
    delete f.box.GetWidget(0);

    QVERIFY(!title);
    QCOMPARE(f.box.GetItemCount(), 2);
    QCOMPARE(f.box.GetWidget(0)->objectName(), QStringLiteral("page1"));
    // Title texts must move up together with their widgets, otherwise index 0 would still read
    // "T0".
    QCOMPARE(f.box.GetItemText(0), QStringLiteral("T1"));
    QCOMPARE(f.LayoutDump(), QStringLiteral("[T1] page1 [T2] page2"));
    // a destroyed widget is no removal by the host
    QVERIFY(f.box.removed.isEmpty());
    // and the box goes on working
    QCOMPARE(f.box.AddItem(f.NewPage(QStringLiteral("late")), QStringLiteral("Late")), 2);
    f.box.SetExpandOrCollapseIndex(2, true);
    QVERIFY(f.box.GetWidget(2)->isVisible());
}

void tst_ToolBox::shouldDestroyWithOpenPages()
{
    // Held by pointer so that the box can be destroyed in the middle of the test while the page
    // pointers and the spy live on.
    auto box = std::make_unique<CCustomToolBox>();
    QList<QPointer<QWidget>> pages;
    for (int i = 0; i < 3; ++i) {
        pages << new QLabel(QStringLiteral("page"));
        box->AddItem(pages.last(), QStringLiteral("Title"));
    }
    box->SetExpandOrCollapseIndex(1, true);
    box->show();
    // Created after the page was opened, so that earlier signal is not counted. Whatever is
    // recorded from here on comes from the destruction.
    QSignalSpy foldSpy(box.get(), &CCustomToolBox::SignalExpandOrCollapse);

    box.reset();

    // The page widgets are the box's children and go with it, quietly
    for (const QPointer<QWidget>& page : qAsConst(pages))
        QVERIFY(!page);
    QCOMPARE(foldSpy.count(), 0);
}

void tst_ToolBox::shouldSurviveInheritedPageOperations()
{
    ToolBoxFixture f(2);
    auto* basePage = new QLabel(QStringLiteral("base"));
    basePage->setObjectName(QStringLiteral("base"));

    // QToolBox's own addItem writes into the layout it made; the box's pages stay in front
    QCOMPARE(f.box.addItem(basePage, QStringLiteral("Base")), 0);
    // The two counts are separate: count() covers pages added through QToolBox, GetItemCount()
    // those added through the box's own methods.
    QCOMPARE(f.box.count(), 1);
    QCOMPARE(f.box.GetItemCount(), 2);
    QCOMPARE(f.box.AddItem(f.NewPage(QStringLiteral("mine")), QStringLiteral("Mine")), 2);
    // QToolBox wraps its page in a scroll area without an object name, so the dump shows
    // "QScrollArea" and not "base". The new page goes behind the box's own pages but ahead of that
    // pair.
    QCOMPARE(f.LayoutDump(), QStringLiteral("[T0] page0 [T1] page1 [Mine] mine qt_toolbox_toolboxbutton QScrollArea"));

    // and QToolBox rebuilding its layout for an insertion in front of its own page does not lose them
    QCOMPARE(f.box.insertItem(0, new QLabel, QStringLiteral("Base 2")), 0);
    QCOMPARE(f.box.InsertItem(1, f.NewPage(QStringLiteral("late")), QStringLiteral("Late")), 1);
    QCOMPARE(f.LayoutDump(), QStringLiteral("[T0] page0 [Late] late [T1] page1 [Mine] mine qt_toolbox_toolboxbutton "
                                            "QScrollArea qt_toolbox_toolboxbutton QScrollArea"));
    // A layout rebuilt by QToolBox must have its spacing set back to 0.
    QCOMPARE(f.box.layout()->spacing(), 0);
    f.box.RemoveItem(0);
    QCOMPARE(f.LayoutDump(), QStringLiteral("[Late] late [T1] page1 [Mine] mine qt_toolbox_toolboxbutton QScrollArea "
                                            "qt_toolbox_toolboxbutton QScrollArea"));
    // Removing one of the box's own pages leaves QToolBox's two alone.
    QCOMPARE(f.box.count(), 2);
}

void tst_ToolBox::shouldShowWidgetOnlyForVisibleOpenPage_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<bool>("widgetShown");

    QTest::newRow("closed page made visible shows only its title") << false << true << true << false;
    QTest::newRow("open page made visible shows both") << true << true << true << true;
    QTest::newRow("open page hidden hides both") << true << false << false << false;
    QTest::newRow("closed page hidden hides both") << false << false << false << false;
}

void tst_ToolBox::shouldShowWidgetOnlyForVisibleOpenPage()
{
    QFETCH(bool, expanded);
    QFETCH(bool, visible);
    QFETCH(bool, titleShown);
    QFETCH(bool, widgetShown);
    ToolBoxFixture f(2);
    f.box.SetExpandOrCollapseIndex(1, expanded);
    // Setting the opposite first makes the next call a real change. In the second row the open
    // page is hidden and then shown again, so its widget must come back without being reopened.
    f.box.SetItemVisible(1, !visible);

    f.box.SetItemVisible(1, visible);

    QCOMPARE(f.box.IsItemVisible(1), titleShown);
    QCOMPARE(f.TitleAt(1)->isVisible(), titleShown);
    QCOMPARE(f.box.GetWidget(1)->isVisible(), widgetShown);
    // Hiding or showing a page must not alter its open state.
    QCOMPARE(f.box.IsExpanded(1), expanded);
}

void tst_ToolBox::shouldKeepTitleTextIconAndToolTip()
{
    ToolBoxFixture f(2);
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    f.box.SetItemText(1, QStringLiteral("Cameras"));
    f.box.SetItemIcon(1, icon);
    f.box.SetItemToolTip(1, QStringLiteral("All cameras"));
    QCOMPARE(f.box.GetItemText(1), QStringLiteral("Cameras"));
    // QIcon has no equality operator, so the cache key, which copies share, serves to compare
    // them.
    QCOMPARE(f.box.GetItemIcon(1).cacheKey(), icon.cacheKey());
    QCOMPARE(f.box.GetItemToolTip(1), QStringLiteral("All cameras"));
    QCOMPARE(f.TitleAt(1)->text(), QStringLiteral("Cameras"));
    QCOMPARE(f.box.GetItemText(0), QStringLiteral("T0"));

    // the title alone can be hidden, leaving an open page's widget shown
    f.box.SetExpandOrCollapseIndex(1, true);
    f.box.SetItemTitleVisible(1, false);
    // Item visibility follows the title, so it is false here although the page widget is on
    // screen.
    QVERIFY(!f.box.IsItemVisible(1));
    QVERIFY(f.box.GetWidget(1)->isVisible());
}

void tst_ToolBox::shouldEnableTitleAndWidgetTogether()
{
    ToolBoxFixture f(2);
    f.box.SetItemEnabled(0, false);
    QVERIFY(!f.box.IsItemEnabled(0));
    QVERIFY(!f.TitleAt(0)->isEnabled());
    QVERIFY(!f.box.GetWidget(0)->isEnabled());
    // The neighbouring page must not be affected.
    QVERIFY(f.box.IsItemEnabled(1));
    f.box.SetItemEnabled(0, true);
    QVERIFY(f.box.IsItemEnabled(0));
    QVERIFY(f.box.GetWidget(0)->isEnabled());
}

void tst_ToolBox::shouldSizeTitleFromTextAndIcon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("text") << QStringLiteral("Devices") << false;
    // The ampersand only marks the shortcut letter and takes no width, so this row expects the
    // same size as the plain text.
    QTest::newRow("text with mnemonic") << QStringLiteral("&Devices") << false;
    QTest::newRow("text and icon") << QStringLiteral("Devices") << true;
    QTest::newRow("icon only") << QString() << true;
}

void tst_ToolBox::shouldSizeTitleFromTextAndIcon()
{
    QFETCH(QString, text);
    QFETCH(bool, withIcon);
    // Declared before the button so that the button is destroyed first and detaches itself; the
    // parent would otherwise try to delete an object on the stack.
    QWidget parent;
    CToolBoxButton button(&parent);
    button.setText(text);
    if (withIcon)
        button.setIcon(QApplication::style()->standardIcon(QStyle::SP_DirIcon));

    const int s = button.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &parent);
    const QSize textSize = button.fontMetrics().size(Qt::TextShowMnemonic, text);
    // With a small icon size of 16 this is 26 x 24, and without an icon 8 x 8. For a text of 50 x
    // 15 the expected hint is then 76 x 24 with the icon and 58 x 23 without.
    const QSize icon = withIcon ? QSize(8 + s + 2, 8 + s) : QSize(8, 8);
    QCOMPARE(button.sizeHint(), QSize(icon.width() + textSize.width(), qMax(icon.height(), textSize.height() + 8)));
    // QSize() is an invalid size, which in Qt means that no minimum is recommended. With a 16
    // pixel icon the minimum is 24 x 24.
    QCOMPARE(button.minimumSizeHint(), withIcon ? QSize(s + 8, s + 8) : QSize());
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(button.backgroundRole(), QPalette::Window);
}

// Supplies main() with the QApplication that widgets need. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ToolBox)
#include "tst_ToolBox.moc"
