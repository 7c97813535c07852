/*
 * Holds the answers that the widget plugins share when Qt Designer queries them. The constructor
 * builds the DOM XML once from the class name, and domXml() returns that stored text.
 */
#include "controls/designer/GuiPlugin.h"

#include <QtGui/QIcon>

namespace {

// <ui language="c++"><widget class="C" name="c"/>extra</ui>, with the class name's first letter
// lowered as the object name.
QString BuildDomXml(const QString& className, const QString& extraXml)
{
    QString objectName = className;
    // Only the first character changes: "TalvoGUIToolkit::CLabel" gives "talvoGUIToolkit::CLabel".
    // An empty name is skipped because at(0) needs a character.
    if (!objectName.isEmpty())
        objectName[0] = objectName.at(0).toLower();
    // The three-argument arg() substitutes in one pass, so a "%1" inside extraXml would stay as it
    // is.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/>%3</ui>")
        .arg(className, objectName, extraXml);
}

} // namespace

GuiPlugin::GuiPlugin(const QString& className, const QString& extraXml)
    : m_strClassName(className)
    , m_strDomXml(BuildDomXml(className, extraXml))
{
}

GuiPlugin::~GuiPlugin() = default;

QString GuiPlugin::name() const
{
    return m_strClassName;
}

QString GuiPlugin::group() const
{
    return QStringLiteral("Gui Controls");
}

QString GuiPlugin::toolTip() const
{
    return QString();
}

QString GuiPlugin::whatsThis() const
{
    return QString();
}

QIcon GuiPlugin::icon() const
{
    return QIcon();
}

bool GuiPlugin::isContainer() const
{
    return false;
}

bool GuiPlugin::isInitialized() const
{
    return m_bInitialized;
}

void GuiPlugin::initialize(QDesignerFormEditorInterface* core)
{
    Q_UNUSED(core)
    m_bInitialized = true;
}

QString GuiPlugin::domXml() const
{
    return m_strDomXml;
}

QString GuiPlugin::codeTemplate() const
{
    return QString();
}
