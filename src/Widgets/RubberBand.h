#ifndef TALVOGUITOOLKIT_WIDGETS_RUBBERBAND_H
#define TALVOGUITOOLKIT_WIDGETS_RUBBERBAND_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QRubberBand>

namespace TalvoGUIToolkit {

// A rubber band painted as a light grey, nearly opaque area with a lighter outline.
class TALVOGUITOOLKIT_EXPORT CRubberBand : public QRubberBand
{
    Q_OBJECT

public:
    CRubberBand(QRubberBand::Shape shape, QWidget* parent);
    ~CRubberBand() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_RUBBERBAND_H
