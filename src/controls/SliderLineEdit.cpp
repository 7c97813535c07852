/*
 * Keeps a slider and a number edit showing one value. The slider holds the value and its range;
 * the edit carries text made from it, or a typed number that is bounded before the slider takes
 * it. The two slots carry a change from one control to the other, while SetValue writes both with
 * their signals blocked. The validator repeats the slider's range, so every range setter has to
 * update both.
 */
#include "controls/SliderLineEdit.h"

#include "Core/IntValidator.h"
#include "ui_SliderLineEdit.h"

#include <QtCore/QSignalBlocker>

namespace TalvoGUIToolkit {

CSliderLineEdit::CSliderLineEdit(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui::UiSliderLineEditClass)
{
    m_pUi->setupUi(this);
    CSlider* slider = m_pUi->ptr_horizontal_slider_;
    m_pUi->ptr_edit_->setText(QString::number(slider->value()));
    m_pValidator = new CIntValidator(slider->minimum(), slider->maximum(), this);
    m_pUi->ptr_edit_->setValidator(m_pValidator);
}

CSliderLineEdit::~CSliderLineEdit()
{
    delete m_pUi;
}

void CSliderLineEdit::SetMinimum(int minimum)
{
    m_pValidator->setBottom(minimum);
    m_pUi->ptr_horizontal_slider_->setMinimum(minimum);
}

void CSliderLineEdit::SetMaximum(int maximum)
{
    m_pValidator->setTop(maximum);
    m_pUi->ptr_horizontal_slider_->setMaximum(maximum);
}

void CSliderLineEdit::SetRange(int minimum, int maximum)
{
    m_pValidator->setRange(minimum, maximum);
    m_pUi->ptr_horizontal_slider_->setRange(minimum, maximum);
}

int CSliderLineEdit::Minimum() const
{
    return m_pUi->ptr_horizontal_slider_->minimum();
}

int CSliderLineEdit::Maximum() const
{
    return m_pUi->ptr_horizontal_slider_->maximum();
}

int CSliderLineEdit::GetValue() const
{
    return m_pUi->ptr_horizontal_slider_->value();
}

void CSliderLineEdit::SetEditEnable(bool enable)
{
    m_pUi->ptr_edit_->setReadOnly(!enable);
}

void CSliderLineEdit::SetValue(int value)
{
    CSlider* slider = m_pUi->ptr_horizontal_slider_;
    // With a range of 0 to 100, a value of 130 becomes 100 in both controls.
    const int bounded = qBound(slider->minimum(), value, slider->maximum());
    const QSignalBlocker sliderBlocker(slider);
    const QSignalBlocker editBlocker(m_pUi->ptr_edit_);
    slider->setValue(bounded);
    m_pUi->ptr_edit_->setText(QString::number(bounded));
}

void CSliderLineEdit::OnSliderValueChanged(int value)
{
    m_pUi->ptr_edit_->setText(QString::number(value));
}

void CSliderLineEdit::OnTextEditChanged(const QString& text)
{
    CSlider* slider = m_pUi->ptr_horizontal_slider_;
    // An empty text gives 0: in a range of 10 to 50 the edit is rewritten to 10, in 0 to 100 it
    // stays empty.
    const int typed = text.toInt();
    const int bounded = qBound(slider->minimum(), typed, slider->maximum());
    {
        // Without the blocker a slider change could rewrite the text while it is being typed,
        // turning 007 into 7.
        const QSignalBlocker blocker(slider);
        slider->setValue(bounded);
    }
    if (bounded != typed)
        m_pUi->ptr_edit_->setText(QString::number(bounded));
}

} // namespace TalvoGUIToolkit
