/*
 * Drives CTabListView, a side list that is 64 px wide and widens to its longest text while the
 * cursor rests on it. The tests cover its tabs, the widening in both read directions, the painting
 * of its rows and the overlay scroll bars that follow the view's real ones. Many of them move the
 * real cursor and then wait for timers and animations, so they need an exposed window and the time
 * limits below. Cursor and read direction are shared by all tests, and init() puts both back
 * before each one.
 */
#include "tabs/TabListView.h"

#include "Widgets/ArbaricSetting.h"

#include "OverlayNames.h"
#include "PlatformNoise.h"
#include "TextRecorder.h"

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QScrollBar>

#include <memory>

using namespace TalvoGUIToolkit;

// Lets the enum travel through a test data column; it must stand at global scope and before the
// first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(CTabListView::VerticalScrollBarLocation)

namespace {

// The width of the list at rest.
constexpr int kCollapsed = 64;
constexpr int kRowHeight = 64;
// The thickness of both overlay scroll bars.
constexpr int kBarSize = 12;
// The list widens after the cursor rested this long, in an animation of this length.
constexpr int kExpandDelay = 400;
constexpr int kAnimation = 300;
// The check for a missed Leave on the vertical overlay, after an enter.
constexpr int kLeaveCheckDelay = 50;
// Slack for timers on a loaded machine.
constexpr int kSlack = 1000;
// The model role that holds a tab's text. The two roles after it hold the paths of the icon and
// the selected icon.
constexpr int kTextRole = Qt::UserRole + 1;

const QPoint kFarAway(-500, -500);
const QString kVerticalBlack = QStringLiteral("ptr_vertical_scroll_bar_black_");
// The hover state is part of the overlay's object name: the black vertical bar under the pointer
// is called ptr_vertical_scroll_bar_black_in_.
const QString kHovered = QStringLiteral("in_");

// The expanded width a text asks for: its width at 13 pixels and the row's icon and margins.
int ExpandedWidth(const QString& text)
{
    // A text 60 px wide asks for 194. The list measures at 13 px although it draws at 14
    // (RowFont), so the two fonts must not be merged.
    QFont font;
    font.setPixelSize(13);
    return QFontMetrics(font).horizontalAdvance(text) + 134;
}

// The font in which the delegate is expected to draw a row's text.
QFont RowFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(14);
    return font;
}

using OverlayNames::HorizontalOverlay;
using OverlayNames::VerticalOverlay;

// Returns a copy, so a caller can remove rows while it loops over the texts.
QStringList Texts(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(kTextRole).toString();
    return texts;
}

// A list at the left edge of a shown host window.
struct ShownList
{
    explicit ShownList(const QStringList& texts = {}, int height = 300)
        : host(new QWidget)
        , view(new CTabListView(host.get()))
    {
        host->resize(500, 400);
        view->SetStableHeight(height);
        for (const QString& text : texts)
            view->AddTab(QString(), QString(), text);
    }

    bool Show()
    {
        host->show();
        return QTest::qWaitForWindowExposed(host.get());
    }

    // Moves the real cursor to a point inside the collapsed width, so the host must be shown
    // first. The enter event arrives once events are processed.
    void Hover() const { QCursor::setPos(view->mapToGlobal(QPoint(20, 20))); }

    // The host owns the view as its child, so view is a plain pointer that lives as long as host.
    // The order of the two members matters, as the view is built from host.
    std::unique_ptr<QWidget> host;
    CTabListView* view;
};


} // namespace

class tst_TabListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldMakeTheFirstTabCurrentOnly_data();
    void shouldMakeTheFirstTabCurrentOnly();
    void shouldIgnoreRowsOutsideTheList_data();
    void shouldIgnoreRowsOutsideTheList();
    void shouldRemoveAndLocateTabsByText_data();
    void shouldRemoveAndLocateTabsByText();

    void shouldWidenToTheLongestTextAfterTheCursorRested_data();
    void shouldWidenToTheLongestTextAfterTheCursorRested();
    void shouldWidenAWindowLeftwardsFromItsRightEdgeRightToLeft();
    void shouldIgnoreAHeightNoWidgetCanTake_data();
    void shouldIgnoreAHeightNoWidgetCanTake();
    void shouldNarrowFromWhereItWasWhenLeftWhileWidening();
    void shouldNotWidenWhenLeftBeforeTheDelay();

    void shouldPaintTheSelectedRowWithItsMark_data();
    void shouldPaintTheSelectedRowWithItsMark();
    void shouldPlaceTheTextBesideTheIcon_data();
    void shouldPlaceTheTextBesideTheIcon();

    void shouldShowOverlayWheneverTheRangeIsNotEmpty_data();
    void shouldShowOverlayWheneverTheRangeIsNotEmpty();
    void shouldPlaceOverlaysFlushWithTheEdges_data();
    void shouldPlaceOverlaysFlushWithTheEdges();
    void shouldMarkHoveredOverlayUntilThePointerLeaves();
    void shouldRenameOverlaysByColorType_data();
    void shouldRenameOverlaysByColorType();
};

void tst_TabListView::initTestCase()
{
    DropPlatformNoise();
}

void tst_TabListView::init()
{
    // The direction belongs to a singleton and outlives each test's widgets. The cursor is parked
    // off the view and events are processed, so that no enter is left over for the test's own
    // view.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    QCursor::setPos(kFarAway);
    QCoreApplication::processEvents();
}

void tst_TabListView::cleanup()
{
    // Runs after a failed test too, where an early return would otherwise leave right to left set.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_TabListView::shouldMakeTheFirstTabCurrentOnly_data()
{
    QTest::addColumn<bool>("insertAtFront");

    QTest::newRow("appended") << false;
    QTest::newRow("inserted before the first") << true;
}

void tst_TabListView::shouldMakeTheFirstTabCurrentOnly()
{
    QFETCH(bool, insertAtFront);
    CTabListView view;
    QVERIFY(!view.currentIndex().isValid());

    // Given a first tab
    view.InsertTab(QString(), QString(), QStringLiteral("first"), 0);
    // The current tab is compared by text, not by row, since tabs inserted at 0 push it down to
    // rows 1 and 2.
    QCOMPARE(view.currentIndex().data(kTextRole).toString(), QStringLiteral("first"));

    // When more follow
    for (const QString& text : {QStringLiteral("second"), QStringLiteral("third")}) {
        if (insertAtFront)
            view.InsertTab(QString(), QString(), text, 0);
        else
            view.AddTab(QString(), QString(), text);
    }

    // Then the first stays current
    QCOMPARE(view.currentIndex().data(kTextRole).toString(), QStringLiteral("first"));
    QCOMPARE(view.model()->rowCount(), 3);

    // And removing every tab and adding one makes the new one current
    for (const QString& text : Texts(view.model()))
        view.RemoveTab(text);
    // With all rows gone there is no current tab, so the next one added counts as a first tab
    // again.
    view.AddTab(QString(), QString(), QStringLiteral("again"));
    QCOMPARE(view.currentIndex().data(kTextRole).toString(), QStringLiteral("again"));
}

void tst_TabListView::shouldIgnoreRowsOutsideTheList_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("current");

    // The list holds a, b, c with b current.
    QTest::newRow("insert at 0") << 0 << QStringList{"new", "a", "b", "c"} << "new";
    // Row 3 is one past c, which is valid for an insert. After the insert it is the new tab's row,
    // so SetCurrentTab(3) selects it.
    QTest::newRow("insert at the end") << 3 << QStringList{"a", "b", "c", "new"} << "new";
    QTest::newRow("row -1") << -1 << QStringList{"a", "b", "c"} << "b";
    // Row 4 is past the end for both calls: the insert is dropped, the list keeps three rows and b
    // stays current.
    QTest::newRow("row past the end") << 4 << QStringList{"a", "b", "c"} << "b";
    QTest::newRow("INT_MAX") << INT_MAX << QStringList{"a", "b", "c"} << "b";
    QTest::newRow("INT_MIN") << INT_MIN << QStringList{"a", "b", "c"} << "b";
}

void tst_TabListView::shouldIgnoreRowsOutsideTheList()
{
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    QFETCH(QString, current);
    CTabListView view;
    for (const char* text : {"a", "b", "c"})
        view.AddTab(QString(), QString(), QString::fromLatin1(text));
    // With b current, a row that is ignored can be told from one that falls back to the first tab.
    view.SetCurrentTab(1);

    view.InsertTab(QStringLiteral(":/icon"), QStringLiteral(":/selected"), QStringLiteral("new"), row);
    // The same row goes to both calls, and this one already sees the result of the insert.
    view.SetCurrentTab(row);

    QCOMPARE(Texts(view.model()), texts);
    QCOMPARE(view.currentIndex().data(kTextRole).toString(), current);
    // Finds nothing in the rows where the insert was ignored, and the check of the two icon roles
    // is then skipped.
    const QModelIndexList added = view.model()->match(view.model()->index(0, 0), kTextRole, QStringLiteral("new"));
    if (!added.isEmpty()) {
        QCOMPARE(added.first().data(Qt::UserRole + 2).toString(), QStringLiteral(":/icon"));
        QCOMPARE(added.first().data(Qt::UserRole + 3).toString(), QStringLiteral(":/selected"));
    }
}

void tst_TabListView::shouldRemoveAndLocateTabsByText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("locatedRow");

    QTest::newRow("once") << QStringList{"a", "b", "c"} << "b" << QStringList{"a", "c"} << 1;
    // Removal takes every tab with the text, while the position of a text held twice is ambiguous
    // and expected as not found (-1).
    QTest::newRow("twice") << QStringList{"b", "a", "b", "c"} << "b" << QStringList{"a", "c"} << -1;
    QTest::newRow("only tabs") << QStringList{"b", "b"} << "b" << QStringList{} << -1;
    QTest::newRow("absent") << QStringList{"a", "c"} << "b" << QStringList{"a", "c"} << -1;
    QTest::newRow("a prefix is another text") << QStringList{"bb", "b"} << "b" << QStringList{"bb"} << 1;
}

void tst_TabListView::shouldRemoveAndLocateTabsByText()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, text);
    QFETCH(QStringList, remaining);
    QFETCH(int, locatedRow);
    ShownList list(texts);
    // A frame puts the viewport off the view's origin.
    list.view->setFrameStyle(QFrame::Box);
    list.view->setLineWidth(3);
    list.view->move(30, 40);
    QVERIFY(list.Show());

    // The rectangle takes its top-left from the view, not from the viewport
    const QRect located = list.view->GetTabGlobalGeometry(text);
    if (locatedRow < 0) {
        // What the list gives for a text that is absent or held more than once.
        QCOMPARE(located, QRect(QPoint(-1, -1), QSize(-1, -1)));
    } else {
        const QRect rect = list.view->visualRect(list.view->model()->index(locatedRow, 0));
        // Mapping through the viewport would put the point off by the width of the frame.
        QCOMPARE(located, QRect(list.view->mapToGlobal(rect.topLeft()), rect.size()));
        QCOMPARE(located.height(), kRowHeight);
    }

    list.view->RemoveTab(text);

    QCOMPARE(Texts(list.view->model()), remaining);
}

void tst_TabListView::shouldWidenToTheLongestTextAfterTheCursorRested_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("one text") << QStringList{"Video wall"} << false;
    QTest::newRow("a shorter text later does not narrow it") << QStringList{"Alarm event center", "Map"} << false;
    QTest::newRow("a longer text later widens it") << QStringList{"Map", "Alarm event center"} << false;
    QTest::newRow("empty text") << QStringList{""} << false;
    QTest::newRow("right to left, from the parent's right edge") << QStringList{"Map", "Alarm event center"}
                                                                 << true;
}

void tst_TabListView::shouldWidenToTheLongestTextAfterTheCursorRested()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, rightToLeft);
    if (rightToLeft)
        ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    // The expected width is the largest any text asks for, whatever the order in which they were
    // added, and never below the collapsed width.
    int expanded = kCollapsed;
    for (const QString& text : texts)
        expanded = qMax(expanded, ExpandedWidth(text));
    ShownList list(texts, 250);
    const int right = list.host->width();
    // Right to left the list starts at the host's right edge: 500 - 64 puts it at 436.
    if (rightToLeft)
        list.view->move(right - kCollapsed, 0);
    QVERIFY(list.Show());
    QCOMPARE(list.view->size(), QSize(kCollapsed, 250));

    // The cursor enters: nothing changes until the delay has run
    list.Hover();
    // Delivers posted events but runs no timers, so the delay cannot end before the width is
    // compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(list.view->width(), kCollapsed);

    // Right to left the right edge stays put and the left one moves: in a host 500 wide, an
    // expanded width of 200 gives a left edge of 300.
    const int left = rightToLeft ? right - expanded : 0;
    QTRY_COMPARE_WITH_TIMEOUT(list.view->geometry(), QRect(left, 0, expanded, 250),
                              kExpandDelay + kAnimation + kSlack);

    // It leaves: back to the collapsed width at the same edge
    QCursor::setPos(kFarAway);
    QTRY_COMPARE_WITH_TIMEOUT(list.view->geometry(), QRect(rightToLeft ? right - kCollapsed : 0, 0, kCollapsed, 250),
                              kAnimation + kSlack);
}

void tst_TabListView::shouldWidenAWindowLeftwardsFromItsRightEdgeRightToLeft()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    const QString text = QStringLiteral("Alarm event center");
    CTabListView view;
    // A window frame would shift what the animation sets
    view.setWindowFlags(Qt::FramelessWindowHint);
    // Puts the right edge at 300 + 100 = 400, the value the last check counts from.
    view.setGeometry(300, 0, 100, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Without a parent, the view's own right edge anchors it
    view.AddTab(QString(), QString(), text);
    // The first tab sets the collapsed width and leaves the height as it was.
    QCOMPARE(view.size(), QSize(kCollapsed, 200));
    QCursor::setPos(view.mapToGlobal(QPoint(20, 20)));

    const int expanded = ExpandedWidth(text);
    QTRY_COMPARE_WITH_TIMEOUT(view.width(), expanded, kExpandDelay + kAnimation + kSlack);
    // Still measured from 400, the right edge before the tab narrowed the view: an expanded width
    // of 250 gives x = 150.
    QCOMPARE(view.x(), 400 - expanded);
}

void tst_TabListView::shouldIgnoreAHeightNoWidgetCanTake_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");

    QTest::newRow("0") << 0 << 0;
    // The largest height Qt allows a widget is still taken; the rows below lie outside 0 to this
    // limit and leave the earlier 120 in place.
    QTest::newRow("QWIDGETSIZE_MAX") << QWIDGETSIZE_MAX << QWIDGETSIZE_MAX;
    QTest::newRow("-1") << -1 << 120;
    QTest::newRow("INT_MIN") << INT_MIN << 120;
    QTest::newRow("INT_MAX") << INT_MAX << 120;
}

void tst_TabListView::shouldIgnoreAHeightNoWidgetCanTake()
{
    QFETCH(int, height);
    QFETCH(int, expected);
    CTabListView view;
    // A known height first, so that an ignored one can be seen to change nothing.
    view.SetStableHeight(120);

    view.SetStableHeight(height);

    QCOMPARE(view.size(), QSize(kCollapsed, expected));
}

void tst_TabListView::shouldNarrowFromWhereItWasWhenLeftWhileWidening()
{
    const QString text = QStringLiteral("A rather long tab text for the side list");
    ShownList list({text});
    QVERIFY(list.Show());
    // The pointer leaves at the first step of the widening; every later width is recorded
    QVector<int> widths;
    // Stays 0 until the pointer has left, and so tells the filter which phase it is in.
    int widthAtLeave = 0;
    struct Filter : QObject
    {
        std::function<void()> onResize;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                onResize();
            // The view still has to handle its own resize.
            return false;
        }
    } filter;
    filter.onResize = [&] {
        const int width = list.view->width();
        // The first resize above 64 px sends the cursor away, and the later ones are recorded. A
        // run could be 70 at the leave, then 69, 66 and 64. Watching resize events catches steps
        // that polling the width would miss.
        if (widthAtLeave == 0 && width > kCollapsed) {
            widthAtLeave = width;
            QCursor::setPos(kFarAway);
        } else if (widthAtLeave > 0) {
            widths << width;
        }
    };
    list.view->installEventFilter(&filter);

    list.Hover();

    QTRY_VERIFY_WITH_TIMEOUT(widthAtLeave > 0, kExpandDelay + kAnimation + kSlack);
    QTRY_COMPARE_WITH_TIMEOUT(list.view->width(), kCollapsed, kAnimation + kSlack);
    // Shows that the pointer left before the widening was complete; otherwise the test would only
    // repeat the ordinary narrowing.
    QVERIFY(widthAtLeave < ExpandedWidth(text));
    // The widths fall from the point reached, never up to the expanded width
    for (int at = 0; at < widths.size(); ++at)
        QVERIFY2(widths.at(at) <= (at == 0 ? widthAtLeave : widths.at(at - 1)),
                 qPrintable(QStringLiteral("width %1 after %2").arg(widths.at(at)).arg(widthAtLeave)));
}

void tst_TabListView::shouldNotWidenWhenLeftBeforeTheDelay()
{
    ShownList list({QStringLiteral("Video wall")});
    // An empty list never sized has nothing to widen to, nor to narrow from
    auto* empty = new CTabListView(list.host.get());
    empty->move(200, 10);
    QVERIFY(list.Show());

    list.Hover();
    // Events are processed between the two cursor moves so that the list gets its enter before its
    // leave. Without this the two moves could pass as one and start no delay at all.
    QCoreApplication::processEvents();
    QCursor::setPos(kFarAway);
    QCoreApplication::processEvents();
    QCursor::setPos(empty->mapToGlobal(QPoint(20, 20)));

    // That nothing happens cannot be polled for, so the test waits out the delay and a whole
    // animation, 800 ms in all.
    QTest::qWait(kExpandDelay + kAnimation + 100);
    QCOMPARE(list.view->geometry(), QRect(0, 0, kCollapsed, 300));
    // A list without tabs and without a set height is a 64 px square, and the hover leaves it so.
    QCOMPARE(empty->geometry(), QRect(200, 10, kCollapsed, kCollapsed));
    QCursor::setPos(kFarAway);
    QTest::qWait(kAnimation + 100);
    QCOMPARE(empty->geometry(), QRect(200, 10, kCollapsed, kCollapsed));
}

void tst_TabListView::shouldPaintTheSelectedRowWithItsMark_data()
{
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_TabListView::shouldPaintTheSelectedRowWithItsMark()
{
    QFETCH(bool, rightToLeft);
    if (rightToLeft)
        ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    // Three rows of 64 px fill the height exactly, so no row is cut off or scrolled.
    ShownList list({QString(), QString(), QString()}, 3 * kRowHeight);
    list.view->setFrameStyle(QFrame::NoFrame);
    list.view->resize(200, 3 * kRowHeight);
    QVERIFY(list.Show());
    list.view->SetCurrentTab(1);

    const QImage image = list.view->viewport()->grab().toImage();

    const QColor fill(QStringLiteral("#3C4042"));
    const QColor mark(QStringLiteral("#FA3239"));
    const int width = image.width();
    // The mark is 3 px wide at the side where reading starts: columns 0 to 2, or 197 to 199 of a
    // 200 px image.
    const int markLeft = rightToLeft ? width - 3 : 0;
    // Ten pixels into the second row, which is the selected one.
    const int y = kRowHeight + 10;
    for (int x = markLeft; x < markLeft + 3; ++x)
        QCOMPARE(image.pixelColor(x, y), mark);
    // The fill begins right beside the mark.
    QCOMPARE(image.pixelColor(rightToLeft ? markLeft - 1 : 3, y), fill);
    // The first and last pixel lines of the row, 64 and 127, are filled too, so the fill covers
    // the whole height.
    QCOMPARE(image.pixelColor(width / 2, kRowHeight), fill);
    QCOMPARE(image.pixelColor(width / 2, 2 * kRowHeight - 1), fill);
    // The rows around it are not filled
    QVERIFY(image.pixelColor(width / 2, 10) != fill);
    QVERIFY(image.pixelColor(markLeft + 1, 10) != mark);
    QVERIFY(image.pixelColor(width / 2, 2 * kRowHeight + 10) != fill);
}

void tst_TabListView::shouldPlaceTheTextBesideTheIcon_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");

    QTest::newRow("left to right, short") << false << "Map" << false;
    QTest::newRow("left to right, long, not elided") << false << QString(60, QLatin1Char('w')) << false;
    QTest::newRow("right to left, short") << true << "Map" << false;
    QTest::newRow("right to left, long, elided at its beginning")
        << true << QStringLiteral("Begin ") + QString(40, QLatin1Char('w')) + QStringLiteral(" end") << true;
}

void tst_TabListView::shouldPlaceTheTextBesideTheIcon()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, text);
    QFETCH(bool, elided);
    if (rightToLeft)
        ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    CTabListView view;
    view.AddTab(QString(), QString(), text);
    QStyleOptionViewItem option;
    // The rectangle lies away from the origin, so a delegate that ignored its left edge would put
    // the text in the wrong place.
    option.rect = QRect(10, 64, 200, kRowHeight);
    TextRecorder device;
    QPainter painter(&device);

    // The delegate is called directly with a recording painter, so the view need not be shown.
    view.itemDelegate()->paint(&painter, option, view.model()->index(0, 0));

    QCOMPARE(device.Texts().size(), 1);
    const TextRecorder::Text drawn = device.Texts().first();
    const QFontMetricsF metrics(RowFont());
    QCOMPARE(drawn.text.startsWith(QChar(0x2026)), elided);
    // Eliding at the beginning keeps the last four characters, " end"; a text that is not elided
    // must be drawn to its own end, even where it is wider than the row.
    QVERIFY(drawn.text.endsWith(elided ? text.right(4) : text));
    // 82 px are kept on the icon's side, which leaves 118 of the 200 for the text.
    if (elided)
        QVERIFY(metrics.horizontalAdvance(drawn.text) <= 200 - 82);
    // The recorded origin is the left end of the baseline. Right to left the text is aligned at
    // its right end, so its width is added first, giving 210 - 82 = 128. Left to right the origin
    // itself must be at 92.
    if (rightToLeft)
        QCOMPARE(qRound(drawn.origin.x() + metrics.horizontalAdvance(drawn.text)), 10 + 200 - 82);
    else
        QCOMPARE(qRound(drawn.origin.x()), 10 + 82);
    QCOMPARE(view.itemDelegate()->sizeHint(option, view.model()->index(0, 0)).height(), kRowHeight);
}

void tst_TabListView::shouldShowOverlayWheneverTheRangeIsNotEmpty_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("shown");
    // The expected page step is a tenth of the range, rounded down but at least 1: (5, 110) spans
    // 105 and gives 10, (0, 4) gives 1. Rows without an overlay carry -1.
    QTest::addColumn<int>("pageStep");

    QTest::newRow("vertical (0, 0)") << Qt::Vertical << 0 << 0 << false << -1;
    QTest::newRow("vertical (0, 19)") << Qt::Vertical << 0 << 19 << true << 1;
    QTest::newRow("vertical (0, 20)") << Qt::Vertical << 0 << 20 << true << 2;
    QTest::newRow("vertical (5, 110)") << Qt::Vertical << 5 << 110 << true << 10;
    QTest::newRow("horizontal (3, 3)") << Qt::Horizontal << 3 << 3 << false << -1;
    QTest::newRow("horizontal (0, 4)") << Qt::Horizontal << 0 << 4 << true << 1;
    QTest::newRow("horizontal (0, 64)") << Qt::Horizontal << 0 << 64 << true << 6;
}

void tst_TabListView::shouldShowOverlayWheneverTheRangeIsNotEmpty()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, shown);
    QFETCH(int, pageStep);
    CTabListView view;
    // The view's own scroll bar holds the range, and the overlay is a second bar that mirrors it.
    QScrollBar* real = orientation == Qt::Vertical ? view.verticalScrollBar() : view.horizontalScrollBar();
    QScrollBar* overlay = orientation == Qt::Vertical ? VerticalOverlay(&view) : HorizontalOverlay(&view);
    // Given an overlay shown by an earlier range, with the cursor far from the view
    OverlayNames::CheckOverlayTakesRange(real, overlay, minimum, maximum, shown, pageStep);
    // A failed check inside the helper leaves only the helper, so the test has to stop itself.
    if (QTest::currentTestFailed())
        return;

    // The values follow each other both ways
    if (shown) {
        overlay->setValue(minimum + 1);
        QCOMPARE(real->value(), minimum + 1);
        real->setValue(maximum);
        QCOMPARE(overlay->value(), maximum);
    }
}

void tst_TabListView::shouldPlaceOverlaysFlushWithTheEdges_data()
{
    QTest::addColumn<CTabListView::VerticalScrollBarLocation>("location");
    QTest::addColumn<bool>("horizontalRange");
    QTest::addColumn<QPoint>("vertical");
    QTest::addColumn<int>("enteredHeight");

    // The view is 200 x 150.
    QTest::newRow("right") << CTabListView::LocationRight << false << QPoint(200 - kBarSize, 0) << 150;
    QTest::newRow("left") << CTabListView::LocationLeft << false << QPoint(0, 0) << 150;
    // A horizontal range takes the lower 12 px from the vertical bar on entering: 150 - 12 = 138.
    QTest::newRow("right, horizontal range") << CTabListView::LocationRight << true << QPoint(200 - kBarSize, 0)
                                             << 150 - kBarSize;
}

void tst_TabListView::shouldPlaceOverlaysFlushWithTheEdges()
{
    QFETCH(CTabListView::VerticalScrollBarLocation, location);
    QFETCH(bool, horizontalRange);
    QFETCH(QPoint, vertical);
    QFETCH(int, enteredHeight);
    // Four rows need 256 px, more than the 150 the view is given below, so there is a vertical
    // range to show a bar for.
    ShownList list({"a", "b", "c", "d"}, 100);
    QVERIFY(list.Show());
    list.view->SetVerticalScrollBarLocation(location);
    QScrollBar* bar = VerticalOverlay(list.view);
    QScrollBar* horizontal = HorizontalOverlay(list.view);

    list.view->resize(200, 150);

    QCOMPARE(bar->pos(), vertical);
    QCOMPARE(bar->size(), QSize(kBarSize, 150));
    // The horizontal bar starts 12 px in and is 188 wide for both locations of the vertical one.
    QCOMPARE(horizontal->pos(), QPoint(kBarSize, 150 - kBarSize));
    QCOMPARE(horizontal->size(), QSize(200 - kBarSize, kBarSize));

    // Entering the view keeps the full height unless there is a horizontal range
    QTRY_VERIFY(!bar->isHidden());
    // Hidden by hand, so that its return can only come from the cursor entering the view.
    bar->hide();
    if (horizontalRange)
        list.view->horizontalScrollBar()->setRange(0, 50);
    QCursor::setPos(list.view->mapToGlobal(QPoint(50, 50)));
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(horizontal->isVisible(), horizontalRange);
    QCOMPARE(bar->height(), enteredHeight);
    // Leaving hides both
    QCursor::setPos(kFarAway);
    QTRY_VERIFY(!bar->isVisible());
    QVERIFY(!horizontal->isVisible());
}

void tst_TabListView::shouldMarkHoveredOverlayUntilThePointerLeaves()
{
    ShownList list({"a", "b", "c", "d", "e", "f", "g"}, 150);
    QVERIFY(list.Show());
    QScrollBar* vertical = VerticalOverlay(list.view);
    QScrollBar* horizontal = HorizontalOverlay(list.view);
    QCOMPARE(vertical->objectName(), kVerticalBlack);
    QVERIFY(vertical->isVisible());

    // The pointer on the bar marks it, and the check after the enter finds it still there
    QCursor::setPos(vertical->mapToGlobal(QPoint(6, 40)));
    QCoreApplication::processEvents();
    QCOMPARE(vertical->objectName(), kVerticalBlack + kHovered);
    // Waits 150 ms, three times the delay, so the check has run before the name is read again.
    QTest::qWait(kLeaveCheckDelay * 3);
    QCOMPARE(vertical->objectName(), kVerticalBlack + kHovered);

    // A second enter adds no second mark; leaving removes it
    QEvent enter(QEvent::Enter);
    // The pointer is already on the bar, so this event is a pure repeat and must not append the
    // suffix twice.
    QCoreApplication::sendEvent(vertical, &enter);
    QCOMPARE(vertical->objectName(), kVerticalBlack + kHovered);
    QCursor::setPos(list.view->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::processEvents();
    QCOMPARE(vertical->objectName(), kVerticalBlack);

    // An enter with the pointer elsewhere and no leave after it is undone by the check
    QCoreApplication::sendEvent(vertical, &enter);
    // The pointer rests on the list at (20, 20), not on the bar, so no Leave will follow this
    // made-up enter and only the timed check can take the mark away.
    QCOMPARE(vertical->objectName(), kVerticalBlack + kHovered);
    QTRY_COMPARE_WITH_TIMEOUT(vertical->objectName(), kVerticalBlack, kLeaveCheckDelay + kSlack);

    // The horizontal bar is marked too, but not checked
    QCoreApplication::sendEvent(horizontal, &enter);
    // The same wait as for the vertical bar, after which the mark must still be there.
    QTest::qWait(kLeaveCheckDelay * 3);
    QCOMPARE(horizontal->objectName(), QStringLiteral("ptr_horizontal_scroll_bar_black_") + kHovered);
    QEvent leave(QEvent::Leave);
    // The pointer never was on this bar, so its leave has to be sent by hand.
    QCoreApplication::sendEvent(horizontal, &leave);
    QCOMPARE(horizontal->objectName(), QStringLiteral("ptr_horizontal_scroll_bar_black_"));
}

void tst_TabListView::shouldRenameOverlaysByColorType_data()
{
    OverlayNames::AddColorTypeRows();
}

void tst_TabListView::shouldRenameOverlaysByColorType()
{
    QFETCH(int, type);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    CTabListView view;
    // Changes to white and back to black first, so that each row starts from names set by
    // SetColorType and not from those of the constructor.
    view.SetColorType(CTabListView::ColorWhite);
    view.SetColorType(CTabListView::ColorBlack);

    view.SetColorType(CTabListView::ColorType(type));

    QCOMPARE(VerticalOverlay(&view)->objectName(), vertical);
    QCOMPARE(HorizontalOverlay(&view)->objectName(), horizontal);
    // Renaming must leave the overlay's own Fusion style in place.
    QCOMPARE(VerticalOverlay(&view)->style()->objectName(), QStringLiteral("fusion"));
}

QTEST_MAIN(tst_TabListView)

#include "tst_TabListView.moc"
