#include "Widgets/FullScreenWidget.h"

#include "Widgets/FullScreenHint.h"

#include <QtCore/QSize>
#include <QtGui/QKeyEvent>
#include <QtWidgets/private/qwidget_p.h>

namespace TalvoGUIToolkit {

namespace {
// Below the top edge of the full-screen widget.
constexpr int kHintTop = 19;
constexpr int kHintHeight = 48;
} // namespace

QList<CFullScreenWidget*> CFullScreenWidget::all_fullscreens_;

CFullScreenWidget::CFullScreenWidget(QWidget* parent)
    : CWidget(parent)
{
    setResizable(false);
    setMouseTracking(true);
    all_fullscreens_.append(this);
}

CFullScreenWidget::~CFullScreenWidget()
{
    all_fullscreens_.removeAll(this);
    // The user must not be left without a window; a host window being destroyed is not shown.
    QWidget* host = HostWindow();
    if (host && IsFullScreen() && !QWidgetPrivate::get(host)->data.in_destructor)
        host->show();
}

void CFullScreenWidget::SetFullScreen(bool enter)
{
    // A slot may delete the panel, also from SignalEnterSreenFull, which showing it sends.
    const QPointer<CFullScreenWidget> guard(this);
    const bool fullScreen = IsFullScreen();
    if (enter && !fullScreen) {
        // A clean window type: toggling bits of a Dialog or Tool type would make it Qt::Desktop.
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window | Qt::FramelessWindowHint);
        CWidgetSizeFactory::ShowFullScreen(this, false);
        if (!guard)
            return;
        show();
        if (!guard)
            return;
        if (QWidget* host = HostWindow())
            host->hide();
    } else if (!enter && fullScreen) {
        if (m_pHint)
            m_pHint->Hide();
        // Qt::Dialog holds the two low window-type bits; with them off, Qt::SubWindow makes it a child.
        Qt::WindowFlags flags = windowFlags();
        if (flags & Qt::Dialog)
            flags ^= Qt::Dialog;
        setWindowFlags(flags | Qt::SubWindow);
        ShowNormal(this, QSize(-1, -1), false);
        if (!guard)
            return;
        if (QWidget* host = HostWindow())
            host->show();
        Q_EMIT RestoreLayout();
        if (!guard)
            return;
        Q_EMIT SignalExitFullScreen();
        if (!guard)
            return;
    }
    Q_EMIT SignalScreenChanged();
}

void CFullScreenWidget::EnterFullScreen()
{
    SetFullScreen(true);
}

void CFullScreenWidget::ExitFullScreen()
{
    SetFullScreen(false);
}

bool CFullScreenWidget::IsFullScreen() const
{
    return CWidgetSizeFactory::IsFullScreen(const_cast<CFullScreenWidget*>(this));
}

void CFullScreenWidget::SetEnableFullScreenHint(bool enable)
{
    m_bEnableHint = enable;
}

void CFullScreenWidget::SetPlayControlFlag(bool flag)
{
    m_bPlayControlFlag = flag;
}

const QList<CFullScreenWidget*>& CFullScreenWidget::AllFullScreens()
{
    return all_fullscreens_;
}

void CFullScreenWidget::OnChangeScreen()
{
    const QPointer<CFullScreenWidget> guard(this);
    SetFullScreen(!IsFullScreen());
    if (guard && IsFullScreen() && m_bEnableHint)
        ShowFullScreenHint();
}

bool CFullScreenWidget::event(QEvent* event)
{
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!m_bPlayControlFlag && keyEvent) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && IsFullScreen()) {
            // The override claims the key from the host's shortcuts; the press that follows leaves,
            // so that a slot deleting the panel runs when Qt has finished delivering the key.
            if (event->type() == QEvent::KeyPress)
                LeaveByEscape(key);
            else
                key->accept();
            return true;
        }
    }
    return CWidget::event(event);
}

void CFullScreenWidget::mouseMoveEvent(QMouseEvent* event)
{
    CWidget::mouseMoveEvent(event);
}

void CFullScreenWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_bPlayControlFlag && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        LeaveByEscape(event);
        return;
    }
    CWidget::keyPressEvent(event);
}

void CFullScreenWidget::showEvent(QShowEvent* event)
{
    CWidget::showEvent(event);
    Q_EMIT SignalEnterSreenFull(width());
}

void CFullScreenWidget::ShowFullScreenHint()
{
    if (!m_pHint)
        m_pHint = new CFullScreenHint(this);
    m_pHint->setFixedHeight(kHintHeight);
    m_pHint->setWindowFlags(m_pHint->windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
    // The form's fixed-size layout sets the hint's size when it is first shown; settle it now, so
    // that the hint is centred by the width it will have.
    m_pHint->adjustSize();
    // Placed once it is a window, in global coordinates: on the screen of this widget.
    m_pHint->move(mapToGlobal(QPoint(width() / 2 - m_pHint->width() / 2, kHintTop)));
    m_pHint->Show();
    m_pHint->StartTimer();
}

void CFullScreenWidget::MoveToHead()
{
    if (all_fullscreens_.removeAll(this) > 0)
        all_fullscreens_.prepend(this);
}

void CFullScreenWidget::MoveToTail()
{
    if (all_fullscreens_.removeAll(this) > 0)
        all_fullscreens_.append(this);
}

QWidget* CFullScreenWidget::HostWindow() const
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget->isWindow())
            return widget;
    }
    return nullptr;
}

void CFullScreenWidget::LeaveByEscape(QKeyEvent* event)
{
    event->accept();
    const QPointer<CFullScreenWidget> guard(this);
    Q_EMIT SignalExitFullScreen();
    if (guard)
        SetFullScreen(false);
}

} // namespace TalvoGUIToolkit
