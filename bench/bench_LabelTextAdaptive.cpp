/*
 * Times CLabelTextAdaptive with a text of 204,800 characters: one test sets the text, the other
 * repaints the label. The targets are printed at the start and not asserted.
 */
#include "controls/LabelTextAdaptive.h"

#include "Headless.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kTextBytes = 200 * 1024;
constexpr qint64 kSetTextTargetMs = 50;
constexpr qint64 kRepaintTargetMs = 10;

// A long event log pasted into a message: words and line breaks.
QString LongText()
{
    const QString line = QStringLiteral("08:15:02 Motion detected on channel 12, recording started. ");
    QString text;
    // Room for one extra line, because the loop below may overshoot by up to that much before the
    // text is cut to length. This avoids reallocating while it grows.
    text.reserve(kTextBytes + line.size());
    while (text.size() < kTextBytes)
        text += line;
    text.truncate(kTextBytes);
    return text;
}

} // namespace

class bench_LabelTextAdaptive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void setTextOfTwoHundredKilobytes();
    void repaintWithTwoHundredKilobytes();
};

void bench_LabelTextAdaptive::initTestCase()
{
    qInfo("targets: SetText %lld ms, one repaint %lld ms", kSetTextTargetMs, kRepaintTargetMs);
}

void bench_LabelTextAdaptive::setTextOfTwoHundredKilobytes()
{
    const QString text = LongText();
    CLabelTextAdaptive label;
    label.resize(400, 10);
    QBENCHMARK {
        label.SetText(text);
    }
    // At a width of 400 the text would need far more than ten lines, yet the label is expected to
    // report exactly ten. This guards the timing against a label that did not process the text.
    QCOMPARE(label.GetLineCount(), 10);
}

void bench_LabelTextAdaptive::repaintWithTwoHundredKilobytes()
{
    CLabelTextAdaptive label;
    label.resize(400, 10);
    label.SetText(LongText());
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QBENCHMARK {
        label.repaint();
    }
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    bench_LabelTextAdaptive bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_LabelTextAdaptive.moc"
