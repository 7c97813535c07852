#ifndef TALVOGUITOOLKIT_LABEL_PAINTABLELABEL_H
#define TALVOGUITOOLKIT_LABEL_PAINTABLELABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtGui/QPolygon>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// A picture preview on which the user draws freehand red strokes with the left button. The strokes
// are painted over the label's own contents and kept until the preview changes.
class TALVOGUITOOLKIT_EXPORT CPaintableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CPaintableLabel(QWidget* parent = nullptr);
    ~CPaintableLabel() override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private Q_SLOTS:
    // Forgets every finished stroke and repaints.
    void OnPreviewChanged();

private:
    bool m_bDrawing = false;
    QPoint m_lastPoint;
    QPoint m_currentPoint;
    QPolygon m_currentStroke;
    QList<QPolygon> m_finishedStrokes;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_LABEL_PAINTABLELABEL_H
