/*
 * Drives an editable label through its two pages, one showing the text and one holding a line edit
 * with confirm and cancel buttons. Fixture shows a label and finds its inner widgets, and the
 * tests then click and type like a user or call SetDisplayContents() like a program. They compare
 * three things that can differ: the stored content, the text on display and the text carried by
 * SignalRestoreText. The last tests look at the size of the display, whose height is adjusted only
 * when the event loop runs, so they wait for it.
 */
#include "controls/EditableLabel.h"

#include "Button/PushButton.h"
#include "controls/LineEdit.h"
#include "controls/TextEdit.h"

#include "PlatformNoise.h"

#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QStackedWidget>

#include <cmath>

using namespace TalvoGUIToolkit;

namespace {

const QString kDefault = QStringLiteral("No description");
constexpr int kButtonSize = 24;

// A shown editable label with its inner widgets found by their object names.
struct Fixture
{
    Fixture()
    {
        label.SetDefaultDisplayContent(kDefault);
        label.resize(400, 40);
        label.show();
        label.activateWindow();
        stack = label.findChild<QStackedWidget*>(QStringLiteral("ptr_stack_widget_"));
        // Found by type and not by name, because its object name switches between
        // "ptr_display_default_" and "ptr_display_valid_" with the content.
        display = label.findChild<CTextEdit*>();
        editButton = label.findChild<CPushButton*>(QStringLiteral("ptr_edit_btn_"));
        edit = label.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));
        confirm = label.findChild<CPushButton*>(QStringLiteral("ptr_confirm_btn_"));
        cancel = label.findChild<CPushButton*>(QStringLiteral("ptr_cancel_btn_"));
    }

    // isVisible() also needs the label itself to be on screen, so this is false for a label that
    // was never shown.
    bool IsDisplaying() const { return stack->currentIndex() == 0 && display->isVisible(); }
    // isVisibleTo() asks whether the display would show if the label did, so it checks the page
    // switch alone.
    bool IsEditing() const { return stack->currentIndex() == 1 && edit->isVisible() && !display->isVisibleTo(&label); }

    // Replaces whatever the edit was prefilled with and leaves the edit page open, so the caller
    // decides between confirm and cancel. An empty string just clears the field. The label has to
    // be on its display page, where the edit button is.
    void Edit(const QString& typed)
    {
        QTest::mouseClick(editButton, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
    }

    // Declared before the pointers, which refer to its children; the label owns those widgets.
    CEditableLabel label;
    QStackedWidget* stack = nullptr;
    CTextEdit* display = nullptr;
    CPushButton* editButton = nullptr;
    CLineEdit* edit = nullptr;
    CPushButton* confirm = nullptr;
    CPushButton* cancel = nullptr;
};

} // namespace

class tst_EditableLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldBuildForm();
    void shouldShowConfirmedTextTrimmed_data();
    void shouldShowConfirmedTextTrimmed();
    void shouldOfferContentOrPlaceholderWhenEditing();
    void shouldKeepContentWhenCancelled();
    void shouldLeaveEditingSilentlyOnSetDisplayContents();
    void shouldWrapContentWiderThanRoom();
    void shouldFitWidthToShortContent();
    void shouldKeepHeightOfContentSetWhileHidden();
};

void tst_EditableLabel::initTestCase()
{
    DropPlatformNoise();
}

void tst_EditableLabel::shouldBuildForm()
{
    Fixture f;
    // Ends the test if a widget was not found, before the lines below use the pointers.
    QVERIFY(f.stack && f.display && f.editButton && f.edit && f.confirm && f.cancel);
    QCOMPARE(f.display->objectName(), QStringLiteral("ptr_display_default_"));
    QVERIFY(f.display->isReadOnly());
    QVERIFY(!f.display->isEnabled());
    QCOMPARE(f.display->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(f.display->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.edit->maxLength(), 1024);
    for (CPushButton* button : {f.editButton, f.confirm, f.cancel}) {
        QCOMPARE(button->minimumSize(), QSize(kButtonSize, kButtonSize));
        QCOMPARE(button->maximumSize(), QSize(kButtonSize, kButtonSize));
        QCOMPARE(button->text(), QString());
    }
    QVERIFY(f.IsDisplaying());
    // The content is empty although the default text is on display; the default is never reported
    // as content.
    QCOMPARE(f.label.GetDiaplayContents(), QString());
}

void tst_EditableLabel::shouldShowConfirmedTextTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("objectName");

    // "typed" is what the signal must carry, "content" what the getter returns and "shown" what
    // the user sees. For "  Gate 1  " the first keeps its spaces and the other two are "Gate 1";
    // for three spaces the content is empty and the default is shown.
    QTest::newRow("spaces around are trimmed")
        << QStringLiteral("  Gate 1  ") << QStringLiteral("Gate 1") << QStringLiteral("Gate 1")
        << QStringLiteral("ptr_display_valid_");
    QTest::newRow("markup is shown as typed")
        << QStringLiteral("<b>Gate</b>") << QStringLiteral("<b>Gate</b>") << QStringLiteral("<b>Gate</b>")
        << QStringLiteral("ptr_display_valid_");
    QTest::newRow("empty shows the default") << QString() << QString() << kDefault << QStringLiteral("ptr_display_default_");
    QTest::newRow("blank shows the default")
        << QStringLiteral("   ") << QString() << kDefault << QStringLiteral("ptr_display_default_");
}

void tst_EditableLabel::shouldShowConfirmedTextTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, content);
    QFETCH(QString, shown);
    QFETCH(QString, objectName);

    // Given a label showing a content
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.label));
    // Starting from a set content makes the empty rows prove that the label goes back from a valid
    // text to the default.
    f.label.SetDisplayContents(QStringLiteral("Lobby"), true);
    QSignalSpy restored(&f.label, &CEditableLabel::SignalRestoreText);

    // When the user edits and confirms
    f.Edit(typed);
    QVERIFY(f.IsEditing());
    QTest::mouseClick(f.confirm, Qt::LeftButton);

    // Then the trimmed text (or the default) is shown and the typed text reported
    QVERIFY(f.IsDisplaying());
    QCOMPARE(f.label.GetDiaplayContents(), content);
    QCOMPARE(f.display->toPlainText(), shown);
    QCOMPARE(f.display->objectName(), objectName);
    QCOMPARE(restored.count(), 1);
    // The signal reports the text before trimming, so a receiver that wants the stored form has to
    // ask the label.
    QCOMPARE(restored.at(0).at(0).toString(), typed);
}

void tst_EditableLabel::shouldOfferContentOrPlaceholderWhenEditing()
{
    Fixture f;
    // Keyboard focus is given only in an active window, so being exposed is not enough for the
    // focus check below.
    QVERIFY(QTest::qWaitForWindowActive(&f.label));

    // While the content is empty: an empty edit with the default as placeholder, focused
    QTest::mouseClick(f.editButton, Qt::LeftButton);
    QVERIFY(f.IsEditing());
    QCOMPARE(f.edit->text(), QString());
    QCOMPARE(f.edit->placeholderText(), kDefault);
    QTRY_VERIFY(f.edit->hasFocus());
    // Back to the display page, where the edit button can be clicked a second time.
    QTest::mouseClick(f.cancel, Qt::LeftButton);

    // While it is set: the content itself
    f.label.SetDisplayContents(QStringLiteral(" Parking "), true);
    QTest::mouseClick(f.editButton, Qt::LeftButton);
    QCOMPARE(f.edit->text(), QStringLiteral("Parking"));
}

void tst_EditableLabel::shouldKeepContentWhenCancelled()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.label));
    f.label.SetDisplayContents(QStringLiteral("Lobby"), true);
    QSignalSpy restored(&f.label, &CEditableLabel::SignalRestoreText);

    f.Edit(QStringLiteral("Warehouse"));
    QTest::mouseClick(f.cancel, Qt::LeftButton);

    QVERIFY(f.IsDisplaying());
    QCOMPARE(f.label.GetDiaplayContents(), QStringLiteral("Lobby"));
    QCOMPARE(f.display->toPlainText(), QStringLiteral("Lobby"));
    QCOMPARE(f.display->objectName(), QStringLiteral("ptr_display_valid_"));
    // Cancelling sends no signal, so a receiver sees confirmed edits only.
    QCOMPARE(restored.count(), 0);
}

// Covers a program that sets the text while the user is typing. The second argument decides
// whether the edit page closes, and in neither case may the signal report the abandoned input.
void tst_EditableLabel::shouldLeaveEditingSilentlyOnSetDisplayContents()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.label));
    QSignalSpy restored(&f.label, &CEditableLabel::SignalRestoreText);
    f.Edit(QStringLiteral("typed"));

    // Without switching, the edit stays open
    f.label.SetDisplayContents(QStringLiteral("Hall"), false);
    QVERIFY(f.IsEditing());
    // With switching, the display comes back
    f.label.SetDisplayContents(QStringLiteral("Hall"), true);
    QVERIFY(f.IsDisplaying());
    QCOMPARE(f.display->toPlainText(), QStringLiteral("Hall"));
    QCOMPARE(restored.count(), 0);
}

void tst_EditableLabel::shouldWrapContentWiderThanRoom()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.label));
    const QString wide = QStringLiteral("Entrance camera watching the loading bay and the north gate of the depot");
    f.label.SetDisplayContents(QStringLiteral("Gate"), true);
    // Waits for the delayed height adjustment, so that the one-line height taken next is the
    // settled one and can serve as the measure for the wrapped text.
    QTRY_COMPARE(f.display->height(), int(f.display->document()->size().height()));
    const int oneLineHeight = f.display->height();

    f.label.SetDisplayContents(wide, true);

    // The room is the page width less the button, plus one: the layout's spacing() reads -1.
    const QWidget* page = f.label.findChild<QWidget*>(QStringLiteral("ptr_display_page_"));
    // With a page 400 wide this gives 400 - 24 + 1 = 377.
    QCOMPARE(f.display->width(), page->width() - kButtonSize + 1);
    // One event-loop turn later the edit is as high as its wrapped document.
    QTRY_COMPARE(f.display->height(), int(f.display->document()->size().height()));
    QVERIFY(f.display->height() > oneLineHeight);
}

void tst_EditableLabel::shouldFitWidthToShortContent()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.label));
    f.label.SetDisplayContents(QStringLiteral("Gate"), true);
    const qreal margin = f.display->document()->documentMargin();
    const qreal text = QFontMetricsF(f.display->font()).horizontalAdvance(QStringLiteral("Gate"));
    // The width is the text plus the document margin on both sides, rounded up. A text of 27.3
    // with margins of 4 gives 36, and one pixel either way is accepted for rounding.
    QVERIFY2(qAbs(f.display->width() - std::ceil(text + 2 * margin)) <= 1, qPrintable(QString::number(f.display->width())));
}

void tst_EditableLabel::shouldKeepHeightOfContentSetWhileHidden()
{
    // Given a label on a page not shown yet, whose height adjustment runs while it is hidden
    CEditableLabel label;
    // Fixture is not used here because it shows its label at once.
    label.SetDisplayContents(QStringLiteral("Gate"), true);
    auto* display = label.findChild<CTextEdit*>();
    // Equal limits mean that a fixed height has been set. A fresh widget has 0 and a very large
    // maximum, so this waits until the adjustment has run.
    QTRY_VERIFY(display->minimumHeight() == display->maximumHeight());

    // When it is shown, then the text has the room of its line, not none
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(display->height() > 0);
    QCOMPARE(display->height(), int(display->document()->size().height()));
}

QTEST_MAIN(tst_EditableLabel)
#include "tst_EditableLabel.moc"
