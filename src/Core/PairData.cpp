/*
 * Keeps two QVariants side by side. The getters return copies, so editing a result leaves the pair
 * untouched. Equality is left to QVariant, which may convert between types first: a pair holding 1
 * can equal one holding "1".
 */
#include "Core/PairData.h"

namespace TalvoGUIToolkit {

CPairData::CPairData() = default;

CPairData::CPairData(const QVariant& first, const QVariant& second)
    : m_varFirst(first)
    , m_varSecond(second)
{
}

CPairData::CPairData(const CPairData& other) = default;
CPairData& CPairData::operator=(const CPairData& other) = default;

bool CPairData::operator==(const CPairData& other) const
{
    return m_varFirst == other.m_varFirst && m_varSecond == other.m_varSecond;
}

void CPairData::SetFirst(const QVariant& first)
{
    m_varFirst = first;
}

QVariant CPairData::GetFirst() const
{
    return m_varFirst;
}

void CPairData::SetSecond(const QVariant& second)
{
    m_varSecond = second;
}

QVariant CPairData::GetSecond() const
{
    return m_varSecond;
}

} // namespace TalvoGUIToolkit
