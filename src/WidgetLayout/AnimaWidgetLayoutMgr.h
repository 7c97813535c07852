#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMAWIDGETLAYOUTMGR_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMAWIDGETLAYOUTMGR_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/SplitTypeData.h"
#include "WidgetLayout/ViewWindowType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QPixmap>

#include <functional>
#include <memory>

class QDragEnterEvent;
class QDropEvent;
class QMouseEvent;
class QGridLayout;
class QRectF;
class QWidget;

namespace TalvoGUIToolkit {

class CBaseItemAnimDirector;
class CGUIBaseWidget;
class CLayoutConfigTable;
class CLayoutElementConfig;
class CMaskWidget;
class CPendingEmits;

// Arranges the host's video cells in a container as a grid of units of a fixed aspect (16:9 by
// default), in the standard layouts of its layout files or in custom layouts given as XML, and
// moves them with animation at every change. Places that no host cell takes are filled with idle
// cells from a pool, or with empty units. The manager follows its container's layout direction
// and mirrors the grid when it is right to left. It owns neither the container nor the host's
// cells; its own cells are children of the container.
class TALVOGUITOOLKIT_EXPORT CAnimaWidgetLayoutMgr : public QObject
{
    Q_OBJECT

public:
    using SplitType = struSplitTypeData::SplitType;
    using WindowType = struViewWindowType::WindowType;

    // Argument of the neighbour queries.
    enum Direction : int {
        DIRECTION_LEFT = 0,
        DIRECTION_UP = 1,
        DIRECTION_RIGHT = 2,
        DIRECTION_DOWN = 3
    };
    Q_ENUM(Direction)

    // The part of a cell's border a press grabbed.
    enum ScalePressArea : int {
        SCALE_NONE = 0,
        SCALE_TOP_LEFT = 1,
        SCALE_TOP_RIGHT = 2,
        SCALE_BOTTOM_LEFT = 3,
        SCALE_BOTTOM_RIGHT = 4,
        SCALE_LEFT = 5,
        SCALE_TOP = 6,
        SCALE_RIGHT = 7,
        SCALE_BOTTOM = 8
    };
    Q_ENUM(ScalePressArea)

    // A drop hint without a dragged cell (0), or the target of a dragged or resized cell (1).
    enum WidgetMaskMode : int {
        MASK_UNIT = 0,
        MASK_WIDGET = 1
    };
    Q_ENUM(WidgetMaskMode)

    // The number of unit cells.
    static constexpr int MAX_WND_NUM = 64;

    explicit CAnimaWidgetLayoutMgr(QObject* parent = nullptr);
    // Deletes no cell.
    ~CAnimaWidgetLayoutMgr() override;

    // Takes the container, registers the cells, reads the layout files in order (a later layout
    // of a split type replaces an earlier one) and lays out the empty grid. False only for a null
    // container. A second call leaves the earlier container and deletes the manager's cells there.
    // The container then accepts drops, has the manager as event filter, and its layout is the
    // manager's: a layout it had is deleted.
    bool Init(QWidget* container, const QStringList& xmlFiles, QList<CGUIBaseWidget*> widgets);
    // Registers one host cell (a map cell becomes the map cell); it is shown when a layout places
    // it. A null cell is ignored. The cell is not reparented: the host makes it a child of the
    // container.
    void AddWidget(CGUIBaseWidget* widget);

    SplitType GetSplitType() const;
    // The window count of the layout held for `type`; 0 when there is none.
    int GetWndCountByType(SplitType type) const;
    // Stored for the host; the layout does not depend on it.
    void SetSpliteWindowType(WindowType type);
    // Whether the cells show their close control.
    void SetShutDownEnabled(bool on);
    void EnableWidgetTileNumberShow(bool on);
    // Whether drags from outside show drop hints.
    void EnableTranslucenceEffect(bool on);
    // `out` replaced by the split types the view kind offers.
    void GetSupportSplit(QVector<SplitType>& out, WindowType type) const;

    // Every shown cell but the map, by position index; one cell per index.
    QList<CGUIBaseWidget*> GetAllVisibleWidgets();
    // The shown host cells, in add order.
    QList<CGUIBaseWidget*> GetAllVisiablePlayWidgets();
    // The shown host cells, then the shown idle cells, each by position index.
    QList<CGUIBaseWidget*> GetAllVisiblePlaySilenceWidgets();
    // The shown cells but the map, plus one for the map in map mode when `withMap` is true.
    int GetVisiableWidgetCount(bool withMap);
    int GetVisiablePlayWidgetCount(bool withMap);
    // The units a host cell covers and the units of the grid (1 and 1 while it is maximised).
    // False for a cell that is not a registered host cell and while a layout change is under way.
    bool GetWidgetScale(CGUIBaseWidget* widget, int& cellUnits, int& allUnits);
    // Whether the host cell is shown in the grid.
    bool WidgetDisplayedInLayout(CGUIBaseWidget* widget) const;
    // The nearest shown host cell in `direction` from `widget`, by the centres of their current
    // geometries; the first shown host cell for a null `widget`; null when there is none.
    CGUIBaseWidget* GetWidget(CGUIBaseWidget* widget, Direction direction) const;
    // The same over every shown cell, for cells wholly beyond the edge of `widget`.
    CGUIBaseWidget* GetWidgetOnWall(CGUIBaseWidget* widget, Direction direction) const;

    // Reads one layout string into `config` as a custom layout (split type 200). False for a null
    // record and for a text that is empty, malformed or not a valid layout.
    bool GetSingleLayoutElementByXml(CLayoutElementConfig* config, const QString& xml);
    // The custom layout of the cells on screen; empty when there is nothing to write.
    QString GetXml() const;
    // Shows the part of the custom layout `xml` that the cells named by `ids` (and `index`, unless
    // it is 4294967295) span, renumbered from 0; `ids` and `index` are renumbered alike. The part
    // is shown with empty units.
    bool SetXmlWithRedundancyElimination(const QString& xml, QVector<int>& ids, unsigned int& index);

    // Takes the layout held for `type` and fills all its places with idle cells, without laying
    // out. False when there is none.
    bool SetXml(SplitType type);
    // Switches to the layout held for `type`: the shown host cells keep their order and take its
    // places from the first (the second in map mode), idle cells the rest, surplus host cells are
    // closed. Nothing when the table has no such layout.
    void SetPreSplit(SplitType type);
    // The same as SetPreSplit.
    void SetHotZoneSplit(SplitType type);
    // Shows the custom layout described by `xml` with empty units in its places. False when the
    // text is not a valid layout.
    bool SetXml(const QString& xml);
    // The unit size of the current grid and the space left over beside or below it.
    void GetUnitWidgetSize(int& unitWidth, int& unitHeight, int& spareWidth, int& spareHeight);

    // Shows one cell alone over the container, in the unit aspect. Nothing for a null cell.
    void ShowMaximized(CGUIBaseWidget* widget);
    // Leaves the maximised state; the grid shrinks to the cells still shown.
    void ShowNormal();
    // Whether a cell is maximised and `widget` is visible.
    bool Maximized(CGUIBaseWidget* widget) const;
    // Switches map mode on: the map cell takes the place its position index names, or a new grid
    // is built around it. False without a map cell; true when map mode is already on.
    bool OpenMapWidget();
    // Switches map mode off and lays the other cells out again. False without a map cell.
    bool CloseMapModel();
    // The map cell's position index in map mode, else -1.
    int GetMapWidgetIndex();
    // Closes every host and idle cell, and the map cell too when `closeMap` is true.
    void CloseAllPlayWnds(bool closeMap);

    // Shows the cells and one idle cell at each position index of `idleIndexes`: a cell takes the
    // place its position index names, the others take free places, and the grid grows (up to
    // 8 x 8 units) when there are not enough. Only registered cells and the map cell are taken.
    // `noAdaptiveSignal` true keeps back `SignalAddWidgetByAdaptive`, which otherwise reports the
    // cells left for free places. False when both lists are empty, in map mode without a map cell,
    // and when no cell found a place.
    bool AddWidgetToDisplay(QList<CGUIBaseWidget*> widgets, QList<int> idleIndexes, bool animate,
                            bool noAdaptiveSignal);
    bool AddWidgetToDisplay(CGUIBaseWidget* widget, bool animate);

    // Pointer interaction, drops and index-driven changes.
    QPointer<CGUIBaseWidget> GetSelectedWidget() const;
    // Selects `widget` and clears the earlier selection; a null cell changes nothing.
    void SetSelectedWidget(CGUIBaseWidget* widget);
    // The first shown cell whose geometry holds `pos`, else the map cell when it holds it.
    CGUIBaseWidget* GetWidgetByPosForCtrlWall(QPoint pos);
    void SetEnableWidgetDrag(bool enable);
    bool GetIsOpenTrackingMode() const;
    // Empties the list of shown host cells and nothing else.
    void ClearForVisualTracking();
    void SetContainerEnabledDrops(bool on);
    // Pixels between units; takes effect at the next layout.
    void SetLayoutSpacer(int spacing);
    // The unit aspect, width to height; lays out again at once.
    bool SetScale(int width, int height);
    void ScaleWidgetByUnitPos(int index, int columns, int rows, int area, bool map);
    void SwitchWidgetsByIndex(int from, int to);
    void SwitchWidgetToInter(int index, int column, int row);
    // The shown cell, or the map cell, with that position index; null when none.
    CGUIBaseWidget* GetWidgetByIndex(int index) const;
    // Fills a grid of `rows` x `columns` units with the cells, each taking the place its position
    // index names or else the next free unit. An empty list changes nothing.
    void AddWidgetDisplayByAdaptive(QList<CGUIBaseWidget*> widgets, int rows, int columns);
    // Up to `count` registered host cells that are not shown, in add order, their places reset.
    QList<CGUIBaseWidget*> GetIdleWidgetByWndCount(int count);
    bool AddWidgetToDisplayByPos(CGUIBaseWidget* widget, QPoint pos, bool animate);
    void AddWidgetDisplayByUnitPos(CGUIBaseWidget* widget, int column, int row);

Q_SIGNALS:
    // A slot may delete the manager or its container: each signal comes once the operation or event
    // that raised it has been handled, in the order raised; those of a container resize and of a
    // deleted cell come once the event loop is back.

    // After ShowMaximized.
    void SignalShowMaximized();
    // After a relayout that ended the maximised state, and once more from ShowNormal.
    void SignalShowNormal();
    // A drop from outside: the event, the host cell that should show it (or null), the position.
    void SignalDropEvent(QDropEvent* event, CGUIBaseWidget* widget, QPoint pos);
    // After every relayout.
    void SignalWidgetLayoutChanged();
    // Once per pointer gesture on a cell.
    void SignalWidgetPressed();
    // After a layout change has started its moves (it does not wait for them to end).
    void SignalAnimationEnd();
    // After every relayout; true when no cell is shown.
    void SignalSetBackgroundVisible(bool empty);
    // When a relayout turns a standard layout into a custom one: (200, "").
    void SignalChangeSplitType(int splitType, QString xml);
    void SignalWidgetSwitched(int from, int to);
    void SignalWidgetSwitchToInter(int index, int column, int row);
    void SignalWidgetScaled(int index, int columns, int rows, int area, bool map);
    void SignalWidgetAddByPos(int column, int row);
    // An idle cell was closed; its position index.
    void SignalSilenceWidgetClosed(int index);
    // Cells were left for free places: their number and the grid chosen for them.
    void SignalAddWidgetByAdaptive(int count, int rows, int columns);
    // A cell was selected by a press.
    void SignalWidgetSelected();

protected:
    // The gestures on cells, drops from outside, guide lines and container resizes; consumes an
    // event only when a slot deleted the manager or the container while it was handled.
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnWidgetSelected();
    void OnEdgeWidgetDropEvent(QDropEvent* event, QPoint pos);
    void OnEdgeWidgetDragEnterEvent();
    void OnEdgeWidgetDragMoveEvent();
    void OnEdgeWidgetDragLeaveEvent();
    void OnInternalWidgetDropEvent(QDropEvent* event, QPoint pos);
    void OnInternalWidgetDragEnterEvent();
    void OnInternalWidgetDragLeaveEvent();
    void OnDisplayWidgetDropEvent(QDropEvent* event, QPoint pos);
    void OnDisplayWidgetDragEnterEvent();
    void OnDisplayWidgetDragLeaveEvent();

private:
    static constexpr int MAX_ROW_NUM = 8;
    static constexpr int MAX_COLUMN_NUM = 8;

    // Set-up, cell lists and accessors.
    bool ResetWidgets(QList<CGUIBaseWidget*> widgets);
    void Clear();
    bool CheckWidgetValid(CGUIBaseWidget* widget) const;
    CGUIBaseWidget* GetWidget(int index) const;
    CGUIBaseWidget* GetWidgetContainsPos(QPoint pos);
    void GetWidgetPos(CGUIBaseWidget* widget, QRect& rect);
    // The rectangle of the cell's place in the grid, whether or not it is maximised.
    void GetGridRect(const CGUIBaseWidget* widget, QRect& rect);
    void GetWidgetPosReal(CGUIBaseWidget* widget, QRectF& rect);
    bool CheckIndexInWidget(int row, int column, CGUIBaseWidget* widget);
    bool CheckMapWidget() const;
    bool ReplaceWidgetInList(CGUIBaseWidget* widget, QList<CGUIBaseWidget*>& list, bool keepInList);
    void SetWidgetLayoutElement(CGUIBaseWidget* widget, int index, int row, int column, int rowSpan,
                                int columnSpan);
    void SortWidgetList(QList<CGUIBaseWidget*>& list, Qt::SortOrder order);
    void QuickSort(QList<CGUIBaseWidget*>& list, int low, int high);
    int PartSort(QList<CGUIBaseWidget*>& list, int low, int high);
    bool CompareLayout(const QString& xml, SplitType type);
    bool IsLayoutOf(SplitType type);
    void GetRectsOfWidgets(const QList<CGUIBaseWidget*>& list, QMap<int, QRect>& rects);
    QRect GetUnitedRect(const QMap<int, QRect>& rects);
    QPair<int, int> GetSizeOfUnitedWidgets(const QList<CGUIBaseWidget*>& list);
    void MoveUnitedWidgetsToOrigin(QList<CGUIBaseWidget*>& list);
    void MoveUnitedWidgets(QList<CGUIBaseWidget*>& list, int columnOffset, int rowOffset);

    // Layout configuration and XML.
    void LayoutConfigMapping(CLayoutElementConfig* config, const QList<CGUIBaseWidget*>& widgets,
                             QList<CGUIBaseWidget*>& target);
    bool Load(const QString& path);

    // Layout switching and relayout.
    bool ReLayout(bool animate);
    // Position indexes and tile numbers from the places, in row-major order of the top-left units.
    void NumberPositions();
    void SetLayoutWidgetShow();
    void FillLayoutWithIdle(int rows, int columns, bool mapMode);
    QList<CGUIBaseWidget*> GetIdelSilenceWidgetByWndCount(int count);
    void ReleaseSilenceWidget(CGUIBaseWidget* widget);
    void ReleaseSilenceWidgets(QList<CGUIBaseWidget*> widgets);
    void InsertItem(QGridLayout* grid, CGUIBaseWidget* widget, int row, int column, int rowSpan,
                    int columnSpan, bool animate, Qt::Alignment alignment);
    // A place of a cell in the container's grid, in grid rows and columns.
    struct GridPlace
    {
        CGUIBaseWidget* widget;
        int row;
        int column;
        int rowSpan;
        int columnSpan;
    };
    void PlaceItem(QGridLayout* grid, CGUIBaseWidget* widget, int row, int column, int rowSpan, int columnSpan,
                   Qt::Alignment alignment);
    bool HoldsPlaces(QGridLayout* grid, const QVector<GridPlace>& places);
    void ClearLayoutItems();
    // Takes the animated items out of the container's layout, replaces the layout with an empty
    // grid and hides the edge strips unless the new grid places them.
    QGridLayout* NewContainerGrid(bool placesStrips);
    // The end of every change of the layout lists: shows the cells of the lists and lays out.
    void FinishLayoutChange(bool animate);
    void SetContainerAcceptDrop(bool on);
    void GetUnitWidgetSize(int rows, int columns, int& unitWidth, int& unitHeight, int& spareWidth,
                           int& spareHeight);
    void GetTopLeftPos(QPoint& point);
    void GetUnitWidgetSizeReal(float& unitWidth, float& unitHeight, float& spareWidth, float& spareHeight);

    // Maximise and map mode.
    bool RelayoutShowMax(bool animate);
    bool InsertMapLayout();
    bool IsMapRect(const QRect& rect);

    // Adding cells.
    bool AddLayout(QList<CGUIBaseWidget*> widgets, bool noAdaptiveSignal);
    bool GetSuitLayoutByAddtion(int addCount, int rows, int columns, int& newRows, int& newColumns);
    bool GetSuitLayout(int count, int rows, int columns, int& newRows, int& newColumns);

    // Pointer interaction.
    void PaintLine();

    // Drop and swap.
    bool SwitchDisplay(CGUIBaseWidget* widget, QPoint point);
    void SwitchLayout(CGUIBaseWidget* widget, QPoint anchor);
    void GetReleaseRect(CGUIBaseWidget* widget, QPoint anchor, QRect& rect);
    void GetUnitReleaseRectByPos(QPoint pos, QRect& rect);
    CGUIBaseWidget* GetWidgetByPos(QPoint pos);

    // Span resizing.
    void ScaleWidget(CGUIBaseWidget* widget, QPoint pos, ScalePressArea area);
    void GetScaleRect(CGUIBaseWidget* widget, QPoint pos, ScalePressArea area, QRect& rect);
    void ScaleLayout(CGUIBaseWidget* widget, QPoint pos, ScalePressArea area);

    // Index-driven operations.
    CGUIBaseWidget* GetWidgetByIndexInList(const QList<CGUIBaseWidget*>& list, int index) const;
    bool DeleteDisplay(CGUIBaseWidget* widget);
    bool DeleteLayout(CGUIBaseWidget* widget);

    // Drop hints.
    void AddMaskWidget(CGUIBaseWidget* widget, QRect& rect, WidgetMaskMode mode);
    void ClearMask();

    // Placing a cell at a point.
    bool IsAbleToInsertWidgetAtPoint(CGUIBaseWidget* widget, QPoint pos);
    void AddLayoutByPos(CGUIBaseWidget* widget, QPoint pos);
    bool GetFreeUnitAtPoint(CGUIBaseWidget* widget, QPoint pos, int& row, int& column);

    // The container's pointer and drag events (eventFilter).
    void HandleContainerEvent(QEvent* event);
    void HandleMousePress(QMouseEvent* event);
    void HandleMouseMove(QMouseEvent* event);
    void HandleMouseRelease(QMouseEvent* event);
    void HandleDragEnter(QDragEnterEvent* event);
    void HandleDragMove();
    void HandleDragLeave();
    void HandleDrop(QDropEvent* event);
    void EmitDropEvent(QDropEvent* event, CGUIBaseWidget* widget, QPoint pos);
    // Ends a gesture whose release never came: the cell goes back, picture and hints go.
    void CancelGesture();
    // Watching the application for the Escape key and deactivation while a gesture runs.
    void WatchGestureEnd();
    void EndGestureWatch();
    // The corner of the dragged rectangle that snaps: top-left, top-right when right to left.
    QPoint DragAnchor() const;
    QPoint CursorInContainer() const;
    void ShowDisplayedCells();
    // Empties both picture maps and hides the overlay.
    void ClearHint();
    void ShowUnitHintAt(QPoint pos);
    // The hint for a unit rectangle of a drag from outside.
    void BuildUnitHint(QRect rect);
    void ForgetHintOnLeave(CGUIBaseWidget* cell);
    void SetGuideLines(bool on);
    void PutPictureInOverlay(CGUIBaseWidget* cell, bool cached);
    void ShowOverlay(CGUIBaseWidget* widget, bool accepted);
    QPixmap GetHintPixmap(CGUIBaseWidget* cell, QMap<CGUIBaseWidget*, QPixmap>& cache);
    // Validity back on, cells shown, relayout with animation, SignalAnimationEnd().
    void FinishLayoutChange();
    // The target of a dragged cell and the unit offsets (column, row) of the anchor from the
    // occupied area's origin.
    void GetReleaseUnits(QPoint anchor, QRect& rect, int& column, int& row);
    // The unit-snapped target of a resize and its counts; false when a used count is negative.
    bool GetScaledRect(QPoint pos, ScalePressArea area, QRect& rect, int& columns, int& rows);
    void PlaceInMaximized(CGUIBaseWidget* widget);
    void JoinAsShown(CGUIBaseWidget* widget);
    // The displayed host cells, the displayed idle cells, and the map cell in map mode.
    QList<CGUIBaseWidget*> GetCandidates() const;
    QRect GetOccupiedRect();
    QPoint GetOccupiedOrigin();
    bool IsRightToLeft() const;
    // False while a unit would be smaller than a pixel.
    bool GetUnitSize(int& unitWidth, int& unitHeight);
    void GetUnitCountOf(const QRect& rect, int& rows, int& columns);
    // Rewrites the places of `widgets` from their rectangles `after` (keyed by list position),
    // relative to their union, fills the empty units and takes the union's size as the grid;
    // from `before` instead when `after` would pass the largest grid.
    void ApplyPlaces(const QList<CGUIBaseWidget*>& widgets, const QMap<int, QRect>& before,
                     QMap<int, QRect> after);

    // Shared by AddLayout and AddWidgetDisplayByAdaptive: cells take the places their position
    // indexes name and leave `widgets`; then the rest fill the free units of a grid.
    void ReplaceByIndex(QList<CGUIBaseWidget*>& widgets);
    void PlaceInGrid(const QList<CGUIBaseWidget*>& widgets, int rows, int columns);
    // The candidate (columns, rows) whose units come out largest; false for none.
    bool ChooseLargestUnitGrid(const QVector<QPoint>& candidates, int& rows, int& columns);
    // Whether the manager holds the cell as what its kind says (host, idle, map cell).
    bool IsHeldAsItsKind(CGUIBaseWidget* widget) const;

    // Lifetimes of what the manager does not own.
    void WatchCell(CGUIBaseWidget* widget, bool isMap);
    void OnCellDestroyed(CGUIBaseWidget* widget, QObject* object, bool isMap);
    void OnContainerDestroyed();
    // Leaves the container of an earlier Init: its filter, layout and the manager's cells there.
    void ReleaseContainer();

    // A slot may delete the manager or its container: the signals an operation raises wait until it
    // has ended (AnimaWidgetLayoutMgr_p.h), and those of a container resize or a cell's destruction,
    // which Qt goes on with afterwards, until the event loop is back.
    template<typename Operation>
    auto Hold(Operation operation);
    void Emit(std::function<void()> emitSignal);

    QMap<int, CGUIBaseWidget*> m_mapWidgets;
    QMap<int, CGUIBaseWidget*> m_mapSilenceWidgets;
    QMap<int, CGUIBaseWidget*> m_mapInternalWidgets;
    QList<CGUIBaseWidget*> m_listInternalWidgets;
    QList<CGUIBaseWidget*> m_listSilenceWidgets;
    QList<CGUIBaseWidget*> m_listPlayWidgets;
    QList<CGUIBaseWidget*> m_listDisplayWidgets;
    QList<CGUIBaseWidget*> m_listAllWidgets;
    QWidget* m_pContainer = nullptr;
    bool m_bMaximized = false;
    QPointer<CGUIBaseWidget> m_pMapWidget;
    int m_nScaleWidth = 16;
    int m_nScaleHeight = 9;
    int m_nSpacing = 1;
    QMap<int, CGUIBaseWidget*> m_mapEdgeWidgets;
    bool m_bPaintGuideLines = false;
    QPoint m_ptPress;
    QPoint m_ptGrabOffset;
    QPoint m_ptMove;
    QPoint m_ptRelease;
    QRect m_rectPressWidget;
    QRect m_rectDrag;
    CGUIBaseWidget* m_pPressWidget = nullptr;
    bool m_bDragging = false;
    bool m_bScaling = false;
    bool m_bInnerPress = false;
    bool m_bBorderPress = false;
    int m_nRows = 0;
    int m_nColumns = 0;
    ScalePressArea m_ePressArea = SCALE_NONE;
    bool m_bMapMode = false;
    CMaskWidget* m_pMaskWidget = nullptr;
    CMaskWidget* m_pDragLabel = nullptr;
    CLayoutConfigTable* m_pConfigTable = nullptr;
    CLayoutElementConfig* m_pCustomConfig = nullptr;
    bool m_bLayoutValid = false;
    bool m_bPressSignalled = false;
    bool m_bDragPixmapShown = false;
    QMap<CGUIBaseWidget*, QPixmap> m_mapMaskPixmaps;
    QMap<CGUIBaseWidget*, QPixmap> m_mapOverlappedPixmaps;
    QMap<int, CMaskWidget*> m_mapMaskLabels;
    QRect m_rectLastMask;
    CGUIBaseWidget* m_pMaxWidget = nullptr;
    bool m_bTranslucence = true;
    bool m_bShowTileNumber = false;
    bool m_bCloseButtonsEnabled = true;
    bool m_bEnableDrag = true;
    WindowType m_eWindowType = struViewWindowType::WINDOW_LIVE_VIEW;
    SplitType m_eSplitType = struSplitTypeData::SPLIT_CUSTOM;
    QPointer<CGUIBaseWidget> m_pSelectedWidget;
    CBaseItemAnimDirector* m_pAnimDirector = nullptr;
    // Present while a gesture runs (WatchGestureEnd).
    QObject* m_pGestureGuard = nullptr;
    const std::unique_ptr<CPendingEmits> m_pPendingEmits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMAWIDGETLAYOUTMGR_H
