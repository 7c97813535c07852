#include "Button/BorderImageToolButton.h"

namespace TalvoGUIToolkit {

CBorderImageToolButton::CBorderImageToolButton(QWidget* parent)
    : CToolButton(parent)
{
}

void CBorderImageToolButton::SetBorderImageSize(const QSize& size)
{
    // In 64 bits: a size near INT_MIN would overflow the difference; half of it fits an int again.
    const qint64 horizontal = qMax<qint64>(0, (qint64(width()) - size.width()) / 2);
    const qint64 vertical = qMax<qint64>(0, (qint64(height()) - size.height()) / 2);
    setStyleSheet(QStringLiteral("QToolButton{padding-left: %1px; padding-right: %1px; padding-top: %2px; "
                                 "padding-bottom: %2px;}")
                      .arg(horizontal)
                      .arg(vertical));
}

} // namespace TalvoGUIToolkit
