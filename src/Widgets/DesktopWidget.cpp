/*
 * Answers which screen holds a point by handing the question to CScreens.
 */
#include "Widgets/DesktopWidget.h"

#include "Core/Screens.h"

namespace TalvoGUIToolkit {

CDesktopWidget::CDesktopWidget() = default;

CDesktopWidget::~CDesktopWidget() = default;

int CDesktopWidget::screenNumber(const QPoint& point) const
{
    return CScreens::ScreenNumber(point);
}

} // namespace TalvoGUIToolkit
