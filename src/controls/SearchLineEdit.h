#ifndef TALVOGUITOOLKIT_CONTROLS_SEARCHLINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_SEARCHLINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/FancyLineEdit.h"

#include <memory>

namespace TalvoGUIToolkit {

namespace Ui {
class CSearchLineEditUi;
}

// A search field: an inner filter edit with a search icon covers the whole widget; its filter and
// Return signals are relayed. The widget's own buttons stay hidden.
class TALVOGUITOOLKIT_EXPORT CSearchLineEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);
    ~CSearchLineEdit() override;

    // Pass-throughs to the inner edit.
    void SetPlaceholderText(const QString& text);
    QString GetCurrentFilterText() const;
    void SetCurrentFilterText(const QString& text);
    void SetFocusToLineEdit();
    bool LineEditHasFocus() const;
    void SetSelectContent(int start, int length);
    void SetTooltipToLineEdit(const QString& tip);
    // Hides CLineEdit's function of the same name (not virtual): this one limits the inner edit.
    void SetMaxLineEditLength(int length);
    void ClearFilterText();
    // Does nothing.
    void SetFocusToButton();

Q_SIGNALS:
    // The inner edit's filter text changed (by typing, clearing or SetCurrentFilterText).
    void SignalFilterChanged(const QString& text);
    // Return or Enter in the inner edit.
    void SignalSearch();

private:
    std::unique_ptr<Ui::CSearchLineEditUi> ui;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SEARCHLINEEDIT_H
