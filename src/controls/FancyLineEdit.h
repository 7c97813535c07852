#ifndef TALVOGUITOOLKIT_CONTROLS_FANCYLINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_FANCYLINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/LineEdit.h"

class QMenu;

namespace TalvoGUIToolkit {

class CFancyLineEditPrivate;

// A line edit with an optional icon button inside its frame at each end. A button shows a pixmap,
// reports clicks or opens a menu (also when tabbed onto, if asked), and can fade out while the text
// is empty. The edit keeps text margins for the shown buttons so that the text never runs under them.
class TALVOGUITOOLKIT_EXPORT CFancyLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    // A side names a button, not a screen edge: right to left, the Left button stands at the right edge.
    enum Side : int { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* parent = nullptr);
    ~CFancyLineEdit() override;

    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    // The pixmap last set for the side; null before.
    QPixmap ButtonPixmap(Side side) const;
    // Switches the side's button on or off; only a switched-on button takes a margin (off at start).
    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;
    // A click on the side's button opens the menu instead of signalling. The menu is borrowed; null
    // again once it is deleted.
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* ButtonMenu(Side side) const;
    // Lets the button take the focus by tabbing, which gives the focus back and opens the menu (off).
    void SetMenuTabFocusTrigger(Side side, bool on);
    bool HasMenuTabFocusTrigger(Side side) const;
    // The button fades out while the text is empty and in again as it fills (off).
    void SetAutoHideButton(Side side, bool on);
    bool HasAutoHideButton(Side side) const;
    // Sets the button's tool tip; the tip is also the one store that auto-hiding buttons of both
    // sides show once the text becomes non-empty (the last call wins).
    void SetButtonToolTip(Side side, const QString& tip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

Q_SIGNALS:
    // A button without a menu was clicked (by the user or click()); then the side's own signal.
    void SignalButtonClicked(TalvoGUIToolkit::CFancyLineEdit::Side side);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Text margins for the switched-on buttons, then the button positions.
    void UpdateMargins();
    // Each button spans the full height and its edge's text margin plus 4 pixels.
    void UpdateButtonPositions();

private Q_SLOTS:
    void OnCheckButtons(const QString& text);
    void OnIconClicked();

private:
    // A child object of the edit, deleted with it.
    CFancyLineEditPrivate* d;
    QString m_oldText;
    QString m_buttonToolTip;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_FANCYLINEEDIT_H
