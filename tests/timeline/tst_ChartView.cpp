/*
 * Checks chart views that draw a timeline into a pixmap: when they render, which pixels result,
 * where their controls sit and which signals the controls send. A test creates a view through
 * CreateView or CreateViewOfKind, gives it series, colours or axis limits, then delivers an event
 * such as QEvent::User, which makes the view render. A posted event needs processEvents before the
 * result can be read, while a sent one has rendered on return. CCountingView counts the renders,
 * and tests compare that count with one taken after the view was shown.
 */
#include "timeline/BackGroundSeries.h"
#include "timeline/GrooveSeries.h"
#include "timeline/MultiChartView.h"
#include "timeline/SingleChartView.h"
#include "timeline/TimeRectSeries.h"
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"

#include "PlatformNoise.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The render delay of the zoom buttons' auto-repeat.
constexpr int kRepeat = 800;

// Counts the renders of a view.
template<typename View>
class CCountingView : public View
{
public:
    using View::View;
    using View::m_pixChart;
    // Showing the view can already render it, so tests compare against a value read beforehand and
    // do not expect the count to start at 0.
    int m_nRenders = 0;

protected:
    // Still calls the view's own RenderChart, so a counted view fills its pixmap as an uncounted
    // one does and the same object can serve for pixel checks.
    void RenderChart() override
    {
        ++m_nRenders;
        View::RenderChart();
    }
};

using CountingMultiView = CCountingView<CMultiChartView>;
using CountingSingleView = CCountingView<CSingleChartView>;

// Resizes before showing, so the first layout and render already have the requested size. The
// result is null when the window is not exposed within Qt Test's default wait.
template<typename View>
std::unique_ptr<View> CreateView(const QSize& size)
{
    auto view = std::make_unique<View>();
    view->resize(size);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

// One row per kind of view, in the column "multi".
void AddViewKindRows()
{
    QTest::addColumn<bool>("multi");
    QTest::newRow("multi") << true;
    QTest::newRow("single") << false;
}

// Returns the base type so that one test body can serve both kinds; the concrete view underneath
// is still a counting one.
std::unique_ptr<CChartView> CreateViewOfKind(bool multi, const QSize& size)
{
    if (multi)
        return CreateView<CountingMultiView>(size);
    return CreateView<CountingSingleView>(size);
}

} // namespace

// Qt Test runs the private slots as tests, initTestCase first, and a slot ending in _data supplies
// the rows for the slot of the same name without that ending.
class tst_ChartView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DropPlatformNoise(); }

    // The rows cover one event, two different types and three of the same type. The last one
    // matters most: if equal events were merged, three posts of 1000 would give one render instead
    // of three.
    void shouldRenderOncePerPostedEvent_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("1000") << QList<int>{1000};
        QTest::newRow("1000 and 1001") << QList<int>{1000, 1001};
        QTest::newRow("three of 1000") << QList<int>{1000, 1000, 1000};
    }
    void shouldRenderOncePerPostedEvent()
    {
        QFETCH(QList<int>, types);
        auto view = CreateView<CountingMultiView>(QSize(400, 100));
        // SignalMove is expected once per event as well, which lets a test that has no counting
        // view use the signal as its render count.
        QSignalSpy moves(view.get(), &CChartView::SignalMove);
        const int before = view->m_nRenders;
        for (int type : types)
            QCoreApplication::postEvent(view.get(), new QEvent(QEvent::Type(type)));
        QCoreApplication::processEvents();
        QCOMPARE(view->m_nRenders - before, types.size());
        QCOMPARE(moves.count(), types.size());
        // An ordinary repaint reuses the pixmap
        view->repaint();
        QCOMPARE(view->m_nRenders - before, types.size());
    }

    // The time signal comes with each call, while the date signal follows it only when the day
    // differs from the one before. The first call has no earlier day and so sends both, 09:00:05
    // on the same day sends the time alone, and the next day sends both again.
    void shouldSignalTheCalendarTimeThenADateChange()
    {
        auto view = CreateView<CountingMultiView>(QSize(400, 100));
        // Both lambdas append to this one list because the order between the two signals is under
        // test, and two separate spies would not show it.
        QStringList order;
        connect(view.get(), &CChartView::SignalCalenderTimeChanged, this,
            [&order](const QDateTime& dt) { order << QStringLiteral("time ") + dt.toString(Qt::ISODate); });
        connect(view.get(), &CChartView::SignalCalendarDateChanged, this,
            [&order](const QDate& date) { order << QStringLiteral("date ") + date.toString(Qt::ISODate); });
        auto* button = view->findChild<CPushButton*>(QStringLiteral("CalendarBtn"));
        QVERIFY(button);

        const QDateTime first(QDate(2024, 5, 1), QTime(8, 0, 5));
        view->SetCalendarDateTime(first);
        view->SetCalendarDateTime(first.addSecs(3600));
        view->SetCalendarDateTime(first.addDays(1));

        QCOMPARE(order, (QStringList{QStringLiteral("time 2024-05-01T08:00:05"), QStringLiteral("date 2024-05-01"),
                            QStringLiteral("time 2024-05-01T09:00:05"), QStringLiteral("time 2024-05-02T08:00:05"),
                            QStringLiteral("date 2024-05-02")}));
        QCOMPARE(view->GetCalendarDateTime(), first.addDays(1));
        // The button shows the last time set, with slashes and a space where the signal texts
        // above use the ISO form.
        QCOMPARE(button->text(), QStringLiteral("2024/05/02 08:00:05"));
    }

    // The press itself zooms once, before any delay. The second zoom must come from the
    // auto-repeat while the button stays down, and the wait allows 800 * 2 + 500 = 2100 ms for it,
    // more than twice the delay, so that a slow machine still passes.
    void shouldRepeatZoomWhileHeld()
    {
        auto view = CreateView<CountingMultiView>(QSize(400, 100));
        auto* zoomIn = view->findChild<CToolButton*>(QStringLiteral("ZoomInBtn"));
        QVERIFY(zoomIn);
        QSignalSpy zooms(view.get(), &CChartView::SignalZoomIn);
        QTest::mousePress(zoomIn, Qt::LeftButton);
        QCOMPARE(zooms.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(zooms.count(), 2, kRepeat * 2 + 500);
        // Releasing ends the auto-repeat before the view is destroyed.
        QTest::mouseRelease(zoomIn, Qt::LeftButton);
    }

    void shouldForwardTheButtons()
    {
        auto view = CreateView<CountingMultiView>(QSize(400, 100));
        QSignalSpy zoomOut(view.get(), &CChartView::SignalZoomOut);
        QSignalSpy calendar(view.get(), &CChartView::SignalCalendarBtnClicked);
        QSignalSpy filter(view.get(), &CChartView::SignalFilterRec);
        // The controls are looked up by object name, so renaming one in the view makes findChild
        // return null here.
        QTest::mouseClick(view->findChild<CToolButton*>(QStringLiteral("ZoomOutBtn")), Qt::LeftButton);
        QTest::mouseClick(view->findChild<CPushButton*>(QStringLiteral("CalendarBtn")), Qt::LeftButton);
        QTest::mouseClick(view->findChild<CPushButton*>(QStringLiteral("m_pFilterBtn")), Qt::LeftButton);
        QCOMPARE(zoomOut.count(), 1);
        QCOMPARE(calendar.count(), 1);
        QCOMPARE(filter.count(), 1);
        QCOMPARE(view->findChild<CToolButton*>(QStringLiteral("ZoomInBtn"))->toolTip(), QStringLiteral("ZoomIn"));
        QCOMPARE(view->findChild<CPushButton*>(QStringLiteral("m_pFilterBtn"))->toolTip(), QStringLiteral("Filter"));
    }

    // The controls are laid out from the right edge inwards. With a label 26 wide in a view of
    // 600, the zoom-out button starts at 578, the label at 552 and the zoom-in button at 532. The
    // plot then ends at 600 - 1 - 15 - 68 = 516, and its margin of 15 reaches 531, the pixel just
    // before the zoom-in button.
    void shouldPlaceTheMultiViewsControls()
    {
        auto view = CreateView<CountingMultiView>(QSize(600, 200));
        QCOMPARE(view->objectName(), QStringLiteral("MultiChartView"));
        auto* zoomOut = view->findChild<CToolButton*>(QStringLiteral("ZoomOutBtn"));
        auto* zoomIn = view->findChild<CToolButton*>(QStringLiteral("ZoomInBtn"));
        auto* calendar = view->findChild<CPushButton*>(QStringLiteral("CalendarBtn"));
        auto* filter = view->findChild<CFrame*>(QStringLiteral("m_pFilterFrame"));
        QCOMPARE(zoomOut->geometry(), QRect(600 - 20 - 2, 8, 20, 20));
        // The label is wide enough for its texts, 26 pixels at least
        const int labelWidth = qMax(26, view->m_pZoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("00m")) + 2);
        QCOMPARE(view->m_pZoomLabel->geometry(), QRect(600 - labelWidth - 20 - 2, 8, labelWidth, 20));
        QCOMPARE(zoomIn->geometry(), QRect(600 - 20 - labelWidth - 20 - 2, 8, 20, 20));
        // Neither button covers the label, and the plot with the margin its last tick text needs
        // ends left of them
        QVERIFY(!zoomIn->geometry().intersects(view->m_pZoomLabel->geometry()));
        QVERIFY(!zoomOut->geometry().intersects(view->m_pZoomLabel->geometry()));
        QCOMPARE(view->m_rcPlot.right() + 15, zoomIn->x() - 1);
        // The calendar button is centred with integer division: (600 - 165) / 2 gives 217.
        QCOMPARE(calendar->geometry(), QRect((600 - 165) / 2, 8, 165, 20));
        QCOMPARE(filter->geometry(), QRect(0, 200 - 21, 130, 21));
        QVERIFY(view->findChild<CLabel*>(QStringLiteral("m_pCameraNameLabel")));
        QCOMPARE(view->m_rcPlot, QRect(QPoint(15, 0), QPoint(600 - 1 - 15 - (20 + labelWidth + 20 + 2), 200 - 3)));
        // A detached calendar button is left where the slider put it
        view->m_bCalendarBtnDetached = true;
        // Hidden by hand so that the resize would reveal any attempt by the layout to show or
        // place it again.
        calendar->hide();
        view->resize(700, 200);
        QVERIFY(calendar->isHidden());

        // Simplify mode brings the calendar button back even though it was detached and hidden,
        // and drops the left margin. The further resize below lays the plot out anew, and its left
        // edge must then be 0.
        view->SetSimplifyMode();
        QCOMPARE(view->objectName(), QStringLiteral("SimplifyMultiChartView"));
        QVERIFY(!calendar->isHidden());
        QCOMPARE(view->m_nLeftMargin, 0);
        view->resize(650, 200);
        QCOMPARE(view->m_rcPlot.left(), 0);
    }

    void shouldPlaceTheSingleViewsZoomButtons()
    {
        auto view = CreateView<CountingSingleView>(QSize(500, 60));
        auto* zoomOut = view->findChild<CToolButton*>(QStringLiteral("ZoomOutBtn"));
        auto* zoomIn = view->findChild<CToolButton*>(QStringLiteral("ZoomInBtn"));
        QVERIFY(zoomOut->isHidden());
        // The button starts at 494, two pixels right of the plot's margin, and so reaches past the
        // view's width of 500. It is hidden here, but its geometry is still set.
        QCOMPARE(zoomOut->geometry(), QRect(500 - 8 + 2, 17, 32, 26));
        QCOMPARE(zoomIn->geometry(), QRect(500 - 8 + 2 + 32 + 3, 17, 32, 26));
        // The two-point QRect includes both corners, so the right edge is 500 - 1 - 8 = 491 and
        // the bottom is 57.
        QCOMPARE(view->m_rcPlot, QRect(QPoint(24, 0), QPoint(500 - 1 - 8, 60 - 3)));
    }

    void shouldRenderAtOnceOnlyForTheSingleViewsPixmaps()
    {
        auto view = CreateView<CountingSingleView>(QSize(300, 60));
        const int before = view->m_nRenders;
        QPixmap groove(8, 8);
        groove.fill(Qt::cyan);
        // setProperty returns true only for a property declared with Q_PROPERTY, so each QVERIFY
        // also proves that the name exists. A misspelt name would create a dynamic property and
        // return false.
        QVERIFY(view->setProperty("m_pixGroove", groove));
        QCOMPARE(view->m_nRenders, before + 1);
        QVERIFY(view->setProperty("m_pixTag", groove));
        QVERIFY(view->setProperty("m_pixLock", groove));
        // One render for each of the three pixmaps set so far; the colour set next must add none.
        QCOMPARE(view->m_nRenders, before + 3);
        QVERIFY(view->setProperty("m_colorMidLine", QColor(Qt::red)));
        QCOMPARE(view->m_nRenders, before + 3);
    }

    void shouldShowAColourAtTheNextRender()
    {
        auto view = CreateView<CountingMultiView>(QSize(300, 60));
        view->InsertSeries(0, new CBackGroundSeries);
        QVERIFY(view->setProperty("m_colorLeftChartBackground", QColor(Qt::blue)));
        // The pixmap must still lack the blue here, since setting a colour does not render. The
        // same pixel turns blue only after the event below has been processed.
        QVERIFY(view->m_pixChart.toImage().pixelColor(5, 30) != QColor(Qt::blue));
        QCoreApplication::postEvent(view.get(), new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(view->m_pixChart.toImage().pixelColor(5, 30), QColor(Qt::blue));
    }

    void shouldFillThePixmapWithTheBackground_data() { AddViewKindRows(); }
    void shouldFillThePixmapWithTheBackground()
    {
        QFETCH(bool, multi);
        // Given a view without series and its own background colour
        const std::unique_ptr<CChartView> view = CreateViewOfKind(multi, QSize(300, 60));
        // An unlikely colour, so that a default background or an unfilled pixmap cannot match it
        // by chance.
        const QColor background(12, 34, 56);
        QPalette palette = view->palette();
        palette.setColor(view->backgroundRole(), background);
        view->setPalette(palette);
        // When it renders
        QEvent render(QEvent::User);
        QCoreApplication::sendEvent(view.get(), &render);
        // Then every pixel of the render is that background
        const QImage image = view->m_pixChart.toImage();
        QCOMPARE(image.size(), QSize(300, 60));
        // Counts the differing pixels instead of comparing each of the 18000 with QCOMPARE, so a
        // failure reports how many are wrong.
        int others = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                others += image.pixelColor(x, y) != background;
        }
        QCOMPARE(others, 0);
    }

    void shouldShowNothingOfTheLastRender()
    {
        // Given a view whose background series covered its last render in opaque blue
        auto view = CreateView<CountingMultiView>(QSize(300, 60));
        const QColor background(12, 34, 56);
        QPalette palette = view->palette();
        palette.setColor(view->backgroundRole(), background);
        view->setPalette(palette);
        view->InsertSeries(0, new CBackGroundSeries);
        QVERIFY(view->setProperty("m_colorLeftChartBackground", QColor(Qt::blue)));
        QEvent render(QEvent::User);
        QCoreApplication::sendEvent(view.get(), &render);
        QCOMPARE(view->m_pixChart.toImage().pixelColor(5, 30), QColor(Qt::blue));
        // When the next render's background lets what is under it show
        const QColor translucent(255, 0, 0, 100);
        QVERIFY(view->setProperty("m_colorLeftChartBackground", translucent));
        // QPixmap shares its data between copies. Holding one across the next render checks that
        // the view neither leaves the old picture under the new one nor paints into data somebody
        // else still holds.
        const QPixmap kept = view->m_pixChart;
        QCoreApplication::sendEvent(view.get(), &render);
        // Then that is the widget's background, not the last render, which a copy still holds
        QImage expected(1, 1, QImage::Format_RGB32);
        expected.fill(background);
        QPainter painter(&expected);
        painter.fillRect(expected.rect(), translucent);
        painter.end();
        QCOMPARE(view->m_pixChart.toImage().pixelColor(5, 30), expected.pixelColor(0, 0));
        QCOMPARE(kept.toImage().pixelColor(5, 30), QColor(Qt::blue));
    }

    // The view is never shown and has no area. Rendering must cope with that and leave the pixmap
    // null.
    void shouldKeepANullPixmapWhenEmpty()
    {
        CountingMultiView view;
        view.resize(0, 0);
        QEvent render(QEvent::User);
        QCoreApplication::sendEvent(&view, &render);
        QVERIFY(view.m_pixChart.isNull());
    }

    void shouldDrawTheChartAndTheMidLine_data() { AddViewKindRows(); }
    void shouldDrawTheChartAndTheMidLine()
    {
        QFETCH(bool, multi);
        const std::unique_ptr<CChartView> view = CreateViewOfKind(multi, QSize(480, multi ? 120 : 60));
        // No slider drives this view, so the axis limits are set by hand. The rectangle covers
        // 1100 to 1300, clear of the plot's middle at 1500 where the yellow line is looked for.
        view->m_xAxis.m_dMin = 1000;
        view->m_xAxis.m_dMax = 2000;
        auto* rects = new CTimeRectSeries;
        rects->AddTimeRect(QPoint(1100, 30), QPoint(1300, 45), QBrush(QColor(47, 194, 91)), 0);
        view->InsertSeries(0, new CBackGroundSeries);
        view->InsertSeries(1, rects);
        view->setProperty("m_colorLeftChartBackground", QColor(40, 40, 40));
        view->setProperty("m_colorRightChartBackground", QColor(40, 40, 40));
        QCoreApplication::postEvent(view.get(), new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        const QImage image = view->grab().toImage();
        // Leaves a picture in the temporary directory for viewing by eye; the test does not depend
        // on whether saving succeeds.
        image.save(QDir::temp().filePath(multi ? QStringLiteral("tst_ChartView_multi.png") : QStringLiteral("tst_ChartView_single.png")));
        const int midX = view->m_rcPlot.center().x();
        QCOMPARE(image.pixelColor(midX, view->m_rcPlot.height() / 2), QColor(Qt::yellow));
        // The value 1200 is the middle of the rectangle, and y 37 lies between its edges 30 and
        // 45, so rounding at the borders cannot affect the pixel.
        const int segmentX = view->m_xAxis.ValueToPixel(1200);
        QCOMPARE(image.pixelColor(segmentX, 37), QColor(47, 194, 91));
    }
};

QTEST_MAIN(tst_ChartView)

#include "tst_ChartView.moc"
