/*
 * Links a delegate to the ruler that owns it; Clear does nothing unless a subclass overrides it.
 */
#include "timeline/AbstractDelegate.h"

#include "timeline/AnimationProgressBar.h"

namespace TalvoGUIToolkit {

CAbstractDelegate::CAbstractDelegate(QObject* parent)
    : QObject(parent)
{
}

CAbstractDelegate::~CAbstractDelegate() = default;

CAnimationProgressBar* CAbstractDelegate::AnimationProgressBar() const
{
    return m_pAnimationProgressBar;
}

void CAbstractDelegate::Clear()
{
}

// InsertDelegate calls this once duplicates are refused.
void CAbstractDelegate::SetAnimationProgressBar(CAnimationProgressBar* bar)
{
    setParent(bar);
    m_pAnimationProgressBar = bar;
}

} // namespace TalvoGUIToolkit
