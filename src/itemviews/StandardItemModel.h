#ifndef TALVOGUITOOLKIT_ITEMVIEWS_STANDARDITEMMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_STANDARDITEMMODEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ModelKeyMapping.h"

#include <QtGui/QStandardItemModel>

namespace TalvoGUIToolkit {

// A QStandardItemModel that creates CStandardItems, reads through its key mapping, highlights
// items holding a header keyword, keeps horizontal header widths as doubles and reports every
// role cleared through setData.
class TALVOGUITOOLKIT_EXPORT CStandardItemModel : public QStandardItemModel, public CModelKeyMapping
{
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);
    ~CStandardItemModel() override;

    // Reads the mapped column and role when a key-mapping record matches; Qt::ForegroundRole is
    // the keyword highlight colour when the item's display text holds a header keyword.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // An invalid value clears the role; SignalRemoveKeyRole follows whatever the result.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Horizontal CItemDataRole::HeaderWidthRole values are stored as doubles.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

public Q_SLOTS:
    // Removes every top-level row.
    void OnRemoveAllRows();

public:
    // With posA equal to posB, whether a comes before b in natural order (no regard to case, runs
    // of digits compared as numbers); otherwise posA < posB, the strings unread.
    static bool CustomStringCompare(const QString& a, const QString& b, int posA, int posB);
    // Natural comparison from the given positions, stopping at end or at a string's end, where
    // the shorter string comes first. Equal numbers: the longer run of digits first (007 before 7).
    static bool StringCompareByPos(const QString& a, const QString& b, int posA, int posB, int end);
    // The first run of digits in text from pos on: its value (0 when it does not fit an int) and
    // its length. The outputs stay when there is none.
    static void AcquireNumber(const QString& text, int pos, int& number, int& length);

Q_SIGNALS:
    // After setData with an invalid value (the role cleared), whether it succeeded or not.
    void SignalRemoveKeyRole(const QModelIndex& index, int role);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_STANDARDITEMMODEL_H
