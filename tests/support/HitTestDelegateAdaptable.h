#ifndef TALVO_TESTS_HITTESTDELEGATEADAPTABLE_H
#define TALVO_TESTS_HITTESTDELEGATEADAPTABLE_H

// The Adaptable twins of HitTestDelegate, over the same two parts at the right end of each cell:
// HitTestDelegateAdaptable answers as HitTestDelegate does; PixmapHitTestDelegateAdaptable, a
// table delegate, answers the third right-hand pixmap on the first part, which is also that
// pixmap's rectangle, and the first right-hand pixmap on the second. Both record the calls.

#include "HitTestDelegate.h"
#include "itemviews/AbstractItemViewDelegateAdaptable.h"
#include "itemviews/TableDelegateAdaptable.h"

struct HitTestRecord
{
    QList<QEvent::Type> mouseEvents;
    QList<QStyleOptionViewItem> mouseOptions;
    int hoverCalls = 0;
    mutable int paintOtherCalls = 0;
};

class HitTestDelegateAdaptable : public TalvoGUIToolkit::CAbstractItemViewDelegateAdaptable, public HitTestRecord
{
    Q_OBJECT

public:
    explicit HitTestDelegateAdaptable(QObject* parent = nullptr);

    void PaintOther(QPainter* painter, const TalvoGUIToolkit::CStyleOptionViewItemV5& option,
                    const QModelIndex& index) const override;

public Q_SLOTS:
    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                      const QModelIndex& index);
    TalvoGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex& index);
};

class PixmapHitTestDelegateAdaptable : public TalvoGUIToolkit::CTableDelegateAdaptable, public HitTestRecord
{
    Q_OBJECT

public:
    explicit PixmapHitTestDelegateAdaptable(TalvoGUIToolkit::CAbstractItemViewAdaptable* view);

public Q_SLOTS:
    TalvoGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex& index);

protected:
    QRect GetItemPixmapRect(TalvoGUIToolkit::CItemDataRole role, const QStyleOptionViewItem& option,
                            const QModelIndex& index, Qt::Alignment alignment) const override;
};

#endif // TALVO_TESTS_HITTESTDELEGATEADAPTABLE_H
