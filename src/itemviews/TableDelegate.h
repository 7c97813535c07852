#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AbstractItemViewDelegate.h"

#include <QtWidgets/QStyle>

namespace TalvoGUIToolkit {

class CAbstractItemView;
class CProgressBar;
class CPushButton;

// The delegate of the library's table and tree views. Besides Qt's cell it paints what the model
// describes with the library's roles: a progress bar, a push button, an elided extra text, up to
// three right-hand pixmaps, a text background and a tag; it hit-tests those parts for its view,
// shows their tool tips, shows the pointing hand over clickable cells, and edits a cell with the
// editor its data asks for.
class TALVOGUITOOLKIT_EXPORT CTableDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT

public:
    // The view becomes the parent; a hidden progress bar and push button, the painting templates,
    // become children of the view and stay when the delegate goes.
    explicit CTableDelegate(CAbstractItemView* view);
    ~CTableDelegate() override;

    // The gap of the pixmap layout (default 4); shown at the next paint.
    void SetPixmapMargin(int margin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A combo box, date-time, date or line edit, by the cell's roles. A combo-box cell whose text is
    // not among its choices gets it appended to ComboBoxItemsRole in the model right here.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Writes several roles at once: a combo box its text, icon, index and item data; a date-time or
    // date editor its value and the date alone as "yyyy/MM/dd" text (the time is not shown).
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Where the cell's push button lies; empty without ButtonTextRole. The role is not used.
    virtual QRect GetButtonRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const;

Q_SIGNALS:
    // A line-edit commit, once Qt has closed the editor; forwarded to the view's signal of the
    // same name. Date and date-time commits raise no signal.
    void SignalEditingFinished(const QModelIndex& index) const;
    // A combo-box commit, once Qt has closed the editor; forwarded to the view's signal of the same
    // name.
    void SignalComboBoxTextChanged(const QModelIndex& index) const;

public Q_SLOTS:
    // The tool tip of the right-hand pixmap under the event's x, else the cell's tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // The pointing hand over a painted part, an editable tree-model cell or HandCursorRole, else the
    // arrow; the cell is repainted.
    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                      const QModelIndex& index);
    // The role of the painted part under the mouse (CheckMousePos).
    TalvoGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex& index);

protected:
    // Draws the pixmaps after the right-hand ones; nothing here.
    virtual void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index, Qt::Alignment alignment) const;
    // The side of the right-hand pixmaps: PixmapAlignmentRole or the left, mirrored when reading
    // right to left.
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const;
    // The state the pixmaps are painted in: PixmapShowStateRole, or none for always.
    virtual QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const;
    // The role of the pixmap or button at pos (the first pixmap in its fixed square beside
    // MoreRightPixmap1Role), else NoneRole; whether the pixmaps are painted does not matter.
    virtual CItemDataRole CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const;
    // The place of a pixmap role on the side; empty for a role without data or without a place.
    virtual QRect GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                    const QModelIndex& index, Qt::Alignment alignment) const;

    int m_nPixmapMargin = 4;
    CAbstractItemView* m_pView;
    CProgressBar* m_pProgressBar;
    CPushButton* m_pButton;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATE_H
