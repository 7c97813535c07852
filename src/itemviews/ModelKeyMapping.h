#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MODELKEYMAPPING_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MODELKEYMAPPING_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QVector>

namespace TalvoGUIToolkit {

// Redirects a request for (column, role) to another (column, role). A record whose source column
// is -1 matches every column. The first exact record wins, else the last wildcard record.
class TALVOGUITOOLKIT_EXPORT CModelKeyMapping
{
public:
    // Appends a record; nothing is checked or replaced.
    void AddMapping(int sourceColumn, int sourceRole, int targetColumn, int targetRole);
    // False, with the outputs untouched, when no record matches.
    bool GetMapping(int column, int role, int& targetColumn, int& targetRole) const;

private:
    struct Record
    {
        int sourceColumn;
        int sourceRole;
        int targetColumn;
        int targetRole;
    };

    QVector<Record> m_records;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MODELKEYMAPPING_H
