#ifndef TALVOGUITOOLKIT_TIMELINE_TIMESILDERPICTURELABEL_P_H
#define TALVOGUITOOLKIT_TIMELINE_TIMESILDERPICTURELABEL_P_H

// Internal to the library: one thumbnail of the multi-row slider. Exported only so that the
// library's own tests can reach it under hidden visibility.

#include "pictures/PicLabel.h"

#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

// A thumbnail picture with an indicator on its bottom edge, framed in red while hovered. The
// slider keeps the picture's moment in its dynamic property "time_t".
class TALVOGUITOOLKIT_EXPORT CTimeSilderPictureLabel : public CPicLabel
{
    Q_OBJECT

public:
    // The four integers are not used.
    CTimeSilderPictureLabel(int, int, int, int, QWidget* parent);
    ~CTimeSilderPictureLabel() override;

    bool m_bHover = false;
    QPixmap m_pixIndicator;
    QPixmap m_pixIndicatorFocus;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TIMESILDERPICTURELABEL_P_H
