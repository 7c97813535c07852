/*
 * Checks names, addresses and month days, rewrites IPv4 text between its short and zero-padded
 * forms, names event types, and converts between QString and codec bytes. The address checks are
 * layered: ParseAddressPart accepts one number of plain digits, SplitIpv4 applies it to four
 * dotted parts, and the unicast, multicast and padding functions work on those parts. ParseIpv6
 * uses the same part check for its groups and ParseIp4 for a dotted tail. The conversions meet in
 * CodecOrGui, which looks up the GUI codec at each call that passes null.
 */
#include "Core/TextFunctions.h"

#include "Widgets/GuiTextCodec.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTextCodec>

#include <algorithm>
#include <cstring>

namespace TalvoGUIToolkit {

namespace {

constexpr uint kMaxIpv4Part = 255;
constexpr uint kMaxIpv6Group = 0xFFFF;
// A group is one to four hexadecimal digits, leading zeros included.
constexpr int kMaxIpv6GroupDigits = 4;
constexpr uint kFirstUnicast = 1;
constexpr uint kLastUnicast = 223;
constexpr uint kFirstMulticast = 224;
constexpr uint kLastMulticast = 239;

// Compares with ASCII digits only; QChar::isDigit() would also accept the digits of other scripts.
bool IsDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsHexDigit(QChar c)
{
    return IsDecimalDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool IsZoneCharacter(QChar c)
{
    return IsDecimalDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_')
        || c == QLatin1Char('.') || c == QLatin1Char('-');
}

template <typename Predicate>
bool IsMadeOf(const QStringRef& text, Predicate predicate)
{
    // The empty check is needed because std::all_of is true for an empty range: without it
    // "fe80::1%" would pass with an empty zone.
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), predicate);
}

// A part of plain digits (QString::toUInt alone would take spaces, signs and "0x").
bool ParseAddressPart(const QStringRef& part, int base, uint maximum, uint* value)
{
    if (!IsMadeOf(part, base == 16 ? IsHexDigit : IsDecimalDigit))
        return false;
    bool ok = false;
    const uint number = part.toUInt(&ok, base);
    // toUInt reports overflow through `ok`, so a very long run of digits is refused, not wrapped.
    // Leading zeros are fine: "010" in base 10 is 10.
    if (!ok || number > maximum)
        return false;
    if (value)
        *value = number;
    return true;
}

// The four parts of a dotted IPv4 address, or false.
bool SplitIpv4(const QString& text, uint parts[4])
{
    // Empty parts are kept by the split, so "1.2.3." yields four texts and fails on the empty last
    // one. On failure `parts` may be only partly filled; read it only after a true result.
    const QVector<QStringRef> texts = text.splitRef(QLatin1Char('.'));
    if (texts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!ParseAddressPart(texts.at(i), 10, kMaxIpv4Part, &parts[i]))
            return false;
    }
    return true;
}

bool IsNameValid(const QString& text, bool allowApostrophe)
{
    // Only these two exact names are refused here; "..." passes.
    if (text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    // The characters Windows refuses in file names.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    return std::none_of(text.cbegin(), text.cend(), [allowApostrophe](QChar c) {
        return forbidden.contains(c) || (!allowApostrophe && c == QLatin1Char('\''));
    });
}

QTextCodec* CodecOrGui(QTextCodec* codec)
{
    return codec ? codec : GetGuiTextCodec();
}

} // namespace

bool IsInputValid(const QString& text)
{
    return IsNameValid(text, false);
}

bool IsInputValidV2(const QString& text)
{
    return IsNameValid(text, true);
}

bool ParseIp4(const QString& text)
{
    uint parts[4];
    return SplitIpv4(text, parts);
}

bool IsAvailableIpv4(const QString& text)
{
    uint parts[4];
    return SplitIpv4(text, parts) && parts[0] >= kFirstUnicast && parts[0] <= kLastUnicast;
}

bool ParseIpv6(const QString& text)
{
    QStringRef address(&text);
    // The last '%' starts the zone. An earlier one stays in the address and makes its group fail.
    const int zoneStart = text.lastIndexOf(QLatin1Char('%'));
    if (zoneStart >= 0) {
        if (!IsMadeOf(text.midRef(zoneStart + 1), IsZoneCharacter))
            return false;
        address = text.leftRef(zoneStart);
    }

    // Overlapping occurrences count, so ":::" is two and refused.
    const QString compression = QStringLiteral("::");
    const int compressions = address.count(compression);
    if (compressions > 1)
        return false;

    QVector<QStringRef> groups;
    bool tailMayBeIpv4 = true;
    if (compressions == 1) {
        const int at = address.indexOf(compression);
        const QStringRef head = address.left(at);
        const QStringRef tail = address.mid(at + compression.size());
        // An empty side must be skipped: splitting it would give one empty group, which the loop
        // below refuses, and "::1" would fail. For "::" alone no group is left and the sum is 0.
        if (!head.isEmpty())
            groups += head.split(QLatin1Char(':'));
        if (!tail.isEmpty())
            groups += tail.split(QLatin1Char(':'));
        // "1.2.3.4::" has no IPv4 tail.
        tailMayBeIpv4 = !tail.isEmpty();
    } else {
        groups = address.split(QLatin1Char(':'));
    }

    // Each hexadecimal group is 16 bits; an IPv4 tail stands for two.
    int bits16 = 0;
    for (int i = 0; i < groups.size(); ++i) {
        const QStringRef& group = groups.at(i);
        // The length is tested separately because ParseAddressPart limits only the value: "00001"
        // would otherwise pass as 1.
        if (group.size() <= kMaxIpv6GroupDigits && ParseAddressPart(group, 16, kMaxIpv6Group, nullptr)) {
            bits16 += 1;
        } else if (tailMayBeIpv4 && i == groups.size() - 1 && ParseIp4(group.toString())) {
            bits16 += 2;
        } else {
            return false;
        }
    }
    // "::" stands for at least one group of zeros.
    return compressions == 0 ? bits16 == 8 : bits16 <= 7;
}

bool IsNetMask(const QString& text)
{
    static const QRegularExpression mask(QRegularExpression::anchoredPattern(QStringLiteral(
        "(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
        "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
        "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
        "255\\.255\\.255\\.(252|248|240|224|192|128|0)")));
    return mask.match(text).hasMatch();
}

bool ParseIpv4Multicast(const QString& text)
{
    uint parts[4];
    return SplitIpv4(text, parts) && parts[0] >= kFirstMulticast && parts[0] <= kLastMulticast;
}

bool ParseIpv6Multicast(const QString& text)
{
    return ParseIpv6(text);
}

bool IsMulticast(const QString& text)
{
    return ParseIpv6(text) || ParseIpv4Multicast(text);
}

bool ParseMacAddress(const QString& text)
{
    static const QRegularExpression mac(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}")));
    return mac.match(text).hasMatch();
}

QString IPToFullString(const QString& text)
{
    uint parts[4];
    if (!SplitIpv4(text, parts))
        return QString();
    QStringList padded;
    // Pads each part to three digits with zeros, so 12 becomes "012". With equal widths, plain
    // string order matches numeric order of the addresses.
    for (const uint part : parts)
        padded << QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0'));
    return padded.join(QLatin1Char('.'));
}

// Strips leading zeros and checks nothing but the number of parts: "999.000.01.x" comes back as
// "999.0.1.x". Validate the result with ParseIp4 where it matters.
QString FullStringToIP(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return text;
    for (QString& part : parts) {
        // A part made only of zeros keeps one.
        while (part.size() > 1 && part.startsWith(QLatin1Char('0')))
            part.remove(0, 1);
    }
    return parts.join(QLatin1Char('.'));
}

// There is no year to go by, so 29 February passes. Ranges are not tested either: month 13 or day
// 32 gives true, so a caller has to bound both beforehand.
bool ParseMonthValid(int month, int day)
{
    if (month == 2)
        return day != 30 && day != 31;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return day != 31;
    return true;
}

QString GetEventName(QEvent::Type type)
{
    switch (type) {
    case QEvent::None: return QStringLiteral("None");
    case QEvent::Timer: return QStringLiteral("Timer");
    case QEvent::MouseButtonPress: return QStringLiteral("MouseButtonPress");
    case QEvent::MouseButtonRelease: return QStringLiteral("MouseButtonRelease");
    case QEvent::MouseButtonDblClick: return QStringLiteral("MouseButtonDblClick");
    case QEvent::MouseMove: return QStringLiteral("MouseMove");
    case QEvent::KeyPress: return QStringLiteral("KeyPress");
    case QEvent::KeyRelease: return QStringLiteral("KeyRelease");
    case QEvent::FocusIn: return QStringLiteral("FocusIn");
    case QEvent::FocusOut: return QStringLiteral("FocusOut");
    case QEvent::Enter: return QStringLiteral("Enter");
    case QEvent::Leave: return QStringLiteral("Leave");
    case QEvent::Paint: return QStringLiteral("Paint");
    case QEvent::Move: return QStringLiteral("Move");
    case QEvent::Resize: return QStringLiteral("Resize");
    case QEvent::Show: return QStringLiteral("Show");
    case QEvent::Hide: return QStringLiteral("Hide");
    case QEvent::Close: return QStringLiteral("Close");
    case QEvent::WindowActivate: return QStringLiteral("WindowActivate");
    case QEvent::WindowDeactivate: return QStringLiteral("WindowDeactivate");
    case QEvent::HideToParent: return QStringLiteral("HideToParent");
    case QEvent::Wheel: return QStringLiteral("Wheel");
    case QEvent::DragEnter: return QStringLiteral("DragEnter");
    case QEvent::DragMove: return QStringLiteral("DragMove");
    case QEvent::DragLeave: return QStringLiteral("DragLeave");
    case QEvent::Drop: return QStringLiteral("Drop");
    case QEvent::DragResponse: return QStringLiteral("DragResponse");
    case QEvent::ChildAdded: return QStringLiteral("ChildAdded");
    case QEvent::ChildPolished: return QStringLiteral("ChildPolished");
    case QEvent::UpdateRequest: return QStringLiteral("UpdateRequest");
    case QEvent::HoverEnter: return QStringLiteral("HoverEnter");
    case QEvent::HoverLeave: return QStringLiteral("HoverLeave");
    case QEvent::HoverMove: return QStringLiteral("HoverMove");
    // Application-defined types end up here too: QEvent::User gives "1000".
    default: return QString::number(static_cast<int>(type));
    }
}

QString ConvertToUnicode(const char* text, QTextCodec* codec)
{
    // std::strlen below must not be given a null pointer.
    if (!text)
        return QString();
    return CodecOrGui(codec)->toUnicode(text, static_cast<int>(std::strlen(text)));
}

QString StringToQString(const std::string& text, QTextCodec* codec)
{
    return ConvertToUnicode(text.c_str(), codec);
}

QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec)
{
    // CRegExpValidator measures its byte limit by the size of this result, so a change here also
    // changes how much text it lets through.
    return CodecOrGui(codec)->fromUnicode(text);
}

std::string QStringToString(const QString& text, QTextCodec* codec)
{
    // constData() is zero-terminated, so this stops at the first zero byte.
    return std::string(ConvertFromUnicode(text, codec).constData());
}

} // namespace TalvoGUIToolkit
