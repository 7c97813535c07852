#ifndef TALVOGUITOOLKIT_PICTURES_PICLABELBUFFERLIST_H
#define TALVOGUITOOLKIT_PICTURES_PICLABELBUFFERLIST_H

#include "TalvoGUIToolkitGlobal.h"
#include "pictures/PicLabelList.h"

#include <QtCore/QSet>
#include <QtCore/QVector>

class QSpacerItem;

namespace TalvoGUIToolkit {

// A picture list on one long page, meant for a CPicLabelBufferArea: cells are made in groups of 100
// paths as the view nears the end, and only the pictures of the rows around the view stay loaded;
// the others show the loading animation. A load processes pending events once, before its first file.
class TALVOGUITOOLKIT_EXPORT CPicLabelBufferList : public CPicLabelList
{
    Q_OBJECT

public:
    // The view's size, then the picture size.
    CPicLabelBufferList(unsigned int viewWidth, unsigned int viewHeight, unsigned int width, unsigned int height,
                        QWidget* parent = nullptr);
    ~CPicLabelBufferList() override;

    // Empties a list that holds pictures, then makes records and cells for the first 100 paths and
    // loads those near the view. The paths get the n serials after the last one handed out, in order,
    // whichever group they are added with; these are returned.
    QList<unsigned int> AddAndShowPics(const QList<QString>& paths);
    // How many view heights above and below the view stay loaded, from the next loading.
    void SetBufferAreaSize(int size);
    int GetBufferAreaSize() const;
    // Also forgets the paths still to come and shrinks the list to the view height; no page signal.
    bool DelAllPics() override;

public Q_SLOTS:
    // The first row of the view (from 1) changed: near the end the next group is added; loads.
    void OnCurrentRowChanged(uint row);

Q_SIGNALS:
    // Around every load; in between, pending events run and the joined area holds its rows back.
    void SignalLoadFinished();
    void SignalLoadStart();

protected:
    // Clears the cells and lays out the one page again; false without a page.
    bool ShowPage();
    void DoPaging() override;
    // Loads the pictures in the buffer rows and releases those that left them, from the view down first.
    // Not entered again while it runs: a request meanwhile runs once afterwards.
    virtual void DoLoading();
    // Whether the row of the picture lies in the view or in the buffer rows.
    bool IsInViewArea(unsigned int lsh);
    bool IsInBufferArea(unsigned int lsh);
    bool IsInBufferArea(const QString& path);
    void LayOutPage(const tagPicGroupInfo& page) override;

private:
    void AddNextGroup();
    // False when the cells changed while events were processed: the load ends.
    bool LoadFromTo(int from, int end);
    void LoadChangedCells();
    bool LoadRuns(QVector<int>::const_iterator first, QVector<int>::const_iterator last);
    // The cells reported while events were let through that the load, from the view down first, had
    // still to reach, and does not visit already.
    QVector<int> CellsReportedAhead(const QVector<int>& visited, int start, int cellCount) const;
    // The indices of the cells of the rows, below the count.
    void AppendRowCells(QVector<int>* indices, unsigned int firstRow, unsigned int lastRow, int cellCount) const;
    void SetBufferAreaRange();
    void PutPicture(tagPicGroupInfo* page);
    void AddGroupRecords();
    int RecordIndex(unsigned int lsh, int pageIndex);
    bool IsRowInBuffer(int index);

    unsigned int m_nViewWidth;
    unsigned int m_nViewHeight;
    unsigned int m_nRowsInView;
    unsigned int m_nTotalRows = 0;
    unsigned int m_nColumns;
    unsigned int m_nFirstVisibleRow = 1;
    unsigned int m_nLastVisibleRow = 1;
    unsigned int m_nBufferFirstRow = 1;
    unsigned int m_nBufferLastRow = 1;
    int m_nBufferAreaSize = 1;
    int m_nGroupCount = 0;
    int m_nGroupsAdded = 0;
    QList<QString> m_listAllPaths;

    // The serial of the first path of the last AddAndShowPics: the groups take the serials from it.
    unsigned int m_nFirstPathLsh = 0;
    bool m_bLoading = false;
    bool m_bLoadRequested = false;
    // The cell at which the running load let events through, -1 before; the cells reported meanwhile.
    int m_nEventsCell = -1;
    QSet<int> m_setReportedInEvents;
    // What the last completed load saw: its cells (the last one to know them again) and the rows that may
    // hold pictures; and the cells outside them that a load kept or released, or whose picture or
    // animation state was set since, the host's through GetPicLabels included.
    int m_nCellsSeen = 0;
    QPointer<CPicBaseLabel> m_pLastSeenCell;
    unsigned int m_nLoadedFirstRow = 0;
    unsigned int m_nLoadedLastRow = 0;
    QSet<int> m_setCellsToVisit;
    // While a load changes the cells itself, they report nothing.
    bool m_bChangingCells = false;
    QSpacerItem* m_pBottomSpacer = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICLABELBUFFERLIST_H
