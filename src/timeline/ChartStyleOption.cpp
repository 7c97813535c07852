/*
 * Stamps the option with its own version and type numbers, by which Qt tells style options apart.
 */
#include "timeline/ChartStyleOption.h"

namespace TalvoGUIToolkit {

CChartStyleOption::CChartStyleOption()
    : QStyleOption(Version, Type)
{
}

} // namespace TalvoGUIToolkit
