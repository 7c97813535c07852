#ifndef TALVOGUITOOLKIT_WIDGETS_LAYOUTSWITCH_H
#define TALVOGUITOOLKIT_WIDGETS_LAYOUTSWITCH_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QLayout;
class QWidget;

namespace TalvoGUIToolkit {

// Moves one widget between parent widgets registered under names, placing it in the layout
// registered with each. It owns none of them and forgets those that are deleted.
class TALVOGUITOOLKIT_EXPORT CLayoutSwitch : public QObject
{
    Q_OBJECT

public:
    explicit CLayoutSwitch(QObject* parent = nullptr);
    ~CLayoutSwitch() override;

    // The widget to move; nothing else happens.
    void SetWidget(QWidget* widget);
    // Registers parentWidget and the layout the widget goes into there. A name registered already
    // keeps its first pair.
    void AddParentWidget(QString name, QWidget* parentWidget, QLayout* layout);
    // Moves the widget into the layout registered under name, showing that parent when hidden and
    // hiding the old parent when hide is true. Does nothing when the name is unknown or its parent
    // or layout is gone.
    void MoveToParentWidget(QString name, bool hide);

private:
    using ParentPair = QPair<QPointer<QWidget>, QPointer<QLayout>>;

    QPointer<QWidget> m_pWidget;
    QMap<QString, ParentPair> m_mapParents;
    QString m_strCurrentName;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_LAYOUTSWITCH_H
