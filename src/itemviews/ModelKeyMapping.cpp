/*
 * Keeps redirections in the order they were added and looks one up by a linear scan.
 */
#include "itemviews/ModelKeyMapping.h"

namespace TalvoGUIToolkit {

void CModelKeyMapping::AddMapping(int sourceColumn, int sourceRole, int targetColumn, int targetRole)
{
    m_records.append({sourceColumn, sourceRole, targetColumn, targetRole});
}

bool CModelKeyMapping::GetMapping(int column, int role, int& targetColumn, int& targetRole) const
{
    // Remembered while the scan goes on, as an exact record may still follow. With (-1, R) to (0,
    // A) and then (2, R) to (1, B), column 2 gets (1, B) and column 3 gets (0, A).
    const Record* wildcard = nullptr;
    for (const Record& record : m_records) {
        if (record.sourceRole != role)
            continue;
        if (record.sourceColumn == column) {
            targetColumn = record.targetColumn;
            targetRole = record.targetRole;
            return true;
        }
        if (record.sourceColumn == -1)
            wildcard = &record;
    }
    if (!wildcard)
        return false;
    targetColumn = wildcard->targetColumn;
    targetRole = wildcard->targetRole;
    return true;
}

} // namespace TalvoGUIToolkit
