/*
 * Checks the text helpers for network addresses, names, month ends, event names and codec
 * conversion against expected results. Most tests are table driven: a slot ending in _data
 * declares columns and fills rows, and the slot of the same name then runs once per row. The
 * address tests share one table, whose Check column tells RunCheck which helper to call. The codec
 * test also changes the GUI codec, which is global state, and does so through ScopedGuiCodec so
 * that later tests find the former codec again.
 */
#include "Core/TextFunctions.h"
#include "Widgets/GuiTextCodec.h"

#include <QtCore/QTextCodec>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// A table column value that picks the helper under test. A new value needs a case in RunCheck as
// well.
enum class Check {
    Ip4,
    AvailableIpv4,
    Ipv6,
    NetMask,
    Ipv4Multicast,
    Ipv6Multicast,
    Multicast,
    MacAddress,
};

bool RunCheck(Check check, const QString& text)
{
    switch (check) {
    case Check::Ip4: return ParseIp4(text);
    case Check::AvailableIpv4: return IsAvailableIpv4(text);
    case Check::Ipv6: return ParseIpv6(text);
    case Check::NetMask: return IsNetMask(text);
    case Check::Ipv4Multicast: return ParseIpv4Multicast(text);
    case Check::Ipv6Multicast: return ParseIpv6Multicast(text);
    case Check::Multicast: return IsMulticast(text);
    case Check::MacAddress: return ParseMacAddress(text);
    }
    // Reached only by a value without a case. Rows expecting false would then pass without testing
    // anything, so keep the switch complete.
    return false;
}

// Restores the GUI codec a test changes.
class ScopedGuiCodec
{
public:
    // The initialiser reads the current codec before the body replaces it. In the other order the
    // destructor would put back the test's codec.
    explicit ScopedGuiCodec(QTextCodec* codec) : m_original(GetGuiTextCodec()) { InitGuiTextCodec(codec); }
    // Also runs when a failing QCOMPARE returns early from the test, so a failure does not leak
    // its codec into later tests.
    ~ScopedGuiCodec() { InitGuiTextCodec(m_original); }

private:
    QTextCodec* const m_original;
};

} // namespace

// QtTest stores column values as meta types, so both types must be declared before addColumn uses
// them. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(QEvent::Type)

class tst_TextFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest finds the slots through the meta object and pairs each test with its table by the
    // _data suffix, so rename both together.
    void shouldCheckAddresses_data();
    void shouldCheckAddresses();
    void shouldPadAndUnpadIpv4_data();
    void shouldPadAndUnpadIpv4();
    void shouldCheckNames_data();
    void shouldCheckNames();
    void shouldRefuseOnlyDaysPastTheMonthEnd_data();
    void shouldRefuseOnlyDaysPastTheMonthEnd();
    void shouldNameEventTypes_data();
    void shouldNameEventTypes();
    // These last two have no table and run once.
    void shouldConvertThroughTheGivenOrGuiCodec();
    void shouldStopAtTheFirstZeroByte();
};

void tst_TextFunctions::shouldCheckAddresses_data()
{
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    // The streaming order must follow the addColumn order. Texts are read as Latin-1, so keep them
    // to ASCII.
    const auto row = [](const char* name, Check check, const char* text, bool expected) {
        QTest::newRow(name) << check << QString::fromLatin1(text) << expected;
    };

    row("ip4 plain", Check::Ip4, "192.168.1.20", true);
    row("ip4 edges", Check::Ip4, "0.0.0.255", true);
    row("ip4 leading zeros", Check::Ip4, "010.000.012.001", true);
    row("ip4 three parts", Check::Ip4, "1.2.3", false);
    row("ip4 five parts", Check::Ip4, "1.2.3.4.5", false);
    row("ip4 part over 255", Check::Ip4, "1.2.3.256", false);
    row("ip4 empty part", Check::Ip4, "1..2.3", false);
    row("ip4 trailing dot", Check::Ip4, "1.2.3.4.", false);
    // General number parsing can accept a leading space, a sign or a 0x prefix, so the range check
    // alone would not refuse these parts.
    row("ip4 space in a part", Check::Ip4, "1.2. 3.4", false);
    row("ip4 signed part", Check::Ip4, "1.2.+3.4", false);
    row("ip4 hex part", Check::Ip4, "1.2.0x3.4", false);
    // 99999999999 does not fit in 32 bits. A failed conversion must count as a refusal, not as
    // zero.
    row("ip4 huge part", Check::Ip4, "1.2.99999999999.4", false);
    row("ip4 empty", Check::Ip4, "", false);

    // The first part must lie between 1 and 223, so 0, the multicast range from 224 and the
    // reserved range from 240 are refused.
    row("unicast first", Check::AvailableIpv4, "1.0.0.0", true);
    row("unicast last", Check::AvailableIpv4, "223.255.255.255", true);
    row("unicast zero", Check::AvailableIpv4, "0.1.2.3", false);
    row("unicast multicast", Check::AvailableIpv4, "224.0.0.1", false);
    row("unicast reserved", Check::AvailableIpv4, "240.0.0.1", false);
    row("unicast malformed", Check::AvailableIpv4, "10.0.0", false);

    row("ipv6 any", Check::Ipv6, "::", true);
    row("ipv6 loopback", Check::Ipv6, "::1", true);
    row("ipv6 trailing compression", Check::Ipv6, "1::", true);
    row("ipv6 full", Check::Ipv6, "2001:db8:0:0:0:0:2:FFFF", true);
    // Seven written groups leave the double colon exactly one zero group to stand for, which is
    // the least it may replace. The next two rows put it at the start and at the end.
    row("ipv6 compression for one group", Check::Ipv6, "1::3:4:5:6:7:8", true);
    row("ipv6 seven groups after leading compression", Check::Ipv6, "::2:3:4:5:6:7:8", true);
    row("ipv6 seven groups before trailing compression", Check::Ipv6, "1:2:3:4:5:6:7::", true);
    // A zone follows the percent sign. It may hold letters, digits, dots, underscores and hyphens,
    // but it must not be empty, and it needs an address before it.
    row("ipv6 zone number", Check::Ipv6, "fe80::1%3", true);
    row("ipv6 zone name", Check::Ipv6, "fe80::1%eth0.10_a-b", true);
    row("ipv6 mapped ipv4", Check::Ipv6, "::ffff:1.2.3.4", true);
    // A dotted tail counts as two groups: 6 + 2 = 8 is complete, while the next row has 7 + 2 = 9.
    row("ipv6 ipv4 tail without compression", Check::Ipv6, "1:2:3:4:5:6:1.2.3.4", true);
    row("ipv6 ipv4 tail making nine groups", Check::Ipv6, "1:2:3:4:5:6:7:1.2.3.4", false);
    // Here 6 groups + 2 for the tail already make 8, so nothing is left for the double colon. The
    // next row has 5 + 2 = 7 and leaves it one group.
    row("ipv6 ipv4 tail leaving no room for compression", Check::Ipv6, "1::3:4:5:6:7:1.2.3.4", false);
    row("ipv6 ipv4 tail after compression", Check::Ipv6, "1::3:4:5:6:1.2.3.4", true);
    row("ipv6 ipv4 before compression", Check::Ipv6, "1.2.3.4::", false);
    row("ipv6 ipv4 not last", Check::Ipv6, "1.2.3.4::1", false);
    row("ipv6 bad ipv4 tail", Check::Ipv6, "::ffff:1.2.3.256", false);
    row("ipv6 seven groups", Check::Ipv6, "1:2:3:4:5:6:7", false);
    row("ipv6 nine groups", Check::Ipv6, "1:2:3:4:5:6:7:8:9", false);
    // Eight written groups leave the double colon nothing to replace.
    row("ipv6 compression with eight groups", Check::Ipv6, "1:2:3:4::5:6:7:8", false);
    row("ipv6 two compressions", Check::Ipv6, "1::2::3", false);
    row("ipv6 three colons", Check::Ipv6, "1:::2", false);
    row("ipv6 single leading colon", Check::Ipv6, ":1::2", false);
    // A group has at most four digits, even when its value fits in 16 bits: 08014 fails by length,
    // while 0801 passes below.
    row("ipv6 five digits led by a zero", Check::Ipv6, "::E:08014", false);
    row("ipv6 many leading zeros", Check::Ipv6, "1:2:3:4:5:6:7:00000008", false);
    row("ipv6 four digits with leading zeros", Check::Ipv6, "::E:0801", true);
    row("ipv6 single trailing colon", Check::Ipv6, "1::2:", false);
    row("ipv6 group over 16 bits", Check::Ipv6, "1::10000", false);
    row("ipv6 long zero-padded group", Check::Ipv6, "1::00001", false);
    row("ipv6 hex prefix", Check::Ipv6, "1::0x1", false);
    row("ipv6 space", Check::Ipv6, "1:: 2", false);
    row("ipv6 sign", Check::Ipv6, "1::+2", false);
    row("ipv6 not hex", Check::Ipv6, "1::g", false);
    row("ipv6 empty zone", Check::Ipv6, "fe80::1%", false);
    row("ipv6 zone with a space", Check::Ipv6, "fe80::1%eth 0", false);
    row("ipv6 zone with a slash", Check::Ipv6, "fe80::1%eth0/64", false);
    row("ipv6 zone only", Check::Ipv6, "%eth0", false);
    // Only two groups' worth of address, with no compression to fill the other six.
    row("ipv6 plain ipv4", Check::Ipv6, "1.2.3.4", false);
    row("ipv6 empty", Check::Ipv6, "", false);

    row("mask /0", Check::NetMask, "0.0.0.0", true);
    row("mask /8", Check::NetMask, "255.0.0.0", true);
    row("mask /20", Check::NetMask, "255.255.240.0", true);
    row("mask /24", Check::NetMask, "255.255.255.0", true);
    row("mask /30", Check::NetMask, "255.255.255.252", true);
    row("mask /31", Check::NetMask, "255.255.255.254", false);
    row("mask /32", Check::NetMask, "255.255.255.255", false);
    // Ones follow zeros here, so no prefix length describes it.
    row("mask not contiguous", Check::NetMask, "255.0.255.0", false);
    row("mask trailing text", Check::NetMask, "255.255.255.0.0", false);

    // The first part must lie between 224 and 239.
    row("v4 multicast first", Check::Ipv4Multicast, "224.0.0.0", true);
    row("v4 multicast last", Check::Ipv4Multicast, "239.255.255.255", true);
    row("v4 multicast reserved", Check::Ipv4Multicast, "240.0.0.1", false);
    row("v4 multicast unicast", Check::Ipv4Multicast, "223.1.1.1", false);
    row("v4 multicast part over 255", Check::Ipv4Multicast, "224.1.256.1", false);
    row("v4 multicast huge part", Check::Ipv4Multicast, "224.99999999999.1.1", false);
    row("v4 multicast fifth part", Check::Ipv4Multicast, "224.1.2.3.4", false);
    // The whole text has to match, so an address embedded in other text is refused.
    row("v4 multicast trailing text", Check::Ipv4Multicast, "224.1.2.3x", false);
    row("v4 multicast leading text", Check::Ipv4Multicast, "x224.1.2.3", false);

    // This check asks only for a well-formed IPv6 address, not for the ff prefix of multicast, so
    // even loopback passes.
    row("v6 multicast takes any ipv6", Check::Ipv6Multicast, "::1", true);
    row("v6 multicast malformed", Check::Ipv6Multicast, "1::2::3", false);

    // Either family will do. The last row of this group shows that a trailing space is not trimmed
    // away.
    row("multicast ipv6", Check::Multicast, "ff02::1", true);
    row("multicast ipv4", Check::Multicast, "239.1.2.3", true);
    row("multicast ipv4 unicast", Check::Multicast, "10.1.2.3", false);
    row("multicast trailing text", Check::Multicast, "239.1.2.3 ", false);

    // Six groups of exactly two hex digits, in either case, separated by colons only.
    row("mac lower", Check::MacAddress, "00:1a:2b:3c:4d:5e", true);
    row("mac upper", Check::MacAddress, "00:1A:2B:3C:4D:5E", true);
    row("mac dashes", Check::MacAddress, "00-1A-2B-3C-4D-5E", false);
    row("mac five groups", Check::MacAddress, "00:1A:2B:3C:4D", false);
    row("mac seven groups", Check::MacAddress, "00:1A:2B:3C:4D:5E:6F", false);
    row("mac one-digit group", Check::MacAddress, "0:1A:2B:3C:4D:5E", false);
    row("mac not hex", Check::MacAddress, "00:1A:2B:3C:4D:5G", false);
}

void tst_TextFunctions::shouldCheckAddresses()
{
    // QFETCH looks a column up by name and type. A mismatch with addColumn stops the run at
    // execution time, not at compile time.
    QFETCH(Check, check);
    QFETCH(QString, text);
    QFETCH(bool, expected);

    QCOMPARE(RunCheck(check, text), expected);
}

void tst_TextFunctions::shouldPadAndUnpadIpv4_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("unpadded");

    // Padding widens each part to three digits, and unpadding strips the zeros again.
    QTest::newRow("padded") << "10.0.12.1" << "010.000.012.001" << "10.0.12.1";
    QTest::newRow("round trip") << "10.0.0.1" << "010.000.000.001" << "10.0.0.1";
    QTest::newRow("already padded") << "192.168.001.020" << "192.168.001.020" << "192.168.1.20";
    // The two directions treat bad input differently: padding returns an empty string, unpadding
    // returns the text unchanged.
    QTest::newRow("invalid") << "10.0.0" << "" << "10.0.0";
    QTest::newRow("not an address") << "abc.1.2.3" << "" << "abc.1.2.3";
    // A part made only of zeros must keep one digit. Stripping every leading zero would leave
    // empty parts.
    QTest::newRow("zeros only") << "0.00.000.0000" << "000.000.000.000" << "0.0.0.0";
}

void tst_TextFunctions::shouldPadAndUnpadIpv4()
{
    QFETCH(QString, address);
    QFETCH(QString, full);
    QFETCH(QString, unpadded);

    QCOMPARE(IPToFullString(address), full);
    QCOMPARE(FullStringToIP(address), unpadded);
    // Unpadding must give the same result whether or not the address was padded first. Invalid
    // rows are left out because their padded form is empty while the unpadded one keeps the input.
    if (!full.isEmpty())
        QCOMPARE(FullStringToIP(full), FullStringToIP(address));
}

void tst_TextFunctions::shouldCheckNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("validV2");

    // An empty text counts as valid, so true does not mean that a name was entered.
    QTest::newRow("empty") << "" << true << true;
    QTest::newRow("plain") << "Camera 01 (lobby).mp4" << true << true;
    // The only row where the two checks differ: V2 accepts the apostrophe.
    QTest::newRow("apostrophe") << "Tom's camera" << false << true;
    QTest::newRow("vertical bar") << "a|b" << false << false;
    QTest::newRow("chinese") << "大门" << true << true;
    // Only the whole names . and .. are refused, as they mean directories. Longer names may start
    // with dots or consist of them.
    QTest::newRow("dot") << "." << false << false;
    QTest::newRow("dot dot") << ".." << false << false;
    QTest::newRow("three dots") << "..." << true << true;
    QTest::newRow("leading dot") << ".hidden" << true << true;
    // With the vertical bar above, these are the printable characters Windows forbids in file
    // names. Each is set between two letters so that nothing but the character can cause the
    // refusal.
    for (const char* forbidden : {"\\", "/", ":", "*", "?", "\"", "<", ">"}) {
        QTest::addRow("contains %s", forbidden) << (QStringLiteral("a") + QLatin1String(forbidden) + "b")
                                               << false << false;
    }
}

void tst_TextFunctions::shouldCheckNames()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, validV2);

    QCOMPARE(IsInputValid(text), valid);
    QCOMPARE(IsInputValidV2(text), validV2);
}

void tst_TextFunctions::shouldRefuseOnlyDaysPastTheMonthEnd_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("expected");

    // The function takes no year, so February 29 has to pass in every case.
    QTest::newRow("february 29") << 2 << 29 << true;
    QTest::newRow("february 30") << 2 << 30 << false;
    QTest::newRow("february 31") << 2 << 31 << false;
    QTest::newRow("april 31") << 4 << 31 << false;
    QTest::newRow("june 31") << 6 << 31 << false;
    QTest::newRow("september 31") << 9 << 31 << false;
    QTest::newRow("november 31") << 11 << 31 << false;
    QTest::newRow("november 30") << 11 << 30 << true;
    QTest::newRow("december 31") << 12 << 31 << true;
    // True means only that the day is not past the end of a known month. It does not prove that
    // month and day are in range.
    QTest::newRow("out of range not refused") << 13 << 40 << true;
}

void tst_TextFunctions::shouldRefuseOnlyDaysPastTheMonthEnd()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, expected);

    QCOMPARE(ParseMonthValid(month, day), expected);
}

void tst_TextFunctions::shouldNameEventTypes_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<QString>("expected");

    // Qt's own names of the listed types, so a wrong entry in the table shows.
    const QMetaEnum names = QMetaEnum::fromType<QEvent::Type>();
    // Each number listed must have a name in Qt, since valueToKey returns null for an unknown
    // value and the expected text would be empty.
    for (const int value : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 24, 25, 27, 31,
                            60, 61, 62, 63, 64, 68, 69, 77, 127, 128, 129}) {
        QTest::addRow("%d", value) << static_cast<QEvent::Type>(value)
                                   << QString::fromLatin1(names.valueToKey(value));
    }
    // Types without an entry come back as their decimal number, even when, like 15, they lie
    // between listed ones.
    QTest::newRow("unlisted") << static_cast<QEvent::Type>(15) << "15";
    QTest::newRow("above the table") << QEvent::ToolTip << QString::number(QEvent::ToolTip);
    QTest::newRow("user") << QEvent::User << "1000";
}

void tst_TextFunctions::shouldNameEventTypes()
{
    QFETCH(QEvent::Type, type);
    QFETCH(QString, expected);

    // Stops a number unknown to Qt from turning into a comparison with an empty name.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(GetEventName(type), expected);
}

void tst_TextFunctions::shouldConvertThroughTheGivenOrGuiCodec()
{
    QTextCodec* const gb2312 = QTextCodec::codecForName("GB2312");
    QTextCodec* const utf8 = QTextCodec::codecForName("UTF-8");
    const QString text = QStringLiteral("大门 A1");
    const QByteArray gbBytes = gb2312->fromUnicode(text);
    // Two bytes for each of the two Chinese characters plus three for the space, A and 1. UTF-8
    // would need 9, so the two codecs cannot be confused below.
    QCOMPARE(gbBytes.size(), 7);

    // Given codecs pass through
    QCOMPARE(ConvertFromUnicode(text, gb2312), gbBytes);
    QCOMPARE(ConvertToUnicode(gbBytes.constData(), gb2312), text);
    QCOMPARE(QStringToString(text, gb2312), gbBytes.toStdString());
    QCOMPARE(StringToQString(gbBytes.toStdString(), gb2312), text);

    // A null codec is the GUI codec of the moment of the call
    {
        // The inner block ends this guard before the next one is built, so the second guard saves
        // the original codec and not GB2312.
        const ScopedGuiCodec gui(gb2312);
        // Leaving the codec out and passing nullptr must both select the GUI codec.
        QCOMPARE(ConvertFromUnicode(text), gbBytes);
        QCOMPARE(ConvertToUnicode(gbBytes.constData()), text);
        QCOMPARE(QStringToString(text, nullptr), gbBytes.toStdString());
        QCOMPARE(StringToQString(gbBytes.toStdString(), nullptr), text);
    }
    {
        // The same text must now give UTF-8 bytes, which shows that the codec is looked up on each
        // call and not kept from the first.
        const ScopedGuiCodec gui(utf8);
        QCOMPARE(ConvertFromUnicode(text), text.toUtf8());
        QCOMPARE(StringToQString(text.toUtf8().toStdString()), text);
    }

    // A null pointer gives an empty string. QCOMPARE treats null and empty strings as equal, so
    // this does not pin which one.
    QCOMPARE(ConvertToUnicode(nullptr, gb2312), QString());
    QCOMPARE(ConvertFromUnicode(QString(), gb2312), QByteArray());
}

void tst_TextFunctions::shouldStopAtTheFirstZeroByte()
{
    QTextCodec* const utf8 = QTextCodec::codecForName("UTF-8");
    const QString withZero = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");

    // The std::string result ends at the zero, while the QByteArray in the next line keeps all 5
    // bytes.
    QCOMPARE(QStringToString(withZero, utf8), std::string("ab"));
    QCOMPARE(ConvertFromUnicode(withZero, utf8).size(), 5);
    // The explicit length 5 matters: without it std::string would itself stop at the zero and the
    // row would prove nothing.
    QCOMPARE(StringToQString(std::string("ab\0cd", 5), utf8), QStringLiteral("ab"));
    QCOMPARE(ConvertToUnicode("ab\0cd", utf8), QStringLiteral("ab"));
}

// The moc include must follow because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_TextFunctions)
#include "tst_TextFunctions.moc"
