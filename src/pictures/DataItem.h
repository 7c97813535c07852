#ifndef TALVOGUITOOLKIT_PICTURES_DATAITEM_H
#define TALVOGUITOOLKIT_PICTURES_DATAITEM_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QVariant>

namespace TalvoGUIToolkit {

// The host's data for one picture of a list. The lists create one per picture when they have a model
// and never read or delete it: the host owns the items.
class TALVOGUITOOLKIT_EXPORT CDataItem
{
public:
    CDataItem() = default;

    QVariant m_data;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_DATAITEM_H
