/*
 * Builds a tip from the text and the caller's window and hands it to the sink when one is set,
 * else to the information pop-up.
 */
#include "calendar/CalendarNotice_p.h"

#include "Widgets/GuiFunctions.h"
#include "dialogs/InfoDlg.h"

namespace TalvoGUIToolkit {

namespace {

// Made on first use, so it is ready even during static initialisation.
CalendarNoticeSink& Sink()
{
    static CalendarNoticeSink sink;
    return sink;
}

} // namespace

void ShowCalendarNotice(QObject* caller, const QString& text)
{
    struInfoTipsData tip;
    tip.strText = text;
    tip.nTipKind = 0;
    tip.pFollowWnd = GetParentWindow(caller);
    tip.bMatchFlag = false;
    tip.bCloseToTop = false;
    tip.enNormalInfoType = NormalInfoFailed;
    if (Sink())
        Sink()(tip);
    else
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
}

void SetCalendarNoticeSink(const CalendarNoticeSink& sink)
{
    Sink() = sink;
}

} // namespace TalvoGUIToolkit
