#ifndef TALVOGUITOOLKIT_WIDGETS_DESKTOPWIDGET_H
#define TALVOGUITOOLKIT_WIDGETS_DESKTOPWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QDesktopWidget>

class QPoint;

namespace TalvoGUIToolkit {

// The desktop, asked which screen holds a point.
class TALVOGUITOOLKIT_EXPORT CDesktopWidget : public QDesktopWidget
{
    Q_OBJECT

public:
    CDesktopWidget();
    ~CDesktopWidget() override;

    // Index of the screen whose geometry contains point, or -1 when none does. Hides the
    // QDesktopWidget overloads.
    int screenNumber(const QPoint& point) const;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_DESKTOPWIDGET_H
