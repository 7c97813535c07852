#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBINATION_MODEL_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBINATION_MODEL_P_H

// Internal to the library: the mappings of CCombination_Model and the handling of source changes.

#include "itemviews/Combination_Model.h"

#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>

#include <memory>

class QStandardItemModel;

namespace TalvoGUIToolkit {

class CCombination_ModelPrivate : public QObject
{
public:
    // The rows and columns of one source model below one source parent. The tables are identities
    // of the source's counts between changes; -1 marks an entry not shown yet.
    struct Mapping
    {
        QAbstractItemModel* model = nullptr;
        QVector<int> sourceRows;
        QVector<int> sourceColumns;
        // Rows of the models before this one, for a model's top level; 0 below it.
        int rowOffset = 0;
        QVector<int> proxyRows;
        QVector<int> proxyColumns;
        // The mappings below rows of this one.
        QVector<Mapping*> mappedChildren;
        // The mapping holding the source parent's row; null for a model's top level.
        Mapping* parentMapping = nullptr;
        // Follows the source's changes, so the table key stays right.
        QPersistentModelIndex sourceParent;
    };

    explicit CCombination_ModelPrivate(CCombination_Model* owner);
    ~CCombination_ModelPrivate() override;

    QAbstractItemModel* RootModel();
    void ConnectRoot(QAbstractItemModel* root) const;
    bool InsertModel(int position, QAbstractItemModel* model);
    bool RemoveModel(QAbstractItemModel* model);

    // Null for an invalid or foreign index and for the root row.
    Mapping* MappingOf(const QModelIndex& index) const;
    bool IsRootRow(const QModelIndex& index);
    bool HasRootRow();
    QModelIndex RootRowIndex(int column = 0) const;
    // The parent of the models' top-level rows: the root row, or the invalid index.
    QModelIndex TopProxyParent();
    int TopRowCount() const;
    Mapping* TopMapping(const QAbstractItemModel* model) const;
    // The top-level mapping whose block of rows holds row; null when none does.
    Mapping* TopMappingAt(int row) const;
    Mapping* FindMapping(const QAbstractItemModel* model, const QModelIndex& sourceParent) const;
    // The mapping below a row of a mapping, created when missing and the source has children there;
    // the last one found is remembered, since views ask for the rows of one parent in turn.
    Mapping* ChildMapping(Mapping* mapping, int proxyRow, int proxyColumn);
    // Looks the mapping up, creating it (and those of the parents) when missing; null when refused.
    Mapping* CreateMapping(const QModelIndex& sourceParent, QAbstractItemModel* model);
    // Every mapping below each row of column 0 that has children.
    void CreateTreeMappings(QAbstractItemModel* model, const QModelIndex& sourceParent);
    void DeleteMapping(Mapping* mapping);
    void DeleteModelMappings(const QAbstractItemModel* model);
    // The model's mappings built again from its current tree.
    void RebuildModelMappings(QAbstractItemModel* model);
    void UpdateRowOffsets();
    QModelIndex ProxyToSource(const QModelIndex& index, bool skipRoot) const;
    QModelIndex SourceToProxy(const QModelIndex& sourceIndex);
    QModelIndex ProxyIndexIn(Mapping* mapping, int sourceRow, int sourceColumn) const;
    void ClearMapping();
    void RefreshRootMapping();
    bool IsLive(const QObject* model) const;
    QAbstractItemModel* SenderModel() const;

    // Resets of the combination model that a source, the root model or the model itself holds open.
    void BeginReset(QObject* owner);
    void EndReset(QObject* owner);
    void FinishPendingLayout();
    // The proxy index of a source index stored across a layout change.
    QModelIndex MapStoredIndex(const QPersistentModelIndex& sourceIndex);
    // Persistent indexes below a model's top-level rows, which Qt cannot place once the model is gone.
    void InvalidateNestedPersistentIndexes(const QAbstractItemModel* model);

    void ItemsInserted(QAbstractItemModel* model, const QModelIndex& parent, int start, int end,
                       Qt::Orientation orientation);
    void RowsAboutToBeRemoved(QAbstractItemModel* model, const QModelIndex& parent, int start, int end);
    void ItemsRemoved(QAbstractItemModel* model, const QModelIndex& parent, int start, int end,
                      Qt::Orientation orientation);
    void DeleteRemovedChildren(Mapping* mapping);
    // dataChanged for rows first .. last and columns from column to the last one of a mapping.
    void EmitDataChanged(Mapping* mapping, int first, int last, int column, const QVector<int>& roles);

    void OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSourceAboutToBeReset();
    void OnSourceReset();
    void OnSourceModelDestroyed(QObject* object);
    void OnSourceLayoutAboutToBeChanged();
    void OnSourceLayoutChanged();
    void OnSourceRowsAboutToBeInserted(const QModelIndex& parent, int start, int end);
    void OnSourceRowsInserted(const QModelIndex& parent, int start, int end);
    void OnSourceRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void OnSourceRowsRemoved(const QModelIndex& parent, int start, int end);
    void OnSourceColumnsAboutToBeInserted(const QModelIndex& parent, int start, int end);
    void OnSourceColumnsInserted(const QModelIndex& parent, int start, int end);
    void OnSourceColumnsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void OnSourceColumnsRemoved(const QModelIndex& parent, int start, int end);
    void OnClearMapping();
    void OnRootDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnRootHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    void OnRootRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void OnRootRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRootRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnRootRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnRootModelDestroyed(QObject* object);

    CCombination_Model* const q;
    QVector<QAbstractItemModel*> m_models;
    QAbstractItemModel* m_pRemovingModel = nullptr;
    std::unique_ptr<Mapping> m_pRootMapping;
    // (model, source parent) to mapping; a model's top level sits under the invalid index.
    QHash<QPair<const QAbstractItemModel*, QPersistentModelIndex>, Mapping*> m_mappings;
    QPointer<QAbstractItemModel> m_pExternalRoot;
    QPointer<QStandardItemModel> m_pInternalRoot;

    QVector<QObject*> m_resetOwners;
    // The source whose layout change (or move) is under way, and the persistent indexes to place.
    QAbstractItemModel* m_pLayoutModel = nullptr;
    QModelIndexList m_layoutProxyIndexes;
    QVector<QPersistentModelIndex> m_layoutSourceIndexes;
    // Counts deleted mappings, so a change notices that a slot of its own signal dropped them.
    quint64 m_nDeletedMappings = 0;
    struct ChildLookup
    {
        const Mapping* mapping = nullptr;
        int sourceRow = -1;
        int sourceColumn = -1;
        Mapping* child = nullptr;
        quint64 deletedMappings = 0;
    } m_lastChild;
};

// 0, 1, ... count - 1.
QVector<int> IdentityTable(int count);
// Sets every entry of fromSource to -1, then entry toSource[i] to i.
void RebuildFromSource(const QVector<int>& toSource, QVector<int>& fromSource);
// Identity tables for rows x columns.
void SetIdentity(CCombination_ModelPrivate::Mapping& mapping, int rows, int columns);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBINATION_MODEL_P_H
