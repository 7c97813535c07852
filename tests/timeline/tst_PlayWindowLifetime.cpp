// Hosts may delete a play-window control, or its window, from any of its signals, delete what they
// handed in, and call its setters with any value.

#include "timeline/PlayWndToolBar.h"
#include "timeline/TagEditDialog.h"
#include "timeline/VolumeButton.h"
#include "timeline/VolumeWidget.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"
#include "ToolTipWindows.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <climits>

using namespace TalvoGUIToolkit;
using FuzzInput::Hostile;
using FuzzInput::RandomInput;

namespace {

constexpr int kFuzzRounds = 150;
// Rounds per signal: the volume pop-up has to open, with sound on, before the user reaches its slider.
constexpr int kSignalRounds = 80;
// More buttons of the largest width than an int can sum.
constexpr int kWideButtons = 130;
// ToolBarStep finds the buttons handed in again by this name, wherever in the window they have
// been moved.
const char kHostButtonName[] = "host-button";

// A host's button, now and then as wide as a widget can be; group-0 buttons may be directly shown.
QToolButton* HostButton(QWidget* owner, int group, QRandomGenerator& random)
{
    auto* button = new QToolButton(owner);
    button->setObjectName(QLatin1String(kHostButtonName));
    // One button in eight gets the full QWIDGETSIZE_MAX (16777215); the others are 1 to 59 wide,
    // as the upper bound is exclusive.
    button->setFixedSize(random.bounded(8) ? random.bounded(1, 60) : QWIDGETSIZE_MAX, 30);
    // Three buttons in four carry a priority: half of those any int, half the text x, which is no
    // number. The rest leave the property unset.
    if (random.bounded(4))
        button->setProperty("_layout_priority_", random.bounded(2) ? QVariant(Hostile(random)) : QVariant("x"));
    if (group == CPlayWndToolBar::StartSide) {
        // The property and the default action are drawn separately, so there are also directly
        // shown buttons without an action.
        button->setProperty("_directly_show_", random.bounded(3) != 0);
        if (random.bounded(3))
            button->setDefaultAction(new QAction(button));
    }
    return button;
}

QList<QWidget*> HostButtons(QWidget* owner, int group, int count, QRandomGenerator& random)
{
    QList<QWidget*> buttons;
    // About one entry in ten is null, and a count of 0 gives an empty list, so AddWidgets meets
    // both.
    for (int i = 0; i < count; ++i)
        buttons << (random.bounded(10) ? HostButton(owner, group, random) : nullptr);
    return buttons;
}

// The host's own volume button, which the tool bar asks for the sound state, with its pop-up.
void AddHostVolumeButton(CPlayWndToolBar* toolBar, QWidget* owner)
{
    auto* volume = new CToolButton(owner);
    volume->setObjectName(QStringLiteral("ptr_volumn_btn_"));
    volume->setProperty("is_sound_opend", true);
    volume->setFixedSize(30, 30);
    volume->SetExtraWidget(new QFrame(volume, Qt::Popup));
    toolBar->AddExtraWidgets(CPlayWndToolBar::MiddleSide, volume);
}

CVolumeWidget* Panel(QWidget* button)
{
    // A pop-up is a window of its own but still a child object of the button. Once it has been
    // deleted the result is null, which is why VolumeStep checks it.
    return button->findChild<CVolumeWidget*>();
}

QIcon HostileIcon(QRandomGenerator& random)
{
    return random.bounded(2) ? QIcon() : QIcon(QPixmap(4, 4));
}

void VolumeStep(QWidget* widget, QRandomGenerator& random)
{
    auto* button = static_cast<CVolumeButton*>(widget);
    CVolumeWidget* panel = Panel(button);
    switch (random.bounded(8)) {
    case 0:
        button->SetVolumeValue(Hostile(random));
        break;
    case 1: {
        // Mostly a change, now and then the state it has.
        const bool open = random.bounded(4) ? !button->IsSoundOpened() : button->IsSoundOpened();
        open ? button->OpenSound() : button->CloseSound();
        break;
    }
    case 2:
        button->SetOpenSoundIcon(HostileIcon(random));
        button->SetCloseSoundIcon(HostileIcon(random));
        break;
    case 3:
        button->PopupVolumeWidget();
        break;
    // Both ends are drawn separately, so the minimum can lie above the maximum.
    case 4:
        if (panel)
            panel->OnVolumeRangeChanged(Hostile(random), Hostile(random));
        break;
    case 5:
        if (panel)
            panel->OnVolumeValueChanged(Hostile(random));
        break;
    case 6:
        if (panel) {
            panel->SetOpenSoundIcon(HostileIcon(random));
            panel->SetCloseSoundIcon(HostileIcon(random));
        }
        break;
    default:
        // The user opens the pop-up and clicks its sound button or works the slider.
        if (panel) {
            button->PopupVolumeWidget();
            if (random.bounded(2))
                QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("m_pVolumnBtn")), Qt::LeftButton);
            else
                RandomInput(panel->findChild<QSlider*>(QStringLiteral("m_pVolumeSlider")), random);
        }
        break;
    }
}

void ToolBarStep(QWidget* widget, QRandomGenerator& random)
{
    auto* toolBar = static_cast<CPlayWndToolBar*>(widget);
    QWidget* owner = toolBar->window();
    switch (random.bounded(8)) {
    case 0: {
        QList<QWidget*> groups[3];
        for (int group = 0; group < 3; ++group)
            groups[group] = HostButtons(owner, group, random.bounded(5), random);
        toolBar->AddWidgets(groups[0], groups[1], groups[2]);
        break;
    }
    case 1: {
        // Half the calls name a real side, 0 to 2; the others cast any int to Side, which the tool
        // bar has to take as well.
        const int side = random.bounded(2) ? random.bounded(3) : Hostile(random);
        QList<QWidget*> buttons = HostButtons(owner, side, random.bounded(5), random);
        toolBar->AddWidgets(static_cast<CPlayWndToolBar::Side>(side), buttons);
        break;
    }
    case 2: {
        const int side = random.bounded(2) ? random.bounded(3) : Hostile(random);
        toolBar->AddExtraWidgets(static_cast<CPlayWndToolBar::Side>(side),
                                 random.bounded(4) ? HostButton(owner, side, random) : nullptr);
        break;
    }
    case 3: {
        // The host deletes one of the buttons it handed in.
        const QList<QToolButton*> buttons = owner->findChildren<QToolButton*>(QLatin1String(kHostButtonName));
        // The search covers the whole window, so it finds buttons in the row as well as those
        // moved elsewhere in its object tree. The tool bar gets no call about the deletion.
        if (!buttons.isEmpty())
            delete buttons.at(random.bounded(int(buttons.size())));
        break;
    }
    case 4:
        toolBar->SetSpacing(Hostile(random));
        break;
    case 5:
        toolBar->SetToolBarContentsMargins(Hostile(random), Hostile(random), Hostile(random), Hostile(random));
        break;
    case 6:
        toolBar->SetWndType(static_cast<CPlayWndToolBar::WndType>(Hostile(random)));
        break;
    default: {
        // The user opens the overflow window and works in it; the host asks about it.
        auto* more = toolBar->findChild<QToolButton*>(QStringLiteral("m_pBtnExtend"));
        if (more->isVisible())
            QTest::mouseClick(more, Qt::LeftButton);
        // The random input can emit a signal whose slot deletes the tool bar, as in the deletion
        // tests, so the pointer is checked before the next calls.
        const QPointer<CPlayWndToolBar> alive(toolBar);
        RandomInput(toolBar->findChild<QWidget*>(QStringLiteral("m_pFrameExtend"))->window(), random);
        if (!alive)
            break;
        if (auto* volume = toolBar->findChild<CToolButton*>(QStringLiteral("ptr_volumn_btn_")))
            volume->GetExtraWidget()->setVisible(random.bounded(2));
        toolBar->IsSoundOpend();
        toolBar->IsMouseEnterExtend();
        random.bounded(2) ? toolBar->OnExtraWidgetHide() : toolBar->HideExtendWnd();
        break;
    }
    }
}

void TagStep(QWidget* widget, QRandomGenerator& random)
{
    auto* dialog = static_cast<CTagEditDialog*>(widget);
    switch (random.bounded(6)) {
    case 0:
        dialog->SetInputText(QString(random.bounded(60), QLatin1Char(random.bounded(3) ? 'n' : ' ')));
        break;
    case 1:
        dialog->SetTagTime(QString::number(Hostile(random)));
        break;
    case 2:
        dialog->show();
        // Half the calls close with any int as the result code, the others with Accepted. The
        // dialog is shown first because an earlier step may have closed it.
        dialog->done(random.bounded(2) ? Hostile(random) : int(QDialog::Accepted));
        break;
    case 3:
        dialog->show();
        RandomInput(dialog, random);
        break;
    default: {
        // The user closes it: Confirm, Cancel or the title bar's close button.
        dialog->show();
        QAbstractButton* const buttons[] = {dialog->GetConfirmBtn(), dialog->GetCancelBtn(), dialog->GetCloseBtn()};
        QTest::mouseClick(buttons[random.bounded(3)], Qt::LeftButton);
        break;
    }
    }
}

// Hands the tool bar `count` host buttons of one width, to groups 0, 1 and 2 in turn, in two
// priorities; the group-0 ones directly shown. Returns them in that order.
QList<QWidget*> AddFixedButtons(CPlayWndToolBar* toolBar, QWidget* host, int count, int width)
{
    QList<QWidget*> buttons;
    QList<QWidget*> groups[3];
    for (int i = 0; i < count; ++i) {
        auto* button = new QToolButton(host);
        button->setObjectName(QLatin1String(kHostButtonName));
        button->setFixedSize(width, 30);
        // The priority switches after each full turn of the groups: buttons 0 to 2 get 0, 3 to 5
        // get 1, 6 to 8 get 0 again. Button 4 is thus in group 1 with priority 1.
        button->setProperty("_layout_priority_", i / 3 % 2);
        const int group = i % 3;
        if (group == CPlayWndToolBar::StartSide) {
            button->setProperty("_directly_show_", true);
            button->setDefaultAction(new QAction(button));
        }
        groups[group] << button;
        buttons << button;
    }
    toolBar->AddWidgets(groups[0], groups[1], groups[2]);
    return buttons;
}

QWidget* MakeToolBar(QWidget* host, int buttons)
{
    auto* toolBar = new CPlayWndToolBar(host, CPlayWndToolBar::PlaybackWnd);
    // At 40 wide, 3 buttons take 120 and 24 take 960, so in a host 400 wide the second set cannot
    // fit and has to overflow.
    AddFixedButtons(toolBar, host, buttons, 40);
    AddHostVolumeButton(toolBar, host);
    return toolBar;
}

QWidget* MakeTagDialog(QWidget* host, bool editMode)
{
    auto* dialog = new CTagEditDialog(editMode, host);
    dialog->SetTagTime(QStringLiteral("2024-03-01 12:00:00"));
    dialog->SetInputText(QStringLiteral("Door"));
    dialog->show();
    return dialog;
}

// A play-window control as a host builds it, its setters with hostile values, and, for a pop-up, the
// object whose signals delete.
struct PlayCase
{
    // Doubles as the key by which Case finds the entry, so it has to be unique.
    const char* name;
    SignalFuzz::Make make;
    SignalFuzz::Step step;
    // Empty when the control itself is the one whose signals delete; AddCaseRows also uses it to
    // tell which case repeats another one's maker and setters.
    SignalFuzz::Emitter emitter;
};

const QVector<PlayCase>& Cases()
{
    // A static local is built once, on first use, and then stays put, so the references Case
    // returns remain valid for the whole run.
    static const QVector<PlayCase> cases = {
        {"volume button", [](QWidget* host) -> QWidget* { return new CVolumeButton(host); }, VolumeStep, {}},
        {"volume pop-up", [](QWidget* host) -> QWidget* { return new CVolumeButton(host); }, VolumeStep,
         [](QWidget* button) -> QObject* { return Panel(button); }},
        {"tool bar", [](QWidget* host) { return MakeToolBar(host, 3); }, ToolBarStep, {}},
        {"tool bar with its extend window", [](QWidget* host) { return MakeToolBar(host, 24); }, ToolBarStep, {}},
        {"tag dialog", [](QWidget* host) { return MakeTagDialog(host, false); }, TagStep, {}},
        {"tag dialog in edit mode", [](QWidget* host) { return MakeTagDialog(host, true); }, TagStep, {}},
    };
    return cases;
}

// Test rows carry only the name and the seed, and this turns the name back into the maker and
// setters. An unknown name ends the program, since there is no case to return.
const PlayCase& Case(const QString& name)
{
    for (const PlayCase& fuzz : Cases()) {
        if (name == QLatin1String(fuzz.name))
            return fuzz;
    }
    qFatal("no play-window case %s", qPrintable(name));
}

void AddCaseRows(const QVector<quint32>& seeds, bool withEmitters)
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    for (const PlayCase& fuzz : Cases()) {
        // The pop-up case has the same maker and setters as the volume button and differs only in
        // the emitter. A test that deletes from no signal would run the same thing twice, so it
        // leaves emitters out and gets 5 rows per seed in place of 6.
        if (fuzz.emitter && !withEmitters)
            continue;
        for (quint32 seed : seeds)
            QTest::addRow("%s seed %u", fuzz.name, seed) << QString::fromLatin1(fuzz.name) << seed;
    }
}

// Reaches the layout a subclass may call.
class ToolBar : public CPlayWndToolBar
{
public:
    using CPlayWndToolBar::CPlayWndToolBar;
    using CPlayWndToolBar::LayoutAll;
};

} // namespace

// Approaches the controls from two sides. The two deletion tests destroy a control while one of
// its signals is being emitted, first with scripted gestures, then over a random run. The two
// hostile tests keep the control in use and give it extreme values, again first fixed and then
// random. The random tests share the table from Cases, so a new control needs an entry there to be
// covered by both.
class tst_PlayWindowLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void shouldSurviveDeletionFromOwnSignal_data();
    void shouldSurviveDeletionFromOwnSignal();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
    void shouldSurviveHostileValues_data();
    void shouldSurviveHostileValues();
    void shouldSurviveHostileSettersAndInput_data();
    void shouldSurviveHostileSettersAndInput();
};

void tst_PlayWindowLifetime::initTestCase()
{
    DropPlatformNoise();
}

void tst_PlayWindowLifetime::cleanup()
{
    ToolTipWindows::CloseTips();
}

void tst_PlayWindowLifetime::shouldSurviveDeletionFromOwnSignal_data()
{
    QTest::addColumn<QString>("gesture");
    // The prefix before the dash picks the control to build, and the full text picks the gesture.
    // In each group the last gesture is the else branch: volume-wheel, toolbar-extend and
    // tag-cancel.
    QTest::newRow("volume button: press deletes it") << "volume-press";
    QTest::newRow("volume button: sound request deletes it") << "volume-request";
    QTest::newRow("volume button: OpenSound's signal deletes it") << "volume-open";
    QTest::newRow("volume button: a slider key deletes it") << "volume-slider";
    QTest::newRow("volume button: a wheel notch on the slider deletes it") << "volume-wheel";
    QTest::newRow("volume pop-up: its sound button's click deletes it, the button goes on") << "volume-panel";
    QTest::newRow("tool bar: hiding it deletes it") << "toolbar-hide";
    QTest::newRow("tool bar: overflow window closed outside deletes it") << "toolbar-extend";
    QTest::newRow("tag dialog: Confirm's save deletes it") << "tag-save";
    QTest::newRow("tag dialog: Cancel's close deletes it") << "tag-cancel";
}

void tst_PlayWindowLifetime::shouldSurviveDeletionFromOwnSignal()
{
    QFETCH(QString, gesture);
    QWidget window;
    window.setGeometry(300, 300, 200, 60);
    window.show();
    QPointer<QWidget> victim;
    // Deletes the control while its own code is still on the call stack below the emit. The
    // QPointer turns null with the deletion, so a second signal deletes nothing, and the capture
    // by reference picks up whichever victim the branch sets later.
    auto kill = [&] { delete victim; };

    if (gesture.startsWith(QLatin1String("volume"))) {
        auto* button = new CVolumeButton(&window);
        button->setGeometry(0, 0, 40, 30);
        button->show();
        victim = button;
        CVolumeWidget* panel = Panel(button);
        auto* slider = panel->findChild<QSlider*>(QStringLiteral("m_pVolumeSlider"));
        if (gesture == QLatin1String("volume-press")) {
            connect(button, &QToolButton::pressed, this, kill);
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (gesture == QLatin1String("volume-request")) {
            connect(button, &CVolumeButton::SignalSoundOpened, this, kill);
            button->PopupVolumeWidget();
            // The click starts in the panel but reaches the host as a signal of the button.
            // Deleting the button takes the panel, its child, along while the panel is still
            // handling the click.
            QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("m_pVolumnBtn")), Qt::LeftButton);
        } else if (gesture == QLatin1String("volume-open")) {
            connect(button, &CVolumeButton::SignalSoundOpened, this, kill);
            button->OpenSound();
        } else if (gesture == QLatin1String("volume-panel")) {
            victim = panel;
            connect(panel, &CVolumeWidget::SignalSoundBtnClicked, this, kill);
            button->PopupVolumeWidget();
            QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("m_pVolumnBtn")), Qt::LeftButton);
            QVERIFY(!victim);
            // The host goes on with the button, which has no pop-up now.
            button->OpenSound();
            button->SetVolumeValue(100);
            button->SetOpenSoundIcon(QIcon(QPixmap(4, 4)));
            QTest::mouseClick(button, Qt::LeftButton);
            // Sound had been opened and the volume set to 100, but after a click without a pop-up
            // the button has to report closed and 0.
            QVERIFY(!button->IsSoundOpened());
            QCOMPARE(button->GetVolumeValue(), 0);
            // The victim was the panel, so the button is deleted here to run its destructor
            // without a pop-up as well.
            delete button;
        } else if (gesture == QLatin1String("volume-slider")) {
            // Opened before connecting, so that no signal from OpenSound deletes the button before
            // the key is pressed.
            button->OpenSound();
            connect(button, &CVolumeButton::SignalVolumeValueChanged, this, kill);
            button->PopupVolumeWidget();
            QTest::keyClick(slider, Qt::Key_Up);
        } else {
            button->OpenSound();
            connect(button, &CVolumeButton::SignalVolumeValueChanged, this, kill);
            button->PopupVolumeWidget();
            const QPoint centre = slider->rect().center();
            // An angle delta of 120 is one notch of a common wheel.
            QWheelEvent wheel(centre, slider->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(slider, &wheel);
        }
    } else if (gesture.startsWith(QLatin1String("toolbar"))) {
        auto* toolBar = new CPlayWndToolBar(&window);
        QList<QWidget*> none;
        QList<QWidget*> middle{new QToolButton(&window), new QToolButton(&window)};
        for (QWidget* button : middle)
            button->setFixedSize(40, 30);
        toolBar->AddWidgets(none, middle, none);
        // Two buttons of 40 need 80, more than the 60 given, so the row overflows and the extend
        // button is there to be clicked.
        toolBar->setGeometry(0, 0, 60, 40);
        toolBar->show();
        QCoreApplication::processEvents();
        victim = toolBar;
        if (gesture == QLatin1String("toolbar-hide")) {
            connect(toolBar, &CPlayWndToolBar::SignalShowToolbar, this, kill);
            toolBar->hide();
        } else {
            connect(toolBar, &CPlayWndToolBar::SignalHideToolBar, this, kill);
            QTest::mouseClick(toolBar->findChild<QToolButton*>(QStringLiteral("m_pBtnExtend")), Qt::LeftButton);
            // Puts the cursor outside the window, which was placed at 300, 300, so the loss of
            // focus looks like a click elsewhere.
            QCursor::setPos(0, 0);
            QFocusEvent focusOut(QEvent::FocusOut);
            QCoreApplication::sendEvent(toolBar->findChild<QWidget*>(QStringLiteral("m_pFrameExtend"))->window(),
                                        &focusOut);
        }
        // Waits, because the signal may come from the event loop after the call has returned.
        QTRY_VERIFY(!victim);
    } else {
        auto* dialog = new CTagEditDialog(&window);
        dialog->SetInputText(QStringLiteral("Door"));
        dialog->show();
        victim = dialog;
        if (gesture == QLatin1String("tag-save")) {
            connect(dialog, &CTagEditDialog::SignalSaveInput, this, kill);
            QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        } else {
            connect(dialog, &CTagEditDialog::SignalClosed, this, kill);
            QTest::mouseClick(dialog->GetCancelBtn(), Qt::LeftButton);
        }
    }
    QVERIFY(!victim);
    // Runs what was queued before the deletion, so a late call into the dead control would show up
    // here.
    QCoreApplication::processEvents();
}

void tst_PlayWindowLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    AddCaseRows({1u}, true);
}

void tst_PlayWindowLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    const PlayCase& fuzz = Case(widget);
    SignalFuzz::DeleteFromEverySignal(fuzz.make, fuzz.step, seed, kSignalRounds, fuzz.emitter);
}

void tst_PlayWindowLifetime::shouldSurviveHostileValues_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("volume range: INT_MIN to INT_MAX") << "volume-full-range";
    QTest::newRow("volume range: INT_MIN to 0") << "volume-negative-range";
    QTest::newRow("tool bar: margins at INT_MAX") << "toolbar-margins";
    QTest::newRow("tool bar: spacing at INT_MAX") << "toolbar-spacing";
    QTest::newRow("tool bar: button widths past INT_MAX") << "toolbar-widths";
    QTest::newRow("tool bar: button widths past INT_MAX, subclass layout") << "toolbar-widths-layout-all";
    QTest::newRow("tool bar: a host button deleted after AddWidgets") << "toolbar-deleted-button";
    QTest::newRow("tool bar: its window's layout resizes it while it lays out") << "toolbar-nested-layout";
}

void tst_PlayWindowLifetime::shouldSurviveHostileValues()
{
    QFETCH(QString, call);
    QWidget window;
    window.setGeometry(200, 200, 400, 100);
    auto* layout = new QVBoxLayout(&window);
    // By default a layout forces its minimum size on a top-level window; without that constraint
    // the window keeps the 400 by 100 set above, however wide the buttons get.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    if (call.startsWith(QLatin1String("volume"))) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = new CVolumeButton(&window);
        button->setGeometry(10, 10, 40, 30);
        button->show();
        button->OpenSound();
        button->PopupVolumeWidget();
        QVERIFY(QTest::qWaitForWindowExposed(Panel(button)));
        // INT_MIN to INT_MAX spans 4294967295, and INT_MIN to 0 spans 2147483648, one more than an
        // int can hold, so both ranges are too wide.
        Panel(button)->OnVolumeRangeChanged(INT_MIN, call == QLatin1String("volume-full-range") ? INT_MAX : 0);
        button->SetVolumeValue(INT_MAX);
        Panel(button)->repaint();
        const QSlider* slider = Panel(button)->findChild<QSlider*>(QStringLiteral("m_pVolumeSlider"));
        QCOMPARE(slider->minimum(), INT_MIN);
        // The minimum is kept and the maximum has to give way. From INT_MIN the highest one
        // allowed is -1, since INT_MIN + INT_MAX is -1. The subtraction is done in 64 bits because
        // it could overflow an int.
        QVERIFY(qint64(slider->maximum()) - slider->minimum() <= INT_MAX);
        return;
    }

    // Given a tool bar the host fills and sets up before it shows its window
    auto* toolBar = new ToolBar(&window);
    const bool wide = call.startsWith(QLatin1String("toolbar-widths"));
    // With two buttons, both overflow: the main row holds its stretch and More, one spacing apart.
    const int count = wide ? kWideButtons : call == QLatin1String("toolbar-spacing") ? 2 : 6;
    // 128 buttons of 16777215 add up to 2147483520, just below INT_MAX; the 130 used here make
    // 2181037950, which is past it. The other cases use a width of 30, where six buttons need 180.
    const QList<QWidget*> buttons = AddFixedButtons(toolBar, &window, count, wide ? QWIDGETSIZE_MAX : 30);
    if (call == QLatin1String("toolbar-margins"))
        toolBar->SetToolBarContentsMargins(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    else if (call == QLatin1String("toolbar-spacing"))
        toolBar->SetSpacing(INT_MAX);
    else if (call == QLatin1String("toolbar-deleted-button"))
        delete buttons.at(1);
    // Shown only after the setters and the deletion, so the first layout on screen already meets
    // the extreme value or the missing button.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // When it is narrowed until its row overflows
    if (call == QLatin1String("toolbar-nested-layout")) {
        // The window's layout gives it a width at which the row overflows too.
        window.resize(200, 100);
        layout->addWidget(toolBar);
        QCoreApplication::processEvents();
        // The host adds a title to the window's layout and resizes the tool bar before that layout ran:
        // showing the buttons it places runs the window's layout, which resizes it again.
        layout->addWidget(new QLabel(QStringLiteral("Camera 7"), &window));
        toolBar->resize(160, 40);
    } else {
        // At 60 wide even the two buttons of the spacing case overflow, as they need 60 plus the
        // spacing.
        toolBar->setGeometry(0, 0, 60, 40);
    }
    if (call == QLatin1String("toolbar-widths-layout-all"))
        toolBar->LayoutAll();
    QCoreApplication::processEvents();

    // Then each row holds its stretch once, and the user opens the extend window
    for (const char* row : {"hlayoutToolBtns", "hlayoutExtendTop", "hlayoutExtendBottom"}) {
        const QLayout* rowLayout = toolBar->findChild<QLayout*>(QLatin1String(row));
        int stretches = 0;
        for (int i = 0; i < rowLayout->count(); ++i)
            stretches += rowLayout->itemAt(i)->spacerItem() ? 1 : 0;
        // A layout pass that added a stretch without taking the old one out would leave two here
        // after the second pass. A row without a stretch is accepted.
        QVERIFY2(stretches <= 1, row);
    }
    auto* more = toolBar->findChild<QToolButton*>(QStringLiteral("m_pBtnExtend"));
    // Every case is set up to overflow, so a hidden extend button means that the layout went
    // wrong.
    QVERIFY(more->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    QVERIFY(toolBar->findChild<QWidget*>(QStringLiteral("m_pFrameExtend"))->window()->isVisible());
    window.repaint();
    if (call == QLatin1String("toolbar-deleted-button"))
        delete buttons.at(4);
    // Deleted before the host window and with the extend window opened, so the tool bar's
    // destructor runs while the host's remaining buttons are still in use.
    delete toolBar;
}

void tst_PlayWindowLifetime::shouldSurviveHostileSettersAndInput_data()
{
    AddCaseRows(FuzzInput::Seeds(), false);
}

void tst_PlayWindowLifetime::shouldSurviveHostileSettersAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    const PlayCase& fuzz = Case(widget);

    // Given the control in a shown host window that keeps its own size
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    host.setGeometry(200, 200, 400, 100);
    QWidget* subject = fuzz.make(&host);
    // Only a direct child goes into the layout; addWidget would otherwise move the control out of
    // the parent its maker chose.
    if (subject->parentWidget() == &host)
        layout->addWidget(subject);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QPointer<QWidget> alive(subject);

    // When hostile setter values and random input, in the host or a pop-up, follow each other
    QRandomGenerator random(seed);
    // Setters and input draw from one generator, so the same seed gives the same series of choices
    // and a failing row can be run again.
    for (int round = 0; round < kFuzzRounds; ++round) {
        if (random.bounded(2)) {
            fuzz.step(subject, random);
        } else {
            QWidget* area = &host;
            // Asked for anew each round, because pop-ups and the extend window come and go. One
            // input round in three goes to a window picked at random; a hidden pick falls back to
            // the host.
            const QWidgetList windows = QApplication::topLevelWidgets();
            if (random.bounded(3) == 0 && !windows.isEmpty()) {
                QWidget* other = windows.at(random.bounded(windows.size()));
                if (other->isVisible())
                    area = other;
            }
            RandomInput(area, random);
        }
        // Delivers posted events such as layout requests, so each round starts from the state the
        // last one led to.
        QCoreApplication::processEvents();
    }

    // Then the control is still there (the sanitizers watched every step)
    QVERIFY(alive);
}

QTEST_MAIN(tst_PlayWindowLifetime)
#include "tst_PlayWindowLifetime.moc"
