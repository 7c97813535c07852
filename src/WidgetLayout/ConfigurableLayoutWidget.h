#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_CONFIGURABLELAYOUTWIDGET_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_CONFIGURABLELAYOUTWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/SplitTypeData.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

class CLayoutConfigTable;
class CLayoutElementConfig;

// One rectangle of the editor's grid: a unit cell or a merged block of several.
struct TALVOGUITOOLKIT_EXPORT RectData
{
    // Its place on the widget.
    QRect rect;
    // More than one unit cell.
    bool merged = false;
    // Top-left unit cell and extent in unit cells.
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;

    // All six fields equal.
    bool operator==(const RectData& other) const;
};

// A layout of the editor's file, as GetLayoutConfigs lists it.
struct TALVOGUITOOLKIT_EXPORT LayoutConfigStruct
{
    QString name;
    int type = 0;
};

// A self-drawn editor of one layout of a layout file. The layout is shown as rows x columns unit
// cells; pressing on one cell and releasing on another merges the range between them into one
// block, MoveBack undoes the merges one at a time, SetParam changes the grid size and Save writes
// the grid back into the layout in the file.
class TALVOGUITOOLKIT_EXPORT CConfigurableLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CConfigurableLayoutWidget(QWidget* parent = nullptr);
    ~CConfigurableLayoutWidget() override;

    // False for an empty path (the previous file is kept); else keeps the path and reads the file.
    bool Init(const QString& file);
    // Appends the name and split type of every layout of the file in ascending split-type order;
    // `out` is not cleared.
    void GetLayoutConfigs(QVector<LayoutConfigStruct>& out);
    // Re-reads the file and shows its layout of `type`; nothing when there is none.
    void LoadLayoutElementConfig(const struSplitTypeData::SplitType& type);
    // Resizes the grid to 1 to 8 rows and columns, adding unit cells for new places and cutting
    // what lies beyond the new size; other counts are ignored. Forgets the merge history.
    void SetParam(int rows, int columns);
    // Undoes the last merge.
    void MoveBack();
    // Writes the grid into the shown layout of the file. True, and SignalStateChanged(false), only
    // when the file was written.
    bool Save();

Q_SIGNALS:
    // True after a merge by the user; false when a layout is loaded, SetParam resizes the grid,
    // a save succeeds, or MoveBack undoes back to the merges of the loaded or saved grid.
    void SignalStateChanged(bool changed);
    // The row and column counts of a loaded layout, each minus one.
    void SignalSelectIndex(int rowIndex, int columnIndex);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool LoadConfig();
    bool SaveConfig();
    // Merges the unit cells between the press point and the current point.
    void ProcessDrawLogic();
    // The first merged block that contains the point, or a null rectangle.
    QRect ConfigedRectContainPoint(const QPoint& point);
    // The unit cell under the point as if no block were there, or an empty record.
    RectData OrgRectContainPoint(const QPoint& point);
    // Splits the first rectangle equal to `data` into its unit cells.
    bool RemoveElement(const RectData& data);
    bool FindRectData(const RectData& data);
    // Cell size for that grid size from the widget's size now.
    void UpdateCellSize(int rows, int columns);
    // Stores the grid size, repaints, forgets the merge history and reports the saved state.
    void ResetMergeState(int rows, int columns);

    int m_nRows = 0;
    int m_nColumns = 0;
    QVector<RectData> m_vecRectData;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    bool m_bPressed = false;
    QRect m_rectSelection;
    QRect m_rectHover;
    QVector<RectData> m_vecMergeHistory;
    CLayoutConfigTable* m_pLayoutConfigTable = nullptr;
    CLayoutElementConfig* m_pCurrentConfig = nullptr;
    int m_nSavedMergeCount = 0;
    QString m_strFile;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_CONFIGURABLELAYOUTWIDGET_H
