/*
 * Checks what a CSplashScreen paints over its picture and how it behaves as a window. The painting
 * tests grab the widget into an image without showing it, then compare single pixels or the
 * bounding box of the text with positions computed from the font's metrics. They depend on the
 * white background: the expected line colours are blended with it, and text is told from lines by
 * its neutral grey. The remaining tests cover clicks, parentage, window flags and size.
 */
#include "controls/SplashScreen.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kWidth = 400;
// The splash screen's own picture height: its message sits in the gap of the lines.
constexpr int kDesignedHeight = 352;
constexpr int kMessageTop = 332;
constexpr int kGap = 10;
const QColor kBackground(Qt::white);
// Listed from the top line to the bottom one. No entry has three equal channels, and none has
// after blending with white either, so TextInk does not take a line for text.
const QColor kLineColors[] = {QColor(42, 45, 46), QColor(34, 37, 38), QColor(28, 30, 32), QColor(21, 22, 23)};

QPixmap Background(int height)
{
    QPixmap pixmap(kWidth, height);
    pixmap.fill(kBackground);
    return pixmap;
}

QFont MessageFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(13);
    return font;
}

QImage Grab(QWidget* widget)
{
    // RGB32 has no alpha channel, so pixels compare by colour alone and two grabs can be compared
    // as whole images.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A separator line is half a pixel thick: it covers its row half, over the picture.
QColor OverBackground(const QColor& line)
{
    // Equal parts of line and picture: for the first line's red, (42 + 255) / 2 gives 148.
    return QColor((line.red() + kBackground.red()) / 2, (line.green() + kBackground.green()) / 2,
                  (line.blue() + kBackground.blue()) / 2);
}

bool Near(const QColor& actual, const QColor& expected)
{
    // Two steps per channel leave room for rounding in the blend.
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
        && qAbs(actual.blue() - expected.blue()) <= 2;
}

// The box around the message's ink: the text is neutral grey, the separator lines are not.
QRect TextInk(const QImage& image)
{
    // Starts as a null rectangle; uniting it with the first ink pixel yields just that pixel.
    // Without any ink it stays empty, which callers must check.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != kBackground && c.red() == c.green() && c.green() == c.blue())
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class tst_SplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldDrawFourLinesWithGapForMessage_data();
    void shouldDrawFourLinesWithGapForMessage();
    void shouldDrawMessageAtFixedTop_data();
    void shouldDrawMessageAtFixedTop();
    void shouldNotPaintShowMessageText();
    void shouldStayShownWhenClicked();
    void shouldKeepParentAndFlags();
};

void tst_SplashScreen::initTestCase()
{
    DropPlatformNoise();
}

void tst_SplashScreen::shouldDrawFourLinesWithGapForMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("height");
    QTest::newRow("empty message") << QString() << kDesignedHeight;
    QTest::newRow("message") << QStringLiteral("Loading the device list") << kDesignedHeight;
    QTest::newRow("taller picture") << QStringLiteral("Starting") << 500;
}

void tst_SplashScreen::shouldDrawFourLinesWithGapForMessage()
{
    QFETCH(QString, message);
    QFETCH(int, height);
    CSplashScreen splash(Background(height));
    splash.SetMessageInfo(message, Qt::AlignLeft, Qt::red);

    const QImage image = Grab(&splash);
    const int textWidth = QFontMetrics(MessageFont()).horizontalAdvance(message);
    // Half of the 10-pixel gap lies on each side of the centred text. An empty message still
    // leaves a gap: its width is 0, so the gap runs from 195 to 205.
    const int gapStart = (kWidth - textWidth - kGap) / 2;
    const int gapEnd = (kWidth + kGap + textWidth) / 2;
    for (int i = 0; i < 4; ++i) {
        // The lines hang from the bottom edge, four rows apart: 332, 336, 340 and 344 at the
        // designed height, but from 480 on at height 500.
        const int y = height - 20 + 4 * i;
        const QColor expected = OverBackground(kLineColors[i]);
        for (int x : {1, gapStart - 2, gapEnd + 2, kWidth - 2})
            QVERIFY2(Near(image.pixelColor(x, y), expected), qPrintable(QStringLiteral("line %1 at x %2").arg(i).arg(x)));
        // the gap, and the rows between the lines, stay clear
        QCOMPARE(image.pixelColor(gapStart + 2, y), kBackground);
        QCOMPARE(image.pixelColor(gapEnd - 2, y), kBackground);
        QCOMPARE(image.pixelColor(1, y + 2), kBackground);
    }
}

void tst_SplashScreen::shouldDrawMessageAtFixedTop_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("designed height, in the gap of the lines") << kDesignedHeight;
    QTest::newRow("taller picture") << 500;
    QTest::newRow("much taller picture") << 800;
}

void tst_SplashScreen::shouldDrawMessageAtFixedTop()
{
    QFETCH(int, height);
    const QString message = QStringLiteral("Loading the device list");
    CSplashScreen splash(Background(height));
    // The colour passed is red, yet TextInk counts neutral pixels, so red text would fail as no
    // message at all.
    splash.SetMessageInfo(message, Qt::AlignLeft, Qt::red);

    // The message's grey ink starts at row 332 whatever the height, centred across, and lies
    // within the gap of the lines
    const QFontMetrics metrics(MessageFont());
    const int textWidth = metrics.horizontalAdvance(message);
    const QRect box((kWidth - textWidth) / 2, kMessageTop, textWidth + kGap, metrics.height());
    const QRect ink = TextInk(Grab(&splash));
    // Comes before the position checks, because an empty box has no meaningful edges.
    QVERIFY2(!ink.isEmpty(), "no grey message drawn");
    QVERIFY(box.contains(ink));
    // The box alone would also accept ink low in the text row; this demands that it begins in the
    // upper half.
    QVERIFY(ink.top() < kMessageTop + metrics.height() / 2);
    QVERIFY(ink.left() > (kWidth - textWidth - kGap) / 2);
    QVERIFY(ink.right() < (kWidth + kGap + textWidth) / 2);
}

void tst_SplashScreen::shouldNotPaintShowMessageText()
{
    CSplashScreen splash(Background(kDesignedHeight));
    const QImage before = Grab(&splash);
    splash.showMessage(QStringLiteral("Hidden message"), Qt::AlignTop | Qt::AlignLeft, Qt::black);
    QCOMPARE(Grab(&splash), before);
}

void tst_SplashScreen::shouldStayShownWhenClicked()
{
    CSplashScreen splash(Background(kDesignedHeight));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // A plain QSplashScreen hides itself on a mouse press, so this holds only if the subclass
    // changes that.
    QTest::mouseClick(&splash, Qt::LeftButton);
    QVERIFY(splash.isVisible());
}

void tst_SplashScreen::shouldKeepParentAndFlags()
{
    QWidget parent;
    // Covers the constructors with and without the trailing factor; 1.5 must leave the size at 400
    // x 100. Both splash screens belong to the parent, which deletes them when it goes out of
    // scope.
    for (CSplashScreen* splash : {new CSplashScreen(&parent, Background(100), Qt::WindowStaysOnTopHint),
                                  new CSplashScreen(&parent, Background(100), Qt::WindowStaysOnTopHint, 1.5)}) {
        QCOMPARE(splash->parentWidget(), &parent);
        QCOMPARE(splash->windowType(), Qt::SplashScreen);
        QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(splash->size(), QSize(kWidth, 100));
    }
    QCOMPARE(parent.findChildren<CSplashScreen*>().size(), 2);
}

QTEST_MAIN(tst_SplashScreen)
#include "tst_SplashScreen.moc"
