/*
 * Only passes the parent on; value handling and painting stay with QProgressBar.
 */
#include "controls/ProgressBar.h"

namespace TalvoGUIToolkit {

CProgressBar::CProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
}

} // namespace TalvoGUIToolkit
