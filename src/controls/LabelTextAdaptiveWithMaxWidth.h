#ifndef TALVOGUITOOLKIT_CONTROLS_LABELTEXTADAPTIVEWITHMAXWIDTH_H
#define TALVOGUITOOLKIT_CONTROLS_LABELTEXTADAPTIVEWITHMAXWIDTH_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/LabelTextAdaptive.h"

namespace TalvoGUIToolkit {

// A self-sizing label that also fixes its width: the text's width on one line plus the margins, at
// most the maximum width, past which the text wraps.
class TALVOGUITOOLKIT_EXPORT CLabelTextAdaptiveWithMaxWidth : public CLabelTextAdaptive
{
    Q_OBJECT

public:
    explicit CLabelTextAdaptiveWithMaxWidth(QWidget* parent = nullptr);
    ~CLabelTextAdaptiveWithMaxWidth() override;

    // 0 or less (the default) for no maximum; shows at the next SetText.
    void SetMaxWidth(int width);

    void SetText(QString text) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_maxWidth = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_LABELTEXTADAPTIVEWITHMAXWIDTH_H
