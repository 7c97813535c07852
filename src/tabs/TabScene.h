#ifndef TALVOGUITOOLKIT_TABS_TABSCENE_H
#define TALVOGUITOOLKIT_TABS_TABSCENE_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsScene>

#include <memory>

class QDrag;
class QMimeData;

namespace TalvoGUIToolkit {

class CArrowItem;
class CMenu;
class CPendingEmits;
class CTabBarBackgroundItem;
class CTabItem;

// The tab strip of a main window: tabs in a row or a column, fixed tabs first, the tabs that do not
// fit behind an arrow whose menu lists every tab, reordered by dragging along the strip, dragged out
// to another strip or anywhere, and dropped in from other strips. Closing a tab and opening a window
// for a tab dragged out are the host's, in answer to the signals. Indexes outside 0 .. Count() - 1
// are ignored. Signals raised while the strip handles an event or a call come once it has finished,
// so a slot may delete the view and the scene. Nothing is laid out before a CTabView has given the
// scene its size (the scene rectangle starts at 1 x 1).
class TALVOGUITOOLKIT_EXPORT CTabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum LayoutDirect : int { LayoutHorizontal = 0, LayoutVertical = 1 };
    Q_ENUM(LayoutDirect)
    enum TabStyle : int { IconAndText = 0, IconOnly = 1, TextOnly = 2 };
    Q_ENUM(TabStyle)

    explicit CTabScene(QObject* parent = nullptr);
    ~CTabScene() override;

    // The new tab's index. A free tab goes after the fixed ones, a fixed tab at the latest at the
    // end of the fixed group; an index outside the list appends. -1 for a style outside TabStyle.
    int AddTab(const QString& text);
    int AddTab(const QIcon& icon, const QString& text);
    int InsertTab(int index, const QString& text);
    int InsertTab(int index, const QIcon& icon, const QString& text);
    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed);
    // Removes the tab; the current index follows it, -1 once the strip is empty.
    void RemoveTab(int index);
    // A hidden free tab moves right after the fixed ones first (SignalTabMoved).
    void SetCurrentIndex(int index);
    // -1 or a valid index.
    int CurrentIndex();
    // -1 until the first layout.
    int CurrentShowTabNum();
    int Count();
    QString TabText(int index);
    QIcon TabIcon(int index);
    // The tips text carried by drags as "TabItemTips"; the tab's own tool tip stays its text.
    void SetTabToolTip(int index, const QString& tips);
    QString TabToolTip(int index);
    void SetTabData(int index, const QVariant& data);
    QVariant TabData(int index);
    // Fixing moves the tab to the end of the fixed group, unfixing right after it (SignalTabMoved).
    // A fixed tab is neither dragged along the strip nor out of it, and nothing lands before it.
    void SetTabFixed(int index, bool fixed);
    // Hiding switches the close zone off too; the button shows or goes at the tab's next paint.
    void SetCloseBtnVisiable(int index, bool visible);
    // These apply at the next layout or paint; the style to tabs inserted later.
    void SetLayoutDirect(LayoutDirect direct);
    LayoutDirect GetLayoutDirect();
    void SetTabStyle(TabStyle style);
    TabStyle GetTabStyle();
    void SetDragEnable(bool enable);
    void SetDragOutImage(const QPixmap& pixmap);
    void SetTabItemFont(const QFont& font);
    QFont TabItemFont();
    void SetArrowPixmap(const QPixmap& pixmap);
    void SetArrowItemSelPixmap(const QPixmap& pixmap);
    void SetArrowItemHoverPixmap(const QPixmap& pixmap);
    void SetArrowItemUnselPixmap(const QPixmap& pixmap);
    void SetSelPixmap(const QPixmap& pixmap);
    void SetUnSelPixmap(const QPixmap& pixmap);
    void SetClosePixmap(const QPixmap& pixmap);
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    void SetTabLinePixmap(const QPixmap& pixmap);
    // Invalid colours leave the tabs' own ("#999999", "#ffffff").
    void SetTabTextColor(const QColor& color);
    void SetTabSelTextColor(const QColor& color);
    // The tab being dragged in: from a drag's entry to its drop or the next entry, null before.
    const CTabItem* GetDragOutTab();
    // The data of the tab last dragged out of this strip.
    QVariant GetDragOutTabData();

Q_SIGNALS:
    // Every selection pass, with the current index, changed or not.
    void SignalCurrentChanged(int index);
    // Declared for hosts; never emitted.
    void SignalBeginDrag(int index);
    // A tab has been taken out of the strip for a drag; comes before the drag runs. The tab is
    // removed already, and the strip never puts it back.
    void SignalDragLeaveTabBar();
    // That drag ended without a widget accepting the move (nowhere, or a refused drop): the host
    // reads GetDragOutTabData() and opens the tab elsewhere.
    void SignalDragOutTabBar();
    // The close zone of a tab was pressed, also on an unselected tab, which draws there only the
    // hover picture; the host removes the tab.
    void SignalTabAboutToClose(int index);
    // A tab moved from the first index to the second (by the user or by a call).
    void SignalTabMoved(int from, int to);
    // A dropped tab was inserted at that index.
    void SignalTabDragAdded(int index);

protected:
    // What a tab drag ends with: the drop action and the object that accepted it.
    struct DragResult
    {
        Qt::DropAction action = Qt::IgnoreAction;
        QPointer<QObject> target;
    };
    // Runs a tab drag: QDrag::exec(Qt::MoveAction) and its target.
    virtual DragResult ExecDrag(QDrag* drag);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    friend class CTabView;

    void InitScene();
    void OnSceneRectChanged(const QRectF& rect);
    // The row or column, then the selection pass.
    void Layout();
    // Places the tabs that fit, hides the rest behind the arrow.
    void LayoutTabs();
    void ClickItem(int index);
    // Moves a tab in the list, the current index with it, and reports it.
    void MoveTab(int from, int to);
    // Makes a tab current; a hidden free tab moves right after the fixed ones first.
    void ShowAndSelect(int index);
    void FillMenu();
    void OnMenuPopup();
    void OnMenuTriggered();
    void OnMenuAboutToHide();
    void OnItemSelected();
    void OnCloseTabItem();
    void OnDragDropItem(int index, bool before);
    void OnBackgroundDragEnter();
    void OnBackgroundDrop(int index);
    void CopyLook(CTabItem* tab, bool horizontal, int direction);
    bool IsDuplicateDrop();
    void InsertDropped(int index);
    void ClearLastDropMark();
    // Takes the current tab out and runs its drag from the event loop; whether it started.
    bool StartDragOut(QGraphicsSceneMouseEvent* event);
    void RunDragOut(QPointer<QObject> source, QMimeData* mimeData);
    int IndexOf(QObject* tab);
    bool IsValid(int index);
    bool IsVertical();
    // The shown tab at a display position; null when there is none.
    CTabItem* ShownTab(int position);
    // Runs work with the signals it raises held until it has finished.
    template<typename Work>
    void Held(Work work);

    QRectF m_rectScene;
    QList<CTabItem*> m_listTabs;
    QList<int> m_listShown;
    CTabItem* m_pDragTab = nullptr;
    int m_nCurIndex = -1;
    int m_nShowTabNum = -1;
    int m_nFixedCount = 0;
    bool m_bDraggingOut = false;
    bool m_bLeftPressed = false;
    bool m_bMoving = false;
    bool m_bDropped = false;
    CTabBarBackgroundItem* m_pBackground = nullptr;
    CArrowItem* m_pArrow = nullptr;
    CMenu* m_pMenu = nullptr;
    QPixmap m_pmDragOut;
    QVariant m_varDragOutData;
    bool m_bDragEnable = true;
    LayoutDirect m_eLayoutDirect = LayoutHorizontal;
    TabStyle m_eTabStyle = IconAndText;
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
    QFont m_fontTabItem;

    // Whether the press that closed the menu lay over the arrow (that click must not reopen it).
    bool m_bMenuClosedOverArrow = false;
    const std::unique_ptr<CPendingEmits> m_pPendingEmits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABSCENE_H
