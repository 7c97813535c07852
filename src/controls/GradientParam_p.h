#ifndef TALVOGUITOOLKIT_CONTROLS_GRADIENTPARAM_P_H
#define TALVOGUITOOLKIT_CONTROLS_GRADIENTPARAM_P_H

#include "controls/GradientParam.h"

#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

// Replaces the stops with the list, keyed by position so that they apply in ascending order and a
// later stop at the same position wins. Positions outside 0 to 1 (NaN included) are dropped: the
// gradient would refuse them, and a NaN key would break the map's order.
inline void ResetGradientStops(QMap<double, QColor>& stops, const QVector<GradientParam>& params)
{
    stops.clear();
    for (const GradientParam& param : params) {
        if (param.dPosition >= 0.0 && param.dPosition <= 1.0)
            stops.insert(param.dPosition, param.color);
    }
}

// Fills the whole rectangle, without outline, with the linear gradient of the stops from start to finalStop.
inline void PaintGradientRect(QPainter& painter, const QRect& rect, const QPointF& start, const QPointF& finalStop,
                              const QMap<double, QColor>& stops)
{
    QLinearGradient gradient(start, finalStop);
    for (auto it = stops.cbegin(); it != stops.cend(); ++it)
        gradient.setColorAt(it.key(), it.value());
    painter.setPen(Qt::transparent);
    painter.setBrush(gradient);
    painter.drawRect(rect);
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_GRADIENTPARAM_P_H
