#ifndef TALVOGUITOOLKIT_CONTROLS_SCROLLAREA_H
#define TALVOGUITOOLKIT_CONTROLS_SCROLLAREA_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QScrollArea>

namespace TalvoGUIToolkit {

// A scroll area whose content follows one finger on the viewport. When the finger lifts, the
// content jumps on by the distance a flick of the touch's average speed travels under a constant
// deceleration. It also reports its own events and the visibility of its vertical scroll bar.
class TALVOGUITOOLKIT_EXPORT CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent = nullptr);
    ~CScrollArea() override;

    // Pixels per millisecond per millisecond (-0.004); only a negative value flicks. Used by the
    // next flick.
    void SetAcceleration(double acceleration);

Q_SIGNALS:
    // Every event the area itself receives, before it is handled.
    void SignalEvent(const QEvent* event);
    // At the end of a vertical flick: the distance in pixels (at most the scroll range), the
    // average speed in pixels per 10 ms and the number of one-millisecond deceleration steps.
    void SignalDistance(int distance, int speed, int steps);
    // At a touch begin, with the vertical scroll value at that moment.
    void SignalStart(int value);
    // The vertical scroll bar was shown (true) or hidden (false).
    void SignalVerticalScrollBarVisible(bool visible);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    // Continues a finger displacement of (dx, dy) pixels made in ms milliseconds; no flick when ms
    // is not positive, the acceleration is not negative or the speed is 1 pixel per ms or less.
    void InertiaSliding(int dx, int dy, int ms);

private:
    // Moves the content by the finger's displacement since the touch began; false when the touch
    // has not exactly one point. dx and dy receive the displacement.
    bool FollowFinger(const QEvent* event, int& dx, int& dy);

    QElapsedTimer m_touchTimer;
    double m_dAcceleration;
    int m_nStartHorizontalValue = 0;
    int m_nStartVerticalValue = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SCROLLAREA_H
