#ifndef TALVOGUITOOLKIT_CONTROLS_MINISCROLLAREA_H
#define TALVOGUITOOLKIT_CONTROLS_MINISCROLLAREA_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/ScrollArea.h"

class QScrollBar;

namespace TalvoGUIToolkit {

class COverlayScrollBars;

// A touch scroll area whose scroll bars are thin overlays lying on the content: they show while the
// pointer is over the area, sit on the side the reading direction (read at construction) puts
// them, and are renamed for the host's style sheets by the colour type and while hovered ("in_"
// appended). SignalEvent is not emitted by this class.
class TALVOGUITOOLKIT_EXPORT CMiniScrollArea : public CScrollArea
{
    Q_OBJECT

public:
    enum ColorType : int { ColorBlack = 0, ColorWhite = 1 };
    Q_ENUM(ColorType)

    explicit CMiniScrollArea(QWidget* parent = nullptr);
    ~CMiniScrollArea() override;

    // Renames the overlays "..._black_" (ColorBlack) or "..._white_" (ColorWhite, the default);
    // another value keeps the names.
    void SetColorType(ColorType type);
    // True keeps hovering and range changes from showing the horizontal overlay (default false);
    // the host may still show it.
    void SetHoribalVeriticaleHide(bool hide);

protected:
    bool event(QEvent* event) override;
    // Watches the overlays (hover marks) and the viewport (page steps).
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnVerticalScrollBarValueChanged(int value);
    void OnVerticalScrollBarRangeChanged(int minimum, int maximum);
    void OnHorizontalScrollBarValueChanged(int value);
    void OnHorizontalScrollBarRangeChanged(int minimum, int maximum);

private:
    // The overlay rules of this area, over its two bars.
    COverlayScrollBars Overlay() const;

    int m_nDirection;
    ColorType m_eColorType = ColorWhite;
    QScrollBar* m_pVerticalScrollBar;
    QScrollBar* m_pHorizontalScrollBar;
    bool m_bHorizontalHide = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_MINISCROLLAREA_H
