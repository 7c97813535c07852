#ifndef TALVOGUITOOLKIT_CHARTS_GRIDLAYOUT_P_H
#define TALVOGUITOOLKIT_CHARTS_GRIDLAYOUT_P_H

#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

// The grid of the legend strip: widgets go left to right into one row, 6 px apart, with no margins.
class CGridLayout : public QGridLayout
{
public:
    explicit CGridLayout(QWidget* parent);
    ~CGridLayout() override;

    // Into the row in use, at the next column.
    void AddWidget(QWidget* widget);

private:
    // Nothing changes the row: every widget lands in row 0.
    int m_iRow = 0;
    int m_iColumn = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_GRIDLAYOUT_P_H
