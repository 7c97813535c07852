#ifndef TALVOGUITOOLKIT_SCHEDULE_GRAPHICSVIEW_P_H
#define TALVOGUITOOLKIT_SCHEDULE_GRAPHICSVIEW_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>

namespace TalvoGUIToolkit {

// The view of one day row. Over free space it shows m_cursor; while read-only the row sees no mouse
// moves (nothing is drawn, moved or resized) but presses still select segments. Exported for tests
// only.
class TALVOGUITOOLKIT_EXPORT CGraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBackground WRITE SetBackground)

public:
    CGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~CGraphicsView() override;

    QPixmap GetBackground() const;
    // Also paints the view's background with the pixmap.
    void SetBackground(const QPixmap& pixmap);

    QPixmap m_pmBackground;
    bool m_bReadOnly = true;
    QCursor m_cursor;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The row's signals raised meanwhile wait until Qt is done with the event: a slot may delete
    // this view.
    bool viewportEvent(QEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_GRAPHICSVIEW_P_H
