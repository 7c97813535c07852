#include "Widgets/GuiTextCodec.h"

#include <QtCore/QTextCodec>

namespace TalvoGUIToolkit {

namespace {
// Set while the library loads; Qt owns the codec.
QTextCodec* g_guiTextCodec = QTextCodec::codecForLocale();
QLocale g_guiLocale = QLocale::system();
} // namespace

void InitGuiTextCodec(QTextCodec* codec)
{
    // Every conversion dereferences the codec, so a null one would crash later.
    if (codec)
        g_guiTextCodec = codec;
}

QTextCodec* GetGuiTextCodec()
{
    return g_guiTextCodec;
}

void InitGuiLocale(const QLocale& locale)
{
    g_guiLocale = locale;
}

QLocale GetGuiLocale()
{
    return g_guiLocale;
}

} // namespace TalvoGUIToolkit
