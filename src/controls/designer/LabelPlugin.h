#ifndef TALVOGUITOOLKIT_DESIGNER_LABELPLUGIN_H
#define TALVOGUITOOLKIT_DESIGNER_LABELPLUGIN_H

#include "controls/designer/GuiPlugin.h"

#include <QtCore/QObject>

// Offers TalvoGUIToolkit::CLabel to Qt Designer.
class CLabelPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT

public:
    explicit CLabelPlugin(QObject* parent = nullptr);

    QString includeFile() const override;
    // A label reading "TextLabel".
    QWidget* createWidget(QWidget* parent) override;
};

#endif // TALVOGUITOOLKIT_DESIGNER_LABELPLUGIN_H
