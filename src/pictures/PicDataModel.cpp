/*
 * Keeps data items under their pictures' serials in a map of bare pointers, so whoever adds an
 * item must keep it alive while its entry can still be read.
 */
#include "pictures/PicDataModel.h"

namespace TalvoGUIToolkit {

CPicDataModel::CPicDataModel() = default;

CPicDataModel::CPicDataModel(const CPicDataModel& other) = default;

CPicDataModel& CPicDataModel::operator=(const CPicDataModel& other) = default;

CPicDataModel::~CPicDataModel() = default;

void CPicDataModel::AddItem(unsigned int lsh, CDataItem* item)
{
    m_mapItems.insert(lsh, item);
}

void CPicDataModel::ModifyItem(unsigned int lsh, CDataItem* item)
{
    AddItem(lsh, item);
}

CDataItem* CPicDataModel::GetItem(unsigned int lsh)
{
    // Null can also mean an entry that was added with a null item.
    return m_mapItems.value(lsh, nullptr);
}

void CPicDataModel::DelItem(unsigned int lsh)
{
    m_mapItems.remove(lsh);
}

void CPicDataModel::ClearAll()
{
    m_mapItems.clear();
}

int CPicDataModel::GetItemNum()
{
    return m_mapItems.size();
}

} // namespace TalvoGUIToolkit
