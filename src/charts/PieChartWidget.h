#ifndef TALVOGUITOOLKIT_CHARTS_PIECHARTWIDGET_H
#define TALVOGUITOOLKIT_CHARTS_PIECHARTWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "charts/PieChartStruct.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

// A self-painted chart of a list of slices in one of three styles: a ring with black outlines and
// optional value labels, a full pie beside a legend table with a total, or a semicircular gauge with
// a needle for each slice whose value truncates to 1 (its segments are equal, whatever the values).
// The legend table shows values and their total truncated to integers. Fonts are the widget's,
// colours fixed in code.
class TALVOGUITOOLKIT_EXPORT CPieChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CPieChartWidget(QWidget* parent = nullptr);
    ~CPieChartWidget() override;

    // Replaces the slices (painting order).
    void PrepareElements(const QList<PieChartStruct>& elements);
    void ClearAllElements();
    // The slice labels of the ring style; the default labels each slice with its value.
    void SetTextDrawType(const DrawType& type);
    // Ignores -1 and the current style. The smaller side kept from the last resize stays as it was
    // (style 1 keeps half the width), so a style set on a shown widget draws at the old size until
    // the next resize.
    void SetDrawStyle(const DrawStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // 0 for an empty list.
    double CalcSum() const;
    void DrawStyle1();
    void DrawStyle2();
    void DrawStyle3();

    QList<PieChartStruct> m_listElements;
    DrawType m_eTextDrawType = DrawValueText;
    DrawStyle m_eDrawStyle = DrawRingStyle;
    // The smaller side at the last valid resize, of the half width while the style was 1.
    int m_iMinSide = -1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_PIECHARTWIDGET_H
