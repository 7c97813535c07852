/*
 * Builds the pop-up panel with its slider and sound button and turns their Qt signals into the
 * panel's own. Both signals pass through EmitAfterEvent, so a host may delete the panel in
 * response. The panel never changes m_bSoundOpen here; RefreshSoundState just shows it, and has to
 * run after a change of the state or of an icon.
 */
#include "timeline/VolumeWidget.h"

#include "Widgets/GuiFunctions.h"
#include "timeline/VolumeWidget_p.h"

#include "ui_VolumeWidgetUi.h"

#include <QtGui/QMouseEvent>


namespace TalvoGUIToolkit {

namespace {

constexpr QSize kPanelSize(27, 128);
constexpr int kCornerRadius = 2;

} // namespace

CVolumeWidget::CVolumeWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_pUi(new Ui::CVolumeWidgetUi)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(kPanelSize);
    CVolumeSlider* slider = m_pUi->m_pVolumeSlider;
    connect(slider, &QSlider::valueChanged, this, [this, slider](int value) {
        // The value is captured by copy, so a delayed signal still carries the value of this
        // change.
        slider->EmitAfterEvent([this, value] { Q_EMIT SignalVolumeValueChanged(value); });
    });
    CVolumeSoundButton* sound = m_pUi->m_pVolumnBtn;
    connect(sound, &QToolButton::clicked, this,
            [this, sound] { sound->EmitAfterEvent([this] { Q_EMIT SignalSoundBtnClicked(); }); });
}

CVolumeWidget::~CVolumeWidget() = default;

QIcon CVolumeWidget::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

void CVolumeWidget::SetOpenSoundIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    RefreshSoundState();
}

QIcon CVolumeWidget::GetCloseSoundIcon() const
{
    return m_iconClose;
}

void CVolumeWidget::SetCloseSoundIcon(const QIcon& icon)
{
    m_iconClose = icon;
    RefreshSoundState();
}

void CVolumeWidget::OnVolumeValueChanged(int value)
{
    // With the slider's signals blocked, the valueChanged connection from the constructor does not
    // run, so a host that echoes a value back causes no loop.
    const QSignalBlocker blocker(m_pUi->m_pVolumeSlider);
    m_pUi->m_pVolumeSlider->setValue(value);
}

void CVolumeWidget::OnVolumeRangeChanged(int min, int max)
{
    // The slider keeps the span inside int.
    m_pUi->m_pVolumeSlider->setRange(min, max);
}

void CVolumeWidget::mousePressEvent(QMouseEvent* event)
{
    // The press that closes the pop-up over its button must not reach the button, which would reopen it.
    const QWidget* button = parentWidget();
    if (button && QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(event->globalPos()))
        setAttribute(Qt::WA_NoMouseReplay);
    QFrame::mousePressEvent(event);
}

void CVolumeWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    setMask(RoundedRect(rect(), kCornerRadius));
}

void CVolumeWidget::RefreshSoundState()
{
    // CVolumeButton falls back to this icon when its own is null, so SetSoundOpened refreshes here
    // before it emits.
    m_pUi->m_pVolumnBtn->setIcon(m_bSoundOpen ? m_iconOpen : m_iconClose);
    m_pUi->m_pVolumeSlider->setEnabled(m_bSoundOpen);
}

} // namespace TalvoGUIToolkit
