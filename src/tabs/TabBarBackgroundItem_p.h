#ifndef TALVOGUITOOLKIT_TABS_TABBARBACKGROUNDITEM_P_H
#define TALVOGUITOOLKIT_TABS_TABBARBACKGROUNDITEM_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QSizeF>
#include <QtWidgets/QGraphicsObject>

namespace TalvoGUIToolkit {

// The invisible drop area behind the tabs of a CTabScene; its first 20 pixels refuse drags.
// Exported for tests only.
class TALVOGUITOOLKIT_EXPORT CTabBarBackgroundItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CTabBarBackgroundItem(qreal width, qreal height);
    ~CTabBarBackgroundItem() override;

    QRectF boundingRect() const override;
    // Draws nothing.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void SetWidth(qreal width);

Q_SIGNALS:
    // At every accepted move of a tab drag.
    void SignalDragEnter();
    // A tab dropped here: the drag's "TabItemIndex".
    void SignalDrop(int index);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    // Ignores a drag over the first 20 pixels along the strip.
    bool IsInRefusedLead(QGraphicsSceneDragDropEvent* event);

    QSizeF m_size;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABBARBACKGROUNDITEM_P_H
