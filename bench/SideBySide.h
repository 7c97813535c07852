#ifndef TALVO_BENCH_SIDEBYSIDE_H
#define TALVO_BENCH_SIDEBYSIDE_H

#include <QtCore/QCryptographicHash>
#include <QtCore/QElapsedTimer>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>
#include <QtGui/QImage>

#include <algorithm>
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

// Rounds of `steps` calls of each side, the side that goes first alternating; a side's figure is the median of
// its rounds' means per step (and the best of them). A step gets its number, counted on within each side.
inline SideBySideFigure InterleavedMs(const std::function<void(int)>& ours, const std::function<void(int)>& plain,
                                      int steps, int rounds = 15)
{
    QVector<double> oursMs;
    QVector<double> plainMs;
    int oursStep = 0;
    int plainStep = 0;
    auto time = [steps](const std::function<void(int)>& step, int& number) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < steps; ++i)
            step(number++);
        return double(timer.nsecsElapsed()) / 1e6 / steps;
    };
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            plainMs << time(plain, plainStep);
            oursMs << time(ours, oursStep);
        } else {
            oursMs << time(ours, oursStep);
            plainMs << time(plain, plainStep);
        }
    }
    std::sort(oursMs.begin(), oursMs.end());
    std::sort(plainMs.begin(), plainMs.end());
    SideBySideFigure figure;
    figure.oursMs = oursMs.at(oursMs.size() / 2);
    figure.plainMs = plainMs.at(plainMs.size() / 2);
    figure.bestOursMs = oursMs.first();
    figure.bestPlainMs = plainMs.first();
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

// A short hash of an image's pixels, for the probes.
inline QByteArray PixelHash(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return hash.result().toHex().left(16);
}

#endif // TALVO_BENCH_SIDEBYSIDE_H
