#ifndef TALVOGUITOOLKIT_CONTROLS_STATEMONITORSLIDER_H
#define TALVOGUITOOLKIT_CONTROLS_STATEMONITORSLIDER_H

#include "TalvoGUIToolkitGlobal.h"

#include "Widgets/Widget.h"
#include "controls/GradientParam.h"

#include <QtCore/QVector>

namespace TalvoGUIToolkit {

class CFancyFrame;
class CLabel;

// A level meter with a title and the level as "42 %", laid out in a row or a column. Nothing is
// built before SetInit; until then the other calls do nothing and GetFrame() is null.
class TALVOGUITOOLKIT_EXPORT CStateMonitorSlider : public CWidget
{
    Q_OBJECT

public:
    enum InitStyle : int {
        HorizontalStyle = 0,
        VerticalStyle = 1,
    };
    Q_ENUM(InitStyle)

    explicit CStateMonitorSlider(QWidget* parent = nullptr);
    ~CStateMonitorSlider() override;

    // Builds the title, the level frame and the state label once; another style builds nothing.
    void SetInit(InitStyle style);
    void SetTitle(const QString& title);
    void HideTitle();
    CFancyFrame* GetFrame();
    void SetGradientParams(QVector<GradientParam>& params);

public Q_SLOTS:
    // Shows v percent, bounded to 0 to 100, on the frame and as text.
    void OnUpdateStateMonitor(int v);

private:
    CFancyFrame* m_pFrame = nullptr;
    CLabel* m_pStateLabel = nullptr;
    CLabel* m_pTitleLabel = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_STATEMONITORSLIDER_H
