#ifndef TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENU_H
#define TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENU_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/SelfDefinedMenuGeneralDef.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QListView>

#include <optional>

namespace TalvoGUIToolkit {

// A pop-up menu drawn by the toolkit: a frameless window listing entries with an optional icon,
// their text and an arrow for entries with a submenu. Resting on such an entry opens its submenu
// beside the row; releasing the mouse on a plain entry hides the whole menu and reports the
// entry's id. A press anywhere outside the open menus hides them, and so does the pointer leaving
// the host's main window for empty space. The host fills the menu, places it with MoveToPos and
// shows it; the menu is hidden, never destroyed, and may be shown again.
class TALVOGUITOOLKIT_EXPORT CSelfDefinedMenu : public QListView
{
    Q_OBJECT

public:
    explicit CSelfDefinedMenu(QWidget* parent = nullptr);
    ~CSelfDefinedMenu() override;

    // Also gives the parameters to the existing submenus; submenus added later start with the
    // default parameters. Rows already added keep their arrow picture and the menu its size: set the
    // parameters before AddItems.
    void SetUiParams(SelfDefinedMenuGeneralDef::StructUiParams params);
    // Appends one row per entry and a submenu for each entry with children. The menu's size is
    // fitted over all its rows.
    void AddItems(QList<SelfDefinedMenuGeneralDef::StructItemParams> items);

    // Moves the menu to the global (x, y), or to the left of x when it would pass the right edge of
    // the window of ptr_client_: a submenu then goes to the left of its parent menu.
    virtual void MoveToPos(int x, int y);

    // The host's client window, which MoveToPos keeps menus inside; set by the host.
    static QPointer<QWidget> ptr_client_;

Q_SIGNALS:
    // Declared for the host; the menu does not emit it.
    void SingalMouseRelease(int id, const QModelIndex& index);
    // The chosen entry's id. Emitted by the menu holding the entry and, relayed, by every menu
    // above it, so the menu the host created reports choices made in its submenus.
    void SingalMouseRelease(int id);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    // Fixes the size for these entries: the widest entry up to nMaxWidth, and one row each.
    void AdjustViewSize(QList<SelfDefinedMenuGeneralDef::StructItemParams> items);

private Q_SLOTS:
    void OnMouseMove(int layer, const QModelIndex& index);
    void OnMouseRelease(int layer, const QModelIndex& index);

private:
    // Hides this menu and every submenu below it.
    void Hide();
    // Hides every menu of the tree and closes this menu and the menus above it.
    void CloseChain();
    // True when the global point lies on this menu or on one of its visible submenus, at any depth.
    bool ContainsInTree(const QPoint& globalPos) const;
    // The entries of the rows already in the model, submenus included.
    QList<SelfDefinedMenuGeneralDef::StructItemParams> RowItems() const;

    QList<CSelfDefinedMenu*> m_subMenus;
    SelfDefinedMenuGeneralDef::StructUiParams m_uiParams;
    // The choice of the release being handled: emitted once the view has finished with it.
    std::optional<int> m_releasedId;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENU_H
