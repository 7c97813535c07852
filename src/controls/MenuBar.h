#ifndef TALVOGUITOOLKIT_CONTROLS_MENUBAR_H
#define TALVOGUITOOLKIT_CONTROLS_MENUBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QMenuBar>

namespace TalvoGUIToolkit {

// A menu bar whose empty area belongs to its parent: a press that hits no menu title, and the
// moves and the release that follow it, are ignored so that Qt passes them on to the parent
// widget (a title bar that drags its window, for instance).
class TALVOGUITOOLKIT_EXPORT CMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit CMenuBar(QWidget* parent = nullptr);
    ~CMenuBar() override;

private:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

    // The last press hit no action; lives until the next release.
    bool m_bPressOnBlank = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_MENUBAR_H
