#ifndef TALVOGUITOOLKIT_DESIGNER_TALVOGUIPLUGIN_H
#define TALVOGUITOOLKIT_DESIGNER_TALVOGUIPLUGIN_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The collection Qt Designer loads: CPushButton and CLabel, in that order. Qt's plugin entry
// points create one parentless instance and keep it while it lives.
class TalvoGuiPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    // The widget plugins are children of the collection.
    explicit TalvoGuiPlugin(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

#endif // TALVOGUITOOLKIT_DESIGNER_TALVOGUIPLUGIN_H
