#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ItemDataRole.h"

#include <QtWidgets/QStyledItemDelegate>

class QHoverEvent;
class QMouseEvent;

namespace TalvoGUIToolkit {

class CStyleOptionViewItemV5;

// Base of the library's delegates. The views call OnMouseEvent and OnHoverEvent by name after their
// own handling of a viewport event: a derived delegate that hit-tests its painted parts declares
// slots of the same signatures (the return type written `TalvoGUIToolkit::CItemDataRole`), and the
// most derived one answers. A delegate not derived from this class, or one of the Adaptable family,
// is never asked: every hit answers NoneRole and no grid line is drawn. PaintOther paints over a
// finished row; this base draws the grid line.
class TALVOGUITOOLKIT_EXPORT CAbstractItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CAbstractItemViewDelegate(QObject* parent = nullptr);
    ~CAbstractItemViewDelegate() override;

    // Draws a line in option.gridColor along the bottom of option.rect when option.showGrid is set.
    virtual void PaintOther(QPainter* painter, const CStyleOptionViewItemV5& option,
                            const QModelIndex& index) const;

    // Does nothing; text is left as it is.
    void ReconstructMultiLineToolTip(QString& text, QFont font, int width);

public Q_SLOTS:
    // Shows the tool-tip role's text, else the display text, at the cursor (shifted left by the
    // text's width when reading right to left). False for a null event or view.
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

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATE_H
