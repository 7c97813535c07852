#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_WIDGETLAYOUTMGR_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_WIDGETLAYOUTMGR_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/SplitTypeData.h"
#include "WidgetLayout/ViewWindowType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class QGridLayout;
class QWidget;

namespace TalvoGUIToolkit {

class CLayoutConfigTable;
class CLayoutElementConfig;

// Arranges ordinary widgets in a container after the layouts of its layout files: each layout is
// a QGridLayout of the widgets at the layout's positions, with row and column stretches and
// optional empty stretching places. A layout switch deletes the container's layout and installs a
// new grid at once; the manager owns neither the widgets nor the container.
class TALVOGUITOOLKIT_EXPORT CWidgetLayoutMgr : public QObject
{
    Q_OBJECT

public:
    using SplitType = struSplitTypeData::SplitType;
    using WindowType = struViewWindowType::WindowType;

    // Neighbours of a widget in the current layout (GetWidget).
    enum Direction : int {
        DIRECTION_PREVIOUS = 0,
        DIRECTION_UP = 1,
        DIRECTION_NEXT = 2,
        DIRECTION_DOWN = 3
    };
    Q_ENUM(Direction)

    static constexpr int MAX_WND_NUM = 64;

    explicit CWidgetLayoutMgr(QObject* parent = nullptr);
    ~CWidgetLayoutMgr() override;

    bool Init(const QString& file, QWidget* container, QList<QWidget*> widgets, SplitType type);
    // Reads the layout files in order (a later layout of a split type replaces an earlier one),
    // then shows `type`. False without a container or when a file cannot be read; the manager is
    // then empty and has no container.
    bool Init(const QStringList& files, QWidget* container, QList<QWidget*> widgets, SplitType type);
    // The widgets take the positions 0, 1, 2 ... in list order; then `type` is shown.
    bool ResetWidgets(QList<QWidget*> widgets, SplitType type);
    // The widget takes the next position; it is laid out at the next layout switch. A null widget
    // is ignored.
    void AddWidget(QWidget* widget);

    // Shows `type`. A non-empty `xml` first replaces the table's layout of `type`; for a custom
    // type (201 to 205) it is also kept as the layout string. Nothing is rebuilt when `type` is
    // already shown normally (and, for a custom type, `xml` is the layout string). A failed switch
    // leaves the split type, the layout string and the display as they were.
    bool ReDisplay(SplitType type, const QString& xml);
    // 1 to 64 windows: shows the split type the by-count tables give for the view kind (the map
    // cell being one of the windows in map view). Other counts do nothing.
    void SetLayoutByWndCount(int count);
    SplitType GetSplitType() const;
    // The XML of the custom layout shown, empty for the other split types.
    QString GetXml() const;

    void GetSupportSplit(QVector<SplitType>& out, WindowType type) const;
    // `type` 1 or 2 chooses the video table, 3 the map table (for count + 1 windows); the tables
    // use the manager's own view kind and the group of its current split type.
    SplitType GetLayoutByWndCount(int count, WindowType type) const;
    // The layout of `count` windows when a view changes from one kind to another.
    SplitType GetLayoutByWndCount(int count, WindowType from, WindowType to) const;

    // Among the split types of all layouts held, the one with the smallest window count in
    // [min, max].
    SplitType GetSuitableLayoutType(int min, int max) const;
    // The first type of `types` with the smallest window count in [min, max]; 0 when none fits.
    SplitType GetSuitableLayoutType(int min, int max, QVector<SplitType> types) const;
    // The window count of the layout held for `type`, 0 when none.
    int GetWndCountByType(SplitType type) const;
    // The unit cells the layout held for `type` covers, 0 when none.
    int GetVirtualWndCountByType(SplitType type) const;
    // Reads one layout string into `config`; false when it is not one valid ElementConfig.
    bool GetSingleLayoutElementByXml(CLayoutElementConfig& config, const QString& xml) const;

    // The widget at a position, or null.
    QWidget* GetWidget(int position) const;
    // The position of the widget, or -1.
    int IndexOf(QWidget* widget) const;
    // The neighbour of `widget` in the current layout: the previous or next position (wrapping
    // round), or the first cell (in position order) that meets its top or bottom edge over its
    // left column (the widget itself when there is none). Null when `widget` has no cell in it.
    QWidget* GetWidget(QWidget* widget, Direction direction) const;
    // Every non-null widget in position order.
    void GetAllWidgets(QList<QWidget*>& out);
    // The non-null widgets of the positions the current layout shows, in position order; the first
    // position is looked at even for a layout of no windows. Warns without a current layout.
    void GetLayoutVisibleWidgets(QList<QWidget*>& out);
    // As many widgets of the insertion order as the current layout shows. Warns without a current
    // layout.
    void GetLayoutWidgets(QList<QWidget*>& out);
    // The spans of the cell of `widget` in the current layout; -1 when it has none.
    void GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan);
    // The spans of the cell at `position` in the layout of `type`; -1 when there is none.
    void GetWidgetSpanByIndex(SplitType type, int position, int& rowSpan, int& columnSpan);
    // Swaps the widgets at two positions and relays out; false when one is not a position.
    bool SwitchDisplay(int a, int b);
    // Swaps the positions of two widgets, taking position 0 for a widget without one.
    bool SwitchDisplay(QWidget* a, QWidget* b);
    // Puts every widget back at the position of its insertion order.
    void ResetSwitch();
    // Inserts `widget` at `position` (appends it when that is not a position) and shows `type`
    // when `useType` is true, the current split type otherwise; the result is that switch's.
    bool InsertWidgetAt(int position, QWidget* widget, bool useType, SplitType type);
    // Stops managing the widget at `position` (it is neither hidden nor deleted), moves the later
    // widgets down one position and shows `type` or the current split type as above.
    bool RemoveWidgetAt(int position, bool useType, SplitType type);

    // Shows a managed widget alone in the container; nothing while one window is shown.
    void ShowMaximized(QWidget* widget);
    void ShowMaximized(int position);
    // Rebuilds the current layout after ShowMaximized; nothing while one window is shown.
    void ShowNormal();
    // True when the manager is maximised and `widget` is visible.
    bool Maximized(QWidget* widget) const;

    // A number stored for the host; the manager does not read it.
    void SetMaxWndNum(int count);
    int GetMaxWndNum();
    // The view kind served, which the by-count tables use.
    void SetSpliteWindowType(WindowType type);
    WindowType GetSpliteWindowType();

Q_SIGNALS:
    // After every successful layout switch, also the one ShowNormal makes; `xml` is the layout
    // string.
    void SignalWidgetLayoutChanged(int splitType, const QString& xml);
    // True after ShowMaximized, false after ShowNormal.
    void SignalShowMaximized(bool maximized);
    // Declared for the host; the manager does not emit it.
    void SignalShowNormal();

private:
    bool Load(const QString& file);
    bool SetXml(const SplitType& type, const QString& xml);
    bool ReLayout(SplitType type);
    void SetHideByWndCount(int count);
    void SetHideExWidget(QWidget* widget);
    bool CheckWidgetValid(QWidget* widget) const;
    void Clear();
    bool IsCustomSplitType(const SplitType& type) const;
    // Replaces the container's layout by an empty grid without margins or spacing.
    QGridLayout* InstallGrid();
    // Forgets a managed widget when the host deletes it; the positions after it move up.
    void WatchWidget(QWidget* widget);
    void OnWidgetDestroyed(QObject* widget);

    QMap<int, QWidget*> m_mapWidgets;
    QList<QWidget*> m_listWidgets;
    int m_nSplitType = 0;
    QPointer<QWidget> m_pContainer;
    CLayoutConfigTable* m_pLayoutTable = nullptr;
    bool m_bMaximized = false;
    QString m_strXml;
    int m_nMaxWndNum = MAX_WND_NUM;
    int m_nWindowType = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_WIDGETLAYOUTMGR_H
