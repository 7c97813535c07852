#include "controls/SelfDefinedMenu.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kMoves = 10000;
constexpr int kMenus = 500;
// Repetitions of the timed dispatch; the fastest run counts.
constexpr int kRuns = 7;

// Menus as a host leaves them after many right-clicks: every one shown once and hidden again,
// `shown` of them open now.
std::vector<std::unique_ptr<CSelfDefinedMenu>> CreateMenus(int count, int shown)
{
    SelfDefinedMenuGeneralDef::StructItemParams entry;
    entry.strItemText = QStringLiteral("Open in a new window");
    std::vector<std::unique_ptr<CSelfDefinedMenu>> menus;
    for (int i = 0; i < count; ++i) {
        auto menu = std::make_unique<CSelfDefinedMenu>();
        entry.nItemId = i;
        menu->AddItems({entry, entry});
        menu->show();
        if (i >= shown)
            menu->hide();
        menus.push_back(std::move(menu));
    }
    return menus;
}

void DispatchMoves(QWidget* target)
{
    for (int i = 0; i < kMoves; ++i) {
        const QPoint pos(i % 100, 20);
        QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
}

qint64 FastestDispatchNs(QWidget* target)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        DispatchMoves(target);
        best = qMin(best, timer.nsecsElapsed());
    }
    return best;
}

} // namespace

class bench_EventFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mouseMovesWithMenusAlive_data();
    void mouseMovesWithMenusAlive();
    void ratioOfFiveHundredMenusToNone_data();
    void ratioOfFiveHundredMenusToNone();

private:
    QWidget m_target;
};

void bench_EventFilters::initTestCase()
{
    m_target.setMouseTracking(true);
    m_target.resize(200, 100);
    m_target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_target));
}

void bench_EventFilters::mouseMovesWithMenusAlive_data()
{
    QTest::addColumn<int>("menus");
    QTest::addColumn<int>("shown");

    QTest::newRow("no menus") << 0 << 0;
    QTest::newRow("500 menus, all hidden") << kMenus << 0;
    QTest::newRow("500 menus, 10 shown") << kMenus << 10;
}

// 10,000 synthetic mouse moves to a plain widget while menus are alive.
void bench_EventFilters::mouseMovesWithMenusAlive()
{
    QFETCH(int, menus);
    QFETCH(int, shown);
    const auto alive = CreateMenus(menus, shown);

    QBENCHMARK {
        DispatchMoves(&m_target);
    }
}

void bench_EventFilters::ratioOfFiveHundredMenusToNone_data()
{
    QTest::addColumn<int>("shown");

    QTest::newRow("all hidden") << 0;
    QTest::newRow("10 shown") << 10;
}

// Target: below 2x.
void bench_EventFilters::ratioOfFiveHundredMenusToNone()
{
    QFETCH(int, shown);

    const qint64 without = FastestDispatchNs(&m_target);
    qint64 with = 0;
    {
        const auto alive = CreateMenus(kMenus, shown);
        with = FastestDispatchNs(&m_target);
    }
    const double ratio = double(with) / double(qMax<qint64>(1, without));
    qInfo("%d mouse moves: %.2f ms without menus, %.2f ms with %d menus (%d shown): ratio %.2fx (target < 2x)",
          kMoves, without / 1e6, with / 1e6, kMenus, shown, ratio);
}

int main(int argc, char** argv)
{
    // Run headless unless a platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench_EventFilters bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_EventFilters.moc"
