#include "Widgets/WidgetSizeFactory.h"

#include "Headless.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace TalvoGUIToolkit;

// A title bar asks IsMaximized on every drag move; with the log's category off (the default for
// its level) the two log calls in it must cost next to nothing.
class bench_WidgetSizeFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isMaximizedHundredThousandCalls_data();
    void isMaximizedHundredThousandCalls();
};

void bench_WidgetSizeFactory::isMaximizedHundredThousandCalls_data()
{
    QTest::addColumn<QVariant>("state");
    QTest::newRow("never changed: one log call") << QVariant();
    QTest::newRow("maximised: two log calls") << QVariant(1);
}

void bench_WidgetSizeFactory::isMaximizedHundredThousandCalls()
{
    QFETCH(QVariant, state);
    constexpr int kCalls = 100000;
    QWidget window;
    window.setProperty("_scc_WidgetSizeFactory_", state);
    const CWidgetSizeFactory factory;
    int maximised = 0;
    QBENCHMARK {
        for (int i = 0; i < kCalls; ++i)
            maximised += factory.IsMaximized(&window) ? 1 : 0;
    }
    QVERIFY(maximised % kCalls == 0);
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    bench_WidgetSizeFactory bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_WidgetSizeFactory.moc"
