#ifndef TALVO_BENCH_RESIDENTGROWTH_H
#define TALVO_BENCH_RESIDENTGROWTH_H

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QVector>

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

// Runs this program again with `arguments` (one child process per variant measured) and returns the `count`
// numbers of kB the child prints, space-separated, on its last line of output; -1 for each when it fails.
inline QVector<long> ChildResidentGrowthsKb(const QStringList& arguments, int count, int timeoutMs = 120000)
{
    QVector<long> kb(count, -1);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(timeoutMs) || child.exitCode() != 0)
        return kb;
    const QList<QByteArray> numbers = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const long value = numbers.value(i).toLong(&ok);
        kb[i] = ok ? value : -1;
    }
    return kb;
}

// The one number of kB a child run prints, as ChildResidentGrowthsKb.
inline long ChildResidentGrowthKb(const QStringList& arguments)
{
    return ChildResidentGrowthsKb(arguments, 1).first();
}

#endif // TALVO_BENCH_RESIDENTGROWTH_H
