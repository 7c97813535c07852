#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ADAPTTREEVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ADAPTTREEVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QTreeView>

#include <memory>

class CAdaptHeaderView;
class QTreeViewPrivate1;

// The tree view at the root of the Adaptable views: a QTreeView on a CAdaptHeaderView, whose sections
// keep their own minimum and maximum widths. It ignores a null model, sets the scroll bars' single
// steps itself at every scroll-bar update (and has an Adaptable view's overlay bars follow), sends
// no accessibility events for the current item or the selection, paints its branch indicators
// active while its window is (never focused), and ends a keyboard search whose start row is not
// shown. This class stands outside the `TalvoGUIToolkit` namespace.
class TALVOGUITOOLKIT_EXPORT CAdaptTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CAdaptTreeView(QWidget* parent = nullptr);
    ~CAdaptTreeView() override;

    // Ignores nullptr: the view keeps its model, its rows and their expanded and hidden states.
    void setModel(QAbstractItemModel* model) override;
    // Hides QTreeView's header() and setHeader(); through a QTreeView pointer any QHeaderView can be
    // set, and header() then returns null. setHeader deletes the previous header when the view is
    // its parent, and ignores nullptr.
    CAdaptHeaderView* header() const;
    void setHeader(CAdaptHeaderView* header);
    // Starts at the current row, or at the first row of the root; moving on past the last row starts
    // again at the first row, in the same column; a start row that is not shown selects nothing.
    void keyboardSearch(const QString& search) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

    // The tree's own private data, beside Qt's.
    QTreeViewPrivate1* d_func();
    const QTreeViewPrivate1* d_func() const;

protected:
    // Takes dd, a private object of a subclass.
    CAdaptTreeView(QTreeViewPrivate1& dd, QWidget* parent);

    // Qt's branch indicators, State_Active while the window is active, never State_HasFocus.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    // Repaints the selection only, with no accessibility event.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    // Repaints the previous and the current row when all columns show focus; no accessibility event.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    // The end of each scroll-bar update: replaces the single steps an application set with the
    // view's own, and brings an Adaptable view's overlay bars in line.
    void UpdateScrollBarSteps();

    const std::unique_ptr<QTreeViewPrivate1> m_pPrivate;
};

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ADAPTTREEVIEW_H
