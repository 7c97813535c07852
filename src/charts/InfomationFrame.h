#ifndef TALVOGUITOOLKIT_CHARTS_INFOMATIONFRAME_H
#define TALVOGUITOOLKIT_CHARTS_INFOMATIONFRAME_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QFrame>

class QHBoxLayout;

namespace TalvoGUIToolkit {

// One legend entry: a 15 x 10 px colour swatch followed by the slice name. The colour is a QRgb whose
// alpha byte is ignored, so the swatch is always opaque.
class TALVOGUITOOLKIT_EXPORT CInfomationFrame : public QFrame
{
    Q_OBJECT

public:
    CInfomationFrame(const QString& text, const unsigned int& colour, QWidget* parent = nullptr);
    ~CInfomationFrame() override;

private:
    QHBoxLayout* m_pLayout;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_INFOMATIONFRAME_H
