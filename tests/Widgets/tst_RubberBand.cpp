/*
 * Renders two rubber band widgets into images and checks chosen pixels, so neither test has to
 * show a window. Each test sizes a band, passes it to Paint with a known background and compares
 * pixels with the expected colours, mostly through Near, with Describe reporting the actual colour
 * on failure. The size must be set before Paint, which takes the image size from the band.
 */
#include "Widgets/MoveRubberBand.h"
#include "Widgets/RubberBand.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kTolerance = 2; // rounding of alpha blending

// What the band paints over the given background, without any background of its own.
QImage Paint(QWidget& band, const QColor& background)
{
    QImage image(band.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the translucent colours checked later depend on
    // what lies beneath them.
    image.fill(background);
    band.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool Near(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= kTolerance && qAbs(actual.green() - expected.green()) <= kTolerance
        && qAbs(actual.blue() - expected.blue()) <= kTolerance && qAbs(actual.alpha() - expected.alpha()) <= kTolerance;
}

QByteArray Describe(const QColor& color)
{
    return QByteArray::number(color.red()) + ',' + QByteArray::number(color.green()) + ','
        + QByteArray::number(color.blue()) + ',' + QByteArray::number(color.alpha());
}

} // namespace

class tst_RubberBand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rubberBandShouldPaintGreyAreaWithOutline();
    void moveRubberBandShouldPaintOnlyTranslucentOutline();
};

void tst_RubberBand::rubberBandShouldPaintGreyAreaWithOutline()
{
    QWidget host;
    CRubberBand band(QRubberBand::Rectangle, &host);
    band.setGeometry(0, 0, 20, 20);
    // The style sheet names red, yet the pixels below must be grey, as Paint leaves out the widget
    // background.
    QCOMPARE(band.styleSheet(), QStringLiteral("background-color: rgb(255, 0, 0);border-radius:3px"));

    const QImage image = Paint(band, Qt::white);

    // (204, 204, 204) at alpha 216 over white, inside a one-pixel opaque outline.
    const int blended = (204 * 216 + 255 * (255 - 216)) / 255;
    // 54009 / 255 truncates to 211, so channels from 209 to 213 pass.
    const QColor fill(blended, blended, blended);
    const QColor outline(230, 230, 230);
    for (const QPoint& p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19), QPoint(10, 0)})
        QVERIFY2(Near(image.pixelColor(p), outline), Describe(image.pixelColor(p)));
    // The first and last points touch the outline from inside, so a two-pixel line would fail
    // here.
    for (const QPoint& p : {QPoint(1, 1), QPoint(10, 10), QPoint(18, 18)})
        QVERIFY2(Near(image.pixelColor(p), fill), Describe(image.pixelColor(p)));
}

void tst_RubberBand::moveRubberBandShouldPaintOnlyTranslucentOutline()
{
    CMoveRubberBand band(QRubberBand::Rectangle, nullptr);
    QVERIFY(band.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(band.testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(band.windowFlags().testFlag(Qt::FramelessWindowHint));
    band.resize(40, 30);

    const QImage image = Paint(band, Qt::transparent);

    // A four-pixel line of (102, 102, 102) at half opacity along the edges, nothing inside.
    const QColor outline(102, 102, 102, 128);
    // At 40 by 30 the line covers columns 0-3 and 36-39 and rows 0-3 and 26-29, so x = 3, x = 36
    // and y = 26 test its inner edge.
    for (const QPoint& p : {QPoint(1, 15), QPoint(3, 15), QPoint(20, 1), QPoint(36, 15), QPoint(20, 26)})
        QVERIFY2(Near(image.pixelColor(p), outline), Describe(image.pixelColor(p)));
    for (const QPoint& p : {QPoint(20, 15), QPoint(6, 6), QPoint(33, 23)})
        QCOMPARE(image.pixelColor(p).alpha(), 0);
}

QTEST_MAIN(tst_RubberBand)
#include "tst_RubberBand.moc"
