/*
 * Adds a check box and a filter button to the sections of a Qt header, both driven by the model's
 * header data. The HeaderViewParts functions do the shared measuring, painting and hit testing,
 * while the class holds the pictures and the hovered and pressed sections and emits the signals.
 * The mouse handlers update those two section numbers and request repaints, and paintSection
 * passes them on to choose the button's picture. A release goes to the filter button first, then
 * to the check box, and reaches QHeaderView only when neither takes it.
 */
#include "itemviews/HeaderView.h"

#include "itemviews/HeaderViewParts_p.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStyleOptionViewItem>

namespace TalvoGUIToolkit {

namespace {
constexpr int kLabelFontPixelSize = 13;
} // namespace

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
}

CHeaderView::~CHeaderView() = default;

void CHeaderView::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    // The old model is reachable through model() only until the base class takes the new one; the
    // new one is connected once the base class has it.
    HeaderViewParts::DisconnectModel(this, this->model());
    QHeaderView::setModel(model);
    HeaderViewParts::ConnectModel(this, model);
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
    // Only the first cell of the changed range is tested, so a range that starts in a column
    // without check states causes no recount.
    if (topLeft.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void CHeaderView::OnUpdateCheckState()
{
    Qt::CheckState state = Qt::Unchecked;
    if (HeaderViewParts::UpdateCheckState(this, &state))
        Q_EMIT SignalCheckStateChanged(state);
}

void CHeaderView::OnDoubleClickToResize(int section, int size)
{
    if (section < 0 || section >= count())
        return;
    resizeSection(section,
                  HeaderViewParts::DoubleClickWidth(this, section, size, sectionSizeFromContents(section).width()));
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid() || !painter || !painter->paintEngine())
        return;
    QStyleOptionViewItem option;
    InitStyleOptionViewItemV4(&option, logicalIndex);
    if (option.features & QStyleOptionViewItem::HasCheckIndicator) {
        // This option is given no text, so the style draws the section without a label, which
        // PaintCheckBoxAndLabel then adds beside the box.
        QStyleOptionHeader header;
        initStyleOption(&header);
        // Ascending order maps to SortDown, as in QHeaderView itself.
        if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
            header.sortIndicator =
                sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        header.rect = rect;
        header.section = logicalIndex;
        style()->drawControl(QStyle::CE_Header, &header, painter, this);
        HeaderViewParts::PaintCheckBoxAndLabel(this, painter, option, rect, kLabelFontPixelSize, header.state);
        return;
    }
    // The base class may leave the painter changed; the filter button has to start from the
    // caller's state.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    HeaderViewParts::PaintFilterButton(this, painter, rect, logicalIndex, m_filterNormalPix, m_filterHoverPix,
                                       m_filterPressedPix, m_nHoverSection, m_nPressedSection);
}

QSize CHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QStyleOptionHeader header;
    initStyleOption(&header);
    return HeaderViewParts::SizeFromContents(this, logicalIndex, QHeaderView::sectionSizeFromContents(logicalIndex),
                                             style()->pixelMetric(QStyle::PM_HeaderMargin, &header, this));
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!model()) {
        m_nPressedSection = -1;
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    const int section = logicalIndexAt(event->pos());
    QPoint corner;
    if (HeaderViewParts::FilterButtonHit(this, section, &corner)) {
        Q_EMIT SignalFilterClicked(section, corner);
        return;
    }
    Qt::CheckState current = Qt::Unchecked;
    if (HeaderViewParts::CheckBoxHit(this, event->pos(), section, &current)) {
        // Only a fully checked header asks for Unchecked; a partly checked one asks for Checked.
        const Qt::CheckState requested = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        // A slot may delete the header, so the guard is tested before a member is read. The
        // automatic-change flag is read after the signal, so a slot can still switch it for this
        // click.
        const QPointer<CHeaderView> guard(this);
        Q_EMIT SignalHeadClicked(requested);
        if (guard && m_bAutoChangeCheckbox && HeaderViewParts::SetRowsChecked(this, requested, -1))
            OnUpdateCheckState();
        return;
    }
    m_nPressedSection = -1;
    QHeaderView::mouseReleaseEvent(event);
}

void CHeaderView::mousePressEvent(QMouseEvent* event)
{
    m_nPressedSection = logicalIndexAt(event->pos());
    // logicalIndexAt gives -1 past the last section, where there is nothing to repaint.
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
        // The update needs the old section number, so the reset comes after it; the repaint runs
        // later from the event loop and already sees -1.
        if (m_nHoverSection != -1)
            updateSection(m_nHoverSection);
        m_nHoverSection = -1;
    }
    return QHeaderView::event(event);
}

void CHeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const
{
    HeaderViewParts::InitSectionOption(this, option, section);
}

} // namespace TalvoGUIToolkit
