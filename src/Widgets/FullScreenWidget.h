#ifndef TALVOGUITOOLKIT_WIDGETS_FULLSCREENWIDGET_H
#define TALVOGUITOOLKIT_WIDGETS_FULLSCREENWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetSizeFactory.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

class CFullScreenHint;

// A panel inside a host window that can be taken out to cover the screen of its parent and put
// back. Entering makes it a frameless window and hides the host's window; leaving makes it a child
// again and shows the host's window. Escape leaves full screen.
class TALVOGUITOOLKIT_EXPORT CFullScreenWidget : public CWidget, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);
    ~CFullScreenWidget() override;

    // Enters or leaves full screen; SignalScreenChanged follows every call, even one that changes nothing.
    void SetFullScreen(bool enter);
    void EnterFullScreen();
    void ExitFullScreen();
    bool IsFullScreen() const;
    // Show the hint when OnChangeScreen enters full screen; off by default.
    void SetEnableFullScreenHint(bool enable);
    // When set, Escape is handled in keyPressEvent (also outside full screen) rather than in event.
    void SetPlayControlFlag(bool flag);

    static const QList<CFullScreenWidget*>& AllFullScreens();

    // Every full-screen widget alive, in creation order.
    static QList<CFullScreenWidget*> all_fullscreens_;

Q_SIGNALS:
    // After every SetFullScreen call.
    void SignalScreenChanged();
    // Declared for the host; never emitted by the widget.
    void SignalExitSreenFull();
    // On every show event, with the widget's width; inside SetFullScreen before its other signals.
    // Qt's show goes on with the widget afterwards: delete with `deleteLater()` from this signal.
    void SignalEnterSreenFull(int width);
    // When full screen is left, and by Escape once more before leaving it.
    void SignalExitFullScreen();
    // When full screen is left, before SignalExitFullScreen: the host lays the panel out again.
    void RestoreLayout();

public Q_SLOTS:
    // Toggles full screen; shows the hint on entering when it is enabled.
    void OnChangeScreen();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowFullScreenHint();
    void MoveToHead();
    void MoveToTail();
    // The first window up from the parent: the host window hidden while the panel is full screen.
    QWidget* HostWindow() const;
    void LeaveByEscape(QKeyEvent* event);

    QPointer<CFullScreenHint> m_pHint;
    bool m_bEnableHint = false;
    bool m_bPlayControlFlag = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_FULLSCREENWIDGET_H
