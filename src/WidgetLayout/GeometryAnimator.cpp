#include "WidgetLayout/GeometryAnimator.h"

#include "WidgetLayout/BaseItemAnimDirector.h"
#include "WidgetLayout/GeometryAnimator_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QRect>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

namespace {

// The manager's tests wait for moves with QTRY_* timeouts derived from this duration.
constexpr int kAnimationDurationMs = 300;

bool g_bAnimationSuppressed = false;

bool IsActive(const QPropertyAnimation* animation)
{
    return animation->state() != QAbstractAnimation::Stopped;
}

// The end value of a run, when it is a valid value that converts to a rectangle.
bool GetEndRect(const QPropertyAnimation* animation, QRect* rect)
{
    const QVariant end = animation->endValue();
    if (!end.isValid() || !end.canConvert<QRect>())
        return false;
    *rect = end.toRect();
    return true;
}

// Ends of runs and direct moves waiting for the next event-loop pass, in the order they happened:
// one posted call reports a whole relayout's moves instead of one posted event per cell.
QVector<QPointer<CGeometryAnimator>>& PendingEnds()
{
    static QVector<QPointer<CGeometryAnimator>> pending;
    return pending;
}

void ReportPendingEnds()
{
    // Slots may end further moves: those wait for the pass after this one.
    const QVector<QPointer<CGeometryAnimator>> ends = std::move(PendingEnds());
    PendingEnds().clear();
    for (const QPointer<CGeometryAnimator>& animator : ends) {
        if (animator)
            Q_EMIT animator->SignalAnimateStateChanged(false);
    }
}

void ReportEndLater(CGeometryAnimator* animator)
{
    if (PendingEnds().isEmpty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ReportPendingEnds, Qt::QueuedConnection);
    PendingEnds().append(animator);
}

} // namespace

void SetGeometryAnimationSuppressed(bool suppressed)
{
    g_bAnimationSuppressed = suppressed;
}

CGeometryAnimator::CGeometryAnimator(QWidget* widget, CBaseItemAnimDirector* director)
    : QObject(widget)
    , m_pWidget(widget)
{
    SetDirector(director);
    m_pAnimation = new QPropertyAnimation(widget, "geometry", this);
    m_pAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    m_pAnimation->setDuration(kAnimationDurationMs);
    connect(m_pAnimation, &QAbstractAnimation::finished, this, [this]() { ReportEndLater(this); });
}

CGeometryAnimator::~CGeometryAnimator() = default;

bool CGeometryAnimator::SetGeometry(const QRect& rect)
{
    if (!m_pWidget)
        return false;

    const CBaseItemAnimDirector* director = Director();
    if (m_pAnimation && m_bEnabled && director && director->IsAnimate() && !g_bAnimationSuppressed) {
        const bool changed = rect != m_pWidget->geometry();
        if (IsActive(m_pAnimation)) {
            // Redirect the run along its time line instead of restarting it.
            m_pAnimation->pause();
            m_pAnimation->setEndValue(rect);
            if (changed) {
                m_pAnimation->resume();
            } else {
                // The new end value re-interpolates the paused run: keep the widget where asked.
                m_pWidget->setGeometry(rect);
            }
        } else {
            m_pAnimation->setEndValue(rect);
            if (changed)
                m_pAnimation->start();
        }
        return true;
    }

    if (m_pAnimation && IsActive(m_pAnimation))
        m_pAnimation->stop();
    m_pWidget->setGeometry(rect);
    // A direct move ends like a run, so the cell hears of it the same way.
    if (m_pAnimation)
        Q_EMIT m_pAnimation->finished();
    return true;
}

void CGeometryAnimator::StopAnimate()
{
    if (!m_pAnimation || !IsActive(m_pAnimation))
        return;
    QRect end;
    if (!m_pWidget || !GetEndRect(m_pAnimation, &end))
        return;
    m_pAnimation->stop();
    m_pWidget->setGeometry(end);
}

void CGeometryAnimator::SetAnimateEnabled(bool enabled)
{
    m_bEnabled = enabled;
    if (enabled || !m_pWidget || !m_pAnimation || !IsActive(m_pAnimation))
        return;
    QRect end;
    if (GetEndRect(m_pAnimation, &end))
        m_pWidget->setGeometry(end);
}

void CGeometryAnimator::SetDirector(CBaseItemAnimDirector* director)
{
    m_pDirector = director;
    m_pDirectorLife = director ? std::weak_ptr<char>(director->m_pLifeToken) : std::weak_ptr<char>();
}

CBaseItemAnimDirector* CGeometryAnimator::Director() const
{
    return m_pDirectorLife.expired() ? nullptr : m_pDirector;
}

} // namespace TalvoGUIToolkit
