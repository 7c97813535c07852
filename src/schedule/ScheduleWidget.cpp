/*
 * Runs the dialog that edits weekly schedules kept in twelve template slots, the last being the
 * customized one. Choosing a row reaches OnTempChanged(), which saves a modified week from the
 * frame into its slot, then sets what may be edited and loads the new week. InitSchedule() builds
 * the form, lists and connections, so both constructors call it first. Weeks, names and modified
 * flags are parallel lists by slot, while callers pass indices that SlotOf() maps. OnConfirm()
 * checks the names, stores the open week, sends the save signals and accepts.
 */
#include "schedule/ScheduleWidget.h"

#include "Button/PushButton.h"
#include "Widgets/GuiFunctions.h"
#include "controls/LineEdit.h"
#include "controls/RadioEditComb.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/WarningDlg.h"
#include "schedule/ScheduleDaySelect_p.h"
#include "schedule/ScheduleFrame_p.h"
#include "schedule/ScheduleWidgetClass_p.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace {

// Slots 0 to 10 use their own number as index; InitSchedule() fills each per-slot list to this
// count.
constexpr int kTemplateCount = 12;
// Slot of the customized schedule, shown under the index kCustomIndex.
constexpr int kCustomSlot = 11;
constexpr int kCustomIndex = 1000;
constexpr int kNameMaxLength = 32;
constexpr int kDialogWidth = 885;
constexpr int kDialogHeight = 555;
constexpr int kHolidayDialogHeight = 570;
constexpr int kCustomizedWidth = 750;
constexpr int kFrameHeightWithoutHoliday = 400;
constexpr int kTypeCursorSide = 16;

// Names of the slots from 2: the record schedules start with the read-only event template, the
// event schedule with Template01.
const char* const kTemplateNames[] = {QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Event Template"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template01"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template02"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template03"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template04"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template05"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template06"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template07"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template08"),
                                      QT_TRANSLATE_NOOP("TalvoGUIToolkit::ScheduleWidget", "Template09")};

// The template rows by slot.
QVector<CRadioEditComb*> TemplateRows(const Ui::ScheduleWidgetClass& form)
{
    // Callers use a position in this list directly in m_listTemplates and m_listTemplateNames, so
    // reordering the rows changes which data each one stands for.
    return {form.pDayFrame,    form.pWorkDayFrame, form.pAlarmFrame,  form.pTemp01Frame,
            form.pTemp02Frame, form.pTemp03Frame,  form.pTemp04Frame, form.pTemp05Frame,
            form.pTemp06Frame, form.pTemp07Frame,  form.pTemp08Frame, form.pCustomFrame};
}

QVector<CPushButton*> TypeButtons(const Ui::ScheduleWidgetClass& form)
{
    // Has to keep the order of the types list in ResetStyleSheet(), which finds the button by
    // position.
    return {form.m_pBtnContinuous, form.m_pBtnEvent, form.m_pBtnCommand, form.m_pBtnReserved};
}

// The slot of a template index: 0..10 themselves, the customized schedule the last; -1 for others.
int SlotOf(int index)
{
    // 10 gives 10 and 1000 gives 11, but 11 gives -1: the customized slot is reached through its
    // own index alone.
    if (index == kCustomIndex)
        return kCustomSlot;
    return index >= 0 && index < kCustomSlot ? index : -1;
}

// Every row present with an empty list.
ScheduleMap EmptyWeek(int rowCount)
{
    // GetEmptyTemplate() compares whole maps, so each day needs its key: a week without key 3
    // would not equal one with an empty list under it.
    ScheduleMap week;
    for (int day = 0; day < rowCount; ++day)
        week.insert(day, {});
    return week;
}

// Replaces exactly the days of the editor's rows that data holds.
void ReplaceDays(ScheduleMap& week, const ScheduleMap& data, int rowCount)
{
    // Days missing from data keep their lists. With seven rows, a list under key 7 is skipped.
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        if (it.key() >= 0 && it.key() < rowCount)
            week[it.key()] = it.value();
    }
}

void RePolish(QWidget* widget)
{
    // Style sheet rules that select by object name are not applied again when the name changes, so
    // the style is taken off and put on anew.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

ScheduleWidget::ScheduleWidget(Options options, int moveStepSecs, int resizeStepSecs, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , ui(new Ui::ScheduleWidgetClass)
    , m_eOptions(options)
    , m_bHoliday(false)
{
    // Has to come first, as it creates the frame that the step setters below use.
    InitSchedule();
    setFixedSize(kDialogWidth, kDialogHeight);
    ui->m_pScheduleFrame->SetMoveStep(moveStepSecs);
    ui->m_pScheduleFrame->SetResizeStep(resizeStepSecs);
}

ScheduleWidget::ScheduleWidget(Options options, int moveStepSecs, int resizeStepSecs, bool holiday, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , ui(new Ui::ScheduleWidgetClass)
    , m_eOptions(options)
    , m_bHoliday(holiday)
{
    InitSchedule();
    // Without the holiday row the dialog is as large as in the other constructor, but only here is
    // the frame fixed at the lower height.
    if (!holiday)
        ui->m_pScheduleFrame->setFixedHeight(kFrameHeightWithoutHoliday);
    ui->m_pScheduleFrame->SetMoveStep(moveStepSecs);
    ui->m_pScheduleFrame->SetResizeStep(resizeStepSecs);
    setFixedSize(kDialogWidth, holiday ? kHolidayDialogHeight : kDialogHeight);
}

ScheduleWidget::~ScheduleWidget()
{
    // Frees the form structure alone; the widgets it points to are children of the dialog and go
    // with it.
    delete ui;
}

void ScheduleWidget::SetMaxItemNum(int count)
{
    ui->m_pScheduleFrame->SetMaxItemNum(count);
}

void ScheduleWidget::SetCommandTypeShown(bool shown)
{
    // Overrides the choice of InitSchedule(), which hides this button for the capture and event
    // schedules.
    ui->m_pBtnCommand->setVisible(shown);
}

ScheduleMap ScheduleWidget::GetRecordParameters() const
{
    // Reads the editor and not m_listTemplates, so edits not yet saved to a slot are included.
    return ui->m_pScheduleFrame->GetScheduleData();
}

int ScheduleWidget::GetCurrentTemplate() const
{
    // An index and not a slot, so the customized schedule is reported as 1000.
    return m_nCurTemplate;
}

void ScheduleWidget::AddScheduleTemplate(const QList<ScheduleMap>& templates)
{
    // Templates go to slots by position: surplus ones are dropped, and slots without one keep
    // their weeks. The frame is not reloaded here.
    const int rowCount = ui->m_pScheduleFrame->m_vecScenes.size();
    const int count = std::min(templates.size(), m_listTemplates.size());
    for (int slot = 0; slot < count; ++slot)
        ReplaceDays(m_listTemplates[slot], templates.at(slot), rowCount);
    // The state that CancleTemplateEdit() returns to.
    m_listSavedTemplates = m_listTemplates;
}

void ScheduleWidget::SetTemplateName(const QList<QString>& names)
{
    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    const int count = std::min(names.size(), m_listTemplateNames.size());
    for (int slot = 0; slot < count; ++slot) {
        // An empty name keeps the default. List and row are set together, or
        // TemplateNameModified() would take the host's name for a user's edit.
        if (names.at(slot).isEmpty())
            continue;
        m_listTemplateNames[slot] = names.at(slot);
        rows.at(slot)->SetText(names.at(slot));
    }
}

void ScheduleWidget::SetRecordParameters(int index, const ScheduleMap& data)
{
    const int slot = SlotOf(index);
    if (slot < 0 || m_listTemplates.isEmpty())
        return;
    // The customized slot alone takes data over; for other indices the stored template is shown
    // and data is ignored.
    if (slot == kCustomSlot)
        ReplaceDays(m_listTemplates[slot], data, ui->m_pScheduleFrame->m_vecScenes.size());
    // OnTempChanged() returns at once when index is already current, so new data for the open
    // template is shown by this call.
    ui->m_pScheduleFrame->SetScheduleData(m_listTemplates.at(slot));
    OnTempChanged(index);
}

void ScheduleWidget::SetCurrentTemplate(int index)
{
    // An empty map replaces no day, so the customized schedule keeps its stored week as well.
    SetRecordParameters(index, ScheduleMap());
}

QString ScheduleWidget::GetTempText()
{
    for (CRadioEditComb* row : TemplateRows(*ui)) {
        if (row->IsSelected())
            return row->GetText();
    }
    return QString();
}

QString ScheduleWidget::GetTempTextByIndex(int index) const
{
    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    for (CRadioEditComb* row : rows) {
        if (row->GetId() == index)
            return row->GetText();
    }
    // An unknown index falls back to the text of the customized row.
    return rows.last()->GetText();
}

void ScheduleWidget::GetModifiedTempData(QList<ScheduleMap>* templates, QList<bool>* flags)
{
    // Both lists have one entry per slot, the flag telling whether its week was stored from the
    // editor. A null pointer for either leaves both untouched.
    if (!templates || !flags)
        return;
    *templates = m_listTemplates;
    *flags = m_listModifiedFlags;
}

void ScheduleWidget::GetModifiedTempName(QList<QString>* names)
{
    // Names typed since the last successful SaveTemplateName() are not in this list yet.
    if (names)
        *names = m_listTemplateNames;
}

void ScheduleWidget::OnBtnContinue()
{
    ChooseType(ScheduleData::Continuous);
}

void ScheduleWidget::OnBtnEvent()
{
    ChooseType(ScheduleData::Event);
}

void ScheduleWidget::OnBtnCommand()
{
    ChooseType(ScheduleData::Command);
}

void ScheduleWidget::OnBtnIntellRecord()
{
    ChooseType(ScheduleData::IntellRecord);
}

void ScheduleWidget::OnBtnDelete()
{
    // A handler of the signal may delete the dialog, which must then not be updated.
    const QPointer<ScheduleWidget> guard(this);
    Q_EMIT SignalDeleteSelectItem();
    if (guard)
        update();
}

void ScheduleWidget::OnBtnEmpty()
{
    const QPointer<ScheduleWidget> guard(this);
    ui->m_pScheduleFrame->ClearAll();
    if (guard)
        update();
}

void ScheduleWidget::OnBtnCopy()
{
    // Created on first use and kept as a child. Connecting inside this branch keeps one choice of
    // days from being delivered several times.
    if (!m_pDaySelect) {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::SignalCheckedDay, ui->m_pScheduleFrame, &ScheduleFrame::OnCheckdDay);
    }
    // The frame counts days from 0 and the picker is given them from 1, so the first row is passed
    // as 1.
    m_pDaySelect->SetSourceDay(ui->m_pScheduleFrame->m_nSelectedDay + 1);
    m_pDaySelect->move(ui->m_pBtnCopy->mapToGlobal(ui->m_pBtnCopy->rect().bottomLeft()));
    m_pDaySelect->show();
}

void ScheduleWidget::OnTempChanged(int index)
{
    // Choosing the template already shown stops here, so its unsaved edits are not replaced by the
    // stored week.
    const int slot = SlotOf(index);
    if (slot < 0 || index == m_nCurTemplate)
        return;
    ScheduleFrame* frame = ui->m_pScheduleFrame;
    frame->SetSelectedScene(nullptr);
    frame->m_pTimeTip->hide();
    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    // When a row's signal led here, that row alone is marked as selected. A call without a row as
    // sender leaves the marks to InitTempByType().
    if (auto* senderRow = qobject_cast<CRadioEditComb*>(sender()); senderRow && rows.contains(senderRow)) {
        for (int i = 0; i < rows.size(); ++i)
            rows.at(i)->SetSelected(rows.at(i) == senderRow, i >= m_nFixedTemplateNum);
    }
    // The edits have to be stored while m_nCurTemplate still names their slot and before
    // SetScheduleData() replaces the frame's content.
    if (frame->IsModified() && m_nCurTemplate >= 0) {
        m_bTemplateModified = true;
        SaveCurrentTemplate();
    }
    m_nCurTemplate = index;
    InitTempByType(index);
    frame->SetScheduleData(m_listTemplates.at(slot));
}

void ScheduleWidget::OnScenceSelected(bool selected)
{
    // Remove and Copy need a selected day row as well as an editable template; InitTempByType()
    // turns them off again at each switch.
    const bool enabled = selected && m_bEditable;
    ui->m_pBtnRemove->setEnabled(enabled);
    ui->m_pBtnCopy->setEnabled(enabled);
}

void ScheduleWidget::OnEditTemplate()
{
}

void ScheduleWidget::OnConfirm()
{
    // The customized form hides the name rows, so its names are not checked.
    if (m_nCurTemplate != kCustomIndex && !SaveTemplateName())
        return;
    const QPointer<ScheduleWidget> guard(this);
    ScheduleFrame* frame = ui->m_pScheduleFrame;
    if (frame->IsModified()) {
        // The search covers the customized slot too, so a week equal to any stored one raises no
        // question.
        if (m_nCurTemplate == kCustomIndex && !m_listTemplates.isEmpty()
            && !m_listTemplates.contains(frame->GetScheduleData())) {
            const int answer = CWarningDlg::CheckMessageInfo(
                tr("Customized template was modified, do you want to save as schedule template?"), this, QString(),
                QString());
            if (!guard)
                return;
            if (answer == 1)
                OnCustomizedTemplateSaveAs();
        }
        SaveCurrentTemplate();
        // The last flag belongs to the customized slot and is left out: an edit there does not
        // count as a changed template, while a copy saved into a template slot does.
        if (std::any_of(m_listModifiedFlags.cbegin(), m_listModifiedFlags.cend() - 1, [](bool flag) { return flag; }))
            m_bTemplateModified = true;
    }
    if (m_bTemplateModified) {
        // Cleared before the signal is sent, as a handler may delete the dialog and no member may
        // be touched after that.
        m_bTemplateModified = false;
        Q_EMIT SignalSaveTemplateModified();
        if (!guard)
            return;
    }
    if (m_bTemplateNameModified) {
        m_bTemplateNameModified = false;
        Q_EMIT SignalSaveTempNameModified();
        if (!guard)
            return;
    }
    accept();
}

void ScheduleWidget::OnCancleClicked()
{
    // Drops all changes without the question that OnCloseClicked() asks.
    reject();
}

void ScheduleWidget::OnCloseClicked()
{
    // The three checks cover edits still in the frame, edits stored when switching templates, and
    // names typed but not stored.
    if (!ui->m_pScheduleFrame->IsModified() && !m_bTemplateModified && !TemplateNameModified()) {
        reject();
        return;
    }
    const QPointer<ScheduleWidget> guard(this);
    const int answer = CWarningDlg::CheckMessageInfo(tr("Template was modified, do you want to exit without saving it?"),
                                                     this, QString(), QString());
    if (guard && answer != 0)
        reject();
}

void ScheduleWidget::OnCustomizedTemplateSaveAs()
{
    const ScheduleMap week = ui->m_pScheduleFrame->GetScheduleData();
    // A text tip with its picture, following this dialog's window.
    struInfoTipsData tip;
    tip.pFollowWnd = GetParentWindow(this);
    // The customized slot is left out of the comparison. An empty week counts as existing as long
    // as some template slot is empty.
    for (int slot = 0; slot < kCustomSlot && slot < m_listTemplates.size(); ++slot) {
        if (m_listTemplates.at(slot) == week) {
            tip.strText = tr("The same template is existed.");
            tip.enNormalInfoType = NormalInfoNotice;
            CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
            return;
        }
    }
    const int target = GetEmptyTemplate();
    m_listTemplates[target] = week;
    m_listModifiedFlags[target] = true;
    tip.strText = tr("The customized template has been saved as %1.").arg(m_listTemplateNames.at(target));
    tip.enNormalInfoType = NormalInfoSuccessful;
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
    // On the way through OnConfirm() the sender is the confirm button. The flag set above then
    // makes OnConfirm() send this signal itself, so it goes out once.
    if (sender() == ui->m_pBtnSaveAs)
        Q_EMIT SignalSaveTemplateModified();
}

bool ScheduleWidget::TestOptions(Options options) const
{
    // An exact comparison and not a test for a contained flag.
    return options == m_eOptions;
}

void ScheduleWidget::InitSchedule()
{
    SetCloseBtnVisible(true);
    SetTitle(tr("Templates Management"));
    SetConfirmBtnText(tr("OK"));

    // Fills in the widget pointers of ui, so every use of the form has to come after it.
    ui->setupUi(GetSetUpUiWidget());
    ScheduleFrame* frame = ui->m_pScheduleFrame;
    ui->m_pBtnReserved->hide();
    ui->m_pBtnEditTemp->hide();
    ui->m_pBtnSaveAs->hide();
    ui->m_pBtnRemove->setToolTip(tr("Remove"));
    ui->m_pBtnEmpty->setToolTip(tr("Delete All"));
    ui->m_pBtnCopy->setToolTip(tr("Copy to"));
    connect(ui->m_pBtnSaveAs, &QAbstractButton::clicked, this, &ScheduleWidget::OnCustomizedTemplateSaveAs);

    // Has to agree with the number of scenes in the frame, which other methods take as the number
    // of days. Key 7 is the holiday row added below.
    const int rowCount = m_bHoliday ? 8 : 7;
    for (int slot = 0; slot < kTemplateCount; ++slot)
        m_listTemplates.append(EmptyWeek(rowCount));
    m_listSavedTemplates = m_listTemplates;
    for (int slot = 0; slot < kTemplateCount; ++slot)
        m_listModifiedFlags.append(false);

    if (m_bHoliday)
        frame->AddDayRow(7);
    // Connected before the Event type is sent below, or the frame would miss it. This form of
    // connect matches text, so the parameter type has to be spelled as in the signal declarations.
    connect(this, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)), frame,
            SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)));
    if (TestOptions(CaptureSchedule)) {
        ui->m_pBtnContinuous->setText(tr("Schedule Capture"));
        ui->m_pBtnEvent->setText(tr("Event Capture"));
        ui->m_pBtnCommand->hide();
    } else if (TestOptions(EventSchedule)) {
        m_eCurType = ScheduleData::Event;
        Q_EMIT SignalTypeChange(ScheduleData::Event);
    }

    connect(ui->m_pBtnContinuous, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(ui->m_pBtnEvent, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(ui->m_pBtnCommand, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(ui->m_pBtnReserved, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnIntellRecord);
    connect(ui->m_pBtnRemove, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(ui->m_pBtnEmpty, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(ui->m_pBtnCopy, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(ui->m_pBtnEditTemp, &QAbstractButton::clicked, this, &ScheduleWidget::OnEditTemplate);

    // Row names and kinds: the fixed rows read-only radio buttons, the user rows name fields.
    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    rows.at(0)->SetText(tr("Day Template"));
    rows.at(1)->SetText(tr("Business Day"));
    rows.at(kCustomSlot)->SetText(tr("Custom"));
    const bool eventSchedule = TestOptions(EventSchedule);
    // The event schedule has no Event Template row, so its user rows start one slot earlier.
    m_nFixedTemplateNum = eventSchedule ? 2 : 3;
    if (eventSchedule) {
        for (QPushButton* button : TypeButtons(*ui))
            button->hide();
    }
    const int firstName = eventSchedule ? 1 : 0;
    // Slot 2 takes name 0 for record and capture schedules and name 1 for the event schedule; slot
    // 10 takes name 8 or 9, the latter being the last entry.
    for (int slot = 2; slot < kCustomSlot; ++slot)
        rows.at(slot)->SetText(tr(kTemplateNames[firstName + slot - 2]));
    for (int slot = 0; slot < rows.size(); ++slot) {
        CRadioEditComb* row = rows.at(slot);
        row->SetShowOption(slot < m_nFixedTemplateNum ? CRadioEditComb::ShowRadioButton : CRadioEditComb::ShowLineEdit);
        row->SetMaxLength(kNameMaxLength);
        // Row ids are template indices, which differ from the slot for this row alone.
        if (slot == kCustomSlot) {
            row->SetId(kCustomIndex);
            row->hide();
        } else {
            row->SetId(slot);
        }
        // Read after the texts are set, so that rows and stored names start out equal and no name
        // counts as modified.
        m_listTemplateNames.append(row->GetText());
        connect(row, &CRadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }

    connect(this, &ScheduleWidget::SignalDeleteSelectItem, frame, &ScheduleFrame::SignalDeleteSelectItem);
    connect(frame, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);

    // Confirm no longer accepts by itself, and the base's SignalOk stays unsent.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()), Qt::AutoConnection);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancleClicked()), Qt::AutoConnection);
    // Drops every connection from the close button to this dialog, as an inherited one could act
    // alongside OnCloseClicked() and its question.
    disconnect(GetCloseBtn(), nullptr, this, nullptr);
    connect(GetCloseBtn(), &QAbstractButton::clicked, this, &ScheduleWidget::OnCloseClicked);

    rows.at(0)->SetSelected(true, false);
    // Index 0 is a fixed template, so the dialog starts out locked.
    InitTempByType(0);
}

void ScheduleWidget::ResetStyleSheet()
{
    // The style finds the current type's button by its object name. Clearing all names first
    // leaves at most one button marked, and none while the template is locked.
    const QVector<CPushButton*> buttons = TypeButtons(*ui);
    for (CPushButton* button : buttons)
        button->setObjectName(QString());
    if (m_bEditable) {
        const QVector<ScheduleData::ScheduleItemType> types = {ScheduleData::Continuous, ScheduleData::Event,
                                                               ScheduleData::Command, ScheduleData::IntellRecord};
        const int current = types.indexOf(m_eCurType);
        if (current >= 0) {
            CPushButton* button = buttons.at(current);
            button->setObjectName(QStringLiteral("CurSelectedBtn"));
            // The button's icon becomes the cursor over the frame; without an icon the cursor is
            // left alone.
            if (!button->icon().isNull())
                ui->m_pScheduleFrame->SetViewCursor(
                    QCursor(button->icon().pixmap(kTypeCursorSide, kTypeCursorSide)));
        }
    }
    for (CPushButton* button : buttons)
        RePolish(button);
    update();
}

void ScheduleWidget::ChooseType(ScheduleData::ScheduleItemType type)
{
    // The frame hears of the type first, and its handlers may end the dialog. ResetStyleSheet()
    // reads m_eCurType and so runs after the assignment.
    const QPointer<ScheduleWidget> guard(this);
    Q_EMIT SignalTypeChange(type);
    if (!guard)
        return;
    m_eCurType = type;
    ResetStyleSheet();
}

void ScheduleWidget::ReturnToSelectionMode()
{
}

void ScheduleWidget::InitTempByType(int index)
{
    ScheduleFrame* frame = ui->m_pScheduleFrame;
    // Everything is locked first and unlocked below for an editable template. Remove and Copy stay
    // off even then, until OnScenceSelected() reports a selected row.
    frame->SetReadOnly(true);
    const QVector<CPushButton*> typeButtons = TypeButtons(*ui);
    for (CPushButton* button : typeButtons)
        button->setEnabled(false);
    ui->m_pBtnEmpty->setEnabled(false);
    ui->m_pBtnRemove->setEnabled(false);
    ui->m_pBtnCopy->setEnabled(false);
    m_bEditable = false;

    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    if (index != kCustomIndex) {
        for (int i = 0; i < rows.size(); ++i)
            rows.at(i)->SetSelected(rows.at(i)->GetId() == index, i >= m_nFixedTemplateNum);
    } else {
        SetTitle(tr("Customized Schedule"));
        for (CRadioEditComb* row : rows)
            row->hide();
        ui->m_pBtnSaveAs->show();
        setFixedWidth(kCustomizedWidth);
    }

    // Record and capture schedules lock indices 0 to 2, the event schedule 0 and 1. The upper
    // bound admits the customized index 1000; OnTempChanged() has already turned away 11 to 999
    // through SlotOf().
    const int firstEditable = TestOptions(EventSchedule) ? 2 : 3;
    m_bEditable = (TestOptions(RecordSchedule) || TestOptions(CaptureSchedule) || TestOptions(EventSchedule))
                  && index >= firstEditable && index <= kCustomIndex;
    if (m_bEditable) {
        for (CPushButton* button : typeButtons)
            button->setEnabled(true);
        ui->m_pBtnEmpty->setEnabled(true);
        frame->SetReadOnly(false);
    }
    // Reads m_bEditable, so it has to follow the decision above.
    ResetStyleSheet();
    frame->SetEditable(m_bEditable);
}

bool ScheduleWidget::TemplateNameModified()
{
    // Compares the text in the rows with the names last stored, so it also notices names that were
    // typed but not confirmed.
    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    for (int slot = 0; slot < kCustomSlot; ++slot) {
        if (rows.at(slot)->GetText() != m_listTemplateNames.at(slot))
            return true;
    }
    return false;
}

bool ScheduleWidget::SaveTemplateName()
{
    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    // A working copy updated row by row: once slot 3 changes from A to C, slot 4 may take A. A
    // name still held by a later row is refused.
    QList<QString> names = m_listTemplateNames;
    bool changed = false;
    for (int slot = 0; slot < rows.size(); ++slot) {
        CRadioEditComb* row = rows.at(slot);
        const QString text = row->GetText();
        if (text == m_listTemplateNames.at(slot))
            continue;
        changed = true;
        QString problem;
        if (text.trimmed().isEmpty())
            problem = tr("Template name cannot be empty.");
        else if (names.contains(text))
            problem = tr("Template name already exist.");
        if (!problem.isEmpty()) {
            row->ShowTooltip(problem);
            row->SetFocus();
            // m_listTemplateNames has not been written yet, so one refused name means that none of
            // the new ones is stored.
            return false;
        }
        names[slot] = text;
    }
    if (changed) {
        m_bTemplateNameModified = true;
        for (int slot = 0; slot < kCustomSlot; ++slot)
            m_listTemplateNames[slot] = rows.at(slot)->GetText();
    }
    return true;
}

void ScheduleWidget::CancleTemplateEdit()
{
    // Weeks go back to the last saved copy and typed names to the stored ones. Fixed rows are
    // skipped, as they have no name field.
    m_listTemplates = m_listSavedTemplates;
    m_bTemplateModified = false;
    const QVector<CRadioEditComb*> rows = TemplateRows(*ui);
    for (int slot = m_nFixedTemplateNum; slot < kCustomSlot; ++slot) {
        if (rows.at(slot)->GetText() != m_listTemplateNames.at(slot))
            rows.at(slot)->SetText(m_listTemplateNames.at(slot));
    }
}

void ScheduleWidget::SaveCurrentTemplate()
{
    // An index without a slot stores nothing and sets no flag.
    const int slot = SlotOf(m_nCurTemplate);
    if (slot < 0)
        return;
    m_listTemplates[slot] = ui->m_pScheduleFrame->GetScheduleData();
    m_listModifiedFlags[slot] = true;
}

// Returns the first user slot whose days are all empty. With none left it returns the first user
// slot, whose week OnCustomizedTemplateSaveAs() then replaces.
int ScheduleWidget::GetEmptyTemplate() const
{
    const ScheduleMap empty = EmptyWeek(ui->m_pScheduleFrame->m_vecScenes.size());
    for (int slot = m_nFixedTemplateNum; slot < kCustomSlot; ++slot) {
        if (m_listTemplates.at(slot) == empty)
            return slot;
    }
    return m_nFixedTemplateNum;
}

} // namespace TalvoGUIToolkit
