#include "Core/ImageReader.h"
#include "Core/ImageReader_p.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TalvoGUIToolkit {

namespace {

// Ratios at or below this would stretch the crop without bound.
constexpr double kMinCropRatio = 1e-6;

bool IsUsableCropRatio(double ratio)
{
    return std::isfinite(ratio) && ratio > kMinCropRatio;
}

// A rectangle in 64-bit edges, so that stretching and tripling cannot overflow before the fitting
// step brings it back inside the picture.
struct CropBox
{
    qint64 left;
    qint64 top;
    qint64 width;
    qint64 height;

    bool IsValid() const { return width > 0 && height > 0; }
};

// A side computed from the ratio, truncated toward zero and kept in int range.
qint64 ToSide(double side)
{
    return static_cast<qint64>(qBound(0.0, std::trunc(side), double(std::numeric_limits<int>::max())));
}

// Into the picture (0, 0) to (width - 1, height - 1): shifted back over the right and bottom edges,
// then cut to the picture's full width or height where it still starts before it.
CropBox FitIntoPicture(CropBox box, qint64 pictureWidth, qint64 pictureHeight)
{
    if (!box.IsValid() || pictureWidth <= 0 || pictureHeight <= 0)
        return CropBox{0, 0, 0, 0};
    if (box.left >= 0 && box.top >= 0 && box.left + box.width <= pictureWidth
        && box.top + box.height <= pictureHeight)
        return box;
    const qint64 rightExcess = box.left + box.width - pictureWidth;
    if (rightExcess > 0)
        box.left -= rightExcess;
    const qint64 bottomExcess = box.top + box.height - pictureHeight;
    if (bottomExcess > 0)
        box.top -= bottomExcess;
    if (box.left < 0) {
        box.left = 0;
        box.width = pictureWidth;
    }
    if (box.top < 0) {
        box.top = 0;
        box.height = pictureHeight;
    }
    return box;
}

} // namespace

CImageReader::CImageReader() = default;

CImageReader::CImageReader(QIODevice* device, const QByteArray& format)
    : QImageReader(device, format)
{
}

CImageReader::CImageReader(const QString& fileName, const QByteArray& format)
    : QImageReader(fileName, format)
{
}

CImageReader::~CImageReader()
{
    Clear();
}

void CImageReader::SetData(char* data, int length)
{
    // The block we already own is being handed back: keep it alive through Clear().
    if (data && data == m_pData)
        m_pData = nullptr;
    Clear();
    if (!data)
        return;
    if (length < 0) {
        delete[] data;
        return;
    }
    m_pData = data;
    m_nLength = length;
    m_buffer.setData(m_pData, m_nLength);
    setDevice(&m_buffer);
}

void CImageReader::Clear()
{
    if (m_buffer.isOpen())
        m_buffer.close();
    setDevice(nullptr);
    m_buffer.setData(QByteArray());
    delete[] m_pData;
    m_pData = nullptr;
    m_nLength = -1;
}

QRect CustomCropRect(const QSize& picture, const QRect& rect, double ratio, bool triple)
{
    const qint64 pictureWidth = picture.width();
    const qint64 pictureHeight = picture.height();
    if (!rect.isValid() || pictureWidth < 0 || pictureHeight < 0 || !IsUsableCropRatio(ratio))
        return QRect();

    const qint64 regionWidth = qint64(rect.right()) - rect.left() + 1;
    const qint64 regionHeight = qint64(rect.bottom()) - rect.top() + 1;
    CropBox box{rect.left(), rect.top(), regionWidth, regionHeight};
    if (regionWidth >= regionHeight) {
        box.height = ToSide(double(regionWidth) / ratio);
        box.top = qBound<qint64>(0, box.top - (box.height - regionHeight) / 2, pictureHeight);
    } else {
        box.width = ToSide(double(regionHeight) * ratio);
        box.left = qBound<qint64>(0, box.left - (box.width - regionWidth) / 2, pictureWidth);
    }
    box = FitIntoPicture(box, pictureWidth, pictureHeight);
    if (!box.IsValid())
        return QRect();

    if (triple) {
        box = CropBox{qBound<qint64>(0, box.left - box.width, pictureWidth),
                      qBound<qint64>(0, box.top - box.height, pictureHeight), 3 * box.width, 3 * box.height};
        box = FitIntoPicture(box, pictureWidth, pictureHeight);
    }
    return QRect(int(box.left), int(box.top), int(box.width), int(box.height));
}

QImage GetCustomRectImage(const QImage& image, const QRect& rect, const float& ratio, const bool& triple)
{
    if (image.isNull() || !rect.isValid() || !IsUsableCropRatio(ratio))
        return QImage();
    return image.copy(CustomCropRect(image.size(), rect, ratio, triple));
}

QPixmap GetCustomRectImageByImageReader(QImageReader& reader, const QRect& rect, const float& ratio,
                                        const bool& triple)
{
    if (!rect.isValid() || !IsUsableCropRatio(ratio))
        return QPixmap();
    reader.setClipRect(CustomCropRect(reader.size(), rect, ratio, triple));
    return QPixmap::fromImageReader(&reader, Qt::AutoColor);
}

} // namespace TalvoGUIToolkit
