#ifndef TALVO_TESTS_SUPPORT_HEADERBOXRECT_H
#define TALVO_TESTS_SUPPORT_HEADERBOXRECT_H

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

// Where the header's style places the check box of a section with a label, in viewport coordinates.
inline QRect HeaderBoxRect(const QHeaderView* header, int section)
{
    QStyleOptionViewItem option;
    option.initFrom(header);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.rect = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                        header->viewport()->height());
    return header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header);
}

#endif // TALVO_TESTS_SUPPORT_HEADERBOXRECT_H
