/*
 * Binds a graphics view to the scene that lays out and paints the tabs. Each look set on the view
 * is stored in a member first; all but the background, which the view paints itself, then go on to
 * the scene if it still exists. Size travels the same way: a resize of the view sets the scene
 * rectangle. Events pass through the scene's pending-emits object, so that slots run only after
 * Qt's own handler is done with the view.
 */
#include "tabs/TabView.h"

#include "controls/PendingEmits_p.h"
#include "tabs/TabScene.h"

#include <QtGui/QResizeEvent>

namespace TalvoGUIToolkit {

CTabView::CTabView(CTabScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
    , m_pScene(scene)
{
    // Tabs dragged from other strips arrive as drops on the view.
    setAcceptDrops(true);
    // Without tracking, moves would arrive only while a button is down, and the scene would get no
    // plain hover moves.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CTabView::~CTabView() = default;

void CTabView::SetBkgroundPixmap(const QPixmap& pixmap)
{
    // The unscaled pixmap is kept, so that another call after a resize can scale from full detail;
    // the brush itself does not follow the view's size.
    m_pmBackground = pixmap;
    setBackgroundBrush(pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap CTabView::GetBkgroundPixmap()
{
    return m_pmBackground;
}

void CTabView::SetArrowPixmap(const QPixmap& pixmap)
{
    m_pmArrow = pixmap;
    if (m_pScene)
        m_pScene->SetArrowPixmap(pixmap);
}

QPixmap CTabView::GetArrowPixmap()
{
    // This is the view's own copy: a pixmap set directly on the scene does not show up here. The
    // other getters work alike.
    return m_pmArrow;
}

void CTabView::SetArrowItemSelPixmap(const QPixmap& pixmap)
{
    m_pmSelArrowItem = pixmap;
    if (m_pScene)
        m_pScene->SetArrowItemSelPixmap(pixmap);
}

QPixmap CTabView::GetArrowItemSelPixmap()
{
    return m_pmSelArrowItem;
}

void CTabView::SetArrowItemHoverPixmap(const QPixmap& pixmap)
{
    m_pmHoverArrowItem = pixmap;
    if (m_pScene)
        m_pScene->SetArrowItemHoverPixmap(pixmap);
}

QPixmap CTabView::GetArrowItemHoverPixmap()
{
    return m_pmHoverArrowItem;
}

void CTabView::SetArrowItemUnselPixmap(const QPixmap& pixmap)
{
    m_pmUnSelArrowItem = pixmap;
    if (m_pScene)
        m_pScene->SetArrowItemUnselPixmap(pixmap);
}

QPixmap CTabView::GetArrowItemUnselPixmap()
{
    return m_pmUnSelArrowItem;
}

void CTabView::SetSelPixmap(const QPixmap& pixmap)
{
    m_pmSel = pixmap;
    if (m_pScene)
        m_pScene->SetSelPixmap(pixmap);
}

QPixmap CTabView::GetSelPixmap()
{
    return m_pmSel;
}

void CTabView::SetUnSelPixmap(const QPixmap& pixmap)
{
    m_pmUnSel = pixmap;
    if (m_pScene)
        m_pScene->SetUnSelPixmap(pixmap);
}

QPixmap CTabView::GetUnSelPixmap()
{
    return m_pmUnSel;
}

void CTabView::SetClosePixmap(const QPixmap& pixmap)
{
    m_pmClose = pixmap;
    if (m_pScene)
        m_pScene->SetClosePixmap(pixmap);
}

QPixmap CTabView::GetClosePixmap()
{
    return m_pmClose;
}

void CTabView::SetCloseHoverPixmap(const QPixmap& pixmap)
{
    m_pmCloseHover = pixmap;
    if (m_pScene)
        m_pScene->SetCloseHoverPixmap(pixmap);
}

QPixmap CTabView::GetCloseHoverPixmap()
{
    return m_pmCloseHover;
}

void CTabView::SetTabLinePixmap(const QPixmap& pixmap)
{
    m_pmTabLine = pixmap;
    if (m_pScene)
        m_pScene->SetTabLinePixmap(pixmap);
}

QPixmap CTabView::GetTabLinePixmap()
{
    return m_pmTabLine;
}

void CTabView::SetTabTextColor(const QColor& color)
{
    // An invalid colour is stored and passed on too; the getter returns an invalid one until a
    // colour is set.
    m_colorTabText = color;
    if (m_pScene)
        m_pScene->SetTabTextColor(color);
}

QColor CTabView::GetTabTextColor()
{
    return m_colorTabText;
}

void CTabView::SetTabSelTextColor(const QColor& color)
{
    m_colorSelTabText = color;
    if (m_pScene)
        m_pScene->SetTabSelTextColor(color);
}

QColor CTabView::GetTabSelTextColor()
{
    return m_colorSelTabText;
}

bool CTabView::viewportEvent(QEvent* event)
{
    if (!m_pScene)
        return QGraphicsView::viewportEvent(event);
    // A slot run at the end of Run may delete this view, so afterwards only locals and the event
    // may be touched until the guard has been checked.
    const QPointer<CTabView> guard(this);
    const bool handled = m_pScene->m_pPendingEmits->Run(event, [this, event] {
        return QGraphicsView::viewportEvent(event);
    });
    if (guard)
        return handled;
    // With the view gone, the event is reported as handled, so that Qt does not offer it to a
    // parent widget.
    event->accept();
    return true;
}

void CTabView::resizeEvent(QResizeEvent* event)
{
    // Qt goes on laying out the view after the resize: the selection pass's signal comes from the
    // event loop, where a slot may delete the view.
    if (m_pScene) {
        m_pScene->m_pPendingEmits->RunQueued([this, event] {
            // A 300 x 40 resize gives the scene rectangle (0, 0, 297, 38). The event is captured
            // by pointer, so this work must run before the handler returns.
            m_pScene->setSceneRect(0, 0, event->size().width() - 3, event->size().height() - 2);
        });
    }
    QGraphicsView::resizeEvent(event);
}

} // namespace TalvoGUIToolkit
