#include "controls/HorScrollBar.h"
#include "controls/TextBrowser.h"
#include "controls/TextEdit.h"
#include "controls/ValidateTextEdit.h"
#include "controls/VerScrollBar.h"
#include "Widgets/GuiTextCodec.h"
#include "Widgets/ToolTip.h"

#include "PlatformNoise.h"

#include <QtCore/QTextCodec>
#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const QString kTipName = QStringLiteral("ctooltip_label");

// Types text key by key, as a keyboard or an input method delivers it: QTest::keyClicks only
// knows Latin-1.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

void PlaceCursor(QTextEdit& edit, int position)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position < 0 ? edit.toPlainText().size() : position);
    edit.setTextCursor(cursor);
}

QLabel* ShownTip()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == kTipName && window->isVisible())
            return qobject_cast<QLabel*>(window);
    }
    return nullptr;
}

// A shown window holding the edit and a second focusable widget.
template <typename Edit>
struct Host
{
    Host()
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new Edit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.move(300, 300);
        window.show();
        window.activateWindow();
    }
    QWidget window;
    Edit* edit = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

class tst_TextEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldKeepTextWithinByteLimit_data();
    void shouldKeepTextWithinByteLimit();
    void shouldShortenHostTextFromItsEnd_data();
    void shouldShortenHostTextFromItsEnd();
    void shouldEndLoopWhenEmptyTextStillTooLong();
    void shouldKeepUndoAndCursorWhileWithinTheLimit();
    void shouldKeepCodecOfCreation();
    void shouldReportEveryChangeWithoutLimit();
    void shouldMoveFocusWithTabAndOfferNoMenu();
    void shouldReportPressAndFocus();
    void shouldUseLibraryScrollBars();

    void shouldRefuseForbiddenCharacterAtEnd_data();
    void shouldRefuseForbiddenCharacterAtEnd();
    void shouldShowRefusalTipAtTopLeft();
    void shouldTakeOverTextChangedFromByteLimit();

private:
    QTextCodec* m_pGb2312 = nullptr;
};

void tst_TextEdit::initTestCase()
{
    DropPlatformNoise();
    m_pGb2312 = QTextCodec::codecForName("GB2312");
    QVERIFY(m_pGb2312);
    InitGuiTextCodec(m_pGb2312);
}

void tst_TextEdit::cleanup()
{
    InitGuiTextCodec(m_pGb2312);
    CToolTip::HideTipImmediately();
}

void tst_TextEdit::shouldKeepTextWithinByteLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");

    // GB2312 takes two bytes for an ideograph, one for a letter.
    QTest::newRow("third ideograph after two is removed")
        << 4 << QString() << -1 << QStringLiteral("中文字") << QString() << QStringLiteral("中文") << 2;
    QTest::newRow("letter after an ideograph fits in 3 bytes")
        << 4 << QString() << -1 << QStringLiteral("中a") << QString() << QStringLiteral("中a") << 2;
    QTest::newRow("letters stop at the limit")
        << 4 << QString() << -1 << QStringLiteral("abcdef") << QString() << QStringLiteral("abcd") << 4;
    QTest::newRow("ideograph typed in the middle goes again")
        << 4 << QStringLiteral("abc") << 1 << QStringLiteral("中") << QString() << QStringLiteral("abc") << 1;
    QTest::newRow("paste past the limit keeps the head of the paste")
        << 6 << QStringLiteral("中") << -1 << QString() << QStringLiteral("文字测试") << QStringLiteral("中文字") << 3;
    QTest::newRow("paste in the middle keeps the text after it")
        << 5 << QStringLiteral("ab") << 1 << QString() << QStringLiteral("0123456789") << QStringLiteral("a012b") << 4;
    QTest::newRow("typed markup stays literal")
        << 20 << QString() << -1 << QStringLiteral("<b>x</b>") << QString() << QStringLiteral("<b>x</b>") << 8;
    QTest::newRow("limit of 0 keeps the text empty")
        << 0 << QString() << -1 << QStringLiteral("ab") << QString() << QString() << 0;
    QTest::newRow("emoji goes whole, never half a pair")
        << 5 << QStringLiteral("abcd") << -1 << QString() << QStringLiteral("\U0001F600") << QStringLiteral("abcd") << 4;
}

void tst_TextEdit::shouldKeepTextWithinByteLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);

    // Given an edit with a byte limit and the cursor placed
    Host<CTextEdit> host;
    CTextEdit& edit = *host.edit;
    edit.setPlainText(initial);
    edit.SetMaxTextLength(limit);
    PlaceCursor(edit, cursor);
    edit.setFocus();
    // The change setPlainText() signals, once Qt's setter is done
    QCoreApplication::processEvents();
    QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);

    // When the user types or pastes
    Type(&edit, typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        edit.paste();
    }

    // Then the text fits, the cursor stands after what was kept, and every change was reported once
    QCOMPARE(edit.toPlainText(), expected);
    QVERIFY(m_pGb2312->fromUnicode(edit.toPlainText()).size() <= limit);
    QCOMPARE(edit.textCursor().position(), expectedCursor);
    QCOMPARE(edit.textCursor().anchor(), expectedCursor);
    QTRY_COMPARE(changed.count(), typed.size() + (pasted.isEmpty() ? 0 : 1));
    QCOMPARE(changed.last().at(0).toString(), expected);
}

void tst_TextEdit::shouldShortenHostTextFromItsEnd_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letters cut to the limit") << 4 << QStringLiteral("abcdefgh") << QStringLiteral("abcd");
    QTest::newRow("ideographs cut by bytes") << 4 << QStringLiteral("中文字测") << QStringLiteral("中文");
    QTest::newRow("half an ideograph does not fit") << 5 << QStringLiteral("中文字") << QStringLiteral("中文");
    QTest::newRow("text within the limit stays") << 8 << QStringLiteral("中文ab") << QStringLiteral("中文ab");
}

void tst_TextEdit::shouldShortenHostTextFromItsEnd()
{
    QFETCH(int, limit);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // Given an edit with a limit
    CTextEdit edit;
    edit.SetMaxTextLength(limit);
    QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);

    // When the host sets a text, which leaves the cursor at the start
    edit.setText(text);

    // Then the end goes, the cursor stays at the start, and one change is reported
    QCOMPARE(edit.toPlainText(), expected);
    QCOMPARE(edit.textCursor().position(), 0);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), expected);
}

void tst_TextEdit::shouldKeepUndoAndCursorWhileWithinTheLimit()
{
    // Given an edit limited in bytes and one limited in characters, holding "abcd", the cursor after "ab"
    Host<CTextEdit> bytes;
    bytes.edit->SetMaxTextLength(10);
    Host<CValidateTextEdit> characters;
    characters.edit->SetMaxTextLength(10);
    for (CTextEdit* edit : {static_cast<CTextEdit*>(bytes.edit), static_cast<CTextEdit*>(characters.edit)}) {
        edit->setPlainText(QStringLiteral("abcd"));
        PlaceCursor(*edit, 2);
        edit->setFocus();

        // When the user types within the limit
        Type(edit, QStringLiteral("XY"));

        // Then the cursor stays where the typing left it and undo takes the typing back
        QCOMPARE(edit->toPlainText(), QStringLiteral("abXYcd"));
        QCOMPARE(edit->textCursor().position(), 4);
        QVERIFY(edit->document()->isUndoAvailable());
        edit->undo();
        QCOMPARE(edit->toPlainText(), QStringLiteral("abcd"));
    }
}

void tst_TextEdit::shouldEndLoopWhenEmptyTextStillTooLong()
{
    // Given a codec that encodes even an empty text to a byte-order mark
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16");
    QVERIFY(utf16);
    QVERIFY(utf16->fromUnicode(QString()).size() > 1);
    InitGuiTextCodec(utf16);
    CTextEdit edit;
    edit.SetMaxTextLength(1);
    QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);

    // When text arrives, then it is removed and the edit returns
    edit.setPlainText(QStringLiteral("ab"));
    QCOMPARE(edit.toPlainText(), QString());
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString());
}

void tst_TextEdit::shouldKeepCodecOfCreation()
{
    // Given an edit created while GB2312 was the GUI codec
    CTextEdit edit;
    edit.SetMaxTextLength(4);

    // When the host switches to UTF-8, in which an ideograph takes three bytes
    InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    edit.setPlainText(QStringLiteral("中文字"));

    // Then the edit still counts two bytes per ideograph
    QCOMPARE(edit.toPlainText(), QStringLiteral("中文"));
}

void tst_TextEdit::shouldReportEveryChangeWithoutLimit()
{
    Host<CTextEdit> host;
    CTextEdit& edit = *host.edit;
    edit.setFocus();
    QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);

    Type(&edit, QStringLiteral("<b>中</b>"));
    QTRY_COMPARE(changed.count(), 8);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("<b>中</b>"));

    edit.setPlainText(QString(300, QLatin1Char('x')));
    QTRY_COMPARE(changed.count(), 9);
    QCOMPARE(changed.last().at(0).toString(), QString(300, QLatin1Char('x')));
}

void tst_TextEdit::shouldMoveFocusWithTabAndOfferNoMenu()
{
    Host<CTextEdit> host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.edit->setFocus();
    QVERIFY(host.edit->hasFocus());

    QTest::keyClick(host.edit, Qt::Key_Tab);
    QVERIFY(host.other->hasFocus());
    QCOMPARE(host.edit->toPlainText(), QString());

    QCOMPARE(host.edit->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::mouseClick(host.edit->viewport(), Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_TextEdit::shouldReportPressAndFocus()
{
    Host<CTextEdit> host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    CTextEdit& edit = *host.edit;
    edit.setPlainText(QStringLiteral("Lobby"));
    host.other->setFocus();
    // The text and focus signals of the set-up, which wait until Qt is done
    QCoreApplication::processEvents();
    QSignalSpy pressed(&edit, &CTextEdit::SignalMousePress);
    QSignalSpy focusIn(&edit, &CTextEdit::SignalFocusIn);
    QSignalSpy focusOut(&edit, &CTextEdit::SignalFousOut);

    edit.setFocus();
    QTRY_COMPARE(focusIn.count(), 1);
    // The press goes to the edit itself: QTextEdit hands viewport presses to mousePressEvent.
    QTest::mouseClick(edit.viewport(), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    host.other->setFocus();
    QTRY_COMPARE(focusOut.count(), 1);
    QCOMPARE(focusOut.at(0).at(0).toString(), QStringLiteral("Lobby"));
}

void tst_TextEdit::shouldUseLibraryScrollBars()
{
    CTextEdit edit;
    QVERIFY(qobject_cast<CVerScrollBar*>(edit.verticalScrollBar()));
    QVERIFY(qobject_cast<CHorScrollBar*>(edit.horizontalScrollBar()));
    CValidateTextEdit validating;
    QVERIFY(qobject_cast<CVerScrollBar*>(validating.verticalScrollBar()));
    CTextBrowser browser;
    QVERIFY(qobject_cast<CVerScrollBar*>(browser.verticalScrollBar()));
    QVERIFY(qobject_cast<CHorScrollBar*>(browser.horizontalScrollBar()));
}

void tst_TextEdit::shouldRefuseForbiddenCharacterAtEnd_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");
    QTest::addColumn<bool>("refused");

    for (const QChar forbidden : QStringLiteral("/\\:*?\"<>|")) {
        QTest::addRow("'%c' at the end is removed", forbidden.toLatin1())
            << 20 << QStringLiteral("cam") << -1 << QString(forbidden) << QStringLiteral("cam") << 3 << true;
    }
    QTest::newRow("colon in the middle is accepted")
        << 20 << QStringLiteral("cam") << 1 << QStringLiteral(":") << QStringLiteral("c:am") << 2 << false;
    QTest::newRow("without a limit nothing is refused")
        << -1 << QStringLiteral("cam") << -1 << QStringLiteral(":") << QStringLiteral("cam:") << 4 << false;
    QTest::newRow("characters stop at the limit")
        << 3 << QString() << -1 << QStringLiteral("abcd") << QStringLiteral("abc") << 3 << false;
    QTest::newRow("limit reached, then a colon")
        << 4 << QStringLiteral("abc") << -1 << QStringLiteral(":") << QStringLiteral("abc") << 3 << true;
    QTest::newRow("letters are accepted")
        << 20 << QStringLiteral("cam") << -1 << QStringLiteral("1") << QStringLiteral("cam1") << 4 << false;
}

void tst_TextEdit::shouldRefuseForbiddenCharacterAtEnd()
{
    QFETCH(int, limit);
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    QFETCH(bool, refused);

    // Given a validating edit with a limit and the cursor placed
    Host<CValidateTextEdit> host;
    CValidateTextEdit& edit = *host.edit;
    edit.setPlainText(initial);
    edit.SetMaxTextLength(limit);
    PlaceCursor(edit, cursor);
    edit.setFocus();
    QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);

    // When the user types
    Type(&edit, typed);

    // Then the text, the cursor, the tip and one report per change
    QCOMPARE(edit.toPlainText(), expected);
    QCOMPARE(edit.textCursor().position(), expectedCursor);
    QCOMPARE(CToolTip::IsVisible(), refused);
    QTRY_COMPARE(changed.count(), typed.size());
    QCOMPARE(changed.last().at(0).toString(), expected);
}

void tst_TextEdit::shouldShowRefusalTipAtTopLeft()
{
    Host<CValidateTextEdit> host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    CValidateTextEdit& edit = *host.edit;
    edit.SetMaxTextLength(20);
    edit.setFocus();

    // A host text whose last character is forbidden, with the cursor at the start
    edit.setPlainText(QStringLiteral("a:b?"));

    QCOMPARE(edit.toPlainText(), QStringLiteral("a:b"));
    QCOMPARE(edit.textCursor().position(), 0);
    QVERIFY(CToolTip::IsVisible());
    QCOMPARE(CToolTip::Text(),
             QStringLiteral("Input cannot contain any of the following characters:\n / \\ : * ? \" < > |"));
    QLabel* tip = ShownTip();
    QVERIFY(tip);
    // The tip stands just below and right of the edit's top-left corner.
    const QPoint offset = tip->pos() - edit.mapToGlobal(QPoint(0, 0));
    QVERIFY2(offset.x() >= 0 && offset.y() >= 0 && offset.manhattanLength() < 40,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void tst_TextEdit::shouldTakeOverTextChangedFromByteLimit()
{
    // The byte limit of the base class is not set, so only the character check applies; one report.
    CValidateTextEdit edit;
    edit.SetMaxTextLength(2);
    QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);
    edit.setPlainText(QStringLiteral("中文字"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("中文"));
    QTRY_COMPARE(changed.count(), 1);
}

QTEST_MAIN(tst_TextEdit)
#include "tst_TextEdit.moc"
