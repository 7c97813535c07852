/*
 * Paints a ring chart by filling slices from the element list, covering their middle with a hole,
 * and then placing texts and a legend over or beside it. paintEvent picks one of ten layout
 * routines by the stored style; each works out the ring's square from the current widget size. The
 * hole radius comes from the smaller side cached on resize or from the square itself.
 * DrawingStyle7 also records slice end angles and the outer radius, which mouseReleaseEvent uses
 * to turn a click into a slice index, so hit testing depends on an earlier paint in that style.
 */
#include "charts/HollowPieChart.h"

#include "Core/SaturatedInt_p.h"
#include "charts/PieSlices_p.h"

#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>
#include <utility>

namespace TalvoGUIToolkit {

namespace {

// Angles of QPainter::drawPie are in sixteenths of a degree.
constexpr double kTwelveOClock = 1440;
// The hit test converts radians to degrees with this value of pi.
constexpr double kPi = 3.1415926;
// Both the height of a text row and the step from one legend row to the next.
constexpr int kRowHeight = 24;
// The band above the ring that holds the title of styles 1 and 3.
constexpr int kTitleBand = 40;

// Texts measured, never drawn: they fix the widths to which titles, names and hole texts are elided.
const char kProbe30[] = "UnConfiguredUnConfiguredUnConf";
const char kProbe36[] = "UnConfiguredUnConfiguredUnConfigured";
const char kProbeName[] = "UnConfigured";
const char kProbeNumber[] = "99999";

const QString kSegoe = QStringLiteral("Segoe UI");
const QString kSegoeSemibold = QStringLiteral("Segoe UI Semibold");
const QString kBold = QStringLiteral("bold");

const QColor kTitleGrey(51, 51, 51);
const QColor kSecondTextGrey(102, 102, 102);
const QColor kCaptionGrey(153, 153, 153);
const QColor kHoveredHole(240, 240, 240);
const QColor kActiveNumber(232, 17, 35);
const QColor kInactiveNumber(194, 233, 211);

// Where the ring's square lies in the widget.
enum class SquareRule { LeftHalf, LeftHalfBelowBand, Inset, Whole };

// Fits the largest square the rule allows and centres it along the axis with room to spare. With
// LeftHalf, a 400 x 150 widget has a left half of 200 px, so the side is 140 and the square starts
// at (30, 5).
QRectF RingSquare(SquareRule rule, int w, int h)
{
    const int halfW = int(w * 0.5);
    switch (rule) {
    case SquareRule::LeftHalf: {
        const double side = qMin(halfW, h) - 10;
        return halfW > h ? QRectF((halfW - h) * 0.5 + 5, 5, side, side) : QRectF(5, (h - halfW) * 0.5 + 5, side, side);
    }
    // The square starts right at the band, so in a wide widget the 10 px taken off the side all
    // lie beneath the ring: 400 x 190 leaves 150 px under the band and gives a side of 140, from y
    // 40 to 180.
    case SquareRule::LeftHalfBelowBand: {
        const int avail = h - kTitleBand;
        const double side = qMin(halfW, avail) - 10;
        return halfW > avail ? QRectF((halfW - avail) * 0.5 + 5, kTitleBand, side, side)
                             : QRectF(5, (avail - halfW) * 0.5 + kTitleBand, side, side);
    }
    case SquareRule::Inset: {
        const double side = qMin(w, h) - 10;
        return w > h ? QRectF((w - h) * 0.5 + 5, 5, side, side) : QRectF(5, (h - w) * 0.5 + 5, side, side);
    }
    case SquareRule::Whole:
        break;
    }
    // No inset here: the ring reaches the two nearer edges of the widget.
    const double side = qMin(w, h);
    return w > h ? QRectF((w - h) * 0.5, 0, side, side) : QRectF(0, (h - w) * 0.5, side, side);
}

QFont PixelFont(const QString& family, int pixelSize)
{
    QFont font(family);
    // A tiny widget gives sizes below 1, which QFont refuses with a warning.
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

int ProbeWidth(const QFontMetrics& metrics, const char* probe)
{
    return metrics.horizontalAdvance(QLatin1String(probe));
}

QString Elided(const QFontMetrics& metrics, const QString& text, int width)
{
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// Positions below 1 start at 0.
int AtLeastZero(int value)
{
    return value < 1 ? 0 : value;
}

// The slices from 12 o'clock counter-clockwise, without outlines, then the hole. With endAngles the
// end angle of each slice in degrees is appended.
void PaintRing(QPainter& painter, const QList<PieChartStruct>& elements, double sum, const QRectF& square,
               double holeRadius, const QColor& holeColour, bool holeTwice, QList<double>* endAngles = nullptr)
{
    PaintSlices(painter, square, elements, sum, kTwelveOClock, endAngles);
    // The hole is an opaque disc over the middle, not a gap, so it must come after the slices and
    // it also hides the widget's background there. No pen is set here: it is drawn with the one
    // PaintSlices leaves.
    const QPointF centre = square.center();
    const QRectF hole(centre.x() - holeRadius, centre.y() - holeRadius, 2 * holeRadius, 2 * holeRadius);
    painter.setBrush(holeColour);
    painter.drawPie(hole, 0, kFullCircle);
    // Where edges are antialiased, a second pass over the same circle strengthens its rim: a pixel
    // half covered by the hole goes from 50% to 75% hole colour.
    if (holeTwice)
        painter.drawEllipse(hole);
}

// The legend's coloured ring: a disc in the slice colour with a white disc on it.
void DrawRingMarker(QPainter& painter, unsigned int colour, const QRect& white)
{
    // A white rectangle of (3, 3, 9, 9) leaves a band of 3 px all round; (2, 2, 10, 10) leaves 2
    // px at the left and top and 3 px at the right and bottom. QColor ignores the alpha byte of
    // the number, so the marker is opaque.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    painter.drawEllipse(QRect(0, 0, 15, 15));
    painter.setBrush(Qt::white);
    painter.drawEllipse(white);
}

// Row k (from 1) of a legend whose rows start at (x, top).
void MoveToRow(QPainter& painter, double x, int top, int k)
{
    // The reset makes each row's position absolute; without it the sideways moves made for the
    // previous row would add up. Counting from 1 leaves one row free under top: with top 40, row 1
    // starts at 64 and row 2 at 88.
    painter.resetTransform();
    painter.translate(x, top);
    painter.translate(0, kRowHeight * k);
}

// The two texts of the hole: the first and the last non-empty part between "|" separators.
QPair<QString, QString> HoleTexts(const QString& content)
{
    // "12|days" gives "12" and "days", "a||b|c" gives "a" and "c", "12" alone leaves the second
    // text empty, and an empty content leaves both empty.
    const QStringList parts = content.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return {parts.value(0), parts.size() >= 2 ? parts.last() : QString()};
}

// The 5 is the margin of the inset squares: a smaller side of 200 means an outer radius of 95
// under SquareRule::Inset and a hole radius of 47.5, half of it.
double HalfHoleRadius(int minSide)
{
    return (minSide * 0.5 - 5) * 0.5;
}

// Two thirds instead of half: a smaller side of 200 gives a hole radius of about 63.3.
double LargeHoleRadius(int minSide)
{
    return (minSide * 0.5 - 5) / 1.5;
}

} // namespace

CHollowPieChart::CHollowPieChart(QWidget* parent)
    : CWidget(parent)
{
}

CHollowPieChart::~CHollowPieChart() = default;

void CHollowPieChart::SetTitle(QString title)
{
    m_strTitle = std::move(title);
}

void CHollowPieChart::SetContent(QString content)
{
    m_strContent = std::move(content);
}

void CHollowPieChart::SetContentNum(QString num)
{
    m_strContentNum = std::move(num);
}

void CHollowPieChart::SetDrawStyle(DrawStyle style)
{
    m_eDrawStyle = style;
}

void CHollowPieChart::PrepareElements(const QList<PieChartStruct>& elements)
{
    m_listElements = elements;
    update();
}

// Without slices paintEvent stops before any layout runs, so the title and texts vanish with the
// ring although they stay stored.
void CHollowPieChart::ClearAllElements()
{
    m_listElements.clear();
    update();
}

// Indexes count from 0 in list order, beginning with the slice that starts at 12 o'clock. The next
// click uses them, with no repaint needed.
void CHollowPieChart::SetExceptionItems(const QVector<int>& items)
{
    m_vecExceptionItems = items;
}

void CHollowPieChart::mouseReleaseEvent(QMouseEvent* event)
{
    // QWidget's handler ignores the event, so it normally travels on to the parent widget after
    // this method.
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A slot of either signal may delete this widget. The guard is then null, no member may be
    // touched any more, and the event is accepted so that it does not travel on from an object
    // that is gone.
    const QPointer<CHollowPieChart> guard(this);
    if (IsNumberClickable()) {
        Q_EMIT SignalMouseClicked();
        if (!guard) {
            event->accept();
            return;
        }
    }
    // Measured from the widget's centre, which fits DrawingStyle7 because its square is centred in
    // the widget.
    const double dx = event->pos().x() - width() / 2;
    const double dy = event->pos().y() - height() / 2;
    // The style is not checked: the recorded geometry outlives a change of style and
    // ClearAllElements, since only DrawingStyle7 rewrites it.
    if (std::sqrt(dx * dx + dy * dy) > m_dOuterRadius)
        return;
    int index = 0;
    // The exact centre has no direction: it counts as the first slice.
    if (dx != 0 || dy != 0) {
        // Counter-clockwise from 3 o'clock with y up, in [90, 450) as the recorded angles are.
        double angle = 270;
        if (dx != 0) {
            const float slope = float(-dy) / float(dx);
            // A click 30 px right of and 30 px above the centre has slope 1 and gives 45, which
            // becomes 405 below. One 30 px left and 30 px above has slope -1 and gives -45, then
            // 135.
            angle = std::atan(double(slope)) / kPi * 180;
            // atan covers only the right half, from -90 to 90 degrees; points on the left need
            // half a turn more.
            if (dx < 0)
                angle += 180;
        } else if (dy < 0) {
            // Straight up counts as the start of the first slice, not as the end of the last one
            // at 450.
            angle = 90;
        }
        if (angle < 90)
            angle += 360;
        // Counts the slices that end before the click, so the ends must ascend. Values 1, 1 and 2
        // end at about 180, 270 and 450: a click at 405 passes two ends and hits index 2. A click
        // exactly on a border belongs to the earlier slice, and one past every end gets the number
        // of slices as its index.
        for (double end : qAsConst(m_listSliceAngles)) {
            if (!(end < angle))
                break;
            ++index;
        }
    }
    Q_EMIT SignalClickedException(m_vecExceptionItems.contains(index));
    if (!guard)
        event->accept();
}

void CHollowPieChart::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // Tested only on entering: a number that turns positive under the pointer answers clicks at
    // once but gets the hand cursor at the next entry.
    if (IsNumberClickable())
        setCursor(Qt::PointingHandCursor);
    // Tracked in every style, so the hole has the right colour if the style or number changes
    // while the pointer is inside.
    if (!m_bHovered) {
        m_bHovered = true;
        update();
    }
}

void CHollowPieChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_bHovered) {
        m_bHovered = false;
        update();
    }
}

void CHollowPieChart::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The bound keeps out the initial -1 and widgets without area.
    if (m_listElements.isEmpty() || m_iMinSide < 1)
        return;
    switch (m_eDrawStyle) {
    case TitleLegendValuesStyle:
        DrawingStyle1();
        break;
    case TwoTextsTitleLegendStyle:
        DrawingStyle2();
        break;
    case NumberUnitStyle:
        DrawingStyle3();
        break;
    case CentredTitleLegendStyle:
        DrawingStyle4();
        break;
    case BoldTitleTwoTextsStyle:
        DrawingStyle5();
        break;
    case OneTextStyle:
        DrawingStyle6();
        break;
    case ClickableRingStyle:
        DrawingStyle7();
        break;
    case NumberCaptionStyle:
        DrawingStyle8();
        break;
    case ThickRingStyle:
        DrawingStyle9();
        break;
    case LargeNumberCaptionStyle:
        DrawingStyle10();
        break;
    }
}

void CHollowPieChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the hole radii of the first seven styles use this cached side; the squares are taken
    // from width() and height() while painting.
    if (event->size().isValid())
        m_iMinSide = qMin(event->size().width(), event->size().height());
}

double CHollowPieChart::CalcSum() const
{
    return SumOfValues(m_listElements);
}

// Title and a legend of names and values beside the ring.
void CHollowPieChart::DrawingStyle1()
{
    QPainter painter(this);
    const QRectF square = RingSquare(SquareRule::LeftHalf, width(), height());
    PaintRing(painter, m_listElements, CalcSum(), square, HalfHoleRadius(m_iMinSide), Qt::white, true);

    // A twentieth of the widget's width: 20 px at 400.
    const int colStep = int(width() * 0.5 / 10);
    const double x = square.x() + square.width() + colStep;
    painter.resetTransform();
    painter.translate(x, square.y() - 3);
    painter.setFont(PixelFont(kSegoeSemibold, 17));
    painter.setPen(kTitleGrey);
    const QFontMetrics titleMetrics = painter.fontMetrics();
    // The elision limit is at most 200 px, so the 300 px box does not cut the title at its side.
    painter.drawText(QRect(0, 0, 300, kRowHeight), Qt::AlignTop,
                     Elided(titleMetrics, m_strTitle, qMin(ProbeWidth(titleMetrics, kProbe30), 200)));

    painter.setFont(PixelFont(kSegoe, 13));
    const QFontMetrics legendMetrics = painter.fontMetrics();
    // 120 is five rows: the free one that MoveToRow leaves and four entries, whatever the size of
    // the list. At height 200, top is 40 and four entries fill 64 to 160; further entries run on
    // downwards.
    const int top = AtLeastZero(int((height() - 120) * 0.5));
    for (int i = 0; i < m_listElements.size(); ++i) {
        const PieChartStruct& element = m_listElements.at(i);
        MoveToRow(painter, x, top, i + 1);
        DrawRingMarker(painter, element.colour, QRect(3, 3, 9, 9));
        painter.translate(25, 0);
        painter.setPen(Qt::black);
        // Measured before eliding: with a step of 20, a 60 px name puts the value 70 px further
        // right, and a 130 px name, cut to 100, puts it 140 px further.
        const int nameW = legendMetrics.horizontalAdvance(element.name);
        DrawBoxText(painter, QRect(0, 0, 100, kRowHeight), Elided(legendMetrics, element.name, qMin(nameW, 100)));
        // The value keeps its distance from the whole name, however much of it is shown.
        painter.translate(qMax(nameW + 10, 2 * colStep), 0);
        DrawBoxText(painter, QRect(0, 0, 50, kRowHeight), QString::number(SaturatedInt(element.value)));
    }
    painter.resetTransform();
}

// Two texts in the hole, a title above the ring and a legend of square markers and names.
void CHollowPieChart::DrawingStyle2()
{
    QPainter painter(this);
    // Read before any setFont, so these metrics describe the widget's own font. The limits and
    // elisions below use them, whatever font the text is drawn in.
    const QFontMetrics widgetMetrics = painter.fontMetrics();
    const QRectF square = RingSquare(SquareRule::LeftHalfBelowBand, width(), height());
    PaintRing(painter, m_listElements, CalcSum(), square, HalfHoleRadius(m_iMinSide), Qt::white, true);

    const QPointF centre = square.center();
    const int numberW = ProbeWidth(widgetMetrics, kProbeNumber);
    const QPair<QString, QString> texts = HoleTexts(m_strContent);
    // The two boxes form a 50 x 50 block around the ring's centre. There is no reset before this
    // move, so PaintRing has to leave the painter untransformed.
    painter.translate(centre.x() - 25, centre.y() - 25);
    painter.setFont(PixelFont(kSegoe, 20));
    painter.setPen(Qt::black);
    DrawBoxText(painter, QRect(0, 0, 50, 25), Elided(widgetMetrics, texts.first, numberW));
    DrawBoxText(painter, QRect(0, 25, 50, 25), Elided(widgetMetrics, texts.second, numberW));

    const int longW = qMin(ProbeWidth(widgetMetrics, kProbe36), 200);
    painter.resetTransform();
    painter.translate(square.x(), 0);
    painter.setFont(PixelFont(kSegoe, 17));
    DrawBoxText(painter, QRect(0, 0, 300, kRowHeight), Elided(widgetMetrics, m_strTitle, longW));

    // Back to the font that widgetMetrics describes, so names are cut at the width they are drawn
    // with.
    painter.setFont(font());
    const int colStep = int(width() * 0.5 / 10);
    const double x = square.x() + square.width() + colStep / 2;
    // 96 is four rows, the free one and three entries: at height 200, top is 52 and the first
    // entry starts at 76.
    const int top = AtLeastZero(int((height() - 96) * 0.5));
    for (int i = 0; i < m_listElements.size(); ++i) {
        const PieChartStruct& element = m_listElements.at(i);
        MoveToRow(painter, x, top, i + 1);
        DrawSquareSwatch(painter, element.colour);
        painter.translate(colStep, 0);
        painter.setPen(Qt::black);
        DrawBoxText(painter, QRect(0, 0, 250, kRowHeight), Elided(widgetMetrics, element.name, longW));
    }
    painter.resetTransform();
}

// A large number with a small unit at its lower right, in a large hole.
void CHollowPieChart::DrawingStyle3()
{
    QPainter painter(this);
    const QFontMetrics widgetMetrics = painter.fontMetrics();
    const QRectF square = RingSquare(SquareRule::Inset, width(), height());
    PaintRing(painter, m_listElements, CalcSum(), square, LargeHoleRadius(m_iMinSide), Qt::white, true);

    const QPointF centre = square.center();
    const int numberW = ProbeWidth(widgetMetrics, kProbeNumber);
    const QPair<QString, QString> texts = HoleTexts(m_strContent);
    // The number's box reaches from 40 px left to 20 px right of the centre; the unit's box takes
    // the next 40 px, in the lower half only.
    painter.translate(centre.x() - 40, centre.y() - 30);
    painter.setPen(Qt::black);
    painter.setFont(PixelFont(kSegoe, 47));
    DrawBoxText(painter, QRect(0, 0, 60, 60), Elided(widgetMetrics, texts.first, numberW));
    painter.setFont(PixelFont(kSegoe, 14));
    DrawBoxText(painter, QRect(60, 30, 40, 30), Elided(widgetMetrics, texts.second, numberW));
}

// A title centred over the ring when it fits, and a legend of names and values.
void CHollowPieChart::DrawingStyle4()
{
    QPainter painter(this);
    const QFontMetrics widgetMetrics = painter.fontMetrics();
    const QRectF square = RingSquare(SquareRule::LeftHalfBelowBand, width(), height());
    PaintRing(painter, m_listElements, CalcSum(), square, HalfHoleRadius(m_iMinSide), Qt::white, true);

    const double side = square.width();
    painter.setFont(PixelFont(kSegoeSemibold, 19));
    painter.setPen(Qt::black);
    const QFontMetrics titleMetrics = painter.fontMetrics();
    const int titleW = titleMetrics.horizontalAdvance(m_strTitle);
    // A 120 px title over a 200 px ring starts 40 px in from the ring's left edge; a title as wide
    // as the ring or wider starts at that edge. The width is that of the whole title, before
    // eliding.
    painter.translate(side > titleW ? square.x() + (side - titleW) * 0.5 : square.x(), 0);
    DrawBoxText(painter, QRect(0, 0, titleW, kRowHeight),
                Elided(titleMetrics, m_strTitle, qMin(ProbeWidth(widgetMetrics, kProbe36), 200)));

    painter.setFont(font());
    const int colStep = int(width() * 0.5 / 10);
    const double x = square.x() + side + colStep / 2;
    const int top = AtLeastZero(int((height() - 120) * 0.5));
    // One width for every name, so the values line up in a column, whereas in DrawingStyle1 each
    // value follows its own name.
    const int nameProbeW = ProbeWidth(widgetMetrics, kProbeName);
    for (int i = 0; i < m_listElements.size(); ++i) {
        const PieChartStruct& element = m_listElements.at(i);
        MoveToRow(painter, x, top, i + 1);
        DrawRingMarker(painter, element.colour, QRect(2, 2, 10, 10));
        painter.translate(2 * colStep, 0);
        painter.setPen(Qt::black);
        DrawBoxText(painter, QRect(0, 0, 100, kRowHeight), Elided(widgetMetrics, element.name, qMin(nameProbeW, 100)));
        painter.translate(qMax(nameProbeW, 2 * colStep), 0);
        DrawBoxText(painter, QRect(0, 0, 50, kRowHeight),
                    Elided(widgetMetrics, QString::number(SaturatedInt(element.value)),
                           ProbeWidth(widgetMetrics, kProbeNumber)));
    }
    painter.resetTransform();
}

// Two texts in a large hole, a bold title over a legend of names.
void CHollowPieChart::DrawingStyle5()
{
    QPainter painter(this);
    const QFontMetrics widgetMetrics = painter.fontMetrics();
    const QRectF square = RingSquare(SquareRule::LeftHalf, width(), height());
    PaintRing(painter, m_listElements, CalcSum(), square, LargeHoleRadius(m_iMinSide), Qt::white, true);

    const QPointF centre = square.center();
    const int numberW = ProbeWidth(widgetMetrics, kProbeNumber);
    const QPair<QString, QString> texts = HoleTexts(m_strContent);
    painter.translate(centre.x() - 25, centre.y() - 25);
    painter.setFont(PixelFont(kBold, 23));
    painter.setPen(Qt::black);
    DrawBoxText(painter, QRect(0, 0, 50, 25), Elided(widgetMetrics, texts.first, numberW));
    painter.setFont(PixelFont(kSegoeSemibold, 16));
    painter.setPen(kSecondTextGrey);
    DrawBoxText(painter, QRect(0, 25, 50, 25), Elided(widgetMetrics, texts.second, numberW));

    const int colStep = int(width() * 0.5 / 10);
    const double x = square.x() + square.width() + 2 * colStep;
    const int top = AtLeastZero(int((height() - 96) * 0.5));
    const int longW = qMin(ProbeWidth(widgetMetrics, kProbe36), 200);
    painter.resetTransform();
    // The title uses the row that MoveToRow leaves free: at height 200, top is 52, the title fills
    // 42 to 66 and the first entry starts at 76.
    painter.translate(x, top - 10);
    painter.setFont(PixelFont(kBold, 19));
    painter.setPen(Qt::black);
    DrawBoxText(painter, QRect(0, 0, 300, kRowHeight), Elided(widgetMetrics, m_strTitle, longW));

    painter.setFont(font());
    for (int i = 0; i < m_listElements.size(); ++i) {
        const PieChartStruct& element = m_listElements.at(i);
        MoveToRow(painter, x, top, i + 1);
        DrawRingMarker(painter, element.colour, QRect(2, 2, 10, 10));
        painter.translate(colStep, 0);
        painter.setPen(Qt::black);
        DrawBoxText(painter, QRect(0, 0, 250, kRowHeight), Elided(widgetMetrics, element.name, longW));
    }
    painter.resetTransform();
}

// The whole content text in the hole.
void CHollowPieChart::DrawingStyle6()
{
    QPainter painter(this);
    const QFontMetrics widgetMetrics = painter.fontMetrics();
    const QRectF square = RingSquare(SquareRule::Inset, width(), height());
    PaintRing(painter, m_listElements, CalcSum(), square, HalfHoleRadius(m_iMinSide), Qt::white, true);

    const QPointF centre = square.center();
    painter.translate(centre.x() - 25, centre.y() - 13);
    painter.setFont(PixelFont(kSegoe, 23));
    painter.setPen(Qt::black);
    // The text is not split here, so any "|" in it is drawn as it stands.
    DrawBoxText(painter, QRect(0, 0, 50, 26), Elided(widgetMetrics, m_strContent, ProbeWidth(widgetMetrics, kProbeNumber)));
}

// A bare ring that records its geometry for the hit test of mouseReleaseEvent.
void CHollowPieChart::DrawingStyle7()
{
    QPainter painter(this);
    const QRectF square = RingSquare(SquareRule::Whole, width(), height());
    // PaintRing appends, so without clearing, the ends of older slices would stay in front, where
    // the hit test looks first.
    m_listSliceAngles.clear();
    m_dOuterRadius = square.width() * 0.5;
    PaintRing(painter, m_listElements, CalcSum(), square, (m_iMinSide * 0.5 - 5) * 0.51, Qt::white, true,
              &m_listSliceAngles);
}

// The content number and its caption in a hole of a third of the side.
void CHollowPieChart::DrawingStyle8()
{
    // Entries 0 to 4 in the order of the parameters: hole radius, box height, number font, caption
    // font, caption width. DrawingStyle9 uses entry 5 alone and DrawingStyle10 entries 6 to 10, so
    // the array's order must not change.
    DrawNumberAndCaption(m_fLayoutRatios[0], m_fLayoutRatios[1], m_fLayoutRatios[2], m_fLayoutRatios[3],
                         m_fLayoutRatios[4]);
}

// A bare thick ring.
void CHollowPieChart::DrawingStyle9()
{
    QPainter painter(this);
    const QRectF square = RingSquare(SquareRule::Whole, width(), height());
    // A side of 360 gives a hole radius of 110 in a ring of radius 180, a band 70 px thick.
    const float holeRadius = float(m_fLayoutRatios[5] * square.width());
    PaintRing(painter, m_listElements, CalcSum(), square, holeRadius, Qt::white, false);
}

// A larger number and caption in a hole of 0.35 of the side.
void CHollowPieChart::DrawingStyle10()
{
    DrawNumberAndCaption(m_fLayoutRatios[6], m_fLayoutRatios[7], m_fLayoutRatios[8], m_fLayoutRatios[9],
                         m_fLayoutRatios[10]);
}

// Shared by the click, the cursor and the painting, so that they agree. toInt gives 0 for text
// that is empty, not a plain integer such as "99+", or too large for int; such a number is still
// drawn, but as inactive.
bool CHollowPieChart::IsNumberClickable() const
{
    return (m_eDrawStyle == NumberCaptionStyle || m_eDrawStyle == LargeNumberCaptionStyle)
           && m_strContentNum.toInt() > 0;
}

// Styles 7 and 9: a ring around the content number with the content text as its caption, both on the
// ring's square; the hole greys while hovered if the number is clickable.
void CHollowPieChart::DrawNumberAndCaption(float holeRatio, float boxRatio, float numberRatio, float captionRatio,
                                           float captionWidthRatio)
{
    QPainter painter(this);
    const QRectF square = RingSquare(SquareRule::Whole, width(), height());
    const double side = square.width();
    const bool clickable = IsNumberClickable();
    const float holeRadius = float(holeRatio * side);
    PaintRing(painter, m_listElements, CalcSum(), square, holeRadius,
              m_bHovered && clickable ? kHoveredHole : QColor(Qt::white), false);

    const QPointF centre = square.center();
    const int boxH = int(boxRatio * side);
    // Centred 10 px above the ring's centre. In style 7 at 360 x 360 the box is 120 px high and
    // runs from y 110, and the number's font is 90 px.
    const QRect numberBox(int(square.x()), int(centre.y() - boxH / 2 - 10), int(side), boxH);
    painter.setFont(PixelFont(kSegoeSemibold, int(numberRatio * side)));
    painter.setPen(clickable ? kActiveNumber : kInactiveNumber);
    painter.drawText(numberBox, Qt::AlignCenter, m_strContentNum);

    // The bottom of a QRect is top + height - 1, so in that example the caption starts at 229, on
    // the last pixel row of the number's box.
    const int y0 = numberBox.bottomLeft().y();
    const int captionW = int(captionWidthRatio * side);
    const QRect captionBox(int(square.x() + (side - captionW) * 0.5), y0, captionW,
                           qMax(0, int(square.y() + side - y0)));
    painter.setFont(PixelFont(kSegoeSemibold, int(captionRatio * side)));
    painter.setPen(kCaptionGrey);
    // These metrics are read after setFont, so the caption is cut at the width it is drawn with.
    painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop,
                     Elided(painter.fontMetrics(), m_strContent, captionW));
}

} // namespace TalvoGUIToolkit
