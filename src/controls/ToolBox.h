#ifndef TALVOGUITOOLKIT_CONTROLS_TOOLBOX_H
#define TALVOGUITOOLKIT_CONTROLS_TOOLBOX_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QToolBox>

namespace TalvoGUIToolkit {

// A QToolBox that announces every inserted page.
class TALVOGUITOOLKIT_EXPORT CToolBox : public QToolBox
{
    Q_OBJECT

public:
    explicit CToolBox(QWidget* parent = nullptr);
    ~CToolBox() override;

Q_SIGNALS:
    // A page was inserted at index, by the host or by a subclass.
    void SingnalItemInserted(int index);

protected:
    void itemInserted(int index) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_TOOLBOX_H
