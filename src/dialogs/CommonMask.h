#ifndef TALVOGUITOOLKIT_DIALOGS_COMMONMASK_H
#define TALVOGUITOOLKIT_DIALOGS_COMMONMASK_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <memory>

namespace TalvoGUIToolkit {

// One step of the guide: the text box's title and explanation, and a picture shown at a rectangle
// in the masked widget's coordinates.
struct MaskElement
{
    QString title;
    QString text;
    QPixmap picture;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class CCommonMaskPrivate;

// A step-by-step guide over a window: a frameless, translucent window laid exactly over the masked
// widget, showing per step a picture, a text box with "Next", "Ignore" and "Got it", and a thin
// white connector between them. Dragging on the mask moves the window below, and the mask follows.
// Call SetMaskWidget, then SetParam, then show(); every show starts at the first step. The mask's
// colour comes only from the host's style sheet (without one it is transparent). It follows moves
// of the window below, not its resizes.
class TALVOGUITOOLKIT_EXPORT CCommonMask : public QWidget
{
    Q_OBJECT

public:
    explicit CCommonMask(QWidget* parent = nullptr);
    ~CCommonMask() override;

    // The widget to lay the mask over; a null widget is ignored. Discards the steps set so far.
    void SetMaskWidget(QWidget* widget);
    // The steps; does not refresh a mask that is already shown.
    void SetParam(const QList<MaskElement>& steps);

Q_SIGNALS:
    // "Got it" was clicked on the last step; the mask hides right after.
    void SignalGotItBtnClicked();
    // "Ignore" was clicked; the mask hides right after.
    void SingalIgnoreBtnClicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void OnShowMaskElement();

private:
    void ShowMaskElement(int index);
    void PlaceMask();

    Q_DECLARE_PRIVATE(CCommonMask)
    const std::unique_ptr<CCommonMaskPrivate> d_ptr;
    QPoint m_pressPos;
    QPoint m_windowPosAtPress;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_COMMONMASK_H
