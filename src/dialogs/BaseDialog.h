#ifndef TALVOGUITOOLKIT_DIALOGS_BASEDIALOG_H
#define TALVOGUITOOLKIT_DIALOGS_BASEDIALOG_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Dialog.h"
#include "Widgets/WidgetSizeFactory.h"

class QHBoxLayout;

namespace TalvoGUIToolkit {

class CPushButton;

namespace Ui {
class CBaseDialogClass;
}

// A frameless top-level dialog with the toolkit's own title row (title, extra widgets, minimise,
// size and close buttons) over a content frame that subclasses fill. A new dialog shows none of
// the three window buttons. Escape, Return, Enter and Select never close it. The size button and a
// double click on the title maximise it only after SetTitleDoubleClickEnable(true). Style sheets
// select on the object names: the size button is "m_pFullSizeBtn" in the normal state and
// "m_pNormalSizeBtn" when maximised or full screen. The title row's margins, (0, 2, 2, 1), are
// mirrored when the reading direction is right to left at construction: set the direction first.
class TALVOGUITOOLKIT_EXPORT CBaseDialog : public CDialog, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    // Sets the title text and, to the same text, its tool tip.
    void SetTitle(const QString& text);
    QString GetTitle() const;
    // Hides the whole title row.
    void HideTitle();
    // Puts the widget into the content frame, filling it; a later call replaces (and hides) the
    // earlier widget. Null is refused with a warning.
    void SetContentWnd(QWidget* widget);
    // The content frame, for subclasses that lay out their own form in it.
    QWidget* GetSetUpUiWidget() const;
    // Appends the widget after the title, before the minimise button.
    void AddTitleWidget(QWidget* widget);
    // The maximise toggle of the size button and of a double click on the title; off by default.
    void SetTitleDoubleClickEnable(bool enable);
    CPushButton* GetCloseBtn() const;
    CPushButton* GetSizeBtn() const;
    void SetCloseBtnVisible(bool visible);
    void SetMinBtnVisible(bool visible);
    void SetSizeBtnVisible(bool visible);
    // Replaces the title row's margins, (0, 2, 2, 1) by default; left and right are exchanged when
    // reading right to left.
    void SetTitleWidgetLayoutContentsMargins(int left, int top, int right, int bottom);
    // Maximised to the available area, or full screen when the maximise mode says so. The size
    // button keeps its name and tool tip: only toggles through the title row update them.
    void Maximize();
    // True when maximised or full screen.
    bool IsMaximize();

public Q_SLOTS:
    // As QDialog's, except that finished() stays unsent when a slot on accepted() or rejected()
    // deleted the dialog.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The title row and content frame; subclasses place their parts in its layout.
    Ui::CBaseDialogClass* m_pBaseUi;

private Q_SLOTS:
    void OnUpdateSizeBtnState();

private:
    QHBoxLayout* m_pTitleExtrasLayout = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_BASEDIALOG_H
