#ifndef TALVO_TESTS_TABS_TABSTRIPINPUT_H
#define TALVO_TESTS_TABS_TABSTRIPINPUT_H

#include "tabs/TabItem_p.h"
#include "tabs/TabScene.h"
#include "tabs/TabView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>

#include <memory>

// Tab drags as another strip or window of the host makes them, delivered as synthetic drag events to a
// strip's viewport, and the tabs of a strip found by their texts.
namespace TabStripInput {

inline std::unique_ptr<QMimeData> TabMime(const QString& text, const QVariant& data, int index = 0)
{
    auto mimeData = std::make_unique<QMimeData>();
    mimeData->setProperty("TabItemText", text);
    mimeData->setProperty("TabItemData", data);
    mimeData->setProperty("TabItemIndex", index);
    mimeData->setProperty("TabItemTips", QStringLiteral("tips of %1").arg(text));
    mimeData->setImageData(QVariant::fromValue(QIcon()));
    return mimeData;
}

// Enter at pos: whether the enter was accepted.
inline bool DragEnter(QWidget* viewport, const QMimeData* mimeData, const QPoint& pos)
{
    QDragEnterEvent enter(pos, Qt::MoveAction, mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    return enter.isAccepted();
}

// Enter and move at pos: whether the move was accepted.
inline bool DragOver(QWidget* viewport, const QMimeData* mimeData, const QPoint& pos)
{
    DragEnter(viewport, mimeData, pos);
    QDragMoveEvent move(pos, Qt::MoveAction, mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    return move.isAccepted();
}

// Enter, move and drop at pos: the action the drop was accepted with, or IgnoreAction.
inline Qt::DropAction DropOn(QWidget* viewport, const QMimeData* mimeData, const QPoint& pos)
{
    const QPointer<QWidget> guard(viewport);
    DragOver(viewport, mimeData, pos);
    if (!guard)
        return Qt::IgnoreAction;
    QDropEvent drop(pos, Qt::MoveAction, mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

inline TalvoGUIToolkit::CTabItem* FindTab(QGraphicsScene* scene, const QString& text)
{
    const QList<QGraphicsItem*> items = scene ? scene->items() : QList<QGraphicsItem*>();
    for (QGraphicsItem* item : items) {
        auto* tab = qobject_cast<TalvoGUIToolkit::CTabItem*>(item->toGraphicsObject());
        if (tab && tab->m_strText == text)
            return tab;
    }
    return nullptr;
}

// A point of a tab at a fraction of its width, in viewport coordinates.
inline QPoint TabPoint(QGraphicsView* view, const QString& text, qreal fraction = 0.5)
{
    const QRectF rect = FindTab(view->scene(), text)->sceneBoundingRect();
    return view->mapFromScene(QPointF(rect.left() + rect.width() * fraction, rect.center().y()));
}

// The middle of a tab's close zone: 12 square, 2 from the top, 17 in from the trailing corner (3 from
// the left one right to left).
inline QPoint CloseZonePoint(QGraphicsView* view, const QString& text)
{
    TalvoGUIToolkit::CTabItem* tab = FindTab(view->scene(), text);
    const QRectF rect = tab->boundingRect();
    const QPointF zone =
        view->layoutDirection() == Qt::LeftToRight ? QPointF(rect.width() - 11, 8) : QPointF(9, 8);
    return view->mapFromScene(tab->mapToScene(zone));
}

} // namespace TabStripInput

#endif // TALVO_TESTS_TABS_TABSTRIPINPUT_H
