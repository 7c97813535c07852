#ifndef VANDIBASE_KOLMFORMATLOG_H
#define VANDIBASE_KOLMFORMATLOG_H

#include <QtCore/qglobal.h>

#if defined(VANDIBASE_LIBRARY)
#define VANDIBASE_EXPORT Q_DECL_EXPORT
#else
#define VANDIBASE_EXPORT Q_DECL_IMPORT
#endif

namespace Vandi {
namespace Base {
namespace details {

// Receives one formatted log line (no trailing newline).
using LogSink = void (*)(int level, const char* module, const char* line);

// printf-style log call: formats the arguments into one line and hands it to the sink.
// Costs one atomic load when no sink listens or the default sink's category is off.
VANDIBASE_EXPORT void KolmFormatLog(int level, const char* module, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// Replaces the sink and returns the previous one; nullptr silences the log.
VANDIBASE_EXPORT LogSink SetLogSink(LogSink sink);

// The default sink: Qt's message handler under the category "vandi.log"; levels up to 3 are
// warnings (on by default), higher levels are info messages (off unless the category enables them).
VANDIBASE_EXPORT void DefaultLogSink(int level, const char* module, const char* line);

} // namespace details
} // namespace Base
} // namespace Vandi

#endif // VANDIBASE_KOLMFORMATLOG_H
