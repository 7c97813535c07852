#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MULTIPAGETREEVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MULTIPAGETREEVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QAbstractItemModel;
class QSortFilterProxyModel;

// The designer form of the view; its texts translate in the context "CMultiPageTreeView".
namespace Ui {
class CMultiPageTreeView;
}

namespace TalvoGUIToolkit {

// A tree over a host's model shown one page at a time, with the total, the current page and a pager
// underneath. The view writes "Page" and the page number (Page001, Page1000) into role 257 of column 0
// of every top-level row of the host's model: that role of column 0 belongs to the view. A page holds
// as many rows as the tree's height takes; the view pages again on a resize, a new height or a style
// change of the tree, a sort and, once the model's change is complete, rows inserted or removed.
class TALVOGUITOOLKIT_EXPORT CMultiPageTreeView : public QFrame
{
    Q_OBJECT

public:
    explicit CMultiPageTreeView(QWidget* parent = nullptr);
    ~CMultiPageTreeView() override;

    // Shows the model (not owned; null shows nothing) and its row count as the total. Pages at
    // once only when the tree sorts: then the model is first sorted by column 0.
    void SetModel(QAbstractItemModel* model);
    // The tree's own sorting; when on, the view's proxy sorts by role and every click on a header
    // section sorts the model by that column and pages (each call adds one more such handling).
    void SetSortingEnabled(bool enable, int role);

Q_SIGNALS:
    // A header section was clicked while sorting is on; the model is sorted and paged right after.
    // Raised once the header is done with the click, never by a programmatic sort.
    void SignalTableHeaderClicked(int column);

public Q_SLOTS:
    // Shows a page from 1 to the page count; other pages and the current one are ignored. The
    // pager's page choices (strip, Previous, Next, Go, Return) come here.
    void OnGotoPage(unsigned int page);
    // Re-pages and updates the total once the model's change is complete.
    void OnModelChanged();
    // Sorts and pages for a click on a header's section; ignored unless a header sent it.
    void OnSortTable(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsPagingEvent(const QEvent* event) const;
    bool DoPaging();
    void ShowPage(unsigned int page);
    void ShowTotal();

    ::Ui::CMultiPageTreeView* ui;
    QPointer<QAbstractItemModel> m_pModel;
    QSortFilterProxyModel* m_pProxyModel;
    unsigned int m_nCurPage = 1;
    unsigned int m_nPageCount = 0;
    bool m_bModelChangePending = false;
    // The size of the last resizeEvent(): the tree's resizes within it are paged there.
    QSize m_szResized;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MULTIPAGETREEVIEW_H
