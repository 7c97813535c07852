#ifndef TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDIT_P_H
#define TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDIT_P_H

#include "controls/ValidateLineEdit.h"

namespace TalvoGUIToolkit {

// The characters CValidateLineEdit refuses, in pattern order.
inline QString FileNameForbiddenCharacters()
{
    return QStringLiteral("\\/:*?\"<>|");
}

// The tip's second line: the same characters in the order users read them, each after a space.
inline QString FileNameForbiddenCharactersLine()
{
    return QStringLiteral(" / \\ : * ? \" < > |");
}

// "(c1|c2|...)" with every character escaped: a case-sensitive QRegExp matching any one of them.
QRegExp ForbiddenCharactersRegExp(const QString& characters);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDIT_P_H
