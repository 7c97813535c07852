/*
 * Checks how a CTableView starts, paints, hands a pixmap margin to its delegate and opens an
 * editor on a press. Each `_data` function fills a table, and Qt Test runs the test of the same
 * name once for each of its rows, with a new model and view each time. Painting and pressing need
 * a shown window, so those tests wait for exposure before they grab pixels or send mouse events.
 * Results are read through the public view API, such as indexWidget() for an open editor.
 */
#include "itemviews/TableView.h"

#include "ItemModelFill.h"
#include "PlatformNoise.h"
#include "itemviews/MoreRightPixmapDelegate.h"
#include "itemviews/TableDelegate.h"
#include "itemviews/TreeView.h"

#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QStyledItemDelegate>

#include <functional>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The tree model's item flags, as an int.
constexpr int kItemFlagsRole = Qt::UserRole - 1;
const QColor kGridProbe(255, 0, 0);

// Shows the pixmap margin that the view set.
class MarginProbeDelegate : public CTableDelegate
{
public:
    using CTableDelegate::CTableDelegate;
    int Margin() const { return m_nPixmapMargin; }
};

// A table whose role 255 is stored apart from the flags that Qt reads (a standard item keeps its
// own flags under that role).
class FlagsModel : public QStandardItemModel
{
public:
    static constexpr int kStoredFlagsRole = Qt::UserRole + 1;
    bool qtEditable = true;

    // Redirects a read of role 255 to role 257 and passes other roles through. Writes are not
    // redirected, so a test has to store the flags under kStoredFlagsRole itself. A cell with
    // nothing stored there answers role 255 with an invalid QVariant.
    QVariant data(const QModelIndex& index, int role) const override
    {
        return QStandardItemModel::data(index, role == kItemFlagsRole ? kStoredFlagsRole : role);
    }

    // Keeps the item's own flags and replaces only the editable bit. Role 255 and flags() can
    // therefore disagree about the same cell, which lets a test vary one without the other.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QStandardItemModel::flags(index);
        flags.setFlag(Qt::ItemIsEditable, qtEditable);
        return flags;
    }
};

// Scans row by row and stops at the first exact match. A blended shade of the colour does not
// count, and an empty image gives false.
bool HasPixel(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

} // namespace

using ViewFactory = std::function<CAbstractItemView*()>;
// QTest::addColumn and QFETCH carry values in a QVariant, which needs the type declared. The
// tables hold factories because a widget cannot be copied into a row.
Q_DECLARE_METATYPE(ViewFactory)
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_TableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldStartAsFlatTable();
    void shouldPaintNoGridLine_data();
    void shouldPaintNoGridLine();
    void shouldSetPixmapMarginOfTableDelegateOnly();
    void shouldOpenEditorOnSinglePressOfFlaggedCellOnly_data();
    void shouldOpenEditorOnSinglePressOfFlaggedCellOnly();
};

void tst_TableView::initTestCase()
{
    DropPlatformNoise();
}

void tst_TableView::shouldStartAsFlatTable()
{
    CTableView view;
    QVERIFY(qobject_cast<CMoreRightPixmapDelegate*>(view.itemDelegate()));
    QCOMPARE(view.itemDelegate()->parent(), &view);
    QCOMPARE(view.indentation(), 0);
    QVERIFY(!view.rootIsDecorated());
    QVERIFY(view.alternatingRowColors());
    QVERIFY(!view.expandsOnDoubleClick());
}

void tst_TableView::shouldPaintNoGridLine_data()
{
    QTest::addColumn<ViewFactory>("make");
    QTest::addColumn<bool>("gridLine");

    QTest::newRow("the base draws it") << ViewFactory([] { return new CAbstractItemView; }) << true;
    QTest::newRow("table view") << ViewFactory([] { return new CTableView; }) << false;
    QTest::newRow("tree view") << ViewFactory([] { return new CTreeView; }) << false;
}

void tst_TableView::shouldPaintNoGridLine()
{
    QFETCH(ViewFactory, make);
    QFETCH(bool, gridLine);

    // Given a shown view whose grid line would be pure red
    QStandardItemModel model;
    ItemModelFill::Flat(model, 3, 2);
    // Declared after the model, so the view is destroyed first and never outlives the model it
    // shows.
    const std::unique_ptr<CAbstractItemView> view(make());
    view->SetGridLineColor(kGridProbe);
    view->setModel(&model);
    view->resize(200, 150);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));

    // When it paints, then the rows have a grid line only on the base
    QCOMPARE(HasPixel(view->viewport()->grab().toImage(), kGridProbe), gridLine);
}

void tst_TableView::shouldSetPixmapMarginOfTableDelegateOnly()
{
    CTableView view;
    // setItemDelegate() does not take ownership. The view as parent keeps the probe alive after it
    // is replaced, so its margin can still be read at the end.
    auto* probe = new MarginProbeDelegate(&view);
    view.setItemDelegate(probe);
    view.SetPixmapMargin(9);
    QCOMPARE(probe->Margin(), 9);

    // Another delegate is left alone
    auto* plain = new QStyledItemDelegate(&view);
    view.setItemDelegate(plain);
    // A value other than 9 is needed here: the probe still reading 9 shows that a delegate no
    // longer in use gets no update.
    view.SetPixmapMargin(2);
    QCOMPARE(probe->Margin(), 9);
    QCOMPARE(view.itemDelegate(), plain);
}

void tst_TableView::shouldOpenEditorOnSinglePressOfFlaggedCellOnly_data()
{
    QTest::addColumn<QVariant>("flags");
    QTest::addColumn<bool>("qtEditable");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClickEditing");
    QTest::addColumn<bool>("opens");

    const int editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    // 57: the tree model's default, not editable.
    const int fallback = 57;
    QTest::newRow("editable flags") << QVariant(editable) << true << Qt::LeftButton << true << true;
    QTest::newRow("default flags") << QVariant(fallback) << true << Qt::LeftButton << true << false;
    QTest::newRow("no flags role") << QVariant() << true << Qt::LeftButton << true << false;
    QTest::newRow("right press") << QVariant(editable) << true << Qt::RightButton << true << false;
    // Role 255 says editable while flags() denies it, and the editor has to stay closed: both
    // sources must agree.
    QTest::newRow("cell that Qt may not edit") << QVariant(editable) << false << Qt::LeftButton << true << false;
    // Same cell and button as the first row, but without the DoubleClicked trigger. The single
    // press opens an editor only while double-click editing is on.
    QTest::newRow("double-click editing off") << QVariant(editable) << true << Qt::LeftButton << false << false;
}

void tst_TableView::shouldOpenEditorOnSinglePressOfFlaggedCellOnly()
{
    QFETCH(QVariant, flags);
    QFETCH(bool, qtEditable);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClickEditing);
    QFETCH(bool, opens);

    // Given a shown table whose cell (1, 1) carries the flags
    FlagsModel model;
    ItemModelFill::Flat(model, 3, 2);
    model.qtEditable = qtEditable;
    QStandardItem* item = model.item(1, 1);
    // For the "no flags role" row this stores an invalid QVariant, so the view reads no flags at
    // all from role 255.
    item->setData(flags, FlagsModel::kStoredFlagsRole);
    CTableView view;
    view.setModel(&model);
    view.setEditTriggers(doubleClickEditing ? QAbstractItemView::DoubleClicked : QAbstractItemView::NoEditTriggers);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex index = item->index();
    // Taken after the window is exposed, when the layout is settled. The position is in viewport
    // coordinates, which is why the events go to the viewport and not to the view.
    const QPoint centre = view.visualRect(index).center();

    // When the user presses it once
    QTest::mousePress(view.viewport(), button, {}, centre);
    QTest::mouseRelease(view.viewport(), button, {}, centre);

    // Then its editor is open only when the cell is flagged editable
    QCOMPARE(view.indexWidget(index) != nullptr, opens);
    if (opens)
        QCOMPARE(QApplication::focusWidget(), view.indexWidget(index));
    // A press on a cell without flags only selects it
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(2, 0)).center());
    // Only cell (1, 1) was given flags, so this cell acts as the unflagged case in each run, even
    // when an editor was open before the press.
    QVERIFY(!view.indexWidget(model.index(2, 0)));
    QCOMPARE(view.currentIndex(), model.index(2, 0));
}

QTEST_MAIN(tst_TableView)
#include "tst_TableView.moc"
