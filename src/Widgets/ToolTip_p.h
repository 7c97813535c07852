#ifndef TALVOGUITOOLKIT_WIDGETS_TOOLTIP_P_H
#define TALVOGUITOOLKIT_WIDGETS_TOOLTIP_P_H

#include "Widgets/ToolTip.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// Test seam: the tip's delays (the hide delay and the display time) are divided by `divisor`, so that
// tests of its timing wait less. 1 (real time) by default; values below 1 count as 1.
TALVOGUITOOLKIT_EXPORT void SetToolTipTimeDivisor(int divisor);

// The one tip window behind CToolTip. Creating one deletes the previous window.
class CToolLabel : public QLabel
{
    Q_OBJECT

public:
    CToolLabel(const QString& text, QWidget* parent);
    ~CToolLabel() override;

    // Takes the text, fits the size to it and restarts the display time.
    void Reuse(const QString& text);
    // Keeps the tip while the pointer is inside rect (w's coordinates).
    void SetTipRect(QWidget* w, const QRect& rect);
    // Places the window near the global pos, inside the screen that holds it.
    void PlaceTip(const QPoint& pos, QWidget* w);
    // Starts the 300 ms delay before closing, unless it already runs.
    void HideTip();
    // Closes the window and schedules its deletion.
    void CloseTip();
    // True when the tip shows text for w and localPos (w's coordinates, global without w) has not
    // left the rectangle.
    bool AlreadyShows(const QPoint& localPos, const QString& text, const QWidget* w) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    // Guarded: a reused tip may be tied to a widget that is not its parent.
    QPointer<QWidget> m_pWidget;
    QRect m_rect;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_TOOLTIP_P_H
