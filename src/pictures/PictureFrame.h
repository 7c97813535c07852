#ifndef TALVOGUITOOLKIT_PICTURES_PICTUREFRAME_H
#define TALVOGUITOOLKIT_PICTURES_PICTUREFRAME_H

#include "TalvoGUIToolkitGlobal.h"
#include "pictures/PicBaseLabel.h"

#include <QtCore/QList>

class QLabel;

namespace TalvoGUIToolkit {

namespace Ui {
class PictureFrame;
}

// A framed picture cell: a thumbnail with a check box in its corner, a title beside it and name and
// value rows under the title. Checking the box selects the frame.
class TALVOGUITOOLKIT_EXPORT CPictureFrame : public CPicBaseLabel
{
    Q_OBJECT

public:
    explicit CPictureFrame(QWidget* parent = nullptr);
    ~CPictureFrame() override;

    // The thumbnail, 110 x 95, loads the file; serial and path are kept also for a missing file.
    void PutPicture(unsigned int lsh, QString path) override;
    void SetAnimationState(int state) override;
    void SetPicTitle(const QString& title) override;
    // One row "name value" per name, replacing the rows shown before; a missing value is empty.
    void AddRowTexts(const QStringList& names, const QStringList& values) override;

Q_SIGNALS:
    // The check box was checked (true) or unchecked, or OnPicLabelClicked() selected the frame.
    void SignalFrameSelected(bool selected);

protected Q_SLOTS:
    void OnCheckBoxStateChanged(int state);
    // Selects an unselected frame; for the host to connect.
    void OnPicLabelClicked();

private:
    Ui::PictureFrame* ui;
    QList<QLabel*> m_listRowLabels;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICTUREFRAME_H
