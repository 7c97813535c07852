#ifndef TALVOGUITOOLKIT_TABS_TABBAR_H
#define TALVOGUITOOLKIT_TABS_TABBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QTabBar>

namespace TalvoGUIToolkit {

// A tab bar whose tabs are all 100 x 30 pixels, texts that do not fit elided at the right. The
// size is the bar's own style sheet, so a style sheet the host sets on the bar replaces it.
class TALVOGUITOOLKIT_EXPORT CTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CTabBar(QWidget* parent = nullptr);
    ~CTabBar() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABBAR_H
