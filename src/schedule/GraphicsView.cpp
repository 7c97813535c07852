#include "schedule/GraphicsView_p.h"

#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setBackgroundBrush(QBrush(m_pmBackground));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CGraphicsView::~CGraphicsView() = default;

QPixmap CGraphicsView::GetBackground() const
{
    return m_pmBackground;
}

void CGraphicsView::SetBackground(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    setBackgroundBrush(QBrush(m_pmBackground));
}

bool CGraphicsView::event(QEvent* event)
{
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
}

} // namespace TalvoGUIToolkit
