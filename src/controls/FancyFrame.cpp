/*
 * Stores the settings of a level meter and paints it from them. SetValue, SetGradientParams and
 * SetItemPicHeight ask for a repaint, while the colour setters only store, so a new colour shows
 * with the next paint.
 */
#include "controls/FancyFrame.h"

#include "controls/GradientParam_p.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

constexpr int kRowHeight = 2;

} // namespace

CFancyFrame::CFancyFrame(QWidget* parent)
    : CFrame(parent)
{
}

CFancyFrame::~CFancyFrame() = default;

void CFancyFrame::SetValue(int value)
{
    m_nValue = value;
    update();
}

void CFancyFrame::SetGradientParams(QVector<GradientParam>& params)
{
    ResetGradientStops(m_mapGradient, params);
    update();
}

void CFancyFrame::SetRowCount(int count)
{
    m_nRowCount = count;
}

void CFancyFrame::SetItemPicHeight(int height)
{
    m_nItemPicHeight = height;
    update();
}

void CFancyFrame::SetFixedHeight(int height)
{
    setFixedHeight(height);
}

void CFancyFrame::SetFixedWidth(int width)
{
    setFixedWidth(width);
}

QColor CFancyFrame::BackGroundColor() const
{
    return m_colorBackGround;
}

void CFancyFrame::SetBackGroundColor(const QColor& color)
{
    m_colorBackGround = color;
}

QColor CFancyFrame::DrawBrushColor() const
{
    return m_colorDrawBrush;
}

void CFancyFrame::SetDrawBrushColor(const QColor& color)
{
    m_colorDrawBrush = color;
}

// The gradient goes down first and the rows then cover what is not lit. At height 100 and level 50
// the offset is 50: row 24 starts at 48 and keeps the gradient, row 25 is a gap, row 26 starts at
// 52 and gets the brush colour. Row 0 lies at y = 98, the bottom.
void CFancyFrame::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const int rows = h / kRowHeight;
    // The level is not bounded: 64 bits keep a huge one from overflowing.
    const qint64 levelOffset = qint64(m_nValue) * h / 100;
    QPainter painter(this);
    PaintGradientRect(painter, rect(), QPointF(0, 0), QPointF(0, h), m_mapGradient);
    for (int i = 0; i < rows; ++i) {
        const QRect row(0, (rows - i) * kRowHeight - kRowHeight, w, kRowHeight);
        if (i % 2 == 1)
            painter.fillRect(row, m_colorBackGround);
        else if (qint64(kRowHeight) * i >= levelOffset)
            painter.fillRect(row, m_colorDrawBrush);
    }
}

} // namespace TalvoGUIToolkit
