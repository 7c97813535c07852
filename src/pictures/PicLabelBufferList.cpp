#include "pictures/PicLabelBufferList.h"

#include "pictures/PicLabel.h"
#include "pictures/PictureSizes_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace {
constexpr int kGroupSize = 100;
// The gap the view's rows and columns are counted with.
constexpr unsigned int kViewGap = 5;
// The next group is added once the view's bottom passes this share of the rows.
constexpr double kAddGroupShare = 0.9;
// Animation states: not loaded, placed, waiting for its turn, loading, loaded.
constexpr int kStateNotLoaded = 1;
constexpr int kStatePlaced = 2;
constexpr int kStateWaiting = 4;
constexpr int kStateLoading = 7;
constexpr int kStateLoaded = 0;

unsigned int PerCell(unsigned int size, unsigned int extent)
{
    const qint64 cell = qint64(size) + kViewGap;
    return uint(qMin<qint64>(extent / cell, UINT_MAX));
}
} // namespace

CPicLabelBufferList::CPicLabelBufferList(unsigned int viewWidth, unsigned int viewHeight, unsigned int width,
                                         unsigned int height, QWidget* parent)
    : CPicLabelList(width, height, parent)
    , m_nViewWidth(viewWidth)
    , m_nViewHeight(viewHeight)
    , m_nRowsInView(PerCell(height, viewHeight))
    , m_nColumns(PerCell(width, viewWidth))
{
    SetShowMode(SinglePageShow);
    resize(BoundedExtent(viewWidth), BoundedExtent(viewHeight));
    setObjectName(QStringLiteral("CPicLabelBufferList"));
}

CPicLabelBufferList::~CPicLabelBufferList() = default;

QList<unsigned int> CPicLabelBufferList::AddAndShowPics(const QList<QString>& paths)
{
    if (!m_listPicInfo.isEmpty())
        DelAllPics();
    QList<unsigned int> lshs;
    if (paths.isEmpty())
        return lshs;
    m_nGroupsAdded = 1;
    m_listAllPaths = paths;
    m_nGroupCount = (paths.size() + kGroupSize - 1) / kGroupSize;
    // Reserved now: pictures added while the groups load get later serials.
    m_nFirstPathLsh = m_nLastLsh + 1;
    m_nLastLsh += uint(paths.size());
    lshs.reserve(paths.size());
    for (int i = 0; i < paths.size(); ++i)
        lshs << m_nFirstPathLsh + uint(i);
    AddGroupRecords();
    ShowPage();
    return lshs;
}

void CPicLabelBufferList::SetBufferAreaSize(int size)
{
    m_nBufferAreaSize = size;
}

int CPicLabelBufferList::GetBufferAreaSize() const
{
    return m_nBufferAreaSize;
}

bool CPicLabelBufferList::DelAllPics()
{
    CPicLabelList::DelAllPics();
    m_listPages.clear();
    m_nTotalRows = 0;
    m_nFirstVisibleRow = m_nLastVisibleRow = m_nBufferFirstRow = m_nBufferLastRow = 1;
    m_nGroupCount = 0;
    m_nGroupsAdded = 0;
    m_listAllPaths.clear();
    setFixedHeight(BoundedExtent(m_nViewHeight));
    return true;
}

void CPicLabelBufferList::OnCurrentRowChanged(uint row)
{
    if (row == m_nFirstVisibleRow)
        return;
    m_nFirstVisibleRow = row;
    // Adding a group loads, and a slot of the load signals may delete the list.
    const QPointer<CPicLabelBufferList> guard(this);
    if (double(m_nRowsInView) + row > kAddGroupShare * m_nTotalRows && m_nGroupsAdded < m_nGroupCount)
        AddNextGroup();
    if (guard)
        DoLoading();
    if (guard)
        update();
}

bool CPicLabelBufferList::ShowPage()
{
    ClearAllPics();
    m_nCurPage = 1;
    if (m_listPages.isEmpty())
        return false;
    PutPicture(&m_listPages.first());
    return true;
}

void CPicLabelBufferList::DoPaging()
{
    if (m_nPicCount == 0)
        return;
    qint64 columns = 0;
    qint64 rows = 0;
    if (!MeasureGrid(columns, rows))
        return;
    GrowToRows(rows);
    const QList<unsigned int> lshs = RecordLshs();
    if (m_listPages.isEmpty()) {
        m_listPages << tagPicGroupInfo{1, m_nGap, m_nGap, int(m_nPicCount), int(columns), int(rows), lshs};
    } else {
        tagPicGroupInfo& page = m_listPages.first();
        if (page.nCount == int(m_nPicCount))
            return;
        // The columns stay as first laid out: the cells made so far keep their places.
        page.nRows = int(rows);
        page.nCount = int(m_nPicCount);
        page.listLsh = lshs;
    }
    m_nPageCount = 1;
    m_nCurPage = 1;
    m_nTotalRows = uint(m_listPages.first().nRows);
    SetBufferAreaRange();
}

void CPicLabelBufferList::DoLoading()
{
    if (m_bLoading) {
        m_bLoadRequested = true;
        return;
    }
    const QPointer<CPicLabelBufferList> guard(this);
    do {
        m_bLoadRequested = false;
        m_bLoading = true;
        Q_EMIT SignalLoadStart();
        if (!guard)
            return;
        if (!m_listLabels.isEmpty()) {
            LoadChangedCells();
            if (!guard)
                return;
            update();
        }
        m_bLoading = false;
        Q_EMIT SignalLoadFinished();
        if (!guard)
            return;
    } while (m_bLoadRequested);
}

bool CPicLabelBufferList::IsInViewArea(unsigned int lsh)
{
    SetBufferAreaRange();
    const int index = IsContain(lsh);
    if (index < 0 || m_nColumns == 0)
        return false;
    const unsigned int row = uint(index) / m_nColumns + 1;
    return row >= m_nFirstVisibleRow && row <= m_nLastVisibleRow;
}

bool CPicLabelBufferList::IsInBufferArea(unsigned int lsh)
{
    SetBufferAreaRange();
    const int index = IsContain(lsh);
    return index >= 0 && IsRowInBuffer(index);
}

bool CPicLabelBufferList::IsInBufferArea(const QString& path)
{
    SetBufferAreaRange();
    const int index = IsContain(path);
    return index >= 0 && IsRowInBuffer(index);
}

// The inherited ShowPage(page) and the setters lay out the one page with loading cells too.
void CPicLabelBufferList::LayOutPage(const tagPicGroupInfo&)
{
    if (!m_listPages.isEmpty())
        PutPicture(&m_listPages.first());
}

void CPicLabelBufferList::AddNextGroup()
{
    ++m_nGroupsAdded;
    // The growth in height lays the grid out once, with the new cells (PutPicture).
    if (m_pGridLayout)
        m_pGridLayout->setEnabled(false);
    AddGroupRecords();
    if (!m_listPages.isEmpty())
        PutPicture(&m_listPages.first());
    else if (m_pGridLayout)
        m_pGridLayout->setEnabled(true);
}

bool CPicLabelBufferList::LoadFromTo(int from, int end)
{
    for (int i = from; i < end; ++i) {
        if (i >= m_listPicInfo.size() || i >= m_listLabels.size())
            break;
        // A cell the host deleted is passed over.
        if (!m_listLabels.at(i))
            continue;
        auto* label = qobject_cast<CPicLabel*>(m_listLabels.at(i).data());
        if (!label)
            break;
        const bool hasPicture = !label->GetPixmap().isNull();
        if (!hasPicture)
            label->SetAnimationState(kStateWaiting);
        SetBufferAreaRange();
        if (!IsRowInBuffer(i)) {
            // Released now or kept while selected: seen again by the next load.
            if (hasPicture) {
                m_setCellsToVisit << i;
                if (!label->IsSelected()) {
                    label->PutPicture(QPixmap());
                    label->SetAnimationState(kStateNotLoaded);
                }
            }
            continue;
        }
        // Loaded: the list put this record's file into the cell and the picture was not released.
        if (hasPicture && label->GetPicPath() == m_listPicInfo.at(i).strPath)
            continue;
        label->SetAnimationState(kStateLoading);
        if (m_nEventsCell < 0) {
            // Lets the frame show, once a load; the host may change the list meanwhile. Calls queued
            // meanwhile, such as the area's scroll, arrive during the load, which holds the row back.
            m_nEventsCell = i;
            const QSet<int> reportedBefore = m_setCellsToVisit;
            const QPointer<CPicLabelBufferList> guard(this);
            const QPointer<CPicLabel> cell(label);
            m_bChangingCells = false;
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            if (!guard || !cell || m_listLabels.value(i) != label)
                return false;
            m_bChangingCells = true;
            m_setReportedInEvents = m_setCellsToVisit - reportedBefore;
            if (i >= m_listPicInfo.size())
                break;
        }
        const tagPicInfo& current = m_listPicInfo.at(i);
        label->PutPicture(current.nLsh, current.strPath);
        label->SetAnimationState(kStateLoaded);
    }
    return true;
}

// Only cells whose state a load can change: the cells made since the last load, the rows of the last
// load's buffer and of this one, the cells left outside with a picture or just released, and those whose
// picture or animation state was set since, also while this load lets events through and before it
// reaches them. Any other cell is outside both buffers without a picture and already waiting. Cells
// rebuilt since the last load are all visited. Those in and below the view first.
void CPicLabelBufferList::LoadChangedCells()
{
    const int cellCount = m_listLabels.size();
    const bool sameCells = m_nCellsSeen > 0 && m_nCellsSeen <= cellCount && m_pLastSeenCell
        && m_listLabels.at(m_nCellsSeen - 1) == m_pLastSeenCell;
    QVector<int> indices;
    if (!sameCells) {
        m_nCellsSeen = 0;
        m_nLoadedFirstRow = m_nLoadedLastRow = 0;
        m_setCellsToVisit.clear();
    }
    SetBufferAreaRange();
    const unsigned int bufferFirst = m_nBufferFirstRow;
    const unsigned int bufferLast = m_nBufferLastRow;
    AppendRowCells(&indices, m_nLoadedFirstRow, m_nLoadedLastRow, cellCount);
    AppendRowCells(&indices, bufferFirst, bufferLast, cellCount);
    for (int i = m_nCellsSeen; i < cellCount; ++i)
        indices << i;
    for (int i : qAsConst(m_setCellsToVisit)) {
        if (i < cellCount)
            indices << i;
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

    m_nCellsSeen = cellCount;
    m_pLastSeenCell = m_listLabels.at(cellCount - 1);
    m_setCellsToVisit.clear();
    m_nEventsCell = -1;
    m_setReportedInEvents.clear();
    const int start = int(qBound<qint64>(0, (qint64(m_nFirstVisibleRow) - 1) * m_nColumns, INT_MAX));
    const auto split = std::lower_bound(indices.cbegin(), indices.cend(), start);
    const QPointer<CPicLabelBufferList> guard(this);
    m_bChangingCells = true;
    bool completed = LoadRuns(split, indices.cend()) && LoadRuns(indices.cbegin(), split);
    if (completed) {
        const QVector<int> ahead = CellsReportedAhead(indices, start, cellCount);
        completed = LoadRuns(ahead.cbegin(), ahead.cend());
    }
    if (!guard)
        return;
    m_bChangingCells = false;
    if (!completed) {
        // The cells changed while events were processed: the next load visits them all.
        m_nCellsSeen = 0;
        return;
    }
    // A row changed while events were processed: the rows of both buffers may hold pictures.
    SetBufferAreaRange();
    m_nLoadedFirstRow = qMin(bufferFirst, m_nBufferFirstRow);
    m_nLoadedLastRow = qMax(bufferLast, m_nBufferLastRow);
}

// Each run of consecutive indices as one range; false as LoadFromTo.
bool CPicLabelBufferList::LoadRuns(QVector<int>::const_iterator first, QVector<int>::const_iterator last)
{
    while (first != last) {
        auto runEnd = first + 1;
        while (runEnd != last && *runEnd == *(runEnd - 1) + 1)
            ++runEnd;
        if (!LoadFromTo(*first, *(runEnd - 1) + 1))
            return false;
        first = runEnd;
    }
    return true;
}

QVector<int> CPicLabelBufferList::CellsReportedAhead(const QVector<int>& visited, int start, int cellCount) const
{
    QVector<int> ahead;
    if (m_nEventsCell < 0)
        return ahead;
    const int at = m_nEventsCell;
    for (int i : qAsConst(m_setReportedInEvents)) {
        const bool later = at >= start ? i > at || i < start : i > at && i < start;
        if (later && i < cellCount && !std::binary_search(visited.cbegin(), visited.cend(), i))
            ahead << i;
    }
    std::sort(ahead.begin(), ahead.end());
    return ahead;
}

void CPicLabelBufferList::AppendRowCells(QVector<int>* indices, unsigned int firstRow, unsigned int lastRow,
                                         int cellCount) const
{
    if (firstRow == 0 || lastRow < firstRow)
        return;
    const qint64 first = (qint64(firstRow) - 1) * m_nColumns;
    const qint64 end = qMin<qint64>(qint64(lastRow) * m_nColumns, cellCount);
    for (qint64 i = first; i < end; ++i)
        indices->append(int(i));
}

void CPicLabelBufferList::SetBufferAreaRange()
{
    const qint64 first = m_nFirstVisibleRow;
    const qint64 inView = m_nRowsInView;
    const qint64 total = m_nTotalRows;
    const qint64 buffer = qint64(m_nBufferAreaSize) * inView;
    const qint64 last = total - first + 1 > inView ? first + inView - 1 : total;
    m_nLastVisibleRow = uint(qBound<qint64>(0, last, UINT_MAX));
    m_nBufferFirstRow = uint(first > buffer ? qMin<qint64>(first - buffer, UINT_MAX) : 1);
    m_nBufferLastRow = uint(qBound<qint64>(0, qMin(last + buffer, total), UINT_MAX));
}

void CPicLabelBufferList::PutPicture(tagPicGroupInfo* page)
{
    if (!m_pGridLayout) {
        m_pGridLayout = new QGridLayout(this);
        m_pGridLayout->setSpacing(m_nGap);
        m_pBottomSpacer = nullptr; // went with the previous grid
    }
    const int columns = qMax(1, page->nColumns);
    // Each cell shown by the grid would lay out every cell again: the grid lays them out once, below.
    m_pGridLayout->setEnabled(false);
    for (int i = m_listLabels.size(); i < page->nCount && i < page->listLsh.size(); ++i) {
        CPicLabel* label = AppendPicLabel();
        // A picture or an animation state the host sets in a cell outside the buffer is reset at the next load.
        label->m_onChanged = [list = QPointer<CPicLabelBufferList>(this), i] {
            if (list && !list->m_bChangingCells)
                list->m_setCellsToVisit << i;
        };
        label->SetAnimationState(kStateNotLoaded);
        const int index = RecordIndex(page->listLsh.at(i), i);
        if (index < 0)
            continue;
        const tagPicInfo& record = m_listPicInfo.at(index);
        // The serial now, so that the cell is found before its file is loaded.
        label->CPicBaseLabel::PutPicture(record.nLsh, QString());
        label->setFixedSize(BoundedExtent(m_nPicWidth), BoundedExtent(m_nPicHeight));
        PlaceCell(label, i, page->nCount, columns);
        label->SetTips(record.strTips);
        label->SetText(record.strText);
        label->SetAnimationState(kStatePlaced);
        if (isVisible())
            label->show();
    }
    // One spacer below the last row keeps the cells packed at the top.
    if (m_pBottomSpacer) {
        m_pGridLayout->removeItem(m_pBottomSpacer);
        delete m_pBottomSpacer;
    }
    m_pBottomSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pGridLayout->addItem(m_pBottomSpacer, page->nCount / columns + 1, 0);
    m_pGridLayout->setEnabled(true);
    m_pGridLayout->activate();
    DoLoading();
}

// The next group of paths as records, under the serials reserved for them, then paging.
void CPicLabelBufferList::AddGroupRecords()
{
    const int first = (m_nGroupsAdded - 1) * kGroupSize;
    const int count = qMin(kGroupSize, m_listAllPaths.size() - first);
    for (int i = 0; i < count; ++i)
        InsertRecord(m_listPicInfo.size(), m_listAllPaths.at(first + i), m_nFirstPathLsh + uint(first + i));
    m_nPicCount = uint(m_listPicInfo.size());
    DoPaging();
}

// The page lists the records in their order: the serial is looked for at its page index first.
int CPicLabelBufferList::RecordIndex(unsigned int lsh, int pageIndex)
{
    if (pageIndex >= 0 && pageIndex < m_listPicInfo.size() && m_listPicInfo.at(pageIndex).nLsh == lsh)
        return pageIndex;
    return IsContain(lsh);
}

bool CPicLabelBufferList::IsRowInBuffer(int index)
{
    if (m_nColumns == 0)
        return false;
    const unsigned int row = uint(index) / m_nColumns + 1;
    return row >= m_nBufferFirstRow && row <= m_nBufferLastRow;
}

} // namespace TalvoGUIToolkit
