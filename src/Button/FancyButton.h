#ifndef TALVOGUITOOLKIT_BUTTON_FANCYBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_FANCYBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QPushButton>

class QHBoxLayout;
class QToolButton;

namespace TalvoGUIToolkit {

// A push button carrying a row of small borderless tool buttons gathered at its right or left end.
class TALVOGUITOOLKIT_EXPORT CFancyButton : public QPushButton
{
    Q_OBJECT

public:
    enum AlignDirection : int {
        ButtonsAtRight = 0,
        ButtonsAtLeft = 1 // any value but 0
    };
    Q_ENUM(AlignDirection)

    explicit CFancyButton(QWidget* parent = nullptr);
    ~CFancyButton() override;

    // Lays the row out anew at that end; the buttons added so far stay children but leave the row.
    void SetAlignDirectin(const AlignDirection& direction);
    // A new 27 x 27 icon-only tool button placed before those added earlier; the caller connects to it.
    QToolButton* AddButton(const QString& text, const QIcon& icon);

private:
    QHBoxLayout* m_pLayout = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_FANCYBUTTON_H
