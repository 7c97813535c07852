#include "timeline/AxisSeries.h"

#include "Widgets/GuiFunctions_p.h"
#include "timeline/AxisPanel.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartStyleOption.h"

#include <QtCore/QDateTime>
#include <QtGui/QPainter>

#include <cmath>

namespace TalvoGUIToolkit {

namespace {

constexpr int kMinPlotWidth = 70;
constexpr quint64 kSecondsPerDay = 86400;
constexpr int kMajorTickHeight = 6;
constexpr int kMinorTickHeight = 4;
constexpr int kLabelPixelSize = 9;
// More ticks than this per plot pixel draw nothing: a step far too fine for the range.
constexpr double kMaxTicksPerPixel = 10;
// Room enough for any label on one line.
constexpr qreal kLabelRoom = 4096;
// No time zone changes its offset from UTC twice within this many seconds.
constexpr qint64 kSteadyZoneSpan = 2 * 86400;

// The local "hh:mm" of instants between first and last. A conversion to local time reads the zone
// each time, so when both ends lie at one offset from UTC the times between are counted from it.
class LocalClockTexts
{
public:
    LocalClockTexts(qint64 first, qint64 last)
    {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(first).toLocalTime();
        const QDateTime end = QDateTime::fromSecsSinceEpoch(last).toLocalTime();
        m_bSteady = last - first <= kSteadyZoneSpan && start.isValid() && end.isValid()
            && start.offsetFromUtc() == end.offsetFromUtc();
        m_nOffset = start.offsetFromUtc();
    }

    QString Text(qint64 secs) const
    {
        if (!m_bSteady)
            return QDateTime::fromSecsSinceEpoch(secs).toLocalTime().toString(QStringLiteral("hh:mm"));
        constexpr qint64 kDay = kSecondsPerDay;
        const qint64 secsOfDay = ((secs + m_nOffset) % kDay + kDay) % kDay;
        return QTime::fromMSecsSinceStartOfDay(int(secsOfDay * 1000)).toString(QStringLiteral("hh:mm"));
    }

private:
    bool m_bSteady = false;
    int m_nOffset = 0;
};

} // namespace

CAxisSeries::CAxisSeries(int timeOffset)
    : m_nTimeOffset(timeOffset)
{
    m_fontLabel.setPixelSize(kLabelPixelSize);
}

void CAxisSeries::Relayout()
{
}

void CAxisSeries::Draw(QPainter* painter, const CChartStyleOption* option)
{
    const double min = m_pXAxis->m_dMin;
    const double max = m_pXAxis->m_dMax;
    // Axis values are seconds of a time_t; anything else has no ticks.
    if (!option || m_nTickStep <= 0 || m_pPanel->m_rcPlot.width() < kMinPlotWidth || !(min >= 0) || !(max <= 4.0e18)
        || min > max || (max - min) / m_nTickStep > kMaxTicksPerPixel * m_pPanel->m_rcPlot.width())
        return;
    // Compact labels are written in the axis text colour and the painter's font.
    painter->setPen(option->colorAxisText);
    if (!m_bCompact) {
        painter->setFont(m_fontLabel);
        painter->setPen(option->colorAxisSmallText);
    }
    const quint64 step = static_cast<quint64>(m_nTickStep);
    const quint64 minValue = static_cast<quint64>(min);
    quint64 t = minValue - (minValue + static_cast<quint64>(static_cast<qint64>(m_nTimeOffset))) % kSecondsPerDay;
    if (t < min)
        t += static_cast<quint64>(std::ceil((min - t) / step)) * step;
    const qint64 shift = static_cast<qint64>(m_nTimeOffset) - GetTimeZoneOffset();
    const quint64 last = t <= max ? t + (static_cast<quint64>(max) - t) / step * step : t;
    const LocalClockTexts texts(shift + static_cast<qint64>(t), shift + static_cast<qint64>(last));
    for (int counter = 0; t <= max; t += step, ++counter) {
        int x = m_pXAxis->ValueToPixel(t);
        if (t == max)
            x -= 1;
        else if (t == min)
            x += 1;
        const int tickY = m_nTickY;
        if (m_nMajorEvery != 0 && counter % m_nMajorEvery != 0) {
            painter->fillRect(QRect(QPoint(x - 1, tickY), QPoint(x - 1, tickY + kMinorTickHeight)), option->colorScaleLine);
            continue;
        }
        painter->fillRect(QRect(QPoint(x - 1, tickY), QPoint(x, tickY + kMajorTickHeight)), option->colorScaleLine);
        const QString text = texts.Text(shift + static_cast<qint64>(t));
        // A label whose place does not hang on its width is drawn without measuring it first.
        if (!m_bCompact && m_nLabelAlign != 0) {
            if (!text.isEmpty())
                painter->drawText(QRectF(x + (m_nLabelAlign == 1 ? 2 : 0), m_nLabelY, kLabelRoom, kLabelRoom), text);
            continue;
        }
        QRect rect = painter->boundingRect(QRect(QPoint(x, m_nLabelY), QPoint(x + 14, m_nLabelY + 7)), Qt::AlignLeft, text);
        if (m_nLabelAlign == 0)
            rect.moveLeft(x - rect.width() / 2);
        else if (m_nLabelAlign == 1)
            rect.translate(2, 0);
        if (m_bCompact)
            rect.translate(-rect.width() / 2, -6);
        if (!rect.isEmpty())
            painter->drawText(rect, text);
    }
}

int CAxisSeries::SeriesType() const
{
    return ChartSeriesType::kAxis;
}

} // namespace TalvoGUIToolkit
