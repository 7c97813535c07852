#ifndef TALVOGUITOOLKIT_TIMELINE_THUMBNAILWRAPER_P_H
#define TALVOGUITOOLKIT_TIMELINE_THUMBNAILWRAPER_P_H

// Internal to the library: the multi-row slider's thumbnail window. Exported only so that the
// library's own tests can reach it under hidden visibility.

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

namespace TalvoGUIToolkit {

class CPushButton;

// The frameless, translucent window above the slider that carries the thumbnail strip and its pin.
class TALVOGUITOOLKIT_EXPORT CThumbnailWraper : public QWidget
{
    Q_OBJECT

public:
    explicit CThumbnailWraper(QWidget* parent);
    ~CThumbnailWraper() override;

    // Created on the first call.
    CPushButton* PinButton();
    void SetPinned(bool pinned);

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* ptr_wraper_spliter_ = nullptr;
    QLabel* ptr_wraper_background_ = nullptr;
    CPushButton* m_pPinButton = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupUi();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_THUMBNAILWRAPER_P_H
