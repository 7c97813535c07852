#ifndef TALVOGUITOOLKIT_BUTTON_ICONBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_ICONBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

namespace TalvoGUIToolkit {

// An icon-only button that draws its pixmap centred, with no frame or text, and can fade it in and
// out. The fancy line edit places one at each side.
class TALVOGUITOOLKIT_EXPORT CIconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bOpenAnimation READ IsOpenAnimation WRITE SetOpenAnimation)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit CIconButton(QWidget* parent = nullptr);
    ~CIconButton() override;

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const;
    // Opacity of the pixmap while the open animation is enabled (1.0).
    void SetIconOpacity(float opacity);
    float GetIconOpacity() const;
    // Whether the opacity applies (false). No repaint.
    void SetOpenAnimation(bool enable);
    bool IsOpenAnimation() const;
    // Fades the opacity to 1 or 0 over 160 ms from its current value; the button stays shown.
    void AnimateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fIconOpacity = 1.0f;
    bool m_bOpenAnimation = false;
    QPixmap m_pixmap;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_ICONBUTTON_H
