#ifndef TALVOGUITOOLKIT_TIMELINE_STORAGESETTING_H
#define TALVOGUITOOLKIT_TIMELINE_STORAGESETTING_H

#include <QtCore/QString>

namespace TalvoGUIToolkit {

// Which storages the recordings may come from; the two numbers of each are the host's.
struct StorageSetting
{
    int nMainShow = 0; // non-zero offers the main storage
    int nMainFirst = 0;
    int nMainSecond = 0;
    QString strMainName;
    int nAuxShow = 0; // non-zero offers the auxiliary storage
    int nAuxFirst = 0;
    int nAuxSecond = 0;
    QString strAuxName;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_STORAGESETTING_H
