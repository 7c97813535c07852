#ifndef TALVOGUITOOLKIT_CHARTS_PIESLICES_P_H
#define TALVOGUITOOLKIT_CHARTS_PIESLICES_P_H

#include "charts/PieChartStruct.h"

#include <QtCore/QList>
#include <QtCore/QVector>

class QPainter;
class QRect;
class QRectF;
class QString;

namespace TalvoGUIToolkit {

// Painting shared by the ring chart and the pie chart widget.

// A whole turn in QPainter's pie angles (sixteenths of a degree).
constexpr int kFullCircle = 360 * 16;

// The sum of the values, 0 for an empty list.
double SumOfValues(const QList<PieChartStruct>& elements);

// The span of each slice in sixteenths of a degree. A sum below 0.01 is taken as 1 together with the
// first slice's value: the first slice then fills the circle.
QVector<double> SliceSpans(const QList<PieChartStruct>& elements, double sum);

// The slices from startAngle (sixteenths of a degree) counter-clockwise, opaque, without outlines and
// antialiased. Each pie gets the truncated start and span while the start runs on unrounded; with
// endAngles the end angle of each slice in degrees is appended.
void PaintSlices(QPainter& painter, const QRectF& square, const QList<PieChartStruct>& elements, double sum,
                 double startAngle, QList<double>* endAngles = nullptr);

// The text from the box's top-left, wrapped at its width.
void DrawBoxText(QPainter& painter, const QRect& box, const QString& text);

// A 15 x 15 square in the slice colour without outline, at the painter's origin.
void DrawSquareSwatch(QPainter& painter, unsigned int colour);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_PIESLICES_P_H
