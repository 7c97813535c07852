#ifndef TALVOGUITOOLKIT_DIALOGS_INFODLG_H
#define TALVOGUITOOLKIT_DIALOGS_INFODLG_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QTimer;

namespace TalvoGUIToolkit {

// The status picture of a text tip.
// Int-based, so a value outside the three is well defined and shows no picture.
enum NormalInfoType : int { NormalInfoNotice = 1, NormalInfoFailed = 2, NormalInfoSuccessful = 3 };

// One tip of the information pop-up, filled by the caller.
struct struInfoTipsData
{
    // The message (kinds 0 and 7) or the file's path (kinds 1 to 6, shown by its file name); at
    // most four lines show.
    QString strText;
    // 0 text, 1 picture, 2 video (.mp4, shown by the .jpg of the same name), 3 xls, 4 csv, 5 pdf,
    // 6 wav recording, 7 text with the "Go to config" link.
    int nTipKind = 0;
    // The widget whose window the pop-up follows (callers pass GetParentWindow(this)).
    QWidget* pFollowWnd = nullptr;
    // Takes part only in recognising a repeated tip.
    bool bMatchFlag = false;
    // Places the pop-up closer to the followed window's top edge.
    bool bCloseToTop = false;
    NormalInfoType enNormalInfoType = NormalInfoNotice;
};

namespace Ui {
class CUiSnapshotInfoWnd;
}

// The shared notification pop-up: a frameless window above the others that shows tips near the top
// right of the window a tip names, follows that window, pages through the tips that arrive while it
// is open (newest first) and closes by itself 3000 ms after the last one, though not while the
// cursor rests on it. File tips carry links that open the folder, edit the picture, or ask the host
// (through the signals) to search by the picture or save the clip. The link signals follow their
// link's click once the click has been handled (the next pass of the event loop), so a slot may
// delete the pop-up.
class TALVOGUITOOLKIT_EXPORT CInfoDlg : public CFrame
{
    Q_OBJECT

public:
    // Int-based: other values are well defined and place nothing.
    enum WarnDlagType : int { FollowTipWindow = 0, AtParentWidget = 1 };
    Q_ENUM(WarnDlagType)

    // The shared pop-up, created on first use (again after the host deleted it).
    static CInfoDlg* GetInforDlg();
    // Shows the tip and puts it in front of the pages. A tip with the newest one's text, kind and
    // match flag is a repetition: it shows page 1 again, adds no page and keeps the close time.
    static void ShowInformationAtScreenRightBottom_V3(struInfoTipsData& tip);
    // Shows one tip alone, without pages and without closing by itself; show false hides it again.
    // The first call's widget (the widget, not its window) is followed from then on.
    static void ShowInformationOnce(struInfoTipsData& tip, bool show);
    // Places the pop-up by the window of the widget; each move or resize of that window moves it
    // to the window's right edge, in both reading directions. The pop-up itself (or a part of
    // it) is not followed.
    void SetFollowWindow(QWidget* window, bool closeToTop);

    // Class-wide settings, for the tips shown afterwards.
    static void SetWarnDlgType(CInfoDlg::WarnDlagType type);
    // The anchor of placement type 1; a deleted anchor counts as none.
    static void SetParent(QWidget* widget);
    // True: the pop-up is never moved (the host places it).
    static void SetPos(bool set);
    static void SetOffSetFlag(bool offset);
    static void SetSmallSpace(int space);
    // Whether video tips offer "Save as"; true by default.
    static void SetSaveAsEnable(bool enable);
    // Whether picture tips offer "Edit"; true by default.
    static void SetPicEditBtnCanShow(bool show);
    // The last size the pop-up gave itself.
    static void GetDglSize(int& width, int& height);
    // Global top-left of the "Search By Image" link; (0, 0) without a pop-up.
    static QPoint GetSearchByImageBtnTopLeft();
    // Applies the form's texts again (after a language change).
    static void retranslateUi();
    // Kept until the next call; the "Search By Image" and "Save as" links send it.
    static void SetCaptureTime(const QDateTime& time, unsigned int value1, unsigned int value2, unsigned int value3);
    // Whether picture tips shown from now on offer "Search By Image"; true by default.
    static void SetIsEnableFaceMatch(bool enable);

Q_SIGNALS:
    // Restarts the close timer, through a queued connection of the pop-up's own.
    void SignalReStartTime();
    // The current page changed; the pop-up shows its tip at once.
    void SignalPageChanged();
    // "Search By Image": picture path, capture time, first and second capture value.
    void SignalSearchByImage(QString path, QDateTime time, uint value1, uint value2);
    // "Save as" of a video tip: the clip's path and the three capture values.
    void SignalSaveEvidence(QString path, uint value1, uint value2, uint value3);
    // "Go to config" of a kind 7 tip.
    void SignalGoToKeyBoardConfig();
    // After "Open Folder" has opened the file's folder in the system's file browser.
    void SignalOpenSystemDialog();

protected:
    explicit CInfoDlg(QWidget* parent = nullptr);
    ~CInfoDlg() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void SetPageFrameVisible(bool visible);
    void ReStartTime();
    void SetTextandPic(struInfoTipsData& tip);
    // The int is not needed: the line count is read from the text label.
    void UpdateImageAndTextWidgetSize(bool withLinks, int lineCount);
    void SetSaveAsBtnVisible(bool visible);

private Q_SLOTS:
    void OnClose();
    void OnCloseClicked();
    void OnReStartTime();
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnPageChanged();
    void OnOpenBtnClicked();
    void OnEditPlayBtnClicked();
    void OnFollowWindowDestroyed();
    void OnSearchByImage();
    void OnSaveClicked();
    void OnGoToKeyBoardConfig();

private:
    // Emits the link's signal on the next pass of the event loop.
    template<typename Signal, typename... Args>
    void EmitAfterClick(Signal signal, Args... args);
    void RefreshPanel(QSize size);
    void SetNormalTextImage(NormalInfoType type);
    int GetCustomStringLineNum(const QString& text, int width);
    QString ConvertToCustomString(const QString& text, int width, int maxLines);
    // Empties the pages and hides the pop-up.
    void CloseAndForget();
    // The fixed height of the top area, and of the whole pop-up with or without the page bar.
    int TopAreaHeight() const;
    void FixPanelSize(bool withPageBar);
    void UpdatePageLabel();

    Ui::CUiSnapshotInfoWnd* m_pUi;
    QTimer* m_pCloseTimer = nullptr;
    QList<struInfoTipsData> m_listTips;
    int m_nPageCount = 0;
    int m_nCurPage = 0;
    bool m_bCloseToTop = false;
    QString m_strPicPath;
    QString m_strMediaPath;
    // Followed by its moves, and forgotten when destroyed.
    QPointer<QWidget> m_pFollowWnd;
    QDateTime m_dtCapture;
    unsigned int m_nCaptureValue1 = 4294967295u;
    unsigned int m_nCaptureValue2 = 4294967295u;
    unsigned int m_nCaptureValue3 = 4294967295u;
    bool m_bFaceMatch = true;

    static WarnDlagType en_dlg_type_;
    static QPointer<QWidget> ptr_parent_widget_;
    static bool b_set_pos_;
    static bool b_off_set_;
    static int n_small_space_;
    static bool b_saveas_enabled_;
    static bool b_pic_editable_;
    static int n_width_;
    static int n_height_;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_INFODLG_H
