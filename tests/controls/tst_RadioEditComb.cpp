/*
 * Tests a composite widget that holds a radio button, a line edit and a label with one common
 * text, and shows either one of them or all three. Host puts the composite into a window next to a
 * second line edit; the tests then click, type or move the focus and compare the children's state
 * with the signals the composite sends. Tests about focus first wait until the window is active
 * and the second edit has the focus, so that a change of focus really happens. Tool tips are
 * closed after each test, because they would otherwise stay up for the next one.
 */
#include "controls/RadioEditComb.h"

#include "Label/Label.h"
#include "Widgets/ToolTip.h"
#include "controls/RadioButton.h"
#include "controls/ValidateLineEdit.h"

#include "PlatformNoise.h"
#include "ToolTipWindows.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The composite's width in Host and the base of the expected child widths: a single shown child
// gets 200 - 5 - 5 = 190 with the default sides.
constexpr int kWidth = 200;
constexpr int kDefaultSideWidth = 5;

// The composite in a window of its own, with a second edit to take the focus away.
class Host
{
public:
    // Takes ownership of the composite by making it a child of the window, so it must come from
    // new. The default argument is evaluated at each call and gives every Host its own composite.
    explicit Host(CRadioEditComb* comb = new CRadioEditComb)
        : m_pComb(comb)
    {
        // Placed by hand: in a layout all three children would make it wider than 200 pixels.
        m_pComb->setParent(&m_window);
        // With all three children at a minimum of 90 and two sides of 5, a layout would need at
        // least 280 pixels.
        m_pComb->setGeometry(0, 0, kWidth, 30);
        m_other.setParent(&m_window);
        m_other.setGeometry(0, 40, kWidth, 30);
        m_window.setGeometry(100, 100, 300, 80);
        // Asked for before the window is shown, so the second edit gets the focus as soon as the
        // window becomes active, and the composite does not.
        m_other.setFocus();
        m_window.show();
        QApplication::setActiveWindow(&m_window);
    }

    // Waits for the window first and then for the focus, which can arrive only in an active
    // window. Returns false if either wait runs out, so callers put it into QVERIFY and stop
    // there.
    bool IsActive()
    {
        return QTest::qWaitForWindowActive(&m_window) && QTest::qWaitFor([this] { return m_other.hasFocus(); });
    }

    QWidget& Window() { return m_window; }
    CRadioEditComb* Comb() const { return m_pComb; }
    QLineEdit* Other() { return &m_other; }
    // The children are found by type, so each of these three accessors relies on the composite
    // holding the expected widget as the first of its type, and gives nullptr otherwise.
    CRadioButton* Radio() const { return m_pComb->findChild<CRadioButton*>(); }
    CValidateLineEdit* Edit() const { return m_pComb->findChild<CValidateLineEdit*>(); }
    CLabel* Label() const { return m_pComb->findChild<CLabel*>(); }

    // Which children are not hidden: R radio button, E line edit, L label.
    QString Shown() const
    {
        QString shown;
        // isHidden() tells whether the child itself was hidden, while isVisible() would also be
        // false whenever the window is not shown. The answer therefore does not depend on the
        // state of the window.
        shown += Radio()->isHidden() ? QString() : QStringLiteral("R");
        shown += Edit()->isHidden() ? QString() : QStringLiteral("E");
        shown += Label()->isHidden() ? QString() : QStringLiteral("L");
        return shown;
    }

    // Maps an option to the one child it shows. ShowAll has no single child and gives nullptr, so
    // a caller that allows it must handle that case before using the result.
    QWidget* Child(CRadioEditComb::ShowOption option) const
    {
        switch (option) {
        case CRadioEditComb::ShowRadioButton: return Radio();
        case CRadioEditComb::ShowLineEdit: return Edit();
        case CRadioEditComb::ShowLabel: return Label();
        default: return nullptr;
        }
    }

private:
    QWidget m_window;
    CRadioEditComb* m_pComb;
    // Declared after m_window, so it is destroyed first and takes itself off the window's list of
    // children. In the other order the window would delete this member as its child.
    QLineEdit m_other;
};

// Text, label and radio button of the composite at once.
QString TextDump(const Host& host)
{
    // The four-argument form of arg() fills all places in one pass, so a text that itself contains
    // "%2" is not replaced again.
    return QStringLiteral("text=%1 edit=%2 label=%3 radio=%4")
        .arg(host.Comb()->GetText(), host.Edit()->text(), host.Label()->GetText(), host.Radio()->text());
}

} // namespace

Q_DECLARE_METATYPE(CRadioEditComb::ShowOption)

class tst_RadioEditComb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldShowAllChildrenUntilOptionIsSet();
    void shouldShowOnlyChosenChild_data();
    void shouldShowOnlyChosenChild();
    void shouldIgnoreRepeatedOption();
    void shouldRefitShownChildWhenSideWidthsChange();
    void shouldFixSizeOfEveryChild();
    void shouldPutTextIntoEveryChild();
    void shouldKeepCursorAndUndoWhileTypingInMiddle();
    void shouldCommitOnReturnAndSignalEditingFinished();
    void shouldRefuseForbiddenCharactersAndLimitLength();
    void shouldSignalIdWhenRadioClickedWithoutSelecting_data();
    void shouldSignalIdWhenRadioClickedWithoutSelecting();
    void shouldSignalIdWhenLineEditTakesFocus();
    void shouldRestyleBySelection();
    void shouldSignalPressOnlyWhileShowingLabel_data();
    void shouldSignalPressOnlyWhileShowingLabel();
    void shouldFocusShownChild_data();
    void shouldFocusShownChild();
    void shouldShowTooltipAtLineEdit();
};

void tst_RadioEditComb::initTestCase()
{
    DropPlatformNoise();
}

void tst_RadioEditComb::cleanup()
{
    // Runs after every test, also after a failed one. A tip is a window of its own and does not
    // vanish with the Host; left open, it could be taken for the tip of a later test.
    ToolTipWindows::CloseTips();
}

void tst_RadioEditComb::shouldShowAllChildrenUntilOptionIsSet()
{
    Host host;
    // All three show before any option is set, and choosing ShowAll must keep it so; what the call
    // brings is the minimum width of 90 for each child.
    QCOMPARE(host.Shown(), QStringLiteral("REL"));
    QCOMPARE(host.Comb()->GetId(), -1);
    QVERIFY(!host.Comb()->IsSelected());
    QVERIFY(!host.Comb()->Validator());

    host.Comb()->SetShowOption(CRadioEditComb::ShowAll);

    QCOMPARE(host.Shown(), QStringLiteral("REL"));
    QCOMPARE(host.Radio()->minimumWidth(), 90);
    QCOMPARE(host.Edit()->minimumWidth(), 90);
    QCOMPARE(host.Label()->minimumWidth(), 90);
    QCOMPARE(host.Comb()->layout()->contentsMargins(), QMargins());
}

void tst_RadioEditComb::shouldShowOnlyChosenChild_data()
{
    QTest::addColumn<CRadioEditComb::ShowOption>("option");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("shown");

    QTest::newRow("radio button") << CRadioEditComb::ShowRadioButton << kDefaultSideWidth << kDefaultSideWidth
                                  << QStringLiteral("R");
    QTest::newRow("line edit") << CRadioEditComb::ShowLineEdit << kDefaultSideWidth << kDefaultSideWidth
                               << QStringLiteral("E");
    QTest::newRow("label") << CRadioEditComb::ShowLabel << kDefaultSideWidth << kDefaultSideWidth
                           << QStringLiteral("L");
    // The two sides differ, so the check of the leading spacer would notice if they were swapped.
    // The child gets 200 - 10 - 20 = 170.
    QTest::newRow("line edit, own side widths") << CRadioEditComb::ShowLineEdit << 10 << 20 << QStringLiteral("E");
}

void tst_RadioEditComb::shouldShowOnlyChosenChild()
{
    QFETCH(CRadioEditComb::ShowOption, option);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, shown);

    // Given a composite 200 pixels wide
    Host host(new CRadioEditComb(QStringLiteral("Template01"), nullptr, left, right));
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window()));
    QCOMPARE(host.Comb()->width(), kWidth);
    // The first item of the layout is the leading spacer, whose width comes from the constructor.
    QCOMPARE(host.Comb()->layout()->itemAt(0)->sizeHint().width(), left);

    // When one child is chosen
    host.Comb()->SetShowOption(option);

    // Then only it shows, as wide as the composite less both spacers
    QCOMPARE(host.Shown(), shown);
    QCOMPARE(host.Child(option)->minimumWidth(), kWidth - left - right);
}

void tst_RadioEditComb::shouldIgnoreRepeatedOption()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window()));
    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);
    // If the repeated option below were carried out, the edit would be fitted to the new width and
    // get 290 instead of 190.
    host.Comb()->resize(300, 30);

    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);
    // ShowAll after a single child has been chosen changes nothing either: the line edit stays the
    // only one shown.
    host.Comb()->SetShowOption(CRadioEditComb::ShowAll);

    QCOMPARE(host.Shown(), QStringLiteral("E"));
    QCOMPARE(host.Edit()->minimumWidth(), kWidth - 2 * kDefaultSideWidth);
}

void tst_RadioEditComb::shouldRefitShownChildWhenSideWidthsChange()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window()));
    host.Comb()->SetShowOption(CRadioEditComb::ShowLabel);

    // The shown child is fitted again at once, without another SetShowOption(). The new sides are
    // only subtracted, 200 - 20 - 30 = 150, and are not given to the spacers.
    host.Comb()->SetLRMargins(20, 30);

    QCOMPARE(host.Label()->minimumWidth(), kWidth - 50);
    // The spacers keep their sizes
    QCOMPARE(host.Comb()->layout()->itemAt(0)->sizeHint().width(), kDefaultSideWidth);
}

void tst_RadioEditComb::shouldFixSizeOfEveryChild()
{
    // Needs no Host: the sizes are set as fixed limits and do not depend on a layout pass or a
    // shown window.
    CRadioEditComb comb(QStringLiteral("Template01"), nullptr, 10, 20);

    comb.SetSubWidgetFixedSize(QSize(kWidth, 30));

    QCOMPARE(comb.minimumSize(), QSize(kWidth, 30));
    QCOMPARE(comb.maximumSize(), QSize(kWidth, 30));
    const QList<QWidget*> children = {comb.findChild<CRadioButton*>(), comb.findChild<CValidateLineEdit*>(),
                                      comb.findChild<CLabel*>()};
    for (QWidget* child : children) {
        // Equal minimum and maximum make the size fixed. The width is the given 200 less both
        // sides, 200 - 10 - 20 = 170, while the height is passed on unchanged.
        QCOMPARE(child->minimumSize(), QSize(kWidth - 30, 30));
        QCOMPARE(child->maximumSize(), QSize(kWidth - 30, 30));
    }
}

void tst_RadioEditComb::shouldPutTextIntoEveryChild()
{
    Host host(new CRadioEditComb(QStringLiteral("Template01"), nullptr));
    QCOMPARE(TextDump(host),
             QStringLiteral("text=Template01 edit=Template01 label=Template01 radio=Template01"));

    // Typing updates all three as the text changes
    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);
    // Puts the cursor behind the text without selecting it, so the typed letters are appended and
    // replace nothing.
    host.Edit()->end(false);
    QTest::keyClicks(host.Edit(), QStringLiteral("AB"));
    QCOMPARE(TextDump(host),
             QStringLiteral("text=Template01AB edit=Template01AB label=Template01AB radio=Template01AB"));

    host.Comb()->SetText(QStringLiteral("Weekend"));
    QCOMPARE(TextDump(host), QStringLiteral("text=Weekend edit=Weekend label=Weekend radio=Weekend"));
}

// Guards the path from the edit to the other children. Writing the text back with setText() after
// each key would send the cursor to the end and clear the undo history: "X" would land in the
// middle but "Y" at the end, and undo would be unavailable.
void tst_RadioEditComb::shouldKeepCursorAndUndoWhileTypingInMiddle()
{
    Host host(new CRadioEditComb(QStringLiteral("Tmpl"), nullptr));
    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);
    CValidateLineEdit* edit = host.Edit();
    edit->setCursorPosition(2);

    // When two characters are typed in the middle of the name
    QTest::keyClicks(edit, QStringLiteral("XY"));

    // Then they land where the cursor is, the cursor follows them and undo still works
    QCOMPARE(edit->text(), QStringLiteral("TmXYpl"));
    QCOMPARE(edit->cursorPosition(), 4);
    QCOMPARE(host.Comb()->GetText(), QStringLiteral("TmXYpl"));
    QVERIFY(edit->isUndoAvailable());
    // One undo takes back both letters, and the label, the radio button and the composite's text
    // must follow as they do for typing.
    edit->undo();
    QTRY_COMPARE(TextDump(host), QStringLiteral("text=Tmpl edit=Tmpl label=Tmpl radio=Tmpl"));
}

void tst_RadioEditComb::shouldCommitOnReturnAndSignalEditingFinished()
{
    Host host;
    // The second half of the test depends on real focus changes, which happen only in an active
    // window.
    QVERIFY(host.IsActive());
    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);
    QSignalSpy finished(host.Comb(), &CRadioEditComb::SignalEditingFinished);
    host.Edit()->setFocus();
    QTRY_VERIFY(host.Edit()->hasFocus());

    QTest::keyClicks(host.Edit(), QStringLiteral("Night"));
    QTest::keyClick(host.Edit(), Qt::Key_Return);
    // Return counts as finished although the edit keeps the focus, so moving the focus away
    // afterwards adds a second signal.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(host.Comb()->GetText(), QStringLiteral("Night"));

    // Losing the focus finishes editing too
    host.Other()->setFocus();
    QTRY_VERIFY(host.Other()->hasFocus());
    QCOMPARE(finished.count(), 2);
}

void tst_RadioEditComb::shouldRefuseForbiddenCharactersAndLimitLength()
{
    Host host;
    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);
    host.Comb()->SetMaxLength(6);

    // ':' and '*' are refused and take up no room. The letters a to f then fill the limit of 6,
    // and g and h are dropped.
    QTest::keyClicks(host.Edit(), QStringLiteral("a:b*cdefgh"));

    QCOMPARE(TextDump(host), QStringLiteral("text=abcdef edit=abcdef label=abcdef radio=abcdef"));
    QVERIFY(CToolTip::IsVisible());
}

void tst_RadioEditComb::shouldSignalIdWhenRadioClickedWithoutSelecting_data()
{
    QTest::addColumn<bool>("setId");
    QTest::addColumn<int>("id");

    // An id that was never set is still sent, as -1, so a receiver has to expect that value.
    QTest::newRow("no id") << false << -1;
    QTest::newRow("id 7") << true << 7;
}

void tst_RadioEditComb::shouldSignalIdWhenRadioClickedWithoutSelecting()
{
    QFETCH(bool, setId);
    QFETCH(int, id);

    Host host(new CRadioEditComb(QStringLiteral("Event Template"), nullptr));
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window()));
    host.Comb()->SetShowOption(CRadioEditComb::ShowRadioButton);
    if (setId)
        host.Comb()->SetId(id);
    QSignalSpy spy(host.Comb(), &CRadioEditComb::SignalSelected);
    // A point near the left edge at half height, so that the click meets the round indicator and
    // not empty space beside a short text.
    const QPoint indicator(8, host.Radio()->height() / 2);

    // When the radio button is clicked twice
    QTest::mouseClick(host.Radio(), Qt::LeftButton, Qt::NoModifier, indicator);
    // The button is already checked now, so a signal bound to a change of its state would stay
    // silent; the test wants one for each click.
    QTest::mouseClick(host.Radio(), Qt::LeftButton, Qt::NoModifier, indicator);

    // Then each click sends the id and leaves it checked; selecting is the host's answer
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), id);
    QCOMPARE(spy.at(1).at(0).toInt(), id);
    QVERIFY(host.Radio()->isChecked());
    QVERIFY(!host.Comb()->IsSelected());
}

void tst_RadioEditComb::shouldSignalIdWhenLineEditTakesFocus()
{
    Host host;
    QVERIFY(host.IsActive());
    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);
    host.Comb()->SetId(4);
    QSignalSpy spy(host.Comb(), &CRadioEditComb::SignalSelected);

    // Passes the focus to the shown child, the line edit. Gaining it must send the id once, but
    // unlike a click it leaves the radio button unchecked.
    host.Comb()->SetFocus();
    QTRY_VERIFY(host.Edit()->hasFocus());

    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QVERIFY(!host.Radio()->isChecked());
    QVERIFY(!host.Comb()->IsSelected());
}

void tst_RadioEditComb::shouldRestyleBySelection()
{
    Host host;
    // The composite is styled through its object name, so the two names checked below are part of
    // what a style sheet relies on.
    host.Window().setStyleSheet(QStringLiteral("QFrame#SelectRadioEditComb { background-color: rgb(255, 0, 0); }"
                                               "QFrame#RadioEditComb { background-color: rgb(0, 0, 255); }"));
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window()));
    CRadioEditComb* comb = host.Comb();
    // A point on the leading spacer, where only the composite's own background shows.
    const auto colour = [comb] { return comb->grab().toImage().pixelColor(1, comb->height() / 2); };

    // The first argument is the state, the second asks for restyling. Qt does not apply a sheet
    // again just because an object name changes, so the colour is checked along with the name.
    comb->SetSelected(true, true);
    QCOMPARE(comb->objectName(), QStringLiteral("SelectRadioEditComb"));
    QVERIFY(comb->IsSelected());
    QVERIFY(host.Radio()->isChecked());
    QCOMPARE(colour(), QColor(255, 0, 0));

    // Without restyling only the state and the radio button change
    comb->SetSelected(false, false);
    QCOMPARE(comb->objectName(), QStringLiteral("SelectRadioEditComb"));
    QVERIFY(!comb->IsSelected());
    QVERIFY(!host.Radio()->isChecked());

    // The state is already false here, yet the call must still restyle, so it cannot return early
    // when the state stays the same.
    comb->SetSelected(false, true);
    QCOMPARE(comb->objectName(), QStringLiteral("RadioEditComb"));
    QCOMPARE(colour(), QColor(0, 0, 255));
}

void tst_RadioEditComb::shouldSignalPressOnlyWhileShowingLabel_data()
{
    QTest::addColumn<CRadioEditComb::ShowOption>("option");
    QTest::addColumn<bool>("onLabel");
    QTest::addColumn<int>("presses");

    // A press on the label must come out as one signal, not one from the label and another from
    // the composite around it.
    QTest::newRow("label, on the label") << CRadioEditComb::ShowLabel << true << 1;
    QTest::newRow("label, beside it") << CRadioEditComb::ShowLabel << false << 1;
    QTest::newRow("radio button") << CRadioEditComb::ShowRadioButton << false << 0;
    QTest::newRow("line edit") << CRadioEditComb::ShowLineEdit << false << 0;
}

void tst_RadioEditComb::shouldSignalPressOnlyWhileShowingLabel()
{
    QFETCH(CRadioEditComb::ShowOption, option);
    QFETCH(bool, onLabel);
    QFETCH(int, presses);

    Host host(new CRadioEditComb(QStringLiteral("Alarm"), nullptr));
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window()));
    host.Comb()->SetShowOption(option);
    QSignalSpy spy(host.Comb(), &CRadioEditComb::SignalMousePressLabel);

    // The other branch presses at x = 1, inside the leading spacer of 5 pixels, so the composite
    // itself gets the event whichever child is shown.
    if (onLabel)
        QTest::mousePress(host.Label(), Qt::LeftButton, Qt::NoModifier, host.Label()->rect().center());
    else
        QTest::mousePress(host.Comb(), Qt::LeftButton, Qt::NoModifier, QPoint(1, host.Comb()->height() / 2));

    QCOMPARE(spy.count(), presses);
}

void tst_RadioEditComb::shouldFocusShownChild_data()
{
    QTest::addColumn<CRadioEditComb::ShowOption>("option");

    QTest::newRow("radio button") << CRadioEditComb::ShowRadioButton;
    QTest::newRow("line edit") << CRadioEditComb::ShowLineEdit;
    QTest::newRow("label") << CRadioEditComb::ShowLabel;
    QTest::newRow("all") << CRadioEditComb::ShowAll;
}

void tst_RadioEditComb::shouldFocusShownChild()
{
    QFETCH(CRadioEditComb::ShowOption, option);

    Host host;
    QVERIFY(host.IsActive());
    host.Comb()->SetShowOption(option);
    // The label takes the focus only when asked by the program.
    host.Label()->setFocusPolicy(Qt::ClickFocus);

    host.Comb()->SetFocus();

    // ShowAll names no single child to take the focus, so it has to stay where Host put it, on the
    // second edit.
    QWidget* expected = option == CRadioEditComb::ShowAll ? host.Other() : host.Child(option);
    QTRY_COMPARE(QApplication::focusWidget(), expected);
}

void tst_RadioEditComb::shouldShowTooltipAtLineEdit()
{
    Host host;
    // The position is compared in screen coordinates, so the window must have reached its place
    // before the tip is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window()));
    host.Comb()->SetShowOption(CRadioEditComb::ShowLineEdit);

    host.Comb()->ShowTooltip(QStringLiteral("The name exists already"));

    QCOMPARE(CToolTip::Text(), QStringLiteral("The name exists already"));
    QLabel* tip = ToolTipWindows::ShownTip();
    // QVERIFY leaves the test if no tip is shown, which keeps the next line from using a null
    // pointer.
    QVERIFY(tip);
    // The tip is placed from the top-left corner of the line edit, not of the composite, which
    // begins one spacer further left.
    QCOMPARE(tip->pos(), host.Edit()->mapToGlobal(QPoint(0, 0)) + ToolTipWindows::TipOffset());
}

QTEST_MAIN(tst_RadioEditComb)
#include "tst_RadioEditComb.moc"
