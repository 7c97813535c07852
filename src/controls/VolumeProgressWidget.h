#ifndef TALVOGUITOOLKIT_CONTROLS_VOLUMEPROGRESSWIDGET_H
#define TALVOGUITOOLKIT_CONTROLS_VOLUMEPROGRESSWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include "Widgets/Widget.h"

#include <QtCore/QString>

#include <memory>

namespace Ui {
class CVolumeProgressUI;
}

namespace TalvoGUIToolkit {

// A storage-volume tile: an SVG icon, the volume's name, a usage strip and a descriptor line.
class TALVOGUITOOLKIT_EXPORT CVolumeProgressWidget : public CWidget
{
    Q_OBJECT

public:
    // What the widget shows of one volume: its icon, name and descriptor, and the space used out of
    // the total (any unit, the same for both).
    struct VolumeInfo
    {
        QString strTitleImage;       // SVG file of the icon
        QString strTitleName;        // text of the name label
        QString strVolumeDescriptor; // text of the descriptor label
        int nTotal = 0;
        int nUsed = 0;
    };

    explicit CVolumeProgressWidget(QWidget* parent = nullptr);
    ~CVolumeProgressWidget() override;

    // Shows the icon and both texts, and fills the strip to nUsed * 100 / nTotal percent, computed
    // in 64 bits and not bounded (past 100 the strip is full); a total of 0 or less shows 0 %.
    void SetVolumeInfo(const VolumeInfo& info);

private:
    const std::unique_ptr<::Ui::CVolumeProgressUI> m_pUi;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_VOLUMEPROGRESSWIDGET_H
