#ifndef TALVOGUITOOLKIT_CORE_DIR_H
#define TALVOGUITOOLKIT_CORE_DIR_H

#include "TalvoGUIToolkitGlobal.h"

class QString;

namespace TalvoGUIToolkit {

// Creates directories; a relative path is taken from the current directory.
class TALVOGUITOOLKIT_EXPORT CDir
{
public:
    // Creates one directory with the process umask; false when it exists already, a parent is
    // missing or the path is empty.
    static bool MkDir(const QString& path);
    // Creates the directory with all missing parents; true when it exists afterwards.
    static bool MkPath(const QString& path);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_DIR_H
