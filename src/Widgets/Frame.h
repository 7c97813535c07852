#ifndef TALVOGUITOOLKIT_WIDGETS_FRAME_H
#define TALVOGUITOOLKIT_WIDGETS_FRAME_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QFrame>

class QFont;
class QString;

namespace TalvoGUIToolkit {

// Base frame of the library's panels, with the text wrapping its subclasses share.
class TALVOGUITOOLKIT_EXPORT CFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CFrame(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~CFrame() override;

    // Wraps text in place into lines no wider than width pixels in font, breaking between any two
    // characters. With maxLines of 1 or more the lines past the last allowed one are joined into it
    // and the result is elided on the right.
    static void ConvertToSpecialString(QString& text, const QFont& font, int width, int maxLines);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_FRAME_H
