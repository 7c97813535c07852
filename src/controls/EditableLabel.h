#ifndef TALVOGUITOOLKIT_CONTROLS_EDITABLELABEL_H
#define TALVOGUITOOLKIT_CONTROLS_EDITABLELABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QWidget>

#include <memory>

class QGridLayout;
class QStackedWidget;
class QTextLayout;

namespace TalvoGUIToolkit {

class CLineEdit;
class CPushButton;
class CTextEdit;

// A short text (a name, a description) with an edit button beside it. The button swaps the text for
// a line edit with confirm and cancel buttons; confirming shows the new text, trimmed, and reports
// it, cancelling brings the old text back. While the content is empty a default text is shown under
// another object name ("ptr_display_default_" instead of "ptr_display_valid_"), so that style
// sheets can grey it out. The buttons get their looks from style sheets through their object names.
class TALVOGUITOOLKIT_EXPORT CEditableLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CEditableLabel(QWidget* parent = nullptr);
    ~CEditableLabel() override;

    // Shown, and offered as placeholder, while the content is empty; shows from the next
    // SetDisplayContents or confirmation on.
    void SetDefaultDisplayContent(const QString& text);
    // Sets the content (trimmed); with showDisplay true an edit in progress is left without a signal.
    void SetDisplayContents(const QString& text, bool showDisplay);
    QString GetDiaplayContents();

Q_SIGNALS:
    // The user confirmed an edit; the text as typed, not trimmed. SetDisplayContents does not emit it.
    void SignalRestoreText(const QString& text);

private Q_SLOTS:
    void OnEditClicked();
    void OnConfirmClicked();
    void OnCancelClicked();

private:
    void InitUI();
    void AdjustDisplayLabelWidth(const QString& text);
    void SetDisplayObjectName(const QString& name);

    QString m_defaultDisplayContent;
    QString m_displayContents;
    QGridLayout* m_pMainLayout = nullptr;
    QStackedWidget* m_pStackWidget = nullptr;
    QWidget* m_pDisplayPage = nullptr;
    QGridLayout* m_pDisplayLayout = nullptr;
    QWidget* m_pEditPage = nullptr;
    QGridLayout* m_pEditLayout = nullptr;
    CTextEdit* m_pDisplayEdit = nullptr;
    std::unique_ptr<QTextLayout> m_pTextLayout;
    CPushButton* m_pEditButton = nullptr;
    CLineEdit* m_pEdit = nullptr;
    CPushButton* m_pConfirmButton = nullptr;
    CPushButton* m_pCancelButton = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_EDITABLELABEL_H
