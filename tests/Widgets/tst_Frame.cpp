/*
 * Hands a text, a font, a pixel width and a line limit to CFrame::ConvertToSpecialString, which
 * rewrites the text in place with newlines where it breaks. The tests split the result at those
 * newlines and check the pieces, from short table rows to texts of 100000 characters and a
 * proportional font. The fixed-pitch expectations rest on the font really being fixed-pitch, which
 * initTestCase checks before the other tests run.
 */
#include "Widgets/Frame.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>

#include <climits>

using namespace TalvoGUIToolkit;

namespace {

// A fixed-pitch font, so a width of n characters is n advances wide whatever the glyphs.
QFont MonoFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // A pixel size, unlike a point size, does not depend on the screen's resolution.
    font.setPixelSize(14);
    return font;
}

} // namespace

class tst_Frame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void convertShouldWrapBetweenCharacters_data();
    void convertShouldWrapBetweenCharacters();
    void convertShouldTakeLongTextsAtNoWidth_data();
    void convertShouldTakeLongTextsAtNoWidth();
    void convertShouldKeepProportionalLinesWithinWidth();
};

void tst_Frame::initTestCase()
{
    // QFontInfo describes the font Qt really matched, while QFont holds only the request, so a
    // proportional substitute is caught here. A failure in initTestCase keeps the other tests from
    // running.
    QVERIFY(QFontInfo(MonoFont()).fixedPitch());
}

void tst_Frame::convertShouldWrapBetweenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthInChars");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QStringList>("lines");

    const QFontMetrics metrics(MonoFont());
    const int fourChars = metrics.horizontalAdvance(QStringLiteral("abcd"));
    // Where the ellipsis cuts depends on the font, so the expectation is computed with the same
    // metrics. It takes the whole unbroken remainder: with a limit of 2, "efghij" is cut to the
    // width of four characters.
    const auto elided = [&](const QString& rest) { return metrics.elidedText(rest, Qt::ElideRight, fourChars); };

    // Splitting an empty string gives one empty piece, not an empty list.
    QTest::newRow("empty") << QString() << 4 << 0 << QStringList {QString()};
    QTest::newRow("fits exactly") << QStringLiteral("abcd") << 4 << 0 << QStringList {QStringLiteral("abcd")};
    QTest::newRow("three lines, no limit") << QStringLiteral("abcdefghij") << 4 << 0
                                           << QStringList {QStringLiteral("abcd"), QStringLiteral("efgh"), QStringLiteral("ij")};
    QTest::newRow("breaks inside words") << QStringLiteral("ab cdef") << 4 << 0
                                         << QStringList {QStringLiteral("ab c"), QStringLiteral("def")};
    QTest::newRow("limit of three keeps three lines") << QStringLiteral("abcdefghij") << 4 << 3
                                                      << QStringList {QStringLiteral("abcd"), QStringLiteral("efgh"), QStringLiteral("ij")};
    QTest::newRow("limit of two elides the second") << QStringLiteral("abcdefghij") << 4 << 2
                                                    << QStringList {QStringLiteral("abcd"), elided(QStringLiteral("efghij"))};
    QTest::newRow("limit of one elides everything") << QStringLiteral("abcdefghij") << 4 << 1
                                                    << QStringList {elided(QStringLiteral("abcdefghij"))};
    QTest::newRow("negative limit never elides") << QStringLiteral("abcdefghij") << 4 << -1
                                                 << QStringList {QStringLiteral("abcd"), QStringLiteral("efgh"), QStringLiteral("ij")};
    // The test turns zero characters into a width of 1 pixel, so nothing fits, yet each line still
    // takes one character.
    QTest::newRow("narrower than one character: one per line")
        << QStringLiteral("abc") << 0 << 0 << QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("narrower than one character, limit of two")
        << QStringLiteral("abc") << 0 << 2 << QStringList {QStringLiteral("a"), metrics.elidedText(QStringLiteral("bc"), Qt::ElideRight, 1)};
    // U+1F600 takes two UTF-16 units, so the text has size 4 but three lines; a break between the
    // units would leave two invalid halves.
    QTest::newRow("a character outside the BMP stays whole")
        << QString::fromUcs4(U"a\U0001F600b") << 0 << 0
        << QStringList {QStringLiteral("a"), QString::fromUcs4(U"\U0001F600"), QStringLiteral("b")};
}

void tst_Frame::convertShouldWrapBetweenCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, widthInChars);
    QFETCH(int, maxLines);
    QFETCH(QStringList, lines);

    const QFont font = MonoFont();
    // With a fixed pitch, 4 gives the width of "xxxx", which is also that of "abcd".
    const int width = widthInChars > 0 ? QFontMetrics(font).horizontalAdvance(QString(widthInChars, QLatin1Char('x'))) : 1;

    CFrame::ConvertToSpecialString(text, font, width, maxLines);

    QCOMPARE(text.split(QLatin1Char('\n')), lines);
}

void tst_Frame::convertShouldTakeLongTextsAtNoWidth_data()
{
    QTest::addColumn<int>("width");

    QTest::newRow("no width") << 0;
    QTest::newRow("negative width") << -50;
    // INT_MIN has no positive counterpart in int, so negating it would overflow.
    QTest::newRow("most negative width") << INT_MIN;
}

void tst_Frame::convertShouldTakeLongTextsAtNoWidth()
{
    QFETCH(int, width);

    // A long text where no character fits: one line per character, in one pass
    QString text(100000, QLatin1Char('x'));
    CFrame::ConvertToSpecialString(text, MonoFont(), width, 0);
    QCOMPARE(text.count(QLatin1Char('\n')), 99999);

    QString limited(100000, QLatin1Char('x'));
    CFrame::ConvertToSpecialString(limited, MonoFont(), width, 3);
    QCOMPARE(limited.split(QLatin1Char('\n')).size(), 3);
}

void tst_Frame::convertShouldKeepProportionalLinesWithinWidth()
{
    // Given a long text in a proportional font and a width of about a dozen characters
    const QFont font(QStringLiteral("DejaVu Sans"), 11);
    const QFontMetrics metrics(font);
    const QString original = QStringLiteral("Recording schedule of channel 12, camera at the north gate, weekdays only");
    const int width = metrics.horizontalAdvance(QStringLiteral("Recording sc"));

    QString text = original;
    CFrame::ConvertToSpecialString(text, font, width, 0);

    // Then no character is lost, and every line is as full as the width allows
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    // Joining with nothing restores the original only if breaks insert newlines and keep the
    // spaces beside them.
    QCOMPARE(lines.join(QString()), original);
    int consumed = 0;
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        consumed += line.size();
        // consumed is now the index of the next line's first character. The last line has no next
        // character, so original.at would be out of range there. On the other lines, adding that
        // character must overshoot the width, which proves the break did not come too early.
        if (consumed < original.size())
            QVERIFY2(metrics.horizontalAdvance(line + original.at(consumed)) > width, qPrintable(line));
    }
}

QTEST_MAIN(tst_Frame)
#include "tst_Frame.moc"
