/*
 * Builds the timeline page: a zoomable time ruler with buttons, a single-row slider and a four-row
 * slider. The ruler gets a custom time conversion from GalleryRuler and a painted band of
 * recordings from RecordingBand. The sliders receive random but seeded recordings, so a given
 * start time yields the same data again. Control runs through signals: the widgets report clicks,
 * level changes or thumbnail requests, and handlers here answer by calling back into the widget or
 * updating the status label.
 */
#include "GalleryPages.h"

#include "timeline/AbstractDelegate.h"
#include "timeline/AnimationProgressBar.h"
#include "timeline/MultiTimeSlider.h"
#include "timeline/SingleTimeSlider.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kRulerHeight = 48;
// The band covers pixels 30 to 38 and so stays inside the 48 pixel ruler. Keep the sum of top and
// height within kRulerHeight.
constexpr int kBandTop = 30;
constexpr int kBandHeight = 8;
constexpr int kSlideDuration = 1000;

// The host's conversion of the ruler: "yyyy-MM-ddThh:mm:ss" and a "[+-]H:MM" zone suffix.
class GalleryRuler : public CAnimationProgressBar
{
public:
    using CAnimationProgressBar::CAnimationProgressBar;

protected:
    // Converts wall time plus zone suffix to UTC seconds by subtracting the signed offset:
    // 08:00:00 with "+8:00" becomes 00:00:00 UTC. A text that does not match the pattern yields
    // the ruler's current time.
    long long DateTimeStringToUTC(const std::string& text) override
    {
        // Nineteen characters of date and time, an optional Z, then sign, hours and two-digit
        // minutes. It is static so that the expression is compiled once and not on each
        // conversion.
        static const QRegularExpression pattern(QStringLiteral("^(.{19})Z?([+-])(\\d+):(\\d\\d)$"));
        const QRegularExpressionMatch match = pattern.match(QString::fromStdString(text));
        if (!match.hasMatch())
            return GetCurrentUTCTime();
        const QDateTime wall = QDateTime::fromString(match.captured(1), Qt::ISODate);
        // Offset in seconds: "5:30" gives (5 * 60 + 30) * 60 = 19800.
        const long long offset = (match.captured(3).toLongLong() * 60 + match.captured(4).toLongLong()) * 60;
        // fromString() yields a local time. Rebuilding it from date and time as UTC keeps the
        // computer's own zone out of the result.
        return QDateTime(wall.date(), wall.time(), Qt::UTC).toSecsSinceEpoch()
            - (match.captured(2) == QLatin1String("+") ? offset : -offset);
    }
};

// Paints a band of recordings (a seeded day around the ruler's start) under the ticks.
class RecordingBand : public CAbstractDelegate
{
public:
    // Covers a day before and a day after the given moment. Each gap lasts at least 60 seconds, so
    // recordings are in order and never overlap. The end is tested before a step, so the last one
    // can reach up to two hours past the window.
    explicit RecordingBand(long long around)
    {
        // The fixed seed gives the same pattern of gaps and lengths on each start.
        QRandomGenerator random(7);
        long long t = around - 86400;
        while (t < around + 86400) {
            t += random.bounded(60, 1800);
            const long long length = random.bounded(300, 5400);
            m_recordings.append({t, t + length});
            t += length;
        }
    }

    void Paint(QPainter* painter) override
    {
        CAnimationProgressBar* ruler = AnimationProgressBar();
        // There may be no ruler to ask for positions, and then nothing is painted.
        if (!ruler)
            return;
        const QColor color(47, 194, 91);
        for (const auto& recording : std::as_const(m_recordings)) {
            // Positions are computed anew in each paint from the stored seconds, so the band
            // follows the ruler when it is dragged or zoomed.
            const float x1 = ruler->VisualXPosAtUTCSeconds(unsigned(recording.first));
            const float x2 = ruler->VisualXPosAtUTCSeconds(unsigned(recording.second));
            // Skips recordings that lie wholly left or right of the ruler. One that is partly
            // visible is still drawn, with its outer part falling outside the widget.
            if (x2 < 0 || x1 > ruler->width())
                continue;
            painter->fillRect(QRectF(x1, kBandTop, x2 - x1, kBandHeight), color);
        }
    }
    // The band is decoration and reports no hit at any point.
    bool HitTest(QPoint) override { return false; }

private:
    QVector<QPair<long long, long long>> m_recordings;
};

// A seeded day of recordings from dayStart: 1 to 30 minutes long with gaps, record types 0 to 2.
QVector<struTimeSliderData::TimeSegmentParam> RecordedDay(quint32 seed, long long dayStart)
{
    // Indexed by the record type, so the number of colours must match the bound of 3 used for the
    // type below.
    static const QColor colors[] = {QColor(47, 194, 91), QColor(230, 74, 58), QColor(58, 142, 230)};
    QRandomGenerator random(seed);
    QVector<struTimeSliderData::TimeSegmentParam> segments;
    // The body advances t past the segment and a gap. A segment from 300 to 900 followed by a gap
    // of 60 makes the next one start at 960. Only starts are checked against the day's end, so the
    // last segment can run past it.
    for (long long t = dayStart + random.bounded(600); t < dayStart + 86400;) {
        struTimeSliderData::TimeSegmentParam segment;
        segment.nStartTime = t;
        segment.nEndTime = t + random.bounded(60, 1800);
        segment.nRecordType = random.bounded(3);
        segment.brushFill = QBrush(colors[segment.nRecordType]);
        segments.append(segment);
        t = segment.nEndTime + random.bounded(30, 1200);
    }
    return segments;
}

// A picture for a moment: its time on a colour of its own.
QPixmap Thumbnail(time_t t, const QSize& size)
{
    // Keeps the pixmap at 8 x 8 or more, since a painter cannot open an empty one.
    QPixmap pixmap(size.expandedTo(QSize(8, 8)));
    // The hue moves one degree per minute and so repeats after six hours.
    pixmap.fill(QColor::fromHsv(int(t / 60 % 360), 120, 160));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("hh:mm:ss")));
    return pixmap;
}

QWidget* CreateSliders(long long dayStart)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Single-row slider: drag the groove or click it to seek")));
    auto* single = new CSingleTimeSlider;
    single->setFixedHeight(60);
    QList<struTimeSliderData::TimeSegmentParam> singleDay = RecordedDay(3, dayStart).toList();
    single->AddTime(singleDay);
    single->ShowMaxsize();
    single->OnPlayTime(QDateTime::currentDateTime());
    layout->addWidget(single);

    layout->addWidget(new QLabel(QStringLiteral("Multi-row slider: four channels, tags, locks and an edit range; "
                                                "hover for thumbnails")));
    auto* multi = new CMultiTimeSlider;
    multi->setFixedHeight(110);
    multi->SetTimeSliderCount(4);
    multi->SetCameraText(QStringLiteral("4 channels"));
    // Empties the level list first, so it holds just the three added below. The ids passed to
    // AddTimeLevels are the loop's values 0 to 2.
    multi->ClearTimeLevel();
    const QStringList levels = {QStringLiteral("Normal"), QStringLiteral("Alarm"), QStringLiteral("Motion & Line")};
    for (int level = 0; level < levels.size(); ++level)
        multi->AddTimeLevel(QIcon(), levels.at(level), level);
    multi->AddTimeLevels({0, 1, 2});
    QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>> rows;
    // Seeds 10 to 13 give the four rows different recordings.
    for (unsigned int row = 0; row < 4; ++row)
        rows[row] = RecordedDay(10 + row, dayStart);
    multi->AddTime(rows);
    QVector<struTimeSliderData::TimeSegmentParam> tags;
    QVector<struTimeSliderData::TimeSegmentParam> locks;
    // Odd hours become tags (3 and 9) and even hours become locks (14 and 20), each ten minutes
    // long. The hour also serves as an id, which stays unique across both lists.
    for (int hour : {3, 9, 14, 20}) {
        struTimeSliderData::TimeSegmentParam record;
        record.nId = quint64(hour);
        record.nStartTime = dayStart + hour * 3600;
        record.nEndTime = record.nStartTime + 600;
        (hour % 2 ? tags : locks).append(record);
    }
    multi->AddTag(tags);
    multi->AddLock(locks);
    multi->SetTagLockEditShow(true);
    // Taken once so that the edit range, half an hour to either side, is centred exactly on the
    // play time.
    const QDateTime now = QDateTime::currentDateTime();
    multi->SetTagLockTimeRange(now.addSecs(-1800), now.addSecs(1800), true);
    multi->SetPlayTime(0, uint(now.toSecsSinceEpoch()), true);
    multi->SetThumbnailHeight(90);
    // The slider asks for a picture by signal and gets it through ShowThumbnail(). The height is
    // read at each request, so a later change is followed; at 90 the picture is 120 x 90.
    QObject::connect(multi, qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail), multi, [multi](bool, time_t t) {
        multi->ShowThumbnail(t, Thumbnail(t, QSize(multi->GetThumbnailHeight() * 4 / 3, multi->GetThumbnailHeight())));
    });
    // The clicked time is passed back to the slider as its play time, here and for the single-row
    // slider below.
    QObject::connect(multi, qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick), multi,
        [multi](time_t t) { multi->OnPlayTime(uint(t)); });
    QObject::connect(single, &CSingleTimeSlider::SignalMouseClick, single, [single](time_t t) { single->OnPlayTime(uint(t)); });
    layout->addWidget(multi);
    return box;
}

} // namespace

QWidget* CreateTimeLinePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* title = new QLabel(QStringLiteral("Time ruler: drag (with inertia), click a point to slide there, "
                                            "turn the wheel to zoom"));
    layout->addWidget(title);

    auto* ruler = new GalleryRuler;
    ruler->setFixedHeight(kRulerHeight);
    CAnimationProgressBar::TimeZoneParam zone;
    // Counted in minutes with the sign reversed: 8 * 60 is 480, negative for a zone ahead of UTC.
    zone.nBias = -480; // UTC+8, no daylight saving
    ruler->SetTimeZoneInfor(zone);
    // The band is laid out around the time at this moment and does not move on later. Eight slides
    // of 3 hours back reach its beginning.
    ruler->InsertDelegate(new RecordingBand(ruler->GetCurrentUTCTime()), 0);
    layout->addWidget(ruler);

    auto* status = new QLabel;
    layout->addWidget(status);
    auto* buttons = new QHBoxLayout;
    auto* zoomOut = new QPushButton(QStringLiteral("Zoom out"));
    auto* zoomIn = new QPushButton(QStringLiteral("Zoom in"));
    auto* back = new QPushButton(QStringLiteral("Slide 3 hours back"));
    auto* simplify = new QCheckBox(QStringLiteral("Fewer labels"));
    // The element type is spelled out because push buttons and a check box do not deduce to a
    // common pointer type.
    for (QWidget* widget : std::initializer_list<QWidget*>{zoomOut, zoomIn, back, simplify})
        buttons->addWidget(widget);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Local midnight of today in seconds, the start of the day that both sliders fill with
    // recordings.
    layout->addWidget(CreateSliders(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch()));
    layout->addStretch(1);

    // Captures the two pointers by value, so copies held by the connections stay usable after this
    // function returns. Having the label as context ends those connections when it is destroyed.
    const auto showTime = [ruler, status] {
        status->setText(QStringLiteral("Level %1, %2 in UTC+8")
                            .arg(int(ruler->GetCurrentLevel()))
                            .arg(ruler->GetCurrentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    };
    QObject::connect(zoomOut, &QPushButton::clicked, ruler, [ruler] { ruler->ScaleByStep(-1); });
    QObject::connect(zoomIn, &QPushButton::clicked, ruler, [ruler] { ruler->ScaleByStep(1); });
    QObject::connect(back, &QPushButton::clicked, ruler, [ruler] {
        ruler->SetPlayBackTime(unsigned(ruler->GetCurrentUTCTime() - 3 * 3600), true, kSlideDuration,
            CAnimationProgressBar::AnimationInDuration);
    });
    QObject::connect(simplify, &QCheckBox::toggled, ruler, &CAnimationProgressBar::SetSimplifyMode);
    QObject::connect(ruler, &CAnimationProgressBar::SignalStopAtTime, status, showTime);
    QObject::connect(ruler, &CAnimationProgressBar::SignalLevelChanged, status, showTime);
    // Fills the label once by hand, as it would otherwise stay blank until the ruler next stops or
    // changes level.
    showTime();
    return page;
}
