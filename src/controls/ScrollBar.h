#ifndef TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_H
#define TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

// The library's scroll bar: 14 pixels thick, set by its own style sheet, which also asks for a
// 4-pixel handle and, vertically, a handle at least 8 pixels long. Colours and images come from the
// host's style sheets; Qt applies the handle's minimum length only once they draw the bar, and draws
// the handle across the bar's whole thickness.
class TALVOGUITOOLKIT_EXPORT CScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    // Vertical, as QScrollBar.
    explicit CScrollBar(QWidget* parent = nullptr);
    explicit CScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CScrollBar() override;

protected:
    // Keeps the span inside int, as Qt's scroll bar divides by it: a wider range keeps its minimum.
    void sliderChange(SliderChange change) override;

private:
    void ApplySizeStyleSheet();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_H
