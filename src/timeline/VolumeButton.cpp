/*
 * Drives a pop-up volume panel from a tool button. Value calls go straight to the panel's slider,
 * and the panel's signals come back through connections made once in the constructor. The sound
 * state is kept in the panel's m_bSoundOpen: SetSoundOpened stores it, refreshes the panel and
 * emits the panel's SignalSoundOpened, which updates the button's icon and then reaches the host.
 */
#include "timeline/VolumeButton.h"

#include "Core/Screens.h"
#include "Widgets/GuiFunctions.h"
#include "timeline/VolumeWidget.h"

#include "ui_VolumeWidgetUi.h"

namespace TalvoGUIToolkit {

CVolumeButton::CVolumeButton(QWidget* parent)
    : QToolButton(parent)
    , m_pVolumeWidget(new CVolumeWidget(this))
{
    OnSoundOpenedChanged(m_pVolumeWidget->m_bSoundOpen);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalVolumeValueChanged, this, &CVolumeButton::SignalVolumeValueChanged);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundBtnClicked, this, &CVolumeButton::OnSoundBtnClicked);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundOpened, this, &CVolumeButton::OnSoundOpenedChanged);
    // Qt calls slots in the order of connection, so the button already has its new icon when the
    // host hears of the new state.
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundOpened, this, &CVolumeButton::SignalSoundOpened);
}

CVolumeButton::~CVolumeButton()
{
    delete m_pVolumeWidget;
}

void CVolumeButton::SetVolumeValue(int value)
{
    if (m_pVolumeWidget)
        m_pVolumeWidget->m_pUi->m_pVolumeSlider->setValue(value);
}

int CVolumeButton::GetVolumeValue() const
{
    return m_pVolumeWidget ? m_pVolumeWidget->m_pUi->m_pVolumeSlider->value() : 0;
}

void CVolumeButton::OpenSound()
{
    SetSoundOpened(true);
}

void CVolumeButton::CloseSound()
{
    SetSoundOpened(false);
}

bool CVolumeButton::IsSoundOpened() const
{
    return m_pVolumeWidget && m_pVolumeWidget->m_bSoundOpen;
}

void CVolumeButton::SetOpenSoundIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

void CVolumeButton::SetCloseSoundIcon(const QIcon& icon)
{
    m_iconClose = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

QIcon CVolumeButton::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

QIcon CVolumeButton::GetCloseSoundIcon() const
{
    return m_iconClose;
}

void CVolumeButton::PopupVolumeWidget()
{
    if (!m_pVolumeWidget)
        return;
    const QSize panel = m_pVolumeWidget->size();
    // With a button 30 wide and a panel of 27 x 128, the offset is (1, -128): centred, the panel's
    // bottom on the button's top edge.
    QPoint point = GetAvailablePoint(mapToGlobal(QPoint((width() - panel.width()) / 2, -panel.height())));
    const QRect screen = CScreens::ScreenGeometry(CScreens::ScreenNumber(this));
    if (!screen.isNull()) {
        // QRect::right() is x + width - 1: on a screen from 0 to 1919, a panel 27 wide moves back
        // to x = 1892 at most.
        if (point.x() + panel.width() > screen.right())
            point.setX(screen.right() - panel.width());
        if (point.y() + panel.height() > screen.bottom())
            point.setY(screen.bottom() - panel.height());
    }
    m_pVolumeWidget->move(point);
    m_pVolumeWidget->show();
}

void CVolumeButton::mousePressEvent(QMouseEvent* event)
{
    // The base class emits pressed(), and a slot may delete this button; the guard is then null
    // and no member is touched.
    const QPointer<CVolumeButton> guard(this);
    QToolButton::mousePressEvent(event);
    if (guard)
        PopupVolumeWidget();
}

void CVolumeButton::hideEvent(QHideEvent* event)
{
    if (m_pVolumeWidget)
        m_pVolumeWidget->hide();
    QToolButton::hideEvent(event);
}

void CVolumeButton::OnSoundOpenedChanged(bool open)
{
    if (!m_pVolumeWidget)
        return;
    QIcon icon = m_pVolumeWidget->m_pUi->m_pVolumnBtn->icon();
    if (open && !m_iconOpen.isNull())
        icon = m_iconOpen;
    else if (!open && !m_iconClose.isNull())
        icon = m_iconClose;
    setIcon(icon);
}

void CVolumeButton::OnSoundBtnClicked()
{
    Q_EMIT SignalSoundOpened(!IsSoundOpened());
}

void CVolumeButton::SetSoundOpened(bool open)
{
    if (!m_pVolumeWidget || m_pVolumeWidget->m_bSoundOpen == open)
        return;
    // Store first: RefreshSoundState and the slots of the signal read m_bSoundOpen.
    m_pVolumeWidget->m_bSoundOpen = open;
    m_pVolumeWidget->RefreshSoundState();
    Q_EMIT m_pVolumeWidget->SignalSoundOpened(open);
}

} // namespace TalvoGUIToolkit
