/*
 * Creates the widget plugins once and hands Qt Designer the same list on every query.
 */
#include "controls/designer/TalvoGuiPlugin.h"

#include "controls/designer/LabelPlugin.h"
#include "controls/designer/PushButtonPlugin.h"

TalvoGuiPlugin::TalvoGuiPlugin(QObject* parent)
    : QObject(parent)
{
    auto* labelPlugin = new CLabelPlugin(this);
    auto* pushButtonPlugin = new CPushButtonPlugin(this);
    // The order here, not that of creation, is what customWidgets() returns.
    m_widgets << pushButtonPlugin << labelPlugin;
}

QList<QDesignerCustomWidgetInterface*> TalvoGuiPlugin::customWidgets() const
{
    return m_widgets;
}
