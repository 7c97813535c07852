/*
 * Tests a text label that reports mouse activity and a picture label that draws a frame over part
 * of its image. For the first, LabelHost provides a shown window, Deliver sends one input, and
 * signal spies or the label's own disappearance tell what happened. For the second, Render turns
 * the widget into an image without a window and BoundsOf finds where a colour landed, so positions
 * are checked to the pixel. A _data slot fills the table for the slot of the same name, which then
 * runs once per row.
 */
#include "Label/Label.h"
#include "Label/PersonModelingImageLabel.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

enum class Input { Press, DoubleClick, Enter, Leave };

// A shown window holding one label, so presses travel Qt's whole delivery path.
struct LabelHost
{
    LabelHost()
        : label(new CLabel(QStringLiteral("Camera 01"), &window))
    {
        window.resize(200, 100);
        label->setGeometry(20, 20, 120, 30);
        window.show();
    }
    // Has to stay declared before label, whose initialiser takes this window's address. The window
    // owns the label; if a slot deletes the label first, Qt drops it from the children, so it is
    // not deleted twice.
    QWidget window;
    CLabel* label;
};

// One event of each kind; the label may be gone afterwards.
void Deliver(LabelHost& host, Input input)
{
    const QPoint pos(5, 5);
    switch (input) {
    case Input::Press:
        QTest::mousePress(host.label, Qt::LeftButton, Qt::NoModifier, pos);
        break;
    case Input::DoubleClick: {
        // Sent as a lone event because QTest::mouseDClick also delivers plain presses, which would
        // raise the click count and break the expected 0 1 0 0.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, pos, host.label->mapToGlobal(pos), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(host.label, &doubleClick);
        break;
    }
    case Input::Enter: {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), host.label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(host.label, &enter);
        break;
    }
    case Input::Leave: {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(host.label, &leave);
        break;
    }
    }
}

// Both are opaque ARGB values. The frame colour has to equal the one the label draws with; the
// picture colour has to differ from it and from the background.
constexpr QRgb kFrameColor = 0xff00ffff;
constexpr QRgb kPictureColor = 0xff404080;

QImage Render(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The smallest rectangle holding every pixel of the colour; null when there is none.
QRect BoundsOf(const QImage& image, QRgb colour)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. Hits at 10,0 and
    // 109,79 therefore grow it to 100 by 80 at 10,0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

// Lets QtTest store Input in a data column. The macro has to stand at global scope, after the enum
// and before the first use in addColumn.
Q_DECLARE_METATYPE(Input)

class tst_Label : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowTextFollowedByPunctuation();
    void shouldReachPartsThroughProperties();
    void shouldEmitMouseSignalsOnlyWhileEnabled_data();
    void shouldEmitMouseSignalsOnlyWhileEnabled();
    void shouldSwallowToolTipOnlyWhileEnabled_data();
    void shouldSwallowToolTipOnlyWhileEnabled();
    void shouldSurviveSlotThatDeletesLabel_data();
    void shouldSurviveSlotThatDeletesLabel();

    void shouldDrawPictureCentredWithFrame_data();
    void shouldDrawPictureCentredWithFrame();
    void shouldDrawNothingWithoutPicture();
};

void tst_Label::shouldShowTextFollowedByPunctuation()
{
    // Given a label built with a text
    CLabel label(QStringLiteral("Name"), nullptr);
    QCOMPARE(label.text(), QStringLiteral("Name"));
    QCOMPARE(label.GetText(), QStringLiteral("Name"));
    QCOMPARE(label.GetPunctuation(), QString());

    // When a punctuation is added, then the text changes
    label.SetPunctuation(QStringLiteral(":"));
    // Changing the text after the punctuation checks that the shown string is put together again
    // from both parts and the suffix is not lost.
    label.SetText(QStringLiteral("Channel"));

    // Then both show together while each part stays apart
    QCOMPARE(label.text(), QStringLiteral("Channel:"));
    QCOMPARE(label.GetText(), QStringLiteral("Channel"));
    QCOMPARE(label.GetPunctuation(), QStringLiteral(":"));

    label.SetPunctuation(QString());
    QCOMPARE(label.text(), QStringLiteral("Channel"));
}

void tst_Label::shouldReachPartsThroughProperties()
{
    CLabel label;
    QVERIFY(label.setProperty("strText", QStringLiteral("Device")));
    QVERIFY(label.setProperty("strPunctuation", QStringLiteral("*")));

    QCOMPARE(label.text(), QStringLiteral("Device*"));
    QCOMPARE(label.property("strText").toString(), QStringLiteral("Device"));
    QCOMPARE(label.property("strPunctuation").toString(), QStringLiteral("*"));
    const QMetaObject* meta = label.metaObject();
    // Indexes from propertyOffset upwards belong to the class itself, so this rules out a property
    // inherited from QLabel as well as the -1 of a missing one.
    QVERIFY(meta->indexOfProperty("strText") >= meta->propertyOffset());
    QVERIFY(meta->indexOfProperty("strPunctuation") >= meta->propertyOffset());
}

void tst_Label::shouldEmitMouseSignalsOnlyWhileEnabled_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected"); // clicked, double-clicked, enter, leave

    QTest::newRow("press") << Input::Press << true << "1 0 0 0";
    QTest::newRow("double-click") << Input::DoubleClick << true << "0 1 0 0";
    QTest::newRow("enter") << Input::Enter << true << "0 0 1 0";
    QTest::newRow("leave") << Input::Leave << true << "0 0 0 1";
    // Qt holds back mouse buttons from a disabled widget but still delivers enter and leave, so
    // the last two rows depend on the label itself keeping quiet.
    QTest::newRow("press, disabled") << Input::Press << false << "0 0 0 0";
    QTest::newRow("double-click, disabled") << Input::DoubleClick << false << "0 0 0 0";
    QTest::newRow("enter, disabled") << Input::Enter << false << "0 0 0 0";
    QTest::newRow("leave, disabled") << Input::Leave << false << "0 0 0 0";
}

void tst_Label::shouldEmitMouseSignalsOnlyWhileEnabled()
{
    QFETCH(Input, input);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);

    LabelHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.label->setEnabled(enabled);
    QSignalSpy clicked(host.label, &CLabel::SignalMouseClicked);
    QSignalSpy doubleClicked(host.label, &CLabel::SignalDoubleClicked);
    QSignalSpy entered(host.label, &CLabel::SignalMouseEnter);
    QSignalSpy left(host.label, &CLabel::SignalMouseLeave);

    Deliver(host, input);

    // One string covers all four signals, so a row fails both when its own signal is absent or
    // doubled and when another one fires.
    const QString counts = QStringLiteral("%1 %2 %3 %4")
                               .arg(clicked.count())
                               .arg(doubleClicked.count())
                               .arg(entered.count())
                               .arg(left.count());
    QCOMPARE(counts, expected);
}

void tst_Label::shouldSwallowToolTipOnlyWhileEnabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shown");

    QTest::newRow("enabled: no tip") << true << false;
    QTest::newRow("disabled: Qt's tip") << false << true;
}

void tst_Label::shouldSwallowToolTipOnlyWhileEnabled()
{
    QFETCH(bool, enabled);
    QFETCH(bool, shown);

    LabelHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.label->setEnabled(enabled);
    host.label->setToolTip(QStringLiteral("Front door"));
    // An announced warning that never comes fails the test, so it is announced only for the row in
    // which a tip really opens.
    if (shown)
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");

    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), host.label->mapToGlobal(QPoint(5, 5)));
    QVERIFY(QApplication::sendEvent(host.label, &help));

    QCOMPARE(QToolTip::isVisible(), shown);
    QCOMPARE(QToolTip::text(), shown ? QStringLiteral("Front door") : QString());
    QToolTip::hideText();
}

void tst_Label::shouldSurviveSlotThatDeletesLabel_data()
{
    QTest::addColumn<Input>("input");

    QTest::newRow("press") << Input::Press;
    QTest::newRow("double-click") << Input::DoubleClick;
    QTest::newRow("enter") << Input::Enter;
    QTest::newRow("leave") << Input::Leave;
}

void tst_Label::shouldSurviveSlotThatDeletesLabel()
{
    QFETCH(Input, input);

    LabelHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QPointer<CLabel> label = host.label;
    // Runs inside the emit, because sender and receiver share a thread, so the label dies while
    // its event handler is still on the stack.
    auto destroy = [&label] { delete label.data(); };
    switch (input) {
    case Input::Press:
        connect(label, &CLabel::SignalMouseClicked, &host.window, destroy);
        break;
    case Input::DoubleClick:
        connect(label, &CLabel::SignalDoubleClicked, &host.window, destroy);
        break;
    case Input::Enter:
        connect(label, &CLabel::SignalMouseEnter, &host.window, destroy);
        break;
    case Input::Leave:
        connect(label, &CLabel::SignalMouseLeave, &host.window, destroy);
        break;
    }

    // The sanitizers fail the run if QLabel::event touches the deleted label.
    Deliver(host, input);

    QVERIFY(label.isNull());
}

void tst_Label::shouldDrawPictureCentredWithFrame_data()
{
    QTest::addColumn<QSize>("labelSize");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRectF>("ratio");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QRect>("frame"); // left, top, right and bottom of the frame; null for none

    const QRectF quarter(0.25, 0.25, 0.5, 0.5);
    // The spare 20 pixels are split, so the picture starts at 10. The frame starts at 10 + 0.25 *
    // 100 = 35 and is 50 wide, so its last column is 84; vertically it starts at 20 and, 40 high,
    // ends at 59.
    QTest::newRow("wide label, centred horizontally")
        << QSize(120, 80) << QSize(100, 80) << quarter << QRect(10, 0, 100, 80)
        << QRect(QPoint(35, 20), QPoint(84, 59));
    QTest::newRow("tall label, centred vertically")
        << QSize(100, 120) << QSize(100, 80) << quarter << QRect(0, 20, 100, 80)
        << QRect(QPoint(25, 40), QPoint(74, 79));
    // 400 by 200 shrinks to 100 by 50 with its proportions kept and sits 25 down, so the frame's
    // top is 25 + 0.2 * 50 = 35.
    QTest::newRow("large picture scaled down")
        << QSize(100, 100) << QSize(400, 200) << QRectF(0.1, 0.2, 0.3, 0.4) << QRect(0, 25, 100, 50)
        << QRect(QPoint(10, 35), QPoint(39, 54));
    // 0.25 * 90 = 22.5 is cut to 22; with a width of 45 the last column is 66.
    QTest::newRow("products truncated")
        << QSize(90, 90) << QSize(90, 90) << quarter << QRect(0, 0, 90, 90)
        << QRect(QPoint(22, 22), QPoint(66, 66));
    QTest::newRow("whole picture")
        << QSize(120, 80) << QSize(100, 80) << QRectF(0, 0, 1, 1) << QRect(10, 0, 100, 80)
        << QRect(QPoint(10, 0), QPoint(109, 79));
    // From here on a width or height that is not above 0 and at most 1 leaves the picture without
    // a frame; the whole-picture row shows that exactly 1 is still accepted.
    QTest::newRow("zero width: no frame")
        << QSize(120, 80) << QSize(100, 80) << QRectF(0.25, 0.25, 0, 0.5) << QRect(10, 0, 100, 80) << QRect();
    QTest::newRow("width beyond the picture: no frame")
        << QSize(120, 80) << QSize(100, 80) << QRectF(0.25, 0.25, 1.5, 0.5) << QRect(10, 0, 100, 80) << QRect();
    QTest::newRow("negative height: no frame")
        << QSize(120, 80) << QSize(100, 80) << QRectF(0.25, 0.25, 0.5, -0.5) << QRect(10, 0, 100, 80) << QRect();
    QTest::newRow("height beyond the picture: no frame")
        << QSize(120, 80) << QSize(100, 80) << QRectF(0.25, 0.25, 0.5, 1.01) << QRect(10, 0, 100, 80) << QRect();
}

void tst_Label::shouldDrawPictureCentredWithFrame()
{
    QFETCH(QSize, labelSize);
    QFETCH(QSize, imageSize);
    QFETCH(QRectF, ratio);
    QFETCH(QRect, picture);
    QFETCH(QRect, frame);

    CPersonModelingImageLabel label;
    label.resize(labelSize);
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(kPictureColor);
    label.SetPersonImageAndFrameRatio(image, ratio);

    const QImage shot = Render(label);
    // The picture fills its rectangle and nothing beyond, apart from the frame's pen.
    QCOMPARE(BoundsOf(shot, kPictureColor) | BoundsOf(shot, kFrameColor),
             picture | (frame.isNull() ? QRect() : frame.adjusted(-1, -1, 2, 2).intersected(label.rect())));
    // The 3-pixel pen is centred on the outline, whose right and bottom lie one past the frame's.
    const QRect penBounds = frame.isNull() ? QRect() : frame.adjusted(-1, -1, 2, 2).intersected(label.rect());
    // For the frame from 35,20 to 84,59 the pen covers 34,19 to 86,61. In the whole-picture row
    // the label's edges clip it at top and bottom.
    QCOMPARE(BoundsOf(shot, kFrameColor), penBounds);
    if (!frame.isNull()) {
        QCOMPARE(shot.pixel(frame.left(), frame.center().y()), kFrameColor);
        QCOMPARE(shot.pixel(frame.center().x(), frame.top()), kFrameColor);
        QCOMPARE(shot.pixel(frame.center()), kPictureColor);
        // The pen reaches one pixel inside the outline, so the second pixel in must already show
        // the picture: the frame is neither thicker nor filled.
        QCOMPARE(shot.pixel(frame.left() + 2, frame.center().y()), kPictureColor);
    }
}

void tst_Label::shouldDrawNothingWithoutPicture()
{
    CPersonModelingImageLabel label(QString(), nullptr);
    label.resize(120, 80);
    const QImage before = Render(label);
    // A valid ratio without an image must change nothing, so a frame cannot appear on its own.
    label.SetPersonImageAndFrameRatio(QImage(), QRectF(0.25, 0.25, 0.5, 0.5));
    QCOMPARE(Render(label), before);
    QCOMPARE(BoundsOf(before, kFrameColor), QRect());
}

QTEST_MAIN(tst_Label)
#include "tst_Label.moc"
