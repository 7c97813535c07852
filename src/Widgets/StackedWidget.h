#ifndef TALVOGUITOOLKIT_WIDGETS_STACKEDWIDGET_H
#define TALVOGUITOOLKIT_WIDGETS_STACKEDWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QStackedWidget>

namespace TalvoGUIToolkit {

// A stacked widget that can report its current size as its size hints, so a layout keeps it at
// whatever size it was given instead of following the wishes of its pages.
class TALVOGUITOOLKIT_EXPORT CStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit CStackedWidget(QWidget* parent = nullptr);
    ~CStackedWidget() override;

    // Whether both size hints are the current size; false by default.
    void SetCustomSizeHint(bool custom);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool m_bCustomSizeHint = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_STACKEDWIDGET_H
