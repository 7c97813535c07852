#ifndef TALVOGUITOOLKIT_CHARTS_PIECHARTCONTAINER_H
#define TALVOGUITOOLKIT_CHARTS_PIECHARTCONTAINER_H

#include "TalvoGUIToolkitGlobal.h"
#include "charts/PieChartStruct.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

namespace TalvoGUIToolkit {

class CPieChartWidget;

// A pie chart above a centred information label 24 px high.
class TALVOGUITOOLKIT_EXPORT CPieChartContainer : public QWidget
{
    Q_OBJECT

public:
    explicit CPieChartContainer(QWidget* parent = nullptr);
    ~CPieChartContainer() override;

    // The chart's operations of the same names.
    void PrepareElements(const QList<PieChartStruct>& elements);
    void SetDrawStyle(const DrawStyle& style);
    void SetInformationLabelText(const QString& text);

private:
    QVBoxLayout* m_pLayout;
    QLabel* m_pInformationLabel;
    CPieChartWidget* m_pPieChartWidget;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_PIECHARTCONTAINER_H
