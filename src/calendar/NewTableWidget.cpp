/*
 * Passes both size setters on to QTableView, which resizes the section in the matching header;
 * nothing is stored here.
 */
#include "calendar/NewTableWidget.h"

namespace TalvoGUIToolkit {

CNewTableWidget::CNewTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
}

CNewTableWidget::~CNewTableWidget() = default;

void CNewTableWidget::setRowHeight(int row, int height)
{
    QTableView::setRowHeight(row, height);
}

void CNewTableWidget::setColumnWidth(int column, int width)
{
    QTableView::setColumnWidth(column, width);
}

} // namespace TalvoGUIToolkit
