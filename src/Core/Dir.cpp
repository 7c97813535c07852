#include "Core/Dir.h"

#include <QtCore/QDir>
#include <QtCore/QString>

namespace TalvoGUIToolkit {

// An empty path is refused here: QDir would warn about it.

bool CDir::MkDir(const QString& path)
{
    return !path.isEmpty() && QDir().mkdir(path);
}

bool CDir::MkPath(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

} // namespace TalvoGUIToolkit
