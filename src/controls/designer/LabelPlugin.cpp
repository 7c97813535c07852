/*
 * Describes the label to Qt Designer; GuiPlugin answers the general queries, while the header path
 * and new instances come from here.
 */
#include "controls/designer/LabelPlugin.h"

#include "Label/Label.h"

CLabelPlugin::CLabelPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("TalvoGUIToolkit::CLabel"), QString())
{
}

QString CLabelPlugin::includeFile() const
{
    return QStringLiteral("Label/Label.h");
}

QWidget* CLabelPlugin::createWidget(QWidget* parent)
{
    return new TalvoGUIToolkit::CLabel(QStringLiteral("TextLabel"), parent);
}
