/*
 * Turns file contents into text: the list overload builds each path and hands it to the
 * single-file overload, which reports a failed open to the log and returns an empty string, so one
 * unreadable file does not stop the rest.
 */
#include "Core/File.h"

#include "VandiBase/KolmFormatLog.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace TalvoGUIToolkit {

namespace {
constexpr int kLogLevel = 3;
constexpr const char* kLogModule = "Zorvel";
constexpr const char* kLogFunction = "TalvoGUIToolkit::CFile::ReadAll";
// The source location the host's log readers know this line by.
constexpr const char* kLogSource = "Core\\File";
constexpr int kLogLine = 35;
} // namespace

QString CFile::ReadAll(const QString& path)
{
    QString text;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // The explicit length ends the text at the first zero byte: "ab\0cd" gives end 2 and the
        // text "ab".
        const int end = bytes.indexOf('\0');
        text.append(QString::fromLatin1(bytes.constData(), end < 0 ? bytes.size() : end));
    } else {
        const QString message = QStringLiteral("Unable to open %1: %2").arg(path, file.errorString());
        Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]read error: %s[%s(%d)]", kLogFunction,
                                            message.toUtf8().constData(), kLogSource, kLogLine);
    }
    file.close();
    return text;
}

QString CFile::ReadAll(const QStringList& names, const QString& folder)
{
    // Both "data" and "data/" give "data/", so names can be appended directly.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QString text;
    for (const QString& name : names)
        text.append(ReadAll(prefix + name));
    return text;
}

} // namespace TalvoGUIToolkit
