/*
 * Splits one push button into equal segments and lights them up to the current rank. Painting and
 * hit testing both start from the rectangle that initStyleOption() yields and use the same two
 * geometry helpers, so a click lands on the segment that is drawn there. A changed rank shows only
 * after an update(), which the mouse handlers request themselves.
 */
#include "Button/RankButton.h"

#include "Button/ButtonSegments_p.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStylePainter>

namespace TalvoGUIToolkit {

using ButtonSegments::kSegmentSpacing;

CRankButton::CRankButton(QWidget* parent)
    : CPushButton(parent)
    , m_rankTextList({tr("Low"), tr("Middle"), tr("High")})
{
    // Without tracking, move events arrive only while a mouse button is held, and the tool tip
    // would not follow a hovering cursor.
    setMouseTracking(true);
}

CRankButton::~CRankButton() = default;

void CRankButton::SetRankCount(int count)
{
    // The painting divides the width by the count.
    m_nRankCount = qMax(1, count);
    m_nCurrentRank = qBound(1, m_nCurrentRank, m_nRankCount);
}

void CRankButton::SetCurrentRank(int rank)
{
    if (rank >= 1 && rank <= m_nRankCount)
        m_nCurrentRank = rank;
}

unsigned int CRankButton::GetCurrentRank() const
{
    return static_cast<unsigned int>(m_nCurrentRank);
}

void CRankButton::SetRankTextList(const QStringList& texts)
{
    m_rankTextList = texts;
}

void CRankButton::initStyleOption(QStyleOptionButton* option) const
{
    ButtonSegments::InitSegmentOption(this, option);
}

void CRankButton::mouseReleaseEvent(QMouseEvent* event)
{
    // An ignored event goes on to the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int index = SegmentAt(event->pos());
    if (index >= 0)
        SetCurrentRank(index + 1);
    update();
}

void CRankButton::mouseMoveEvent(QMouseEvent* event)
{
    const int index = SegmentAt(event->pos());
    // In a gap the text is cleared; a segment past the end of the list also gets an empty one.
    setToolTip(index >= 0 ? m_rankTextList.value(index) : QString());
    update();
}

void CRankButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = option.rect;
    const int count = PaintedSegmentCount(area);
    for (int i = 0; i < count; ++i) {
        option.rect = SegmentRect(area, i);
        if (i < m_rankTextList.size())
            option.text = m_rankTextList.at(i);
        // Indexes start at 0 and ranks at 1: rank 2 of 3 lights indexes 0 and 1.
        ButtonSegments::SetSegmentHighlighted(&option, i + 1 <= m_nCurrentRank);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

// The division rounds down, so pixels may stay free at the right. Width 100 with 3 segments gives
// (100 - 12) / 3 = 29, at offsets 0, 35 and 70, with one pixel left over.
QRect CRankButton::SegmentRect(const QRect& area, int index) const
{
    // In 64 bits: the spacing of a huge count passes int; a painted segment's rectangle fits again.
    const qint64 segmentWidth = (qint64(area.width()) - qint64(kSegmentSpacing) * (m_nRankCount - 1)) / m_nRankCount;
    return QRect(int(area.x() + index * (segmentWidth + kSegmentSpacing)), area.y(), int(segmentWidth), area.height());
}

int CRankButton::PaintedSegmentCount(const QRect& area) const
{
    return SegmentRect(area, 0).width() >= 1 ? m_nRankCount : 0;
}

int CRankButton::SegmentAt(const QPoint& pos) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int count = PaintedSegmentCount(option.rect);
    for (int i = 0; i < count; ++i) {
        if (SegmentRect(option.rect, i).contains(pos))
            return i;
    }
    return -1;
}

} // namespace TalvoGUIToolkit
