#ifndef TALVOGUITOOLKIT_ITEMVIEWS_CUSTOMSORTMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_CUSTOMSORTMODEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/StandardItemModel.h"

#include <QtCore/QList>

namespace TalvoGUIToolkit {

// A standard item model in three consecutive groups of top-level rows, head, middle and end, each
// added as a batch that may be sorted on a role with a stable sort. The model owns the rows; the
// groups remember the items of their last batch, and their sizes place the later groups.
class TALVOGUITOOLKIT_EXPORT CCustomSortModel : public CStandardItemModel
{
    Q_OBJECT

public:
    enum AddItemPos
    {
        Head = 0,
        Middle = 1,
        End = 2
    };
    Q_ENUM(AddItemPos)

    explicit CCustomSortModel(QObject* parent = nullptr);
    ~CCustomSortModel() override;

    // One new CStandardItem per text, in order; the caller owns them until it adds them.
    QList<QStandardItem*> CreateItemList(const QList<QString>& texts) const;
    // Inserts the batch at its group's place, sorted on role when sort is true; the model then
    // owns the items. Null entries are skipped. False, the items staying the caller's, for an empty batch, an unknown pos,
    // or a head or middle group that already holds a batch (see Clear). A second end batch goes
    // right after the middle group, in front of the earlier end rows.
    bool AddItemList(const QList<QStandardItem*>& items, CCustomSortModel::AddItemPos pos, bool sort, int role);
    // Forgets the group's batch; its rows stay in the model for the host to remove (the later
    // groups are placed by the sizes of the remembered batches).
    void Clear(CCustomSortModel::AddItemPos pos);

private:
    bool AddHeadModel(const QList<QStandardItem*>& items, bool sort, int role);
    bool AddMiddleModel(const QList<QStandardItem*>& items, bool sort, int role);
    bool AddEndModel(const QList<QStandardItem*>& items, bool sort, int role);
    // The group becomes the batch, sorted when asked, inserted as single-item rows from start on.
    void InsertBatch(QList<QStandardItem*>& group, const QList<QStandardItem*>& items, bool sort, int role,
                     int start);
    // Items without a value last; two numbers by value (NaN after the others); any other pair as
    // strings by QString::localeAwareCompare. A strict weak order unless a batch mixes numbers with
    // other values.
    static bool SortLessThan(const QStandardItem* a, const QStandardItem* b, int role);

    QList<QStandardItem*> m_headItems;
    QList<QStandardItem*> m_middleItems;
    QList<QStandardItem*> m_endItems;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_CUSTOMSORTMODEL_H
