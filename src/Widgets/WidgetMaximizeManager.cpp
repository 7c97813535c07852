/*
 * Keeps the maximise mode as a plain int and casts it back on reading; the setter accepts just the
 * enum, so the cast yields what was stored.
 */
#include "Widgets/WidgetMaximizeManager.h"

namespace TalvoGUIToolkit {

CWidgetMaximizeManager::CWidgetMaximizeManager() = default;
CWidgetMaximizeManager::~CWidgetMaximizeManager() = default;

CWidgetMaximizeManager::CWidgetMaximizeManager(const CWidgetMaximizeManager& other)
    : CUiSingleton<CWidgetMaximizeManager>(other)
    , m_nMaximizeMode(other.m_nMaximizeMode)
{
}

// Copies the mode alone; the singleton base is not assigned.
CWidgetMaximizeManager& CWidgetMaximizeManager::operator=(const CWidgetMaximizeManager& other)
{
    m_nMaximizeMode = other.m_nMaximizeMode;
    return *this;
}

WidgetMaximizeMode CWidgetMaximizeManager::GetWidgetMaximizeMode() const
{
    return static_cast<WidgetMaximizeMode>(m_nMaximizeMode);
}

void CWidgetMaximizeManager::SetWidgetMaximizeMode(WidgetMaximizeMode mode)
{
    m_nMaximizeMode = mode;
}

} // namespace TalvoGUIToolkit
