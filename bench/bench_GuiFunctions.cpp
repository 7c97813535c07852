/*
 * Times two helper functions under QBENCHMARK: 100,000 calls of GetTimeZoneOffset() and 10,000
 * requests for the same SVG pixmap, once with a given size and once with an invalid one.
 */
#include "Widgets/GuiFunctions.h"
#include "Widgets/GuiFunctions_p.h"

#include "Headless.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace TalvoGUIToolkit;

class bench_GuiFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeZoneOffsetHundredThousandCalls();
    void highDpiSvgPixmapRepeated_data();
    void highDpiSvgPixmapRepeated();
};

void bench_GuiFunctions::timeZoneOffsetHundredThousandCalls()
{
    constexpr int kCalls = 100000;
    qint64 sum = 0;
    QBENCHMARK {
        for (int i = 0; i < kCalls; ++i)
            sum += GetTimeZoneOffset();
    }
    // Each benchmark pass adds the same offset 100,000 times, so the sum stays a multiple of
    // kCalls however many passes QTest runs. An offset of 60 gives 6,000,000 per pass. Using the
    // sum also keeps the calls from being dropped as unused.
    QVERIFY(sum % kCalls == 0);
}

void bench_GuiFunctions::highDpiSvgPixmapRepeated_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("given size") << QSize(16, 16);
    QTest::newRow("own size") << QSize(-1, -1);
}

// One icon per row of a large tree: the same few SVGs over and over.
void bench_GuiFunctions::highDpiSvgPixmapRepeated()
{
    QFETCH(QSize, size);
    constexpr int kRows = 10000;
    const QString path = QStringLiteral(":/Brisel/Public/Images/placeholder.svg");
    // A missing image would fail here, before the loop could time calls that return nothing.
    QVERIFY(!GetHighDpiSvgPixmap(path, size).isNull());
    QBENCHMARK {
        for (int i = 0; i < kRows; ++i)
            GetHighDpiSvgPixmap(path, size);
    }
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    bench_GuiFunctions bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_GuiFunctions.moc"
