#ifndef TALVOGUITOOLKIT_CONTROLS_TEXTBROWSER_H
#define TALVOGUITOOLKIT_CONTROLS_TEXTBROWSER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QTextBrowser>

namespace TalvoGUIToolkit {

// QTextBrowser with the library's scroll bars.
class TALVOGUITOOLKIT_EXPORT CTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CTextBrowser(QWidget* parent = nullptr);
    ~CTextBrowser() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_TEXTBROWSER_H
