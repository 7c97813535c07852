/*
 * Runs LayoutInvariant::RunRandomOperations() once for each seed of a consecutive range, prints
 * every failure and returns 1 if there was one. Arguments take precedence over the environment
 * variables.
 */
#include "Headless.h"
#include "LayoutInvariant.h"

#include "PlatformNoise.h"

#include "WidgetLayout/GeometryAnimator_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QLoggingCategory>
#include <QtWidgets/QApplication>

#include <cstdio>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kDefaultSeedCount = 2000;
constexpr quint32 kFirstSeed = 20261227u;

} // namespace

// Runs the layout manager's random-operation invariant check over many seeds:
//   bench_LayoutInvariant [count [first-seed]]   (or TALVO_SEEDS / TALVO_SEED)
int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    DropPlatformNoise();
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    // A count that is not a number, or not positive, falls back to 2,000. A bad argument does not
    // fall back to the variable: "abc" gives 2,000 even if TALVO_SEEDS is 50.
    int count = args.size() > 1 ? args.at(1).toInt(&ok) : qEnvironmentVariableIntValue("TALVO_SEEDS", &ok);
    if (!ok || count <= 0)
        count = kDefaultSeedCount;
    // The flag is reused, so it now tells about the seed alone.
    quint32 first = args.size() > 2 ? args.at(2).toUInt(&ok)
                                    : quint32(qEnvironmentVariableIntValue("TALVO_SEED", &ok));
    if (!ok)
        first = kFirstSeed;

    SetGeometryAnimationSuppressed(true);
    // Unknown indexes are logged by design; the run looks at the invariants only.
    QLoggingCategory::setFilterRules(QStringLiteral("vandi.log.warning=false"));
    QElapsedTimer timer;
    timer.start();
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        // An empty result means the seed passed. The sum is unsigned and wraps, so 4294967295 is
        // followed by 0.
        const QString failure = LayoutInvariant::RunRandomOperations(first + quint32(i));
        if (!failure.isEmpty()) {
            ++failures;
            std::printf("FAIL %s\n", qPrintable(failure));
        }
    }
    std::printf("%d seeds from %u: %d failed, %.0f ms\n", count, first, failures, double(timer.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    return failures ? 1 : 0;
}
