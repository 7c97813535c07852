#ifndef TALVOGUITOOLKIT_DIALOGS_COMMONMASKTEXTWIDGET_H
#define TALVOGUITOOLKIT_DIALOGS_COMMONMASKTEXTWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

namespace TalvoGUIToolkit {

// The text box of the guide mask: a title, an explanation and the buttons "Next", "Ignore" and
// "Got it". It always takes its size hint.
class TALVOGUITOOLKIT_EXPORT CCommonMaskTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCommonMaskTextWidget(QWidget* parent = nullptr);
    ~CCommonMaskTextWidget() override;

    QLabel* ptr_title_;
    QLabel* ptr_text_;
    QPushButton* ptr_next_;
    QPushButton* ptr_ignore_;
    QPushButton* ptr_got_it_;

Q_SIGNALS:
    // The button of that name was clicked.
    void SignalNextClicked();
    void SignalIgnoreClicked();
    void SignalGotItClicked();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_COMMONMASKTEXTWIDGET_H
