/*
 * Drives table, more-pixmap and tree delegates inside a real item view and checks where cell parts
 * lie, what gets painted, and how hover, tool tips and clicks are answered. A typical test fills
 * one item with role values, then either paints its cell into an image and examines the pixels, or
 * sends events to the viewport. NormalFamily hands the concrete types to templated helpers that
 * carry the checks for layout, tags, tool tips and null arguments. Expected positions follow
 * QRect, whose right() is left + width - 1, so a 200 px cell starting at 0 ends at 199.
 */
#include "itemviews/TableDelegate.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/MoreRightPixmapDelegate.h"
#include "itemviews/TreeViewWithRightPixmapDelegate.h"
#include "Widgets/ArbaricSetting.h"
#include "controls/ProgressBar.h"

#include "DelegateProbe.h"
#include "PlatformNoise.h"

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionProgressBar>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace TalvoGUIToolkit;

using namespace DelegateGeometryRows;

namespace {

// QStandardItem keeps its own flags under this role, so a value stored here on a standard item
// also becomes what its flags() returns.
constexpr int kTreeFlagsRole = Qt::UserRole - 1;

// Type bundle given as template argument to MakeProbe and the Check helpers, so one set of checks
// can run against this family. A failing QVERIFY in Hide() is recorded but leaves only Hide(); the
// caller carries on.
struct NormalFamily
{
    using View = CAbstractItemView;
    using Table = CTableDelegate;
    using More = CMoreRightPixmapDelegate;
    using Tree = CTreeViewWithRightPixmapDelegate;
    // The normal family hides no role.
    static void Hide(CTableDelegate*, const Roles& roles) { QVERIFY(roles.isEmpty()); }
};

using Shown = ShownView<CAbstractItemView>;

// The leftmost column of the image with a dark pixel in the rows of rect; -1 when none.
int FirstDarkColumn(const QImage& image, const QRect& rect)
{
    // Columns form the outer loop, so the first hit has the smallest x whatever its row. The rect
    // must lie inside the image, because pixelColor() is undefined outside it.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be under half: white, the pure red pixmap and the (200, 220,
            // 60) background are passed over, black glyph strokes are found. Faint antialiased
            // edges do not count either.
            if (c.red() < 128 && c.green() < 128 && c.blue() < 128)
                return x;
        }
    }
    // An empty rect ends here as well, since its right() is below its left() and the loop does not
    // start.
    return -1;
}

} // namespace

// QTest runs the private slots by name: a slot ending in _data fills the rows for the slot without
// that ending, so both must be renamed together.
class tst_TableDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldLayOutAndHitTestTheCellParts_data();
    void shouldLayOutAndHitTestTheCellParts();
    void shouldKeepRightPixmapsInsideTheViewport();
    void shouldPaintProgressOnlyAsABar();
    void shouldPaintPixmapsWhereAndWhenShown_data();
    void shouldPaintPixmapsWhereAndWhenShown();
    void shouldPlaceTheTag_data();
    void shouldPlaceTheTag();
    void shouldFillTheTextBackground();
    void shouldDrawTheElidedTextBesideTheFirstPixmap_data();
    void shouldDrawTheElidedTextBesideTheFirstPixmap();
    void shouldShowTheHandOverClickableCells_data();
    void shouldShowTheHandOverClickableCells();
    void shouldShowPixmapToolTipsOrFallThrough_data();
    void shouldShowPixmapToolTipsOrFallThrough();
    void shouldReportAClickOnTheDrawnPixmap_data();
    void shouldReportAClickOnTheDrawnPixmap();
    void shouldAnswerNoneForNullArguments();
};

// Runs once, ahead of the first test, so its effect covers the whole run.
void tst_TableDelegate::initTestCase()
{
    DropPlatformNoise();
}

// Runs after each test row, also after a failed one. The reading direction is held by a singleton
// and the tool tip is shared by the application, so what one row leaves behind would otherwise
// reach the next.
void tst_TableDelegate::cleanup()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    QToolTip::hideText();
    // The tip may stay up for a moment after hideText(), hence the polling check instead of a
    // plain one.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_TableDelegate::shouldLayOutAndHitTestTheCellParts_data()
{
    AddPartsRows(Normal);
}

void tst_TableDelegate::shouldLayOutAndHitTestTheCellParts()
{
    CheckPartsRow<NormalFamily>();
}

void tst_TableDelegate::shouldKeepRightPixmapsInsideTheViewport()
{
    // Given a cell wider than the viewport of the view it is painted for
    Shown shown(600);
    // The view is made narrower than the 600 px asked for above, so the cell runs on past the
    // viewport's right edge.
    shown.view->resize(300, 150);
    QVERIFY(shown.Show());
    auto* delegate = new Probe<CTableDelegate>(shown.view.get());
    Fill(shown.Item(), RoleData{{RightPixmap1Role, Pix()}, {PixmapAlignmentRole, uint(Qt::AlignRight)}});
    QStyleOptionViewItem option = shown.Option();
    const int viewportRight = shown.view->viewport()->rect().right();
    // Guards the premise: if the cell fitted, the viewport's edge and the cell's edge would no
    // longer give two different answers below.
    QVERIFY(option.rect.right() > viewportRight);

    // Then the pixmap ends one margin inside the viewport
    const QRect rect = delegate->GetItemPixmapRect(RightPixmap1Role, option, shown.Index(), Qt::AlignRight);
    // With a viewport whose right() is 299, for example, the pixmap starts at 299 - 4 - 16 = 279
    // and covers columns 279 to 294.
    QCOMPARE(rect.left(), viewportRight - 4 - kPixmapSide);

    // And an option that is not a view item's keeps the cell's edge
    option.type = QStyleOption::SO_Default;
    // The C++ object is still a QStyleOptionViewItem, but qstyleoption_cast goes by the type field
    // and now rejects it. The position is then counted from the cell's own right edge, beyond the
    // viewport.
    QCOMPARE(delegate->GetItemPixmapRect(RightPixmap1Role, option, shown.Index(), Qt::AlignRight).left(),
             option.rect.right() - 4 - kPixmapSide);
}

void tst_TableDelegate::shouldPaintProgressOnlyAsABar()
{
    // Given a progress cell with a display text
    Shown shown;
    auto* delegate = new CTableDelegate(shown.view.get());
    shown.Item()->setData(45, ProgressRole);
    // The text is set in order to be ignored: if it were painted too, the image would differ from
    // the bar alone.
    shown.Item()->setText(QStringLiteral("display text"));
    QStyleOptionViewItem option = shown.Option();
    option.rect = QRect(10, 5, 200, 30);

    // When it is painted
    const QImage painted = Painted(*delegate, option, shown.Index(), QSize(240, 50));

    // Then it is exactly the bar, inset 2 px, with "45%"
    auto* bar = shown.view->findChild<CProgressBar*>();
    QVERIFY(bar);
    // The bar lends its style and palette to the painting and must stay hidden, or it would appear
    // in the view as a widget of its own.
    QVERIFY(bar->isHidden());
    QStyleOptionProgressBar barOption;
    barOption.initFrom(bar);
    // initFrom() copies the general widget state without the orientation, so the horizontal flag
    // is added by hand.
    barOption.state |= QStyle::State_Horizontal;
    // The cell (10, 5, 200, 30) less 2 px on each side: 10 + 2, 5 + 2, 200 - 4 and 30 - 4.
    barOption.rect = QRect(12, 7, 196, 26);
    barOption.minimum = 0;
    barOption.maximum = 100;
    barOption.progress = 45;
    barOption.text = QStringLiteral("45%");
    barOption.textAlignment = Qt::AlignCenter;
    barOption.textVisible = true;
    // QImage comparison also requires equal size and format, so both must match the image that
    // Painted() returns, as must the white ground.
    QImage expected(painted.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        bar->style()->drawControl(QStyle::CE_ProgressBar, &barOption, &painter, bar);
    }
    QCOMPARE(painted, expected);
    // Reached only when the comparison passed. The result of save() is not looked at, so a folder
    // that cannot be written does not fail the test.
    painted.save(QDir::temp().filePath(QStringLiteral("tst_TableDelegate-progress.png")));
}

void tst_TableDelegate::shouldPaintPixmapsWhereAndWhenShown_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<int>("width");
    QTest::addColumn<RoleData>("data");
    QTest::addColumn<bool>("mouseOver");
    QTest::addColumn<bool>("disabled");
    // Where the red pixmap is drawn (its top-left corner), or (-1, -1) for nowhere.
    QTest::addColumn<QPoint>("drawnAt");

    const QVariant red = Pix();
    // Blue stands for the neighbouring pixmaps. The test counts pure red pixels, so a neighbour
    // influences the layout without entering the count.
    const QVariant blue = Filled(Qt::blue);
    const RoleData firstBesideMore{{RightPixmap1Role, red}, {MoreRightPixmap1Role, blue}};
    const QPoint nowhere(-1, -1);

    // A 16 px pixmap centred in the 24 px cell leaves (24 - 16) / 2 = 4 px above it; the other 4
    // is the left margin.
    QTest::newRow("table: first at its place") << "table" << 200 << RoleData{{RightPixmap1Role, red}} << false
                                               << false << QPoint(4, 4);
    QTest::newRow("table: not in a disabled view")
        << "table" << 200 << RoleData{{RightPixmap1Role, red}} << false << true << nowhere;
    // The option carries the mouse-over state while the item asks for the selected state, so a
    // state other than the one asked for must not bring the pixmap up.
    QTest::newRow("table: not without the state asked for")
        << "table" << 200 << RoleData{{RightPixmap1Role, red}, {PixmapShowStateRole, uint(QStyle::State_Selected)}}
        << true << false << nowhere;
    // Counted from the right: 199 - 34 = 165. From y = 8 the 16 rows end at 23, the last row of
    // the cell.
    QTest::newRow("more: square at 165 of 200") << "more" << 200 << firstBesideMore << false << false
                                                << QPoint(165, 8);
    // Here the pixmap covers columns 159 to 174 although the cell ends at 169.
    QTest::newRow("more: square at 159 of 170") << "more" << 170 << firstBesideMore << false << false
                                                << QPoint(159, 8);
    // In a cell this narrow the first pixmap keeps its ordinary place at the left margin, even
    // with a more pixmap beside it.
    QTest::newRow("more: normal place in 150") << "more" << 150 << firstBesideMore << false << false
                                               << QPoint(4, 4);
    QTest::newRow("more: third more under the mouse")
        << "more" << 200 << RoleData{{MoreRightPixmap3Role, red}} << true << false << QPoint(178, 4);
    QTest::newRow("more: third more not without the mouse")
        << "more" << 200 << RoleData{{MoreRightPixmap3Role, red}} << false << false << nowhere;
    // The first more pixmap covers columns 4 to 19, and the next starts one margin after that
    // right(): 19 + 4 = 23.
    QTest::newRow("more: second more") << "more" << 200
                                       << RoleData{{MoreRightPixmap1Role, blue}, {MoreRightPixmap2Role, red}}
                                       << false << false << QPoint(23, 4);
    // From the right edge: 199 - 4 - 16 = 179.
    QTest::newRow("tree: under the mouse at the right")
        << "tree" << 200 << RoleData{{RightPixmap1Role, red}} << true << false << QPoint(179, 4);
    QTest::newRow("tree: not without the mouse") << "tree" << 200 << RoleData{{RightPixmap1Role, red}} << false
                                                 << false << nowhere;
}

void tst_TableDelegate::shouldPaintPixmapsWhereAndWhenShown()
{
    QFETCH(QString, delegate);
    QFETCH(int, width);
    QFETCH(RoleData, data);
    QFETCH(bool, mouseOver);
    QFETCH(bool, disabled);
    QFETCH(QPoint, drawnAt);
    // Given a cell of a view, painted at the top left of an image
    Shown shown(400);
    QVERIFY(shown.Show());
    shown.view->setDisabled(disabled);
    CTableDelegate* itemDelegate = MakeProbe<NormalFamily>(delegate, shown.view.get()).delegate;
    Fill(shown.Item(), data);
    // Without its text the cell has no glyphs that could cover red pixels and lower the count.
    shown.Item()->setText(QString());
    QStyleOptionViewItem option = shown.Option();
    // The rect replaces the one from the view, so positions count from 0 and the width is the
    // row's, while the view keeps its 400 px.
    option.rect = QRect(0, 0, width, kCellHeight);
    if (mouseOver)
        option.state |= QStyle::State_MouseOver;

    // When it is painted, wider than the cell: the square of a 170 px cell passes its right edge
    const QImage image = Painted(*itemDelegate, option, shown.Index(), QSize(200, kCellHeight));

    // Then the red pixmap is where it belongs and nowhere else
    int redPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            redPixels += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    }
    // Leaving here also keeps the pixel lookups below away from (-1, -1), which lies outside the
    // image.
    if (drawnAt == QPoint(-1, -1)) {
        QCOMPARE(redPixels, 0);
        return;
    }
    // A clipped, scaled or repeated copy would change the count of 16 * 16 = 256, and a shifted
    // one would miss at least one of the two opposite corners.
    QCOMPARE(redPixels, kPixmapSide * kPixmapSide);
    QCOMPARE(image.pixelColor(drawnAt), QColor(Qt::red));
    QCOMPARE(image.pixelColor(drawnAt + QPoint(kPixmapSide - 1, kPixmapSide - 1)), QColor(Qt::red));
    if (QByteArray(QTest::currentDataTag()) == "more: square at 165 of 200")
        image.save(QDir::temp().filePath(QStringLiteral("tst_TableDelegate-square.png")));
}

void tst_TableDelegate::shouldPlaceTheTag_data()
{
    // The argument picks this family's expectations; the Adaptable test calls the same function
    // with its own.
    AddTagRows(Normal);
}

void tst_TableDelegate::shouldPlaceTheTag()
{
    CheckTagRow<NormalFamily>();
}

void tst_TableDelegate::shouldFillTheTextBackground()
{
    // Given a cell with a text background and a dark foreground
    Shown shown;
    auto* delegate = new CTableDelegate(shown.view.get());
    shown.Item()->setText(QStringLiteral("Text"));
    // Two channels of this colour are above 128, so FirstDarkColumn() does not take the background
    // for text.
    shown.Item()->setData(QColor(200, 220, 60), TextBackgroundRole);
    shown.Item()->setForeground(QColor(Qt::black));
    QStyleOptionViewItem option = shown.Option();
    option.rect = QRect(10, 5, 100, 30);

    // When it is painted
    const QImage image = Painted(*delegate, option, shown.Index(), QSize(130, 45));

    // Then the whole cell takes the colour and the text stands over it
    for (const QPoint& corner : {option.rect.topLeft(), option.rect.bottomRight(), option.rect.topRight()})
        QCOMPARE(image.pixelColor(corner), QColor(200, 220, 60));
    // The pixel just outside the corner is still white, so the fill stops at the cell's edge.
    QCOMPARE(image.pixelColor(option.rect.topLeft() - QPoint(1, 1)), QColor(Qt::white));
    // The search starts at rect.left(), so this fails just when no dark pixel was found and -1
    // comes back, that is, when the text is missing.
    QVERIFY(FirstDarkColumn(image, option.rect) >= option.rect.left());
}

void tst_TableDelegate::shouldDrawTheElidedTextBesideTheFirstPixmap_data()
{
    QTest::addColumn<RoleData>("data");
    // The text's first column is not left of this one.
    QTest::addColumn<int>("from");
    // The text's last column is not right of this one.
    QTest::addColumn<int>("to");

    const QVariant text = QStringLiteral("An extra text long enough to be elided before the cell ends, surely");
    QTest::newRow("no pixmap") << RoleData{{ElidedTextRole, text}} << 3 << 199;
    // The pixmap covers columns 4 to 19, and the text starts at least 3 px after 19, so not before
    // 22.
    QTest::newRow("after the first pixmap")
        << RoleData{{ElidedTextRole, text}, {RightPixmap1Role, Pix()}} << 19 + 3 << 199;
    // Aligned right, the pixmap starts at 199 - 4 - 16 = 179, and the text has to end 4 px before
    // it, at 175 or earlier.
    QTest::newRow("before the first pixmap from the right")
        << RoleData{{ElidedTextRole, text}, {RightPixmap1Role, Pix()}, {PixmapAlignmentRole, uint(Qt::AlignRight)}}
        << 3 << 179 - 4;
}

void tst_TableDelegate::shouldDrawTheElidedTextBesideTheFirstPixmap()
{
    QFETCH(RoleData, data);
    QFETCH(int, from);
    QFETCH(int, to);
    // Given a cell with an extra text in black and no display text
    Shown shown(400);
    QVERIFY(shown.Show());
    auto* delegate = new CTableDelegate(shown.view.get());
    Fill(shown.Item(), data);
    shown.Item()->setText(QString());
    shown.Item()->setForeground(QColor(Qt::black));
    QStyleOptionViewItem option = shown.Option();
    option.rect = QRect(0, 0, 200, kCellHeight);

    // When it is painted
    const QImage image = Painted(*delegate, option, shown.Index(), QSize(200, kCellHeight));

    // Then the text lies within its room and is cut there
    const int first = FirstDarkColumn(image, image.rect());
    QVERIFY2(first >= from, qPrintable(QString::number(first)));
    // The first glyph may stand a little inside its room, so up to 3 px are allowed. The check
    // before this one has already ruled out -1.
    QVERIFY(first <= from + 3);
    const QImage mirrored = image.mirrored(true, false);
    // Mirroring turns the search for the last dark column into one for the first: a hit at 25 in
    // the mirrored 200 px image is column 199 - 25 = 174.
    const int last = image.width() - 1 - FirstDarkColumn(mirrored, mirrored.rect());
    QVERIFY2(last <= to, qPrintable(QString::number(last)));
}

void tst_TableDelegate::shouldShowTheHandOverClickableCells_data()
{
    QTest::addColumn<RoleData>("data");
    QTest::addColumn<int>("shape");

    QTest::newRow("plain cell") << RoleData{} << int(Qt::ArrowCursor);
    QTest::newRow("editable by its tree flags")
        << RoleData{{kTreeFlagsRole, int(Qt::ItemIsEditable | Qt::ItemIsEnabled)}} << int(Qt::PointingHandCursor);
    QTest::newRow("tree flags without editing")
        << RoleData{{kTreeFlagsRole, int(Qt::ItemIsEnabled | Qt::ItemIsSelectable)}} << int(Qt::ArrowCursor);
    // The stored value is false and the hand is still expected: the presence of the role decides,
    // not its value.
    QTest::newRow("hand asked for") << RoleData{{HandCursorRole, false}} << int(Qt::PointingHandCursor);
    // The mouse will be 30 px into the cell. A 40 px pixmap reaches that far, while the 16 px one
    // in the next row ends at 19.
    QTest::newRow("over a pixmap") << RoleData{{RightPixmap1Role, Filled(Qt::red, 40)}}
                                   << int(Qt::PointingHandCursor);
    QTest::newRow("beside a pixmap") << RoleData{{RightPixmap1Role, Pix()}} << int(Qt::ArrowCursor);
}

void tst_TableDelegate::shouldShowTheHandOverClickableCells()
{
    QFETCH(RoleData, data);
    QFETCH(int, shape);
    // Given a shown view whose delegate is the table delegate
    Shown shown;
    shown.view->setItemDelegate(new CTableDelegate(shown.view.get()));
    Fill(shown.Item(), data);
    // The cell's rectangle is read after the view is shown, when its geometry is settled.
    QVERIFY(shown.Show());
    const QRect cell = shown.view->visualRect(shown.Index());
    const QPoint over(cell.left() + 30, cell.center().y());

    // When the mouse moves over the cell
    QHoverEvent move(QEvent::HoverMove, over, over - QPoint(1, 0));
    // sendEvent() delivers at once and leaves the event with the caller, so an event on the stack
    // will do and the cursor can be checked on the next line.
    QCoreApplication::sendEvent(shown.view->viewport(), &move);

    // Then the view shows the cursor for the cell
    QCOMPARE(int(shown.view->cursor().shape()), shape);

    // And leaving the view brings the arrow back
    QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), over);
    QCoreApplication::sendEvent(shown.view->viewport(), &leave);
    QCOMPARE(int(shown.view->cursor().shape()), int(Qt::ArrowCursor));
}

void tst_TableDelegate::shouldShowPixmapToolTipsOrFallThrough_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<RoleData>("data");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("tip");

    const QVariant pix = Pix();
    const RoleData two{{RightPixmap1Role, pix},
                       {RightPixmap2Role, pix},
                       {RightPixmap1ToolTipRole, QStringLiteral("first")},
                       {RightPixmap2ToolTipRole, QStringLiteral("second")},
                       {Qt::ToolTipRole, QStringLiteral("cell tip")}};
    const RoleData more{{RightPixmap1Role, pix},
                        {MoreRightPixmap1Role, pix},
                        {MoreRightPixmap3Role, pix},
                        {RightPixmap1ToolTipRole, QStringLiteral("first")},
                        {MoreRightPixmap1ToolTipRole, QStringLiteral("more")},
                        {MoreRightPixmap3ToolTipRole, QStringLiteral("third more")}};

    QTest::newRow("table: first") << "table" << two << 10 << "first";
    // The first pixmap covers 4 to 19 and the second starts at 23, so 23 is its very first column
    // and 21 lies in the gap.
    QTest::newRow("table: second, edge") << "table" << two << 23 << "second";
    QTest::newRow("table: between them to the cell's tip") << "table" << two << 21 << "cell tip";
    QTest::newRow("table: pixmap without tip to the cell's tip")
        << "table" << RoleData{{RightPixmap1Role, pix}, {Qt::ToolTipRole, QStringLiteral("cell tip")}} << 10
        << "cell tip";
    // With neither a pixmap tip nor a cell tip, the last resort is the item's display text,
    // "cell".
    QTest::newRow("table: pixmap without tip to the display text")
        << "table" << RoleData{{RightPixmap1Role, pix}} << 10 << "cell";
    QTest::newRow("more: first more") << "more" << more << 25 << "more";
    // The square covers 165 to 180 and the third more pixmap starts at 178, so they overlap at 180
    // and the third more wins.
    QTest::newRow("more: third more over the first's square") << "more" << more << 180 << "third more";
    QTest::newRow("more: first pixmap in its square") << "more" << more << 170 << "first";
    // At 8 the first pixmap would lie in its ordinary place, but it has moved to the square, so
    // its tip must not answer here.
    QTest::newRow("more: first pixmap's unmoved place to the display text") << "more" << more << 8 << "cell";
    QTest::newRow("more: more pixmap without tip falls to the base")
        << "more"
        << RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}, {MoreRightPixmap1ToolTipRole, QVariant()},
                    {Qt::ToolTipRole, QStringLiteral("cell tip")}}
        << 25 << "cell tip";
}

void tst_TableDelegate::shouldShowPixmapToolTipsOrFallThrough()
{
    CheckToolTipRow<NormalFamily>(Roles{});
}

void tst_TableDelegate::shouldReportAClickOnTheDrawnPixmap_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("beside");
    // The pixmap's left edge from the cell's.
    QTest::addColumn<int>("left");

    QTest::newRow("at its place") << 200 << false << 4;
    // 200 - 1 is the cell's right(), and 34 less gives 165, the same place the painting test
    // expects.
    QTest::newRow("in its square beside a more pixmap") << 200 << true << 200 - 1 - 34;
}

void tst_TableDelegate::shouldReportAClickOnTheDrawnPixmap()
{
    QFETCH(int, width);
    QFETCH(bool, beside);
    QFETCH(int, left);
    // Given a shown view with the more-pixmap delegate and a first pixmap
    Shown shown(width);
    shown.view->setItemDelegate(new CMoreRightPixmapDelegate(shown.view.get()));
    shown.Item()->setData(Pix(), RightPixmap1Role);
    if (beside)
        shown.Item()->setData(Filled(Qt::blue), MoreRightPixmap1Role);
    QVERIFY(shown.Show());
    // qOverload picks the signal that carries the role along with the index; the role is what this
    // test is after.
    QSignalSpy clicked(shown.view.get(), qOverload<const QModelIndex&, CItemDataRole>(&CAbstractItemView::SignalClicked));
    const QRect cell = shown.view->visualRect(shown.Index());
    // The expected left edge was worked out from this width, so a column of another width would
    // put the click elsewhere.
    QCOMPARE(cell.width(), width);
    const QPoint onPixmap(cell.left() + left + kPixmapSide / 2, cell.center().y());
    const QImage grabbed = shown.view->viewport()->grab().toImage();
    if (beside)
        grabbed.save(QDir::temp().filePath(QStringLiteral("tst_TableDelegate-view.png")));
    // The view's grid line and hover tint may shade it a little
    const QColor drawn = grabbed.pixelColor(onPixmap);
    // Sampling the grabbed viewport first proves that the click goes to where the pixmap really is
    // drawn, not just to where it was calculated.
    QVERIFY2(drawn.red() > 200 && drawn.green() < 60 && drawn.blue() < 60, qPrintable(drawn.name()));

    // When the user clicks the drawn pixmap
    QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, {}, onPixmap);

    // Then the view reports the first pixmap's role
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toModelIndex(), shown.Index());
    QCOMPARE(clicked.at(0).at(1).value<CItemDataRole>(), RightPixmap1Role);
}

void tst_TableDelegate::shouldAnswerNoneForNullArguments()
{
    // 4 is the first pixmap's distance from the cell's left edge in this family.
    CheckNullArguments<NormalFamily>(4);
}

// Supplies main() with a QApplication, which the widgets need. The .moc include below must stay,
// because a Q_OBJECT class defined in a .cpp file has its meta-object code there.
QTEST_MAIN(tst_TableDelegate)

#include "tst_TableDelegate.moc"
