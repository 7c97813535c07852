#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QPair>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtWidgets/QTreeView>

#include <memory>

class QScrollBar;

namespace TalvoGUIToolkit {

class COverlayScrollBars;
class CColumnResizeTimer;
class CTouchScroll;

// Base of the library's table and tree views: a tree view with the library's header (check box and
// filter buttons), thin overlay scroll bars shown while the cursor is over the view, a grid line
// under each row painted by the delegate, the delegate's hit tests turned into click and move
// signals, expand arrows that chosen items show with or without children, one-finger touch
// scrolling with inertia, and a column resized to its contents 50 ms after changes. Qt's own scroll
// bars stay off. Touch scrolling needs the host to enable touch events on the viewport
// (`Qt::WA_AcceptTouchEvents`); the view does not.
class TALVOGUITOOLKIT_EXPORT CAbstractItemView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorGridLine READ GetGridLineColor WRITE SetGridLineColor)

public:
    enum ColorType : int { ColorBlack = 0, ColorWhite = 1 };
    Q_ENUM(ColorType)
    enum VerticalScrollBarLocation : int { LocationLeft = 0, LocationRight = 1 };
    Q_ENUM(VerticalScrollBarLocation)

    // Installs a CHeaderView and a CAbstractItemViewDelegate; a delegate set later that is not a
    // CAbstractItemViewDelegate gets no hit tests or grid line.
    explicit CAbstractItemView(QWidget* parent = nullptr);
    ~CAbstractItemView() override;

    // The vertical overlay bar.
    const QScrollBar* GetVerticalScrollbar();
    // The side of the vertical overlay; it moves there at the next resize. The default follows
    // the reading direction at construction.
    void SetVerticalScrollBarLocation(VerticalScrollBarLocation location);
    // Renames the overlays "..._black_" or "..._white_" (the default); another value keeps the names.
    void SetColorType(ColorType type);
    // Grid line under each row (default on, colour (214, 214, 214)); shown at the next paint.
    void ShowGridLine(bool show);
    void SetGridLineColor(const QColor& color);
    QColor GetGridLineColor();
    void setColumnWidth(int column, int width);
    void setIconSize(const QSize& size);
    // Items whose data under data.first equals data.second show an expand arrow, children or not,
    // which a press toggles when the style expands on press.
    void SetAlwaysShowArrow(bool show, QPair<int, QVariant> data);
    // Whether a press on an expand arrow still reports clicks (default false).
    void SetEmitClickedOnArrowPressed(bool emitClicked);
    // Whether a click on a painted part also emits SignalClicked(index) (default true).
    void SetClickItemRoleEmitItemClick(bool emitClick);
    // Fixes the width of an existing section.
    void SetSectionFixed(int column);
    // The column resized to its contents 50 ms after changes; -1 (the default) switches it off.
    void SetColumnResizeToContents(int column);
    // Applies a vertical range to the overlay as the real bar's range change does.
    void UpdateVerticalScrollbarRange(int min, int max);

Q_SIGNALS:
    void SignalHeaderCheckStateChanged(Qt::CheckState state);
    // Raised by the subclasses' editors.
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);
    // A left release on a painted part of a cell, with the part's role; after Qt's clicked.
    void SignalClicked(const QModelIndex& index, TalvoGUIToolkit::CItemDataRole role);
    // A left release on a cell (see SetClickItemRoleEmitItemClick), or the release of a press on
    // an expand arrow with SetEmitClickedOnArrowPressed(true) (the pressed index). A double-click
    // gives one for each of its two releases.
    void SignalClicked(const QModelIndex& index);
    // Posted after a double-click on a section handle, with the column's size hint.
    void SignalDoubleClickToResize(int section, int size);
    // A mouse move over the viewport, with the role of the painted part under it.
    void SignalMouseMove(const QModelIndex& index, TalvoGUIToolkit::CItemDataRole role);
    // The header's filter button was clicked.
    void SignalFilterClicked(int section, QPoint corner);

protected Q_SLOTS:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private Q_SLOTS:
    void OnVerticalScrollBarValueChanged(int value);
    void OnVerticalScrollBarRangeChanged(int min, int max);
    void OnHorizontalScrollBarValueChanged(int value);
    void OnHorizontalScrollBarRangeChanged(int min, int max);
    void OnResizeColumnToContents();
    void OnSectionHandleDoubleClicked(int section);

protected:
    bool event(QEvent* event) override;
    // Watches the overlays: "in_" in their names while hovered.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

    // Whether pos lies on the expand arrow of the row under it, children or not.
    bool isDecorationRect(const QPoint& pos) const;

private:
    COverlayScrollBars Overlay() const;
    bool AlwaysShowsArrow(const QModelIndex& index) const;

    bool m_bShowGridLine = true;
    QColor m_colorGridLine = QColor(214, 214, 214, 255);
    const std::unique_ptr<CColumnResizeTimer> m_pResizeTimer;
    const std::unique_ptr<CTouchScroll> m_pTouch;
    bool m_bAlwaysShowArrow = false;
    bool m_bEmitClickedOnArrowPressed = false;
    bool m_bClickItemRoleEmitItemClick = true;
    QPair<int, QVariant> m_alwaysShowArrowData = {0, QVariant()};
    VerticalScrollBarLocation m_eVerticalScrollBarLocation;
    ColorType m_eColorType = ColorWhite;
    QScrollBar* m_pVerticalScrollBar;
    QScrollBar* m_pHorizontalScrollBar;
    bool m_bArrowPressed = false;
    // Persistent: the press may fill or remove rows before the release reports it.
    QPersistentModelIndex m_pressedIndex;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ABSTRACTITEMVIEW_H
