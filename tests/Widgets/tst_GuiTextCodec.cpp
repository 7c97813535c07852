/*
 * Checks the codec and the locale that the toolkit keeps for the whole process. Since the values
 * outlive a slot, the tests that replace them put the original back, and the test of the defaults
 * comes first.
 */
#include "Widgets/GuiTextCodec.h"

#include <QtCore/QTextCodec>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

class tst_GuiTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartWithLocaleDefaults();
    void shouldReplaceCodecAndIgnoreNull();
    void shouldReplaceLocaleWithACopy();
};

void tst_GuiTextCodec::shouldStartWithLocaleDefaults()
{
    QCOMPARE(GetGuiTextCodec(), QTextCodec::codecForLocale());
    QCOMPARE(GetGuiLocale(), QLocale::system());
}

// Passing null must leave the codec set before it in place, so a caller cannot clear it.
void tst_GuiTextCodec::shouldReplaceCodecAndIgnoreNull()
{
    QTextCodec* const original = GetGuiTextCodec();
    QTextCodec* const gb2312 = QTextCodec::codecForName("GB2312");
    QVERIFY(gb2312);

    InitGuiTextCodec(gb2312);
    QCOMPARE(GetGuiTextCodec(), gb2312);
    InitGuiTextCodec(nullptr);
    QCOMPARE(GetGuiTextCodec(), gb2312);

    InitGuiTextCodec(original);
    QCOMPARE(GetGuiTextCodec(), original);
}

void tst_GuiTextCodec::shouldReplaceLocaleWithACopy()
{
    const QLocale original = GetGuiLocale();
    QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    InitGuiLocale(arabic);
    // Changes the caller's object after the call; a stored reference would now read German.
    arabic = QLocale(QLocale::German);
    QCOMPARE(GetGuiLocale(), QLocale(QLocale::Arabic, QLocale::Egypt));
    InitGuiLocale(original);
    QCOMPARE(GetGuiLocale(), original);
}

QTEST_MAIN(tst_GuiTextCodec)
#include "tst_GuiTextCodec.moc"
