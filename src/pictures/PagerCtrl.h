#ifndef TALVOGUITOOLKIT_PICTURES_PAGERCTRL_H
#define TALVOGUITOOLKIT_PICTURES_PAGERCTRL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QFrame>

// The designer form of the pager; its texts translate in the context "CPagerCtrl".
namespace Ui {
class CPagerCtrl;
}

namespace TalvoGUIToolkit {

// The pager of the paged views: Previous, a nine-slot strip of page numbers in which "..." stands for
// the pages left out, Next, and a page field with a "Go" button. Pages count from 1.
class TALVOGUITOOLKIT_EXPORT CPagerCtrl : public QFrame
{
    Q_OBJECT

public:
    explicit CPagerCtrl(QWidget* parent = nullptr);
    ~CPagerCtrl() override;

    // A new count clears the page field, admits 1 to count in it, keeps the current page within the
    // pages (0 without pages) and lays out the strip. Emits nothing.
    void SetPageCount(unsigned int count);
    // Makes a page from 1 to the page count current and lays out the strip; other pages are ignored.
    // Emits SignalForceChangePage(page) when force is set or the page was current already, and never
    // SignalShowPage.
    void ShowSelectedPage(unsigned int page, bool force);
    // Lays out the strip's texts and selection for the current page. Emits nothing.
    void ChangePager();

Q_SIGNALS:
    // The user chose another page in the strip, with Previous or with Next; once per change.
    void SignalShowPage(uint page);
    // ShowSelectedPage() asks the owner to show the page even if it is the current one; Go and
    // Return in the page field come this way.
    void SignalForceChangePage(int page);

private Q_SLOTS:
    void OnBtnPreviousClicked();
    void OnBtnNextClicked();
    void OnBtnGotoPageClicked();
    void OnPageClicked();

private:
    void MakeCurrent(unsigned int page);
    void ChangeByUser(unsigned int page);

    ::Ui::CPagerCtrl* ui;
    unsigned int m_nCurPage = 0;
    unsigned int m_nPageCount = 0;
    bool m_bLayingOut = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PAGERCTRL_H
