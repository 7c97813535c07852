/*
 * Checks how picture cells paint and react to input by grabbing them into images and comparing
 * exact pixel colours. A typical test builds its own cell, puts a solid-coloured pixmap in it,
 * sizes it to 100 x 80 and then asks which rectangle a colour covers or what a chosen pixel holds.
 * No cell is shared between tests, so they don't depend on each other's order. Mouse input is
 * either simulated by Qt Test or sent straight to the widget as events, and signals are counted
 * with spies. Expected positions are worked out from the cell size, so a change of that size also
 * touches the literal numbers in the tests.
 */
#include "pictures/EditablePicLabel.h"
#include "pictures/PicLabel.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

// Lets a mouse button travel in a QVariant, which the data column of the drag test needs. The
// macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Must differ from the frame, background, caption and stroke colours used in the tests, since a
// pixel is attributed to the picture by its exact colour alone.
const QColor kPicture(20, 160, 60);
// Width and height differ, so a swap of the two shows up. Literals such as 96 x 76 or pixel (99,
// 79) further down follow from this size.
const QSize kCellSize(100, 80);
const QString kFramePath = QStringLiteral(":/Merrin/Pictrue/Images/Public/Control/Pictrue/Animation%1.png");
const QString kImportStreamPath = QStringLiteral(":/Merrin/Pictrue/Images/Public/Control/Pictrue/ImportStream.png");

// RGB32 gives each pixel an alpha of 255, so it can be compared directly with QColor::rgb() and
// qRgb(). A widget needn't be shown to be grabbed.
QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPixmap Solid(const QColor& color, const QSize& size = QSize(10, 10))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// The bounding rectangle of the pixels of a colour.
QRect Extent(const QImage& image, const QColor& color)
{
    // Starts null, and uniting a null rectangle with another gives the other. A colour that isn't
    // found therefore returns a null rectangle, which tests use as "not drawn".
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // One stray pixel of the colour widens the result, so an equal rectangle also proves
            // that the colour appears nowhere outside it. Gaps inside it aren't noticed.
            if (image.pixel(x, y) == color.rgb())
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

// The lit dot of an animation frame: its position in the frame and its colour.
QPair<QPoint, QRgb> LitDot(int frame)
{
    const QImage image = QImage(kFramePath.arg(frame)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Takes the first match in row order. Partly transparent pixels are skipped because
            // they would blend with what lies beneath and not keep their colour in a grab; the
            // opaque grey ones aren't the lit dot.
            if (qAlpha(pixel) == 255 && pixel != qRgb(200, 200, 200))
                return {QPoint(x, y), qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))};
        }
    }
    // Without a match the colour is 0, whose alpha of 0 can't equal a grabbed pixel.
    return {};
}

// The order matters: putting a pixmap resizes the cell to it, here 10 x 10, so the cell gets its
// test size afterwards. A caller that puts another pixmap later has to resize again.
std::unique_ptr<CPicLabel> CreateCell(const QPixmap& picture = Solid(kPicture))
{
    auto cell = std::make_unique<CPicLabel>();
    cell->PutPicture(1, picture);
    cell->resize(kCellSize);
    return cell;
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
{
    // Qt reports the buttons held after the event: none once the button is released, still the
    // pressed one during a move. The move itself is caused by no button, hence NoButton as its own
    // button below.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // Delivered synchronously, so the handler has run when this returns.
    QApplication::sendEvent(widget, &event);
}

// Needs at least one point. Three points give four events: a press at the first, moves to the
// second and third, and a release at the third, so the release adds no distance of its own.
void Drag(QWidget* widget, Qt::MouseButton button, const QVector<QPoint>& points)
{
    SendMouse(widget, QEvent::MouseButtonPress, points.first(), button);
    for (int i = 1; i < points.size(); ++i)
        SendMouse(widget, QEvent::MouseMove, points.at(i), button);
    SendMouse(widget, QEvent::MouseButtonRelease, points.last(), button);
}

} // namespace

// Qt Test runs initTestCase first, then the other slots in the order declared here. A slot ending
// in _data fills the table for the slot of the same name, which then runs once per row.
class tst_PicLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void baseShouldStoreWhatItIsGiven();
    void shouldShowPlaceholderInsideMargins_data();
    void shouldShowPlaceholderInsideMargins();
    void shouldFrameSelectedCellInSelectionColour();
    void shouldShowCaptionUnderCentredSquare();
    void shouldElideLongCaption();
    void shouldAnimateOverImportStream_data();
    void shouldAnimateOverImportStream();
    void shouldLoadBackslashPathWithSlashes();
    void shouldChangeOnlySerialForMissingFile();
    void shouldResizeToPutPixmapUnlessNull();
    void shouldDrawBackgroundUnderPicture();
    void shouldReportPressesDoubleClicksAndLeave();
    void editableShouldDrawLeftDragsOnly_data();
    void editableShouldDrawLeftDragsOnly();
    void editableShouldDrawAtPixmapCursorTip();
};

void tst_PicLabel::initTestCase()
{
    DropPlatformNoise();
}

void tst_PicLabel::baseShouldStoreWhatItIsGiven()
{
    CPicBaseLabel base;
    base.PutPicture(7, QStringLiteral("C:\\pics\\a.jpg"));
    base.SetSelected(true);
    base.SetTips(QStringLiteral("tip"));
    QCOMPARE(base.GetLsh(), 7u);
    QCOMPARE(base.GetPicPath(), QStringLiteral("C:\\pics\\a.jpg"));
    QVERIFY(base.IsSelected());
    // The base keeps tips for itself: no tool tip.
    QVERIFY(base.toolTip().isEmpty());
    // Nothing is read back for the title and the row texts; the check is that these calls leave
    // the serial number as it was.
    base.SetPicTitle(QStringLiteral("title"));
    base.AddRowTexts({QStringLiteral("name")}, {QStringLiteral("value")});
    QCOMPARE(base.GetLsh(), 7u);
}

void tst_PicLabel::shouldShowPlaceholderInsideMargins_data()
{
    QTest::addColumn<bool>("fileBesideProgram");
    QTest::newRow("placeholder file present") << true;
    QTest::newRow("placeholder file missing") << false;
}

void tst_PicLabel::shouldShowPlaceholderInsideMargins()
{
    QFETCH(bool, fileBesideProgram);
    const QColor placeholderColor(200, 40, 160);
    // A pointer, so that the placeholder can outlive the if block. It has to exist before the
    // cell, which is given no picture by this test.
    std::unique_ptr<ScopedPlaceholder> placeholder;
    if (fileBesideProgram)
        placeholder = std::make_unique<ScopedPlaceholder>(placeholderColor);

    // Given a new cell
    CPicLabel cell;
    cell.resize(kCellSize);

    // Then it shows the placeholder 2 pixels inside its edges, or nothing without the file
    QCOMPARE(cell.GetPixmap().isNull(), !fileBesideProgram);
    // Two pixels off each side of 100 x 80 leave 96 x 76 at (2, 2).
    const QRect extent = Extent(Grab(cell), placeholderColor);
    if (fileBesideProgram)
        QCOMPARE(extent, QRect(2, 2, kCellSize.width() - 4, kCellSize.height() - 4));
    else
        QVERIFY(extent.isNull());
    QVERIFY(cell.toolTip().isEmpty());
}

void tst_PicLabel::shouldFrameSelectedCellInSelectionColour()
{
    const QColor frame(30, 60, 250);
    auto cell = CreateCell();
    QCOMPARE(cell->GetSelColor(), QColor(255, 255, 0));
    cell->SetSelColor(frame);
    // Setting the colour alone draws no frame while the cell is unselected.
    QVERIFY(Extent(Grab(*cell), frame).isNull());

    cell->SetSelected(true);
    const QImage selected = Grab(*cell);
    QCOMPARE(selected.pixel(0, 40), frame.rgb());
    QCOMPARE(selected.pixel(50, 0), frame.rgb());
    // The right and bottom sides are probed one pixel in from the last column, 99, and the last
    // row, 79. The centre pixel then shows that the frame isn't filled.
    QCOMPARE(selected.pixel(98, 40), frame.rgb());
    QCOMPARE(selected.pixel(50, 78), frame.rgb());
    QCOMPARE(selected.pixel(50, 40), kPicture.rgb());

    // A new colour shows on the next repaint; the property is the same value.
    const QColor other(250, 0, 250);
    // setProperty returns true only for a property declared in the class; an unknown name would
    // create a dynamic property and return false.
    QVERIFY(cell->setProperty("m_colorSel", other));
    QCOMPARE(Grab(*cell).pixel(0, 40), other.rgb());

    cell->SetSelected(false);
    QVERIFY(Extent(Grab(*cell), other).isNull());
}

void tst_PicLabel::shouldShowCaptionUnderCentredSquare()
{
    auto cell = CreateCell();
    cell->SetText(QStringLiteral("Cam 1"));
    QCOMPARE(cell->toolTip(), QStringLiteral("Cam 1"));

    // A square of the height less 25, centred, 5 pixels from the top
    const int side = kCellSize.height() - 25;
    const QImage image = Grab(*cell);
    // The side is 80 - 25 = 55 and the left edge (100 - 55) / 2 = 22 in integer division, so the
    // square covers rows 5 to 59.
    QCOMPARE(Extent(image, kPicture), QRect((kCellSize.width() - side) / 2, 5, side, side));
    // and the caption in black beneath it.
    const QRect caption = Extent(image, Qt::black);
    QVERIFY(!caption.isNull());
    // Fully black pixels may start at row 59 at the earliest and have to end by row 78. Blended
    // edge pixels of the glyphs don't count.
    QVERIFY(caption.top() >= side + 4);
    QVERIFY(caption.bottom() < side + 24);

    // An equal text changes nothing, tips replace the tool tip until the caption changes.
    cell->SetTips(QStringLiteral("tips"));
    cell->SetText(QStringLiteral("Cam 1"));
    QCOMPARE(cell->toolTip(), QStringLiteral("tips"));
}

void tst_PicLabel::shouldElideLongCaption()
{
    const QString longText = QStringLiteral("Entrance camera of the north building, second floor");
    auto cell = CreateCell();
    cell->SetText(longText);
    const QString elided = QFontMetrics(cell->font()).elidedText(longText, Qt::ElideRight, kCellSize.width());
    // Guards the test itself: if the text fitted into 100 pixels, both cells would get the same
    // text and the comparison below would prove nothing.
    QVERIFY(elided.endsWith(QChar(0x2026)));

    // The caption band looks as the already elided text does.
    auto reference = CreateCell();
    reference->SetText(elided);
    // Rows 59 to 79. Comparing with a second cell avoids expected glyph pixels, which depend on
    // the font in use.
    const QRect band(0, kCellSize.height() - 21, kCellSize.width(), 21);
    QCOMPARE(Grab(*cell).copy(band), Grab(*reference).copy(band));
    QCOMPARE(cell->toolTip(), longText);
}

void tst_PicLabel::shouldAnimateOverImportStream_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("frame");
    // The four rows fit frame = 8 - state % 8: state 2 gives 6, state 8 gives 8, and state 9
    // starts over with 7.
    QTest::newRow("state 1 shows frame 7") << 1 << 7;
    QTest::newRow("state 2 shows frame 6") << 2 << 6;
    QTest::newRow("state 8 shows frame 8") << 8 << 8;
    QTest::newRow("state 9 shows frame 7") << 9 << 7;
}

void tst_PicLabel::shouldAnimateOverImportStream()
{
    QFETCH(int, state);
    QFETCH(int, frame);
    auto cell = CreateCell();

    cell->SetAnimationState(state);

    // The frame's lit dot in the 44 x 44 square at the bottom right, over the import-stream image
    const QImage image = Grab(*cell);
    const auto dot = LitDot(frame);
    // This is (56, 36). The dot's position in the frame file is added unchanged, so the frame has
    // to be drawn unscaled.
    const QPoint corner(kCellSize.width() - 44, kCellSize.height() - 44);
    QCOMPARE(image.pixel(corner + dot.first), dot.second);
    // None of the other dots may be lit, so exactly the expected frame is seen and not several on
    // top of each other.
    for (int other = 1; other <= 8; ++other) {
        if (other != frame)
            QVERIFY(image.pixel(corner + LitDot(other).first) != LitDot(other).second);
    }
    const QImage importStream = QImage(kImportStreamPath).convertToFormat(QImage::Format_RGB32);
    // Just inside the 2 pixel margin and far from the animation square, so only the import-stream
    // image can supply this colour.
    QCOMPARE(image.pixel(3, 3), importStream.pixel(0, 0));
    QVERIFY(Extent(image, kPicture).isNull());

    // State 0 shows the picture again.
    cell->SetAnimationState(0);
    QCOMPARE(Extent(Grab(*cell), kPicture), QRect(2, 2, 96, 76));
}

void tst_PicLabel::shouldLoadBackslashPathWithSlashes()
{
    // "sub\pic.png" is one file name here; read with slashes it names another file.
    PictureFiles files;
    const QString backslashed = files.Write(QStringLiteral("sub\\pic.png"), Qt::red);
    files.Write(QStringLiteral("sub/pic.png"), Qt::blue);
    CPicLabel cell;
    cell.resize(kCellSize);

    cell.PutPicture(5, backslashed);

    QCOMPARE(cell.GetLsh(), 5u);
    // The path is kept as it was given; only the loading reads it with slashes, as the blue
    // picture shows.
    QCOMPARE(cell.GetPicPath(), backslashed);
    QCOMPARE(cell.GetPixmap().toImage().pixel(0, 0), QColor(Qt::blue).rgb());
    QCOMPARE(Extent(Grab(cell), Qt::blue), QRect(2, 2, 96, 76));
}

void tst_PicLabel::shouldChangeOnlySerialForMissingFile()
{
    PictureFiles files;
    CPicLabel cell;
    const QString path = files.Write(QStringLiteral("a.png"), kPicture);
    cell.PutPicture(1, path);
    // The key identifies the pixmap's content, so an equal key later means that the same pixmap
    // was kept. Comparing colours couldn't show that, as both files have the same one.
    const qint64 picture = cell.GetPixmap().cacheKey();

    cell.PutPicture(2, files.Write(QStringLiteral("b.png"), kPicture) + QStringLiteral(".missing"));

    // After a failed load the serial is the new one while path and picture still belong to the
    // earlier call.
    QCOMPARE(cell.GetLsh(), 2u);
    QCOMPARE(cell.GetPicPath(), path);
    QCOMPARE(cell.GetPixmap().cacheKey(), picture);
}

void tst_PicLabel::shouldResizeToPutPixmapUnlessNull()
{
    CPicLabel cell;
    cell.resize(kCellSize);
    // A null pixmap replaces the current picture but leaves the size alone.
    cell.PutPicture(QPixmap());
    QCOMPARE(cell.size(), kCellSize);
    QVERIFY(cell.GetPixmap().isNull());
    QVERIFY(Extent(Grab(cell), kPicture).isNull());

    cell.PutPicture(9, Solid(kPicture, QSize(30, 20)));
    QCOMPARE(cell.size(), QSize(30, 20));
    QCOMPARE(cell.GetLsh(), 9u);
    QCOMPARE(cell.GetPixmap().size(), QSize(30, 20));
}

void tst_PicLabel::shouldDrawBackgroundUnderPicture()
{
    const QColor background(250, 200, 10);
    auto cell = CreateCell(QPixmap());
    cell->PutPicture(QPixmap()); // the placeholder may be set: keep none
    cell->SetBackgroundPixmap(Solid(background));
    QCOMPARE(Extent(Grab(*cell), background), QRect(2, 2, 96, 76));

    // A picture with a transparent half lets the background show there.
    QPixmap half(QSize(10, 10));
    half.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the pixmap is no longer being painted on
    // when it is handed over.
    QPainter(&half).fillRect(0, 0, 5, 10, kPicture);
    cell->PutPicture(half);
    // Putting the 10 x 10 pixmap has shrunk the cell.
    cell->resize(kCellSize);
    const QImage image = Grab(*cell);
    // Half of the inner width of 96 is 48: the picture takes columns 2 to 49 and the background 50
    // to 97.
    QCOMPARE(Extent(image, kPicture), QRect(2, 2, 48, 76));
    QCOMPARE(Extent(image, background), QRect(50, 2, 48, 76));
}

void tst_PicLabel::shouldReportPressesDoubleClicksAndLeave()
{
    auto cell = CreateCell();
    // Sets the serial that the double-click signal has to carry; the null pixmap keeps the cell's
    // size.
    cell->PutPicture(42, QPixmap());
    cell->show();
    QVERIFY(QTest::qWaitForWindowExposed(cell.get()));
    QSignalSpy clicked(cell.get(), &CPicLabel::SignalPicLabelClicked);
    QSignalSpy doubleClicked(cell.get(), &CPicLabel::SignalDoubleClicked);
    QSignalSpy left(cell.get(), &CPicLabel::SignalLeaveEvent);

    QTest::mouseClick(cell.get(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(doubleClicked.count(), 0);

    // A user's double-click: a click, then the double-click event.
    QTest::mouseClick(cell.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseDClick(cell.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(doubleClicked.first().first().toUInt(), 42u);
    // The press before the double-click and the double-click's own press.
    QCOMPARE(clicked.count(), 3);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(cell.get(), &leave);
    // The event has been handled by now, yet the signal is emitted only when the event loop runs.
    // A receiver can't rely on hearing of the leave at once.
    QCOMPARE(left.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(left.count(), 1);
}

void tst_PicLabel::editableShouldDrawLeftDragsOnly_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("draws");
    QTest::newRow("left drag") << Qt::LeftButton << true;
    QTest::newRow("right drag") << Qt::RightButton << false;
}

void tst_PicLabel::editableShouldDrawLeftDragsOnly()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, draws);
    CEditablePicLabel cell;
    cell.PutPicture(1, Solid(kPicture));
    cell.resize(kCellSize);
    QSignalSpy clicked(&cell, &CPicLabel::SignalPicLabelClicked);

    Drag(&cell, button, {QPoint(10, 10), QPoint(50, 10), QPoint(50, 60)});

    // The picture fills the whole cell; the stroke stays after the release.
    const QImage image = Grab(cell);
    QCOMPARE(image.pixel(0, 0), kPicture.rgb());
    QCOMPARE(image.pixel(99, 79), kPicture.rgb());
    // Either button's press is reported once; the moves and the release add nothing.
    QCOMPARE(clicked.count(), 1);
    // Points halfway along the two legs of the drag. Comparing with the flag also demands that a
    // right drag leaves them unpainted.
    QCOMPARE(image.pixel(30, 10) == qRgb(255, 0, 0), draws);
    QCOMPARE(image.pixel(50, 35) == qRgb(255, 0, 0), draws);
    // The midpoint of the straight line from (10, 10) to (50, 60): red here would mean that the
    // stroke skipped the corner.
    QVERIFY(image.pixel(30, 35) != qRgb(255, 0, 0));

    // Selection, caption and animation are not drawn on an editable cell.
    cell.SetSelected(true);
    cell.SetAnimationState(1);
    // A selection frame would colour this corner pixel.
    QCOMPARE(Grab(cell).pixel(0, 0), kPicture.rgb());
}

void tst_PicLabel::editableShouldDrawAtPixmapCursorTip()
{
    CEditablePicLabel cell;
    cell.PutPicture(1, Solid(kPicture));
    cell.resize(kCellSize);
    cell.setCursor(QCursor(Solid(Qt::white, QSize(16, 16))));

    Drag(&cell, Qt::LeftButton, {QPoint(20, 20), QPoint(60, 20)});

    // A quarter of the cursor's width to the left, three eighths of its height down.
    const QImage image = Grab(cell);
    // For a 16 x 16 cursor the shift is 4 left and 6 down, so the stroke runs from (16, 26) to
    // (56, 26) and 36 is its middle. The row of the mouse itself, 20, stays unpainted.
    QCOMPARE(image.pixel(36, 26), qRgb(255, 0, 0));
    QVERIFY(image.pixel(36, 20) != qRgb(255, 0, 0));
}

// Creates the application object that widgets and pixmaps need before the tests run. The .moc file
// is included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_PicLabel)
#include "tst_PicLabel.moc"
