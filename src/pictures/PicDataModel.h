#ifndef TALVOGUITOOLKIT_PICTURES_PICDATAMODEL_H
#define TALVOGUITOOLKIT_PICTURES_PICDATAMODEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMap>

namespace TalvoGUIToolkit {

class CDataItem;

// A map from a picture's serial to the host's item. It does not own the items: removing entries,
// clearing and destroying the model delete none of them. Copies share the map until one changes.
class TALVOGUITOOLKIT_EXPORT CPicDataModel
{
public:
    CPicDataModel();
    CPicDataModel(const CPicDataModel& other);
    CPicDataModel& operator=(const CPicDataModel& other);
    ~CPicDataModel();

    // Inserts or replaces the entry of the serial.
    void AddItem(unsigned int lsh, CDataItem* item);
    // The same as AddItem().
    void ModifyItem(unsigned int lsh, CDataItem* item);
    // The item of the serial, null without an entry.
    CDataItem* GetItem(unsigned int lsh);
    void DelItem(unsigned int lsh);
    void ClearAll();
    int GetItemNum();

private:
    QMap<unsigned int, CDataItem*> m_mapItems;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICDATAMODEL_H
