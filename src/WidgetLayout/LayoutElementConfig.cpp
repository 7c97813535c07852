/*
 * Holds one layout as plain values: the setters store what they are given without checking it, so
 * a layout read from text has to be validated by whoever fills it. The cells live in one vector in
 * the order they were added, and their position in it is independent of their id. Lookup therefore
 * goes by id and removal by vector index, and the two must not be mixed up.
 */
#include "WidgetLayout/LayoutElementConfig.h"

#include <limits>

namespace TalvoGUIToolkit {

CLayoutElementConfig::CLayoutElementConfig() = default;
CLayoutElementConfig::CLayoutElementConfig(const CLayoutElementConfig& other) = default;
CLayoutElementConfig& CLayoutElementConfig::operator=(const CLayoutElementConfig& other) = default;
CLayoutElementConfig::~CLayoutElementConfig() = default;

const QString& CLayoutElementConfig::GetLayoutName() const
{
    return m_strName;
}

void CLayoutElementConfig::SetLayoutName(const QString& name)
{
    m_strName = name;
}

struSplitTypeData::SplitType CLayoutElementConfig::GetLayoutSplitType() const
{
    return static_cast<struSplitTypeData::SplitType>(m_nSplitType);
}

void CLayoutElementConfig::SetLayoutSplitType(struSplitTypeData::SplitType type)
{
    m_nSplitType = type;
}

int CLayoutElementConfig::GetLayoutWndCount()
{
    return m_nWndCount;
}

void CLayoutElementConfig::SetLayoutWndCount(int count)
{
    m_nWndCount = count;
}

const QString& CLayoutElementConfig::GetLayoutRowstretch() const
{
    return m_strRowStretch;
}

void CLayoutElementConfig::SetLayoutRowstretch(const QString& stretch)
{
    m_strRowStretch = stretch;
}

const QString& CLayoutElementConfig::GetLayoutColumnstretch() const
{
    return m_strColumnStretch;
}

void CLayoutElementConfig::SetLayoutColumnstretch(const QString& stretch)
{
    m_strColumnStretch = stretch;
}

int CLayoutElementConfig::Size() const
{
    return m_vecElementItems.size();
}

QVector<struLayoutElementData>* CLayoutElementConfig::GetElementItems()
{
    // Hands out the live vector: a change through it takes effect at once, and appending or
    // removing can invalidate pointers from GetElementItem().
    return &m_vecElementItems;
}

void CLayoutElementConfig::AddElementItem(struLayoutElementData item)
{
    m_vecElementItems.append(std::move(item));
}

struLayoutElementData* CLayoutElementConfig::GetElementItem(unsigned int id)
{
    // In a valid layout of n cells the ids are 0 to n - 1, so nothing can match beyond that. A -1
    // converted by the caller arrives as 4294967295 and ends here too.
    if (id >= static_cast<unsigned int>(m_vecElementItems.size()))
        return nullptr;
    for (struLayoutElementData& item : m_vecElementItems) {
        if (item.id >= 0 && static_cast<unsigned int>(item.id) == id)
            return &item;
    }
    return nullptr;
}

void CLayoutElementConfig::RemoveElementItem(unsigned int index)
{
    if (index >= static_cast<unsigned int>(m_vecElementItems.size()))
        return;
    // Later items move down one index; their ids stay as they are.
    m_vecElementItems.remove(static_cast<int>(index));
}

bool CLayoutElementConfig::Contains(const struLayoutElementData& item) const
{
    for (const struLayoutElementData& own : m_vecElementItems) {
        if (own.id == item.id && own.row == item.row && own.column == item.column && own.rowSpan == item.rowSpan
            && own.columnSpan == item.columnSpan)
            return true;
    }
    return false;
}

int CLayoutElementConfig::GetLayoutVirtualWndCount()
{
    // A record the host filled by hand may carry any spans: add in 64 bits and saturate.
    qint64 units = 0;
    // One 2 x 2 cell and five single cells give 4 + 5 = 9.
    for (const struLayoutElementData& item : qAsConst(m_vecElementItems))
        units += static_cast<qint64>(item.rowSpan) * item.columnSpan;
    return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min(), units, std::numeric_limits<int>::max()));
}

void CLayoutElementConfig::Clear()
{
    m_vecElementItems.clear();
}

} // namespace TalvoGUIToolkit
