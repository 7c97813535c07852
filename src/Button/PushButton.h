#ifndef TALVOGUITOOLKIT_BUTTON_PUSHBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_PUSHBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QPushButton>

namespace TalvoGUIToolkit {

// The push button of the library's forms. It takes the right-to-left layout from the reading
// direction at construction, fits its icon and text into its width (eliding the text, or dropping
// the icon), shows ampersands literally and never shows Qt's tool tip.
class TALVOGUITOOLKIT_EXPORT CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
    CPushButton(const QString& text, QWidget* parent);
    CPushButton(const QIcon& icon, const QString& text, QWidget* parent);
    ~CPushButton() override;

Q_SIGNALS:
    // The cursor entered or left the button.
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyReadDirection();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_PUSHBUTTON_H
