// Hosts may delete a widget from any of its signals, and call its setters with any value.

#include "dialogs/AutoShader.h"
#include "dialogs/CommonMask.h"
#include "dialogs/CommonMaskTextWidget.h"
#include "dialogs/FancyDialog.h"
#include "dialogs/PartModalDialog.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace TalvoGUIToolkit;
using FuzzInput::AddWidgetSeedRows;
using FuzzInput::ClickSomeButton;
using FuzzInput::Hostile;
using FuzzInput::RandomInput;

namespace {

// Milliseconds, short enough for a fade to reach its end and emit its signal during a test.
constexpr int kFastFade = 30;
// An upper limit in milliseconds, a hundred times the fast fade. The waiting macros return as soon
// as their condition holds, so a passing test does not use it up.
constexpr int kTimeout = 3000;
// Rounds of random calls for each row. The test that deletes from every signal uses half as many,
// 75.
constexpr int kFuzzRounds = 150;

// Makes steps with numbered texts, "T0" and "X0" first, at one fixed rectangle inside the forms
// used here. A count of 0 gives an empty list.
QList<MaskElement> Steps(int count)
{
    QList<MaskElement> steps;
    for (int i = 0; i < count; ++i)
        steps << MaskElement{QStringLiteral("T%1").arg(i), QStringLiteral("X%1").arg(i), QPixmap(), 10, 20, 30, 40};
    return steps;
}

// Up to three steps, each at a rectangle a host may pass.
QList<MaskElement> HostileSteps(QRandomGenerator& random)
{
    // bounded(4) yields 0 to 3, so the empty list is tried as well.
    QList<MaskElement> steps = Steps(random.bounded(4));
    for (MaskElement& step : steps) {
        // Each value is drawn on its own, so a sensible width can meet an extreme position.
        step.x = Hostile(random);
        step.y = Hostile(random);
        step.width = Hostile(random);
        step.height = Hostile(random);
    }
    return steps;
}

// Where and how large a host may make a widget of its own. Qt bounds neither the position nor the size
// of a widget without a maximum size, and its own rectangle wraps round beyond the largest widget size.
void MoveAndResize(QWidget* widget, QRandomGenerator& random)
{
    // Clamps to what the caller allows at the lower end and to the largest widget size at the
    // upper. A drawn -5 stays -5 as a position and becomes 0 as a size.
    const auto bounded = [&random](int least) { return qBound(least, Hostile(random), QWIDGETSIZE_MAX); };
    widget->move(bounded(-QWIDGETSIZE_MAX), bounded(-QWIDGETSIZE_MAX));
    widget->resize(bounded(0), bounded(0));
}

// The host shows a widget again that a step closed or faded out.
void ShowAgain(const QPointer<QWidget>& widget)
{
    // The pointer is null when a slot deleted the widget during the step. isHidden() is true for a
    // widget hidden itself, not for one that merely sits in a hidden parent.
    if (widget && widget->isHidden())
        widget->show();
}

// The shared toast, wherever its parent put it.
CFancyDialog* Toast()
{
    // Searches every widget rather than the top-level ones, since a toast given a parent may be a
    // child inside it. The result is null when there is no toast.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* toast = qobject_cast<CFancyDialog*>(widget))
            return toast;
    }
    return nullptr;
}

void ShowToast(QWidget* parent, QRandomGenerator& random)
{
    // Either no picture or one that cannot be loaded. The text drawn below is 0 to 2 characters
    // long, so an empty toast is covered too.
    const QString path = random.bounded(2) ? QString() : QStringLiteral("/nonexistent/picture.png");
    // The cast lets through numbers that stand for no enumerator, as a host's own cast could.
    CFancyDialog::ShowEffect(QString(random.bounded(3), QLatin1Char('x')), parent, path,
                             CFancyDialog::DisPlayMode(Hostile(random)));
}

// A fade short enough to end within the rounds now and then, or any duration a host may pass.
void SetSomeDuration(CAutoShader* shader, QRandomGenerator& random)
{
    // Three draws in four give the fast fade, so most rounds can still see a fade end.
    shader->SetShadeDuration(random.bounded(4) ? kFastFade : Hostile(random));
}

// A widget, the setters a host calls on it, and the object whose signals delete (empty: the widget).
struct SignalCase
{
    // Builds the widget under test beneath the host it is given and returns it ready for steps.
    SignalFuzz::Make make;
    // Performs one random action on the widget. The action may emit a signal whose slot deletes
    // the widget, so a step that needs it afterwards has to hold it in a QPointer.
    SignalFuzz::Step step;
    SignalFuzz::Emitter emitter;
};

} // namespace

// Lets a SignalCase travel through the QVariant behind a test table. It has to stand at global
// scope, outside the anonymous namespace, and before the first addColumn<SignalCase>().
Q_DECLARE_METATYPE(SignalCase)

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
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
    void shouldHoldHostObjectsLoosely_data();
    void shouldHoldHostObjectsLoosely();
};

void tst_OverlaysLifetime::initTestCase()
{
    DropPlatformNoise();
}

void tst_OverlaysLifetime::cleanup()
{
    // A copy of the list, so deleting a window does not disturb the loop. A toast shown without a
    // parent has no owner to delete it, and left alive it would be reused by the next test. One
    // inside a window dies with that window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<CFancyDialog*>(window))
            delete window;
    }
}

// The strings choose the branch of the test: "shader" and "cover" by prefix, "toast" and
// "container" whole, and whatever is left runs the mask branch. A new row for another widget
// therefore needs its own branch ahead of the last one.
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
    // The slots capture this pointer by reference and delete through it. It turns null with the
    // object, so a second emission deletes nothing, and the last line can tell whether the
    // deletion took place.
    QPointer<QObject> victim;

    if (gesture.startsWith(QLatin1String("shader"))) {
        auto* widget = new QWidget;
        widget->show();
        auto* shader = new CAutoShader;
        shader->SetAutoShadeWidget(widget);
        shader->SetShadeDuration(kFastFade);
        // Both rows run the same fade and differ in which of the two objects dies at its end.
        const bool self = gesture == QLatin1String("shader-self");
        victim = self ? static_cast<QObject*>(shader) : widget;
        // The deletion happens inside the emission, so the shader's code after its emit runs with
        // its widget, or itself, already gone.
        connect(shader, &CAutoShader::SignalShadeActionFinished, this, [&] { delete victim; });
        shader->StartAutoShade();
        QTRY_VERIFY_WITH_TIMEOUT(!victim, kTimeout);
        // Neither object has a parent, so the one that was not the victim is freed here.
        delete (self ? static_cast<QObject*>(widget) : shader);
    } else if (gesture == QLatin1String("toast")) {
        CFancyDialog::ShowEffect(QStringLiteral("text"), nullptr, QString(), CFancyDialog::ReplaceMode);
        CFancyDialog* toast = nullptr;
        // The toast has no parent here and so is a window of its own. The loop keeps the first one
        // found.
        for (QWidget* window : QApplication::topLevelWidgets())
            toast = toast ? toast : qobject_cast<CFancyDialog*>(window);
        QVERIFY(toast);
        victim = toast;
        connect(toast->GetAutoShader(), &CAutoShader::SignalShadeActionFinished, this, [&] { delete victim; });
        // No StartAutoShade() is needed, because ShowEffect() itself sets the fade going. The
        // shorter duration keeps the wait within the limit.
        toast->GetAutoShader()->SetShadeDuration(kFastFade);
        QTRY_VERIFY_WITH_TIMEOUT(!victim, kTimeout);
        // The next toast is a new one.
        CFancyDialog::ShowEffect(QStringLiteral("again"), nullptr, QString(), CFancyDialog::ReplaceMode);
    } else if (gesture == QLatin1String("container")) {
        auto* container = new CFancyContainerWidget;
        container->show();
        victim = container;
        auto* close = container->findChild<QPushButton*>(QStringLiteral("ptr_btn_close"));
        // Slots connected directly run in the order of connection, so the deletion follows
        // whatever the container connected in its constructor. The button is a child and dies
        // within its own clicked signal.
        connect(close, &QPushButton::clicked, this, [&] { delete victim; });
        QTest::mouseClick(close, Qt::LeftButton);
    } else if (gesture.startsWith(QLatin1String("cover"))) {
        QWidget window;
        auto* target = new QWidget(&window);
        // The target needs a size for the press at (5, 5) to land inside the cover.
        target->resize(100, 80);
        window.show();
        auto* cover = new CPartModalDialog(target);
        victim = cover;
        if (gesture == QLatin1String("cover-press")) {
            cover->show();
            connect(cover, &CPartModalDialog::SignalMousePressed, this, [&] { delete victim; });
            // A press without a release, because the cover is already gone when a release would be
            // sent to it.
            QTest::mousePress(cover, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            connect(cover, &CPartModalDialog::SignalQuitEventLoop, this, [&] { delete victim; });
            // Exec() blocks in an event loop of its own. The zero timer fires once that loop runs,
            // so Quit() ends it from within, and the cover is deleted while Exec() is still on the
            // stack.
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
        // A single step is also the last one, which offers "Got it". With two steps the mask opens
        // on the first, which offers "Next" and "Ignore".
        mask->SetParam(Steps(gesture == QLatin1String("mask-gotit") ? 1 : 2));
        mask->show();
        victim = mask;
        // One slot for the three signals. connect() copies the lambda, but the copy still refers
        // to the local victim, which outlives the click.
        auto kill = [&] { delete victim; };
        const char* button = "ptr_next_";
        if (gesture == QLatin1String("mask-ignore")) {
            connect(mask, &CCommonMask::SingalIgnoreBtnClicked, this, kill);
            button = "ptr_ignore_";
        } else if (gesture == QLatin1String("mask-gotit")) {
            connect(mask, &CCommonMask::SignalGotItBtnClicked, this, kill);
            button = "ptr_got_it_";
        } else {
            // The signal comes from the text widget inside the mask, so deleting the mask destroys
            // the sender and its parent during the emission.
            connect(mask->findChild<CCommonMaskTextWidget*>(), &CCommonMaskTextWidget::SignalNextClicked, this, kill);
        }
        QTest::mouseClick(mask->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    // Also fails when the expected signal did not come, since then nothing deleted the object.
    QVERIFY(!victim);
}

// The helper fills the "widget" and "seed" columns that the test fetches. The widget names have to
// match the branches there; an unknown one would run the mask branch.
void tst_OverlaysLifetime::shouldSurviveHostileSettersAndInput_data()
{
    AddWidgetSeedRows({"shader", "toast", "container", "cover", "mask"});
}

// There is nothing to compare: a row passes when it gets through its rounds without a crash.
void tst_OverlaysLifetime::shouldSurviveHostileSettersAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    // Seeded from the row, so a failing row can be run again with the same draws.
    QRandomGenerator random(seed);
    // Declared ahead of the widgets under test. Locals are destroyed in reverse order, so the
    // window and its form outlive the container, the cover and the mask.
    QWidget window;
    auto* form = new QWidget(&window);
    form->resize(300, 200);
    window.resize(400, 300);
    window.show();

    if (widget == QLatin1String("shader")) {
        CAutoShader shader;
        // Declared after the shader and so destroyed before it: the run ends with the shader
        // losing its widget, possibly in the middle of a fade.
        QWidget faded;
        faded.show();
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(5)) {
            case 0:
                SetSomeDuration(&shader, random);
                break;
            case 1:
                // Taking the widget away, one draw in three, may hit a running fade.
                shader.SetAutoShadeWidget(random.bounded(3) ? &faded : nullptr);
                break;
            case 2:
                // Half the positions are given relative to a window and half with none.
                shader.SetShadeWidgetPos(QPoint(Hostile(random), Hostile(random)), random.bounded(2) ? &window : nullptr);
                break;
            case 3:
                random.bounded(2) ? shader.StartAutoShade() : shader.StopAutoShade();
                break;
            default:
                RandomInput(&faded, random);
                break;
            }
            // Lets timers, paints and posted events run between rounds, without which no fade
            // would advance.
            QCoreApplication::processEvents();
        }
    } else if (widget == QLatin1String("toast")) {
        for (int round = 0; round < kFuzzRounds; ++round) {
            // The parent changes between the form and none, so the shared toast has to move in and
            // out of the window while its fade may be running.
            ShowToast(random.bounded(2) ? form : nullptr, random);
            // Its margins: on the container's row.
            if (CFancyDialog* toast = Toast()) {
                // The toast is looked up in each round rather than kept, because the calls and
                // input of the last round may have replaced it.
                toast->SetCloseBtnVisible(random.bounded(2));
                RandomInput(toast, random);
            }
            QCoreApplication::processEvents();
        }
    } else if (widget == QLatin1String("container")) {
        // Laid into the window: margins up to the largest widget size make a window of its own too large to paint.
        CFancyContainerWidget container(&window, new CAutoShader(&window));
        // Changing the flags turns the container into an ordinary child of the window. Qt hides a
        // widget when its window flags change, hence the show() that follows.
        container.setWindowFlags(Qt::Widget);
        container.show();
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(4)) {
            case 0:
                container.SetContentMargin(Hostile(random), Hostile(random), Hostile(random), Hostile(random));
                break;
            case 1:
                container.SetCloseBtnVisible(random.bounded(2));
                break;
            case 2:
                // Either new content or the widget GetUiWidget() returns. Setting again what is
                // already in place must not delete it first.
                container.SetContentWidget(random.bounded(2) ? new QLabel(QStringLiteral("content"), &container)
                                                             : container.GetUiWidget());
                break;
            default:
                // Input goes to the whole window, in which the container is one child.
                RandomInput(&window, random);
                break;
            }
            // A close click or the end of a fade may have hidden the container. Hidden, it would
            // take no further part in the rounds.
            container.show();
            QCoreApplication::processEvents();
        }
    } else if (widget == QLatin1String("cover")) {
        // Set before the cover is made, because this constructor is given the property's name and
        // the form instead of a target widget.
        form->setProperty("_cover_", true);
        QPointer<CPartModalDialog> cover = new CPartModalDialog(QStringLiteral("_cover_"), form);
        cover->show();
        // The loop also ends when the cover is gone, as the pointer then turns null.
        for (int round = 0; round < kFuzzRounds && cover; ++round) {
            switch (random.bounded(3)) {
            case 0:
                // The form is the widget being covered, so the cover has to keep up with extreme
                // rectangles.
                MoveAndResize(form, random);
                break;
            case 1:
                // No Exec() is running here, so Quit() has to cope without an event loop to end.
                cover->Quit();
                break;
            default:
                RandomInput(cover, random);
                break;
            }
            QCoreApplication::processEvents();
        }
        // Deleting through a null pointer does nothing, so this is right whether or not the cover
        // is still alive.
        delete cover;
    } else {
        CCommonMask mask;
        for (int round = 0; round < kFuzzRounds; ++round) {
            switch (random.bounded(6)) {
            case 0:
                // One draw in three takes the form away, after which the other calls meet a mask
                // with nothing to cover.
                mask.SetMaskWidget(random.bounded(3) ? form : nullptr);
                break;
            case 1:
                // The list may come out empty, or shorter than the step the mask has reached by
                // now.
                mask.SetParam(HostileSteps(random));
                break;
            case 2:
                mask.setVisible(random.bounded(2));
                break;
            case 3:
                // click() works on a hidden button too, so "Next" is also pressed when the mask
                // does not offer it.
                if (auto* button = mask.findChild<QPushButton*>(random.bounded(2) ? QStringLiteral("ptr_next_")
                                                                                    : QStringLiteral("ptr_ignore_")))
                    button->click();
                break;
            case 4:
                // Renders the mask into a pixmap, which runs its painting even while it is not on
                // screen.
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

void tst_OverlaysLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    QTest::addColumn<SignalCase>("signalCase");

    // Searches the widget's children, so the rows that use it must parent their shader to the
    // widget. The result is null once the shader is gone.
    const auto shaderOf = [](QWidget* widget) -> QObject* { return widget->findChild<CAutoShader*>(); };
    // Shared by the three rows that have a shader. The shader and the widget are passed apart,
    // since either may be gone after the call.
    const auto shaderSteps = [](CAutoShader* shader, QWidget* widget, QRandomGenerator& r) {
        // Half the steps let a fast fade go on, so that it ends now and then.
        switch (r.bounded(8)) {
        case 0:
            SetSomeDuration(shader, r);
            break;
        case 1:
            r.bounded(2) ? shader->StartAutoShade() : shader->StopAutoShade();
            break;
        case 2:
            shader->SetShadeWidgetPos(QPoint(Hostile(r), Hostile(r)), r.bounded(2) ? widget->window() : nullptr);
            break;
        case 3:
            shader->SetAutoShadeWidget(widget);
            break;
        default:
            // 15 ms with the event loop running, so about two such steps carry a fast fade to its
            // end.
            QTest::qWait(kFastFade / 2);
            break;
        }
    };

    QTest::newRow("CAutoShader") << SignalCase{[](QWidget* host) {
                                                   auto* faded = new QWidget(host);
                                                   // Parented to the faded widget, so the two die
                                                   // together and the step and the emitter can find the
                                                   // shader again.
                                                   auto* shader = new CAutoShader(faded);
                                                   shader->SetAutoShadeWidget(faded);
                                                   shader->SetShadeDuration(kFastFade);
                                                   shader->StartAutoShade();
                                                   return faded;
                                               },
                                               [shaderSteps](QWidget* w, QRandomGenerator& r) {
                                                   // Taken before the step acts, because a slot may
                                                   // delete the widget and leave w dangling.
                                                   // ShowAgain() then sees null.
                                                   const QPointer<QWidget> alive(w);
                                                   if (CAutoShader* shader = w->findChild<CAutoShader*>())
                                                       shaderSteps(shader, w, r);
                                                   ShowAgain(alive);
                                               },
                                               shaderOf};
    QTest::newRow("CFancyDialog") << SignalCase{[](QWidget* host) -> QWidget* {
                                                    CFancyDialog::ShowEffect(QStringLiteral("Saved."), host, QString(),
                                                                             CFancyDialog::ReplaceMode);
                                                    // ShowEffect() has already started the fade; the
                                                    // short duration lets it end within the steps.
                                                    Toast()->GetAutoShader()->SetShadeDuration(kFastFade);
                                                    return Toast();
                                                },
                                                [shaderSteps](QWidget* w, QRandomGenerator& r) {
                                                    // Valid because the maker of this row returned the
                                                    // toast. The row does without ShowAgain(), since
                                                    // ShowToast() brings the toast back.
                                                    auto* toast = static_cast<CFancyDialog*>(w);
                                                    // Its margins: on the container's row.
                                                    if (r.bounded(2))
                                                        ShowToast(w->parentWidget(), r);
                                                    else if (CAutoShader* shader = toast->GetAutoShader())
                                                        shaderSteps(shader, w, r);
                                                },
                                                [](QWidget* w) -> QObject* {
                                                    // Asks the toast for its shader instead of searching
                                                    // the children, so this also works if the shader is
                                                    // not one of them.
                                                    return static_cast<CFancyDialog*>(w)->GetAutoShader();
                                                }};
    QTest::newRow("CFancyContainerWidget")
        << SignalCase{[](QWidget* host) {
                          // Laid into the host's window: margins up to the largest widget size make a window
                          // of its own too large to paint.
                          auto* container = new CFancyContainerWidget(host);
                          container->setWindowFlags(Qt::Widget);
                          // The container is the shader's parent, so that shaderOf can find it.
                          container->SetAutoShader(new CAutoShader(container));
                          container->GetAutoShader()->SetShadeDuration(kFastFade);
                          container->show();
                          container->GetAutoShader()->StartAutoShade();
                          return container;
                      },
                      [shaderSteps](QWidget* w, QRandomGenerator& r) {
                          // Clicking the close button or ending a fade can delete the container,
                          // so nothing after the switch may use w or container.
                          const QPointer<QWidget> alive(w);
                          auto* container = static_cast<CFancyContainerWidget*>(w);
                          switch (r.bounded(4)) {
                          case 0:
                              container->SetContentMargin(Hostile(r), Hostile(r), Hostile(r), Hostile(r));
                              break;
                          case 1:
                              container->SetCloseBtnVisible(r.bounded(2));
                              break;
                          case 2:
                              // The close button is among the buttons, so this step can emit the
                              // signals of the container's closing.
                              ClickSomeButton(container, r);
                              break;
                          default:
                              if (CAutoShader* shader = container->GetAutoShader())
                                  shaderSteps(shader, w, r);
                              break;
                          }
                          ShowAgain(alive);
                      },
                      shaderOf};
    QTest::newRow("CPartModalDialog") << SignalCase{[](QWidget* host) {
                                                        auto* target = new QWidget(host);
                                                        // Covers x 10 to 209 and y 10 to 109 of the host, so
                                                        // the point (15, 15) used by the step lies inside it
                                                        // at first.
                                                        target->setGeometry(10, 10, 200, 100);
                                                        auto* cover = new CPartModalDialog(target);
                                                        cover->show();
                                                        return cover;
                                                    },
                                                    [](QWidget* w, QRandomGenerator& r) {
                                                        auto* cover = static_cast<CPartModalDialog*>(w);
                                                        switch (r.bounded(3)) {
                                                        case 0:
                                                            cover->Quit();
                                                            break;
                                                        case 1:
                                                            // Takes whatever child lies at that point. Once an
                                                            // earlier step has moved things away there may be
                                                            // none, hence the test for null.
                                                            if (QWidget* target = cover->parentWidget()->childAt(15, 15))
                                                                MoveAndResize(target, r);
                                                            break;
                                                        default:
                                                            RandomInput(cover, r);
                                                            break;
                                                        }
                                                    },
                                                    {}};
    QTest::newRow("CCommonMask") << SignalCase{[](QWidget* host) {
                                                   auto* form = new QWidget(host);
                                                   form->resize(300, 200);
                                                   auto* mask = new CCommonMask(host);
                                                   mask->SetMaskWidget(form);
                                                   // Three steps leave room for several "Next" clicks
                                                   // before the last step is reached.
                                                   mask->SetParam(Steps(3));
                                                   mask->show();
                                                   return mask;
                                               },
                                               [](QWidget* w, QRandomGenerator& r) {
                                                   const QPointer<QWidget> alive(w);
                                                   auto* mask = static_cast<CCommonMask*>(w);
                                                   switch (r.bounded(4)) {
                                                   case 0:
                                                       // Replaces the steps while the mask is open, perhaps
                                                       // with fewer than it has already gone through, or
                                                       // with none.
                                                       mask->SetParam(HostileSteps(r));
                                                       break;
                                                   case 1:
                                                       // Passes the first widget found beneath the mask's
                                                       // current parent instead of keeping a pointer to the
                                                       // form.
                                                       mask->SetMaskWidget(w->parentWidget()->findChild<QWidget*>());
                                                       break;
                                                   default:
                                                       // Half the draws click, as the clicks are what makes
                                                       // the mask emit.
                                                       ClickSomeButton(mask, r);
                                                       break;
                                                   }
                                                   // "Ignore" or "Got it" may have closed the mask.
                                                   // Shown again, it can emit in later steps.
                                                   ShowAgain(alive);
                                               },
                                               {}};
    QTest::newRow("CCommonMaskTextWidget")
        << SignalCase{[](QWidget* host) { return new CCommonMaskTextWidget(host); },
                      [](QWidget* w, QRandomGenerator& r) { ClickSomeButton(w, r); }, {}};
}

// The rows carry the differences between the widgets as callbacks, so one call serves them all. A
// new widget needs a row and no change here.
void tst_OverlaysLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(SignalCase, signalCase);
    SignalFuzz::DeleteFromEverySignal(signalCase.make, signalCase.step, 1u, kFuzzRounds / 2, signalCase.emitter);
}

// The first two strings are tested by name in the test, and any other runs the container case.
void tst_OverlaysLifetime::shouldHoldHostObjectsLoosely_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("shader: the old widget goes during the new one's fade") << "old widget";
    QTest::newRow("toast: the host deletes its shader") << "toast shader";
    QTest::newRow("container: the host deletes its shader") << "container shader";
}

void tst_OverlaysLifetime::shouldHoldHostObjectsLoosely()
{
    QFETCH(QString, host);
    if (host == QLatin1String("old widget")) {
        // Given a shader moved from one widget to another
        auto* old = new QWidget;
        QWidget faded;
        faded.show();
        CAutoShader shader;
        shader.SetAutoShadeWidget(old);
        // The second call has to drop whatever ties the shader to the first widget, or deleting
        // that one would disturb the new fade.
        shader.SetAutoShadeWidget(&faded);
        shader.SetShadeDuration(kFastFade);
        QSignalSpy finished(&shader, &CAutoShader::SignalShadeActionFinished);
        // When the old widget goes while the new one fades
        shader.StartAutoShade();
        // No event loop runs between the start and this line, so the fade is still under way.
        delete old;
        // Then the fade goes on to its end
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        // Reaching the end is not enough: the fade must have been applied to the new widget, which
        // it leaves hidden.
        QVERIFY(faded.isHidden());
    } else if (host == QLatin1String("toast shader")) {
        // Given a toast whose shader the host deleted
        CFancyDialog::ShowEffect(QStringLiteral("one"), nullptr, QString(), CFancyDialog::ReplaceMode);
        // The fade begun by ShowEffect() is still running when its shader goes.
        delete Toast()->GetAutoShader();
        // The toast must report null here and not the address of the deleted shader.
        QCOMPARE(Toast()->GetAutoShader(), nullptr);
        // When the next toast shows, then it fades out as ever
        CFancyDialog::ShowEffect(QStringLiteral("two"), nullptr, QString(), CFancyDialog::ReplaceMode);
        // Showing the next toast has to supply a new shader in place of the deleted one.
        QVERIFY(Toast()->GetAutoShader());
        Toast()->GetAutoShader()->SetShadeDuration(kFastFade);
        // Toast() is evaluated again at each poll. The faded toast is hidden but not deleted, so
        // it can still be found.
        QTRY_VERIFY_WITH_TIMEOUT(Toast()->isHidden(), kTimeout);
    } else {
        // Given a container whose shader the host deleted, then it reports none
        CFancyContainerWidget container(nullptr, new CAutoShader);
        // The container's destructor runs at the end of this block with the shader already gone,
        // so it must not delete it a second time.
        delete container.GetAutoShader();
        QCOMPARE(container.GetAutoShader(), nullptr);
    }
}

// Makes the main() of this test program. The moc include below it is needed for the Q_OBJECT class
// defined in this source file.
QTEST_MAIN(tst_OverlaysLifetime)
#include "tst_OverlaysLifetime.moc"
