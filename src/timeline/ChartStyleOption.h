/*
 * Carries one render's colours, pixmaps and selection settings to the series. The view builds it
 * on the stack, so a series must not keep the pointer after Draw.
 */
#ifndef TALVOGUITOOLKIT_TIMELINE_CHARTSTYLEOPTION_H
#define TALVOGUITOOLKIT_TIMELINE_CHARTSTYLEOPTION_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyleOption>

namespace TalvoGUIToolkit {

// The colours and pixmaps a chart view hands every series for one render.
class TALVOGUITOOLKIT_EXPORT CChartStyleOption : public QStyleOption
{
public:
    // Qt reserves the numbers below SO_CustomBase for its own option types.
    enum StyleOptionType { Type = SO_CustomBase + 1 };
    enum StyleOptionVersion { Version = 1 };

    CChartStyleOption();

    QColor colorAxisName;
    QColor colorAxisText;
    QColor colorAxisSmallText;
    QColor colorScaleLine;
    QPixmap pixGroove;
    QPixmap pixTag;
    QPixmap pixLock;
    QColor colorTag;
    QColor colorMouseText;
    int nMargin = 0;
    QColor colorTopBackground;
    QColor colorGridLine;
    QColor colorLeftChartBackground;
    QColor colorRightChartBackground;
    QColor colorSelectGridLine;
    bool bOpenSelectRect = false;
    QColor colorSelectRect;
    // The multi-row view overwrites this with its own value, 0.7 unless a style sheet sets
    // another.
    double dSelectRectOpacity = 0.5;
    QColor colorMidLine;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_CHARTSTYLEOPTION_H
