/*
 * Paints a list of named, coloured values as a ring, a pie with a legend table or a gauge. The
 * setters store their input and request a repaint; paintEvent then hands over to the method of the
 * current style. resizeEvent keeps m_iMinSide, which sizes the ring and must be at least 1 for any
 * style to paint. Ring and pie share the slice painting of PieSlices_p.h, while the gauge draws
 * equal segments of its own.
 */
#include "charts/PieChartWidget.h"

#include "Core/SaturatedInt_p.h"
#include "charts/PieSlices_p.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

#include <algorithm>
#include <cmath>

namespace TalvoGUIToolkit {

namespace {

// Angles of QPainter::drawPie are in sixteenths of a degree.
constexpr int kHalfCircle = 180 * 16;
constexpr int kQuarterCircle = 90 * 16;
constexpr int kMargin = 5;
constexpr int kRowHeight = 24;
// The boxes that hold the name and number texts of a legend row.
constexpr int kNameBoxWidth = 100;
constexpr int kNumberBoxWidth = 50;
// The legend of the pie style: its height, its columns, the gap from the separator to the total.
constexpr int kLegendHeight = 120;
constexpr int kLegendColumns = 10;
constexpr int kTotalGap = 4;
// The gauge: its sizes in tenths of the widget, the legend name after its swatch, the needle's reach
// beyond the gauge radius.
constexpr int kGaugeUnits = 10;
constexpr int kGaugeNameOffset = 16;
constexpr int kNeedleOverhang = 10;
// The ring style places its labels with this value of pi.
constexpr double kLabelPi = 3.1415927;

} // namespace

CPieChartWidget::CPieChartWidget(QWidget* parent)
    : QWidget(parent)
{
}

CPieChartWidget::~CPieChartWidget() = default;

void CPieChartWidget::PrepareElements(const QList<PieChartStruct>& elements)
{
    m_listElements = elements;
    update();
}

void CPieChartWidget::ClearAllElements()
{
    m_listElements.clear();
    update();
}

void CPieChartWidget::SetTextDrawType(const DrawType& type)
{
    m_eTextDrawType = type;
    update();
}

void CPieChartWidget::SetDrawStyle(const DrawStyle& style)
{
    if (style == -1 || style == m_eDrawStyle)
        return;
    m_eDrawStyle = style;
    update();
}

void CPieChartWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The gauge divides by the number of elements, so an empty list must not get past this point.
    if (m_listElements.isEmpty() || m_iMinSide < 1)
        return;
    switch (m_eDrawStyle) {
    case DrawRingStyle:
        DrawStyle1();
        break;
    case DrawLegendPieStyle:
        DrawStyle2();
        break;
    case DrawGaugeStyle:
        DrawStyle3();
        break;
    }
}

void CPieChartWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    if (!size.isValid())
        return;
    // The pie style keeps the right half for its legend.
    const int width = m_eDrawStyle == DrawLegendPieStyle ? size.width() / 2 : size.width();
    // A widget of 400 by 300 gives min(200, 300) = 200 in the pie style and 300 in the others.
    m_iMinSide = std::min(width, size.height());
}

double CPieChartWidget::CalcSum() const
{
    return SumOfValues(m_listElements);
}

void CPieChartWidget::DrawStyle1()
{
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int side = m_iMinSide;
    // Centred along the longer side: at 400 by 300 the side is 300, so the square starts at (55,
    // 5) and measures 290.
    const QRectF square = width() > height()
        ? QRectF((width() - side) * 0.5 + kMargin, kMargin, side - 2 * kMargin, side - 2 * kMargin)
        : QRectF(kMargin, (height() - side) * 0.5 + kMargin, side - 2 * kMargin, side - 2 * kMargin);
    const QPointF centre = square.center();
    const double radius = side * 0.5 - kMargin;
    const double holeDiameter = (side - 2 * kMargin) / 3.0;
    QRectF hole(0, 0, holeDiameter, holeDiameter);
    hole.moveCenter(centre);

    const double sum = CalcSum();
    // The order matters: the white hole covers the middle of the slices, and the outlines come
    // last with a transparent brush so that they fill nothing.
    PaintSlices(painter, square, m_listElements, sum, 0);
    painter.setBrush(Qt::white);
    painter.drawPie(hole, 0, kFullCircle);

    painter.setBrush(Qt::transparent);
    QPen outline(Qt::black);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.drawEllipse(square);
    painter.drawEllipse(hole);

    if (m_eTextDrawType == DrawNoText)
        return;
    painter.setPen(Qt::black);
    const QVector<double> spans = SliceSpans(m_listElements, sum);
    // Halfway between the rim of the hole and the outer rim; for a side of 300 that is (48.3 +
    // 145) / 2, about 96.7.
    const double midRadius = (holeDiameter * 0.5 + radius) * 0.5;
    double start = 0;
    for (int i = 0; i < m_listElements.size(); ++i) {
        const double value = m_listElements.at(i).value;
        const QString text = m_eTextDrawType == DrawValueText && value > 0 ? QString::number(value, 'g', 6) : QString();
        // Spans are in sixteenths of a degree, hence the 0.0625: a first span of 1440 has its
        // middle at 720, which is 45 degrees.
        const double angle = (spans.at(i) * 0.5 + start) * 0.0625 * kLabelPi / 180;
        // Advanced before the empty-text test, so that a slice without a label still takes up its
        // angle.
        start += spans.at(i);
        if (text.isEmpty())
            continue;
        const int textWidth = metrics.horizontalAdvance(text);
        painter.drawText(SaturatedInt(midRadius * std::cos(angle) + centre.x() - textWidth * 0.5),
                         SaturatedInt(centre.y() - midRadius * std::sin(angle)), text);
    }
}

void CPieChartWidget::DrawStyle2()
{
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    // The pie gets 40 percent of the width and the legend 60. At 500 by 300 the box is 200, so the
    // square starts at (5, 55) and measures 190.
    const int pieBox = SaturatedInt(width() * 0.4);
    const QRectF square = pieBox > height()
        ? QRectF((pieBox - height()) * 0.5 + kMargin, kMargin, height() - 2 * kMargin, height() - 2 * kMargin)
        : QRectF(kMargin, (height() - pieBox) * 0.5 + kMargin, pieBox - 2 * kMargin, pieBox - 2 * kMargin);
    PaintSlices(painter, square, m_listElements, CalcSum(), 0);

    const double legendWidth = width() * 0.6;
    const int columnStep = SaturatedInt(legendWidth / kLegendColumns);
    // Centred for a legend of 120 px, so a height of 300 gives 90; a lower widget than 120 starts
    // it at the top edge.
    const int legendTop = std::max(SaturatedInt((height() - kLegendHeight) * 0.5), 0);
    const QPointF origin(square.x() + square.width() + columnStep / 2, legendTop);
    // Sample texts set the column widths for the current font; longer names and numbers are elided
    // to them.
    const int probeNameWidth = metrics.horizontalAdvance(QStringLiteral("UnConfigured"));
    const int probeNumberWidth = metrics.horizontalAdvance(QStringLiteral("99999"));
    const int nameWidth = std::min(probeNameWidth, kNameBoxWidth);
    const int numberOffset = std::max(6 * columnStep, probeNameWidth);
    const QRect nameBox(0, 0, kNameBoxWidth, kRowHeight);
    const QRect numberBox(0, 0, kNumberBoxWidth, kRowHeight);
    // The name column, then the number column, of the row the painter stands at.
    const auto drawRowTexts = [&](const QString& name, double number) {
        // The shifts add up and stay in the painter, so a caller has to set the row's position
        // anew before each call.
        painter.translate(2 * columnStep, 0);
        painter.setPen(Qt::black);
        DrawBoxText(painter, nameBox, name);
        painter.translate(numberOffset, 0);
        DrawBoxText(painter, numberBox,
                    metrics.elidedText(QString::number(SaturatedInt(number)), Qt::ElideRight, probeNumberWidth));
    };

    const int count = m_listElements.size();
    // Counting from 1 leaves one empty row height above the first entry.
    for (int k = 1; k <= count; ++k) {
        const PieChartStruct& element = m_listElements.at(k - 1);
        painter.resetTransform();
        painter.translate(origin);
        painter.translate(0, kRowHeight * k);
        DrawSquareSwatch(painter, element.colour);
        drawRowTexts(metrics.elidedText(element.name, Qt::ElideRight, nameWidth), element.value);
    }

    // One row below the last entry: three elements and a top of 90 give 90 + 4 * 24 = 186.
    const double separatorY = legendTop + double(kRowHeight) * (count + 1);
    painter.resetTransform();
    painter.translate(origin.x(), separatorY);
    painter.setPen(Qt::darkGray);
    painter.drawLine(0, 0, SaturatedInt(legendWidth), 0);

    // Continues from the separator's position, so the total lines up with the columns above.
    painter.translate(0, kTotalGap);
    drawRowTexts(tr("Total"), CalcSum());
}

void CPieChartWidget::DrawStyle3()
{
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int count = m_listElements.size();
    const int heightUnit = height() / kGaugeUnits;
    const int widthUnit = width() / kGaugeUnits;
    // At 400 by 300 the units are 40 and 30, so the radius is min(160, 210) = 160. The square
    // starts at (40, 60), and just its upper half is painted.
    const int radius = std::min(4 * widthUnit, 7 * heightUnit);
    const QRect gauge((width() - 2 * radius) / 2, 2 * heightUnit, 2 * radius, 2 * radius);

    // The entries share the width evenly: four in 400 px get 100 each, 84 of it for the name.
    const int column = width() / count;
    const int nameWidth = column - kGaugeNameOffset;
    for (int i = 0; i < count; ++i) {
        const PieChartStruct& element = m_listElements.at(i);
        painter.resetTransform();
        painter.translate(i * column, 0);
        DrawSquareSwatch(painter, element.colour);
        painter.setPen(Qt::black);
        painter.translate(kGaugeNameOffset, 0);
        painter.drawText(QRect(0, 0, nameWidth, kRowHeight), Qt::AlignHCenter,
                         metrics.elidedText(element.name, Qt::ElideRight, nameWidth));
    }

    // Equal segments whatever the values, element 0 at the right.
    painter.resetTransform();
    painter.setPen(Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing);
    // Four elements get 720 sixteenths, or 45 degrees, each. The division drops the remainder:
    // seven get 411 and leave 3 sixteenths bare at the left end.
    const int span = kHalfCircle / count;
    for (int i = 0; i < count; ++i) {
        painter.setBrush(QColor(QRgb(m_listElements.at(i).colour)));
        painter.drawPie(gauge, i * span, span);
    }

    const int discSide = 2 * radius / 3;
    QRect disc(0, 0, discSide, discSide);
    disc.moveCenter(gauge.center());
    painter.setBrush(Qt::white);
    painter.drawPie(disc, 0, kFullCircle);

    int hubSide = discSide / 3;
    // An even side plus 1 makes the hub's rectangle odd, so that it has an exact centre pixel for
    // the needle to turn on: 35 becomes 36 and the rectangle 37.
    if (hubSide % 2 != 0)
        ++hubSide;
    QRect hub(0, 0, hubSide + 1, hubSide + 1);
    hub.moveCenter(disc.center());
    painter.setBrush(Qt::gray);
    painter.drawPie(hub, 0, kFullCircle);

    // A needle at the middle of each segment whose value truncates to 1, its base rounded by a half disc.
    const int baseRadius = (hubSide + 1) / 4;
    const int reach = radius + kNeedleOverhang;
    painter.setBrush(Qt::black);
    // From here on coordinates are relative to the hub's centre.
    painter.translate(hub.center());
    for (int i = 0; i < count; ++i) {
        if (SaturatedInt(m_listElements.at(i).value) != 1)
            continue;
        // The middle of segment i in radians: with four segments the first needle points to 22.5
        // degrees.
        const double angle = (2 * i + 1) * span * M_PI / kFullCircle;
        const int a = SaturatedInt(baseRadius * std::sin(angle) - 0.1);
        const int b = SaturatedInt(baseRadius * std::cos(angle) + 0.8);
        // The tip, then two base corners on opposite sides of the hub's centre, square to the
        // needle; y is negated for the tip because it grows downwards.
        const QPoint needle[] = {QPoint(SaturatedInt(reach * std::cos(angle)), -SaturatedInt(reach * std::sin(angle))),
                                 QPoint(-a, -b), QPoint(a, b)};
        painter.drawConvexPolygon(needle, 3);
        // Starting a quarter turn past the needle, the half disc lies on the side away from the
        // tip.
        painter.drawPie(QRectF(QRect(-baseRadius, -baseRadius, 2 * baseRadius + 1, 2 * baseRadius + 1)),
                        SaturatedInt(angle * 180 * 16 / M_PI + kQuarterCircle), kHalfCircle);
    }
}

} // namespace TalvoGUIToolkit
