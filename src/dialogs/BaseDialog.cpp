#include "dialogs/BaseDialog.h"

#include "dialogs/BaseDialogClass_p.h"
#include "dialogs/DialogHelpers_p.h"
#include "Widgets/ArbaricSetting.h"
#include "Widgets/WidgetMaximizeManager.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>

#include <utility>

namespace TalvoGUIToolkit {

namespace {

constexpr int kTitleSpacing = 1;
constexpr int kCloseIconSize = 24;

bool IsRightToLeft()
{
    return ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}

} // namespace

CBaseDialog::CBaseDialog(QWidget* parent)
    : CDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , ui(new Ui::CBaseDialogClass)
    , m_pTitleExtrasLayout(new QHBoxLayout)
{
    ui->setupUi(this);
    // The content row takes the height the title row does not need.
    ui->m_pGridBaseDialog->setRowStretch(1, 1);

    CTitleWidget* title = ui->m_pTitleWidget;
    if (IsRightToLeft())
        title->SetLayoutContentsMargins(2, 2, 0, 1);
    else
        title->SetLayoutContentsMargins(0, 2, 2, 1);
    title->SetLayoutSpacing(kTitleSpacing);

    m_pTitleExtrasLayout->setSpacing(kTitleSpacing);
    title->AddLayout(m_pTitleExtrasLayout);

    OnUpdateSizeBtnState();

    title->AddWidget(ui->m_pDialogMinBtn);
    title->AddWidget(ui->m_pDialogSizeBtn);
    ui->m_pDialogMinBtn->hide();
    ui->m_pDialogSizeBtn->hide();
    connect(ui->m_pDialogSizeBtn, SIGNAL(clicked()), title, SLOT(OnImitateDoubleClick()));

    title->AddWidget(ui->m_pDialogCloseBtn);
    ui->m_pDialogCloseBtn->hide();
    connect(ui->m_pDialogCloseBtn, SIGNAL(clicked()), this, SLOT(close()));
    connect(ui->m_pDialogMinBtn, SIGNAL(clicked()), this, SLOT(showMinimized()));
    connect(title, SIGNAL(SignalWndSizeStatusChanged()), this, SLOT(OnUpdateSizeBtnState()));

    ui->m_pDialogCloseBtn->setIconSize(QSize(kCloseIconSize, kCloseIconSize));
    ui->m_pDialogCloseBtn->setFocusPolicy(Qt::ClickFocus);
    ui->m_pDialogCloseBtn->setToolTip(tr("Close"));
    ui->m_pDialogMinBtn->setFocusPolicy(Qt::ClickFocus);
    ui->m_pDialogMinBtn->setToolTip(tr("Minimize"));
    ui->m_pDialogSizeBtn->setFocusPolicy(Qt::ClickFocus);
}

CBaseDialog::~CBaseDialog()
{
    delete ui;
}

void CBaseDialog::SetTitle(const QString& text)
{
    ui->m_pTitleWidget->SetTitle(text);
}

QString CBaseDialog::GetTitle() const
{
    return ui->m_pTitleWidget->GetTitle();
}

void CBaseDialog::HideTitle()
{
    ui->m_pTitleWidget->hide();
}

void CBaseDialog::SetContentWnd(QWidget* widget)
{
    if (!widget) {
        qWarning("CBaseDialog::SetContentWnd: Attempt to insert null QWidget");
        return;
    }
    QWidget* frame = ui->m_pContentFrame;
    QLayout* layout = frame->layout();
    if (!layout) {
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(0, 0, 0, 0);
        layout = grid;
    }
    // A frame has one layout: the earlier content makes way, hidden but still owned by its parent.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* earlier = item->widget(); earlier && earlier != widget)
            earlier->hide();
        delete item;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addWidget(widget, 0, 0);
    else
        layout->addWidget(widget);
    widget->show();
}

QWidget* CBaseDialog::GetSetUpUiWidget() const
{
    return ui->m_pContentFrame;
}

void CBaseDialog::AddTitleWidget(QWidget* widget)
{
    m_pTitleExtrasLayout->addWidget(widget);
}

void CBaseDialog::SetTitleDoubleClickEnable(bool enable)
{
    ui->m_pTitleWidget->SetOpenDoubleClickEnable(enable);
}

CPushButton* CBaseDialog::GetCloseBtn() const
{
    return ui->m_pDialogCloseBtn;
}

CPushButton* CBaseDialog::GetSizeBtn() const
{
    return ui->m_pDialogSizeBtn;
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    ui->m_pDialogCloseBtn->setVisible(visible);
}

void CBaseDialog::SetMinBtnVisible(bool visible)
{
    ui->m_pDialogMinBtn->setVisible(visible);
}

void CBaseDialog::SetSizeBtnVisible(bool visible)
{
    ui->m_pDialogSizeBtn->setVisible(visible);
}

void CBaseDialog::SetTitleWidgetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    if (IsRightToLeft())
        std::swap(left, right);
    ui->m_pTitleWidget->SetLayoutContentsMargins(left, top, right, bottom);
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

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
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
    CPushButton* button = ui->m_pDialogSizeBtn;
    if (IsMaximize()) {
        button->setObjectName(QStringLiteral("m_pNormalSizeBtn"));
        button->setToolTip(tr("Restore Down"));
    } else {
        button->setObjectName(QStringLiteral("m_pFullSizeBtn"));
        button->setToolTip(tr("Maximize"));
    }
    RePolish(button);
}

} // namespace TalvoGUIToolkit
