#ifndef TALVOGUITOOLKIT_CONTROLS_RADIOEDITCOMB_H
#define TALVOGUITOOLKIT_CONTROLS_RADIOEDITCOMB_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"

class QHBoxLayout;
class QValidator;

namespace TalvoGUIToolkit {

class CLabel;
class CRadioButton;
class CValidateLineEdit;

// One text shown, one at a time, as a radio button, a validating line edit or a label, between a
// leading and a trailing spacer. It carries an id for the host and a selected state whose look the
// host's style sheet picks up by object name ("SelectRadioEditComb" or "RadioEditComb").
class TALVOGUITOOLKIT_EXPORT CRadioEditComb : public CFrame
{
    Q_OBJECT

public:
    // Which child is shown; ShowAll, the state at construction, shows all three.
    enum ShowOption : int { ShowAll = 0, ShowRadioButton = 1, ShowLineEdit = 2, ShowLabel = 3 };
    Q_ENUM(ShowOption)

    explicit CRadioEditComb(QWidget* parent = nullptr);
    CRadioEditComb(const QString& text, QWidget* parent);
    // leftWidth and rightWidth are the widths of the leading and trailing spacers (5 each otherwise).
    CRadioEditComb(const QString& text, QWidget* parent, int leftWidth, int rightWidth);
    ~CRadioEditComb() override;

    // Shows only the chosen child, at least as wide as the composite less both spacers. ShowAll and
    // the current option are ignored.
    void SetShowOption(ShowOption option);
    // Puts a new text into the line edit (unless it already holds it, so typing keeps its cursor
    // and undo), the label and the radio button.
    void SetText(const QString& text);
    QString GetText() const;
    // Sent with SignalSelected; -1 at construction.
    void SetId(int id);
    int GetId() const;
    // Checks or unchecks the radio button; with restyle also switches the object name and re-polishes.
    void SetSelected(bool selected, bool restyle);
    bool IsSelected() const;
    // Shows text through CToolTip at the line edit's top-left corner.
    void ShowTooltip(const QString& text);
    // Focuses the shown child; nothing while all three show.
    void SetFocus();
    void SetMaxLength(int length);
    // The line edit's validator; null unless the host set one.
    const QValidator* Validator() const;
    // Changes the widths subtracted for the shown child; the spacers keep their sizes.
    void SetLRMargins(int left, int right);
    // Fixes the composite's size, and every child's height and width (less both spacers).
    void SetSubWidgetFixedSize(const QSize& size);

Q_SIGNALS:
    // The radio button was clicked or the line edit took the focus; the selected state is left to
    // the host. Never emitted by SetSelected.
    void SignalSelected(int id);
    // The line edit's editingFinished(): Return, Enter or losing the focus.
    void SignalEditingFinished();
    // A press on the composite while it shows the label.
    void SignalMousePressLabel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void OnSetSelected();
    void OnSetText(const QString& text);

private:
    void Init();
    // The child the show option shows, or null.
    QWidget* ShownChild() const;
    void FitShownChild();

    ShowOption m_eShowOption = ShowAll;
    QHBoxLayout* m_pLayout = nullptr;
    CRadioButton* m_pRadioButton = nullptr;
    CValidateLineEdit* m_pLineEdit = nullptr;
    CLabel* m_pLabel = nullptr;
    QString m_strText;
    int m_nId = -1;
    bool m_bSelected = false;
    int m_nLeftWidth = 5;
    int m_nRightWidth = 5;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_RADIOEDITCOMB_H
