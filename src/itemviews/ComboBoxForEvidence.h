#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXFOREVIDENCE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXFOREVIDENCE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ComboBox.h"

namespace TalvoGUIToolkit {

// A CComboBox that ignores the mouse wheel: turning it over the box neither changes the item nor
// scrolls the box's parent.
class TALVOGUITOOLKIT_EXPORT CComboBoxForEvidence : public CComboBox
{
    Q_OBJECT

public:
    explicit CComboBoxForEvidence(QWidget* parent = nullptr);
    ~CComboBoxForEvidence() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXFOREVIDENCE_H
