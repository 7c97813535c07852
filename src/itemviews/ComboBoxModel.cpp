/*
 * Builds a combination model whose first source is a one-item model holding "All", so that sources
 * added afterwards follow it.
 */
#include "itemviews/ComboBoxModel.h"

#include "itemviews/ItemDataRole.h"

#include <QtGui/QStandardItemModel>

namespace TalvoGUIToolkit {

CComboBoxModel::CComboBoxModel(QObject* parent)
    : CCombination_Model(parent)
{
    SetColumnCount(1);
    // Owned by this model as its child.
    auto* allModel = new QStandardItemModel(this);
    auto* all = new QStandardItem(tr("All"));
    all->setToolTip(tr("All"));
    all->setData(int(Qt::Unchecked), CItemDataRole::CheckStateExRole);
    all->setEditable(false);
    allModel->appendRow(all);
    AddModel(allModel);
}

} // namespace TalvoGUIToolkit
