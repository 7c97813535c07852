/*
 * Tests the two validators both through a real QLineEdit and by calling validate directly.
 * CRegExpValidator repairs its input: it removes forbidden matches, then cuts characters before
 * the cursor until the text fits a byte limit measured in a codec. CIntValidator changes nothing
 * and only judges; the line edit undoes an edit judged Invalid. Data rows name a Rule,
 * MakeValidator turns it into a fresh validator, and the expected text, cursor and state are
 * compared. A random test adds that one validate call leaves nothing for a second one to remove.
 */
#include "Core/IntValidator.h"
#include "Core/RegExpValidator.h"
#include "Widgets/GuiTextCodec.h"

#include <QtCore/QTextCodec>
#include <QtGui/QClipboard>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Rows store a rule and not a validator, because a validator is a QObject and cannot be copied
// into a data table. A new rule also needs a case in MakeValidator.
enum class Rule {
    NoSlashes,       // forbidden "/" and "\"
    NoXRuns,         // forbidden "x*": its empty matches are no matches
    NoAb,
    Gb2312Bytes10,   // 10 bytes in GB2312
    Gb2312Bytes5NoSlash,
    Utf8Bytes4,
    Utf8Bytes6NoDigitRuns, // 6 bytes in UTF-8, forbidden "\d{2,}"
    Int1To15,
    Int10To99,
    Int100To150,
    IntMinus5To5,
};

// The ways text reaches the edit: typing validates after each character, while a paste or setText
// is validated as one change.
enum class Action { Type, Paste, SetText, PressDelete };

QTextCodec* Gb2312()
{
    // Qt owns the codec, so callers pass the pointer on and must not delete it.
    return QTextCodec::codecForName("GB2312");
}

std::unique_ptr<QValidator> MakeValidator(Rule rule)
{
    // Held by its own type because SetTextCodec is not part of QValidator. The codec is set
    // explicitly so that the byte counts do not depend on the GUI codec.
    std::unique_ptr<CRegExpValidator> text;
    switch (rule) {
    case Rule::NoSlashes:
        // After C++ escaping the pattern is a character class holding a slash and an escaped
        // backslash, so it matches either one.
        return std::make_unique<CRegExpValidator>(QRegExp(QStringLiteral("[/\\\\]")));
    case Rule::NoXRuns:
        return std::make_unique<CRegExpValidator>(QRegExp(QStringLiteral("x*")));
    case Rule::NoAb:
        return std::make_unique<CRegExpValidator>(QRegExp(QStringLiteral("ab")));
    case Rule::Gb2312Bytes10:
        text = std::make_unique<CRegExpValidator>(10);
        text->SetTextCodec(Gb2312());
        return text;
    case Rule::Gb2312Bytes5NoSlash:
        text = std::make_unique<CRegExpValidator>(5, QRegExp(QStringLiteral("/")));
        text->SetTextCodec(Gb2312());
        return text;
    case Rule::Utf8Bytes4:
        text = std::make_unique<CRegExpValidator>(4);
        text->SetTextCodec(QTextCodec::codecForName("UTF-8"));
        return text;
    case Rule::Utf8Bytes6NoDigitRuns:
        text = std::make_unique<CRegExpValidator>(6, QRegExp(QStringLiteral("\\d{2,}")));
        text->SetTextCodec(QTextCodec::codecForName("UTF-8"));
        return text;
    case Rule::Int1To15:
        return std::make_unique<CIntValidator>(1, 15);
    case Rule::Int10To99:
        return std::make_unique<CIntValidator>(10, 99);
    case Rule::Int100To150:
        return std::make_unique<CIntValidator>(100, 150);
    case Rule::IntMinus5To5:
        return std::make_unique<CIntValidator>(-5, 5);
    }
    // Reached only by a value outside the enum, since each rule above returns.
    return nullptr;
}

// Latin-1 characters as key presses, others committed by an input method, as Chinese text arrives.
void TypeText(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        // The range leaves out the space, so in "12 " the digits are key presses and the space is
        // committed. Each commit carries one QChar, so text outside the BMP has to be pasted to
        // keep its surrogate pair together.
        if (c.unicode() > 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(edit, &commit);
        }
    }
}

} // namespace

// QTest columns carry their values in metatypes, so these three enums must be declared, outside
// any namespace and before the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QValidator::State)

class tst_RegExpValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShapeWhatTheUserEntersInALineEdit_data();
    void shouldShapeWhatTheUserEntersInALineEdit();
    void shouldRemoveWhatBreaksTheRules_data();
    void shouldRemoveWhatBreaksTheRules();
    void shouldLeaveAnAcceptedTextInOneCall_data();
    void shouldLeaveAnAcceptedTextInOneCall();
    void shouldMeasureInTheCodecOfItsCreation();
    void shouldJudgeIntegersStrictly_data();
    void shouldJudgeIntegersStrictly();
};

void tst_RegExpValidator::shouldShapeWhatTheUserEntersInALineEdit_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("before");   // set before the validator is installed
    QTest::addColumn<int>("cursor");       // -1: at the end
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCursor");
    QTest::addColumn<bool>("acceptable");

    // Five characters of 2 bytes each in GB2312, which fills the 10-byte limit exactly.
    const QString five = QStringLiteral("一二三四五");

    QTest::newRow("slash typed after a is dropped")
        << Rule::NoSlashes << "" << -1 << Action::Type << "a/" << "a" << 1 << true;
    QTest::newRow("plain text is kept")
        << Rule::NoSlashes << "" << -1 << Action::Type << "ab" << "ab" << 2 << true;
    QTest::newRow("setText loses only the slash")
        << Rule::NoSlashes << "" << -1 << Action::SetText << "ab/cd" << "abcd" << 4 << true;
    // The edit first holds "xa/b\cy" with the cursor at 6. Both removed characters stood before
    // it, so it ends at 4.
    QTest::newRow("pasted slashes go, the rest stays")
        << Rule::NoSlashes << "xy" << 1 << Action::Paste << "a/b\\c" << "xabcy" << 4 << true;
    // The typed slash moves the cursor to 1, and removing it brings the cursor back to 0.
    QTest::newRow("slash typed at the start")
        << Rule::NoSlashes << "abc" << 0 << Action::Type << "/" << "abc" << 0 << true;
    // "x*" also matches nothing at every position. Such empty matches must be skipped, or the
    // search would never advance.
    QTest::newRow("empty matches remove nothing")
        << Rule::NoXRuns << "" << -1 << Action::Type << "axxb" << "ab" << 2 << true;
    QTest::newRow("pasted run of x goes whole")
        << Rule::NoXRuns << "ab" << 1 << Action::Paste << "xxx" << "ab" << 1 << true;

    QTest::newRow("sixth two-byte character is dropped")
        << Rule::Gb2312Bytes10 << five << -1 << Action::Type << "六" << five << 5 << true;
    QTest::newRow("typing stops at the limit")
        << Rule::Gb2312Bytes10 << "" << -1 << Action::Type << "一二三四五六" << five << 5 << true;
    // Eight characters are 16 bytes with the cursor at the end, so the last three go and 10 bytes
    // remain.
    QTest::newRow("paste three characters too long")
        << Rule::Gb2312Bytes10 << "" << -1 << Action::Paste << "一二三四五六七八" << five << 5 << true;
    // The paste makes 12 bytes with the cursor at 4. The cut takes the characters just before the
    // cursor, so "cd" goes and the older text after it survives.
    QTest::newRow("paste in the middle keeps the text after the cursor")
        << Rule::Gb2312Bytes10 << "ab一二三四" << 2 << Action::Paste << "cd" << "ab一二三四" << 2 << true;
    // Nine bytes are used. The Chinese character would make 11 and is dropped whole, while "j"
    // makes exactly 10.
    QTest::newRow("one byte left takes no two-byte character")
        << Rule::Gb2312Bytes10 << "abcdefghi" << -1 << Action::Type << "一j" << "abcdefghij" << 10 << true;
    QTest::newRow("setText too long keeps the front")
        << Rule::Gb2312Bytes10 << "" << -1 << Action::SetText << "一二三四五六" << five << 5 << true;
    // The edit holds 11 bytes with the cursor at 1, so the new "a" is what goes and not the last
    // character.
    QTest::newRow("typed at the start of a full text")
        << Rule::Gb2312Bytes10 << five << 0 << Action::Type << "a" << five << 0 << true;
    // Deleting one of seven characters leaves 12 bytes. With the cursor at 0 there is nothing
    // before it to cut, so the text stays over the limit and is not acceptable.
    QTest::newRow("delete at the start of an over-long text keeps the rest")
        << Rule::Gb2312Bytes10 << "一二三四五六七" << 0 << Action::PressDelete << ""
        << "二三四五六七" << 0 << false;
    // "abcd/e" is 6 bytes, but without the slash it is 5 and fits. Applying the limit first would
    // have cost the "e".
    QTest::newRow("forbidden text goes before the limit counts")
        << Rule::Gb2312Bytes5NoSlash << "abcd" << -1 << Action::Paste << "/e" << "abcde" << 5 << true;
    // The pasted character takes 4 bytes in UTF-8, making 6 in all. Both of its UTF-16 halves must
    // go, since a single half is no character.
    QTest::newRow("a surrogate pair goes whole")
        << Rule::Utf8Bytes4 << "ab" << -1 << Action::Paste << QString::fromUtf8("\xF0\x9F\x98\x80")
        << "ab" << 2 << true;

    QTest::newRow("int in range")
        << Rule::Int1To15 << "" << -1 << Action::Type << "12" << "12" << 2 << true;
    // 16 is above the top and is refused, so the edit goes back to the text before that key.
    QTest::newRow("int digit past the top is refused")
        << Rule::Int1To15 << "" << -1 << Action::Type << "16" << "1" << 1 << true;
    // An empty edit is where the user starts, yet it is no number, so it is not acceptable.
    QTest::newRow("int zero below the bottom")
        << Rule::Int1To15 << "" << -1 << Action::Type << "0" << "" << 0 << false;
    QTest::newRow("int space is refused")
        << Rule::Int1To15 << "" << -1 << Action::Type << "12 " << "12" << 2 << true;
    // The edit would hold "199", and the whole paste is undone. Nothing is trimmed to fit, unlike
    // with the byte limit.
    QTest::newRow("int pasted over the top is refused")
        << Rule::Int1To15 << "1" << -1 << Action::Paste << "99" << "1" << 1 << true;
    QTest::newRow("int two-digit range takes its first digit")
        << Rule::Int10To99 << "" << -1 << Action::Type << "42" << "42" << 2 << true;
    // No number from 10 to 99 starts with 0, so that key is refused. The 5 may still grow to 50
    // and is kept, but is not yet acceptable.
    QTest::newRow("int leading zero cannot reach two digits")
        << Rule::Int10To99 << "" << -1 << Action::Type << "05" << "5" << 1 << false;
    QTest::newRow("int third digit is refused")
        << Rule::Int10To99 << "" << -1 << Action::Type << "100" << "10" << 2 << true;
    // No number from 100 to 150 starts with 2, so the first key is dropped; "1", "15" and "150"
    // then pass in turn.
    QTest::newRow("int prefixes that cannot reach are refused")
        << Rule::Int100To150 << "" << -1 << Action::Type << "2150" << "150" << 3 << true;
    QTest::newRow("int lone minus")
        << Rule::IntMinus5To5 << "" << -1 << Action::Type << "-" << "-" << 1 << false;
    QTest::newRow("int negative in range")
        << Rule::IntMinus5To5 << "" << -1 << Action::Type << "-3" << "-3" << 2 << true;
    // The minus was accepted as a start and stays; only the 6 is undone.
    QTest::newRow("int negative past the bottom")
        << Rule::IntMinus5To5 << "" << -1 << Action::Type << "-6" << "-" << 1 << false;
}

void tst_RegExpValidator::shouldShapeWhatTheUserEntersInALineEdit()
{
    QFETCH(Rule, rule);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(Action, action);
    QFETCH(QString, input);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCursor);
    QFETCH(bool, acceptable);

    // Given a shown line edit holding a text, with the validator installed afterwards
    QLineEdit edit;
    // Set before the validator is installed, so a row can begin with a text that already breaks
    // the rule.
    edit.setText(before);
    const std::unique_ptr<QValidator> validator = MakeValidator(rule);
    // The edit does not take ownership, so the unique_ptr keeps the validator alive through all
    // the checks below.
    edit.setValidator(validator.get());
    edit.show();
    edit.activateWindow();
    // Key events and the paste shortcut need a window that is really shown, so the test waits for
    // it before sending input.
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    // Placed last, so that setText and the focus change cannot move the cursor away from the row's
    // position.
    edit.setCursorPosition(cursor < 0 ? before.size() : cursor);

    // When the user enters the input
    switch (action) {
    case Action::Type:
        TypeText(&edit, input);
        break;
    case Action::Paste:
        QGuiApplication::clipboard()->setText(input);
        // The shortcut goes through the edit's own paste handling, so the clipboard text arrives
        // as one change at the cursor.
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Action::SetText:
        edit.setText(input);
        break;
    case Action::PressDelete:
        QTest::keyClick(&edit, Qt::Key_Delete);
        break;
    }

    // Then the edit holds what the rules let through
    QCOMPARE(edit.text(), expectedText);
    QCOMPARE(edit.cursorPosition(), expectedCursor);
    // Asks the validator once more about the final text. This tells a text that was merely let
    // through from one that meets the rule.
    QCOMPARE(edit.hasAcceptableInput(), acceptable);
}

void tst_RegExpValidator::shouldRemoveWhatBreaksTheRules_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("expectedInput");
    QTest::addColumn<int>("expectedPos");
    QTest::addColumn<QValidator::State>("expectedState");

    QTest::newRow("within the limit") << Rule::Gb2312Bytes10 << "一二三ab" << 5
                                      << "一二三ab" << 5 << QValidator::Acceptable;
    // One call must take both extra characters. The state is Intermediate although 10 bytes are
    // left, because the input had to be changed.
    QTest::newRow("over the limit, once") << Rule::Gb2312Bytes10 << "一二三四五六七" << 7
                                          << "一二三四五" << 5 << QValidator::Intermediate;
    QTest::newRow("cursor at the start") << Rule::Gb2312Bytes10 << "一二三四五六" << 0
                                         << "一二三四五六" << 0 << QValidator::Intermediate;
    // A cursor outside the text is brought to the nearest end first: -3 becomes 0 here, and 99 in
    // the next row becomes 6 before the cut.
    QTest::newRow("cursor before the start") << Rule::Gb2312Bytes10 << "一二三四五六" << -3
                                             << "一二三四五六" << 0 << QValidator::Intermediate;
    QTest::newRow("cursor past the end") << Rule::Gb2312Bytes10 << "一二三四五六" << 99
                                         << "一二三四五" << 5 << QValidator::Intermediate;
    // 40000 bytes are cut to 10 in one call. Encoding the whole text again for each dropped
    // character would make this very slow.
    QTest::newRow("long paste") << Rule::Gb2312Bytes10 << QString(20000, QChar(0x4E00)) << 20000
                                << QString(5, QChar(0x4E00)) << 5 << QValidator::Intermediate;
    // Forbidden matches go on both sides of the cursor, unlike the cut for length. Three of the
    // four stood before position 5, so the cursor becomes 2.
    QTest::newRow("every span, cursor moved by those before it")
        << Rule::NoSlashes << "a/b\\\\c/d" << 5 << "abcd" << 2 << QValidator::Intermediate;
    // The run starts at 1 and the cursor stands within it, so it lands where the run began.
    QTest::newRow("cursor inside a span") << Rule::NoXRuns << "axxxb" << 2
                                          << "ab" << 1 << QValidator::Intermediate;
    // Removing the inner "ab" turns "xaabby" into "xaby", which holds a new "ab". The cursor goes
    // from 5 to 3 and then to 1.
    QTest::newRow("a match formed by a removal goes too") << Rule::NoAb << "xaabby" << 5
                                                          << "xy" << 1 << QValidator::Intermediate;
    QTest::newRow("only empty matches") << Rule::NoXRuns << "abc" << 1
                                        << "abc" << 1 << QValidator::Acceptable;
    // Nine bytes must lose three, so "abc" before the cursor goes and "85wxyz" remains. The digits
    // now touch and match the pattern, so they go too, and the cursor inside them falls to 0.
    QTest::newRow("a match formed by the cut goes too") << Rule::Utf8Bytes6NoDigitRuns << "8abc5wxyz" << 4
                                                        << "wxyz" << 0 << QValidator::Intermediate;
}

void tst_RegExpValidator::shouldLeaveAnAcceptedTextInOneCall_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<quint32>("seed");

    // Fixed seeds make the strings the same on each run, so a failing case can be repeated.
    QTest::newRow("slashes") << Rule::NoSlashes << 11u;
    QTest::newRow("ab pairs") << Rule::NoAb << 12u;
    QTest::newRow("10 bytes in GB2312") << Rule::Gb2312Bytes10 << 13u;
    QTest::newRow("5 bytes in GB2312, no slash") << Rule::Gb2312Bytes5NoSlash << 14u;
    QTest::newRow("4 bytes in UTF-8") << Rule::Utf8Bytes4 << 15u;
    QTest::newRow("6 bytes in UTF-8, no digit runs") << Rule::Utf8Bytes6NoDigitRuns << 16u;
}

void tst_RegExpValidator::shouldLeaveAnAcceptedTextInOneCall()
{
    QFETCH(Rule, rule);
    QFETCH(quint32, seed);
    const std::unique_ptr<QValidator> validator = MakeValidator(rule);
    // Digits, the letters of the patterns, slashes, CJK and a character outside the BMP.
    const QStringList alphabet{QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("a"), QStringLiteral("b"),
                               QStringLiteral("x"), QStringLiteral("/"), QStringLiteral("\\"),
                               QString(QChar(0x4E00)), QString::fromUcs4(U"\U0001F600")};
    QRandomGenerator random(seed);
    constexpr int kStrings = 500;
    constexpr int kMaxPieces = 14;
    for (int n = 0; n < kStrings; ++n) {
        QString input;
        // The bound is exclusive, so there are 0 to 13 pieces and the empty text is covered. The
        // last piece of the alphabet adds two QChars, so the text can be longer than its piece
        // count.
        const int pieces = random.bounded(kMaxPieces);
        for (int i = 0; i < pieces; ++i)
            input += alphabet.at(random.bounded(alphabet.size()));
        // Any position from 0 to the end can occur, including one between the two halves of a
        // surrogate pair.
        int pos = random.bounded(input.size() + 1);
        const QString typed = input;

        // The state is ignored: text after the cursor may stay over the limit, so a result with
        // nothing left to take need not be acceptable.
        validator->validate(input, pos);
        QVERIFY2(pos >= 0 && pos <= input.size(), qPrintable(typed));

        // A second call finds nothing more to take
        QString again = input;
        int againPos = pos;
        validator->validate(again, againPos);
        QVERIFY2(again == input, qPrintable(typed + QStringLiteral(" -> ") + input + QStringLiteral(" -> ") + again));
        QCOMPARE(againPos, pos);
    }
}

void tst_RegExpValidator::shouldRemoveWhatBreaksTheRules()
{
    QFETCH(Rule, rule);
    QFETCH(QString, input);
    QFETCH(int, pos);
    QFETCH(QString, expectedInput);
    QFETCH(int, expectedPos);
    QFETCH(QValidator::State, expectedState);

    const std::unique_ptr<QValidator> validator = MakeValidator(rule);
    // validate changes text and cursor through references, so they are compared only after this
    // call.
    QCOMPARE(validator->validate(input, pos), expectedState);
    QCOMPARE(input, expectedInput);
    QCOMPARE(pos, expectedPos);
}

void tst_RegExpValidator::shouldMeasureInTheCodecOfItsCreation()
{
    // The GUI codec is one setting for the whole program, so it is kept here and put back at the
    // end.
    QTextCodec* const original = GetGuiTextCodec();
    QTextCodec* const utf8 = QTextCodec::codecForName("UTF-8");

    // Given a validator of 6 bytes made while the GUI codec was GB2312, 2 bytes a character
    InitGuiTextCodec(Gb2312());
    CRegExpValidator validator(6);
    InitGuiTextCodec(utf8);

    // Then a later GUI codec (UTF-8, 3 bytes a character) does not change its measure
    QString text = QStringLiteral("一二三");
    int pos = text.size();
    // Three characters are 6 bytes in GB2312 and just fit. In UTF-8 they would be 9 and lose one.
    QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);

    // When the codec is cleared, the GUI codec of each validation measures
    validator.SetTextCodec(nullptr);
    // Now the current GUI codec counts: 9 bytes in UTF-8, so one character goes and 6 bytes
    // remain.
    QCOMPARE(validator.validate(text, pos), QValidator::Intermediate);
    QCOMPARE(text, QStringLiteral("一二"));
    InitGuiTextCodec(Gb2312());
    text = QStringLiteral("一二三");
    pos = text.size();
    QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);

    // A pattern-only validator has no limit at all
    CRegExpValidator patternOnly(QRegExp(QStringLiteral("/")));
    text = QString(5000, QChar(0x4E00));
    pos = text.size();
    // 5000 characters pass unchanged because a validator built from a pattern alone applies no
    // length rule.
    QCOMPARE(patternOnly.validate(text, pos), QValidator::Acceptable);

    InitGuiTextCodec(original);
}

void tst_RegExpValidator::shouldJudgeIntegersStrictly_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("expected");

    QTest::newRow("in range") << 1 << 15 << "12" << QValidator::Acceptable;
    QTest::newRow("plus sign") << 1 << 15 << "+7" << QValidator::Acceptable;
    QTest::newRow("above the top") << 1 << 15 << "16" << QValidator::Invalid;
    // As many digits as the bottom but less than it, so typing on cannot help and it is Invalid.
    QTest::newRow("below the bottom, as long as it") << 1 << 15 << "0" << QValidator::Invalid;
    QTest::newRow("empty") << 1 << 15 << "" << QValidator::Intermediate;
    // QString::toInt ignores spaces around a number, so the validator has to reject them itself.
    QTest::newRow("trailing space") << 1 << 15 << "12 " << QValidator::Invalid;
    QTest::newRow("leading tab") << 1 << 15 << "\t12" << QValidator::Invalid;
    QTest::newRow("letters") << 1 << 15 << "1a" << QValidator::Invalid;
    QTest::newRow("arabic-indic digit") << 1 << 15 << QString(QChar(0x0663)) << QValidator::Invalid;
    // Too large for an int, so a failed conversion must count as Invalid as well.
    QTest::newRow("overflow") << 1 << 15 << "99999999999" << QValidator::Invalid;
    QTest::newRow("negative, bottom not negative") << 0 << 15 << "-1" << QValidator::Invalid;
    QTest::newRow("lone minus, bottom not negative") << 0 << 15 << "-" << QValidator::Invalid;
    QTest::newRow("lone minus, bottom negative") << -5 << 5 << "-" << QValidator::Intermediate;
    QTest::newRow("negative in range") << -5 << 5 << "-3" << QValidator::Acceptable;
    QTest::newRow("past a negative bottom") << -5 << 5 << "-6" << QValidator::Invalid;
    // Another digit gives 40 to 49, which lies in the range. For the "0" in the next row it would
    // give 00 to 09, all below 10.
    QTest::newRow("short prefix that can reach") << 10 << 99 << "4" << QValidator::Intermediate;
    QTest::newRow("short prefix of zeros") << 10 << 99 << "0" << QValidator::Invalid;
    // One more digit gives 150 to 159, which meets the range at 150 alone. "16" gives 160 to 169
    // and misses it.
    QTest::newRow("prefix reaching the top only") << 100 << 150 << "15" << QValidator::Intermediate;
    QTest::newRow("prefix that overshoots") << 100 << 150 << "16" << QValidator::Invalid;
    // One more digit gives 10 to 19, still too small, so the check must look further ahead to 100
    // to 199.
    QTest::newRow("prefix two digits short") << 100 << 150 << "1" << QValidator::Intermediate;
    QTest::newRow("prefix never reaching") << 100 << 150 << "2" << QValidator::Invalid;
    // The possible numbers run from 2000000000 to 2999999999. That end does not fit an int, so the
    // check needs a wider type.
    QTest::newRow("largest range bottom") << 1000000000 << INT_MAX << "2" << QValidator::Intermediate;
    QTest::newRow("negative range, lone minus") << -50 << -10 << "-" << QValidator::Intermediate;
    // For negative numbers more digits mean a smaller value: -1 can become -10 to -19, while -6
    // can only become -60 to -69, below -50.
    QTest::newRow("negative range, first digit") << -50 << -10 << "-1" << QValidator::Intermediate;
    QTest::newRow("negative range, in it") << -50 << -10 << "-15" << QValidator::Acceptable;
    QTest::newRow("negative range, prefix overshooting") << -50 << -10 << "-6" << QValidator::Invalid;
    QTest::newRow("negative range, past its bottom") << -50 << -10 << "-51" << QValidator::Invalid;
    QTest::newRow("negative range, positive") << -50 << -10 << "1" << QValidator::Invalid;
    QTest::newRow("negative range, zero") << -50 << -10 << "0" << QValidator::Invalid;
    // -1 reaches the range only with two more digits, -100 to -199, and -12 with one more, -120 to
    // -129.
    QTest::newRow("three-digit negative range, one digit") << -150 << -100 << "-1" << QValidator::Intermediate;
    QTest::newRow("three-digit negative range, two digits") << -150 << -100 << "-12" << QValidator::Intermediate;
    QTest::newRow("three-digit negative range, never reaching") << -150 << -100 << "-2" << QValidator::Invalid;
    QTest::newRow("lowest negative range") << INT_MIN << -1000000000 << "-2" << QValidator::Intermediate;
    // The lowest int has a magnitude one above INT_MAX, so the digits cannot be converted without
    // their sign. The limits come from QIntValidator's own defaults.
    QTest::newRow("default range")
        << QIntValidator().bottom() << QIntValidator().top() << "-2147483648" << QValidator::Acceptable;
}

void tst_RegExpValidator::shouldJudgeIntegersStrictly()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(QValidator::State, expected);

    CIntValidator validator(bottom, top);
    const QString original = input;
    // Lies beyond most of the inputs. The validator must neither use nor correct it, and it must
    // leave the text alone even when the answer is Invalid.
    int pos = 7;
    QCOMPARE(validator.validate(input, pos), expected);
    QCOMPARE(input, original);
    QCOMPARE(pos, 7);
}

// QLineEdit is a widget and needs a QApplication, which this main creates because the test is
// built with widgets.
QTEST_MAIN(tst_RegExpValidator)
#include "tst_RegExpValidator.moc"
