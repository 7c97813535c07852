#include "controls/LabelTextAdaptive.h"
#include "controls/LabelTextAdaptiveWithMaxWidth.h"

#include "PlatformNoise.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(Qt::AlignmentFlag)
Q_DECLARE_METATYPE(QTextOption::WrapMode)

namespace {

constexpr int kHorizontalMargin = 10;
constexpr int kVerticalMargin = 11;
constexpr int kMaxLines = 10;
const QString kWord = QStringLiteral("Camera");

int LineHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.height() + 2 * metrics.leading();
}

QString Join(int count, QChar separator)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << kWord;
    return words.join(separator);
}

// Words that wrap one per line when the label is WidthForOneWord() wide.
QString Words(int count)
{
    return Join(count, QLatin1Char(' '));
}

// One word per line at any width: a line separator forces the break.
QString Lines(int count)
{
    return Join(count, QChar::LineSeparator);
}

int WidthForOneWord(const QFont& font)
{
    // Two words and a space cannot fit; one word can.
    return QFontMetrics(font).horizontalAdvance(kWord) + 2 * kHorizontalMargin + 4;
}

// The bounds of the ink in the label's picture, within area when one is given; null when nothing is drawn.
QRect Ink(QWidget& label, const QRect& area = QRect())
{
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(0, 0);
    const QRect scanned = area.isNull() ? image.rect() : area.intersected(image.rect());
    QRect ink;
    for (int y = scanned.top(); y <= scanned.bottom(); ++y) {
        for (int x = scanned.left(); x <= scanned.right(); ++x) {
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

std::unique_ptr<CLabelTextAdaptive> MakeLabel(int width)
{
    auto label = std::make_unique<CLabelTextAdaptive>();
    label->setAutoFillBackground(true);
    label->resize(width, 10);
    return label;
}

} // namespace

class tst_LabelTextAdaptive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldFitHeightToWrappedLines_data();
    void shouldFitHeightToWrappedLines();
    void shouldElideLastShownLine();
    void shouldCountLinesOfLongTextAsOfShortOne_data();
    void shouldCountLinesOfLongTextAsOfShortOne();
    void shouldMeasureAndPaintInFontOfSetFont();
    void shouldApplySettersAtNextSetText();
    void shouldFollowWidthOnResize();
    void shouldAlignLines_data();
    void shouldAlignLines();
    void shouldCentreSingleLineVertically();

    void shouldSizeWidthToTextUpToMaximum_data();
    void shouldSizeWidthToTextUpToMaximum();
};

void tst_LabelTextAdaptive::initTestCase()
{
    DropPlatformNoise();
}

void tst_LabelTextAdaptive::shouldFitHeightToWrappedLines_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("lines");

    QTest::newRow("empty text is one line") << 0 << 1;
    QTest::newRow("one word") << 1 << 1;
    QTest::newRow("three lines") << 3 << 3;
    QTest::newRow("ten lines") << 10 << 10;
    QTest::newRow("fourteen lines cut to ten") << 14 << 10;
}

void tst_LabelTextAdaptive::shouldFitHeightToWrappedLines()
{
    QFETCH(int, words);
    QFETCH(int, lines);

    auto label = MakeLabel(WidthForOneWord(QFont()));
    label->SetText(Words(words));

    QCOMPARE(label->GetLineCount(), lines);
    QCOMPARE(label->height(), lines * LineHeight(label->font()) + 2 * kVerticalMargin);
    QCOMPARE(label->GetLabelHight(), label->height());
    QCOMPARE(label->minimumHeight(), label->maximumHeight());
    QVERIFY(label->isVisible());
    QVERIFY(!label->testAttribute(Qt::WA_DontShowOnScreen));
}

void tst_LabelTextAdaptive::shouldElideLastShownLine()
{
    // Given ten words and fourteen words at one word per line
    const int width = WidthForOneWord(QFont());
    auto exact = MakeLabel(width);
    exact->SetText(Words(kMaxLines));
    auto longer = MakeLabel(width);
    longer->SetText(Words(kMaxLines + 4));
    QCOMPARE(longer->height(), exact->height());

    // Then the nine full lines look alike and only the tenth differs: it ends in an ellipsis
    const QImage exactShot = exact->grab().toImage();
    const QImage longerShot = longer->grab().toImage();
    const int lineHeight = LineHeight(QFont());
    const int lastTop = kVerticalMargin + (kMaxLines - 1) * lineHeight;
    QCOMPARE(longerShot.copy(0, 0, width, lastTop), exactShot.copy(0, 0, width, lastTop));
    QVERIFY(longerShot.copy(0, lastTop, width, lineHeight) != exactShot.copy(0, lastTop, width, lineHeight));

    // and the elided tenth line keeps inside the label
    const QRect lastInk = Ink(*longer, QRect(0, lastTop, width, lineHeight));
    QVERIFY(!lastInk.isNull());
    QVERIFY(lastInk.right() < width - kHorizontalMargin + 2);
}

void tst_LabelTextAdaptive::shouldCountLinesOfLongTextAsOfShortOne_data()
{
    QTest::addColumn<QTextOption::WrapMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    const QString longLine(3000, QLatin1Char('x'));
    const QString three = QStringList{longLine, longLine, longLine}.join(QChar::LineSeparator);
    QTest::newRow("three long lines, no wrap") << QTextOption::NoWrap << three << 3;
    QTest::newRow("one long line, no wrap") << QTextOption::NoWrap << longLine << 1;
    QTest::newRow("long line wrapped anywhere") << QTextOption::WrapAnywhere << longLine << kMaxLines;
    QTest::newRow("long line, then a short one, manual wrap")
        << QTextOption::ManualWrap << longLine + QChar(QChar::LineSeparator) + kWord << 2;
    QTest::newRow("many words") << QTextOption::WrapAtWordBoundaryOrAnywhere << Words(2000) << kMaxLines;
}

void tst_LabelTextAdaptive::shouldCountLinesOfLongTextAsOfShortOne()
{
    QFETCH(QTextOption::WrapMode, mode);
    QFETCH(QString, text);
    QFETCH(int, lines);

    auto label = MakeLabel(200);
    label->SetWrapMode(mode);
    label->SetText(text);

    QCOMPARE(label->GetLineCount(), lines);
    QCOMPARE(label->height(), lines * LineHeight(label->font()) + 2 * kVerticalMargin);
    // Every line shown holds ink; the last one is elided to the width (full lines are not).
    const QRect ink = Ink(*label);
    const int lastTop = kVerticalMargin + (lines - 1) * LineHeight(label->font());
    QVERIFY(ink.bottom() >= lastTop);
    const QRect lastInk = Ink(*label, QRect(0, lastTop, 200, LineHeight(label->font())));
    QVERIFY(!lastInk.isNull());
    QVERIFY(lastInk.right() < 200 - kHorizontalMargin + 2);
}

void tst_LabelTextAdaptive::shouldMeasureAndPaintInFontOfSetFont()
{
    // Given a label whose font comes from SetFont
    QFont big;
    big.setPixelSize(30);
    big.setFamily(QStringLiteral("DejaVu Serif"));
    auto label = MakeLabel(400);
    label->SetFont(big);
    QCOMPARE(label->property("font_family").toString(), big.family());
    QCOMPARE(label->property("font_size").toInt(), 30);
    QCOMPARE(label->font().pixelSize(), QFont().pixelSize());

    // When a text is set later, then its line is as high as that font's, not the widget's
    label->SetText(QStringLiteral("Gate"));
    QFont shown = label->font();
    shown.setFamily(big.family());
    shown.setPixelSize(30);
    QCOMPARE(label->height(), LineHeight(shown) + 2 * kVerticalMargin);
    // and the ink is that of the big font
    QVERIFY(Ink(*label).height() > QFontMetrics(QFont()).height());
}

void tst_LabelTextAdaptive::shouldApplySettersAtNextSetText()
{
    auto label = MakeLabel(WidthForOneWord(QFont()));
    label->SetText(Words(5));
    QCOMPARE(label->GetLineCount(), 5);

    label->SetMaxLineCount(2);
    label->SetVerticalMargin(3);
    QCOMPARE(label->GetLineCount(), 5);

    label->SetText(Words(5));
    QCOMPARE(label->GetLineCount(), 2);
    QCOMPARE(label->height(), 2 * LineHeight(label->font()) + 2 * 3);
}

void tst_LabelTextAdaptive::shouldFollowWidthOnResize()
{
    // Given a label in a layout that gives it the width for one word per line
    const int oneWord = WidthForOneWord(QFont());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new CLabelTextAdaptive(&window);
    layout->addWidget(label);
    layout->addStretch();
    window.resize(oneWord, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    label->SetText(Words(4));
    QCOMPARE(label->GetLineCount(), 4);

    // When the window widens, then the lines and the height follow
    window.resize(1000, 600);
    QTRY_COMPARE(label->GetLineCount(), 1);
    QCOMPARE(label->height(), LineHeight(label->font()) + 2 * kVerticalMargin);
}

void tst_LabelTextAdaptive::shouldAlignLines_data()
{
    QTest::addColumn<Qt::AlignmentFlag>("alignment");
    QTest::addColumn<int>("words");

    for (int words : {1, 3}) {
        const QByteArray lines = words == 1 ? "one line" : "three lines";
        QTest::addRow("left, %s", lines.constData()) << Qt::AlignLeft << words;
        QTest::addRow("right, %s", lines.constData()) << Qt::AlignRight << words;
        QTest::addRow("centre, %s", lines.constData()) << Qt::AlignHCenter << words;
        QTest::addRow("left and vertical centre, %s", lines.constData())
            << Qt::AlignmentFlag(int(Qt::AlignLeft | Qt::AlignVCenter)) << words;
    }
}

void tst_LabelTextAdaptive::shouldAlignLines()
{
    QFETCH(Qt::AlignmentFlag, alignment);
    QFETCH(int, words);

    // One word per line, in a label much wider than the word's own line width
    const int width = 300;
    auto label = MakeLabel(width);
    label->SetTextHorizontalAlignment(alignment);
    label->SetText(Lines(words));
    QCOMPARE(label->GetLineCount(), words);

    const QRect ink = Ink(*label);
    const int wordWidth = QFontMetrics(QFont()).horizontalAdvance(kWord);
    // Side bearings and anti-aliasing move the ink by a pixel or two.
    constexpr int kSlack = 3;
    switch (int(alignment)) {
    case Qt::AlignLeft:
        QVERIFY2(qAbs(ink.left() - kHorizontalMargin) <= kSlack, qPrintable(QString::number(ink.left())));
        break;
    case Qt::AlignRight:
        QVERIFY2(qAbs(ink.right() + 1 - (width - kHorizontalMargin)) <= kSlack, qPrintable(QString::number(ink.right())));
        break;
    case Qt::AlignHCenter:
        QVERIFY2(qAbs(ink.left() - (width - wordWidth) / 2) <= kSlack, qPrintable(QString::number(ink.left())));
        break;
    default:
        QVERIFY2(ink.isNull(), "a combined alignment draws nothing");
        return;
    }
    // Every line is drawn: the ink reaches into the last line.
    const int lineHeight = LineHeight(QFont());
    QVERIFY(ink.bottom() >= kVerticalMargin + (words - 1) * lineHeight);
    QVERIFY(ink.bottom() < label->height() - kVerticalMargin + 2);
}

void tst_LabelTextAdaptive::shouldCentreSingleLineVertically()
{
    // The one line of a single-line label is the elided last line, centred in its line height.
    auto label = MakeLabel(300);
    label->SetText(QStringLiteral("HHHH"));
    const QRect ink = Ink(*label);
    const QFontMetrics metrics{QFont()};
    const int top = metrics.leading() + kVerticalMargin;
    const int lineHeight = LineHeight(QFont());
    // Capital letters stand on the baseline of a text box centred in the line.
    const int baseline = top + (lineHeight - metrics.height()) / 2 + metrics.ascent();
    QVERIFY2(qAbs(ink.bottom() + 1 - baseline) <= 1, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.top() >= top);
}

void tst_LabelTextAdaptive::shouldSizeWidthToTextUpToMaximum_data()
{
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("wraps");

    QTest::newRow("narrow text, no maximum") << 0 << 2 << false;
    QTest::newRow("narrow text within maximum") << 200 << 1 << false;
    QTest::newRow("wide text, no maximum") << 0 << 20 << false;
    QTest::newRow("wide text stops at maximum and wraps") << 200 << 20 << true;
}

void tst_LabelTextAdaptive::shouldSizeWidthToTextUpToMaximum()
{
    QFETCH(int, maxWidth);
    QFETCH(int, words);
    QFETCH(bool, wraps);

    CLabelTextAdaptiveWithMaxWidth label;
    label.SetMaxWidth(maxWidth);
    const QString text = Words(words);
    label.SetText(text);

    const int needed = QFontMetrics(label.font()).horizontalAdvance(text) + 2 * kHorizontalMargin;
    QCOMPARE(label.width(), wraps ? maxWidth : needed);
    QCOMPARE(label.minimumWidth(), label.maximumWidth());
    QCOMPARE(label.GetLineCount() > 1, wraps);
    QCOMPARE(label.height(), label.GetLineCount() * LineHeight(label.font()) + 2 * kVerticalMargin);
}

QTEST_MAIN(tst_LabelTextAdaptive)
#include "tst_LabelTextAdaptive.moc"
