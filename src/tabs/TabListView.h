#ifndef TALVOGUITOOLKIT_TABS_TABLISTVIEW_H
#define TALVOGUITOOLKIT_TABS_TABLISTVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QListView>

class QPropertyAnimation;
class QScrollBar;
class QStandardItemModel;
class QTimer;

namespace TalvoGUIToolkit {

class COverlayScrollBars;

// A side tab list: a column of 64-pixel rows, each an icon and a text (roles 257, 258 for the icon
// path and 259 for the icon path of the selected row). Collapsed it is 64 pixels wide; once the
// cursor has rested on it for 400 ms it widens to fit the longest text, and it narrows when the
// cursor leaves. Thin scroll bars float over it whenever there is something to scroll. Selection,
// clicks and the current row are Qt's own; the view adds no signals.
class TALVOGUITOOLKIT_EXPORT CTabListView : public QListView
{
    Q_OBJECT

public:
    enum VerticalScrollBarLocation : int { LocationLeft = 0, LocationRight = 1 };
    Q_ENUM(VerticalScrollBarLocation)
    enum ColorType : int { ColorBlack = 0, ColorWhite = 1 };
    Q_ENUM(ColorType)

    explicit CTabListView(QWidget* parent = nullptr);
    ~CTabListView() override;

    // Appends a tab; the first tab of the list becomes the current one. A text wider than any
    // before widens the expanded width (never narrows it): its width in a 13-pixel default font
    // plus 134, while the rows paint in 14-pixel "Segoe UI". The icons are resource paths.
    void AddTab(const QString& icon, const QString& selectedIcon, const QString& text);
    // As AddTab, at `row` (0 to the row count; another row is ignored).
    void InsertTab(const QString& icon, const QString& selectedIcon, const QString& text, int row);
    // A row outside the list is ignored.
    void SetCurrentTab(int row);
    // Removes every tab with this text.
    void RemoveTab(const QString& text);
    // The tab's rectangle with its top-left in global coordinates, when exactly one tab has this
    // text; else QRect(QPoint(-1, -1), QSize(-1, -1)).
    QRect GetTabGlobalGeometry(const QString& text);
    // Collapses the view to 64 x height and anchors the widening at the parent's left edge, or at
    // its right edge when reading right to left (the view's own right edge without a parent). A
    // height outside 0 to QWIDGETSIZE_MAX is ignored.
    void SetStableHeight(int height);
    // Renames the overlays "..._black_" (the default) or "..._white_"; another value keeps the names.
    void SetColorType(ColorType type);
    // Takes effect at the next resize.
    void SetVerticalScrollBarLocation(VerticalScrollBarLocation location);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private Q_SLOTS:
    void OnVerticalScrollBarValueChanged(int value);
    void OnVerticalScrollBarRangeChanged(int minimum, int maximum);
    void OnHorizontalScrollBarValueChanged(int value);
    void OnHorizontalScrollBarRangeChanged(int minimum, int maximum);

private:
    COverlayScrollBars Overlay() const;
    void TabAdded(const QString& text);
    // Widens (forwards) or narrows, from where a running animation is.
    void Play(bool forwards);

    QPropertyAnimation* m_pAnimation = nullptr;
    QStandardItemModel* m_pTabModel = nullptr;
    int m_nExpandWidth;
    QTimer* m_pExpandTimer = nullptr;
    VerticalScrollBarLocation m_eVerticalScrollBarLocation = LocationRight;
    ColorType m_eColorType = ColorBlack;
    QScrollBar* m_pVerticalScrollBar = nullptr;
    QScrollBar* m_pHorizontalScrollBar = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABLISTVIEW_H
