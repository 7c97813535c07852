#ifndef TALVOGUITOOLKIT_WIDGETS_FULLSCREENHINT_H
#define TALVOGUITOOLKIT_WIDGETS_FULLSCREENHINT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <memory>

namespace TalvoGUIToolkit {

namespace Ui {
class CFullScreenHint;
}

// The bar that tells the user how to leave full screen. Once shown and started it hides itself
// 3000 ms later, or 3000 ms after the pointer left it; its close button hides it at once.
class TALVOGUITOOLKIT_EXPORT CFullScreenHint : public QWidget
{
    Q_OBJECT

public:
    explicit CFullScreenHint(QWidget* parent = nullptr);
    ~CFullScreenHint() override;

    void Show();
    // Also stops the timer.
    void Hide();
    void StartTimer();
    // True from construction and after Hide, false after Show.
    bool IsHide();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::CFullScreenHint> ui;
    // Parented to the hint, so that it is found among its children.
    QTimer m_timer;
    bool m_bHide = true;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_FULLSCREENHINT_H
