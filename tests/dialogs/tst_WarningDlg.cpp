/*
 * Checks the size, icon, buttons and answers of CWarningDlg message boxes. The layout tests show a
 * dialog directly and compare its width and height with values worked out from the message font,
 * the margins and the clamps of 350 and 480. The tests of the static functions cannot look at the
 * box after the call, because the call returns only once the box is closed. They therefore set up
 * a ModalDriver first, whose steps describe the running box and then press its buttons or keys.
 * Describe turns what is visible into one string, so a table row can state the whole expected box.
 */
#include "dialogs/WarningDlg.h"

#include "Button/PushButton.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "Widgets/GuiFunctions.h"
#include "controls/CheckBox.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

using Call = std::function<int()>;

// The font the expected widths are measured in. It has to match the font of the message label,
// since midRangeWidthShouldBeTheTextPlusMargins compares widths to the pixel.
QFont MessageFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(14);
    return font;
}

int TextWidth(const QString& line)
{
    return QFontMetrics(MessageFont()).horizontalAdvance(line);
}

// The margins around the message: the grid's 44 on each side, plus the icon column and the spacing.
int Margins(const QWidget& dialog)
{
    // Read from the laid-out widget, so the dialog must have been shown with an icon before this
    // is called. An icon column of 40, for example, gives 44 + 40 + 17 + 44 = 145.
    const int icon = dialog.findChild<QWidget*>(QStringLiteral("ptr_icon_widget"))->width();
    return 44 + icon + 17 + 44;
}

// A line whose width lies strictly inside the range the clamps leave alone.
QString MidRangeLine(int margins)
{
    // Grows the line until text plus margins reach at least 370, which is 20 above the lower
    // clamp. With margins of 145 the loop stops at the first width of 225 or more. The upper clamp
    // is not checked here; midRangeWidthShouldBeTheTextPlusMargins does that for its own line.
    QString line;
    while (TextWidth(line) < 350 - margins + 20)
        line += QStringLiteral("Check ");
    return line;
}

// Names the icon by its picture, because the label keeps only a pixmap and no path. Each default
// icon is rendered again and compared pixel by pixel; the first match wins. An empty label gives
// "none", and a picture that matches no default gives "other".
QString IconOf(const QWidget& dialog)
{
    const QPixmap shown = dialog.findChild<QLabel*>(QStringLiteral("m_pIconLabel"))->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return QStringLiteral("none");
    const QVector<QPair<QString, QString>> icons{{QStringLiteral("check"), CWarningDlg::GetDefaultCheckIcon()},
                                                 {QStringLiteral("warning"), CWarningDlg::GetDefaultWarningIcon()},
                                                 {QStringLiteral("notice"), CWarningDlg::GetDefaultNoticeIcon()},
                                                 {QStringLiteral("error"), CWarningDlg::GetDefaultErrorIcon()}};
    for (const auto& icon : icons) {
        // Compared as images, since QPixmap has no comparison of its contents.
        if (GetHighDpiSvgPixmap(icon.second, QSize(-1, -1)).toImage() == shown.toImage())
            return icon.first;
    }
    return QStringLiteral("other");
}

// What the user sees of a running message box, in one line.
QString Describe(QWidget* modal)
{
    auto* dialog = qobject_cast<CWarningDlg*>(modal);
    if (!dialog)
        return QStringLiteral("not a message box");
    // Only visible buttons are listed, in a fixed order. The cancel button carries its object name
    // too, because notices and questions use different names for it and the click steps find it by
    // that name.
    QStringList buttons;
    if (dialog->GetConfirmBtn()->isVisible())
        buttons << dialog->GetConfirmBtn()->text();
    if (dialog->GetCancelBtn()->isVisible())
        buttons << dialog->GetCancelBtn()->objectName() + QLatin1Char('=') + dialog->GetCancelBtn()->text();
    if (dialog->GetCloseBtn()->isVisible())
        buttons << QStringLiteral("close");
    const QString message = dialog->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text();
    // The placeholders are filled in ascending order over three arg calls, with the message in the
    // last one, so a percent sign in the message is not taken for a placeholder. The on-top mark
    // follows the height directly, as in "height 214, on top". Line breaks become bars: "one" and
    // "two" on two lines read "one|two".
    return QStringLiteral("window \"%1\", title \"%2\", %3, icon %4, height %5%6, \"%7\"")
        .arg(dialog->windowTitle(), dialog->GetTitle(), buttons.join(QLatin1Char(' ')), IconOf(*dialog))
        .arg(dialog->height())
        .arg(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? QStringLiteral(", on top") : QString(),
             QString(message).replace(QLatin1Char('\n'), QLatin1Char('|')));
}

} // namespace

// The data tables carry the calls and the driver steps as QVariant values, which addColumn and
// QFETCH can do only for declared metatypes. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(QVector<ModalDriver::Step>)

class tst_WarningDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void constructionShouldFixTheHeightAndShowTheLine();
    void widthShouldFollowTheMessageWithinClamps_data();
    void widthShouldFollowTheMessageWithinClamps();
    void midRangeWidthShouldBeTheTextPlusMargins();
    void blankLinesShouldChangeNothing();
    void messageTallerThanItsAreaShouldWidenBy14();
    void heightShouldFollowCheckBoxAndBottom_data();
    void heightShouldFollowCheckBoxAndBottom();
    void emptyIconShouldHideTheColumn();
    void staticFunctionsShouldShowTheirBoxAndReturnTheAnswer_data();
    void staticFunctionsShouldShowTheirBoxAndReturnTheAnswer();
    void questionAtAPositionShouldOpenThere();
};

void tst_WarningDlg::initTestCase()
{
    DropPlatformNoise();
}

void tst_WarningDlg::constructionShouldFixTheHeightAndShowTheLine()
{
    CWarningDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.height(), 214);
    // These two limits are the clamps that the width tests below rely on.
    QCOMPARE(dialog.minimumWidth(), 350);
    QCOMPARE(dialog.maximumWidth(), 480);
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("ptr_line"))->isVisible());
    QVERIFY(!dialog.GetCheckBox()->isVisible());
    QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("ptr_icon_widget"))->isVisible());
    QCOMPARE(dialog.GetSetUpUiWidget()->objectName(), QStringLiteral("m_pWithBottomFrame"));
    // The title of a dialog nobody has named. The question box keeps it as its window title, so
    // the same word turns up in the expected strings of the static functions.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Form"));
    // An empty message leaves the label empty and the size as built
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text().isEmpty());
}

void tst_WarningDlg::widthShouldFollowTheMessageWithinClamps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("width");
    // One character plus the margins stays below 350 with or without the icon column, so both rows
    // end at the lower clamp. The 300 characters run far past 480 and end at the upper one.
    QTest::newRow("one character") << QStringLiteral("a") << CWarningDlg::GetDefaultNoticeIcon() << 350;
    QTest::newRow("one character, no icon") << QStringLiteral("a") << QString() << 350;
    QTest::newRow("300-character line") << QString(300, QLatin1Char('w')) << CWarningDlg::GetDefaultNoticeIcon()
                                        << 480;
}

void tst_WarningDlg::widthShouldFollowTheMessageWithinClamps()
{
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(int, width);
    CWarningDlg dialog;
    dialog.SetIcon(icon);
    dialog.SetText(text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.width(), width);
    // The clamp limits the dialog only; the label still holds the whole text.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text(), text);
}

void tst_WarningDlg::midRangeWidthShouldBeTheTextPlusMargins()
{
    CWarningDlg dialog;
    dialog.SetIcon(CWarningDlg::GetDefaultCheckIcon());
    // Shown once before the message is set, because the icon column has its real width only after
    // the layout. The line is then built from that width.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int margins = Margins(dialog);
    const QString line = MidRangeLine(margins);
    // Without this check a wide last word could push the line over 480, and the comparison below
    // would measure the clamp instead of the sum.
    QVERIFY2(TextWidth(line) + margins < 480, "the line must stay below the upper clamp");
    dialog.hide();

    dialog.SetText(line);
    dialog.show();

    QCOMPARE(dialog.width(), TextWidth(line) + margins);
}

void tst_WarningDlg::blankLinesShouldChangeNothing()
{
    CWarningDlg dialog;
    dialog.SetIcon(CWarningDlg::GetDefaultCheckIcon());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString line = MidRangeLine(Margins(dialog));
    dialog.hide();
    // The longer line alone decides the width; "short" is there so that the second message can
    // have blank lines between two real ones.
    dialog.SetText(line + QStringLiteral("\nshort"));
    dialog.show();
    const int plain = dialog.width();
    dialog.hide();

    // Blank lines enough to overflow the area, were they counted
    dialog.SetText(QStringLiteral("\n\n\n\n\n\n\n\n") + line + QStringLiteral("\n\n\n\n\n\nshort\n\n\n"));
    dialog.show();

    QCOMPARE(dialog.width(), plain);
    // The height stays at 214 as well, so the blank lines neither widen nor stretch the box.
    QCOMPARE(dialog.height(), 214);
}

void tst_WarningDlg::messageTallerThanItsAreaShouldWidenBy14()
{
    CWarningDlg dialog;
    dialog.SetIcon(CWarningDlg::GetDefaultCheckIcon());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString line = MidRangeLine(Margins(dialog));
    const int area = dialog.findChild<QWidget*>(QStringLiteral("ptr_scroll_area"))->height();
    const int lineHeight = QFontMetrics(MessageFont()).height();
    QStringList lines;
    // Adds lines until their total height exceeds the area. With an area of 100 and a line height
    // of 19, five lines make 95 and still fit, so a sixth is added for 114.
    while (lines.size() * lineHeight <= area)
        lines << line;
    dialog.hide();
    // All lines of the tall message are the same, so one line shown alone gives its width without
    // the extra 14.
    dialog.SetText(line);
    dialog.show();
    const int oneLine = dialog.width();
    dialog.hide();

    dialog.SetText(lines.join(QLatin1Char('\n')));
    dialog.show();

    // The upper clamp still holds: a single line at 450 leads to 464, but one at 470 leads to 480
    // and not 484.
    QCOMPARE(dialog.width(), qMin(480, oneLine + 14));
}

void tst_WarningDlg::heightShouldFollowCheckBoxAndBottom_data()
{
    QTest::addColumn<bool>("withBottom");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<int>("height");
    // The bottom accounts for 50 and the check box for 30, independently of each other: 214 + 30 =
    // 244, 214 - 50 = 164 and 164 + 30 = 194.
    QTest::newRow("bottom") << true << false << 214;
    QTest::newRow("bottom and check box") << true << true << 244;
    QTest::newRow("no bottom") << false << false << 164;
    QTest::newRow("no bottom, check box") << false << true << 194;
}

void tst_WarningDlg::heightShouldFollowCheckBoxAndBottom()
{
    QFETCH(bool, withBottom);
    QFETCH(bool, checkBox);
    QFETCH(int, height);
    CWarningDlg dialog(nullptr, withBottom);
    dialog.SetShowCheckBoxAddName(checkBox, QStringLiteral("Do not ask again"));
    dialog.SetText(QStringLiteral("Delete the plan?"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.height(), height);
    QCOMPARE(dialog.BottomIsVisible(), withBottom);
    QCOMPARE(dialog.GetCheckBox()->isVisible(), checkBox);
    // The name is stored even when the check box stays hidden, so this holds for all four rows.
    QCOMPARE(dialog.GetCheckBox()->text(), QStringLiteral("Do not ask again"));
    if (!withBottom)
        QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("m_pNoBottomWidget"))->objectName(),
                 QStringLiteral("m_pNoBottomWidget"));
}

void tst_WarningDlg::emptyIconShouldHideTheColumn()
{
    CWarningDlg dialog;
    // A real icon first, so that the empty path has something to remove. Without it the test would
    // only repeat the state after construction.
    dialog.SetIcon(CWarningDlg::GetDefaultErrorIcon());
    dialog.SetIcon(QString());
    dialog.SetText(QStringLiteral("x"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("ptr_icon_widget"))->isVisible());
    QCOMPARE(IconOf(dialog), QStringLiteral("none"));

    // A path that names no resource gives an empty picture in a visible column
    QTest::ignoreMessage(QtWarningMsg, "Cannot open file ':/no/such.svg', because: No such file or directory");
    // The expected warning has to be registered before this call. QtTest then drops the message,
    // and fails the test if it never comes.
    dialog.SetIcon(QStringLiteral(":/no/such.svg"));
    // Here the column differs from the one after an empty path: visible, though the label shows no
    // picture. IconOf gives "none" in both cases.
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("ptr_icon_widget"))->isVisible());
    QCOMPARE(IconOf(dialog), QStringLiteral("none"));
}

void tst_WarningDlg::staticFunctionsShouldShowTheirBoxAndReturnTheAnswer_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QVector<ModalDriver::Step>>("answer");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<int>("result");
    // The number of steps in the row's answer, without the describing step that the test puts in
    // front.
    QTest::addColumn<int>("steps");

    const QString text = QStringLiteral("Disk full");
    // Empty strings for title and icon ask for the defaults: "Information" with the notice icon
    // here, "Confirm" with the check icon for the question.
    const Call notice = [text] { return CWarningDlg::ShowMessageInfo(text, nullptr, QString(), QString()); };
    const Call question = [text] { return CWarningDlg::CheckMessageInfo(text, nullptr, QString(), QString()); };
    const QString noticeSeen = QStringLiteral("window \"Information\", title \"Information\", "
                                              "ptr_warningdlg_cancelbtn_=Close close, icon notice, height 214, "
                                              "\"Disk full\"");
    // Unlike the notices, the question stays on top, has a confirm button and leaves the window
    // title at "Form" while the title inside the dialog is "Confirm".
    const QString questionSeen = QStringLiteral("window \"Form\", title \"Confirm\", Confirm m_pCancelBtn=Cancel "
                                                "close, icon check, height 214, on top, \"Disk full\"");
    using Steps = QVector<ModalDriver::Step>;
    const auto click = &ModalDriver::Click;
    const auto key = [](int k) { return ModalDriver::Key(k); };

    QTest::newRow("notice, Close") << notice << Steps{click(QStringLiteral("ptr_warningdlg_cancelbtn_"))}
                                   << noticeSeen << 0 << 1;
    QTest::newRow("notice, close button") << notice << Steps{click(QStringLiteral("m_pDialogCloseBtn"))}
                                          << noticeSeen << 0 << 1;
    // Return must leave the box open, so the click that follows is what ends it. Both steps are
    // counted.
    QTest::newRow("notice, Return does nothing")
        << notice << Steps{key(Qt::Key_Return), click(QStringLiteral("ptr_warningdlg_cancelbtn_"))} << noticeSeen
        << 0 << 2;
    QTest::newRow("notice of lines")
        << Call([] {
               return CWarningDlg::ShowMessageInfo(QStringList{QStringLiteral("one"), QStringLiteral("two")}, nullptr,
                                                   QString(), QString());
           })
        << Steps{click(QStringLiteral("m_pDialogCloseBtn"))}
        << QStringLiteral("window \"Information\", title \"Information\", ptr_warningdlg_cancelbtn_=Close close, "
                          "icon notice, height 214, \"one|two\"")
        << 0 << 1;
    // A given title replaces both the window title and the one inside the dialog.
    QTest::newRow("notice with title and icon")
        << Call([text] {
               return CWarningDlg::ShowMessageInfo(text, nullptr, QStringLiteral("Storage"),
                                                   CWarningDlg::GetDefaultErrorIcon());
           })
        << Steps{click(QStringLiteral("m_pDialogCloseBtn"))}
        << QStringLiteral("window \"Storage\", title \"Storage\", ptr_warningdlg_cancelbtn_=Close close, "
                          "icon error, height 214, \"Disk full\"")
        << 0 << 1;
    // Without the bottom there is neither a confirm nor a cancel button, and the height is 164.
    // Return and Escape must both leave the box open, so only the third step closes it.
    QTest::newRow("notice without bottom")
        << Call([text] { return CWarningDlg::ShowMessageInfoWithoutBottom(text, nullptr, QString(), QString()); })
        << Steps{key(Qt::Key_Return), key(Qt::Key_Escape), click(QStringLiteral("m_pDialogCloseBtn"))}
        << QStringLiteral("window \"Information\", title \"Information\", close, icon notice, height 164, "
                          "\"Disk full\"")
        << 0 << 3;
    QTest::newRow("warning")
        << Call([text] { return CWarningDlg::ShowWarningInfo(text, nullptr, QString(), QString()); })
        << Steps{click(QStringLiteral("ptr_warningdlg_cancelbtn_"))}
        << QStringLiteral("window \"Warning\", title \"Warning\", ptr_warningdlg_cancelbtn_=Close close, "
                          "icon warning, height 214, \"Disk full\"")
        << 0 << 1;
    QTest::newRow("error")
        << Call([text] { return CWarningDlg::ShowErrorInfo(text, nullptr, QString(), QString()); })
        << Steps{click(QStringLiteral("ptr_warningdlg_cancelbtn_"))}
        << QStringLiteral("window \"Error\", title \"Error\", ptr_warningdlg_cancelbtn_=Close close, "
                          "icon error, height 214, \"Disk full\"")
        << 0 << 1;
    // The confirm button and the Return, Enter and Select keys all answer 1. Cancel and the close
    // button answer 0, the same value the notices return.
    QTest::newRow("question, Confirm") << question << Steps{click(QStringLiteral("m_pConfirmBtn"))} << questionSeen
                                       << 1 << 1;
    QTest::newRow("question, Return") << question << Steps{key(Qt::Key_Return)} << questionSeen << 1 << 1;
    QTest::newRow("question, Enter") << question << Steps{key(Qt::Key_Enter)} << questionSeen << 1 << 1;
    QTest::newRow("question, Select") << question << Steps{key(Qt::Key_Select)} << questionSeen << 1 << 1;
    QTest::newRow("question, Cancel") << question << Steps{click(QStringLiteral("m_pCancelBtn"))} << questionSeen
                                      << 0 << 1;
    QTest::newRow("question, close button") << question << Steps{click(QStringLiteral("m_pDialogCloseBtn"))}
                                            << questionSeen << 0 << 1;
    // Escape must not count as Cancel: the box stays open and the Confirm click after it makes the
    // result 1.
    QTest::newRow("question, Escape does nothing")
        << question << Steps{key(Qt::Key_Escape), click(QStringLiteral("m_pConfirmBtn"))} << questionSeen << 1 << 2;
}

void tst_WarningDlg::staticFunctionsShouldShowTheirBoxAndReturnTheAnswer()
{
    QFETCH(Call, call);
    QFETCH(QVector<ModalDriver::Step>, answer);
    QFETCH(QString, seen);
    QFETCH(int, result);
    QFETCH(int, steps);

    QString described;
    // Goes in front of the row's steps, because the box has to be described before one of them
    // closes it. The string is captured by reference and declared ahead of the driver, so it
    // outlives it.
    answer.prepend([&described](QWidget* modal) {
        described = Describe(modal);
        return true;
    });
    // Has to exist before the call, which blocks in the modal box until a step closes it.
    ModalDriver driver(answer);

    QCOMPARE(call(), result);

    QCOMPARE(driver.Failures(), QStringList());
    QCOMPARE(described, seen);
    // The extra one is the describing step: the notice without bottom has 3 steps, so 4 are
    // expected. A smaller count means the box closed before its last step.
    QCOMPARE(driver.Performed(), steps + 1);
}

void tst_WarningDlg::questionAtAPositionShouldOpenThere()
{
    QPoint at;
    // Starts at the failing value, so the check at the end also fails if the step never ran.
    bool onTop = true;
    ModalDriver driver({[&](QWidget* modal) {
                            at = modal->pos();
                            onTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                            return true;
                        },
                        ModalDriver::Click(QStringLiteral("m_pConfirmBtn"))});

    // The overload with a position. Its box opens at the given point and is not kept on top,
    // unlike the question without a position.
    QCOMPARE(CWarningDlg::CheckMessageInfo(QPoint(120, 80), QStringLiteral("Move?"), nullptr, QString(), QString()), 1);

    QCOMPARE(driver.Failures(), QStringList());
    QCOMPARE(at, QPoint(120, 80));
    QVERIFY(!onTop);
}

QTEST_MAIN(tst_WarningDlg)
#include "tst_WarningDlg.moc"
