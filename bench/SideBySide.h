#ifndef TALVO_BENCH_SIDEBYSIDE_H
#define TALVO_BENCH_SIDEBYSIDE_H

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QElapsedTimer>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>
#include <QtGui/QImage>
#include <QtWidgets/QListView>

#include <algorithm>
#include <cstdio>
#include <functional>

// A step of ours timed beside the same step done the plain-Qt way, in one process.
struct SideBySideFigure
{
    double oursMs = 0;
    double plainMs = 0;
    double bestOursMs = 0;
    double bestPlainMs = 0;
    double Ratio() const { return plainMs > 0 ? oursMs / plainMs : 0; }
};

// Mean milliseconds of one call over `steps` calls, step(first), step(first + 1), ...
template<typename Step>
double MeanMs(int steps, Step&& step, int first = 0)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i)
        step(first + i);
    return double(timer.nsecsElapsed()) / 1e6 / steps;
}

// Milliseconds of some work and of the events it posted (the repaint, queued signals), or of the work alone.
template<typename Work>
double Milliseconds(Work&& work, bool withEvents = true)
{
    QElapsedTimer timer;
    timer.start();
    work();
    if (withEvents)
        QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The middle value once sorted (the upper one of an even count); 0 for none.
inline double Median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Which side a round of InterleavedMs times first.
enum class FirstSide { Alternating, Ours };

// Rounds of `steps` calls of each side, the side that goes first alternating (or ours always); a side's figure
// is the median of its rounds' means per step (and the best of them). A step gets its number, counted on within
// each side.
inline SideBySideFigure InterleavedMs(const std::function<void(int)>& ours, const std::function<void(int)>& plain,
                                      int steps, int rounds = 15, FirstSide first = FirstSide::Alternating)
{
    QVector<double> oursMs;
    QVector<double> plainMs;
    auto time = [steps](const std::function<void(int)>& step, QVector<double>& figures) {
        figures << MeanMs(steps, step, figures.size() * steps);
    };
    for (int round = 0; round < rounds; ++round) {
        if (first == FirstSide::Alternating && round % 2) {
            time(plain, plainMs);
            time(ours, oursMs);
        } else {
            time(ours, oursMs);
            time(plain, plainMs);
        }
    }
    SideBySideFigure figure;
    figure.oursMs = Median(oursMs);
    figure.plainMs = Median(plainMs);
    figure.bestOursMs = *std::min_element(oursMs.begin(), oursMs.end());
    figure.bestPlainMs = *std::min_element(plainMs.begin(), plainMs.end());
    return figure;
}

// "<what>: ours M ms (best B), <anchor> M ms (best B), ratio R x (target T x)"; a target of 0 or less: none set.
inline void PrintSideBySide(const char* what, const char* anchor, const SideBySideFigure& figure, double targetRatio)
{
    const QByteArray target = targetRatio > 0
                                  ? QByteArray("target ") + QByteArray::number(targetRatio, 'f', 1) + "x"
                                        + (figure.Ratio() <= targetRatio ? "" : ", MISSED")
                                  : QByteArray("no ratio target");
    qInfo("%s: ours %.4f ms (best %.4f), %s %.4f ms (best %.4f), ratio %.2fx (%s)", what, figure.oursMs,
          figure.bestOursMs, anchor, figure.plainMs, figure.bestPlainMs, figure.Ratio(), target.constData());
}

// "  <what>  M unit, plain M unit, ratio R x (target T x) ok|OVER", a table row on stdout; a target of 0 or
// less: the ratio alone, for comparison.
inline void PrintRatioRow(const char* what, double ours, double plain, const char* unit, double targetRatio)
{
    const double ratio = ours / qMax(plain, 1e-9);
    if (targetRatio <= 0) {
        std::printf("  %-44s %9.3f %s, plain %9.3f %s, ratio %5.2fx\n", what, ours, unit, plain, unit, ratio);
        return;
    }
    std::printf("  %-44s %9.3f %s, plain %9.3f %s, ratio %5.2fx (target %.1fx) %s\n", what, ours, unit, plain, unit,
                ratio, targetRatio, ratio <= targetRatio ? "ok" : "OVER");
}

// "  <what>  V unit  (target L) ok|OVER", a table row on stdout; the unit may be empty.
inline void PrintVerdictRow(const char* what, double value, const char* unit, double limit)
{
    std::printf("  %-44s %9.3f%s%s  (target %.3f) %s\n", what, value, *unit ? " " : "", unit, limit,
                value <= limit ? "ok" : "OVER");
}

// The plain-Qt thumbnail grid: an icon-mode list view whose `icon`-sized items stay in cells `gap` pixels
// larger each way, laid out again as it resizes.
inline void SetThumbnailGrid(QListView& view, QSize icon, int gap)
{
    view.setViewMode(QListView::IconMode);
    view.setMovement(QListView::Static);
    view.setResizeMode(QListView::Adjust);
    view.setUniformItemSizes(true);
    view.setIconSize(icon);
    view.setGridSize(icon + QSize(gap, gap));
}

// A short hash of an image's pixels, for the probes.
inline QByteArray PixelHash(const QImage& image, QCryptographicHash::Algorithm algorithm = QCryptographicHash::Sha1)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(algorithm);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return hash.result().toHex().left(16);
}

#endif // TALVO_BENCH_SIDEBYSIDE_H
