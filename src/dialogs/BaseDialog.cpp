/*
 * Builds a frameless dialog from a title row and a content frame, and takes over its result
 * signals, confirm keys and size button. A click on the size button goes to the title row; the
 * title's size-status signal then comes back to OnUpdateSizeBtnState(), which renames the button
 * for the style sheets. Content goes into the frame through SetContentWnd() or a layout that a
 * subclass gives it. Closing with a result runs through done(), which must cope with slots that
 * delete the dialog.
 */
#include "dialogs/BaseDialog.h"

#include "dialogs/BaseDialogClass_p.h"
#include "dialogs/DialogHelpers_p.h"
#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiFunctions_p.h"
#include "Widgets/WidgetMaximizeManager.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>

#include <utility>

namespace TalvoGUIToolkit {

namespace {

constexpr int kTitleSpacing = 1;
constexpr int kCloseIconSize = 24;

// Asked anew on each call, so the constructor and a later margin change follow the direction in
// force at their own time.
bool IsRightToLeft()
{
    return ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}

} // namespace

CBaseDialog::CBaseDialog(QWidget* parent)
    : CDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_pBaseUi(new Ui::CBaseDialogClass)
    , m_pTitleExtrasLayout(new QHBoxLayout)
{
    m_pBaseUi->setupUi(this);
    // The content row takes the height the title row does not need.
    m_pBaseUi->m_pGridBaseDialog->setRowStretch(1, 1);

    CTitleWidget* title = m_pBaseUi->m_pTitleWidget;
    if (IsRightToLeft())
        title->SetLayoutContentsMargins(2, 2, 0, 1);
    else
        title->SetLayoutContentsMargins(0, 2, 2, 1);
    title->SetLayoutSpacing(kTitleSpacing);

    m_pTitleExtrasLayout->setSpacing(kTitleSpacing);
    // Added while still empty and ahead of the buttons, so widgets that AddTitleWidget() appends
    // later keep their place before them.
    title->AddLayout(m_pTitleExtrasLayout);

    // Gives the size button its first object name and tool tip; without this it would have neither
    // until the first toggle.
    OnUpdateSizeBtnState();

    title->AddWidget(m_pBaseUi->m_pDialogMinBtn);
    title->AddWidget(m_pBaseUi->m_pDialogSizeBtn);
    // An explicit hide() outlasts the showing of the dialog: Qt leaves such children hidden until
    // the matching Set...BtnVisible(true) call.
    m_pBaseUi->m_pDialogMinBtn->hide();
    m_pBaseUi->m_pDialogSizeBtn->hide();
    connect(m_pBaseUi->m_pDialogSizeBtn, &QAbstractButton::clicked, title, &CFancyTitle::OnImitateDoubleClick);

    title->AddWidget(m_pBaseUi->m_pDialogCloseBtn);
    m_pBaseUi->m_pDialogCloseBtn->hide();
    connect(m_pBaseUi->m_pDialogCloseBtn, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_pBaseUi->m_pDialogMinBtn, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(title, &CFancyTitle::SignalWndSizeStatusChanged, this, &CBaseDialog::OnUpdateSizeBtnState);

    m_pBaseUi->m_pDialogCloseBtn->setIconSize(QSize(kCloseIconSize, kCloseIconSize));
    m_pBaseUi->m_pDialogCloseBtn->setFocusPolicy(Qt::ClickFocus);
    m_pBaseUi->m_pDialogCloseBtn->setToolTip(tr("Close"));
    m_pBaseUi->m_pDialogMinBtn->setFocusPolicy(Qt::ClickFocus);
    m_pBaseUi->m_pDialogMinBtn->setToolTip(tr("Minimize"));
    m_pBaseUi->m_pDialogSizeBtn->setFocusPolicy(Qt::ClickFocus);
    LeaveConfirmKeysToDialog(
        this, {m_pBaseUi->m_pDialogMinBtn, m_pBaseUi->m_pDialogSizeBtn, m_pBaseUi->m_pDialogCloseBtn});
}

CBaseDialog::~CBaseDialog()
{
    // Frees only the struct of pointers. The widgets it points to are children of the dialog and
    // go later, in QWidget's destructor, so nothing may use m_pBaseUi from then on.
    delete m_pBaseUi;
}

void CBaseDialog::SetTitle(const QString& text)
{
    m_pBaseUi->m_pTitleWidget->SetTitle(text);
}

QString CBaseDialog::GetTitle() const
{
    return m_pBaseUi->m_pTitleWidget->GetTitle();
}

void CBaseDialog::HideTitle()
{
    m_pBaseUi->m_pTitleWidget->hide();
}

void CBaseDialog::SetContentWnd(QWidget* widget)
{
    if (!widget) {
        qWarning("CBaseDialog::SetContentWnd: Attempt to insert null QWidget");
        return;
    }
    QWidget* frame = m_pBaseUi->m_pContentFrame;
    QLayout* layout = frame->layout();
    if (!layout) {
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(0, 0, 0, 0);
        layout = grid;
    }
    // A frame has one layout: the earlier content makes way, hidden but still owned by its parent.
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Setting the widget that is already shown must not hide it; it is merely laid out again.
        if (QWidget* earlier = item->widget(); earlier && earlier != widget)
            earlier->hide();
        // takeAt() gives up ownership of the item, so it is deleted here; deleting a widget's item
        // leaves the widget itself alive.
        delete item;
    }
    // A subclass may have given the frame a layout of another kind. In a grid the cell is named
    // outright, so a replacement lands where the first content was.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addWidget(widget, 0, 0);
    else
        layout->addWidget(widget);
    // Needed when this widget was hidden by an earlier replacement and is now put back.
    widget->show();
}

QWidget* CBaseDialog::GetSetUpUiWidget() const
{
    return m_pBaseUi->m_pContentFrame;
}

void CBaseDialog::AddTitleWidget(QWidget* widget)
{
    m_pTitleExtrasLayout->addWidget(widget);
}

void CBaseDialog::SetTitleDoubleClickEnable(bool enable)
{
    m_pBaseUi->m_pTitleWidget->SetOpenDoubleClickEnable(enable);
}

CPushButton* CBaseDialog::GetCloseBtn() const
{
    return m_pBaseUi->m_pDialogCloseBtn;
}

CPushButton* CBaseDialog::GetSizeBtn() const
{
    return m_pBaseUi->m_pDialogSizeBtn;
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_pBaseUi->m_pDialogCloseBtn->setVisible(visible);
}

void CBaseDialog::SetMinBtnVisible(bool visible)
{
    m_pBaseUi->m_pDialogMinBtn->setVisible(visible);
}

void CBaseDialog::SetSizeBtnVisible(bool visible)
{
    m_pBaseUi->m_pDialogSizeBtn->setVisible(visible);
}

void CBaseDialog::SetTitleWidgetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    // Callers give margins for left to right: (8, 2, 4, 1) becomes (4, 2, 8, 1) when reading right
    // to left.
    if (IsRightToLeft())
        std::swap(left, right);
    // Bounded, so that the layout's sums of two margins stay inside int.
    m_pBaseUi->m_pTitleWidget->SetLayoutContentsMargins(BoundedLength(left), BoundedLength(top),
                                                        BoundedLength(right), BoundedLength(bottom));
}

void CBaseDialog::Maximize()
{
    if (CWidgetMaximizeManager::Instance().GetWidgetMaximizeMode() == MaximizeToFullScreen)
        ShowFullScreen(this, true);
    else
        ShowMaximized(this);
}

bool CBaseDialog::IsMaximize()
{
    return IsFullScreen(this) || IsMaximized(this);
}

void CBaseDialog::done(int result)
{
    // Qt's done() sends finished() after accepted() or rejected() without looking whether the dialog
    // still exists: Qt closes the dialog silently and the three signals are sent here.
    {
        const QSignalBlocker silent(this);
        CDialog::done(result);
    }
    // Becomes null if a slot below deletes the dialog. After that only locals such as self and
    // result may be touched, not members.
    const QPointer<CBaseDialog> self(this);
    if (result == Accepted)
        Q_EMIT accepted();
    else if (result == Rejected)
        Q_EMIT rejected();
    // A result other than Accepted or Rejected, such as done(5), skips both branches above and
    // sends finished(5) alone.
    if (self)
        Q_EMIT finished(result);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    // Returning here keeps the key from QDialog, which would reject on Escape and click the
    // default button on Return or Enter.
    if (IsDialogKey(event->key()))
        return;
    CDialog::keyPressEvent(event);
}

void CBaseDialog::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
}

void CBaseDialog::OnUpdateSizeBtnState()
{
    CPushButton* button = m_pBaseUi->m_pDialogSizeBtn;
    if (IsMaximize()) {
        button->setObjectName(QStringLiteral("m_pNormalSizeBtn"));
        button->setToolTip(tr("Restore Down"));
    } else {
        button->setObjectName(QStringLiteral("m_pFullSizeBtn"));
        button->setToolTip(tr("Maximize"));
    }
    // The style was resolved for the old object name; a rename alone does not make Qt match the
    // style sheet's name selectors again.
    RePolish(button);
}

} // namespace TalvoGUIToolkit
