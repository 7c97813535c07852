/*
 * Shows tips in one shared pop-up and lets the user page through them. A new tip is placed beside
 * its window, laid out by SetTextandPic and put at the front of the list, and a single-shot timer
 * then counts down to closing. The page buttons change the current page and emit
 * SignalPageChanged, whose slot fills the pop-up again from the list. Closing hides the pop-up and
 * empties the list, so the next tip starts at page one. Placement and link settings are static and
 * are read when a tip is placed or filled.
 */
#include "dialogs/InfoDlg.h"

#include "dialogs/DialogHelpers_p.h"
#include "dialogs/InfoDlg_p.h"
#include "dialogs/SnapShotDialog.h"
#include "dialogs/UiSnapshotInfoWnd_p.h"
#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiFunctions.h"
#include "Widgets/GuiFunctions_p.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCursor>
#include <QtGui/QDesktopServices>
#include <QtGui/QFontMetrics>

namespace TalvoGUIToolkit {

namespace {

constexpr int kWidth = 320;
constexpr int kPageBarHeight = 28;
constexpr int kMaxTextLines = 4;
// Offsets of the pop-up from a followed widget that moves or resizes.
constexpr int kFollowRight = 15;
constexpr int kFollowTop = 45;
// Added unless the tip closes to the top, so the pop-up follows 45 or 75 pixels below the widget's
// top edge.
constexpr int kFollowFar = 30;
constexpr int kOnceTop = 85;
constexpr int kCustomLineHeight = 20;
constexpr int kCustomStringWidth = 198;

int& CloseInterval()
{
    static int interval = 3000;
    return interval;
}

QPointer<CInfoDlg>& SharedDialog()
{
    static QPointer<CInfoDlg> dialog;
    return dialog;
}

// A widget's rectangle on the screen: a child's geometry() is in its parent's coordinates.
QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Pictures of the text tips, by NormalInfoType from NormalInfoNotice on.
const char* const kTextTipPictures[] = {":/Brisel/GUIPublic/Dialogs/Images/GuiPublic/Dialogs/img_notice.svg",
                                        ":/Brisel/GUIPublic/Dialogs/Images/GuiPublic/Dialogs/img_failed.svg",
                                        ":/Brisel/GUIPublic/Dialogs/Images/GuiPublic/Dialogs/img_successful.svg"};
// Pictures of the report tips, by tip kind from 3 on.
const char* const kReportPictures[] = {":/Brisel/Public/BasicFrame/Images/Public/BasicFrame/report_xls.svg",
                                       ":/Brisel/Public/BasicFrame/Images/Public/BasicFrame/report_csv.svg",
                                       ":/Brisel/Public/BasicFrame/Images/Public/BasicFrame/report_pdf.svg"};
const char kRecordingPicture[] = ":/Brisel/Public/BasicFrame/Images/Public/BasicFrame/record_wav.svg";

bool IsSameTip(const struInfoTipsData& a, const struInfoTipsData& b)
{
    // The followed window and the icon type do not count: tips that differ only in these are the
    // same.
    return a.strText == b.strText && a.bMatchFlag == b.bMatchFlag && a.nTipKind == b.nTipKind;
}

} // namespace

void SetInfoDlgCloseInterval(int milliseconds)
{
    // The value is read when the timer starts, so a countdown already running keeps its old
    // interval.
    CloseInterval() = milliseconds;
}

int GetInfoDlgCloseInterval()
{
    return CloseInterval();
}

CInfoDlg::WarnDlagType CInfoDlg::en_dlg_type_ = CInfoDlg::FollowTipWindow;
QPointer<QWidget> CInfoDlg::ptr_parent_widget_;
// True leaves the position to the host: every move in this code, the first placement as well as
// the following, is skipped.
bool CInfoDlg::b_set_pos_ = false;
bool CInfoDlg::b_off_set_ = true;
int CInfoDlg::n_small_space_ = 2;
bool CInfoDlg::b_saveas_enabled_ = true;
bool CInfoDlg::b_pic_editable_ = true;
int CInfoDlg::n_width_ = 0;
int CInfoDlg::n_height_ = 0;

CInfoDlg::CInfoDlg(QWidget* parent)
    : CFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_pUi(new Ui::CUiSnapshotInfoWnd)
{
    m_pUi->setupUi(this);
    // The width the pop-up always ends at, so the first placement already counts with it.
    resize(kWidth, height());
    m_pUi->ptr_close_btn_->setStyleSheet(QStringLiteral(
        "QToolButton{image:url(:/Brisel/Public/PlayPublic/Images/Public/PlayPublic/ic_wnd_close_nor.svg);"
        "background: transparent;border: hidden;color:#999999;}"
        "QToolButton:hover{image:url(:/Brisel/Public/PlayPublic/Images/Public/PlayPublic/ic_wnd_close_hov.svg);"
        "background: transparent;border: hidden;color:#ffffff;}"));
    m_pUi->ptr_close_btn_->setToolTip(tr("Close"));
    // Read once: a later change of the reading direction does not rearrange a pop-up that exists.
    const bool rightToLeft = ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
    if (rightToLeft)
        m_pUi->horizontalLayout->setContentsMargins(0, 0, 15, 15);

    const QList<QWidget*> pageButtons{m_pUi->ptr_home_btn_, m_pUi->ptr_pre_btn_, m_pUi->ptr_next_btn_,
                                      m_pUi->ptr_last_btn_};
    for (QWidget* button : pageButtons)
        button->setEnabled(false);
    m_pUi->ptr_jump_btn_->hide();
    m_pUi->ptr_text_label_->SetMaxLineCount(kMaxTextLines);
    m_pUi->ptr_text_label_->SetHorizontalMargin(0);
    m_pUi->ptr_text_label_->SetVerticalMargin(0);

    m_pCloseTimer = new QTimer(this);
    // Single shot, so OnClose has to ask for a new countdown if it decides to stay open.
    m_pCloseTimer->setSingleShot(true);
    connect(m_pCloseTimer, &QTimer::timeout, this, &CInfoDlg::OnClose);

    connect(m_pUi->ptr_close_btn_, &QToolButton::clicked, this, &CInfoDlg::OnCloseClicked);
    // Queued, so the pop-up is shown and the countdown begun from the event loop, after the caller
    // has finished filling it.
    connect(this, &CInfoDlg::SignalReStartTime, this, &CInfoDlg::OnReStartTime, Qt::QueuedConnection);
    connect(m_pUi->ptr_home_btn_, &QPushButton::clicked, this, &CInfoDlg::OnHomePageClicked);
    connect(m_pUi->ptr_pre_btn_, &QPushButton::clicked, this, &CInfoDlg::OnPreviousBtnClicked);
    connect(m_pUi->ptr_next_btn_, &QPushButton::clicked, this, &CInfoDlg::OnNextBtnClicked);
    connect(m_pUi->ptr_last_btn_, &QPushButton::clicked, this, &CInfoDlg::OnLastPageBtnClicked);
    connect(this, &CInfoDlg::SignalPageChanged, this, &CInfoDlg::OnPageChanged);
    connect(m_pUi->ptr_open_btn_, &QToolButton::clicked, this, &CInfoDlg::OnOpenBtnClicked);
    connect(m_pUi->ptr_edit_btn_, &QToolButton::clicked, this, &CInfoDlg::OnEditPlayBtnClicked);
    connect(m_pUi->ptr_search_by_image_, &QToolButton::clicked, this, &CInfoDlg::OnSearchByImage);
    connect(m_pUi->ptr_save_btn_, &QToolButton::clicked, this, &CInfoDlg::OnSaveClicked);
    connect(m_pUi->ptr_jump_btn_, &QToolButton::clicked, this, &CInfoDlg::OnGoToKeyBoardConfig);

    // The connections above go by pointer, so only the look changes: ptr_next_btn_ still leads to
    // the next page whatever its object name.
    if (rightToLeft) {
        // The style sheet's arrows select by name: exchanged names point them the other way.
        m_pUi->ptr_next_btn_->setObjectName(QStringLiteral("ptr_pre_btn_"));
        m_pUi->ptr_pre_btn_->setObjectName(QStringLiteral("ptr_next_btn_"));
        m_pUi->ptr_last_btn_->setObjectName(QStringLiteral("ptr_home_btn_"));
        m_pUi->ptr_home_btn_->setObjectName(QStringLiteral("ptr_last_btn_"));
        for (QWidget* button : pageButtons)
            RePolish(button);
    }
}

CInfoDlg::~CInfoDlg()
{
    delete m_pUi;
}

CInfoDlg* CInfoDlg::GetInforDlg()
{
    // The pop-up has no parent, and the QPointer turns null if somebody deletes it, so the next
    // call makes a new one.
    QPointer<CInfoDlg>& dialog = SharedDialog();
    if (!dialog) {
        dialog = new CInfoDlg;
        dialog->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    }
    return dialog;
}

void CInfoDlg::ShowInformationAtScreenRightBottom_V3(struInfoTipsData& tip)
{
    CInfoDlg* dialog = GetInforDlg();
    dialog->SetFollowWindow(tip.pFollowWnd, tip.bCloseToTop);
    dialog->SetTextandPic(tip);
    dialog->m_nCurPage = 1;

    // A repeat of the newest tip is not listed again. It brings the pop-up back to page one and
    // returns without restarting the countdown.
    if (!dialog->m_listTips.isEmpty() && IsSameTip(dialog->m_listTips.constFirst(), tip)) {
        dialog->UpdatePageLabel();
        Q_EMIT dialog->SignalPageChanged();
        return;
    }
    const bool hadTips = !dialog->m_listTips.isEmpty();
    if (hadTips) {
        dialog->SetPageFrameVisible(true);
        dialog->show();
        // The newest tip stays at index 0, so page n is entry n - 1. A third tip makes the label
        // "1/3", with only the next and last buttons enabled.
        dialog->m_listTips.prepend(tip);
        dialog->m_pUi->ptr_home_btn_->setEnabled(false);
        dialog->m_pUi->ptr_pre_btn_->setEnabled(false);
        dialog->m_pUi->ptr_next_btn_->setEnabled(true);
        dialog->m_pUi->ptr_last_btn_->setEnabled(true);
        ++dialog->m_nPageCount;
        dialog->UpdatePageLabel();
    } else {
        dialog->SetPageFrameVisible(false);
        dialog->m_nPageCount = 1;
        dialog->m_listTips.append(tip);
        dialog->show();
    }
    // SetTextandPic has already set the height of the top area. A two-line text tip gives 112, or
    // 112 + 28 = 140 with the page bar.
    dialog->RefreshPanel(QSize(kWidth, dialog->TopAreaHeight() + (hadTips ? kPageBarHeight : 0)));
    dialog->ReStartTime();
}

void CInfoDlg::ShowInformationOnce(struInfoTipsData& tip, bool show)
{
    static QPointer<CInfoDlg> s_dialog;
    // This tip neither enters the list nor starts the close timer; a call with show set to false
    // hides it.
    if (!show) {
        if (s_dialog)
            s_dialog->hide();
        return;
    }
    if (!s_dialog) {
        s_dialog = GetInforDlg();
        s_dialog->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        // Without a widget to follow (or with the pop-up itself), the tip shows where the pop-up stands.
        if (tip.pFollowWnd && tip.pFollowWnd->window() != s_dialog)
            tip.pFollowWnd->installEventFilter(s_dialog);
    }
    CInfoDlg* dialog = s_dialog;
    if (tip.pFollowWnd && tip.pFollowWnd->window() != dialog && !b_set_pos_) {
        const QRect rect = GlobalRect(tip.pFollowWnd);
        // For a widget 1000 pixels wide at the screen's origin, the right edge is 999, so the
        // pop-up goes to 999 - 320 - 15 = 664, 85 pixels down.
        dialog->move(rect.topRight().x() - dialog->width() - kFollowRight, rect.top() + kOnceTop);
    }
    dialog->SetTextandPic(tip);
    dialog->SetPageFrameVisible(false);
    dialog->m_nPageCount = 1;
    dialog->m_nCurPage = 1;
    dialog->show();
}

void CInfoDlg::SetFollowWindow(QWidget* window, bool closeToTop)
{
    m_bCloseToTop = closeToTop;
    if (en_dlg_type_ == AtParentWidget) {
        // geometry() is in the coordinates of the widget's parent, so the parent does the mapping;
        // without one the pop-up is not moved. This mode installs no event filter.
        if (ptr_parent_widget_ && ptr_parent_widget_->parentWidget()) {
            const QPoint corner =
                ptr_parent_widget_->parentWidget()->mapToGlobal(ptr_parent_widget_->geometry().topRight());
            if (!b_set_pos_)
                move(corner.x() - width(), corner.y());
        }
        return;
    }
    // The pop-up cannot follow itself: its own moves would move it again.
    if (en_dlg_type_ != FollowTipWindow || !window || window->window() == this)
        return;
    QWidget* top = window->window();
    if (!b_set_pos_) {
        const QRect rect = GlobalRect(top);
        // With the default unit of 2, the inset is 8 pixels, and the drop is 40 + 30 = 70, or 10 +
        // 30 = 40 when closing to the top. Right-to-left reading uses the window's left edge
        // instead.
        const int dx = b_off_set_ ? n_small_space_ * 4 : 0;
        const int dy = b_off_set_ ? (closeToTop ? 10 : 40) + n_small_space_ * 15 : 0;
        if (ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft)
            move(rect.left() + dx, rect.top() + dy);
        else
            move(rect.topRight().x() - width() - dx, rect.top() + dy);
    }
    // Further tips for the same window keep the existing filter and connection; another connect
    // would add a second one.
    if (top != m_pFollowWnd) {
        if (m_pFollowWnd) {
            m_pFollowWnd->removeEventFilter(this);
            // Left connected, the end of the former window would clear the pointer to the new one.
            disconnect(m_pFollowWnd, &QObject::destroyed, this, &CInfoDlg::OnFollowWindowDestroyed);
        }
        m_pFollowWnd = top;
        top->installEventFilter(this);
        connect(top, &QObject::destroyed, this, &CInfoDlg::OnFollowWindowDestroyed);
    }
}

void CInfoDlg::SetWarnDlgType(CInfoDlg::WarnDlagType type)
{
    en_dlg_type_ = type;
}

void CInfoDlg::SetParent(QWidget* widget)
{
    ptr_parent_widget_ = widget;
}

void CInfoDlg::SetPos(bool set)
{
    b_set_pos_ = set;
}

void CInfoDlg::SetOffSetFlag(bool offset)
{
    b_off_set_ = offset;
}

void CInfoDlg::SetSmallSpace(int space)
{
    // Bounded, so that fifteen units still fit an int.
    n_small_space_ = BoundedLength(space);
}

void CInfoDlg::SetSaveAsEnable(bool enable)
{
    b_saveas_enabled_ = enable;
}

void CInfoDlg::SetPicEditBtnCanShow(bool show)
{
    b_pic_editable_ = show;
}

void CInfoDlg::GetDglSize(int& width, int& height)
{
    // Both are 0 until RefreshPanel has stored a first size.
    width = n_width_;
    height = n_height_;
}

QPoint CInfoDlg::GetSearchByImageBtnTopLeft()
{
    const QPointer<CInfoDlg>& dialog = SharedDialog();
    return dialog ? dialog->m_pUi->ptr_search_by_image_->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
}

void CInfoDlg::retranslateUi()
{
    // SharedDialog is asked instead of GetInforDlg, so a change of language does not create a
    // pop-up.
    if (CInfoDlg* dialog = SharedDialog())
        dialog->m_pUi->retranslateUi(dialog);
}

void CInfoDlg::SetCaptureTime(const QDateTime& time, unsigned int value1, unsigned int value2, unsigned int value3)
{
    // Creates the pop-up if need be. The values belong to the pop-up and not to a tip: the save
    // and search links send the ones last set, whichever page is shown.
    CInfoDlg* dialog = GetInforDlg();
    dialog->m_dtCapture = time;
    dialog->m_nCaptureValue1 = value1;
    dialog->m_nCaptureValue2 = value2;
    dialog->m_nCaptureValue3 = value3;
}

void CInfoDlg::SetIsEnableFaceMatch(bool enable)
{
    // Counts from the next fill of a picture tip, where SetTextandPic decides about the search
    // link.
    GetInforDlg()->m_bFaceMatch = enable;
}

bool CInfoDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The type test makes the cast below valid. The event is only observed: the base class's
    // answer is returned, so the move or resize still reaches the widget.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->isWidgetType() && !b_set_pos_) {
        const QRect rect = GlobalRect(static_cast<QWidget*>(watched));
        move(rect.topRight().x() - width() - kFollowRight,
             rect.top() + kFollowTop + (m_bCloseToTop ? 0 : kFollowFar));
    }
    return CFrame::eventFilter(watched, event);
}

void CInfoDlg::focusOutEvent(QFocusEvent* event)
{
    CFrame::focusOutEvent(event);
}

void CInfoDlg::enterEvent(QEvent* event)
{
    // The pop-up is never the active window, and its links have tool tips.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    CFrame::enterEvent(event);
}

void CInfoDlg::resizeEvent(QResizeEvent* event)
{
    CFrame::resizeEvent(event);
}

void CInfoDlg::showEvent(QShowEvent* event)
{
    CFrame::showEvent(event);
}

void CInfoDlg::SetPageFrameVisible(bool visible)
{
    // The two values are equal exactly when a change is needed. isHidden() is used because
    // isVisible() would also be false for a bar that is merely inside a hidden pop-up.
    if (m_pUi->ptr_bottom_widget_->isHidden() != visible)
        return;
    FixPanelSize(visible);
    m_pUi->ptr_bottom_widget_->setVisible(visible);
    RefreshPanel(size());
}

void CInfoDlg::ReStartTime()
{
    Q_EMIT SignalReStartTime();
}

void CInfoDlg::SetTextandPic(struInfoTipsData& tip)
{
    Ui::CUiSnapshotInfoWnd& ui = *m_pUi;
    // An earlier picture tip may have left scaling on; the kinds that need it switch it on again
    // below.
    ui.ptr_image_label_->setScaledContents(false);
    ui.ptr_open_btn_->setVisible(true);
    // The flags stand for the links save, edit, search, jump and open, in this order.
    const auto links = [&ui](bool save, bool edit, bool search, bool jump, bool open) {
        ui.ptr_save_btn_->setVisible(save);
        ui.ptr_edit_btn_->setVisible(edit);
        ui.ptr_search_by_image_->setVisible(search);
        ui.ptr_jump_btn_->setVisible(jump);
        ui.ptr_open_btn_->setVisible(open);
    };
    const auto fileText = [&ui](const QString& path) {
        // A path that ends in a slash has no file name and is shown whole.
        const QString name = QFileInfo(path).fileName();
        return name.isEmpty() ? path : name;
    };
    const auto showPicture = [&ui](const QString& path) {
        ui.ptr_image_label_->setScaledContents(true);
        // A missing file gives a null pixmap, which clears the picture of the tip before.
        ui.ptr_image_label_->setPixmap(QFile::exists(path) ? QPixmap(path) : QPixmap());
    };

    QString text;
    switch (tip.nTipKind) {
    case 0:
    case 7:
        // Kind 0 leaves the links alone because UpdateImageAndTextWidgetSize hides their whole
        // row.
        if (tip.nTipKind == 7)
            links(false, false, false, true, false);
        text = tip.strText;
        SetNormalTextImage(tip.enNormalInfoType);
        break;
    case 1:
        links(false, b_pic_editable_, m_bFaceMatch, false, true);
        // The open, edit and search links work on this path later, so it has to be the one of the
        // tip on show.
        m_strPicPath = tip.strText;
        text = fileText(tip.strText);
        showPicture(m_strPicPath);
        break;
    case 2: {
        links(b_saveas_enabled_, false, false, false, true);
        m_strMediaPath = tip.strText;
        m_strPicPath = tip.strText;
        // The preview is expected beside the video: "rec/a.mp4" shows "rec/a.jpg". The search is
        // case-sensitive and takes the last match; without one the path stays as it is.
        const int mp4 = m_strPicPath.lastIndexOf(QLatin1String(".mp4"));
        if (mp4 >= 0)
            m_strPicPath.replace(mp4, 4, QStringLiteral(".jpg"));
        text = fileText(m_strMediaPath);
        showPicture(m_strPicPath);
        break;
    }
    case 3:
    case 4:
    case 5: {
        // Kinds 3 to 5 pick entries 0 to 2 of the report pictures, so kind 4 shows the csv one.
        links(false, false, false, false, true);
        m_strPicPath = tip.strText;
        text = fileText(tip.strText);
        ui.ptr_image_label_->setPixmap(
            GetHighDpiSvgPixmap(QLatin1String(kReportPictures[tip.nTipKind - 3]), QSize(-1, -1)));
        break;
    }
    case 6:
        links(false, false, false, false, true);
        m_strMediaPath = tip.strText;
        m_strPicPath = tip.strText;
        text = fileText(tip.strText);
        ui.ptr_image_label_->setScaledContents(true);
        ui.ptr_image_label_->setPixmap(QFile::exists(m_strMediaPath)
                                           ? GetHighDpiSvgPixmap(QLatin1String(kRecordingPicture), QSize(-1, -1))
                                           : QPixmap());
        break;
    default:
        // An unknown kind keeps the previous text, picture and height.
        return;
    }

    const bool withLinks = tip.nTipKind != 0;
    // The label counts its lines at its width: the column is given its final width first.
    ui.ptr_image_text_layout_->setSpacing(withLinks ? 15 : 0);
    resize(kWidth, height());
    // Activating the layouts here gives the label its width even while the pop-up is hidden, so
    // the line count below is right before the first show.
    LayOutDownTo(ui.ptr_text_label_);
    ui.ptr_text_label_->SetText(text);
    ui.ptr_text_label_->setToolTip(text);
    UpdateImageAndTextWidgetSize(withLinks, ui.ptr_text_label_->GetLineCount());
}

void CInfoDlg::UpdateImageAndTextWidgetSize(bool withLinks, int)
{
    Ui::CUiSnapshotInfoWnd& ui = *m_pUi;
    const int lines = qMax(2, ui.ptr_text_label_->GetLineCount());
    // One line counts as two: 112 pixels without links, 130 with them. Three lines take 132 and
    // more take 152, with or without links.
    int height = lines == 2 ? 112 : lines == 3 ? 132 : 152;
    if (withLinks) {
        if (lines == 2)
            height = 130;
        ui.ptr_text_layout_->setContentsMargins(0, 26, 0, 0);
        ui.ptr_image_text_layout_->setSpacing(15);
        ui.ptr_link_widget_->show();
    } else {
        ui.ptr_text_layout_->setContentsMargins(0, 36, 0, 0);
        ui.ptr_image_text_layout_->setSpacing(0);
        ui.ptr_link_widget_->hide();
    }
    // Must come before FixPanelSize, which reads this height back: 130 with the page bar makes a
    // panel of 158.
    ui.ptr_top_widget_->setFixedHeight(height);
    FixPanelSize(!ui.ptr_bottom_widget_->isHidden());
    RefreshPanel(size());
}

void CInfoDlg::SetSaveAsBtnVisible(bool visible)
{
    if (m_pUi)
        m_pUi->ptr_save_btn_->setVisible(visible);
}

void CInfoDlg::OnClose()
{
    // While the pointer rests on the pop-up, each timeout only begins another full interval, so a
    // tip does not vanish under the reader.
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        ReStartTime();
        return;
    }
    CloseAndForget();
}

void CInfoDlg::OnCloseClicked()
{
    // Goes round OnClose, whose pointer test would keep the pop-up open: the pointer is on the
    // button.
    CloseAndForget();
}

void CInfoDlg::OnReStartTime()
{
    show();
    // Starting a running timer begins the count afresh, so a new tip gets the whole interval.
    m_pCloseTimer->start(CloseInterval());
}

void CInfoDlg::OnHomePageClicked()
{
    m_nCurPage = 1;
    Q_EMIT SignalPageChanged();
}

void CInfoDlg::OnPreviousBtnClicked()
{
    // No range check: OnPageChanged disables this button on the first page and the next button on
    // the last.
    --m_nCurPage;
    Q_EMIT SignalPageChanged();
}

void CInfoDlg::OnNextBtnClicked()
{
    ++m_nCurPage;
    Q_EMIT SignalPageChanged();
}

void CInfoDlg::OnLastPageBtnClicked()
{
    m_nCurPage = m_nPageCount;
    Q_EMIT SignalPageChanged();
}

void CInfoDlg::OnPageChanged()
{
    // Paging does not restart the countdown; the pointer on the pop-up is what keeps it open.
    m_pUi->ptr_home_btn_->setEnabled(m_nCurPage != 1);
    m_pUi->ptr_pre_btn_->setEnabled(m_nCurPage != 1);
    m_pUi->ptr_next_btn_->setEnabled(m_nCurPage != m_nPageCount);
    m_pUi->ptr_last_btn_->setEnabled(m_nCurPage != m_nPageCount);
    UpdatePageLabel();
    // A page without an entry in the list leaves the contents as they are.
    if (m_nCurPage >= 1 && m_nCurPage <= m_listTips.size()) {
        // A copy, because SetTextandPic takes a reference that is not const and the list's entry
        // is.
        struInfoTipsData tip = m_listTips.at(m_nCurPage - 1);
        SetTextandPic(tip);
    }
}

void CInfoDlg::OnOpenBtnClicked()
{
    // The folder is opened, not the file. For a video the path names the preview, which lies in
    // the same folder. The signal follows only if the opening succeeded.
    const QString folder = QFileInfo(m_strPicPath).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        qWarning("CInfoDlg: cannot open the folder \"%s\"", qPrintable(folder));
        return;
    }
    EmitAfterClick(&CInfoDlg::SignalOpenSystemDialog);
}

void CInfoDlg::OnEditPlayBtnClicked()
{
    // Only a listed tip of kind 1 can be edited; a tip from ShowInformationOnce with an empty list
    // is ignored.
    if (m_nCurPage < 1 || m_nCurPage > m_listTips.size() || m_listTips.at(m_nCurPage - 1).nTipKind != 1)
        return;
    // One editor serves all clicks and takes the new file each time. It is the child of the window
    // followed when it was made, and is made again after being deleted.
    static QPointer<CSnapShotDialog> s_editor;
    if (!s_editor)
        s_editor = new CSnapShotDialog(m_pFollowWnd);
    s_editor->SetSnapFile(m_strPicPath);
    s_editor->show();
}

void CInfoDlg::OnFollowWindowDestroyed()
{
    m_pFollowWnd = nullptr;
}

void CInfoDlg::OnSearchByImage()
{
    EmitAfterClick(&CInfoDlg::SignalSearchByImage, m_strPicPath, m_dtCapture, m_nCaptureValue1, m_nCaptureValue2);
}

void CInfoDlg::OnSaveClicked()
{
    EmitAfterClick(&CInfoDlg::SignalSaveEvidence, m_strMediaPath, m_nCaptureValue1, m_nCaptureValue2,
                   m_nCaptureValue3);
}

void CInfoDlg::OnGoToKeyBoardConfig()
{
    EmitAfterClick(&CInfoDlg::SignalGoToKeyBoardConfig);
}

// The arguments are copied into the call, so a tip that arrives in between does not change what is
// sent. If the pop-up is deleted first, Qt drops the call.
template<typename Signal, typename... Args>
void CInfoDlg::EmitAfterClick(Signal signal, Args... args)
{
    // The links are tool buttons, and Qt's tool button goes on with itself after clicked(): the signal
    // follows once the click has been handled, so a slot may delete the pop-up.
    QMetaObject::invokeMethod(this, [this, signal, args...] { (this->*signal)(args...); }, Qt::QueuedConnection);
}

void CInfoDlg::RefreshPanel(QSize size)
{
    // Only records the size for GetDglSize; the resizing is done by FixPanelSize.
    n_width_ = size.width();
    n_height_ = size.height();
}

void CInfoDlg::SetNormalTextImage(NormalInfoType type)
{
    // Keeps the index into the table between 0 and 2; any other type shows no picture.
    if (type < NormalInfoNotice || type > NormalInfoSuccessful) {
        m_pUi->ptr_image_label_->clear();
        return;
    }
    m_pUi->ptr_image_label_->setPixmap(
        GetHighDpiSvgPixmap(QLatin1String(kTextTipPictures[type - NormalInfoNotice]), QSize(-1, -1)));
}

int CInfoDlg::GetCustomStringLineNum(const QString& text, int width)
{
    if (text.isEmpty() || width < 1)
        return 0;
    QFont font(QStringLiteral("Segoe UI Semibold"));
    font.setPixelSize(15);
    const QRect bounds = QFontMetrics(font).boundingRect(
        QRect(0, 0, width, 2560),
        Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute | Qt::TextExpandTabs | Qt::TextWordWrap
            | Qt::TextForceLeftToRight,
        text);
    // Integer division drops a partial line: a height of 50 counts as 2.
    return bounds.height() / kCustomLineHeight;
}

QString CInfoDlg::ConvertToCustomString(const QString& text, int width, int maxLines)
{
    if (text.isEmpty() || width < 1)
        return text;
    QString shortened = text;
    bool dropped = false;
    // Drops one character at a time and measures again. The test for an empty text ends the loop
    // even for a negative maxLines, which no count can meet.
    while (!shortened.isEmpty() && GetCustomStringLineNum(shortened, kCustomStringWidth) > maxLines) {
        shortened.chop(1);
        dropped = true;
    }
    if (dropped) {
        // Three more characters make room for the dots: if 10 of 12 characters fit, 7 remain and
        // "..." follows.
        shortened.chop(3);
        shortened += QLatin1String("...");
    }
    return shortened;
}

void CInfoDlg::CloseAndForget()
{
    // With the list empty, the next tip counts as the first and appears without the page bar. The
    // pop-up is only hidden, so it can be used again.
    m_listTips.clear();
    m_nPageCount = 0;
    m_nCurPage = 0;
    m_pCloseTimer->stop();
    hide();
}

int CInfoDlg::TopAreaHeight() const
{
    // setFixedHeight sets the minimum at once, so this is right even before the layout has resized
    // the widget.
    return m_pUi->ptr_top_widget_->minimumHeight();
}

void CInfoDlg::FixPanelSize(bool withPageBar)
{
    setFixedSize(kWidth, TopAreaHeight() + (withPageBar ? kPageBarHeight : 0));
}

void CInfoDlg::UpdatePageLabel()
{
    m_pUi->ptr_page_label_->setText(QStringLiteral("%1/%2").arg(m_nCurPage).arg(m_nPageCount));
}

} // namespace TalvoGUIToolkit
