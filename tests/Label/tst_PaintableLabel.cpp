/*
 * Tests a label that can be drawn on with the mouse. Send delivers made-up mouse events straight
 * to a label that is never shown, and the tests grab the widget as an image and look for the
 * stroke colour in it. A stroke lasts from a left press through its moves to the release, and the
 * label keeps finished strokes until OnPreviewChanged clears them.
 */
#include "Label/PaintableLabel.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

const QRgb kStroke = qRgb(255, 0, 0);

void Send(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    // A move names no button of its own and carries it only as held, left by default and
    // regardless of any earlier press; a release leaves nothing held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

int StrokePixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == kStroke ? 1 : 0;
    }
    return count;
}

} // namespace

class tst_PaintableLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldDrawStrokeWhileLeftButtonIsHeld();
    void shouldKeepStrokesUntilPreviewChanges();
    void shouldIgnoreOtherButtonsAndStrayReleases();
    void shouldShowPenCursorWhileHovered();
};

void tst_PaintableLabel::shouldDrawStrokeWhileLeftButtonIsHeld()
{
    CPaintableLabel label;
    label.resize(100, 60);

    Send(&label, QEvent::MouseButtonPress, QPoint(10, 20));
    Send(&label, QEvent::MouseMove, QPoint(50, 20));
    Send(&label, QEvent::MouseMove, QPoint(50, 40));

    // The stroke so far shows before the button is released.
    const QImage drawing = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawing.pixel(30, 20), kStroke);
    QCOMPARE(drawing.pixel(50, 30), kStroke);
    // 30,30 lies halfway along the straight line from 10,20 to 50,40, so a label that skipped the
    // corner at 50,20 would fail here.
    QVERIFY(drawing.pixel(30, 30) != kStroke);

    Send(&label, QEvent::MouseButtonRelease, QPoint(50, 40));
    Send(&label, QEvent::MouseMove, QPoint(90, 40)); // no button: not part of any stroke
    const QImage released = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(released, drawing);
    QCOMPARE(released.pixel(70, 40) == kStroke, false);
}

void tst_PaintableLabel::shouldKeepStrokesUntilPreviewChanges()
{
    CPaintableLabel label;
    label.resize(100, 60);
    for (const int y : {10, 30, 50}) {
        Send(&label, QEvent::MouseButtonPress, QPoint(10, y));
        Send(&label, QEvent::MouseMove, QPoint(90, y));
        Send(&label, QEvent::MouseButtonRelease, QPoint(90, y));
    }
    const int threeStrokes = StrokePixels(label);
    // Each stroke runs from x 10 to 90, so even a pen one pixel wide gives 80 pixels per stroke.
    QVERIFY(threeStrokes >= 3 * 80);

    // Called by name, so the check also fails if no invokable method OnPreviewChanged exists.
    QVERIFY(QMetaObject::invokeMethod(&label, "OnPreviewChanged"));
    QCOMPARE(StrokePixels(label), 0);
}

void tst_PaintableLabel::shouldIgnoreOtherButtonsAndStrayReleases()
{
    CPaintableLabel label;
    label.resize(100, 60);

    // A release without a press only ends an empty stroke.
    Send(&label, QEvent::MouseButtonRelease, QPoint(40, 40));
    Send(&label, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    Send(&label, QEvent::MouseMove, QPoint(90, 10), Qt::RightButton);
    Send(&label, QEvent::MouseButtonRelease, QPoint(90, 10), Qt::RightButton);
    QCOMPARE(StrokePixels(label), 0);
}

void tst_PaintableLabel::shouldShowPenCursorWhileHovered()
{
    CPaintableLabel label;
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    // Qt reports this shape for a cursor made from a picture; the hot spot at 0,0 puts its active
    // point in the top left corner.
    QCOMPARE(label.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(label.cursor().pixmap().size(), QSize(24, 24));
    QCOMPARE(label.cursor().hotSpot(), QPoint(0, 0));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(tst_PaintableLabel)
#include "tst_PaintableLabel.moc"
