#ifndef TALVOGUITOOLKIT_CONTROLS_SLIDERLINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_SLIDERLINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {

class CIntValidator;

namespace Ui {
class UiSliderLineEditClass;
}

// A horizontal slider beside a narrow number edit, kept in step both ways. The edit takes only
// numbers within the slider's range.
class TALVOGUITOOLKIT_EXPORT CSliderLineEdit : public QFrame
{
    Q_OBJECT

public:
    explicit CSliderLineEdit(QWidget* parent = nullptr);
    ~CSliderLineEdit() override;

    void SetMinimum(int minimum);
    void SetMaximum(int maximum);
    void SetRange(int minimum, int maximum);
    int Minimum() const;
    int Maximum() const;
    int GetValue() const;
    // False makes the edit read-only.
    void SetEditEnable(bool enable);
    // Bounded to the range; neither the slider nor the edit emits anything.
    void SetValue(int value);

public Q_SLOTS:
    // The edit shows the slider's value.
    void OnSliderValueChanged(int value);
    // The slider takes the typed number bounded to its range (0 for a text that is no number);
    // the edit is corrected when the bounding changed the number.
    void OnTextEditChanged(const QString& text);

private:
    Ui::UiSliderLineEditClass* m_pUi;
    CIntValidator* m_pValidator;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SLIDERLINEEDIT_H
