#ifndef TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHeaderView>

class QStyleOptionViewItem;

namespace TalvoGUIToolkit {

// The horizontal header of the library's item views, driven by the model's header data: a
// tri-state check box in a section with a check state, which follows the check states of the rows'
// first column and sets them all when clicked; a filter button at the end of a section that asks
// for one; section widths from header data when the model is set; a double-click width. Only the
// top-level rows count, and the box is clickable only while section 0's HeaderCheckableRole is
// true. A click on the box or a filter button neither emits sectionClicked nor sorts.
class TALVOGUITOOLKIT_EXPORT CHeaderView : public QHeaderView
{
    Q_OBJECT
    Q_PROPERTY(QIcon filter_normal_pix_ READ GetFilterNormalPix WRITE SetFilterNormalPix)
    Q_PROPERTY(QIcon filter_hover_pix_ READ GetFilterHoverPix WRITE SetFilterHoverPix)
    Q_PROPERTY(QIcon filter_pressed_pix_ READ GetFilterPressedPix WRITE SetFilterPressedPix)

public:
    explicit CHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CHeaderView() override;

    // Applies the sections' HeaderWidthRole widths once, here; later changes of that data do not.
    void setModel(QAbstractItemModel* model) override;

    // Whether a click on the header box sets the rows' check states (default true).
    void SetAutoChangeCheckbox(bool autoChange);
    // The filter button's pictures, empty by default: without them the button draws nothing. No
    // repaint is requested.
    void SetFilterNormalPix(const QIcon& icon);
    void SetFilterHoverPix(const QIcon& icon);
    void SetFilterPressedPix(const QIcon& icon);
    QIcon GetFilterNormalPix() const;
    QIcon GetFilterHoverPix() const;
    QIcon GetFilterPressedPix() const;

Q_SIGNALS:
    // The header check state changed: the rows changed (by anyone) or the header box was clicked.
    // The state is written to section 0's header data with the model's signals blocked, so other
    // views of the model see no headerDataChanged.
    void SignalCheckStateChanged(Qt::CheckState state);
    // The user clicked the header box (only a click fires it); the state is the one the click asks for.
    void SignalHeadClicked(Qt::CheckState state);
    // The user clicked a section's filter button; corner is the global top-right corner of the
    // section (top-left when reading right to left).
    void SignalFilterClicked(int section, QPoint corner);

private Q_SLOTS:
    void OnDataChanged(const QModelIndex& topLeft);
    void OnUpdateCheckState();

public Q_SLOTS:
    // Resizes the section to size, or to its double-click width from header data, but never below
    // the width its contents need plus the label inset.
    void OnDoubleClickToResize(int section, int size);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

    void InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const;

    bool m_bAutoChangeCheckbox = true;
    QIcon m_filterNormalPix;
    QIcon m_filterHoverPix;
    QIcon m_filterPressedPix;
    int m_nHoverSection = -1;
    int m_nPressedSection = -1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEW_H
