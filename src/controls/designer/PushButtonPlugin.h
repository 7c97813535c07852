#ifndef TALVOGUITOOLKIT_DESIGNER_PUSHBUTTONPLUGIN_H
#define TALVOGUITOOLKIT_DESIGNER_PUSHBUTTONPLUGIN_H

#include "controls/designer/GuiPlugin.h"

#include <QtCore/QObject>

// Offers TalvoGUIToolkit::CPushButton to Qt Designer.
class CPushButtonPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT

public:
    explicit CPushButtonPlugin(QObject* parent = nullptr);

    QString includeFile() const override;
    // A button reading "PushButton"; it takes the reading direction as any CPushButton does.
    QWidget* createWidget(QWidget* parent) override;
};

#endif // TALVOGUITOOLKIT_DESIGNER_PUSHBUTTONPLUGIN_H
