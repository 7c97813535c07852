#ifndef TALVOGUITOOLKIT_PICTURES_PICLABELLIST_H
#define TALVOGUITOOLKIT_PICTURES_PICLABELLIST_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

class QGridLayout;

namespace TalvoGUIToolkit {

class CPicBaseLabel;
class CPicDataModel;
class CPicLabel;

// One picture of a list.
struct tagPicInfo
{
    unsigned int nLsh = 0;
    QString strPath;
    QString strTips;
    QString strText;
    // Kept for the record while its page is shown; emptied when the page is cleared.
    QPixmap pixmap;
    // Non-zero: a new cell takes the pixmap above instead of loading the path.
    int nCached = 0;
};

// One page of a list.
struct tagPicGroupInfo
{
    unsigned int nPage = 0;
    int nFirstGap = 0;
    int nSecondGap = 0;
    int nCount = 0;
    int nColumns = 0;
    int nRows = 0;
    QList<unsigned int> listLsh;
};

// Pictures given by path, shown one page at a time as a grid of fixed-size cells, with a serial (Lsh)
// per picture counted from 1 and never reused, and selection by click, Ctrl-click and rubber band.
// It pages by a round trip: SignalSetPageInfo feeds a pager, whose choice comes back to OnShowPage.
// A resize pages again and signals, but the shown cells change only at the next `ShowPage()`.
// Cells live until the page is cleared: pointers from GetPicLabels() and GetPicLabel() hold until then,
// unless the host deletes a cell itself; the list then goes on without it.
class TALVOGUITOOLKIT_EXPORT CPicLabelList : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBoxSel READ GetBoxSelColor WRITE SetBoxSelColor)

public:
    enum ShowMode : int {
        PagedShow = 0, // pages that fit the list's height
        SinglePageShow = 1 // one page; the list grows in height to hold it
    };
    Q_ENUM(ShowMode)

    // Every cell is width x height.
    CPicLabelList(unsigned int width, unsigned int height, QWidget* parent = nullptr);
    ~CPicLabelList() override;

    // From the next paging.
    void SetShowMode(ShowMode mode);
    // These three store, page again and show the current page. A gap or size that makes the picture
    // width or height plus the gap less than 1 is refused with a warning.
    void SetPicLabelGap(int gap);
    void SetPictureSize(unsigned int width, unsigned int height);
    // Also drops the cells' default margins for good.
    void SetPictureMargin(int left, int top, int right, int bottom);
    // Pages again and shows the current page.
    void RefreshCurrentPage();
    // Not owned; pictures added from now on get an item made with `new` in it, which neither the
    // list nor the model deletes: the host deletes the items.
    void SetModel(CPicDataModel* model);
    // For cells created from now on.
    void SetPicLabelBackground(const QPixmap& pixmap);
    // Stored only: no painting uses it.
    void SetPicLabelBroadColor(const QColor& color);
    QColor GetBoxSelColor();
    // The band's colour and the selection colour of cells created from now on; shown cells keep theirs.
    void SetBoxSelColor(const QColor& color);

    // Adding and inserting page again; like updating, they leave the shown cells as they are: call
    // `ShowPage()` (or `OnShowPage()`, `RefreshCurrentPage()`) afterwards.
    // The new serials, in the order of the paths; a path already present is added again.
    QList<unsigned int> AddPics(const QList<QString>& paths);
    // The serial of the path; an existing path keeps its serial and adds nothing.
    unsigned int AddPic(const QString& path);
    // At the position (past the end appends); 4294967295 for a negative position. A path already at
    // that very position keeps its serial.
    unsigned int InsertPic(int position, const QString& path);
    // A new path for the picture, loaded when its page is shown again; false for an unknown serial.
    bool UpdatePic(unsigned int lsh, const QString& path);
    // The caption, shown when the page is shown again.
    void SetPicText(unsigned int lsh, const QString& text);
    // The i-th text becomes the tips of the i-th picture; texts beyond the pictures are ignored.
    // Shown cells take them at once; a page shown later gives a cell with a caption the caption as
    // its tool tip instead.
    void SetLabelTips(const QList<QString>& tips);
    // Removing clears the shown page and pages again, so no cell is shown until the host shows a
    // page; false for an unknown serial.
    bool DelPics(unsigned int lsh);
    // Removes the known serials; true, and an empty list changes nothing.
    bool DelPics(QList<unsigned int> lshs);
    virtual bool DelAllPics();
    // The index of the picture, or -1.
    int IsContain(unsigned int lsh);
    // The index of the first picture of exactly this path, or -1.
    int IsContain(const QString& path);
    // 4294967295 for none.
    unsigned int GetFirstPicLsh();
    unsigned int GetNextPicLsh(unsigned int lsh);

    // Clears the shown page and lays out the page; true when it did, false for a page outside the
    // page count or one the last paging did not make. The shown cells and their selection are new.
    bool ShowPage(unsigned int page);
    // Copies the shown cells into the list; false for a null pointer.
    bool GetPicLabels(QList<CPicBaseLabel*>* labels);
    CPicBaseLabel* GetPicLabel(unsigned int lsh) const;
    // The cells on the shown page.
    int GetPictureCount() const;

    // Selection of the shown cells; none of these emits.
    void SetPicSelected(unsigned int lsh, bool selected);
    void SelectAllPics();
    void SetNoSelectedPic();
    int GetSelectedPicCount() const;
    // The selected serials in cell order. A given model is cleared and then receives the list model's
    // item of each (null without one).
    QList<unsigned int> GetSelectedPics(CPicDataModel* model = nullptr) const;

public Q_SLOTS:
    void OnShowPage(uint page);

Q_SIGNALS:
    // A cell was double-clicked, with its serial.
    void SignalLabelDbClicked(uint lsh);
    // A mouse button went down on a cell.
    void SignalLabelClicked();
    // After every paging that made pages: the page count and the current page; (0, 0) without
    // pictures. The paging of a resize sends it once Qt has finished with the resize, unless a later
    // paging sent its own first.
    void SignalSetPageInfo(uint count, uint page);
    // A mouse release left other cells selected than before the press.
    void SignalPicSelectChanged();

protected:
    // Hides the shown cells and deletes them later (a cell's own handler may have asked for it).
    void ClearAllPics();
    virtual void DoPaging();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Builds the cells of the page; the lists with other cells build theirs.
    virtual void LayOutPage(const tagPicGroupInfo& page);
    // A new cell appended to the cells: the list's margins and selection colour, its signals forwarded.
    CPicLabel* AppendPicLabel();
    // Puts the cell of the page's index into the grid of a page of count cells.
    void PlaceCell(QWidget* cell, int index, int count, int columns);
    // A record of the path under the serial at the position, and its model item.
    void InsertRecord(int position, const QString& path, unsigned int lsh);
    // Measures the list's width: the columns that fit it and the rows all pictures need.
    // False when not one column fits.
    bool MeasureGrid(qint64& columns, qint64& rows);
    // Fixes the list's height to hold the rows when it is lower; it never shrinks.
    void GrowToRows(qint64 rows);
    // The serials of the records, in list order.
    QList<unsigned int> RecordLshs() const;
    // The cells of the shown page that the host has not deleted, in page order.
    QList<CPicBaseLabel*> ShownLabels() const;
    // Sends the page information at once, or, inside a resize, once Qt has finished with it.
    void SendPageInfo(unsigned int count, unsigned int page);

    // In page order; an entry turns null when the host deletes its cell, the others keep their places.
    QList<QPointer<CPicBaseLabel>> m_listLabels;
    QList<tagPicInfo> m_listPicInfo;
    QList<tagPicGroupInfo> m_listPages;
    QList<CPicBaseLabel*> m_listSelected;
    ShowMode m_eShowMode = PagedShow;
    int m_nGap = 5;
    int m_nLeftMargin = 0;
    int m_nTopMargin = 0;
    int m_nRightMargin = 0;
    int m_nBottomMargin = 0;
    bool m_bDefaultMargin = true;
    unsigned int m_nPageCount = 0;
    unsigned int m_nCurPage = 1;
    unsigned int m_nListWidth = 0;
    unsigned int m_nListHeight = 0;
    unsigned int m_nPicWidth;
    unsigned int m_nPicHeight;
    unsigned int m_nPicCount = 0;
    unsigned int m_nLastLsh = 0;
    bool m_bPressing = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    QGridLayout* m_pGridLayout = nullptr;
    CPicDataModel* m_pModel = nullptr;
    CPicBaseLabel* m_pPressedLabel = nullptr;
    QColor m_colorBoxSel;
    QPixmap m_pixLabelBackground;
    QColor m_colorLabelBorder;

private:
    void SetPicSelect(int index, bool selected);
    void RepageAndShow();

    bool m_bResizing = false;
    // The page information of a resize not sent yet.
    bool m_bPageInfoPending = false;
    unsigned int m_nPendingPageCount = 0;
    unsigned int m_nPendingPage = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICLABELLIST_H
