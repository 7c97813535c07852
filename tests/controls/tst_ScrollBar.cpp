#include "Button/ToolButton.h"
#include "controls/HorScrollBar.h"
#include "controls/ScrollBar.h"
#include "controls/VerScrollBar.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStyleOptionSlider>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The thickness of every bar and the shortest vertical handle.
constexpr int kBarThickness = 14;
constexpr int kMinimumVerticalHandleLength = 8;
// Colours as a host gives them; Qt applies the handle's sizes of the library's sheet only to a bar
// drawn from style-sheet rules.
constexpr char kHostStyleSheet[] = "QScrollBar{background:#1e1e1e;}QScrollBar::handle{background:#5a5a5a;}";

enum class BarKind { Default, Horizontal, Vertical, HorizontalPaged, VerticalPaged };

std::unique_ptr<QScrollBar> CreateBar(BarKind kind, QWidget* parent = nullptr)
{
    switch (kind) {
    case BarKind::Default:
        return std::make_unique<CScrollBar>(parent);
    case BarKind::Horizontal:
        return std::make_unique<CScrollBar>(Qt::Horizontal, parent);
    case BarKind::Vertical:
        return std::make_unique<CScrollBar>(Qt::Vertical, parent);
    case BarKind::HorizontalPaged:
        return std::make_unique<CHorScrollBar>(parent);
    case BarKind::VerticalPaged:
        return std::make_unique<CVerScrollBar>(parent);
    }
    return nullptr;
}

int Thickness(const QScrollBar& bar, const QSize& size)
{
    return bar.orientation() == Qt::Horizontal ? size.height() : size.width();
}

QRect HandleRect(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

// A shown window holding one directional bar, with its page buttons found by their object names.
struct PagedBarHost
{
    explicit PagedBarHost(BarKind kind)
        : bar(CreateBar(kind, &window).release())
    {
        const bool horizontal = kind == BarKind::HorizontalPaged;
        back = bar->findChild<CToolButton*>(horizontal ? "m_pLeftToolButton" : "m_pPreToolButton");
        forward = bar->findChild<CToolButton*>(horizontal ? "m_pRightToolButton" : "m_pNextToolButton");
        window.resize(300, 300);
        window.show();
    }
    QWidget window;
    QScrollBar* bar;
    CToolButton* back = nullptr;
    CToolButton* forward = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(BarKind)

class TestScrollBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBeFourteenPixelsThick_data();
    void shouldBeFourteenPixelsThick();
    void shouldKeepTheVerticalHandleAtLeastEightPixelsLong();
    void shouldCreateItsPageButtonsHidden_data();
    void shouldCreateItsPageButtonsHidden();
    void shouldPlaceShownPageButtonsAtTheEnd_data();
    void shouldPlaceShownPageButtonsAtTheEnd();
    void shouldPageWhenAPageButtonIsClicked_data();
    void shouldPageWhenAPageButtonIsClicked();
    void shouldKeepRangeSpanInsideInt_data();
    void shouldKeepRangeSpanInsideInt();
};

void TestScrollBar::initTestCase()
{
    DropPlatformNoise();
}

void TestScrollBar::shouldBeFourteenPixelsThick_data()
{
    QTest::addColumn<BarKind>("kind");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::newRow("CScrollBar, default orientation") << BarKind::Default << Qt::Vertical;
    QTest::newRow("CScrollBar, horizontal") << BarKind::Horizontal << Qt::Horizontal;
    QTest::newRow("CScrollBar, vertical") << BarKind::Vertical << Qt::Vertical;
    QTest::newRow("CHorScrollBar") << BarKind::HorizontalPaged << Qt::Horizontal;
    QTest::newRow("CVerScrollBar") << BarKind::VerticalPaged << Qt::Vertical;
}

void TestScrollBar::shouldBeFourteenPixelsThick()
{
    QFETCH(BarKind, kind);
    QFETCH(Qt::Orientation, orientation);

    // Given a bar laid out along a side of a shown window.
    QWidget window;
    QBoxLayout* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QVBoxLayout(&window))
                                                       : new QHBoxLayout(&window);
    layout->addWidget(CreateBar(kind).release());
    layout->addStretch();
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Then the layout gave it the library's thickness and the whole length.
    auto* bar = window.findChild<QScrollBar*>();
    QCOMPARE(bar->orientation(), orientation);
    QCOMPARE(Thickness(*bar, bar->size()), kBarThickness);
    QCOMPARE(orientation == Qt::Horizontal ? bar->width() : bar->height(), 300 - 2 * layout->margin());
}

void TestScrollBar::shouldKeepTheVerticalHandleAtLeastEightPixelsLong()
{
    // Given a styled vertical bar whose page is a tiny part of its range.
    QWidget window;
    window.setStyleSheet(QString::fromLatin1(kHostStyleSheet));
    auto* bar = new CVerScrollBar(&window);
    bar->setRange(0, 1000000);
    bar->setPageStep(1);
    bar->resize(kBarThickness, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Then the handle does not shrink below its minimum.
    QCOMPARE(HandleRect(*bar).height(), kMinimumVerticalHandleLength);
}

void TestScrollBar::shouldCreateItsPageButtonsHidden_data()
{
    QTest::addColumn<BarKind>("kind");
    QTest::addColumn<QStringList>("buttonNames");
    QTest::newRow("CHorScrollBar") << BarKind::HorizontalPaged
                                   << QStringList{"m_pLeftToolButton", "m_pRightToolButton"};
    QTest::newRow("CVerScrollBar") << BarKind::VerticalPaged
                                   << QStringList{"m_pPreToolButton", "m_pNextToolButton"};
}

void TestScrollBar::shouldCreateItsPageButtonsHidden()
{
    QFETCH(BarKind, kind);
    QFETCH(QStringList, buttonNames);

    // Given a shown bar the host did nothing else with.
    QWidget window;
    QScrollBar* bar = CreateBar(kind, &window).release();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Then it has exactly its two page buttons, and neither shows.
    QStringList names;
    for (CToolButton* button : bar->findChildren<CToolButton*>()) {
        names << button->objectName();
        QVERIFY2(!button->isVisible(), qPrintable(button->objectName()));
    }
    QCOMPARE(names, buttonNames);
}

void TestScrollBar::shouldPlaceShownPageButtonsAtTheEnd_data()
{
    QTest::addColumn<BarKind>("kind");
    QTest::addColumn<QSize>("barSize");
    QTest::addColumn<QPoint>("backPos");
    QTest::addColumn<QPoint>("forwardPos");
    // Back button 16 long, forward button 20 long, along the bar.
    QTest::newRow("CHorScrollBar: left then right at the right end")
        << BarKind::HorizontalPaged << QSize(200, kBarThickness) << QPoint(164, 0) << QPoint(180, 0);
    QTest::newRow("CVerScrollBar: previous above next at the bottom end")
        << BarKind::VerticalPaged << QSize(kBarThickness, 200) << QPoint(0, 164) << QPoint(0, 180);
}

void TestScrollBar::shouldPlaceShownPageButtonsAtTheEnd()
{
    QFETCH(BarKind, kind);
    QFETCH(QSize, barSize);
    QFETCH(QPoint, backPos);
    QFETCH(QPoint, forwardPos);

    // Given a bar whose host shows both page buttons at sizes of its own.
    PagedBarHost host(kind);
    QVERIFY(host.back && host.forward);
    const bool horizontal = kind == BarKind::HorizontalPaged;
    const QSize backSize = horizontal ? QSize(16, kBarThickness) : QSize(kBarThickness, 16);
    const QSize forwardSize = horizontal ? QSize(20, kBarThickness) : QSize(kBarThickness, 20);
    host.back->setFixedSize(backSize);
    host.forward->setFixedSize(forwardSize);
    host.back->show();
    host.forward->show();

    // When the host resizes the bar.
    host.bar->resize(barSize);

    // Then the pair sits at the end of the bar, back button first, sizes untouched.
    QCOMPARE(host.back->geometry(), QRect(backPos, backSize));
    QCOMPARE(host.forward->geometry(), QRect(forwardPos, forwardSize));

    // And follows the end when the bar grows.
    host.bar->resize(barSize + QSize(horizontal ? 50 : 0, horizontal ? 0 : 50));
    const QPoint shift = horizontal ? QPoint(50, 0) : QPoint(0, 50);
    QCOMPARE(host.back->pos(), backPos + shift);
    QCOMPARE(host.forward->pos(), forwardPos + shift);
}

void TestScrollBar::shouldPageWhenAPageButtonIsClicked_data()
{
    QTest::addColumn<BarKind>("kind");
    QTest::newRow("CHorScrollBar") << BarKind::HorizontalPaged;
    QTest::newRow("CVerScrollBar") << BarKind::VerticalPaged;
}

void TestScrollBar::shouldPageWhenAPageButtonIsClicked()
{
    QFETCH(BarKind, kind);

    // Given a shown bar at 0 with a page step of 10 and its page buttons shown.
    PagedBarHost host(kind);
    QVERIFY(host.back && host.forward);
    host.bar->setRange(0, 100);
    host.bar->setPageStep(10);
    host.bar->setValue(0);
    const bool horizontal = kind == BarKind::HorizontalPaged;
    host.bar->resize(horizontal ? QSize(200, kBarThickness) : QSize(kBarThickness, 200));
    host.back->setFixedSize(kBarThickness, kBarThickness);
    host.forward->setFixedSize(kBarThickness, kBarThickness);
    host.back->show();
    host.forward->show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QSignalSpy actions(host.bar, &QAbstractSlider::actionTriggered);

    // When the user clicks the forward button twice, then the back button once.
    QTest::mouseClick(host.forward, Qt::LeftButton);
    QCOMPARE(host.bar->value(), 10);
    QTest::mouseClick(host.forward, Qt::LeftButton);
    QCOMPARE(host.bar->value(), 20);
    QTest::mouseClick(host.back, Qt::LeftButton);

    // Then each click moved the value by one page, as a page action of the bar.
    QCOMPARE(host.bar->value(), 10);
    QCOMPARE(actions.count(), 3);
    QCOMPARE(actions.at(0).at(0).toInt(), int(QAbstractSlider::SliderPageStepAdd));
    QCOMPARE(actions.at(2).at(0).toInt(), int(QAbstractSlider::SliderPageStepSub));

    // And a page back from the start stays at the minimum.
    QTest::mouseClick(host.back, Qt::LeftButton);
    QTest::mouseClick(host.back, Qt::LeftButton);
    QCOMPARE(host.bar->value(), 0);
}


void TestScrollBar::shouldKeepRangeSpanInsideInt_data()
{
    QTest::addColumn<BarKind>("kind");
    QTest::newRow("CScrollBar") << BarKind::Default;
    QTest::newRow("CHorScrollBar") << BarKind::HorizontalPaged;
    QTest::newRow("CVerScrollBar") << BarKind::VerticalPaged;
}

void TestScrollBar::shouldKeepRangeSpanInsideInt()
{
    QFETCH(BarKind, kind);

    // A host range wider than an int keeps its minimum; Qt's scroll bar divides by the span.
    std::unique_ptr<QScrollBar> bar = CreateBar(kind);
    bar->resize(200, 200);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    bar->setRange(INT_MIN, INT_MAX);
    bar->setValue(INT_MAX);

    QCOMPARE(bar->minimum(), INT_MIN);
    QCOMPARE(bar->maximum(), -1);
    QCOMPARE(bar->value(), -1);
    QVERIFY(!bar->grab().isNull());
}

QTEST_MAIN(TestScrollBar)
#include "tst_ScrollBar.moc"
