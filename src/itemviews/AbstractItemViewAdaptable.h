#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AdaptView.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QPair>
#include <QtCore/QVariant>
#include <QtGui/QColor>

#include <memory>

class QScrollBar;

namespace TalvoGUIToolkit {

class COverlayScrollBars;
class CColumnResizeTimer;
class CTouchScroll;

// Base of the Adaptable table and tree views, the twin of CAbstractItemView on the adapted tree:
// the Adaptable header with check box and filter buttons; overlay scroll bars below the header's
// 35 pixels that follow the real bars at each scroll-bar update and show while the cursor is over
// the view; a grid line painted by an Adaptable delegate; every left release reported with its
// position, and clicks on check indicators and arrows held back under a style that expands on the
// press; always-shown expand arrows, touch scrolling with inertia, and a column resized to its
// contents 50 ms after changes. Only delegates of the Adaptable family are asked for hit tests,
// hovers and grid lines.
class TALVOGUITOOLKIT_EXPORT CAbstractItemViewAdaptable : public CAdaptView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorGridLine READ GetGridLineColor WRITE SetGridLineColor)

public:
    enum ColorType : int { ColorBlack = 0, ColorWhite = 1 };
    Q_ENUM(ColorType)
    enum VerticalScrollBarLocation : int { LocationLeft = 0, LocationRight = 1 };
    Q_ENUM(VerticalScrollBarLocation)

    explicit CAbstractItemViewAdaptable(QWidget* parent = nullptr);
    ~CAbstractItemViewAdaptable() override;

    // The vertical overlay bar.
    QScrollBar* GetVerticalScrollBar();
    // The side of the vertical overlay; it moves there at the next resize. The default follows
    // the reading direction at construction.
    void SetVerticalScrollBarLocation(VerticalScrollBarLocation location);
    // Renames the overlays "..._black_" or "..._white_" (the default); another value keeps the
    // names. Both overlays are re-polished.
    void SetColorType(ColorType type);
    // Grid line under each row (default on, colour (214, 214, 214)); shown at the next paint.
    void ShowGridLine(bool show);
    void SetGridLineColor(const QColor& color);
    QColor GetGridLineColor();
    // The header's resizeSection.
    void setColumnWidth(int column, int width);
    void setIconSize(const QSize& size);
    // Items whose data under data.first equals data.second show an expand arrow, children or not,
    // which a press toggles when the style expands on press.
    void SetAlwaysShowArrow(bool show, QPair<int, QVariant> data);
    // Whether a left release on an expand arrow still reports clicks under a style that expands
    // on the press (default false).
    void SetEmitClickedOnArrowPressed(bool emitClicked);
    // The same for a release on a check indicator (default false).
    void SetEmitClickedOnCheckboxPressed(bool emitClicked);
    // The column resized to its contents 50 ms after changes; -1 (the default) switches it off.
    void SetColumnResizeToContents(int column);
    // Brings the overlays in line with the view's own bars: their ranges and page steps, and
    // visible only with a range and the cursor over the view. The adapted tree calls it at each
    // update of its scroll bars.
    void UpdateScrollBars();

Q_SIGNALS:
    void SignalHeaderCheckStateChanged(Qt::CheckState state);
    // Raised by the subclasses' editors.
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);
    // A left release on a painted part of a cell, with the part's role; last of a release.
    void SignalClicked(const QModelIndex& index, TalvoGUIToolkit::CItemDataRole role);
    // A left release on the view; first of a release.
    void SignalClicked(const QModelIndex& index);
    // A left release on the view, with its position in the viewport (not on a check indicator or
    // arrow held back).
    void SignalPressed(const QModelIndex& index, const QPoint& pos);
    // Posted after a double-click on a section handle, with the column's size hint.
    void SignalDoubleClickToResize(int section, int size);
    // The header's filter button was clicked.
    void SignalFilterClicked(int section, QPoint corner);
    // A left release on the third right-hand pixmap of a table delegate's cell: the pixmap's
    // global top-left corner, before SignalClicked with its role.
    void SignalClickedPos(QPoint pos);

protected Q_SLOTS:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // Also writes a line "====: start end" on Qt's debug output.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private Q_SLOTS:
    void OnResizeColumnToContents();
    void OnSectionHandleDoubleClicked(int section);
    void OnVerticalScrollBarValueChanged(int value);
    void OnHorizontalScrollBarValueChanged(int value);

protected:
    bool event(QEvent* event) override;
    // Watches the overlays: "in_" in their names while hovered, and each keeps clear of the other.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The proportional fitting of the columns, then the resize timer.
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

    // Whether pos lies on the expand arrow of the row under it, children or not.
    bool isDecorationRect(const QPoint& pos) const;
    // Whether pos lies on the check indicator of the tree-column cell under it, as an Adaptable
    // delegate places it.
    bool IsCheckBoxRect(const QPoint& pos) const;

private:
    COverlayScrollBars Overlay() const;
    bool AlwaysShowsArrow(const QModelIndex& index) const;
    // The signals of a left release on the viewport.
    void ReportRelease(const QModelIndex& index, const QPoint& pos, CItemDataRole role,
                       const QStyleOptionViewItem& option);

    bool m_bShowGridLine = true;
    QColor m_colorGridLine = QColor(214, 214, 214, 255);
    const std::unique_ptr<CColumnResizeTimer> m_pResizeTimer;
    const std::unique_ptr<CTouchScroll> m_pTouch;
    bool m_bAlwaysShowArrow = false;
    bool m_bEmitClickedOnArrowPressed = false;
    bool m_bEmitClickedOnCheckboxPressed = false;
    QPair<int, QVariant> m_alwaysShowArrowData = {0, QVariant()};
    VerticalScrollBarLocation m_eVerticalScrollBarLocation;
    ColorType m_eColorType = ColorWhite;
    QScrollBar* m_pVerticalScrollBar;
    QScrollBar* m_pHorizontalScrollBar;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEWADAPTABLE_H
