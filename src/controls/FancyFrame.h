#ifndef TALVOGUITOOLKIT_CONTROLS_FANCYFRAME_H
#define TALVOGUITOOLKIT_CONTROLS_FANCYFRAME_H

#include "TalvoGUIToolkitGlobal.h"

#include "Widgets/Frame.h"
#include "controls/GradientParam.h"

#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QColor>

namespace TalvoGUIToolkit {

// A segmented level meter: 2-pixel rows counted from the bottom over a vertical gradient. Odd rows
// are the dark gaps between the cells; even rows up to the level show the gradient, the cells above
// it the brush colour.
class TALVOGUITOOLKIT_EXPORT CFancyFrame : public CFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackGround READ BackGroundColor WRITE SetBackGroundColor)
    Q_PROPERTY(QColor m_colorDrawBrush READ DrawBrushColor WRITE SetDrawBrushColor)

public:
    explicit CFancyFrame(QWidget* parent = nullptr);
    ~CFancyFrame() override;

    // The level in percent, not bounded; repaints.
    void SetValue(int value);
    // Replaces the gradient stops (stops outside 0 to 1 are dropped); repaints.
    void SetGradientParams(QVector<GradientParam>& params);
    // Kept for the host; the painting does not use it.
    void SetRowCount(int count);
    // Kept for the host; the painting does not use it. Repaints.
    void SetItemPicHeight(int height);
    void SetFixedHeight(int height);
    void SetFixedWidth(int width);

    // Colour of the gaps between the cells; (31, 31, 31) by default. No repaint.
    QColor BackGroundColor() const;
    void SetBackGroundColor(const QColor& color);
    // Colour of the cells above the level; (102, 102, 102) by default. No repaint.
    QColor DrawBrushColor() const;
    void SetDrawBrushColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QMap<double, QColor> m_mapGradient;
    int m_nValue = 0;
    QColor m_colorBackGround = QColor(31, 31, 31);
    QColor m_colorDrawBrush = QColor(102, 102, 102);
    int m_nRowCount = 50;
    int m_nItemPicHeight = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_FANCYFRAME_H
