/*
 * Stores one animate flag and allocates a life token per director, so that weak references to the
 * token expire with the director.
 */
#include "WidgetLayout/BaseItemAnimDirector.h"

namespace TalvoGUIToolkit {

CBaseItemAnimDirector::CBaseItemAnimDirector()
    : m_pLifeToken(std::make_shared<char>(0))
{
}

CBaseItemAnimDirector::~CBaseItemAnimDirector() = default;

bool CBaseItemAnimDirector::IsAnimate() const
{
    return m_bAnimate;
}

void CBaseItemAnimDirector::SetAnimate(bool animate)
{
    m_bAnimate = animate;
}

} // namespace TalvoGUIToolkit
