/*
 * Forwards text, selection, focus, tool tip and length calls to an inner CFilterLineEdit made by
 * the generated form; no copy of the text is held here. In the other direction, the constructor
 * connects the inner edit's filter and Return signals straight to this widget's own signals.
 * setupUi has to run first, because the later constructor steps and the forwarding methods use the
 * form's pointer to the inner edit.
 */
#include "controls/SearchLineEdit.h"

#include "controls/FancyLineEdit_p.h"
#include "controls/FilterLineEdit.h"

#include "ui_SearchLineEdit.h"

namespace TalvoGUIToolkit {

namespace {
constexpr char kSearchIconPath[] = ":/Brisel/Public/TreePublic/Images/Public/TreePublic/TreePublic_Search_nor.svg";
}

CSearchLineEdit::CSearchLineEdit(QWidget* parent)
    : CFancyLineEdit(parent)
    , ui(new Ui::CSearchLineEditUi)
{
    ui->setupUi(this);
    CFilterLineEdit* edit = ui->m_pFilterLineEdit;
    edit->setPlaceholderText(tr("Search"));
    edit->SetButtonPixmap(Left, ThemeButtonPixmap(QStringLiteral("Search"), QString::fromLatin1(kSearchIconPath)));
    edit->SetButtonVisible(Left, true);
    connect(edit, &CFilterLineEdit::SignalFilterChanged, this, &CSearchLineEdit::SignalFilterChanged);
    connect(edit, &QLineEdit::returnPressed, this, &CSearchLineEdit::SignalSearch);
}

// Defined here, where the generated form class is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
CSearchLineEdit::~CSearchLineEdit() = default;

void CSearchLineEdit::SetPlaceholderText(const QString& text)
{
    ui->m_pFilterLineEdit->setPlaceholderText(text);
}

QString CSearchLineEdit::GetCurrentFilterText() const
{
    return ui->m_pFilterLineEdit->text();
}

void CSearchLineEdit::SetCurrentFilterText(const QString& text)
{
    ui->m_pFilterLineEdit->setText(text);
}

void CSearchLineEdit::SetFocusToLineEdit()
{
    ui->m_pFilterLineEdit->setFocus();
}

bool CSearchLineEdit::LineEditHasFocus() const
{
    return ui->m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetSelectContent(int start, int length)
{
    ui->m_pFilterLineEdit->setSelection(start, length);
}

void CSearchLineEdit::SetTooltipToLineEdit(const QString& tip)
{
    ui->m_pFilterLineEdit->setToolTip(tip);
}

void CSearchLineEdit::SetMaxLineEditLength(int length)
{
    ui->m_pFilterLineEdit->setMaxLength(length);
}

void CSearchLineEdit::ClearFilterText()
{
    ui->m_pFilterLineEdit->clear();
}

void CSearchLineEdit::SetFocusToButton()
{
}

} // namespace TalvoGUIToolkit
