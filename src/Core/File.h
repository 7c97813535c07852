#ifndef TALVOGUITOOLKIT_CORE_FILE_H
#define TALVOGUITOOLKIT_CORE_FILE_H

#include "TalvoGUIToolkitGlobal.h"

class QString;
class QStringList;

namespace TalvoGUIToolkit {

// Reads whole files as text, byte for byte: no codec is applied and line ends stay as they are.
class TALVOGUITOOLKIT_EXPORT CFile
{
public:
    // The file's bytes up to the first zero byte, one Latin-1 character per byte; empty (and one
    // log line) when the file cannot be opened.
    static QString ReadAll(const QString& path);
    // The texts of the named files of one folder, joined in list order; a file that cannot be
    // opened adds nothing.
    static QString ReadAll(const QStringList& names, const QString& folder);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_FILE_H
