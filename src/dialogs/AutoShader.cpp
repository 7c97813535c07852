#include "dialogs/AutoShader.h"

#include <QtCore/QEvent>
#include <QtCore/QTimeLine>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

namespace {

constexpr int kDefaultDuration = 4000;

} // namespace

CAutoShader::CAutoShader(QObject* parent)
    : QObject(parent)
    , m_pTimeLine(new QTimeLine(kDefaultDuration, this))
    , m_nDuration(kDefaultDuration)
{
    // Ease-in: the widget stays nearly opaque at first and vanishes faster towards the end.
    // (QTimeLine's deprecated EaseInCurve shape is this easing curve.)
    m_pTimeLine->setEasingCurve(QEasingCurve::InCurve);
    connect(m_pTimeLine, &QTimeLine::valueChanged, this, &CAutoShader::OnValueChanged);
    // Connected before any widget's hide(), so receivers run while the widget is still shown.
    connect(m_pTimeLine, &QTimeLine::finished, this, &CAutoShader::SignalShadeActionFinished);
}

CAutoShader::~CAutoShader() = default;

void CAutoShader::SetAutoShadeWidget(QWidget* widget)
{
    if (!widget)
        return;
    if (m_pShadeWidget) {
        m_pShadeWidget->removeEventFilter(this);
        disconnect(m_pTimeLine, nullptr, m_pShadeWidget, nullptr);
        // Else deleting the old widget would stop the new one's fade.
        disconnect(m_pShadeWidget, nullptr, m_pTimeLine, nullptr);
    }
    m_pShadeWidget = widget;
    connect(m_pTimeLine, &QTimeLine::finished, widget, &QWidget::hide);
    // A fade must not go on over a widget that is gone.
    connect(widget, &QObject::destroyed, m_pTimeLine, &QTimeLine::stop);
    widget->installEventFilter(this);
}

void CAutoShader::SetShadeDuration(int ms)
{
    m_nDuration = ms < 1 ? kDefaultDuration : ms;
    m_pTimeLine->setDuration(m_nDuration);
}

void CAutoShader::SetShadeWidgetPos(const QPoint& pos, QWidget* reference)
{
    m_pos = pos;
    m_pReferenceWidget = reference;
}

void CAutoShader::StartAutoShade()
{
    if (!m_pShadeWidget || m_pTimeLine->state() == QTimeLine::Running)
        return;
    m_pShadeWidget->setWindowOpacity(1.0);
    m_pTimeLine->start();
}

void CAutoShader::StopAutoShade()
{
    if (!m_pShadeWidget || m_pTimeLine->state() == QTimeLine::NotRunning)
        return;
    m_pShadeWidget->setWindowOpacity(1.0);
    m_pTimeLine->stop();
}

bool CAutoShader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pShadeWidget) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Close:
            StopAutoShade();
            break;
        case QEvent::Leave:
            StartAutoShade();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CAutoShader::OnValueChanged(double value)
{
    if (m_pShadeWidget)
        m_pShadeWidget->setWindowOpacity(1.0 - value);
}

} // namespace TalvoGUIToolkit
