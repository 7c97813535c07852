#ifndef TALVO_BENCH_HEADLESS_H
#define TALVO_BENCH_HEADLESS_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

// Runs the program headless unless a platform is asked for; called before the application is made.
inline void RunHeadlessUnlessAsked()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

#endif // TALVO_BENCH_HEADLESS_H
