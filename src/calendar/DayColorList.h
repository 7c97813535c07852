#ifndef TALVOGUITOOLKIT_CALENDAR_DAYCOLORLIST_H
#define TALVOGUITOOLKIT_CALENDAR_DAYCOLORLIST_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtGui/QColor>

namespace TalvoGUIToolkit {

// Public: the type of the month calendar's day marks and colours (CalendarWidget.h holds three).
// A list of (date, colour) entries where a date may appear several times and its first entry wins,
// with an index by date so that painting and removing a date do not walk the list.
class TALVOGUITOOLKIT_EXPORT CDayColorList
{
public:
    void Append(const QDate& date, const QColor& color);
    bool Contains(const QDate& date) const;
    // The colour of the first entry of the date; invalid when there is none.
    QColor ColorOf(const QDate& date) const;
    void RemoveDate(const QDate& date);
    void RemoveColor(const QColor& color);
    // Empties the list, keeping its capacity.
    void Clear();
    int Size() const;

private:
    QVector<QPair<QDate, QColor>> m_vecEntries;
    QHash<QDate, QColor> m_hashFirst;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_DAYCOLORLIST_H
