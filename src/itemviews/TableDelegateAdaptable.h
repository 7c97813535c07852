#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AbstractItemViewDelegateAdaptable.h"

#include <QtCore/QSet>

namespace TalvoGUIToolkit {

class CAbstractItemViewAdaptable;
class CProgressBar;
class CPushButton;

// The twin of CTableDelegate for the Adaptable views: the same painted parts, hit tests, tool tips
// and editors, with pixmap roles the host can hide, an indented text, centred pixmaps and a wider
// margin.
class TALVOGUITOOLKIT_EXPORT CTableDelegateAdaptable : public CAbstractItemViewDelegateAdaptable
{
    Q_OBJECT

public:
    explicit CTableDelegateAdaptable(CAbstractItemViewAdaptable* view);
    ~CTableDelegateAdaptable() override;

    // The gap of the pixmap layout (default 16).
    void SetPixmapMargin(int margin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    virtual QRect GetButtonRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const;

    // A hidden pixmap role is neither drawn, hit nor tipped in the left-aligned layout.
    void AddHidePixmapRole(CItemDataRole role);
    QRect GetItemPixmapRectPublic(CItemDataRole role, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const;
    // 200, always.
    int GetHandleColumnWidth() const;

Q_SIGNALS:
    void SignalEditingFinished(const QModelIndex& index) const;
    void SignalComboBoxTextChanged(const QModelIndex& index) const;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                      const QModelIndex& index);
    TalvoGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex& index);

protected:
    bool IsHidePixmapRole(CItemDataRole role) const;
    // The index has data for the role and the role is not hidden.
    bool PixmapRoleValid(const QModelIndex& index, CItemDataRole role) const;

    virtual void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index, Qt::Alignment alignment) const;
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const;
    virtual QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const;
    virtual CItemDataRole CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const;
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
