#ifndef TALVOGUITOOLKIT_CONTROLS_VERSCROLLBAR_H
#define TALVOGUITOOLKIT_CONTROLS_VERSCROLLBAR_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/ScrollBar.h"

namespace TalvoGUIToolkit {

class CToolButton;

// A vertical CScrollBar with two page buttons at its bottom end, "m_pPreToolButton" (one page
// back) above "m_pNextToolButton" (one page forward). They are hidden until the host shows them;
// their object names are the hooks for its style sheets, and their sizes are the host's too.
class TALVOGUITOOLKIT_EXPORT CVerScrollBar : public CScrollBar
{
    Q_OBJECT

public:
    explicit CVerScrollBar(QWidget* parent = nullptr);
    ~CVerScrollBar() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void sliderChange(QAbstractSlider::SliderChange change) override;

private Q_SLOTS:
    void OnPrePageBtnClicked();
    void OnNextPageBtnClicked();

private:
    CToolButton* m_pPreToolButton = nullptr;
    CToolButton* m_pNextToolButton = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_VERSCROLLBAR_H
