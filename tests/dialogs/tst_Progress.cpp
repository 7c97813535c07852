/*
 * Exercises a progress dialog from outside: its layout, how a fraction moves the bar, when it
 * accepts itself and what cancels it. Tests build their own CProgress, drive it through a slot,
 * clicks or keys, and read the outcome from child widgets found by object name and from signal
 * spies. Acceptance may come after the call that fills the bar, so tests let several refreshes
 * pass before they count signals.
 */
#include "dialogs/Progress.h"

#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "controls/ProgressBar.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <limits>

using namespace TalvoGUIToolkit;

namespace {

// Several refreshes of 100 ms.
constexpr int kTicks = 350;

// Calls the slot by name through the meta-object; on the dialog's own thread it has run by the
// time Feed returns. The argument type must match the slot's signature, hence float throughout. A
// failed QVERIFY leaves Feed only, not the calling test.
void Feed(CProgress& dialog, float fraction)
{
    QVERIFY(QMetaObject::invokeMethod(&dialog, "OnProgressChanged", Q_ARG(float, fraction)));
}

QProgressBar* Bar(const CProgress& dialog)
{
    return dialog.findChild<QProgressBar*>(QStringLiteral("pProgressBar"));
}

} // namespace

class tst_Progress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void constructionShouldGiveTheProgressForm();
    void fractionShouldSetTheBarAndAcceptOncePerFill_data();
    void fractionShouldSetTheBarAndAcceptOncePerFill();
    void fullBarWhileHiddenShouldAcceptOnceShown();
    void cancelShouldRejectThenEmit();
    void dialogKeysShouldNotCancel_data();
    void dialogKeysShouldNotCancel();
};

void tst_Progress::initTestCase()
{
    DropPlatformNoise();
}

void tst_Progress::constructionShouldGiveTheProgressForm()
{
    CProgress dialog;
    dialog.SetProgressText(QStringLiteral("Exporting 3 of 10"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.size(), QSize(374, 184));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Progress"));
    QVERIFY(!dialog.GetConfirmBtn()->isVisible());
    QVERIFY(dialog.GetCancelBtn()->isVisible());
    QVERIFY(Bar(dialog)->inherits("TalvoGUIToolkit::CProgressBar"));
    QCOMPARE(Bar(dialog)->geometry(), QRect(10, 50, 331, 23));
    QCOMPARE(Bar(dialog)->value(), 0);
    QVERIFY(!Bar(dialog)->isTextVisible());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("pProgressLabel"))->text(), QStringLiteral("Exporting 3 of 10"));
}

void tst_Progress::fractionShouldSetTheBarAndAcceptOncePerFill_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("accepted");
    // The bar stands at 50 before each fraction.
    QTest::newRow("-0.2") << -0.2f << 50 << 0;
    QTest::newRow("0") << 0.0f << 0 << 0;
    // The percent is cut, not rounded: 0.999 is 99.9 percent and shows 99, so the bar is not full
    // and nothing is accepted.
    QTest::newRow("0.999") << 0.999f << 99 << 0;
    QTest::newRow("1.0") << 1.0f << 100 << 1;
    QTest::newRow("1.5") << 1.5f << 100 << 1;
    // Finite as a float, but a hundred times it is not, so the limit to 100 has to hold for such
    // values too. Real infinity and NaN leave the bar alone.
    QTest::newRow("huge") << 3.0e38f << 100 << 1;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 50 << 0;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 50 << 0;
}

void tst_Progress::fractionShouldSetTheBarAndAcceptOncePerFill()
{
    QFETCH(float, fraction);
    QFETCH(int, value);
    QFETCH(int, accepted);
    CProgress dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Starting from 50 lets a row tell an ignored fraction (still 50) from one that set the bar to
    // 0.
    Feed(dialog, 0.5f);
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    QSignalSpy finished(&dialog, &QDialog::finished);

    Feed(dialog, fraction);
    // A fixed wait, since QTRY_COMPARE would stop at the first match and miss a late or second
    // accept.
    QTest::qWait(kTicks);

    QCOMPARE(Bar(dialog)->value(), value);
    QCOMPARE(acceptedSpy.count(), accepted);
    QCOMPARE(finished.count(), accepted);
    QCOMPARE(dialog.isVisible(), accepted == 0);
}

void tst_Progress::fullBarWhileHiddenShouldAcceptOnceShown()
{
    CProgress dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    Feed(dialog, 1.0f);
    QTest::qWait(kTicks);
    QCOMPARE(accepted.count(), 0);

    dialog.show();
    QTRY_COMPARE(accepted.count(), 1);
    QTest::qWait(kTicks);
    QCOMPARE(accepted.count(), 1);
}

void tst_Progress::cancelShouldRejectThenEmit()
{
    CProgress dialog;
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    bool rejectedFirst = false;
    connect(&dialog, &CProgress::SignalCancel, this, [&] {
        // Runs inside the emission, so it records the state at that moment: the dialog must
        // already be hidden when SignalCancel comes. It stays false if the signal never arrives.
        rejectedFirst = dialog.result() == QDialog::Rejected && !dialog.isVisible();
    });
    QSignalSpy cancel(&dialog, &CProgress::SignalCancel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);

    QCOMPARE(rejected.count(), 1);
    QCOMPARE(cancel.count(), 1);
    QVERIFY(rejectedFirst);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(cancel.count(), 1);
}

void tst_Progress::dialogKeysShouldNotCancel_data()
{
    // QDialog by itself turns Return and Enter into a click on the default button and Escape into
    // reject(), so the dialog has to hold these keys back.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Select") << int(Qt::Key_Select);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_Progress::dialogKeysShouldNotCancel()
{
    QFETCH(int, key);
    CProgress dialog;
    QSignalSpy cancel(&dialog, &CProgress::SignalCancel);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Given the keyboard on the shown dialog, when a closing key is pressed
    QVERIFY(ModalDriver::SendKey(&dialog, key));

    // Then the host's work goes on
    QCOMPARE(cancel.count(), 0);
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
}

// The Q_OBJECT class lives in a .cpp, so the moc output is included after it.
QTEST_MAIN(tst_Progress)
#include "tst_Progress.moc"
