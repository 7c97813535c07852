#ifndef TALVOGUITOOLKIT_CONTROLS_CUSTOMTOOLBOX_P_H
#define TALVOGUITOOLKIT_CONTROLS_CUSTOMTOOLBOX_P_H

#include "controls/CustomToolBox.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QVBoxLayout>

namespace TalvoGUIToolkit {

class CToolBoxButton;

// A QObject so that the pages' signals reach it, and stop with it, ahead of the tool box's children.
class CCustomToolBoxPrivate : public QObject
{
public:
    struct Page
    {
        CToolBoxButton* pButton = nullptr; // owned by the tool box
        QWidget* pWidget = nullptr; // the host's
    };

    explicit CCustomToolBoxPrivate(CCustomToolBox* toolBox);

    void OnButtonClicked();
    void OnWidgetDestroyed(QObject* object);

    // The tool box's layout, taken over again (with the pages put back in front) when QToolBox's
    // own insertItem has replaced it; null only when the host installed a layout of another kind.
    QVBoxLayout* Layout();
    // Puts page index's title at 2 * index and its widget right below.
    void PlaceInLayout(int index);
    void RemovePage(int index);
    void UpdateTitleRoles();
    const Page* PageAt(int index) const;

    CCustomToolBox* m_pToolBox;
    QList<Page> m_listPages;
    // Guarded: QToolBox deletes the layout it made when it rebuilds it.
    QPointer<QVBoxLayout> m_pLayout;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_CUSTOMTOOLBOX_P_H
