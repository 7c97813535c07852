#ifndef TALVOGUITOOLKIT_CONTROLS_SELFDRAWPROGRESSBAR_H
#define TALVOGUITOOLKIT_CONTROLS_SELFDRAWPROGRESSBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include "controls/GradientParam.h"

#include <QtCore/QVector>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

class CProgressFrame;

// A fixed-size (224 x 20) self-drawn gradient bar: the first value percent of a corner-to-corner
// gradient shows, the rest is covered with the strip's background colour. The strip sits at the
// widget's top-left without a layout.
class TALVOGUITOOLKIT_EXPORT CSelfDrawProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit CSelfDrawProgressBar(QWidget* parent = nullptr);
    ~CSelfDrawProgressBar() override;

    // Shows v percent, bounded to 0 to 100. At 0 nothing is covered: the whole gradient shows.
    void UpdateStateMonitor(int v);
    // Replaces the gradient stops; stops outside 0 to 1 are dropped.
    void SetGradientParams(const QVector<GradientParam>& params);

private:
    CProgressFrame* m_pProgressFrame = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SELFDRAWPROGRESSBAR_H
