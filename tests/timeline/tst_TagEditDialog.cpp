/*
 * Drives a CTagEditDialog through its functions, buttons and key input, and checks its layout, the
 * signals it emits and the state it ends in. Most tests go through Fixture, which turns both
 * signals into one ordered list of strings, so a single comparison covers which signals came, with
 * what values and in which order. The confirm test is table driven: each row gives a mode, a
 * starting name, typed keys and the expected list. The last test works without Fixture because its
 * dialog has to be deleted from inside a signal.
 */
#include "timeline/TagEditDialog.h"

#include "Button/PushButton.h"
#include "controls/LineEdit.h"

#include "PlatformNoise.h"
#include "ToolTipWindows.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const char kTime[] = "2026-12-27 10:15:30";
const char kEmptyTip[] = "Tag name cannot be empty.";

// Tells the dialog's line edits apart only by their read-only flag and returns the first match.
// This holds while there is one editable and one read-only edit; a second of either kind could be
// picked instead. The result is null when nothing matches, and the callers use it unchecked.
CLineEdit* Edit(QWidget* dialog, bool readOnly)
{
    for (CLineEdit* edit : dialog->findChildren<CLineEdit*>()) {
        if (edit->isReadOnly() == readOnly)
            return edit;
    }
    return nullptr;
}

CLineEdit* NameEdit(QWidget* dialog)
{
    return Edit(dialog, false);
}

CLineEdit* TimeEdit(QWidget* dialog)
{
    return Edit(dialog, true);
}

// A shown dialog with the time filled in and the signals recorded in order.
struct Fixture
{
    // The handlers capture this, so a Fixture has to stay where it was built. They are connected
    // before show(), so that nothing emitted from then on is missed.
    explicit Fixture(bool editMode)
        : dialog(editMode, nullptr)
    {
        dialog.SetTagTime(QString::fromLatin1(kTime));
        // Each save becomes one string, such as "save 2026-12-27 10:15:30 / Gate", which keeps its
        // place relative to "closed" in the same list.
        QObject::connect(&dialog, &CTagEditDialog::SignalSaveInput, &dialog,
                         [this](const QString& time, const QString& name) { events << "save " + time + " / " + name; });
        QObject::connect(&dialog, &CTagEditDialog::SignalClosed, &dialog, [this] {
            events << QStringLiteral("closed");
            // Read inside the handler, because the dialog is hidden by the time the test could
            // ask. True means the signal came before the hiding.
            visibleAtClosed = dialog.isVisible();
        });
        dialog.show();
    }

    CTagEditDialog dialog;
    QStringList events;
    bool visibleAtClosed = false;
};

} // namespace

class tst_TagEditDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void shouldBuildDialog();
    void shouldConfirmByName_data();
    void shouldConfirmByName();
    void shouldCloseWithoutSaveOnCancel_data();
    void shouldCloseWithoutSaveOnCancel();
    void shouldLimitTypedNameToFortyCharacters();
    void shouldSurviveDeletionFromItsSignals_data();
    void shouldSurviveDeletionFromItsSignals();
};

void tst_TagEditDialog::initTestCase()
{
    DropPlatformNoise();
}

void tst_TagEditDialog::cleanup()
{
    // Qt Test calls this after every test function and every data row. A refused name leaves its
    // tip on screen, where ShownTip() in a later row could pick it up.
    ToolTipWindows::CloseTips();
}

void tst_TagEditDialog::shouldBuildDialog()
{
    CTagEditDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(280, 210));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Edit Tag"));
    QVERIFY(!dialog.isVisible());
    dialog.show();
    QVERIFY(dialog.GetCloseBtn()->isVisible());
    QCOMPARE(TimeEdit(&dialog)->size(), QSize(160, 28));
    QCOMPARE(NameEdit(&dialog)->size(), QSize(160, 28));
    QCOMPARE(NameEdit(&dialog)->maxLength(), 40);
    // The application has no focus widget while none of its windows is active, which depends on
    // the platform. The dialog's own focus widget then stands in.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.focusWidget(),
             static_cast<QWidget*>(NameEdit(&dialog)));
    QStringList labels;
    for (QLabel* label : dialog.GetSetUpUiWidget()->findChildren<QLabel*>()) {
        QCOMPARE(label->size(), QSize(80, 28));
        labels << label->text();
    }
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. The comparison also fixes the order in which the labels are found.
    QCOMPARE(labels, (QStringList{"Tag Time:", "Tag Name:"}));
    auto* grid = qobject_cast<QGridLayout*>(dialog.GetSetUpUiWidget()->layout());
    QVERIFY(grid);
    QCOMPARE(grid->horizontalSpacing(), 6);
    QCOMPARE(grid->verticalSpacing(), 8);
    dialog.SetTagTime(QString::fromLatin1(kTime));
    QCOMPARE(TimeEdit(&dialog)->text(), QString::fromLatin1(kTime));
}

void tst_TagEditDialog::shouldConfirmByName_data()
{
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("input"); // SetInputText
    QTest::addColumn<QString>("typed"); // appended by keys
    QTest::addColumn<QStringList>("events");
    const QString time = QString::fromLatin1(kTime);
    const QString longName = QStringLiteral("n").repeated(45);
    const QStringList refused; // nothing emitted, the tip shows, the dialog stays open

    // These five cases expect the same outcome in both modes, so the loop makes ten rows of them;
    // the rows after it depend on the mode.
    for (bool edit : {false, true}) {
        const char* mode = edit ? "edit" : "new";
        // A null input means that SetInputText() is not called at all, so this row confirms an
        // untouched field.
        QTest::addRow("%s: empty", mode) << edit << QString() << QString() << refused;
        QTest::addRow("%s: only spaces", mode) << edit << QStringLiteral("   ") << QString() << refused;
        QTest::addRow("%s: spaces typed", mode) << edit << QString() << QStringLiteral("  ") << refused;
        // The name is expected without its outer spaces: " Gate " is saved as "Gate".
        QTest::addRow("%s: name typed", mode)
            << edit << QString() << QStringLiteral(" Gate ")
            << QStringList{"save " + time + " / Gate", "closed"};
        // 45 characters go in and 40 are saved. Edit mode must save as well, so the shortened name
        // does not count as unchanged.
        QTest::addRow("%s: more than 40 characters given", mode)
            << edit << longName << QString() << QStringList{"save " + time + " / " + longName.left(40), "closed"};
    }
    QTest::newRow("new: name given unchanged") << false << QStringLiteral("Door") << QString()
                                               << QStringList{"save " + time + " / Door", "closed"};
    // In edit mode an unchanged name closes the dialog without a save, while the same name in new
    // mode is saved.
    QTest::newRow("edit: name given unchanged") << true << QStringLiteral("Door") << QString()
                                                << QStringList{"closed"};
    // "Door " is trimmed back to "Door", which equals the given name, so nothing is saved.
    QTest::newRow("edit: trailing space added") << true << QStringLiteral("Door") << QStringLiteral(" ")
                                                << QStringList{"closed"};
    QTest::newRow("edit: name changed") << true << QStringLiteral("Door") << QStringLiteral("s")
                                        << QStringList{"save " + time + " / Doors", "closed"};
    // The trimmed "Door" differs from the given " Door ", so this counts as a change even though
    // no key was pressed.
    QTest::newRow("edit: given name with spaces kept") << true << QStringLiteral(" Door ") << QString()
                                                       << QStringList{"save " + time + " / Door", "closed"};
}

void tst_TagEditDialog::shouldConfirmByName()
{
    QFETCH(bool, editMode);
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QStringList, events);
    Fixture f(editMode);
    if (!input.isNull())
        f.dialog.SetInputText(input);
    // Puts the cursor behind the text with nothing selected, so the keys append: "Door" and "s"
    // give "Doors". With the text selected they would replace it.
    NameEdit(&f.dialog)->end(false);
    QTest::keyClicks(NameEdit(&f.dialog), typed);

    f.dialog.accept();

    QCOMPARE(f.events, events);
    // An empty expected list stands for a refused name, and the checks below branch on it.
    const bool refused = events.isEmpty();
    QCOMPARE(f.dialog.isVisible(), refused);
    if (refused) {
        QLabel* tip = ToolTipWindows::ShownTip();
        QVERIFY(tip);
        QCOMPARE(tip->text(), QString::fromLatin1(kEmptyTip));
        // The tip hangs from the top left corner of the name field, in screen coordinates, shifted
        // by the fixed offset.
        QCOMPARE(tip->pos(), NameEdit(&f.dialog)->mapToGlobal(QPoint()) + ToolTipWindows::TipOffset());
        QCOMPARE(f.dialog.focusWidget(), static_cast<QWidget*>(NameEdit(&f.dialog)));
    } else {
        QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
        QVERIFY(f.visibleAtClosed);
    }
}

void tst_TagEditDialog::shouldCloseWithoutSaveOnCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("reject") << "reject";
    QTest::newRow("done(0)") << "done";
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("title bar close button") << "close";
    QTest::newRow("done(5)") << "other";
}

void tst_TagEditDialog::shouldCloseWithoutSaveOnCancel()
{
    QFETCH(QString, how);
    Fixture f(false);
    // With a valid name in place, a missing save can only come from the way of closing, not from
    // an empty field.
    f.dialog.SetInputText(QStringLiteral("Door"));
    if (how == QLatin1String("reject"))
        f.dialog.reject();
    else if (how == QLatin1String("done"))
        f.dialog.done(0);
    else if (how == QLatin1String("other"))
        f.dialog.done(5);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(f.dialog.GetCancelBtn(), Qt::LeftButton);
    else
        QTest::mouseClick(f.dialog.GetCloseBtn(), Qt::LeftButton);

    QCOMPARE(f.events, QStringList{"closed"});
    QVERIFY(f.dialog.isHidden());
    // done() keeps the code it is given, so 5 comes back as 5; the other four ways end with 0,
    // which is QDialog::Rejected.
    QCOMPARE(f.dialog.result(), how == QLatin1String("other") ? 5 : 0);
}

void tst_TagEditDialog::shouldLimitTypedNameToFortyCharacters()
{
    Fixture f(false);
    QTest::keyClicks(NameEdit(&f.dialog), QStringLiteral("x").repeated(50));
    QCOMPARE(NameEdit(&f.dialog)->text().size(), 40);
    // Confirms through the real button, where shouldConfirmByName() calls accept() directly. The
    // two events are the save and the close.
    QTest::mouseClick(f.dialog.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(f.events.size(), 2);
    QVERIFY(f.events.first().endsWith(QStringLiteral("x").repeated(40)));
}

void tst_TagEditDialog::shouldSurviveDeletionFromItsSignals_data()
{
    QTest::addColumn<bool>("onSave");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("save deletes, by Confirm") << true << true;
    QTest::newRow("closed deletes, by Confirm") << false << true;
    // There is no row for a save handler with Cancel, since cancelling emits no save and the
    // dialog would never be deleted.
    QTest::newRow("closed deletes, by Cancel") << false << false;
}

void tst_TagEditDialog::shouldSurviveDeletionFromItsSignals()
{
    QFETCH(bool, onSave);
    QFETCH(bool, confirm);
    // QPointer turns null when the dialog is destroyed, which is how the end of the test sees the
    // deletion.
    QPointer<CTagEditDialog> dialog = new CTagEditDialog(nullptr);
    dialog->SetInputText(QStringLiteral("Door"));
    dialog->show();
    // Connected before the deleting handler, and slots run in connection order, so the spy records
    // SignalClosed before that handler destroys the dialog.
    QSignalSpy closed(dialog.data(), &CTagEditDialog::SignalClosed);
    auto kill = [&] { delete dialog; };
    if (onSave)
        connect(dialog, &CTagEditDialog::SignalSaveInput, this, kill);
    else
        connect(dialog, &CTagEditDialog::SignalClosed, this, kill);

    // The dialog and the clicked button are destroyed while the click is still being handled.
    // After each emit, the dialog's code must therefore check that it still exists before it
    // touches a member.
    QTest::mouseClick(confirm ? dialog->GetConfirmBtn() : dialog->GetCancelBtn(), Qt::LeftButton);

    QVERIFY(!dialog);
    // Deleted during the save, the dialog never gets as far as SignalClosed, so the count is 0; in
    // the other rows it is 1.
    QCOMPARE(closed.count(), onSave ? 0 : 1);
}

QTEST_MAIN(tst_TagEditDialog)
#include "tst_TagEditDialog.moc"
