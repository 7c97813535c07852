#ifndef TALVOGUITOOLKIT_WIDGETS_ARBARICSETTING_H
#define TALVOGUITOOLKIT_WIDGETS_ARBARICSETTING_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/UiSingleton.h"

#include <QtCore/QPoint>

class QString;

namespace TalvoGUIToolkit {

class ArbaricSetting;
extern template class TALVOGUITOOLKIT_EXPORT CUiSingleton<ArbaricSetting>;

// The reading direction and language type of the whole process. Widgets read the direction when
// they build or paint themselves; nothing is notified of a change.
class TALVOGUITOOLKIT_EXPORT ArbaricSetting : public CUiSingleton<ArbaricSetting>
{
public:
    enum ReadDirection : int { RightToLeft = 0, LeftToRight = 1 };

    ArbaricSetting(const ArbaricSetting& other);
    ~ArbaricSetting() override;
    ArbaricSetting& operator=(const ArbaricSetting& other);

    ReadDirection GetReadDirection();
    // Set it before any widget is built: many widgets read it only at construction. It leaves the
    // application's layout direction alone: for right to left the host also calls
    // `QApplication::setLayoutDirection()` first, which Qt's layouts and the animated layout
    // manager follow.
    void SetReadDirection(const ReadDirection& direction);
    int GetLanguangeType();
    // Stored for the host; nothing in the library reads it.
    void SetLanguageType(int type);
    // Offset a delegate adds to a tool tip: (0, 0) left to right, (text width, 0) right to left.
    QPoint ArbaricTipPos(const QString& text);

private:
    friend class CUiSingleton<ArbaricSetting>;
    ArbaricSetting();

    int m_nReadDirection = LeftToRight;
    int m_nLanguageType = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_ARBARICSETTING_H
