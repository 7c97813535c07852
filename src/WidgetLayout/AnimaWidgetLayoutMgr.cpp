// Set-up, the lists of cells, layout files and the cells' lifetimes.

#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "WidgetLayout/AnimLayoutItem.h"
#include "WidgetLayout/AnimaWidgetLayoutMgr_p.h"
#include "WidgetLayout/BaseItemAnimDirector.h"
#include "WidgetLayout/GeometryAnimator.h"
#include "WidgetLayout/InternalWidget.h"
#include "WidgetLayout/LayoutConfigTable.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"
#include "WidgetLayout/MaskWidget.h"
#include "WidgetLayout/SilenceWidget.h"
#include "WidgetLayout/SplitTypeTables_p.h"
#include "Widgets/GuiFunctions_p.h"

#include <QtCore/QRectF>
#include <QtCore/QVariant>
#include <QtGui/QDropEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <utility>

namespace TalvoGUIToolkit {

using namespace AnimaLayout;

namespace {

// 4294967295: SetXmlWithRedundancyElimination without an extra position index.
constexpr unsigned int kNoIndex = 0xFFFFFFFFu;

// The manager's own cells, the overlay and the labels let the host's background show. Written as
// rgba: Qt's style-sheet parser warns about an alpha given to rgb() at every polish.
const QString kTransparentStyle = QStringLiteral("background-color:rgba(0, 0, 0, 0)");

} // namespace

CAnimaWidgetLayoutMgr::CAnimaWidgetLayoutMgr(QObject* parent)
    : QObject(parent)
    , m_pConfigTable(new CLayoutConfigTable)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this))
{
}

CAnimaWidgetLayoutMgr::~CAnimaWidgetLayoutMgr()
{
    // This comes before Clear(), which sets m_pContainer to null.
    if (m_pContainer) {
        m_pContainer->removeEventFilter(this);
        ClearLayoutItems();
    }
    // The animators outlive the manager with their cells; they move directly from now on.
    QList<CGUIBaseWidget*> cells = m_listAllWidgets + m_mapSilenceWidgets.values();
    if (m_pMapWidget)
        cells.append(m_pMapWidget.data());
    // The animators are detached before the director is deleted below, so that none of them is
    // left pointing to it. Clear() must also wait, since it empties the lists collected here.
    for (CGUIBaseWidget* cell : qAsConst(cells)) {
        if (auto* animator = cell->findChild<CGeometryAnimator*>(QString(), Qt::FindDirectChildrenOnly))
            animator->SetDirector(nullptr);
    }
    Clear();
    delete m_pConfigTable;
    delete m_pCustomConfig;
    delete m_pAnimDirector;
}

// Takes over a container: an earlier one is released, the given cells are registered, the layout
// files are loaded, the manager's own children are created and the grid is laid out last. A null
// container returns false before anything has changed.
bool CAnimaWidgetLayoutMgr::Init(QWidget* container, const QStringList& xmlFiles, QList<CGUIBaseWidget*> widgets)
{
    return Hold([&]() -> bool {
        if (!container)
            return false;
        // The manager's children in the old container are deleted while m_pContainer still names
        // it; Clear() merely forgets the pointer.
        if (m_pContainer)
            ReleaseContainer();
        Clear();

        m_pContainer = container;
        // The container may go before the manager does; the handler then drops the pointers to the
        // children that go with it.
        connect(container, &QObject::destroyed, this, [this]() { OnContainerDestroyed(); });
        // A value that is already on the container is kept, so taking the same container again
        // does not reset it.
        if (!container->property(kRelayoutDepthProperty).isValid())
            container->setProperty(kRelayoutDepthProperty, 0);
        container->setAcceptDrops(true);
        container->installEventFilter(this);

        // The director is kept across calls of Init and deleted only with the manager, so
        // animators that already use it stay valid.
        if (!m_pAnimDirector)
            m_pAnimDirector = new CBaseItemAnimDirector;
        m_pAnimDirector->SetAnimate(true);

        // m_pContainer has to be set by now, because AddWidget places each cell relative to it.
        for (CGUIBaseWidget* widget : qAsConst(widgets))
            AddWidget(widget);
        // The result of Load is not looked at: a file that cannot be read does not stop the others
        // or Init itself.
        for (const QString& file : xmlFiles)
            Load(file);
        m_bMapMode = false;

        // Idle cells of an earlier container move over with the pool.
        for (CGUIBaseWidget* silence : qAsConst(m_mapSilenceWidgets)) {
            if (silence->parentWidget() != container) {
                silence->setParent(container);
                Collapse(silence, container);
            }
        }

        m_pMaskWidget = new CMaskWidget(container);
        m_pMaskWidget->setStyleSheet(kTransparentStyle);
        m_pMaskWidget->setScaledContents(true);
        m_pMaskWidget->hide();

        m_pDragLabel = new CMaskWidget(container);
        // As a frameless window the label is not clipped to the container, and input passes
        // through it to whatever lies under the cursor.
        m_pDragLabel->setWindowFlags(m_pDragLabel->windowFlags() | Qt::Window | Qt::FramelessWindowHint
                                     | Qt::WindowTransparentForInput);
        m_pDragLabel->setScaledContents(true);
        m_pDragLabel->setStyleSheet(kTransparentStyle);
        m_pDragLabel->hide();
        m_pDragLabel->installEventFilter(this);

        // The two edge cells are shown from the start but lowered beneath their siblings, so they
        // receive drags only where no other cell covers them.
        for (int key = 0; key < 2; ++key) {
            auto* edge = new CInternalWidget(container, true);
            edge->setStyleSheet(kTransparentStyle);
            edge->lower();
            edge->show();
            edge->ShowTileNumber(false);
            connect(edge, &CGUIBaseWidget::SignalDropEventPrivate, this, &CAnimaWidgetLayoutMgr::OnEdgeWidgetDropEvent);
            connect(edge, &CGUIBaseWidget::SignalDragEnterPrivate, this,
                    &CAnimaWidgetLayoutMgr::OnEdgeWidgetDragEnterEvent);
            connect(edge, &CGUIBaseWidget::SignalDragMovePrivate, this,
                    &CAnimaWidgetLayoutMgr::OnEdgeWidgetDragMoveEvent);
            connect(edge, &CGUIBaseWidget::SignalDragLeavePrivate, this,
                    &CAnimaWidgetLayoutMgr::OnEdgeWidgetDragLeaveEvent);
            m_mapEdgeWidgets.insert(key, edge);
        }

        // All unit cells are made here, one for each key from 0 to MAX_WND_NUM - 1, and start
        // hidden. Layouts read from a string later draw on this fixed supply through
        // m_mapInternalWidgets.
        for (int key = 0; key < MAX_WND_NUM; ++key) {
            auto* unit = new CInternalWidget(container, false);
            unit->setStyleSheet(kTransparentStyle);
            unit->hide();
            connect(unit, &CGUIBaseWidget::SignalDropEventPrivate, this,
                    &CAnimaWidgetLayoutMgr::OnInternalWidgetDropEvent);
            connect(unit, &CGUIBaseWidget::SignalDragEnterPrivate, this,
                    &CAnimaWidgetLayoutMgr::OnInternalWidgetDragEnterEvent);
            connect(unit, &CGUIBaseWidget::SignalDragLeavePrivate, this,
                    &CAnimaWidgetLayoutMgr::OnInternalWidgetDragLeaveEvent);
            m_mapInternalWidgets.insert(key, unit);
        }

        for (int key = 0; key < MAX_WND_NUM; ++key) {
            auto* label = new CMaskWidget(container);
            label->setStyleSheet(kTransparentStyle);
            label->setScaledContents(true);
            label->hide();
            m_mapMaskLabels.insert(key, label);
        }

        return ReLayout(true);
    });
}

void CAnimaWidgetLayoutMgr::AddWidget(CGUIBaseWidget* widget)
{
    // The current map and cells already listed are left alone. Clear() and ResetWidgets empty the
    // list first, which is what allows a later Init or reset to register the same cells again.
    if (!widget || widget == m_pMapWidget || m_listAllWidgets.contains(widget))
        return;
    // The invalid size shrinks the cell as far as its minimum size allows, so it starts out from
    // the container's centre instead of its old place.
    if (m_pContainer)
        widget->setGeometry(QRect(m_pContainer->rect().center(), QSize(-1, -1)));

    // The kind decides where the cell is kept: a map in m_pMapWidget, a host kind in m_mapWidgets
    // and m_listAllWidgets. Any other kind is connected below but listed nowhere, so
    // CheckWidgetValid answers false for it.
    const WidgetType kind = widget->WidgetTypes();
    if (kind == WIDGET_TYPE_MAP) {
        // An earlier map cell is no longer the manager's.
        if (m_pMapWidget) {
            // This also cuts the destroyed() watch. Left in place, the old map's destruction would
            // set m_pMapWidget to null although it names the new cell by then.
            disconnect(m_pMapWidget.data(), nullptr, this, nullptr);
            if (m_pMaxWidget == m_pMapWidget)
                m_pMaxWidget = nullptr;
        }
        m_pMapWidget = widget;
    } else if (IsHostKind(kind)) {
        // Keys keep growing, also after a deleted cell left the map.
        m_mapWidgets.insert(m_mapWidgets.isEmpty() ? 0 : m_mapWidgets.lastKey() + 1, widget);
        m_listAllWidgets.append(widget);
    }

    // A cell registered again by a later Init is connected once.
    disconnect(widget, nullptr, this, nullptr);
    connect(widget, &CGUIBaseWidget::SignalRemoveWidget, this, [this, widget]() { DeleteDisplay(widget); });
    connect(widget, &CGUIBaseWidget::SignalDropEventPrivate, this, &CAnimaWidgetLayoutMgr::OnDisplayWidgetDropEvent);
    connect(widget, &CGUIBaseWidget::SignalDragEnterPrivate, this,
            &CAnimaWidgetLayoutMgr::OnDisplayWidgetDragEnterEvent);
    connect(widget, &CGUIBaseWidget::SignalDragLeavePrivate, this,
            &CAnimaWidgetLayoutMgr::OnDisplayWidgetDragLeaveEvent);
    connect(widget, &CGUIBaseWidget::SignalWndSelected, this, &CAnimaWidgetLayoutMgr::OnWidgetSelected);
    // The disconnect above removed an earlier destroyed() watch as well, so it has to be set up
    // again here.
    WatchCell(widget, kind == WIDGET_TYPE_MAP);
}

CAnimaWidgetLayoutMgr::SplitType CAnimaWidgetLayoutMgr::GetSplitType() const
{
    return m_eSplitType;
}

int CAnimaWidgetLayoutMgr::GetWndCountByType(SplitType type) const
{
    CLayoutElementConfig* config = m_pConfigTable->GetConfig(type);
    return config ? config->GetLayoutWndCount() : 0;
}

void CAnimaWidgetLayoutMgr::SetSpliteWindowType(WindowType type)
{
    m_eWindowType = type;
}

void CAnimaWidgetLayoutMgr::SetShutDownEnabled(bool on)
{
    if (on == m_bCloseButtonsEnabled)
        return;
    m_bCloseButtonsEnabled = on;
    // Only the play and idle cells now on show are told; the flag itself is kept in the manager.
    for (CGUIBaseWidget* widget : qAsConst(m_listPlayWidgets))
        widget->SetShutdownEnabled(on);
    for (CGUIBaseWidget* widget : qAsConst(m_listSilenceWidgets))
        widget->SetShutdownEnabled(on);
}

void CAnimaWidgetLayoutMgr::EnableWidgetTileNumberShow(bool on)
{
    m_bShowTileNumber = on;
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets))
        widget->ShowTileNumber(on);
}

void CAnimaWidgetLayoutMgr::EnableTranslucenceEffect(bool on)
{
    m_bTranslucence = on;
}

void CAnimaWidgetLayoutMgr::GetSupportSplit(QVector<SplitType>& out, WindowType type) const
{
    SplitTypeTables::GetSupportSplit(out, type);
}

// The map's keys put the cells in ascending order of their index. When two cells carry the same
// index, the later one in the list replaces the earlier in the result.
QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetAllVisibleWidgets()
{
    QMap<int, CGUIBaseWidget*> byIndex;
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (widget)
            byIndex.insert(IdOf(widget), widget);
    }
    return byIndex.values();
}

QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetAllVisiablePlayWidgets()
{
    QList<CGUIBaseWidget*> shown;
    // Walks the registered cells instead of the play list, so the result follows the order of
    // registration and not the order of places.
    for (CGUIBaseWidget* widget : qAsConst(m_mapWidgets)) {
        if (m_listPlayWidgets.contains(widget))
            shown.append(widget);
    }
    return shown;
}

QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetAllVisiblePlaySilenceWidgets()
{
    // The member lists themselves are sorted, and the new order stays after the call. In the
    // result the idle cells come after all play cells, whatever their indexes.
    SortWidgetList(m_listPlayWidgets, Qt::AscendingOrder);
    SortWidgetList(m_listSilenceWidgets, Qt::AscendingOrder);
    return m_listPlayWidgets + m_listSilenceWidgets;
}

int CAnimaWidgetLayoutMgr::GetVisiableWidgetCount(bool withMap)
{
    // The map is counted through the mode flag because, as in GetXml, it is kept apart from the
    // list of displayed cells.
    return m_listDisplayWidgets.size() + ((withMap && m_bMapMode) ? 1 : 0);
}

int CAnimaWidgetLayoutMgr::GetVisiablePlayWidgetCount(bool withMap)
{
    return m_listPlayWidgets.size() + ((withMap && m_bMapMode) ? 1 : 0);
}

// Gives a cell's share of the grid as two numbers: a cell of 2 x 3 units on a grid of 4 x 6 yields
// 6 and 24. When the result is false, both outputs are left as they were.
bool CAnimaWidgetLayoutMgr::GetWidgetScale(CGUIBaseWidget* widget, int& cellUnits, int& allUnits)
{
    if (!CheckWidgetValid(widget) || !m_bLayoutValid)
        return false;
    // While a cell is maximised, a visible cell counts as the whole area.
    if (m_bMaximized && widget->isVisible()) {
        cellUnits = 1;
        allUnits = 1;
        return true;
    }
    cellUnits = widget->m_layoutElement.rowSpan * widget->m_layoutElement.columnSpan;
    allUnits = m_nColumns * m_nRows;
    return true;
}

bool CAnimaWidgetLayoutMgr::WidgetDisplayedInLayout(CGUIBaseWidget* widget) const
{
    return widget && m_listPlayWidgets.contains(widget);
}

// Finds the play cell nearest to the given one in a direction, measured between centres. Without a
// starting cell the first play cell is the answer; null means there is no cell on that side.
CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidget(CGUIBaseWidget* widget, Direction direction) const
{
    if (!widget) {
        for (CGUIBaseWidget* candidate : m_listPlayWidgets) {
            if (candidate)
                return candidate;
        }
        return nullptr;
    }
    const QPoint centre = widget->geometry().center();
    CGUIBaseWidget* best = nullptr;
    int bestDistance = 0;
    for (CGUIBaseWidget* candidate : m_listPlayWidgets) {
        if (!candidate || candidate == widget)
            continue;
        const QPoint c = candidate->geometry().center();
        bool beyond = false;
        switch (direction) {
        case DIRECTION_LEFT: beyond = c.x() < centre.x(); break;
        case DIRECTION_UP: beyond = c.y() < centre.y(); break;
        case DIRECTION_RIGHT: beyond = c.x() > centre.x(); break;
        case DIRECTION_DOWN: beyond = c.y() > centre.y(); break;
        }
        if (!beyond)
            continue;
        // The distance is the sum of both axes. Going right from (100, 100), a centre at (200,
        // 100) is 100 away and beats one at (150, 180), which is 130 away. On a tie the earlier
        // cell in the list stays.
        const int distance = (c - centre).manhattanLength();
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// Works like GetWidget with a direction, but searches all displayed cells, idle ones included, and
// asks more of a candidate: besides its centre, its whole rectangle must lie on the wanted side. A
// cell reaching from x = 0 to 199 therefore has no right neighbour in a cell that starts at 150,
// even if that cell's centre is further right.
CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetOnWall(CGUIBaseWidget* widget, Direction direction) const
{
    if (!widget) {
        for (CGUIBaseWidget* candidate : m_listDisplayWidgets) {
            if (candidate)
                return candidate;
        }
        return nullptr;
    }
    const QRect cell = widget->geometry();
    const QPoint centre = cell.center();
    CGUIBaseWidget* best = nullptr;
    int bestDistance = 0;
    for (CGUIBaseWidget* candidate : m_listDisplayWidgets) {
        if (!candidate || candidate == widget)
            continue;
        const QRect other = candidate->geometry();
        const QPoint c = other.center();
        bool beyond = false;
        switch (direction) {
        case DIRECTION_LEFT: beyond = c.x() < centre.x() && other.right() <= cell.left(); break;
        case DIRECTION_UP: beyond = c.y() < centre.y() && other.bottom() <= cell.top(); break;
        case DIRECTION_RIGHT: beyond = c.x() > centre.x() && cell.right() <= other.left(); break;
        case DIRECTION_DOWN: beyond = c.y() > centre.y() && cell.bottom() <= other.top(); break;
        }
        if (!beyond)
            continue;
        const int distance = (c - centre).manhattanLength();
        // Cells a pixel or two apart in a ragged row count as equally near; the first one wins.
        if (!best || distance < bestDistance - 2) {
            // With a best distance of 100 so far, a candidate at 98 does not get here, but one at
            // 97 does.
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

bool CAnimaWidgetLayoutMgr::GetSingleLayoutElementByXml(CLayoutElementConfig* config, const QString& xml)
{
    return LayoutXml::ReadCustomLayoutString(config, xml);
}

QString CAnimaWidgetLayoutMgr::GetXml() const
{
    // Map mode without a map cell would describe a grid with a hole, so the result is empty.
    if (m_bMapMode && !m_pMapWidget)
        return QString();
    QList<CGUIBaseWidget*> cells = m_listDisplayWidgets;
    if (m_bMapMode)
        cells.append(m_pMapWidget.data());
    QVector<struLayoutElementData> elements;
    elements.reserve(cells.size());
    for (const CGUIBaseWidget* cell : qAsConst(cells)) {
        if (cell)
            elements.append(cell->m_layoutElement);
    }
    return LayoutXml::WriteCustomLayoutXml(cells.size(), m_nRows, m_nColumns, elements);
}

// Reads a layout, reduces it to the cells picked by ids or by the extra index, and shows the
// result with unit cells. It returns false when nothing is picked, the text cannot be read or the
// cropping fails.
bool CAnimaWidgetLayoutMgr::SetXmlWithRedundancyElimination(const QString& xml, QVector<int>& ids, unsigned int& index)
{
    return Hold([&]() -> bool {
        if (ids.isEmpty() && index == kNoIndex)
            return false;
        if (!m_pCustomConfig)
            m_pCustomConfig = new CLayoutElementConfig;
        if (!GetSingleLayoutElementByXml(m_pCustomConfig, xml))
            return false;
        // The crop writes into locals, so a failure leaves the current numbers of rows and columns
        // as they are.
        int rows = 0;
        int columns = 0;
        if (!LayoutXml::CropLayoutToCells(*m_pCustomConfig, ids, index, rows, columns))
            return false;

        m_nRows = rows;
        m_nColumns = columns;
        m_listInternalWidgets.clear();
        const QVector<struLayoutElementData>& kept = *m_pCustomConfig->GetElementItems();
        // There are only MAX_WND_NUM unit cells, so further elements are dropped. Before Init
        // there are none at all, and each lookup gives null.
        for (int k = 0; k < kept.size() && k < MAX_WND_NUM; ++k) {
            CGUIBaseWidget* unit = m_mapInternalWidgets.value(k);
            if (!unit)
                continue;
            const struLayoutElementData& element = kept.at(k);
            SetWidgetLayoutElement(unit, element.id, element.row, element.column, element.rowSpan, element.columnSpan);
            m_listInternalWidgets.append(unit);
        }
        m_listDisplayWidgets = m_listInternalWidgets;
        ReLayout(true);
        return true;
    });
}

bool CAnimaWidgetLayoutMgr::SetXml(SplitType type)
{
    return Hold([&]() -> bool {
        CLayoutElementConfig* config = m_pConfigTable->GetConfig(type);
        if (!config)
            return false;
        const QList<CGUIBaseWidget*> shownIdle = m_listSilenceWidgets;
        // Emptied before idle cells are fetched below: a cell still in this list counts as in use
        // and would not be offered again. The loop therefore runs over the copy.
        m_listSilenceWidgets.clear();
        for (CGUIBaseWidget* silence : shownIdle) {
            CloseAndReset(silence);
        }
        const QList<CGUIBaseWidget*> idle = GetIdelSilenceWidgetByWndCount(config->Size());
        LayoutConfigMapping(config, idle, m_listSilenceWidgets);
        return true;
    });
}

// Lays out a grid given as text with the unit cells, whereas the overload for a split type fills
// its grid with idle cells. A text that cannot be read returns false before any cell is touched.
bool CAnimaWidgetLayoutMgr::SetXml(const QString& xml)
{
    return Hold([&]() -> bool {
        if (!m_pCustomConfig)
            m_pCustomConfig = new CLayoutElementConfig;
        if (!GetSingleLayoutElementByXml(m_pCustomConfig, xml))
            return false;
        LayoutConfigMapping(m_pCustomConfig, m_mapInternalWidgets.values(), m_listInternalWidgets);
        ReLayout(true);
        return true;
    });
}

void CAnimaWidgetLayoutMgr::GetUnitWidgetSize(int& unitWidth, int& unitHeight, int& spareWidth, int& spareHeight)
{
    // A grid without cells has 0 rows and 0 columns; it is measured as a single unit.
    GetUnitWidgetSize(qMax(m_nRows, 1), qMax(m_nColumns, 1), unitWidth, unitHeight, spareWidth, spareHeight);
}

bool CAnimaWidgetLayoutMgr::OpenMapWidget()
{
    return Hold([&]() -> bool {
        if (!m_pMapWidget)
            return false;
        if (m_bMapMode)
            return true;
        // Marks the grid as being rebuilt; GetWidgetScale refuses to answer while the flag is
        // down.
        m_bLayoutValid = false;
        m_bMapMode = true;
        InsertMapLayout();
        FinishLayoutChange(true);
        return true;
    });
}

// Removes the map and builds the grid anew from the cells that remain. All lists and both
// dimensions are cleared first, so AddLayout starts from nothing and no gap is left where the map
// was. The rebuild also runs when map mode was already off.
bool CAnimaWidgetLayoutMgr::CloseMapModel()
{
    return Hold([&]() -> bool {
        if (!m_pMapWidget)
            return false;
        m_bLayoutValid = false;
        m_bMapMode = false;
        // -1 is the index of a cell without a place.
        m_pMapWidget->m_layoutElement.id = -1;

        // Sorting by index before the rebuild hands the cells to AddLayout in the order they had
        // on show, with the play cells ahead of the idle ones. The copy has to be taken before the
        // lists are cleared.
        SortWidgetList(m_listPlayWidgets, Qt::AscendingOrder);
        SortWidgetList(m_listSilenceWidgets, Qt::AscendingOrder);
        const QList<CGUIBaseWidget*> cells = m_listPlayWidgets + m_listSilenceWidgets;
        m_listPlayWidgets.clear();
        m_listSilenceWidgets.clear();
        m_listInternalWidgets.clear();
        m_listDisplayWidgets.clear();
        m_nRows = 0;
        m_nColumns = 0;
        AddLayout(cells, true);

        FinishLayoutChange(true);
        return true;
    });
}

int CAnimaWidgetLayoutMgr::GetMapWidgetIndex()
{
    return (m_bMapMode && m_pMapWidget) ? IdOf(m_pMapWidget.data()) : -1;
}

// Closes all registered cells and the idle cells on show, then lays out what is left. The loops
// run over copies, so that a change to the member lists while a cell closes does not disturb them.
void CAnimaWidgetLayoutMgr::CloseAllPlayWnds(bool closeMap)
{
    Hold([&] {
        const QList<CGUIBaseWidget*> hosts = m_mapWidgets.values();
        for (CGUIBaseWidget* host : hosts) {
            CloseAndReset(host);
        }
        const QList<CGUIBaseWidget*> idle = m_listSilenceWidgets;
        for (CGUIBaseWidget* silence : idle) {
            CloseAndReset(silence);
        }
        m_listPlayWidgets.clear();
        m_listInternalWidgets.clear();
        m_listSilenceWidgets.clear();
        m_listDisplayWidgets.clear();

        ClearMask();
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();

        // There are three outcomes: the map is closed too and the grid is empty, an open map stays
        // as the only cell, or there was no open map and the grid is empty. In the second case a
        // map of 2 x 3 units leaves a grid of 2 rows and 3 columns.
        if (closeMap) {
            m_bMapMode = false;
            if (m_pMapWidget) {
                CloseAndReset(m_pMapWidget.data());
            }
            m_nRows = 0;
            m_nColumns = 0;
        } else if (m_bMapMode && m_pMapWidget) {
            // The map alone fills the grid.
            m_pMapWidget->m_layoutElement.row = 0;
            m_pMapWidget->m_layoutElement.column = 0;
            m_nRows = m_pMapWidget->m_layoutElement.rowSpan;
            m_nColumns = m_pMapWidget->m_layoutElement.columnSpan;
        } else {
            m_nRows = 0;
            m_nColumns = 0;
        }
        SetLayoutWidgetShow();
        ReLayout(true);
    });
}

// Puts the given cells into the grid, plus one idle cell for each entry in idleIndexes. The result
// is true when at least one of them is on show afterwards, and a map that was already open counts
// as well.
bool CAnimaWidgetLayoutMgr::AddWidgetToDisplay(QList<CGUIBaseWidget*> widgets, QList<int> idleIndexes, bool animate,
                                               bool noAdaptiveSignal)
{
    return Hold([&]() -> bool {
        // Only cells whose deletion the manager hears of are put on show.
        widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                     [this](CGUIBaseWidget* w) {
                                         return !w || !(CheckWidgetValid(w) || w == m_pMapWidget);
                                     }),
                      widgets.end());
        if (widgets.isEmpty() && idleIndexes.isEmpty())
            return false;
        // Taken before an open map is removed from widgets below, so that the map is still
        // considered when the result is worked out.
        const QList<CGUIBaseWidget*> requested = widgets;

        CGUIBaseWidget* map = m_pMapWidget.data();
        if (map && widgets.contains(map)) {
            // A map already on show keeps its place.
            if (m_bMapMode)
                widgets.removeAll(map);
            else
                m_bMapMode = true;
        }
        if (!CheckMapWidget())
            return false;

        m_bLayoutValid = false;
        // Without a container fewer cells may come back than were asked for, which is why the loop
        // below counts the cells and not the indexes.
        const QList<CGUIBaseWidget*> idle = GetIdelSilenceWidgetByWndCount(idleIndexes.size());
        for (int i = 0; i < idle.size(); ++i)
            idle.at(i)->m_layoutElement.id = idleIndexes.at(i);
        widgets += idle;
        AddLayout(widgets, noAdaptiveSignal);

        const QList<CGUIBaseWidget*> all = requested + idle;
        // The map needs its own test because it is not found in the list of displayed cells.
        const bool anyPlaced = std::any_of(all.cbegin(), all.cend(), [this](CGUIBaseWidget* w) {
            return m_listDisplayWidgets.contains(w) || (w == m_pMapWidget && m_bMapMode);
        });

        FinishLayoutChange(animate);
        return anyPlaced;
    });
}

bool CAnimaWidgetLayoutMgr::AddWidgetToDisplay(CGUIBaseWidget* widget, bool animate)
{
    return AddWidgetToDisplay(QList<CGUIBaseWidget*>{widget}, QList<int>(), animate, false);
}

QPointer<CGUIBaseWidget> CAnimaWidgetLayoutMgr::GetSelectedWidget() const
{
    return m_pSelectedWidget;
}

void CAnimaWidgetLayoutMgr::SetSelectedWidget(CGUIBaseWidget* widget)
{
    // Null does not clear the selection. Otherwise the former cell is deselected first, so
    // selecting the same cell again still ends with it selected.
    if (!widget)
        return;
    if (m_pSelectedWidget) {
        m_pSelectedWidget->SetSelected(false);
        m_pSelectedWidget->update();
    }
    m_pSelectedWidget = widget;
    widget->SetSelected(true);
    widget->update();
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetByPosForCtrlWall(QPoint pos)
{
    // The position is in the container's coordinates, like the cells' geometry. Displayed cells go
    // before the map, which is tried even when map mode is off.
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (widget && widget->geometry().contains(pos))
            return widget;
    }
    if (m_pMapWidget && m_pMapWidget->geometry().contains(pos))
        return m_pMapWidget.data();
    return nullptr;
}

void CAnimaWidgetLayoutMgr::SetEnableWidgetDrag(bool enable)
{
    m_bEnableDrag = enable;
}

bool CAnimaWidgetLayoutMgr::GetIsOpenTrackingMode() const
{
    return m_bEnableDrag;
}

void CAnimaWidgetLayoutMgr::ClearForVisualTracking()
{
    // Only the play list is emptied: the cells stay in the list of displayed cells and are neither
    // closed nor moved.
    m_listPlayWidgets.clear();
}

void CAnimaWidgetLayoutMgr::SetContainerEnabledDrops(bool on)
{
    SetContainerAcceptDrop(on);
}

// The value is only stored here; no layout is started, so a grid on show keeps its spacing until
// it is laid out again.
void CAnimaWidgetLayoutMgr::SetLayoutSpacer(int spacing)
{
    // A negative spacing would make QGridLayout take the style's spacing instead.
    if (spacing >= 0)
        m_nSpacing = BoundedExtent(spacing);
}

bool CAnimaWidgetLayoutMgr::SetScale(int width, int height)
{
    return Hold([&]() -> bool {
        // The aspect divides every unit size.
        if (width < 1 || height < 1)
            return false;
        m_nScaleWidth = width;
        m_nScaleHeight = height;
        // A maximised cell is the only one that needs a new size at once; otherwise the whole grid
        // is laid out.
        return m_bMaximized ? RelayoutShowMax(true) : ReLayout(true);
    });
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetByIndex(int index) const
{
    return GetWidget(index);
}

void CAnimaWidgetLayoutMgr::AddWidgetDisplayByAdaptive(QList<CGUIBaseWidget*> widgets, int rows, int columns)
{
    Hold([&] {
        // Only cells whose deletion the manager hears of, on a grid the unit cells can fill.
        widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                     [this](CGUIBaseWidget* w) {
                                         // A cell of the idle pool is accepted too: key() answers
                                         // -1 only for a cell the pool does not hold. The map is
                                         // in neither collection and is filtered out.
                                         return !w || !(CheckWidgetValid(w) || m_mapSilenceWidgets.key(w, -1) >= 0);
                                     }),
                      widgets.end());
        if (widgets.isEmpty() || rows < 1 || rows > MAX_ROW_NUM || columns < 1 || columns > MAX_COLUMN_NUM)
            return;
        m_bLayoutValid = false;
        ReplaceByIndex(widgets);
        PlaceInGrid(widgets, rows, columns);
        FinishLayoutChange(true);
    });
}

// Picks registered cells that are not playing, in the order of their keys, and may return fewer
// than count. It is more than a query, because each cell returned has its type and place reset on
// the way.
QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetIdleWidgetByWndCount(int count)
{
    QList<CGUIBaseWidget*> idle;
    for (CGUIBaseWidget* widget : qAsConst(m_mapWidgets)) {
        if (idle.size() >= count)
            break;
        if (m_listPlayWidgets.contains(widget))
            continue;
        widget->m_layoutElement.type.clear();
        ResetPlace(widget);
        idle.append(widget);
    }
    return idle;
}

bool CAnimaWidgetLayoutMgr::ResetWidgets(QList<CGUIBaseWidget*> widgets)
{
    return Hold([&]() -> bool {
        // The lists are emptied first because AddWidget skips cells that are already listed. This
        // happens even without a container, so the registration is lost in that case although the
        // result is false.
        m_mapWidgets.clear();
        m_listAllWidgets.clear();
        if (!m_pContainer)
            return false;
        for (CGUIBaseWidget* widget : qAsConst(widgets))
            AddWidget(widget);
        m_bMapMode = false;
        return ReLayout(true);
    });
}

// Only forgets the registered cells, the container and the map; nothing is deleted. The idle pool
// and the manager's own children are left alone, since ReleaseContainer and OnContainerDestroyed
// deal with those.
void CAnimaWidgetLayoutMgr::Clear()
{
    m_mapWidgets.clear();
    m_listAllWidgets.clear();
    m_listInternalWidgets.clear();
    m_listPlayWidgets.clear();
    m_listDisplayWidgets.clear();
    m_pContainer = nullptr;
    // The map cell is no longer watched as the map (a later Init may register it again).
    if (m_pMapWidget) {
        disconnect(m_pMapWidget.data(), &QObject::destroyed, this, nullptr);
        if (m_pMaxWidget == m_pMapWidget)
            m_pMaxWidget = nullptr;
    }
    m_pMapWidget = nullptr;
}

bool CAnimaWidgetLayoutMgr::CheckWidgetValid(CGUIBaseWidget* widget) const
{
    // The pointer is looked up but not followed. Maps and idle cells are not in this list, so
    // callers that accept them test for them separately.
    return widget && m_listAllWidgets.contains(widget);
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidget(int index) const
{
    if (CGUIBaseWidget* widget = GetWidgetByIndexInList(m_listDisplayWidgets, index))
        return widget;
    // Tile numbers are one higher than indexes: index 4 finds a map with tile number 5. The sum is
    // made in 64 bits, so the largest int does not overflow.
    if (m_pMapWidget && m_pMapWidget->GetTileNumber() == qint64(index) + 1)
        return m_pMapWidget.data();
    if (m_bMapMode && m_pMapWidget && IdOf(m_pMapWidget.data()) == index)
        return m_pMapWidget.data();
    return nullptr;
}

// childAt returns the innermost visible child, so a position over some other widget inside a cell
// gives null, not the cell.
CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetContainsPos(QPoint pos)
{
    return m_pContainer ? qobject_cast<CGUIBaseWidget*>(m_pContainer->childAt(pos)) : nullptr;
}

// Gives the place a cell should have in the container, which may differ from its geometry while it
// is moving. The rectangle stays unchanged when the cell or the container is null.
void CAnimaWidgetLayoutMgr::GetWidgetPos(CGUIBaseWidget* widget, QRect& rect)
{
    if (!widget || !m_pContainer)
        return;
    const int width = m_pContainer->width();
    const int height = m_pContainer->height();
    if (m_bMaximized && widget == m_pMaxWidget) {
        int w, h, spareWidth, spareHeight;
        GetLargestAspectSize(width, height, m_nScaleWidth, m_nScaleHeight, w, h, spareWidth, spareHeight);
        // Half of the spare room goes to each side, which centres the maximised cell.
        rect = QRect(spareWidth / 2, spareHeight / 2, w, h);
        return;
    }
    GetGridRect(widget, rect);
}

// Converts rows, columns and spans into pixels. A span includes the spacing between its units, and
// half of the spare room is left at the leading edge. With units 100 wide, a spacing of 4 and 6
// pixels to spare, a cell in column 2 that spans two columns starts at 104 x 2 + 3 = 211 and is
// 204 wide. The container must exist; callers check it.
void CAnimaWidgetLayoutMgr::GetGridRect(const CGUIBaseWidget* widget, QRect& rect)
{
    const int width = m_pContainer->width();
    int uw = 0;
    int uh = 0;
    int ew = 0;
    int eh = 0;
    GetUnitWidgetSize(uw, uh, ew, eh);
    const struLayoutElementData& e = widget->m_layoutElement;
    const int s = m_nSpacing;
    const int w = (e.columnSpan - 1) * s + e.columnSpan * uw;
    const int h = (e.rowSpan - 1) * s + e.rowSpan * uh;
    const int top = (s + uh) * e.row + eh / 2;
    switch (m_pContainer->layoutDirection()) {
    case Qt::LeftToRight:
        rect = QRect((s + uw) * e.column + ew / 2, top, w, h);
        break;
    case Qt::RightToLeft: {
        // Columns count from the right edge here. In a container 800 wide the same example has its
        // last pixel at 799 - 208 - 3 = 588 and its first at 385, the exact mirror of 211.
        const int right = (width - 1) - (s + uw) * e.column - ew / 2;
        rect = QRect(right - w + 1, top, w, h);
        break;
    }
    default:
        break;
    }
}

// Follows the same formula as GetGridRect with fractional units, so the places are not rounded to
// whole pixels. It gives the place in the grid even while the cell is maximised.
void CAnimaWidgetLayoutMgr::GetWidgetPosReal(CGUIBaseWidget* widget, QRectF& rect)
{
    if (!widget || !m_pContainer)
        return;
    float uw = 0;
    float uh = 0;
    float ew = 0;
    float eh = 0;
    GetUnitWidgetSizeReal(uw, uh, ew, eh);
    const struLayoutElementData& e = widget->m_layoutElement;
    const float s = float(m_nSpacing);
    float x = s * e.column + ew / 2 + uw * e.column;
    const float y = s * e.row + eh / 2 + uh * e.row;
    const float w = (e.columnSpan - 1) * s + uw * e.columnSpan;
    const float h = (e.rowSpan - 1) * s + uh * e.rowSpan;
    if (m_pContainer->layoutDirection() == Qt::RightToLeft)
        x = float(m_pContainer->width()) - (s * e.column + ew / 2 + uw * e.column + w);
    rect = QRectF(x, y, w, h);
}

bool CAnimaWidgetLayoutMgr::CheckIndexInWidget(int row, int column, CGUIBaseWidget* widget)
{
    return widget && Covers(widget, row, column);
}

bool CAnimaWidgetLayoutMgr::CheckMapWidget() const
{
    // A missing map cell matters only while map mode is on.
    return !m_bMapMode || m_pMapWidget;
}

// Lets a cell take over the place of the one in the list that has the same index. The former cell
// loses its index and is closed; keepInList decides whether the new cell takes its slot in the
// list or the slot is removed. False means that nothing was replaced.
bool CAnimaWidgetLayoutMgr::ReplaceWidgetInList(CGUIBaseWidget* widget, QList<CGUIBaseWidget*>& list, bool keepInList)
{
    // -1 (a new cell) asks for a free place, never for a cell's.
    if (!widget || IdOf(widget) < 0)
        return false;
    const int at = static_cast<int>(std::find_if(list.cbegin(), list.cend(),
                                                 [widget](const CGUIBaseWidget* w) {
                                                     return w && w != widget && IdOf(w) == IdOf(widget);
                                                 })
                                    - list.cbegin());
    if (at >= list.size())
        return false;
    CGUIBaseWidget* replaced = list.at(at);
    // The place is handed over before the replaced cell loses its index on the next line.
    CopyPlace(widget, replaced);
    replaced->m_layoutElement.id = -1;
    replaced->ClosePlayWnd();
    if (keepInList)
        list[at] = widget;
    else
        list.removeAt(at);
    return true;
}

void CAnimaWidgetLayoutMgr::SetWidgetLayoutElement(CGUIBaseWidget* widget, int index, int row, int column,
                                                   int rowSpan, int columnSpan)
{
    if (!widget)
        return;
    struLayoutElementData& e = widget->m_layoutElement;
    e.id = index;
    e.row = row;
    e.column = column;
    e.rowSpan = rowSpan;
    e.columnSpan = columnSpan;
}

// Sorts the list in place by ascending index. An empty list gives the range 0 to -1, which
// QuickSort leaves at once.
void CAnimaWidgetLayoutMgr::SortWidgetList(QList<CGUIBaseWidget*>& list, Qt::SortOrder)
{
    QuickSort(list, 0, list.size() - 1);
}

void CAnimaWidgetLayoutMgr::QuickSort(QList<CGUIBaseWidget*>& list, int low, int high)
{
    while (low < high) {
        const int pivot = PartSort(list, low, high);
        // Only the left part recurses; the right part is taken by the next turn of the loop.
        QuickSort(list, low, pivot - 1);
        low = pivot + 1;
    }
}

// Moves the last cell to its final position, with no higher index before it and no lower one after
// it, and returns that position. The pivot's slot serves as a hole that is filled from alternating
// ends: the indexes 3, 1, 2 become 3, 1, 3, then 1, 1, 3, and the pivot 2 goes into the middle.
// Cells with equal indexes may change their order.
int CAnimaWidgetLayoutMgr::PartSort(QList<CGUIBaseWidget*>& list, int low, int high)
{
    CGUIBaseWidget* pivot = list.at(high);
    const int key = IdOf(pivot);
    int i = low;
    int j = high;
    while (i < j) {
        while (i < j && IdOf(list.at(i)) <= key)
            ++i;
        list[j] = list.at(i);
        while (i < j && IdOf(list.at(j)) >= key)
            --j;
        list[i] = list.at(j);
    }
    list[j] = pivot;
    return j;
}

void CAnimaWidgetLayoutMgr::GetRectsOfWidgets(const QList<CGUIBaseWidget*>& list, QMap<int, QRect>& rects)
{
    rects.clear();
    for (CGUIBaseWidget* widget : list) {
        if (!widget)
            continue;
        // Places come from the grid, also while a cell is maximised.
        QRect rect;
        // Without a container the rectangle stays null but is still entered, so the keys run from
        // 0 without gaps. Only null cells are skipped.
        if (m_pContainer)
            GetGridRect(widget, rect);
        rects.insert(rects.size(), rect);
    }
}

QRect CAnimaWidgetLayoutMgr::GetUnitedRect(const QMap<int, QRect>& rects)
{
    // A null rectangle adds nothing to a union, so it is a neutral start, and an empty map gives a
    // null result.
    QRect united;
    for (const QRect& rect : rects)
        united = united.united(rect);
    return united;
}

// Measures the box around all cells in grid units, rows first. A cell at row 1, column 2 spanning
// 1 x 2 and one at row 2, column 0 spanning 1 x 1 cover rows 1 to 2 and columns 0 to 3, which
// gives (2, 4).
QPair<int, int> CAnimaWidgetLayoutMgr::GetSizeOfUnitedWidgets(const QList<CGUIBaseWidget*>& list)
{
    if (list.isEmpty())
        return qMakePair(0, 0);
    int minRow = MAX_ROW_NUM;
    int minColumn = MAX_COLUMN_NUM;
    int maxRowEnd = 0;
    int maxColumnEnd = 0;
    for (const CGUIBaseWidget* widget : list) {
        if (!widget)
            continue;
        const struLayoutElementData& e = widget->m_layoutElement;
        minRow = qMin(minRow, e.row);
        minColumn = qMin(minColumn, e.column);
        maxRowEnd = qMax(maxRowEnd, e.row + e.rowSpan);
        maxColumnEnd = qMax(maxColumnEnd, e.column + e.columnSpan);
    }
    return qMakePair(maxRowEnd - minRow, maxColumnEnd - minColumn);
}

// Shifts the cells as one block until its top row and its left column are 0; their positions
// relative to each other stay the same. A block that starts at row 1 and column 2 moves by -1 and
// -2.
void CAnimaWidgetLayoutMgr::MoveUnitedWidgetsToOrigin(QList<CGUIBaseWidget*>& list)
{
    int minRow = MAX_ROW_NUM;
    int minColumn = MAX_COLUMN_NUM;
    for (const CGUIBaseWidget* widget : qAsConst(list)) {
        if (!widget)
            continue;
        minRow = qMin(minRow, widget->m_layoutElement.row);
        minColumn = qMin(minColumn, widget->m_layoutElement.column);
    }
    MoveUnitedWidgets(list, -minColumn, -minRow);
}

// The column offset comes first, unlike in SetWidgetLayoutElement, where the row does. Nothing is
// checked against the bounds of the grid.
void CAnimaWidgetLayoutMgr::MoveUnitedWidgets(QList<CGUIBaseWidget*>& list, int columnOffset, int rowOffset)
{
    for (CGUIBaseWidget* widget : qAsConst(list)) {
        if (!widget)
            continue;
        widget->m_layoutElement.column += columnOffset;
        widget->m_layoutElement.row += rowOffset;
    }
}

bool CAnimaWidgetLayoutMgr::Load(const QString& path)
{
    return LayoutXml::ReadLayoutFile(path, m_pConfigTable);
}

// Takes idle cells from the pool as long as there are free ones and creates the rest. Returning a
// cell does not reserve it: only its entry in m_listSilenceWidgets marks it as used, so a second
// call made before the cells are entered there gets the same ones.
QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetIdelSilenceWidgetByWndCount(int count)
{
    QList<CGUIBaseWidget*> collected;
    for (CGUIBaseWidget* silence : qAsConst(m_mapSilenceWidgets)) {
        if (collected.size() >= count)
            break;
        if (silence && !m_listSilenceWidgets.contains(silence))
            collected.append(silence);
    }
    // Idle cells live in the container; without one none is made.
    while (collected.size() < count && m_pContainer) {
        auto* silence = new CSilenceWidget(m_pContainer);
        Collapse(silence, m_pContainer);
        silence->ShowTileNumber(false);
        silence->hide();
        connect(silence, &CGUIBaseWidget::SignalRemoveWidget, this, [this, silence]() { DeleteDisplay(silence); });
        connect(silence, &CGUIBaseWidget::SignalDropEventPrivate, this,
                &CAnimaWidgetLayoutMgr::OnDisplayWidgetDropEvent);
        connect(silence, &CGUIBaseWidget::SignalDragEnterPrivate, this,
                &CAnimaWidgetLayoutMgr::OnDisplayWidgetDragEnterEvent);
        connect(silence, &CGUIBaseWidget::SignalDragLeavePrivate, this,
                &CAnimaWidgetLayoutMgr::OnDisplayWidgetDragLeaveEvent);
        connect(silence, &CGUIBaseWidget::SignalWndSelected, this, &CAnimaWidgetLayoutMgr::OnWidgetSelected);
        // Passed on when the operation that closed the cell has ended.
        connect(silence, &CSilenceWidget::SignalSilenceWidgetClosed, this,
                [this](int index) { Emit([this, index] { Q_EMIT SignalSilenceWidgetClosed(index); }); });
        // New cells are numbered by the size of the pool, which relies on the pool never losing a
        // single cell. If key 1 of 0 to 3 were removed, the next insertion would use key 3 and
        // push out the cell stored there.
        m_mapSilenceWidgets.insert(m_mapSilenceWidgets.size(), silence);
        collected.append(silence);
    }
    return collected;
}

void CAnimaWidgetLayoutMgr::ReleaseSilenceWidget(CGUIBaseWidget* widget)
{
    // Leaving this list is all it takes to make the cell available again. It is neither closed nor
    // hidden here and stays in the pool.
    m_listSilenceWidgets.removeAll(widget);
}

void CAnimaWidgetLayoutMgr::ReleaseSilenceWidgets(QList<CGUIBaseWidget*> widgets)
{
    for (CGUIBaseWidget* widget : qAsConst(widgets))
        ReleaseSilenceWidget(widget);
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetByIndexInList(const QList<CGUIBaseWidget*>& list, int index) const
{
    for (CGUIBaseWidget* widget : list) {
        if (widget && IdOf(widget) == index)
            return widget;
    }
    return nullptr;
}

// Tells whether the manager still holds a cell in the collection that belongs to its kind. Kinds
// without such a collection pass. The cell is asked for its kind, so it must be alive.
bool CAnimaWidgetLayoutMgr::IsHeldAsItsKind(CGUIBaseWidget* widget) const
{
    switch (widget->WidgetTypes()) {
    case WIDGET_TYPE_PLAY:
    case WIDGET_TYPE_OTHER:
        return m_listAllWidgets.contains(widget);
    case WIDGET_TYPE_SILENCE:
        return m_mapSilenceWidgets.key(widget, -1) >= 0;
    case WIDGET_TYPE_MAP:
        return widget == m_pMapWidget;
    default:
        return true;
    }
}

// isMap is fixed at this point because a cell can no longer be asked for its kind while it is
// being destroyed.
void CAnimaWidgetLayoutMgr::WatchCell(CGUIBaseWidget* widget, bool isMap)
{
    // The cell is half destroyed when destroyed() arrives: it is only compared, never used.
    connect(widget, &QObject::destroyed, this,
            [this, widget, isMap](QObject* object) { OnCellDestroyed(widget, object, isMap); });
}

// Removes a dying cell from the layout and from the manager's collections, then closes the gap it
// leaves on show. The pointer serves only for comparison throughout.
void CAnimaWidgetLayoutMgr::OnCellDestroyed(CGUIBaseWidget* widget, QObject* object, bool isMap)
{
    m_pPendingEmits->RunQueued([&] {
        // Guarded pointers are cleared only after destroyed(); reading this one now would cast a
        // half-destroyed object.
        if (isMap)
            m_pMapWidget = nullptr;
        // Its layout item is its child and goes with it: the layout must not keep it.
        if (QLayout* layout = m_pContainer ? m_pContainer->layout() : nullptr) {
            // Runs backwards because takeAt moves the later items down by one. The item taken out
            // is not deleted here, since the dying cell does that as its parent.
            for (int i = layout->count() - 1; i >= 0; --i) {
                auto* item = dynamic_cast<CAnimLayoutItem*>(layout->itemAt(i));
                if (item && static_cast<QObject*>(item)->parent() == object)
                    layout->takeAt(i);
            }
        }
        // Has to be known before the cell is removed from the list of displayed cells below.
        const bool wasShown = m_listDisplayWidgets.contains(widget) || (m_bMaximized && widget == m_pMaxWidget);
        for (auto it = m_mapWidgets.begin(); it != m_mapWidgets.end();) {
            if (it.value() == widget)
                it = m_mapWidgets.erase(it);
            else
                ++it;
        }
        m_listAllWidgets.removeAll(widget);
        m_listPlayWidgets.removeAll(widget);
        m_listDisplayWidgets.removeAll(widget);
        // The pictures are stored under the cell's address, and a later cell could be created at
        // the same one and find them.
        m_mapMaskPixmaps.remove(widget);
        m_mapOverlappedPixmaps.remove(widget);
        if (m_pMaxWidget == widget)
            m_pMaxWidget = nullptr;
        if (m_pPressWidget == widget)
            m_pPressWidget = nullptr;
        // Map mode ends with the map.
        const bool mapEnded = isMap && m_bMapMode;
        if (mapEnded)
            m_bMapMode = false;

        // A cell that was not on show leaves no gap, so the layout is left alone. Otherwise the
        // grid keeps its rows and columns and idle cells take the free place.
        if (m_pContainer && (wasShown || mapEnded)) {
            FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
            SetLayoutWidgetShow();
            ReLayout(true);
        }
    });
}

// Drops the pointers to all children the manager had in the container. They are only compared
// here, not used or deleted. Registered cells stay listed, because each of them has its own
// destroyed() watch, which the manager's own cells do not have.
void CAnimaWidgetLayoutMgr::OnContainerDestroyed()
{
    // Its children go with it: the manager's own cells and the idle pool.
    const QList<CGUIBaseWidget*> own = m_mapInternalWidgets.values() + m_mapEdgeWidgets.values()
                                       + m_mapSilenceWidgets.values();
    for (CGUIBaseWidget* cell : own) {
        m_listDisplayWidgets.removeAll(cell);
        if (m_pMaxWidget == cell)
            m_pMaxWidget = nullptr;
        if (m_pPressWidget == cell)
            m_pPressWidget = nullptr;
    }
    m_listInternalWidgets.clear();
    m_listSilenceWidgets.clear();
    m_mapInternalWidgets.clear();
    m_mapEdgeWidgets.clear();
    m_mapSilenceWidgets.clear();
    m_mapMaskLabels.clear();
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    m_pMaskWidget = nullptr;
    m_pDragLabel = nullptr;
    m_pContainer = nullptr;
}

void CAnimaWidgetLayoutMgr::Emit(std::function<void()> emitSignal)
{
    m_pPendingEmits->Emit(std::move(emitSignal));
}

// Detaches the manager from a container that goes on living: the layout and the manager's own
// children are deleted, and the state that described the old grid is reset.
void CAnimaWidgetLayoutMgr::ReleaseContainer()
{
    QWidget* container = m_pContainer;
    container->removeEventFilter(this);
    // Otherwise the later end of the old container would run OnContainerDestroyed, which would
    // forget the cells of the new one.
    disconnect(container, nullptr, this, nullptr);
    // The items belong to their cells, but a Qt grid layout deletes the items it still holds, so
    // they are taken out before the layout is deleted.
    ClearLayoutItems();
    delete container->layout();

    QList<QWidget*> own;
    for (CGUIBaseWidget* cell : qAsConst(m_mapEdgeWidgets))
        own.append(cell);
    for (CGUIBaseWidget* cell : qAsConst(m_mapInternalWidgets))
        own.append(cell);
    for (CMaskWidget* label : qAsConst(m_mapMaskLabels))
        own.append(label);
    own.append(m_pMaskWidget);
    own.append(m_pDragLabel);
    // The members are cleared before the widgets are deleted, so that a call arriving during their
    // destruction finds no pointer to a deleted cell.
    m_mapEdgeWidgets.clear();
    m_mapInternalWidgets.clear();
    m_mapMaskLabels.clear();
    m_pMaskWidget = nullptr;
    m_pDragLabel = nullptr;
    qDeleteAll(own);

    // The new container starts with an empty grid; the idle cells go back to the pool.
    m_listInternalWidgets.clear();
    // The pool itself is kept: its cells remain children of the old container until Init moves
    // them to the new one.
    m_listSilenceWidgets.clear();
    m_listDisplayWidgets.clear();
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    m_nRows = 0;
    m_nColumns = 0;
    // The maximised state refers to a cell of the old grid and must not carry over.
    m_bMaximized = false;
    m_pMaxWidget = nullptr;
    m_pContainer = nullptr;
}

} // namespace TalvoGUIToolkit
