#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "WidgetLayout/AnimLayoutItem.h"
#include "WidgetLayout/BaseItemAnimDirector.h"
#include "WidgetLayout/GUIBaseWidget.h"
#include "WidgetLayout/GUIBaseWidget_p.h"
#include "WidgetLayout/GeometryAnimator.h"
#include "WidgetLayout/InternalWidget.h"
#include "WidgetLayout/LayoutConfigTable.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"
#include "WidgetLayout/MaskWidget.h"
#include "WidgetLayout/SilenceWidget.h"
#include "WidgetLayout/SplitTypeTables_p.h"
#include "VandiBase/KolmFormatLog.h"

#include <QtCore/QEvent>
#include <QtCore/QRectF>
#include <QtCore/QVariant>
#include <QtGui/QCursor>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace TalvoGUIToolkit {

namespace {

// The container's count of relayouts under way; a container resize starts no relayout while it
// is not 0, so a relayout that resizes the container does not run itself again.
const char* const kRelayoutDepthProperty = "relayout_exec_deep";
// 4294967295: SetXmlWithRedundancyElimination without an extra position index.
constexpr unsigned int kNoIndex = 0xFFFFFFFFu;
// The manager's own cells, the overlay and the labels let the host's background show. Written as
// rgba: Qt's style-sheet parser warns about an alpha given to rgb() at every polish.
const QString kTransparentStyle = QStringLiteral("background-color:rgba(0, 0, 0, 0)");
// Map mode keeps at most this many cells beside the map.
constexpr int kMaxCellsBesideMap = 16;
// Grids of 2 to 4 cells beside the map put them down the last column; up to 13 down the last
// column and along the last row; up to 16 around a 3 x 3 map in a 5 x 5 grid.
constexpr int kMapColumnLayoutMax = 4;
constexpr int kMapFrameLayoutMax = 13;
constexpr int kMapLargeGrid = 5;
constexpr int kMapLargeSpan = 3;
// One pointer gesture runs at a time in the process: set once a move after a left press went
// further than kDragThreshold (Manhattan length), cleared by every left press and release.
bool g_bDragThresholdPassed = false;
constexpr int kDragThreshold = 10;
// The floating picture of a dragged cell: 30 pixels smaller on each side, slightly transparent.
constexpr int kDragInset = 30;
constexpr qreal kDragLabelOpacity = 0.8;
const QString kAcceptedFrameStyle = QStringLiteral(
    "border-image: url(:/Brisel/Public/PlayPublic/Images/Public/PlayPublic/monitoring_window_bg_blue.svg);"
    "border-width:30 30 30 30;");
const QString kRefusedFrameStyle = QStringLiteral(
    "border-image: url(:/Brisel/Public/PlayPublic/Images/Public/PlayPublic/monitoring_window_bg_red.svg);"
    "border-width:30 30 30 30;");
constexpr int kLogLevel = 3;
const char* const kLogModule = "Zorvel";
const char* const kLogSource = "WidgetLayout\\AnimaWidgetLayoutMgr";

int IdOf(const CGUIBaseWidget* widget)
{
    return widget ? widget->m_layoutElement.id : -1;
}

bool IsHostKind(WidgetType kind)
{
    return kind == WIDGET_TYPE_PLAY || kind == WIDGET_TYPE_OTHER;
}

// A cell that left the layout: position index, row, column and spans -1.
void ResetPlace(CGUIBaseWidget* widget)
{
    struLayoutElementData& element = widget->m_layoutElement;
    element.id = element.row = element.column = element.rowSpan = element.columnSpan = -1;
}

// The host hears that the cell closes before it loses its place (an idle cell reports its index).
void CloseAndReset(CGUIBaseWidget* widget)
{
    widget->ClosePlayWnd();
    ResetPlace(widget);
}

// The largest rectangle of the aspect in a container, and the space left beside or below it.
void GetLargestAspectSize(int width, int height, int aspectWidth, int aspectHeight, int& w, int& h,
                          int& spareWidth, int& spareHeight)
{
    h = (aspectHeight * width) / aspectWidth;
    w = width;
    spareWidth = 0;
    spareHeight = height - h;
    if (spareHeight < 0) {
        h = height;
        w = (aspectWidth * height) / aspectHeight;
        spareWidth = width - w;
        spareHeight = 0;
    }
}

// Takes over the type text, position index, row, column and spans of `from`.
void CopyPlace(CGUIBaseWidget* to, const CGUIBaseWidget* from)
{
    to->m_layoutElement = from->m_layoutElement;
}

void SetUnitPlace(CGUIBaseWidget* widget, int row, int column)
{
    widget->m_layoutElement.row = row;
    widget->m_layoutElement.column = column;
    widget->m_layoutElement.rowSpan = 1;
    widget->m_layoutElement.columnSpan = 1;
}

bool Covers(const CGUIBaseWidget* widget, int row, int column)
{
    const struLayoutElementData& e = widget->m_layoutElement;
    return row >= e.row && row < e.row + e.rowSpan && column >= e.column && column < e.column + e.columnSpan;
}

bool AnyCovers(const QList<CGUIBaseWidget*>& list, int row, int column)
{
    return std::any_of(list.cbegin(), list.cend(),
                       [row, column](const CGUIBaseWidget* w) { return w && Covers(w, row, column); });
}

CGUIBaseWidget* FirstCovering(const QList<CGUIBaseWidget*>& list, int row, int column)
{
    for (CGUIBaseWidget* widget : list) {
        if (widget && Covers(widget, row, column))
            return widget;
    }
    return nullptr;
}

// Hidden and put at the container's centre with no size, so a later layout grows it from there.
void Collapse(QWidget* widget, const QWidget* container)
{
    widget->hide();
    if (container)
        widget->setGeometry(QRect(container->rect().center(), QSize(-1, -1)));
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
    int unitWidth = (width - spacing * (columns - 1)) / columns;
    if (height - spacing * (rows - 1) - rows * ((aspectHeight * unitWidth) / aspectWidth) < 0)
        unitWidth = (aspectWidth * ((height - spacing * (rows - 1)) / rows)) / aspectHeight;
    return unitWidth;
}

int CeilDiv(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

CAnimaWidgetLayoutMgr::ScalePressArea ToPressArea(CellBorderZone zone)
{
    switch (zone) {
    case CellBorderZone::TopLeft:
        return CAnimaWidgetLayoutMgr::SCALE_TOP_LEFT;
    case CellBorderZone::TopRight:
        return CAnimaWidgetLayoutMgr::SCALE_TOP_RIGHT;
    case CellBorderZone::BottomLeft:
        return CAnimaWidgetLayoutMgr::SCALE_BOTTOM_LEFT;
    case CellBorderZone::BottomRight:
        return CAnimaWidgetLayoutMgr::SCALE_BOTTOM_RIGHT;
    case CellBorderZone::Left:
        return CAnimaWidgetLayoutMgr::SCALE_LEFT;
    case CellBorderZone::Top:
        return CAnimaWidgetLayoutMgr::SCALE_TOP;
    case CellBorderZone::Right:
        return CAnimaWidgetLayoutMgr::SCALE_RIGHT;
    case CellBorderZone::Bottom:
        return CAnimaWidgetLayoutMgr::SCALE_BOTTOM;
    default:
        return CAnimaWidgetLayoutMgr::SCALE_NONE;
    }
}

// Watches the whole application while a gesture runs, for what ends it without a release: the
// Escape key, the application going inactive, and a move without the left button (the release
// went elsewhere). Application filters see moves that no widget tracks.
class GestureGuard : public QObject
{
public:
    GestureGuard(QObject* parent, std::function<void()> cancel)
        : QObject(parent)
        , m_cancel(std::move(cancel))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        const bool inactive = event->type() == QEvent::ApplicationDeactivate
                              || (event->type() == QEvent::ApplicationStateChange
                                  && static_cast<QApplicationStateChangeEvent*>(event)->applicationState()
                                         != Qt::ApplicationActive);
        // A move Qt made up itself (the cursor was set) says nothing about the button.
        bool released = false;
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            released = !(mouse->buttons() & Qt::LeftButton) && mouse->source() != Qt::MouseEventSynthesizedByQt;
        }
        if (escape || inactive || released)
            m_cancel();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_cancel;
};

} // namespace

CAnimaWidgetLayoutMgr::CAnimaWidgetLayoutMgr(QObject* parent)
    : QObject(parent)
    , m_pConfigTable(new CLayoutConfigTable)
{
}

CAnimaWidgetLayoutMgr::~CAnimaWidgetLayoutMgr()
{
    if (m_pContainer) {
        m_pContainer->removeEventFilter(this);
        ClearLayoutItems();
    }
    // The animators outlive the manager with their cells; they move directly from now on.
    QList<CGUIBaseWidget*> cells = m_listAllWidgets + m_mapSilenceWidgets.values();
    if (m_pMapWidget)
        cells.append(m_pMapWidget.data());
    for (CGUIBaseWidget* cell : qAsConst(cells)) {
        if (auto* animator = cell->findChild<CGeometryAnimator*>(QString(), Qt::FindDirectChildrenOnly))
            animator->SetDirector(nullptr);
    }
    Clear();
    delete m_pConfigTable;
    delete m_pCustomConfig;
    delete m_pAnimDirector;
}

bool CAnimaWidgetLayoutMgr::Init(QWidget* container, const QStringList& xmlFiles, QList<CGUIBaseWidget*> widgets)
{
    if (!container)
        return false;
    if (m_pContainer)
        ReleaseContainer();
    Clear();

    m_pContainer = container;
    connect(container, &QObject::destroyed, this, [this]() { OnContainerDestroyed(); });
    if (!container->property(kRelayoutDepthProperty).isValid())
        container->setProperty(kRelayoutDepthProperty, 0);
    container->setAcceptDrops(true);
    container->installEventFilter(this);

    if (!m_pAnimDirector)
        m_pAnimDirector = new CBaseItemAnimDirector;
    m_pAnimDirector->SetAnimate(true);

    for (CGUIBaseWidget* widget : qAsConst(widgets))
        AddWidget(widget);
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
    m_pDragLabel->setWindowFlags(m_pDragLabel->windowFlags() | Qt::Window | Qt::FramelessWindowHint
                                 | Qt::WindowTransparentForInput);
    m_pDragLabel->setScaledContents(true);
    m_pDragLabel->setStyleSheet(kTransparentStyle);
    m_pDragLabel->hide();
    m_pDragLabel->installEventFilter(this);

    for (int key = 0; key < 2; ++key) {
        auto* edge = new CInternalWidget(container, true);
        edge->setStyleSheet(kTransparentStyle);
        edge->lower();
        edge->show();
        edge->ShowTileNumber(false);
        connect(edge, &CGUIBaseWidget::SignalDropEventPrivate, this, &CAnimaWidgetLayoutMgr::OnEdgeWidgetDropEvent);
        connect(edge, &CGUIBaseWidget::SignalDragEnterPrivate, this,
                &CAnimaWidgetLayoutMgr::OnEdgeWidgetDragEnterEvent);
        connect(edge, &CGUIBaseWidget::SignalDragMovePrivate, this, &CAnimaWidgetLayoutMgr::OnEdgeWidgetDragMoveEvent);
        connect(edge, &CGUIBaseWidget::SignalDragLeavePrivate, this,
                &CAnimaWidgetLayoutMgr::OnEdgeWidgetDragLeaveEvent);
        m_mapEdgeWidgets.insert(key, edge);
    }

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
}

void CAnimaWidgetLayoutMgr::AddWidget(CGUIBaseWidget* widget)
{
    if (!widget || widget == m_pMapWidget || m_listAllWidgets.contains(widget))
        return;
    if (m_pContainer)
        widget->setGeometry(QRect(m_pContainer->rect().center(), QSize(-1, -1)));

    const WidgetType kind = widget->WidgetTypes();
    if (kind == WIDGET_TYPE_MAP) {
        // An earlier map cell is no longer the manager's.
        if (m_pMapWidget) {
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
    for (CGUIBaseWidget* widget : qAsConst(m_mapWidgets)) {
        if (m_listPlayWidgets.contains(widget))
            shown.append(widget);
    }
    return shown;
}

QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetAllVisiblePlaySilenceWidgets()
{
    SortWidgetList(m_listPlayWidgets, Qt::AscendingOrder);
    SortWidgetList(m_listSilenceWidgets, Qt::AscendingOrder);
    return m_listPlayWidgets + m_listSilenceWidgets;
}

int CAnimaWidgetLayoutMgr::GetVisiableWidgetCount(bool withMap)
{
    return m_listDisplayWidgets.size() + ((withMap && m_bMapMode) ? 1 : 0);
}

int CAnimaWidgetLayoutMgr::GetVisiablePlayWidgetCount(bool withMap)
{
    return m_listPlayWidgets.size() + ((withMap && m_bMapMode) ? 1 : 0);
}

bool CAnimaWidgetLayoutMgr::GetWidgetScale(CGUIBaseWidget* widget, int& cellUnits, int& allUnits)
{
    if (!CheckWidgetValid(widget) || !m_bLayoutValid)
        return false;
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
        const int distance = (c - centre).manhattanLength();
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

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

bool CAnimaWidgetLayoutMgr::SetXmlWithRedundancyElimination(const QString& xml, QVector<int>& ids, unsigned int& index)
{
    if (ids.isEmpty() && index == kNoIndex)
        return false;
    if (!m_pCustomConfig)
        m_pCustomConfig = new CLayoutElementConfig;
    if (!GetSingleLayoutElementByXml(m_pCustomConfig, xml))
        return false;
    int rows = 0;
    int columns = 0;
    if (!LayoutXml::CropLayoutToCells(*m_pCustomConfig, ids, index, rows, columns))
        return false;

    m_nRows = rows;
    m_nColumns = columns;
    m_listInternalWidgets.clear();
    const QVector<struLayoutElementData>& kept = *m_pCustomConfig->GetElementItems();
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
}

bool CAnimaWidgetLayoutMgr::SetXml(SplitType type)
{
    CLayoutElementConfig* config = m_pConfigTable->GetConfig(type);
    if (!config)
        return false;
    const QList<CGUIBaseWidget*> shownIdle = m_listSilenceWidgets;
    m_listSilenceWidgets.clear();
    for (CGUIBaseWidget* silence : shownIdle) {
        CloseAndReset(silence);
    }
    const QList<CGUIBaseWidget*> idle = GetIdelSilenceWidgetByWndCount(config->Size());
    LayoutConfigMapping(config, idle, m_listSilenceWidgets);
    return true;
}

void CAnimaWidgetLayoutMgr::SetPreSplit(SplitType type)
{
    if (!SetXml(type))
        return;
    m_eSplitType = type;
    const int places = m_pConfigTable->GetConfig(type)->Size();
    if (places == 0) {
        CloseAllPlayWnds(m_bMapMode);
        return;
    }

    SortWidgetList(m_listPlayWidgets, Qt::AscendingOrder);
    CGUIBaseWidget* map = m_bMapMode ? m_pMapWidget.data() : nullptr;
    const int mapPlaces = map ? 1 : 0;
    const int hostPlaces = qMax(0, places - mapPlaces);
    for (int i = m_listPlayWidgets.size() - 1; i >= hostPlaces; --i) {
        CGUIBaseWidget* surplus = m_listPlayWidgets.takeAt(i);
        CloseAndReset(surplus);
    }

    int next = 0;
    if (map) {
        map->m_layoutElement.id = next++;
        ReplaceWidgetInList(map, m_listSilenceWidgets, false);
    }
    for (CGUIBaseWidget* host : qAsConst(m_listPlayWidgets)) {
        host->m_layoutElement.id = next++;
        ReplaceWidgetInList(host, m_listSilenceWidgets, false);
    }
    m_listDisplayWidgets = m_listPlayWidgets + m_listSilenceWidgets;

    if (type == struSplitTypeData::SPLIT_HOT_ZONE) {
        for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets))
            widget->SetAllowDragDropEnabled(false);
    }
    SetLayoutWidgetShow();
    ReLayout(true);
}

void CAnimaWidgetLayoutMgr::SetHotZoneSplit(SplitType type)
{
    SetPreSplit(type);
}

bool CAnimaWidgetLayoutMgr::SetXml(const QString& xml)
{
    if (!m_pCustomConfig)
        m_pCustomConfig = new CLayoutElementConfig;
    if (!GetSingleLayoutElementByXml(m_pCustomConfig, xml))
        return false;
    LayoutConfigMapping(m_pCustomConfig, m_mapInternalWidgets.values(), m_listInternalWidgets);
    ReLayout(true);
    return true;
}

void CAnimaWidgetLayoutMgr::GetUnitWidgetSize(int& unitWidth, int& unitHeight, int& spareWidth, int& spareHeight)
{
    GetUnitWidgetSize(qMax(m_nRows, 1), qMax(m_nColumns, 1), unitWidth, unitHeight, spareWidth, spareHeight);
}

void CAnimaWidgetLayoutMgr::ShowMaximized(CGUIBaseWidget* widget)
{
    // Only cells whose deletion the manager hears of may be remembered as the maximised one.
    if (!widget || !(CheckWidgetValid(widget) || widget == m_pMapWidget || m_mapSilenceWidgets.key(widget, -1) >= 0))
        return;
    m_pMaxWidget = widget;
    widget->raise();
    RelayoutShowMax(false);
    m_bMaximized = true;
    Q_EMIT SignalShowMaximized();
    for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
        edge->setAcceptDrops(false);
    if (m_pMaskWidget)
        m_pMaskWidget->setAcceptDrops(false);
}

void CAnimaWidgetLayoutMgr::ShowNormal()
{
    QList<CGUIBaseWidget*> shown = m_listPlayWidgets + m_listSilenceWidgets;
    if (m_bMapMode && m_pMapWidget)
        shown.append(m_pMapWidget.data());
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
    const QList<CGUIBaseWidget*> units = m_listInternalWidgets;
    for (CGUIBaseWidget* unit : units) {
        const struLayoutElementData& e = unit->m_layoutElement;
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
            MoveUnitedWidgets(moved, -minColumn, -minRow);
            m_nRows = qMin(m_nRows, maxRowEnd - minRow);
            m_nColumns = qMin(m_nColumns, maxColumnEnd - minColumn);
        }
    }

    ReLayout(false);
    m_bMaximized = false;
    if (m_pMaxWidget)
        m_pMaxWidget->raise();
    Q_EMIT SignalShowNormal();
    for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
        edge->setAcceptDrops(true);
    if (m_pMaskWidget)
        m_pMaskWidget->setAcceptDrops(true);
}

bool CAnimaWidgetLayoutMgr::Maximized(CGUIBaseWidget* widget) const
{
    return m_bMaximized && widget && widget->isVisible();
}

bool CAnimaWidgetLayoutMgr::OpenMapWidget()
{
    if (!m_pMapWidget)
        return false;
    if (m_bMapMode)
        return true;
    m_bLayoutValid = false;
    m_bMapMode = true;
    InsertMapLayout();
    FinishLayoutChange(true);
    return true;
}

bool CAnimaWidgetLayoutMgr::CloseMapModel()
{
    if (!m_pMapWidget)
        return false;
    m_bLayoutValid = false;
    m_bMapMode = false;
    m_pMapWidget->m_layoutElement.id = -1;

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
}

int CAnimaWidgetLayoutMgr::GetMapWidgetIndex()
{
    return (m_bMapMode && m_pMapWidget) ? IdOf(m_pMapWidget.data()) : -1;
}

void CAnimaWidgetLayoutMgr::CloseAllPlayWnds(bool closeMap)
{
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
}

bool CAnimaWidgetLayoutMgr::AddWidgetToDisplay(QList<CGUIBaseWidget*> widgets, QList<int> idleIndexes, bool animate,
                                               bool noAdaptiveSignal)
{
    // Only cells whose deletion the manager hears of are put on show.
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [this](CGUIBaseWidget* w) {
                                     return !w || !(CheckWidgetValid(w) || w == m_pMapWidget);
                                 }),
                  widgets.end());
    if (widgets.isEmpty() && idleIndexes.isEmpty())
        return false;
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
    const QList<CGUIBaseWidget*> idle = GetIdelSilenceWidgetByWndCount(idleIndexes.size());
    for (int i = 0; i < idle.size(); ++i)
        idle.at(i)->m_layoutElement.id = idleIndexes.at(i);
    widgets += idle;
    AddLayout(widgets, noAdaptiveSignal);

    const QList<CGUIBaseWidget*> all = requested + idle;
    const bool anyPlaced = std::any_of(all.cbegin(), all.cend(), [this](CGUIBaseWidget* w) {
        return m_listDisplayWidgets.contains(w) || (w == m_pMapWidget && m_bMapMode);
    });

    FinishLayoutChange(animate);
    return anyPlaced;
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
    m_listPlayWidgets.clear();
}

void CAnimaWidgetLayoutMgr::SetContainerEnabledDrops(bool on)
{
    SetContainerAcceptDrop(on);
}

void CAnimaWidgetLayoutMgr::SetLayoutSpacer(int spacing)
{
    // A negative spacing would make QGridLayout take the style's spacing instead.
    if (spacing >= 0)
        m_nSpacing = spacing;
}

bool CAnimaWidgetLayoutMgr::SetScale(int width, int height)
{
    // The aspect divides every unit size.
    if (width < 1 || height < 1)
        return false;
    m_nScaleWidth = width;
    m_nScaleHeight = height;
    return m_bMaximized ? RelayoutShowMax(true) : ReLayout(true);
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetByIndex(int index) const
{
    return GetWidget(index);
}

void CAnimaWidgetLayoutMgr::AddWidgetDisplayByAdaptive(QList<CGUIBaseWidget*> widgets, int rows, int columns)
{
    // Only cells whose deletion the manager hears of, on a grid the unit cells can fill.
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [this](CGUIBaseWidget* w) {
                                     return !w || !(CheckWidgetValid(w) || m_mapSilenceWidgets.key(w, -1) >= 0);
                                 }),
                  widgets.end());
    if (widgets.isEmpty() || rows < 1 || rows > MAX_ROW_NUM || columns < 1 || columns > MAX_COLUMN_NUM)
        return;
    m_bLayoutValid = false;
    ReplaceByIndex(widgets);
    PlaceInGrid(widgets, rows, columns);
    FinishLayoutChange(true);
}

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

bool CAnimaWidgetLayoutMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pContainer && watched == m_pContainer) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            HandleMousePress(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            HandleMouseRelease(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            HandleMouseMove(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Paint:
            if (m_bPaintGuideLines && !m_listPlayWidgets.isEmpty())
                PaintLine();
            break;
        case QEvent::Resize:
            if (m_bMaximized) {
                RelayoutShowMax(false);
            } else {
                const QVariant depth = m_pContainer->property(kRelayoutDepthProperty);
                if (!depth.isValid() || depth.toUInt() == 0)
                    ReLayout(true);
            }
            break;
        case QEvent::DragEnter:
            HandleDragEnter(static_cast<QDragEnterEvent*>(event));
            break;
        case QEvent::DragMove:
            HandleDragMove();
            break;
        case QEvent::DragLeave:
            HandleDragLeave();
            break;
        case QEvent::Drop:
            HandleDrop(static_cast<QDropEvent*>(event));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CAnimaWidgetLayoutMgr::HandleMousePress(QMouseEvent* event)
{
    if (!m_bEnableDrag || event->button() != Qt::LeftButton)
        return;
    // A gesture whose release never came ends before the next one starts.
    if (m_bDragging || m_bScaling)
        CancelGesture();
    m_ptPress = CursorInContainer();
    g_bDragThresholdPassed = false;
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();

    QList<CGUIBaseWidget*> candidates = m_listPlayWidgets + m_listSilenceWidgets;
    if (m_bMapMode && m_pMapWidget)
        candidates.append(m_pMapWidget.data());
    for (CGUIBaseWidget* widget : qAsConst(candidates)) {
        if (!widget || !widget->geometry().contains(m_ptPress)) {
            m_bInnerPress = false;
            m_bBorderPress = false;
            continue;
        }
        widget->raise();
        m_bInnerPress = true;
        m_bBorderPress = false;
        GetWidgetPos(widget, m_rectPressWidget);
        m_rectDrag = m_rectPressWidget;
        m_pPressWidget = widget;
        m_ePressArea = SCALE_NONE;
        const CellBorderZone zone = GetCellBorderZone(widget->geometry(), m_ptPress);
        if (zone == CellBorderZone::Inner)
            return;
        m_bInnerPress = false;
        m_bBorderPress = true;
        m_ePressArea = ToPressArea(zone);
        m_pContainer->setCursor(GetCellBorderZoneCursor(zone));
        return;
    }
}

void CAnimaWidgetLayoutMgr::HandleMouseMove(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    m_ptMove = CursorInContainer();
    if (!g_bDragThresholdPassed) {
        g_bDragThresholdPassed = (m_ptMove - m_ptPress).manhattanLength() > kDragThreshold;
        if (!g_bDragThresholdPassed)
            return;
    }
    CGUIBaseWidget* widget = m_pPressWidget;
    if (!widget || !widget->isVisible() || m_bMaximized)
        return;
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;

    if (m_bInnerPress && widget->AllowDragDrop()) {
        m_bPaintGuideLines = true;
        m_bDragging = true;
        WatchGestureEnd();
        if (!m_bPressSignalled) {
            m_bPressSignalled = true;
            m_bDragPixmapShown = false;
            Q_EMIT SignalWidgetPressed();
            return;
        }
        if (!m_bDragPixmapShown) {
            if (CGeometryAnimator* animator = widget->GetAnimator(m_pAnimDirector)) {
                animator->StopAnimate();
                if (QLayout* layout = m_pContainer->layout())
                    layout->removeWidget(widget);
            }
            const QPixmap pixmap = widget->GetWidgetPixmap();
            m_ptGrabOffset = m_ptPress - widget->pos();
            widget->setGeometry(QRect(QPoint(-m_rectPressWidget.width() - 1, -m_rectPressWidget.height() - 1),
                                      m_rectPressWidget.size()));
            m_pDragLabel->setPixmap(pixmap);
            m_pDragLabel->setWindowOpacity(kDragLabelOpacity);
            m_bDragPixmapShown = true;
        }
        const int width = m_rectPressWidget.width();
        const int height = m_rectPressWidget.height();
        if (width < 1 || height < 1)
            return;
        const QSize pixmapSize(width - 2 * kDragInset, height - 2 * kDragInset);
        const QPoint topLeft = m_ptMove
                               - QPoint(pixmapSize.width() * m_ptGrabOffset.x() / width,
                                        pixmapSize.height() * m_ptGrabOffset.y() / height);
        const QRect pixmapRect(topLeft, pixmapSize);
        m_rectDrag = pixmapRect.adjusted(-kDragInset, -kDragInset, kDragInset, kDragInset);
        m_pDragLabel->setGeometry(QRect(m_pContainer->mapToGlobal(pixmapRect.topLeft()), pixmapSize));
        m_pDragLabel->show();
        m_pDragLabel->raise();
        QRect target;
        GetReleaseRect(widget, DragAnchor(), target);
        AddMaskWidget(widget, target, MASK_WIDGET);
        m_pContainer->update();
        return;
    }

    if (m_bBorderPress) {
        m_bPaintGuideLines = true;
        m_bScaling = true;
        WatchGestureEnd();
        if (!m_bPressSignalled) {
            m_bPressSignalled = true;
            Q_EMIT SignalWidgetPressed();
        }
        if (widget->GetAnimLayoutItem()) {
            if (QLayout* layout = m_pContainer->layout())
                layout->removeWidget(widget);
        }
        QRect target;
        GetScaleRect(widget, m_ptMove, m_ePressArea, target);
        ScaleWidget(widget, m_ptMove, m_ePressArea);
        AddMaskWidget(widget, target, MASK_WIDGET);
        m_rectDrag = widget->geometry();
        m_pContainer->update();
    }
}

void CAnimaWidgetLayoutMgr::HandleMouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        m_bInnerPress = false;
        m_bBorderPress = false;
        return;
    }
    m_mapMaskPixmaps.clear();
    m_bPaintGuideLines = false;
    g_bDragThresholdPassed = false;
    m_pContainer->setCursor(Qt::ArrowCursor);
    m_ptRelease = CursorInContainer();
    EndGestureWatch();

    CGUIBaseWidget* widget = m_pPressWidget;
    if (m_bDragging && widget) {
        m_rectLastMask = QRect();
        CGeometryAnimator* animator = widget->GetAnimator(m_pAnimDirector);
        animator->SetAnimateEnabled(false);
        // The relayout glides the cell from where its picture was let go.
        if (m_bDragPixmapShown)
            widget->setGeometry(QRect(m_pContainer->mapFromGlobal(m_pDragLabel->geometry().topLeft()),
                                      m_pDragLabel->size()));
        widget->raise();
        animator->SetAnimateEnabled(true);
        SwitchDisplay(widget, DragAnchor());
    }
    m_bDragging = false;
    if (m_bScaling && widget) {
        m_rectLastMask = QRect();
        widget->show();
        widget->raise();
        SwitchDisplay(widget, m_ptRelease);
    }
    m_bScaling = false;
    if (m_pContainer)
        m_pContainer->update();
    m_bInnerPress = false;
    m_bBorderPress = false;
}

void CAnimaWidgetLayoutMgr::WatchGestureEnd()
{
    if (!m_pGestureGuard)
        m_pGestureGuard = new GestureGuard(this, [this]() { CancelGesture(); });
}

void CAnimaWidgetLayoutMgr::EndGestureWatch()
{
    if (!m_pGestureGuard)
        return;
    // It may be the one reporting the end: it goes once its event is handled.
    qApp->removeEventFilter(m_pGestureGuard);
    m_pGestureGuard->deleteLater();
    m_pGestureGuard = nullptr;
}

void CAnimaWidgetLayoutMgr::CancelGesture()
{
    EndGestureWatch();
    m_bDragging = false;
    m_bScaling = false;
    m_bInnerPress = false;
    m_bBorderPress = false;
    m_bPaintGuideLines = false;
    g_bDragThresholdPassed = false;
    m_rectLastMask = QRect();
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    if (!m_pContainer)
        return;
    m_pContainer->setCursor(Qt::ArrowCursor);
    // The cell goes back to its place with the picture it had.
    FinishLayoutChange();
}

QPoint CAnimaWidgetLayoutMgr::DragAnchor() const
{
    return IsRightToLeft() ? m_rectDrag.topRight() : m_rectDrag.topLeft();
}

QPoint CAnimaWidgetLayoutMgr::CursorInContainer() const
{
    return m_pContainer ? m_pContainer->mapFromGlobal(QCursor::pos()) : QPoint();
}

void CAnimaWidgetLayoutMgr::HandleDragEnter(QDragEnterEvent* event)
{
    if (!m_bEnableDrag || event->dropAction() == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    if (m_bMaximized) {
        if (m_pMaxWidget)
            Q_EMIT m_pMaxWidget->SignalDragEnterPrivate();
    } else if (m_bTranslucence) {
        m_bPaintGuideLines = true;
        m_pContainer->update();
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        ShowUnitHintAt(CursorInContainer());
    }
    event->acceptProposedAction();
}

void CAnimaWidgetLayoutMgr::HandleDragMove()
{
    if (!m_bEnableDrag)
        return;
    m_pContainer->update();
    if (!m_bMaximized && m_bTranslucence)
        ShowUnitHintAt(CursorInContainer());
}

void CAnimaWidgetLayoutMgr::HandleDragLeave()
{
    if (!m_bEnableDrag)
        return;
    if (m_bMaximized) {
        if (m_pMaxWidget)
            Q_EMIT m_pMaxWidget->SignalDragLeavePrivate();
    } else if (m_bTranslucence) {
        ShowDisplayedCells();
        ClearHint();
    }
    m_bPaintGuideLines = false;
    m_pContainer->update();
}

void CAnimaWidgetLayoutMgr::HandleDrop(QDropEvent* event)
{
    if (!m_bEnableDrag)
        return;
    if (!m_bMaximized && m_bTranslucence) {
        ClearHint();
        ShowDisplayedCells();
        Q_EMIT SignalDropEvent(event, GetWidgetByPos(event->pos()), event->pos());
    } else if (m_bMaximized && m_pMaxWidget) {
        m_pMaxWidget->show();
        Q_EMIT m_pMaxWidget->SignalDropEventPrivate(event, event->pos());
    }
    // A slot of the host may have taken the container away.
    m_bPaintGuideLines = false;
    if (m_pContainer)
        m_pContainer->update();
}

// Every displayed cell and the map cell, shown again after a hint hid some of them.
void CAnimaWidgetLayoutMgr::ShowDisplayedCells()
{
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (widget)
            widget->show();
    }
    if (m_bMapMode && m_pMapWidget)
        m_pMapWidget->show();
}

void CAnimaWidgetLayoutMgr::ClearHint()
{
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

// The hint of a drag from outside for the unit under `pos`; nothing over a displayed cell.
void CAnimaWidgetLayoutMgr::ShowUnitHintAt(QPoint pos)
{
    CGUIBaseWidget* under = GetWidgetContainsPos(pos);
    if (under && (m_listDisplayWidgets.contains(under) || (m_bMapMode && under == m_pMapWidget)))
        return;
    QRect rect;
    GetUnitReleaseRectByPos(pos, rect);
    BuildUnitHint(rect);
}

void CAnimaWidgetLayoutMgr::BuildUnitHint(QRect rect)
{
    if (rect.isNull())
        return;
    AddMaskWidget(nullptr, rect, MASK_UNIT);
    if (!m_pMaskWidget)
        return;
    if (IsMapRect(rect) && m_pMapWidget && !m_pMapWidget->IsMaskable())
        m_pMaskWidget->hide();
    else
        m_pMaskWidget->show();
}

void CAnimaWidgetLayoutMgr::PaintLine()
{
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    QPoint origin;
    GetTopLeftPos(origin);
    const int s = m_nSpacing;
    const int width = m_pContainer->width();
    const int height = m_pContainer->height();
    const int left = origin.x() / u;
    const int right = (width - origin.x()) / u;
    const int above = origin.y() / v;
    const int below = (height - origin.y()) / v;

    QPainter painter(m_pContainer);
    painter.save();
    const QBrush brush(Qt::black, Qt::SolidPattern);
    for (int k = 1; k <= left + 1; ++k)
        painter.fillRect(QRect(origin.x() - k * s - (k - 1) * u, 0, s, height), brush);
    for (int k = 1; k <= right; ++k)
        painter.fillRect(QRect(origin.x() + k * u + (k - 1) * s, 0, s, height), brush);
    for (int k = 1; k <= above + 1; ++k)
        painter.fillRect(QRect(0, origin.y() - k * s - (k - 1) * v, width, s), brush);
    for (int k = 1; k <= below; ++k)
        painter.fillRect(QRect(0, origin.y() + k * v + (k - 1) * s, width, s), brush);
    painter.restore();
}

void CAnimaWidgetLayoutMgr::OnWidgetSelected()
{
    SetSelectedWidget(qobject_cast<CGUIBaseWidget*>(sender()));
    Q_EMIT SignalWidgetSelected();
}

void CAnimaWidgetLayoutMgr::OnEdgeWidgetDropEvent(QDropEvent* event, QPoint pos)
{
    if (!m_bEnableDrag)
        return;
    if (!m_bMaximized && m_bTranslucence)
        ClearHint();
    else if (!m_bMaximized)
        Q_EMIT SignalDropEvent(event, GetWidgetByPos(pos), pos);
    SetGuideLines(false);
}

void CAnimaWidgetLayoutMgr::OnEdgeWidgetDragEnterEvent()
{
    if (!m_bEnableDrag || !qobject_cast<CGUIBaseWidget*>(sender()))
        return;
    if (!m_bMaximized && m_bTranslucence) {
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        QRect rect;
        GetUnitReleaseRectByPos(CursorInContainer(), rect);
        BuildUnitHint(rect);
    }
    SetGuideLines(true);
}

void CAnimaWidgetLayoutMgr::OnEdgeWidgetDragMoveEvent()
{
    if (!m_bEnableDrag || !qobject_cast<CGUIBaseWidget*>(sender()))
        return;
    if (!m_bMaximized && m_bTranslucence) {
        QRect rect;
        GetUnitReleaseRectByPos(CursorInContainer(), rect);
        BuildUnitHint(rect);
    }
    SetGuideLines(true);
}

void CAnimaWidgetLayoutMgr::OnEdgeWidgetDragLeaveEvent()
{
    if (!m_bMaximized && m_bTranslucence)
        ClearHint();
    SetGuideLines(false);
}

void CAnimaWidgetLayoutMgr::OnInternalWidgetDropEvent(QDropEvent* event, QPoint pos)
{
    if (!m_bMaximized && !m_bTranslucence)
        Q_EMIT SignalDropEvent(event, GetWidgetByPos(pos), pos);
    SetGuideLines(false);
}

void CAnimaWidgetLayoutMgr::OnInternalWidgetDragEnterEvent()
{
    auto* unit = qobject_cast<CGUIBaseWidget*>(sender());
    if (!m_bEnableDrag || !unit)
        return;
    if (!m_bMaximized && m_bTranslucence) {
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        QRect rect;
        GetWidgetPos(unit, rect);
        BuildUnitHint(rect);
    }
    SetGuideLines(true);
}

void CAnimaWidgetLayoutMgr::OnInternalWidgetDragLeaveEvent()
{
    auto* unit = qobject_cast<CGUIBaseWidget*>(sender());
    if (!unit)
        return;
    if (!m_bMaximized && m_bTranslucence)
        ForgetHintOnLeave(unit);
    SetGuideLines(false);
}

void CAnimaWidgetLayoutMgr::OnDisplayWidgetDropEvent(QDropEvent* event, QPoint pos)
{
    if (!m_bEnableDrag)
        return;
    CGUIBaseWidget* target = (m_bMaximized && m_pMaxWidget) ? m_pMaxWidget : GetWidgetByPos(pos);
    Q_EMIT SignalDropEvent(event, target, pos);
    SetGuideLines(false);
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

void CAnimaWidgetLayoutMgr::OnDisplayWidgetDragEnterEvent()
{
    auto* widget = qobject_cast<CGUIBaseWidget*>(sender());
    if (!m_bEnableDrag || !widget)
        return;
    QRect rect;
    GetWidgetPos(widget, rect);
    if (!m_bMaximized && m_bTranslucence) {
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        BuildUnitHint(rect);
    } else if (m_bMaximized) {
        AddMaskWidget(nullptr, rect, MASK_UNIT);
        if (m_pMaskWidget)
            m_pMaskWidget->show();
    }
    SetGuideLines(true);
}

void CAnimaWidgetLayoutMgr::OnDisplayWidgetDragLeaveEvent()
{
    auto* widget = qobject_cast<CGUIBaseWidget*>(sender());
    if (!m_bEnableDrag || !widget)
        return;
    if (m_bTranslucence)
        ForgetHintOnLeave(widget);
    SetGuideLines(false);
}

// Shared by the leave slots: the pictures go, and the hint too once the cursor left the container.
void CAnimaWidgetLayoutMgr::ForgetHintOnLeave(CGUIBaseWidget* cell)
{
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    if (m_pContainer && !m_pContainer->rect().contains(CursorInContainer())) {
        if (m_pMaskWidget)
            m_pMaskWidget->hide();
        cell->show();
    }
}

void CAnimaWidgetLayoutMgr::SetGuideLines(bool on)
{
    m_bPaintGuideLines = on;
    if (m_pContainer)
        m_pContainer->update();
}

// ---- drop and swap ----

bool CAnimaWidgetLayoutMgr::SwitchDisplay(CGUIBaseWidget* widget, QPoint point)
{
    if (!CheckMapWidget() || !widget)
        return false;
    const bool held = m_mapWidgets.key(widget, -1) >= 0 || m_mapSilenceWidgets.key(widget, -1) >= 0
                      || (m_bMapMode && widget == m_pMapWidget);
    if (!held)
        return false;
    m_bLayoutValid = false;
    if (m_bDragging)
        SwitchLayout(widget, point);
    if (m_bScaling)
        ScaleLayout(widget, point, m_ePressArea);
    FinishLayoutChange();
    return true;
}

void CAnimaWidgetLayoutMgr::FinishLayoutChange()
{
    m_bLayoutValid = true;
    SetLayoutWidgetShow();
    m_bPressSignalled = false;
    ReLayout(true);
    Q_EMIT SignalAnimationEnd();
}

void CAnimaWidgetLayoutMgr::GetReleaseRect(CGUIBaseWidget*, QPoint anchor, QRect& rect)
{
    if (!CheckMapWidget())
        return;
    int column = 0;
    int row = 0;
    GetReleaseUnits(anchor, rect, column, row);
}

void CAnimaWidgetLayoutMgr::GetReleaseUnits(QPoint anchor, QRect& rect, int& column, int& row)
{
    rect = m_rectPressWidget;
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    const int s = m_nSpacing;
    const QPoint origin = GetOccupiedOrigin();
    // Rounded as qRound rounds a float: halves up, so -0.5 gives 0 and -1.5 gives -1.
    const auto snap = [](int offset, int pitch) { return qRound(float(double(offset) / pitch)); };
    row = snap(anchor.y() - origin.y(), v + s);
    if (IsRightToLeft()) {
        column = snap(origin.x() - anchor.x(), u + s);
        rect.moveTopRight(QPoint(origin.x() - column * (u + s), origin.y() + row * (v + s)));
    } else {
        column = snap(anchor.x() - origin.x(), u + s);
        rect.moveTopLeft(QPoint(origin.x() + column * (u + s), origin.y() + row * (v + s)));
    }
}

void CAnimaWidgetLayoutMgr::GetUnitReleaseRectByPos(QPoint pos, QRect& rect)
{
    int u = 0;
    int v = 0;
    if (!CheckMapWidget() || !GetUnitSize(u, v))
        return;
    QPoint topLeft;
    GetTopLeftPos(topLeft);
    rect = QRect(topLeft, QSize(u, v));
    const QRect occupied = GetOccupiedRect();
    if (occupied.isNull())
        return;
    const int s = m_nSpacing;
    const auto floorDiv = [](int value, int divisor) {
        return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
    };
    const int row = floorDiv(pos.y() - occupied.top(), v + s);
    if (IsRightToLeft()) {
        const int column = floorDiv(occupied.right() - pos.x(), u + s);
        rect.moveTopRight(QPoint(occupied.right() - column * (u + s), occupied.top() + row * (v + s)));
    } else {
        const int column = floorDiv(pos.x() - occupied.left(), u + s);
        rect.moveTopLeft(QPoint(occupied.left() + column * (u + s), occupied.top() + row * (v + s)));
    }
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetByPos(QPoint pos)
{
    for (CGUIBaseWidget* widget : qAsConst(m_mapWidgets)) {
        if (m_listPlayWidgets.contains(widget) && widget->geometry().contains(pos))
            return widget;
    }
    if (m_nRows > MAX_ROW_NUM || m_nColumns > MAX_COLUMN_NUM
        || (m_nRows == MAX_ROW_NUM && m_nColumns == MAX_COLUMN_NUM))
        return nullptr;
    if (m_bMapMode && m_pMapWidget && m_pMapWidget->geometry().contains(pos))
        return nullptr;
    for (CGUIBaseWidget* widget : qAsConst(m_mapWidgets)) {
        if (!m_listPlayWidgets.contains(widget))
            return widget;
    }
    return nullptr;
}

void CAnimaWidgetLayoutMgr::SwitchLayout(CGUIBaseWidget* widget, QPoint anchor)
{
    int u = 0;
    int v = 0;
    if (!CheckMapWidget() || !GetUnitSize(u, v))
        return;
    const QList<CGUIBaseWidget*> candidates = GetCandidates();
    const int dragged = candidates.indexOf(widget);
    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    QRect target;
    int column = 0;
    int row = 0;
    GetReleaseUnits(anchor, target, column, row);

    QMap<int, QRect> moved = rects;
    bool swapped = false;
    bool stopped = false;
    QList<int> covered;
    for (int i = 0; i < candidates.size(); ++i) {
        if (i == dragged)
            continue;
        const QRect other = rects.value(i);
        if (other.contains(target.adjusted(2, 2, -2, -2))) {
            target = other;
            moved[i] = m_rectPressWidget;
            swapped = true;
            Q_EMIT SignalWidgetSwitched(IdOf(widget), IdOf(candidates.at(i)));
            break;
        }
        if (target.contains(other.adjusted(2, 2, -2, -2))) {
            if (target.intersects(m_rectPressWidget)) {
                target = m_rectPressWidget;
                stopped = true;
                break;
            }
            covered.append(i);
            continue;
        }
        if (target.intersects(other)) {
            target = m_rectPressWidget;
            stopped = true;
            break;
        }
    }
    if (!swapped) {
        Q_EMIT SignalWidgetSwitchToInter(IdOf(widget), column, row);
        // The covered cells take the old place in the arrangement they had under the target.
        if (!stopped) {
            const QPoint shift = m_rectPressWidget.topLeft() - target.topLeft();
            for (int i : qAsConst(covered))
                moved[i].translate(shift);
        }
    }
    if (dragged >= 0)
        moved[dragged] = target;
    ApplyPlaces(candidates, rects, moved);
}

QList<CGUIBaseWidget*> CAnimaWidgetLayoutMgr::GetCandidates() const
{
    QList<CGUIBaseWidget*> candidates;
    for (CGUIBaseWidget* widget : m_listPlayWidgets + m_listSilenceWidgets) {
        if (widget)
            candidates.append(widget);
    }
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

bool CAnimaWidgetLayoutMgr::IsRightToLeft() const
{
    return m_pContainer && m_pContainer->layoutDirection() == Qt::RightToLeft;
}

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
    rows = (rect.height() + m_nSpacing) / (v + m_nSpacing);
    columns = (rect.width() + m_nSpacing) / (u + m_nSpacing);
}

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
        after = before;
        GetUnitCountOf(GetUnitedRect(after), rows, columns);
    }
    const QRect united = GetUnitedRect(after);
    const int s = m_nSpacing;
    const bool rightToLeft = IsRightToLeft();
    // Positions and spans come back from pixels by the pitch of a unit and its spacing.
    for (int i = 0; i < widgets.size(); ++i) {
        const QRect rect = after.value(i);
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

// ---- span resizing ----

void CAnimaWidgetLayoutMgr::ScaleWidget(CGUIBaseWidget* widget, QPoint pos, ScalePressArea area)
{
    if (!widget)
        return;
    QRect g = widget->geometry();
    const int x = pos.x();
    const int y = pos.y();
    switch (area) {
    case SCALE_TOP_LEFT:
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

void CAnimaWidgetLayoutMgr::GetScaleRect(CGUIBaseWidget*, QPoint pos, ScalePressArea area, QRect& rect)
{
    if (!CheckMapWidget())
        return;
    int columns = 0;
    int rows = 0;
    GetScaledRect(pos, area, rect, columns, rows);
}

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
    const bool horizontal = area <= SCALE_BOTTOM_RIGHT || area == SCALE_LEFT || area == SCALE_RIGHT;
    const bool vertical = area <= SCALE_BOTTOM_RIGHT || area == SCALE_TOP || area == SCALE_BOTTOM;
    // The edges use the fixed corner of the table: bottom-right for left and top, top-left for
    // right and bottom.
    const bool fromRight = leftMoves || area == SCALE_TOP;
    const bool fromBottom = topMoves || area == SCALE_LEFT;
    columns = fromRight ? (r.right() - pos.x()) / (u + s) : (pos.x() - r.left()) / (u + s);
    rows = fromBottom ? (r.bottom() - pos.y()) / (v + s) : (pos.y() - r.top()) / (v + s);
    if ((horizontal && columns < 0) || (vertical && rows < 0))
        return false;
    QRect scaled = r;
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
        Q_EMIT SignalWidgetScaled(IdOf(widget), columns, rows, area, widget->WidgetTypes() == WIDGET_TYPE_MAP);
        // Only free units may be taken.
        for (int i = 0; i < candidates.size(); ++i) {
            if (i != scaled && target.intersects(rects.value(i))) {
                target = m_rectPressWidget;
                break;
            }
        }
    }
    QMap<int, QRect> moved = rects;
    moved[scaled] = target;
    ApplyPlaces(candidates, rects, moved);
}

void CAnimaWidgetLayoutMgr::ScaleWidgetByUnitPos(int index, int columns, int rows, int area, bool map)
{
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    CGUIBaseWidget* widget = map ? m_pMapWidget.data() : GetWidget(index);
    if (!widget || !GetCandidates().contains(widget))
        return;
    GetWidgetPos(widget, m_rectPressWidget);
    const QRect& r = m_rectPressWidget;
    const int dx = columns * (u + m_nSpacing);
    const int dy = rows * (v + m_nSpacing);
    QPoint pos;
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
    default:
        break;
    }
    m_bLayoutValid = false;
    ScaleLayout(widget, pos, static_cast<ScalePressArea>(area));
    FinishLayoutChange();
}

// ---- index-driven operations ----

void CAnimaWidgetLayoutMgr::SwitchWidgetsByIndex(int from, int to)
{
    CGUIBaseWidget* widget = GetWidget(from);
    if (!widget) {
        Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]Get Widget is NULL. Index: %d[%s(%d)]",
                                            "TalvoGUIToolkit::CAnimaWidgetLayoutMgr::SwitchWidgetsByIndex", from,
                                            kLogSource, __LINE__);
        return;
    }
    m_pPressWidget = widget;
    GetWidgetPos(widget, m_rectPressWidget);
    CGUIBaseWidget* target = GetWidget(to);
    if (!target) {
        Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]Get Widget is NULL. Index: %d[%s(%d)]",
                                            "TalvoGUIToolkit::CAnimaWidgetLayoutMgr::SwitchWidgetsByIndex", to,
                                            kLogSource, __LINE__);
        return;
    }
    QRect targetRect;
    GetWidgetPos(target, targetRect);
    m_bDragging = true;
    SwitchDisplay(widget, IsRightToLeft() ? targetRect.topRight() : targetRect.topLeft());
    m_bDragging = false;
    if (m_pContainer)
        m_pContainer->update();
}

void CAnimaWidgetLayoutMgr::SwitchWidgetToInter(int index, int column, int row)
{
    CGUIBaseWidget* widget = GetWidget(index);
    if (!widget) {
        Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]Get Widget is NULL. Index: %d[%s(%d)]",
                                            "TalvoGUIToolkit::CAnimaWidgetLayoutMgr::SwitchWidgetToInter", index,
                                            kLogSource, __LINE__);
        return;
    }
    m_pPressWidget = widget;
    GetWidgetPos(widget, m_rectPressWidget);
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    const QPoint origin = GetOccupiedOrigin();
    const int x = IsRightToLeft() ? origin.x() - column * (u + m_nSpacing) : origin.x() + column * (u + m_nSpacing);
    m_bDragging = true;
    SwitchDisplay(widget, QPoint(x, origin.y() + row * (v + m_nSpacing)));
    m_bDragging = false;
}

// ---- drop hints ----

void CAnimaWidgetLayoutMgr::AddMaskWidget(CGUIBaseWidget* widget, QRect& rect, WidgetMaskMode mode)
{
    if (!m_bEnableDrag || !m_pMaskWidget || !m_pContainer)
        return;
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    const bool mapUnmaskable = mode == MASK_UNIT && IsMapRect(rect) && m_pMapWidget && !m_pMapWidget->IsMaskable();

    if (m_bMaximized) {
        if (rect == m_rectLastMask && m_pMaskWidget->isVisible())
            return;
        m_rectLastMask = rect;
        m_pMaskWidget->ClearMaskItems();
        m_pMaskWidget->hide();
        m_pMaskWidget->setGeometry(rect);
        if (m_pMaxWidget && !mapUnmaskable)
            PutPictureInOverlay(m_pMaxWidget, false);
        ShowOverlay(widget, true);
        return;
    }

    const QList<CGUIBaseWidget*> candidates = GetCandidates();
    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    for (int i = 0; i < candidates.size(); ++i) {
        if (candidates.at(i) != widget && rects.value(i).contains(rect.adjusted(4, 4, -4, -4))) {
            rect = rects.value(i);
            break;
        }
    }
    if (rect == m_rectLastMask && m_pMaskWidget->isVisible())
        return;
    m_rectLastMask = rect;
    m_pMaskWidget->ClearMaskItems();
    m_pMaskWidget->hide();
    for (CGUIBaseWidget* unit : qAsConst(m_listInternalWidgets))
        unit->show();
    for (CMaskWidget* label : qAsConst(m_mapMaskLabels))
        label->hide();
    for (CGUIBaseWidget* candidate : candidates) {
        if (candidate != widget)
            candidate->show();
    }

    bool accepted = true;
    CGUIBaseWidget* targetCell = nullptr;
    QList<CGUIBaseWidget*> covered;
    QList<CGUIBaseWidget*> partly;
    for (int i = 0; i < candidates.size(); ++i) {
        CGUIBaseWidget* candidate = candidates.at(i);
        if (candidate == widget)
            continue;
        const QRect other = rects.value(i);
        if (other.contains(rect.adjusted(4, 4, -4, -4))) {
            targetCell = candidate;
            accepted = true;
            rect = other;
            break;
        }
        if (rect.contains(other.adjusted(4, 4, -4, -4))) {
            covered.append(candidate);
            accepted = !rect.intersects(m_rectPressWidget);
        } else if (rect.intersects(other)) {
            partly.append(candidate);
            accepted = false;
        }
    }
    for (CGUIBaseWidget* unit : qAsConst(m_listInternalWidgets)) {
        if (rect.contains(unit->geometry().adjusted(4, 4, -4, -4)))
            unit->hide();
    }

    const int s = m_nSpacing;
    if (!covered.isEmpty()) {
        m_pMaskWidget->m_nRowCount = (rect.height() + s) / (v + s);
        m_pMaskWidget->m_nColumnCount = (rect.width() + s) / (u + s);
        for (CGUIBaseWidget* cell : qAsConst(covered)) {
            const QPixmap picture = GetHintPixmap(cell, m_mapMaskPixmaps);
            cell->hide();
            QRect place;
            GetWidgetPos(cell, place);
            m_pMaskWidget->AddMaskItem((place.top() - rect.top()) / (v + s), (place.left() - rect.left()) / (u + s),
                                       (place.height() + s) / (v + s), (place.width() + s) / (u + s), picture);
        }
    }
    for (int k = 0; k < partly.size() && k < m_mapMaskLabels.size(); ++k) {
        CGUIBaseWidget* cell = partly.at(k);
        CMaskWidget* label = m_mapMaskLabels.value(k);
        label->ClearMaskItems();
        label->m_nRowCount = 1;
        label->m_nColumnCount = 1;
        const QPixmap picture = GetHintPixmap(cell, m_mapOverlappedPixmaps);
        QRect place;
        GetWidgetPos(cell, place);
        label->setGeometry(place);
        cell->hide();
        label->AddMaskItem(0, 0, 1, 1, picture);
        label->setStyleSheet(kRefusedFrameStyle);
        label->update();
    }

    m_pMaskWidget->setGeometry(rect);
    const bool targetUnmaskable =
        mode == MASK_UNIT && targetCell == m_pMapWidget && IsMapRect(rect) && !targetCell->IsMaskable();
    if (targetCell && !targetUnmaskable)
        PutPictureInOverlay(targetCell, true);
    ShowOverlay(widget, accepted && partly.isEmpty());
    for (int k = 0; k < partly.size() && k < m_mapMaskLabels.size(); ++k) {
        m_mapMaskLabels.value(k)->show();
        m_mapMaskLabels.value(k)->raise();
    }
    if (widget)
        widget->raise();
}

// The cell's picture alone in the overlay; the cell hides under it.
void CAnimaWidgetLayoutMgr::PutPictureInOverlay(CGUIBaseWidget* cell, bool cached)
{
    m_pMaskWidget->m_nRowCount = 1;
    m_pMaskWidget->m_nColumnCount = 1;
    const QPixmap picture = cached ? GetHintPixmap(cell, m_mapMaskPixmaps) : cell->GetWidgetPixmap();
    cell->hide();
    m_pMaskWidget->AddMaskItem(0, 0, 1, 1, picture);
}

void CAnimaWidgetLayoutMgr::ShowOverlay(CGUIBaseWidget* widget, bool accepted)
{
    m_pMaskWidget->setStyleSheet(accepted ? kAcceptedFrameStyle : kRefusedFrameStyle);
    m_pMaskWidget->update();
    m_pMaskWidget->show();
    m_pMaskWidget->raise();
    if (widget)
        widget->raise();
}

// A hinted cell's picture is taken once per drag, whichever way it is hinted.
QPixmap CAnimaWidgetLayoutMgr::GetHintPixmap(CGUIBaseWidget* cell, QMap<CGUIBaseWidget*, QPixmap>& cache)
{
    auto it = m_mapMaskPixmaps.constFind(cell);
    if (it != m_mapMaskPixmaps.constEnd())
        return it.value();
    it = m_mapOverlappedPixmaps.constFind(cell);
    if (it != m_mapOverlappedPixmaps.constEnd())
        return it.value();
    const QPixmap picture = cell->GetWidgetPixmap();
    cache.insert(cell, picture);
    return picture;
}

// ---- placing a cell at a point ----

bool CAnimaWidgetLayoutMgr::AddWidgetToDisplayByPos(CGUIBaseWidget* widget, QPoint pos, bool animate)
{
    if (!widget || !m_pContainer || !(CheckWidgetValid(widget) || widget == m_pMapWidget))
        return false;
    if (m_bMaximized && m_pMaxWidget) {
        PlaceInMaximized(widget);
        return true;
    }
    if (m_pAnimDirector)
        m_pAnimDirector->SetAnimate(animate);
    if (!CheckMapWidget() || !IsAbleToInsertWidgetAtPoint(widget, pos))
        return false;
    m_bLayoutValid = false;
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
    Q_EMIT SignalAnimationEnd();
    return true;
}

// The maximised picture shows `widget` instead of the maximised cell.
void CAnimaWidgetLayoutMgr::PlaceInMaximized(CGUIBaseWidget* widget)
{
    CGUIBaseWidget* max = m_pMaxWidget;
    CGUIBaseWidget* map = m_pMapWidget.data();
    if (widget == max)
        return;
    // A cell shown elsewhere leaves its place to a unit cell.
    const bool wasShown = m_listPlayWidgets.contains(widget);
    if (wasShown) {
        m_listPlayWidgets.removeAll(widget);
        m_listDisplayWidgets.removeAll(widget);
    }
    if (max == map) {
        CopyPlace(widget, map);
        map->hide();
        map->ClosePlayWnd();
        m_bMapMode = false;
        ResetPlace(map);
        m_listPlayWidgets.append(widget);
        m_listDisplayWidgets.append(widget);
    } else if (widget == map) {
        if (m_bMapMode) {
            const struLayoutElementData e = map->m_layoutElement;
            int key = 0;
            for (int k = 0; k < e.rowSpan * e.columnSpan; ++k) {
                CGUIBaseWidget* unit = nullptr;
                while (!unit && key < MAX_WND_NUM) {
                    CGUIBaseWidget* next = m_mapInternalWidgets.value(key++);
                    if (next && !m_listDisplayWidgets.contains(next))
                        unit = next;
                }
                if (!unit)
                    break;
                SetWidgetLayoutElement(unit, e.id + k, e.row + k / e.columnSpan, e.column + k % e.columnSpan, 1, 1);
                m_listInternalWidgets.append(unit);
                m_listDisplayWidgets.append(unit);
            }
        }
        if (m_listPlayWidgets.contains(max)) {
            CopyPlace(map, max);
            m_bMapMode = true;
            map->show();
            max->hide();
            max->ClosePlayWnd();
            ResetPlace(max);
            m_listDisplayWidgets.removeAll(max);
            m_listPlayWidgets.removeAll(max);
        }
    } else {
        const int playAt = m_listPlayWidgets.indexOf(max);
        const int displayAt = m_listDisplayWidgets.indexOf(max);
        CopyPlace(widget, max);
        if (playAt >= 0)
            m_listPlayWidgets[playAt] = widget;
        if (displayAt >= 0)
            m_listDisplayWidgets[displayAt] = widget;
        max->hide();
        max->ClosePlayWnd();
        ResetPlace(max);
    }
    if (wasShown)
        FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
    ShowMaximized(widget);
}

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
    return (s + qAbs(pos.x() - centre.x()) + (w + 1) / 2) * columns <= (s + w) * MAX_COLUMN_NUM + MAX_COLUMN_NUM
           && (s + qAbs(pos.y() - centre.y()) + (h + 1) / 2) * rows <= (s + h) * MAX_ROW_NUM + MAX_ROW_NUM;
}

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
        Q_EMIT SignalWidgetAddByPos(0, 0);
        return;
    }

    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    for (int i = 0; i < candidates.size(); ++i) {
        if (!rects.value(i).contains(pos))
            continue;
        CGUIBaseWidget* replaced = candidates.at(i);
        if (m_listPlayWidgets.contains(replaced)) {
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
        CopyPlace(widget, replaced);
        if (replaced != widget)
            ResetPlace(replaced);
        JoinAsShown(widget);
        QList<CGUIBaseWidget*> shown = GetCandidates();
        MoveUnitedWidgetsToOrigin(shown);
        const QPair<int, int> size = GetSizeOfUnitedWidgets(shown);
        m_nRows = size.first;
        m_nColumns = size.second;
        Q_EMIT SignalWidgetAddByPos(widget->m_layoutElement.column, widget->m_layoutElement.row);
        FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
        return;
    }

    JoinAsShown(widget);
    QList<CGUIBaseWidget*> others = GetCandidates();
    others.removeAll(widget);
    if (others.isEmpty()) {
        SetWidgetLayoutElement(widget, 0, 0, 0, 1, 1);
        widget->raise();
        FillLayoutWithIdle(1, 1, m_bMapMode);
        m_nRows = 1;
        m_nColumns = 1;
        return;
    }
    int row = 0;
    int column = 0;
    GetFreeUnitAtPoint(widget, pos, row, column);
    MoveUnitedWidgetsToOrigin(others);
    Q_EMIT SignalWidgetAddByPos(column, row);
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
    QList<CGUIBaseWidget*> others = GetCandidates();
    others.removeAll(widget);
    if (others.isEmpty())
        return true;
    const QPair<int, int> size = GetSizeOfUnitedWidgets(others);
    QMap<int, QRect> rects;
    GetRectsOfWidgets(others, rects);
    const QRect united = GetUnitedRect(rects);
    const float pitchX = float(united.width() + m_nSpacing) / float(qMax(size.second, 1));
    const float pitchY = float(united.height() + m_nSpacing) / float(qMax(size.first, 1));
    row = int(std::floor(float(pos.y() - united.top()) / pitchY));
    column = IsRightToLeft() ? int(std::floor(float(united.right() - pos.x()) / pitchX))
                             : int(std::floor(float(pos.x() - united.left()) / pitchX));
    if (qMax(size.first, row + 1) - qMin(0, row) > MAX_ROW_NUM
        || qMax(size.second, column + 1) - qMin(0, column) > MAX_COLUMN_NUM)
        return false;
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

void CAnimaWidgetLayoutMgr::AddWidgetDisplayByUnitPos(CGUIBaseWidget* widget, int column, int row)
{
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    const QPoint origin = GetOccupiedOrigin();
    const int s = m_nSpacing;
    QRect unit(0, origin.y() + row * (v + s), u, v);
    if (IsRightToLeft())
        unit.moveRight(origin.x() - column * (u + s));
    else
        unit.moveLeft(origin.x() + column * (u + s));
    AddWidgetToDisplayByPos(widget, unit.center(), true);
}

bool CAnimaWidgetLayoutMgr::ResetWidgets(QList<CGUIBaseWidget*> widgets)
{
    m_mapWidgets.clear();
    m_listAllWidgets.clear();
    if (!m_pContainer)
        return false;
    for (CGUIBaseWidget* widget : qAsConst(widgets))
        AddWidget(widget);
    m_bMapMode = false;
    return ReLayout(true);
}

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
    return widget && m_listAllWidgets.contains(widget);
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidget(int index) const
{
    if (CGUIBaseWidget* widget = GetWidgetByIndexInList(m_listDisplayWidgets, index))
        return widget;
    if (m_pMapWidget && m_pMapWidget->GetTileNumber() == index + 1)
        return m_pMapWidget.data();
    if (m_bMapMode && m_pMapWidget && IdOf(m_pMapWidget.data()) == index)
        return m_pMapWidget.data();
    return nullptr;
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetContainsPos(QPoint pos)
{
    return m_pContainer ? qobject_cast<CGUIBaseWidget*>(m_pContainer->childAt(pos)) : nullptr;
}

void CAnimaWidgetLayoutMgr::GetWidgetPos(CGUIBaseWidget* widget, QRect& rect)
{
    if (!widget || !m_pContainer)
        return;
    const int width = m_pContainer->width();
    const int height = m_pContainer->height();
    if (m_bMaximized && widget == m_pMaxWidget) {
        int w, h, spareWidth, spareHeight;
        GetLargestAspectSize(width, height, m_nScaleWidth, m_nScaleHeight, w, h, spareWidth, spareHeight);
        rect = QRect(spareWidth / 2, spareHeight / 2, w, h);
        return;
    }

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
        const int right = (width - 1) - (s + uw) * e.column - ew / 2;
        rect = QRect(right - w + 1, top, w, h);
        break;
    }
    default:
        break;
    }
}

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
    return !m_bMapMode || m_pMapWidget;
}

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

void CAnimaWidgetLayoutMgr::SortWidgetList(QList<CGUIBaseWidget*>& list, Qt::SortOrder)
{
    QuickSort(list, 0, list.size() - 1);
}

void CAnimaWidgetLayoutMgr::QuickSort(QList<CGUIBaseWidget*>& list, int low, int high)
{
    while (low < high) {
        const int pivot = PartSort(list, low, high);
        QuickSort(list, low, pivot - 1);
        low = pivot + 1;
    }
}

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

bool CAnimaWidgetLayoutMgr::CompareLayout(const QString& xml, SplitType type)
{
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

void CAnimaWidgetLayoutMgr::GetRectsOfWidgets(const QList<CGUIBaseWidget*>& list, QMap<int, QRect>& rects)
{
    rects.clear();
    for (CGUIBaseWidget* widget : list) {
        if (!widget)
            continue;
        QRect rect;
        GetWidgetPos(widget, rect);
        rects.insert(rects.size(), rect);
    }
}

QRect CAnimaWidgetLayoutMgr::GetUnitedRect(const QMap<int, QRect>& rects)
{
    QRect united;
    for (const QRect& rect : rects)
        united = united.united(rect);
    return united;
}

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

void CAnimaWidgetLayoutMgr::MoveUnitedWidgets(QList<CGUIBaseWidget*>& list, int columnOffset, int rowOffset)
{
    for (CGUIBaseWidget* widget : qAsConst(list)) {
        if (!widget)
            continue;
        widget->m_layoutElement.column += columnOffset;
        widget->m_layoutElement.row += rowOffset;
    }
}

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

bool CAnimaWidgetLayoutMgr::Load(const QString& path)
{
    return LayoutXml::ReadLayoutFile(path, m_pConfigTable);
}

bool CAnimaWidgetLayoutMgr::ReLayout(bool animate)
{
    if (!m_pContainer)
        return true;
    const QVariant depth = m_pContainer->property(kRelayoutDepthProperty);
    if (depth.isValid())
        m_pContainer->setProperty(kRelayoutDepthProperty, depth.toInt() + 1);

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

    QGridLayout* grid = NewContainerGrid();
    for (const auto& entry : qAsConst(from))
        entry.first->setGeometry(entry.second);

    const bool edgeRows = eh > 0;
    const bool edgeColumns = ew > 0;
    const int r0 = edgeRows ? 1 : 0;
    const int c0 = edgeColumns ? 1 : 0;
    // The stretch factors are the pixel sizes, so the layout shares the space in those proportions.
    for (int r = r0; r < m_nRows + r0; ++r)
        grid->setRowStretch(r, qMax(0, uh));
    for (int c = c0; c < m_nColumns + c0; ++c)
        grid->setColumnStretch(c, qMax(0, uw));
    if (edgeRows) {
        grid->setRowStretch(0, (eh + 1) / 2);
        grid->setRowStretch(m_nRows + 1, (eh + 1) / 2);
    }
    if (edgeColumns) {
        grid->setColumnStretch(0, (ew + 1) / 2);
        grid->setColumnStretch(m_nColumns + 1, (ew + 1) / 2);
    }

    if (m_pAnimDirector)
        m_pAnimDirector->SetAnimate(animate);

    CGUIBaseWidget* edge0 = m_mapEdgeWidgets.value(0);
    CGUIBaseWidget* edge1 = m_mapEdgeWidgets.value(1);
    if (edgeRows) {
        InsertItem(grid, edge0, 0, 0, 1, m_nColumns, animate, {});
        InsertItem(grid, edge1, m_nRows + 1, 0, 1, m_nColumns, animate, {});
    } else if (edgeColumns) {
        InsertItem(grid, edge0, 0, 0, m_nRows, 1, animate, {});
        InsertItem(grid, edge1, 0, m_nColumns + 1, m_nRows, 1, animate, {});
    }

    if (map) {
        const struLayoutElementData& e = map->m_layoutElement;
        InsertItem(grid, map, e.row + r0, e.column + c0, e.rowSpan, e.columnSpan, animate, {});
    }
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (!widget)
            continue;
        const struLayoutElementData& e = widget->m_layoutElement;
        InsertItem(grid, widget, e.row + r0, e.column + c0, e.rowSpan, e.columnSpan, animate, {});
    }

    // Position indexes run over every top-left unit that holds a cell, the map's included; tile
    // numbers over the same cells without the map.
    if (m_nRows > 0 && m_nColumns > 0) {
        QVector<QVector<CGUIBaseWidget*>> byUnit(m_nRows * m_nColumns);
        for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
            if (!widget)
                continue;
            const struLayoutElementData& e = widget->m_layoutElement;
            if (e.row >= 0 && e.row < m_nRows && e.column >= 0 && e.column < m_nColumns)
                byUnit[e.row * m_nColumns + e.column].append(widget);
        }
        int position = 0;
        int mapPosition = -1;
        for (int r = 0; r < m_nRows; ++r) {
            for (int c = 0; c < m_nColumns; ++c) {
                if (map && map->m_layoutElement.row == r && map->m_layoutElement.column == c) {
                    mapPosition = position;
                    map->m_layoutElement.id = position;
                    ++position;
                }
                for (CGUIBaseWidget* widget : qAsConst(byUnit.at(r * m_nColumns + c))) {
                    const int tile = (mapPosition == -1 || position <= mapPosition) ? position + 1 : position;
                    widget->SetTileNumber(tile);
                    widget->NotifyPositionChangedPrivate(position);
                    ++position;
                }
            }
        }
    }

    if (m_bMaximized) {
        m_bMaximized = false;
        Q_EMIT SignalShowNormal();
    }
    Q_EMIT SignalWidgetLayoutChanged();
    Q_EMIT SignalSetBackgroundVisible(m_listDisplayWidgets.isEmpty() && m_listPlayWidgets.isEmpty()
                                      && m_listSilenceWidgets.isEmpty());
    // A signal handler may have taken the container away.
    if (!m_pContainer)
        return true;
    if (m_bEnableDrag)
        SetContainerAcceptDrop(true);
    m_pContainer->update();

    if (m_eSplitType != struSplitTypeData::SPLIT_CUSTOM && !CompareLayout(GetXml(), m_eSplitType)) {
        m_eSplitType = struSplitTypeData::SPLIT_CUSTOM;
        Q_EMIT SignalChangeSplitType(struSplitTypeData::SPLIT_CUSTOM, QString());
    }

    if (m_pContainer) {
        const QVariant after = m_pContainer->property(kRelayoutDepthProperty);
        if (after.isValid())
            m_pContainer->setProperty(kRelayoutDepthProperty, after.toInt() - 1);
    }
    return true;
}

void CAnimaWidgetLayoutMgr::SetLayoutWidgetShow()
{
    if (m_pMapWidget)
        ShowOrCollapse(m_pMapWidget.data(), m_bMapMode, m_pContainer);
    for (CGUIBaseWidget* host : qAsConst(m_mapWidgets))
        ShowOrCollapse(host, m_listPlayWidgets.contains(host), m_pContainer);
    for (CGUIBaseWidget* silence : qAsConst(m_mapSilenceWidgets))
        ShowOrCollapse(silence, m_listSilenceWidgets.contains(silence), m_pContainer);
    for (CGUIBaseWidget* unit : qAsConst(m_mapInternalWidgets))
        ShowOrCollapse(unit, m_listInternalWidgets.contains(unit), m_pContainer);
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

void CAnimaWidgetLayoutMgr::FillLayoutWithIdle(int rows, int columns, bool mapMode)
{
    m_listInternalWidgets.clear();
    m_listDisplayWidgets.clear();
    CGUIBaseWidget* map = (mapMode && m_pMapWidget) ? m_pMapWidget.data() : nullptr;
    int key = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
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
        connect(silence, &CSilenceWidget::SignalSilenceWidgetClosed, this,
                &CAnimaWidgetLayoutMgr::SignalSilenceWidgetClosed, Qt::UniqueConnection);
        m_mapSilenceWidgets.insert(m_mapSilenceWidgets.size(), silence);
        collected.append(silence);
    }
    return collected;
}

void CAnimaWidgetLayoutMgr::ReleaseSilenceWidget(CGUIBaseWidget* widget)
{
    m_listSilenceWidgets.removeAll(widget);
}

void CAnimaWidgetLayoutMgr::ReleaseSilenceWidgets(QList<CGUIBaseWidget*> widgets)
{
    for (CGUIBaseWidget* widget : qAsConst(widgets))
        ReleaseSilenceWidget(widget);
}

void CAnimaWidgetLayoutMgr::InsertItem(QGridLayout* grid, CGUIBaseWidget* widget, int row, int column, int rowSpan,
                                       int columnSpan, bool, Qt::Alignment alignment)
{
    if (!grid || !widget)
        return;
    widget->SetShutdownEnabled(m_bCloseButtonsEnabled);
    widget->ShowTileNumber(m_bShowTileNumber);
    // QGridLayout indexes its rows and columns with these: a place outside the grid has no item.
    if (row < 0 || column < 0)
        return;

    const WidgetType kind = widget->WidgetTypes();
    if (kind == WIDGET_TYPE_INTERNAL) {
        grid->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
        widget->show();
        widget->lower();
        return;
    }
    if (kind != WIDGET_TYPE_PLAY && kind != WIDGET_TYPE_MAP && kind != WIDGET_TYPE_OTHER && kind != WIDGET_TYPE_SILENCE)
        return;
    if (rowSpan < 1 || columnSpan < 1)
        return;
    widget->show();
    CGeometryAnimator* animator = widget->GetAnimator(m_pAnimDirector);
    QPointer<CAnimLayoutItem> item = widget->GetAnimLayoutItem();
    if (!item || item->GetAnimator() != animator) {
        item = new CAnimLayoutItem(widget, animator);
        widget->SetAnimLayoutItem(item);
    }
    animator->SetAnimateEnabled(true);
    grid->addItem(item.data(), row, column, rowSpan, columnSpan, alignment);
}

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

QGridLayout* CAnimaWidgetLayoutMgr::NewContainerGrid()
{
    ClearLayoutItems();
    delete m_pContainer->layout();
    // Strips that the new grid does not place must not float where the last grid had them.
    for (CGUIBaseWidget* edge : qAsConst(m_mapEdgeWidgets))
        edge->hide();
    auto* grid = new QGridLayout(m_pContainer);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(m_nSpacing);
    // One pixel of margin on every side, as setMargin(1) gave it.
    grid->setContentsMargins(1, 1, 1, 1);
    return grid;
}

void CAnimaWidgetLayoutMgr::FinishLayoutChange(bool animate)
{
    m_bLayoutValid = true;
    SetLayoutWidgetShow();
    m_bPressSignalled = false;
    ReLayout(animate);
    Q_EMIT SignalAnimationEnd();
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

void CAnimaWidgetLayoutMgr::GetUnitWidgetSize(int rows, int columns, int& unitWidth, int& unitHeight, int& spareWidth,
                                              int& spareHeight)
{
    unitWidth = 0;
    unitHeight = 0;
    spareWidth = 0;
    spareHeight = 0;
    if (rows < 1 || columns < 1 || !m_pContainer)
        return;
    const int width = m_pContainer->width();
    const int height = m_pContainer->height();
    const int s = m_nSpacing;
    unitWidth = (width - s * (columns - 1)) / columns;
    unitHeight = (m_nScaleHeight * unitWidth) / m_nScaleWidth;
    spareHeight = height - s * (rows - 1) - unitHeight * rows;
    if (spareHeight < 0) {
        unitHeight = (height - s * (rows - 1)) / rows;
        unitWidth = (m_nScaleWidth * unitHeight) / m_nScaleHeight;
        spareWidth = width - s * (columns - 1) - unitWidth * columns;
        spareHeight = 0;
    }
}

void CAnimaWidgetLayoutMgr::GetTopLeftPos(QPoint& point)
{
    int uw = 0;
    int uh = 0;
    int ew = 0;
    int eh = 0;
    GetUnitWidgetSize(uw, uh, ew, eh);
    point = QPoint(ew / 2, eh / 2);
}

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
    if (rows * unitHeight + s * (rows - 1) >= height) {
        unitHeight = (height - s * (rows - 1)) / rows;
        unitWidth = a * unitHeight / b;
        spareWidth = width - a * unitHeight * columns / b - s * (columns - 1);
        spareHeight = 0;
    }
}

bool CAnimaWidgetLayoutMgr::RelayoutShowMax(bool animate)
{
    if (!m_pContainer)
        return true;
    if (m_pAnimDirector)
        m_pAnimDirector->SetAnimate(animate);
    int w, h, spareWidth, spareHeight;
    GetLargestAspectSize(m_pContainer->width(), m_pContainer->height(), m_nScaleWidth, m_nScaleHeight, w, h,
                         spareWidth, spareHeight);

    QGridLayout* grid = NewContainerGrid();
    for (CGUIBaseWidget* widget : qAsConst(m_listPlayWidgets)) {
        if (widget != m_pMaxWidget)
            widget->hide();
    }
    for (CGUIBaseWidget* widget : qAsConst(m_listSilenceWidgets))
        widget->hide();
    for (CGUIBaseWidget* widget : qAsConst(m_listInternalWidgets))
        widget->hide();
    if (m_bMapMode && m_pMapWidget && m_pMapWidget != m_pMaxWidget)
        m_pMapWidget->hide();

    CGUIBaseWidget* edge0 = m_mapEdgeWidgets.value(0);
    CGUIBaseWidget* edge1 = m_mapEdgeWidgets.value(1);
    if (spareHeight > 0) {
        InsertItem(grid, edge0, 0, 0, 1, 1, animate, {});
        InsertItem(grid, edge1, 2, 0, 1, 1, animate, {});
        InsertItem(grid, m_pMaxWidget, 1, 0, 1, 1, animate, {});
        grid->setRowStretch(1, h);
        grid->setRowStretch(0, (spareHeight + 1) / 2);
        grid->setRowStretch(2, (spareHeight + 1) / 2);
        grid->setColumnStretch(0, w);
    } else if (spareWidth > 0) {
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
            CopyPlace(map, cell);
            list->removeOne(cell);
            if (list != &m_listInternalWidgets) {
                cell->m_layoutElement.id = -1;
                cell->ClosePlayWnd();
            }
        }
        FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
        return true;
    }

    SortWidgetList(m_listPlayWidgets, Qt::AscendingOrder);
    SortWidgetList(m_listSilenceWidgets, Qt::AscendingOrder);
    if (m_listPlayWidgets.size() + m_listSilenceWidgets.size() > kMaxCellsBesideMap) {
        if (m_listPlayWidgets.size() <= kMaxCellsBesideMap) {
            const int keepIdle = kMaxCellsBesideMap - m_listPlayWidgets.size();
            for (int i = m_listSilenceWidgets.size() - 1; i >= keepIdle; --i) {
                CGUIBaseWidget* silence = m_listSilenceWidgets.takeAt(i);
                CloseAndReset(silence);
            }
        } else {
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
    QVector<QPoint> places; // (column, row) of each cell in order
    int gridRows = 1;
    int gridColumns = 1;
    int mapRows = 1;
    int mapColumns = 1;
    if (n == 1) {
        gridColumns = 2;
        places.append(QPoint(1, 0));
    } else if (n >= 2 && n <= kMapColumnLayoutMax) {
        gridRows = gridColumns = n;
        mapRows = n;
        mapColumns = n - 1;
        for (int i = 0; i < n; ++i)
            places.append(QPoint(n - 1, i));
    } else if (n > kMapColumnLayoutMax && n <= kMapFrameLayoutMax) {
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
    FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
    return true;
}

bool CAnimaWidgetLayoutMgr::IsMapRect(const QRect& rect)
{
    if (m_pMapWidget && !m_pMapWidget->isVisible())
        return false;
    QRect mapRect;
    GetWidgetPos(m_pMapWidget.data(), mapRect);
    return mapRect == rect;
}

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

    const int pending = widgets.size();
    const int free = m_listDisplayWidgets.size() - m_listPlayWidgets.size();
    int rows = m_nRows;
    int columns = m_nColumns;
    if (free < pending)
        GetSuitLayoutByAddtion(pending - free, m_nRows, m_nColumns, rows, columns);
    if (pending > 0 && !noAdaptiveSignal)
        Q_EMIT SignalAddWidgetByAdaptive(pending, rows, columns);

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
    for (CGUIBaseWidget* widget : copy) {
        // A cell on show keeps its place.
        if (m_listPlayWidgets.contains(widget) || m_listSilenceWidgets.contains(widget)) {
            widgets.removeOne(widget);
            continue;
        }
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
            if ((map && Covers(map, r, c)) || AnyCovers(m_listPlayWidgets, r, c) || AnyCovers(placedCells, r, c))
                continue;
            if (CGUIBaseWidget* silence = FirstCovering(m_listSilenceWidgets, r, c)) {
                if (placed < widgets.size()) {
                    CGUIBaseWidget* widget = widgets.at(placed++);
                    CopyPlace(widget, silence);
                    m_listSilenceWidgets.removeOne(silence);
                    if (widget->WidgetTypes() == WIDGET_TYPE_SILENCE)
                        m_listSilenceWidgets.append(widget);
                    else
                        m_listPlayWidgets.append(widget);
                    placedCells.append(widget);
                }
                continue;
            }
            if (placed < widgets.size()) {
                CGUIBaseWidget* widget = widgets.at(placed++);
                SetUnitPlace(widget, r, c);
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

bool CAnimaWidgetLayoutMgr::GetSuitLayoutByAddtion(int addCount, int rows, int columns, int& newRows, int& newColumns)
{
    newRows = rows;
    newColumns = columns;
    QVector<QPoint> candidates; // (columns, rows)
    for (int c = qMax(columns, 1); c <= MAX_COLUMN_NUM; ++c) {
        const int r = qMax(CeilDiv(rows * columns + addCount, c), rows);
        if (r <= MAX_ROW_NUM)
            candidates.append(QPoint(c, r));
    }
    return ChooseLargestUnitGrid(candidates, newRows, newColumns);
}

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
    for (const QPoint& candidate : candidates) {
        const int unitWidth = CandidateUnitWidth(candidate.y(), candidate.x(), width, height, m_nSpacing,
                                                 m_nScaleWidth, m_nScaleHeight);
        const auto found = byUnitWidth.constFind(unitWidth);
        if (found == byUnitWidth.cend()
            || candidate.x() * candidate.y() < found.value().x() * found.value().y())
            byUnitWidth.insert(unitWidth, candidate);
    }
    const QPoint best = byUnitWidth.last();
    columns = best.x();
    rows = best.y();
    return true;
}

CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetByIndexInList(const QList<CGUIBaseWidget*>& list, int index) const
{
    for (CGUIBaseWidget* widget : list) {
        if (widget && IdOf(widget) == index)
            return widget;
    }
    return nullptr;
}

bool CAnimaWidgetLayoutMgr::DeleteDisplay(CGUIBaseWidget* widget)
{
    if (!widget || IdOf(widget) == -1)
        return false;
    if (m_rectLastMask.intersects(widget->geometry()))
        ClearMask();
    if (widget->WidgetTypes() != WIDGET_TYPE_MAP && !m_listDisplayWidgets.contains(widget))
        return false;
    if (!IsHeldAsItsKind(widget))
        return false;
    if (!CheckMapWidget())
        return false;

    const bool wasValid = m_bLayoutValid;
    m_bLayoutValid = false;
    if (!DeleteLayout(widget)) {
        m_bLayoutValid = wasValid;
        return false;
    }
    FinishLayoutChange(true);
    return true;
}

bool CAnimaWidgetLayoutMgr::DeleteLayout(CGUIBaseWidget* widget)
{
    int u = 0;
    int v = 0;
    if (!CheckMapWidget() || !widget || !IsHeldAsItsKind(widget) || !GetUnitSize(u, v))
        return false;

    widget->m_layoutElement.id = -1;
    const WidgetType kind = widget->WidgetTypes();
    if (kind == WIDGET_TYPE_MAP)
        m_bMapMode = false;
    else if (kind == WIDGET_TYPE_SILENCE)
        m_listSilenceWidgets.removeAll(widget);
    else if (IsHostKind(kind))
        m_listPlayWidgets.removeAll(widget);

    const QList<CGUIBaseWidget*> candidates = GetCandidates();
    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    ApplyPlaces(candidates, rects, rects);
    return true;
}

void CAnimaWidgetLayoutMgr::ClearMask()
{
    if (m_pMaskWidget)
        m_pMaskWidget->ClearMaskItems();
    m_rectLastMask = QRect();
}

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

void CAnimaWidgetLayoutMgr::WatchCell(CGUIBaseWidget* widget, bool isMap)
{
    // The cell is half destroyed when destroyed() arrives: it is only compared, never used.
    connect(widget, &QObject::destroyed, this,
            [this, widget, isMap](QObject* object) { OnCellDestroyed(widget, object, isMap); });
}

void CAnimaWidgetLayoutMgr::OnCellDestroyed(CGUIBaseWidget* widget, QObject* object, bool isMap)
{
    // Guarded pointers are cleared only after destroyed(); reading this one now would cast a
    // half-destroyed object.
    if (isMap)
        m_pMapWidget = nullptr;
    // Its layout item is its child and goes with it: the layout must not keep it.
    if (QLayout* layout = m_pContainer ? m_pContainer->layout() : nullptr) {
        for (int i = layout->count() - 1; i >= 0; --i) {
            auto* item = dynamic_cast<CAnimLayoutItem*>(layout->itemAt(i));
            if (item && static_cast<QObject*>(item)->parent() == object)
                layout->takeAt(i);
        }
    }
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

    if (m_pContainer && (wasShown || mapEnded)) {
        FillLayoutWithIdle(m_nRows, m_nColumns, m_bMapMode);
        SetLayoutWidgetShow();
        ReLayout(true);
    }
}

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

void CAnimaWidgetLayoutMgr::ReleaseContainer()
{
    QWidget* container = m_pContainer;
    container->removeEventFilter(this);
    disconnect(container, nullptr, this, nullptr);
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
    m_mapEdgeWidgets.clear();
    m_mapInternalWidgets.clear();
    m_mapMaskLabels.clear();
    m_pMaskWidget = nullptr;
    m_pDragLabel = nullptr;
    qDeleteAll(own);

    // The new container starts with an empty grid; the idle cells go back to the pool.
    m_listInternalWidgets.clear();
    m_listSilenceWidgets.clear();
    m_listDisplayWidgets.clear();
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    m_nRows = 0;
    m_nColumns = 0;
    m_bMaximized = false;
    m_pMaxWidget = nullptr;
    m_pContainer = nullptr;
}

} // namespace TalvoGUIToolkit
