// Hosts may delete a play-window control from any of its signals, and call its setters with any value.

#include "timeline/PlayWndToolBar.h"
#include "timeline/TagEditDialog.h"
#include "timeline/VolumeButton.h"
#include "timeline/VolumeWidget.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"
#include "ToolTipWindows.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

using namespace TalvoGUIToolkit;
using FuzzInput::AddWidgetSeedRows;
using FuzzInput::Hostile;
using FuzzInput::RandomInput;

namespace {

constexpr int kFuzzRounds = 150;

QToolButton* HostButton(QWidget* parent, int group, QRandomGenerator& random)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(random.bounded(1, 60), 30);
    if (random.bounded(4))
        button->setProperty("_layout_priority_", random.bounded(2) ? QVariant(Hostile(random)) : QVariant("x"));
    if (group == 0) {
        button->setProperty("_directly_show_", random.bounded(3) != 0);
        if (random.bounded(3))
            button->setDefaultAction(new QAction(button));
    }
    return button;
}

} // namespace

class tst_PlayWindowLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void shouldSurviveDeletionFromOwnSignal_data();
    void shouldSurviveDeletionFromOwnSignal();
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
    QTest::newRow("volume button: press deletes it") << "volume-press";
    QTest::newRow("volume button: sound request deletes it") << "volume-request";
    QTest::newRow("volume button: OpenSound's signal deletes it") << "volume-open";
    QTest::newRow("volume button: a slider key deletes it") << "volume-slider";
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
    auto kill = [&] { delete victim; };

    if (gesture.startsWith(QLatin1String("volume"))) {
        auto* button = new CVolumeButton(&window);
        button->setGeometry(0, 0, 40, 30);
        button->show();
        victim = button;
        CVolumeWidget* panel = button->findChild<CVolumeWidget*>();
        if (gesture == QLatin1String("volume-press")) {
            connect(button, &QToolButton::pressed, this, kill);
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (gesture == QLatin1String("volume-request")) {
            connect(button, &CVolumeButton::SignalSoundOpened, this, kill);
            button->PopupVolumeWidget();
            QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("m_pVolumnBtn")), Qt::LeftButton);
        } else if (gesture == QLatin1String("volume-open")) {
            connect(button, &CVolumeButton::SignalSoundOpened, this, kill);
            button->OpenSound();
        } else {
            button->OpenSound();
            connect(button, &CVolumeButton::SignalVolumeValueChanged, this, kill);
            button->PopupVolumeWidget();
            QTest::keyClick(panel->findChild<QSlider*>(QStringLiteral("m_pVolumeSlider")), Qt::Key_Up);
        }
    } else if (gesture.startsWith(QLatin1String("toolbar"))) {
        auto* toolBar = new CPlayWndToolBar(&window);
        QList<QWidget*> none;
        QList<QWidget*> middle{new QToolButton(&window), new QToolButton(&window)};
        for (QWidget* button : middle)
            button->setFixedSize(40, 30);
        toolBar->AddWidgets(none, middle, none);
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
            QCursor::setPos(0, 0);
            QFocusEvent focusOut(QEvent::FocusOut);
            QCoreApplication::sendEvent(toolBar->findChild<QWidget*>(QStringLiteral("m_pFrameExtend"))->window(),
                                        &focusOut);
        }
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
    QCoreApplication::processEvents();
}

void tst_PlayWindowLifetime::shouldSurviveHostileSettersAndInput_data()
{
    AddWidgetSeedRows({"volume", "toolbar", "tag"});
}

void tst_PlayWindowLifetime::shouldSurviveHostileSettersAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QWidget window;
    window.setGeometry(200, 200, 400, 100);
    window.show();

    if (widget == QLatin1String("volume")) {
        CVolumeButton button(&window);
        button.setGeometry(10, 10, 40, 30);
        button.show();
        CVolumeWidget* panel = button.findChild<CVolumeWidget*>();
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(7)) {
            case 0:
                button.SetVolumeValue(Hostile(random));
                break;
            case 1:
                random.bounded(2) ? button.OpenSound() : button.CloseSound();
                break;
            case 2:
                button.SetOpenSoundIcon(random.bounded(2) ? QIcon() : QIcon(QPixmap(4, 4)));
                button.SetCloseSoundIcon(QIcon());
                break;
            case 3:
                button.PopupVolumeWidget();
                break;
            case 4:
                panel->OnVolumeRangeChanged(Hostile(random), Hostile(random));
                panel->OnVolumeValueChanged(Hostile(random));
                break;
            case 5:
                RandomInput(panel, random);
                break;
            default:
                RandomInput(&button, random);
                break;
            }
            QCoreApplication::processEvents();
        }
    } else if (widget == QLatin1String("toolbar")) {
        CPlayWndToolBar toolBar(&window);
        toolBar.show();
        QList<QPointer<QWidget>> buttons;
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(7)) {
            case 0: {
                QList<QWidget*> groups[3];
                for (int i = 0; i < random.bounded(8); ++i) {
                    const int group = random.bounded(3);
                    groups[group] << (random.bounded(10) ? HostButton(&window, group, random) : nullptr);
                    buttons << groups[group].last();
                }
                toolBar.AddWidgets(groups[0], groups[1], groups[2]);
                break;
            }
            case 1: {
                const int side = random.bounded(-1, 4);
                toolBar.AddExtraWidgets(static_cast<CPlayWndToolBar::Side>(side),
                                        random.bounded(4) ? HostButton(&window, side, random) : nullptr);
                break;
            }
            case 2:
                toolBar.resize(random.bounded(-5, 500), 40);
                break;
            case 3:
                if (!buttons.isEmpty())
                    delete buttons.takeAt(random.bounded(int(buttons.size()))).data();
                break;
            case 4:
                toolBar.SetSpacing(Hostile(random) % 50);
                toolBar.SetToolBarContentsMargins(Hostile(random) % 20, 0, Hostile(random) % 20, 0);
                toolBar.SetWndType(static_cast<CPlayWndToolBar::WndType>(Hostile(random)));
                break;
            case 5:
                if (auto* more = toolBar.findChild<QToolButton*>(QStringLiteral("m_pBtnExtend")); more->isVisible())
                    QTest::mouseClick(more, Qt::LeftButton);
                RandomInput(toolBar.findChild<QWidget*>(QStringLiteral("m_pFrameExtend"))->window(), random);
                toolBar.OnExtraWidgetHide();
                toolBar.IsSoundOpend();
                toolBar.IsMouseEnterExtend();
                break;
            default:
                toolBar.setVisible(random.bounded(3) != 0);
                RandomInput(&toolBar, random);
                break;
            }
            QCoreApplication::processEvents();
        }
    } else {
        CTagEditDialog dialog(random.bounded(2), &window);
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(5)) {
            case 0:
                dialog.SetInputText(QString(random.bounded(60), QLatin1Char(random.bounded(2) ? ' ' : 'n')));
                break;
            case 1:
                dialog.SetTagTime(QString::number(Hostile(random)));
                break;
            case 2:
                dialog.show();
                dialog.done(random.bounded(2) ? Hostile(random) : 1);
                break;
            case 3:
                dialog.show();
                RandomInput(&dialog, random);
                break;
            default:
                dialog.show();
                RandomInput(dialog.GetConfirmBtn(), random);
                break;
            }
            QCoreApplication::processEvents();
        }
    }
}

QTEST_MAIN(tst_PlayWindowLifetime)
#include "tst_PlayWindowLifetime.moc"
