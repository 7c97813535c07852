#ifndef TALVOGUITOOLKIT_BUTTON_TOOLBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_TOOLBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>

namespace TalvoGUIToolkit {

// The library's tool button. With the click-interval guard on, a click opens a window of the guard
// interval in which further presses and releases are swallowed. Its tool tip shows at the cursor.
class TALVOGUITOOLKIT_EXPORT CToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)

public:
    explicit CToolButton(QWidget* parent = nullptr);
    ~CToolButton() override;

    // Off by default.
    void SetClickIntervalEnable(bool enable);
    // Milliseconds (0) the guard swallows clicks; used at the next start of the guard.
    void SetClickInterval(int msec);
    // A widget the host keeps with the button (not owned); the button does nothing with it. Null once
    // the host deleted it.
    void SetExtraWidget(QWidget* widget);
    QWidget* GetExtraWidget() const;
    void setIconSize(const QSize& size);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QBasicTimer m_timer;
    bool m_bClickIntervalEnable = false;
    int m_nClickInterval = 0;
    QPointer<QWidget> m_pExtraWidget;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_TOOLBUTTON_H
