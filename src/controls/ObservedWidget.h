#ifndef TALVOGUITOOLKIT_CONTROLS_OBSERVEDWIDGET_H
#define TALVOGUITOOLKIT_CONTROLS_OBSERVEDWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include "Widgets/Widget.h"

#include <QtCore/QLineF>
#include <QtCore/QPointF>
#include <QtGui/QColor>

namespace TalvoGUIToolkit {

// The editor of a camera's observed area on a map: a 170 x 170 widget that draws a sector of a
// direction, an opening angle and a radius around the camera picture. Dragging with the left
// button turns the direction and changes the radius (0 to 68 pixels), the wheel changes the
// opening (0 to 360 degrees); every change is reported with SignalParamChange.
class TALVOGUITOOLKIT_EXPORT CObservedWidget : public CWidget
{
    Q_OBJECT

public:
    explicit CObservedWidget(QWidget* parent = nullptr);
    ~CObservedWidget() override;

    // Pen and brush of the sector; red by default. No repaint.
    void SetColor(QColor color);
    // Whether the camera picture is drawn and the sector enlarged by its margin; on by default. No repaint.
    void SetCenterIcon(bool show);
    // Whether the rounded grey frame is drawn; on by default. No repaint.
    void SetShowFrame(bool show);

Q_SIGNALS:
    // Direction in degrees (0 to 359, counter-clockwise from the positive x axis), opening in
    // degrees, and value (the radius in pixels / 6.8). Emitted on every change: by
    // OnDrawObservedArea, each drag step and each wheel step.
    void SignalParamChange(int direction, int opening, double value);

public Q_SLOTS:
    // Shows the sector of the direction (wrapped into 0 to 359), opening and value (radius / 6.8,
    // not bounded) and reports it; does nothing when all three equal what is shown.
    void OnDrawObservedArea(int direction, int opening, double value);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ReportChange();
    int IconMargin() const;

    int m_nDirection = 0;
    int m_nOpening = 0;
    double m_dRadius = 0.0;
    QColor m_color = Qt::red;
    bool m_bDragging = false;
    int m_nAngleOffset = 0;
    QLineF m_lastLine;
    QPointF m_centerPoint;
    QLineF m_referenceLine;
    bool m_bShowCenterIcon = true;
    bool m_bShowFrame = true;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_OBSERVEDWIDGET_H
