#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "controls/IconFontLoader.h"

#include <QtGui/QRawFont>
#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>

using namespace TalvoGUIToolkit;

namespace {

constexpr char kIconFontPath[] = ":/Brisel/Public/Images/Brisel.ttf";
// Set for a child run of this program that looks at the loader without the host's resources.
constexpr char kNoResourcesVariable[] = "TALVO_ICON_FONT_WITHOUT_RESOURCES";
const QChar kPlayGlyph(0x25B6);

CIconFontLoader& Loader()
{
    return CUiSingleton<CIconFontLoader>::Instance();
}

// Counts the style changes a widget receives.
class StyleChangeCounter : public QObject
{
public:
    explicit StyleChangeCounter(QWidget* widget)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

enum class ButtonKind { Push, Tool };

// Text and tool tip of a button after SetIcon, through the overload of its class.
struct IconButton
{
    explicit IconButton(ButtonKind kind)
        : button(kind == ButtonKind::Push ? static_cast<QAbstractButton*>(new CPushButton(&window))
                                          : new CToolButton(&window))
        , kind(kind)
    {
    }
    void SetIcon(const QChar& glyph, const QString& text, bool onlyIcon)
    {
        if (kind == ButtonKind::Push)
            Loader().SetIcon(static_cast<CPushButton*>(button), glyph, text, onlyIcon);
        else
            Loader().SetIcon(static_cast<CToolButton*>(button), glyph, text, onlyIcon);
    }
    QWidget window;
    QAbstractButton* button;
    ButtonKind kind;
};

} // namespace

Q_DECLARE_METATYPE(ButtonKind)

class TestIconFontLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void shouldLoadTheHostIconFontAsAFamilyAlone();
    void shouldFallBackToSegoeUiWithoutTheFontResource();
    void shouldShowTheGlyphAloneOnALabel();
    void shouldShowTheGlyphAndCaptionOnAButton_data();
    void shouldShowTheGlyphAndCaptionOnAButton();
    void shouldLeaveStylesAloneWhenTheHostHasNoIconFontStyle();
    void shouldSetTheStoredStyleOnlyWhereItDiffers();
    void shouldStopSettingStylesAfterTheStyleIsCleared();
    void shouldIgnoreNullWidgets();
};

void TestIconFontLoader::cleanup()
{
    Loader().SetStyle(nullptr);
}

void TestIconFontLoader::shouldLoadTheHostIconFontAsAFamilyAlone()
{
    // Given the family of the font file the host compiled in.
    QFile file(QString::fromLatin1(kIconFontPath));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString family = QRawFont(file.readAll(), 12).familyName();
    QVERIFY(!family.isEmpty());

    // Then the icon font is that family, with nothing else of its own.
    const QFont font = Loader().GetIconFont();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.resolve(), uint(QFont::FamilyResolved));

    // And a label given an icon keeps the size its parent gives it.
    QWidget parent;
    QFont parentFont = parent.font();
    parentFont.setPixelSize(30);
    parentFont.setBold(true);
    parent.setFont(parentFont);
    auto* label = new CLabel(&parent);
    Loader().SetIcon(label, kPlayGlyph, QStringLiteral("Play"));
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pixelSize(), 30);
    QVERIFY(label->font().bold());
}

void TestIconFontLoader::shouldFallBackToSegoeUiWithoutTheFontResource()
{
    // Given this program run again with the host's resources unregistered before first use (and a
    // runtime folder, so that Qt has nothing to say about a missing one).
    const QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kNoResourcesVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // Then its icon font is "Segoe UI" at 14 pixels, without a word.
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({"Segoe UI", "14"}));
}

void TestIconFontLoader::shouldShowTheGlyphAloneOnALabel()
{
    // Given a label with a text and a punctuation of its own.
    CLabel label;
    label.SetText(QStringLiteral("Name"));
    label.SetPunctuation(QStringLiteral(":"));

    // When it is given an icon.
    Loader().SetIcon(&label, kPlayGlyph, QStringLiteral("Play"));

    // Then it shows the glyph alone in the icon font, with the tip.
    QCOMPARE(label.text(), QString(kPlayGlyph));
    QCOMPARE(label.toolTip(), QStringLiteral("Play"));
    QCOMPARE(label.font().family(), Loader().GetIconFont().family());
}

void TestIconFontLoader::shouldShowTheGlyphAndCaptionOnAButton_data()
{
    QTest::addColumn<ButtonKind>("kind");
    QTest::addColumn<bool>("onlyIcon");
    QTest::addColumn<QString>("expectedText");
    const QString glyph(kPlayGlyph);
    QTest::newRow("CPushButton, glyph and caption") << ButtonKind::Push << false << glyph + "Play";
    QTest::newRow("CPushButton, glyph only") << ButtonKind::Push << true << glyph;
    QTest::newRow("CToolButton, glyph and caption") << ButtonKind::Tool << false << glyph + "Play";
    QTest::newRow("CToolButton, glyph only") << ButtonKind::Tool << true << glyph;
}

void TestIconFontLoader::shouldShowTheGlyphAndCaptionOnAButton()
{
    QFETCH(ButtonKind, kind);
    QFETCH(bool, onlyIcon);
    QFETCH(QString, expectedText);

    // Given a button.
    IconButton host(kind);

    // When it is given an icon with the caption "Play".
    host.SetIcon(kPlayGlyph, QStringLiteral("Play"), onlyIcon);

    // Then its text is the glyph, directly followed by the caption unless the glyph stands
    // alone, and its tool tip the caption in both cases.
    QCOMPARE(host.button->text(), expectedText);
    QCOMPARE(host.button->toolTip(), QStringLiteral("Play"));
    QCOMPARE(host.button->font().family(), Loader().GetIconFont().family());
}

void TestIconFontLoader::shouldLeaveStylesAloneWhenTheHostHasNoIconFontStyle()
{
    // Given no "CTalvoIconFontStyle" registered and none set, a label using the application's style.
    CLabel label;
    StyleChangeCounter styleChanges(&label);

    // When it is given an icon.
    Loader().SetIcon(&label, kPlayGlyph, QStringLiteral("Play"));

    // Then its style is untouched.
    QCOMPARE(label.style(), QApplication::style());
    QCOMPARE(styleChanges.count, 0);
}

void TestIconFontLoader::shouldSetTheStoredStyleOnlyWhereItDiffers()
{
    // Given a stored style, and a button and a label using the application's style.
    QProxyStyle style;
    Loader().SetStyle(&style);
    IconButton host(ButtonKind::Push);
    auto* label = new CLabel(&host.window);
    StyleChangeCounter buttonStyleChanges(host.button);
    StyleChangeCounter labelStyleChanges(label);

    // When each is given an icon twice.
    host.SetIcon(kPlayGlyph, QStringLiteral("Play"), true);
    host.SetIcon(kPlayGlyph, QStringLiteral("Pause"), true);
    Loader().SetIcon(label, kPlayGlyph, QStringLiteral("Play"));
    Loader().SetIcon(label, kPlayGlyph, QStringLiteral("Pause"));

    // Then each got the style once, and the later calls still set text and tip.
    QCOMPARE(host.button->style(), &style);
    QCOMPARE(label->style(), &style);
    QCOMPARE(buttonStyleChanges.count, 1);
    QCOMPARE(labelStyleChanges.count, 1);
    QCOMPARE(host.button->toolTip(), QStringLiteral("Pause"));
    QCOMPARE(label->toolTip(), QStringLiteral("Pause"));
}

void TestIconFontLoader::shouldStopSettingStylesAfterTheStyleIsCleared()
{
    // Given a label that got a stored style.
    QProxyStyle style;
    QWidget window;
    auto* styled = new CLabel(&window);
    auto* fresh = new CLabel(&window);
    Loader().SetStyle(&style);
    Loader().SetIcon(styled, kPlayGlyph, QStringLiteral("Play"));
    QCOMPARE(styled->style(), &style);

    // When the style is cleared and both labels are given icons.
    Loader().SetStyle(nullptr);
    StyleChangeCounter styledChanges(styled);
    StyleChangeCounter freshChanges(fresh);
    Loader().SetIcon(styled, kPlayGlyph, QStringLiteral("Pause"));
    Loader().SetIcon(fresh, kPlayGlyph, QStringLiteral("Pause"));

    // Then the style already set stays and no style is set any more; the icons still are.
    QCOMPARE(styled->style(), &style);
    QCOMPARE(fresh->style(), QApplication::style());
    QCOMPARE(styledChanges.count, 0);
    QCOMPARE(freshChanges.count, 0);
    QCOMPARE(fresh->text(), QString(kPlayGlyph));
}

void TestIconFontLoader::shouldIgnoreNullWidgets()
{
    QProxyStyle style;
    Loader().SetStyle(&style);
    Loader().SetIcon(static_cast<CLabel*>(nullptr), kPlayGlyph, QStringLiteral("Play"));
    Loader().SetIcon(static_cast<CPushButton*>(nullptr), kPlayGlyph, QStringLiteral("Play"), false);
    Loader().SetIcon(static_cast<CToolButton*>(nullptr), kPlayGlyph, QStringLiteral("Play"), false);
}

// The child run: prints the icon font's family and pixel size as the loader builds it when the
// host's resources are gone.
static int PrintIconFontWithoutResources()
{
    Q_CLEANUP_RESOURCE(resources);
    const QFont font = Loader().GetIconFont();
    QTextStream(stdout) << font.family() << '\n' << font.pixelSize() << '\n';
    return 0;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kNoResourcesVariable))
        return PrintIconFontWithoutResources();
    TestIconFontLoader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_IconFontLoader.moc"
