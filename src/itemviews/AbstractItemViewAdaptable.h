#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AdaptView.h"
#include "itemviews/ItemDataRole.h"

namespace TalvoGUIToolkit {

// Base of the Adaptable table and tree views, the twin of CAbstractItemView on the adapted tree.
class TALVOGUITOOLKIT_EXPORT CAbstractItemViewAdaptable : public CAdaptView
{
    Q_OBJECT

public:
    explicit CAbstractItemViewAdaptable(QWidget* parent = nullptr);
    ~CAbstractItemViewAdaptable() override;

Q_SIGNALS:
    void SignalHeaderCheckStateChanged(Qt::CheckState state);
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index, TalvoGUIToolkit::CItemDataRole role);
    void SignalClicked(const QModelIndex& index);
    void SignalPressed(const QModelIndex& index, const QPoint& pos);
    void SignalDoubleClickToResize(int section, int size);
    void SignalFilterClicked(int section, QPoint corner);
    void SignalClickedPos(QPoint pos);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWADAPTABLE_H
