/*
 * Replaces both scroll bars of QTextBrowser at construction; the browser deletes the former ones
 * and owns the new.
 */
#include "controls/TextBrowser.h"

#include "controls/HorScrollBar.h"
#include "controls/VerScrollBar.h"

namespace TalvoGUIToolkit {

CTextBrowser::CTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setVerticalScrollBar(new CVerScrollBar(this));
    setHorizontalScrollBar(new CHorScrollBar(this));
}

CTextBrowser::~CTextBrowser() = default;

} // namespace TalvoGUIToolkit
