/*
 * Exercises a family of push buttons through what they hand to the style, the signals they emit,
 * and the icon, tip or rank they end up with. Most painting checks go through a recording style: a
 * grab renders the button at once, and each push-button panel drawn comes back as plain data, so
 * rectangles, texts and highlights can be compared without reading pixels. The icon button is the
 * exception and is compared pixel by pixel. Functions with a _data partner run once per row, and
 * each run starts with a new recording style and the shared reading direction set to left to
 * right. A test that needs the other direction has to set it before it builds its button.
 */
#include "Button/CommandButton.h"
#include "Button/DelayButton.h"
#include "Button/FunctionButton.h"
#include "Button/IconButton.h"
#include "Button/PushButton.h"
#include "Button/RankButton.h"
#include "Button/SecondCommandButton.h"
#include "Button/SelfDrawnButton.h"
#include "Button/TabPushButton.h"
#include "Button/ToolIconButton.h"
#include "Widgets/ArbaricSetting.h"

#include "StateIcons.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <climits>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace TalvoGUIToolkit;
using StateIcons::GiveStateIcons;
using StateIcons::IconRole;

namespace {

// What the button handed to the style for one CE_PushButton.
struct DrawnButton
{
    QRect rect;
    QString text;
    bool iconNull;
    QSize iconSize;
    bool highlighted; // State_MouseOver and State_HasFocus both set
};

// Records every push-button panel drawn and, when told, reports a contents rectangle of a fixed width.
class RecordingStyle : public QProxyStyle
{
public:
    // Wraps Fusion so the drawing does not depend on the desktop's native style. QProxyStyle takes
    // ownership of the base style it is given, so nothing has to delete it here.
    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    // Const because QStyle declares it so, which is why the list it fills is mutable.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // One widget may issue several of these in a single paint, as the segmented buttons do, so
        // records are appended in drawing order and the index in the list is the segment index.
        if (element == CE_PushButton) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                const QStyle::State lit = State_MouseOver | State_HasFocus;
                // Both flags have to be set for a panel to count as highlighted. A button that
                // merely has the focus, or is merely hovered, is recorded as not highlighted.
                drawn.append({button->rect, button->text, button->icon.isNull(), button->iconSize,
                              (button->state & lit) == lit});
            }
        }
        // The call still goes on to Fusion after recording, so a grab yields a normally painted
        // button.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        // A negative contentsWidth leaves the real rectangle in place. From zero up it gives a
        // fixed width, inset by 4 pixels at the top left: for a button 30 pixels high and a width
        // of 60 the result is (4, 4, 60, 22).
        if (element == SE_PushButtonContents && contentsWidth >= 0)
            return QRect(4, 4, contentsWidth, option->rect.height() - 8);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    // The panels drawn by one paint of the widget.
    QVector<DrawnButton> Paint(QWidget* widget)
    {
        // Dropping the old records first means the result holds one paint only. grab() renders
        // synchronously and also works on a widget that was never shown, so no event loop is
        // needed before the list is read.
        drawn.clear();
        widget->grab();
        return drawn;
    }

    mutable QVector<DrawnButton> drawn;
    int contentsWidth = -1;
};

// Maps the class name in a data row to a new button without a parent. The caller owns the result,
// and the tests hold it in a unique_ptr. An unknown name gives null, which the callers do not
// check, so a class added to a data table needs a branch here too.
QPushButton* CreateButton(const QString& className)
{
    if (className == QLatin1String("CPushButton"))
        return new CPushButton;
    if (className == QLatin1String("CCommandButton"))
        return new CCommandButton;
    if (className == QLatin1String("CSecondCommandButton"))
        return new CSecondCommandButton;
    if (className == QLatin1String("CFunctionButton"))
        return new CFunctionButton;
    if (className == QLatin1String("CDelayButton"))
        return new CDelayButton;
    if (className == QLatin1String("CToolIconButton"))
        return new CToolIconButton;
    if (className == QLatin1String("CRankButton"))
        return new CRankButton;
    if (className == QLatin1String("CSelfDrawnButton"))
        return new CSelfDrawnButton;
    if (className == QLatin1String("CTabPushButton"))
        return new CTabPushButton;
    return nullptr;
}

// The members of the family that draw through CPushButton's painting.
const QStringList kBasePaintingClasses = {
    QStringLiteral("CPushButton"),   QStringLiteral("CCommandButton"), QStringLiteral("CSecondCommandButton"),
    QStringLiteral("CFunctionButton"), QStringLiteral("CDelayButton"),   QStringLiteral("CToolIconButton"),
};

// Icon of one flat colour whose only pixmap has exactly the requested size, so the width used in
// the fitting arithmetic is known.
QIcon SolidIcon(const QSize& size, const QColor& color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Sends one mouse event as the window system would and tells whether the widget accepted it.
bool SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPoint& pos)
{
    // The buttons argument means those still held after the event. On a release the button has
    // just gone up, so the set is empty, while for a press or move it is the button passed in.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // sendEvent delivers straight to the widget and returns after the handler has run. A mouse
    // event starts out accepted, so a false result means that the handler ignored it.
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// Metrics of the font the segment widths are expected to be measured with. The size is set in
// pixels, not points, so it does not vary with the screen resolution.
QFontMetrics SegmentFontMetrics()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return QFontMetrics(font);
}

// Expected outcome of squeezing icon and text into the contents: both kept as they are, text
// shortened next to the icon, icon removed with the text intact, or icon removed and the text
// still shortened.
enum class Fit { Unchanged, ElidedBesideIcon, IconDropped, IconDroppedAndElided };

} // namespace

// QFETCH and addColumn carry values in the meta-type system, so these types have to be declared to
// it. The macro specialises a Qt template and therefore has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Fit)
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_PushButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function, and around every data row of
    // a function that has data.
    void init();
    void cleanup();

    void shouldTakeLayoutDirectionFromReadDirectionAtConstruction_data();
    void shouldTakeLayoutDirectionFromReadDirectionAtConstruction();
    void shouldDrawAmpersandsLiterally_data();
    void shouldDrawAmpersandsLiterally();
    void shouldFitIconAndTextIntoContents_data();
    void shouldFitIconAndTextIntoContents();
    void shouldNeverShowQtToolTip_data();
    void shouldNeverShowQtToolTip();
    void shouldSignalMouseEnterAndLeave();

    void shouldReportOneSettledReleaseAfterBurst();
    void shouldKeepWaitingWhileChecked();

    void shouldPaintRankSegmentsAndLightTheRank();
    void shouldSetRankFromLeftReleaseOnSegment_data();
    void shouldSetRankFromLeftReleaseOnSegment();
    void shouldKeepRankInsideSegmentCount();
    void shouldShowSegmentTextAsToolTipText();

    void shouldMeasureSegmentsAndFixWidth();
    void shouldHighlightByDrawType_data();
    void shouldHighlightByDrawType();
    void shouldSelectSegmentOnLeftRelease();
    void shouldResetIndexOnlyWhenShownCountChanges();
    void shouldPaintAndHitOnlyMeasuredSegments();
    void shouldSignalIndexChangesOnly();

    void shouldPickStateIconByEvent_data();
    void shouldPickStateIconByEvent();
    void shouldShowDisabledIconAfterEventQueueRuns_data();
    void shouldShowDisabledIconAfterEventQueueRuns();

    void shouldPaintPixmapCentredWithOpacityWhenAnimated();
    void shouldFadeOpacityFromCurrentValue();

private:
    // setStyle() does not take ownership, so the style has to outlive the buttons that use it. The
    // buttons live inside the test functions and are gone before the next init() replaces the
    // style.
    std::unique_ptr<RecordingStyle> m_style;
};

// A new style per run resets contentsWidth to -1 and empties the record, so a fixed width set by
// one row cannot reach the next.
void tst_PushButton::init()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    m_style.reset(new RecordingStyle);
}

// Also runs when a failed check has left the test function early. That is why the shared direction
// and the tooltip are put back here and not at the end of each test.
void tst_PushButton::cleanup()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    QToolTip::hideText();
}

void tst_PushButton::shouldTakeLayoutDirectionFromReadDirectionAtConstruction_data()
{
    // The direction travels as an int, which needs no meta-type declaration for the enum. The test
    // casts it back.
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("readDirection");
    QTest::addColumn<Qt::LayoutDirection>("expected");

    for (const QString& name : {QStringLiteral("CPushButton"), QStringLiteral("CCommandButton"),
                                QStringLiteral("CDelayButton"), QStringLiteral("CRankButton"),
                                QStringLiteral("CSelfDrawnButton"), QStringLiteral("CToolIconButton")}) {
        QTest::addRow("%s right to left", qPrintable(name)) << name << int(ArbaricSetting::RightToLeft)
                                                            << Qt::RightToLeft;
        QTest::addRow("%s left to right", qPrintable(name)) << name << int(ArbaricSetting::LeftToRight)
                                                            << Qt::LeftToRight;
    }
    // The one class expected to stay left to right even when it is built under a right-to-left
    // setting.
    QTest::newRow("CTabPushButton ignores it") << QStringLiteral("CTabPushButton")
                                               << int(ArbaricSetting::RightToLeft) << Qt::LeftToRight;
}

void tst_PushButton::shouldTakeLayoutDirectionFromReadDirectionAtConstruction()
{
    QFETCH(QString, className);
    QFETCH(int, readDirection);
    QFETCH(Qt::LayoutDirection, expected);

    // Given the reading direction, when the button is built
    ArbaricSetting::Instance().SetReadDirection(static_cast<ArbaricSetting::ReadDirection>(readDirection));
    const std::unique_ptr<QPushButton> button(CreateButton(className));
    // then it takes the layout direction, and keeps it when the setting changes later
    QCOMPARE(button->layoutDirection(), expected);
    // For the right-to-left rows this really changes the setting, and the check below shows that
    // an existing button does not follow it. For the left-to-right rows the value is the same as
    // before.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    QCOMPARE(button->layoutDirection(), expected);
}

// In a style option a single & marks the next character as a mnemonic and && draws one visible &.
// To show a caption as written, each & has to be doubled: one becomes two, and two in a row become
// four.
void tst_PushButton::shouldDrawAmpersandsLiterally_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnText");

    for (const QString& name : kBasePaintingClasses) {
        QTest::addRow("%s one ampersand", qPrintable(name))
            << name << QStringLiteral("Save & Close") << QStringLiteral("Save && Close");
        QTest::addRow("%s two in a row", qPrintable(name))
            << name << QStringLiteral("Tom && Jerry") << QStringLiteral("Tom &&&& Jerry");
        QTest::addRow("%s none", qPrintable(name)) << name << QStringLiteral("Save") << QStringLiteral("Save");
    }
}

void tst_PushButton::shouldDrawAmpersandsLiterally()
{
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, drawnText);

    const std::unique_ptr<QPushButton> button(CreateButton(className));
    button->setStyle(m_style.get());
    button->setText(text);
    // Wide enough that the captions need no shortening, so the doubling is the only change the
    // comparison can see.
    button->resize(300, 30);

    const QVector<DrawnButton> drawn = m_style->Paint(button.get());
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn.first().text, drawnText);
    // The button's own text is left alone.
    QCOMPARE(button->text(), text);
}

// The rows are worked out for contents of 60 pixels. A 16-pixel icon leaves 44 for the text,
// whereas an 80-pixel icon is wider than the whole contents and cannot stay beside a text.
void tst_PushButton::shouldFitIconAndTextIntoContents_data()
{
    QTest::addColumn<QSize>("iconSize"); // empty: no icon
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("readDirection");
    QTest::addColumn<Fit>("fit");

    const QString shortText = QStringLiteral("Ok");
    const QString longText = QStringLiteral("A caption far too long for sixty pixels");
    const int ltr = ArbaricSetting::LeftToRight;
    const int rtl = ArbaricSetting::RightToLeft;
    QTest::newRow("short text beside icon") << QSize(16, 16) << shortText << ltr << Fit::Unchanged;
    QTest::newRow("long text elided beside icon") << QSize(16, 16) << longText << ltr << Fit::ElidedBesideIcon;
    // In the right-to-left rows the ellipsis goes at the start of the text, so the end of the
    // caption stays readable.
    QTest::newRow("long text elided on the left") << QSize(16, 16) << longText << rtl << Fit::ElidedBesideIcon;
    QTest::newRow("wide icon dropped, short text kept") << QSize(80, 16) << shortText << ltr << Fit::IconDropped;
    QTest::newRow("wide icon dropped, long text elided") << QSize(80, 16) << longText << ltr
                                                         << Fit::IconDroppedAndElided;
    QTest::newRow("wide icon dropped, long text elided on the left")
        << QSize(80, 16) << longText << rtl << Fit::IconDroppedAndElided;
    // With only one of the two present nothing is fitted: a long text without an icon is passed on
    // in full, and so is an 80-pixel icon without a text.
    QTest::newRow("text without icon") << QSize() << longText << ltr << Fit::Unchanged;
    QTest::newRow("icon without text") << QSize(80, 16) << QString() << ltr << Fit::Unchanged;
}

void tst_PushButton::shouldFitIconAndTextIntoContents()
{
    QFETCH(QSize, iconSize);
    QFETCH(QString, text);
    QFETCH(int, readDirection);
    QFETCH(Fit, fit);

    // Given a button whose style gives it 60 pixels of contents
    constexpr int contentsWidth = 60;
    // Has to come before the constructor, since the button takes its layout direction when it is
    // built.
    ArbaricSetting::Instance().SetReadDirection(static_cast<ArbaricSetting::ReadDirection>(readDirection));
    CPushButton button(text, nullptr);
    button.setStyle(m_style.get());
    m_style->contentsWidth = contentsWidth;
    // The widget itself is much wider than 60 pixels. The limit the fitting has to respect is the
    // style's contents rectangle, not the button's width.
    button.resize(200, 30);
    // QSize() is (-1, -1) and counts as empty, so the row without an icon leaves the button's icon
    // null.
    if (!iconSize.isEmpty()) {
        button.setIcon(SolidIcon(iconSize, Qt::red));
        button.setIconSize(iconSize);
    }

    // When it paints
    const QVector<DrawnButton> drawn = m_style->Paint(&button);

    // Then the option handed to the style fits the contents
    QCOMPARE(drawn.size(), 1);
    // Elision depends on the font in use, so the expected text is computed from the button's own
    // metrics instead of being written out.
    const QFontMetrics metrics = button.fontMetrics();
    const Qt::TextElideMode mode = readDirection == ArbaricSetting::RightToLeft ? Qt::ElideLeft : Qt::ElideRight;
    QString expectedText = text;
    bool iconDropped = false;
    switch (fit) {
    case Fit::Unchanged:
        break;
    case Fit::ElidedBesideIcon:
        // The text gets 60 - 16 = 44 pixels. No gap between icon and text is taken off, so a
        // spacing added to the painting would change this expectation.
        expectedText = metrics.elidedText(text, mode, contentsWidth - iconSize.width());
        break;
    case Fit::IconDropped:
        iconDropped = true;
        break;
    case Fit::IconDroppedAndElided:
        iconDropped = true;
        // Once the icon is gone the text has all 60 pixels to itself, not the remainder beside an
        // icon.
        expectedText = metrics.elidedText(text, mode, contentsWidth);
        break;
    }
    QCOMPARE(drawn.first().text, expectedText);
    QCOMPARE(drawn.first().iconNull, iconDropped || iconSize.isEmpty());
    // A dropped icon takes its size with it: the option carries the invalid size (-1, -1), so the
    // style reserves no room for it. The row without an icon checks no size.
    if (iconDropped)
        QCOMPARE(drawn.first().iconSize, QSize(-1, -1));
    else if (!iconSize.isEmpty())
        QCOMPARE(drawn.first().iconSize, iconSize);
    // Compares the side of the cut as well, so the two directions cannot both pass with the
    // ellipsis at the same end.
    if (expectedText != text) {
        const QChar ellipsis(0x2026);
        QVERIFY(mode == Qt::ElideLeft ? expectedText.startsWith(ellipsis) : expectedText.endsWith(ellipsis));
    }
}

// CTabPushButton is the counterexample: its tip does appear, which also shows that the event sent
// by the test is able to raise one.
void tst_PushButton::shouldNeverShowQtToolTip_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("shown");

    for (const QString& name : kBasePaintingClasses + QStringList{QStringLiteral("CRankButton"),
                                                                  QStringLiteral("CSelfDrawnButton")})
        QTest::newRow(qPrintable(name)) << name << false;
    QTest::newRow("CTabPushButton keeps Qt's tip") << QStringLiteral("CTabPushButton") << true;
}

void tst_PushButton::shouldNeverShowQtToolTip()
{
    QFETCH(QString, className);
    QFETCH(bool, shown);

    const std::unique_ptr<QPushButton> button(CreateButton(className));
    button->setToolTip(QStringLiteral("A tip"));
    button->resize(100, 30);
    button->show();
    // The tip is placed relative to a window on screen, so the button has to be exposed before the
    // event is sent.
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));

    // Showing a tip raises its window, and the offscreen platform warns about that. An expected
    // message that never arrives fails the test, so it is announced only for the row where a tip
    // appears on that platform.
    if (shown && QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    // When the pointer rests on the button
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    // Sent by hand in place of a resting pointer, which avoids the hover delay and any dependence
    // on the real cursor.
    QCoreApplication::sendEvent(button.get(), &event);
    QCOMPARE(QToolTip::isVisible(), shown);
}

// Checks both counters after each event, so a signal sent for the wrong event is noticed as well
// as a missing one.
void tst_PushButton::shouldSignalMouseEnterAndLeave()
{
    CPushButton button;
    QSignalSpy enterSpy(&button, &CPushButton::SignalMouseEnter);
    QSignalSpy leaveSpy(&button, &CPushButton::SignalMouseLeave);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(enterSpy.count(), 1);
    QCOMPARE(leaveSpy.count(), 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(enterSpy.count(), 1);
    QCOMPARE(leaveSpy.count(), 1);
}

// The clicks come at about 0, 300 and 600 ms. If the wait ran from the first click, the release
// would come some 1400 ms after the third, and from the second some 1700 ms. Both are below the
// bound of 2000 * 95 / 100 = 1900 ms, so only a wait restarted by the last click passes.
void tst_PushButton::shouldReportOneSettledReleaseAfterBurst()
{
    // The default response time of CDelayButton.
    constexpr int responseTime = 2000;
    // Coarse timers may fire up to 5 % early.
    constexpr int earliest = responseTime * 95 / 100;

    CDelayButton button(QStringLiteral("Delay"), nullptr);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clickedSpy(&button, &QPushButton::clicked);
    QSignalSpy settledSpy(&button, &CDelayButton::SignalDelayRelease);

    // Given three clicks within one second
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(300);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(300);
    QTest::mouseClick(&button, Qt::LeftButton);
    QElapsedTimer sinceLast;
    // Started after the third click has been delivered, so the measured time can be slightly
    // shorter than the button's own wait. The margin in the lower bound absorbs that too.
    sinceLast.start();
    QCOMPARE(clickedSpy.count(), 3);

    // Then one settled release, a response time after the third
    QTRY_COMPARE_WITH_TIMEOUT(settledSpy.count(), 1, responseTime + 1000);
    QVERIFY2(sinceLast.elapsed() >= earliest, qPrintable(QString::number(sinceLast.elapsed())));
    // Keeps the event loop running a little longer, so that a second release left over from an
    // earlier click would be counted.
    QTest::qWait(300);
    QCOMPARE(settledSpy.count(), 1);
}

// The click toggles the button on, and while it stays checked the delay runs out without a report.
// The later setChecked(false) is not a click, so the release that follows comes from the wait that
// is still going on.
void tst_PushButton::shouldKeepWaitingWhileChecked()
{
    constexpr int responseTime = 50;
    CDelayButton button(QStringLiteral("Delay"), nullptr);
    // Shortened from the default so that five whole periods can pass in 250 ms.
    button.SetResponseTime(responseTime);
    button.setCheckable(true);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy settledSpy(&button, &CDelayButton::SignalDelayRelease);

    // Given a click that checks the button
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    // then nothing is reported while it stays checked
    QTest::qWait(responseTime * 5);
    QCOMPARE(settledSpy.count(), 0);
    // and the first tick after it is unchecked reports it
    button.setChecked(false);
    QTRY_COMPARE_WITH_TIMEOUT(settledSpy.count(), 1, responseTime * 10);
}

void tst_PushButton::shouldPaintRankSegmentsAndLightTheRank()
{
    CRankButton button;
    button.setStyle(m_style.get());
    button.resize(126, 30);

    // Three segments of (126 - 12) / 3 pixels, 6 apart, the first one lit
    QVector<DrawnButton> drawn = m_style->Paint(&button);
    QCOMPARE(drawn.size(), 3);
    const QStringList texts = {QStringLiteral("Low"), QStringLiteral("Middle"), QStringLiteral("High")};
    for (int i = 0; i < 3; ++i) {
        // Each segment starts 38 + 6 = 44 pixels after the previous one, at 0, 44 and 88. The last
        // covers x 88 to 125 and ends flush with the button.
        QCOMPARE(drawn.at(i).rect, QRect(i * 44, 0, 38, 30));
        QCOMPARE(drawn.at(i).text, texts.at(i));
        // Ranks count from 1 and segments from 0, so rank 1 lights index 0 alone.
        QCOMPARE(drawn.at(i).highlighted, i == 0);
    }

    // A segment past the text list shows the text of the one before it
    button.SetRankTextList({QStringLiteral("One")});
    // Replacing the texts leaves the number of segments at three. At rank 3 all of them are lit.
    button.SetCurrentRank(3);
    drawn = m_style->Paint(&button);
    QCOMPARE(drawn.size(), 3);
    // as_const keeps the range loop from detaching the implicitly shared vector.
    for (const DrawnButton& segment : std::as_const(drawn)) {
        QCOMPARE(segment.text, QStringLiteral("One"));
        QVERIFY(segment.highlighted);
    }
}

// At 126 pixels the segments cover x 0 to 37, 44 to 81 and 88 to 125. Position 40 falls into the
// first gap: the release is still accepted, but the rank stays at the 3 it started from. A
// right-button release is not accepted at all.
void tst_PushButton::shouldSetRankFromLeftReleaseOnSegment_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("rank");

    QTest::newRow("first segment") << Qt::LeftButton << 10 << true << 1;
    QTest::newRow("second segment") << Qt::LeftButton << 50 << true << 2;
    QTest::newRow("last pixel of the last segment") << Qt::LeftButton << 125 << true << 3;
    QTest::newRow("between two segments") << Qt::LeftButton << 40 << true << 3;
    QTest::newRow("right button") << Qt::RightButton << 10 << false << 3;
}

void tst_PushButton::shouldSetRankFromLeftReleaseOnSegment()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, x);
    QFETCH(bool, accepted);
    QFETCH(int, rank);

    // Given a 126-pixel button at rank 3
    CRankButton rankButton;
    rankButton.setStyle(m_style.get());
    rankButton.resize(126, 30);
    // Starting from the highest rank makes a release on the first or second segment show as a
    // drop, and 3 is also the value expected where nothing is hit.
    rankButton.SetCurrentRank(3);
    QSignalSpy clickedSpy(&rankButton, &QPushButton::clicked);

    // When released there
    QCOMPARE(SendMouse(&rankButton, QEvent::MouseButtonRelease, button, QPoint(x, 15)), accepted);

    // Then the rank follows the segment, with no click
    QCOMPARE(rankButton.GetCurrentRank(), static_cast<unsigned int>(rank));
    QCOMPARE(clickedSpy.count(), 0);
    // Paints again after the release, so the check covers the highlight as well as the stored
    // rank: every segment below the rank is lit and none beyond it.
    const QVector<DrawnButton> drawn = m_style->Paint(&rankButton);
    for (int i = 0; i < drawn.size(); ++i)
        QCOMPARE(drawn.at(i).highlighted, i < rank);
}

void tst_PushButton::shouldKeepRankInsideSegmentCount()
{
    CRankButton button;
    button.setStyle(m_style.get());
    button.resize(126, 30);
    QCOMPARE(button.GetCurrentRank(), 1u);

    // Ranks outside 1..3 are ignored
    button.SetCurrentRank(2);
    // An out-of-range rank leaves the old one in place and is not clamped: both 0 and 4 keep 2,
    // where clamping would give 1 and 3. Lowering the segment count, by contrast, does pull the
    // rank down.
    button.SetCurrentRank(0);
    QCOMPARE(button.GetCurrentRank(), 2u);
    button.SetCurrentRank(4);
    QCOMPARE(button.GetCurrentRank(), 2u);

    // Fewer segments pull the rank in
    button.SetCurrentRank(3);
    button.SetRankCount(2);
    QCOMPARE(button.GetCurrentRank(), 2u);

    // No count below one: one segment over the whole width, its only rank
    button.SetRankCount(0);
    QCOMPARE(button.GetCurrentRank(), 1u);
    QVector<DrawnButton> drawn = m_style->Paint(&button);
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn.first().rect, QRect(0, 0, 126, 30));
    button.SetRankCount(-5);
    drawn = m_style->Paint(&button);
    QCOMPARE(drawn.size(), 1);
    // x = 100 lies inside the single full-width segment, so the release is a hit and gives rank 1.
    SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 15));
    QCOMPARE(button.GetCurrentRank(), 1u);

    // Segments narrower than a pixel are neither painted nor hit: a huge count paints nothing
    for (const int count : {19, INT_MAX}) {
        // Nineteen segments need 18 x 6 = 108 pixels of gaps, which leaves 18 pixels for 19
        // segments, less than one each. With INT_MAX the gaps alone no longer fit into an int when
        // multiplied out, so the width calculation has to cope with that and still end up below
        // one pixel.
        button.SetRankCount(count);
        QCOMPARE(m_style->Paint(&button).size(), 0);
        SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 15));
        QCOMPARE(button.GetCurrentRank(), 1u);
    }
    // Eighteen segments are one pixel wide each: (126 - 17 x 6) / 18
    button.SetRankCount(18);
    // 126 - 102 leaves 24 pixels, and 24 / 18 rounds down to 1. Eighteen is therefore the largest
    // count that still paints at this width.
    QCOMPARE(m_style->Paint(&button).size(), 18);
}

void tst_PushButton::shouldShowSegmentTextAsToolTipText()
{
    CRankButton button;
    button.resize(126, 30);
    // Without mouse tracking Qt delivers moves only while a button is held. The moves below are
    // sent directly and would arrive anyway, so this check is what covers a pointer that merely
    // hovers.
    QVERIFY(button.hasMouseTracking());

    SendMouse(&button, QEvent::MouseMove, Qt::NoButton, QPoint(50, 15));
    QCOMPARE(button.toolTip(), QStringLiteral("Middle"));
    // x = 40 is in the gap between the first two segments. The tip of the segment just left has to
    // be cleared, not kept.
    SendMouse(&button, QEvent::MouseMove, Qt::NoButton, QPoint(40, 15));
    QCOMPARE(button.toolTip(), QString());

    // A segment without a text of its own gives none
    button.SetRankTextList({QStringLiteral("One")});
    // x = 100 is in the third segment, past the one-entry list. Painting repeats the last text
    // there, but the tip stays empty.
    SendMouse(&button, QEvent::MouseMove, Qt::NoButton, QPoint(100, 15));
    QCOMPARE(button.toolTip(), QString());
}

void tst_PushButton::shouldMeasureSegmentsAndFixWidth()
{
    const QStringList texts = {QStringLiteral("1"), QStringLiteral("22"), QStringLiteral("333")};
    CSelfDrawnButton button(3, nullptr, CSelfDrawnButton::HighlightCurrent);
    button.setStyle(m_style.get());
    // Changes the height only. The width is left to the button, which fixes it from its texts.
    button.resize(button.width(), 24);

    // Before any text there is nothing to paint
    QVERIFY(m_style->Paint(&button).isEmpty());

    button.SetTextList(texts);

    // Each segment is its text in 13-pixel Arial plus 10, the segments 6 apart
    const QFontMetrics metrics = SegmentFontMetrics();
    // x runs along the expected left edges. If the texts measured 7, 14 and 21 pixels, the
    // segments would be 17, 24 and 31 wide and start at 0, 23 and 53, and x would end at 90.
    int x = 0;
    const QVector<DrawnButton> drawn = m_style->Paint(&button);
    QCOMPARE(drawn.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const int width = metrics.horizontalAdvance(texts.at(i)) + 10;
        QCOMPARE(drawn.at(i).rect, QRect(x, 0, width, 24));
        QCOMPARE(drawn.at(i).text, texts.at(i));
        x += width + 6;
    }
    // The total includes the 6 pixels after the last segment. Equal minimum and maximum mean that
    // the width is fixed.
    QCOMPARE(button.minimumWidth(), x);
    QCOMPARE(button.maximumWidth(), x);
}

void tst_PushButton::shouldHighlightByDrawType_data()
{
    QTest::addColumn<CSelfDrawnButton::DrawType>("drawType");
    QTest::addColumn<QVector<bool>>("highlighted");

    // The current index is 3, counted from zero, so the fourth flag is the current one. The first
    // mode lights it alone, the second also lights everything before it.
    QTest::newRow("current only") << CSelfDrawnButton::HighlightCurrent
                                  << QVector<bool>{false, false, false, true, false};
    QTest::newRow("up to current") << CSelfDrawnButton::HighlightUpToCurrent
                                   << QVector<bool>{true, true, true, true, false};
}

void tst_PushButton::shouldHighlightByDrawType()
{
    QFETCH(CSelfDrawnButton::DrawType, drawType);
    QFETCH(QVector<bool>, highlighted);

    CSelfDrawnButton button(5, nullptr, drawType);
    button.setStyle(m_style.get());
    // The texts have to be set before painting, since a button without measured segments draws
    // nothing.
    button.SetTextList({"1", "2", "3", "4", "5"});
    button.SetCurIndex(3);

    QVector<bool> drawn;
    for (const DrawnButton& segment : m_style->Paint(&button))
        drawn.append(segment.highlighted);
    QCOMPARE(drawn, highlighted);
}

void tst_PushButton::shouldSelectSegmentOnLeftRelease()
{
    CSelfDrawnButton button(3, nullptr, CSelfDrawnButton::HighlightCurrent);
    button.setStyle(m_style.get());
    button.SetTextList({"1", "2", "3"});
    button.resize(button.width(), 24);
    // Clicking into the rectangles that were really drawn ties hit testing to painting and keeps
    // font widths out of the test.
    const QVector<DrawnButton> segments = m_style->Paint(&button);
    QCOMPARE(segments.size(), 3);
    QSignalSpy changedSpy(&button, &CSelfDrawnButton::SignalCurChanged);
    QSignalSpy clickedSpy(&button, &QPushButton::clicked);

    // A release on the current segment changes nothing
    QVERIFY(SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, segments.at(0).rect.center()));
    // Index 0 is current from the start. The release is accepted, but choosing the same segment
    // again sends no signal.
    QCOMPARE(changedSpy.count(), 0);

    // A release on another segment selects it
    SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, segments.at(2).rect.center());
    QCOMPARE(changedSpy.count(), 1);
    QCOMPARE(button.GetCurIndex(), 2);
    QCOMPARE(button.GetCurSelText(), QStringLiteral("3"));

    // Between two segments, or with another button, nothing is selected
    SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(segments.at(1).rect.left() - 3, 12));
    QVERIFY(!SendMouse(&button, QEvent::MouseButtonRelease, Qt::RightButton, segments.at(1).rect.center()));
    QCOMPARE(changedSpy.count(), 1);
    QCOMPARE(button.GetCurIndex(), 2);
    QCOMPARE(clickedSpy.count(), 0);
}

void tst_PushButton::shouldResetIndexOnlyWhenShownCountChanges()
{
    CSelfDrawnButton button(3, nullptr, CSelfDrawnButton::HighlightCurrent);
    button.SetTextList({"1", "2", "3", "4"});
    button.SetCurIndex(2);
    // Attached after the index was set to 2, so that change is not counted and the expected total
    // stays zero.
    QSignalSpy changedSpy(&button, &CSelfDrawnButton::SignalCurChanged);
    const QFontMetrics metrics = SegmentFontMetrics();
    // Used for each segment in the sums below, which holds because the digits 1 to 4 have the same
    // advance in this font.
    const int segmentWidth = metrics.horizontalAdvance(QStringLiteral("1")) + 10;

    // The same count keeps the index
    button.SetCurShowCount(3);
    QCOMPARE(button.GetCurIndex(), 2);

    // Another count resets it without a signal and fixes the width anew
    button.SetCurShowCount(2);
    QCOMPARE(button.GetCurIndex(), 0);
    QCOMPARE(changedSpy.count(), 0);
    // Two segments, each with its following gap. The third no longer counts towards the width
    // although its text is still in the list.
    QCOMPARE(button.width(), 2 * (segmentWidth + 6));

    // More segments than measured: the missing ones are measured
    button.SetCurShowCount(4);
    QCOMPARE(button.width(), 4 * (segmentWidth + 6));

    // No segment at all: no width
    button.SetCurShowCount(0);
    QCOMPARE(button.width(), 0);
    // A negative count behaves like zero and gives no negative width.
    button.SetCurShowCount(-1);
    QCOMPARE(button.width(), 0);
}

void tst_PushButton::shouldPaintAndHitOnlyMeasuredSegments()
{
    CSelfDrawnButton button(4, nullptr, CSelfDrawnButton::HighlightCurrent);
    button.setStyle(m_style.get());
    // Only the height is set here. It puts y = 12 in the middle of the segments for the releases
    // below.
    button.resize(button.width(), 24);
    const QFontMetrics metrics = SegmentFontMetrics();
    // An empty text has no advance, so what remains is the padding of 10 pixels.
    const int emptyWidth = metrics.horizontalAdvance(QString()) + 10;

    // A short text list: the segments without a text measure as empty and show the last text
    button.SetTextList({"a", "b"});
    QVector<DrawnButton> drawn = m_style->Paint(&button);
    QCOMPARE(drawn.size(), 4);
    QCOMPARE(drawn.at(3).rect.width(), emptyWidth);
    // What is painted and what is reported differ on purpose for such a segment: it shows "b", the
    // last text in the list, while GetButtonText() returns an empty string for it.
    QCOMPARE(drawn.at(3).text, QStringLiteral("b"));
    QCOMPARE(button.GetButtonText(3), QString());

    // More segments shown than measured: only the measured ones paint and hit
    button.SetButtonCount(6);
    drawn = m_style->Paint(&button);
    QCOMPARE(drawn.size(), 4);
    QSignalSpy changedSpy(&button, &CSelfDrawnButton::SignalCurChanged);
    // The 6-pixel gap ends at right() + 6, so right() + 10 is where a fifth segment would lie. As
    // it was never measured, the release there selects nothing.
    SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(drawn.at(3).rect.right() + 10, 12));
    QCOMPARE(changedSpy.count(), 0);
    SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, drawn.at(3).rect.center());
    // The fourth segment has no text of its own but was measured, so it can be selected.
    QCOMPARE(button.GetCurIndex(), 3);

    // Showing more than the texts shows one segment per text, however large the count
    button.SetCurShowCount(5);
    // Raising the button count kept the four measured segments, whereas setting the shown count
    // brings the painted number down to the two texts.
    QCOMPARE(m_style->Paint(&button).size(), 2);
    button.SetCurShowCount(INT_MAX);
    QCOMPARE(m_style->Paint(&button).size(), 2);
}

// The signal depends on the index changing, not on the call. Index 0 is the starting value, so
// setting it again is silent, while 7 is stored and signalled although the list has one entry.
void tst_PushButton::shouldSignalIndexChangesOnly()
{
    CSelfDrawnButton button;
    button.SetTextList({"a"});
    QSignalSpy changedSpy(&button, &CSelfDrawnButton::SignalCurChanged);

    button.SetCurIndex(0);
    QCOMPARE(changedSpy.count(), 0);
    // Not range-checked: the text outside the list is empty
    button.SetCurIndex(7);
    QCOMPARE(changedSpy.count(), 1);
    QCOMPARE(button.GetCurIndex(), 7);
    QCOMPARE(button.GetCurSelText(), QString());
    // A negative index is handled like one past the end.
    QCOMPARE(button.GetButtonText(-1), QString());
}

// The press, hover and show rows follow the current checked state, but the release rows name the
// state a click is about to produce: checked gives "hover", checkable and unchecked gives
// "checkedHover", and a button that cannot be checked stays at "hover". A disabled button takes an
// icon only from the show event and keeps what it had on the others, which appears as "none".
void tst_PushButton::shouldPickStateIconByEvent_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("icon");

    const QEvent::Type press = QEvent::MouseButtonPress;
    const QEvent::Type release = QEvent::MouseButtonRelease;
    QTest::newRow("press") << press << true << true << false << "pressed";
    QTest::newRow("press, checked") << press << true << true << true << "checkedPressed";
    QTest::newRow("press, disabled") << press << false << true << false << "none";
    QTest::newRow("release, checked") << release << true << true << true << "hover";
    QTest::newRow("release, checkable") << release << true << true << false << "checkedHover";
    QTest::newRow("release, not checkable") << release << true << false << false << "hover";
    QTest::newRow("release, disabled") << release << false << true << true << "none";
    QTest::newRow("hover enter") << QEvent::HoverEnter << true << true << false << "hover";
    QTest::newRow("hover enter, checked") << QEvent::HoverEnter << true << true << true << "checkedHover";
    QTest::newRow("hover enter, disabled") << QEvent::HoverEnter << false << true << false << "none";
    QTest::newRow("hover leave") << QEvent::HoverLeave << true << true << false << "normal";
    QTest::newRow("hover leave, checked") << QEvent::HoverLeave << true << true << true << "checkedNormal";
    QTest::newRow("hover leave, disabled") << QEvent::HoverLeave << false << true << true << "none";
    QTest::newRow("show") << QEvent::Show << true << true << false << "normal";
    QTest::newRow("show, checked") << QEvent::Show << true << true << true << "checkedNormal";
    QTest::newRow("show, disabled") << QEvent::Show << false << true << false << "disabled";
    QTest::newRow("show, disabled and checked") << QEvent::Show << false << true << true << "checkedDisabled";
}

void tst_PushButton::shouldPickStateIconByEvent()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, enabled);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(QString, icon);

    // Given a button in that state showing none of its icons
    CToolIconButton button;
    button.resize(40, 30);
    GiveStateIcons(&button);
    // Checkable has to come first, because setChecked() has no effect on a button that is not
    // checkable.
    button.setCheckable(checkable);
    button.setChecked(checked);
    button.setEnabled(enabled);
    QCoreApplication::processEvents(); // the queued pick of the enabled change
    // With the icon cleared, "none" after the event proves that the event picked nothing, and any
    // other role has to come from the event itself.
    button.setIcon(QIcon());

    // When the event arrives
    const QPoint centre = button.rect().center();
    std::unique_ptr<QEvent> event;
    // The object's class has to match its type, because handlers cast the event according to that
    // type. Mouse and hover events get their own classes, and a plain QEvent serves for the show
    // event.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        event.reset(new QMouseEvent(type, centre, button.mapToGlobal(centre), Qt::LeftButton, buttons,
                                    Qt::NoModifier));
    } else if (type == QEvent::HoverEnter || type == QEvent::HoverLeave) {
        event.reset(new QHoverEvent(type, centre, QPoint(-1, -1)));
    } else {
        event.reset(new QEvent(type));
    }
    QCoreApplication::sendEvent(&button, event.get());

    // Then the icon of the state before the event
    QCOMPARE(IconRole(button), icon);
}

void tst_PushButton::shouldShowDisabledIconAfterEventQueueRuns_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("icon");

    QTest::newRow("unchecked") << false << "disabled";
    QTest::newRow("checked") << true << "checkedDisabled";
}

void tst_PushButton::shouldShowDisabledIconAfterEventQueueRuns()
{
    QFETCH(bool, checked);
    QFETCH(QString, icon);

    // Given a hovered button
    CToolIconButton button;
    GiveStateIcons(&button);
    button.setCheckable(true);
    button.setChecked(checked);
    // Gives the button a hover icon first, so the later change to the disabled icon can be told
    // apart from the starting state.
    QHoverEvent hover(QEvent::HoverEnter, QPoint(5, 5), QPoint(-1, -1));
    QCoreApplication::sendEvent(&button, &hover);
    const QString hovered = checked ? QStringLiteral("checkedHover") : QStringLiteral("hover");
    QCOMPARE(IconRole(button), hovered);

    // When it is disabled, the icon changes only once the event queue has run
    button.setEnabled(false);
    // Read before the event loop gets a chance to run, so the hover icon is still there. The
    // retrying check below runs the loop and lets the queued pick happen.
    QCOMPARE(IconRole(button), hovered);
    QTRY_COMPARE(IconRole(button), icon);

    // and enabling it again shows its normal icon
    button.setEnabled(true);
    // The expected icon is the normal one, not the hover one, although no leave event was sent in
    // between.
    QTRY_COMPARE(IconRole(button), checked ? QStringLiteral("checkedNormal") : QStringLiteral("normal"));
}

void tst_PushButton::shouldPaintPixmapCentredWithOpacityWhenAnimated()
{
    CIconButton button;
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    button.resize(40, 30);
    // Taken before a pixmap is set, as the reference for every pixel the pixmap must not touch.
    // This keeps the test independent of the background colour.
    const QImage background = button.grab().toImage();
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::red);
    button.SetPixmap(pixmap);

    // The pixmap alone, centred: no frame, no text
    QImage image = button.grab().toImage();
    const QColor red(Qt::red);
    // Centring 10 x 10 in 40 x 30 puts the corner at (40 - 10) / 2 = 15 and (30 - 10) / 2 = 10, so
    // red covers x 15 to 24 and y 10 to 19. The two positions below lie just outside it. The
    // coordinates assume one image pixel per widget pixel.
    QCOMPARE(image.pixelColor(15, 10), red);
    QCOMPARE(image.pixelColor(24, 19), red);
    QCOMPARE(image.pixelColor(14, 10), background.pixelColor(14, 10));
    QCOMPARE(image.pixelColor(25, 19), background.pixelColor(25, 19));

    // The opacity applies only with the open animation
    button.SetIconOpacity(0.0f);
    // The opacity is already zero here and the pixmap is still solid. Turning the animation on
    // makes the stored value count without setting it again.
    QCOMPARE(button.grab().toImage().pixelColor(20, 15), red);
    button.SetOpenAnimation(true);
    QVERIFY(button.IsOpenAnimation());
    QCOMPARE(button.grab().toImage().pixelColor(20, 15), background.pixelColor(20, 15));
}

void tst_PushButton::shouldFadeOpacityFromCurrentValue()
{
    // The fade of CIconButton lasts 160 ms.
    constexpr int fadeTimeout = 160 + 1000;
    CIconButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(button.GetIconOpacity(), 1.0f);

    // Given a half-faded button, when it fades out it starts from where it is
    button.SetIconOpacity(0.5f);
    button.AnimateShow(false);
    // Lets the event loop run briefly so the fade can begin. A fade restarted from full opacity
    // would then read close to 1 and fail the next check.
    QTest::qWait(1);
    QVERIFY(button.GetIconOpacity() <= 0.5f);
    QTRY_COMPARE_WITH_TIMEOUT(button.GetIconOpacity(), 0.0f, fadeTimeout);
    // Fading out only lowers the opacity. The widget itself is not hidden, so it can be faded in
    // again without another show().
    QVERIFY(button.isVisible());

    button.AnimateShow(true);
    QTRY_COMPARE_WITH_TIMEOUT(button.GetIconOpacity(), 1.0f, fadeTimeout);

    // The property animated by name
    QCOMPARE(button.property("m_fIconOpacity").toFloat(), 1.0f);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_PushButton)
#include "tst_PushButton.moc"
