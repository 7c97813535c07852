#ifndef TALVOGUITOOLKIT_CORE_REGEXPVALIDATOR_H
#define TALVOGUITOOLKIT_CORE_REGEXPVALIDATOR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QRegExpValidator>

class QTextCodec;

namespace TalvoGUIToolkit {

// A line-edit validator with two rules: the text may take at most a number of bytes in a text codec,
// and, unless the pattern is Qt's accept-all ".*", the pattern names text that may not be typed.
// Instead of refusing an edit it removes what breaks a rule (the forbidden spans, then characters
// before the cursor) and answers Intermediate, so the line edit keeps the shortened text.
class TALVOGUITOOLKIT_EXPORT CRegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    // A negative limit means no limit. The pattern is ".*" unless given.
    explicit CRegExpValidator(int maxLength, QObject* parent = nullptr);
    explicit CRegExpValidator(const QRegExp& pattern, QObject* parent = nullptr);
    CRegExpValidator(int maxLength, const QRegExp& pattern, QObject* parent = nullptr);
    ~CRegExpValidator() override;

    // The codec the byte limit is measured in; null means the GUI text codec of each validation.
    // Every constructor starts with the GUI text codec current at that moment.
    void SetTextCodec(QTextCodec* codec);

    QValidator::State validate(QString& input, int& pos) const override;

private:
    void InitValidator();

    int m_maxTextLength = -1;
    QTextCodec* m_pCodec = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_REGEXPVALIDATOR_H
