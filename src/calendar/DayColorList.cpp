/*
 * Keeps the same marks in two forms: a vector with every entry in the order added, and a hash with
 * the first colour of each date. Lookups use the hash alone, so whatever changes the vector must
 * leave the hash in step with it.
 */
#include "calendar/DayColorList.h"

#include <algorithm>

namespace TalvoGUIToolkit {

void CDayColorList::Append(const QDate& date, const QColor& color)
{
    m_vecEntries.append(qMakePair(date, color));
    if (!m_hashFirst.contains(date))
        m_hashFirst.insert(date, color);
}

bool CDayColorList::Contains(const QDate& date) const
{
    return m_hashFirst.contains(date);
}

QColor CDayColorList::ColorOf(const QDate& date) const
{
    return m_hashFirst.value(date);
}

void CDayColorList::RemoveDate(const QDate& date)
{
    // A date missing from the hash has no entry in the vector either, so the walk can be skipped.
    if (!m_hashFirst.remove(date))
        return;
    m_vecEntries.erase(std::remove_if(m_vecEntries.begin(), m_vecEntries.end(),
                                      [&date](const QPair<QDate, QColor>& entry) { return entry.first == date; }),
                       m_vecEntries.end());
}

void CDayColorList::RemoveColor(const QColor& color)
{
    m_vecEntries.erase(std::remove_if(m_vecEntries.begin(), m_vecEntries.end(),
                                      [&color](const QPair<QDate, QColor>& entry) { return entry.second == color; }),
                       m_vecEntries.end());
    // Removing a colour can uncover a later entry: with (d, red) then (d, blue), removing red
    // makes blue the colour of d. The hash is therefore rebuilt in list order.
    m_hashFirst.clear();
    for (const auto& entry : qAsConst(m_vecEntries)) {
        if (!m_hashFirst.contains(entry.first))
            m_hashFirst.insert(entry.first, entry.second);
    }
}

void CDayColorList::Clear()
{
    m_vecEntries.clear();
    m_hashFirst.clear();
}

int CDayColorList::Size() const
{
    return m_vecEntries.size();
}

} // namespace TalvoGUIToolkit
