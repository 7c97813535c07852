/*
 * Keeps key-value pairs in a vector in insertion order and finds them by a linear search on the
 * key, which insertion, removal and lookup share. Insertion looks for the key first, so it adds no
 * second pair for a key already found.
 */
#include "Core/MultiPairData.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

namespace TalvoGUIToolkit {

namespace {
// Code elsewhere looks the list type up by its name, before anything has used it.
void RegisterMultiPairDataTypes()
{
    qRegisterMetaType<CMultiPairData>();
    qRegisterMetaType<QList<CMultiPairData>>();
}
// Runs the registration while the library or program is being loaded, before main().
Q_CONSTRUCTOR_FUNCTION(RegisterMultiPairDataTypes)

// Position of the first pair with that key, or -1.
int IndexOfKey(const QVector<CPairData>& pairs, const QVariant& key)
{
    for (int i = 0; i < pairs.size(); ++i) {
        if (pairs.at(i).GetFirst() == key)
            return i;
    }
    return -1;
}
} // namespace

CMultiPairData::CMultiPairData() = default;
CMultiPairData::CMultiPairData(const CMultiPairData& other) = default;
CMultiPairData& CMultiPairData::operator=(const CMultiPairData& other) = default;
CMultiPairData::~CMultiPairData() = default;

void CMultiPairData::InsertPairData(const QVariant& key, const QVariant& value)
{
    const int index = IndexOfKey(m_vecPairData, key);
    // For a key already present, an invalid value removes the pair. An equal value is skipped,
    // since the non-const operator[] would detach a vector shared with copies.
    if (index < 0)
        m_vecPairData.append(CPairData(key, value));
    else if (!value.isValid())
        m_vecPairData.removeAt(index);
    else if (m_vecPairData.at(index).GetSecond() != value)
        m_vecPairData[index].SetSecond(value);
}

void CMultiPairData::RemovePairData(const QVariant& key)
{
    const int index = IndexOfKey(m_vecPairData, key);
    if (index >= 0)
        m_vecPairData.removeAt(index);
}

QVariant CMultiPairData::GetPairData(const QVariant& key) const
{
    const int index = IndexOfKey(m_vecPairData, key);
    // An absent key gives an invalid QVariant.
    return index < 0 ? QVariant() : m_vecPairData.at(index).GetSecond();
}

} // namespace TalvoGUIToolkit
