#ifndef TALVOGUITOOLKIT_TABS_TABWIDGET_H
#define TALVOGUITOOLKIT_TABS_TABWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QTabWidget>

namespace TalvoGUIToolkit {

// A tab widget whose bar is a CTabBar: every tab 100 x 30 pixels.
class TALVOGUITOOLKIT_EXPORT CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidget(QWidget* parent = nullptr);
    ~CTabWidget() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABWIDGET_H
