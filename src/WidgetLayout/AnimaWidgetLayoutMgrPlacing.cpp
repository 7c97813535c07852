// Span resizing, index-driven moves and placing a cell at a point.

#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "WidgetLayout/AnimaWidgetLayoutMgr_p.h"
#include "WidgetLayout/BaseItemAnimDirector.h"
#include "VandiBase/KolmFormatLog.h"
#include "Widgets/GuiFunctions_p.h"

#include <cmath>

namespace TalvoGUIToolkit {

using namespace AnimaLayout;

namespace {

// Changes the unit grid by resizing, moving or placing cells. Pixel points become whole unit
// counts, and rows, columns and spans are written back into the cells' m_layoutElement. The
// index-driven calls do the reverse first: they turn unit counts into a pixel point and then
// follow the same route as a pointer. Resizing and switching read the starting rectangle from
// m_rectPressWidget, so a caller sets it beforehand. Placing asks IsAbleToInsertWidgetAtPoint
// before AddLayoutByPos touches any list, unless a cell is maximised, when PlaceInMaximized swaps
// the cells instead.
constexpr int kLogLevel = 3;
const char* const kLogModule = "Zorvel";
const char* const kLogSource = "WidgetLayout\\AnimaWidgetLayoutMgr";

// A count of units from a place: one beyond the largest grid either way is refused as any farther
// one is, and bounded so its pixels stay inside int.
int BoundedUnits(int units, int largest)
{
    // With a largest value of 8, 20 becomes 8 and -20 becomes -8, while -8 to 8 pass unchanged.
    return qBound(-largest, units, largest);
}

} // namespace

// The order matters: host cells, then idle cells, then the map. Callers use a cell's index in this
// list as its key in the rectangle maps, so rectangles must be looked up with the same list they
// were collected from.
QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetCandidates() const
{
    QList<CGUIBaseWidget*> candidates;
    for (CGUIBaseWidget* widget : m_listPlayWidgets + m_listSilenceWidgets) {
        if (widget)
            candidates.append(widget);
    }
    // The map cell counts as part of the grid only while map mode is on.
    if (m_bMapMode && m_pMapWidget)
        candidates.append(m_pMapWidget.data());
    return candidates;
}

QRect CAnimaWidgetLayoutMgr::GetOccupiedRect()
{
    QMap<int, QRect> rects;
    GetRectsOfWidgets(GetCandidates(), rects);
    return GetUnitedRect(rects);
}

// The pixel corner from which columns and rows are counted: the top right corner in a
// right-to-left layout, otherwise the top left. With nothing placed it falls back to the start
// position of the layout.
QPoint CAnimaWidgetLayoutMgr::GetOccupiedOrigin()
{
    const QRect occupied = GetOccupiedRect();
    if (occupied.isNull()) {
        QPoint topLeft;
        GetTopLeftPos(topLeft);
        return topLeft;
    }
    return IsRightToLeft() ? occupied.topRight() : occupied.topLeft();
}

// Without a container the layout counts as left to right.
bool CAnimaWidgetLayoutMgr::IsRightToLeft() const
{
    return m_pContainer && m_pContainer->layoutDirection() == Qt::RightToLeft;
}

// The outputs are written even when the result is false. A true result means there is a container
// and both sizes are at least one pixel, which callers need before they divide by a unit plus its
// spacing.
bool CAnimaWidgetLayoutMgr::GetUnitSize(int& unitWidth, int& unitHeight)
{
    int spareWidth = 0;
    int spareHeight = 0;
    GetUnitWidgetSize(unitWidth, unitHeight, spareWidth, spareHeight);
    return m_pContainer && unitWidth >= 1 && unitHeight >= 1;
}

void CAnimaWidgetLayoutMgr::GetUnitCountOf(const QRect& rect, int& rows, int& columns)
{
    rows = 0;
    columns = 0;
    int u = 0;
    int v = 0;
    if (rect.isNull() || !GetUnitSize(u, v))
        return;
    // n units have only n - 1 spacings between them, so one more is added to get a multiple of the
    // pitch. With units of 100 and a spacing of 4, three units measure 308, and (308 + 4) / 104
    // gives 3.
    rows = (rect.height() + m_nSpacing) / (v + m_nSpacing);
    columns = (rect.width() + m_nSpacing) / (u + m_nSpacing);
}

// Both maps are keyed by the index in `widgets`. `before` is the state to fall back to, `after`
// the wanted one; whichever holds is converted to grid places and the gaps are filled with idle
// cells.
void CAnimaWidgetLayoutMgr::ApplyPlaces(const QList<CGUIBaseWidget*>& widgets, const QMap<int, QRect>& before,
                                        QMap<int, QRect> after)
{
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    int rows = 0;
    int columns = 0;
    GetUnitCountOf(GetUnitedRect(after), rows, columns);
    // A change that would grow the grid past its largest size leaves every cell where it was.
    if (rows > MAX_ROW_NUM || columns > MAX_COLUMN_NUM) {
        // The counts have to be taken again, as the ones above belong to the refused arrangement.
        after = before;
        GetUnitCountOf(GetUnitedRect(after), rows, columns);
    }
    // Places are measured from the corner of the new area, so growth to the left or top renumbers
    // the other cells. With a pitch of 104, a cell that grows one unit left from x 0 starts at
    // -104; its neighbour at 104 is then 208 away and moves from column 1 to column 2.
    const QRect united = GetUnitedRect(after);
    const int s = m_nSpacing;
    const bool rightToLeft = IsRightToLeft();
    // Positions and spans come back from pixels by the pitch of a unit and its spacing.
    for (int i = 0; i < widgets.size(); ++i) {
        const QRect rect = after.value(i);
        // Column 0 is at the right in a right-to-left layout, so the distance is taken between
        // right edges.
        const int dx = rightToLeft ? united.right() - rect.right() : rect.left() - united.left();
        struLayoutElementData& e = widgets.at(i)->m_layoutElement;
        e.column = dx / (u + s);
        e.row = (rect.top() - united.top()) / (v + s);
        e.columnSpan = (rect.width() + s) / (u + s);
        e.rowSpan = (rect.height() + s) / (v + s);
    }
    FillLayoutWithIdle(rows, columns, m_bMapMode);
    m_nRows = rows;
    m_nColumns = columns;
}

// Follows the pointer pixel by pixel without snapping to units and leaves m_layoutElement alone.
// The side opposite the pressed one stays fixed. A pointer that crosses it leaves a strip two
// pixels wide or high, so the rectangle does not turn inside out.
void CAnimaWidgetLayoutMgr::ScaleWidget(CGUIBaseWidget* widget, QPoint pos, ScalePressArea area)
{
    if (!widget)
        return;
    QRect g = widget->geometry();
    const int x = pos.x();
    const int y = pos.y();
    switch (area) {
    case SCALE_TOP_LEFT:
        // For a corner, crossing on either axis collapses both, giving a rectangle of 2 by 2
        // pixels at the fixed corner.
        g.setTopLeft(x <= g.right() && y <= g.bottom() ? pos : QPoint(g.right() - 1, g.bottom() - 1));
        break;
    case SCALE_TOP_RIGHT:
        if (x >= g.left() && y <= g.bottom()) {
            g.setRight(x);
            g.setTop(y);
        } else {
            g.setRight(g.left() + 1);
            g.setTop(g.bottom() - 1);
        }
        break;
    case SCALE_BOTTOM_LEFT:
        if (x <= g.right() && y >= g.top()) {
            g.setLeft(x);
            g.setBottom(y);
        } else {
            g.setLeft(g.right() - 1);
            g.setBottom(g.top() + 1);
        }
        break;
    case SCALE_BOTTOM_RIGHT:
        g.setBottomRight(x >= g.left() && y >= g.top() ? pos : QPoint(g.left() + 1, g.top() + 1));
        break;
    case SCALE_LEFT:
        g.setLeft(x > g.right() ? g.right() - 1 : x);
        break;
    case SCALE_TOP:
        g.setTop(y > g.bottom() ? g.bottom() - 1 : y);
        break;
    case SCALE_RIGHT:
        g.setRight(x < g.left() ? g.left() + 1 : x);
        break;
    case SCALE_BOTTOM:
        g.setBottom(y < g.top() ? g.top() + 1 : y);
        break;
    default:
        break;
    }
    widget->setGeometry(g);
}

// Gives the snapped rectangle for the pointer, or the pressed one when the pointer does not fit.
// `rect` keeps its old value if the map check fails.
void CAnimaWidgetLayoutMgr::GetScaleRect(CGUIBaseWidget*, QPoint pos, ScalePressArea area, QRect& rect)
{
    if (!CheckMapWidget())
        return;
    int columns = 0;
    int rows = 0;
    GetScaledRect(pos, area, rect, columns, rows);
}

// Snaps the pressed rectangle to whole units. On a false result `rect` is still the pressed
// rectangle, so callers can use it either way.
bool CAnimaWidgetLayoutMgr::GetScaledRect(QPoint pos, ScalePressArea area, QRect& rect, int& columns, int& rows)
{
    rect = m_rectPressWidget;
    columns = 0;
    rows = 0;
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v) || area < SCALE_TOP_LEFT || area > SCALE_BOTTOM)
        return false;
    const int s = m_nSpacing;
    const QRect& r = m_rectPressWidget;
    // The fixed side is the one opposite the pressed corner or edge; the counts are the whole
    // units between it and the pointer.
    const bool leftMoves = area == SCALE_TOP_LEFT || area == SCALE_BOTTOM_LEFT || area == SCALE_LEFT;
    const bool topMoves = area == SCALE_TOP_LEFT || area == SCALE_TOP_RIGHT || area == SCALE_TOP;
    // This comparison relies on the four corners coming before the four edges in ScalePressArea;
    // reordering the enum would break it.
    const bool horizontal = area <= SCALE_BOTTOM_RIGHT || area == SCALE_LEFT || area == SCALE_RIGHT;
    const bool vertical = area <= SCALE_BOTTOM_RIGHT || area == SCALE_TOP || area == SCALE_BOTTOM;
    // The edges use the fixed corner of the table: bottom-right for left and top, top-left for
    // right and bottom.
    const bool fromRight = leftMoves || area == SCALE_TOP;
    const bool fromBottom = topMoves || area == SCALE_LEFT;
    // The counts are units beyond the first. Integer division rounds towards zero, so with a pitch
    // of 104 a pointer up to 103 pixels past the fixed side still gives 0, and -1 starts at 104
    // pixels.
    columns = fromRight ? (r.right() - pos.x()) / (u + s) : (pos.x() - r.left()) / (u + s);
    rows = fromBottom ? (r.bottom() - pos.y()) / (v + s) : (pos.y() - r.top()) / (v + s);
    // Only an axis that the pressed area moves can refuse the change. For an edge, the count of
    // the other axis is still handed back but does not affect the rectangle.
    if ((horizontal && columns < 0) || (vertical && rows < 0))
        return false;
    QRect scaled = r;
    // A count of 2 with units of 100 and a spacing of 4 gives 3 * 100 + 2 * 4 = 308 pixels. QRect
    // edges are inclusive, hence the one pixel corrections below.
    const int width = (columns + 1) * u + columns * s;
    const int height = (rows + 1) * v + rows * s;
    if (horizontal) {
        if (leftMoves)
            scaled.setLeft(r.right() - width + 1);
        else
            scaled.setRight(r.left() + width - 1);
    }
    if (vertical) {
        if (topMoves)
            scaled.setTop(r.bottom() - height + 1);
        else
            scaled.setBottom(r.top() + height - 1);
    }
    rect = scaled;
    return true;
}

// Expects m_rectPressWidget to hold the place of `widget` before the change. A cell that is not
// among the candidates is ignored.
void CAnimaWidgetLayoutMgr::ScaleLayout(CGUIBaseWidget* widget, QPoint pos, ScalePressArea area)
{
    int u = 0;
    int v = 0;
    if (!CheckMapWidget() || !widget || !GetUnitSize(u, v))
        return;
    const QList<CGUIBaseWidget*> candidates = GetCandidates();
    const int scaled = candidates.indexOf(widget);
    if (scaled < 0)
        return;
    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);

    QRect target;
    int columns = 0;
    int rows = 0;
    if (GetScaledRect(pos, area, target, columns, rows)) {
        // Reports the counts asked for, before the overlap test below decides on the place. They
        // are one less than the resulting span: 2 stands for three units.
        Emit([this, index = IdOf(widget), columns, rows, area, map = widget->WidgetTypes() == WIDGET_TYPE_MAP] {
            Q_EMIT SignalWidgetScaled(index, columns, rows, area, map);
        });
        // Only free units may be taken.
        for (int i = 0; i < candidates.size(); ++i) {
            if (i != scaled && target.intersects(rects.value(i))) {
                // One overlap is enough to give up the whole change; the cell is not shrunk to the
                // space that is free.
                target = m_rectPressWidget;
                break;
            }
        }
    }
    // Only the scaled entry differs, and `rects` stays as it was so that ApplyPlaces can return to
    // it when the grid would get too large.
    QMap<int, QRect> moved = rects;
    moved[scaled] = target;
    ApplyPlaces(candidates, rects, moved);
}

// Builds the pointer position that GetScaledRect would turn back into the same counts. Two columns
// with a pitch of 104 put the point 208 pixels from the fixed side, which makes the cell three
// units wide. `index` is not used when `map` is set.
void CAnimaWidgetLayoutMgr::ScaleWidgetByUnitPos(int index, int columns, int rows, int area, bool map)
{
    Hold([&] {
        int u = 0;
        int v = 0;
        if (!GetUnitSize(u, v))
            return;
        CGUIBaseWidget* widget = map ? m_pMapWidget.data() : GetWidget(index);
        if (!widget || !GetCandidates().contains(widget))
            return;
        // Index-driven changes work on the grid places, also while a cell is maximised.
        GetGridRect(widget, m_rectPressWidget);
        const QRect& r = m_rectPressWidget;
        const int dx = BoundedUnits(columns, MAX_COLUMN_NUM) * (u + m_nSpacing);
        const int dy = BoundedUnits(rows, MAX_ROW_NUM) * (v + m_nSpacing);
        QPoint pos;
        // The grouping has to match the fixed corners in GetScaledRect: bottom right for the first
        // three areas, top left for right and bottom. Otherwise the counts would be measured from
        // the wrong side.
        switch (area) {
        case SCALE_TOP_LEFT:
        case SCALE_LEFT:
        case SCALE_TOP:
            pos = QPoint(r.right() - dx, r.bottom() - dy);
            break;
        case SCALE_TOP_RIGHT:
            pos = QPoint(r.left() + dx, r.bottom() - dy);
            break;
        case SCALE_BOTTOM_LEFT:
            pos = QPoint(r.right() - dx, r.top() + dy);
            break;
        case SCALE_BOTTOM_RIGHT:
        case SCALE_RIGHT:
        case SCALE_BOTTOM:
            pos = QPoint(r.left() + dx, r.top() + dy);
            break;
        // An unknown area leaves the point at 0, 0, which does no harm to the place because
        // GetScaledRect refuses the area itself.
        default:
            break;
        }
        m_bLayoutValid = false;
        ScaleLayout(widget, pos, static_cast<ScalePressArea>(area));
        FinishLayoutChange();
    });
}

// Plays a drag without a pointer: it sets the pressed cell and its rectangle, then lets
// SwitchDisplay drop the cell on the leading corner of the target.
void CAnimaWidgetLayoutMgr::SwitchWidgetsByIndex(int from, int to)
{
    Hold([&] {
        CGUIBaseWidget* widget = GetWidget(from);
        if (!widget) {
            Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]Get Widget is NULL. Index: %d[%s(%d)]",
                                                "TalvoGUIToolkit::CAnimaWidgetLayoutMgr::SwitchWidgetsByIndex", from,
                                                kLogSource, __LINE__);
            return;
        }
        m_pPressWidget = widget;
        GetGridRect(widget, m_rectPressWidget);
        CGUIBaseWidget* target = GetWidget(to);
        if (!target) {
            Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]Get Widget is NULL. Index: %d[%s(%d)]",
                                                "TalvoGUIToolkit::CAnimaWidgetLayoutMgr::SwitchWidgetsByIndex", to,
                                                kLogSource, __LINE__);
            return;
        }
        QRect targetRect;
        GetGridRect(target, targetRect);
        // The flag is raised just for this call and must be lowered again, or the layout would go
        // on as if a drag were under way.
        m_bDragging = true;
        SwitchDisplay(widget, IsRightToLeft() ? targetRect.topRight() : targetRect.topLeft());
        m_bDragging = false;
        if (m_pContainer)
            m_pContainer->update();
    });
}

// Like SwitchWidgetsByIndex, but the drop point is counted in units from the origin of the
// occupied area, so it need not lie on a cell. Negative counts point before the first column or
// row.
void CAnimaWidgetLayoutMgr::SwitchWidgetToInter(int index, int column, int row)
{
    Hold([&] {
        CGUIBaseWidget* widget = GetWidget(index);
        if (!widget) {
            Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]Get Widget is NULL. Index: %d[%s(%d)]",
                                                "TalvoGUIToolkit::CAnimaWidgetLayoutMgr::SwitchWidgetToInter", index,
                                                kLogSource, __LINE__);
            return;
        }
        m_pPressWidget = widget;
        GetGridRect(widget, m_rectPressWidget);
        int u = 0;
        int v = 0;
        if (!GetUnitSize(u, v))
            return;
        const QPoint origin = GetOccupiedOrigin();
        const int dx = BoundedUnits(column, MAX_COLUMN_NUM) * (u + m_nSpacing);
        // Columns run leftwards in a right-to-left layout: column 2 with a pitch of 104 lies 208
        // pixels left of the origin.
        const int x = IsRightToLeft() ? origin.x() - dx : origin.x() + dx;
        m_bDragging = true;
        SwitchDisplay(widget, QPoint(x, origin.y() + BoundedUnits(row, MAX_ROW_NUM) * (v + m_nSpacing)));
        m_bDragging = false;
    });
}

bool CAnimaWidgetLayoutMgr::AddWidgetToDisplayByPos(CGUIBaseWidget* widget, QPoint pos, bool animate)
{
    // A point farther out than any widget reaches is as far out as one there.
    pos = QPoint(BoundedLength(pos.x()), BoundedLength(pos.y()));
    return Hold([&]() -> bool {
        // Accepts a cell that passes CheckWidgetValid, or the map cell.
        if (!widget || !m_pContainer || !(CheckWidgetValid(widget) || widget == m_pMapWidget))
            return false;
        if (m_bMaximized && m_pMaxWidget) {
            PlaceInMaximized(widget);
            return true;
        }
        if (m_pAnimDirector)
            m_pAnimDirector->SetAnimate(animate);
        // Asked before any list or place changes, so a refusal leaves the grid as it was.
        if (!CheckMapWidget() || !IsAbleToInsertWidgetAtPoint(widget, pos))
            return false;
        m_bLayoutValid = false;
        // A cell already in the grid starts from its current geometry. A new one gets a unit-sized
        // rectangle at the left edge, with its top at half the container's height.
        if (GetCandidates().contains(widget)) {
            m_rectPressWidget = widget->geometry();
        } else {
            int u = 0;
            int v = 0;
            GetUnitSize(u, v);
            m_rectPressWidget = QRect(0, m_pContainer->height() / 2, u, v);
        }
        AddLayoutByPos(widget, pos);
        m_bLayoutValid = true;
        SetLayoutWidgetShow();
        m_bPressSignalled = false;
        ReLayout(animate);
        Emit([this] { Q_EMIT SignalAnimationEnd(); });
        return true;
    });
}

// The maximised picture shows `widget` instead of the maximised cell.
void CAnimaWidgetLayoutMgr::PlaceInMaximized(CGUIBaseWidget* widget)
{
    CGUIBaseWidget* max = m_pMaxWidget;
    CGUIBaseWidget* map = m_pMapWidget.data();
    if (widget == max)
        return;
    // A maximised cell from outside the layout has no place to hand over: it goes back.
    if (!m_listDisplayWidgets.contains(max) && !(max == map && m_bMapMode)) {
        Collapse(max, m_pContainer);
        ShowMaximized(widget);
        return;
    }
    // A maximised idle cell leaves the idle cells; a host cell takes its place.
    QList<CGUIBaseWidget*>& maxList = m_listSilenceWidgets.contains(max) ? m_listSilenceWidgets : m_listPlayWidgets;
    // A cell shown elsewhere leaves its place to a unit cell.
    const bool wasShown = m_listPlayWidgets.contains(widget);
    // The cell is taken out first so that it cannot end up in the lists twice. The hole it leaves
    // is filled near the end, once the swap is done.
    if (wasShown) {
        m_listPlayWidgets.removeAll(widget);
        m_listDisplayWidgets.removeAll(widget);
    }
    if (max == map) {
        // The place has to be copied before ResetPlace clears it on the map cell.
        CopyPlace(widget, map);
        map->hide();
        map->ClosePlayWnd();
        m_bMapMode = false;
        ResetPlace(map);
        m_listPlayWidgets.append(widget);
        m_listDisplayWidgets.append(widget);
    } else if (widget == map) {
        // The map is leaving its place in the grid, so its area is covered with unit cells from
        // the internal ones that are not displayed.
        if (m_bMapMode) {
            const struLayoutElementData e = map->m_layoutElement;
            // Kept across the outer loop, so the search goes on after the last cell taken instead
            // of starting over.
            int key = 0;
            for (int k = 0; k < e.rowSpan * e.columnSpan; ++k) {
                CGUIBaseWidget* unit = nullptr;
                while (!unit && key < MAX_WND_NUM) {
                    CGUIBaseWidget* next = m_mapInternalWidgets.value(key++);
                    if (next && !m_listDisplayWidgets.contains(next))
                        unit = next;
                }
                // With no spare internal cell left, the remaining units are not covered here.
                if (!unit)
                    break;
                // Units are laid row by row. For a span of 2 rows by 3 columns, k = 4 gives one
                // row down and one column along.
                SetWidgetLayoutElement(unit, e.id + k, e.row + k / e.columnSpan, e.column + k % e.columnSpan, 1, 1);
                m_listInternalWidgets.append(unit);
                m_listDisplayWidgets.append(unit);
            }
        }
        if (maxList.contains(max)) {
            CopyPlace(map, max);
            m_bMapMode = true;
            map->show();
            max->hide();
            max->ClosePlayWnd();
            ResetPlace(max);
            m_listDisplayWidgets.removeAll(max);
            maxList.removeAll(max);
        }
    } else {
        // Looked up after `widget` was removed from the lists, so the indexes are still right when
        // the new cell is written into the same slots.
        const int playAt = m_listPlayWidgets.indexOf(max);
        const int displayAt = m_listDisplayWidgets.indexOf(max);
        CopyPlace(widget, max);
        if (playAt >= 0)
            m_listPlayWidgets[playAt] = widget;
        else if (m_listSilenceWidgets.removeAll(max) > 0)
            m_listPlayWidgets.append(widget);
        if (displayAt >= 0)
            m_listDisplayWidgets[displayAt] = widget;
        max->hide();
        max->ClosePlayWnd();
        ResetPlace(max);
    }
    if (wasShown)
        FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
    // The hidden grid keeps readable places for GetXml() until it comes back.
    NumberPositions();
    ShowMaximized(widget);
}

// Decides without changing anything. It accepts an empty layout, a point on a cell, and a free
// unit inside the occupied area; a point outside must also stay within reach of the largest grid.
bool CAnimaWidgetLayoutMgr::IsAbleToInsertWidgetAtPoint(CGUIBaseWidget* widget, QPoint pos)
{
    QMap<int, QRect> rects;
    GetRectsOfWidgets(m_listPlayWidgets + m_listSilenceWidgets, rects);
    const QRect hosts = GetUnitedRect(rects);
    QRect all = hosts;
    const bool mapShown = m_bMapMode && m_pMapWidget;
    if (mapShown) {
        QRect mapRect;
        GetWidgetPos(m_pMapWidget.data(), mapRect);
        all = all.united(mapRect);
    }
    // Nothing shown: the cell becomes the only one.
    if (all.isNull())
        return true;
    // On a cell: the placed cell takes its place.
    QMap<int, QRect> candidateRects;
    GetRectsOfWidgets(GetCandidates(), candidateRects);
    for (const QRect& rect : qAsConst(candidateRects)) {
        if (rect.contains(pos))
            return true;
    }
    int row = 0;
    int column = 0;
    if (!GetFreeUnitAtPoint(widget, pos, row, column))
        return false;
    if (all.contains(pos))
        return true;
    QRect area = all;
    int rows = m_nRows;
    int columns = m_nColumns;
    // A shown map that is being placed will leave its old position, so only the area and size of
    // the other cells count.
    if (mapShown && widget == m_pMapWidget) {
        area = hosts;
        const QPair<int, int> size = GetSizeOfUnitedWidgets(m_listPlayWidgets + m_listSilenceWidgets);
        rows = size.first;
        columns = size.second;
        if (area.isNull())
            return true;
    }
    const QPoint centre = area.center();
    const int s = m_nSpacing;
    const int w = area.width() - 1;
    const int h = area.height() - 1;
    // Multiplied out to avoid dividing: half the area plus the distance from its centre may not
    // exceed the largest grid at the present pitch. With 2 columns of 100, a spacing of 4 and a
    // limit of 8, (4 + d + 102) * 2 <= 1664 allows d up to 726. From centre 101 that is x 827, the
    // last pixel of the eighth column.
    return (s + qAbs(pos.x() - centre.x()) + (w + 1) / 2) * columns <= (s + w) * MAX_COLUMN_NUM + MAX_COLUMN_NUM
           && (s + qAbs(pos.y() - centre.y()) + (h + 1) / 2) * rows <= (s + h) * MAX_ROW_NUM + MAX_ROW_NUM;
}

// Handles three cases in turn: an empty layout, a point on a cell, which is replaced, and a point
// on a free unit, which may extend the grid.
void CAnimaWidgetLayoutMgr::AddLayoutByPos(CGUIBaseWidget* widget, QPoint pos)
{
    if (!CheckMapWidget() || !widget)
        return;
    CGUIBaseWidget* map = m_pMapWidget.data();
    const QList<CGUIBaseWidget*> candidates = GetCandidates();

    if (candidates.isEmpty()) {
        JoinAsShown(widget);
        SetWidgetLayoutElement(widget, 0, 0, 0, 1, 1);
        widget->raise();
        FillLayoutWithIdle(1, 1, m_bMapMode);
        m_nRows = 1;
        m_nColumns = 1;
        Emit([this] { Q_EMIT SignalWidgetAddByPos(0, 0); });
        return;
    }

    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    for (int i = 0; i < candidates.size(); ++i) {
        if (!rects.value(i).contains(pos))
            continue;
        CGUIBaseWidget* replaced = candidates.at(i);
        if (m_listPlayWidgets.contains(replaced)) {
            // A cell dropped on itself must keep its picture, so it is not closed; it only leaves
            // the list and joins again below.
            if (replaced != widget)
                replaced->ClosePlayWnd();
            m_listPlayWidgets.removeAll(replaced);
        } else if (m_listSilenceWidgets.contains(replaced)) {
            replaced->ClosePlayWnd();
            m_listSilenceWidgets.removeAll(replaced);
        } else if (replaced == map) {
            map->ClosePlayWnd();
            m_bMapMode = false;
            map->hide();
        }
        // A cell shown elsewhere leaves its old place.
        m_listPlayWidgets.removeAll(widget);
        // Copying comes before the reset, which would wipe the place. The reset is skipped for a
        // cell dropped on itself for the same reason.
        CopyPlace(widget, replaced);
        if (replaced != widget)
            ResetPlace(replaced);
        JoinAsShown(widget);
        QList<CGUIBaseWidget*> shown = GetCandidates();
        // The cell may have left an outer row or column empty, so the places are shifted and the
        // size is taken again before the position is signalled.
        MoveUnitedWidgetsToOrigin(shown);
        const QPair<int, int> size = GetSizeOfUnitedWidgets(shown);
        m_nRows = size.first;
        m_nColumns = size.second;
        Emit([this, column = widget->m_layoutElement.column, row = widget->m_layoutElement.row] {
            Q_EMIT SignalWidgetAddByPos(column, row);
        });
        FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
        return;
    }

    // A unit on a gap or past the largest grid takes no cell (cells without a size pass the checks
    // of IsAbleToInsertWidgetAtPoint).
    int row = 0;
    int column = 0;
    if (!GetFreeUnitAtPoint(widget, pos, row, column))
        return;
    JoinAsShown(widget);
    QList<CGUIBaseWidget*> others = GetCandidates();
    others.removeAll(widget);
    // The cell was the only one shown and was dropped beside itself, so it simply becomes a grid
    // of one unit.
    if (others.isEmpty()) {
        SetWidgetLayoutElement(widget, 0, 0, 0, 1, 1);
        widget->raise();
        FillLayoutWithIdle(1, 1, m_bMapMode);
        m_nRows = 1;
        m_nColumns = 1;
        return;
    }
    // `row` and `column` are relative to the area of the other cells, so these must start at 0, 0
    // before the new place is set.
    MoveUnitedWidgetsToOrigin(others);
    Emit([this, column, row] { Q_EMIT SignalWidgetAddByPos(column, row); });
    // The place may be negative here, and the next shift puts that right. Column -1 beside cells
    // in columns 0 and 1 becomes 0, and the others become 1 and 2.
    SetWidgetLayoutElement(widget, -1, row, column, 1, 1);
    QList<CGUIBaseWidget*> shown = GetCandidates();
    MoveUnitedWidgetsToOrigin(shown);
    const QPair<int, int> grid = GetSizeOfUnitedWidgets(shown);
    m_nRows = grid.first;
    m_nColumns = grid.second;
    FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
}

// The unit under `pos`, relative to the area of the candidates other than `widget`; false when
// another candidate covers that unit (a point on a gap) or the area would grow beyond 8 by 8.
bool CAnimaWidgetLayoutMgr::GetFreeUnitAtPoint(CGUIBaseWidget* widget, QPoint pos, int& row, int& column)
{
    // With no other cells the outputs are left alone, so callers set them to 0 first.
    QList<CGUIBaseWidget*> others = GetCandidates();
    others.removeAll(widget);
    if (others.isEmpty())
        return true;
    const QPair<int, int> size = GetSizeOfUnitedWidgets(others);
    QMap<int, QRect> rects;
    GetRectsOfWidgets(others, rects);
    const QRect united = GetUnitedRect(rects);
    // The pitch is taken from the area as shown: 204 pixels plus a spacing of 4 over 2 columns
    // gives 104. The lower bound of 1 prevents a division by zero.
    const float pitchX = float(united.width() + m_nSpacing) / float(qMax(size.second, 1));
    const float pitchY = float(united.height() + m_nSpacing) / float(qMax(size.first, 1));
    // Rounding down matters before the origin: 10 pixels above the area must give row -1, where a
    // plain cast would give 0.
    row = int(std::floor(float(pos.y() - united.top()) / pitchY));
    column = IsRightToLeft() ? int(std::floor(float(united.right() - pos.x()) / pitchX))
                             : int(std::floor(float(pos.x() - united.left()) / pitchX));
    // Measures the grid with the new unit included. With 8 rows present, row -1 gives 8 + 1 and
    // row 8 gives 9 - 0, and both are refused.
    if (qMax(size.first, row + 1) - qMin(0, row) > MAX_ROW_NUM
        || qMax(size.second, column + 1) - qMin(0, column) > MAX_COLUMN_NUM)
        return false;
    // The stored places of the others need not start at 0, for example when `widget` holds the
    // first column, so their smallest row and column are added before comparing.
    int top = MAX_ROW_NUM;
    int left = MAX_COLUMN_NUM;
    for (const CGUIBaseWidget* other : qAsConst(others)) {
        top = qMin(top, other->m_layoutElement.row);
        left = qMin(left, other->m_layoutElement.column);
    }
    for (const CGUIBaseWidget* other : qAsConst(others)) {
        const struLayoutElementData& e = other->m_layoutElement;
        if (top + row >= e.row && top + row < e.row + e.rowSpan && left + column >= e.column
            && left + column < e.column + e.columnSpan)
            return false;
    }
    return true;
}

// The map cell switches map mode on; any other cell joins the shown host cells.
void CAnimaWidgetLayoutMgr::JoinAsShown(CGUIBaseWidget* widget)
{
    if (widget == m_pMapWidget) {
        m_bMapMode = true;
        widget->show();
    } else if (!m_listPlayWidgets.contains(widget)) {
        m_listPlayWidgets.append(widget);
    }
}

// Turns a unit position into a pixel point and places the cell there with animation. The point is
// the centre of the unit, well away from its borders, so rounding cannot push it into a
// neighbouring unit.
void CAnimaWidgetLayoutMgr::AddWidgetDisplayByUnitPos(CGUIBaseWidget* widget, int column, int row)
{
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    const QPoint origin = GetOccupiedOrigin();
    const int s = m_nSpacing;
    QRect unit(0, origin.y() + BoundedUnits(row, MAX_ROW_NUM) * (v + s), u, v);
    const int dx = BoundedUnits(column, MAX_COLUMN_NUM) * (u + s);
    if (IsRightToLeft())
        unit.moveRight(origin.x() - dx);
    else
        unit.moveLeft(origin.x() + dx);
    AddWidgetToDisplayByPos(widget, unit.center(), true);
}

} // namespace TalvoGUIToolkit
