#ifndef TALVOGUITOOLKIT_DIALOGS_WARNINGDLG_H
#define TALVOGUITOOLKIT_DIALOGS_WARNINGDLG_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialogWithBottom.h"

class QFont;
class QPoint;
class QStringList;

namespace TalvoGUIToolkit {

class CCheckBox;

namespace Ui {
class CWarnDlgClass;
}

// The library's modal message box: an icon, a word-wrapped message in a scrolling area and an
// optional check box over the answer buttons. Each show fits the width to the message, between
// 350 and 480 pixels, measured in 14-pixel "Segoe UI" (the fallback font's metrics where it is
// missing); the height is 214 (244 with the check box, 50 less without the bottom bar). Escape does
// nothing.
// The static functions build one, run it and return 1 when the user confirmed, else 0 (also when
// the parent was deleted while the box ran, taking the box with it).
class TALVOGUITOOLKIT_EXPORT CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget* parent = nullptr, bool withBottom = true);
    ~CWarningDlg() override;

    // Shown, and measured, at the next show.
    void SetText(const QString& text);
    // An SVG resource shown at its own size; an empty path hides the icon column.
    void SetIcon(const QString& path);
    void SetShowCheckBoxAddName(bool show, const QString& name);
    // For reading the check box after exec().
    CCheckBox* GetCheckBox() const;

    static QString GetDefaultCheckIcon();
    static QString GetDefaultWarningIcon();
    static QString GetDefaultNoticeIcon();
    static QString GetDefaultErrorIcon();

    // An empty title or icon selects the function's default. A notice with one Close button, which
    // returns 0.
    static int ShowMessageInfo(const QString& text, QWidget* parent, const QString& title,
                               const QString& icon);
    // The lines joined with line feeds.
    static int ShowMessageInfo(const QStringList& lines, QWidget* parent,
                               const QString& title, const QString& icon);
    // A notice without bottom bar, closed by the title row's close button.
    static int ShowMessageInfoWithoutBottom(const QString& text, QWidget* parent,
                                            const QString& title, const QString& icon);
    // A question with Confirm and Cancel, kept above other windows. Its window title stays "Form":
    // the title goes to the title row only.
    static int CheckMessageInfo(const QString& text, QWidget* parent, const QString& title,
                                const QString& icon);
    // The same question at a given position, not kept on top.
    static int CheckMessageInfo(QPoint pos, const QString& text, QWidget* parent,
                                const QString& title, const QString& icon);
    static int ShowWarningInfo(const QString& text, QWidget* parent, const QString& title,
                               const QString& icon);
    static int ShowErrorInfo(const QString& text, QWidget* parent, const QString& title,
                             const QString& icon);

protected:
    // Fits the size to the message while the dialog is shown and has one.
    void UpdateSize();
    void showEvent(QShowEvent* event) override;

private:
    // The widest non-empty line and the summed height of the non-empty lines.
    QSize GetMaxTextStringWidth(QString& text, const QFont& font);
    int GetDlgAdjustWidth();

    Ui::CWarnDlgClass* m_pUi;
    QString m_strText;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_WARNINGDLG_H
