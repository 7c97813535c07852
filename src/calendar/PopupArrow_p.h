#ifndef TALVOGUITOOLKIT_CALENDAR_POPUPARROW_P_H
#define TALVOGUITOOLKIT_CALENDAR_POPUPARROW_P_H

class QMouseEvent;
class QWidget;

namespace TalvoGUIToolkit {

// A press that closes a calendar pop-up over its field's drop-down arrow, or inside the pop-up,
// is not replayed, so that it does not open the pop-up again.
void KeepPressFromReopening(QWidget* popup, QMouseEvent* event);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_POPUPARROW_P_H
