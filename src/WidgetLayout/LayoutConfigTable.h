#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTCONFIGTABLE_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTCONFIGTABLE_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QMap>

namespace TalvoGUIToolkit {

class CLayoutElementConfig;

// The known layouts keyed by split type, in ascending order. The table owns the layouts it holds
// and deletes them when they are replaced or removed and when it is destroyed.
class TALVOGUITOOLKIT_EXPORT CLayoutConfigTable
{
public:
    CLayoutConfigTable();
    ~CLayoutConfigTable();

    // Keyed by the layout's split type; a layout held under that key is deleted first. A null
    // layout is ignored.
    void AddConfig(CLayoutElementConfig* config);
    void RemoveConfig(int splitType);
    // Appends every layout in ascending split-type order; the list is not cleared first.
    void GetConfigs(QList<CLayoutElementConfig*>& configs);
    void DeleteAll();
    // The layout held under the split type, or null.
    CLayoutElementConfig* GetConfig(int splitType) const;

private:
    Q_DISABLE_COPY(CLayoutConfigTable)

    QMap<int, CLayoutElementConfig*> m_mapConfigs;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTCONFIGTABLE_H
