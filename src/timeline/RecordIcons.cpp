/*
 * Draws the icons that mark records on a time axis and finds the record behind an icon again.
 * DrawIcons paints the records that have room and maps each icon's key to its rectangle.
 * HitTestIcon turns a position into such a key, and GetRecordAt recomputes the keys on the current
 * axis to find the record.
 */
#include "timeline/RecordIcons_p.h"

#include "timeline/ChartAxis.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <limits>

namespace TalvoGUIToolkit {

namespace RecordIcons {

bool Overlaps(const ChartAxis& axis, const RecordDataTag& record)
{
    const double start = record.ptStart.x();
    const double end = record.ptEnd.x();
    const double min = axis.m_dMin;
    const double max = axis.m_dMax;
    // The last test catches a record wider than the range: on an axis of 100 to 200, 50 to 250 has
    // neither end inside.
    return (start >= min && start <= max) || (end >= min && end <= max) || (start <= min && end >= max);
}

int IconKey(const ChartAxis& axis, const RecordDataTag& record)
{
    const double value = qMax<double>(record.ptStart.x(), axis.m_dMin);
    return static_cast<int>(qBound<double>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

bool HitTestIcon(const QMap<int, QRect>& iconRects, const QPoint& pos, int& key)
{
    for (auto it = iconRects.cbegin(); it != iconRects.cend(); ++it) {
        if (it.value().contains(pos)) {
            key = it.key();
            return true;
        }
    }
    return false;
}

// The first match wins, as records starting before the left edge share one key. Without a match,
// out stays unchanged.
void GetRecordAt(const ChartAxis& axis, const QVector<RecordDataTag>& records, int value, RecordDataTag& out)
{
    for (const RecordDataTag& record : records) {
        if (IconKey(axis, record) == value) {
            out = record;
            return;
        }
    }
}

QPoint GetRecordPoint(const ChartAxis& axis, const RecordDataTag& record)
{
    if (!Overlaps(axis, record))
        return QPoint(0, 0);
    return QPoint(axis.ValueToPixel(qMax<double>(record.ptStart.x(), axis.m_dMin)) - 8, record.ptStart.y() - 2);
}

void DrawIcons(QPainter* painter, const ChartAxis& axis, const QVector<RecordDataTag>& records, const QPixmap& icon,
    QMap<int, QRect>& iconRects, QMap<int, int>* moreIcons, const QPixmap& moreIcon)
{
    iconRects.clear();
    if (moreIcons)
        moreIcons->clear();
    if (icon.isNull())
        return;
    const int iconWidth = icon.width();
    const int iconHeight = icon.height();
    // No icon yet: the first one is drawn even when it reaches past the left edge.
    int lastRight = std::numeric_limits<int>::min();
    int run = 1;
    int groupLeft = 0;
    for (const RecordDataTag& record : records) {
        if (!Overlaps(axis, record))
            continue;
        const int px = axis.ValueToPixel(qMax<double>(record.ptStart.x(), axis.m_dMin));
        const int y = record.ptStart.y();
        const int left = px - iconWidth / 2;
        // With a 16-pixel icon, records at pixels 100, 105 and 130 give lefts 92, 97 and 122. The
        // first is drawn and sets lastRight to 108, the second raises the run under 92 to 2, the
        // third is drawn and starts a new run.
        if (left > lastRight) {
            painter->drawPixmap(left, y - 2, icon);
            lastRight = left + iconWidth;
            iconRects[IconKey(axis, record)] = QRect(left, y - 2, iconWidth, iconHeight);
            run = 1;
            continue;
        }
        if (!moreIcons)
            continue;
        ++run;
        if (run == 2)
            groupLeft = lastRight - iconWidth;
        (*moreIcons)[groupLeft] = run;
    }
    if (!moreIcons || moreIcons->isEmpty() || moreIcon.isNull())
        return;
    // A non-empty moreIcons means the loop met records, so first() is valid here.
    const int y = records.first().ptStart.y() - 2;
    for (auto it = moreIcons->cbegin(); it != moreIcons->cend(); ++it)
        painter->drawPixmap(it.key(), y, moreIcon);
}

} // namespace RecordIcons

} // namespace TalvoGUIToolkit
