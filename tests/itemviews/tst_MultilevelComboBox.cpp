/*
 * Drives a combo box whose pop-up is a searchable tree, and checks that the box's text, the tree's
 * current node and the emitted signals stay in step. Most tests build a fresh BoxHost, change the
 * current node by a call or by real mouse and key events, then compare the box's own list with the
 * tree. State is shared through the item model, whose rows feed the tree and whose header data
 * carries the search keywords. Steps that may finish later are followed by an event-loop turn or a
 * retrying check before the result is read.
 */
#include "itemviews/MultilevelComboBox.h"

#include "controls/LocationViewWidget.h"
#include "itemviews/FilterViewContainer.h"
#include "itemviews/ItemDataRole.h"

#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtCore/QPointer>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QTreeView>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Site (Area 1 (Floor 1 (Camera 1, Camera 2)), Area 2 (Camera 3)), Archive; Area 2 is not pickable.
void FillDeviceTree(QStandardItemModel& model)
{
    model.clear();
    auto* site = new QStandardItem(QStringLiteral("Site"));
    auto* area1 = new QStandardItem(QStringLiteral("Area 1"));
    auto* floor = new QStandardItem(QStringLiteral("Floor 1"));
    floor->appendRow(new QStandardItem(QStringLiteral("Camera 1")));
    floor->appendRow(new QStandardItem(QStringLiteral("Camera 2")));
    area1->appendRow(floor);
    auto* area2 = new QStandardItem(QStringLiteral("Area 2"));
    // The other nodes carry no value for this role, so the tree covers both a node that is
    // explicitly refused and nodes that say nothing.
    area2->setData(false, PopupSelectableRole);
    area2->appendRow(new QStandardItem(QStringLiteral("Camera 3")));
    site->appendRow(area1);
    site->appendRow(area2);
    // The branch is complete before it joins the model, so the model reports one inserted row for
    // Site instead of one for each descendant.
    model.appendRow(site);
    model.appendRow(new QStandardItem(QStringLiteral("Archive")));
}

// Reads the box's own list, not the tree. Comparing the whole list also catches entries left over
// from an earlier pick, which currentText alone would hide.
QStringList Texts(const QComboBox& box)
{
    QStringList texts;
    for (int row = 0; row < box.count(); ++row)
        texts << box.itemText(row);
    return texts;
}

// A shown window holding a multilevel box over the device tree.
struct BoxHost
{
    BoxHost()
    {
        // The box covers x 20 to 219 and y 20 to 49 of this window. Tests that press at fixed
        // window points depend on these numbers.
        window.setGeometry(300, 200, 400, 100);
        box = new CMultilevelComboBox(&window);
        box->setGeometry(20, 20, 200, 30);
        // The rows are in place before the box gets the model, because the first test expects Site
        // to be expanded without any further call.
        FillDeviceTree(model);
        box->SetModel(&model);
        window.show();
    }

    // Gives null if the location view is not a QTreeView; the tests use the result unchecked.
    QTreeView* Tree() const { return qobject_cast<QTreeView*>(box->LocationView()); }
    CFilterViewContainer* Container() const
    {
        return qobject_cast<CFilterViewContainer*>(box->LocationView()->parentWidget());
    }
    // These indexes are made anew on each call, since a QModelIndex must not be kept across
    // changes to the model. Each builds on its parent: Camera(1) is row 1 under Floor(), which is
    // row 0 under Area(0).
    QModelIndex Site() const { return model.index(0, 0); }
    QModelIndex Area(int row) const { return model.index(row, 0, Site()); }
    QModelIndex Floor() const { return model.index(0, 0, Area(0)); }
    QModelIndex Camera(int row) const { return model.index(row, 0, Floor()); }

    // Opens the pop-up showing node and presses on it, as the user does.
    bool PressInPopup(const QModelIndex& node)
    {
        // The pop-up must be on screen before the press, or the tree has no dependable layout to
        // aim at. False means it was never exposed; true means only that the click was sent, not
        // that the node was picked.
        box->showPopup();
        if (!QTest::qWaitForWindowExposed(Container()))
            return false;
        // Walks up until the invalid root index; for Camera 1 it opens Floor 1, Area 1 and Site. A
        // node under a collapsed ancestor has an empty visualRect, so the click would miss it.
        for (QModelIndex ancestor = node.parent(); ancestor.isValid(); ancestor = ancestor.parent())
            Tree()->expand(ancestor);
        // Must follow the expanding and precede visualRect, which gives the node's place in the
        // viewport as currently scrolled.
        Tree()->scrollTo(node);
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualRect(node).center());
        return true;
    }

    // Declared before the window so that it is destroyed after it. The window deletes the box as
    // its child, and the box still reaches the model then to clear the keywords.
    QStandardItemModel model;
    QWidget window;
    // Owned by the window. The guarded pointer turns null when a test deletes the box itself, and
    // the window then no longer has it as a child to delete.
    QPointer<CMultilevelComboBox> box;
};

} // namespace

class tst_MultilevelComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildAPopupTreeWithSearchLine();
    void shouldPickPressedNodes_data();
    void shouldPickPressedNodes();
    void shouldKeepThePickAfterASearch();
    void shouldExpandAncestorsAndReportTheCurrentNode();
    void shouldBringTheTextInLineForTheCurrentNode();
    void shouldEmptyTheBoxForAnInvalidIndex();
    void shouldIgnoreAnIndexOfAnotherModel();
    void shouldAcceptANullModel();
    void shouldFollowTheCurrentNodesText();
    void shouldCloseOnArrowPressWithoutReopening();
    void shouldClearTheKeywordsWhenDestroyed();
};

void tst_MultilevelComboBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_MultilevelComboBox::shouldBuildAPopupTreeWithSearchLine()
{
    // Declared before the host, so it outlives the window and its pop-up.
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    BoxHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QVERIFY(!host.box->isEditable());
    QVERIFY(host.Tree()->isHeaderHidden());
    QCOMPARE(host.Tree()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(host.Tree()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The box's own list stays empty until a pick; the first node is expanded.
    QCOMPARE(host.box->count(), 0);
    QVERIFY(host.Tree()->isExpanded(host.Site()));
    QCOMPARE(host.box->LocationModel(), &host.model);

    host.box->showPopup();
    CFilterViewContainer* container = host.Container();
    QVERIFY(container->isVisible());
    // The container is the box's child for ownership, but its Popup type makes it a window of its
    // own, so its geometry is in global coordinates.
    QCOMPARE(container->parentWidget(), host.box.data());
    QCOMPARE(container->windowType(), Qt::Popup);
    QVERIFY(container->findChild<CLocationViewWidget*>(QStringLiteral("CLocationViewWidget"))->isVisible());
    // The box is 30 high, so the pop-up starts at its y 28 and overlaps the bottom 2 pixels. It
    // takes the box's width, giving 200 by 300.
    QCOMPARE(container->geometry(),
             QRect(host.box->mapToGlobal(QPoint(0, host.box->height() - 2)), QSize(host.box->width(), 300)));
    host.box->hidePopup();
    QVERIFY(container->isHidden());
}

void tst_MultilevelComboBox::shouldPickPressedNodes_data()
{
    // The node column is both the expected text and the key that selects the index to press.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("picked");
    QTest::newRow("not pickable in mode 0") << 0 << "Area 2" << false;
    QTest::newRow("pickable in mode 1") << 1 << "Area 2" << true;
    QTest::newRow("no role: pickable") << 0 << "Camera 2" << true;
}

void tst_MultilevelComboBox::shouldPickPressedNodes()
{
    QFETCH(int, mode);
    QFETCH(QString, node);
    QFETCH(bool, picked);
    BoxHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.box->SetHidePopItemMode(mode);
    // Set before the spies exist, so they record the press alone. Camera 1 is also the pick that
    // must survive when Area 2 is refused.
    host.box->SetCurrentIndex(host.Camera(0));
    QSignalSpy pressed(host.box.data(), &CMultilevelComboBox::SignalPressed);
    QSignalSpy changed(host.box.data(), &CMultilevelComboBox::SignalCurrentChanged);
    QSignalSpy indexChanged(host.box.data(), &CMultilevelComboBox::SignalCurrentIndexChanged);
    // Every name other than Area 2 maps to Camera 2, so a data row for another node needs a case
    // here.
    const QModelIndex index = node == QLatin1String("Area 2") ? host.Area(1) : host.Camera(1);

    QVERIFY(host.PressInPopup(index));

    if (picked) {
        QTRY_COMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toModelIndex(), index);
        QVERIFY(host.Container()->isHidden());
        QCOMPARE(Texts(*host.box), QStringList{node});
        QCOMPARE(host.box->currentText(), node);
        QCOMPARE(host.box->GetCurrentIndex(), index);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(indexChanged.size(), 1);
        QCOMPARE(indexChanged.at(0).at(0).toModelIndex(), index);
    } else {
        // Gives a queued pick the chance to arrive; without this turn the zero counts below could
        // pass too early.
        QCoreApplication::processEvents();
        QVERIFY(host.Container()->isVisible());
        QCOMPARE(Texts(*host.box), QStringList{QStringLiteral("Camera 1")});
        QCOMPARE(pressed.size(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(indexChanged.size(), 0);
    }
}

void tst_MultilevelComboBox::shouldKeepThePickAfterASearch()
{
    // Given a search in the pop-up that located Camera 3
    BoxHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.box->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(host.Container()));
    auto* line = host.Container()->findChild<CLocationViewWidget*>(QStringLiteral("CLocationViewWidget"));
    // Keys go to whichever widget really holds the focus, which may be a child of the search line.
    line->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    // Camera 3 is the only text containing "3", so the search has one possible hit, and locating
    // it already moves the current node.
    QCOMPARE(host.box->GetCurrentIndex(), host.model.index(0, 0, host.Area(1)));
    QSignalSpy indexChanged(host.box.data(), &CMultilevelComboBox::SignalCurrentIndexChanged);

    // When the user presses Camera 1
    QVERIFY(host.PressInPopup(host.Camera(0)));

    // Then the pick stands after the pop-up cleared its search
    QTRY_VERIFY(host.Container()->isHidden());
    QCoreApplication::processEvents();
    QCOMPARE(host.box->currentText(), QStringLiteral("Camera 1"));
    QCOMPARE(host.box->GetCurrentIndex(), host.Camera(0));
    // Only the last signal matters here; the number of earlier ones is left open.
    QVERIFY(!indexChanged.isEmpty());
    QCOMPARE(indexChanged.last().at(0).toModelIndex(), host.Camera(0));
    QCOMPARE(host.model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(), QStringList());
}

void tst_MultilevelComboBox::shouldExpandAncestorsAndReportTheCurrentNode()
{
    BoxHost host;
    // One log for both signals shows their order, which two separate spies could not.
    QStringList log;
    connect(host.box, &CMultilevelComboBox::SignalCurrentChanged, host.box,
            [&log](const QModelIndex& current, const QModelIndex& previous) {
                log << QStringLiteral("changed %1 from %2").arg(current.data().toString(), previous.data().toString());
            });
    connect(host.box, &CMultilevelComboBox::SignalCurrentIndexChanged, host.box,
            [&log](const QModelIndex& index) { log << QStringLiteral("index %1").arg(index.data().toString()); });
    QVERIFY(!host.Tree()->isExpanded(host.Area(0)));

    // When a node three levels deep becomes current
    host.box->SetCurrentIndex(host.Camera(1));

    // Then its ancestors are open, it is current and the box shows it; both signals came, in order
    QVERIFY(host.Tree()->isExpanded(host.Floor()));
    QVERIFY(host.Tree()->isExpanded(host.Area(0)));
    QVERIFY(host.Tree()->isExpanded(host.Site()));
    QCOMPARE(host.box->GetCurrentIndex(), host.Camera(1));
    QCOMPARE(Texts(*host.box), QStringList{QStringLiteral("Camera 2")});
    // The text after "from" is empty because no node was current before: an invalid index yields
    // empty data.
    QCOMPARE(log, (QStringList{QStringLiteral("changed Camera 2 from "), QStringLiteral("index Camera 2")}));
}

void tst_MultilevelComboBox::shouldBringTheTextInLineForTheCurrentNode()
{
    BoxHost host;
    host.box->SetCurrentIndex(host.Camera(0));
    // Changes only the box's own list and leaves the tree's current node alone. The next
    // SetCurrentIndex therefore names the node that is already current, and must still replace
    // "stale" without reporting a change.
    host.box->clear();
    host.box->addItem(QStringLiteral("stale"));
    QSignalSpy changed(host.box.data(), &CMultilevelComboBox::SignalCurrentChanged);

    host.box->SetCurrentIndex(host.Camera(0));

    QCOMPARE(Texts(*host.box), QStringList{QStringLiteral("Camera 1")});
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);
}

void tst_MultilevelComboBox::shouldEmptyTheBoxForAnInvalidIndex()
{
    BoxHost host;
    host.box->SetCurrentIndex(host.Camera(0));
    QCOMPARE(host.box->count(), 1);
    host.box->SetCurrentIndex(QModelIndex());
    QCOMPARE(host.box->count(), 0);
    QCOMPARE(host.box->currentText(), QString());
}

void tst_MultilevelComboBox::shouldIgnoreAnIndexOfAnotherModel()
{
    BoxHost host;
    QStandardItemModel other;
    FillDeviceTree(other);
    host.box->SetCurrentIndex(host.Camera(0));
    // This is Archive in an identical tree, so the index is valid and has a twin in the host's
    // model; only the model it belongs to tells them apart.
    host.box->SetCurrentIndex(other.index(1, 0));
    QCOMPARE(host.box->GetCurrentIndex(), host.Camera(0));
    QCOMPARE(host.box->currentText(), QStringLiteral("Camera 1"));
}

void tst_MultilevelComboBox::shouldAcceptANullModel()
{
    BoxHost host;
    host.box->SetCurrentIndex(host.Camera(0));
    QSignalSpy changed(host.box.data(), &CMultilevelComboBox::SignalCurrentChanged);

    host.box->SetModel(nullptr);

    QCOMPARE(host.box->LocationModel(), nullptr);
    QCOMPARE(host.box->count(), 0);
    QCOMPARE(host.box->GetCurrentIndex(), QModelIndex());
    // Without a model the request to open is ignored.
    host.box->showPopup();
    QVERIFY(host.Container()->isHidden());

    // A model again works as before
    QStandardItemModel model;
    // Attached before the filling so that the inserts are checked too; Fatal mode aborts on the
    // first broken model rule.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FillDeviceTree(model);
    host.box->SetModel(&model);
    host.box->SetCurrentIndex(model.index(1, 0));
    QCOMPARE(host.box->currentText(), QStringLiteral("Archive"));
    // The spy has run since before the null model, so the single signal is the pick of Archive;
    // dropping the old model and setting the new one add none.
    QCOMPARE(changed.size(), 1);
}

void tst_MultilevelComboBox::shouldFollowTheCurrentNodesText()
{
    BoxHost host;
    connect(&host.model, &QAbstractItemModel::dataChanged, host.box, &CMultilevelComboBox::OnDataChanged);
    host.box->SetCurrentIndex(host.Camera(0));

    // Editing a sibling sends the same signal but must leave the text alone; only the current
    // node's change may reach the box.
    host.model.setData(host.Camera(1), QStringLiteral("Gate"));
    QCOMPARE(host.box->currentText(), QStringLiteral("Camera 1"));
    host.model.setData(host.Camera(0), QStringLiteral("Lobby"));
    QCOMPARE(Texts(*host.box), QStringList{QStringLiteral("Lobby")});
}

void tst_MultilevelComboBox::shouldCloseOnArrowPressWithoutReopening()
{
    // Given the open pop-up
    BoxHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.box->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(host.Container()));
    QStyleOptionComboBox option;
    option.initFrom(host.box);
    const QRect arrow = host.box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow,
                                                          host.box);
    // The arrow's rectangle is in box coordinates, while the press goes to the native window, so
    // that Qt routes it through the open pop-up as it would a real one.
    const QPoint inWindow = host.box->mapTo(&host.window, arrow.center());

    // When the user presses the box's arrow (the press goes to the pop-up first)
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, inWindow);
    QCoreApplication::processEvents();

    // Then the pop-up closed and the press did not open it again
    QVERIFY(host.Container()->isHidden());
    // With this attribute Qt does not replay the closing press to the widget below, where it would
    // open the pop-up again.
    QVERIFY(host.Container()->testAttribute(Qt::WA_NoMouseReplay));

    // A press elsewhere outside closes it too
    host.box->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(host.Container()));
    // The pop-up spans x 20 to 219 in window terms, like the box, so x 380 lies outside both.
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, QPoint(380, 80));
    QVERIFY(host.Container()->isHidden());
}

void tst_MultilevelComboBox::shouldClearTheKeywordsWhenDestroyed()
{
    BoxHost host;
    host.box->showPopup();
    auto* line = host.Container()->findChild<CLocationViewWidget*>(QStringLiteral("CLocationViewWidget"));
    line->SetCurrentFilterText(QStringLiteral("Camera"));
    QCOMPARE(host.model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(),
             QStringList{QStringLiteral("Camera")});

    // Deletes the box while its keywords are still set; the model lives on in the host and can be
    // checked afterwards.
    delete host.box;

    QCOMPARE(host.model.headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(), QStringList());
}

QTEST_MAIN(tst_MultilevelComboBox)
#include "tst_MultilevelComboBox.moc"
