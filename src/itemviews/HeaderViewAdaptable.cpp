/*
 * Gives a CAdaptHeaderView the same check box and filter button as CHeaderView, through the same
 * HeaderViewParts functions. The base class paints the section, bounds its size and reports the
 * hovered and pressed sections, so only the release is handled here. Two rules are added to that
 * release: a section can refuse it through its header data, and a maximum can limit how many rows
 * a click on the box checks.
 */
#include "itemviews/HeaderViewAdaptable.h"

#include "itemviews/HeaderViewParts_p.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStyleOptionViewItem>

namespace TalvoGUIToolkit {

namespace {
constexpr int kLabelFontPixelSize = 14;
// Header data of a section: a valid false makes the header ignore releases over it.
constexpr int kAcceptsReleaseRole = Qt::UserRole + 2;
} // namespace

CHeaderViewAdaptable::CHeaderViewAdaptable(Qt::Orientation orientation, QWidget* parent)
    : CAdaptHeaderView(orientation, parent)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
}

CHeaderViewAdaptable::~CHeaderViewAdaptable() = default;

void CHeaderViewAdaptable::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    // Done while model() still returns the old model; the new one is connected after the base
    // class has taken it.
    HeaderViewParts::DisconnectModel(this, this->model());
    CAdaptHeaderView::setModel(model);
    HeaderViewParts::ConnectModel(this, model);
}

void CHeaderViewAdaptable::SetAutoChangeCheckbox(bool autoChange)
{
    m_bAutoChangeCheckbox = autoChange;
}

void CHeaderViewAdaptable::SetCheckMaxNumber(int maximum)
{
    // -1 means no maximum; any other negative number is treated as 0 when a click checks rows.
    m_nCheckMaxNumber = maximum;
}

void CHeaderViewAdaptable::SetFilterNormalPix(const QIcon& icon)
{
    m_filterNormalPix = icon;
}

void CHeaderViewAdaptable::SetFilterHoverPix(const QIcon& icon)
{
    m_filterHoverPix = icon;
}

void CHeaderViewAdaptable::SetFilterPressedPix(const QIcon& icon)
{
    m_filterPressedPix = icon;
}

QIcon CHeaderViewAdaptable::GetFilterNormalPix() const
{
    return m_filterNormalPix;
}

QIcon CHeaderViewAdaptable::GetFilterHoverPix() const
{
    return m_filterHoverPix;
}

QIcon CHeaderViewAdaptable::GetFilterPressedPix() const
{
    return m_filterPressedPix;
}

void CHeaderViewAdaptable::OnDataChanged(const QModelIndex& topLeft)
{
    if (topLeft.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void CHeaderViewAdaptable::OnUpdateCheckState()
{
    Qt::CheckState state = Qt::Unchecked;
    if (HeaderViewParts::UpdateCheckState(this, &state))
        Q_EMIT SignalCheckStateChanged(state);
}

void CHeaderViewAdaptable::OnDoubleClickToResize(int section, int size)
{
    if (section < 0 || section >= count())
        return;
    resizeSection(section,
                  HeaderViewParts::DoubleClickWidth(this, section, size, sectionSizeFromContents(section).width()));
}

void CHeaderViewAdaptable::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid() || !painter || !painter->paintEngine())
        return;
    QStyleOptionViewItem option;
    HeaderViewParts::InitSectionOption(this, &option, logicalIndex);
    const bool checkBox = option.features & QStyleOptionViewItem::HasCheckIndicator;
    // With a check box the label is drawn once, after it.
    painter->save();
    // A box with a label passes false, and the label is drawn below; a box without text passes
    // true and leaves the label part to the base class.
    PaintHeaderSection(painter, rect, logicalIndex, !checkBox || option.text.isEmpty());
    painter->restore();
    if (checkBox) {
        // No header style option is at hand to take the state from, so it is put together here
        // from the orientation and the enabled state.
        QStyle::State labelState = QStyle::State_Raised;
        if (orientation() == Qt::Horizontal)
            labelState |= QStyle::State_Horizontal;
        if (isEnabled())
            labelState |= QStyle::State_Enabled;
        HeaderViewParts::PaintCheckBoxAndLabel(this, painter, option, rect, kLabelFontPixelSize, labelState);
    }
    HeaderViewParts::PaintFilterButton(this, painter, rect, logicalIndex, m_filterNormalPix, m_filterHoverPix,
                                       m_filterPressedPix, HoveredSection(), PressedSection());
}

// OnDoubleClickToResize reads its contents width from here, so that width is already bounded.
QSize CHeaderViewAdaptable::sectionSizeFromContents(int logicalIndex) const
{
    QStyleOptionHeader header;
    initStyleOption(&header);
    // The label rule first, on the base's own answer; the limits bound what it gives.
    return BoundedSectionSize(logicalIndex, HeaderViewParts::SizeFromContents(
                                                this, logicalIndex, QHeaderView::sectionSizeFromContents(logicalIndex),
                                                style()->pixelMetric(QStyle::PM_HeaderMargin, &header, this)));
}

void CHeaderViewAdaptable::mouseReleaseEvent(QMouseEvent* event)
{
    const QAbstractItemModel* model = this->model();
    if (!model) {
        CAdaptHeaderView::mouseReleaseEvent(event);
        return;
    }
    const int section = logicalIndexAt(event->pos());
    // An unset role accepts the release. The test comes first, so a refusal stops the filter
    // button, the check box and the base class alike.
    const QVariant acceptsRelease = model->headerData(section, Qt::Horizontal, kAcceptsReleaseRole);
    if (acceptsRelease.isValid() && !acceptsRelease.toBool())
        return;
    QPoint corner;
    if (HeaderViewParts::FilterButtonHit(this, section, &corner)) {
        Q_EMIT SignalFilterClicked(section, corner);
        return;
    }
    Qt::CheckState current = Qt::Unchecked;
    if (HeaderViewParts::CheckBoxHit(this, event->pos(), section, &current)) {
        // With a maximum a click checks the first rows only from an unchecked header.
        Qt::CheckState requested = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        // With a maximum of 5 and 20 unchecked rows, a click checks 5 and leaves the header partly
        // checked. The next click then has to clear them, where the rule without a maximum would
        // ask for Checked again.
        if (m_nCheckMaxNumber != -1)
            requested = current == Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
        // The limit applies only to checking: a maximum of 5 gives 5 and -3 gives 0, while a
        // maximum of -1 or a click that unchecks gives -1, no limit.
        const int limit = requested == Qt::Checked && m_nCheckMaxNumber != -1 ? std::max(0, m_nCheckMaxNumber) : -1;
        // A slot may delete the header during the signal, so the guard is tested before the
        // members are read.
        const QPointer<CHeaderViewAdaptable> guard(this);
        Q_EMIT SignalHeadClicked(requested);
        if (guard && m_bAutoChangeCheckbox && HeaderViewParts::SetRowsChecked(this, requested, limit))
            OnUpdateCheckState();
        return;
    }
    CAdaptHeaderView::mouseReleaseEvent(event);
}

} // namespace TalvoGUIToolkit
