#ifndef TALVOGUITOOLKIT_CONTROLS_HORSCROLLBAR_H
#define TALVOGUITOOLKIT_CONTROLS_HORSCROLLBAR_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/ScrollBar.h"

namespace TalvoGUIToolkit {

class CToolButton;

// A horizontal CScrollBar with two page buttons at its right end, "m_pLeftToolButton" (one page
// back) then "m_pRightToolButton" (one page forward). They are hidden until the host shows them;
// their object names are the hooks for its style sheets, and their sizes are the host's too.
class TALVOGUITOOLKIT_EXPORT CHorScrollBar : public CScrollBar
{
    Q_OBJECT

public:
    explicit CHorScrollBar(QWidget* parent = nullptr);
    ~CHorScrollBar() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void sliderChange(QAbstractSlider::SliderChange change) override;

private Q_SLOTS:
    void OnLeftPageBtnClicked();
    void OnRightPageBtnClicked();

private:
    CToolButton* m_pLeftToolButton = nullptr;
    CToolButton* m_pRightToolButton = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_HORSCROLLBAR_H
