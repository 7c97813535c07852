#ifndef TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENUDELEGATE_H
#define TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENUDELEGATE_H

#include "controls/SelfDefinedMenuGeneralDef.h"

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

// Item data of a menu row besides its text, tool tip and icon.
enum SelfDefinedMenuRole {
    SelfDefinedMenuArrowRole = Qt::UserRole + 1, // the arrow pixmap; only rows with a submenu have one
    SelfDefinedMenuLayerRole,                    // the layer of the menu holding the row
    SelfDefinedMenuIdRole,                       // the entry's id
};

// Paints the rows of CSelfDefinedMenu (icon, elided text, submenu arrow) and turns the view's
// mouse moves and releases into signals carrying the row's menu layer. Internal to the library.
class CSelfDefinedMenuDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CSelfDefinedMenuDelegate(const SelfDefinedMenuGeneralDef::StructUiParams& params, QObject* parent);
    ~CSelfDefinedMenuDelegate() override;

    void SetUiParams(const SelfDefinedMenuGeneralDef::StructUiParams& params);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

Q_SIGNALS:
    void SignalMouseMove(int layer, const QModelIndex& index);
    void SingalMouseRelease(int layer, const QModelIndex& index);

protected:
    // Swallows every event it is given, so the view neither selects nor edits.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    SelfDefinedMenuGeneralDef::StructUiParams m_uiParams;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENUDELEGATE_H
