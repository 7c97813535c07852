/*
 * Swaps in a sink that appends log lines to a file-scope list, which the members copy out or
 * clear, and puts the previous sink back on destruction.
 */
#include "LogCapture.h"

#include "VandiBase/KolmFormatLog.h"

#include <QtCore/QStringList>

namespace {
// At file scope because the sink is a plain function that receives no object.
QVector<LogCapture::Line> g_lines;
Vandi::Base::details::LogSink g_previous = nullptr;

void CaptureSink(int level, const char* module, const char* line)
{
    g_lines.append({level, QString::fromUtf8(module), QString::fromUtf8(line)});
}
} // namespace

LogCapture::LogCapture()
{
    g_lines.clear();
    g_previous = Vandi::Base::details::SetLogSink(&CaptureSink);
}

LogCapture::~LogCapture()
{
    Vandi::Base::details::SetLogSink(g_previous);
    g_lines.clear();
}

QVector<LogCapture::Line> LogCapture::Lines() const
{
    return g_lines;
}

QStringList LogCapture::Texts() const
{
    QStringList texts;
    for (const Line& line : g_lines)
        texts.append(line.text);
    return texts;
}

void LogCapture::Clear()
{
    g_lines.clear();
}
