#include "WidgetLayout/LayoutConfigTable.h"

#include "WidgetLayout/LayoutElementConfig.h"

namespace TalvoGUIToolkit {

CLayoutConfigTable::CLayoutConfigTable() = default;

CLayoutConfigTable::~CLayoutConfigTable()
{
    DeleteAll();
}

void CLayoutConfigTable::AddConfig(CLayoutElementConfig* config)
{
    if (!config)
        return;
    const int key = config->GetLayoutSplitType();
    CLayoutElementConfig* held = m_mapConfigs.value(key, nullptr);
    // Adding the layout already held must not delete it.
    if (held == config)
        return;
    // Held under an old split type since then changed: one table entry per layout.
    for (auto it = m_mapConfigs.begin(); it != m_mapConfigs.end(); ++it) {
        if (it.value() == config) {
            m_mapConfigs.erase(it);
            break;
        }
    }
    delete held;
    m_mapConfigs.insert(key, config);
}

void CLayoutConfigTable::RemoveConfig(int splitType)
{
    delete m_mapConfigs.take(splitType);
}

void CLayoutConfigTable::GetConfigs(QList<CLayoutElementConfig*>& configs)
{
    for (CLayoutElementConfig* config : qAsConst(m_mapConfigs))
        configs.append(config);
}

void CLayoutConfigTable::DeleteAll()
{
    qDeleteAll(m_mapConfigs);
    m_mapConfigs.clear();
}

CLayoutElementConfig* CLayoutConfigTable::GetConfig(int splitType) const
{
    return m_mapConfigs.value(splitType, nullptr);
}

} // namespace TalvoGUIToolkit
