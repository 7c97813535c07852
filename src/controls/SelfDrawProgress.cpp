#include "controls/SelfDrawProgress.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

CSelfDrawProgress::CSelfDrawProgress(QWidget* parent)
    : QWidget(parent)
{
}

CSelfDrawProgress::~CSelfDrawProgress() = default;

void CSelfDrawProgress::SetProgressColor(const ProgressColor& color)
{
    m_progressColor = color;
}

void CSelfDrawProgress::SetCurrentValue(const int& value)
{
    m_nCurrentValue = value;
    update();
}

void CSelfDrawProgress::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(m_progressColor.colorBorder);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The value is unbounded: compute in 64 bits and keep the width on the strip, which is what
    // clipping would show anyway.
    const qint64 filled = qBound<qint64>(0, qint64(m_nCurrentValue) * w / 100, w);
    painter.fillRect(QRect(0, 0, int(filled), h), m_progressColor.colorProgress);
}

} // namespace TalvoGUIToolkit
