#ifndef TALVOGUITOOLKIT_CONTROLS_SPLITTERRUBBERBAND_H
#define TALVOGUITOOLKIT_CONTROLS_SPLITTERRUBBERBAND_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QRubberBand>

namespace TalvoGUIToolkit {

// The thin flat band a CSplitter shows where a handle will land while it does not resize opaquely.
class TALVOGUITOOLKIT_EXPORT CSplitterRubberBand : public QRubberBand
{
    Q_OBJECT

public:
    CSplitterRubberBand(QRubberBand::Shape shape, QWidget* parent);
    ~CSplitterRubberBand() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SPLITTERRUBBERBAND_H
