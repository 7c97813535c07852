#include "itemviews/HeaderView.h"

#include <QtWidgets/QStyleOptionViewItem>

namespace TalvoGUIToolkit {

namespace {
// Inset of the label in a check-box section, and the least extra width of a double-click resize.
constexpr int kLabelInset = 30;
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
    QHeaderView::setModel(model);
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
    Q_UNUSED(topLeft)
}

void CHeaderView::OnUpdateCheckState()
{
}

void CHeaderView::OnDoubleClickToResize(int section, int size)
{
    resizeSection(section, size);
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
}

QSize CHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    return QHeaderView::sectionSizeFromContents(logicalIndex);
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
}

void CHeaderView::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
}

void CHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
}

bool CHeaderView::event(QEvent* event)
{
    return QHeaderView::event(event);
}

void CHeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const
{
    Q_UNUSED(option)
    Q_UNUSED(section)
}

} // namespace TalvoGUIToolkit
