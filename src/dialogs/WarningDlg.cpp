/*
 * Implements the message box and the static functions that show it. Each static function builds a
 * box on the heap, fills it through the setters and hands it to Run, which blocks in exec() and
 * then deletes it. SetText only stores the message; showEvent measures it, sizes the box and puts
 * it into the label, so the setters belong before the show.
 */
#include "dialogs/WarningDlg.h"

#include "dialogs/DialogHelpers_p.h"
#include "dialogs/WarnDlgClass_p.h"
#include "Widgets/GuiFunctions.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QShowEvent>
#include <QtWidgets/QPushButton>

namespace TalvoGUIToolkit {

namespace {

constexpr int kHeight = 214;
constexpr int kMinimumWidth = 350;
constexpr int kMaximumWidth = 480;
constexpr int kBottomHeight = 50;
constexpr int kMessagePixelSize = 14;
// Room for the overlay scroll bar of a message taller than its area.
constexpr int kScrollBarRoom = 14;

// What the notices share: window and title-row titles, the close button, icon and message.
void SetUpNotice(CWarningDlg& dialog, const QString& text, const QString& title, const QString& icon)
{
    // The title is resolved once, so that the window title and the title row agree.
    const QString shownTitle = title.isEmpty() ? CWarningDlg::tr("Information") : title;
    dialog.setWindowTitle(shownTitle);
    dialog.SetTitle(shownTitle);
    dialog.SetCloseBtnVisible(true);
    dialog.SetIcon(icon.isEmpty() ? CWarningDlg::GetDefaultNoticeIcon() : icon);
    dialog.SetText(text);
}

// What the two questions share; neither sets a window title.
void SetUpQuestion(CWarningDlg& dialog, const QString& text, const QString& title, const QString& icon)
{
    dialog.SetTitle(title.isEmpty() ? CWarningDlg::tr("Confirm") : title);
    dialog.SetCloseBtnVisible(true);
    dialog.SetConfirmBtnText(CWarningDlg::tr("Confirm"));
    dialog.SetIcon(icon.isEmpty() ? CWarningDlg::GetDefaultCheckIcon() : icon);
    dialog.SetText(text);
}

// Runs a box built on the heap and deletes it; the parent may be deleted while the box runs, and
// takes the box with it: the answer is then Rejected.
int Run(CWarningDlg* dialog)
{
    // exec() runs an event loop in which the parent can be destroyed along with the box. The guard
    // then turns null, and neither the result nor the pointer may be used.
    const QPointer<CWarningDlg> guard(dialog);
    const int result = dialog->exec();
    if (!guard)
        return QDialog::Rejected;
    delete dialog;
    return result;
}

} // namespace

CWarningDlg::CWarningDlg(QWidget* parent, bool withBottom)
    : CBaseDialogWithBottom(parent)
    , m_pUi(new Ui::CWarnDlgClass)
{
    // The widgets go onto the base class's content widget, so the base must be constructed first.
    // The icon column and the check box start hidden and appear through SetIcon and
    // SetShowCheckBoxAddName.
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->ptr_check_box_->hide();
    m_pUi->ptr_icon_widget->hide();
    SetLineVisible(true);
    if (!withBottom)
        HideBottom();
    setFixedHeight(kHeight);
    setMaximumWidth(kMaximumWidth);
    setMinimumWidth(kMinimumWidth);
}

CWarningDlg::~CWarningDlg()
{
    // This frees only the set of pointers; the widgets are children of the content widget and go
    // with it.
    delete m_pUi;
}

void CWarningDlg::SetText(const QString& text)
{
    m_strText = text;
}

void CWarningDlg::SetIcon(const QString& path)
{
    // A hidden column also drops out of the width calculation, which counts the icon only while it
    // is visible to the box.
    if (path.isEmpty()) {
        m_pUi->ptr_icon_widget->hide();
        m_pUi->m_pIconLabel->setPixmap(QPixmap());
        return;
    }
    m_pUi->ptr_icon_widget->show();
    m_pUi->m_pIconLabel->setPixmap(GetHighDpiSvgPixmap(path, QSize(-1, -1)));
}

void CWarningDlg::SetShowCheckBoxAddName(bool show, const QString& name)
{
    // The height allows for the check box at show time, so call this before exec().
    m_pUi->ptr_check_box_->setText(name);
    m_pUi->ptr_check_box_->setVisible(show);
}

CCheckBox* CWarningDlg::GetCheckBox() const
{
    // The check box dies with the dialog, so read it before deleting the box.
    return m_pUi->ptr_check_box_;
}

QString CWarningDlg::GetDefaultCheckIcon()
{
    return QStringLiteral(":/Brisel/Public/Icon/Images/Public/Icon/ic_problem.svg");
}

QString CWarningDlg::GetDefaultWarningIcon()
{
    return QStringLiteral(":/Brisel/Public/Icon/Images/Public/Icon/ic_alarm.svg");
}

QString CWarningDlg::GetDefaultNoticeIcon()
{
    return QStringLiteral(":/Brisel/Public/Icon/Images/Public/Icon/ic_info.svg");
}

QString CWarningDlg::GetDefaultErrorIcon()
{
    return QStringLiteral(":/Brisel/Public/Icon/Images/Public/Icon/ic_error.svg");
}

int CWarningDlg::ShowMessageInfo(const QString& text, QWidget* parent, const QString& title, const QString& icon)
{
    auto* dialog = new CWarningDlg(parent);
    SetUpNotice(*dialog, text, title, icon);
    // Only the cancel button is left, under the name Close; showEvent recognises this pair of
    // states and restyles the button.
    dialog->SetConfirmBtnVisible(false);
    dialog->SetCancelBtnText(tr("Close"));
    return Run(dialog);
}

int CWarningDlg::ShowMessageInfo(const QStringList& lines, QWidget* parent, const QString& title,
                                 const QString& icon)
{
    // The line feeds matter for sizing: GetMaxTextStringWidth splits at them again, so the longest
    // entry sets the width, not the whole text.
    return ShowMessageInfo(lines.join(QLatin1Char('\n')), parent, title.isEmpty() ? tr("Information") : title, icon);
}

int CWarningDlg::ShowMessageInfoWithoutBottom(const QString& text, QWidget* parent, const QString& title,
                                              const QString& icon)
{
    auto* dialog = new CWarningDlg(parent, false);
    SetUpNotice(*dialog, text, title, icon);
    return Run(dialog);
}

int CWarningDlg::CheckMessageInfo(const QString& text, QWidget* parent, const QString& title, const QString& icon)
{
    auto* dialog = new CWarningDlg(parent);
    SetUpQuestion(*dialog, text, title, icon);
    // Set before exec() because changing window flags hides a window that is already shown.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    return Run(dialog);
}

int CWarningDlg::CheckMessageInfo(QPoint pos, const QString& text, QWidget* parent, const QString& title,
                                  const QString& icon)
{
    auto* dialog = new CWarningDlg(parent);
    SetUpQuestion(*dialog, text, title, icon);
    // QDialog picks a position for itself only if it was not moved before the show.
    dialog->move(pos);
    return Run(dialog);
}

int CWarningDlg::ShowWarningInfo(const QString& text, QWidget* parent, const QString& title, const QString& icon)
{
    // The defaults are filled in here because ShowMessageInfo would replace empty values with its
    // own title and icon.
    return ShowMessageInfo(text, parent, title.isEmpty() ? tr("Warning") : title,
                           icon.isEmpty() ? GetDefaultWarningIcon() : icon);
}

int CWarningDlg::ShowErrorInfo(const QString& text, QWidget* parent, const QString& title, const QString& icon)
{
    return ShowMessageInfo(text, parent, title.isEmpty() ? tr("Error") : title,
                           icon.isEmpty() ? GetDefaultErrorIcon() : icon);
}

void CWarningDlg::UpdateSize()
{
    // Qt marks the widget visible before it delivers the show event, so the call from showEvent
    // passes this test. An empty message leaves the size as the constructor set it.
    if (!isVisible() || m_strText.isEmpty())
        return;
    setFixedWidth(GetDlgAdjustWidth());
    int height = kHeight;
    // With the check box the height is 214 + 24 + 6 = 244; without the bottom bar it is 214 - 50 =
    // 164; with the check box and no bottom bar it is 194.
    if (m_pUi->ptr_check_box_->isVisibleTo(this))
        height += m_pUi->ptr_check_box_->height() + m_pUi->ptr_grid_Layout->verticalSpacing();
    if (!BottomIsVisible())
        height -= kBottomHeight;
    setFixedHeight(height);
}

void CWarningDlg::showEvent(QShowEvent* event)
{
    UpdateSize();
    m_pUi->m_pInfoLabel->setText(m_strText);
    QPushButton* cancel = GetCancelBtn();
    // isHidden() tells whether a button was itself hidden, whatever the state of its parents.
    if (!cancel->isHidden() && GetConfirmBtn()->isHidden()) {
        // The lone button of a notice has a look of its own.
        cancel->setObjectName(QStringLiteral("ptr_warningdlg_cancelbtn_"));
        // Style sheet rules that select by object name are applied when a widget is polished, so
        // the new name needs another polish.
        RePolish(cancel);
    }
    CBaseDialogWithBottom::showEvent(event);
}

QSize CWarningDlg::GetMaxTextStringWidth(QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    int width = 0;
    int height = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Blank lines add no height: "a", a blank line and "bb" count as two lines. Wrapping is
        // not considered either.
        if (line.isEmpty())
            continue;
        width = qMax(width, metrics.horizontalAdvance(line));
        height += metrics.height();
    }
    return QSize(width, height);
}

int CWarningDlg::GetDlgAdjustWidth()
{
    if (m_strText.isEmpty())
        return width();
    // The message is measured in this font, not the label's, so restyling the label does not
    // change the box's width.
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(kMessagePixelSize);
    const QSize text = GetMaxTextStringWidth(m_strText, font);
    int textWidth = text.width();
    if (text.height() > m_pUi->ptr_scroll_area->height())
        textWidth += kScrollBarRoom;

    int left = 0;
    int right = 0;
    m_pUi->ptr_grid_Layout->getContentsMargins(&left, nullptr, &right, nullptr);
    if (m_pUi->ptr_icon_widget->isVisibleTo(this))
        left += m_pUi->ptr_icon_widget->width() + m_pUi->ptr_grid_Layout->horizontalSpacing();

    // Without an icon the margins take 88, so text of 300 pixels gives 388, text over 392 gives
    // 480 and is left to wrap, and text under 262 gives 350.
    if (textWidth > kMaximumWidth - left - right)
        return kMaximumWidth;
    if (textWidth < kMinimumWidth - left - right)
        return kMinimumWidth;
    return textWidth + left + right;
}

} // namespace TalvoGUIToolkit
