#ifndef TALVOGUITOOLKIT_BUTTON_ICONTEXTBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_ICONTEXTBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QToolButton>

namespace TalvoGUIToolkit {

// A tool button in a fixed look: on a white background an icon, an elided grey text and an
// optional arrow at the far end, mirrored in right-to-left reading direction. It is 28 pixels high;
// the text is always grey (#666666) and "Segoe UI", at the widget's font size (13 pixels from its
// own style sheet).
class TALVOGUITOOLKIT_EXPORT CIconTextButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CIconTextButton(QWidget* parent = nullptr);
    ~CIconTextButton() override;

    // Left, right, top and bottom margins, in this order; a negative value counts as 0. No repaint.
    void SetMargin(int left, int right, int top, int bottom);
    // Gap between icon and text (4); -1 stands for 5. No repaint.
    void SetMidSpacing(int spacing);
    void SetBtnWidth(int width);
    // Whether the arrow picture is drawn (false). No repaint.
    void SetArrow(bool arrow);

private:
    void paintEvent(QPaintEvent* event) override;

    int m_nMidSpacing = 4;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
    int m_nLeftMargin = 14;
    int m_nRightMargin = 0;
    bool m_bArrow = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_ICONTEXTBUTTON_H
