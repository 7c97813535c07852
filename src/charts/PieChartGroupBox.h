#ifndef TALVOGUITOOLKIT_CHARTS_PIECHARTGROUPBOX_H
#define TALVOGUITOOLKIT_CHARTS_PIECHARTGROUPBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "charts/PieChartStruct.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

namespace Ui {
class PieChartGroupBoxUi;
}

// A framed chart panel: a header row over a pie chart with its information label. In style 0 the
// header holds an icon, a left-aligned title and the legend strip, with a line under it, and the
// information label can be set; styles 1 and 2 show only a centred title; any other style shows the
// icon, title and legend without the line and keeps the information label as it is.
class TALVOGUITOOLKIT_EXPORT CPieChartGroupBox : public QWidget
{
    Q_OBJECT
    // 0, 1 or 2 after SetDrawStyle, for the host's style sheets; setting it changes nothing else.
    Q_PROPERTY(int m_istyle READ GetStyle WRITE SetStyle)

public:
    // Starts in style 1: a centred title and no legend.
    explicit CPieChartGroupBox(QWidget* parent = nullptr);
    ~CPieChartGroupBox() override;

    // The chart's slices; the legend is built from the first call only.
    void PrepareElements(const QList<PieChartStruct>& elements);
    void SetDrawStyle(const DrawStyle& style);
    // Ignored in every style but 0.
    void SetInformationLabelText(const QString& text);
    void SetModuleText(const QString& text);
    void SetModulePixmap(const QPixmap& pixmap);
    int GetStyle() const;
    void SetStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows or hides the icon and the legend and aligns the title for the draw style.
    void InitUi();
    // m_istyle follows a draw style of 0, 1 or 2.
    void FollowDrawStyle();

    Ui::PieChartGroupBoxUi* ui;
    DrawStyle m_eDrawStyle = DrawLegendPieStyle;
    int m_istyle = 1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_PIECHARTGROUPBOX_H
