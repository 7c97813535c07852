#ifndef TALVOGUITOOLKIT_PICTURES_EDITABLEPICLABEL_H
#define TALVOGUITOOLKIT_PICTURES_EDITABLEPICLABEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "pictures/PicLabel.h"

#include <QtCore/QList>
#include <QtGui/QPolygon>

namespace TalvoGUIToolkit {

// A picture cell the user marks with free-hand red strokes drawn with the left button. The picture
// fills the whole cell; the strokes stay for the cell's life.
class TALVOGUITOOLKIT_EXPORT CEditablePicLabel : public CPicLabel
{
    Q_OBJECT

public:
    explicit CEditablePicLabel(QWidget* parent = nullptr);
    ~CEditablePicLabel() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The mouse position, moved to the pen tip of a pixmap cursor.
    QPoint StrokePoint(const QPoint& pos) const;

    bool m_bDrawing = false;
    QPoint m_ptPrevious;
    QPoint m_ptCurrent;
    QPolygon m_curStroke;
    QList<QPolygon> m_listStrokes;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_EDITABLEPICLABEL_H
