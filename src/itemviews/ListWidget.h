#ifndef TALVOGUITOOLKIT_ITEMVIEWS_LISTWIDGET_H
#define TALVOGUITOOLKIT_ITEMVIEWS_LISTWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QListWidget>

namespace TalvoGUIToolkit {

// A list widget with the library's scroll bars, which carry page buttons (CHorScrollBar and
// CVerScrollBar).
class TALVOGUITOOLKIT_EXPORT CListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);
    ~CListWidget() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_LISTWIDGET_H
