#ifndef TALVOGUITOOLKIT_WIDGETS_FANCYTITLE_H
#define TALVOGUITOOLKIT_WIDGETS_FANCYTITLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"
#include "Widgets/WidgetSizeFactory.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

class CMoveRubberBand;

// Title bar of a frameless window. A left drag moves the window (or a moving outline the window
// follows on release); a double-click, when enabled, toggles the window between normal and
// maximised or full screen, as the process-wide maximise mode says. "The window" is the title bar
// itself when it is a window, else its first ancestor that is one.
class TALVOGUITOOLKIT_EXPORT CFancyTitle : public CFrame, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CFancyTitle(QWidget* parent = nullptr);
    ~CFancyTitle() override;

    // Left drags move the window; on by default. Switching it off ends a drag under way.
    void SetOpenWidgetMoveEnable(bool enable);
    // OnImitateDoubleClick changes the window's state; off by default.
    void SetOpenDoubleClickEnable(bool enable);
    // Drags move an outline and the window jumps there on release; off by default.
    void SetApplyRubberMove(bool apply);

Q_SIGNALS:
    // After each state toggle, and (queued, once Qt's resize is done) each resize of the title bar.
    void SignalWndSizeStatusChanged();

public Q_SLOTS:
    // Restores a maximised or full-screen window, else maximises it; nothing while double-click is off.
    void OnImitateDoubleClick();
    // Spans a CWidget window over the screens under its corners; other windows are left alone.
    void OnScreenClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* Window() const;
    bool IsDragging() const;

    // In the window's coordinates; (-1, -1) while no drag is under way.
    QPoint m_ptPressPos{-1, -1};
    bool m_bMoveEnable = true;
    bool m_bDoubleClickEnable = false;
    // Parentless, so deleted by the destructor.
    QPointer<CMoveRubberBand> m_pRubberBand;
    bool m_bApplyRubberMove = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_FANCYTITLE_H
