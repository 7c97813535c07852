#ifndef TALVOGUITOOLKIT_CONTROLS_FILTERLINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_FILTERLINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/FancyLineEdit.h"

namespace TalvoGUIToolkit {

// A filter field: a fancy line edit with a clear button on its Right side that fades in while there
// is text, and a signal for every change of the filter text.
class TALVOGUITOOLKIT_EXPORT CFilterLineEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);
    ~CFilterLineEdit() override;

Q_SIGNALS:
    // The text differs from the one last reported, by typing, clearing or setText() (then queued).
    void SignalFilterChanged(const QString& text);

private Q_SLOTS:
    void OnTextChanged();

private:
    QString m_lastFilterText;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_FILTERLINEEDIT_H
