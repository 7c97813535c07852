#include "itemviews/ItemDataRole.h"

namespace TalvoGUIToolkit {

namespace {
// At library load, so that hosts can queue-connect the views' signals that carry a role.
void RegisterItemDataRole()
{
    qRegisterMetaType<CItemDataRole>();
}
Q_CONSTRUCTOR_FUNCTION(RegisterItemDataRole)
} // namespace

} // namespace TalvoGUIToolkit
