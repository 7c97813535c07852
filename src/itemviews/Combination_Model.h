#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBINATION_MODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBINATION_MODEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ModelKeyMapping.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QVector>

namespace TalvoGUIToolkit {

class CCombination_ModelPrivate;

// Several source models shown one after another as one model: the top-level rows of the first
// source, then those of the second, each row with its whole subtree. The root model gives the
// column count and the header, and its first top-level row, when it has one, becomes a single top
// item above all sources, showing the root model's item (0, 0) in every column. Reading goes
// through the key mapping and the header-keyword highlight. Source models are not owned. A source
// added while the model has no column is refused: give the columns first (SetColumnCount or a root
// model with columns).
class TALVOGUITOOLKIT_EXPORT CCombination_Model : public QAbstractItemModel, public CModelKeyMapping
{
    Q_OBJECT

public:
    explicit CCombination_Model(QObject* parent = nullptr);
    ~CCombination_Model() override;

    // Inserts or removes columns of the root model at its end.
    void SetColumnCount(int count);
    // Only before any source, internal root model or other root model is set.
    void SetRootModel(QAbstractItemModel* model);
    // The root model set, else an internal one (created on first need, owned).
    QAbstractItemModel* GetRootModel() const;

    // False for a null or already added model, a position out of range, or while there are no columns.
    bool AddModel(QAbstractItemModel* model);
    bool InsertModel(int position, QAbstractItemModel* model);
    bool RemoveModel(QAbstractItemModel* model);
    // RemoveModel, then deletes the model when it was removed.
    bool DeleteModel(QAbstractItemModel* model);
    void RemoveAllModels();
    void DeleteAllModels();
    QAbstractItemModel* GetModel(int i) const;
    int GetModelCount() const;
    void GetAllModels(QVector<QAbstractItemModel*>& out) const;

    // The root row maps to the root model's row.
    QModelIndex MapToSource(const QModelIndex& index) const;
    QModelIndex MapFromSource(const QModelIndex& index) const;
    // The source model whose rows hold the index's row; null for the root row.
    QAbstractItemModel* GetModelByProxyIndex(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Writes the root model's header and then the same header data into every source model.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    // Rows are the sources' own: these do nothing and return false.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Columns are the root model's, at its top level whatever the parent.
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    friend class CCombination_ModelPrivate;

    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceDataChanged(QModelIndex, QModelIndex, QVector<int>))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceDataChanged(QModelIndex, QModelIndex))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceAboutToBeReset())
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceReset())
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceModelDestroyed(QObject*))
    // Also connected to the sources' row and column moves.
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceLayoutAboutToBeChanged())
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceLayoutChanged())
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceRowsAboutToBeInserted(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceRowsInserted(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceRowsAboutToBeRemoved(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceRowsRemoved(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceColumnsAboutToBeInserted(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceColumnsInserted(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceColumnsAboutToBeRemoved(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnSourceColumnsRemoved(QModelIndex, int, int))
    // Drops every source and mapping, announced as a reset.
    Q_PRIVATE_SLOT(m_pPrivate, void OnClearMapping())
    Q_PRIVATE_SLOT(m_pPrivate, void OnRootDataChanged(QModelIndex, QModelIndex))
    Q_PRIVATE_SLOT(m_pPrivate, void OnRootHeaderDataChanged(Qt::Orientation, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnRootRowsAboutToBeInserted(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnRootRowsInserted(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnRootRowsAboutToBeRemoved(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnRootRowsRemoved(QModelIndex, int, int))
    Q_PRIVATE_SLOT(m_pPrivate, void OnRootModelDestroyed(QObject*))

    CCombination_ModelPrivate* m_pPrivate;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBINATION_MODEL_H
