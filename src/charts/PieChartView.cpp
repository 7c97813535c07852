/*
 * Draws chosen cells of an item model as pie slices with a legend and answers Qt's hit tests and
 * selection queries for them. ReDrawChart stores the indexes, their names and the total of the
 * positive values; painting, indexAt and itemRegion then walk ForEachSlice, so they agree on the
 * angles. Cell values are read from the model at each walk, while the total and the names stay as
 * ReDrawChart found them. updateGeometries derives the pie size from the widget's height, and the
 * hidden scroll bars hold the offsets between viewport and content coordinates.
 */
#include "charts/PieChartView.h"

#include "controls/Menu.h"

#include <QtCore/QPointer>
#include <QtCore/QtMath>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace TalvoGUIToolkit {

namespace {

constexpr int kColorRole = Qt::UserRole + 1;
// Slices up to this angle get their labels beside a leader line instead of inside.
constexpr double kSmallSliceAngle = 18;
// A leader runs 10 px sideways and 10 px up or down from the rim to its elbow, then level to 15 px
// from the rim point, where the label begins or ends.
constexpr int kLeaderStep = 10;
constexpr int kLeaderTextGap = 15;
constexpr int kLegendGap = 100;
constexpr int kLegendSwatchTop = 20;
constexpr int kLegendBaseline = 33;
constexpr int kLegendRowHeight = 30;
constexpr int kLegendSwatchSize = 20;
constexpr int kLegendTextOffset = 30;
constexpr int kLegendValueOffset = 220;
constexpr int kShowValueAction = 0;
constexpr int kShowPercentAction = 1;

QString ValueText(double value)
{
    return QString::number(value, 'g', 32);
}

// Two significant digits; a text with an exponent (a full pie gives "1e+02") without decimals.
QString PercentText(double angle)
{
    // An angle of 30 gives 8.33 and so "8.3%". The exponent case also catches tiny shares: 0.00002
    // percent prints as "2e-05" first and ends as "0%".
    const double percent = angle * 100 / 360;
    QString text = QString::number(percent, 'g', 2);
    if (text.contains(QLatin1Char('e')))
        text = QString::number(percent, 'f', 0);
    return text + QLatin1Char('%');
}

} // namespace

// A slice needs a positive value and a finite angle: a value that grew after ReDrawChart may not
// fit the total. Starts are kept within one turn.
template <typename Slice>
void CPieChartView::ForEachSlice(Slice slice) const
{
    double start = 0;
    for (const QPersistentModelIndex& entry : std::as_const(m_listIndexes)) {
        if (!IsCharted(entry))
            continue;
        const double value = Value(entry);
        // Written as a negation so that NaN is skipped too.
        if (!(value > 0))
            continue;
        // With a total of 40, the values 10 and 30 get 90 and 270 degrees, starting at 0 and 90. A
        // total of 0 makes the quotient infinite, which the next test rejects.
        const double angle = value * 360 / m_dTotalValue;
        if (!std::isfinite(angle))
            continue;
        if (!slice(QModelIndex(entry), value, start, angle))
            return;
        start = std::fmod(start + angle, 360.0);
    }
}

// m_iPieSize is computed from m_iMargin and m_iTotalSize, so the header must go on declaring those
// two before it. A height of 300 gives a pie of 280.
CPieChartView::CPieChartView(QWidget* parent)
    : QAbstractItemView(parent)
    , m_iTotalSize(rect().height())
    , m_iPieSize(m_iTotalSize - 2 * m_iMargin)
{
    // The bars are hidden but stay in use: their values are the scroll offsets that painting, hit
    // tests and scrollTo work with.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CPieChartView::~CPieChartView() = default;

void CPieChartView::ReDrawChart(QList<QModelIndex> indexes, bool byRow)
{
    // Cleared before the model test, so that a call without a model leaves an empty chart.
    ClearChart();
    if (model()) {
        for (const QModelIndex& index : std::as_const(indexes)) {
            const QPersistentModelIndex entry(index);
            m_listIndexes.append(entry);
            // An index of another model keeps its place with an empty name.
            if (!IsCharted(entry)) {
                // Names and indexes must stay parallel, because paintEvent looks up the name by
                // the entry's position.
                m_vecNames.append(QString());
                continue;
            }
            const double value = Value(index);
            // An infinite value would make the total infinite and shrink the other slices to
            // nothing.
            if (value > 0 && std::isfinite(value))
                m_dTotalValue += value;
            m_vecNames.append(byRow ? model()->headerData(index.row(), Qt::Vertical).toString()
                                    : model()->headerData(index.column(), Qt::Horizontal).toString());
        }
    }
    viewport()->update();
}

// The stored indexes belong to the old model or were invalidated by its reset, so they go together
// with their names and total.
void CPieChartView::reset()
{
    QAbstractItemView::reset();
    ClearChart();
    viewport()->update();
}

void CPieChartView::mousePressEvent(QMouseEvent* event)
{
    // The base class emits signals and changes the selection, and a slot may delete the view;
    // members may be touched afterwards only if the guard still holds.
    const QPointer<CPieChartView> guard(this);
    QAbstractItemView::mousePressEvent(event);
    if (!guard)
        return;
    m_ptOrigin = event->pos();
    // Created at the first press and reused; as a child of the viewport it is deleted with it.
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_pRubberBand->setGeometry(QRect(m_ptOrigin, QSize()));
    m_pRubberBand->show();
    // Must stay the last step: the menu runs its own event loop, during which the view may be
    // deleted.
    if (event->button() == Qt::RightButton)
        ExecContextMenu();
}

void CPieChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // As in mousePressEvent, the base call can run slots that delete the view.
    const QPointer<CPieChartView> guard(this);
    QAbstractItemView::mouseReleaseEvent(event);
    if (!guard)
        return;
    if (m_pRubberBand)
        m_pRubberBand->hide();
    viewport()->update();
}

void CPieChartView::mouseMoveEvent(QMouseEvent* event)
{
    // Normalized, because a drag up or left puts the pointer before the origin. The band is just
    // the visible frame; the selection itself comes from the base class through setSelection.
    if (m_pRubberBand)
        m_pRubberBand->setGeometry(QRect(m_ptOrigin, event->pos()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void CPieChartView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    if (!model() || m_listIndexes.isEmpty())
        return;

    painter.setPen(viewOptions().palette.color(QPalette::WindowText));
    // The shift holds for the pie alone. The legend is drawn after restore with the margin added
    // by hand, so it ignores the scroll offsets.
    painter.save();
    painter.translate(m_iMargin - horizontalOffset(), m_iMargin - verticalOffset());
    const QRectF pie(0, 0, m_iPieSize, m_iPieSize);
    painter.drawEllipse(pie);

    const QFontMetrics metrics = fontMetrics();
    // Labels inside a slice sit halfway between centre and rim: half the rim coordinate plus a
    // quarter of the size. For a pie of 280 with its rim point at x 280, that is 140 + 70 = 210,
    // midway between 140 and 280.
    const int quarter = m_iPieSize / 4;
    ForEachSlice([&](const QModelIndex& index, double value, double start, double angle) {
        painter.setBrush(QColor(model()->data(index, kColorRole).toString()));
        // drawPie would add a radius line to a full circle. The test is >= because a value that
        // grew after ReDrawChart can exceed a full turn; smaller angles go to Qt in sixteenths of
        // a degree, 90 as 1440.
        if (angle >= 360)
            painter.drawEllipse(pie);
        else
            painter.drawPie(pie, int(start * 16), int(angle * 16));
        if (!m_bShowValue && !m_bShowPercent)
            return true;

        float ox = 0;
        float oy = 0;
        getArcCenterXY(0, 0, m_iPieSize, m_iPieSize, start, start + angle, ox, oy);
        const int ax = int(ox);
        const int ay = int(oy);
        const QString valueText = ValueText(value);
        const QString percentText = PercentText(angle);
        const int valueWidth = metrics.horizontalAdvance(valueText);
        const int percentWidth = metrics.horizontalAdvance(percentText);
        // Angles run counterclockwise from three o'clock while y grows downwards. A middle of 45
        // sends the leader right and up, one of 200 left and down.
        const double middle = std::fmod(start + angle / 2, 360.0);
        const bool right = middle <= 90 || middle > 270;
        const int ex = right ? ax + kLeaderStep : ax - kLeaderStep;
        const int tx = right ? ax + kLeaderTextGap : ax - kLeaderTextGap;
        const int ey = middle <= 180 ? ay - kLeaderStep : ay + kLeaderStep;
        const bool small = angle <= kSmallSliceAngle;
        if (small) {
            painter.drawLine(ax, ay, ex, ey);
            painter.drawLine(ex, ey, tx, ey);
        }
        // Small slices: labels start (right side) or end (left side) at the elbow, both aligned
        // with the value label.
        const int besideX = right ? tx : tx - valueWidth;
        if (m_bShowValue) {
            if (small)
                painter.drawText(besideX, ey, valueText);
            else
                painter.drawText(int(ox * 0.5 + quarter - valueWidth / 2), int(oy * 0.5 + quarter), valueText);
        }
        if (m_bShowPercent) {
            // The percent label goes one line below the value label, or takes its place when
            // values are hidden.
            const int shift = m_bShowValue ? metrics.height() : 0;
            if (small)
                painter.drawText(besideX, ey + shift, percentText);
            else
                painter.drawText(int(ox * 0.5 + quarter - percentWidth / 2), int(oy * 0.5 + quarter + shift),
                                 percentText);
        }
        return true;
    });
    painter.restore();

    const int legendX = m_iMargin + m_iPieSize + kLegendGap;
    // Counts drawn rows apart from i, so that skipped entries leave no gap while i still finds the
    // right name.
    int row = 0;
    for (int i = 0; i < m_listIndexes.size(); ++i) {
        const QPersistentModelIndex& entry = m_listIndexes.at(i);
        if (!IsCharted(entry))
            continue;
        const double value = Value(entry);
        // Rejects negative values and NaN; a 0 passes and gets a row although it has no slice.
        if (!(value >= 0))
            continue;
        // With the margin of 10, the first swatch starts at y 30 and the second at 60, their text
        // baselines at 43 and 73.
        const int top = m_iMargin + kLegendSwatchTop + kLegendRowHeight * row;
        const int baseline = m_iMargin + kLegendBaseline + kLegendRowHeight * row;
        painter.setBrush(QColor(model()->data(entry, kColorRole).toString()));
        painter.drawRoundedRect(QRectF(legendX, top, kLegendSwatchSize, kLegendSwatchSize), 5, 5, Qt::RelativeSize);
        painter.drawText(legendX + kLegendTextOffset, baseline, m_vecNames.at(i) + QStringLiteral(" : "));
        painter.drawText(legendX + kLegendValueOffset, baseline, ValueText(value));
        ++row;
    }
}

void CPieChartView::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    updateGeometries();
}

void CPieChartView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

QRect CPieChartView::visualRect(const QModelIndex& index) const
{
    QRect rect = itemRect(index);
    if (rect.isValid())
        rect.translate(-horizontalOffset(), -verticalOffset());
    return rect;
}

void CPieChartView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    Q_UNUSED(hint)
    if (!model())
        return;
    // A charted index covers the viewport shifted by the offsets, so scrolling to it leads back to
    // the start: at an offset of 50 its left edge is -50 and the new value 50 - 50 = 0. An index
    // without a slice has a null rectangle, left 0 and right -1, which meets none of the four
    // conditions.
    const QRect area = viewport()->rect();
    const QRect rect = visualRect(index);
    if (rect.left() < area.left())
        horizontalScrollBar()->setValue(horizontalOffset() + rect.left() - area.left());
    else if (rect.right() > area.right())
        horizontalScrollBar()->setValue(horizontalOffset() +
                                        std::min(rect.right() - area.right(), rect.left() - area.left()));
    if (rect.top() < area.top())
        verticalScrollBar()->setValue(verticalOffset() + rect.top() - area.top());
    else if (rect.bottom() > area.bottom())
        verticalScrollBar()->setValue(verticalOffset() +
                                      std::min(rect.bottom() - area.bottom(), rect.top() - area.top()));
    update();
}

QModelIndex CPieChartView::indexAt(const QPoint& point) const
{
    if (!model() || m_listIndexes.isEmpty())
        return QModelIndex();
    // In doubles: a host may pass any point.
    const double wx = double(point.x()) + horizontalOffset();
    const double wy = double(point.y()) + verticalOffset();
    // Beyond this x lies the legend, which has no items.
    if (wx >= m_iTotalSize)
        return QModelIndex();
    const int centre = m_iTotalSize / 2;
    const double dx = wx - centre;
    // Flipped so that up is positive, as the slice angles run counterclockwise.
    const double dy = centre - wy;
    const double distance = std::pow(dx * dx + dy * dy, 0.5);
    // The exact centre belongs to no slice, and a distance of 0 would break the division below.
    if (distance == 0 || distance > m_iPieSize / 2)
        return QModelIndex();
    // acos covers just the upper half, 0 to 180, so points below the centre are mirrored: straight
    // down gives 90 and then 360 - 90 = 270.
    double angle = qRadiansToDegrees(std::acos(dx / distance));
    if (dy < 0)
        angle = 360 - angle;

    QModelIndex hit;
    ForEachSlice([&](const QModelIndex& index, double, double start, double span) {
        // The range is half open: a point on the border of two slices belongs to the one that
        // starts there.
        if (start <= angle && angle < start + span)
            hit = index;
        return !hit.isValid();
    });
    return hit;
}

bool CPieChartView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    Q_UNUSED(index)
    Q_UNUSED(trigger)
    Q_UNUSED(event)
    return false;
}

// The total is not taken anew here. With a total of 40, a 10 that becomes 20 is next painted with
// 180 degrees instead of 90, and the other slices keep their angles until ReDrawChart.
void CPieChartView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void CPieChartView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
}

// Once the rows are gone their persistent indexes turn invalid and IsCharted skips them. The total
// still counts them, so the later slices move up and the pie keeps a gap.
void CPieChartView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void CPieChartView::updateGeometries()
{
    m_iTotalSize = rect().height();
    m_iPieSize = m_iTotalSize - 2 * m_iMargin;
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The content counts as twice as wide as the widget is high, the pie's square plus as much for
    // the legend: a height of 300 in a viewport 400 wide gives a range of 0 to 200.
    horizontalScrollBar()->setRange(0, std::max(0, 2 * m_iTotalSize - viewport()->width()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, m_iTotalSize - viewport()->height()));
}

QModelIndex CPieChartView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers)
    if (!model())
        return QModelIndex();
    QModelIndex current = currentIndex();
    // Left and right step through rows like up and down and keep the column. The first and the
    // last row stop the movement; other cursor actions return the current index unchanged.
    const int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MoveLeft:
        current = model()->index(row > 0 ? row - 1 : 0, current.column(), rootIndex());
        break;
    case MoveDown:
    case MoveRight: {
        const int last = rows(current) - 1;
        current = model()->index(row < last ? row + 1 : last, current.column(), rootIndex());
        break;
    }
    default:
        break;
    }
    viewport()->update();
    return current;
}

int CPieChartView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int CPieChartView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool CPieChartView::isIndexHidden(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return false;
}

// Only charted cells of the root have a region: walking them finds what a walk of every cell of
// the root finds.
void CPieChartView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!model())
        return;
    // Shifted into content coordinates, in which itemRegion builds its regions.
    const QRect contentsRect = rect.translated(horizontalOffset(), verticalOffset()).normalized();
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = -1;
    int lastColumn = -1;
    for (const QPersistentModelIndex& entry : std::as_const(m_listIndexes)) {
        if (!IsRootCell(entry) || !itemRegion(entry).intersects(contentsRect))
            continue;
        // A lastRow of -1 means that no slice has been hit so far; the first hit sets all four
        // bounds.
        if (lastRow < 0) {
            firstRow = lastRow = entry.row();
            firstColumn = lastColumn = entry.column();
            continue;
        }
        firstRow = std::min(firstRow, entry.row());
        lastRow = std::max(lastRow, entry.row());
        firstColumn = std::min(firstColumn, entry.column());
        lastColumn = std::max(lastColumn, entry.column());
    }
    // A host's slot of the selection model may delete the view.
    const QPointer<CPieChartView> guard(this);
    // An empty selection is still passed on, so that a command with the Clear flag empties the old
    // one.
    if (lastRow < 0) {
        selectionModel()->select(QItemSelection(QModelIndex(), QModelIndex()), command);
    } else {
        // The whole bounding block is selected: slices of rows 1 and 4 also take in rows 2 and 3,
        // charted or not.
        selectionModel()->select(QItemSelection(model()->index(firstRow, firstColumn, rootIndex()),
                                                model()->index(lastRow, lastColumn, rootIndex())),
                                 command);
    }
    if (guard)
        update();
}

// Every index with a slice has the same rectangle, the viewport's: the union is complete at the
// first selected one.
QRegion CPieChartView::visualRegionForSelection(const QItemSelection& selection) const
{
    if (!model() || selection.isEmpty())
        return QRegion();
    for (const QPersistentModelIndex& entry : std::as_const(m_listIndexes)) {
        if (!IsRootCell(entry))
            continue;
        const QRect rect = visualRect(entry);
        // Entries without a positive value have a null rectangle and add nothing.
        if (rect.isNull())
            continue;
        // Each cell of a range counts as the root's cell at its row and column.
        const bool selected = std::any_of(selection.cbegin(), selection.cend(), [&](const QItemSelectionRange& range) {
            return range.top() <= entry.row() && entry.row() <= range.bottom() && range.left() <= entry.column() &&
                   entry.column() <= range.right();
        });
        if (selected)
            return QRegion(rect);
    }
    return QRegion();
}

void CPieChartView::SetShowValueAndPercent(bool showValue, bool showPercent)
{
    m_bShowValue = showValue;
    m_bShowPercent = showPercent;
    viewport()->update();
}

// One slice answers with the whole viewport, so a repaint of its rectangle covers pie and legend
// alike.
QRect CPieChartView::itemRect(const QModelIndex& index) const
{
    // An index of another model is never read through this one.
    if (!model() || index.model() != model() || !(Value(index) > 0))
        return QRect();
    const bool charted = std::any_of(m_listIndexes.cbegin(), m_listIndexes.cend(),
                                     [&](const QPersistentModelIndex& entry) { return entry == index; });
    return charted ? viewport()->rect() : QRect();
}

QRegion CPieChartView::itemRegion(const QModelIndex& index) const
{
    // Stays empty for an index without a slice. An index charted twice gets the region of its
    // first slice, where the walk stops.
    QRegion region;
    if (!model() || !index.isValid())
        return region;
    ForEachSlice([&](const QModelIndex& slice, double, double start, double angle) {
        if (slice != index)
            return true;
        const double centre = m_iTotalSize / 2;
        QPainterPath path(QPointF(centre, centre));
        path.arcTo(m_iMargin, m_iMargin, m_iMargin + m_iPieSize, m_iMargin + m_iPieSize, start, angle);
        path.closeSubpath();
        region = QRegion(path.toFillPolygon(QTransform()).toPolygon(), Qt::OddEvenFill);
        return false;
    });
    return region;
}

int CPieChartView::rows(const QModelIndex& index) const
{
    return model() ? model()->rowCount(index.parent()) : 0;
}

void CPieChartView::getArcCenterXY(float x, float y, float w, float h, double startAngle, double endAngle,
                                   float& outX, float& outY) const
{
    // Folded into its quadrant, so that the axes come out exact.
    const double middle = std::fmod((startAngle + endAngle) / 2, 360.0);
    // The cosine and sine of the rest, swapped and signed per quadrant, give those of the full
    // angle. From 90 to 180 the middle is 135: quadrant 1, rest 45, so in a square of 280 the
    // point is near (41, 41). A middle of 90 has rest 0 and lands exactly at (140, 0).
    const int quadrant = std::min(3, int(middle / 90));
    const double rest = (middle - 90 * quadrant) * M_PI / 180;
    const double cosRest = std::cos(rest);
    const double sinRest = std::sin(rest);
    const double cosines[] = {cosRest, -sinRest, -cosRest, sinRest};
    const double sines[] = {sinRest, cosRest, -sinRest, -cosRest};
    const double radius = w / 2;
    outX = float(x + w / 2 + radius * cosines[quadrant]);
    outY = float(y + h / 2 - radius * sines[quadrant]);
}

bool CPieChartView::IsCharted(const QPersistentModelIndex& index) const
{
    // A persistent index turns invalid when its row is removed; the model comparison keeps foreign
    // indexes away from this model's data().
    return index.isValid() && model() && index.model() == model();
}

bool CPieChartView::IsRootCell(const QPersistentModelIndex& index) const
{
    // setSelection rebuilds its corners from row and column under the root, so a cell with another
    // parent must not pass.
    return IsCharted(index) && index.parent() == rootIndex() &&
           model()->hasIndex(index.row(), index.column(), rootIndex());
}

double CPieChartView::Value(const QModelIndex& index) const
{
    // Text that is no number reads as 0: a legend row but no slice. Callers make sure first that
    // there is a model and that the index belongs to it.
    return model()->data(index, Qt::DisplayRole).toDouble();
}

void CPieChartView::ExecContextMenu()
{
    const QPointer<CPieChartView> guard(this);
    const QPointer<CMenu> menu = new CMenu(this);
    menu->addAction(m_bShowValue ? tr("Hide Value") : tr("Show Value"))->setData(kShowValueAction);
    menu->addAction(m_bShowPercent ? tr("Hide Percent") : tr("Show Percent"))->setData(kShowPercentAction);
    QAction* chosen = menu->exec(QCursor::pos());
    // A host may delete the view while the menu runs.
    if (!guard)
        return;
    // Read before the menu is deleted, as the chosen action may go with it. A dismissed menu gives
    // -1, which matches neither action.
    const int choice = chosen ? chosen->data().toInt() : -1;
    delete menu.data();
    if (choice == kShowValueAction)
        SetShowValueAndPercent(!m_bShowValue, m_bShowPercent);
    else if (choice == kShowPercentAction)
        SetShowValueAndPercent(m_bShowValue, !m_bShowPercent);
}

void CPieChartView::ClearChart()
{
    // The three are cleared together, since the names are looked up by entry position and the
    // angles depend on the total.
    m_listIndexes.clear();
    m_vecNames.clear();
    m_dTotalValue = 0;
}

} // namespace TalvoGUIToolkit
