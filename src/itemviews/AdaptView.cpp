#include "itemviews/AdaptView.h"

#include "itemviews/AdaptHeaderView.h"
#include "itemviews/ColumnFitting_p.h"

#include <QtCore/QPointer>
#include <QtGui/QResizeEvent>

namespace TalvoGUIToolkit {

CAdaptView::CAdaptView(QWidget* parent)
    : CAdaptTreeView(parent)
{
}

CAdaptView::~CAdaptView() = default;

void CAdaptView::SetSectionMaxSize(int column, int size)
{
    header()->setMaximumSectionSize(column, size);
}

void CAdaptView::SetSectionMinSize(int column, int size)
{
    header()->setMinimumSectionSize(column, size);
}

void CAdaptView::SetSectionFixed(int column)
{
    // Realigns the header with the horizontal scroll bar.
    scrollContentsBy(1, 1);
    // The header does not check the section.
    if (column < 0 || column >= header()->count())
        return;
    header()->setSectionResizeMode(column, QHeaderView::Fixed);
}

void CAdaptView::resizeEvent(QResizeEvent* event)
{
    CAdaptHeaderView* head = header();
    // A header set through QTreeView is no adapted one and has no limits.
    if (model() && head) {
        const int count = qMin(model()->columnCount(rootIndex()), head->count());
        QVector<FittedColumn> columns;
        columns.reserve(count);
        for (int c = 0; c < count; ++c) {
            columns << FittedColumn{head->sectionSize(c), head->sectionResizeMode(c) == QHeaderView::Fixed,
                                    head->minimumSectionSize(c), head->maximumSectionSize(c)};
        }
        const QVector<int> widths = FitColumns(columns, event->size().width());
        // The header's sectionResized may reach a slot that deletes the view.
        const QPointer<CAdaptView> guard(this);
        for (int c = 0; c < count && guard; ++c) {
            if (!columns.at(c).fixed)
                head->resizeSection(c, widths.at(c));
        }
        if (!guard)
            return;
    }
    QAbstractItemView::resizeEvent(event);
}

} // namespace TalvoGUIToolkit
