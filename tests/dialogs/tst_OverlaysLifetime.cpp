// Hosts may delete a widget from any of its signals, and call its setters with any value.

#include "dialogs/AutoShader.h"
#include "dialogs/CommonMask.h"
#include "dialogs/CommonMaskTextWidget.h"
#include "dialogs/FancyDialog.h"
#include "dialogs/PartModalDialog.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace TalvoGUIToolkit;
using FuzzInput::AddWidgetSeedRows;
using FuzzInput::Hostile;
using FuzzInput::RandomInput;

namespace {

constexpr int kFastFade = 30;
constexpr int kTimeout = 3000;
constexpr int kFuzzRounds = 150;

QList<MaskElement> Steps(int count)
{
    QList<MaskElement> steps;
    for (int i = 0; i < count; ++i)
        steps << MaskElement{QStringLiteral("T%1").arg(i), QStringLiteral("X%1").arg(i), QPixmap(), 10, 20, 30, 40};
    return steps;
}

} // namespace

class tst_OverlaysLifetime : public QObject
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

void tst_OverlaysLifetime::initTestCase()
{
    DropPlatformNoise();
}

void tst_OverlaysLifetime::cleanup()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<CFancyDialog*>(window))
            delete window;
    }
}

void tst_OverlaysLifetime::shouldSurviveDeletionFromOwnSignal_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::newRow("shader: fade end deletes the faded widget") << "shader";
    QTest::newRow("shader: fade end deletes the shader") << "shader-self";
    QTest::newRow("toast: fade end deletes the toast") << "toast";
    QTest::newRow("container: close click deletes the container") << "container";
    QTest::newRow("cover: press deletes the cover") << "cover-press";
    QTest::newRow("cover: quit deletes the cover during Exec") << "cover-quit";
    QTest::newRow("mask: Ignore deletes the mask") << "mask-ignore";
    QTest::newRow("mask: Got it deletes the mask") << "mask-gotit";
    QTest::newRow("mask: Next deletes the mask") << "mask-next";
}

void tst_OverlaysLifetime::shouldSurviveDeletionFromOwnSignal()
{
    QFETCH(QString, gesture);
    QPointer<QObject> victim;

    if (gesture.startsWith(QLatin1String("shader"))) {
        auto* widget = new QWidget;
        widget->show();
        auto* shader = new CAutoShader;
        shader->SetAutoShadeWidget(widget);
        shader->SetShadeDuration(kFastFade);
        const bool self = gesture == QLatin1String("shader-self");
        victim = self ? static_cast<QObject*>(shader) : widget;
        connect(shader, &CAutoShader::SignalShadeActionFinished, this, [&] { delete victim; });
        shader->StartAutoShade();
        QTRY_VERIFY_WITH_TIMEOUT(!victim, kTimeout);
        delete (self ? static_cast<QObject*>(widget) : shader);
    } else if (gesture == QLatin1String("toast")) {
        CFancyDialog::ShowEffect(QStringLiteral("text"), nullptr, QString(), CFancyDialog::ReplaceMode);
        CFancyDialog* toast = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            toast = toast ? toast : qobject_cast<CFancyDialog*>(window);
        QVERIFY(toast);
        victim = toast;
        connect(toast->GetAutoShader(), &CAutoShader::SignalShadeActionFinished, this, [&] { delete victim; });
        toast->GetAutoShader()->SetShadeDuration(kFastFade);
        QTRY_VERIFY_WITH_TIMEOUT(!victim, kTimeout);
        // The next toast is a new one.
        CFancyDialog::ShowEffect(QStringLiteral("again"), nullptr, QString(), CFancyDialog::ReplaceMode);
    } else if (gesture == QLatin1String("container")) {
        auto* container = new CFancyContainerWidget;
        container->show();
        victim = container;
        auto* close = container->findChild<QPushButton*>(QStringLiteral("ptr_btn_close"));
        connect(close, &QPushButton::clicked, this, [&] { delete victim; });
        QTest::mouseClick(close, Qt::LeftButton);
    } else if (gesture.startsWith(QLatin1String("cover"))) {
        QWidget window;
        auto* target = new QWidget(&window);
        target->resize(100, 80);
        window.show();
        auto* cover = new CPartModalDialog(target);
        victim = cover;
        if (gesture == QLatin1String("cover-press")) {
            cover->show();
            connect(cover, &CPartModalDialog::SignalMousePressed, this, [&] { delete victim; });
            QTest::mousePress(cover, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            connect(cover, &CPartModalDialog::SignalQuitEventLoop, this, [&] { delete victim; });
            QTimer::singleShot(0, cover, &CPartModalDialog::Quit);
            cover->Exec();
        }
    } else {
        QWidget window;
        auto* form = new QWidget(&window);
        form->resize(600, 400);
        window.show();
        auto* mask = new CCommonMask;
        mask->SetMaskWidget(form);
        mask->SetParam(Steps(gesture == QLatin1String("mask-gotit") ? 1 : 2));
        mask->show();
        victim = mask;
        auto kill = [&] { delete victim; };
        const char* button = "ptr_next_";
        if (gesture == QLatin1String("mask-ignore")) {
            connect(mask, &CCommonMask::SingalIgnoreBtnClicked, this, kill);
            button = "ptr_ignore_";
        } else if (gesture == QLatin1String("mask-gotit")) {
            connect(mask, &CCommonMask::SignalGotItBtnClicked, this, kill);
            button = "ptr_got_it_";
        } else {
            connect(mask->findChild<CCommonMaskTextWidget*>(), &CCommonMaskTextWidget::SignalNextClicked, this, kill);
        }
        QTest::mouseClick(mask->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    QVERIFY(!victim);
}

void tst_OverlaysLifetime::shouldSurviveHostileSettersAndInput_data()
{
    AddWidgetSeedRows({"shader", "toast", "cover", "mask"});
}

void tst_OverlaysLifetime::shouldSurviveHostileSettersAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QWidget window;
    auto* form = new QWidget(&window);
    form->resize(300, 200);
    window.resize(400, 300);
    window.show();

    if (widget == QLatin1String("shader")) {
        CAutoShader shader;
        QWidget faded;
        faded.show();
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(5)) {
            case 0:
                shader.SetShadeDuration(Hostile(random) % 50);
                break;
            case 1:
                shader.SetAutoShadeWidget(random.bounded(3) ? &faded : nullptr);
                break;
            case 2:
                shader.SetShadeWidgetPos(QPoint(Hostile(random), Hostile(random)), random.bounded(2) ? &window : nullptr);
                break;
            case 3:
                random.bounded(2) ? shader.StartAutoShade() : shader.StopAutoShade();
                break;
            default:
                RandomInput(&faded, random);
                break;
            }
            QCoreApplication::processEvents();
        }
    } else if (widget == QLatin1String("toast")) {
        for (int round = 0; round < kFuzzRounds; ++round) {
            const auto mode = static_cast<CFancyDialog::DisPlayMode>(random.bounded(-1, 3));
            const QString path = random.bounded(2) ? QString() : QStringLiteral("/nonexistent/%1.png").arg(round);
            CFancyDialog::ShowEffect(QString(random.bounded(3), QLatin1Char('x')), random.bounded(2) ? form : nullptr,
                                     path, mode);
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* toast = qobject_cast<CFancyDialog*>(top)) {
                    toast->SetContentMargin(Hostile(random) % 100, Hostile(random) % 100, 0, 0);
                    toast->SetCloseBtnVisible(random.bounded(2));
                    RandomInput(toast, random);
                }
            }
            QCoreApplication::processEvents();
        }
    } else if (widget == QLatin1String("cover")) {
        form->setProperty("_cover_", true);
        QPointer<CPartModalDialog> cover = new CPartModalDialog(QStringLiteral("_cover_"), form);
        cover->show();
        for (int round = 0; round < kFuzzRounds && cover; ++round) {
            switch (random.bounded(3)) {
            case 0:
                form->setGeometry(Hostile(random) % 500, Hostile(random) % 500, random.bounded(400), random.bounded(400));
                break;
            case 1:
                cover->Quit();
                break;
            default:
                RandomInput(cover, random);
                break;
            }
            QCoreApplication::processEvents();
        }
        delete cover;
    } else {
        CCommonMask mask;
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(6)) {
            case 0:
                mask.SetMaskWidget(random.bounded(3) ? form : nullptr);
                break;
            case 1: {
                QList<MaskElement> steps = Steps(random.bounded(4));
                for (MaskElement& step : steps)
                    step = MaskElement{step.title, step.text, QPixmap(), Hostile(random) % 1000, Hostile(random) % 1000,
                                       random.bounded(100), random.bounded(100)};
                mask.SetParam(steps);
                break;
            }
            case 2:
                mask.setVisible(random.bounded(2));
                break;
            case 3:
                if (auto* button = mask.findChild<QPushButton*>(random.bounded(2) ? QStringLiteral("ptr_next_")
                                                                                    : QStringLiteral("ptr_ignore_")))
                    button->click();
                break;
            case 4:
                mask.grab();
                break;
            default:
                RandomInput(&mask, random);
                break;
            }
            QCoreApplication::processEvents();
        }
    }
}

QTEST_MAIN(tst_OverlaysLifetime)
#include "tst_OverlaysLifetime.moc"
