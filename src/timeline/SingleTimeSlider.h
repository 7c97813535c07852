#ifndef TALVOGUITOOLKIT_TIMELINE_SINGLETIMESLIDER_H
#define TALVOGUITOOLKIT_TIMELINE_SINGLETIMESLIDER_H

#include "timeline/TimeSlider.h"
#include "timeline/TimeSliderData.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QList>

class QBrush;

namespace TalvoGUIToolkit {

class CSingleChartView;

// The one-row playback slider: a groove with one channel's recorded segments, a time axis and the
// time under the mouse. Dragging the view or clicking the groove asks the host to play from a time.
// SignalMouseEnter arrives queued after the view's Enter; SignalMouseLeave 500 ms after its Leave
// unless the pointer came back.
class TALVOGUITOOLKIT_EXPORT CSingleTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    explicit CSingleTimeSlider(QWidget* parent = nullptr);
    ~CSingleTimeSlider() override;

    // Adds a recorded segment, clipped to the range as it stands, so set the range first: a later
    // `SetTimeRange()` does not clip the segments again. One outside it only repaints. The second
    // brush is not used.
    void AddTime(const QDateTime& start, const QDateTime& end, const QBrush& brush, const QBrush& secondBrush, int type);
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments);

    // Removes the recorded segments.
    void Reset() override;

Q_SIGNALS:
    // The user asked to play from t (after a drag: the view's centre; after a click in the groove:
    // the time under it). A slot may delete the slider.
    void SignalMouseClick(time_t t);

public Q_SLOTS:
    // Wide margins with the zoom buttons and full labels, at the stored zoom.
    void ShowMaxsize();
    // Narrow margins, compact labels, the whole day.
    void ShowNormalSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    virtual void LoadTagSeries();

private:
    void LoadChartView();
    CSingleChartView* View() const;
    // A segment from axis x1 to x2 on the groove.
    void AddTimeRect(long long x1, long long x2, const QBrush& brush, int type);
    void ClearMouseText();

    // Delays SignalMouseLeave, so that leaving and coming back at once signals nothing.
    QBasicTimer m_leaveTimer;
    bool m_bPressedInPlot = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_SINGLETIMESLIDER_H
