/*
 * Draws an image centred in the label at the largest size that keeps its proportions, then a frame
 * around a part of it. The setter stores the image and the frame's fractions and requests a
 * repaint; paintEvent scales the image, derives the picture's rectangle and has GetImageFrameRect
 * turn the fractions into pixels of that rectangle.
 */
#include "Label/PersonModelingImageLabel.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

namespace {
const QColor kFrameColor(0, 255, 255);
constexpr int kFrameWidth = 3;
// Far beyond any screen; keeps absurd fractions from overflowing the integer coordinates.
constexpr double kMaxOffset = 1 << 24;

// length x fraction truncated toward zero.
int TruncatedProduct(int length, double fraction)
{
    // For example 200 x 0.333 gives 66. The range test is written in the negative so that NaN,
    // which fails every comparison, also lands in the branch below and gives 0.
    const double product = length * fraction;
    if (!(product > -kMaxOffset && product < kMaxOffset))
        return product > 0 ? int(kMaxOffset) : (product < 0 ? -int(kMaxOffset) : 0);
    return int(product);
}
} // namespace

CPersonModelingImageLabel::CPersonModelingImageLabel(QWidget* parent)
    : CLabel(parent)
{
}

CPersonModelingImageLabel::CPersonModelingImageLabel(const QString& text, QWidget* parent)
    : CLabel(text, parent)
{
}

CPersonModelingImageLabel::~CPersonModelingImageLabel() = default;

void CPersonModelingImageLabel::SetPersonImageAndFrameRatio(const QImage& image, const QRectF& ratio)
{
    m_image = image;
    m_frameRatio = ratio;
    update();
}

void CPersonModelingImageLabel::paintEvent(QPaintEvent* e)
{
    CLabel::paintEvent(e);
    if (m_image.isNull())
        return;
    // Scaled from the stored image at each paint, so repeated resizing does not add up losses. A
    // 400 x 200 image in a 100 x 100 label becomes 100 x 50 and is drawn at (0, 25).
    const QPixmap pixmap =
        QPixmap::fromImage(m_image).scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    if (pixmap.isNull())
        return;

    const QRect imageRect((width() - pixmap.width()) / 2, (height() - pixmap.height()) / 2, pixmap.width(),
                          pixmap.height());
    QPainter painter(this);
    painter.drawPixmap(imageRect.topLeft(), pixmap);
    painter.setPen(QPen(QBrush(kFrameColor), kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QRect frame = GetImageFrameRect(imageRect);
    // The frame is also null when its width and height both truncate to zero pixels.
    if (!frame.isNull())
        painter.drawRect(frame);
}

QRect CPersonModelingImageLabel::GetImageFrameRect(const QRect& imageRect)
{
    if (!imageRect.isValid())
        return QRect();
    if (m_frameRatio.width() <= 0 || m_frameRatio.width() > 1 || m_frameRatio.height() <= 0
        || m_frameRatio.height() > 1)
        return QRect();

    const int w = imageRect.width();
    const int h = imageRect.height();
    const int left = imageRect.left() + TruncatedProduct(w, m_frameRatio.left());
    const int top = imageRect.top() + TruncatedProduct(h, m_frameRatio.top());
    // QRect's right edge is inclusive, hence the -1. With a picture 200 wide starting at 10, a
    // left of 0.25 and a width of 0.5 give left 60 and right 159, which is 100 pixels.
    const int right = left + TruncatedProduct(w, m_frameRatio.width()) - 1;
    const int bottom = top + TruncatedProduct(h, m_frameRatio.height()) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace TalvoGUIToolkit
