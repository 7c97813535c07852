#ifndef TALVOGUITOOLKIT_CORE_INTVALIDATOR_H
#define TALVOGUITOOLKIT_CORE_INTVALIDATOR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QIntValidator>

namespace TalvoGUIToolkit {

// A strict integer range: unlike QIntValidator, a number above the range is Invalid, so a digit that
// would take the number out of the range cannot be typed. A number below the range is Intermediate
// only while it is shorter than the bottom and more digits can still bring it into the range.
class TALVOGUITOOLKIT_EXPORT CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit CIntValidator(QObject* parent = nullptr);
    CIntValidator(int bottom, int top, QObject* parent = nullptr);
    ~CIntValidator() override;

    // The cursor position is neither read nor changed.
    QValidator::State validate(QString& input, int& pos) const override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_INTVALIDATOR_H
