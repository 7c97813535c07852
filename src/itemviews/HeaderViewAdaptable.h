#ifndef TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEWADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEWADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AdaptHeaderView.h"

#include <QtGui/QIcon>

namespace TalvoGUIToolkit {

// The check-box and filter-button header of CHeaderView on the adapted header, whose sections
// keep their own limits. A check maximum caps the rows a click on the header box checks, and a
// section whose header data Qt::UserRole + 2 is false ignores mouse releases. As there, only the
// top-level rows count, and the box is clickable only while section 0's HeaderCheckableRole is true.
class TALVOGUITOOLKIT_EXPORT CHeaderViewAdaptable : public CAdaptHeaderView
{
    Q_OBJECT
    Q_PROPERTY(QIcon filter_normal_pix_ READ GetFilterNormalPix WRITE SetFilterNormalPix)
    Q_PROPERTY(QIcon filter_hover_pix_ READ GetFilterHoverPix WRITE SetFilterHoverPix)
    Q_PROPERTY(QIcon filter_pressed_pix_ READ GetFilterPressedPix WRITE SetFilterPressedPix)

public:
    explicit CHeaderViewAdaptable(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CHeaderViewAdaptable() override;

    // Applies the sections' HeaderWidthRole widths once, here; later changes of that data do not.
    void setModel(QAbstractItemModel* model) override;

    // Whether a click on the header box sets the rows' check states (default true).
    void SetAutoChangeCheckbox(bool autoChange);
    // The most rows a click on the header box checks, from the first on; -1 for no maximum.
    void SetCheckMaxNumber(int maximum);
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

    bool m_bAutoChangeCheckbox = true;
    int m_nCheckMaxNumber = -1;
    QIcon m_filterNormalPix;
    QIcon m_filterHoverPix;
    QIcon m_filterPressedPix;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_HEADERVIEWADAPTABLE_H
