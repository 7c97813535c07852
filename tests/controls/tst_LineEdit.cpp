/*
 * Drives a family of line edits with simulated keys, clicks, pastes and focus changes, and checks
 * the text, signals and tool tips that result. Data rows name a class as a string and two factory
 * functions turn it into an edit, so one test body serves several classes. Tests in which focus
 * moves put the edit into a two-field window and wait for activation before they touch it. Reading
 * direction, tool tip and clipboard are shared by the whole process, so each test sets what it
 * needs and cleanup() resets all three.
 */
#include "controls/LineEdit.h"
#include "controls/PasswordLineEdit.h"
#include "controls/PlaceholdLineEdit.h"
#include "controls/ValidateLineEdit.h"
#include "controls/ValidateLineEditEx.h"
#include "Widgets/ArbaricSetting.h"
#include "Widgets/ToolTip.h"

#include "PlatformNoise.h"
#include "ToolTipWindows.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Compared as a whole with the shown tip, so the line break and the single spaces count. The slash
// comes before the backslash here, unlike in kForbidden.
const QString kDefaultTip =
    QStringLiteral("Input cannot contain any of the following characters:\n / \\ : * ? \" < > |");
// Differs from kDefaultTip only by the leading apostrophe, the one extra character that
// CValidateLineEditEx refuses.
const QString kExTip =
    QStringLiteral("Input cannot contain any of the following characters:\n ' / \\ : * ? \" < > |");
// The refused characters, in pattern order.
const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
const QPoint kWindowPos(100, 100);

// Builds the edit named in a data row. A name that matches no branch gives a plain CLineEdit and
// no error, so a misspelt row would quietly test the base class.
std::unique_ptr<CLineEdit> CreateEdit(const QString& className)
{
    if (className == QLatin1String("CPasswordLineEdit"))
        return std::make_unique<CPasswordLineEdit>();
    if (className == QLatin1String("CValidateLineEdit"))
        return std::make_unique<CValidateLineEdit>();
    if (className == QLatin1String("CValidateLineEditEx"))
        return std::make_unique<CValidateLineEditEx>();
    if (className == QLatin1String("CPlaceholdLineEdit"))
        return std::make_unique<CPlaceholdLineEdit>();
    return std::make_unique<CLineEdit>();
}

// Like CreateEdit(), but returns the type that declares SignalTextChanged, so a spy can connect
// without a cast. Names other than CValidateLineEditEx give the plain validating edit.
std::unique_ptr<CValidateLineEdit> CreateValidateEdit(const QString& className)
{
    if (className == QLatin1String("CValidateLineEditEx"))
        return std::make_unique<CValidateLineEditEx>();
    return std::make_unique<CValidateLineEdit>();
}

// Puts the first argument of each emission in quotes and joins them with spaces, so one comparison
// checks number, order and content. Emissions of a and ab give "a" "ab". One emission of an empty
// text gives "", which differs from the empty string that stands for no emission.
QString SpyDump(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts.append(QLatin1Char('"') + arguments.value(0).toString() + QLatin1Char('"'));
    return texts.join(QLatin1Char(' '));
}

// Exposes where the edit draws its cursor, to click between two characters.
class CursorProbeEdit : public CLineEdit
{
public:
    using QLineEdit::cursorRect;
};

// Two edits in a window of their own, so that focus can move from the first to the second.
class FocusHost
{
public:
    // The smart pointer is released because the layout, installed on m_window, makes the edit a
    // child of the window, which then deletes it.
    explicit FocusHost(std::unique_ptr<CLineEdit> edit)
        : m_pEdit(edit.release())
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_pEdit);
        layout->addWidget(&m_other);
        m_window.move(kWindowPos);
        m_window.show();
        // Keyboard focus belongs to the active window, so without activation neither field would
        // report hasFocus().
        QApplication::setActiveWindow(&m_window);
        // Activation focuses the first edit; start elsewhere so that the test sees it come in.
        m_other.setFocus();
    }

    // Waits, instead of only asking, until the window is active and the second field holds the
    // focus. It returns false on a timeout, so callers wrap it in QVERIFY. Until it succeeds, a
    // focus-in of the edit could not be told apart from the one that activation causes.
    bool IsActive()
    {
        return QTest::qWaitForWindowActive(&m_window) && QTest::qWaitFor([this] { return m_other.hasFocus(); });
    }
    // The window keeps ownership: the pointer is valid as long as the host lives and must not be
    // deleted.
    CLineEdit* Edit() const { return m_pEdit; }
    QLineEdit* Other() { return &m_other; }

private:
    // Must stay declared before m_other. Members are destroyed in reverse order, so m_other
    // detaches itself from the window first; the other way round the window would delete m_other
    // as its child although it is a member.
    QWidget m_window;
    CLineEdit* m_pEdit;
    QLineEdit m_other;
};

} // namespace

// QtTest runs each private slot as a test, except initTestCase(), cleanup() and the slots ending
// in _data. A _data slot fills the table for the slot of the same name, which then runs once per
// row.
class tst_LineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldAlignTextByReadDirection_data();
    void shouldAlignTextByReadDirection();
    void shouldSignalEnterBeforeQtHandlesReturn_data();
    void shouldSignalEnterBeforeQtHandlesReturn();
    void shouldSignalEditingFinishedBeforeFocusOut();
    void shouldSignalCursorPositionSetByClick_data();
    void shouldSignalCursorPositionSetByClick();
    void shouldLimitLength();

    void shouldKeepPasswordAwayFromClipboard_data();
    void shouldKeepPasswordAwayFromClipboard();
    void shouldShowNoContextMenuForPassword();

    void shouldRefuseTypedForbiddenCharacter_data();
    void shouldRefuseTypedForbiddenCharacter();
    void shouldRefusePastedTextWithForbiddenCharacter_data();
    void shouldRefusePastedTextWithForbiddenCharacter();
    void shouldAcceptApostropheOnlyInPlainValidateEdit();
    void shouldCheckTextSetByProgram();
    void shouldSignalEmptyTextWhenLastCharacterDeleted();
    void shouldUseCustomPatternAndTip_data();
    void shouldUseCustomPatternAndTip();

    void shouldSwitchPlaceholderToolTipWithFocus_data();
    void shouldSwitchPlaceholderToolTipWithFocus();
};

void tst_LineEdit::initTestCase()
{
    DropPlatformNoise();
}

// Runs after every data row, not just after every test function, and also when a check has failed
// and left the test early.
void tst_LineEdit::cleanup()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    // A tip left open would fail the next row that checks, before its forbidden key, that no tip
    // is visible.
    ToolTipWindows::CloseTips();
    QGuiApplication::clipboard()->clear();
}

void tst_LineEdit::shouldAlignTextByReadDirection_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("readDirection");
    QTest::addColumn<int>("alignment");

    const QStringList classes = {QStringLiteral("CLineEdit"), QStringLiteral("CPasswordLineEdit"),
                                 QStringLiteral("CValidateLineEdit"), QStringLiteral("CValidateLineEditEx"),
                                 QStringLiteral("CPlaceholdLineEdit")};
    // Five classes in two directions make ten rows. Direction and alignment travel as int, which
    // needs no metatype declaration; the test casts the direction back.
    for (const QString& className : classes) {
        QTest::addRow("%s right to left", qPrintable(className))
            << className << int(ArbaricSetting::RightToLeft) << int(Qt::AlignRight | Qt::AlignVCenter);
        QTest::addRow("%s left to right", qPrintable(className))
            << className << int(ArbaricSetting::LeftToRight) << int(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void tst_LineEdit::shouldAlignTextByReadDirection()
{
    QFETCH(QString, className);
    QFETCH(int, readDirection);
    QFETCH(int, alignment);

    // Given the reading direction, when an edit is built
    ArbaricSetting::Instance().SetReadDirection(static_cast<ArbaricSetting::ReadDirection>(readDirection));
    const std::unique_ptr<CLineEdit> edit = CreateEdit(className);

    // Then its text is aligned by it, and its layout direction is left alone
    QCOMPARE(int(edit->alignment()), alignment);
    // Qt mirrors left and right alignment in a right-to-left widget. If the layout direction
    // changed as well, AlignRight would put the text back on the left.
    QCOMPARE(edit->layoutDirection(), Qt::LeftToRight);
}

void tst_LineEdit::shouldSignalEnterBeforeQtHandlesReturn_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    const QStringList withEnter = {QStringLiteral("enter"), QStringLiteral("returnPressed"),
                                   QStringLiteral("finished:abc")};
    // Drops the first entry: the password edit does not send SignalEnterClicked, while
    // returnPressed and the finished signal still come in the same order.
    const QStringList withoutEnter = withEnter.mid(1);
    QTest::newRow("CLineEdit Return") << QStringLiteral("CLineEdit") << int(Qt::Key_Return) << withEnter;
    QTest::newRow("CLineEdit Enter") << QStringLiteral("CLineEdit") << int(Qt::Key_Enter) << withEnter;
    QTest::newRow("CValidateLineEdit Return") << QStringLiteral("CValidateLineEdit") << int(Qt::Key_Return)
                                              << withEnter;
    QTest::newRow("CPasswordLineEdit Return") << QStringLiteral("CPasswordLineEdit") << int(Qt::Key_Return)
                                              << withoutEnter;
    QTest::newRow("CPasswordLineEdit Enter") << QStringLiteral("CPasswordLineEdit") << int(Qt::Key_Enter)
                                             << withoutEnter;
}

void tst_LineEdit::shouldSignalEnterBeforeQtHandlesReturn()
{
    QFETCH(QString, className);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    const std::unique_ptr<CLineEdit> edit = CreateEdit(className);
    edit->setText(QStringLiteral("abc"));
    // One log for all three signals records their order, which separate spies would not show.
    QStringList log;
    connect(edit.get(), &CLineEdit::SignalEnterClicked, this, [&log] { log.append(QStringLiteral("enter")); });
    connect(edit.get(), &QLineEdit::returnPressed, this, [&log] { log.append(QStringLiteral("returnPressed")); });
    connect(edit.get(), &CLineEdit::SignalEditingFinished, this,
            [&log](const QString& text) { log.append(QStringLiteral("finished:") + text); });

    QTest::keyClick(edit.get(), Qt::Key(key));

    QCOMPARE(log, expected);
}

void tst_LineEdit::shouldSignalEditingFinishedBeforeFocusOut()
{
    FocusHost host(CreateEdit(QStringLiteral("CLineEdit")));
    QVERIFY(host.IsActive());
    CLineEdit* edit = host.Edit();
    QStringList log;
    connect(edit, &CLineEdit::SignalFocusIn, this, [&log] { log.append(QStringLiteral("in")); });
    connect(edit, &CLineEdit::SignalEditingFinished, this,
            [&log](const QString& text) { log.append(QStringLiteral("finished:") + text); });
    connect(edit, &CLineEdit::SignalFousOut, this,
            [&log](const QString& text) { log.append(QStringLiteral("out:") + text); });

    // When the edit takes the focus, is typed into and loses the focus
    edit->setFocus();
    // Typing has to wait for the focus, so that "in" is logged before anything that follows from
    // the keys or from leaving.
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("cam"));
    host.Other()->setFocus();
    QTRY_VERIFY(host.Other()->hasFocus());

    // Then focus-in came first, and editing finished before the focus-out, both with the text
    const QStringList expected = {QStringLiteral("in"), QStringLiteral("finished:cam"), QStringLiteral("out:cam")};
    // The log is polled, so a signal that is delivered only from the event loop still counts.
    // Three keys were typed, yet the finished signal is expected once, on leaving.
    QTRY_COMPARE(log, expected);
}

void tst_LineEdit::shouldSignalCursorPositionSetByClick_data()
{
    QTest::addColumn<int>("clickedPosition");
    QTest::addColumn<int>("startPosition");

    // Each row starts the cursor away from the clicked position, for example at 6 for a click at
    // 0, so that the click really moves it.
    QTest::newRow("start") << 0 << 6;
    QTest::newRow("middle") << 2 << 6;
    QTest::newRow("end") << 6 << 0;
}

void tst_LineEdit::shouldSignalCursorPositionSetByClick()
{
    QFETCH(int, clickedPosition);
    QFETCH(int, startPosition);

    CursorProbeEdit edit;
    edit.resize(300, edit.sizeHint().height());
    edit.setText(QStringLiteral("abcdef"));
    // The cursor is placed at the wanted position only to read where it is drawn; the centre of
    // that rectangle becomes the click target, whatever the font.
    edit.setCursorPosition(clickedPosition);
    const QPoint target = edit.cursorRect().center();
    // Moved away before the spy exists, so the count below holds only what the click causes.
    edit.setCursorPosition(startPosition);
    QSignalSpy spy(&edit, &CLineEdit::SignalCursorPosition);

    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, target);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), clickedPosition);
    QCOMPARE(edit.cursorPosition(), clickedPosition);
}

void tst_LineEdit::shouldLimitLength()
{
    CLineEdit edit;
    // Six letters are typed against a limit of 4: the first four stay, giving "came", and the last
    // two are dropped.
    edit.SetMaxLineEditLength(4);
    QTest::keyClicks(&edit, QStringLiteral("camera"));

    QCOMPARE(edit.maxLength(), 4);
    QCOMPARE(edit.text(), QStringLiteral("came"));
}

void tst_LineEdit::shouldKeepPasswordAwayFromClipboard_data()
{
    QTest::addColumn<QKeySequence>("binding");

    const QList<QKeySequence::StandardKey> keys = {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste};
    for (const QKeySequence::StandardKey key : keys) {
        // A standard key can have several bindings on a platform, such as Ctrl+C and Ctrl+Insert
        // for Copy on Windows. Each gets a row, so the number of rows depends on the platform.
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        for (const QKeySequence& binding : bindings)
            QTest::addRow("%s", qPrintable(binding.toString())) << binding;
    }
}

void tst_LineEdit::shouldKeepPasswordAwayFromClipboard()
{
    QFETCH(QKeySequence, binding);

    // Given a password edit with its text selected and something on the clipboard
    CPasswordLineEdit edit;
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    edit.setText(QStringLiteral("s3cret"));
    // With all text selected, a Cut that got through would empty the edit and a Paste would
    // replace its text with "clip". Copy and Cut would show in the clipboard, which holds a
    // different text for that reason.
    edit.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));

    // When a binding of Copy, Cut or Paste is pressed
    QTest::keySequence(&edit, binding);

    // Then neither the text nor the clipboard changed
    QCOMPARE(edit.text(), QStringLiteral("s3cret"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
}

void tst_LineEdit::shouldShowNoContextMenuForPassword()
{
    CPasswordLineEdit edit;
    edit.setText(QStringLiteral("s3cret"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
    // A menu would run modally: close it from the event loop and remember that it was there.
    bool menuShown = false;
    // Has to be queued before the event is sent: with a modal menu sendEvent() would not return,
    // and only the menu's own event loop could run this timer.
    QTimer::singleShot(0, this, [&menuShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&edit, &event);
    // When no menu opens, the timer is still pending. Running it here lets it look for a popup
    // before menuShown is read, and while that local, captured by reference, still exists.
    QCoreApplication::processEvents();

    QVERIFY(!menuShown);
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_LineEdit::shouldRefuseTypedForbiddenCharacter_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QString>("tip");

    // Nine characters give nine rows here and, with the apostrophe, ten in the loop below. Each
    // row carries the tip of its own class.
    for (const QChar c : kForbidden)
        QTest::addRow("CValidateLineEdit %c", c.toLatin1()) << QStringLiteral("CValidateLineEdit") << c << kDefaultTip;
    for (const QChar c : QLatin1Char('\'') + kForbidden)
        QTest::addRow("CValidateLineEditEx %c", c.toLatin1()) << QStringLiteral("CValidateLineEditEx") << c << kExTip;
}

void tst_LineEdit::shouldRefuseTypedForbiddenCharacter()
{
    QFETCH(QString, className);
    QFETCH(QChar, character);
    QFETCH(QString, tip);

    const std::unique_ptr<CValidateLineEdit> edit = CreateValidateEdit(className);
    edit->move(kWindowPos);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    QSignalSpy spy(edit.get(), &CValidateLineEdit::SignalTextChanged);

    // When two letters and then a forbidden character are typed
    QTest::keyClicks(edit.get(), QStringLiteral("ab"));
    // Shows that the letters raise no tip, so the one found later comes from the forbidden
    // character.
    QVERIFY(!CToolTip::IsVisible());
    QTest::keyClicks(edit.get(), QString(character));

    // Then the letters stay, each accepted once, and the tip shows at the edit's top-left
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QCOMPARE(edit->cursorPosition(), 2);
    // There is no third entry: neither the refused character nor the restoring of "ab" is
    // signalled.
    QCOMPARE(SpyDump(spy), QStringLiteral("\"a\" \"ab\""));
    QVERIFY(CToolTip::IsVisible());
    QCOMPARE(CToolTip::Text(), tip);
    QLabel* shown = ToolTipWindows::ShownTip();
    QVERIFY(shown);
    // Derived from where the edit really is, not from kWindowPos, because a window manager may add
    // a frame or place the window elsewhere.
    QCOMPARE(shown->pos(), edit->mapToGlobal(QPoint(0, 0)) + ToolTipWindows::TipOffset());
}

void tst_LineEdit::shouldRefusePastedTextWithForbiddenCharacter_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("pasted");

    QTest::newRow("slash into empty") << QStringLiteral("CValidateLineEdit") << QString() << QStringLiteral("a/b");
    for (const QChar c : kForbidden) {
        // The forbidden character stands between two allowed ones, as in "x|y", so a filter that
        // dropped only that character, or stopped at it, would leave letters behind and fail.
        QTest::addRow("CValidateLineEdit %c into text", c.toLatin1())
            << QStringLiteral("CValidateLineEdit") << QStringLiteral("cam") << QStringLiteral("x%1y").arg(c);
    }
    for (const QChar c : QLatin1Char('\'') + kForbidden) {
        QTest::addRow("CValidateLineEditEx %c into text", c.toLatin1())
            << QStringLiteral("CValidateLineEditEx") << QStringLiteral("cam") << QStringLiteral("x%1y").arg(c);
    }
}

void tst_LineEdit::shouldRefusePastedTextWithForbiddenCharacter()
{
    QFETCH(QString, className);
    QFETCH(QString, initial);
    QFETCH(QString, pasted);

    const std::unique_ptr<CValidateLineEdit> edit = CreateValidateEdit(className);
    edit->setText(initial);
    // Half of the size, rounded down: 1 for "cam" and 0 for the empty text.
    edit->setCursorPosition(initial.size() / 2);
    QSignalSpy spy(edit.get(), &CValidateLineEdit::SignalTextChanged);
    QGuiApplication::clipboard()->setText(pasted);

    // When a text holding a forbidden character is pasted into the middle
    QTest::keySequence(edit.get(), QKeySequence::Paste);

    // Then the whole paste is undone, allowed characters too, and nothing is signalled
    QCOMPARE(edit->text(), initial);
    // The refusal leaves the cursor at the end of the restored text, not where the paste began:
    // for "cam" it goes from 1 to 3.
    QCOMPARE(edit->cursorPosition(), initial.size());
    QCOMPARE(spy.count(), 0);
    QVERIFY(CToolTip::IsVisible());
    // Only the common beginning is checked, since the rows cover both classes and their tips
    // differ further on.
    QVERIFY(CToolTip::Text().startsWith(QStringLiteral("Input cannot contain")));
}

void tst_LineEdit::shouldAcceptApostropheOnlyInPlainValidateEdit()
{
    CValidateLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("it's"));
    QCOMPARE(edit.text(), QStringLiteral("it's"));
    // Has to be checked before the second edit is typed into: the tip is shared, and the
    // apostrophe raises it there.
    QVERIFY(!CToolTip::IsVisible());

    CValidateLineEditEx edit_ex;
    QTest::keyClicks(&edit_ex, QStringLiteral("it's"));
    // Only the apostrophe is lost; the s typed after it is still accepted.
    QCOMPARE(edit_ex.text(), QStringLiteral("its"));
    QCOMPARE(CToolTip::Text(), kExTip);
}

void tst_LineEdit::shouldCheckTextSetByProgram()
{
    CValidateLineEdit edit;
    // Texts set by the program pass the same check as typed ones. Of the three calls below only
    // the first is expected to signal.
    QSignalSpy spy(&edit, &CValidateLineEdit::SignalTextChanged);

    edit.setText(QStringLiteral("Front door"));
    edit.setText(QStringLiteral("Front door"));
    edit.setText(QStringLiteral("Front|door"));

    // The same text is signalled once; the refused one restores the last accepted text
    QCOMPARE(edit.text(), QStringLiteral("Front door"));
    QTRY_COMPARE(SpyDump(spy), QStringLiteral("\"Front door\""));
    QCOMPARE(CToolTip::Text(), kDefaultTip);
}

void tst_LineEdit::shouldSignalEmptyTextWhenLastCharacterDeleted()
{
    CValidateLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("a"));
    // Created after the letter is typed, so it records the deletion alone.
    QSignalSpy spy(&edit, &CValidateLineEdit::SignalTextChanged);

    QTest::keyClick(&edit, Qt::Key_Backspace);

    QCOMPARE(edit.text(), QString());
    QCOMPARE(SpyDump(spy), QStringLiteral("\"\""));
}

void tst_LineEdit::shouldUseCustomPatternAndTip_data()
{
    QTest::addColumn<QRegExp>("regExp");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<bool>("tipShown");

    const QString noDigits = QStringLiteral("No digits");
    QTest::newRow("custom pattern refuses") << QRegExp(QStringLiteral("[0-9]")) << noDigits << QStringLiteral("a1b")
                                            << QStringLiteral("ab") << 2 << true;
    // The colon is refused by the built-in pattern but accepted here, so a custom pattern takes
    // its place and does not add to it.
    QTest::newRow("custom pattern replaces default")
        << QRegExp(QStringLiteral("[0-9]")) << noDigits << QStringLiteral("a:") << QStringLiteral("a:") << 2 << false;
    // An empty tip silences the message only: the digit is still refused.
    QTest::newRow("empty tip") << QRegExp(QStringLiteral("[0-9]")) << QString() << QStringLiteral("a1")
                               << QStringLiteral("a") << 1 << false;
    QTest::newRow("empty pattern refuses nothing")
        << QRegExp() << noDigits << QStringLiteral("a:1") << QStringLiteral("a:1") << 3 << false;
    // In "ax" this pattern first matches empty text at position 0, before the a. A check that
    // stopped at the first match would miss the x at position 1, which must be refused.
    QTest::newRow("empty match is no refusal")
        << QRegExp(QStringLiteral("x*")) << noDigits << QStringLiteral("axb") << QStringLiteral("ab") << 2 << true;
    // This pattern never matches a character, so both letters pass. A search that skips empty
    // matches also has to come to an end here.
    QTest::newRow("pattern matching only empty text")
        << QRegExp(QStringLiteral("^")) << noDigits << QStringLiteral("ab") << QStringLiteral("ab") << 2 << false;
}

void tst_LineEdit::shouldUseCustomPatternAndTip()
{
    QFETCH(QRegExp, regExp);
    QFETCH(QString, tip);
    QFETCH(QString, typed);
    QFETCH(QString, expectedText);
    QFETCH(int, accepted);
    QFETCH(bool, tipShown);

    CValidateLineEdit edit;
    edit.SetRegExp(regExp, tip);
    QSignalSpy spy(&edit, &CValidateLineEdit::SignalTextChanged);

    QTest::keyClicks(&edit, typed);

    QCOMPARE(edit.text(), expectedText);
    // One signal for each accepted character: "a1b" gives 2, for a and ab.
    QCOMPARE(spy.count(), accepted);
    QCOMPARE(CToolTip::IsVisible(), tipShown);
    if (tipShown)
        QCOMPARE(CToolTip::Text(), tip);
}

void tst_LineEdit::shouldSwitchPlaceholderToolTipWithFocus_data()
{
    QTest::addColumn<QString>("focusToolTip");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("toolTipAfter");

    const QString focusTip = QStringLiteral("Up to 32 characters");
    const QString placeholder = QStringLiteral("Camera name");
    QTest::newRow("left empty") << focusTip << QString() << placeholder;
    QTest::newRow("left with text") << focusTip << QStringLiteral("Gate") << focusTip;
    // A null string means that the test never calls SetToolTips(), the case of an edit without a
    // focus tip of its own.
    QTest::newRow("no focus tip, left empty") << QString() << QString() << placeholder;
    QTest::newRow("no focus tip, left with text") << QString() << QStringLiteral("Gate") << QString();
}

void tst_LineEdit::shouldSwitchPlaceholderToolTipWithFocus()
{
    QFETCH(QString, focusToolTip);
    QFETCH(QString, typed);
    QFETCH(QString, toolTipAfter);

    FocusHost host(CreateEdit(QStringLiteral("CPlaceholdLineEdit")));
    QVERIFY(host.IsActive());
    // The host hands out the base type; the cast holds because CreateEdit() was given this class
    // name just above.
    auto* edit = static_cast<CPlaceholdLineEdit*>(host.Edit());
    QSignalSpy focusIn(edit, &CLineEdit::SignalFocusIn);
    QSignalSpy focusOut(edit, &CLineEdit::SignalFousOut);

    // Given a placeholder, before any focus it is the tool tip too
    edit->setPlaceholderText(QStringLiteral("Camera name"));
    if (!focusToolTip.isNull())
        edit->SetToolTips(focusToolTip);
    QCOMPARE(edit->placeholderText(), QStringLiteral("Camera name"));
    QCOMPARE(edit->toolTip(), QStringLiteral("Camera name"));

    // While focused the focus tool tip shows
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // In rows without a focus tip this compares with a null string, which QString treats as equal
    // to an empty one, so the placeholder must have left the tool tip while the edit is focused.
    QCOMPARE(edit->toolTip(), focusToolTip);
    QTest::keyClicks(edit, typed);

    // After leaving, the placeholder is back only when the edit is empty
    host.Other()->setFocus();
    QTRY_VERIFY(host.Other()->hasFocus());
    QCOMPARE(edit->toolTip(), toolTipAfter);
    QTRY_COMPARE(focusIn.count(), 1);
    QTRY_COMPARE(focusOut.count(), 1);
    // Reading the first entry needs the count check above, which leaves the test on failure. The
    // signal carries the text at the moment of leaving, empty in the rows that type nothing.
    QCOMPARE(focusOut.at(0).at(0).toString(), typed);
}

// Creates the QApplication that widgets need and runs the slots. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_LineEdit)
#include "tst_LineEdit.moc"
