#ifndef TALVO_TESTS_SUPPORT_MULTICOMBOPOPUP_H
#define TALVO_TESTS_SUPPORT_MULTICOMBOPOPUP_H

#include "itemviews/ListView.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

// The pop-up list of CMultiComboBox, a parentless window, and its check indicators.
namespace MultiComboPopup {

// The box's list; null when no box exists (tests keep one box at a time).
inline TalvoGUIToolkit::CListView* List()
{
    TalvoGUIToolkit::CListView* found = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("ptr_list_view_"))
            found = qobject_cast<TalvoGUIToolkit::CListView*>(window);
    }
    return found;
}

// The centre of the check indicator of the row, in the viewport's coordinates.
inline QPoint Indicator(TalvoGUIToolkit::CListView* list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(list->model()->index(row, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

} // namespace MultiComboPopup

#endif // TALVO_TESTS_SUPPORT_MULTICOMBOPOPUP_H
