/*
 * Puts a button bar into the free row of the base dialog's grid and turns clicks and confirming
 * keys into the dialog's result. Keys go through Confirm's own click(), so keyboard and mouse take
 * the same path, including any receiver installed with ReConnect.
 */
#include "dialogs/BaseDialogWithBottom.h"

#include "dialogs/BaseDialogBottomUi_p.h"
#include "dialogs/BaseDialogClass_p.h"
#include "dialogs/DialogHelpers_p.h"

#include <QtGui/QKeyEvent>

namespace TalvoGUIToolkit {

// The body uses m_pBaseUi, so the base constructor must have filled it first.
CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent)
    , m_pBottomUi(new Ui::BaseDialogBottomUi)
{
    m_pBottomUi->setupUi(this);
    // Adding the frame to this grid also makes it a child of m_pNoBottomWidget, below the title
    // (row 0) and the content (row 1).
    m_pBaseUi->m_pGridBaseDialog->addWidget(m_pBottomUi->m_pBottomFrame, 2, 0);

    // Style sheet rules can pick out this content frame by the new name. Qt does not re-evaluate
    // such rules when a name changes, so the polish has to follow the rename.
    m_pBaseUi->m_pContentFrame->setObjectName(QStringLiteral("m_pWithBottomFrame"));
    RePolish(m_pBaseUi->m_pContentFrame);

    m_pBottomUi->m_pLeftBtn->hide();
    m_pBottomUi->ptr_line->hide();
    LeaveConfirmKeysToDialog(this, {GetLeftBtn(), GetConfirmBtn(), GetCancelBtn()});

    // Qt runs directly connected slots in the order they were connected, so the dialog's result is
    // already set when SignalOk goes out.
    connect(m_pBottomUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_pBottomUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &CBaseDialogWithBottom::SignalOk);
    connect(m_pBottomUi->m_pCancelBtn, &QAbstractButton::clicked, this, &QDialog::reject);
}

CBaseDialogWithBottom::~CBaseDialogWithBottom()
{
    // Frees only the holder of the pointers; the bar's frame is in the dialog's widget tree and
    // goes with it.
    delete m_pBottomUi;
}

QPushButton* CBaseDialogWithBottom::GetLeftBtn() const
{
    return m_pBottomUi->m_pLeftBtn;
}

QPushButton* CBaseDialogWithBottom::GetConfirmBtn() const
{
    return m_pBottomUi->m_pConfirmBtn;
}

QPushButton* CBaseDialogWithBottom::GetCancelBtn() const
{
    return m_pBottomUi->m_pCancelBtn;
}

void CBaseDialogWithBottom::SetLineVisible(bool visible)
{
    m_pBottomUi->ptr_line->setVisible(visible);
}

void CBaseDialogWithBottom::SetLeftBtnVisible(bool visible)
{
    m_pBottomUi->m_pLeftBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetConfirmBtnVisible(bool visible)
{
    m_pBottomUi->m_pConfirmBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetCancelBtnVisible(bool visible)
{
    m_pBottomUi->m_pCancelBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetConfirmBtnText(const QString& text)
{
    m_pBottomUi->m_pConfirmBtn->setText(text);
}

void CBaseDialogWithBottom::SetCancelBtnText(const QString& text)
{
    m_pBottomUi->m_pCancelBtn->setText(text);
}

void CBaseDialogWithBottom::SetYesAndNoText()
{
    SetConfirmBtnText(tr("Yes"));
    SetCancelBtnText(tr("No"));
}

bool CBaseDialogWithBottom::BottomIsVisible()
{
    return m_pBottomUi->m_pBottomFrame->isVisibleTo(this);
}

void CBaseDialogWithBottom::ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                                      const char* method, Qt::ConnectionType type)
{
    // The null receiver and method act as wildcards. The old connections are gone before the new
    // one is tried, so a connect that fails leaves the signal without receivers.
    QObject::disconnect(sender, signal, nullptr, nullptr);
    QObject::connect(sender, signal, receiver, method, type);
}

void CBaseDialogWithBottom::HideBottom()
{
    m_pBaseUi->m_pNoBottomWidget->setObjectName(QStringLiteral("m_pNoBottomWidget"));
    // A hidden widget takes no room in a grid, so row 2 collapses and the content can use its
    // height.
    m_pBottomUi->m_pBottomFrame->hide();
}

void CBaseDialogWithBottom::keyPressEvent(QKeyEvent* event)
{
    // Dialog keys stop here and never reach QDialog's own handling, which would reject on Escape
    // or press a default button.
    if (!IsDialogKey(event->key())) {
        CDialog::keyPressEvent(event);
        return;
    }
    // A click may delete the dialog: nothing of it is touched afterwards.
    if (IsConfirmKey(event->key()) && m_pBottomUi->m_pConfirmBtn->isVisible())
        m_pBottomUi->m_pConfirmBtn->click();
}

} // namespace TalvoGUIToolkit
