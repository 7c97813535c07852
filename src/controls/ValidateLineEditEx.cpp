/*
 * Configures the base class once, at construction, with a longer list of refused characters and a
 * tip to match; all checking stays in the base class.
 */
#include "controls/ValidateLineEditEx.h"

#include "controls/ValidateLineEdit_p.h"

namespace TalvoGUIToolkit {

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent)
    : CValidateLineEdit(parent)
{
    SetRegExp(ForbiddenCharactersRegExp(QLatin1Char('\'') + FileNameForbiddenCharacters()),
              tr("Input cannot contain any of the following characters:") + QLatin1Char('\n')
                  + QLatin1String(" '") + FileNameForbiddenCharactersLine());
}

CValidateLineEditEx::~CValidateLineEditEx() = default;

} // namespace TalvoGUIToolkit
