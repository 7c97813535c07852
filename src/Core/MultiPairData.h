#ifndef TALVOGUITOOLKIT_CORE_MULTIPAIRDATA_H
#define TALVOGUITOOLKIT_CORE_MULTIPAIRDATA_H

#include "TalvoGUIToolkitGlobal.h"
#include "Core/PairData.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

namespace TalvoGUIToolkit {

// A small key-value store kept in insertion order. Keys and values compare with QVariant's
// equality, which converts between compatible types (1 and "1" are the same key).
// The list type is registered with Qt's meta-type system when the library loads, as
// "QList<TalvoGUIToolkit::CMultiPairData>".
class TALVOGUITOOLKIT_EXPORT CMultiPairData
{
public:
    CMultiPairData();
    CMultiPairData(const CMultiPairData& other);
    CMultiPairData& operator=(const CMultiPairData& other);
    ~CMultiPairData();

    // Appends a new key; for a known key replaces its value in place, or removes the pair
    // when `value` is invalid.
    void InsertPairData(const QVariant& key, const QVariant& value);
    void RemovePairData(const QVariant& key);
    // The key's value; an invalid QVariant for an unknown key.
    QVariant GetPairData(const QVariant& key) const;

private:
    QVector<CPairData> m_vecPairData;
};

} // namespace TalvoGUIToolkit

Q_DECLARE_METATYPE(TalvoGUIToolkit::CMultiPairData)

#endif // TALVOGUITOOLKIT_CORE_MULTIPAIRDATA_H
