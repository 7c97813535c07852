/*
 * Formats printf-style log calls into one line and passes it to a replaceable sink held in an
 * atomic pointer. The line is built on the stack when it fits and on the heap otherwise, so the
 * sink must copy whatever it keeps after returning. The default sink forwards to a Qt logging
 * category, whose state is checked before any formatting.
 */
#include "KolmFormatLog.h"

#include <QtCore/QLoggingCategory>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace Vandi {
namespace Base {
namespace details {

namespace {

constexpr int kMaxWarningLevel = 3;
constexpr size_t kStackLineSize = 512;

Q_LOGGING_CATEGORY(lcVandiLog, "vandi.log", QtWarningMsg)

std::atomic<LogSink> g_sink{&DefaultLogSink};

bool IsDefaultSinkEnabled(int level)
{
    return level <= kMaxWarningLevel ? lcVandiLog().isWarningEnabled() : lcVandiLog().isInfoEnabled();
}

} // namespace

void KolmFormatLog(int level, const char* module, const char* format, ...)
{
    // Loaded once, so the sink that is tested is also the one called, even if another thread swaps
    // it meanwhile.
    const LogSink sink = g_sink.load(std::memory_order_acquire);
    if (!sink || !format || (sink == &DefaultLogSink && !IsDefaultSinkEnabled(level)))
        return;

    char stackLine[kStackLineSize];
    va_list args;
    va_start(args, format);
    va_list retry;
    // The first vsnprintf() consumes args; a second pass needs its own copy.
    va_copy(retry, args);
    const int length = std::vsnprintf(stackLine, sizeof stackLine, format, args);
    va_end(args);
    if (length < 0) {
        va_end(retry);
        return;
    }
    // The length excludes the terminator: 511 characters still fit, 512 take the heap path.
    if (static_cast<size_t>(length) < sizeof stackLine) {
        va_end(retry);
        sink(level, module ? module : "", stackLine);
        return;
    }
    std::vector<char> line(static_cast<size_t>(length) + 1);
    std::vsnprintf(line.data(), line.size(), format, retry);
    va_end(retry);
    sink(level, module ? module : "", line.data());
}

// A call already past its load may still run the old sink after this returns.
LogSink SetLogSink(LogSink sink)
{
    return g_sink.exchange(sink, std::memory_order_acq_rel);
}

void DefaultLogSink(int level, const char* module, const char* line)
{
    if (level <= kMaxWarningLevel)
        qCWarning(lcVandiLog, "%d %s %s", level, module, line);
    else
        qCInfo(lcVandiLog, "%d %s %s", level, module, line);
}

} // namespace details
} // namespace Base
} // namespace Vandi
