#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COLUMNFITTING_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COLUMNFITTING_P_H

// Internal to the library: how an Adaptable view spreads a new width over its columns.

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <limits>

namespace TalvoGUIToolkit {

struct FittedColumn
{
    int width;
    // A fixed column keeps its width, which is taken off the width to share.
    bool fixed;
    int minimum;
    int maximum;
};

// The widths of the columns after the view became newWidth wide. The non-fixed columns scale in
// proportion to their widths (in single precision, truncated), each within its limits (the minimum
// wins when they cross); the pixels left over then go one each to the first columns when there
// are no more of them than non-fixed columns, else rest / flexible to every column that stays
// within its maximum. Columns all of width 0 only get that share.
inline QVector<int> FitColumns(const QVector<FittedColumn>& columns, int newWidth)
{
    QVector<int> widths;
    widths.reserve(columns.size());
    qint64 available = newWidth;
    qint64 total = 0;
    qint64 flexible = 0;
    for (const FittedColumn& column : columns) {
        widths << column.width;
        if (column.fixed) {
            available -= column.width;
        } else {
            total += column.width;
            ++flexible;
        }
    }
    qint64 used = 0;
    if (total >= 1) {
        for (int c = 0; c < columns.size(); ++c) {
            const FittedColumn& column = columns.at(c);
            if (column.fixed)
                continue;
            const float scaled = float(column.width) * float(available) / float(total);
            // Within int before the limits apply, which lie in it.
            const float bounded = std::clamp(scaled, float(std::numeric_limits<int>::min()),
                                             float(std::numeric_limits<int>::max() / 2));
            const int width = std::max(std::min(int(bounded), column.maximum), column.minimum);
            widths[c] = width;
            used += width;
        }
    }
    qint64 rest = available - used;
    for (int c = 0; c < columns.size() && rest >= 1; ++c) {
        const FittedColumn& column = columns.at(c);
        if (column.fixed)
            continue;
        // A column never grows past its maximum.
        const qint64 grown = widths.at(c) + (rest <= flexible ? 1 : rest / flexible);
        if (grown > column.maximum)
            continue;
        widths[c] = int(grown);
        if (rest <= flexible)
            --rest;
    }
    return widths;
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COLUMNFITTING_P_H
