#ifndef TALVOGUITOOLKIT_TIMELINE_PLAYWNDTOOLBAR_H
#define TALVOGUITOOLKIT_TIMELINE_PLAYWNDTOOLBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

#include <functional>
#include <memory>

namespace TalvoGUIToolkit {

namespace Ui {
class CPlayWndToolBarUi;
}

class CToolButton;

// The one-row tool bar of a video play window. The host hands it its buttons in three groups:
// group 0 at the start of the row (only its buttons marked "_directly_show_" with a visible default
// action), group 1 after the row's stretch, group 2 at the very end. Within a group, buttons stand by
// falling "_layout_priority_", priority groups separated by 1-pixel lines. When the row is too
// narrow, what does not fit goes into an overflow window opened by the "More" button: group 1 to
// its top row, group 0 to its bottom row. The row is laid out again whenever the width changes; a
// host layout may narrow the bar down to the width of "More".
// The host may delete a button; deleted ones are skipped. Once laid out, a button is a child of
// the tool bar or of its overflow window and is deleted with the tool bar.
//
// IsSoundOpend asks the host's own volume button, a descendant CToolButton named "ptr_volumn_btn_"
// with the property "is_sound_opend"; the library's CVolumeButton is neither, so it is not seen.
class TALVOGUITOOLKIT_EXPORT CPlayWndToolBar : public QFrame
{
    Q_OBJECT

public:
    enum Side : int {
        StartSide = 0,  // the start of the row; overflow to the bottom row
        MiddleSide = 1, // after the stretch; overflow to the top row
        EndSide = 2,    // always at the end of the row
    };
    Q_ENUM(Side)
    // The kind of play window; only stored.
    enum WndType : int {
        PreviewWnd = 0,
        PlaybackWnd = 1,
    };
    Q_ENUM(WndType)

    explicit CPlayWndToolBar(QWidget* parent = nullptr, WndType type = PreviewWnd);
    ~CPlayWndToolBar() override;

    // Replace the groups' buttons. The row is laid out only when the width changes: buttons given to
    // a bar already shown appear at its next change of width.
    void AddWidgets(QList<QWidget*>& start, QList<QWidget*>& middle, QList<QWidget*>& end);
    void AddWidgets(Side side, QList<QWidget*>& widgets);
    // Puts one button at the front of group 0, or at the end of group 1 or 2; null is ignored.
    void AddExtraWidgets(Side side, QWidget* widget);
    // The main row's margins and spacing, each bounded either way by the largest widget size.
    void SetToolBarContentsMargins(int left, int top, int right, int bottom);
    void SetSpacing(int spacing);
    void SetWndType(WndType type);
    // True while the overflow window is active and the cursor is over it.
    bool IsMouseEnterExtend();
    // The host's volume button's "is_sound_opend"; false without that button or property.
    bool IsSoundOpend();
    void HideExtendWnd();
    // Whether a pop-up window of the tool bar is open; subclasses answer, the tool bar never asks.
    virtual bool HaveRelatedPopWndVisible() const;

Q_SIGNALS:
    // True when the tool bar is shown, false when it is hidden; queued, so it arrives once the
    // event loop runs after the show or hide.
    void SignalShowToolbar(bool b_show);
    // The overflow window was hidden while the cursor was outside the play window (the parent);
    // queued like SignalShowToolbar.
    void SignalHideToolBar();

public Q_SLOTS:
    // Hides the overflow window unless the cursor is over it.
    void OnExtraWidgetHide();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The layout of every width change.
    void RelayoutAll();
    // A simpler layout for subclasses: the row is filled in list order up to the first button
    // that does not fit, the rest overflows.
    void LayoutAll();
    // Fills the main row for LayoutAll: -1 when everything fitted, the index in group 0 where it
    // overflowed, or 100 plus the index in group 1.
    int GetTurningIndex(int s0, int s1, int s2);
    // The width RelayoutAll takes as needed for the three priority maps.
    int CalcTotalWidthNeeded(const QMap<int, QList<QWidget*>>& map0, const QMap<int, QList<QWidget*>>& map1,
                             const QMap<int, QList<QWidget*>>& map2);

private Q_SLOTS:
    void ShowExtendWnd();

private:
    void SortButtonList(QMap<int, QList<QWidget*>>& map, const QList<QWidget*>& widgets);
    int CalcWidthNeeded(const QMap<int, QList<QWidget*>>& map) const;
    void InsertButtons(const QMap<int, QList<QWidget*>>& map0, const QMap<int, QList<QWidget*>>& map1,
                       const QMap<int, QList<QWidget*>>& map2);
    void GetDisplayWidgetsSorted(QList<QWidget*>& result, const QMap<int, QList<QWidget*>>& map);
    void ResetSplitterLines();
    QFrame* GetIdleSplitterLine();
    QList<QWidget*> GetDirectlyShowWidgets(const QList<QWidget*>& widgets);
    // The host's volume button, "ptr_volumn_btn_" among the descendants; null when there is none.
    CToolButton* GetVolumeButton() const;
    // Whether the host's volume button's extra widget is open; the overflow window then stays.
    bool IsVolumeExtraWidgetVisible() const;
    // Show and hide handling goes on in Qt after the tool bar's handlers, and a receiver may delete
    // the tool bar: its signals from there are emitted once the event loop is back.
    void EmitLater(const std::function<void()>& emitSignal);
    // Showing a placed button runs the layouts above the tool bar, which may resize it, and so ask
    // for a layout, in the middle of one: that layout is run once the event loop is back.
    bool DeferWhileLayingOut(void (CPlayWndToolBar::*layout)());

    using Group = QList<QPointer<QWidget>>;
    bool m_bAllOfGroup0 = false;
    Group m_listGroup0;
    Group m_listGroup1;
    Group m_listGroup2;
    QList<QPair<QPointer<QFrame>, bool>> m_listSplitterLines;
    QWidget* m_pGroupMarker;
    const std::unique_ptr<Ui::CPlayWndToolBarUi> m_pUi;
    QFrame* m_pExtendWnd;
    int m_nExtendWidth = 0;
    bool m_bMouseInExtend = false;
    WndType m_enWndType;
    bool m_bLayingOut = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_PLAYWNDTOOLBAR_H
