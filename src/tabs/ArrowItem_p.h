#ifndef TALVOGUITOOLKIT_TABS_ARROWITEM_P_H
#define TALVOGUITOOLKIT_TABS_ARROWITEM_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsObject>

namespace TalvoGUIToolkit {

// The overflow arrow of a CTabScene: a click pops the scene's menu up; the click that closes the
// open menu over the arrow does not open it again. Exported for tests only.
class TALVOGUITOOLKIT_EXPORT CArrowItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CArrowItem();
    ~CArrowItem() override;

    // 17 x 41 in a row, 41 x 17 in a column.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The menu was closed by a choice or away from the arrow: the next click opens it.
    void ForgetMenu();

    bool m_bPressed = false;
    bool m_bMenuShown = false;
    bool m_bMenuOpen = false;
    bool m_bMenuHidden = false;
    bool m_bHover = false;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;

Q_SIGNALS:
    // A release that opens the menu.
    void SignalArrowClicked();

public Q_SLOTS:
    // The menu is hiding.
    void OnMenuHide();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_ARROWITEM_P_H
