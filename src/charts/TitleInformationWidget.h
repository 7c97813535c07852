#ifndef TALVOGUITOOLKIT_CHARTS_TITLEINFORMATIONWIDGET_H
#define TALVOGUITOOLKIT_CHARTS_TITLEINFORMATIONWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "charts/PieChartStruct.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

// The legend strip: one swatch and name per title, left to right in one row, 6 px apart, 60 px high.
class TALVOGUITOOLKIT_EXPORT CTitleInformationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTitleInformationWidget(QWidget* parent = nullptr);
    ~CTitleInformationWidget() override;

    // Builds the legend on the first call only, also from an empty list: later calls change nothing.
    void LayoutElements(const QList<TitleBar>& titles);

private:
    // Built once the widget has a layout.
    bool HasInit() const;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_TITLEINFORMATIONWIDGET_H
