#ifndef TALVOGUITOOLKIT_CORE_TEXTFUNCTIONS_H
#define TALVOGUITOOLKIT_CORE_TEXTFUNCTIONS_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QByteArray>
#include <QtCore/QEvent>
#include <QtCore/QString>

#include <string>

class QTextCodec;

namespace TalvoGUIToolkit {

// Name checks. Both refuse the characters not allowed in file names (\ / : * ? " < > |) and the names
// "." and ".."; IsInputValid refuses the apostrophe as well. The empty text is valid.
TALVOGUITOOLKIT_EXPORT bool IsInputValid(const QString& text);
TALVOGUITOOLKIT_EXPORT bool IsInputValidV2(const QString& text);

// Address checks; each looks at the whole text. Address parts are plain digits (hexadecimal ones in
// IPv6), without spaces or signs.
TALVOGUITOOLKIT_EXPORT bool ParseIp4(const QString& text);
// A unicast address: first part from 1 to 223.
TALVOGUITOOLKIT_EXPORT bool IsAvailableIpv4(const QString& text);
// The IPv6 text form, with "::", an IPv4 tail and a zone suffix such as %eth0.
TALVOGUITOOLKIT_EXPORT bool ParseIpv6(const QString& text);
// A contiguous IPv4 net mask with a prefix length from 0 to 30.
TALVOGUITOOLKIT_EXPORT bool IsNetMask(const QString& text);
// An IPv4 address whose first part is from 224 to 239.
TALVOGUITOOLKIT_EXPORT bool ParseIpv4Multicast(const QString& text);
// Any IPv6 address: the prefix is not tested.
TALVOGUITOOLKIT_EXPORT bool ParseIpv6Multicast(const QString& text);
TALVOGUITOOLKIT_EXPORT bool IsMulticast(const QString& text);
// Six two-digit hexadecimal groups joined by colons.
TALVOGUITOOLKIT_EXPORT bool ParseMacAddress(const QString& text);

// 10.0.12.1 <-> 010.000.012.001. IPToFullString gives an empty text for an invalid address;
// FullStringToIP gives back a text that has not four parts unchanged.
TALVOGUITOOLKIT_EXPORT QString IPToFullString(const QString& text);
TALVOGUITOOLKIT_EXPORT QString FullStringToIP(const QString& text);

// False only for days past the end of February (30, 31) and of April, June, September and November (31).
TALVOGUITOOLKIT_EXPORT bool ParseMonthValid(int month, int day);

// Qt's name of a common event type, else the type in decimal.
TALVOGUITOOLKIT_EXPORT QString GetEventName(QEvent::Type type);

// Conversions between Unicode and the bytes of a codec; a null codec means the GUI text codec current
// at the call. The byte-to-text ones read up to the first zero byte; QStringToString cuts at it.
TALVOGUITOOLKIT_EXPORT QString ConvertToUnicode(const char* text, QTextCodec* codec = nullptr);
TALVOGUITOOLKIT_EXPORT QString StringToQString(const std::string& text, QTextCodec* codec = nullptr);
TALVOGUITOOLKIT_EXPORT QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec = nullptr);
TALVOGUITOOLKIT_EXPORT std::string QStringToString(const QString& text, QTextCodec* codec = nullptr);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_TEXTFUNCTIONS_H
