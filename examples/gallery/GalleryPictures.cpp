/*
 * Draws small pictures from vector shapes; the dot is just a path passed to the general fill.
 */
#include "GalleryPages.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

QPixmap FilledShapePixmap(int side, const QColor& colour, const QPainterPath& shape)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, colour);
    return pixmap;
}

QPixmap DotPixmap(int side, const QColor& colour)
{
    // A 12-pixel dot in the middle of the square.
    QPainterPath dot;
    // For side 16 the offset is 2; dividing by 2.0 keeps the half pixel of odd sides, 2.5 for 17.
    dot.addEllipse(QRectF((side - 12) / 2.0, (side - 12) / 2.0, 12, 12));
    return FilledShapePixmap(side, colour, dot);
}
