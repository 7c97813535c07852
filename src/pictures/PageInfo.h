#ifndef TALVOGUITOOLKIT_PICTURES_PAGEINFO_H
#define TALVOGUITOOLKIT_PICTURES_PAGEINFO_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QFrame>

class QHBoxLayout;
class QSpacerItem;

namespace TalvoGUIToolkit {

class CPushButton;
class CSelfDrawnButton;

// A compact pager: the page numbers in blocks of ten, with Previous and Next jumping a whole block.
// Pages count from 1. It starts hidden with no pages.
class TALVOGUITOOLKIT_EXPORT CPageInfo : public QFrame
{
    Q_OBJECT

public:
    explicit CPageInfo(QWidget* parent = nullptr);
    ~CPageInfo() override;

    // A new count lets the strip show up to ten pages; ShowSelectedPage() lays them out.
    void SetPageInfo(unsigned int count);
    // Shows the block of the page, selects the page and reports it once with SignalShowPage, also
    // when it was current. Page 0 hides the pager; a page above the count is ignored.
    void ShowSelectedPage(unsigned int page);
    // Hides the strip, Previous and Next.
    void HideAllPage();

Q_SIGNALS:
    // The page to show: chosen by the user or given to ShowSelectedPage().
    void SignalShowPage(uint page);

private Q_SLOTS:
    void ClickPage();
    void ClickedNext();
    void ClickedPrior();

private:
    CSelfDrawnButton* m_pPageBtn;
    CPushButton* m_pBtnPrior;
    CPushButton* m_pBtnNext;
    unsigned int m_nPageCount = 0;
    unsigned int m_nCurPage = 0;
    unsigned int m_nSelectedIndex = 0;
    QHBoxLayout* m_pLayout;
    QSpacerItem* m_pSpacer;
    bool m_bLayingOut = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PAGEINFO_H
