/*
 * Keeps an ordered list of picture records, divides it into pages and builds cell widgets for one
 * page at a time. Adding or removing pictures leads to `DoPaging()`, which refills the page list
 * and reports the page count; `ShowPage()` then discards the old cells and `LayOutPage()` creates
 * new ones. Records, cells and model items are tied together by serial, since positions can shift.
 * Selection exists twice: as flags in the cells, which a drag changes, and as the committed
 * m_listSelected. A slot of the page signal may delete the list, so code after `DoPaging()` must
 * use locals or a guard.
 */
#include "pictures/PicLabelList.h"

#include "pictures/DataItem.h"
#include "pictures/PicDataModel.h"
#include "pictures/PicLabel.h"
#include "pictures/PictureSizes_p.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>

#include <utility>

namespace TalvoGUIToolkit {

namespace {
constexpr unsigned int kNoLsh = 4294967295u;
const QColor kDefaultBoxSelColor(213, 65, 65);
// A band corner dragged past the right or bottom edge stays this far inside.
constexpr int kBandEdgeInset = 2;

// Paging divides by the picture width and height plus the gap.
bool IsPagingSizeValid(qint64 width, qint64 height, qint64 gap)
{
    // Signed 64-bit arguments keep a negative gap from wrapping against the unsigned sizes. With a
    // 100 x 80 picture a gap of -79 leaves 21 and 1 and passes; -80 leaves 0 for the height and is
    // refused.
    return width + gap >= 1 && height + gap >= 1;
}
} // namespace

CPicLabelList::CPicLabelList(unsigned int width, unsigned int height, QWidget* parent)
    : QFrame(parent)
    , m_nPicWidth(width)
    , m_nPicHeight(height)
    , m_colorBoxSel(kDefaultBoxSelColor)
{
    setObjectName(QStringLiteral("CPicLabelList"));
}

CPicLabelList::~CPicLabelList() = default;

void CPicLabelList::SetShowMode(ShowMode mode)
{
    m_eShowMode = mode;
}

void CPicLabelList::SetPicLabelGap(int gap)
{
    if (!IsPagingSizeValid(m_nPicWidth, m_nPicHeight, gap)) {
        qWarning("CPicLabelList::SetPicLabelGap: the picture width and height plus the gap must be at least 1");
        return;
    }
    m_nGap = gap;
    RepageAndShow();
}

void CPicLabelList::SetPictureSize(unsigned int width, unsigned int height)
{
    if (!IsPagingSizeValid(width, height, m_nGap)) {
        qWarning("CPicLabelList::SetPictureSize: the picture width and height plus the gap must be at least 1");
        return;
    }
    m_nPicWidth = width;
    m_nPicHeight = height;
    RepageAndShow();
}

void CPicLabelList::SetPictureMargin(int left, int top, int right, int bottom)
{
    m_nLeftMargin = left;
    m_nTopMargin = top;
    m_nRightMargin = right;
    m_nBottomMargin = bottom;
    m_bDefaultMargin = false;
    RepageAndShow();
}

void CPicLabelList::RefreshCurrentPage()
{
    RepageAndShow();
}

void CPicLabelList::SetModel(CPicDataModel* model)
{
    m_pModel = model;
}

void CPicLabelList::SetPicLabelBackground(const QPixmap& pixmap)
{
    m_pixLabelBackground = pixmap;
}

void CPicLabelList::SetPicLabelBroadColor(const QColor& color)
{
    m_colorLabelBorder = color;
}

QColor CPicLabelList::GetBoxSelColor()
{
    return m_colorBoxSel;
}

void CPicLabelList::SetBoxSelColor(const QColor& color)
{
    m_colorBoxSel = color;
}

QList<unsigned int> CPicLabelList::AddPics(const QList<QString>& paths)
{
    QList<unsigned int> lshs;
    lshs.reserve(paths.size());
    m_listPicInfo.reserve(m_listPicInfo.size() + paths.size());
    for (const QString& path : paths) {
        InsertRecord(m_listPicInfo.size(), path, ++m_nLastLsh);
        lshs << m_nLastLsh;
    }
    // `DoPaging()` reads this count, not the size of the list, so it must be brought up to date
    // first. Paging once after the loop also costs one pass for the whole batch.
    m_nPicCount = uint(m_listPicInfo.size());
    DoPaging();
    return lshs;
}

unsigned int CPicLabelList::AddPic(const QString& path)
{
    // An empty path is not looked up, so each call with one adds a new record.
    if (!path.isEmpty()) {
        const int index = IsContain(path);
        if (index >= 0)
            return m_listPicInfo.at(index).nLsh;
    }
    return InsertPic(m_listPicInfo.size(), path);
}

unsigned int CPicLabelList::InsertPic(int position, const QString& path)
{
    if (position < 0)
        return kNoLsh;
    if (!path.isEmpty() && IsContain(path) == position)
        return m_listPicInfo.at(position).nLsh;
    // Held in a local because the list may be gone once `DoPaging()` returns; the return then
    // touches no member.
    const unsigned int lsh = ++m_nLastLsh;
    // A position past the end becomes an append: 10 in a list of 3 becomes 3.
    InsertRecord(qMin(position, m_listPicInfo.size()), path, lsh);
    m_nPicCount = uint(m_listPicInfo.size());
    DoPaging();
    return lsh;
}

bool CPicLabelList::UpdatePic(unsigned int lsh, const QString& path)
{
    const int index = IsContain(lsh);
    if (index < 0)
        return false;
    tagPicInfo& record = m_listPicInfo[index];
    record.strPath = path;
    // Makes the next `LayOutPage()` load the new path instead of reusing the record's pixmap. The
    // number of pictures is unchanged, so no paging is needed.
    record.nCached = 0;
    return true;
}

void CPicLabelList::SetPicText(unsigned int lsh, const QString& text)
{
    const int index = IsContain(lsh);
    if (index >= 0)
        m_listPicInfo[index].strText = text;
}

void CPicLabelList::SetLabelTips(const QList<QString>& tips)
{
    const int count = qMin(tips.size(), m_listPicInfo.size());
    for (int i = 0; i < count; ++i)
        m_listPicInfo[i].strTips = tips.at(i);
    // Cells are matched by serial, because a cell's place on the page differs from its record's
    // index on every page but the first.
    for (CPicBaseLabel* label : ShownLabels()) {
        const int index = IsContain(label->GetLsh());
        if (index >= 0)
            label->SetTips(m_listPicInfo.at(index).strTips);
    }
}

bool CPicLabelList::DelPics(unsigned int lsh)
{
    if (IsContain(lsh) < 0)
        return false;
    return DelPics(QList<unsigned int>{lsh});
}

bool CPicLabelList::DelPics(QList<unsigned int> lshs)
{
    if (lshs.isEmpty())
        return true;
    for (unsigned int lsh : qAsConst(lshs)) {
        // Looked up anew for each serial, since every removal moves the later records down by one.
        // A serial given twice is not found the second time and is skipped.
        const int index = IsContain(lsh);
        if (index < 0)
            continue;
        m_listPicInfo.removeAt(index);
        if (m_pModel)
            m_pModel->DelItem(lsh);
    }
    // Cleared before paging: the page signal can lead straight back to `ShowPage()`, and clearing
    // afterwards would wipe out the page just shown.
    ClearAllPics();
    m_nPicCount = uint(m_listPicInfo.size());
    DoPaging();
    return true;
}

bool CPicLabelList::DelAllPics()
{
    m_listPicInfo.clear();
    if (m_pModel)
        m_pModel->ClearAll();
    ClearAllPics();
    m_nPicCount = 0;
    DoPaging();
    return true;
}

// A linear search; the index holds only until a record is inserted or removed.
int CPicLabelList::IsContain(unsigned int lsh)
{
    for (int i = 0; i < m_listPicInfo.size(); ++i) {
        if (m_listPicInfo.at(i).nLsh == lsh)
            return i;
    }
    return -1;
}

// The comparison is case-sensitive and does not normalise, so two spellings of one file count as
// different pictures.
int CPicLabelList::IsContain(const QString& path)
{
    for (int i = 0; i < m_listPicInfo.size(); ++i) {
        if (m_listPicInfo.at(i).strPath == path)
            return i;
    }
    return -1;
}

unsigned int CPicLabelList::GetFirstPicLsh()
{
    return m_listPicInfo.isEmpty() ? kNoLsh : m_listPicInfo.first().nLsh;
}

unsigned int CPicLabelList::GetNextPicLsh(unsigned int lsh)
{
    const int index = IsContain(lsh);
    if (index < 0 || index + 1 >= m_listPicInfo.size())
        return kNoLsh;
    return m_listPicInfo.at(index + 1).nLsh;
}

bool CPicLabelList::ShowPage(unsigned int page)
{
    if (page == 0 || page > m_nPageCount)
        return false;
    ClearAllPics();
    m_nCurPage = page;
    // A paging that returns early empties m_listPages but leaves m_nPageCount, so a number can
    // pass the test above and still match no entry. The old cells are already cleared by then.
    for (const tagPicGroupInfo& info : qAsConst(m_listPages)) {
        if (info.nPage == page) {
            LayOutPage(info);
            return true;
        }
    }
    return false;
}

void CPicLabelList::OnShowPage(uint page)
{
    ShowPage(page);
}

bool CPicLabelList::GetPicLabels(QList<CPicBaseLabel*>* labels)
{
    if (!labels)
        return false;
    *labels = ShownLabels();
    return true;
}

CPicBaseLabel* CPicLabelList::GetPicLabel(unsigned int lsh) const
{
    for (CPicBaseLabel* label : ShownLabels()) {
        if (label->GetLsh() == lsh)
            return label;
    }
    return nullptr;
}

int CPicLabelList::GetPictureCount() const
{
    return ShownLabels().size();
}

void CPicLabelList::SetPicSelected(unsigned int lsh, bool selected)
{
    if (IsContain(lsh) < 0)
        return;
    // Walks m_listLabels itself instead of `ShownLabels()`: `SetPicSelect()` takes an index that
    // counts the null entries too.
    for (int i = 0; i < m_listLabels.size(); ++i) {
        if (m_listLabels.at(i) && m_listLabels.at(i)->GetLsh() == lsh) {
            SetPicSelect(i, selected);
            return;
        }
    }
}

void CPicLabelList::SelectAllPics()
{
    // Rebuilt in cell order, the order in which `mouseReleaseEvent()` gathers and compares the
    // selection.
    m_listSelected.clear();
    for (CPicBaseLabel* label : ShownLabels()) {
        label->SetSelected(true);
        m_listSelected.append(label);
    }
}

void CPicLabelList::SetNoSelectedPic()
{
    for (CPicBaseLabel* label : ShownLabels())
        label->SetSelected(false);
    m_listSelected.clear();
}

int CPicLabelList::GetSelectedPicCount() const
{
    int count = 0;
    // Counts the cells' flags, so during a drag the result already includes changes not yet
    // committed to m_listSelected.
    for (CPicBaseLabel* label : ShownLabels())
        count += label->IsSelected() ? 1 : 0;
    return count;
}

QList<unsigned int> CPicLabelList::GetSelectedPics(CPicDataModel* model) const
{
    QList<unsigned int> lshs;
    for (CPicBaseLabel* label : ShownLabels()) {
        if (label->IsSelected())
            lshs << label->GetLsh();
    }
    if (model) {
        // Read before clearing: the given model may be the list's own.
        QList<CDataItem*> items;
        // A null entry is kept for a missing model, so that items and serials stay aligned by
        // index.
        for (unsigned int lsh : qAsConst(lshs))
            items << (m_pModel ? m_pModel->GetItem(lsh) : nullptr);
        model->ClearAll();
        for (int i = 0; i < lshs.size(); ++i)
            model->AddItem(lshs.at(i), items.at(i));
    }
    return lshs;
}

void CPicLabelList::ClearAllPics()
{
    for (CPicBaseLabel* label : ShownLabels()) {
        const int index = IsContain(label->GetLsh());
        if (index >= 0)
            m_listPicInfo[index].pixmap = QPixmap();
        // Hidden at once, because `deleteLater()` leaves the cell alive until control returns to
        // the event loop.
        label->hide();
        label->deleteLater();
    }
    m_listLabels.clear();
    m_listSelected.clear();
    // The cells are on their way out, so no raw pointer to one may stay behind for the next mouse
    // move to compare with.
    m_pPressedLabel = nullptr;
    // Frees the layout and its spacers but not the cells, which belong to the list as their
    // parent. A widget holds one layout at a time, so `LayOutPage()` could not install its new one
    // while this remained.
    delete m_pGridLayout;
    m_pGridLayout = nullptr;
}

// Rebuilds m_listPages from the records' serials and the current size of the list; the shown cells
// are not touched. When not even one cell fits, it returns with no pages and sends no page
// information.
void CPicLabelList::DoPaging()
{
    m_listPages.clear();
    if (m_nPicCount == 0) {
        SendPageInfo(0, 0);
        return;
    }
    qint64 columns = 0;
    qint64 rowsNeeded = 0;
    if (!MeasureGrid(columns, rowsNeeded))
        return;
    const qint64 cellHeight = qint64(m_nPicHeight) + m_nGap;
    const QList<unsigned int> lshs = RecordLshs();

    if (m_eShowMode == SinglePageShow) {
        // Fixing the height can deliver a resize event immediately, which enters `DoPaging()`
        // again before this call returns.
        GrowToRows(rowsNeeded);
        // The resize above pages again: this paging's result is the one kept.
        m_listPages.clear();
        m_listPages << tagPicGroupInfo{1, m_nGap, m_nGap, int(m_nPicCount), int(columns), int(rowsNeeded), lshs};
        m_nPageCount = 1;
        m_nCurPage = 1;
        return;
    }

    m_nListHeight = uint(height());
    if (qint64(m_nListHeight) < cellHeight)
        return;
    // As many rows as fit below the top gap, each picture height plus gap tall.
    const qint64 rowsPerPage = m_nListHeight / cellHeight;
    // Rounds up. With height 400, picture height 90, gap 5, 3 columns and 25 pictures: 9 rows are
    // needed, 400 / 95 gives 4 per page, so (9 + 3) / 4 = 3 pages of up to 12. Page 3 starts at
    // index 24 and holds 1 picture in 1 row.
    const qint64 pageCount = (rowsNeeded + rowsPerPage - 1) / rowsPerPage;
    const qint64 perPage = rowsPerPage * columns;
    for (qint64 page = 1; page <= pageCount; ++page) {
        const qint64 first = (page - 1) * perPage;
        const qint64 count = qMin<qint64>(perPage, m_nPicCount - first);
        const qint64 rows = (count + columns - 1) / columns;
        m_listPages << tagPicGroupInfo{uint(page), m_nGap, m_nGap, int(count), int(columns), int(rows),
                                       lshs.mid(int(first), int(count))};
    }
    m_nPageCount = uint(pageCount);
    // After removals the current page may lie past the end: page 3 of what are now 2 pages becomes
    // 2. At least one page exists here, so the result is never 0.
    if (m_nCurPage > m_nPageCount)
        m_nCurPage = m_nPageCount;
    // Must stay the last step, since a slot may delete the list during a direct send.
    SendPageInfo(m_nPageCount, m_nCurPage);
}

void CPicLabelList::mousePressEvent(QMouseEvent* event)
{
    m_bPressing = true;
    m_ptPress = m_ptCurrent = event->pos();
    // Stays null for a press between the cells, which changes no flag; a click there without a
    // drag keeps the selection.
    m_pPressedLabel = nullptr;
    const QList<CPicBaseLabel*> labels = ShownLabels();
    for (CPicBaseLabel* label : labels) {
        if (!label->geometry().contains(event->pos()))
            continue;
        // Only the cells' flags change here; the selection is committed on release.
        if (event->modifiers() == Qt::ControlModifier) {
            label->SetSelected(!label->IsSelected());
        } else {
            // Also reached with Ctrl plus another modifier, as the test compares the whole set of
            // modifiers.
            for (CPicBaseLabel* other : labels)
                other->SetSelected(false);
            label->SetSelected(true);
        }
        m_pPressedLabel = label;
        break;
    }
    QWidget::mousePressEvent(event);
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressing = m_bPressing;
    // Reset before the repaint is requested, so that the next `paintEvent()` no longer draws the
    // band.
    m_bPressing = false;
    update();
    // Called before the signal, because the list may not exist afterwards.
    QWidget::mouseReleaseEvent(event);
    if (!wasPressing)
        return;
    QList<CPicBaseLabel*> selected;
    for (CPicBaseLabel* label : ShownLabels()) {
        if (label->IsSelected())
            selected << label;
    }
    // Compares pointers in order without following them. m_listSelected may still name a cell the
    // host has deleted, so its entries must not be dereferenced.
    if (selected == m_listSelected)
        return;
    m_listSelected = selected;
    const QPointer<CPicLabelList> guard(this);
    Q_EMIT SignalPicSelectChanged();
    // Deleted by a slot: the release ends here instead of going on to the parent of a freed list.
    if (!guard)
        event->accept();
}

void CPicLabelList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressing) {
        // Normalised because dragging up or left gives a rectangle of negative size. It uses the
        // real mouse position, while the drawn corner is limited below.
        const QRect band = QRect(m_ptPress, event->pos()).normalized();
        const bool toggling = event->modifiers() == Qt::ControlModifier;
        for (CPicBaseLabel* label : ShownLabels()) {
            // The pressed cell keeps the state the press gave it, wherever the band goes.
            if (label == m_pPressedLabel)
                continue;
            // m_listSelected stays as it was before the press, so each move is computed from the
            // same start. With Ctrl, a cell selected earlier is deselected inside the band and
            // selected again once the band leaves it.
            const bool inBand = label->geometry().intersects(band);
            // With Ctrl the band flips the cells that were selected before.
            label->SetSelected(toggling && m_listSelected.contains(label) ? !inBand : inBand);
        }
        const QPoint pos = event->pos();
        // In a list 300 wide, x = 320 becomes 298 and x = -5 becomes 0, while 300 itself is kept.
        m_ptCurrent = QPoint(pos.x() < 0 ? 0 : pos.x() > width() ? width() - kBandEdgeInset : pos.x(),
                             pos.y() < 0 ? 0 : pos.y() > height() ? height() - kBandEdgeInset : pos.y());
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CPicLabelList::paintEvent(QPaintEvent* event)
{
    if (m_bPressing) {
        // The inner scope ends this painter before the base class paints, as a widget can have
        // only one active painter. Child widgets paint over their parent, so cells can cover parts
        // of the band.
        QPainter painter(this);
        painter.setPen(QPen(m_colorBoxSel, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_ptPress, m_ptCurrent).normalized());
    }
    QFrame::paintEvent(event);
}

void CPicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Qt goes on with the list after this handler, and a slot of the page information may delete it.
    const QScopedValueRollback<bool> resizing(m_bResizing, true);
    // With m_bResizing set, `SendPageInfo()` queues instead of emitting, so no slot of the page
    // signal can delete the list before the rollback writes to the member again. A nested resize
    // restores true, leaving the outer one in effect.
    DoPaging();
}

void CPicLabelList::SetPicSelect(int index, bool selected)
{
    // An index out of range yields null, just like a cell the host has deleted.
    CPicBaseLabel* label = m_listLabels.value(index);
    if (!label)
        return;
    label->SetSelected(selected);
    if (!selected)
        m_listSelected.removeAll(label);
    else if (!m_listSelected.contains(label))
        m_listSelected.append(label);
}

// A cell at its place in the grid; a spacer after the last cell of a row keeps the row packed left.
void CPicLabelList::PlaceCell(QWidget* cell, int index, int count, int columns)
{
    // With 3 columns, index 7 goes to row 2, column 1. If it is the last of 8 cells, its spacer
    // takes column 2; index 5 ends a full row, so its spacer takes the extra column 3.
    m_pGridLayout->addWidget(cell, index / columns, index % columns, Qt::AlignLeft | Qt::AlignTop);
    if ((index + 1) % columns == 0 || index + 1 == count)
        m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), index / columns,
                               index % columns + 1);
}

CPicLabel* CPicLabelList::AppendPicLabel()
{
    auto* label = m_bDefaultMargin ? new CPicLabel(this)
                                   : new CPicLabel(m_nLeftMargin, m_nTopMargin, m_nRightMargin, m_nBottomMargin, this);
    label->SetSelColor(m_colorBoxSel);
    m_listLabels.append(label);
    connect(label, &CPicLabel::SignalDoubleClicked, this, &CPicLabelList::SignalLabelDbClicked);
    connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::SignalLabelClicked);
    return label;
}

// Leaves m_nPicCount and the pages as they are; the caller must update the count and page again.
void CPicLabelList::InsertRecord(int position, const QString& path, unsigned int lsh)
{
    tagPicInfo record;
    record.nLsh = lsh;
    record.strPath = path;
    m_listPicInfo.insert(position, record);
    if (m_pModel)
        m_pModel->AddItem(lsh, new CDataItem);
}

bool CPicLabelList::MeasureGrid(qint64& columns, qint64& rows)
{
    // Tested here as well as in the setters, because a subclass can write these protected members
    // directly.
    if (!IsPagingSizeValid(m_nPicWidth, m_nPicHeight, m_nGap))
        return false;
    m_nListWidth = uint(width());
    columns = PictureGridColumns(m_nListWidth, m_nPicWidth, m_nGap);
    if (columns < 1)
        return false;
    // Rounds up: 25 pictures in 3 columns need (25 + 2) / 3 = 9 rows.
    rows = (m_nPicCount + columns - 1) / columns;
    return true;
}

void CPicLabelList::GrowToRows(qint64 rows)
{
    // Computed in 64 bits, since many rows of tall pictures can exceed 32 bits.
    const qint64 neededHeight = (qint64(m_nPicHeight) + m_nGap) * rows;
    if (neededHeight > height())
        setFixedHeight(BoundedExtent(neededHeight));
}

QList<CPicBaseLabel*> CPicLabelList::ShownLabels() const
{
    // A separate list of the live cells, so callers can loop over it even if m_listLabels changes
    // meanwhile.
    QList<CPicBaseLabel*> labels;
    labels.reserve(m_listLabels.size());
    for (const QPointer<CPicBaseLabel>& label : m_listLabels) {
        if (label)
            labels << label.data();
    }
    return labels;
}

void CPicLabelList::SendPageInfo(unsigned int count, unsigned int page)
{
    if (!m_bResizing) {
        // Newer than what a resize still holds.
        m_bPageInfoPending = false;
        Q_EMIT SignalSetPageInfo(count, page);
        return;
    }
    m_nPendingPageCount = count;
    m_nPendingPage = page;
    // Several resizes before the event loop runs share one queued call: after (4, 2) and then (3,
    // 2), only (3, 2) is sent.
    if (std::exchange(m_bPageInfoPending, true))
        return;
    // Queued with the list as context: dropped if the list is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct send in the meantime has reset the flag, so the outdated values are dropped
            // here.
            if (std::exchange(m_bPageInfoPending, false))
                Q_EMIT SignalSetPageInfo(m_nPendingPageCount, m_nPendingPage);
        },
        Qt::QueuedConnection);
}

QList<unsigned int> CPicLabelList::RecordLshs() const
{
    QList<unsigned int> lshs;
    lshs.reserve(m_listPicInfo.size());
    for (const tagPicInfo& record : m_listPicInfo)
        lshs << record.nLsh;
    return lshs;
}

// The host may delete the list from SignalSetPageInfo.
void CPicLabelList::RepageAndShow()
{
    // Turns null if a slot deletes the list during `DoPaging()`; the current page is then not
    // touched.
    const QPointer<CPicLabelList> guard(this);
    DoPaging();
    if (guard)
        ShowPage(m_nCurPage);
}

void CPicLabelList::LayOutPage(const tagPicGroupInfo& page)
{
    // Needs `ClearAllPics()` to have run first, as `ShowPage()` does, so that no earlier layout is
    // in place.
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(m_nGap);
    // A page record starts with 0 columns, and the column count is a divisor in `PlaceCell()` and
    // below.
    const int columns = qMax(1, page.nColumns);
    for (int i = 0; i < page.nCount && i < page.listLsh.size(); ++i) {
        CPicLabel* label = AppendPicLabel();
        if (!m_pixLabelBackground.isNull())
            label->SetBackgroundPixmap(m_pixLabelBackground);

        // The page stores serials, so the record is found even if insertions have shifted it since
        // the paging.
        const int index = IsContain(page.listLsh.at(i));
        if (index < 0)
            continue;
        const tagPicInfo& record = m_listPicInfo.at(index);
        if (record.nCached == 0)
            label->PutPicture(record.nLsh, record.strPath);
        else
            label->PutPicture(record.nLsh, record.pixmap);
        label->setFixedSize(BoundedExtent(m_nPicWidth), BoundedExtent(m_nPicHeight));
        PlaceCell(label, i, page.nCount, columns);
        // The tips go in before the caption, so for a cell with a caption it is the caption that
        // ends up as the tool tip.
        label->SetTips(record.strTips);
        label->SetText(record.strText);
    }
    // An expanding spacer below the cells keeps the rows packed at the top. For 8 cells in 3
    // columns it sits in row 3, just under rows 0 to 2; for 9 it sits in row 4.
    m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                           page.nCount / columns + 1, 0);
}

} // namespace TalvoGUIToolkit
