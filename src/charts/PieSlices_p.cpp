/*
 * Turns slice values into pie angles and paints them. The caller sums the values first and hands
 * the sum to PaintSlices, which gets its angles from SliceSpans and advances a running start angle
 * from slice to slice. The helpers for text and swatches leave the painter's origin to the caller.
 */
#include "charts/PieSlices_p.h"

#include "Core/SaturatedInt_p.h"

#include <QtGui/QPainter>
#include <QtGui/QTextOption>

namespace TalvoGUIToolkit {

namespace {

constexpr double kLeastSum = 0.01;
constexpr int kSwatchSide = 15;

} // namespace

double SumOfValues(const QList<PieChartStruct>& elements)
{
    double sum = 0;
    for (const PieChartStruct& element : elements)
        sum += element.value;
    return sum;
}

QVector<double> SliceSpans(const QList<PieChartStruct>& elements, double sum)
{
    // Keeps the division away from zero: the values 0 and 0 give spans of 5760 and 0.
    const bool tiny = sum < kLeastSum;
    if (tiny)
        sum = 1;
    QVector<double> spans;
    spans.reserve(elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        const double value = tiny && i == 0 ? 1.0 : elements.at(i).value;
        spans.append(value / sum * kFullCircle);
    }
    return spans;
}

void PaintSlices(QPainter& painter, const QRectF& square, const QList<PieChartStruct>& elements, double sum,
                 double startAngle, QList<double>* endAngles)
{
    painter.setPen(Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing);
    const QVector<double> spans = SliceSpans(elements, sum);
    double start = startAngle;
    for (int i = 0; i < elements.size(); ++i) {
        painter.setBrush(QBrush(QColor(QRgb(elements.at(i).colour)), Qt::SolidPattern));
        // With seven equal values each span is 822.86, so the third pie starts at 1645; adding up
        // truncated spans would give 1644 and widen the gap with every slice.
        painter.drawPie(square, SaturatedInt(start), SaturatedInt(spans.at(i)));
        start += spans.at(i);
        // The factor is 1/16: from start 0, a quarter slice ends at 1440, appended as 90.
        if (endAngles)
            endAngles->append(start * 0.0625);
    }
}

void DrawBoxText(QPainter& painter, const QRect& box, const QString& text)
{
    painter.drawText(QRectF(box), text, QTextOption());
}

void DrawSquareSwatch(QPainter& painter, unsigned int colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QRgb(colour)));
    painter.drawRect(QRect(0, 0, kSwatchSide, kSwatchSide));
}

} // namespace TalvoGUIToolkit
