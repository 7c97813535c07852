#ifndef TALVOGUITOOLKIT_CONTROLS_SLIDER_H
#define TALVOGUITOOLKIT_CONTROLS_SLIDER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QSlider>

#include <functional>
#include <memory>

namespace TalvoGUIToolkit {

class CPendingEmits;

// A slider with a large handle. A click on the groove jumps the handle to the pointer instead of
// paging, press and release are reported (and a value changed in between), and the current value
// can be shown in the library's own tool tip.
class TALVOGUITOOLKIT_EXPORT CSlider : public QSlider
{
    Q_OBJECT

public:
    // Vertical.
    explicit CSlider(QWidget* parent = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CSlider() override;

    // Show the value tool tip on entering the slider and after each value change (default false).
    void SetToolTipVisible(bool visible);

Q_SIGNALS:
    // At a release whose value differs from the value at the last accepted press.
    void SignalValueChangedReleased(int value);
    // At an accepted press, before the handle moves.
    void SignalPressed();
    // At every release, after SignalValueChangedReleased.
    void SignalReleased();

protected:
    // Handles the event, then the signals raised while Qt's handler was still running.
    bool event(QEvent* event) override;
    // Emits at once, or, inside the handling of an event, once it has been handled: Qt's slider
    // still reads itself after its own signals, and a slot may delete the slider.
    void EmitAfterEvent(std::function<void()> emitSignal);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    // Keeps the span inside int, as Qt's slider divides by it: a wider range keeps its minimum.
    void sliderChange(SliderChange change) override;

    // The point's coordinate along the slider.
    int GetPick(const QPoint& point) const;
    // The value for a handle position along the slider, in widget coordinates.
    int PixelPosToRangeValue(int pos) const;

    // True while the pointer is over the slider.
    bool IsPointerOver() const;

protected Q_SLOTS:
    // Queued after every value change, so the tip shows the value the change settled on.
    virtual void OnShowToolTip(int value);

protected:
    bool m_bToolTipVisible = false;

private:
    void InitSlider();

    int m_nPressValue = -1;
    // The button of the accepted press until it is released; other releases report nothing.
    Qt::MouseButton m_ePressButton = Qt::NoButton;
    const std::unique_ptr<CPendingEmits> m_pPendingEmits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SLIDER_H
