#ifndef TALVOGUITOOLKIT_CONTROLS_SELFDRAWPROGRESS_H
#define TALVOGUITOOLKIT_CONTROLS_SELFDRAWPROGRESS_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

// A flat progress strip: a one-pixel frame and, from the left, the filled part for the current
// percentage. A percentage past 100 fills up to the strip's end.
class TALVOGUITOOLKIT_EXPORT CSelfDrawProgress : public QWidget
{
    Q_OBJECT

public:
    // The colours SetProgressColor takes.
    struct ProgressColor
    {
        QColor colorProgress;   // the filled part
        QColor colorBackground; // kept; not painted
        QColor colorBorder;     // the frame line
    };

    explicit CSelfDrawProgress(QWidget* parent = nullptr);
    ~CSelfDrawProgress() override;

    // Stores the colours; takes effect at the next repaint.
    void SetProgressColor(const ProgressColor& color);
    // Stores the percentage as it is (not bounded) and repaints.
    void SetCurrentValue(const int& value);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_nCurrentValue = 0;
    ProgressColor m_progressColor;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SELFDRAWPROGRESS_H
