#include "itemviews/ComboBoxForEvidence.h"

#include <QtGui/QWheelEvent>

namespace TalvoGUIToolkit {

CComboBoxForEvidence::CComboBoxForEvidence(QWidget* parent)
    : CComboBox(parent)
{
}

CComboBoxForEvidence::~CComboBoxForEvidence() = default;

void CComboBoxForEvidence::wheelEvent(QWheelEvent* event)
{
    // Qt hands a wheel event on to the parent unless the widget accepts it.
    event->accept();
}

} // namespace TalvoGUIToolkit
