#ifndef TALVOGUITOOLKIT_CONTROLS_MENU_H
#define TALVOGUITOOLKIT_CONTROLS_MENU_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QMenu>

namespace TalvoGUIToolkit {

// The toolkit's menu type; the charts and tab strips build their menus from it.
class TALVOGUITOOLKIT_EXPORT CMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CMenu(QWidget* parent = nullptr);
    explicit CMenu(const QString& title, QWidget* parent = nullptr);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_MENU_H
