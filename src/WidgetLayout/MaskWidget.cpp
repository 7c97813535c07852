/*
 * Paints pictures half-transparently on a grid of units, then lets the label draw its own content
 * over them. Targets are worked out from the widget's current size on each paint, so stored items
 * stay valid after a resize.
 */
#include "WidgetLayout/MaskWidget.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

constexpr qreal kMaskOpacity = 0.8;
// The units lie inside this margin, which the host's border image of the label draws.
constexpr int kMaskMargin = 30;
constexpr int kUnitGap = 2;

} // namespace

CMaskWidget::CMaskWidget(QWidget* parent)
    : QLabel(parent)
{
}

CMaskWidget::~CMaskWidget() = default;

void CMaskWidget::ClearMaskItems()
{
    m_nRowCount = 0;
    m_nColumnCount = 0;
    m_listMaskItems.clear();
    QLabel::clear();
}

void CMaskWidget::AddMaskItem(int row, int column, int rowSpan, int columnSpan, const QPixmap& pixmap)
{
    m_listMaskItems.append(MaskItem { row, column, rowSpan, columnSpan, pixmap });
}

void CMaskWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel::paintEvent runs, since two painters
        // must not be active on one widget at once.
        QPainter painter(this);
        painter.setOpacity(kMaskOpacity);
        if (m_nRowCount > 0 && m_nColumnCount > 0) {
            // Whole pixels: a width of 460 with 4 columns gives (460 - 60) / 4 = 100, so column 1
            // starts at 30 + 102 = 132.
            const int unitWidth = (width() - 2 * kMaskMargin) / m_nColumnCount;
            const int unitHeight = (height() - 2 * kMaskMargin) / m_nRowCount;
            for (const MaskItem& item : std::as_const(m_listMaskItems)) {
                const QRect target(kMaskMargin + item.column * (unitWidth + kUnitGap),
                                   kMaskMargin + item.row * (unitHeight + kUnitGap),
                                   item.columnSpan * unitWidth, item.rowSpan * unitHeight);
                painter.drawPixmap(target, item.pixmap);
            }
        }
    }
    QLabel::paintEvent(event);
}

} // namespace TalvoGUIToolkit
