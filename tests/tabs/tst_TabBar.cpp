/*
 * Checks that CTabBar gives its tabs one fixed size whatever their text, that a text too long for
 * it is elided at the end, and that CTabWidget uses this bar. The tests show real windows and wait
 * for their exposure before they read tab rectangles, grab pixels or click.
 */
#include "tabs/TabBar.h"
#include "tabs/TabWidget.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The size a tab has when no sheet is set on the bar itself.
const QSize kTabSize(100, 30);

} // namespace

class tst_TabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldGiveEveryTabTheSameSize_data();
    void shouldGiveEveryTabTheSameSize();
    void shouldElideTextsThatDoNotFitAtTheRight();
    void shouldUseTheFixedBarInTheTabWidget();
};

void tst_TabBar::initTestCase()
{
    DropPlatformNoise();
}

void tst_TabBar::shouldGiveEveryTabTheSameSize_data()
{
    QTest::addColumn<QString>("parentSheet");
    QTest::addColumn<QString>("barSheet");
    QTest::addColumn<QSize>("size");

    QTest::newRow("own size") << QString() << QString() << kTabSize;
    // The fixed size is the bar's own sheet, which outweighs its window's
    QTest::newRow("a host sheet on the window")
        << "QTabBar::tab{width:150px; height:40px;}" << QString() << kTabSize;
    // A widget holds one style sheet, so setting another on the bar discards the one with the
    // fixed size.
    QTest::newRow("a host sheet on the bar replaces it")
        << QString() << "QTabBar::tab{width:150px; height:40px;}" << QSize(150, 40);
}

void tst_TabBar::shouldGiveEveryTabTheSameSize()
{
    QFETCH(QString, parentSheet);
    QFETCH(QString, barSheet);
    QFETCH(QSize, size);
    QWidget window;
    window.setStyleSheet(parentSheet);
    auto* bar = new CTabBar(&window);
    // Even an empty sheet would replace the bar's own, so it is set only where the row gives one.
    if (!barSheet.isEmpty())
        bar->setStyleSheet(barSheet);
    const QStringList texts{"A", "Recording schedule", QString(80, QLatin1Char('W'))};
    for (const QString& text : texts)
        bar->addTab(text);
    // Three tabs take 300 px, or 450 with the wider sheet, so there is room left to stretch into.
    bar->resize(900, 60);
    window.resize(900, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A wide bar does not stretch them either
    int left = 0;
    // Each tab must begin where the one before ended: at 0, 100 and 200 for tabs 100 wide.
    for (int index = 0; index < bar->count(); ++index) {
        QCOMPARE(bar->tabRect(index).size(), size);
        QCOMPARE(bar->tabRect(index).left(), left);
        left += size.width();
    }
}

void tst_TabBar::shouldElideTextsThatDoNotFitAtTheRight()
{
    CTabBar bar;
    const QString text = QStringLiteral("Start") + QString(40, QLatin1Char('x'));
    bar.addTab(text);
    bar.addTab(QStringLiteral("Map"));
    bar.resize(400, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // The painted tab equals one drawn with the text elided at its end
    const QImage painted = bar.grab(bar.tabRect(0)).toImage();
    // The style keeps 6 px either side of a tab's label.
    const QString elided = bar.fontMetrics().elidedText(text, Qt::ElideRight, bar.tabRect(0).width() - 12);
    // Makes sure that the text really was too long, as the comparison below would otherwise show
    // nothing about eliding.
    QVERIFY(elided.endsWith(QChar(0x2026)));
    bar.setElideMode(Qt::ElideNone);
    bar.setTabText(0, elided);
    // The mode ends as it began, so the two grabs differ only in who shortened the text.
    bar.setElideMode(Qt::ElideRight);
    QCOMPARE(bar.tabRect(0).size(), kTabSize);
    QCOMPARE(bar.grab(bar.tabRect(0)).toImage(), painted);
}

void tst_TabBar::shouldUseTheFixedBarInTheTabWidget()
{
    CTabWidget widget;
    widget.addTab(new QLabel(QStringLiteral("first page")), QStringLiteral("First"));
    widget.addTab(new QLabel(QStringLiteral("second page")), QStringLiteral("A second, longer title"));
    widget.resize(600, 300);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    auto* bar = qobject_cast<CTabBar*>(widget.tabBar());
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), &widget);
    QCOMPARE(bar->tabRect(1).size(), kTabSize);

    // The pages follow the bar as Qt's do
    QSignalSpy changed(&widget, &QTabWidget::currentChanged);
    // The spy was made after the pages were added, so it counts this click's change and not the
    // first page becoming current.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.currentIndex(), 1);
    QVERIFY(widget.widget(1)->isVisible());
}

QTEST_MAIN(tst_TabBar)

#include "tst_TabBar.moc"
