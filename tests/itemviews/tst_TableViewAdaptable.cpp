#include "itemviews/TableViewAdaptable.h"

#include "ItemModelFill.h"
#include "PlatformNoise.h"
#include "itemviews/AbstractItemViewDelegateAdaptable.h"
#include "itemviews/MoreRightPixmapDelegateAdaptable.h"
#include "itemviews/TreeViewAdaptable.h"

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
class MarginProbeDelegate : public CTableDelegateAdaptable
{
public:
    using CTableDelegateAdaptable::CTableDelegateAdaptable;
    int Margin() const { return m_nPixmapMargin; }
};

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

using ViewFactory = std::function<CAbstractItemViewAdaptable*()>;
Q_DECLARE_METATYPE(ViewFactory)
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_TableViewAdaptable : public QObject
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

void tst_TableViewAdaptable::initTestCase()
{
    DropPlatformNoise();
}

void tst_TableViewAdaptable::shouldStartAsFlatTable()
{
    CTableViewAdaptable view;
    QVERIFY(qobject_cast<CMoreRightPixmapDelegateAdaptable*>(view.itemDelegate()));
    QCOMPARE(view.itemDelegate()->parent(), &view);
    QCOMPARE(view.indentation(), 0);
    QVERIFY(!view.rootIsDecorated());
    QVERIFY(view.alternatingRowColors());
    QVERIFY(!view.expandsOnDoubleClick());
    // The view's own default option
    view.setIconSize(QSize(33, 33));
    QCOMPARE(view.GetViewOptions().decorationSize, QSize(33, 33));
}

void tst_TableViewAdaptable::shouldPaintNoGridLine_data()
{
    QTest::addColumn<ViewFactory>("make");
    QTest::addColumn<bool>("gridLine");

    QTest::newRow("the base draws it") << ViewFactory([] { return new CAbstractItemViewAdaptable; }) << true;
    QTest::newRow("table view") << ViewFactory([] { return new CTableViewAdaptable; }) << false;
    QTest::newRow("tree view") << ViewFactory([] { return new CTreeViewAdaptable; }) << false;
}

void tst_TableViewAdaptable::shouldPaintNoGridLine()
{
    QFETCH(ViewFactory, make);
    QFETCH(bool, gridLine);

    // Given a shown view with a plain Adaptable delegate, whose grid line would be pure red
    QStandardItemModel model;
    ItemModelFill::Flat(model, 3, 2);
    const std::unique_ptr<CAbstractItemViewAdaptable> view(make());
    view->setItemDelegate(new CAbstractItemViewDelegateAdaptable(view.get()));
    view->SetGridLineColor(kGridProbe);
    view->setModel(&model);
    view->resize(200, 150);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));

    // When it paints, then the rows have a grid line only on the base
    QCOMPARE(HasPixel(view->viewport()->grab().toImage(), kGridProbe), gridLine);
}

void tst_TableViewAdaptable::shouldSetPixmapMarginOfTableDelegateOnly()
{
    CTableViewAdaptable view;
    auto* probe = new MarginProbeDelegate(&view);
    view.setItemDelegate(probe);
    view.SetPixmapMargin(9);
    QCOMPARE(probe->Margin(), 9);

    // Another delegate is left alone
    auto* plain = new QStyledItemDelegate(&view);
    view.setItemDelegate(plain);
    view.SetPixmapMargin(2);
    QCOMPARE(probe->Margin(), 9);
    QCOMPARE(view.itemDelegate(), plain);
}

void tst_TableViewAdaptable::shouldOpenEditorOnSinglePressOfFlaggedCellOnly_data()
{
    QTest::addColumn<QVariant>("flags");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");

    const int editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    QTest::newRow("editable flags") << QVariant(editable) << Qt::LeftButton << true;
    // 57: the tree model's default, not editable.
    QTest::newRow("default flags") << QVariant(57) << Qt::LeftButton << false;
    QTest::newRow("no flags role") << QVariant() << Qt::LeftButton << false;
    QTest::newRow("right press") << QVariant(editable) << Qt::RightButton << false;
}

void tst_TableViewAdaptable::shouldOpenEditorOnSinglePressOfFlaggedCellOnly()
{
    QFETCH(QVariant, flags);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);

    // Given a shown table whose cell (1, 1) carries the flags in role 255
    QStandardItemModel model;
    ItemModelFill::Flat(model, 3, 2);
    CTableViewAdaptable view;
    view.setItemDelegate(new CAbstractItemViewDelegateAdaptable(&view));
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex index = model.index(1, 1);
    // A standard item keeps its own flags apart from role 255.
    model.setData(index, flags, kItemFlagsRole);
    const QPoint centre = view.visualRect(index).center();

    // When the user presses it once
    QTest::mousePress(view.viewport(), button, {}, centre);
    QTest::mouseRelease(view.viewport(), button, {}, centre);

    // Then its editor is open only when the cell is flagged editable
    QCOMPARE(view.indexWidget(index) != nullptr, opens);
    // A press on a cell without flags only selects it
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(2, 0)).center());
    QVERIFY(!view.indexWidget(model.index(2, 0)));
    QCOMPARE(view.currentIndex(), model.index(2, 0));
}

QTEST_MAIN(tst_TableViewAdaptable)
#include "tst_TableViewAdaptable.moc"
