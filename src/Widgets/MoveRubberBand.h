#ifndef TALVOGUITOOLKIT_WIDGETS_MOVERUBBERBAND_H
#define TALVOGUITOOLKIT_WIDGETS_MOVERUBBERBAND_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QRubberBand>

namespace TalvoGUIToolkit {

// The translucent, frameless outline a title bar drags instead of its window.
class TALVOGUITOOLKIT_EXPORT CMoveRubberBand : public QRubberBand
{
    Q_OBJECT

public:
    CMoveRubberBand(QRubberBand::Shape shape, QWidget* parent);
    ~CMoveRubberBand() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_MOVERUBBERBAND_H
