/*
 * Checks the crop geometry, the cropping of pictures and the block ownership of CImageReader,
 * using pictures whose pixels record their own position. CustomCropRect is tested alone with a
 * table of rectangles; the two GetCustomRectImage functions then run on real pictures, where a
 * wrong offset shows as a wrong colour. Pictures for the reader go through Encode and NewBlock
 * into SetData, which takes the block over, so no test deletes one. Two outcomes must be kept
 * apart: a bad argument gives a null picture, while a crop that comes out empty gives the whole
 * picture.
 */
#include "Core/ImageReader.h"
#include "Core/ImageReader_p.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <cstring>
#include <limits>

using namespace TalvoGUIToolkit;

namespace {

// Each pixel tells where it came from: red is x, green is y.
QImage CoordinateImage(const QSize& size)
{
    // An opaque PNG decodes to RGB32, so a picture that went through Encode still equals its
    // original, format included. A colour channel holds 8 bits, so neither side may exceed 256 if
    // pixels are to stay distinct.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    }
    return image;
}

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    // The buffer writes straight into bytes. Tests that compare pixels pass PNG, which loses
    // nothing.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A block the reader may own: allocated with new[], as SetData requires.
char* NewBlock(const QByteArray& bytes)
{
    char* block = new char[size_t(bytes.size())];
    std::memcpy(block, bytes.constData(), size_t(bytes.size()));
    return block;
}

} // namespace

class tst_ImageReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldComputeCropRect_data();
    void shouldComputeCropRect();
    void shouldCropImage();
    void shouldRefuseBadImageArguments();
    void shouldCropThroughReader();
    void shouldReadWholePictureWhenThereIsNothingToCut();
    void shouldReadFromOwnedBlock();
    void shouldLeaveReaderEmptyWithoutData_data();
    void shouldLeaveReaderEmptyWithoutData();
    void shouldReplaceBlockOnSecondSetData();
    void shouldDropAnyDeviceOnClear();
};

void tst_ImageReader::shouldComputeCropRect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<bool>("triple");
    QTest::addColumn<QRect>("expected");

    const QSize fullHd(1920, 1080);
    const float wide = 16.0f / 9.0f;
    // The width stays and the height becomes 100 / (16/9) = 56.25, cut to 56. The 44 lost rows are
    // split between both sides, so the top moves to 300 + 22 = 322.
    QTest::newRow("square region, 16:9") << fullHd << QRect(400, 300, 100, 100) << wide << false
                                         << QRect(400, 322, 100, 56);
    // The ratio step comes first, then its result is tripled around its centre: 100 x 56 at (400,
    // 322) becomes 300 x 168 at (400 - 100, 322 - 56).
    QTest::newRow("square region, 16:9, tripled") << fullHd << QRect(400, 300, 100, 100) << wide << true
                                                  << QRect(300, 266, 300, 168);
    // A region taller than wide keeps its height instead and takes its width from it: 100 * 1 =
    // 100, with 25 of the 50 new columns on the left.
    QTest::newRow("tall region widens around its centre") << fullHd << QRect(400, 300, 50, 100) << 1.0f << false
                                                          << QRect(375, 300, 100, 100);
    // The size is kept and the position gives way: 1900 + 100 passes 1920 by 80, so the left edge
    // becomes 1820.
    QTest::newRow("at the right edge, shifted left") << fullHd << QRect(1900, 500, 100, 100) << 1.0f << false
                                                     << QRect(1820, 500, 100, 100);
    QTest::newRow("at the bottom edge, shifted up") << fullHd << QRect(10, 1050, 100, 100) << 1.0f << false
                                                    << QRect(10, 980, 100, 100);
    // The height is 300 / 10 = 30 and the top 10 - 5 = 5. Cutting the width to 200 leaves that
    // height alone, so the result no longer has the requested ratio.
    QTest::newRow("wider than the picture, cut to full width")
        << QSize(200, 100) << QRect(50, 10, 300, 20) << 10.0f << false << QRect(0, 5, 200, 30);
    QTest::newRow("above the picture, top clamped") << fullHd << QRect(10, -50, 40, 40) << 1.0f << false
                                                    << QRect(10, 0, 40, 40);
    // Without tripling, a negative left edge gives the full picture width, whereas a negative top
    // just moves to 0 and keeps the height.
    QTest::newRow("left of the picture, full width") << fullHd << QRect(-30, 10, 40, 40) << 1.0f << false
                                                     << QRect(0, 10, 1920, 40);
    // After tripling, a negative left edge is only shifted: 10 - 20 = -10 becomes 0 and the width
    // stays 60.
    QTest::newRow("tripled at the origin") << fullHd << QRect(10, 10, 20, 20) << 1.0f << true
                                           << QRect(0, 0, 60, 60);
    QTest::newRow("tripled at the bottom-right corner") << QSize(1000, 800) << QRect(950, 750, 50, 50) << 1.0f
                                                        << true << QRect(850, 650, 150, 150);
    QTest::newRow("tripled past the whole picture") << QSize(100, 100) << QRect(10, 10, 60, 60) << 1.0f << true
                                                    << QRect(0, 0, 100, 100);
    QTest::newRow("stretch just above the limit") << fullHd << QRect(0, 0, 100, 100) << 2e-6f << false
                                                  << QRect(0, 0, 100, 1080);
    // The height would be 2000000000 / 1e-5 = 2e14 and the tripled width 6e9, both beyond an int,
    // so clamping has to happen before the values are narrowed.
    QTest::newRow("huge stretch stays in range")
        << fullHd << QRect(0, 0, 2000000000, 1) << 1e-5f << true << QRect(0, 0, 1920, 1080);
    // 1 / 2 leaves no whole row. The empty rectangle then means that there is nothing to cut.
    QTest::newRow("height rounds to nothing") << fullHd << QRect(0, 0, 1, 1) << 2.0f << false << QRect();
    QTest::newRow("unknown picture size") << QSize(-1, -1) << QRect(0, 0, 10, 10) << 1.0f << false << QRect();
    QTest::newRow("invalid region") << fullHd << QRect(QPoint(10, 10), QPoint(5, 5)) << 1.0f << false << QRect();

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("zero ratio refused") << fullHd << QRect(0, 0, 10, 10) << 0.0f << false << QRect();
    QTest::newRow("negative ratio refused") << fullHd << QRect(0, 0, 10, 10) << -1.0f << false << QRect();
    QTest::newRow("ratio at the limit refused") << fullHd << QRect(0, 0, 10, 10) << 1e-6f << false << QRect();
    // NaN compares false with every number, so a plain check for a ratio at or below the limit
    // would let it pass.
    QTest::newRow("NaN ratio refused") << fullHd << QRect(0, 0, 10, 10) << nan << false << QRect();
    // In a region taller than wide the ratio multiplies, so infinity would give an infinite width.
    // A wide region would give height 0 and look refused by chance.
    QTest::newRow("infinite ratio refused") << fullHd << QRect(0, 0, 10, 20) << infinity << false << QRect();
}

void tst_ImageReader::shouldComputeCropRect()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, region);
    QFETCH(float, ratio);
    QFETCH(bool, triple);
    QFETCH(QRect, expected);
    QCOMPARE(CustomCropRect(picture, region, ratio, triple), expected);
}

void tst_ImageReader::shouldCropImage()
{
    const QImage image = CoordinateImage(QSize(200, 100));

    // A 40 x 40 region at (50, 20) with ratio 2 is cut to 40 x 20 at (50, 30).
    const QImage cropped = GetCustomRectImage(image, QRect(50, 20, 40, 40), 2.0f, false);
    QCOMPARE(cropped.size(), QSize(40, 20));
    QCOMPARE(cropped.pixel(0, 0), qRgb(50, 30, 0));
    // The last pixel comes from (50 + 39, 30 + 19) = (89, 49), which proves the size and offset
    // together.
    QCOMPARE(cropped.pixel(39, 19), qRgb(89, 49, 0));

    // Nothing to cut: the whole picture.
    QCOMPARE(GetCustomRectImage(image, QRect(0, 0, 1, 1), 2.0f, false), image);
}

void tst_ImageReader::shouldRefuseBadImageArguments()
{
    const QImage image = CoordinateImage(QSize(20, 10));
    const QRect region(2, 2, 4, 4);
    QVERIFY(GetCustomRectImage(QImage(), region, 1.0f, false).isNull());
    QVERIFY(GetCustomRectImage(image, QRect(QPoint(5, 5), QPoint(2, 2)), 1.0f, false).isNull());
    QVERIFY(GetCustomRectImage(image, region, -1.0f, true).isNull());
    QVERIFY(GetCustomRectImage(image, region, 0.0f, false).isNull());

    // The reader holds a readable picture, so a null pixmap here comes from the refused argument
    // and not from missing data.
    CImageReader reader;
    const QByteArray png = Encode(image, "PNG");
    reader.SetData(NewBlock(png), png.size());
    QVERIFY(GetCustomRectImageByImageReader(reader, QRect(QPoint(5, 5), QPoint(2, 2)), 1.0f, false).isNull());
    QVERIFY(GetCustomRectImageByImageReader(reader, region, -1.0f, false).isNull());
}

void tst_ImageReader::shouldCropThroughReader()
{
    const QByteArray png = Encode(CoordinateImage(QSize(200, 100)), "PNG");
    CImageReader reader;
    reader.SetData(NewBlock(png), png.size());

    // The cut is made through the reader's clip rectangle, which stays set after the read and can
    // be checked below.
    const QPixmap cropped = GetCustomRectImageByImageReader(reader, QRect(50, 20, 40, 40), 2.0f, true);

    // Ratio step: 40 x 20 at (50, 30); tripled: 120 x 60 at (10, 10).
    QCOMPARE(reader.clipRect(), QRect(10, 10, 120, 60));
    QCOMPARE(cropped.size(), QSize(120, 60));
    QCOMPARE(cropped.toImage().pixel(0, 0), qRgb(10, 10, 0));
}

void tst_ImageReader::shouldReadWholePictureWhenThereIsNothingToCut()
{
    // Given a reader whose clip was set before
    const QImage image = CoordinateImage(QSize(30, 20));
    const QByteArray png = Encode(image, "PNG");
    CImageReader reader;
    reader.SetData(NewBlock(png), png.size());
    // Left in place, this clip would reduce the result to 5 x 5 pixels instead of 30 x 20.
    reader.setClipRect(QRect(1, 1, 5, 5));

    // When the crop comes out empty, its height rounding to nothing
    const QPixmap whole = GetCustomRectImageByImageReader(reader, QRect(2, 2, 1, 1), 2.0f, false);

    // Then the clip is cleared and the whole picture read
    QCOMPARE(reader.clipRect(), QRect());
    QCOMPARE(whole.size(), image.size());

    // And a reader that knows no size clears its clip too
    CImageReader empty;
    empty.setClipRect(QRect(1, 1, 5, 5));
    QVERIFY(GetCustomRectImageByImageReader(empty, QRect(2, 2, 4, 4), 1.0f, false).isNull());
    QCOMPARE(empty.clipRect(), QRect());
}

void tst_ImageReader::shouldReadFromOwnedBlock()
{
    const QImage image = CoordinateImage(QSize(12, 8));
    const QByteArray png = Encode(image, "PNG");
    CImageReader reader;

    reader.SetData(NewBlock(png), png.size());

    QVERIFY(reader.device());
    QCOMPARE(reader.size(), QSize(12, 8));
    QCOMPARE(reader.read(), image);
}

void tst_ImageReader::shouldLeaveReaderEmptyWithoutData_data()
{
    QTest::addColumn<bool>("withBlock");
    QTest::addColumn<int>("length");

    QTest::newRow("null block") << false << 10;
    QTest::newRow("negative length, block released") << true << -1;
}

void tst_ImageReader::shouldLeaveReaderEmptyWithoutData()
{
    QFETCH(bool, withBlock);
    QFETCH(int, length);
    const QByteArray png = Encode(CoordinateImage(QSize(4, 4)), "PNG");
    CImageReader reader;
    // A good picture is loaded first, so the checks show that the next SetData drops it even when
    // it brings no usable data.
    reader.SetData(NewBlock(png), png.size());

    reader.SetData(withBlock ? NewBlock(png) : nullptr, length);

    QCOMPARE(reader.device(), nullptr);
    QVERIFY(reader.read().isNull());
}

void tst_ImageReader::shouldReplaceBlockOnSecondSetData()
{
    const QImage first = CoordinateImage(QSize(6, 6));
    const QImage second = CoordinateImage(QSize(9, 3));
    const QByteArray firstPng = Encode(first, "PNG");
    const QByteArray secondPng = Encode(second, "PNG");
    CImageReader reader;
    reader.SetData(NewBlock(firstPng), firstPng.size());
    QCOMPARE(reader.read(), first);

    reader.SetData(NewBlock(secondPng), secondPng.size());
    QCOMPARE(reader.read(), second);

    // Handing back the block the reader owns keeps it usable.
    char* const block = NewBlock(firstPng);
    reader.SetData(block, firstPng.size());
    // Freeing the old block without comparing pointers would destroy the memory the reader is
    // about to use.
    reader.SetData(block, firstPng.size());
    QCOMPARE(reader.read(), first);
}

void tst_ImageReader::shouldDropAnyDeviceOnClear()
{
    // Declared before the reader, so it is destroyed after it, when the reader no longer holds the
    // file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(CoordinateImage(QSize(5, 5)).save(path));
    CImageReader fromFile(path);
    QCOMPARE(fromFile.size(), QSize(5, 5));

    fromFile.Clear();
    QCOMPARE(fromFile.device(), nullptr);
    fromFile.Clear();

    // The buffer lives on the stack, so Clear may only let go of it, not delete it.
    QBuffer external;
    CImageReader fromDevice(&external, "PNG");
    QCOMPARE(fromDevice.device(), &external);
    fromDevice.Clear();
    QCOMPARE(fromDevice.device(), nullptr);
}

// QPixmap needs a GUI application object, which this main creates before the tests run.
QTEST_MAIN(tst_ImageReader)
#include "tst_ImageReader.moc"
