#ifndef TALVOGUITOOLKIT_CHARTS_PIECHARTVIEW_H
#define TALVOGUITOOLKIT_CHARTS_PIECHARTVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>
#include <QtWidgets/QAbstractItemView>

class QRubberBand;

namespace TalvoGUIToolkit {

// Values of a host's model as a pie with a legend right of it. The host sets a model and hands
// the view the indexes to chart (ReDrawChart): each one's Qt::DisplayRole is its value, its role
// Qt::UserRole + 1 a colour name, and the rows' or the columns' header its legend name. Only
// positive values get a slice; values of 0 or more get a legend row. Selection, current index,
// arrow keys and rubber-band selection go through Qt's view machinery; a right click offers value
// and percent labels on the slices; a value label prints 32 significant digits (0.1 shows its
// binary expansion), a percent label 2. Model changes reach the chart at the next ReDrawChart, except
// that indexes whose rows went away are skipped and a new model or a model reset clears the chart.
class TALVOGUITOOLKIT_EXPORT CPieChartView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit CPieChartView(QWidget* parent = nullptr);
    ~CPieChartView() override;

    // Charts the indexes in order; byRow takes the legend names from the vertical header (the
    // indexes' rows), else from the horizontal one (their columns). Without a model the chart is
    // empty; indexes of another model are kept but never charted.
    void ReDrawChart(QList<QModelIndex> indexes, bool byRow);

    // A new model or a model reset also clears the chart.
    void reset() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

public:
    // The whole viewport, moved by the scroll values, for an index that has a slice; else null.
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The slice under the point; the legend area right of the pie square has no items.
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

protected Q_SLOTS:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

protected:
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    // Selects the block spanned by the slices the rectangle meets.
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    void SetShowValueAndPercent(bool showValue, bool showPercent);
    QRect itemRect(const QModelIndex& index) const;
    QRegion itemRegion(const QModelIndex& index) const;
    int rows(const QModelIndex& index) const;
    void getArcCenterXY(float x, float y, float w, float h, double startAngle, double endAngle, float& outX,
                        float& outY) const;

    // Whether a charted entry still stands for a cell of the view's model.
    bool IsCharted(const QPersistentModelIndex& index) const;
    // A charted cell of the root, the only cells that have a slice region.
    bool IsRootCell(const QPersistentModelIndex& index) const;
    double Value(const QModelIndex& index) const;
    // Calls slice(index, value, start, angle) for each charted entry with a slice, in order, until
    // it returns false.
    template <typename Slice>
    void ForEachSlice(Slice slice) const;
    void ExecContextMenu();
    void ClearChart();

    int m_iMargin = 10;
    int m_iTotalSize;
    int m_iPieSize;
    double m_dTotalValue = 0;
    QPoint m_ptOrigin;
    QRubberBand* m_pRubberBand = nullptr;
    // Persistent, so that the rows a model removes are skipped instead of read.
    QList<QPersistentModelIndex> m_listIndexes;
    bool m_bShowValue = false;
    bool m_bShowPercent = false;
    QVector<QString> m_vecNames;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_PIECHARTVIEW_H
