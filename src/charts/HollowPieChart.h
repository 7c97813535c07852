#ifndef TALVOGUITOOLKIT_CHARTS_HOLLOWPIECHART_H
#define TALVOGUITOOLKIT_CHARTS_HOLLOWPIECHART_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Widget.h"
#include "charts/PieChartStruct.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace TalvoGUIToolkit {

// A ring (doughnut) chart of PieChartStruct slices in one of ten layouts: with a title and a legend,
// with texts in the white hole, as a bare ring whose slices answer clicks, or around a large number
// that makes the whole widget a button while it is positive. Setters only store; the host repaints
// through PrepareElements, ClearAllElements or update(). Fonts ("Segoe UI" at fixed pixel sizes)
// and colours are set in code, out of reach of style sheets; it paints nothing before its first
// resize. The pointing-hand cursor that styles 7 and 9 set on entering stays once set.
class TALVOGUITOOLKIT_EXPORT CHollowPieChart : public CWidget
{
    Q_OBJECT

public:
    // The layout; value n is painted by DrawingStyle<n + 1>. A value outside 0 to 9 paints nothing.
    enum DrawStyle : int {
        TitleLegendValuesStyle = 0, // title and legend with values beside the ring
        TwoTextsTitleLegendStyle = 1, // two texts in the hole, title above, legend beside
        NumberUnitStyle = 2, // a large number and a small unit in the hole
        CentredTitleLegendStyle = 3, // title centred above the ring, legend with values
        BoldTitleTwoTextsStyle = 4, // two texts in a large hole, bold title above the legend
        OneTextStyle = 5, // one text in the hole
        ClickableRingStyle = 6, // a bare ring whose slices answer clicks
        NumberCaptionStyle = 7, // a clickable number and a caption in a large hole
        ThickRingStyle = 8, // a bare thick ring
        LargeNumberCaptionStyle = 9, // a clickable larger number and caption
    };
    Q_ENUM(DrawStyle)

    explicit CHollowPieChart(QWidget* parent = nullptr);
    ~CHollowPieChart() override;

    // Each setter stores its value and does not repaint.
    void SetTitle(QString title);
    void SetContent(QString content);
    void SetContentNum(QString num);
    void SetDrawStyle(DrawStyle style);

    // Replaces the slices and repaints. Each slice spans its share of the sum of the values, which
    // are not clamped: a negative value paints backwards over its neighbours, and a sum below 0.01
    // shows the first slice as the whole ring.
    void PrepareElements(const QList<PieChartStruct>& elements);
    // Removes every slice and repaints.
    void ClearAllElements();
    // The slice indexes that SignalClickedException reports as exceptions.
    void SetExceptionItems(const QVector<int>& items);

Q_SIGNALS:
    // A left release anywhere in the widget in styles 7 and 9 while the content number is positive.
    void SignalMouseClicked();
    // A left release within the ring recorded by the last paint in style 6 (before any, only at the
    // exact centre): whether the slice under it is one of the exception items. The hole counts as
    // the slice around it.
    void SignalClickedException(bool exception);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double CalcSum() const;

    void DrawingStyle1();
    void DrawingStyle2();
    void DrawingStyle3();
    void DrawingStyle4();
    void DrawingStyle5();
    void DrawingStyle6();
    void DrawingStyle7();
    void DrawingStyle8();
    void DrawingStyle9();
    void DrawingStyle10();

    bool IsNumberClickable() const;
    void DrawNumberAndCaption(float holeRatio, float boxRatio, float numberRatio, float captionRatio,
                              float captionWidthRatio);

    // Styles 7 to 9: hole radii, number box heights, font sizes and caption widths as fractions of the
    // ring's side.
    float m_fLayoutRatios[11] = {1.0f / 3, 1.0f / 3, 1.0f / 4, 1.0f / 12, 37.0f / 72, 11.0f / 36,
                                 0.35f, 0.4f, 0.3f, 0.1f, 17.0f / 30};
    QList<PieChartStruct> m_listElements;
    int m_iMinSide = -1;
    QString m_strTitle;
    DrawStyle m_eDrawStyle = CentredTitleLegendStyle;
    QString m_strContent;
    QString m_strContentNum;
    // End angle of each slice in degrees and the ring's radius, both from the last paint in style 6.
    QList<double> m_listSliceAngles;
    QVector<int> m_vecExceptionItems;
    double m_dOuterRadius = 0;
    bool m_bHovered = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_HOLLOWPIECHART_H
