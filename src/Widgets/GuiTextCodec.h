#ifndef TALVOGUITOOLKIT_WIDGETS_GUITEXTCODEC_H
#define TALVOGUITOOLKIT_WIDGETS_GUITEXTCODEC_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QLocale>

class QTextCodec;

namespace TalvoGUIToolkit {

// The codec validators and text conversions use; the locale's codec until the host sets one.
// Validators and text edits take the codec current at their construction, so set it first.
// A null codec is ignored.
TALVOGUITOOLKIT_EXPORT void InitGuiTextCodec(QTextCodec* codec);
TALVOGUITOOLKIT_EXPORT QTextCodec* GetGuiTextCodec();

// The locale calendars and the schedule editor read; the system locale until the host sets one.
TALVOGUITOOLKIT_EXPORT void InitGuiLocale(const QLocale& locale);
TALVOGUITOOLKIT_EXPORT QLocale GetGuiLocale();

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_GUITEXTCODEC_H
