#ifndef TALVOGUITOOLKIT_TIMELINE_MULTICHARTVIEW_H
#define TALVOGUITOOLKIT_TIMELINE_MULTICHARTVIEW_H

#include "timeline/ChartView.h"

namespace TalvoGUIToolkit {

// The chart view of the multi-row time slider: zoom controls at the top right, the calendar button
// centred, the filter frame at the bottom left.
class TALVOGUITOOLKIT_EXPORT CMultiChartView : public CChartView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground MEMBER m_colorTopBackground)
    Q_PROPERTY(QColor m_colorGridLine MEMBER m_colorGridLine)
    Q_PROPERTY(QColor m_colorLeftChartBackground MEMBER m_colorLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground MEMBER m_colorRightChartBackground)
    Q_PROPERTY(QColor m_colorSelectGridLine MEMBER m_colorSelectGridLine)
    Q_PROPERTY(bool m_bOpenSelectRect MEMBER m_bOpenSelectRect)
    Q_PROPERTY(QColor m_colorSelectRect MEMBER m_colorSelectRect)
    Q_PROPERTY(double m_dSelectRectOpacity MEMBER m_dSelectRectOpacity)
    Q_PROPERTY(QPixmap m_pixTag MEMBER m_pixTag)
    Q_PROPERTY(QPixmap m_pixLock MEMBER m_pixLock)

public:
    explicit CMultiChartView(QWidget* parent = nullptr);
    ~CMultiChartView() override;

    // The compact head: calendar and filter shown again, plot from x 0. There is no way back.
    void SetSimplifyMode();

    QColor m_colorTopBackground;
    QColor m_colorGridLine;
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorSelectGridLine;
    bool m_bOpenSelectRect = false;
    QColor m_colorSelectRect;
    double m_dSelectRectOpacity = 0.7;
    QPixmap m_pixTag;
    QPixmap m_pixLock;

Q_SIGNALS:
    // Declared for the multi-row slider; the view never emits it.
    void SignalFilterBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void InitChartStyleOption(CChartStyleOption* option) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_MULTICHARTVIEW_H
