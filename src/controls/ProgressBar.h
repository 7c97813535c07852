#ifndef TALVOGUITOOLKIT_CONTROLS_PROGRESSBAR_H
#define TALVOGUITOOLKIT_CONTROLS_PROGRESSBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QProgressBar>

namespace TalvoGUIToolkit {

// The toolkit's plain progress bar: a QProgressBar with Qt's defaults (range 0 to 100) whose class
// name the host's style sheets select on.
class TALVOGUITOOLKIT_EXPORT CProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CProgressBar(QWidget* parent = nullptr);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PROGRESSBAR_H
