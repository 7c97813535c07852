#include "Button/BorderImageToolButton.h"

namespace TalvoGUIToolkit {

CBorderImageToolButton::CBorderImageToolButton(QWidget* parent)
    : CToolButton(parent)
{
}

void CBorderImageToolButton::SetBorderImageSize(const QSize& size)
{
    const int horizontal = width() > size.width() ? (width() - size.width()) / 2 : 0;
    const int vertical = height() > size.height() ? (height() - size.height()) / 2 : 0;
    setStyleSheet(QStringLiteral("QToolButton{padding-left: %1px; padding-right: %1px; padding-top: %2px; "
                                 "padding-bottom: %2px;}")
                      .arg(horizontal)
                      .arg(vertical));
}

} // namespace TalvoGUIToolkit
