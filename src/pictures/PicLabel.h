#ifndef TALVOGUITOOLKIT_PICTURES_PICLABEL_H
#define TALVOGUITOOLKIT_PICTURES_PICLABEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "pictures/PicBaseLabel.h"

#include <QtGui/QColor>

#include <functional>

class QPainter;

namespace TalvoGUIToolkit {

// A thumbnail cell: the picture inside its margins (or, with a caption, in a square above the
// caption), an optional background, a selection frame and the loading animation. It starts with the
// placeholder picture "ChannelCapture/example_pic.png" of the application directory, if present.
// Mouse presses are left unaccepted, so the list beneath receives them too.
class TALVOGUITOOLKIT_EXPORT CPicLabel : public CPicBaseLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorSel READ GetSelColor WRITE SetSelColor)

public:
    // Picture margins of 2 on every side; given margins are bounded by the largest widget size.
    explicit CPicLabel(QWidget* parent = nullptr);
    CPicLabel(int left, int top, int right, int bottom, QWidget* parent);
    ~CPicLabel() override;

    // Stores the serial; loads an existing file (backslashes read as slashes) and keeps its path as
    // given. A missing file leaves path and picture as they were.
    void PutPicture(unsigned int lsh, QString path) override;
    // The picture becomes the pixmap; a non-null one resizes the cell to it.
    void PutPicture(const QPixmap& pixmap);
    void PutPicture(unsigned int lsh, const QPixmap& pixmap);
    // The picture as it was loaded or put.
    QPixmap GetPixmap();
    // Drawn under the picture from the next repaint.
    void SetBackgroundPixmap(const QPixmap& pixmap);
    // The caption; a new one becomes the tool tip too. A captioned cell ignores its margins: the
    // picture is a square of side height - 25, centred across with its top 5 pixels down, over a
    // caption in black whatever the style sheet says, elided to the cell's width.
    void SetText(const QString& text);
    QColor GetSelColor();
    // Shows from the next repaint.
    void SetSelColor(const QColor& color);
    void SetSelected(bool selected) override;
    // Sets the tool tip.
    void SetTips(const QString& tips) override;
    void SetAnimationState(int state) override;

Q_SIGNALS:
    // A double-click, with the cell's serial; the press that starts it and the double-click's own
    // press each emit SignalPicLabelClicked() too.
    void SignalDoubleClicked(uint lsh);
    // Any mouse button went down on the cell.
    void SignalPicLabelClicked();
    // The mouse left the cell, also as the cell is hidden under it; sent once Qt has finished with it.
    void SignalLeaveEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Tells its buffered list which cells changed without the list walking every cell.
    friend class CPicLabelBufferList;

    // The pixmap scaled to the size, kept while source and size stay the same: a repaint of a page
    // of large pictures must not rescale every one of them.
    struct ScaledPixmap
    {
        qint64 sourceKey = 0;
        QPixmap pixmap;
    };
    // The picture, without the scaled copy of the one before.
    void SetPicture(const QPixmap& pixmap);
    // Draws the source stretched over the target, through the cache while the scaled copy stays small.
    static void DrawScaled(QPainter& painter, const QPixmap& source, const QRect& target, ScaledPixmap* cache);

    QPixmap m_pixPicture;
    QPixmap m_pixBackground;
    QColor m_colorSel;
    int m_nLeftMargin;
    int m_nTopMargin;
    int m_nRightMargin;
    int m_nBottomMargin;
    QString m_strText;

    ScaledPixmap m_scaledPicture;
    ScaledPixmap m_scaledBackground;
    // Called whenever the picture or the animation state is set, whoever sets it.
    std::function<void()> m_onChanged;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICLABEL_H
