#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TOUCHSCROLL_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TOUCHSCROLL_P_H

// Internal to the library: one-finger touch scrolling of an item view, by rows vertically and by
// pixels horizontally, with inertia once the finger lifts.

#include <QtCore/QtGlobal>

class QAbstractItemView;
class QEvent;

namespace TalvoGUIToolkit {

class CTouchScroll
{
public:
    // Follows the view's viewport touch updates, ends and cancels; other events are left alone.
    void Follow(QAbstractItemView* view, const QEvent* event);

private:
    // False when the touch is not followed (more than one finger, or no row height).
    bool FollowFinger(QAbstractItemView* view, const QEvent* event, int& dx, int& rows);
    void InertiaSliding(QAbstractItemView* view, int dx, int dy, qint64 ms) const;

    int m_nTouchStartVertical = 0;
    int m_nTouchStartHorizontal = 0;
    bool m_bTouching = false;
    int m_nTouchRowHeight = 0;
    // Start of the current touch, in milliseconds of the monotonic clock.
    qint64 m_touchTime = 0;
    double m_dAcceleration = -0.004;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TOUCHSCROLL_P_H
