// Relayout: switching layouts, maximising, map mode, filling the grid and the unit sizes.

#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "WidgetLayout/AnimLayoutItem.h"
#include "WidgetLayout/AnimaWidgetLayoutMgr_p.h"
#include "WidgetLayout/BaseItemAnimDirector.h"
#include "WidgetLayout/GeometryAnimator.h"
#include "WidgetLayout/LayoutConfigTable.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"
#include "WidgetLayout/MaskWidget.h"
#include "WidgetLayout/SplitTypeTables_p.h"

#include <QtCore/QVariant>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace TalvoGUIToolkit {

using namespace AnimaLayout;

namespace {

// Map mode keeps at most this many cells beside the map.
constexpr int kMaxCellsBesideMap = 16;
// Grids of 2 to 4 cells beside the map put them down the last column; up to 13 down the last
// column and along the last row; up to 16 around a 3 x 3 map in a 5 x 5 grid.
constexpr int kMapColumnLayoutMax = 4;
// The three limits are tried in order by InsertMapLayout, so they must keep rising: 4, then 13,
// then kMaxCellsBesideMap.
constexpr int kMapFrameLayoutMax = 13;
constexpr int kMapLargeGrid = 5;
constexpr int kMapLargeSpan = 3;

// The cells that move through an animated layout item.
bool IsAnimatedKind(WidgetType kind)
{
    return kind == WIDGET_TYPE_PLAY || kind == WIDGET_TYPE_MAP || kind == WIDGET_TYPE_OTHER
           || kind == WIDGET_TYPE_SILENCE;
}

// The id is left as it was, because a place and a position index are set separately:
// NumberPositions works out the positions once the places are final.
void SetUnitPlace(CGUIBaseWidget* widget, int row, int column)
{
    widget->m_layoutElement.row = row;
    widget->m_layoutElement.column = column;
    widget->m_layoutElement.rowSpan = 1;
    widget->m_layoutElement.columnSpan = 1;
}

bool AnyCovers(const QList<CGUIBaseWidget*>& list, int row, int column)
{
    return std::any_of(list.cbegin(), list.cend(),
                       [row, column](const CGUIBaseWidget* w) { return w && Covers(w, row, column); });
}

// Returns the cell itself where AnyCovers answers yes or no, so that PlaceInGrid can hand that
// cell's place to a new one. Null entries are skipped in both.
CGUIBaseWidget* FirstCovering(const QList<CGUIBaseWidget*>& list, int row, int column)
{
    for (CGUIBaseWidget* widget : list) {
        if (widget && Covers(widget, row, column))
            return widget;
    }
    return nullptr;
}

void ShowOrCollapse(QWidget* widget, bool show, const QWidget* container)
{
    if (show)
        widget->show();
    else
        Collapse(widget, container);
}

// The unit width the relayout gives a grid of rows x columns in a container of width x height.
int CandidateUnitWidth(int rows, int columns, int width, int height, int spacing, int aspectWidth,
                       int aspectHeight)
{
    // The width the units get if they fill the container from side to side; the gaps lie between
    // columns, so there is one fewer than there are columns.
    const int unitWidth = (width - spacing * (columns - 1)) / columns;
    // A negative rest means units of full width are too tall, so the height decides instead. With
    // 2 x 2 units of aspect 4:3 in 800 x 480 and no spacing, 400 wide would need 2 x 300 = 600
    // high; the rows get 240 each and the width becomes 320.
    if (height - spacing * (rows - 1) - rows * ScaledLength(unitWidth, aspectHeight, aspectWidth) < 0)
        return int(ScaledLength((height - spacing * (rows - 1)) / rows, aspectWidth, aspectHeight));
    return unitWidth;
}

// Counts a relayout under way in the container's kRelayoutDepthProperty while it lives.
class RelayoutUnderWay
{
public:
    // Built on the stack at the start of a relayout, so each way out of that function takes the
    // count back. A count rather than a flag lets one relayout run inside another without ending
    // the outer one early.
    explicit RelayoutUnderWay(QWidget* container)
        : m_pContainer(container)
    {
        Add(1);
    }
    ~RelayoutUnderWay() { Add(-1); }

private:
    void Add(int step)
    {
        // A container on which the property was never set is left without it.
        // CellGrid::setGeometry reads an invalid value as "do not hold back", so creating the
        // property here would change how that container behaves.
        const QVariant depth = m_pContainer ? m_pContainer->property(kRelayoutDepthProperty) : QVariant();
        if (depth.isValid())
            m_pContainer->setProperty(kRelayoutDepthProperty, depth.toInt() + step);
    }

    // Guarded, since the container may be destroyed while the relayout runs; the destructor then
    // finds null and counts nothing.
    const QPointer<QWidget> m_pContainer;
};

// Division rounded up for a value of 0 or more and a positive divisor: 7 cells in rows of 3 give
// (7 + 2) / 3 = 3 rows.
int CeilDiv(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

// The manager's grid. A container resize reaches the grid (QLayout::widgetEvent) before the
// manager's event filter, whose relayout replaces the grid with one for the new size: while the
// manager lives and no relayout is under way, a grid built for another size leaves the cells where
// they are instead of moving them once more on the way.
class CellGrid : public QGridLayout
{
public:
    // Passing the container to QGridLayout installs the grid on it at once. Qt refuses a second
    // layout on a widget, so the old one has to be deleted before this runs.
    CellGrid(QWidget* container, const CAnimaWidgetLayoutMgr* manager)
        : QGridLayout(container)
        , m_builtFor(container->size())
        , m_pManager(manager)
    {
    }

    // The grid laid out again for the container's present size.
    void Refit() { m_builtFor = parentWidget() ? parentWidget()->size() : QSize(); }

    // What the relayout that built the grid placed: rows, columns and where the edge strips went.
    QVector<int> shape;

    // Returning early leaves the items at their old rectangles until the manager's relayout calls
    // Refit or builds another grid. Whoever changes the container's size must therefore be
    // followed by a relayout, or the cells stay where they were.
    void setGeometry(const QRect& rect) override
    {
        const QWidget* container = parentWidget();
        if (m_pManager && container && container->size() != m_builtFor) {
            // A depth above 0 means the call comes from inside a relayout, which needs the
            // geometry applied even though the size differs.
            const QVariant depth = container->property(kRelayoutDepthProperty);
            if (depth.isValid() && depth.toInt() == 0)
                return;
        }
        QGridLayout::setGeometry(rect);
    }

private:
    // The container size the stretch factors were computed for; Refit moves it on when ReLayout
    // keeps the grid.
    QSize m_builtFor;
    // Becomes null when the manager goes, and from then on the grid behaves as a plain
    // QGridLayout, because no relayout will follow to correct it.
    const QPointer<const CAnimaWidgetLayoutMgr> m_pManager;
};

} // namespace

// Switches to a layout of the configuration table. The layout is loaded first, then the cells are
// cut down to its number of places, numbered and swapped in for idle cells, and the result is
// shown and laid out with animation. If SetXml refuses the type, the current split type stays.
void CAnimaWidgetLayoutMgr::SetPreSplit(SplitType type)
{
    Hold([&] {
        if (!SetXml(type))
            return;
        m_eSplitType = type;
        // Read after SetXml has accepted the type. A layout without places has nowhere to put a
        // cell, so the play windows are closed and no relayout is made here.
        const int places = m_pConfigTable->GetConfig(type)->Size();
        if (places == 0) {
            CloseAllPlayWnds(m_bMapMode);
            return;
        }

        // Sorted before the cut, so the cells dropped are those that come last in the order.
        SortWidgetList(m_listPlayWidgets, Qt::AscendingOrder);
        CGUIBaseWidget* map = m_bMapMode ? m_pMapWidget.data() : nullptr;
        const int mapPlaces = map ? 1 : 0;
        // The map uses one of the places. With 4 places, map mode on and 5 hosts, 3 hosts stay:
        // indexes 4 and 3 are closed, the map gets id 0 and the hosts 1 to 3.
        const int hostPlaces = qMax(0, places - mapPlaces);
        for (int i = m_listPlayWidgets.size() - 1; i >= hostPlaces; --i) {
            // Taken off the list before it is closed, so the list holds just the cells that stay
            // while closing runs. Going from the back keeps the remaining indexes valid.
            CGUIBaseWidget* surplus = m_listPlayWidgets.takeAt(i);
            CloseAndReset(surplus);
        }

        int next = 0;
        if (map) {
            map->m_layoutElement.id = next++;
            ReplaceWidgetInList(map, m_listSilenceWidgets, false);
        }
        for (CGUIBaseWidget* host : qAsConst(m_listPlayWidgets)) {
            // The id is set before the swap with an idle cell, and the order of the sorted list
            // decides which place the host gets.
            host->m_layoutElement.id = next++;
            ReplaceWidgetInList(host, m_listSilenceWidgets, false);
        }
        // The map is left out of the display list; ReLayout and NumberPositions add it separately
        // when map mode is on.
        m_listDisplayWidgets = m_listPlayWidgets + m_listSilenceWidgets;

        if (type == struSplitTypeData::SPLIT_HOT_ZONE) {
            for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets))
                widget->SetAllowDragDropEnabled(false);
        }
        // Visibility is settled before the relayout, which builds its grid from the same lists.
        SetLayoutWidgetShow();
        ReLayout(true);
    });
}

void CAnimaWidgetLayoutMgr::SetHotZoneSplit(SplitType type)
{
    SetPreSplit(type);
}

// The cells keep their places in m_layoutElement while one is maximised, which is what lets
// ShowNormal rebuild the former layout.
void CAnimaWidgetLayoutMgr::ShowMaximized(CGUIBaseWidget* widget)
{
    Hold([&] {
        // Only cells whose deletion the manager hears of may be remembered as the maximised one.
        if (!widget
            || !(CheckWidgetValid(widget) || widget == m_pMapWidget || m_mapSilenceWidgets.key(widget, -1) >= 0))
            return;
        // Set before RelayoutShowMax, which reads the member to know which cell to keep and place.
        m_pMaxWidget = widget;
        widget->raise();
        RelayoutShowMax(false);
        m_bMaximized = true;
        Emit([this] { Q_EMIT SignalShowMaximized(); });
        // The strips and the mask take no drops while one cell fills the container; ShowNormal
        // turns them on again.
        for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
            edge->setAcceptDrops(false);
        if (m_pMaskWidget)
            m_pMaskWidget->setAcceptDrops(false);
    });
}

// Leaves the maximised state. Units outside the area the remaining cells cover are dropped first,
// and then the ordinary grid is laid out without animation.
void CAnimaWidgetLayoutMgr::ShowNormal()
{
    Hold([&] {
        QList<CGUIBaseWidget*> shown = m_listPlayWidgets + m_listSilenceWidgets;
        if (m_bMapMode && m_pMapWidget)
            shown.append(m_pMapWidget.data());
        // The bounds start inside out, so the first cell sets them. With no cell shown they stay
        // that way, and a unit in row 0 or below meets e.row >= maxRowEnd and is dropped.
        int minRow = MAX_ROW_NUM;
        int minColumn = MAX_COLUMN_NUM;
        int maxRowEnd = 0;
        int maxColumnEnd = 0;
        for (const CGUIBaseWidget* widget : qAsConst(shown)) {
            const struLayoutElementData& e = widget->m_layoutElement;
            minRow = qMin(minRow, e.row);
            minColumn = qMin(minColumn, e.column);
            maxRowEnd = qMax(maxRowEnd, e.row + e.rowSpan);
            maxColumnEnd = qMax(maxColumnEnd, e.column + e.columnSpan);
        }

        bool removed = false;
        // A copy, because the loop takes units out of the member list.
        const QList<CGUIBaseWidget*> units = m_listInternalWidgets;
        for (CGUIBaseWidget* unit : units) {
            const struLayoutElementData& e = unit->m_layoutElement;
            // Keeps the units within the bounding box of the shown cells. In a 3 x 3 grid with
            // cells in rows 0 to 1 and columns 1 to 2, the box ends before row 2 and column 3, so
            // the units of column 0 and row 2 go.
            if (e.column < minColumn || e.row < minRow || e.row >= maxRowEnd || e.column >= maxColumnEnd) {
                unit->hide();
                m_listDisplayWidgets.removeAll(unit);
                m_listInternalWidgets.removeAll(unit);
                removed = true;
            }
        }
        if (removed) {
            // The host removed cells while one was maximised: the grid shrinks to what is left.
            QList<CGUIBaseWidget*> moved = shown + m_listInternalWidgets;
            for (CGUIBaseWidget* widget : qAsConst(moved))
                widget->show();
            if (shown.isEmpty()) {
                m_nRows = 0;
                m_nColumns = 0;
            } else {
                // Moves the box to the top left corner, then shrinks the grid to it. In the same
                // example the shift is one column to the left and the grid becomes min(3, 2 - 0)
                // by min(3, 3 - 1), so 2 x 2.
                MoveUnitedWidgets(moved, -minColumn, -minRow);
                m_nRows = qMin(m_nRows, maxRowEnd - minRow);
                m_nColumns = qMin(m_nColumns, maxColumnEnd - minColumn);
            }
        }

        // Also brings back the cells RelayoutShowMax hid, since PlaceItem shows what it places.
        ReLayout(false);
        m_bMaximized = false;
        if (m_pMaxWidget) {
            // A cell maximised from outside the layout goes back where it came from.
            if (m_listDisplayWidgets.contains(m_pMaxWidget) || (m_bMapMode && m_pMaxWidget == m_pMapWidget))
                m_pMaxWidget->raise();
            else
                Collapse(m_pMaxWidget, m_pContainer);
        }
        Emit([this] { Q_EMIT SignalShowNormal(); });
        for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
            edge->setAcceptDrops(true);
        if (m_pMaskWidget)
            m_pMaskWidget->setAcceptDrops(true);
    });
}

// Visibility is used in place of a comparison with m_pMaxWidget: RelayoutShowMax hides the other
// cells of the layout, so a cell still visible while the flag is set is taken for the maximised
// one.
bool CAnimaWidgetLayoutMgr::Maximized(CGUIBaseWidget* widget) const
{
    return m_bMaximized && widget && widget->isVisible();
}

// The last step of a layout change: the lists and places must be final by now, because visibility,
// grid and position numbers are all derived from them here.
void CAnimaWidgetLayoutMgr::FinishLayoutChange()
{
    m_bLayoutValid = true;
    SetLayoutWidgetShow();
    m_bPressSignalled = false;
    ReLayout(true);
    Emit([this] { Q_EMIT SignalAnimationEnd(); });
}

// Parses the XML into a scratch configuration and compares it with the table's. The order of the
// elements does not matter: the sizes must agree and each parsed element must be found in the
// table's layout.
bool CAnimaWidgetLayoutMgr::CompareLayout(const QString& xml, SplitType type)
{
    // Created on first use and kept for later calls, each of which parses into the same object.
    if (!m_pCustomConfig)
        m_pCustomConfig = new CLayoutElementConfig;
    if (!GetSingleLayoutElementByXml(m_pCustomConfig, xml))
        return false;
    const CLayoutElementConfig* config = m_pConfigTable ? m_pConfigTable->GetConfig(type) : nullptr;
    if (!config || config->Size() != m_pCustomConfig->Size())
        return false;
    const QVector<struLayoutElementData>& parsed = *m_pCustomConfig->GetElementItems();
    return std::all_of(parsed.cbegin(), parsed.cend(),
                       [config](const struLayoutElementData& e) { return config->Contains(e); });
}

// CompareLayout(GetXml(), type) without the XML round trip while the places are well formed (every
// cell placed inside a grid of at most 8 x 8 with its own id 0 to n - 1); other places take the round
// trip, so the reader refuses and reports them as before.
bool CAnimaWidgetLayoutMgr::IsLayoutOf(SplitType type)
{
    QList<CGUIBaseWidget*> cells = m_listDisplayWidgets;
    // A null map pointer may go in here on purpose: the loop below then finds the places not well
    // formed and takes the XML way.
    if (m_bMapMode)
        cells.append(m_pMapWidget.data());
    bool wellFormed = !cells.isEmpty() && m_nRows >= 1 && m_nRows <= LayoutXml::kMaxRows && m_nColumns >= 1
                      && m_nColumns <= LayoutXml::kMaxColumns;
    QVector<bool> idTaken(cells.size(), false);
    for (int i = 0; wellFormed && i < cells.size(); ++i) {
        const CGUIBaseWidget* cell = cells.at(i);
        if (!cell) {
            wellFormed = false;
            break;
        }
        const struLayoutElementData& e = cell->m_layoutElement;
        // The spans are compared with the room left, m_nRows - e.row, so a huge span cannot
        // overflow a sum: in 3 rows, a cell at row 2 with span 2 fails as 2 > 1. The id range is
        // tested before idTaken is indexed with it.
        wellFormed = e.row >= 0 && e.column >= 0 && e.rowSpan >= 1 && e.columnSpan >= 1
                     && e.rowSpan <= m_nRows - e.row && e.columnSpan <= m_nColumns - e.column && e.id >= 0
                     && e.id < cells.size() && !idTaken.at(e.id);
        if (wellFormed)
            idTaken[e.id] = true;
    }
    if (!wellFormed)
        return CompareLayout(GetXml(), type);
    CLayoutElementConfig* config = m_pConfigTable ? m_pConfigTable->GetConfig(type) : nullptr;
    // Equal sizes are also what the lookup by id below relies on, since it has as many slots as
    // there are cells.
    if (!config || config->Size() != cells.size())
        return false;
    // The table's layouts have ids 0 to n - 1 as well, so each cell has one element to match; a
    // layout added otherwise with an id twice is searched whole.
    QVector<const struLayoutElementData*> byId(cells.size(), nullptr);
    for (const struLayoutElementData& element : qAsConst(*config->GetElementItems())) {
        // An id out of range or seen before would leave some slot null, so the cells are looked up
        // one by one with Contains instead.
        if (element.id < 0 || element.id >= byId.size() || byId.at(element.id)) {
            return std::all_of(cells.cbegin(), cells.cend(), [config](const CGUIBaseWidget* cell) {
                return config->Contains(cell->m_layoutElement);
            });
        }
        byId[element.id] = &element;
    }
    // Reached when n elements have filled n slots with distinct ids, so no slot is null, and the
    // cells' ids were checked to lie in the same range.
    return std::all_of(cells.cbegin(), cells.cend(), [&byId](const CGUIBaseWidget* cell) {
        const struLayoutElementData& e = cell->m_layoutElement;
        const struLayoutElementData* element = byId.at(e.id);
        return element->row == e.row && element->column == e.column && element->rowSpan == e.rowSpan
               && element->columnSpan == e.columnSpan;
    });
}

// Pairs the cells with the configuration's elements by index and fills the target with the pairs.
// The grid size comes from the whole configuration, so with fewer cells than elements the
// remaining places stay empty and the proportions hold.
void CAnimaWidgetLayoutMgr::LayoutConfigMapping(CLayoutElementConfig* config, const QList<CGUIBaseWidget*>& widgets,
                                                QList<CGUIBaseWidget*>& target)
{
    if (!config)
        return;
    const int rows = LayoutXml::GetLayoutRowCount(*config);
    const int columns = LayoutXml::GetLayoutColumnCount(*config);
    // `widgets` may be a copy of one of these lists; it is read after they are emptied.
    const QList<CGUIBaseWidget*> cells = widgets;
    m_listInternalWidgets.clear();
    m_listSilenceWidgets.clear();
    target.clear();
    // Cells beyond the last element are left out of the target and of the display list; their own
    // places are not touched.
    const int count = qMin(config->Size(), cells.size());
    for (int i = 0; i < count; ++i) {
        const struLayoutElementData* element = config->GetElementItem(static_cast<unsigned int>(i));
        CGUIBaseWidget* cell = cells.at(i);
        if (!element || !cell)
            continue;
        SetWidgetLayoutElement(cell, element->id, element->row, element->column, element->rowSpan,
                               element->columnSpan);
        target.append(cell);
    }
    m_nRows = rows;
    m_nColumns = columns;
    m_listDisplayWidgets = target;
}

// Lays the current lists out in the container: records where the cells are, works out the places,
// reuses or rebuilds the grid, sets the stretches, places the items, numbers the positions and
// then reports. It relies on m_nRows, m_nColumns and the cells' m_layoutElement being final.
// Without a container there is nothing to do, and that counts as success.
bool CAnimaWidgetLayoutMgr::ReLayout(bool animate)
{
    if (!m_pContainer)
        return true;
    // Held until the function returns, so that the grid accepts geometry while its cells are being
    // shown and placed.
    const RelayoutUnderWay underWay(m_pContainer);

    int uw = 0;
    int uh = 0;
    int ew = 0;
    int eh = 0;
    GetUnitWidgetSize(uw, uh, ew, eh);

    // The moves of the new layout start where the cells are now.
    QVector<QPair<QWidget*, QRect>> from;
    from.reserve(m_listDisplayWidgets.size() + 3);
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (widget)
            from.append(qMakePair(static_cast<QWidget*>(widget), widget->geometry()));
    }
    CGUIBaseWidget* map = (m_bMapMode && m_pMapWidget) ? m_pMapWidget.data() : nullptr;
    if (map)
        from.append(qMakePair(static_cast<QWidget*>(map), map->geometry()));
    for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
        from.append(qMakePair(static_cast<QWidget*>(edge), edge->geometry()));

    // Spare height puts a strip above and one below the cells, spare width one on either side, and
    // the cells move by one row or column to make room. In a 2 x 3 grid with spare height the
    // strips take rows 0 and 3, and the cell at (0, 1) goes to (1, 1).
    const bool edgeRows = eh > 0;
    const bool edgeColumns = ew > 0;
    const int r0 = edgeRows ? 1 : 0;
    const int c0 = edgeColumns ? 1 : 0;
    // Null when there is no strip with that key; PlaceItem and HoldsPlaces both pass over such a
    // place.
    CGUIBaseWidget* edge0 = m_mapEdgeWidgets.value(0);
    CGUIBaseWidget* edge1 = m_mapEdgeWidgets.value(1);
    // The places of the grid, in the order they go in: the strips, the map, the shown cells.
    QVector<GridPlace> places;
    places.reserve(m_listDisplayWidgets.size() + 3);
    if (edgeRows) {
        places.append({edge0, 0, 0, 1, m_nColumns});
        places.append({edge1, m_nRows + 1, 0, 1, m_nColumns});
    } else if (edgeColumns) {
        places.append({edge0, 0, 0, m_nRows, 1});
        places.append({edge1, 0, m_nColumns + 1, m_nRows, 1});
    }
    if (map) {
        const struLayoutElementData& e = map->m_layoutElement;
        places.append({map, e.row + r0, e.column + c0, e.rowSpan, e.columnSpan});
    }
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (!widget)
            continue;
        const struLayoutElementData& e = widget->m_layoutElement;
        places.append({widget, e.row + r0, e.column + c0, e.rowSpan, e.columnSpan});
    }
    // The strip offsets and the spacing belong to the comparison because a reused grid keeps its
    // old settings: the stretches below are set for the rows and columns of this shape and no
    // others are reset.
    const QVector<int> shape{m_nRows, m_nColumns, r0, c0, m_nSpacing};

    // A grid that holds these places already (a container resize) only takes the new stretches.
    auto* grid = dynamic_cast<CellGrid*>(m_pContainer->layout());
    const bool reuse = grid && grid->shape == shape && HoldsPlaces(grid, places);
    // Takes the new container size into the grid, so its setGeometry stops holding back once this
    // relayout has ended. The cast in the other branch holds because NewContainerGrid creates a
    // CellGrid.
    if (reuse)
        grid->Refit();
    else
        grid = static_cast<CellGrid*>(NewContainerGrid(edgeRows || edgeColumns));
    grid->shape = shape;
    // Put back after the old grid has gone and before the placement, so the starting rectangles
    // are the ones recorded above.
    for (const auto& entry : qAsConst(from))
        entry.first->setGeometry(entry.second);

    // The stretch factors are the pixel sizes, so the layout shares the space in those proportions.
    for (int r = r0; r < m_nRows + r0; ++r)
        grid->setRowStretch(r, qMax(0, uh));
    for (int c = c0; c < m_nColumns + c0; ++c)
        grid->setColumnStretch(c, qMax(0, uw));
    if (edgeRows) {
        // Halves are rounded up, so a strip that is placed has a stretch of at least 1: a spare of
        // 5 gives 3 on both sides and a spare of 1 gives 1. Being proportions, the two need not
        // add up to the spare.
        grid->setRowStretch(0, (eh + 1) / 2);
        grid->setRowStretch(m_nRows + 1, (eh + 1) / 2);
    }
    if (edgeColumns) {
        grid->setColumnStretch(0, (ew + 1) / 2);
        grid->setColumnStretch(m_nColumns + 1, (ew + 1) / 2);
    }

    // Set before the items are placed, so the moves they cause already follow the caller's choice.
    if (m_pAnimDirector)
        m_pAnimDirector->SetAnimate(animate);

    // For a reused grid the null argument makes PlaceItem refresh and show the cell without adding
    // its item a second time.
    for (const GridPlace& place : qAsConst(places)) {
        if (reuse)
            PlaceItem(nullptr, place.widget, place.row, place.column, place.rowSpan, place.columnSpan, {});
        else
            InsertItem(grid, place.widget, place.row, place.column, place.rowSpan, place.columnSpan, animate, {});
    }

    // Comes before IsLayoutOf at the end, which compares ids with those of the table's layout.
    NumberPositions();

    // The grid just built shows the whole layout, so a relayout from whatever cause ends the
    // maximised state.
    if (m_bMaximized) {
        m_bMaximized = false;
        Emit([this] { Q_EMIT SignalShowNormal(); });
    }
    Emit([this] { Q_EMIT SignalWidgetLayoutChanged(); });
    // The map is in none of the three lists, so a map on its own still counts as empty for the
    // background.
    const bool empty =
        m_listDisplayWidgets.isEmpty() && m_listPlayWidgets.isEmpty() && m_listSilenceWidgets.isEmpty();
    Emit([this, empty] { Q_EMIT SignalSetBackgroundVisible(empty); });
    if (m_bEnableDrag)
        SetContainerAcceptDrop(true);
    m_pContainer->update();

    // Once the places no longer match the table's layout of the current type, after a cell was
    // added or removed for example, the type turns into the custom one and the host is told with
    // an empty string in place of XML.
    if (m_eSplitType != struSplitTypeData::SPLIT_CUSTOM && !IsLayoutOf(m_eSplitType)) {
        m_eSplitType = struSplitTypeData::SPLIT_CUSTOM;
        Emit([this] { Q_EMIT SignalChangeSplitType(struSplitTypeData::SPLIT_CUSTOM, QString()); });
    }
    return true;
}

// Position indexes run over every top-left unit that holds a cell, the map's included; tile
// numbers over the same cells without the map.
void CAnimaWidgetLayoutMgr::NumberPositions()
{
    // An empty grid has no units to number; the ids and tile numbers stay as they were.
    if (m_nRows <= 0 || m_nColumns <= 0)
        return;
    CGUIBaseWidget* map = (m_bMapMode && m_pMapWidget) ? m_pMapWidget.data() : nullptr;
    // The cells whose top-left unit is in the grid, by that unit; cells of one unit in list order.
    QVector<QPair<int, CGUIBaseWidget*>> byUnit;
    byUnit.reserve(m_listDisplayWidgets.size());
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (!widget)
            continue;
        const struLayoutElementData& e = widget->m_layoutElement;
        // Units are numbered row by row: in a grid of 4 columns, row 1 and column 2 give 1 * 4 + 2
        // = 6. A cell starting outside the grid is not numbered.
        if (e.row >= 0 && e.row < m_nRows && e.column >= 0 && e.column < m_nColumns)
            byUnit.append(qMakePair(e.row * m_nColumns + e.column, widget));
    }
    std::stable_sort(byUnit.begin(), byUnit.end(),
                     [](const QPair<int, CGUIBaseWidget*>& a, const QPair<int, CGUIBaseWidget*>& b) {
                         return a.first < b.first;
                     });
    // Stays -1 when there is no map or it starts outside the grid, and then no position is set
    // aside for it.
    const int mapUnit = map && map->m_layoutElement.row >= 0 && map->m_layoutElement.row < m_nRows
                                && map->m_layoutElement.column >= 0 && map->m_layoutElement.column < m_nColumns
                            ? map->m_layoutElement.row * m_nColumns + map->m_layoutElement.column
                            : -1;
    int position = 0;
    int mapPosition = -1;
    auto numberMap = [&]() {
        mapPosition = position;
        map->m_layoutElement.id = position;
        ++position;
    };
    // The map is slipped in ahead of the first cell whose unit is not before its own, so at an
    // equal unit the map comes first.
    for (const QPair<int, CGUIBaseWidget*>& entry : qAsConst(byUnit)) {
        if (mapPosition == -1 && mapUnit >= 0 && mapUnit <= entry.first)
            numberMap();
        // Tiles count from 1 and leave out the map. With the map at unit 2 of a 2 x 2 grid, the
        // cells at units 0, 1 and 3 get positions 0, 1 and 3 but tiles 1, 2 and 3: before the map
        // the tile is position + 1, after it the position itself.
        const int tile = (mapPosition == -1 || position <= mapPosition) ? position + 1 : position;
        entry.second->SetTileNumber(tile);
        entry.second->NotifyPositionChangedPrivate(position);
        ++position;
    }
    // The map starts after the last cell, or there are no cells.
    if (mapPosition == -1 && mapUnit >= 0)
        numberMap();
}

// Brings the visibility of the known cells into line with the lists, so the lists must be up to
// date. A cell just taken off its list is collapsed here, which is how a deleted or replaced one
// leaves the screen.
void CAnimaWidgetLayoutMgr::SetLayoutWidgetShow()
{
    // Showing a cell makes Qt lay out the container's grid again, once per cell; the relayout
    // that follows replaces that grid, so it stays still meanwhile.
    const QPointer<QLayout> grid = m_pContainer ? m_pContainer->layout() : nullptr;
    // Remembered so that a grid which was already disabled stays so afterwards.
    const bool gridEnabled = grid && grid->isEnabled();
    if (grid)
        grid->setEnabled(false);
    // The map follows the mode flag alone, being in none of the lists.
    if (m_pMapWidget)
        ShowOrCollapse(m_pMapWidget.data(), m_bMapMode, m_pContainer);
    for (CGUIBaseWidget* host : qAsConst(m_mapWidgets))
        ShowOrCollapse(host, m_listPlayWidgets.contains(host), m_pContainer);
    for (CGUIBaseWidget* silence : qAsConst(m_mapSilenceWidgets))
        ShowOrCollapse(silence, m_listSilenceWidgets.contains(silence), m_pContainer);
    for (CGUIBaseWidget* unit : qAsConst(m_mapInternalWidgets))
        ShowOrCollapse(unit, m_listInternalWidgets.contains(unit), m_pContainer);
    // Tested again because the guarded pointer turns null if the layout was deleted while cells
    // were shown.
    if (grid)
        grid->setEnabled(gridEnabled);
    // What a drag may have left on screen, the drag label, the mask and the mask labels, belongs
    // to the former layout and is put away.
    if (m_pDragLabel) {
        m_pDragLabel->clear();
        m_pDragLabel->repaint();
        m_pDragLabel->hide();
    }
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
    for (CMaskWidget* label : qAsConst(m_mapMaskLabels))
        label->hide();
}

// Puts an empty unit on each free place of the grid and rebuilds the display list. Hosts, idle
// cells and the map need their final places beforehand, or units would end up under them. The grid
// size itself is not stored here.
void CAnimaWidgetLayoutMgr::FillLayoutWithIdle(int rows, int columns, bool mapMode)
{
    m_listInternalWidgets.clear();
    m_listDisplayWidgets.clear();
    CGUIBaseWidget* map = (mapMode && m_pMapWidget) ? m_pMapWidget.data() : nullptr;
    // Counts the free places met so far, so the unit cells are used from key 0 again on each call.
    // With one host at (0, 0) of a 2 x 2 grid, keys 0, 1 and 2 go to (0, 1), (1, 0) and (1, 1).
    int key = 0;
    // Unit cells exist for the largest grid only.
    for (int r = 0; r < qMin(rows, MAX_ROW_NUM); ++r) {
        for (int c = 0; c < qMin(columns, MAX_COLUMN_NUM); ++c) {
            if (AnyCovers(m_listPlayWidgets, r, c) || AnyCovers(m_listSilenceWidgets, r, c)
                || (map && Covers(map, r, c)))
                continue;
            // Unit cells are never handed out past the last key.
            CGUIBaseWidget* unit = m_mapInternalWidgets.value(key++);
            if (!unit)
                continue;
            SetUnitPlace(unit, r, c);
            m_listInternalWidgets.append(unit);
        }
    }
    m_listDisplayWidgets = m_listPlayWidgets + m_listSilenceWidgets + m_listInternalWidgets;
}

// The bool is not used; whether moves are animated is set on the director beforehand. A null grid
// does nothing here, whereas PlaceItem reads null as an item already in the grid.
void CAnimaWidgetLayoutMgr::InsertItem(QGridLayout* grid, CGUIBaseWidget* widget, int row, int column, int rowSpan,
                                       int columnSpan, bool, Qt::Alignment alignment)
{
    if (grid)
        PlaceItem(grid, widget, row, column, rowSpan, columnSpan, alignment);
}

// InsertItem, adding to `grid` unless it is null (the item is in the grid already).
void CAnimaWidgetLayoutMgr::PlaceItem(QGridLayout* grid, CGUIBaseWidget* widget, int row, int column, int rowSpan,
                                      int columnSpan, Qt::Alignment alignment)
{
    if (!widget)
        return;
    // The close button and tile number settings are applied first, so a cell that gets no item
    // still has them.
    widget->SetShutdownEnabled(m_bCloseButtonsEnabled);
    widget->ShowTileNumber(m_bShowTileNumber);
    // QGridLayout indexes its rows and columns with these: a place outside the grid has no item.
    if (row < 0 || column < 0)
        return;

    const WidgetType kind = widget->WidgetTypes();
    // Empty units go in as plain widgets without an animator and are lowered beneath the other
    // cells.
    if (kind == WIDGET_TYPE_INTERNAL) {
        if (grid)
            grid->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
        widget->show();
        widget->lower();
        return;
    }
    // QGridLayout reads a span of -1 as "up to the edge", so spans below 1 are not passed on.
    if (!IsAnimatedKind(kind) || rowSpan < 1 || columnSpan < 1)
        return;
    widget->show();
    CGeometryAnimator* animator = widget->GetAnimator(m_pAnimDirector);
    QPointer<CAnimLayoutItem> item = widget->GetAnimLayoutItem();
    // The cell's item is used again from one grid to the next, and is made anew when the cell has
    // none or now has another animator.
    if (!item || item->GetAnimator() != animator) {
        item = new CAnimLayoutItem(widget, animator);
        widget->SetAnimLayoutItem(item);
    }
    animator->SetAnimateEnabled(true);
    if (grid)
        grid->addItem(item.data(), row, column, rowSpan, columnSpan, alignment);
}

// Whether the grid holds, in order, exactly the items InsertItem would add for the places.
bool CAnimaWidgetLayoutMgr::HoldsPlaces(QGridLayout* grid, const QVector<GridPlace>& places)
{
    // Index of the next expected item. Places that PlaceItem would skip must be skipped here under
    // the same conditions, or the index runs out of step and the grid is rebuilt on each resize.
    int index = 0;
    for (const GridPlace& place : places) {
        CGUIBaseWidget* widget = place.widget;
        if (!widget || place.row < 0 || place.column < 0)
            continue;
        const WidgetType kind = widget->WidgetTypes();
        // Null past the last item, which the checks below treat as a mismatch.
        QLayoutItem* item = grid->itemAt(index);
        if (kind == WIDGET_TYPE_INTERNAL) {
            if (!item || item->widget() != widget)
                return false;
        } else if (IsAnimatedKind(kind) && place.rowSpan >= 1 && place.columnSpan >= 1) {
            const QPointer<CAnimLayoutItem> own = widget->GetAnimLayoutItem();
            // A cell with no item of its own already fails on the comparison with null, before own
            // is dereferenced. A changed animator counts as a mismatch because PlaceItem would
            // create another item for it.
            if (!item || item != own.data() || own->GetAnimator() != widget->GetAnimator(m_pAnimDirector))
                return false;
        } else {
            continue;
        }
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (row != place.row || column != place.column || rowSpan != place.rowSpan || columnSpan != place.columnSpan)
            return false;
        ++index;
    }
    // Items left over belong to cells that are no longer shown, so the grid cannot be kept.
    return index == grid->count();
}

// Takes the animated items out of the layout without deleting them. A QGridLayout deletes the
// items it still holds when it is destroyed, while the cells keep theirs for the next grid.
void CAnimaWidgetLayoutMgr::ClearLayoutItems()
{
    QLayout* layout = m_pContainer ? m_pContainer->layout() : nullptr;
    if (!layout)
        return;
    // Taken out from the back, so the indexes of the items still to look at stay put.
    for (int i = layout->count() - 1; i >= 0; --i) {
        if (dynamic_cast<CAnimLayoutItem*>(layout->itemAt(i)))
            layout->takeAt(i);
    }
    layout->invalidate();
}

QGridLayout* CAnimaWidgetLayoutMgr::NewContainerGrid(bool placesStrips)
{
    ClearLayoutItems();
    // The container must be without a layout before the next one is constructed on it. Deleting a
    // null layout does nothing.
    delete m_pContainer->layout();
    // Strips that the new grid does not place must not float where the last grid had them.
    if (!placesStrips) {
        for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
            edge->hide();
    }
    auto* grid = new CellGrid(m_pContainer, this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The same spacing that the unit size calculations subtract, so that stretches and gaps
    // together match the container.
    grid->setSpacing(m_nSpacing);
    // One pixel of margin on every side, as setMargin(1) gave it.
    grid->setContentsMargins(1, 1, 1, 1);
    // The grid follows the container and never sizes it: on a window container the default
    // constraint would resize the container from inside QLayout::activate(), whose resize
    // relayout would delete the grid being activated.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    return grid;
}

// The same sequence as the overload without an argument, with the caller choosing whether the
// cells move. SignalAnimationEnd is issued after the relayout in either case.
void CAnimaWidgetLayoutMgr::FinishLayoutChange(bool animate)
{
    m_bLayoutValid = true;
    SetLayoutWidgetShow();
    m_bPressSignalled = false;
    ReLayout(animate);
    Emit([this] { Q_EMIT SignalAnimationEnd(); });
}

void CAnimaWidgetLayoutMgr::SetContainerAcceptDrop(bool on)
{
    if (m_pContainer)
        m_pContainer->setAcceptDrops(on);
    if (m_pMaxWidget)
        m_pMaxWidget->setAcceptDrops(on);
    for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
        edge->setAcceptDrops(on);
}

// Finds the largest units of the set aspect that fit, and the space left over in one direction.
// With 2 x 2 units of 4:3 and spacing 4, a container of 804 x 700 gives 400 x 300 and spare height
// 96; one of 804 x 484 gives 320 x 240 and spare width 160.
void CAnimaWidgetLayoutMgr::GetUnitWidgetSize(int rows, int columns, int& unitWidth, int& unitHeight, int& spareWidth,
                                              int& spareHeight)
{
    unitWidth = 0;
    unitHeight = 0;
    spareWidth = 0;
    spareHeight = 0;
    // The results are zeroed before this test, so an empty grid or no container yields sizes of 0
    // and not the caller's old values.
    if (rows < 1 || columns < 1 || !m_pContainer)
        return;
    const int width = m_pContainer->width();
    const int height = m_pContainer->height();
    const int s = m_nSpacing;
    unitWidth = (width - s * (columns - 1)) / columns;
    const qint64 fullWidthUnitHeight = ScaledLength(unitWidth, m_nScaleHeight, m_nScaleWidth);
    // Computed in 64 bits, as a wide unit with a tall aspect times the rows could exceed an int.
    const qint64 spare = height - s * (rows - 1) - fullWidthUnitHeight * rows;
    if (spare >= 0) {
        unitHeight = int(fullWidthUnitHeight);
        spareHeight = int(spare);
        return;
    }
    // The units fill the height and are at most as wide as above.
    unitHeight = (height - s * (rows - 1)) / rows;
    // The spare width is worked out from the rounded unit width, so pixels lost in the rounding
    // end up in it.
    unitWidth = int(ScaledLength(unitHeight, m_nScaleWidth, m_nScaleHeight));
    spareWidth = width - s * (columns - 1) - unitWidth * columns;
}

void CAnimaWidgetLayoutMgr::GetTopLeftPos(QPoint& point)
{
    int uw = 0;
    int uh = 0;
    int ew = 0;
    int eh = 0;
    GetUnitWidgetSize(uw, uh, ew, eh);
    // The spare space is shared between both sides, so the cells start half of it in. The grid's
    // margin of one pixel is not included.
    point = QPoint(ew / 2, eh / 2);
}

// The calculation of GetUnitWidgetSize in floating point for the present grid, without its
// rounding losses.
void CAnimaWidgetLayoutMgr::GetUnitWidgetSizeReal(float& unitWidth, float& unitHeight, float& spareWidth,
                                                  float& spareHeight)
{
    unitWidth = 0;
    unitHeight = 0;
    spareWidth = 0;
    spareHeight = 0;
    if (!m_pContainer)
        return;
    const float width = float(m_pContainer->width());
    const float height = float(m_pContainer->height());
    const float a = float(m_nScaleWidth);
    const float b = float(m_nScaleHeight);
    // With an empty grid the container is treated as one unit, where the integer version gives
    // zeros. For 800 x 480 and 4:3 the full width would need 600 of height, so the unit becomes
    // 640 x 480 with a spare width of 160.
    if (m_nRows < 1 || m_nColumns < 1) {
        unitWidth = width;
        unitHeight = width * b / a;
        spareHeight = height - width * b / a;
        if (height <= unitHeight) {
            unitHeight = height;
            unitWidth = height * a / b;
            spareWidth = width - height * a / b;
            spareHeight = 0;
        }
        return;
    }
    const float rows = float(m_nRows);
    const float columns = float(m_nColumns);
    const float s = float(m_nSpacing);
    unitWidth = (width - s * (columns - 1)) / columns;
    unitHeight = unitWidth * b / a;
    spareHeight = height - unitWidth * b * rows / a - s * (rows - 1);
    // The spare height computed above may be negative here and is therefore reset. An exact fit
    // takes this branch too and comes out with the same unit size.
    if (rows * unitHeight + s * (rows - 1) >= height) {
        unitHeight = (height - s * (rows - 1)) / rows;
        unitWidth = a * unitHeight / b;
        spareWidth = width - a * unitHeight * columns / b - s * (columns - 1);
        spareHeight = 0;
    }
}

// Shows m_pMaxWidget alone at the largest size of the set aspect, with the strips filling what is
// left. Places, lists and grid size are not changed.
bool CAnimaWidgetLayoutMgr::RelayoutShowMax(bool animate)
{
    if (!m_pContainer)
        return true;
    // Showing the cell lays out the host's layouts, which may resize the container meanwhile.
    const RelayoutUnderWay underWay(m_pContainer);
    if (m_pAnimDirector)
        m_pAnimDirector->SetAnimate(animate);
    int w, h, spareWidth, spareHeight;
    GetLargestAspectSize(m_pContainer->width(), m_pContainer->height(), m_nScaleWidth, m_nScaleHeight, w, h,
                         spareWidth, spareHeight);

    // The shape of this grid stays empty, so the next ReLayout cannot take it for its own and
    // builds a new one.
    QGridLayout* grid = NewContainerGrid(spareHeight > 0 || spareWidth > 0);
    for (CGUIBaseWidget* widget : qAsConst(m_listPlayWidgets)) {
        if (widget != m_pMaxWidget)
            widget->hide();
    }
    // An idle cell that is itself the maximised one is hidden here as well; InsertItem shows it
    // again below.
    for (CGUIBaseWidget* widget : qAsConst(m_listSilenceWidgets))
        widget->hide();
    for (CGUIBaseWidget* widget : qAsConst(m_listInternalWidgets))
        widget->hide();
    if (m_bMapMode && m_pMapWidget && m_pMapWidget != m_pMaxWidget)
        m_pMapWidget->hide();

    CGUIBaseWidget* edge0 = m_mapEdgeWidgets.value(0);
    CGUIBaseWidget* edge1 = m_mapEdgeWidgets.value(1);
    // Three rows: strip, cell, strip. The strips share the spare height rounded up, as in
    // ReLayout, so that a spare of one pixel still gives them a stretch.
    if (spareHeight > 0) {
        InsertItem(grid, edge0, 0, 0, 1, 1, animate, {});
        InsertItem(grid, edge1, 2, 0, 1, 1, animate, {});
        InsertItem(grid, m_pMaxWidget, 1, 0, 1, 1, animate, {});
        grid->setRowStretch(1, h);
        grid->setRowStretch(0, (spareHeight + 1) / 2);
        grid->setRowStretch(2, (spareHeight + 1) / 2);
        grid->setColumnStretch(0, w);
    } else if (spareWidth > 0) {
        // The same arrangement turned sideways, in three columns.
        InsertItem(grid, edge0, 0, 0, 1, 1, animate, {});
        InsertItem(grid, edge1, 0, 2, 1, 1, animate, {});
        InsertItem(grid, m_pMaxWidget, 0, 1, 1, 1, animate, {});
        grid->setRowStretch(0, h);
        grid->setColumnStretch(1, w);
        grid->setColumnStretch(0, (spareWidth + 1) / 2);
        grid->setColumnStretch(2, (spareWidth + 1) / 2);
    } else {
        InsertItem(grid, m_pMaxWidget, 0, 0, 1, 1, animate, {});
        grid->setRowStretch(0, h);
        grid->setColumnStretch(0, w);
    }
    return true;
}

// Gives the map a place, either that of the shown cell with the map's index or, without such a
// cell, a new arrangement around the map. Returns false when there is no map and changes nothing
// then.
bool CAnimaWidgetLayoutMgr::InsertMapLayout()
{
    CGUIBaseWidget* map = m_pMapWidget.data();
    if (!map)
        return false;

    const int index = IdOf(map);
    if (index >= 0 && index < m_listDisplayWidgets.size()) {
        // The map takes the place (and the size) of the shown cell with its position index; host
        // and idle cells are closed, an empty unit is not.
        for (QList<CGUIBaseWidget*>* list : {&m_listPlayWidgets, &m_listSilenceWidgets, &m_listInternalWidgets}) {
            CGUIBaseWidget* cell = GetWidgetByIndexInList(*list, index);
            if (!cell)
                continue;
            // Copied while the cell still has its place; after that it leaves its list and may be
            // closed.
            CopyPlace(map, cell);
            list->removeOne(cell);
            if (list != &m_listInternalWidgets) {
                // Marked as unplaced before it is closed, so a DeleteDisplay call for it in the
                // meantime returns at once.
                cell->m_layoutElement.id = -1;
                cell->ClosePlayWnd();
            }
        }
        // The grid keeps its size, as the map fits exactly where the cell was; only the units are
        // handed out anew.
        FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
        return true;
    }

    SortWidgetList(m_listPlayWidgets, Qt::AscendingOrder);
    SortWidgetList(m_listSilenceWidgets, Qt::AscendingOrder);
    if (m_listPlayWidgets.size() + m_listSilenceWidgets.size() > kMaxCellsBesideMap) {
        if (m_listPlayWidgets.size() <= kMaxCellsBesideMap) {
            // Idle cells give way before hosts. With 12 hosts and 7 idle cells, 4 idle ones stay
            // and those at indexes 6, 5 and 4 are closed.
            const int keepIdle = kMaxCellsBesideMap - m_listPlayWidgets.size();
            for (int i = m_listSilenceWidgets.size() - 1; i >= keepIdle; --i) {
                CGUIBaseWidget* silence = m_listSilenceWidgets.takeAt(i);
                CloseAndReset(silence);
            }
        } else {
            // Works on a copy so the member list is already empty while the cells are closed.
            const QList<CGUIBaseWidget*> idle = m_listSilenceWidgets;
            m_listSilenceWidgets.clear();
            for (CGUIBaseWidget* silence : idle) {
                CloseAndReset(silence);
            }
            for (int i = m_listPlayWidgets.size() - 1; i >= kMaxCellsBesideMap; --i) {
                CGUIBaseWidget* host = m_listPlayWidgets.takeAt(i);
                CloseAndReset(host);
            }
        }
    }

    const QList<CGUIBaseWidget*> cells = m_listPlayWidgets + m_listSilenceWidgets;
    const int n = cells.size();
    // Hosts come before idle cells in the order, so they get the first places. With no cells at
    // all the list stays empty and the map fills a 1 x 1 grid.
    QVector<QPoint> places; // (column, row) of each cell in order
    int gridRows = 1;
    int gridColumns = 1;
    int mapRows = 1;
    int mapColumns = 1;
    if (n == 1) {
        gridColumns = 2;
        places.append(QPoint(1, 0));
    } else if (n >= 2 && n <= kMapColumnLayoutMax) {
        // For n = 3 the grid is 3 x 3, the map covers 3 rows and 2 columns, and the cells stand in
        // column 2 at rows 0 to 2.
        gridRows = gridColumns = n;
        mapRows = n;
        mapColumns = n - 1;
        for (int i = 0; i < n; ++i)
            places.append(QPoint(n - 1, i));
    } else if (n > kMapColumnLayoutMax && n <= kMapFrameLayoutMax) {
        // The frame offers 2k - 1 places. For n = 5, k is 3: a 2 x 2 map, 2 cells beside it and 3
        // below. For n = 6, k is 4 and there are 7 places, so one is left for an empty unit.
        const int k = n / 2 + 1;
        gridRows = gridColumns = k;
        mapRows = mapColumns = k - 1;
        for (int r = 0; r < k - 1; ++r)
            places.append(QPoint(k - 1, r));
        for (int c = 0; c < k; ++c)
            places.append(QPoint(c, k - 1));
    } else if (n > kMapFrameLayoutMax) {
        gridRows = gridColumns = kMapLargeGrid;
        mapRows = mapColumns = kMapLargeSpan;
        // Two columns beside the map give 3 x 2 = 6 places and the two full rows below give 10,
        // together the 16 of kMaxCellsBesideMap.
        for (int r = 0; r < kMapLargeSpan; ++r) {
            for (int c = kMapLargeSpan; c < kMapLargeGrid; ++c)
                places.append(QPoint(c, r));
        }
        for (int r = kMapLargeSpan; r < kMapLargeGrid; ++r) {
            for (int c = 0; c < kMapLargeGrid; ++c)
                places.append(QPoint(c, r));
        }
    }

    map->m_layoutElement.row = 0;
    map->m_layoutElement.column = 0;
    map->m_layoutElement.rowSpan = mapRows;
    map->m_layoutElement.columnSpan = mapColumns;
    for (int i = 0; i < n && i < places.size(); ++i)
        SetUnitPlace(cells.at(i), places.at(i).y(), places.at(i).x());
    m_nRows = gridRows;
    m_nColumns = gridColumns;
    // Runs after the cells have their places, and fills those of the arrangement that were left
    // over.
    FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
    return true;
}

// A hidden map matches no rectangle, even if its place would.
bool CAnimaWidgetLayoutMgr::IsMapRect(const QRect& rect)
{
    if (m_pMapWidget && !m_pMapWidget->isVisible())
        return false;
    QRect mapRect;
    GetWidgetPos(m_pMapWidget.data(), mapRect);
    return mapRect == rect;
}

// Adds cells in two passes: those whose index matches a shown cell replace it, and the rest take
// idle or empty places, in a larger grid if needed. Lists and places are updated here; showing
// them is left to the caller.
bool CAnimaWidgetLayoutMgr::AddLayout(QList<CGUIBaseWidget*> widgets, bool noAdaptiveSignal)
{
    if (!CheckMapWidget() || widgets.isEmpty())
        return false;

    CGUIBaseWidget* map = m_pMapWidget.data();
    if (m_bMapMode && map && widgets.contains(map)) {
        // The map is shown by map mode, not through the lists: it takes its place as
        // OpenMapWidget gives it one.
        widgets.removeAll(map);
        InsertMapLayout();
    }

    ReplaceByIndex(widgets);

    // What ReplaceByIndex could not settle still needs a place.
    const int pending = widgets.size();
    // Places not held by a host, whether idle or empty. In a full 2 x 2 grid with 2 hosts that is
    // 2, so 3 pending cells ask for a grid with room for 1 more.
    const int free = m_listDisplayWidgets.size() - m_listPlayWidgets.size();
    int rows = m_nRows;
    int columns = m_nColumns;
    if (free < pending)
        GetSuitLayoutByAddtion(pending - free, m_nRows, m_nColumns, rows, columns);
    // Issued before PlaceInGrid, with the size the grid is about to get.
    if (pending > 0 && !noAdaptiveSignal)
        Emit([this, pending, rows, columns] { Q_EMIT SignalAddWidgetByAdaptive(pending, rows, columns); });

    PlaceInGrid(widgets, rows, columns);
    return true;
}

void CAnimaWidgetLayoutMgr::ReplaceByIndex(QList<CGUIBaseWidget*>& widgets)
{
    // A cell given twice takes one place.
    QList<CGUIBaseWidget*> copy;
    for (CGUIBaseWidget* widget : qAsConst(widgets)) {
        if (widget && !copy.contains(widget))
            copy.append(widget);
    }
    widgets = copy;
    // Walks the copy, because settled cells are removed from widgets on the way; what remains
    // there is still without a place.
    for (CGUIBaseWidget* widget : copy) {
        // A cell on show keeps its place.
        if (m_listPlayWidgets.contains(widget) || m_listSilenceWidgets.contains(widget)) {
            widgets.removeOne(widget);
            continue;
        }
        // The list of the cell's own kind is tried first, then the other kind, then the empty
        // units. After a swap out of another list the cell is appended to its own. Cells of
        // WIDGET_TYPE_OTHER stay pending for PlaceInGrid.
        const WidgetType kind = widget->WidgetTypes();
        if (kind == WIDGET_TYPE_PLAY) {
            if (ReplaceWidgetInList(widget, m_listPlayWidgets, true)) {
                widgets.removeOne(widget);
            } else if (ReplaceWidgetInList(widget, m_listSilenceWidgets, false)
                       || ReplaceWidgetInList(widget, m_listInternalWidgets, false)) {
                m_listPlayWidgets.append(widget);
                widgets.removeOne(widget);
            }
        } else if (kind == WIDGET_TYPE_SILENCE) {
            if (ReplaceWidgetInList(widget, m_listSilenceWidgets, true)) {
                widgets.removeOne(widget);
            } else if (ReplaceWidgetInList(widget, m_listPlayWidgets, false)
                       || ReplaceWidgetInList(widget, m_listInternalWidgets, false)) {
                m_listSilenceWidgets.append(widget);
                widgets.removeOne(widget);
            }
        } else if (kind != WIDGET_TYPE_OTHER) {
            // Only host and idle cells have a list to be shown through.
            widgets.removeOne(widget);
        }
    }
}

// Walks the grid row by row and gives each free place to the next waiting cell. In a 2 x 3 grid
// with a host at (0, 0) and an idle cell at (0, 1), two new cells take (0, 1) and (0, 2), and
// units fill row 1.
void CAnimaWidgetLayoutMgr::PlaceInGrid(const QList<CGUIBaseWidget*>& widgets, int rows, int columns)
{
    CGUIBaseWidget* map = (m_bMapMode && m_pMapWidget) ? m_pMapWidget.data() : nullptr;
    m_listInternalWidgets.clear();
    m_listDisplayWidgets.clear();
    // Cells placed in this walk hold their units, whichever list they joined.
    QList<CGUIBaseWidget*> placedCells;
    int placed = 0;
    int key = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Without the check of placedCells, a new idle cell spanning several units would be
            // found again at its next unit and replaced by the following cell.
            if ((map && Covers(map, r, c)) || AnyCovers(m_listPlayWidgets, r, c) || AnyCovers(placedCells, r, c))
                continue;
            if (CGUIBaseWidget* silence = FirstCovering(m_listSilenceWidgets, r, c)) {
                if (placed < widgets.size()) {
                    CGUIBaseWidget* widget = widgets.at(placed++);
                    // The new cell takes over the idle cell's whole span, not just the unit
                    // reached.
                    CopyPlace(widget, silence);
                    m_listSilenceWidgets.removeOne(silence);
                    if (widget->WidgetTypes() == WIDGET_TYPE_SILENCE)
                        m_listSilenceWidgets.append(widget);
                    else
                        m_listPlayWidgets.append(widget);
                    placedCells.append(widget);
                }
                // With no cell waiting, the idle one keeps its place and no unit is put beneath
                // it.
                continue;
            }
            if (placed < widgets.size()) {
                CGUIBaseWidget* widget = widgets.at(placed++);
                SetUnitPlace(widget, r, c);
                // Cells of WIDGET_TYPE_OTHER join the host list along with the play cells.
                if (widget->WidgetTypes() == WIDGET_TYPE_SILENCE)
                    m_listSilenceWidgets.append(widget);
                else
                    m_listPlayWidgets.append(widget);
                placedCells.append(widget);
            } else if (CGUIBaseWidget* unit = m_mapInternalWidgets.value(key++)) {
                SetUnitPlace(unit, r, c);
                m_listInternalWidgets.append(unit);
            }
        }
    }
    m_listDisplayWidgets = m_listPlayWidgets + m_listSilenceWidgets + m_listInternalWidgets;
    m_nRows = rows;
    m_nColumns = columns;
}

// Looks for a grid with room for addCount more units than the present one. If no candidate stays
// within MAX_ROW_NUM, the size comes back unchanged with false.
bool CAnimaWidgetLayoutMgr::GetSuitLayoutByAddtion(int addCount, int rows, int columns, int& newRows, int& newColumns)
{
    newRows = rows;
    newColumns = columns;
    QVector<QPoint> candidates; // (columns, rows)
    for (int c = qMax(columns, 1); c <= MAX_COLUMN_NUM; ++c) {
        // The rows needed at this width, but no fewer than now, so the grid does not shrink. For 2
        // x 2 plus 1, that is ceil(5 / 2) = 3 rows at 2 columns and 2 rows at 3 columns.
        const int r = qMax(CeilDiv(rows * columns + addCount, c), rows);
        if (r <= MAX_ROW_NUM)
            candidates.append(QPoint(c, r));
    }
    return ChooseLargestUnitGrid(candidates, newRows, newColumns);
}

// As GetSuitLayoutByAddtion, but count is the total number of units wanted, and rows and columns
// are the least size to accept.
bool CAnimaWidgetLayoutMgr::GetSuitLayout(int count, int rows, int columns, int& newRows, int& newColumns)
{
    newRows = rows;
    newColumns = columns;
    QVector<QPoint> candidates; // (columns, rows)
    for (int c = qMax(columns, 1); c <= MAX_COLUMN_NUM; ++c) {
        const int r = qMax(CeilDiv(count, c), rows);
        if (r <= MAX_ROW_NUM)
            candidates.append(QPoint(c, r));
    }
    return ChooseLargestUnitGrid(candidates, newRows, newColumns);
}

bool CAnimaWidgetLayoutMgr::ChooseLargestUnitGrid(const QVector<QPoint>& candidates, int& rows, int& columns)
{
    if (candidates.isEmpty())
        return false;
    const int width = m_pContainer ? m_pContainer->width() : 0;
    const int height = m_pContainer ? m_pContainer->height() : 0;
    // The largest units win; among equal ones the fewest units, then the first found.
    QMap<int, QPoint> byUnitWidth;
    // In 1200 x 600 with aspect 2:1 and no spacing, 3 rows of 2 columns and 2 rows of 3 columns
    // both give units 400 wide and have 6 units, so the one found first stays.
    for (const QPoint& candidate : candidates) {
        const int unitWidth = CandidateUnitWidth(candidate.y(), candidate.x(), width, height, m_nSpacing,
                                                 m_nScaleWidth, m_nScaleHeight);
        const auto found = byUnitWidth.constFind(unitWidth);
        if (found == byUnitWidth.cend()
            || candidate.x() * candidate.y() < found.value().x() * found.value().y())
            byUnitWidth.insert(unitWidth, candidate);
    }
    // The map is sorted by unit width, so its last entry has the largest units; the check for no
    // candidates guarantees there is one.
    const QPoint best = byUnitWidth.last();
    columns = best.x();
    rows = best.y();
    return true;
}

// Removes one shown cell and closes the gap with animation. Returns false if the cell has no
// position, is not on show or is not held in the list of its kind.
bool CAnimaWidgetLayoutMgr::DeleteDisplay(CGUIBaseWidget* widget)
{
    return Hold([&]() -> bool {
        if (!widget || IdOf(widget) == -1)
            return false;
        // The mask may lie over the cell about to go, so it is cleared first; this happens even
        // when a later check refuses the deletion.
        if (m_rectLastMask.intersects(widget->geometry()))
            ClearMask();
        // The map is exempt, as it is not kept in the display list.
        if (widget->WidgetTypes() != WIDGET_TYPE_MAP && !m_listDisplayWidgets.contains(widget))
            return false;
        if (!IsHeldAsItsKind(widget))
            return false;
        if (!CheckMapWidget())
            return false;

        // The layout counts as invalid while the places are being changed. A refusal restores the
        // former value, and FinishLayoutChange sets it to true on success.
        const bool wasValid = m_bLayoutValid;
        m_bLayoutValid = false;
        if (!DeleteLayout(widget)) {
            m_bLayoutValid = wasValid;
            return false;
        }
        FinishLayoutChange(true);
        return true;
    });
}

bool CAnimaWidgetLayoutMgr::DeleteLayout(CGUIBaseWidget* widget)
{
    // The two sizes are not used further; the call serves as the check that a unit size can be
    // had.
    int u = 0;
    int v = 0;
    if (!CheckMapWidget() || !widget || !IsHeldAsItsKind(widget) || !GetUnitSize(u, v))
        return false;

    // Comes after the checks, so a refused cell keeps its position index.
    widget->m_layoutElement.id = -1;
    const WidgetType kind = widget->WidgetTypes();
    // The map leaves by ending map mode, since no list holds it.
    if (kind == WIDGET_TYPE_MAP)
        m_bMapMode = false;
    else if (kind == WIDGET_TYPE_SILENCE)
        m_listSilenceWidgets.removeAll(widget);
    else if (IsHostKind(kind))
        m_listPlayWidgets.removeAll(widget);

    // Collected after the removal, so the cell that goes is not among those whose rectangles are
    // worked out and turned into places.
    const QList<CGUIBaseWidget*> candidates = GetCandidates();
    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    ApplyPlaces(candidates, rects, rects);
    return true;
}

} // namespace TalvoGUIToolkit
