#ifndef TALVOGUITOOLKIT_LABEL_PERSONMODELINGIMAGELABEL_H
#define TALVOGUITOOLKIT_LABEL_PERSONMODELINGIMAGELABEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "Label/Label.h"

#include <QtCore/QRectF>
#include <QtGui/QImage>

namespace TalvoGUIToolkit {

// A picture scaled into the label, centred and kept in proportion, with a cyan frame whose place is
// given in fractions of the drawn picture.
class TALVOGUITOOLKIT_EXPORT CPersonModelingImageLabel : public CLabel
{
    Q_OBJECT

public:
    explicit CPersonModelingImageLabel(QWidget* parent = nullptr);
    CPersonModelingImageLabel(const QString& text, QWidget* parent);
    ~CPersonModelingImageLabel() override;

    // ratio: the frame's left, top, width and height as fractions of the drawn picture.
    void SetPersonImageAndFrameRatio(const QImage& image, const QRectF& ratio);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The frame for a picture drawn in imageRect; null when the rectangle is invalid or the ratio's
    // width or height is outside (0, 1].
    QRect GetImageFrameRect(const QRect& imageRect);

    QImage m_image;
    QRectF m_frameRatio;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_LABEL_PERSONMODELINGIMAGELABEL_H
