/*
 * Checks a volume button and its pop-up panel through real widgets: the sound on/off state, the
 * volume value and range, icons, and the panel's position, shape and closing. Each test builds its
 * own Fixture, drives the button or panel by calls or simulated mouse events, then reads the
 * result from getters, child widgets and signal spies. Tests with several cases take their rows
 * from a function of the same name ending in _data. No widget state passes from one test to the
 * next.
 */
#include "timeline/VolumeButton.h"

#include "timeline/VolumeWidget.h"

#include "Widgets/GuiFunctions.h"
#include "controls/Slider.h"

#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QToolButton>

#include <climits>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// One flat colour fills the whole pixmap, so a single sampled pixel is enough to tell which icon a
// widget shows.
QIcon Icon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Samples the middle of a 16 x 16 rendering, the size Icon() draws, so no scaling blends the
// colour and the tests can compare it exactly. A null icon has no pixel to read, so test for that
// case first.
QRgb IconColour(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

// A volume button in a window of its own at a global position.
struct Fixture
{
    // The button is created by its member initialiser before this body runs, so it is already a
    // child when the window is shown and appears with it. The window is frameless so that its top
    // left corner is also the button's global position, which the placement tests rely on.
    explicit Fixture(const QPoint& topLeft = QPoint(500, 500))
        : window(nullptr, Qt::FramelessWindowHint)
    {
        window.setGeometry(QRect(topLeft, QSize(40, 30)));
        button->setGeometry(0, 0, 40, 30);
        window.show();
        // The pop-up's native window exists before it is first placed, as after its first showing.
        Panel()->winId();
    }

    CVolumeWidget* Panel() const { return button->findChild<CVolumeWidget*>(); }
    // The lookup goes by object name, so these strings must match the widgets' names exactly;
    // otherwise findChild returns null. Asking for the base class QSlider leaves the check for
    // CSlider to shouldBuildPanel.
    QSlider* Slider() const { return Panel()->findChild<QSlider*>(QStringLiteral("m_pVolumeSlider")); }
    QToolButton* SoundButton() const { return Panel()->findChild<QToolButton*>(QStringLiteral("m_pVolumnBtn")); }

    // Must stay declared before the button: members are initialised in declaration order, and the
    // button's constructor takes this window as its parent. The window owns the button and deletes
    // it, so the raw pointer needs no cleanup.
    QWidget window;
    CVolumeButton* button = new CVolumeButton(&window);
};

} // namespace

// Qt Test runs the private slots as tests and pairs each one with its _data slot by name, so the
// two must be renamed together.
class tst_VolumeButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildPanel();
    void shouldOnlyRequestSoundOnClick();
    void shouldSignalNewStateOnce_data();
    void shouldSignalNewStateOnce();
    void shouldClampAndSignalVolume();
    void shouldMoveSliderSilently();
    void shouldReportClampedValueOnRangeChange();
    void shouldKeepRangeSpanInsideInt_data();
    void shouldKeepRangeSpanInsideInt();
    void shouldShowIcons_data();
    void shouldShowIcons();
    void shouldPlacePanelAboveButton_data();
    void shouldPlacePanelAboveButton();
    void shouldMaskPanelWithRoundedCorners();
    void shouldCloseWithoutReopeningOnButtonPress();
    void shouldHidePanelWithButton();
};

void tst_VolumeButton::initTestCase()
{
    DropPlatformNoise();
}

void tst_VolumeButton::shouldBuildPanel()
{
    Fixture f;
    CVolumeWidget* panel = f.Panel();
    QVERIFY(panel);
    QCOMPARE(panel->objectName(), QStringLiteral("CVolumeWidgetUi"));
    QCOMPARE(panel->windowType(), Qt::Popup);
    QVERIFY(panel->testAttribute(Qt::WA_WindowPropagation));
    QCOMPARE(panel->size(), QSize(27, 128));
    QVERIFY(qobject_cast<CSlider*>(f.Slider()));
    QCOMPARE(f.Slider()->orientation(), Qt::Vertical);
    QCOMPARE(f.Slider()->minimum(), 0);
    QCOMPARE(f.Slider()->maximum(), 65535);
    QVERIFY(!f.Slider()->isEnabled());
    QCOMPARE(f.SoundButton()->iconSize(), QSize(22, 22));
    QVERIFY(f.SoundButton()->styleSheet().contains(
        QLatin1String("url(:/Merrin/Toolbar/Images/Public/Control/Toolbar/Back.png)")));
    // A style sheet that names a missing image raises no error here, so the resource itself is
    // checked as well as the text that refers to it.
    QVERIFY(QFile::exists(QStringLiteral(":/Merrin/Toolbar/Images/Public/Control/Toolbar/Back.png")));
    QVERIFY(!f.button->IsSoundOpened());
    // Not the host's volume button that the tool bar looks for.
    QVERIFY(f.button->objectName().isEmpty());
    QVERIFY(!f.button->property("is_sound_opend").isValid());
}

// A click on the panel's sound button is only a request: the signal carries the wanted state,
// while the state, icon and slider stay as they are until OpenSound is called. Starting from off,
// the click signals true, and OpenSound then signals true again as the state really changes.
void tst_VolumeButton::shouldOnlyRequestSoundOnClick()
{
    Fixture f;
    f.button->SetOpenSoundIcon(Icon(Qt::green));
    f.button->SetCloseSoundIcon(Icon(Qt::red));
    QSignalSpy opened(f.button, &CVolumeButton::SignalSoundOpened);
    f.button->PopupVolumeWidget();

    QTest::mouseClick(f.SoundButton(), Qt::LeftButton);

    QCOMPARE(opened.count(), 1);
    // takeFirst also removes the entry, so the next count starts again from zero.
    QCOMPARE(opened.takeFirst().at(0).toBool(), true);
    QVERIFY(!f.button->IsSoundOpened());
    QCOMPARE(IconColour(f.button->icon()), QColor(Qt::red).rgb());
    QVERIFY(!f.Slider()->isEnabled());

    // The host answers.
    f.button->OpenSound();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.takeFirst().at(0).toBool(), true);
    QCOMPARE(IconColour(f.button->icon()), QColor(Qt::green).rgb());
    QVERIFY(f.Slider()->isEnabled());

    // With sound on, the request is the opposite.
    QTest::mouseClick(f.SoundButton(), Qt::LeftButton);
    QCOMPARE(opened.takeFirst().at(0).toBool(), false);
    QVERIFY(f.button->IsSoundOpened());
}

void tst_VolumeButton::shouldSignalNewStateOnce_data()
{
    QTest::addColumn<QString>("calls"); // o = OpenSound, c = CloseSound
    QTest::addColumn<QList<bool>>("signalled");
    QTest::addColumn<bool>("open");
    QTest::newRow("open") << "o" << QList<bool>{true} << true;
    QTest::newRow("open twice") << "oo" << QList<bool>{true} << true;
    QTest::newRow("close while closed") << "c" << QList<bool>{} << false;
    QTest::newRow("open, close, close") << "occ" << QList<bool>{true, false} << false;
}

// Replays a string of calls and compares the whole list of signalled states, so a repeated call
// that changes nothing must add no entry. For "occ" the list is true, false: the second close is
// silent. The panel's own signal has to fire equally often.
void tst_VolumeButton::shouldSignalNewStateOnce()
{
    QFETCH(QString, calls);
    QFETCH(QList<bool>, signalled);
    QFETCH(bool, open);
    Fixture f;
    QSignalSpy opened(f.button, &CVolumeButton::SignalSoundOpened);
    QSignalSpy panelOpened(f.Panel(), &CVolumeWidget::SignalSoundOpened);
    for (QChar call : calls)
        call == QLatin1Char('o') ? f.button->OpenSound() : f.button->CloseSound();

    QList<bool> actual;
    // as_const keeps the range-for from detaching the spy's list.
    for (const QList<QVariant>& arguments : std::as_const(opened))
        actual << arguments.at(0).toBool();
    QCOMPARE(actual, signalled);
    QCOMPARE(panelOpened.count(), signalled.size());
    QCOMPARE(f.button->IsSoundOpened(), open);
    QCOMPARE(f.Slider()->isEnabled(), open);
}

// The value is limited to the slider's range before it is stored and signalled, so listeners get
// 65535 for 70000, not the number passed in.
void tst_VolumeButton::shouldClampAndSignalVolume()
{
    Fixture f;
    QSignalSpy changed(f.button, &CVolumeButton::SignalVolumeValueChanged);
    f.button->SetVolumeValue(70000);
    QCOMPARE(f.button->GetVolumeValue(), 65535);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 65535);

    // Already the current value, so no signal may follow.
    f.button->SetVolumeValue(65535);
    QCOMPARE(changed.count(), 0);
    f.button->SetVolumeValue(-3);
    QCOMPARE(f.button->GetVolumeValue(), 0);
    QCOMPARE(changed.count(), 1);
}

// The panel's slot moves the slider without the button signalling, unlike SetVolumeValue, so a
// volume reported from outside isn't sent back as a user's change.
void tst_VolumeButton::shouldMoveSliderSilently()
{
    Fixture f;
    QSignalSpy changed(f.button, &CVolumeButton::SignalVolumeValueChanged);
    f.Panel()->OnVolumeValueChanged(1234);
    QCOMPARE(f.button->GetVolumeValue(), 1234);
    QCOMPARE(changed.count(), 0);
}

void tst_VolumeButton::shouldReportClampedValueOnRangeChange()
{
    Fixture f;
    f.button->SetVolumeValue(5000);
    // Created after the first SetVolumeValue, so it counts only the change from 5000 to 100 that
    // the narrower range forces.
    QSignalSpy changed(f.button, &CVolumeButton::SignalVolumeValueChanged);
    f.Panel()->OnVolumeRangeChanged(0, 100);
    QCOMPARE(f.button->GetVolumeValue(), 100);
    QCOMPARE(changed.count(), 1);
}

// The maximum is lowered until maximum minus minimum fits in an int; the minimum is kept. From -1
// to INT_MAX the span is one too large, so the maximum becomes INT_MAX - 1. From INT_MIN the
// highest maximum is INT_MIN + INT_MAX = -1. A maximum below the minimum is raised to the minimum,
// leaving an empty span.
void tst_VolumeButton::shouldKeepRangeSpanInsideInt_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expectedMax");
    QTest::newRow("span INT_MAX") << 0 << INT_MAX << INT_MAX;
    QTest::newRow("span one more") << -1 << INT_MAX << INT_MAX - 1;
    QTest::newRow("all of int") << INT_MIN << INT_MAX << -1;
    QTest::newRow("maximum below minimum") << 5 << INT_MIN << 5;
}

void tst_VolumeButton::shouldKeepRangeSpanInsideInt()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, expectedMax);
    Fixture f;
    f.Panel()->OnVolumeRangeChanged(min, max);
    QCOMPARE(f.Slider()->minimum(), min);
    QCOMPARE(f.Slider()->maximum(), expectedMax);
}

void tst_VolumeButton::shouldShowIcons_data()
{
    QTest::addColumn<bool>("buttonIcons");
    QTest::addColumn<bool>("panelIcons");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QColor>("expected"); // invalid: a null icon
    QTest::newRow("no icons, off") << false << false << false << QColor();
    // The button takes the panel's icon at a change of state, not when the panel's icons change.
    QTest::newRow("panel icons only, off") << false << true << false << QColor();
    QTest::newRow("panel icons only, on") << false << true << true << QColor(Qt::darkGreen);
    QTest::newRow("button icons, off") << true << true << false << QColor(Qt::red);
    QTest::newRow("button icons, on") << true << false << true << QColor(Qt::green);
}

// The button prefers its own icons and falls back to the panel's, while the panel's sound button
// keeps showing the panel's. Different shades tell the two sources apart: green and red for the
// button, dark green and dark red for the panel.
void tst_VolumeButton::shouldShowIcons()
{
    QFETCH(bool, buttonIcons);
    QFETCH(bool, panelIcons);
    QFETCH(bool, open);
    QFETCH(QColor, expected);
    Fixture f;
    if (panelIcons) {
        // Icons are set by property name before any change of state, so the row that stays off
        // shows what setting them does by itself.
        f.Panel()->setProperty("m_iconOpen", Icon(Qt::darkGreen));
        f.Panel()->setProperty("m_iconClose", Icon(Qt::darkRed));
    }
    if (buttonIcons) {
        f.button->setProperty("m_iconOpen", Icon(Qt::green));
        f.button->setProperty("m_iconClose", Icon(Qt::red));
    }
    if (open)
        f.button->OpenSound();

    if (!expected.isValid())
        QVERIFY(f.button->icon().isNull());
    else
        QCOMPARE(IconColour(f.button->icon()), expected.rgb());
    // The getter returns only the button's own icon, so it stays null even when the panel's icon
    // is on display.
    QCOMPARE(f.button->GetOpenSoundIcon().isNull(), !buttonIcons);
    if (panelIcons)
        QCOMPARE(IconColour(f.SoundButton()->icon()), QColor(open ? Qt::darkGreen : Qt::darkRed).rgb());
}

// The panel is centred over the button, (40 - 27) / 2 = 6 to the right, with its bottom at the
// button's top, then kept on the button's monitor. At x 1900 it would start at 1906 and run off
// the right edge, so it moves back to 1919 - 27 = 1892. At y 20 it would start at -108, so it
// moves to 0. On the left monitor x is negative: -30 + 6 = -24 is pulled back to -28, so the panel
// doesn't cross to the primary.
void tst_VolumeButton::shouldPlacePanelAboveButton_data()
{
    QTest::addColumn<QPoint>("buttonPos");
    QTest::addColumn<QPoint>("panelPos");
    // The button is 40 x 30, the panel 27 x 128.
    QTest::newRow("middle of the primary") << QPoint(500, 500) << QPoint(500 + 6, 500 - 128);
    QTest::newRow("right edge of the primary") << QPoint(1900, 500) << QPoint(1919 - 27, 372);
    QTest::newRow("top of the primary") << QPoint(500, 20) << QPoint(506, 0);
    QTest::newRow("below the bottom of the primary") << QPoint(500, 1100) << QPoint(506, 1079 - 128);
    QTest::newRow("left monitor, negative offset") << QPoint(-600, 500) << QPoint(-594, 372);
    QTest::newRow("right edge of the left monitor") << QPoint(-30, 300) << QPoint(-1 - 27, 172);
}

void tst_VolumeButton::shouldPlacePanelAboveButton()
{
    QFETCH(QPoint, buttonPos);
    QFETCH(QPoint, panelPos);
    // Has to be declared before the fixture, so that the two monitors exist when the window is
    // placed and outlast it.
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    Fixture f(buttonPos);

    f.button->PopupVolumeWidget();

    QVERIFY(f.Panel()->isVisible());
    QCOMPARE(f.Panel()->pos(), panelPos);
}

void tst_VolumeButton::shouldMaskPanelWithRoundedCorners()
{
    Fixture f;
    f.button->PopupVolumeWidget();
    QCOMPARE(f.Panel()->mask(), RoundedRect(QRect(0, 0, 27, 128), 2));
    QVERIFY(!f.Panel()->mask().contains(QPoint(0, 0)));
    // The middle of the 27 x 128 panel, which the mask must keep; the corner pixel above is cut
    // off by the rounding.
    QVERIFY(f.Panel()->mask().contains(QPoint(13, 64)));
}

// The first press and release open the panel by the mouse; the second press must close it. Qt may
// replay a press that closes a pop-up to the widget below, which here is the button and would open
// the panel again. WA_NoMouseReplay stops that.
void tst_VolumeButton::shouldCloseWithoutReopeningOnButtonPress()
{
    Fixture f;
    QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(10, 10));
    CVolumeWidget* panel = f.Panel();
    QVERIFY(panel->isVisible());

    // The pop-up gets the press on its button, outside itself.
    const QPoint inButton = panel->mapFromGlobal(f.button->mapToGlobal(QPoint(10, 10)));
    QTest::mousePress(panel, Qt::LeftButton, {}, inButton);

    QVERIFY(panel->isHidden());
    QVERIFY(panel->testAttribute(Qt::WA_NoMouseReplay));
}

void tst_VolumeButton::shouldHidePanelWithButton()
{
    Fixture f;
    f.button->PopupVolumeWidget();
    QVERIFY(f.Panel()->isVisible());
    // Only the button is hidden and its window stays visible. The panel is a separate top-level
    // window, so it doesn't vanish just because its parent does.
    f.button->hide();
    QVERIFY(f.Panel()->isHidden());
}

// The test class is declared in a .cpp file, so its moc output has to be included at the end,
// after the class definition.
QTEST_MAIN(tst_VolumeButton)
#include "tst_VolumeButton.moc"
