#ifndef TALVO_TESTS_HITTESTDELEGATE_H
#define TALVO_TESTS_HITTESTDELEGATE_H

// A delegate that answers the views' hit tests as the library's table delegates do, over two
// painted parts at the right end of each cell: the last kPartWidth pixels are the first right-hand
// pixmap, the kPartWidth before them the second. It records the calls it gets.

#include "itemviews/AbstractItemViewDelegate.h"

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtWidgets/QStyleOptionViewItem>

class HitTestDelegate : public TalvoGUIToolkit::CAbstractItemViewDelegate
{
    Q_OBJECT

public:
    static constexpr int kPartWidth = 20;

    explicit HitTestDelegate(QObject* parent = nullptr);

    // The parts' rectangles in a cell.
    static QRect FirstPart(const QRect& cell);
    static QRect SecondPart(const QRect& cell);
    // Which part of a valid cell lies under pos: 1 the first, 2 the second, 0 none.
    static int PartAt(const QPoint& pos, const QModelIndex& index, const QRect& cell);

    // Every answered mouse event's type and option, and the number of hover calls.
    QList<QEvent::Type> mouseEvents;
    QList<QStyleOptionViewItem> mouseOptions;
    int hoverCalls = 0;

public Q_SLOTS:
    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                      const QModelIndex& index);
    TalvoGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex& index);
};

#endif // TALVO_TESTS_HITTESTDELEGATE_H
