#ifndef TALVOGUITOOLKIT_CONTROLS_SEARCHLINE_H
#define TALVOGUITOOLKIT_CONTROLS_SEARCHLINE_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QLineEdit>

#include <memory>

namespace TalvoGUIToolkit {

class CPendingEmits;
class CPushButton;

// A 30-pixel-high search field with a clear button, shown while there is text, and a search button
// inside its frame. Return, Enter and the search button start a search. Style sheets give the
// buttons their images through the object names "ptr_clear_button_" and "ptr_search_button_".
class TALVOGUITOOLKIT_EXPORT CSearchLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit CSearchLine(QWidget* parent = nullptr);
    ~CSearchLine() override;

    // Builds the buttons and the layout by the reading direction; the constructor calls it, later
    // calls do nothing.
    void Init();
    // Hiding the search button also cuts its click from SignalSearchButtonClicked; Return and Enter
    // keep signalling.
    void HideSearchBtn(bool hide);
    // Replaces the style sheet with the borders of the non-negative widths; all negative leaves it.
    void SetOutBorders(int left, int top, int right, int bottom);
    void SetPlaceholderText(const QString& text);
    CPushButton* GetClearButton();

Q_SIGNALS:
    // The search button was clicked, or Return or Enter pressed.
    void SignalSearchButtonClicked();
    // The clear button was clicked, after the text was cleared and its SignalFilterChanged (queued).
    void SignalClearBtnClicked();
    // Every change of the text, the user's and the program's; queued after a Qt setter such as
    // setText or clear().
    void SignalFilterChanged(const QString& text);
    // Follows SignalSearchButtonClicked.
    void SignalSearch();

protected:
    // Return and Enter are taken here, so neither returnPressed() nor editingFinished() comes for them.
    // Handles the event, then the filter change its typing raised: Qt's line edit still reads
    // itself after a text change, and a slot may delete the line.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Sets the text; the signals the change raises come before this returns.
    void SetTextAndSignal(const QString& text);

private Q_SLOTS:
    void OnTextChanged(const QString& text);

private:
    CPushButton* m_pClearButton = nullptr;
    CPushButton* m_pSearchButton = nullptr;
    bool m_bSearchBtnHidden = false;
    const std::unique_ptr<CPendingEmits> m_pPendingEmits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SEARCHLINE_H
