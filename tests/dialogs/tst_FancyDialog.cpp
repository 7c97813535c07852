/*
 * Checks a frameless container window and the toast built on it, both through their public calls
 * and through child objects looked up by name. The static CFancyDialog::ShowEffect hands back no
 * toast, so the tests find the one it made by scanning the application's top-level windows. That
 * toast outlives a single call and is parented to the widget passed first. A fresh host window is
 * therefore made before a test and destroyed after it, taking the toast and its accumulated text
 * along. Fades run on a real timer, so tests either shorten them or read the time line directly.
 */
#include "dialogs/FancyDialog.h"

#include "Button/PushButton.h"
#include "controls/IconFontLoader.h"
#include "dialogs/AutoShader.h"

#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeLine>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kFastFade = 50;
// Upper limit for waiting on a shortened fade: 50 * 40 = 2000 ms. This stays below the toast's
// normal 4000 ms, so a fade that ignored the short duration would miss it.
constexpr int kFadeTimeout = kFastFade * 40;

// Collects the toasts that exist at this moment, including one that a test built on its own stack.
QList<CFancyDialog*> Toasts()
{
    QList<CFancyDialog*> toasts;
    // The list holds hidden windows and windows that have a parent, so a toast that has faded out
    // or been closed is still found.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* toast = qobject_cast<CFancyDialog*>(window))
            toasts << toast;
    }
    return toasts;
}

// Gives the shared toast, or null when there is none or more than one. An unexpected second toast
// thus never passes for the shared one.
CFancyDialog* Toast()
{
    const QList<CFancyDialog*> toasts = Toasts();
    return toasts.size() == 1 ? toasts.first() : nullptr;
}

QLabel* InfoLabel(QWidget* toast)
{
    return toast->findChild<QLabel*>(QStringLiteral("ptr_info_label"));
}

QLabel* IconLabel(QWidget* toast)
{
    return toast->findChild<QLabel*>(QStringLiteral("ptr_icon_label"));
}

// Needs a container that has a shader, as the pointer is used unchecked. The time line is reached
// as a child object of the shader.
QTimeLine* TimeLineOf(CFancyContainerWidget* container)
{
    return container->GetAutoShader()->findChild<QTimeLine*>();
}

QBoxLayout* ContentLayout(QWidget* container)
{
    return container->findChild<QBoxLayout*>(QStringLiteral("ptr_content_layout"));
}

// Marks every text with the context it was looked up in.
class ContextTranslator : public QTranslator
{
public:
    // Turns a lookup of "Form" in context "FancyDialogUI" into "FancyDialogUI|Form", which makes
    // the context visible in the widget's text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromLatin1(sourceText);
    }
    // A translator with no loaded file counts as empty, and installTranslator returns false for an
    // empty one, so the test that installs it would fail without this override.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase once at the start and
// init and cleanup around every test and every data row. A slot ending in _data supplies the rows
// for the slot of the same name. ShowEffect is declared outside the slots section, so it is not
// run as a test.
class tst_FancyDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldBuildContainerForm();
    void shouldKeepFormContentWidget();
    void shouldApplyContentMarginsTopFirst();
    void shouldRemoveTitleRow();
    void shouldDrawCloseGlyphAndCloseOnClick();
    void shouldHandContainerToShader();
    void shouldTranslateFormsByTheirNames();

    void shouldBuildToast();
    void shouldShowTextsByMode_data();
    void shouldShowTextsByMode();
    void shouldShowOrHidePicture_data();
    void shouldShowOrHidePicture();
    void shouldNotProlongRunningFade();
    void shouldStartFullFadeAfterEnd();
    void shouldCentreOverParentWindow();
    void shouldCentreOverFirstScreenWithoutParent();
    void shouldShareOneToastAndRemakeIt();

private:
    void ShowEffect(const QString& step);

    // Parent for the shared toast in most calls; resetting it also destroys a toast parented to it
    // or to one of its children.
    std::unique_ptr<QWidget> m_host;
    QTemporaryDir m_dir;
};

void tst_FancyDialog::initTestCase()
{
    DropPlatformNoise();
    // The 20x10 size differs in both scale and proportions from the 48x48 icon label, so the later
    // size check can tell whether the picture was resized.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_dir.filePath(QStringLiteral("picture.png"))));
}

void tst_FancyDialog::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->setGeometry(200, 150, 800, 600);
    m_host->show();
}

void tst_FancyDialog::cleanup()
{
    // The shared toast goes with its parent, so every test starts without one.
    m_host.reset();
    // A toast shown without a parent is not destroyed with the host, so whatever is left is
    // deleted here.
    qDeleteAll(Toasts());
}

void tst_FancyDialog::shouldBuildContainerForm()
{
    CFancyContainerWidget container;
    QCOMPARE(container.objectName(), QStringLiteral("AutoShadeContainer"));
    QCOMPARE(container.windowTitle(), QStringLiteral("Form"));
    // Qt::Tool is made of several bits that it shares with other window types, so the masked value
    // is compared in full; a nonzero result alone would prove little.
    QCOMPARE(container.windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QVERIFY(!container.GetAutoShader());
    QWidget* content = container.GetUiWidget();
    QVERIFY(content);
    QCOMPARE(content->objectName(), QStringLiteral("ptr_content_widget"));
    QCOMPARE(ContentLayout(&container)->indexOf(content), 0);
    QCOMPARE(ContentLayout(&container)->contentsMargins(), QMargins());
}

// The form's own widget stays at index 0 and the host's widget follows at index 1. A replaced
// widget leaves the layout but remains a child of the container, which then deletes it.
void tst_FancyDialog::shouldKeepFormContentWidget()
{
    // Given a container with a content widget of the host's
    CFancyContainerWidget container;
    QBoxLayout* layout = ContentLayout(&container);
    auto* first = new QLabel(QStringLiteral("first"));
    container.SetContentWidget(first);
    QCOMPARE(layout->indexOf(container.GetUiWidget()), 0);
    QCOMPARE(layout->indexOf(first), 1);

    // When another one replaces it
    auto* second = new QLabel(QStringLiteral("second"));
    container.SetContentWidget(second);

    // Then the first is out of the row but kept, and the form's own widget stays
    QCOMPARE(layout->indexOf(first), -1);
    QCOMPARE(first->parentWidget(), &container);
    QCOMPARE(layout->indexOf(container.GetUiWidget()), 0);
    QCOMPARE(layout->indexOf(second), 1);
    // Null is no request to clear the row: the current widget keeps its place.
    container.SetContentWidget(nullptr);
    QCOMPARE(layout->indexOf(second), 1);
    // Setting the same widget again adds no second item.
    container.SetContentWidget(second);
    QCOMPARE(layout->count(), 2);
}

void tst_FancyDialog::shouldApplyContentMarginsTopFirst()
{
    CFancyContainerWidget container;
    // The arguments go top, left, right, bottom, while QMargins takes left, top, right, bottom.
    // Hence 1, 2, 3, 4 is expected as QMargins(2, 1, 3, 4).
    container.SetContentMargin(1, 2, 3, 4);
    QCOMPARE(ContentLayout(&container)->contentsMargins(), QMargins(2, 1, 3, 4));
    // The margins survive a change of content widget.
    container.SetContentWidget(new QLabel);
    QCOMPARE(ContentLayout(&container)->contentsMargins(), QMargins(2, 1, 3, 4));
}

void tst_FancyDialog::shouldRemoveTitleRow()
{
    CFancyContainerWidget container;
    container.resize(300, 200);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QWidget* content = container.GetUiWidget();
    // The row with the close button takes the top 24 pixels, the height of that button.
    QCOMPARE(content->y(), 24);

    container.SetCloseBtnVisible(false);
    // Layout changes are normally applied later by the event loop; activating the layout applies
    // them now, so the geometry can be read at once. The content then fills all 200 pixels.
    container.layout()->activate();

    QCOMPARE(content->y(), 0);
    QCOMPARE(content->height(), 200);
}

void tst_FancyDialog::shouldDrawCloseGlyphAndCloseOnClick()
{
    CFancyContainerWidget container;
    auto* close = container.findChild<CPushButton*>(QStringLiteral("ptr_btn_close"));
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(24, 24));
    // The label is one private-use character followed by the word, so it needs the icon font
    // checked below to draw that character.
    QCOMPARE(close->text(), QString(QChar(0xE6E7)) + QStringLiteral("Close"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    QCOMPARE(close->font().family(), CUiSingleton<CIconFontLoader>::Instance().GetIconFont().family());

    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(container.isHidden());
}

void tst_FancyDialog::shouldHandContainerToShader()
{
    // Declared before the container so that it is destroyed after it.
    CAutoShader shader;
    shader.SetShadeDuration(kFastFade);
    CFancyContainerWidget container(nullptr, &shader);
    QCOMPARE(container.GetAutoShader(), &shader);
    container.show();
    shader.StartAutoShade();
    QTRY_VERIFY_WITH_TIMEOUT(container.isHidden(), kFadeTimeout);

    // Declared after the container and so destroyed first; by then the container has been set back
    // to no shader.
    CAutoShader other;
    container.SetAutoShader(&other);
    QCOMPARE(container.GetAutoShader(), &other);
    container.SetAutoShader(nullptr);
    QVERIFY(!container.GetAutoShader());
}

void tst_FancyDialog::shouldTranslateFormsByTheirNames()
{
    // Given a translator that shows the context of each text
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));

    // When a toast builds its two forms
    CFancyDialog toast;
    // The titles were looked up during construction, so they still hold the marked text once the
    // translator is gone.
    QCoreApplication::removeTranslator(&translator);

    // Then each form's text is looked up under the form's own name
    QCOMPARE(toast.windowTitle(), QStringLiteral("AutoShadeContainer|Form"));
    // The lookup context is the form's name, not the widget's object name, which is
    // ptr_content_widget.
    QCOMPARE(toast.GetUiWidget()->windowTitle(), QStringLiteral("FancyDialogUI|Form"));
}

void tst_FancyDialog::shouldBuildToast()
{
    CFancyDialog toast;
    QCOMPARE(toast.size(), QSize(312, 112));
    QVERIFY(toast.GetAutoShader());
    // Being a child of the toast, the shader is destroyed together with it.
    QCOMPARE(toast.GetAutoShader()->parent(), &toast);
    QCOMPARE(TimeLineOf(&toast)->duration(), 4000);
    QCOMPARE(toast.GetUiWidget()->objectName(), QStringLiteral("ptr_content_widget"));
    QCOMPARE(IconLabel(&toast)->size(), QSize(48, 48));
    QVERIFY(InfoLabel(&toast)->wordWrap());
    QVERIFY(InfoLabel(&toast)->text().isEmpty());
}

// "+X" appends X, "=X" replaces with X, "?X" passes an unknown mode, "fade" lets the toast fade out, "close" clicks its close button.
void tst_FancyDialog::ShowEffect(const QString& step)
{
    if (step == QLatin1String("fade")) {
        CFancyDialog* toast = Toast();
        // Applies to a fade that is already running, since the toast was started with 4000 ms and
        // must be hidden within 2000 ms.
        toast->GetAutoShader()->SetShadeDuration(kFastFade);
        QTRY_VERIFY_WITH_TIMEOUT(toast->isHidden(), kFadeTimeout);
        // Drops the short duration again; shouldStartFullFadeAfterEnd relies on the next fade
        // lasting 4000 ms.
        toast->GetAutoShader()->SetShadeDuration(0);
    } else if (step == QLatin1String("close")) {
        QTest::mouseClick(Toast()->findChild<CPushButton*>(QStringLiteral("ptr_btn_close")), Qt::LeftButton);
        QVERIFY(Toast()->isHidden());
    } else {
        const QChar kind = step.at(0);
        // The value 2 stands for a mode that is neither append nor replace.
        const auto mode = kind == QLatin1Char('=') ? CFancyDialog::ReplaceMode
            : kind == QLatin1Char('+')             ? CFancyDialog::AppendMode
                                                   : static_cast<CFancyDialog::DisPlayMode>(2);
        // The first character only selects the mode, so "+A" passes "A" as the text.
        CFancyDialog::ShowEffect(step.mid(1), m_host.get(), QString(), mode);
        QVERIFY(Toast()->isVisible());
    }
}

// Text accumulates only over consecutive appends to a toast that is still showing. An append after
// a replace, a fade end or a close starts afresh.
void tst_FancyDialog::shouldShowTextsByMode_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("append, append") << QStringList{"+A", "+B"} << "AB";
    QTest::newRow("append, replace") << QStringList{"+A", "=B"} << "B";
    QTest::newRow("replace, append") << QStringList{"=A", "+B"} << "B";
    QTest::newRow("replace, replace") << QStringList{"=A", "=B"} << "B";
    QTest::newRow("append, append, replace, append") << QStringList{"+A", "+B", "=C", "+D"} << "D";
    // The label goes A, AB, C, D, DE: the append after the replace drops C, and the next one joins
    // D.
    QTest::newRow("append, append, replace, append, append") << QStringList{"+A", "+B", "=C", "+D", "+E"} << "DE";
    // An unknown mode clears the label and does not show its own text, so neither A nor B is left.
    QTest::newRow("unknown mode empties and keeps") << QStringList{"+A", "?B"} << "";
    QTest::newRow("unknown mode twice keeps") << QStringList{"?A", "?B"} << "";
    QTest::newRow("append across a fade end") << QStringList{"+A", "fade", "+B"} << "B";
    QTest::newRow("append across a close") << QStringList{"+A", "+B", "close", "+C"} << "C";
    QTest::newRow("replace across a close") << QStringList{"=A", "close", "=B"} << "B";
}

void tst_FancyDialog::shouldShowTextsByMode()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    for (const QString& step : std::as_const(steps))
        ShowEffect(step);
    QCOMPARE(InfoLabel(Toast())->text(), expected);
}

void tst_FancyDialog::shouldShowOrHidePicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    QTest::newRow("readable picture") << "picture.png" << true;
    QTest::newRow("missing file") << "missing.png" << false;
    QTest::newRow("no path") << QString() << false;
}

void tst_FancyDialog::shouldShowOrHidePicture()
{
    QFETCH(QString, file);
    QFETCH(bool, shown);
    // filePath would turn an empty name into the path of the directory itself, which is a
    // different case from passing no path.
    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);

    CFancyDialog::ShowEffect(QStringLiteral("text"), m_host.get(), path, CFancyDialog::ReplaceMode);

    QLabel* icon = IconLabel(Toast());
    QCOMPARE(icon->isVisible(), shown);
    // A label without a pixmap returns a null one, whose size is 0x0. The text below must appear
    // whether or not the picture loads.
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), shown ? QSize(48, 48) : QSize(0, 0));
    QCOMPARE(InfoLabel(Toast())->text(), QStringLiteral("text"));
}

void tst_FancyDialog::shouldNotProlongRunningFade()
{
    CFancyDialog::ShowEffect(QStringLiteral("A"), m_host.get(), QString(), CFancyDialog::AppendMode);
    QTimeLine* timeLine = TimeLineOf(Toast());
    // Lets part of the fade pass first, because a restart right at the beginning could not be told
    // from a fade that simply went on.
    QTRY_VERIFY(timeLine->currentTime() >= 200);
    const int before = timeLine->currentTime();

    CFancyDialog::ShowEffect(QStringLiteral("B"), m_host.get(), QString(), CFancyDialog::AppendMode);

    QCOMPARE(timeLine->state(), QTimeLine::Running);
    // A restarted time line would begin again near 0 and fall below the time noted before the
    // second call.
    QVERIFY2(timeLine->currentTime() >= before, qPrintable(QString::number(timeLine->currentTime())));
    QCOMPARE(InfoLabel(Toast())->text(), QStringLiteral("AB"));
}

void tst_FancyDialog::shouldStartFullFadeAfterEnd()
{
    ShowEffect(QStringLiteral("+A"));
    ShowEffect(QStringLiteral("fade"));
    QTimeLine* timeLine = TimeLineOf(Toast());
    QCOMPARE(timeLine->state(), QTimeLine::NotRunning);

    ShowEffect(QStringLiteral("+B"));

    QCOMPARE(timeLine->state(), QTimeLine::Running);
    QCOMPARE(timeLine->duration(), 4000);
    // Under 200 of 4000 ms shows that the time line began anew and did not resume near its end.
    QVERIFY(timeLine->currentTime() < 200);
    QCOMPARE(Toast()->windowOpacity(), 1.0);
}

void tst_FancyDialog::shouldCentreOverParentWindow()
{
    auto* inner = new QWidget(m_host.get());
    inner->setGeometry(10, 10, 50, 50);
    CFancyDialog::ShowEffect(QStringLiteral("A"), inner, QString(), CFancyDialog::AppendMode);
    QCOMPARE(Toast()->parentWidget(), inner);
    // The toast belongs to the small inner widget but is centred over the window around it. The
    // host rectangle at 200, 150 with size 800x600 has its centre at 599, 449.
    QCOMPARE(Toast()->geometry().center(), m_host->geometry().center());

    // A later call with another parent reuses the toast and centres it over that parent's window.
    QWidget other;
    other.setGeometry(40, 30, 400, 300);
    other.show();
    CFancyDialog::ShowEffect(QStringLiteral("B"), &other, QString(), CFancyDialog::AppendMode);
    // Only the position follows the new parent. Ownership stays with the first one, so the toast
    // survives when the local window is destroyed.
    QCOMPARE(Toast()->parentWidget(), inner);
    QCOMPARE(Toast()->geometry().center(), other.geometry().center());
}

void tst_FancyDialog::shouldCentreOverFirstScreenWithoutParent()
{
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, QString(), CFancyDialog::AppendMode);
    // With no parent the first screen's area is used; the centre of this rectangle is 959, 519.
    QCOMPARE(Toast()->geometry().center(), QRect(0, 0, 1920, 1040).center());
}

void tst_FancyDialog::shouldShareOneToastAndRemakeIt()
{
    CFancyDialog::ShowEffect(QStringLiteral("A"), m_host.get(), QString(), CFancyDialog::AppendMode);
    // The guarded pointer turns null when the toast is deleted, which is how the test sees that it
    // went with the host.
    QPointer<CFancyDialog> first = Toast();
    QVERIFY(first);
    CFancyDialog::ShowEffect(QStringLiteral("B"), m_host.get(), QString(), CFancyDialog::AppendMode);
    QCOMPARE(Toasts().size(), 1);
    QCOMPARE(Toast(), first.data());

    m_host.reset();
    QVERIFY(!first);
    QWidget parent;
    parent.show();
    // The earlier toast is gone, so this call has to build a new one under the new parent. Its
    // label shows C alone, with nothing carried over from A and B.
    CFancyDialog::ShowEffect(QStringLiteral("C"), &parent, QString(), CFancyDialog::AppendMode);
    QCOMPARE(Toasts().size(), 1);
    QCOMPARE(Toast()->parentWidget(), &parent);
    QCOMPARE(InfoLabel(Toast())->text(), QStringLiteral("C"));
}

// The moc output is included below because the Q_OBJECT class is defined in a source file; without
// it the class's meta-object code would be missing when linking.
QTEST_MAIN(tst_FancyDialog)
#include "tst_FancyDialog.moc"
