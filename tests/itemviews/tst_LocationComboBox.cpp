/*
 * Checks a combo box that picks a node from a tree shown in a separate pop-up window, and the
 * container that makes up this pop-up from a search line above a tree view. The container tests
 * build the container alone, while the box tests mostly go through BoxHost, which puts a box, its
 * device tree and a model auditor into a shown window. ContainerOf() and SearchLineOf() lead from
 * a box to the parts of its pop-up. A model has to be set before the pop-up can open, and global
 * settings changed by a test are put back when it ends, since the tests share one process.
 */
#include "itemviews/LocationComboBox.h"

#include "controls/LocationViewWidget.h"
#include "itemviews/FilterViewContainer.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeView.h"
#include "Widgets/ArbaricSetting.h"

#include "ModelTreeText.h"
#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionComboBox>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Area 1 (Camera 1, Camera 2), Area 2 (Camera 3), Area 3.
void FillDeviceTree(QStandardItemModel& model)
{
    // Clearing first fixes the rows the tests count on: Camera 3 is row 0 under row 1. The
    // children are added before their area joins the model, so each area arrives as one insertion.
    // The model owns the items from then on.
    model.clear();
    auto* area1 = new QStandardItem(QStringLiteral("Area 1"));
    area1->appendRow(new QStandardItem(QStringLiteral("Camera 1")));
    area1->appendRow(new QStandardItem(QStringLiteral("Camera 2")));
    auto* area2 = new QStandardItem(QStringLiteral("Area 2"));
    area2->appendRow(new QStandardItem(QStringLiteral("Camera 3")));
    model.appendRow(area1);
    model.appendRow(area2);
    model.appendRow(new QStandardItem(QStringLiteral("Area 3")));
}

// The protected members, for the tests.
class ExposedLocationComboBox : public CLocationComboBox
{
public:
    using CLocationComboBox::CLocationComboBox;
    using CLocationComboBox::ParseModel;
};

// Finds the pop-up through the parent of the view, because the container takes its view as a
// child. The result is null for a box without a view, and also when the parent is of another
// class.
CFilterViewContainer* ContainerOf(CLocationComboBox& box)
{
    return box.LocationView() ? qobject_cast<CFilterViewContainer*>(box.LocationView()->parentWidget()) : nullptr;
}

// Depends on the object name of the line, which is the same text as its class name. A changed
// object name would make this return null.
CLocationViewWidget* SearchLineOf(QWidget* container)
{
    return container->findChild<CLocationViewWidget*>(QStringLiteral("CLocationViewWidget"));
}

// Covers the widget without a window frame, in the same screen coordinates as geometry() of the
// parentless container, so the two can be compared edge by edge.
QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Asks the style where it draws the arrow, as the place differs between styles. initFrom() fills
// just the general widget state, so the editable flag has to be set by hand. The result is in the
// box's own coordinates, as a click on the box needs.
QRect ArrowRect(QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
}

// Reads the rows under the box's current root index, not the whole tree. After a nested pick this
// gives the siblings of the picked node.
QStringList Texts(const QComboBox& box)
{
    QStringList texts;
    for (int row = 0; row < box.count(); ++row)
        texts << box.itemText(row);
    return texts;
}

// A shown window at the given place holding a location box over the device tree.
struct BoxHost
{
    // The tree is filled before the auditor is attached, and the auditor before the box gets the
    // model, so the changes the box makes are audited and the filling is not. An inconsistency
    // ends the run at once, because the reporting mode is Fatal.
    explicit BoxHost(bool syncModel, const QPoint& place = QPoint(300, 200))
    {
        window.setGeometry(QRect(place, QSize(400, 100)));
        box = new ExposedLocationComboBox(&window, syncModel);
        box->setGeometry(20, 20, 200, 30);
        FillDeviceTree(model);
        tester = std::make_unique<QAbstractItemModelTester>(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        box->SetLocationModel(&model);
        window.show();
    }
    // Runs before the members are destroyed, so the box goes while its model and parent window
    // still exist. Deleting the box also takes it off the window's list of children, which
    // prevents a second deletion.
    ~BoxHost() { delete box; }

    // Declared first and so destroyed last, after the auditor and the window that refer to it.
    QStandardItemModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QWidget window;
    QPointer<ExposedLocationComboBox> box;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class tst_LocationComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void containerShouldStackSearchLineAboveTheView();
    void containerShouldDeleteTheReplacedViewAndForwardTheNewOne();
    void containerShouldClearTheFilterWhenHiddenAndKeepTheCurrentItem();
    void shouldBuildAnEditableBoxWithAHiddenTreePopup();
    void shouldPlaceThePopup_data();
    void shouldPlaceThePopup();
    void shouldNotOpenWithoutRows();
    void shouldCloseOnKey_data();
    void shouldCloseOnKey();
    void shouldCloseWithoutReopeningOnArrowPress();
    void shouldParseTheModelDepthFirst_data();
    void shouldParseTheModelDepthFirst();
    void shouldLocateTheBoxTextInTheView();
    void shouldPickTheClickedNode_data();
    void shouldPickTheClickedNode();
    void shouldDeleteItsContainers();
};

// Runs once before the first test, so its effect has to last for the whole run.
void tst_LocationComboBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_LocationComboBox::containerShouldStackSearchLineAboveTheView()
{
    // Given a container built with the search line hidden
    auto* view = new CTreeView;
    // The view is created without a parent because the container takes it over and deletes it. The
    // second argument is the initial visibility of the search line.
    CFilterViewContainer container(view, false);
    auto* layout = qobject_cast<QBoxLayout*>(container.layout());
    QVERIFY(layout);

    // Then the line is above the view, without gaps, and the view fills what is left
    QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins());
    CLocationViewWidget* line = SearchLineOf(&container);
    QVERIFY(line);
    QCOMPARE(layout->itemAt(0)->widget(), line);
    QCOMPARE(layout->itemAt(1)->widget(), view);
    QCOMPARE(container.View(), view);
    QCOMPARE(view->parentWidget(), &container);
    // With an Ignored policy the layout disregards the size hint of the view, so the view cannot
    // dictate the size of the pop-up.
    QCOMPARE(view->sizePolicy(), QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!view->testAttribute(Qt::WA_MacShowFocusRect));

    // isVisible() is false for a child of a hidden window, whatever its own state. The check of
    // the line says something only once the container is on the screen.
    container.resize(300, 300);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QVERIFY(!line->isVisible());
    container.SetEditLabelVisible(true);
    QVERIFY(line->isVisible());
}

void tst_LocationComboBox::containerShouldDeleteTheReplacedViewAndForwardTheNewOne()
{
    QStandardItemModel model;
    FillDeviceTree(model);
    // The QPointer turns null when the view is deleted, which shows that replacing a view destroys
    // it and does not just take it out of the layout.
    const QPointer<CTreeView> first = new CTreeView;
    first->setModel(&model);
    CFilterViewContainer container(first, true);
    container.resize(300, 300);
    QSignalSpy pressed(&container, &CFilterViewContainer::SignalPressed);
    QSignalSpy clicked(&container, &CFilterViewContainer::SignalClicked);

    // When the view is replaced (null first, which is ignored), and the new one set twice
    container.SetView(nullptr);
    QCOMPARE(container.View(), first.data());
    auto* second = new CTreeView;
    second->setModel(&model);
    container.SetView(second);
    // Setting the current view again must neither delete it nor connect its signals a second time.
    // A doubled connection would show below as two presses for one click.
    container.SetView(second);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    // Then the old view is gone, one search line searches the new one, whose click is passed on once
    QVERIFY(!first);
    QCOMPARE(container.findChildren<CLocationViewWidget*>().size(), 1);
    QCOMPARE(container.View(), second);
    const QModelIndex area2 = model.index(1, 0);
    // Item views receive the mouse on their viewport, and visualRect() is given in viewport
    // coordinates.
    QTest::mouseClick(second->viewport(), Qt::LeftButton, {}, second->visualRect(area2).center());
    // Waits for the click with the event loop running, so it may be passed on with a delay. The
    // press comes before it and can then be compared directly.
    QTRY_COMPARE(clicked.size(), 1);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).toModelIndex(), area2);
    QCOMPARE(clicked.at(0).at(0).toModelIndex(), area2);
    QCOMPARE(container.layout()->itemAt(1)->widget(), second);
}

void tst_LocationComboBox::containerShouldClearTheFilterWhenHiddenAndKeepTheCurrentItem()
{
    // Given a shown container whose search line located a camera
    QStandardItemModel model;
    FillDeviceTree(model);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* view = new CTreeView;
    view->setModel(&model);
    CFilterViewContainer container(view, true);
    container.resize(300, 300);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    CLocationViewWidget* line = SearchLineOf(&container);
    line->setFocus();
    // Of the six nodes only Camera 3 contains a 3, so the current index has one possible target.
    QTest::keyClicks(line, QStringLiteral("3"));
    const QModelIndex camera3 = model.index(0, 0, model.index(1, 0));
    QCOMPARE(view->currentIndex(), camera3);
    // The search words are stored in the model, as header data of column 0. They would outlast the
    // pop-up if hiding it did not clear them.
    QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(),
             QStringList{QStringLiteral("3")});

    // When it hides
    container.hide();

    // Then the keywords are gone and the camera is still current
    QCOMPARE(line->text(), QString());
    QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(), QStringList());
    // Emptying the line must not count as a new search, or hiding the pop-up would lose the node
    // just found.
    QCOMPARE(view->currentIndex(), camera3);
}

void tst_LocationComboBox::shouldBuildAnEditableBoxWithAHiddenTreePopup()
{
    BoxHost host(true);
    QVERIFY(host.box->isEditable());
    auto* tree = qobject_cast<QTreeView*>(host.box->LocationView());
    QVERIFY(tree);
    QVERIFY(tree->isHeaderHidden());
    QVERIFY(!tree->rootIsDecorated());
    CFilterViewContainer* container = ContainerOf(*host.box);
    QVERIFY(container);
    // Without a parent the container is a window of its own, which Qt does not delete along with
    // the box. The box has to do that itself, as shouldDeleteItsContainers() checks.
    QVERIFY(!container->parentWidget());
    QCOMPARE(container->windowType(), Qt::ToolTip);
    QVERIFY(container->isHidden());
    // The container is hidden, so isVisible() would be false in either case. isVisibleTo() tells
    // whether the line would appear once the container is shown.
    QVERIFY(!SearchLineOf(container)->isVisibleTo(container));
    // With sync-model the tree's model is the box's own.
    QCOMPARE(host.box->LocationModel(), &host.model);
    QCOMPARE(host.box->model(), &host.model);

    // Without sync-model just the tree shows the device model. The box keeps a separate model for
    // its own rows.
    BoxHost unsynced(false);
    QCOMPARE(unsynced.box->LocationModel(), &unsynced.model);
    QVERIFY(unsynced.box->model() != &unsynced.model);
}

// A requested size of -1 means automatic. The horizontal column names the edge to line up with,
// and windowTop moves the box up or down the screen.
void tst_LocationComboBox::shouldPlaceThePopup_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("windowTop");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<bool>("above");

    QTest::newRow("automatic: as wide as the box, three rows") << QSize(-1, -1) << false << 200 << "box left" << false;
    QTest::newRow("400 x 250") << QSize(400, 250) << false << 200 << "box left" << false;
    QTest::newRow("wider than the screen") << QSize(5000, 250) << false << 200 << "screen left" << false;
    // The box spans x = 320 to 519, so a pop-up 400 wide has to start at 120 to end at 519 as
    // well.
    QTest::newRow("right to left: right edges lined up") << QSize(400, 250) << true << 200 << "box right" << false;
    // The box spans y = 980 to 1009 here. A pop-up 250 high would not fit below it, so it takes y
    // = 730 to 979 instead.
    QTest::newRow("near the bottom: above the box") << QSize(400, 250) << false << 960 << "box left" << true;
}

void tst_LocationComboBox::shouldPlaceThePopup()
{
    QFETCH(QSize, requested);
    QFETCH(bool, rightToLeft);
    QFETCH(int, windowTop);
    QFETCH(QString, horizontal);
    QFETCH(bool, above);
    // Set up before the window is created, so that the window is placed on these screens. It is
    // declared before the host and therefore outlives it.
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    const QRect available = ScopedScreens::TwoMonitors().first().availableGeometry;
    if (rightToLeft)
        ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    // The reading direction belongs to a shared instance and would leak into later tests. The
    // guard also runs when a failed check returns early.
    const auto restore = qScopeGuard([] { ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight); });

    BoxHost host(false, QPoint(300, windowTop));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.box->SetViewSize(requested.width(), requested.height());

    host.box->showPopup();

    CFilterViewContainer* container = ContainerOf(*host.box);
    QVERIFY(container->isVisible());
    const QRect box = GlobalRect(host.box);
    const QRect popup = container->geometry();
    QAbstractItemView* view = host.box->LocationView();
    // An automatic width is that of the box, 200 here; a requested one is cut to the screen. An
    // automatic height is three rows plus 6 pixels, so a row hint of 20 would give 66.
    const QSize expected(requested.width() == -1 ? box.width() : qMin(requested.width(), available.width()),
                         requested.height() == -1 ? view->sizeHintForRow(0) * 3 + 6 : requested.height());
    QCOMPARE(popup.size(), expected);
    if (horizontal == QLatin1String("box left"))
        QCOMPARE(popup.left(), box.left());
    else if (horizontal == QLatin1String("box right"))
        QCOMPARE(popup.right(), box.right());
    else
        QCOMPARE(popup.left(), available.left());
    // bottom() is the last pixel row inside a QRect. Above, the pop-up touches the box without
    // covering it; below, it covers the last two rows of the box: with the box at y = 220 to 249,
    // it starts at 248.
    if (above)
        QCOMPARE(popup.bottom(), box.top() - 1);
    else
        QCOMPARE(popup.top(), box.bottom() - 1);
    QVERIFY(available.contains(popup));
}

void tst_LocationComboBox::shouldNotOpenWithoutRows()
{
    BoxHost host(false);
    QStandardItemModel empty;
    host.box->SetLocationModel(&empty);
    host.box->showPopup();
    QVERIFY(ContainerOf(*host.box)->isHidden());

    // Null is a real value here and detaches the model, unlike SetView(nullptr) on the container,
    // which changes nothing.
    host.box->SetLocationModel(nullptr);
    QCOMPARE(host.box->LocationModel(), nullptr);
    host.box->showPopup();
    QVERIFY(ContainerOf(*host.box)->isHidden());
}

// Return and the keypad's Enter have different key codes in Qt, so each needs its own row.
void tst_LocationComboBox::shouldCloseOnKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void tst_LocationComboBox::shouldCloseOnKey()
{
    QFETCH(int, key);
    BoxHost host(true);
    // There is no focus widget unless a window of the application is active, so the key would have
    // no target without this.
    QApplication::setActiveWindow(&host.window);
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.box->setFocus();
    host.box->showPopup();
    CFilterViewContainer* container = ContainerOf(*host.box);
    QVERIFY(container->isVisible());
    QWidget* focus = QApplication::focusWidget();
    // The focus stays with the box or its inner line edit while the pop-up is open, so the box
    // side has to handle the closing keys.
    QVERIFY(focus == host.box || host.box->isAncestorOf(focus));
    // An editable QComboBox by default adds its text as a row on Return. With sync-model that row
    // would land in the device tree.
    const int rows = host.model.rowCount();

    QTest::keyClick(focus, Qt::Key(key));

    QVERIFY(container->isHidden());
    // The key ends there: Return inserts no typed text into the tree.
    QCOMPARE(host.model.rowCount(), rows);
}

void tst_LocationComboBox::shouldCloseWithoutReopeningOnArrowPress()
{
    BoxHost host(false);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    CFilterViewContainer* container = ContainerOf(*host.box);
    const QPoint arrow = ArrowRect(*host.box).center();

    // A press on the arrow opens the pop-up, the next one closes it for good
    QTest::mouseClick(host.box, Qt::LeftButton, {}, arrow);
    QVERIFY(container->isVisible());
    QTest::mouseClick(host.box, Qt::LeftButton, {}, arrow);
    QVERIFY(container->isHidden());
    // Gives a delayed reopening the chance to happen, so the repeated check would catch it. The
    // third click then shows that closing does not swallow the next press.
    QCoreApplication::processEvents();
    QVERIFY(container->isHidden());
    QTest::mouseClick(host.box, Qt::LeftButton, {}, arrow);
    QVERIFY(container->isVisible());
}

void tst_LocationComboBox::shouldParseTheModelDepthFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    // The walk visits Area 1, Camera 1, Camera 2 and then Area 2, so "2" stops at Camera 2. A
    // level-by-level search would return Area 2.
    QTest::newRow("a child before the next top-level node") << "2" << "Camera 2";
    QTest::newRow("a node before its children") << "Area" << "Area 1";
    QTest::newRow("deeper in the second subtree") << "Camera 3" << "Camera 3";
    QTest::newRow("case-sensitive") << "camera" << "";
    QTest::newRow("nothing") << "Gate" << "";
}

void tst_LocationComboBox::shouldParseTheModelDepthFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QStandardItemModel model;
    FillDeviceTree(model);
    ExposedLocationComboBox box;
    // An invalid start index stands for the root of the model. Data of an invalid result converts
    // to an empty string, so the same comparison serves the rows that expect no match.
    const QModelIndex hit = box.ParseModel(&model, QModelIndex(), text);
    QCOMPARE(hit.data().toString(), found);
    QCOMPARE(hit.isValid(), !found.isEmpty());
    QCOMPARE(box.ParseModel(nullptr, QModelIndex(), text), QModelIndex());
    QStandardItemModel other;
    FillDeviceTree(other);
    // The start index has the same row and the same texts below it but belongs to another model,
    // so it has to be refused whatever the text.
    QCOMPARE(box.ParseModel(&model, other.index(0, 0), text), QModelIndex());
}

void tst_LocationComboBox::shouldLocateTheBoxTextInTheView()
{
    BoxHost host(false);
    QAbstractItemView* view = host.box->LocationView();
    // setEditText() changes the text without moving the tree, so it is the explicit call that
    // finds Camera 3.
    host.box->setEditText(QStringLiteral("Camera 3"));
    host.box->OnLocationViewItem();
    QCOMPARE(view->currentIndex(), host.model.index(0, 0, host.model.index(1, 0)));

    // A box without text resets the current node, and Camera 3 does not stay current from the
    // search before.
    host.box->setEditText(QString());
    host.box->OnLocationViewItem();
    QCOMPARE(view->currentIndex(), QModelIndex());
}

void tst_LocationComboBox::shouldPickTheClickedNode_data()
{
    QTest::addColumn<bool>("syncModel");
    QTest::addColumn<QModelIndex>("node");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("sync-model, top level") << true << QModelIndex() << "Area 2"
                                           << QStringList{QStringLiteral("Area 1"), QStringLiteral("Area 2"),
                                                          QStringLiteral("Area 3")};
    // Row 1 under the first node: the node itself, not the top-level row 1.
    QTest::newRow("sync-model, nested") << true << QModelIndex() << "Camera 2"
                                        << QStringList{QStringLiteral("Camera 1"), QStringLiteral("Camera 2")};
    QTest::newRow("own model: the box keeps its text") << false << QModelIndex() << "" << QStringList();
}

// Both modes get the same click. With sync-model the pop-up closes and the box takes over the
// node; without it the pop-up stays open and the text is left alone.
void tst_LocationComboBox::shouldPickTheClickedNode()
{
    QFETCH(bool, syncModel);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    BoxHost host(syncModel);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    // Removes text the box may have taken from the model when it was set, so what is compared
    // later comes from the click.
    host.box->setEditText(QString());
    auto* tree = qobject_cast<QTreeView*>(host.box->LocationView());
    // A node under a collapsed parent has an empty visualRect(), and a click on its centre would
    // miss it.
    tree->expandAll();
    host.box->showPopup();
    CFilterViewContainer* container = ContainerOf(*host.box);
    QVERIFY(QTest::qWaitForWindowExposed(container));
    // The tag of the row decides which node is clicked, because indexes of this model exist only
    // after the host is built. Renaming the nested row would change the test.
    const bool nested = QByteArray(QTest::currentDataTag()).contains("nested");
    const QModelIndex node = nested ? host.model.index(1, 0, host.model.index(0, 0)) : host.model.index(1, 0);
    // Expanded, Area 2 is the fourth of six rows and may lie below the visible part of the view.
    tree->scrollTo(node);

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(node).center());

    if (syncModel) {
        QTRY_VERIFY(container->isHidden());
        QCOMPARE(host.box->currentText(), text);
        // The box moves its root to the parent of the node, so its current index is the row among
        // siblings: 1 for Area 2 and 1 for Camera 2, told apart by the item lists.
        QCOMPARE(host.box->currentIndex(), node.row());
        QCOMPARE(Texts(*host.box), items);
    } else {
        QCoreApplication::processEvents();
        QVERIFY(container->isVisible());
        QCOMPARE(host.box->currentText(), QString());
    }
}

void tst_LocationComboBox::shouldDeleteItsContainers()
{
    auto* box = new CLocationComboBox(nullptr, true);
    const QPointer<CFilterViewContainer> first = ContainerOf(*box);
    QVERIFY(first);

    // A new container replaces the old one, which goes at once; null is ignored
    auto* second = new CFilterViewContainer(new CTreeView, true, nullptr, Qt::ToolTip);
    second->show();
    // The new container is handed over while shown, so the box has to hide it as well as adopt it.
    box->SetViewContainer(second);
    box->SetViewContainer(nullptr);
    QVERIFY(!first);
    QVERIFY(second->isHidden());
    QCOMPARE(ContainerOf(*box), second);
    // This container was created without a parent, so its end along with the box is the box's own
    // doing.
    const QPointer<CFilterViewContainer> kept(second);

    // The box takes its container with it
    delete box;
    QVERIFY(!kept);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_LocationComboBox)
#include "tst_LocationComboBox.moc"
