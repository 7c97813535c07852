#ifndef TALVOGUITOOLKIT_DIALOGS_AUTOSHADER_H
#define TALVOGUITOOLKIT_DIALOGS_AUTOSHADER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>

class QTimeLine;
class QWidget;

namespace TalvoGUIToolkit {

// Fades a widget out by lowering its window opacity from 1 to 0 over a time line, then hides it.
// While the cursor is over the widget the fade is held at full opacity; leaving starts it again
// from the beginning; closing the widget ends it. The shader never moves the widget.
class TALVOGUITOOLKIT_EXPORT CAutoShader : public QObject
{
    Q_OBJECT

public:
    explicit CAutoShader(QObject* parent = nullptr);
    ~CAutoShader() override;

    // The widget to fade (not owned); a null widget is ignored and the previous one stays. The
    // shader watches the widget's enter, leave and close events and hides it when the fade ends.
    void SetAutoShadeWidget(QWidget* widget);
    // Milliseconds of one fade; a value below 1 means 4000.
    void SetShadeDuration(int ms);
    // Records where the widget belongs: a point relative to the reference widget, or (0, 0) for
    // centred over it. Only recorded; placing the widget is the caller's business.
    void SetShadeWidgetPos(const QPoint& pos, QWidget* reference);
    // Starts the fade from full opacity unless it is running. Nothing without a widget.
    void StartAutoShade();
    // Stops a running or paused fade and restores full opacity. Nothing without a widget.
    void StopAutoShade();

Q_SIGNALS:
    // The fade reached its end; the widget is still shown (at opacity 0) and hides right after.
    void SignalShadeActionFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnValueChanged(double value);

private:
    QPoint m_pos;
    QTimeLine* m_pTimeLine;
    int m_nDuration;
    QPointer<QWidget> m_pShadeWidget;
    QPointer<QWidget> m_pReferenceWidget;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_AUTOSHADER_H
