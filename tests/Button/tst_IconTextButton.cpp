/*
 * Tests three button classes by what they paint and how they react to events. Record renders a
 * widget onto a RecordingDevice, whose engine notes pixmaps, texts and solid rectangles instead of
 * drawing pixels, and the tests compare those notes with places worked out from margins, spacing
 * and font metrics. SendMouse delivers mouse events straight to a widget. The read direction is
 * shared through the ArbaricSetting singleton, so it is reset around the tests.
 */
#include "Button/FancyButton.h"
#include "Button/IConButton.h"
#include "Button/IconTextButton.h"
#include "Widgets/ArbaricSetting.h"

#include <QtGui/QPaintEngine>
#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

using namespace TalvoGUIToolkit;

namespace {

// What a widget painted: its pixmaps, texts and solid fills, in device coordinates.
struct Painted
{
    struct Pixmap
    {
        QRect rect;
        // One pixel is enough to tell pictures apart, because the tests use pixmaps of a single
        // colour.
        QColor centre;
    };
    struct Text
    {
        QPoint baseline;
        QString text;
        QColor pen;
    };
    QVector<Pixmap> pixmaps;
    QVector<Text> texts;
    QVector<QPair<QRect, QColor>> fills;
};

// Draw calls carry neither pen, brush nor transform, so the engine keeps the last ones from
// updateState and combines them with the shapes as they arrive.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        // A state holds valid values just for the parts flagged dirty; the others must keep what
        // was stored before.
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF&) override
    {
        const QImage image = pixmap.toImage();
        // The target rectangle is recorded after mapping, so a scaled icon shows its drawn size,
        // not the size of its pixmap. The source rectangle is ignored.
        painted.pixmaps.append({m_transform.mapRect(rect).toRect(), image.pixelColor(image.rect().center())});
    }

    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        // The point is the left end of the text's baseline, not the top of its box; the expected y
        // values in the tests count from there.
        painted.texts.append({m_transform.map(point).toPoint(), item.text(), m_pen.color()});
    }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // Rectangles with no brush or a patterned one leave no record, so an outline is not
            // mistaken for a fill.
            if (m_brush.style() == Qt::SolidPattern)
                painted.fills.append({m_transform.mapRect(rects[i]).toRect(), m_brush.color()});
        }
    }

    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            // Goes through the floating-point overload so that both kinds of rectangle are mapped
            // and filtered alike.
            drawRects(&rect, 1);
        }
    }

    // Polygons and paths leave no record, so shapes drawn that way by a style do not appear in the
    // lists.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}

    Painted painted;

private:
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
};

// A paint device that keeps what is painted on it instead of pixels.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize& size)
        : m_size(size)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    Painted painted() const { return m_engine.painted; }

protected:
    // Describes a 96 dpi device at a pixel ratio of 1, so recorded coordinates equal widget
    // coordinates whatever the real screen is. An inch is 25.4 mm, hence 254 / 960 mm a pixel: a
    // width of 200 gives 50800 / 960 = 52 mm in whole numbers.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by this scale, so a ratio of 1 is the scale itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const but must hand out an engine that can be written to.
    mutable RecordingEngine m_engine;
};

Painted Record(QWidget* widget)
{
    RecordingDevice device(widget->size());
    // render() paints a widget that was never shown, so most tests need no window. The device
    // takes the widget's size beforehand, so a resize must come before Record.
    widget->render(&device);
    return device.painted();
}

QPixmap SolidPixmap(const QColor& color, const QSize& size = QSize(16, 16))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

bool SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPoint& pos)
{
    // Qt reports in buttons() what is still held after the event, so a release has none. A move
    // sent with Qt::NoButton also ends up with an empty set.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // Sent directly, without hit testing, so a release reaches the widget even when its position
    // lies outside.
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// The colour of the one pixmap the button paints, invalid when it paints none.
QColor PaintedPixmap(QWidget* widget)
{
    const Painted painted = Record(widget);
    return painted.pixmaps.isEmpty() ? QColor() : painted.pixmaps.first().centre;
}

// Width of the arrow placeholder pictures, as the button draws them.
constexpr int kArrowWidth = 16;
const QColor kHoverFill(242, 242, 242);
// The same grey as #666666 in the button's style sheet, as 0x66 is 102.
const QColor kIconTextPen(102, 102, 102);

} // namespace

// Qt Test finds the private slots itself: init and cleanup run around a test, once for each data
// row, and a slot ending in _data fills the table for the slot of the same name without the
// ending.
class tst_IconTextButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shouldStartInItsFixedLook();
    void shouldLayOutIconAndElidedText_data();
    void shouldLayOutIconAndElidedText();
    void shouldFillHoverOnlyBehindAnIcon_data();
    void shouldFillHoverOnlyBehindAnIcon();
    void shouldShiftIconAndTextWhenSunken();
    void shouldDrawArrowAtFarEnd_data();
    void shouldDrawArrowAtFarEnd();

    void shouldFitSizeToContent();
    void shouldCentreContentWhenNotFitting_data();
    void shouldCentreContentWhenNotFitting();
    void shouldHintContentSize();
    void shouldShowPressedPixmapAndClickOnReleaseInside();
    void shouldShowDisabledPixmapAndColour();
    void shouldShowHoverAndSelectedColours();
    void shouldDropOwnFrameWhenBorderHidden();

    void shouldGatherToolButtonsAtOneEnd_data();
    void shouldGatherToolButtonsAtOneEnd();
    void shouldKeepButtonsAsChildrenWhenRealigned();
};

void tst_IconTextButton::init()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_IconTextButton::cleanup()
{
    // A failed QCOMPARE returns from the test function at once, so resetting at the end of a test
    // would be skipped; cleanup still runs.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_IconTextButton::shouldStartInItsFixedLook()
{
    CIconTextButton button;
    QCOMPARE(button.iconSize(), QSize(24, 24));
    // Equal minimum and maximum make the height fixed. The layout rows below rely on these 28
    // pixels and on the 24 x 24 icon size.
    QCOMPARE(button.minimumHeight(), 28);
    QCOMPARE(button.maximumHeight(), 28);
    QVERIFY(button.autoFillBackground());
    QCOMPARE(button.palette().color(QPalette::Active, QPalette::Button), QColor(Qt::white));
    QCOMPARE(button.palette().color(QPalette::Disabled, QPalette::Button), QColor(Qt::white));
    QCOMPARE(button.styleSheet(),
             QStringLiteral("font-family: Segoe UI;font-size: 13px;color: #666666;letter-spacing:0px;line-height: 18px;"));
    QCOMPARE(button.layoutDirection(), Qt::LeftToRight);

    button.SetBtnWidth(150);
    QCOMPARE(button.minimumWidth(), 150);
    QCOMPARE(button.maximumWidth(), 150);
}

void tst_IconTextButton::shouldLayOutIconAndElidedText_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("margins"); // left, right, top, bottom; empty: the defaults
    // The default needs a marker other than -1, because -1 is itself passed to SetMidSpacing in
    // one row.
    QTest::addColumn<int>("midSpacing"); // -2: the default
    QTest::addColumn<int>("readDirection");
    QTest::addColumn<QRect>("iconRect"); // empty: no icon drawn
    QTest::addColumn<int>("textX");
    QTest::addColumn<int>("textWidth");

    const QString shortText = QStringLiteral("Door");
    const QString longText = QStringLiteral("The entrance of the north building, second camera on the left");
    const int ltr = ArbaricSetting::LeftToRight;
    const int rtl = ArbaricSetting::RightToLeft;
    // The icon starts at the left margin 14 and is centred in height: (28 - 24) / 2 = 2. The text
    // follows at 14 + 24 + 4 = 42 and gets the rest, 200 - 42 = 158.
    QTest::newRow("short text beside icon") << true << shortText << QVector<int>() << -2 << ltr
                                            << QRect(14, 2, 24, 24) << 42 << 158;
    QTest::newRow("long text elided") << true << longText << QVector<int>() << -2 << ltr << QRect(14, 2, 24, 24)
                                      << 42 << 158;
    // Without an icon the spacing goes too: the text starts at the margin 14 and has 200 - 14 =
    // 186 pixels.
    QTest::newRow("no icon") << false << longText << QVector<int>() << -2 << ltr << QRect() << 14 << 186;
    QTest::newRow("mid spacing -1 stands for 5") << true << shortText << QVector<int>() << -1 << ltr
                                                 << QRect(14, 2, 24, 24) << 43 << 157;
    // Both side margins narrow the text: it starts at 20 + 24 + 4 = 48 and has 200 - 48 - 10 = 142
    // pixels.
    QTest::newRow("margins") << true << shortText << QVector<int>{20, 10, 1, 1} << -2 << ltr
                             << QRect(20, 2, 24, 24) << 48 << 142;
    QTest::newRow("negative margins count as 0") << true << shortText << QVector<int>{-3, -4, -5, -6} << -2 << ltr
                                                 << QRect(0, 2, 24, 24) << 28 << 172;
    // The margins 3 above and 5 below leave 28 - 8 = 20 pixels, so the 24-pixel icon becomes 20 x
    // 20 at y = 3. The text moves along with it: x = 2 + 20 + 4 = 26, width 200 - 26 - 6 = 168.
    QTest::newRow("icon shrunk into the room left") << true << shortText << QVector<int>{2, 6, 3, 5} << -2 << ltr
                                                    << QRect(2, 3, 20, 20) << 26 << 168;
    // The icon is mirrored to 200 - 14 - 24 = 162, and the text room ends 4 pixels before it, at
    // 158.
    QTest::newRow("right to left") << true << longText << QVector<int>() << -2 << rtl << QRect(162, 2, 24, 24)
                                   << 4 - 30 + kArrowWidth << 158;
}

void tst_IconTextButton::shouldLayOutIconAndElidedText()
{
    QFETCH(bool, withIcon);
    QFETCH(QString, text);
    QFETCH(QVector<int>, margins);
    QFETCH(int, midSpacing);
    QFETCH(int, readDirection);
    QFETCH(QRect, iconRect);
    QFETCH(int, textX);
    QFETCH(int, textWidth);

    // Given a 200 x 28 button
    ArbaricSetting::Instance().SetReadDirection(static_cast<ArbaricSetting::ReadDirection>(readDirection));
    // The direction is set before the button is built, so the test holds whether the button reads
    // it when constructed or when painting.
    CIconTextButton button;
    button.SetBtnWidth(200);
    button.resize(200, 28);
    button.setText(text);
    if (withIcon)
        button.setIcon(QIcon(SolidPixmap(Qt::red, QSize(24, 24))));
    if (!margins.isEmpty())
        button.SetMargin(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
    if (midSpacing != -2)
        button.SetMidSpacing(midSpacing);

    // When it paints
    const Painted painted = Record(&button);

    // Then the icon and the text take their places
    QCOMPARE(painted.pixmaps.size(), withIcon ? 1 : 0);
    if (withIcon) {
        QCOMPARE(painted.pixmaps.first().rect, iconRect);
        QCOMPARE(painted.pixmaps.first().centre, QColor(Qt::red));
    }
    QCOMPARE(painted.texts.size(), 1);
    const Painted::Text& drawn = painted.texts.first();
    const QFontMetrics metrics(button.font());
    // The text is cut at the end of the reading direction, so the ellipsis stands on the left when
    // reading from right to left.
    const Qt::TextElideMode mode = readDirection == ArbaricSetting::RightToLeft ? Qt::ElideLeft : Qt::ElideRight;
    // The expected text is computed from the button's own font, so the result does not depend on
    // the fonts installed. Of the baseline just x is compared, since y varies with the font.
    QCOMPARE(drawn.text, metrics.elidedText(text, mode, textWidth));
    QCOMPARE(drawn.baseline.x(), textX);
    QCOMPARE(drawn.pen, kIconTextPen);
    // If the text is too wide, the ellipsis must really be there; otherwise a row meant to test
    // eliding could pass without it. "Door" normally fits and skips this check.
    if (metrics.horizontalAdvance(text) > textWidth)
        QVERIFY(drawn.text.contains(QChar(0x2026)));
}

void tst_IconTextButton::shouldFillHoverOnlyBehindAnIcon_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("filled");

    QTest::newRow("hovered with icon") << true << true << true;
    QTest::newRow("hovered without icon") << false << true << false;
    QTest::newRow("not hovered") << true << false << false;
}

void tst_IconTextButton::shouldFillHoverOnlyBehindAnIcon()
{
    QFETCH(bool, withIcon);
    QFETCH(bool, hovered);
    QFETCH(bool, filled);

    CIconTextButton button;
    button.resize(200, 28);
    button.setText(QStringLiteral("Door"));
    if (withIcon)
        button.setIcon(QIcon(SolidPixmap(Qt::red, QSize(24, 24))));
    // Setting the attribute by hand stands for the pointer being over the button, so neither a
    // window nor a real pointer is needed.
    button.setAttribute(Qt::WA_UnderMouse, hovered);

    const Painted painted = Record(&button);
    // The background and other rectangles may be recorded as well, so the list is searched for a
    // fill with both the hover colour and the button's full rectangle.
    const bool hoverFill = std::any_of(painted.fills.cbegin(), painted.fills.cend(), [&](const auto& fill) {
        return fill.second == kHoverFill && fill.first == button.rect();
    });
    QCOMPARE(hoverFill, filled);
}

void tst_IconTextButton::shouldShiftIconAndTextWhenSunken()
{
    CIconTextButton button;
    button.resize(200, 28);
    button.setText(QStringLiteral("Door"));
    button.setIcon(QIcon(SolidPixmap(Qt::red, QSize(24, 24))));
    button.SetArrow(true);
    // The raised picture serves as the reference, so the test needs no absolute positions.
    const Painted raised = Record(&button);

    button.setDown(true);
    const Painted sunken = Record(&button);

    // The list keeps the order of painting: the icon is at 0 and the arrow at 1.
    QCOMPARE(sunken.pixmaps.size(), 2);
    QCOMPARE(sunken.pixmaps.at(0).rect, raised.pixmaps.at(0).rect.translated(1, 1));
    QCOMPARE(sunken.texts.first().baseline, raised.texts.first().baseline + QPoint(1, 1));
    // The arrow stays
    QCOMPARE(sunken.pixmaps.at(1).rect, raised.pixmaps.at(1).rect);
}

void tst_IconTextButton::shouldDrawArrowAtFarEnd_data()
{
    QTest::addColumn<int>("readDirection");
    QTest::addColumn<QRect>("arrowRect");

    // The right margin 8 is kept free beyond the arrow: 200 - 8 - 16 = 176. From right to left the
    // same 8 pixels are kept at the left edge. The y of 3 equals the top margin the test sets.
    QTest::newRow("left to right") << int(ArbaricSetting::LeftToRight)
                                   << QRect(200 - 8 - kArrowWidth, 3, kArrowWidth, 16);
    QTest::newRow("right to left") << int(ArbaricSetting::RightToLeft) << QRect(8, 3, kArrowWidth, 16);
}

void tst_IconTextButton::shouldDrawArrowAtFarEnd()
{
    QFETCH(int, readDirection);
    QFETCH(QRect, arrowRect);

    ArbaricSetting::Instance().SetReadDirection(static_cast<ArbaricSetting::ReadDirection>(readDirection));
    CIconTextButton button;
    button.resize(200, 28);
    // The order here is left, right, top, bottom; CIConButton::SetMargins takes left, top, right,
    // bottom.
    button.SetMargin(14, 8, 3, 0);

    // No arrow unless asked
    QVERIFY(Record(&button).pixmaps.isEmpty());

    button.SetArrow(true);
    const Painted painted = Record(&button);
    QCOMPARE(painted.pixmaps.size(), 1);
    QCOMPARE(painted.pixmaps.first().rect, arrowRect);
}

void tst_IconTextButton::shouldFitSizeToContent()
{
    // Given a 16 x 16 pixmap beside a text, with fitting on
    CIConButton button(QStringLiteral("Camera"), CIConButton::PixmapFirst, nullptr);
    QCOMPARE(button.objectName(), QStringLiteral("CIConButton"));
    QCOMPARE(button.toolTip(), QStringLiteral("Camera"));
    // Without mouse tracking Qt sends no move events while no button is held, and hovering depends
    // on them.
    QVERIFY(button.hasMouseTracking());
    button.SetNormalPixmap(SolidPixmap(Qt::red));
    const QFontMetrics metrics = button.fontMetrics();
    const QRect bounds = metrics.boundingRect(QStringLiteral("Camera"));

    // When it paints
    const Painted painted = Record(&button);

    // Then its size is the content's: 4 pixels of space, no margins
    const QSize content(4 + 16 + bounds.width(), qMax(16, bounds.height()));
    QCOMPARE(button.minimumSize(), content);
    QCOMPARE(button.maximumSize(), content);
    const int textHeight = bounds.height();
    // The lower of the two is centred against the higher one. A text 20 high puts the pixmap at
    // (20 - 16) / 2 = 2.
    const int pixmapY = textHeight > 16 ? (textHeight - 16) / 2 : 0;
    // bounds.top() is negative, measured up from the baseline, so its absolute value is the
    // distance down to the baseline. With a top of -9 and a height of 12, y is 9 + (16 - 12) / 2 =
    // 11.
    const int textY = qAbs(bounds.top()) + (textHeight <= 16 ? (16 - textHeight) / 2 : 0);
    QCOMPARE(painted.pixmaps.size(), 1);
    QCOMPARE(painted.pixmaps.first().rect, QRect(0, pixmapY, 16, 16));
    QCOMPARE(painted.texts.size(), 1);
    QCOMPARE(painted.texts.first().baseline, QPoint(20, textY));
}

void tst_IconTextButton::shouldCentreContentWhenNotFitting_data()
{
    QTest::addColumn<CIConButton::LayoutDirection>("direction");
    QTest::addColumn<QVector<int>>("margins"); // left, top, right, bottom

    QTest::newRow("pixmap first") << CIConButton::PixmapFirst << QVector<int>{0, 0, 0, 0};
    QTest::newRow("text first") << CIConButton::TextFirst << QVector<int>{0, 0, 0, 0};
    QTest::newRow("pixmap first with margins") << CIConButton::PixmapFirst << QVector<int>{6, 2, 4, 1};
}

void tst_IconTextButton::shouldCentreContentWhenNotFitting()
{
    QFETCH(CIConButton::LayoutDirection, direction);
    QFETCH(QVector<int>, margins);

    // Given a 200 x 30 button that does not fit itself
    QWidget window;
    // The window owns the button and deletes it at the end of the test.
    auto* button = new CIConButton(&window);
    const QString text = QStringLiteral("Camera");
    button->SetText(text, false, false);
    button->SetLayoutDirection(direction);
    button->SetMargins(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
    button->SetNormalPixmap(SolidPixmap(Qt::red));
    button->resize(200, 30);

    const Painted painted = Record(button);

    // Then the content sits in the middle
    const QFontMetrics metrics = button->fontMetrics();
    const QRect bounds = metrics.boundingRect(text);
    const int left = margins.at(0);
    const int top = margins.at(1);
    const int contentWidth = margins.at(0) + margins.at(2) + 4 + 16 + bounds.width();
    const int contentHeight = margins.at(1) + margins.at(3) + qMax(16, bounds.height());
    // Half of the spare room goes before the content. With margins 6, 2, 4, 1 and a text of 40 x
    // 12, the content is 70 x 19, so x = 65 and grow = (30 - 19) / 2 = 5. The pixmap then starts
    // at (6 + 65, 2 + 0 + 5) = (71, 7) and the text at x = 91.
    const int x = (200 - contentWidth) / 2;
    const int grow = (30 - contentHeight) / 2;
    const int pixmapY = (bounds.height() > 16 ? (bounds.height() - 16) / 2 : 0) + grow;
    const int textY = qAbs(bounds.top()) + (bounds.height() <= 16 ? (16 - bounds.height()) / 2 : 0) + grow;
    QCOMPARE(button->size(), QSize(200, 30));
    QCOMPARE(painted.pixmaps.size(), 1);
    QCOMPARE(painted.texts.size(), 1);
    if (direction == CIConButton::PixmapFirst) {
        QCOMPARE(painted.pixmaps.first().rect.topLeft(), QPoint(left + x, top + pixmapY));
        QCOMPARE(painted.texts.first().baseline, QPoint(left + 4 + 16 + x, top + textY));
    } else {
        QCOMPARE(painted.texts.first().baseline, QPoint(left + x, top + textY));
        // Behind the text the pixmap is placed by the advance width, while contentWidth uses the
        // width of the bounding box. The two can differ by some pixels, so one must not replace
        // the other here.
        QCOMPARE(painted.pixmaps.first().rect.topLeft(),
                 QPoint(left + 4 + metrics.horizontalAdvance(text) + x, top + pixmapY));
    }
}

void tst_IconTextButton::shouldHintContentSize()
{
    CIConButton button;
    button.SetText(QStringLiteral("Camera"), true, true);
    button.SetMargins(1, 2, 3, 4);
    button.SetSpace(6);
    button.SetNormalPixmap(SolidPixmap(Qt::red, QSize(10, 40)));

    const QFontMetrics metrics = button.fontMetrics();
    // The hint takes the text's advance width and the greater height: with an advance of 41 and a
    // text lower than 40, it is 1 + 3 + 6 + 41 + 10 = 61 by 2 + 4 + 40 = 46.
    QCOMPARE(button.sizeHint(), QSize(1 + 3 + 6 + metrics.horizontalAdvance(QStringLiteral("Camera")) + 10,
                                      2 + 4 + qMax(40, metrics.boundingRect(QStringLiteral("Camera")).height())));
}

void tst_IconTextButton::shouldShowPressedPixmapAndClickOnReleaseInside()
{
    QWidget window;
    auto* button = new CIConButton(&window);
    button->SetText(QStringLiteral("Camera"), false, false);
    button->setGeometry(10, 10, 120, 30);
    button->SetNormalPixmap(SolidPixmap(Qt::red));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Moves the real pointer off the button, which covers x 10 to 129 and y 10 to 39, so that a
    // stray enter or move event does not switch the pixmap.
    QTest::mouseMove(&window, QPoint(150, 150));
    QSignalSpy clickedSpy(button, &CIConButton::SignalClicked);
    QCOMPARE(PaintedPixmap(button), QColor(Qt::red));

    // Without a selected pixmap a press shows the normal one
    SendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(PaintedPixmap(button), QColor(Qt::red));
    SendMouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(clickedSpy.count(), 1);

    // With one, the press shows it and the release inside shows the hover pixmap and clicks
    button->SetSelectedPixmap(SolidPixmap(Qt::blue));
    button->SetHoverPixmap(SolidPixmap(Qt::green));
    SendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(PaintedPixmap(button), QColor(Qt::blue));
    SendMouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    // The release was inside, so the button counts as hovered and shows green, not the normal red.
    QCOMPARE(PaintedPixmap(button), QColor(Qt::green));
    QCOMPARE(clickedSpy.count(), 2);

    // A release outside clicks nothing
    SendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    // x = 500 lies beyond the width of 120; the press alone must not count as a click.
    SendMouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(500, 5));
    QCOMPARE(clickedSpy.count(), 2);

    // Other buttons change nothing
    QEvent leave(QEvent::Leave); // the leave shows the normal pixmap
    QCoreApplication::sendEvent(button, &leave);
    QCOMPARE(PaintedPixmap(button), QColor(Qt::red));
    SendMouse(button, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5));
    // A press taken for a left one would paint the blue selected pixmap, so red shows that it was
    // ignored.
    QCOMPARE(PaintedPixmap(button), QColor(Qt::red));
    SendMouse(button, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(5, 5));
    QCOMPARE(clickedSpy.count(), 2);
}

void tst_IconTextButton::shouldShowDisabledPixmapAndColour()
{
    QWidget window;
    auto* button = new CIConButton(&window);
    button->SetText(QStringLiteral("Camera"), false, false);
    button->resize(120, 30);
    button->SetNormalPixmap(SolidPixmap(Qt::red));
    button->SetNormalTextColor(Qt::darkCyan);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(Record(button).texts.first().pen, QColor(Qt::darkCyan));

    // Without a disabled pixmap the pixmap stays; no disabled colour: the painter's own pen
    const QColor ownPen = button->palette().color(QPalette::Disabled, QPalette::WindowText);
    button->setEnabled(false);
    Painted painted = Record(button);
    QCOMPARE(painted.pixmaps.first().centre, QColor(Qt::red));
    QCOMPARE(painted.texts.first().pen, ownPen);

    // With them, disabling shows both
    button->setEnabled(true);
    button->SetDisablePixmap(SolidPixmap(Qt::gray));
    button->SetDisableTextColor(Qt::darkGray);
    button->setEnabled(false);
    painted = Record(button);
    QCOMPARE(painted.pixmaps.first().centre, QColor(Qt::gray));
    QCOMPARE(painted.texts.first().pen, QColor(Qt::darkGray));

    // Enabling again must return to the normal pixmap and colour, which the disabled ones may not
    // have overwritten.
    button->setEnabled(true);
    painted = Record(button);
    QCOMPARE(painted.pixmaps.first().centre, QColor(Qt::red));
    QCOMPARE(painted.texts.first().pen, QColor(Qt::darkCyan));
}

void tst_IconTextButton::shouldShowHoverAndSelectedColours()
{
    CIConButton button;
    button.SetText(QStringLiteral("Camera"), false, false);
    button.resize(120, 30);
    button.SetNormalTextColor(Qt::darkCyan);
    button.SetHoverTextColor(Qt::darkYellow);

    // Moving shows the hover colour, pressing the normal one while no selected colour is stored
    SendMouse(&button, QEvent::MouseMove, Qt::NoButton, QPoint(5, 5));
    QCOMPARE(Record(&button).texts.first().pen, QColor(Qt::darkYellow));
    SendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    // The pen falls back to the normal colour, not to the hover colour shown just before.
    QCOMPARE(Record(&button).texts.first().pen, QColor(Qt::darkCyan));

    // Stored while the button is still held down; the release then shows the hover colour, and the
    // next press is the first one checked against the selected colour.
    button.SetSelectedTextColor(Qt::darkMagenta);
    SendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(Record(&button).texts.first().pen, QColor(Qt::darkYellow));
    SendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(Record(&button).texts.first().pen, QColor(Qt::darkMagenta));
}

void tst_IconTextButton::shouldDropOwnFrameWhenBorderHidden()
{
    CIConButton button;
    // An empty text and no pixmap leave the frame and background as the content of the picture.
    button.SetText(QString(), false, false);
    button.resize(60, 30);
    const QImage framed = button.grab().toImage();
    QVERIFY(button.styleSheet().startsWith(QLatin1String("QFrame\n{")));

    button.SetBorderVisible(false);
    // The prefix turns the type selector QFrame into a name that matches no widget class, so the
    // rule stops applying while its text stays in the style sheet.
    QVERIFY(button.styleSheet().startsWith(QLatin1String("m_bBorderVisibleQFrame\n{")));
    QFrame plain;
    plain.resize(60, 30);
    const QImage bare = button.grab().toImage();
    QCOMPARE(bare, plain.grab().toImage());
    // Shows that the frame was visible at first; without this, the comparison with a plain QFrame
    // could pass for a button that never drew one.
    QVERIFY(bare != framed);

    button.SetBorderVisible(true);
    QCOMPARE(button.grab().toImage(), framed);
}

void tst_IconTextButton::shouldGatherToolButtonsAtOneEnd_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("firstX"); // where the leftmost button starts

    // Three buttons of 27 and a gap of 27 are taken from the right edge: 300 - 27 - 81 = 192. They
    // stand at 192, 219 and 246, and the last ends at 273.
    QTest::newRow("at the right end") << int(CFancyButton::ButtonsAtRight) << 300 - 27 - 3 * 27;
    QTest::newRow("at the left end") << int(CFancyButton::ButtonsAtLeft) << 27;
}

void tst_IconTextButton::shouldGatherToolButtonsAtOneEnd()
{
    QFETCH(int, direction);
    QFETCH(int, firstX);

    // Given buttons A, B and C added in this order
    CFancyButton fancy;
    // The row for the right end leaves the setter out and so tests the default. The alignment is
    // set before buttons are added, because changing it later takes the existing ones out of the
    // layout.
    if (direction != CFancyButton::ButtonsAtRight)
        fancy.SetAlignDirectin(static_cast<CFancyButton::AlignDirection>(direction));
    QToolButton* a = fancy.AddButton(QStringLiteral("A"), QIcon(SolidPixmap(Qt::red)));
    QToolButton* b = fancy.AddButton(QStringLiteral("B"), QIcon());
    QToolButton* c = fancy.AddButton(QStringLiteral("C"), QIcon());
    fancy.resize(300, 27);
    // The widget is never shown, so the layout has to be run by hand before positions are read.
    fancy.layout()->activate();

    // Then they stand C, B, A at that end, 27 pixels from the edge
    QCOMPARE(c->x(), firstX);
    QCOMPARE(b->x(), firstX + 27);
    QCOMPARE(a->x(), firstX + 54);
    QCOMPARE(a->parentWidget(), &fancy);
    QCOMPARE(a->text(), QStringLiteral("A"));
    QCOMPARE(a->iconSize(), QSize(16, 16));
    QCOMPARE(a->size(), QSize(27, 27));
    QCOMPARE(a->minimumSize(), a->maximumSize());
    QCOMPARE(a->styleSheet(), QStringLiteral("border:none;background-color: transparent;"));
    QCOMPARE(a->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void tst_IconTextButton::shouldKeepButtonsAsChildrenWhenRealigned()
{
    CFancyButton fancy;
    QToolButton* a = fancy.AddButton(QStringLiteral("A"), QIcon());
    QCOMPARE(fancy.layout()->indexOf(a), 1);

    fancy.SetAlignDirectin(CFancyButton::ButtonsAtLeft);
    // An index of -1 means the layout no longer holds the button; the two items left in it are not
    // tool buttons.
    QCOMPARE(fancy.layout()->indexOf(a), -1);
    QCOMPARE(fancy.layout()->count(), 2);
    // Still a child, the button remains alive and is deleted together with its parent.
    QCOMPARE(a->parentWidget(), &fancy);

    QToolButton* b = fancy.AddButton(QStringLiteral("B"), QIcon());
    // A button added after the change takes the same index as the first one did before it.
    QCOMPARE(fancy.layout()->indexOf(b), 1);
}

// Provides main() with a QApplication, which widgets need. The .moc file has to be included at the
// end because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_IconTextButton)
#include "tst_IconTextButton.moc"
