#ifndef TALVOGUITOOLKIT_TIMELINE_CHARTSERIESTYPES_P_H
#define TALVOGUITOOLKIT_TIMELINE_CHARTSERIESTYPES_P_H

#include <QtCore/QtGlobal>

#include <limits>

namespace TalvoGUIToolkit {

// The numbers the series report as SeriesType(), by which panels and sliders find them.
namespace ChartSeriesType {

constexpr int kGroove = -1;
constexpr int kBackGround = 0;
constexpr int kAxis = 1;
constexpr int kMouseText = 2;
constexpr int kTimeRect = 3;
constexpr int kRect = 5;
constexpr int kTag = 6;
constexpr int kLock = 7;
constexpr int kTagLockEdit = 8;

} // namespace ChartSeriesType

// The sliders' "no time" value.
constexpr quint32 kInvalidSliderTime = std::numeric_limits<quint32>::max();

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_CHARTSERIESTYPES_P_H
