#ifndef TALVOGUITOOLKIT_PICTURES_PICTUREGROUP_H
#define TALVOGUITOOLKIT_PICTURES_PICTUREGROUP_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {

class CPageInfo;
class CPicBaseLabel;
class CPicLabelList;
class CTitleBar;

// One part of a group on one page.
struct tagGroupPicInfo
{
    // The part begins the group on its page and shows the title bar; false for continuations.
    bool bHasTitle = false;
    unsigned int nGroupId = 0;
    // From 1; 0 for a group left out by ShowCurGroup().
    unsigned int nPage = 0;
    int nX = 0;
    int nY = 0;
    // 0 for a folded group.
    int nHeight = 0;
    // The serials the part's list gave its pictures, once the part is shown.
    QList<unsigned int> listLsh;
    QList<QString> listPaths;
};

// A button that every group's title bar gets.
struct tagTitleBtnInfo
{
    int nId = 0;
    QString strText;
    QString strTips;
    QIcon icon;
    bool bEnabled = true;
};

// Pictures in titled, foldable groups flowing down the frame page by page, a group's rest going on
// to the next page, with a block pager under them. Every change pages again and rebuilds the shown
// page: cells and lists handed out hold only until then, unless the host deletes one of them first.
class TALVOGUITOOLKIT_EXPORT CPictureGroup : public QFrame
{
    Q_OBJECT

public:
    explicit CPictureGroup(QWidget* parent = nullptr);
    ~CPictureGroup() override;

    // Title bar height, picture size (the cells are 2 larger) and the lists' horizontal margin, each
    // bounded by the largest widget size.
    void Init(unsigned int titleHeight, unsigned int width, unsigned int height, unsigned int margin);
    // The new group's id: one more than the last group's, 1 for the first, so the id of a deleted
    // last group is given again.
    unsigned int AddPicGroup(const QString& title, const QList<QString>& paths);
    void AddPicList(unsigned int groupId, const QList<QString>& paths);
    bool ModifyPicGroup(unsigned int groupId, const QString& title, const QList<QString>& paths);
    // The group's folded mark and disabled buttons stay stored under its id, for a later group of
    // that id.
    bool DelPicGroup(unsigned int groupId);
    // The buttons of every title bar from the next rebuild; null is ignored.
    void AddButtoninTitle(QList<tagTitleBtnInfo>* buttons);
    // Group 0: the button for all groups; another group: that group's button. From the next rebuild.
    void UpdateTitleBtn(int id, bool enable, unsigned int groupId);
    // True when a later page follows the shown one.
    bool ShowGroupPage(unsigned int page);
    // Only that group; 0 shows all again.
    bool ShowCurGroup(unsigned int groupId);
    // Appends the selected cells of the page, groups by ascending id.
    bool GetSelectedPics(QList<CPicBaseLabel*>* labels);
    // Per group on the page, the selected pictures' positions in the group's whole path list, from 1.
    bool GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* positions);
    // The list of a group on the current page.
    bool GetPicListbyLsh(unsigned int groupId, CPicLabelList** list);
    unsigned int GetPageCtrlHeiht() const;
    unsigned int GetPageNO() const;
    void ExpandAllPicList();
    void FoldAllPicList();

Q_SIGNALS:
    // A mouse button went down on a cell.
    void SignalPicClicked();
    // With the cell's serial within its part's list, not a position in the group.
    void SignalPicDbClicked(uint lsh);
    void SignalTitleBtnClicked(int id, uint groupId);
    void SignalTitleBarDbClicked(uint groupId);
    // The mouse entered or left a title bar, also as one is shown or hidden under it; sent once Qt has
    // finished with the crossing.
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    // The pointer entered (show, with the bar's global position) or left (with its position in the
    // group box) a title bar's extra-info button "m_pExInfoButton", which starts hidden and which the
    // library never shows.
    void SignalShowTitleExInfo(uint groupId, QPoint pos, bool show);

public Q_SLOTS:
    void OnShowPage(uint page);
    // Moves the first selected cell on to the next cell, across groups; emits nothing.
    void OnMoveToNext();

private Q_SLOTS:
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint groupId);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // False, keeping the last paging, when the box cannot hold a cell or a page one row below its top.
    bool PagingByGroup();
    void SetTitle(int x, int y, const QString& title, unsigned int groupId);
    void PutGroupPicture(tagGroupPicInfo* part);
    // Hides the page's bars and lists and deletes them later: one of them may be handling an event.
    void ClearAll();
    // The lists of the page that the host has not deleted.
    QMap<unsigned int, CPicLabelList*> ShownLists() const;

    // Null for a list the host deleted.
    QMap<unsigned int, QPointer<CPicLabelList>> m_mapLists;
    QMap<unsigned int, QList<QString>> m_mapPaths;
    QMap<unsigned int, QList<int>> m_mapDisabledButtons;
    QList<CTitleBar*> m_listTitleBars;
    QList<tagTitleBtnInfo> m_listTitleButtons;
    QList<tagGroupPicInfo> m_listParts;
    QList<unsigned int> m_listGroupIds;
    QList<QString> m_listTitles;
    QList<unsigned int> m_listFolded;
    QFrame* m_pGroupBox;
    CPageInfo* m_pPageInfo;
    unsigned int m_nPageCount = 0;
    int m_nUsableWidth = 0;
    int m_nUsableHeight = 0;
    unsigned int m_nCellWidth = 0;
    unsigned int m_nCellHeight = 0;
    unsigned int m_nTitleHeight = 0;
    unsigned int m_nMargin = 8;
    unsigned int m_nCurPage = 1;
    unsigned int m_nShownGroup = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICTUREGROUP_H
