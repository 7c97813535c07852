#ifndef TALVOGUITOOLKIT_CHARTS_PIECHARTSTRUCT_H
#define TALVOGUITOOLKIT_CHARTS_PIECHARTSTRUCT_H

#include <QtCore/QString>

namespace TalvoGUIToolkit {

// One slice of a pie chart. The colour is a QRgb whose alpha byte is ignored: slices are opaque.
struct PieChartStruct
{
    QString name;
    unsigned int colour = 0;
    double value = 0;
};

// One legend entry: a slice's name and colour (a QRgb, alpha ignored).
struct TitleBar
{
    QString text;
    unsigned int colour = 0;
};

// The painting of CPieChartWidget: a ring with outlines and optional slice labels, a pie with a
// legend table and a total row, or a semicircular gauge with a needle. Setters ignore -1; other
// values are stored and paint nothing (the fixed type makes every int a valid value).
enum DrawStyle : int { DrawRingStyle = 0, DrawLegendPieStyle = 1, DrawGaugeStyle = 2 };

// The slice labels of the ring style: none, or each slice's value; any other value draws empty labels.
enum DrawType : int { DrawNoText = 0, DrawValueText = 1 };

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_PIECHARTSTRUCT_H
