#include "Widgets/ToolTip.h"

#include "ScopedScreens.h"
#include "Widgets/ToolTip_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtGui/QCursor>
#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The tip's clock runs kTimeDivisor times faster in these tests.
constexpr int kTimeDivisor = 10;
// The tool tip's own timing: the delay before a hidden tip closes, and its display time of
// kExpireStepMs for each of 200 steps plus one step for each character beyond the hundredth.
constexpr int kRealHideDelayMs = 300;
constexpr int kHideDelayMs = kRealHideDelayMs / kTimeDivisor;
constexpr int kExpireStepMs = 40;
// Qt's coarse timers may fire up to 5 % early or late; the slack covers a loaded machine. It stays
// below the shortest display time, so a tip that must stay is not taken away by its expiry.
constexpr double kTimerAccuracy = 0.05;
constexpr int kSlackMs = 400;
// The tip opens this far right of and below the point, or jumps back by the flips plus its size.
const QPoint kTipOffset(2, 16);
constexpr int kFlipLeft = 4;
constexpr int kFlipUp = 24;

const QString kTipName = QStringLiteral("ctooltip_label");
const QPoint kFarAway(30000, 30000);

int ExpiryMs(int length)
{
    return kExpireStepMs * (200 + qMax(0, length - 100)) / kTimeDivisor;
}

// The visible tip window; null when none is shown.
QLabel* ShownTip()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == kTipName && window->isVisible())
            return qobject_cast<QLabel*>(window);
    }
    return nullptr;
}

int TipWindowCount()
{
    int count = 0;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        count += window->windowType() == Qt::ToolTip && window->inherits("QLabel") ? 1 : 0;
    return count;
}

// Waits until the visible tip goes away and answers how long that took from the timer's start.
qint64 MsUntilHidden(const QElapsedTimer& since, int expectedMs)
{
    const int timeout = int(expectedMs * (1 + kTimerAccuracy)) + kSlackMs;
    QElapsedTimer waited;
    waited.start();
    while (CToolTip::IsVisible() && waited.elapsed() < timeout)
        QTest::qWait(10);
    return CToolTip::IsVisible() ? -1 : since.elapsed();
}

enum class Side { After, Before, ClampedLow, ClampedHigh };

// Shows a tip of its own whenever the pointer enters it.
class TipOnEnterWidget : public QWidget
{
protected:
    void enterEvent(QEvent* event) override
    {
        CToolTip::ShowText(QCursor::pos(), QStringLiteral("Entered"), this);
        QWidget::enterEvent(event);
    }
};

// The offscreen platform cannot raise windows and says so whenever a tip window is shown; that
// line is its own, so it is dropped and everything else goes on to the test's log.
QtMessageHandler g_testLog = nullptr;

void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    g_testLog(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(Side)

class tst_ToolTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldPlaceTipNearPointOnItsScreen_data();
    void shouldPlaceTipNearPointOnItsScreen();
    void shouldNotCreateWindowForEmptyText();
    void shouldFitWindowToText_data();
    void shouldFitWindowToText();
    void shouldCloseShortlyAfterHiding_data();
    void shouldCloseShortlyAfterHiding();
    void shouldNotRestartHideDelay();
    void shouldExpireAfterDisplayTime_data();
    void shouldExpireAfterDisplayTime();
    void shouldReuseShownTip_data();
    void shouldReuseShownTip();
    void shouldHideWhenPointerOverTipLeavesRectangle_data();
    void shouldHideWhenPointerOverTipLeavesRectangle();
    void shouldCloseAtOnceWhenAnotherWindowIsActivated();
    void shouldRefuseRectangleWithoutWidget();
    void shouldReplaceTipHiddenImmediately();
    void shouldApplyPaletteAndFont();
    void shouldSurviveTipShownFromEnterWhileShowing();
};

void tst_ToolTip::initTestCase()
{
    g_testLog = qInstallMessageHandler(DropPlatformNoise);
    SetToolTipTimeDivisor(kTimeDivisor);
}

void tst_ToolTip::cleanup()
{
    CToolTip::HideTipImmediately();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->windowType() == Qt::ToolTip && window->inherits("QLabel"))
            delete window;
    }
    QCursor::setPos(kFarAway);
    QCoreApplication::processEvents();
    QCOMPARE(CToolTip::IsVisible(), false);
}

void tst_ToolTip::shouldPlaceTipNearPointOnItsScreen_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("widgetPos"); // where the tip's widget is; none when null
    QTest::addColumn<int>("screen");
    QTest::addColumn<Side>("horizontal");
    QTest::addColumn<Side>("vertical");

    // Primary 1920 x 1080 at the origin; a 1280 x 1024 monitor to its left.
    QTest::newRow("middle: below right") << QPoint(500, 500) << QPoint() << 0 << Side::After << Side::After;
    QTest::newRow("bottom-right corner: above left")
        << QPoint(1915, 1075) << QPoint() << 0 << Side::Before << Side::Before;
    QTest::newRow("top-right corner: below left") << QPoint(1915, 2) << QPoint() << 0 << Side::Before << Side::After;
    QTest::newRow("bottom-left corner: above right") << QPoint(3, 1075) << QPoint() << 0 << Side::After << Side::Before;
    QTest::newRow("left monitor, top-left corner")
        << QPoint(-1278, 2) << QPoint() << 1 << Side::After << Side::After;
    QTest::newRow("left monitor, bottom-right corner stays on it")
        << QPoint(-3, 1020) << QPoint() << 1 << Side::Before << Side::Before;
    QTest::newRow("on no screen, no widget: primary, clamped left")
        << QPoint(-5, 1050) << QPoint() << 0 << Side::ClampedLow << Side::Before;
    QTest::newRow("on no screen: widget's screen, clamped bottom")
        << QPoint(-5, 1050) << QPoint(-600, 300) << 1 << Side::Before << Side::ClampedHigh;
    QTest::newRow("far right of every screen: clamped right")
        << QPoint(5000, 500) << QPoint() << 0 << Side::ClampedHigh << Side::After;
}

void tst_ToolTip::shouldPlaceTipNearPointOnItsScreen()
{
    QFETCH(QPoint, pos);
    QFETCH(QPoint, widgetPos);
    QFETCH(int, screen);
    QFETCH(Side, horizontal);
    QFETCH(Side, vertical);

    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    const QRect geometry = ScopedScreens::TwoMonitors().at(screen).geometry;
    std::unique_ptr<QWidget> widget;
    if (!widgetPos.isNull()) {
        widget = std::make_unique<QWidget>();
        widget->setGeometry(QRect(widgetPos, QSize(200, 100)));
    }

    CToolTip::ShowText(pos, QStringLiteral("Recording since 08:00"), widget.get());

    QLabel* tip = ShownTip();
    QVERIFY(tip);
    // pos() is where the window was moved; the offscreen platform draws a pretend frame around it.
    const QRect placed(tip->pos(), tip->size());
    const QSize size = placed.size();
    QVERIFY2(geometry.contains(placed), qPrintable(QStringLiteral("tip at %1,%2").arg(placed.x()).arg(placed.y())));
    const QPoint start = pos + kTipOffset;
    switch (horizontal) {
    case Side::After: QCOMPARE(placed.left(), start.x()); break;
    case Side::Before: QCOMPARE(placed.left(), start.x() - kFlipLeft - size.width()); break;
    case Side::ClampedLow: QCOMPARE(placed.left(), geometry.left()); break;
    case Side::ClampedHigh: QCOMPARE(placed.right(), geometry.right()); break;
    }
    switch (vertical) {
    case Side::After: QCOMPARE(placed.top(), start.y()); break;
    case Side::Before: QCOMPARE(placed.top(), start.y() - kFlipUp - size.height()); break;
    case Side::ClampedLow: QCOMPARE(placed.top(), geometry.top()); break;
    case Side::ClampedHigh: QCOMPARE(placed.bottom(), geometry.bottom()); break;
    }
}

void tst_ToolTip::shouldNotCreateWindowForEmptyText()
{
    QWidget widget;
    CToolTip::ShowText(QPoint(100, 100), QString(), &widget, QRect(0, 0, 10, 10));
    CToolTip::HideText();

    QCOMPARE(TipWindowCount(), 0);
    QCOMPARE(CToolTip::IsVisible(), false);
    QCOMPARE(CToolTip::Text(), QString());
}

void tst_ToolTip::shouldFitWindowToText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wordWrap");

    QTest::newRow("plain") << QStringLiteral("Disk full on recorder 3") << false;
    QTest::newRow("rich") << QStringLiteral("<b>Disk full</b> on recorder 3") << true;
}

void tst_ToolTip::shouldFitWindowToText()
{
    QFETCH(QString, text);
    QFETCH(bool, wordWrap);

    CToolTip::ShowText(QPoint(100, 100), text, nullptr);

    QLabel* tip = ShownTip();
    QVERIFY(tip);
    QCOMPARE(tip->text(), text);
    QCOMPARE(CToolTip::Text(), text);
    QCOMPARE(tip->wordWrap(), wordWrap);
    QCOMPARE(tip->windowType(), Qt::ToolTip);
    QCOMPARE(tip->objectName(), kTipName);
    const QFontMetrics metrics(tip->font());
    const int extraHeight = metrics.descent() == 2 && metrics.ascent() >= 11 ? 1 : 0;
    QCOMPARE(tip->size(), tip->sizeHint() + QSize(1, extraHeight));
}

void tst_ToolTip::shouldCloseShortlyAfterHiding_data()
{
    QTest::addColumn<int>("how");

    QTest::newRow("HideText") << 0;
    QTest::newRow("ShowText with an empty text") << 1;
    QTest::newRow("the pointer leaves a widget") << 2;
}

void tst_ToolTip::shouldCloseShortlyAfterHiding()
{
    QFETCH(int, how);

    QWidget widget;
    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Camera offline"), &widget);
    const QPointer<QLabel> tip = ShownTip();
    QVERIFY(tip);

    QElapsedTimer since;
    since.start();
    if (how == 0) {
        CToolTip::HideText();
    } else if (how == 1) {
        CToolTip::ShowText(QPoint(100, 100), QString(), &widget);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
    }
    QVERIFY(CToolTip::IsVisible());

    const qint64 elapsed = MsUntilHidden(since, kHideDelayMs);
    QVERIFY2(elapsed >= kHideDelayMs * (1 - kTimerAccuracy), qPrintable(QString::number(elapsed)));
    QTRY_VERIFY(tip.isNull());
    QCOMPARE(CToolTip::Text(), QString());
}

void tst_ToolTip::shouldNotRestartHideDelay()
{
    // In real time: the second call must come before the first delay ends, even on a loaded machine.
    SetToolTipTimeDivisor(1);
    const auto fastAgain = qScopeGuard([] { SetToolTipTimeDivisor(kTimeDivisor); });
    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Camera offline"), nullptr);
    QVERIFY(CToolTip::IsVisible());

    // Given a hide that has run for most of its delay
    QElapsedTimer since;
    since.start();
    CToolTip::HideText();
    constexpr int kSecondCallMs = kRealHideDelayMs * 3 / 4;
    QTest::qWait(kSecondCallMs);
    QVERIFY(CToolTip::IsVisible());

    // When hiding again, then the first delay still ends it
    CToolTip::HideText();
    const qint64 elapsed = MsUntilHidden(since, kRealHideDelayMs);
    QVERIFY(elapsed > 0);
    QVERIFY2(elapsed < kSecondCallMs + kRealHideDelayMs * (1 - kTimerAccuracy), qPrintable(QString::number(elapsed)));
}

void tst_ToolTip::shouldExpireAfterDisplayTime_data()
{
    QTest::addColumn<int>("length");

    QTest::newRow("100 characters: 8000 ms") << 100;
    QTest::newRow("150 characters: 10000 ms") << 150;
}

void tst_ToolTip::shouldExpireAfterDisplayTime()
{
    QFETCH(int, length);

    QElapsedTimer since;
    since.start();
    CToolTip::ShowText(QPoint(100, 100), QString(length, QLatin1Char('x')), nullptr);
    QVERIFY(CToolTip::IsVisible());

    const int expiry = ExpiryMs(length);
    const qint64 elapsed = MsUntilHidden(since, expiry);
    QVERIFY2(elapsed > 0, "the tip did not expire");
    QVERIFY2(elapsed >= expiry * (1 - kTimerAccuracy), qPrintable(QString::number(elapsed)));
}

void tst_ToolTip::shouldReuseShownTip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sameWidget");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("localPos"); // where the second call points, in the widget
    QTest::addColumn<bool>("moved");

    const QString shown = QStringLiteral("Channel 4");
    QTest::newRow("same text and widget, no rectangle: unchanged")
        << shown << true << QRect() << QPoint(150, 60) << false;
    QTest::newRow("same text, inside the rectangle: unchanged")
        << shown << true << QRect(0, 0, 100, 100) << QPoint(90, 90) << false;
    QTest::newRow("same text, outside the rectangle: moved")
        << shown << true << QRect(0, 0, 100, 100) << QPoint(150, 60) << true;
    QTest::newRow("same text, another widget: moved") << shown << false << QRect() << QPoint(150, 60) << true;
    QTest::newRow("another text: moved") << QStringLiteral("Channel 5") << true << QRect() << QPoint(150, 60) << true;
}

void tst_ToolTip::shouldReuseShownTip()
{
    QFETCH(QString, text);
    QFETCH(bool, sameWidget);
    QFETCH(QRect, rect);
    QFETCH(QPoint, localPos);
    QFETCH(bool, moved);

    QWidget widget;
    widget.setGeometry(300, 200, 400, 300);
    QWidget other;
    other.setGeometry(300, 200, 400, 300);
    const QPoint first = widget.mapToGlobal(QPoint(10, 10));
    CToolTip::ShowText(first, QStringLiteral("Channel 4"), &widget, rect);
    const QPointer<QLabel> tip = ShownTip();
    QVERIFY(tip);
    QCOMPARE(tip->pos(), first + kTipOffset);

    QWidget* second = sameWidget ? &widget : &other;
    const QPoint pos = second->mapToGlobal(localPos);
    CToolTip::ShowText(pos, text, second, rect);

    // One window throughout, which keeps its name.
    QCOMPARE(ShownTip(), tip.data());
    QCOMPARE(TipWindowCount(), 1);
    QCOMPARE(tip->objectName(), kTipName);
    QCOMPARE(tip->text(), text);
    QCOMPARE(tip->pos(), (moved ? pos : first) + kTipOffset);
}

void tst_ToolTip::shouldHideWhenPointerOverTipLeavesRectangle_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("hides");

    // The tip opens at the widget's (10, 10) + the offset; the pointer rests on the tip.
    QTest::newRow("no rectangle: stays") << QRect() << false;
    QTest::newRow("pointer inside the rectangle: stays") << QRect(0, 0, 200, 200) << false;
    QTest::newRow("pointer outside the rectangle: hides") << QRect(0, 0, 10, 10) << true;
}

void tst_ToolTip::shouldHideWhenPointerOverTipLeavesRectangle()
{
    QFETCH(QRect, rect);
    QFETCH(bool, hides);

    // The widget is not shown, so the pointer is over the tip window alone.
    QWidget widget;
    widget.setGeometry(300, 200, 400, 300);
    CToolTip::ShowText(widget.mapToGlobal(QPoint(10, 10)), QStringLiteral("Zone A"), &widget, rect);
    QLabel* tip = ShownTip();
    QVERIFY(tip);
    QVERIFY(QTest::qWaitForWindowExposed(tip));

    // The pointer moves onto the tip: the tip gets the move.
    QCursor::setPos(tip->mapToGlobal(QPoint(3, 3)));
    QElapsedTimer since;
    since.start();
    QCoreApplication::processEvents();

    const qint64 elapsed = MsUntilHidden(since, kHideDelayMs);
    if (hides)
        QVERIFY2(elapsed >= kHideDelayMs * (1 - kTimerAccuracy), qPrintable(QString::number(elapsed)));
    else
        QCOMPARE(elapsed, qint64(-1));
}

void tst_ToolTip::shouldCloseAtOnceWhenAnotherWindowIsActivated()
{
    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Alarm input 2"), nullptr);
    const QPointer<QLabel> tip = ShownTip();
    QVERIFY(tip);

    QWidget other;
    other.setGeometry(600, 400, 200, 100);
    other.show();
    QApplication::setActiveWindow(&other);

    QVERIFY(!CToolTip::IsVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), kHideDelayMs / 2);
}

void tst_ToolTip::shouldRefuseRectangleWithoutWidget()
{
    // Given a tip tied to a rectangle of a widget
    QWidget widget;
    widget.setGeometry(300, 200, 400, 300);
    const QRect rect(0, 0, 100, 100);
    CToolTip::ShowText(widget.mapToGlobal(QPoint(10, 10)), QStringLiteral("Zone A"), &widget, rect);
    QVERIFY(CToolTip::IsVisible());

    // When a new text comes with a rectangle but no widget, then it shows, and the old tie is kept
    QTest::ignoreMessage(QtWarningMsg, "CToolTip::setTipRect: Cannot pass null widget if rect is set");
    CToolTip::ShowText(QPoint(500, 500), QStringLiteral("Zone B"), nullptr, QRect(0, 0, 5, 5));
    QCOMPARE(CToolTip::Text(), QStringLiteral("Zone B"));
    QCOMPARE(ShownTip()->pos(), QPoint(500, 500) + kTipOffset);
    // Zone B for the same widget inside the kept rectangle changes nothing.
    CToolTip::ShowText(widget.mapToGlobal(QPoint(50, 50)), QStringLiteral("Zone B"), &widget, rect);
    QCOMPARE(ShownTip()->pos(), QPoint(500, 500) + kTipOffset);

    // A new window refuses the same way and still shows.
    cleanup();
    QTest::ignoreMessage(QtWarningMsg, "CToolTip::setTipRect: Cannot pass null widget if rect is set");
    CToolTip::ShowText(QPoint(500, 500), QStringLiteral("Zone C"), nullptr, QRect(0, 0, 5, 5));
    QVERIFY(CToolTip::IsVisible());
}

void tst_ToolTip::shouldReplaceTipHiddenImmediately()
{
    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Loss of signal"), nullptr);
    const QPointer<QLabel> first = ShownTip();
    QVERIFY(first);

    CToolTip::HideTipImmediately();
    QVERIFY(!CToolTip::IsVisible());
    QVERIFY(first);
    QCOMPARE(CToolTip::Text(), QStringLiteral("Loss of signal"));

    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Loss of signal"), nullptr);
    QVERIFY(first.isNull());
    QLabel* second = ShownTip();
    QVERIFY(second);
    QCOMPARE(second->objectName(), kTipName);
    QCOMPARE(TipWindowCount(), 1);
}

void tst_ToolTip::shouldApplyPaletteAndFont()
{
    const QPalette savedPalette = CToolTip::Palette();
    const QFont savedFont = CToolTip::Font();

    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Zone A"), nullptr);
    QPalette palette = savedPalette;
    palette.setColor(QPalette::ToolTipBase, QColor(10, 20, 30));
    CToolTip::SetPalette(palette);
    QCOMPARE(ShownTip()->palette().color(QPalette::ToolTipBase), QColor(10, 20, 30));
    QCOMPARE(CToolTip::Palette().color(QPalette::ToolTipBase), QColor(10, 20, 30));

    QFont font(savedFont);
    font.setPixelSize(23);
    CToolTip::SetFont(font);
    QCOMPARE(CToolTip::Font().pixelSize(), 23);
    QCOMPARE(ShownTip()->font().pixelSize(), 23);
    QCOMPARE(QApplication::font().pixelSize() == 23, false);

    // A new window takes both.
    cleanup();
    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Zone A"), nullptr);
    QCOMPARE(ShownTip()->palette().color(QPalette::ToolTipBase), QColor(10, 20, 30));
    QCOMPARE(ShownTip()->font().pixelSize(), 23);

    CToolTip::SetPalette(savedPalette);
    CToolTip::SetFont(savedFont);
}

void tst_ToolTip::shouldSurviveTipShownFromEnterWhileShowing()
{
    // Given a widget that shows a tip on enter, and the pointer moved onto it with the enter pending
    TipOnEnterWidget widget;
    widget.setGeometry(300, 200, 200, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCursor::setPos(widget.mapToGlobal(QPoint(50, 50)));

    // When a tip is shown before the enter arrives, showing its window delivers the enter
    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Zone A"), nullptr);
    QCoreApplication::processEvents();

    // Then the nested call reuses the one tip window instead of deleting it while it is shown
    QVERIFY(CToolTip::IsVisible());
    QCOMPARE(TipWindowCount(), 1);
}

QTEST_MAIN(tst_ToolTip)
#include "tst_ToolTip.moc"
