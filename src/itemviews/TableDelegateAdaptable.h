#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AbstractItemViewDelegateAdaptable.h"

#include <QtCore/QSet>

namespace TalvoGUIToolkit {

class CAbstractItemViewAdaptable;
class CProgressBar;
class CPushButton;

// The twin of CTableDelegate for the Adaptable views: the same painted parts, hit tests, tool tips,
// cursor and editors, with pixmap roles the host can hide, the indented text of IndentTextRole,
// pixmaps drawn centred in their places, the first one 11 px into the cell, a wider margin, a tag
// that stays in its cell (TagKeepWidthRole), and neither MoreRightPixmap3Role nor a fixed place of
// the first pixmap beside MoreRightPixmap1Role.
class TALVOGUITOOLKIT_EXPORT CTableDelegateAdaptable : public CAbstractItemViewDelegateAdaptable
{
    Q_OBJECT

public:
    // The view becomes the parent; a hidden progress bar and push button, the painting templates,
    // become children of the view and stay when the delegate goes.
    explicit CTableDelegateAdaptable(CAbstractItemViewAdaptable* view);
    ~CTableDelegateAdaptable() override;

    // The gap of the pixmap layout (default 16); shown at the next paint.
    void SetPixmapMargin(int margin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Writes the roles CTableDelegate writes; a date or date-time commit raises no signal.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // Where the cell's push button lies; empty without ButtonTextRole. The role is not used.
    virtual QRect GetButtonRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const;

    // From then on the role counts as absent wherever it is drawn, tipped or laid out on the left
    // side; the right-side layout still places (and so hits) it, and
    // CMoreRightPixmapDelegateAdaptable still keeps room for it there. A hidden role stays hidden.
    void AddHidePixmapRole(CItemDataRole role);
    // GetItemPixmapRect on the delegate's side of the cell.
    QRect GetItemPixmapRectPublic(CItemDataRole role, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const;
    // 200, always.
    int GetHandleColumnWidth() const;

Q_SIGNALS:
    // A line-edit commit, once Qt has closed the editor; forwarded to the view's signal of the
    // same name.
    void SignalEditingFinished(const QModelIndex& index) const;
    // A combo-box commit, once Qt has closed the editor; forwarded to the view's signal of the same
    // name.
    void SignalComboBoxTextChanged(const QModelIndex& index) const;

public Q_SLOTS:
    // The tool tip of the shown right-hand pixmap under the event's x, else the cell's tip.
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
    bool IsHidePixmapRole(CItemDataRole role) const;
    // The index has data for the role and the role is not hidden.
    bool PixmapRoleValid(const QModelIndex& index, CItemDataRole role) const;

    // Draws the pixmaps after the right-hand ones; nothing here.
    virtual void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index, Qt::Alignment alignment) const;
    // The side of the right-hand pixmaps: PixmapAlignmentRole or the left, mirrored when reading
    // right to left.
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const;
    // The state the pixmaps are painted in: PixmapShowStateRole, or none for always.
    virtual QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const;
    // The role of the pixmap (439 to 442) or button at pos, else NoneRole; whether the pixmaps are
    // painted does not matter.
    virtual CItemDataRole CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const;
    // The place of a pixmap role on the side; empty for a role without data, hidden on the left
    // side, or without a place.
    virtual QRect GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                    const QModelIndex& index, Qt::Alignment alignment) const;

    int m_nPixmapMargin = 16;
    CAbstractItemViewAdaptable* m_pView;
    CProgressBar* m_pProgressBar;
    CPushButton* m_pButton;
    QSet<CItemDataRole> m_hidePixmapRoles;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEADAPTABLE_H
