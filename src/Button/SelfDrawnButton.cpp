#include "Button/SelfDrawnButton.h"

#include "Button/ButtonSegments_p.h"
#include "Widgets/GuiFunctions_p.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStylePainter>

namespace TalvoGUIToolkit {

using ButtonSegments::kSegmentSpacing;

namespace {
constexpr int kTextFontPixelSize = 13;
constexpr int kTextPadding = 10;
// Each is at least kTextPadding plus the spacing wide: 1024 of them are wider than any screen.
constexpr int kMostTextlessSegments = 1024;
} // namespace

CSelfDrawnButton::CSelfDrawnButton(QWidget* parent)
    : CSelfDrawnButton(1, parent, HighlightCurrent)
{
}

CSelfDrawnButton::CSelfDrawnButton(int count, QWidget* parent, DrawType type)
    : CPushButton(parent)
    , m_eDrawType(type)
    , m_nShowCount(count)
{
}

CSelfDrawnButton::~CSelfDrawnButton() = default;

void CSelfDrawnButton::SetTextList(const QStringList& texts)
{
    m_textList = texts;
    m_widthList.clear();
    // SetButtonCount() takes any count: no more segments without a text than a screen could show.
    MeasureSegments(qMin(m_nShowCount, m_textList.size() + kMostTextlessSegments));
    FixWidthToSegments(m_nShowCount);
}

void CSelfDrawnButton::SetCurShowCount(int count)
{
    // Each shown segment has its text; a larger count would measure segments that show nothing.
    count = qBound(0, count, m_textList.size());
    if (count == m_nShowCount)
        return;
    m_nShowCount = count;
    m_nCurIndex = 0;
    MeasureSegments(count);
    FixWidthToSegments(count);
    update();
}

void CSelfDrawnButton::SetButtonCount(int count)
{
    m_nShowCount = count;
}

void CSelfDrawnButton::SetDrawType(DrawType type)
{
    m_eDrawType = type;
}

void CSelfDrawnButton::SetCurIndex(int index)
{
    update();
    if (index == m_nCurIndex)
        return;
    m_nCurIndex = index;
    Q_EMIT SignalCurChanged();
}

int CSelfDrawnButton::GetCurIndex() const
{
    return m_nCurIndex;
}

QString CSelfDrawnButton::GetCurSelText() const
{
    return m_textList.value(m_nCurIndex);
}

QString CSelfDrawnButton::GetButtonText(int index) const
{
    return m_textList.value(index);
}

void CSelfDrawnButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int count = PaintedSegmentCount();
    for (int i = 0; i < count; ++i) {
        if (!SegmentRect(i).contains(event->pos()))
            continue;
        if (i != m_nCurIndex) {
            m_nCurIndex = i;
            // Emitted last: a slot may delete the button.
            update();
            Q_EMIT SignalCurChanged();
            return;
        }
        break;
    }
    update();
}

void CSelfDrawnButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int count = PaintedSegmentCount();
    for (int i = 0; i < count; ++i) {
        option.rect = SegmentRect(i);
        if (i < m_textList.size())
            option.text = m_textList.at(i);
        switch (m_eDrawType) {
        case HighlightCurrent:
            ButtonSegments::SetSegmentHighlighted(&option, i == m_nCurIndex);
            break;
        case HighlightUpToCurrent:
            ButtonSegments::SetSegmentHighlighted(&option, i <= m_nCurIndex);
            break;
        }
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

void CSelfDrawnButton::initStyleOption(QStyleOptionButton* option) const
{
    ButtonSegments::InitSegmentOption(this, option);
}

// Appends the widths of the segments up to count that are not measured yet; a segment without a
// text measures as an empty one.
void CSelfDrawnButton::MeasureSegments(int count)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kTextFontPixelSize);
    font.setBold(false);
    const QFontMetrics metrics(font);
    for (int i = m_widthList.size(); i < count; ++i)
        m_widthList.append(metrics.horizontalAdvance(m_textList.value(i)) + kTextPadding);
}

void CSelfDrawnButton::FixWidthToSegments(int count)
{
    qint64 width = qint64(kSegmentSpacing) * count;
    for (int i = 0; i < count && i < m_widthList.size(); ++i)
        width += m_widthList.at(i);
    setFixedWidth(BoundedExtent(width));
}

// Only segments with a stored width are painted and hit: SetButtonCount() may show more.
int CSelfDrawnButton::PaintedSegmentCount() const
{
    return qMin(m_nShowCount, m_widthList.size());
}

QRect CSelfDrawnButton::SegmentRect(int index) const
{
    int x = kSegmentSpacing * index;
    for (int i = 0; i < index; ++i)
        x += m_widthList.at(i);
    return QRect(x, 0, m_widthList.at(index), height());
}

} // namespace TalvoGUIToolkit
