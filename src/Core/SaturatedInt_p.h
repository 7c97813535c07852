#ifndef TALVOGUITOOLKIT_CORE_SATURATEDINT_P_H
#define TALVOGUITOOLKIT_CORE_SATURATEDINT_P_H

namespace TalvoGUIToolkit {

// int(value) for any double a host may hand in: truncates toward zero, saturating at the ends of
// int; NaN gives 0.
int SaturatedInt(double value);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_SATURATEDINT_P_H
