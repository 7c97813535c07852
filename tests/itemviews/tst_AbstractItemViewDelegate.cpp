/*
 * Checks what the item view delegate paints, which tip it shows on a help event, and what role it
 * answers for a mouse event when a subclass has no hit test of its own. Painting is checked by
 * reading pixels back from an image, while the tip and mouse tests use a one-row list view
 * together with real tool tip windows. The reading direction and the visible tip are state shared
 * by the whole process, so the cleanup after each test resets both before the next one starts.
 */
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/DelegateHitTest_p.h"
#include "itemviews/StyleOptionViewItemV5.h"
#include "Widgets/ArbaricSetting.h"

#include "HitTestDelegate.h"
#include "PlatformNoise.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// A delegate of the family that answers no hit test of its own.
class SilentDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT

public:
    using CAbstractItemViewDelegate::CAbstractItemViewDelegate;
};

// The point size and family of the tip font the reading direction measures with.
constexpr int kTipFontPointSize = 13;

// Finds the tip by class name because Qt keeps its tip label class private. The visibility check
// matters since a hidden label can still be among the top-level widgets. Returns null when no tip
// is on screen.
QWidget* ShownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// A shown list of one row whose item data the test sets.
struct ShownCell
{
    ShownCell()
        : view(new QListView)
    {
        model.appendRow(new QStandardItem);
        view->setModel(&model);
        view->resize(200, 100);
    }

    // Waits until the window system has exposed the view and returns false on a timeout, so
    // callers wrap it in QVERIFY.
    bool Show()
    {
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }

    QModelIndex Index() const { return model.index(0, 0); }
    // The rectangle comes from visualRect and is therefore in viewport coordinates, which is why
    // the tests map its points to the screen through the viewport and not through the view.
    QStyleOptionViewItem Option() const
    {
        QStyleOptionViewItem option;
        option.initFrom(view.get());
        option.rect = view->visualRect(Index());
        return option;
    }

    QStandardItemModel model;
    // Declared after the model so that it is destroyed first, while the model it displays still
    // exists.
    std::unique_ptr<QListView> view;
};

} // namespace

class tst_AbstractItemViewDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldDrawTheGridLineAlongTheBottom_data();
    void shouldDrawTheGridLineAlongTheBottom();
    void shouldMakeAVersionFiveOption();
    void shouldShowTheToolTipOrDisplayText_data();
    void shouldShowTheToolTipOrDisplayText();
    void shouldRefuseANullEventOrView();
    void shouldShiftTheTipLeftByItsWidthReadingRightToLeft();
    void shouldAnswerNoneRoleWithoutOwnHitTest_data();
    void shouldAnswerNoneRoleWithoutOwnHitTest();
};

void tst_AbstractItemViewDelegate::initTestCase()
{
    DropPlatformNoise();
}

void tst_AbstractItemViewDelegate::cleanup()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    QToolTip::hideText();
    // Polls because hideText hides the label after a short delay; a tip left over here would be
    // found by the next test.
    QTRY_VERIFY(!ShownTip());
}

void tst_AbstractItemViewDelegate::shouldDrawTheGridLineAlongTheBottom_data()
{
    QTest::addColumn<bool>("showGrid");
    QTest::addColumn<QColor>("colour");

    // An invalid colour means that the test leaves the option's gridColor alone and expects its
    // default.
    QTest::newRow("default colour") << true << QColor();
    QTest::newRow("own colour") << true << QColor(10, 120, 200);
    QTest::newRow("grid off") << false << QColor(10, 120, 200);
}

void tst_AbstractItemViewDelegate::shouldDrawTheGridLineAlongTheBottom()
{
    QFETCH(bool, showGrid);
    QFETCH(QColor, colour);
    CAbstractItemViewDelegate delegate;
    CStyleOptionViewItemV5 option;
    option.rect = QRect(10, 5, 80, 20);
    option.showGrid = showGrid;
    if (colour.isValid())
        option.gridColor = colour;
    const QColor line = colour.isValid() ? colour : QColor(214, 214, 214);
    // Larger than the option's rectangle on every side, so that a line running past its ends would
    // show up on the white margin.
    QImage image(100, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);

    {
        // The enclosing block ends the painter before the pixels are read below.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        delegate.PaintOther(&painter, option, QModelIndex());
        // The painter comes back as it was given
        QCOMPARE(painter.pen().color(), QColor(Qt::black));
    }

    // QRect counts its last pixel as inside: top 5 and height 20 give bottom 24, left 10 and width
    // 80 give right 89. The line is thus expected at x 10 to 89 in row 24, with rows 23 and 25
    // still white.
    const int bottom = option.rect.bottom();
    for (int x = 0; x < image.width(); ++x) {
        const bool onLine = showGrid && x >= option.rect.left() && x <= option.rect.right();
        QCOMPARE(image.pixelColor(x, bottom), onLine ? line : QColor(Qt::white));
        QCOMPARE(image.pixelColor(x, bottom - 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(x, bottom + 1), QColor(Qt::white));
    }
    // No painter paints nothing and does not crash
    delegate.PaintOther(nullptr, option, QModelIndex());
}

void tst_AbstractItemViewDelegate::shouldMakeAVersionFiveOption()
{
    QStyleOptionViewItem plain;
    plain.rect = QRect(1, 2, 3, 4);

    const CStyleOptionViewItemV5 option(plain);

    QCOMPARE(option.version, 5);
    QCOMPARE(option.type, int(QStyleOption::SO_ViewItem));
    QCOMPARE(option.rect, plain.rect);
    QCOMPARE(option.showGrid, true);
    QCOMPARE(option.gridColor, QColor(214, 214, 214, 255));
}

void tst_AbstractItemViewDelegate::shouldShowTheToolTipOrDisplayText_data()
{
    QTest::addColumn<QVariant>("toolTip");
    QTest::addColumn<QVariant>("display");
    QTest::addColumn<QString>("shown");

    QTest::newRow("tool tip") << QVariant(QStringLiteral("tip")) << QVariant(QStringLiteral("text")) << "tip";
    QTest::newRow("display text") << QVariant() << QVariant(QStringLiteral("text")) << "text";
    QTest::newRow("number as text") << QVariant() << QVariant(42) << "42";
    // A pixmap has no text form, so the empty expected string stands for no tip at all.
    QTest::newRow("display not text") << QVariant() << QVariant(QPixmap(4, 4)) << QString();
}

void tst_AbstractItemViewDelegate::shouldShowTheToolTipOrDisplayText()
{
    QFETCH(QVariant, toolTip);
    QFETCH(QVariant, display);
    QFETCH(QString, shown);
    ShownCell cell;
    cell.model.item(0)->setData(toolTip, Qt::ToolTipRole);
    cell.model.item(0)->setData(display, Qt::DisplayRole);
    QVERIFY(cell.Show());
    CAbstractItemViewDelegate delegate;
    const QPoint pos = cell.Option().rect.center();
    QCursor::setPos(cell.view->viewport()->mapToGlobal(pos));
    QHelpEvent event(QEvent::ToolTip, pos, cell.view->viewport()->mapToGlobal(pos));

    // The event counts as handled in every row, even in the one where no tip appears.
    QVERIFY(delegate.helpEvent(&event, cell.view.get(), cell.Option(), cell.Index()));

    if (shown.isEmpty()) {
        QVERIFY(!ShownTip());
    } else {
        QTRY_VERIFY(ShownTip());
        QCOMPARE(QToolTip::text(), shown);
    }
}

// Each call spoils one argument only and keeps the option and index valid, so a refusal can only
// come from the null event or the null view.
void tst_AbstractItemViewDelegate::shouldRefuseANullEventOrView()
{
    ShownCell cell;
    CAbstractItemViewDelegate delegate;
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));

    QVERIFY(!delegate.helpEvent(nullptr, cell.view.get(), cell.Option(), cell.Index()));
    QVERIFY(!delegate.helpEvent(&event, nullptr, cell.Option(), cell.Index()));
    QVERIFY(!ShownTip());
}

// Sends the same event once per reading direction and compares where the two tips land. Any fixed
// offset from the cursor cancels out in the difference, leaving only the text width horizontally
// and nothing vertically.
void tst_AbstractItemViewDelegate::shouldShiftTheTipLeftByItsWidthReadingRightToLeft()
{
    const QString text = QStringLiteral("A tip of some width");
    ShownCell cell;
    cell.model.item(0)->setToolTip(text);
    QVERIFY(cell.Show());
    CAbstractItemViewDelegate delegate;
    const QPoint pos = cell.Option().rect.center();
    const QPoint global = cell.view->viewport()->mapToGlobal(pos);
    QHelpEvent event(QEvent::ToolTip, pos, global);
    // Far from the screen's edges, where the tip is not pushed back on screen
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    QVERIFY(delegate.helpEvent(&event, cell.view.get(), cell.Option(), cell.Index()));
    QTRY_VERIFY(ShownTip());
    const QPoint leftToRight = ShownTip()->pos();
    // The first tip has to be gone before the second call, or ShownTip could return it at its old
    // position.
    QToolTip::hideText();
    QTRY_VERIFY(!ShownTip());

    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    QVERIFY(delegate.helpEvent(&event, cell.view.get(), cell.Option(), cell.Index()));

    QTRY_VERIFY(ShownTip());
    // The expected shift is measured here with its own font, so family and point size have to
    // match those the delegate measures with.
    QFont font;
    font.setFamily(QStringLiteral("SegoeUI"));
    font.setPointSize(kTipFontPointSize);
    QCOMPARE(leftToRight - ShownTip()->pos(), QPoint(QFontMetrics(font).horizontalAdvance(text), 0));
}

void tst_AbstractItemViewDelegate::shouldAnswerNoneRoleWithoutOwnHitTest_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<int>("role");

    QTest::newRow("derived without its own slot") << "silent" << int(NoneRole);
    QTest::newRow("plain Qt delegate") << "plain" << int(NoneRole);
    QTest::newRow("derived with its own slot") << "hit testing" << int(RightPixmap1Role);
}

void tst_AbstractItemViewDelegate::shouldAnswerNoneRoleWithoutOwnHitTest()
{
    QFETCH(QString, delegate);
    QFETCH(int, role);
    ShownCell cell;
    QAbstractItemDelegate* itemDelegate = nullptr;
    if (delegate == QLatin1String("silent"))
        itemDelegate = new SilentDelegate(cell.view.get());
    else if (delegate == QLatin1String("plain"))
        itemDelegate = new QStyledItemDelegate(cell.view.get());
    else
        itemDelegate = new HitTestDelegate(cell.view.get());
    // The view does not take ownership of a delegate set on it; each one is freed as a child of
    // the view instead.
    cell.view->setItemDelegate(itemDelegate);
    const QStyleOptionViewItem option = cell.Option();
    // Over the first right-hand part of the cell
    const QPoint pos = HitTestDelegate::FirstPart(option.rect).center();
    // All three rows click the same spot, one where HitTestDelegate answers RightPixmap1Role, so
    // NoneRole in the other two comes from the delegate and not from a missed position.
    QMouseEvent event(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);

    // The delegate is not passed in, so it must already be installed on the view.
    QCOMPARE(int(CallOnMouseEvent<CAbstractItemViewDelegate>(&event, cell.view.get(), option, cell.Index())), role);

    // The base slot answers a call by name, preset to another role
    if (delegate == QLatin1String("silent")) {
        CItemDataRole answer = ButtonTextRole;
        // Only a direct call can hand back a return value. The types are matched by name against
        // the slot's signature, and invokeMethod returns false when nothing matches.
        QVERIFY(QMetaObject::invokeMethod(itemDelegate, "OnMouseEvent", Qt::DirectConnection,
                                          Q_RETURN_ARG(TalvoGUIToolkit::CItemDataRole, answer),
                                          Q_ARG(QMouseEvent*, &event), Q_ARG(QAbstractItemView*, cell.view.get()),
                                          Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, cell.Index())));
        QCOMPARE(answer, NoneRole);
    }
}

QTEST_MAIN(tst_AbstractItemViewDelegate)

#include "tst_AbstractItemViewDelegate.moc"
