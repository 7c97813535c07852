#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_P_H

#include <QtCore/QMap>
#include <QtCore/QVector>

// The adapted header's own data beside Qt's private data of the header.
class CAdaptHeaderViewPrivate
{
public:
    // Section number, as callers give it, to a size in pixels. Never renumbered or pruned.
    QMap<int, int> minimumSectionSizes;
    QMap<int, int> maximumSectionSizes;

    int hoveredSection = -1;
    int pressedSection = -1;

    // An edge drag in progress: the logical section, the press position along the header and
    // every section's size at the press, by visual index.
    int dragSection = -1;
    int dragStart = 0;
    QVector<int> dragSizes;
    // A contents-sized section being brought within its limits.
    bool bounding = false;
};

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_P_H
