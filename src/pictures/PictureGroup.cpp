/*
 * Flows titled groups of pictures down a frame and shows one page of them at a time. Changes to
 * groups, folding or size lead to PagingByGroup(), which cuts the groups into m_listParts and has
 * the pager show the current page; the pager's signal comes back through OnShowPage() to
 * ShowGroupPage(), which replaces the bars and lists. m_listGroupIds and m_listTitles run in
 * parallel, the other group data is keyed by id. Init() only stores sizes, which count from the
 * next paging.
 */
#include "pictures/PictureGroup.h"

#include "pictures/PageInfo.h"
#include "pictures/PicBaseLabel.h"
#include "pictures/PicLabelList.h"
#include "pictures/PictureSizes_p.h"
#include "pictures/TitleBar.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QPushButton>

namespace TalvoGUIToolkit {

namespace {
// The usable area is the group box less these.
constexpr int kUsableWidthInset = 8;
constexpr int kUsableHeightInset = 16;
// Below a title and between rows: the group lists keep their default gap of 5 between cells.
constexpr int kRowGap = 5;
// A continuation part starts this far down its page.
constexpr int kContinuationTop = 8;
// Title bars start this far right of the lists' margin.
constexpr int kTitleOffset = 8;
constexpr int kPagerBottomOffset = 30;

// The group lists are the margin narrower than the group box.
int GroupListWidth(const QWidget* groupBox, unsigned int margin)
{
    return groupBox->width() - int(margin);
}
} // namespace

CPictureGroup::CPictureGroup(QWidget* parent)
    : QFrame(parent)
    , m_pGroupBox(new QFrame(this))
    , m_pPageInfo(new CPageInfo(this))
{
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->show();
    m_pPageInfo->show();
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, this, &CPictureGroup::OnShowPage);
}

CPictureGroup::~CPictureGroup() = default;

void CPictureGroup::Init(unsigned int titleHeight, unsigned int width, unsigned int height, unsigned int margin)
{
    // Bounded so that the sums of a page stay inside int.
    m_nTitleHeight = uint(BoundedExtent(titleHeight));
    // The 2 is added in 64 bits: 4294967295 becomes 4294967297 and is bounded, where unsigned
    // arithmetic would wrap it to 1.
    m_nCellWidth = uint(BoundedExtent(qint64(width) + 2));
    m_nCellHeight = uint(BoundedExtent(qint64(height) + 2));
    m_nMargin = uint(BoundedExtent(margin));
}

unsigned int CPictureGroup::AddPicGroup(const QString& title, const QList<QString>& paths)
{
    // New ids go to the end, so the list ascends: with 1, 2 and 3, deleting 2 makes the next id 4.
    // Maps keyed by id therefore follow the page order too.
    const unsigned int id = m_listGroupIds.isEmpty() ? 1 : m_listGroupIds.last() + 1;
    m_listGroupIds.append(id);
    m_listTitles.append(title);
    m_mapPaths.insert(id, paths);
    // Only the local id is used after this, because a slot run by the paging may delete the group.
    PagingByGroup();
    return id;
}

void CPictureGroup::AddPicList(unsigned int groupId, const QList<QString>& paths)
{
    if (!m_listGroupIds.contains(groupId))
        return;
    // Replaces the group's whole path list rather than adding to it.
    m_mapPaths.insert(groupId, paths);
    PagingByGroup();
}

bool CPictureGroup::ModifyPicGroup(unsigned int groupId, const QString& title, const QList<QString>& paths)
{
    const int index = m_listGroupIds.indexOf(groupId);
    if (index < 0)
        return false;
    m_listTitles[index] = title;
    m_mapPaths.insert(groupId, paths);
    PagingByGroup();
    return true;
}

bool CPictureGroup::DelPicGroup(unsigned int groupId)
{
    const int index = m_listGroupIds.indexOf(groupId);
    if (index < 0)
        return false;
    m_listGroupIds.removeAt(index);
    m_listTitles.removeAt(index);
    m_mapPaths.remove(groupId);
    PagingByGroup();
    return true;
}

void CPictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo>* buttons)
{
    if (buttons)
        m_listTitleButtons = *buttons;
}

void CPictureGroup::UpdateTitleBtn(int id, bool enable, unsigned int groupId)
{
    if (groupId == 0) {
        for (tagTitleBtnInfo& button : m_listTitleButtons) {
            if (button.nId == id) {
                button.bEnabled = enable;
                break;
            }
        }
        return;
    }
    if (!m_listGroupIds.contains(groupId))
        return;
    // Disabling twice stores the id twice, and one enabling removes both. This list can only
    // disable: a button switched off for all groups stays off in this group whatever is set here.
    if (enable)
        m_mapDisabledButtons[groupId].removeAll(id);
    else
        m_mapDisabledButtons[groupId].append(id);
}

bool CPictureGroup::ShowGroupPage(unsigned int page)
{
    if (page == 0 || page > m_nPageCount)
        return false;
    ClearAll();
    m_nCurPage = page;
    for (tagGroupPicInfo& part : m_listParts) {
        // Parts are stored in page order, so a higher page ends the loop and tells that more
        // follows. Groups left out by ShowCurGroup() have page 0 and fall to the next test.
        if (part.nPage > page)
            return true;
        if (part.nPage != page)
            continue;
        if (part.bHasTitle) {
            const int index = m_listGroupIds.indexOf(part.nGroupId);
            // The part's position is that of its list, and the bar sits directly above it: a list
            // at y 30 under a title 20 high puts the bar at y 10.
            SetTitle(part.nX - int(m_nMargin) + kTitleOffset, part.nY - int(m_nTitleHeight),
                     m_listTitles.value(index), part.nGroupId);
        }
        // Folded and empty groups show a bar without a list.
        if (!part.listPaths.isEmpty())
            PutGroupPicture(&part);
    }
    return false;
}

void CPictureGroup::OnShowPage(uint page)
{
    ShowGroupPage(page);
}

bool CPictureGroup::ShowCurGroup(unsigned int groupId)
{
    if (groupId != 0 && !m_listGroupIds.contains(groupId))
        return false;
    if (groupId != 0 && groupId == m_nShownGroup)
        return true;
    m_nShownGroup = groupId;
    return PagingByGroup();
}

bool CPictureGroup::GetSelectedPics(QList<CPicBaseLabel*>* labels)
{
    if (!labels)
        return false;
    for (CPicLabelList* list : ShownLists()) {
        QList<CPicBaseLabel*> cells;
        list->GetPicLabels(&cells);
        for (CPicBaseLabel* cell : qAsConst(cells)) {
            if (cell->IsSelected())
                labels->append(cell);
        }
    }
    return true;
}

bool CPictureGroup::GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* positions)
{
    if (!positions)
        return false;
    const QMap<unsigned int, CPicLabelList*> lists = ShownLists();
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        // Pictures of the group placed on earlier pages come first in its path list.
        unsigned int before = 0;
        for (const tagGroupPicInfo& part : qAsConst(m_listParts)) {
            if (part.nGroupId == it.key() && part.nPage >= 1 && part.nPage < m_nCurPage)
                before += uint(part.listPaths.size());
        }
        QList<unsigned int> selected;
        // With 9 of the group's pictures on page 1, serial 1 on page 2 becomes position 10.
        for (unsigned int lsh : it.value()->GetSelectedPics())
            selected << lsh + before;
        positions->insert(it.key(), selected);
    }
    return true;
}

bool CPictureGroup::GetPicListbyLsh(unsigned int groupId, CPicLabelList** list)
{
    // Null also for a list the host deleted. The id is checked as well, since a group deleted
    // while the box is too small to page keeps its widgets.
    CPicLabelList* shown = m_mapLists.value(groupId);
    if (!list || !m_listGroupIds.contains(groupId) || !shown)
        return false;
    *list = shown;
    return true;
}

unsigned int CPictureGroup::GetPageCtrlHeiht() const
{
    return m_pPageInfo ? uint(m_pPageInfo->height()) : 0;
}

unsigned int CPictureGroup::GetPageNO() const
{
    return m_nCurPage;
}

void CPictureGroup::ExpandAllPicList()
{
    if (m_listFolded.isEmpty())
        return;
    m_listFolded.clear();
    PagingByGroup();
}

void CPictureGroup::FoldAllPicList()
{
    m_listFolded = m_listGroupIds;
    PagingByGroup();
}

void CPictureGroup::OnMoveToNext()
{
    const QList<CPicLabelList*> lists = ShownLists().values();
    for (int l = 0; l < lists.size(); ++l) {
        QList<CPicBaseLabel*> cells;
        lists.at(l)->GetPicLabels(&cells);
        for (int i = 0; i < cells.size(); ++i) {
            if (!cells.at(i)->IsSelected())
                continue;
            // value() gives null past the last cell, and the search goes on to the first cell of
            // the next list that has any. With nothing after it on the page, the selection stays
            // and no page is turned.
            CPicBaseLabel* next = cells.value(i + 1);
            for (int n = l + 1; !next && n < lists.size(); ++n) {
                QList<CPicBaseLabel*> nextCells;
                lists.at(n)->GetPicLabels(&nextCells);
                next = nextCells.value(0);
            }
            if (!next)
                return;
            cells.at(i)->SetSelected(false);
            next->SetSelected(true);
            return;
        }
    }
}

// A plain press in one group clears the selection of all groups before its list selects the cell.
void CPictureGroup::OnLabelClicked()
{
    // Only Ctrl alone keeps the other groups' selection; Ctrl with Shift counts as a plain press.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (CPicLabelList* list : ShownLists())
        list->SetNoSelectedPic();
}

void CPictureGroup::OnTitleBarDbClicked(uint groupId)
{
    if (CPicLabelList* list = m_listGroupIds.contains(groupId) ? m_mapLists.value(groupId) : nullptr)
        list->SelectAllPics();
}

void CPictureGroup::OnExpandBtnClicked()
{
    auto* bar = qobject_cast<CTitleBar*>(sender());
    if (!bar)
        return;
    if (m_listFolded.contains(bar->m_nGroupId))
        m_listFolded.removeAll(bar->m_nGroupId);
    else
        m_listFolded.append(bar->m_nGroupId);
    // Rebuilds the page while the sending bar's button is still in its click, which works because
    // ClearAll() defers the deletion.
    PagingByGroup();
}

void CPictureGroup::OnShowTitleExInfo()
{
    if (auto* bar = qobject_cast<CTitleBar*>(sender()))
        Q_EMIT SignalShowTitleExInfo(bar->m_nGroupId, bar->mapToGlobal(QPoint(0, 0)), true);
}

void CPictureGroup::OnHideTitleExInfo()
{
    if (auto* bar = qobject_cast<CTitleBar*>(sender()))
        Q_EMIT SignalShowTitleExInfo(bar->m_nGroupId, bar->pos(), false);
}

void CPictureGroup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Columns and page height come from the group box, so it gets its new size before the paging;
    // the paging comes last since its slots may delete this frame.
    m_pGroupBox->setGeometry(0, 0, width(), height() - m_pPageInfo->height());
    m_pPageInfo->setGeometry(0, height() - kPagerBottomOffset, width(), m_pPageInfo->height());
    PagingByGroup();
}

// Walks the groups in order, with remaining as the height still free on the current page. Take a
// usable height of 400, cells 100 high, titles of 20, 3 columns and 10 pictures: a row takes 105,
// the title and gap leave 375, and 3 rows place 9 pictures. The tenth goes to page 2, where 392 is
// free from y 8 and 287 is left for the next group.
bool CPictureGroup::PagingByGroup()
{
    const qint64 usableWidth = m_pGroupBox->width() - kUsableWidthInset;
    const qint64 usableHeight = m_pGroupBox->height() - kUsableHeightInset;
    const qint64 cellWidth = m_nCellWidth;
    const qint64 cellHeight = m_nCellHeight;
    const qint64 rowHeight = cellHeight + kRowGap;
    const qint64 titleHeight = m_nTitleHeight;
    // Counted as the lists lay out their cells, so that each part fits its list's one page.
    const qint64 columns = PictureGridColumns(GroupListWidth(m_pGroupBox, m_nMargin), cellWidth, kRowGap);
    // A page must hold one row below a continuation's top, or the paging never ends.
    if (columns < 1 || usableHeight < cellHeight || usableHeight - kContinuationTop < rowHeight)
        return false;
    m_nUsableWidth = int(usableWidth);
    m_nUsableHeight = int(usableHeight);

    m_listParts.clear();
    unsigned int page = 1;
    qint64 remaining = usableHeight;
    const int partX = int(m_nMargin) - 3;
    for (unsigned int id : qAsConst(m_listGroupIds)) {
        tagGroupPicInfo part;
        part.bHasTitle = true;
        part.nGroupId = id;
        if (m_nShownGroup != 0 && id != m_nShownGroup) {
            m_listParts << part;
            continue;
        }
        // A group starts a new page unless a title and a row's height are left, 125 in the
        // example; folded and empty groups are held to this too.
        if (remaining < rowHeight + titleHeight) {
            ++page;
            remaining = usableHeight;
        }
        remaining -= kRowGap + titleHeight;
        part.nPage = page;
        part.nX = partX;
        // In the example 400 - 375 + 5 puts the first list at y 30, its title filling the 20
        // above.
        part.nY = int(usableHeight - remaining + kRowGap);
        if (m_listFolded.contains(id)) {
            m_listParts << part;
            continue;
        }
        const QList<QString> paths = m_mapPaths.value(id);
        int placed = 0;
        // The rows that fit into what is left of the page, and the pictures they take.
        auto takeRows = [&] {
            qint64 rows = 0;
            while (placed < paths.size() && remaining >= rowHeight) {
                remaining -= rowHeight;
                ++rows;
                // A last row that is not full still costs a whole row; the bound keeps placed from
                // passing the end, as with 10 pictures, where 9 + 3 becomes 10.
                placed = int(qMin<qint64>(paths.size(), placed + columns));
            }
            return rows;
        };
        const qint64 rows = takeRows();
        part.listPaths = paths.mid(0, placed);
        if (placed == paths.size()) {
            part.nHeight = int(rowHeight * rows + kRowGap);
            m_listParts << part;
            continue;
        }
        // A list that goes on to the next page reaches down to the end of this one: 3 * 105 + 60
        // is 375.
        part.nHeight = int(rowHeight * rows + remaining);
        m_listParts << part;
        while (placed < paths.size()) {
            ++page;
            remaining = usableHeight - kContinuationTop;
            tagGroupPicInfo continuation;
            continuation.nGroupId = id;
            continuation.nPage = page;
            continuation.nX = partX;
            continuation.nY = kContinuationTop;
            // takeRows() moves placed on, so the start is kept first and the paths are cut after
            // the height is worked out. The size check above gives each pass at least one row,
            // which ends the loop.
            const int first = placed;
            continuation.nHeight = int(rowHeight * takeRows() + kRowGap);
            continuation.listPaths = paths.mid(first, placed - first);
            m_listParts << continuation;
        }
    }

    // At least 1, even with no groups. A current page past the end moves to the last: page 5
    // becomes 3 when 3 are left.
    m_nPageCount = page;
    if (m_nCurPage > m_nPageCount)
        m_nCurPage = m_nPageCount;
    m_pPageInfo->SetPageInfo(m_nPageCount);
    // Shows the page through the pager's signal, whose slots may delete this group.
    const QPointer<CPictureGroup> guard(this);
    m_pPageInfo->ShowSelectedPage(m_nCurPage);
    if (guard && m_listGroupIds.isEmpty())
        m_pPageInfo->HideAllPage();
    return true;
}

QMap<unsigned int, CPicLabelList*> CPictureGroup::ShownLists() const
{
    QMap<unsigned int, CPicLabelList*> lists;
    for (auto it = m_mapLists.cbegin(); it != m_mapLists.cend(); ++it) {
        if (it.value())
            lists.insert(it.key(), it.value());
    }
    return lists;
}

void CPictureGroup::SetTitle(int x, int y, const QString& title, unsigned int groupId)
{
    auto* bar = new CTitleBar(title, groupId, m_pGroupBox);
    for (const tagTitleBtnInfo& button : qAsConst(m_listTitleButtons)) {
        bar->AddButton(button.nId, button.strText, button.strTips, button.icon);
        bar->m_mapButtons.value(button.nId)->setEnabled(button.bEnabled);
    }
    // Comes after the settings for all groups so that the group's own marks win; an id may have no
    // button, hence the test.
    for (int id : m_mapDisabledButtons.value(groupId)) {
        if (QPushButton* button = bar->m_mapButtons.value(id))
            button->setEnabled(false);
    }
    bar->SetExpandState(!m_listFolded.contains(groupId));
    connect(bar, &CTitleBar::SignalBtnClicked, this, &CPictureGroup::SignalTitleBtnClicked);
    connect(bar, &CTitleBar::SignalDbClicked, this, &CPictureGroup::OnTitleBarDbClicked);
    connect(bar, &CTitleBar::SignalEnter, this, &CPictureGroup::SignalEnterTitleBar);
    connect(bar, &CTitleBar::SignalLeave, this, &CPictureGroup::SignalLeaveTitleBar);
    connect(bar, &CTitleBar::SignalExpandBtnClicked, this, &CPictureGroup::OnExpandBtnClicked);
    connect(bar, &CTitleBar::SignalShowExInfo, this, &CPictureGroup::OnShowTitleExInfo);
    connect(bar, &CTitleBar::SignalHideExInfo, this, &CPictureGroup::OnHideTitleExInfo);
    bar->setGeometry(x, y, m_nUsableWidth, int(m_nTitleHeight));
    bar->show();
    m_listTitleBars.append(bar);
}

void CPictureGroup::PutGroupPicture(tagGroupPicInfo* part)
{
    auto* list = new CPicLabelList(m_nCellWidth, m_nCellHeight, m_pGroupBox);
    // Queued, so the host's slot runs from the event loop after the list has finished with the
    // double click.
    connect(list, &CPicLabelList::SignalLabelDbClicked, this, &CPictureGroup::SignalPicDbClicked, Qt::QueuedConnection);
    // Connected before OnLabelClicked(), so the host's directly connected slots run while the
    // earlier selection still stands.
    connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::SignalPicClicked);
    connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::OnLabelClicked);
    list->setGeometry(part->nX, part->nY, GroupListWidth(m_pGroupBox, m_nMargin), part->nHeight);
    part->listLsh = list->AddPics(part->listPaths);
    list->ShowPage(1);
    list->show();
    // A group has at most one part on a page, since a continuation always moves on a page, so its
    // id is key enough.
    m_mapLists.insert(part->nGroupId, list);
}

void CPictureGroup::ClearAll()
{
    for (CTitleBar* bar : qAsConst(m_listTitleBars)) {
        bar->hide();
        bar->deleteLater();
    }
    for (CPicLabelList* list : ShownLists()) {
        list->hide();
        list->deleteLater();
    }
    m_listTitleBars.clear();
    m_mapLists.clear();
}

} // namespace TalvoGUIToolkit
