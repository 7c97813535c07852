#ifndef TALVOGUITOOLKIT_TIMELINE_CHARTVIEW_H
#define TALVOGUITOOLKIT_TIMELINE_CHARTVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "timeline/AxisPanel.h"

#include <QtCore/QDateTime>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {

class CChartStyleOption;
class CFrame;
class CLabel;
class CPushButton;
class CToolButton;

// The widget a time slider draws its time line in. It renders its series into a pixmap when it is
// resized and for every posted event of a user type (then emits SignalMove), paints that pixmap
// with a middle line over it, and carries the slider's head controls. Colours are properties, so
// style sheets set them (qproperty-...); writing one shows at the next render.
class TALVOGUITOOLKIT_EXPORT CChartView : public QFrame, public CAxisPanel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorAxisName MEMBER m_colorAxisName)
    Q_PROPERTY(QColor m_colorAxisText MEMBER m_colorAxisText)
    Q_PROPERTY(QColor m_colorAxisSmallText MEMBER m_colorAxisSmallText)
    Q_PROPERTY(QColor m_colorScaleLine MEMBER m_colorScaleLine)
    Q_PROPERTY(QColor m_colorMidLineTimeText MEMBER m_colorMidLineTimeText)
    Q_PROPERTY(bool m_bShowMidLine MEMBER m_bShowMidLine)
    Q_PROPERTY(QColor m_colorMidLine MEMBER m_colorMidLine)
    Q_PROPERTY(QColor m_colorMouseText MEMBER m_colorMouseText)
    Q_PROPERTY(QColor m_colorTag MEMBER m_colorTag)

public:
    explicit CChartView(QWidget* parent = nullptr);
    ~CChartView() override;

    // Emits SignalCalenderTimeChanged, then SignalCalendarDateChanged when the date changed, and shows
    // the date-time on the calendar button.
    void SetCalendarDateTime(const QDateTime& dt);
    QDateTime GetCalendarDateTime() const;

    // The sliders place and drive these directly.
    int m_nLeftMargin = 9;
    int m_nRightMargin = 9;
    QString m_strHoverText;
    CPushButton* m_pCalendarBtn = nullptr;
    CToolButton* m_pZoomInBtn = nullptr;
    CToolButton* m_pZoomOutBtn = nullptr;
    CLabel* m_pZoomLabel = nullptr;
    CFrame* m_pFilterFrame = nullptr;
    CLabel* m_pCameraNameLabel = nullptr;
    CPushButton* m_pFilterBtn = nullptr;
    QPixmap m_pixChart;
    QDateTime m_dtCalendar;
    bool m_bCalendarBtnDetached = false;
    bool m_bFilterHidden = false;

    QColor m_colorAxisName;
    QColor m_colorAxisText;
    QColor m_colorAxisSmallText;
    QColor m_colorScaleLine;
    // Kept for the style sheet; not drawn.
    QColor m_colorMidLineTimeText;
    // Not read by the view; the multi-row slider keeps its synchronised-time state in it.
    bool m_bShowMidLine = true;
    QColor m_colorMidLine;
    QColor m_colorMouseText;
    QColor m_colorTag;

Q_SIGNALS:
    // The zoom button went down, and again while it is held.
    void SignalZoomIn();
    void SignalZoomOut();
    // Declared for the sliders; the view never emits these three.
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();
    void SignalCalendarBtnClicked();
    // Sent by SetCalendarDateTime when the date changed; the sliders call it at every play time,
    // move and drag, not only for the user's choices.
    void SignalCalendarDateChanged(QDate date);
    // Sent by every SetCalendarDateTime, also for an unchanged date-time.
    void SignalCalenderTimeChanged(QDateTime dt);
    // The filter button was clicked.
    void SignalFilterRec();
    // After every render a posted event asked for; a slot may delete the view.
    void SignalMove();

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    virtual void RenderChart();
    virtual void InitChartStyleOption(CChartStyleOption* option) = 0;
    virtual void DrawChart(QPainter* painter);
    virtual void DrawMidLine(QPainter* painter);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_CHARTVIEW_H
