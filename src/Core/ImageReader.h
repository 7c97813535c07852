#ifndef TALVOGUITOOLKIT_CORE_IMAGEREADER_H
#define TALVOGUITOOLKIT_CORE_IMAGEREADER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>

class QRect;

namespace TalvoGUIToolkit {

// A QImageReader that reads a picture from a memory block it owns.
class TALVOGUITOOLKIT_EXPORT CImageReader : public QImageReader
{
public:
    CImageReader();
    explicit CImageReader(QIODevice* device, const QByteArray& format = QByteArray());
    explicit CImageReader(const QString& fileName, const QByteArray& format = QByteArray());
    // QImageReader's destructor is not virtual: delete a CImageReader through its own type.
    ~CImageReader();

    // Clear(), then reads from the block. The reader takes ownership of data, which must come from
    // new[]: it is released with delete[] by Clear() or the destructor. A null block leaves the reader
    // empty; a negative length is no data, and the block is released at once.
    void SetData(char* data, int length);
    // Removes the reader's device, whatever it was, and releases the owned block.
    void Clear();

private:
    QBuffer m_buffer;
    char* m_pData = nullptr;
    int m_nLength = -1;
};

// The part of the picture around the region rect, with the width-to-height ratio, and with a margin of
// one region size on every side when triple is set, kept inside the picture. A null result for a null
// image, an invalid rect, or a ratio that is not finite or not above 1e-6.
TALVOGUITOOLKIT_EXPORT QImage GetCustomRectImage(const QImage& image, const QRect& rect, const float& ratio,
                                                 const bool& triple);
// The same part decoded by the reader alone (its clip rectangle is set). When the reader does not know
// the picture's size, the clip is cleared and the whole picture is read.
TALVOGUITOOLKIT_EXPORT QPixmap GetCustomRectImageByImageReader(QImageReader& reader, const QRect& rect,
                                                               const float& ratio, const bool& triple);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_IMAGEREADER_H
