#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATEADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATEADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ItemDataRole.h"

#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>

class QHoverEvent;
class QMouseEvent;

namespace TalvoGUIToolkit {

class CStyleOptionViewItemV5;

// Base of the Adaptable views' delegates, the twin of CAbstractItemViewDelegate: the Adaptable
// views call OnMouseEvent, OnHoverEvent, PaintOther and GetDecotRect only on delegates of this family.
class TALVOGUITOOLKIT_EXPORT CAbstractItemViewDelegateAdaptable : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CAbstractItemViewDelegateAdaptable(QObject* parent = nullptr);
    ~CAbstractItemViewDelegateAdaptable() override;

    // Draws a line in option.gridColor along the bottom of option.rect when option.showGrid is set.
    virtual void PaintOther(QPainter* painter, const CStyleOptionViewItemV5& option,
                            const QModelIndex& index) const;

    // Does nothing; text is left as it is.
    void ReconstructMultiLineToolTip(QString& text, QFont font, int width);

    // The style's rectangle of the element for the index's filled option.
    QRect GetDecotRect(QStyle::SubElement element, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                      const QModelIndex& index);
    // The role of the painted part under the mouse: NoneRole here.
    TalvoGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex& index);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATEADAPTABLE_H
