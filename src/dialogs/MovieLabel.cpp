/*
 * Paints the label as QLabel does, movie frame included, then draws the stored caption on top
 * through the widget's style.
 */
#include "dialogs/MovieLabel.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

namespace TalvoGUIToolkit {

CMovieLabel::CMovieLabel(QWidget* parent)
    : QLabel(parent)
{
}

CMovieLabel::~CMovieLabel() = default;

void CMovieLabel::SetMovieText(const QString& text)
{
    m_strMovieText = text;
}

void CMovieLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!style() || m_strMovieText.isEmpty())
        return;
    const int m = margin();
    const QRect rect = contentsRect().adjusted(m, m, -m, -m);
    // The direction comes from the caption, not the widget: with AlignLeft and no AlignAbsolute, a
    // right-to-left caption lands at the right edge, and the flag below forces the same direction
    // on its layout.
    const Qt::LayoutDirection direction = m_strMovieText.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment()))
        | (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawItemText(&painter, rect, flags, option.palette, isEnabled(), m_strMovieText, foregroundRole());
}

} // namespace TalvoGUIToolkit
