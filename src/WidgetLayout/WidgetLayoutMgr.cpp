/*
 * Shows a set of widgets in a container's grid according to layouts read from XML. Init loads the
 * layouts and registers the widgets; later calls change the split type, the layout string or the
 * widget order and mostly end in ReLayout, which rebuilds the grid and announces the change. Two
 * collections share the state: m_mapWidgets gives the widget now at each position, while
 * m_listWidgets keeps an order that swaps do not touch. The map's keys must stay 0 to n - 1
 * without gaps, because its size serves as the next free position. Maximising replaces the grid
 * but keeps the split type, so the normal view can be rebuilt from it.
 */
#include "WidgetLayout/WidgetLayoutMgr.h"

#include "WidgetLayout/LayoutConfigTable.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"
#include "WidgetLayout/SplitTypeTables_p.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

#include <climits>

namespace TalvoGUIToolkit {

namespace {
// ReLayout compares the type text of a cell with these two; a cell with any other text is passed
// over.
const QString kWidgetItemType = QStringLiteral("QWidget");
const QString kSpacerItemType = QStringLiteral("QSpacerItem");

constexpr int kCustomSplitFirst = struSplitTypeData::SPLIT_STORED_CUSTOM_FIRST;
constexpr int kCustomSplitLast = struSplitTypeData::SPLIT_STORED_CUSTOM_LAST;
} // namespace

CWidgetLayoutMgr::CWidgetLayoutMgr(QObject* parent)
    : QObject(parent)
    , m_pLayoutTable(new CLayoutConfigTable)
{
}

// Deletes only the layout table that the constructor allocated; the managed widgets are left
// alone.
CWidgetLayoutMgr::~CWidgetLayoutMgr()
{
    delete m_pLayoutTable;
}

bool CWidgetLayoutMgr::Init(const QString& file, QWidget* container, QList<QWidget*> widgets, SplitType type)
{
    return Init(QStringList{file}, container, widgets, type);
}

bool CWidgetLayoutMgr::Init(const QStringList& files, QWidget* container, QList<QWidget*> widgets, SplitType type)
{
    // Tested before Clear, so a call without a container leaves the previous set-up as it was.
    if (!container)
        return false;

    Clear();
    // Starting over: a layout string or a maximised widget of the previous set-up means nothing now.
    m_strXml.clear();
    m_bMaximized = false;
    // Must come after Clear, which resets the container pointer.
    m_pContainer = container;

    for (const QString& file : files) {
        if (!Load(file)) {
            // One unreadable file drops the layouts of the files before it too, and the container
            // with them. ReLayout then returns false until another Init succeeds.
            Clear();
            return false;
        }
    }
    return ResetWidgets(widgets, type);
}

// The split type stays 0 until ReLayout finds the wanted layout, so after a false return the
// widgets can be registered with no layout in force. A null entry takes up a position here,
// whereas AddWidget ignores null.
bool CWidgetLayoutMgr::ResetWidgets(QList<QWidget*> widgets, SplitType type)
{
    m_nSplitType = 0;
    m_mapWidgets.clear();
    m_listWidgets.clear();
    if (!m_pContainer)
        return false;

    for (QWidget* widget : qAsConst(widgets)) {
        m_mapWidgets.insert(m_mapWidgets.size(), widget);
        m_listWidgets.append(widget);
        WatchWidget(widget);
    }
    return ReLayout(type);
}

// Only registers the widget at the next free position. It enters the grid with the next ReLayout,
// if the layout has a cell for that position.
void CWidgetLayoutMgr::AddWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_mapWidgets.insert(m_mapWidgets.size(), widget);
    m_listWidgets.append(widget);
    WatchWidget(widget);
}

// Rebuilds only when something differs from what is shown. An ordinary type that is already shown
// just has its layout string cleared, and a stored custom type also needs the same string to count
// as unchanged. Both shortcuts return true without a signal. While a widget is maximised neither
// applies, which is what lets ShowNormal bring back the same split type.
bool CWidgetLayoutMgr::ReDisplay(SplitType type, const QString& xml)
{
    const bool custom = IsCustomSplitType(type);
    if (type == m_nSplitType && !m_bMaximized) {
        if (!custom) {
            SetXml(type, QString());
            return true;
        }
        if (xml == m_strXml)
            return true;
    }

    // Copied before SetXml overwrites it. If ReLayout fails, the old layout is still on screen and
    // GetXml has to go on describing it.
    const QString previousXml = m_strXml;
    SetXml(type, xml);
    if (ReLayout(type))
        return true;
    m_strXml = previousXml;
    return false;
}

// Counts outside 1 to MAX_WND_NUM are ignored. In map view a count of 5 is passed on as 4 and
// looked up as 5 again; with a current type of group 7 that gives 350.
void CWidgetLayoutMgr::SetLayoutByWndCount(int count)
{
    if (count < 1 || count > MAX_WND_NUM)
        return;
    const WindowType view = GetSpliteWindowType();
    // In map view the map cell is one of the windows; the map table adds it again.
    const int videoCount = view == struViewWindowType::WINDOW_MAP_VIEW ? count - 1 : count;
    ReDisplay(GetLayoutByWndCount(videoCount, view), QString());
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSplitType() const
{
    return static_cast<SplitType>(m_nSplitType);
}

QString CWidgetLayoutMgr::GetXml() const
{
    return m_strXml;
}

void CWidgetLayoutMgr::GetSupportSplit(QVector<SplitType>& out, WindowType type) const
{
    SplitTypeTables::GetSupportSplit(out, type);
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetLayoutByWndCount(int count, WindowType type) const
{
    return SplitTypeTables::GetLayoutByWndCount(count, type, static_cast<WindowType>(m_nWindowType),
                                                GetSplitType());
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetLayoutByWndCount(int count, WindowType from, WindowType to) const
{
    return SplitTypeTables::GetLayoutByWndCount(count, from, to);
}

// Chooses among the layouts that are loaded in the table.
CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int min, int max) const
{
    QList<CLayoutElementConfig*> configs;
    m_pLayoutTable->GetConfigs(configs);
    QVector<SplitType> types;
    types.reserve(configs.size());
    for (const CLayoutElementConfig* config : qAsConst(configs))
        types.append(config->GetLayoutSplitType());
    return GetSuitableLayoutType(min, max, types);
}

// Gives the type with the fewest windows within `min` to `max`, both included. For 5 to 10 and
// types of 4, 9 and 6 windows it first takes the 9, then the 6. Of two types with equal counts the
// earlier one stays. A type without a layout counts as 0 windows, so it can be chosen only when
// the range includes 0.
CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int min, int max, QVector<SplitType> types) const
{
    SplitType suitable = struSplitTypeData::SPLIT_NONE;
    if (min > max)
        return suitable;
    int smallest = INT_MAX;
    for (SplitType type : qAsConst(types)) {
        const int count = GetWndCountByType(type);
        if (count >= min && count <= max && count < smallest) {
            suitable = type;
            smallest = count;
        }
    }
    return suitable;
}

int CWidgetLayoutMgr::GetWndCountByType(SplitType type) const
{
    CLayoutElementConfig* config = m_pLayoutTable->GetConfig(type);
    return config ? config->GetLayoutWndCount() : 0;
}

int CWidgetLayoutMgr::GetVirtualWndCountByType(SplitType type) const
{
    CLayoutElementConfig* config = m_pLayoutTable->GetConfig(type);
    return config ? config->GetLayoutVirtualWndCount() : 0;
}

bool CWidgetLayoutMgr::GetSingleLayoutElementByXml(CLayoutElementConfig& config, const QString& xml) const
{
    return LayoutXml::ReadLayoutString(config, xml);
}

QWidget* CWidgetLayoutMgr::GetWidget(int position) const
{
    return m_mapWidgets.value(position, nullptr);
}

// Gives -1 for a widget that has no position. A null argument could match a null entry of the map,
// so GetWidget and GetWidgetSpan test for null before they call this.
int CWidgetLayoutMgr::IndexOf(QWidget* widget) const
{
    return m_mapWidgets.key(widget, -1);
}

// Works on the cells of the current layout and then fetches the widget at the cell found. The
// result is null when that cell has no widget, when the given widget has no position, or when its
// own cell has no row or column (-1).
QWidget* CWidgetLayoutMgr::GetWidget(QWidget* widget, Direction direction) const
{
    CLayoutElementConfig* config = m_pLayoutTable->GetConfig(m_nSplitType);
    const int position = widget ? IndexOf(widget) : -1;
    if (!config || position < 0)
        return nullptr;
    const struLayoutElementData* element = config->GetElementItem(static_cast<unsigned int>(position));
    if (!element || element->row == -1 || element->column == -1)
        return nullptr;

    const int id = element->id;
    const int count = config->Size();
    // The first cell in position order whose top or bottom edge is at `edgeRow` over this column.
    auto verticalNeighbour = [&](bool above) {
        const int edgeRow = above ? element->row : element->row + element->rowSpan;
        for (int i = 0; i < count; ++i) {
            const struLayoutElementData* other = config->GetElementItem(static_cast<unsigned int>(i));
            if (!other)
                continue;
            const int otherEdge = above ? other->row + other->rowSpan : other->row;
            if (otherEdge == edgeRow && other->column <= element->column
                && element->column <= other->column + other->columnSpan - 1) {
                return other->id;
            }
        }
        return id;
    };

    int target = id;
    switch (direction) {
    case DIRECTION_PREVIOUS:
        // Previous and next wrap round: with 4 cells, the one before 0 is 3 and the one after 3 is
        // 0.
        target = id == 0 ? count - 1 : id - 1;
        break;
    case DIRECTION_UP:
        target = verticalNeighbour(true);
        break;
    case DIRECTION_NEXT:
        target = id == count - 1 ? 0 : id + 1;
        break;
    case DIRECTION_DOWN:
        target = verticalNeighbour(false);
        break;
    }
    return GetWidget(target);
}

void CWidgetLayoutMgr::GetAllWidgets(QList<QWidget*>& out)
{
    out.clear();
    for (QWidget* widget : qAsConst(m_mapWidgets)) {
        if (widget)
            out.append(widget);
    }
}

// Goes by the current positions, so swaps count, and does not ask whether a widget is actually
// visible. Null entries use up a position but are not listed.
void CWidgetLayoutMgr::GetLayoutVisibleWidgets(QList<QWidget*>& out)
{
    out.clear();
    CLayoutElementConfig* config = m_pLayoutTable->GetConfig(m_nSplitType);
    if (!config) {
        qWarning("CWidgetLayoutMgr::GetLayoutWidgets: ptr_element_config == NULL");
        return;
    }
    const int count = qMin(m_mapWidgets.size(), config->GetLayoutWndCount());
    // The first position counts even for a layout of no windows.
    int looked = 0;
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend() && (looked == 0 || looked < count);
         ++it, ++looked) {
        if (it.value())
            out.append(it.value());
    }
}

// Unlike GetLayoutVisibleWidgets, this takes the list order, which swaps leave alone, and it keeps
// null entries.
void CWidgetLayoutMgr::GetLayoutWidgets(QList<QWidget*>& out)
{
    out.clear();
    CLayoutElementConfig* config = m_pLayoutTable->GetConfig(m_nSplitType);
    if (!config) {
        qWarning("CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
        return;
    }
    // A length of -1 would make mid() return the whole rest of the list, hence the lower bound of
    // 0. A length beyond the end is cut to the list.
    out = m_listWidgets.mid(0, qMax(0, config->GetLayoutWndCount()));
}

void CWidgetLayoutMgr::GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan)
{
    rowSpan = -1;
    columnSpan = -1;
    const int position = widget ? IndexOf(widget) : -1;
    if (position >= 0)
        GetWidgetSpanByIndex(GetSplitType(), position, rowSpan, columnSpan);
}

// The position is a cell index in the layout of `type`, so this also works for a layout that is
// not shown and for a cell without a widget. Both spans stay -1 when the layout or the cell is not
// found.
void CWidgetLayoutMgr::GetWidgetSpanByIndex(SplitType type, int position, int& rowSpan, int& columnSpan)
{
    rowSpan = -1;
    columnSpan = -1;
    CLayoutElementConfig* config = m_pLayoutTable->GetConfig(type);
    if (!config || position < 0)
        return;
    if (const struLayoutElementData* element = config->GetElementItem(static_cast<unsigned int>(position))) {
        rowSpan = element->rowSpan;
        columnSpan = element->columnSpan;
    }
}

// Swaps the map entries only. The list keeps its order, which is what ResetSwitch restores from.
// Equal positions succeed without a new layout or a signal.
bool CWidgetLayoutMgr::SwitchDisplay(int a, int b)
{
    if (!m_mapWidgets.contains(a) || !m_mapWidgets.contains(b))
        return false;
    if (a == b)
        return true;
    QWidget* widgetA = m_mapWidgets.value(a);
    m_mapWidgets[a] = m_mapWidgets.value(b);
    m_mapWidgets[b] = widgetA;
    return ReLayout(GetSplitType());
}

bool CWidgetLayoutMgr::SwitchDisplay(QWidget* a, QWidget* b)
{
    return SwitchDisplay(qMax(0, IndexOf(a)), qMax(0, IndexOf(b)));
}

void CWidgetLayoutMgr::ResetSwitch()
{
    for (int i = 0; i < m_listWidgets.size(); ++i)
        m_mapWidgets.insert(i, m_listWidgets.at(i));
    ReLayout(GetSplitType());
}

// A position that is not taken, negative or past the end, means appending. The widget stays
// registered even if the layout for the requested type is not found and the result is false.
bool CWidgetLayoutMgr::InsertWidgetAt(int position, QWidget* widget, bool useType, SplitType type)
{
    if (!widget)
        return false;
    WatchWidget(widget);
    if (!m_mapWidgets.contains(position)) {
        m_mapWidgets.insert(m_mapWidgets.size(), widget);
        m_listWidgets.append(widget);
    } else {
        // The positions are 0 .. n - 1: move the tail up from the highest one down.
        for (int i = m_mapWidgets.size(); i > position; --i)
            m_mapWidgets.insert(i, m_mapWidgets.value(i - 1));
        m_mapWidgets.insert(position, widget);
        m_listWidgets.insert(position, widget);
    }
    return ReLayout(useType ? type : GetSplitType());
}

// Closes the gap by moving the later widgets down one position, then drops the last key, which has
// become a duplicate. The removed widget is not deleted.
bool CWidgetLayoutMgr::RemoveWidgetAt(int position, bool useType, SplitType type)
{
    if (!m_mapWidgets.contains(position))
        return false;
    // Removed by pointer, because after a swap its place in the list can differ from its position.
    // This must come before the shift below, which overwrites the entry being read.
    m_listWidgets.removeOne(m_mapWidgets.value(position));
    const int last = m_mapWidgets.size() - 1;
    for (int i = position; i < last; ++i)
        m_mapWidgets.insert(i, m_mapWidgets.value(i + 1));
    m_mapWidgets.remove(last);
    return ReLayout(useType ? type : GetSplitType());
}

// Puts the widget alone into a fresh grid. m_nSplitType and m_strXml are not changed, as
// ShowNormal needs them for the way back. With SPLIT_1_1 nothing happens, since that layout
// already shows a single window.
void CWidgetLayoutMgr::ShowMaximized(QWidget* widget)
{
    if (!m_pContainer || !widget || !CheckWidgetValid(widget) || m_nSplitType == struSplitTypeData::SPLIT_1_1)
        return;
    QGridLayout* grid = InstallGrid();
    SetHideExWidget(widget);
    grid->addWidget(widget, 0, 0, 1, 1);
    widget->show();
    m_bMaximized = true;
    Q_EMIT SignalShowMaximized(true);
}

void CWidgetLayoutMgr::ShowMaximized(int position)
{
    if (QWidget* widget = GetWidget(position))
        ShowMaximized(widget);
}

void CWidgetLayoutMgr::ShowNormal()
{
    if (m_nSplitType == struSplitTypeData::SPLIT_1_1)
        return;
    // ReDisplay stores its argument as the layout string: pass a copy, not the member itself.
    const QString xml = m_strXml;
    // A slot of the layout change may delete the manager.
    const QPointer<CWidgetLayoutMgr> guard(this);
    // With a widget maximised this rebuilds the whole grid, so SignalWidgetLayoutChanged goes out
    // before SignalShowMaximized(false). If nothing was maximised, ReDisplay takes its shortcut
    // and only the second signal follows.
    ReDisplay(GetSplitType(), xml);
    if (!guard)
        return;
    m_bMaximized = false;
    Q_EMIT SignalShowMaximized(false);
}

bool CWidgetLayoutMgr::Maximized(QWidget* widget) const
{
    // ShowMaximized hides the other managed widgets, so while the flag is set visibility tells
    // which one is maximised. Qt also reports false when a parent of the widget is hidden.
    return m_bMaximized && widget && widget->isVisible();
}

void CWidgetLayoutMgr::SetMaxWndNum(int count)
{
    m_nMaxWndNum = count;
}

int CWidgetLayoutMgr::GetMaxWndNum()
{
    return m_nMaxWndNum;
}

// Only stored: the next lookup by count uses it, and the layout on screen is not rebuilt.
void CWidgetLayoutMgr::SetSpliteWindowType(WindowType type)
{
    m_nWindowType = type;
}

CWidgetLayoutMgr::WindowType CWidgetLayoutMgr::GetSpliteWindowType()
{
    return static_cast<WindowType>(m_nWindowType);
}

bool CWidgetLayoutMgr::Load(const QString& file)
{
    return LayoutXml::ReadLayoutFile(file, m_pLayoutTable);
}

bool CWidgetLayoutMgr::SetXml(const SplitType& type, const QString& xml)
{
    m_strXml = xml;
    return LayoutXml::StoreLayoutString(m_pLayoutTable, type, xml);
}

// Looks up the layout before touching anything, then shows or hides the widgets, installs an empty
// grid and fills it cell by cell. The cell index doubles as the widget's position. Callers that
// change the widget order rely on this to bring the screen into line.
bool CWidgetLayoutMgr::ReLayout(SplitType type)
{
    // Without a layout nothing changes, so the split type keeps naming what is shown.
    CLayoutElementConfig* config = m_pLayoutTable->GetConfig(type);
    if (!config || !m_pContainer)
        return false;

    m_nSplitType = type;
    if (!IsCustomSplitType(type))
        m_strXml.clear();

    SetHideByWndCount(config->GetLayoutWndCount());
    QGridLayout* grid = InstallGrid();
    const int count = config->Size();
    for (int i = 0; i < count; ++i) {
        const struLayoutElementData* element = config->GetElementItem(static_cast<unsigned int>(i));
        if (!element)
            continue;
        if (element->type == kSpacerItemType) {
            // The grid takes ownership of the spacer and deletes it when the grid itself is
            // deleted.
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), element->row,
                          element->column, element->rowSpan, element->columnSpan);
        } else if (element->type == kWidgetItemType) {
            QWidget* widget = GetWidget(i);
            // Fewer widgets than cells: the remaining cells stay empty.
            if (!widget)
                break;
            grid->addWidget(widget, element->row, element->column, element->rowSpan, element->columnSpan);
            // addWidget has made the container the parent, so a widget that SetHideByWndCount kept
            // hidden for want of a parent can be shown now.
            widget->show();
        }
    }

    const QVector<int> rowStretches = LayoutXml::GetStretchFactors(config->GetLayoutRowstretch());
    // The factors apply from row 0 on; rows beyond the list keep Qt's default stretch of 0.
    for (int row = 0; row < rowStretches.size(); ++row)
        grid->setRowStretch(row, rowStretches.at(row));
    const QVector<int> columnStretches = LayoutXml::GetStretchFactors(config->GetLayoutColumnstretch());
    for (int column = 0; column < columnStretches.size(); ++column)
        grid->setColumnStretch(column, columnStretches.at(column));

    m_bMaximized = false;
    // Comes last because a connected slot may delete the manager; no member is touched after it,
    // neither here nor in ReDisplay.
    Q_EMIT SignalWidgetLayoutChanged(m_nSplitType, m_strXml);
    return true;
}

// For a count of 4, positions 0 to 3 are shown and the rest hidden; a count of 0 hides them all.
void CWidgetLayoutMgr::SetHideByWndCount(int count)
{
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        QWidget* widget = it.value();
        if (!widget)
            continue;
        // A widget without a parent would open as a window of its own.
        widget->setVisible(it.key() < count && widget->parentWidget());
    }
}

void CWidgetLayoutMgr::SetHideExWidget(QWidget* widget)
{
    for (QWidget* managed : qAsConst(m_mapWidgets)) {
        if (managed)
            managed->setVisible(managed == widget);
    }
}

bool CWidgetLayoutMgr::CheckWidgetValid(QWidget* widget) const
{
    return m_listWidgets.contains(widget);
}

// Forgets the widgets without deleting or hiding them. The layout string and the maximised flag
// are not reset here; Init does that itself.
void CWidgetLayoutMgr::Clear()
{
    m_pLayoutTable->DeleteAll();
    m_mapWidgets.clear();
    m_listWidgets.clear();
    m_nSplitType = 0;
    m_pContainer = nullptr;
}

bool CWidgetLayoutMgr::IsCustomSplitType(const SplitType& type) const
{
    return type >= kCustomSplitFirst && type <= kCustomSplitLast;
}

// The unique connection keeps a widget that is registered again from calling the slot twice.
// Removed widgets stay connected, and their destruction then finds nothing to take out.
void CWidgetLayoutMgr::WatchWidget(QWidget* widget)
{
    if (widget)
        connect(widget, &QObject::destroyed, this, &CWidgetLayoutMgr::OnWidgetDestroyed, Qt::UniqueConnection);
}

// Renumbers the remaining widgets so that the positions have no gap: if the widget at 1 of 0 to 2
// goes, the one at 2 moves to 1. The grid is not rebuilt here, so the cells on screen follow the
// new positions only after the next ReLayout.
void CWidgetLayoutMgr::OnWidgetDestroyed(QObject* widget)
{
    // Half destroyed by now: only compared. The grid drops it by itself, as a removed child.
    const QList<QWidget*> remaining = m_mapWidgets.values();
    m_mapWidgets.clear();
    for (QWidget* managed : remaining) {
        if (managed != widget)
            m_mapWidgets.insert(m_mapWidgets.size(), managed);
    }
    m_listWidgets.removeAll(static_cast<QWidget*>(widget));
}

// The container must not be null. Its old layout has to go first, because Qt refuses a second
// layout on the same widget. A new grid also starts without the rows, columns and stretch factors
// of the previous one.
QGridLayout* CWidgetLayoutMgr::InstallGrid()
{
    // The widgets stay children of the container when its layout goes.
    delete m_pContainer->layout();
    auto* grid = new QGridLayout(m_pContainer);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

} // namespace TalvoGUIToolkit
