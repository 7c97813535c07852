#ifndef TALVOGUITOOLKIT_CALENDAR_NEWTABLEWIDGET_H
#define TALVOGUITOOLKIT_CALENDAR_NEWTABLEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QTableWidget>

namespace TalvoGUIToolkit {

// The library's table widget, with the row-height and column-width setters at hand.
class TALVOGUITOOLKIT_EXPORT CNewTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit CNewTableWidget(QWidget* parent = nullptr);
    ~CNewTableWidget() override;

    void setRowHeight(int row, int height);
    void setColumnWidth(int column, int width);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_NEWTABLEWIDGET_H
