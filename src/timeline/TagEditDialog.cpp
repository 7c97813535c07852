/*
 * Builds the dialog for naming a tag and decides what happens when it closes. Init() creates the
 * two fields, the setters fill them, and done() takes the result of every closing that QDialog's
 * accept() or reject() starts. Only there is the name checked and the save signal sent, ahead of
 * the close signal.
 */
#include "timeline/TagEditDialog.h"

#include "Widgets/ToolTip.h"
#include "controls/LineEdit.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

namespace {

constexpr QSize kDialogSize(280, 210);
constexpr QSize kLabelSize(80, 28);
constexpr QSize kEditSize(160, 28);
constexpr int kMaxNameLength = 40;
constexpr int kHorizontalSpacing = 6;
constexpr int kVerticalSpacing = 8;

} // namespace

CTagEditDialog::CTagEditDialog(QWidget* parent)
    : CTagEditDialog(false, parent)
{
}

CTagEditDialog::CTagEditDialog(bool editMode, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_bEditMode(editMode)
{
    Init();
}

CTagEditDialog::~CTagEditDialog() = default;

void CTagEditDialog::SetTagTime(const QString& text)
{
    m_pTimeEdit->setText(text);
}

void CTagEditDialog::SetInputText(const QString& text)
{
    // Kept as the baseline that done() compares with in edit mode, because the field itself
    // changes as the user types.
    m_strInputText = text;
    m_pNameEdit->setText(text);
}

void CTagEditDialog::done(int result)
{
    const QPointer<CTagEditDialog> guard(this);
    // Any result but Accepted skips the name check, so cancelling works with an empty field.
    if (result != Accepted) {
        Q_EMIT SignalClosed();
        if (guard)
            QDialog::done(result);
        return;
    }
    const QString name = m_pNameEdit->text().trimmed();
    // Returning without QDialog::done() keeps the dialog open, and neither signal goes out. A name
    // of three spaces trims to nothing and ends here too.
    if (name.isEmpty()) {
        m_pNameEdit->setFocus();
        CToolTip::ShowText(m_pNameEdit->mapToGlobal(QPoint(0, 0)), tr("Tag name cannot be empty."), nullptr, QRect());
        return;
    }
    // The host may delete the dialog from either signal: nothing of it is touched after that.
    if (!m_bEditMode || name != m_strInputText) {
        // In edit mode with "Gate" stored, typing "Gate " trims back to "Gate" and this is
        // skipped.
        Q_EMIT SignalSaveInput(m_pTimeEdit->text(), name);
        if (!guard)
            return;
    }
    Q_EMIT SignalClosed();
    if (guard)
        QDialog::done(result);
}

void CTagEditDialog::Init()
{
    SetTitle(tr("Edit Tag"));
    SetCloseBtnVisible(true);
    setFixedSize(kDialogSize);

    auto* layout = new QGridLayout(GetSetUpUiWidget());
    layout->setHorizontalSpacing(kHorizontalSpacing);
    layout->setVerticalSpacing(kVerticalSpacing);

    auto* timeLabel = new QLabel(tr("Tag Time:"), this);
    timeLabel->setFixedSize(kLabelSize);
    m_pTimeEdit = new CLineEdit(this);
    m_pTimeEdit->setFixedSize(kEditSize);
    m_pTimeEdit->setReadOnly(true);
    layout->addWidget(timeLabel, 0, 0);
    layout->addWidget(m_pTimeEdit, 0, 1);

    auto* nameLabel = new QLabel(tr("Tag Name:"), this);
    nameLabel->setFixedSize(kLabelSize);
    m_pNameEdit = new CLineEdit(this);
    m_pNameEdit->setFixedSize(kEditSize);
    m_pNameEdit->setMaxLength(kMaxNameLength);
    layout->addWidget(nameLabel, 1, 0);
    layout->addWidget(m_pNameEdit, 1, 1);

    m_pNameEdit->setFocus();
}

} // namespace TalvoGUIToolkit
