#include "Widgets/Frame.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// A fixed-pitch font, so a width of n characters is n advances wide whatever the glyphs.
QFont MonoFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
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
    void convertShouldKeepProportionalLinesWithinWidth();
};

void tst_Frame::initTestCase()
{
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
    const auto elided = [&](const QString& rest) { return metrics.elidedText(rest, Qt::ElideRight, fourChars); };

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
    QTest::newRow("narrower than one character") << QStringLiteral("abc") << 0 << 0 << QStringList {QStringLiteral("abc")};
}

void tst_Frame::convertShouldWrapBetweenCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, widthInChars);
    QFETCH(int, maxLines);
    QFETCH(QStringList, lines);

    const QFont font = MonoFont();
    const int width = widthInChars > 0 ? QFontMetrics(font).horizontalAdvance(QString(widthInChars, QLatin1Char('x'))) : 1;

    CFrame::ConvertToSpecialString(text, font, width, maxLines);

    QCOMPARE(text.split(QLatin1Char('\n')), lines);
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
    QCOMPARE(lines.join(QString()), original);
    int consumed = 0;
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        consumed += line.size();
        if (consumed < original.size())
            QVERIFY2(metrics.horizontalAdvance(line + original.at(consumed)) > width, qPrintable(line));
    }
}

QTEST_MAIN(tst_Frame)
#include "tst_Frame.moc"
