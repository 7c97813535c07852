/*
 * Paints the gradient over the whole strip, then covers the part beyond the value; both setters
 * store their data and schedule a repaint.
 */
#include "controls/ProgressFrame.h"

#include "controls/GradientParam_p.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

constexpr int kFrameWidth = 224;
constexpr int kFrameHeight = 20;

} // namespace

CProgressFrame::CProgressFrame(QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(kFrameWidth, kFrameHeight);
}

CProgressFrame::~CProgressFrame() = default;

void CProgressFrame::SetValue(int value)
{
    m_nValue = value;
    update();
}

void CProgressFrame::SetGradientParams(const QVector<GradientParam>& params)
{
    ResetGradientStops(m_mapGradient, params);
    update();
}

// The cover's start and width are both rounded down, hence the extra pixel: at 33 it starts at 73
// and is 150 + 1 wide, which ends exactly at 224. Without it the last column would stay uncovered.
void CProgressFrame::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    PaintGradientRect(painter, rect(), QPointF(0, 0), QPointF(w, h), m_mapGradient);
    // At 0 the whole gradient stays visible.
    if (m_nValue >= 1)
        painter.fillRect(QRect(m_nValue * w / 100, 0, (100 - m_nValue) * w / 100 + 1, h), m_colorBackGround);
}

} // namespace TalvoGUIToolkit
