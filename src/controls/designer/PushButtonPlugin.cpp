/*
 * Describes the push button to Qt Designer; GuiPlugin answers the general queries, while the
 * header path and new instances come from here.
 */
#include "controls/designer/PushButtonPlugin.h"

#include "Button/PushButton.h"

CPushButtonPlugin::CPushButtonPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("TalvoGUIToolkit::CPushButton"), QString())
{
}

QString CPushButtonPlugin::includeFile() const
{
    return QStringLiteral("Button/PushButton.h");
}

QWidget* CPushButtonPlugin::createWidget(QWidget* parent)
{
    return new TalvoGUIToolkit::CPushButton(QStringLiteral("PushButton"), parent);
}
