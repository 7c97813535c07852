#ifndef TALVO_BENCH_RESIDENTGROWTH_H
#define TALVO_BENCH_RESIDENTGROWTH_H

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include <malloc.h>

// The resident set of this process in kB after returning freed memory, from /proc/self/status; -1 if unknown.
inline long ResidentKb()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Runs this program again with `arguments` (one child process per variant measured) and returns the number of
// kB the child prints on its last line of output; -1 when it fails.
inline long ChildResidentGrowthKb(const QStringList& arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const long kb = child.readAllStandardOutput().trimmed().split('\n').last().toLong(&ok);
    return ok ? kb : -1;
}

#endif // TALVO_BENCH_RESIDENTGROWTH_H
