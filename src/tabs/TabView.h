#ifndef TALVOGUITOOLKIT_TABS_TABVIEW_H
#define TALVOGUITOOLKIT_TABS_TABVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>

namespace TalvoGUIToolkit {

class CTabScene;

// Shows a CTabScene: accepts drops, tracks the mouse, no scroll bars; the scene rectangle follows the
// view's size. The looks set here are kept as properties and passed to the scene, which does not
// belong to the view.
class TALVOGUITOOLKIT_EXPORT CTabView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBkgroundPixmap WRITE SetBkgroundPixmap)
    Q_PROPERTY(QPixmap m_pmArrow READ GetArrowPixmap WRITE SetArrowPixmap)
    Q_PROPERTY(QPixmap m_pmSelArrowItem READ GetArrowItemSelPixmap WRITE SetArrowItemSelPixmap)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem READ GetArrowItemHoverPixmap WRITE SetArrowItemHoverPixmap)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem READ GetArrowItemUnselPixmap WRITE SetArrowItemUnselPixmap)
    Q_PROPERTY(QPixmap m_pmSel READ GetSelPixmap WRITE SetSelPixmap)
    Q_PROPERTY(QPixmap m_pmUnSel READ GetUnSelPixmap WRITE SetUnSelPixmap)
    Q_PROPERTY(QPixmap m_pmClose READ GetClosePixmap WRITE SetClosePixmap)
    Q_PROPERTY(QPixmap m_pmCloseHover READ GetCloseHoverPixmap WRITE SetCloseHoverPixmap)
    Q_PROPERTY(QPixmap m_pmTabLine READ GetTabLinePixmap WRITE SetTabLinePixmap)
    Q_PROPERTY(QColor m_colorTabText READ GetTabTextColor WRITE SetTabTextColor)
    Q_PROPERTY(QColor m_colorSelTabText READ GetTabSelTextColor WRITE SetTabSelTextColor)

public:
    explicit CTabView(CTabScene* scene, QWidget* parent = nullptr);
    ~CTabView() override;

    // The background brush takes the pixmap scaled to the view's current size, once.
    void SetBkgroundPixmap(const QPixmap& pixmap);
    void SetArrowPixmap(const QPixmap& pixmap);
    void SetArrowItemSelPixmap(const QPixmap& pixmap);
    void SetArrowItemHoverPixmap(const QPixmap& pixmap);
    void SetArrowItemUnselPixmap(const QPixmap& pixmap);
    void SetSelPixmap(const QPixmap& pixmap);
    void SetUnSelPixmap(const QPixmap& pixmap);
    void SetClosePixmap(const QPixmap& pixmap);
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    void SetTabLinePixmap(const QPixmap& pixmap);
    void SetTabTextColor(const QColor& color);
    void SetTabSelTextColor(const QColor& color);
    QPixmap GetBkgroundPixmap();
    QPixmap GetArrowPixmap();
    QPixmap GetArrowItemSelPixmap();
    QPixmap GetArrowItemHoverPixmap();
    QPixmap GetArrowItemUnselPixmap();
    QPixmap GetSelPixmap();
    QPixmap GetUnSelPixmap();
    QPixmap GetClosePixmap();
    QPixmap GetCloseHoverPixmap();
    QPixmap GetTabLinePixmap();
    QColor GetTabTextColor();
    QColor GetTabSelTextColor();

protected:
    // The scene's signals raised meanwhile come once Qt has finished with the event.
    bool viewportEvent(QEvent* event) override;
    // The scene rectangle becomes (0, 0, width - 3, height - 2); the scene's signals of the new
    // layout come from the event loop.
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<CTabScene> m_pScene;
    QPixmap m_pmBackground;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorTabText;
    QColor m_colorSelTabText;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABVIEW_H
