#include "itemviews/HeaderView.h"

#include "Widgets/ArbaricSetting.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStyleOptionViewItem>

#include <algorithm>
#include <utility>

namespace TalvoGUIToolkit {

namespace {
// Inset of the label in a check-box section, and the least extra width of a double-click resize.
constexpr int kLabelInset = 30;
// The filter button is a square at the far end of its section; the check box takes this much
// room before the label.
constexpr int kFilterButtonSize = 24;
constexpr int kCheckBoxWidth = 24;
constexpr int kLabelFontPixelSize = 13;
// Room a bold header text needs besides its advance and the style's margin; a check box adds more.
constexpr int kContentsPadding = 4;
constexpr int kContentsCheckBoxWidth = 18;
// Header data of section 0: a number of checked rows that also counts as all checked.
constexpr int kCountedAsAllRole = Qt::UserRole + 1;

bool IsRightToLeftReading()
{
    return ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}

// The corner of a section that the filter button is placed from: top-right when reading left to
// right, top-left when reading right to left.
QPoint FilterCorner(const QRect& section)
{
    return IsRightToLeftReading() ? section.topLeft() : section.topRight();
}

// The filter button's rectangle, in the coordinates of the given corner of its section.
QRect FilterButtonRect(const QPoint& corner, int sectionHeight)
{
    const int left = IsRightToLeftReading() ? corner.x() : corner.x() - kFilterButtonSize;
    return QRect(left, corner.y() + (sectionHeight - kFilterButtonSize) / 2, kFilterButtonSize, kFilterButtonSize);
}
} // namespace

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_nLabelInset(kLabelInset)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
}

CHeaderView::~CHeaderView() = default;

void CHeaderView::setModel(QAbstractItemModel* model)
{
    QAbstractItemModel* current = this->model();
    if (model == current)
        return;
    if (current) {
        disconnect(current, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
                   SLOT(OnDataChanged(QModelIndex)));
        disconnect(current, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState()));
        disconnect(current, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState()));
    }
    QHeaderView::setModel(model);
    if (!model)
        return;
    connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
            SLOT(OnDataChanged(QModelIndex)));
    connect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState()));
    connect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState()));
    const int columns = model->columnCount(QModelIndex());
    for (int column = 0; column < columns; ++column) {
        const QVariant width = model->headerData(column, Qt::Horizontal, CItemDataRole::HeaderWidthRole);
        if (width.isValid())
            resizeSection(column, int(width.toUInt()));
    }
}

void CHeaderView::SetAutoChangeCheckbox(bool autoChange)
{
    m_bAutoChangeCheckbox = autoChange;
}

void CHeaderView::SetFilterNormalPix(const QIcon& icon)
{
    m_filterNormalPix = icon;
}

void CHeaderView::SetFilterHoverPix(const QIcon& icon)
{
    m_filterHoverPix = icon;
}

void CHeaderView::SetFilterPressedPix(const QIcon& icon)
{
    m_filterPressedPix = icon;
}

QIcon CHeaderView::GetFilterNormalPix() const
{
    return m_filterNormalPix;
}

QIcon CHeaderView::GetFilterHoverPix() const
{
    return m_filterHoverPix;
}

QIcon CHeaderView::GetFilterPressedPix() const
{
    return m_filterPressedPix;
}

void CHeaderView::OnDataChanged(const QModelIndex& topLeft)
{
    if (topLeft.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void CHeaderView::OnUpdateCheckState()
{
    QAbstractItemModel* model = this->model();
    if (!model)
        return;
    const QVariant current = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
    if (!current.isValid())
        return;
    const int rows = model->rowCount(QModelIndex());
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < rows; ++row) {
        // A row without a check state counts as neither.
        const QVariant rowState = model->index(row, 0).data(Qt::CheckStateRole);
        if (!rowState.isValid())
            continue;
        const uint value = rowState.toUInt();
        if (value == Qt::Unchecked)
            ++unchecked;
        else if (value == Qt::Checked)
            ++checked;
    }
    Qt::CheckState state = Qt::PartiallyChecked;
    if (rows == 0 || unchecked == rows)
        state = Qt::Unchecked;
    else if (checked == rows)
        state = Qt::Checked;
    else {
        const QVariant countedAsAll = model->headerData(0, Qt::Horizontal, kCountedAsAllRole);
        if (countedAsAll.isValid() && countedAsAll.toInt() == checked)
            state = Qt::Checked;
    }
    if (state == current.toInt())
        return;
    {
        // Views of the same model learn of the state through this header's signal, not the model's.
        const QSignalBlocker blocker(model);
        model->setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
    }
    viewport()->update();
    style()->polish(this);
    Q_EMIT SignalCheckStateChanged(state);
}

void CHeaderView::OnDoubleClickToResize(int section, int size)
{
    if (section < 0 || section >= count())
        return;
    const int least = m_nLabelInset + sectionSizeFromContents(section).width();
    const QAbstractItemModel* model = this->model();
    if (model && model->headerData(section, orientation(), CItemDataRole::DbclickWidthEnabledRole).toBool())
        size = model->headerData(section, orientation(), CItemDataRole::DbclickWidthRole).toInt();
    resizeSection(section, std::max(size, least));
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid() || !painter || !painter->paintEngine())
        return;
    QStyleOptionViewItem option;
    InitStyleOptionViewItemV4(&option, logicalIndex);
    if (option.features & QStyleOptionViewItem::HasCheckIndicator) {
        QStyleOptionHeader header;
        initStyleOption(&header);
        if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
            header.sortIndicator =
                sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        header.rect = rect;
        header.section = logicalIndex;
        style()->drawControl(QStyle::CE_Header, &header, painter, this);
        if (option.text.isEmpty()) {
            style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, this);
            return;
        }
        // The check box first, then the label beside it.
        const QString text = std::exchange(option.text, QString());
        style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, this);
        option.rect = QRect(rect.left() + kCheckBoxWidth + m_nLabelInset / 2, rect.top(),
                            rect.width() - m_nLabelInset - kCheckBoxWidth, rect.height());
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = text;
        QFont font(QStringLiteral("Segoe UI Semibold"));
        font.setPixelSize(kLabelFontPixelSize);
        option.font = font;
        option.state = header.state;
        style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, this);
        return;
    }
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const QAbstractItemModel* model = this->model();
    if (!model || !model->headerData(logicalIndex, Qt::Horizontal, CItemDataRole::HeaderFilterRole).toBool())
        return;
    const QSize size(kFilterButtonSize, kFilterButtonSize);
    QPixmap pixmap = m_filterNormalPix.pixmap(size, QIcon::Normal, QIcon::Off);
    if (sectionsClickable()) {
        const bool underCursor =
            FilterButtonRect(mapToGlobal(FilterCorner(rect)), rect.height()).contains(QCursor::pos());
        if (underCursor && logicalIndex == m_nPressedSection)
            pixmap = m_filterPressedPix.pixmap(size, QIcon::Normal, QIcon::Off);
        else if (underCursor && logicalIndex == m_nHoverSection)
            pixmap = m_filterHoverPix.pixmap(size, QIcon::Normal, QIcon::Off);
    }
    style()->drawItemPixmap(painter, FilterButtonRect(FilterCorner(rect), rect.height()), Qt::AlignCenter, pixmap);
}

QSize CHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QAbstractItemModel* model = this->model();
    if (size.width() >= 0 || !model)
        return size;
    // A size hint without a width: the bold label with its margins.
    const QVariant fontData = model->headerData(logicalIndex, orientation(), Qt::FontRole);
    QFont font = fontData.isValid() && fontData.canConvert<QFont>() ? qvariant_cast<QFont>(fontData) : this->font();
    font.setBold(true);
    const QString text = model->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    QStyleOptionHeader header;
    initStyleOption(&header);
    int width = QFontMetrics(font).horizontalAdvance(text) + kContentsPadding
        + style()->pixelMetric(QStyle::PM_HeaderMargin, &header, this);
    if (model->headerData(logicalIndex, orientation(), Qt::CheckStateRole).isValid())
        width += kContentsCheckBoxWidth;
    return QSize(width, size.height());
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemModel* model = this->model();
    if (!model) {
        m_nPressedSection = -1;
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    const int section = logicalIndexAt(event->pos());
    if (model->headerData(section, Qt::Horizontal, CItemDataRole::HeaderFilterRole).toBool()) {
        const QRect rect(sectionViewportPosition(section), 0, sectionSize(section), viewport()->height());
        const QPoint corner = mapToGlobal(FilterCorner(rect));
        if (FilterButtonRect(corner, rect.height()).contains(QCursor::pos())) {
            Q_EMIT SignalFilterClicked(section, corner);
            return;
        }
    }
    const QVariant headerState = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
    if (sectionsClickable() && headerState.isValid()
        && model->headerData(0, Qt::Horizontal, CItemDataRole::HeaderCheckableRole).toBool()) {
        QStyleOptionViewItem option;
        InitStyleOptionViewItemV4(&option, section);
        if (style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(event->pos())) {
            const Qt::CheckState requested = headerState.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
            const QPointer<CHeaderView> guard(this);
            Q_EMIT SignalHeadClicked(requested);
            if (guard && m_bAutoChangeCheckbox)
                CheckAllRows(requested);
            return;
        }
    }
    m_nPressedSection = -1;
    QHeaderView::mouseReleaseEvent(event);
}

void CHeaderView::mousePressEvent(QMouseEvent* event)
{
    m_nPressedSection = logicalIndexAt(event->pos());
    if (m_nPressedSection != -1)
        updateSection(m_nPressedSection);
    QHeaderView::mousePressEvent(event);
}

void CHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    const int hovered = logicalIndexAt(event->pos());
    // The section left behind loses its hover picture.
    if (m_nHoverSection != hovered && m_nHoverSection != -1)
        updateSection(m_nHoverSection);
    m_nHoverSection = hovered;
    if (m_nHoverSection != -1)
        updateSection(m_nHoverSection);
    QHeaderView::mouseMoveEvent(event);
}

bool CHeaderView::event(QEvent* event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) {
        if (m_nHoverSection != -1)
            updateSection(m_nHoverSection);
        m_nHoverSection = -1;
    }
    return QHeaderView::event(event);
}

void CHeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const
{
    option->initFrom(this);
    if (const QAbstractItemModel* model = this->model()) {
        const QVariant checkState = model->headerData(section, orientation(), Qt::CheckStateRole);
        if (checkState.isValid()) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = Qt::CheckState(checkState.toInt());
        }
        const QVariant display = model->headerData(section, orientation(), Qt::DisplayRole);
        if (display.isValid() && !display.isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = display.toString();
        }
        const QVariant alignment = model->headerData(section, orientation(), Qt::TextAlignmentRole);
        option->displayAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
    }
    option->viewItemPosition = QStyleOptionViewItem::OnlyOne;
    if (orientation() == Qt::Horizontal)
        option->rect = QRect(sectionViewportPosition(section), 0, sectionSize(section), viewport()->height());
    else
        option->rect = QRect(0, sectionViewportPosition(section), viewport()->width(), sectionSize(section));
}

void CHeaderView::CheckAllRows(Qt::CheckState state)
{
    const QPointer<QAbstractItemModel> model(this->model());
    disconnect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
               SLOT(OnDataChanged(QModelIndex)));
    // Row by row, each change announced: views and proxies see every row as it changes, and a
    // model that passes a state on to other items does so. A slot may delete the header or the
    // model on any of them.
    const QPointer<CHeaderView> guard(this);
    const int rows = model->rowCount(QModelIndex());
    for (int row = 0; row < rows && guard && model == this->model(); ++row)
        model->setData(model->index(row, 0), state, Qt::CheckStateRole);
    if (!guard || !model || model != this->model())
        return;
    connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
            SLOT(OnDataChanged(QModelIndex)));
    OnUpdateCheckState();
}

} // namespace TalvoGUIToolkit
