/*
 * Checks CCancelDialog, a progress box with a message, an optional GIF and a Cancel button.
 * Pressing Cancel is a request, not a closing: the dialog emits SignalCancel, hides the button,
 * swaps its message and stays open. Closing the window is the other way out; it rejects the dialog
 * and emits no SignalCancel. The tests read the message and the GIF from their places in the
 * content layout, so they depend on the message being its last item.
 */
#include "dialogs/CancelDialog.h"

#include "ModalDriver.h"
#include "PlatformNoise.h"

#include <QtGui/QMovie>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace TalvoGUIToolkit;

namespace {

const QString kGif = QStringLiteral(":/Brisel/Public/Gif/Images/Public/Gif/Waiting_M_4.gif");

// The message is the last layout item: index 0 when it stands alone, index 1 after a GIF. The
// static cast relies on the content using a box layout.
QLabel* Message(const CCancelDialog& dialog)
{
    auto* box = static_cast<QBoxLayout*>(dialog.GetSetUpUiWidget()->layout());
    return qobject_cast<QLabel*>(box->itemAt(box->count() - 1)->widget());
}

} // namespace

class tst_CancelDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void cancelShouldSwitchToCancellingOnce_data();
    void cancelShouldSwitchToCancellingOnce();
    void dialogKeysShouldNotCancel_data();
    void dialogKeysShouldNotCancel();
    void gifShouldStandBeforeTheMessage_data();
    void gifShouldStandBeforeTheMessage();
    void windowCloseShouldRejectWithoutSignal();
};

void tst_CancelDialog::initTestCase()
{
    DropPlatformNoise();
}

void tst_CancelDialog::cancelShouldSwitchToCancellingOnce_data()
{
    QTest::addColumn<QString>("cancelling");
    QTest::newRow("cancelling text") << QStringLiteral("Stopping the export...");
    // An empty text is used as given: the message goes blank and does not keep the old wording.
    QTest::newRow("empty cancelling text") << QString();
}

void tst_CancelDialog::cancelShouldSwitchToCancellingOnce()
{
    QFETCH(QString, cancelling);
    CCancelDialog dialog(nullptr, QStringLiteral("Exporting..."), cancelling, kGif);
    QSignalSpy cancel(&dialog, &CCancelDialog::SignalCancel);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(400, 180));
    // With no Confirm on show, Cancel is the only button offered in the bar.
    QVERIFY(!dialog.GetConfirmBtn()->isVisible());
    QCOMPARE(Message(dialog)->text(), QStringLiteral("Exporting..."));

    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    // A confirming key straight after the click must not count as a second cancel, so the count
    // below stays at 1.
    QVERIFY(ModalDriver::SendKey(&dialog, Qt::Key_Return));

    QCOMPARE(cancel.count(), 1);
    QVERIFY(!dialog.GetCancelBtn()->isVisible());
    QCOMPARE(Message(dialog)->text(), cancelling);
    // The dialog stays up with the new message until something else closes it.
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
}

void tst_CancelDialog::dialogKeysShouldNotCancel_data()
{
    QTest::addColumn<int>("key");
    // The column is declared as int, so the enum values are converted to match its type.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Select") << int(Qt::Key_Select);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_CancelDialog::dialogKeysShouldNotCancel()
{
    QFETCH(int, key);
    CCancelDialog dialog(nullptr, QStringLiteral("Exporting..."), QStringLiteral("Stopping..."), kGif);
    QSignalSpy cancel(&dialog, &CCancelDialog::SignalCancel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Given the keyboard on the shown dialog, when a closing key is pressed
    QVERIFY(ModalDriver::SendKey(&dialog, key));

    // Then the export goes on and Cancel is still offered
    QCOMPARE(cancel.count(), 0);
    // A visible button together with the unchanged message shows that the dialog never entered its
    // cancelling state.
    QVERIFY(dialog.GetCancelBtn()->isVisible());
    QCOMPARE(Message(dialog)->text(), QStringLiteral("Exporting..."));
}

void tst_CancelDialog::gifShouldStandBeforeTheMessage_data()
{
    QTest::addColumn<QString>("gif");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("no GIF") << QString() << Qt::LeftToRight;
    QTest::newRow("GIF") << kGif << Qt::LeftToRight;
    QTest::newRow("GIF, right to left") << kGif << Qt::RightToLeft;
}

void tst_CancelDialog::gifShouldStandBeforeTheMessage()
{
    QFETCH(QString, gif);
    QFETCH(Qt::LayoutDirection, direction);
    CCancelDialog dialog(nullptr, QStringLiteral("Exporting..."), QString(), gif);
    // Set after construction, so the layout itself has to mirror; the order of its items stays the
    // same.
    dialog.setLayoutDirection(direction);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* box = static_cast<QBoxLayout*>(dialog.GetSetUpUiWidget()->layout());

    QCOMPARE(box->spacing(), 10);
    QCOMPARE(box->count(), gif.isEmpty() ? 1 : 2);
    // Beside a GIF the message has stretch 1 and takes the spare width. On its own it keeps
    // stretch 0, since nothing competes for the space.
    QCOMPARE(box->stretch(box->count() - 1), gif.isEmpty() ? 0 : 1);
    QCOMPARE(Message(dialog)->geometry().width() > 0, true);
    if (gif.isEmpty()) {
        // Alone, the message spans the content area from edge to edge.
        QCOMPARE(Message(dialog)->width(), dialog.GetSetUpUiWidget()->width());
        return;
    }
    auto* animation = qobject_cast<QLabel*>(box->itemAt(0)->widget());
    QCOMPARE(animation->movie()->state(), QMovie::Running);
    // The movie is scaled to 54 by 54 whatever the size of the file's own frames.
    QCOMPARE(animation->movie()->scaledSize(), QSize(54, 54));
    // The GIF is item 0 in both directions, so only the positions on screen tell whether it comes
    // first for the reader.
    const bool gifLeft = animation->x() < Message(dialog)->x();
    QCOMPARE(gifLeft, direction == Qt::LeftToRight);
}

void tst_CancelDialog::windowCloseShouldRejectWithoutSignal()
{
    // The cancelling text and the GIF are left at their defaults.
    CCancelDialog dialog(nullptr, QStringLiteral("Exporting..."));
    QSignalSpy cancel(&dialog, &CCancelDialog::SignalCancel);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();

    dialog.close();

    QCOMPARE(finished.count(), 1);
    // Closing the window ends as a rejection, reported once through finished.
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(cancel.count(), 0);
}

QTEST_MAIN(tst_CancelDialog)
#include "tst_CancelDialog.moc"
