#ifndef TALVO_TESTS_SUPPORT_ENUSLOCALE_H
#define TALVO_TESTS_SUPPORT_ENUSLOCALE_H

#include "Widgets/GuiTextCodec.h"

#include <QtCore/QLocale>

// Fixes the default and the GUI locale to US English, so that day and month names are known.
// Call before building any widget (initTestCase).
inline void UseEnUsLocale()
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    TalvoGUIToolkit::InitGuiLocale(locale);
}

#endif // TALVO_TESTS_SUPPORT_ENUSLOCALE_H
