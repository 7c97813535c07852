/*
 * Checks the Adaptable delegates in a real view: cell layout, painting, tool tips, cursors, the
 * check indicator and the reporting of finished edits. AdaptableFamily passes the concrete types
 * to the same templated helpers as the normal family, and its Hide() switches off pixmap roles,
 * which the rows use to see whether later pixmaps move up. Painting tests compare an image with
 * exact pixel places; the others call the delegate directly or act on the viewport. Pixmaps here
 * stand 16 px apart, the first 11 px into the cell, with QRect::right() as the point from which
 * the next is counted.
 */
#include "itemviews/TableDelegateAdaptable.h"
#include "itemviews/AbstractItemViewAdaptable.h"
#include "itemviews/AdaptHeaderView.h"
#include "itemviews/MoreRightPixmapDelegateAdaptable.h"
#include "itemviews/TreeViewWithRightPixmapDelegateAdaptable.h"
#include "Widgets/ArbaricSetting.h"

#include "DelegateProbe.h"
#include "InputGestures.h"
#include "PlatformNoise.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace TalvoGUIToolkit;
using namespace DelegateGeometryRows;

namespace {

// QStandardItem stores its flags under this same role, so setting it on an item changes the item's
// flags() too.
constexpr int kTreeFlagsRole = Qt::UserRole - 1;
// The Adaptable first pixmap's offset from the cell's left edge, and the default margin.
constexpr int kFirstOffset = 11;
// The gap is added to the previous pixmap's right(): the first covers 11 to 26, so the second
// starts at 26 + 16 = 42 and a third at 57 + 16 = 73.
constexpr int kMargin = 16;

// Gives the templated helpers the Adaptable types under the same four names as the normal family,
// so the checks need no knowledge of the concrete classes.
struct AdaptableFamily
{
    using View = CAbstractItemViewAdaptable;
    using Table = CTableDelegateAdaptable;
    using More = CMoreRightPixmapDelegateAdaptable;
    using Tree = CTreeViewWithRightPixmapDelegateAdaptable;
    // Roles holds plain ints, hence the cast. The tests call this before painting or hovering, so
    // the hidden roles are already in force when the cell is laid out.
    static void Hide(CTableDelegateAdaptable* delegate, const Roles& roles)
    {
        for (const int role : roles)
            delegate->AddHidePixmapRole(CItemDataRole(role));
    }
};

using Shown = ShownView<CAbstractItemViewAdaptable>;

// A 32 x 32 pixmap of the colour that paints 16 x 16: drawn into a place of its 32 x 32 layout
// size, its alignment there shows.
QPixmap HighResolution(const QColor& colour)
{
    // 32 device pixels at a ratio of 2 paint as 16 logical ones. A place sized from the raw 32
    // therefore leaves 8 px on each side when the pixmap is centred in it.
    QPixmap pixmap = Filled(colour, 2 * kPixmapSide);
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

// Answers the check indicator's rectangle with a mark, but only for an option that has one.
class MarkedCheckStyle : public QProxyStyle
{
public:
    // An arbitrary rectangle that serves as a signature: getting it back shows that this style was
    // asked.
    static QRect Mark() { return QRect(3, 5, 7, 9); }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        // The cast gives null for a null option or one of another type, and such calls fall
        // through to the base style.
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        // Requiring the feature flag shows more than which style was asked: the mark comes back
        // only if the option was first completed with the item's check state.
        if (element == SE_ItemViewItemCheckIndicator && item
            && item->features.testFlag(QStyleOptionViewItem::HasCheckIndicator))
            return Mark();
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

} // namespace

// QTest pairs a slot with the one of the same name ending in _data and runs it once for each row
// added there.
class tst_TableDelegateAdaptable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldLayOutAndHitTestTheCellParts_data();
    void shouldLayOutAndHitTestTheCellParts();
    void shouldPaintPixmapsWhereAndWhenShown_data();
    void shouldPaintPixmapsWhereAndWhenShown();
    void shouldPlaceTheTag_data();
    void shouldPlaceTheTag();
    void shouldDrawTheIndentedText_data();
    void shouldDrawTheIndentedText();
    void shouldShowPixmapToolTipsOrFallThrough_data();
    void shouldShowPixmapToolTipsOrFallThrough();
    void shouldShowTheHandOverClickableCells_data();
    void shouldShowTheHandOverClickableCells();
    void shouldGiveTheHostPixmapPlacesAndTheHandleWidth();
    void shouldAskTheWidgetsStyleForTheCheckIndicator();
    void shouldFindTheCheckIndicatorWhereAClickTogglesIt();
    void shouldReportCommitsOnceTheEditorIsClosed_data();
    void shouldReportCommitsOnceTheEditorIsClosed();
    void shouldAnswerNoneForNullArguments();
};

void tst_TableDelegateAdaptable::initTestCase()
{
    DropPlatformNoise();
}

// Runs after each row, passed or failed, and undoes the state that outlives a view: the
// singleton's reading direction and the application's tool tip.
void tst_TableDelegateAdaptable::cleanup()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    QToolTip::hideText();
    // Polls, because the tip can remain visible for a short while after hideText().
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_TableDelegateAdaptable::shouldLayOutAndHitTestTheCellParts_data()
{
    // Same row builder as the normal family, told here to lay down the Adaptable expectations.
    AddPartsRows(Adaptable);
}

void tst_TableDelegateAdaptable::shouldLayOutAndHitTestTheCellParts()
{
    CheckPartsRow<AdaptableFamily>();
}

void tst_TableDelegateAdaptable::shouldPaintPixmapsWhereAndWhenShown_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<RoleData>("data");
    QTest::addColumn<Roles>("hidden");
    QTest::addColumn<bool>("mouseOver");
    // Where the red pixmap's 16 x 16 pixels are drawn (their top-left corner), or (-1, -1) for nowhere.
    QTest::addColumn<QPoint>("drawnAt");

    const QVariant red = Pix();
    // Neighbouring pixmaps are blue, so they take up room without being mistaken for the red one
    // that is looked for.
    const QVariant blue = Filled(Qt::blue);
    const QVariant right = uint(Qt::AlignRight);
    const QPoint nowhere(-1, -1);
    // 16 x 16 pixmaps sit 4 px below the top of a 24 px cell.
    const auto at = [](int x) { return QPoint(x, 4); };

    QTest::newRow("table: first 11 px in") << "table" << RoleData{{RightPixmap1Role, red}} << Roles{} << false
                                           << at(kFirstOffset);
    // The place is 32 px wide from 11 and the pixmap paints 16 of them, so it starts at 11 + 8 =
    // 19. The height works out the same way: the place stands 4 px above the 24 px cell, and 8 px
    // further down gives y = 4.
    QTest::newRow("table: centred in its place")
        << "table" << RoleData{{RightPixmap1Role, HighResolution(Qt::red)}} << Roles{} << false
        << at(kFirstOffset + kPixmapSide / 2);
    // A more pixmap in the data does not move the table delegate's first pixmap away from 11.
    QTest::newRow("table: at its place beside the first more")
        << "table" << RoleData{{RightPixmap1Role, red}, {MoreRightPixmap1Role, blue}} << Roles{} << false
        << at(kFirstOffset);
    QTest::newRow("table: a hidden first is not drawn")
        << "table" << RoleData{{RightPixmap1Role, red}} << Roles{RightPixmap1Role} << false << nowhere;
    // Right alignment takes another path to a position, so hiding is checked there as well.
    QTest::newRow("table: a hidden first is not drawn on the right either")
        << "table" << RoleData{{RightPixmap1Role, red}, {PixmapAlignmentRole, right}} << Roles{RightPixmap1Role}
        << false << nowhere;
    // The third takes over the second's place: 11 + 16 - 1 + 16 = 42. A gap left for the hidden
    // one would put it at 73.
    QTest::newRow("table: the third after a hidden second")
        << "table" << RoleData{{RightPixmap1Role, blue}, {RightPixmap2Role, blue}, {RightPixmap3Role, red}}
        << Roles{RightPixmap2Role} << false << at(kFirstOffset + kPixmapSide - 1 + kMargin);
    // Without a first pixmap the more pixmaps begin at the margin: one covers 16 to 31, the next
    // starts at 31 + 16 = 47.
    QTest::newRow("more: second more after the first")
        << "more" << RoleData{{MoreRightPixmap1Role, blue}, {MoreRightPixmap2Role, red}} << Roles{} << false
        << at(kMargin + kPixmapSide + kMargin - 1);
    // The 32 px place begins at 16, so the 16 px that are painted begin at 16 + 8 = 24.
    QTest::newRow("more: centred in its place")
        << "more" << RoleData{{MoreRightPixmap2Role, HighResolution(Qt::red)}} << Roles{} << false
        << at(kMargin + kPixmapSide / 2);
    QTest::newRow("more: a hidden first more is not drawn")
        << "more" << RoleData{{MoreRightPixmap1Role, red}} << Roles{MoreRightPixmap1Role} << false << nowhere;
    // The red pixmap moves from 47 to 16, the place its hidden predecessor would have had.
    QTest::newRow("more: the second more moves up after a hidden first")
        << "more" << RoleData{{MoreRightPixmap1Role, blue}, {MoreRightPixmap2Role, red}}
        << Roles{MoreRightPixmap1Role} << false << at(kMargin);
    QTest::newRow("more: no third more under the mouse")
        << "more" << RoleData{{MoreRightPixmap3Role, red}} << Roles{} << true << nowhere;
    // 200 - 16 - 16 - 1 = 167, which is the cell's right() of 199 less the margin and the pixmap's
    // side.
    QTest::newRow("tree: under the mouse at the right")
        << "tree" << RoleData{{RightPixmap1Role, red}} << Roles{} << true << at(200 - kMargin - kPixmapSide - 1);
    QTest::newRow("tree: not without the mouse") << "tree" << RoleData{{RightPixmap1Role, red}} << Roles{} << false
                                                 << nowhere;
}

void tst_TableDelegateAdaptable::shouldPaintPixmapsWhereAndWhenShown()
{
    QFETCH(QString, delegate);
    QFETCH(RoleData, data);
    QFETCH(Roles, hidden);
    QFETCH(bool, mouseOver);
    QFETCH(QPoint, drawnAt);
    // Given a cell of a shown view, painted at the top left of an image
    Shown shown(400);
    QVERIFY(shown.Show());
    CTableDelegateAdaptable* itemDelegate = MakeProbe<AdaptableFamily>(delegate, shown.view.get()).delegate;
    AdaptableFamily::Hide(itemDelegate, hidden);
    Fill(shown.Item(), data);
    // Text could cover part of the pixmap and shrink the red rectangle, so the cell has none.
    shown.Item()->setText(QString());
    QStyleOptionViewItem option = shown.Option();
    // Starting the cell at 0 lets the expected x values be read straight off the image.
    option.rect = QRect(0, 0, 200, kCellHeight);
    if (mouseOver)
        option.state |= QStyle::State_MouseOver;

    // When it is painted
    const QImage image = Painted(*itemDelegate, option, shown.Index(), QSize(200, kCellHeight));

    // Then the red pixmap is where it belongs and nowhere else
    const QRect red = PixelsOf(image, Qt::red);
    if (drawnAt == QPoint(-1, -1))
        QCOMPARE(red, QRect());
    else
        QCOMPARE(red, QRect(drawnAt, QSize(kPixmapSide, kPixmapSide)));
}

void tst_TableDelegateAdaptable::shouldPlaceTheTag_data()
{
    AddTagRows(Adaptable);
}

void tst_TableDelegateAdaptable::shouldPlaceTheTag()
{
    // The tag stays inside its cell
    CheckTagRow<AdaptableFamily>();
}

void tst_TableDelegateAdaptable::shouldDrawTheIndentedText_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");

    const QString longText = QStringLiteral("An indented text long enough to be elided before the cell ends, surely");
    QTest::newRow("200 px: from x + 15, elided to 180 px") << 200 << longText << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("a short text whole") << 200 << QStringLiteral("Short") << int(Qt::AlignLeft | Qt::AlignVCenter);
    // Right and top alignment in a wider cell show that the alignment comes from the item and is
    // not fixed to left and centre.
    QTest::newRow("the cell's alignment") << 300 << QStringLiteral("Short") << int(Qt::AlignRight | Qt::AlignTop);
}

void tst_TableDelegateAdaptable::shouldDrawTheIndentedText()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    // Given a cell with an indented text in black and no display text
    Shown shown(400);
    QVERIFY(shown.Show());
    auto* delegate = new CTableDelegateAdaptable(shown.view.get());
    // The display text is emptied so that the indented text is the only text that can appear in
    // the image.
    shown.Item()->setText(QString());
    shown.Item()->setData(text, IndentTextRole);
    shown.Item()->setData(alignment, Qt::TextAlignmentRole);
    shown.Item()->setForeground(QColor(Qt::black));
    QStyleOptionViewItem option = shown.Option();
    option.rect = QRect(0, 0, width, kCellHeight);
    // Without the focus frame of a focused view
    option.state &= ~QStyle::State_HasFocus;

    // When it is painted
    const QImage image = Painted(*delegate, option, shown.Index(), QSize(width, kCellHeight));

    // Then it is the text from x + 15 to the cell's end, elided to the cell's width less 20
    QImage expected(image.size(), QImage::Format_ARGB32);
    // The image needs the size, format and white ground of the painted one, since a difference in
    // any of them makes the comparison fail.
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        // Font, pen and elision have to be the delegate's own, or the glyphs would differ by
        // single pixels.
        painter.setFont(option.font);
        painter.setPen(Qt::black);
        // Room for the text and the length it is cut to differ: in a 200 px cell it is elided to
        // 180 px but drawn into the 185 px from 15 to the end.
        const QString elided = painter.fontMetrics().elidedText(text, Qt::ElideRight, width - 20);
        // Checks the premise of the row: "Short" with its 5 characters must remain whole, and the
        // long text must really be cut. Otherwise a row could pass without testing elision.
        QCOMPARE(elided == text, text.size() < 10);
        painter.drawText(QRect(15, 0, width - 15, kCellHeight), alignment, elided);
    }
    QCOMPARE(image, expected);
}

void tst_TableDelegateAdaptable::shouldShowPixmapToolTipsOrFallThrough_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<RoleData>("data");
    QTest::addColumn<Roles>("hidden");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("tip");

    const QVariant pix = Pix();
    // The first at 11, the second at 42 (or the first more on the more delegate), the third more at 73.
    const RoleData two{{RightPixmap1Role, pix},
                       {RightPixmap2Role, pix},
                       {RightPixmap1ToolTipRole, QStringLiteral("first")},
                       {RightPixmap2ToolTipRole, QStringLiteral("second")},
                       {Qt::ToolTipRole, QStringLiteral("cell tip")}};
    // There is no tip for the first pixmap, so a hit on it could not be taken for one of the more
    // tips.
    const RoleData more{{RightPixmap1Role, pix},
                        {MoreRightPixmap1Role, pix},
                        {MoreRightPixmap2Role, pix},
                        {MoreRightPixmap3Role, pix},
                        {MoreRightPixmap1ToolTipRole, QStringLiteral("more")},
                        {MoreRightPixmap2ToolTipRole, QStringLiteral("second more")},
                        {MoreRightPixmap3ToolTipRole, QStringLiteral("third more")},
                        {Qt::ToolTipRole, QStringLiteral("cell tip")}};

    QTest::newRow("table: first") << "table" << two << Roles{} << 12 << "first";
    QTest::newRow("table: second") << "table" << two << Roles{} << 45 << "second";
    // 45 lies in the second pixmap's place, 42 to 57. Once the role is hidden nothing is there,
    // and the cell's tip answers.
    QTest::newRow("table: a hidden second to the cell's tip") << "table" << two << Roles{RightPixmap2Role} << 45
                                                              << "cell tip";
    // 8 is left of the first pixmap's start at 11; in the normal family, where it starts at 4, the
    // same x would hit it.
    QTest::newRow("table: left of the first to the cell's tip") << "table" << two << Roles{} << 8 << "cell tip";
    QTest::newRow("more: first more") << "more" << more << Roles{} << 45 << "more";
    // The first covers 11 to 26 and the first more 42 to 57, so the second more begins at 73 and
    // 75 is inside it.
    QTest::newRow("more: second more") << "more" << more << Roles{} << 75 << "second more";
    // The second more moves up to 42, so x = 45 now finds its tip instead of the first more's.
    QTest::newRow("more: the second more in the place of a hidden first")
        << "more" << more << Roles{MoreRightPixmap1Role} << 45 << "second more";
    // The item also has a third more pixmap with a tip, but it does not take the free place at 73.
    QTest::newRow("more: a hidden second more to the cell's tip")
        << "more" << more << Roles{MoreRightPixmap2Role} << 75 << "cell tip";
    QTest::newRow("more: no third more at the right end") << "more" << more << Roles{} << 190 << "cell tip";
    // Alone in the cell, a first more pixmap would cover 16 to 31. With no pixmap there, its tip
    // must not appear at 20.
    QTest::newRow("more: a tip without its pixmap to the cell's tip")
        << "more"
        << RoleData{{MoreRightPixmap1ToolTipRole, QStringLiteral("more")}, {Qt::ToolTipRole, QStringLiteral("cell tip")}}
        << Roles{} << 20 << "cell tip";
    // Here the item has no tip of its own, so the display text "cell" is what remains to be shown.
    QTest::newRow("more: a pixmap without its tip to the display text")
        << "more" << RoleData{{MoreRightPixmap1Role, pix}} << Roles{} << 20 << "cell";
}

void tst_TableDelegateAdaptable::shouldShowPixmapToolTipsOrFallThrough()
{
    // The hidden roles are fetched here and handed over, because the shared helper takes them as
    // an argument; the normal family passes an empty list.
    QFETCH(Roles, hidden);
    CheckToolTipRow<AdaptableFamily>(hidden);
}

void tst_TableDelegateAdaptable::shouldShowTheHandOverClickableCells_data()
{
    QTest::addColumn<RoleData>("data");
    QTest::addColumn<Roles>("hidden");
    QTest::addColumn<int>("shape");

    // The mouse will be 30 px into the cell. 40 px from 11 on reach column 50, whereas a 16 px
    // pixmap would end at 26.
    const QVariant wide = Filled(Qt::red, 40);
    QTest::newRow("plain cell") << RoleData{} << Roles{} << int(Qt::ArrowCursor);
    QTest::newRow("editable by its tree flags")
        << RoleData{{kTreeFlagsRole, int(Qt::ItemIsEditable | Qt::ItemIsEnabled)}} << Roles{}
        << int(Qt::PointingHandCursor);
    // The value is false on purpose: having the role at all is enough for the hand.
    QTest::newRow("hand asked for") << RoleData{{HandCursorRole, false}} << Roles{} << int(Qt::PointingHandCursor);
    QTest::newRow("over a pixmap") << RoleData{{RightPixmap1Role, wide}} << Roles{} << int(Qt::PointingHandCursor);
    // Same cell and same mouse position as the row before, so the arrow can only come from hiding
    // the role.
    QTest::newRow("over a hidden pixmap") << RoleData{{RightPixmap1Role, wide}} << Roles{RightPixmap1Role}
                                          << int(Qt::ArrowCursor);
}

void tst_TableDelegateAdaptable::shouldShowTheHandOverClickableCells()
{
    QFETCH(RoleData, data);
    QFETCH(Roles, hidden);
    QFETCH(int, shape);
    // Given a shown view whose delegate is the Adaptable table delegate
    Shown shown;
    auto* delegate = new CTableDelegateAdaptable(shown.view.get());
    AdaptableFamily::Hide(delegate, hidden);
    shown.view->setItemDelegate(delegate);
    Fill(shown.Item(), data);
    QVERIFY(shown.Show());
    // Taken after Show(), so that the rect the delegate is given fits the view as laid out.
    const QStyleOptionViewItem option = shown.Option();
    const QPoint over(option.rect.left() + 30, option.rect.center().y());

    // When the view hands it a move of the mouse over the cell
    QHoverEvent move(QEvent::HoverMove, over, over - QPoint(1, 0));
    // Calls the delegate directly with view, option and index instead of going through the
    // viewport, so this row tests the delegate's answer and not the view's event routing.
    delegate->OnHoverEvent(&move, shown.view.get(), option, shown.Index());

    // Then the view shows the cursor for the cell
    QCOMPARE(int(shown.view->cursor().shape()), shape);

    // And leaving the view brings the arrow back
    QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), over);
    // The same option and index are passed on leaving; the event's type alone must be enough to
    // restore the arrow, whatever the data asks for.
    delegate->OnHoverEvent(&leave, shown.view.get(), option, shown.Index());
    QCOMPARE(int(shown.view->cursor().shape()), int(Qt::ArrowCursor));
}

void tst_TableDelegateAdaptable::shouldGiveTheHostPixmapPlacesAndTheHandleWidth()
{
    // Given a 200 px cell with a first pixmap, under the table delegate and the tree delegate
    Shown shown;
    auto* table = new CTableDelegateAdaptable(shown.view.get());
    auto* tree = new CTreeViewWithRightPixmapDelegateAdaptable(shown.view.get());
    shown.Item()->setData(Pix(), RightPixmap1Role);
    // A bare option with just a rect: no widget is set, so the places must follow from the rect,
    // the item and the delegate's side alone.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, kCellHeight);

    // Then the host gets each delegate's place on its own side, with the default margin
    QCOMPARE(table->GetItemPixmapRectPublic(RightPixmap1Role, option, shown.Index()),
             QRect(kFirstOffset, 4, kPixmapSide, kPixmapSide));
    // 199 - 16 - 16 = 167. The tree delegate puts the same pixmap on the right, where the table
    // delegate starts from the left.
    QCOMPARE(tree->GetItemPixmapRectPublic(RightPixmap1Role, option, shown.Index()),
             QRect(199 - kMargin - kPixmapSide, 4, kPixmapSide, kPixmapSide));
    // The item has no pixmap for this role, and a null rectangle is the answer for that.
    QCOMPARE(table->GetItemPixmapRectPublic(MoreRightPixmap3Role, option, shown.Index()), QRect());

    // And a handle column is 200 px wide whatever the view
    shown.view->setColumnWidth(0, 40);
    QCOMPARE(table->GetHandleColumnWidth(), 200);
    QCOMPARE(tree->GetHandleColumnWidth(), 200);
    // Even without a view to ask, the width has to be available.
    const CTableDelegateAdaptable orphan(nullptr);
    QCOMPARE(orphan.GetHandleColumnWidth(), 200);
}

void tst_TableDelegateAdaptable::shouldAskTheWidgetsStyleForTheCheckIndicator()
{
    // Given a checkable cell of a view with its own style
    MarkedCheckStyle style;
    Shown shown;
    shown.view->setStyle(&style);
    auto* delegate = new CTableDelegateAdaptable(shown.view.get());
    // Makes the item carry a check state, the condition on which MarkedCheckStyle gives its mark.
    shown.Item()->setCheckable(true);
    shown.Item()->setCheckState(Qt::Checked);
    QStyleOptionViewItem option = shown.Option();

    // Then the indicator is the view's style's, for the option the index fills
    QCOMPARE(delegate->GetDecotRect(QStyle::SE_ItemViewItemCheckIndicator, option, shown.Index()),
             MarkedCheckStyle::Mark());

    // And without a widget the application's style answers
    option.widget = nullptr;
    QVERIFY(delegate->GetDecotRect(QStyle::SE_ItemViewItemCheckIndicator, option, shown.Index())
            != MarkedCheckStyle::Mark());
    // Puts the view back on the application's style while the local style is still alive.
    shown.view->setStyle(nullptr);
}

void tst_TableDelegateAdaptable::shouldFindTheCheckIndicatorWhereAClickTogglesIt()
{
    // Given a shown view with a checked cell
    Shown shown;
    auto* delegate = new CTableDelegateAdaptable(shown.view.get());
    shown.view->setItemDelegate(delegate);
    shown.Item()->setCheckable(true);
    shown.Item()->setCheckState(Qt::Checked);
    QVERIFY(shown.Show());
    const QStyleOptionViewItem option = shown.Option();
    const QRect box = delegate->GetDecotRect(QStyle::SE_ItemViewItemCheckIndicator, option, shown.Index());
    QVERIFY(!box.isEmpty());
    // The box must be in the same viewport coordinates as the cell, because the clicks below use
    // it directly as a position.
    QVERIFY(option.rect.contains(box));

    // When the user clicks beside the indicator
    QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, {}, QPoint(box.right() + 3, box.center().y()));

    // Then the cell keeps its state
    QCOMPARE(shown.Item()->checkState(), Qt::Checked);

    // When the user clicks the indicator
    QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, {}, box.center());

    // Then the cell is unchecked
    QCOMPARE(shown.Item()->checkState(), Qt::Unchecked);
}

// The role under which the value is stored selects the editor, and with it the signal expected on
// commit. The last two rows repeat the line edit and the combo box with a listener that deletes
// the view.
void tst_TableDelegateAdaptable::shouldReportCommitsOnceTheEditorIsClosed_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("deleteView");

    const QVariant choices = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    const QVariant date = QDate(2024, 3, 5);
    QTest::newRow("line edit") << int(Qt::DisplayRole) << QVariant(QStringLiteral("text")) << "finished" << false;
    QTest::newRow("combo box") << int(ComboBoxItemsRole) << choices << "changed" << false;
    QTest::newRow("date: no signal") << int(DateEditRole) << date << "" << false;
    QTest::newRow("line edit, the view deleted") << int(Qt::DisplayRole) << QVariant(QStringLiteral("text"))
                                                 << "finished" << true;
    QTest::newRow("combo box, the view deleted") << int(ComboBoxItemsRole) << choices << "changed" << true;
}

void tst_TableDelegateAdaptable::shouldReportCommitsOnceTheEditorIsClosed()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QString, signal);
    QFETCH(bool, deleteView);
    // Given a shown Adaptable view with the more-pixmap delegate and an editable cell of the kind
    Shown shown(300);
    shown.view->setItemDelegate(new CMoreRightPixmapDelegateAdaptable(shown.view.get()));
    shown.Item()->setData(value, role);
    QVERIFY(shown.Show());
    // Keyboard focus is given in an active window only, and the Return key below is sent to the
    // focus widget.
    QVERIFY(QTest::qWaitForWindowActive(shown.view.get()));
    // Kept as a persistent index, so the comparison in the listener follows the model and not a
    // copied position.
    const QPersistentModelIndex cell(shown.Index());
    QStringList heard;
    // A guarded pointer turns null when the listener deletes the view, which the last check relies
    // on.
    const QPointer<CAbstractItemViewAdaptable> view = shown.view.get();
    // Builds one listener per signal. The name is copied, since it is a parameter that ends when
    // this call returns; the other captures refer to locals of the test, which are still alive
    // while the signals arrive.
    const auto hear = [&](const QString& name) {
        return [&, name](const QModelIndex& index) {
            QCOMPARE(index, QModelIndex(cell));
            // The editor is gone when the host hears of the commit
            heard << name + (view->indexWidget(index) ? QStringLiteral(" with the editor") : QString());
            if (deleteView)
                delete shown.view.release();
        };
    };
    connect(view, &CAbstractItemViewAdaptable::SignalEditingFinished, this, hear(QStringLiteral("finished")));
    connect(view, &CAbstractItemViewAdaptable::SignalComboBoxTextChanged, this, hear(QStringLiteral("changed")));

    // When the user opens the editor with a double click and commits it with Return
    InputGestures::DoubleClick(view->viewport(), view->visualRect(cell).center());
    // The open editor is registered as the index's widget; after the commit the listener looks it
    // up the same way to see that it has gone.
    QWidget* editor = view->indexWidget(cell);
    QVERIFY(editor);
    // Focus may arrive a little later than the editor, and a key sent before that would go
    // elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    if (role == ComboBoxItemsRole)
        QVERIFY(qobject_cast<QComboBox*>(editor));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Then the view reports the commit of the editor's kind once, after the editor has closed
    const QStringList expected = signal.isEmpty() ? QStringList() : QStringList{signal};
    // Polls, since the report may come after the key press has been handled. When no signal is
    // expected, this passes immediately.
    QTRY_COMPARE(heard, expected);
    // Handles what is still queued, so that a late or second report gets into the list before the
    // final comparison.
    QCoreApplication::processEvents();
    QCOMPARE(heard, expected);
    // The view must be gone exactly in the rows that delete it. From the key press on, the pointer
    // is only tested for null, not followed.
    QCOMPARE(view.isNull(), deleteView);
}

void tst_TableDelegateAdaptable::shouldAnswerNoneForNullArguments()
{
    // The expected offset is the one difference from the normal family's call: 11 here, 4 there.
    CheckNullArguments<AdaptableFamily>(kFirstOffset);
}

// Creates the QApplication and runs the slots. The include below brings in the meta-object code
// for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(tst_TableDelegateAdaptable)

#include "tst_TableDelegateAdaptable.moc"
