/*
 * Times filling a sorting CComboBox against filling a plain QComboBox and sorting it once, for
 * texts arriving in three orders. Qt Test runs the slot once for each order; both fill functions
 * get the same list, take turns, and the fastest run of each side is reported. Every run fills a
 * new box and ends the program if the count or the first text is wrong.
 */
#include "itemviews/ComboBox.h"

#include "Headless.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <limits>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kItems = 2000;
constexpr int kRuns = 5;
constexpr double kTargetMs = 200.0;

QStringList Texts(const QString& order)
{
    QStringList texts;
    // Padding to four digits makes text order equal number order: 7 becomes "Camera 0007".
    // Unpadded, "Camera 10" would sort before "Camera 2".
    for (int i = 0; i < kItems; ++i)
        texts << QStringLiteral("Camera %1").arg(i, 4, 10, QLatin1Char('0'));
    // Another order, such as "sorted", leaves the list ascending. The fixed seed gives the same
    // shuffle each time.
    if (order == QLatin1String("reverse"))
        std::reverse(texts.begin(), texts.end());
    else if (order == QLatin1String("random"))
        std::shuffle(texts.begin(), texts.end(), QRandomGenerator(11));
    return texts;
}

// The library's way: every AddItem is placed as it arrives.
qint64 FillSortingComboBoxNs(const QStringList& texts)
{
    CComboBox box;
    // Set before the first AddItem, so the timed calls include the placing.
    box.SetSortProperty(true);
    QElapsedTimer timer;
    timer.start();
    for (const QString& text : texts)
        box.AddItem(text, text, text);
    // Read before the check below, which is therefore not timed.
    const qint64 elapsed = timer.nsecsElapsed();
    if (box.count() != kItems || box.itemText(0) != QStringLiteral("Camera 0000"))
        qFatal("the sorting combo box is not in order");
    return elapsed;
}

// The plain way: the items appended, then one sort of the model.
qint64 FillThenSortQtNs(const QStringList& texts)
{
    QComboBox box;
    QElapsedTimer timer;
    timer.start();
    for (const QString& text : texts) {
        box.addItem(text, text);
        // addItem appends, so count() - 1 is the row just added.
        box.setItemData(box.count() - 1, text, Qt::ToolTipRole);
    }
    box.model()->sort(0);
    const qint64 elapsed = timer.nsecsElapsed();
    if (box.count() != kItems || box.itemText(0) != QStringLiteral("Camera 0000"))
        qFatal("the plain combo box is not in order");
    return elapsed;
}

} // namespace

class bench_ComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillSortingComboBox_data();
    void fillSortingComboBox();
};

void bench_ComboBox::fillSortingComboBox_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("already sorted") << "sorted";
    QTest::newRow("reverse") << "reverse";
    QTest::newRow("random") << "random";
}

// Target: 2,000 AddItem calls into a sorting combo box within 200 ms when the texts come in order.
void bench_ComboBox::fillSortingComboBox()
{
    QFETCH(QString, order);
    const QStringList texts = Texts(order);
    qint64 ours = std::numeric_limits<qint64>::max();
    qint64 plain = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        ours = qMin(ours, FillSortingComboBoxNs(texts));
        plain = qMin(plain, FillThenSortQtNs(texts));
    }
    const double oursMs = ours / 1e6;
    const double plainMs = plain / 1e6;
    // Only the "sorted" row gets a verdict, and a missed target is logged without failing the
    // test.
    qInfo("%d AddItem calls into a sorting CComboBox, %s texts: %.1f ms (target <= %.0f ms%s); "
          "plain QComboBox addItem then one model sort: %.1f ms; ratio %.2fx",
          kItems, qPrintable(order), oursMs, kTargetMs,
          order == QLatin1String("sorted") ? (oursMs <= kTargetMs ? ": met" : ": MISSED") : ", not aimed at",
          plainMs, oursMs / qMax(plainMs, 1e-6));
}

int main(int argc, char** argv)
{
    // Has to run before QApplication is constructed, hence a main of its own in place of
    // QTEST_MAIN.
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    bench_ComboBox bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_ComboBox.moc"
