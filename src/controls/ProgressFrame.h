#ifndef TALVOGUITOOLKIT_CONTROLS_PROGRESSFRAME_H
#define TALVOGUITOOLKIT_CONTROLS_PROGRESSFRAME_H

#include "controls/GradientParam.h"

#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {

// The painted strip of CSelfDrawProgressBar, not exported: a 224 x 20 corner-to-corner gradient of
// which only the first value percent shows; the rest is covered with the background colour.
class CProgressFrame : public QFrame
{
    Q_OBJECT
    // Set by the host's style sheets (qproperty-m_colorBackGround); white by default.
    Q_PROPERTY(QColor m_colorBackGround MEMBER m_colorBackGround)

public:
    explicit CProgressFrame(QWidget* parent = nullptr);
    ~CProgressFrame() override;

    // The percentage shown, 0 to 100 as the bar bounds it; repaints.
    void SetValue(int value);
    // Replaces the gradient stops; repaints.
    void SetGradientParams(const QVector<GradientParam>& params);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QMap<double, QColor> m_mapGradient;
    int m_nValue = 0;
    QColor m_colorBackGround = Qt::white;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PROGRESSFRAME_H
