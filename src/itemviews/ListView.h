#ifndef TALVOGUITOOLKIT_ITEMVIEWS_LISTVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_LISTVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ItemDataRole.h"

#include <QtWidgets/QListView>

class QScrollBar;

namespace TalvoGUIToolkit {

class COverlayScrollBars;

// A list view with thin scroll bars floating over its items (shown while the pointer is over the
// view, on the side the reading direction read at construction puts them), and the delegate hit
// test of the library's views: a left release reports the painted part of the item under the
// mouse, and a move writes the dynamic properties "FirstHoverIndex" and "SecondHoverIndex" of the
// item delegate (the item whose first or second right-hand pixmap is under the mouse, else an
// invalid index). It installs no delegate of its own.
class TALVOGUITOOLKIT_EXPORT CListView : public QListView
{
    Q_OBJECT

public:
    enum ColorType : int { ColorBlack = 0, ColorWhite = 1 };
    Q_ENUM(ColorType)
    enum VerticalScrollBarLocation : int { LocationLeft = 0, LocationRight = 1 };
    Q_ENUM(VerticalScrollBarLocation)

    explicit CListView(QWidget* parent = nullptr);
    ~CListView() override;

    // Emits SignalModelChanged once the model is installed.
    void setModel(QAbstractItemModel* model) override;
    // Renames the overlays "..._black_" or "..._white_" (the default); another value keeps the
    // names.
    void SetColorType(ColorType type);
    // Takes effect at the next resize.
    void SetVerticalScrollBarLocation(VerticalScrollBarLocation location);

Q_SIGNALS:
    // setModel was called, by the host or by a combo box that owns the view.
    void SignalModelChanged();
    // After SignalClicked(index) of the same left release, when a painted part was hit.
    void SignalClicked(const QModelIndex& index, TalvoGUIToolkit::CItemDataRole role);
    // A left release over the viewport; the index is invalid over no item.
    void SignalClicked(const QModelIndex& index);
    // The mouse moved over the viewport; role is the painted part under it, or NoneRole.
    void SignalMouseMove(const QModelIndex& index, TalvoGUIToolkit::CItemDataRole role);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private Q_SLOTS:
    void OnVerticalScrollBarValueChanged(int value);
    void OnVerticalScrollBarRangeChanged(int minimum, int maximum);
    void OnHorizontalScrollBarValueChanged(int value);
    void OnHorizontalScrollBarRangeChanged(int minimum, int maximum);

private:
    COverlayScrollBars Overlay() const;
    CItemDataRole HitTest(QMouseEvent* event, const QModelIndex& index);
    void SetHoverIndexes(const QModelIndex& first, const QModelIndex& second);

    VerticalScrollBarLocation m_eVerticalScrollBarLocation = LocationRight;
    ColorType m_eColorType = ColorWhite;
    QScrollBar* m_pVerticalScrollBar;
    QScrollBar* m_pHorizontalScrollBar;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_LISTVIEW_H
