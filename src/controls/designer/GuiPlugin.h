#ifndef TALVOGUITOOLKIT_DESIGNER_GUIPLUGIN_H
#define TALVOGUITOOLKIT_DESIGNER_GUIPLUGIN_H

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What the library's widgets offer Qt Designer in common: the group "Gui Controls", no icon, tool
// tip or code template, and a DOM XML naming the class. Subclasses give the include file and
// create the widget.
class GuiPlugin : public QDesignerCustomWidgetInterface
{
public:
    // extraXml follows the widget element inside the ui element.
    GuiPlugin(const QString& className, const QString& extraXml);
    ~GuiPlugin() override;

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    // Marks the plugin initialised; Designer calls it once per plugin.
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;
    QString codeTemplate() const override;

private:
    QString m_strClassName;
    QString m_strDomXml;
    bool m_bInitialized = false;
};

#endif // TALVOGUITOOLKIT_DESIGNER_GUIPLUGIN_H
