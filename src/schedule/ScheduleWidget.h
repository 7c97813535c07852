#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULEWIDGET_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialogWithBottom.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace TalvoGUIToolkit {

class ScheduleDaySelect;

namespace Ui {
class ScheduleWidgetClass;
}

// The weekly schedule editor: twelve named templates on the left (the first two or three read-only,
// the last the customized schedule), the week's day rows on the right, type buttons for new
// segments, delete, clear and copy. The host hands in templates and names, shows one with
// SetRecordParameters, runs exec() and reads the week and the changed templates back. Confirm
// keeps the shown template (first asking whether a changed customized schedule becomes a template)
// and accepts, never emitting the base's SignalOk; Cancel rejects without asking, the title bar's
// close button asks first when something changed.
class TALVOGUITOOLKIT_EXPORT ScheduleWidget : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Int-based, so another value is well defined: it shows the record buttons and no template is editable.
    enum Options : int { RecordSchedule = 0, CaptureSchedule = 1, EventSchedule = 2 };

    // Steps in seconds, taken in whole 150-second pixels: 1800 snaps to half hours, below 300 there
    // is no snapping. The first constructor has no holiday row.
    ScheduleWidget(Options options, int moveStepSecs, int resizeStepSecs, QWidget* parent = nullptr);
    ScheduleWidget(Options options, int moveStepSecs, int resizeStepSecs, bool holiday, QWidget* parent = nullptr);
    ~ScheduleWidget() override;

    // Segments a map may load per day; the rows' drawing limit follows only for 0..8.
    void SetMaxItemNum(int count);
    void SetCommandTypeShown(bool shown);
    // The week shown, one entry per row.
    ScheduleMap GetRecordParameters() const;
    int GetCurrentTemplate() const;

    // Replaces day d of template t exactly when templates[t] holds key d. What is shown does not
    // change: call SetRecordParameters afterwards.
    void AddScheduleTemplate(const QList<ScheduleMap>& templates);
    // Non-empty names replace the template names by slot.
    void SetTemplateName(const QList<QString>& names);
    // Shows template index (0..10), data unused; 1000 shows the customized schedule, first replacing
    // its days by those data holds. The dialog then stays in that mode: template list hidden, title
    // "Customized Schedule", width 750.
    void SetRecordParameters(int index, const ScheduleMap& data);
    void SetCurrentTemplate(int index);
    QString GetTempText();
    QString GetTempTextByIndex(int index) const;
    // All twelve templates (the last the customized schedule) and which were saved.
    void GetModifiedTempData(QList<ScheduleMap>* templates, QList<bool>* flags);
    void GetModifiedTempName(QList<QString>* names);

Q_SIGNALS:
    // A type button was clicked (and once at construction with EventSchedule); every row draws that
    // type from then on.
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    // The remove button was clicked: the selected row deletes its selected segments.
    void SignalDeleteSelectItem();
    // At Confirm when a template was saved, or at once by the Save-as button; no host call fires it.
    void SignalSaveTemplateModified();
    // At Confirm, when the user renamed a template; no host call fires it.
    void SignalSaveTempNameModified();

private Q_SLOTS:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnCommand();
    void OnBtnIntellRecord();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int index);
    void OnScenceSelected(bool selected);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();
    void OnCustomizedTemplateSaveAs();

private:
    bool TestOptions(Options options) const;
    void InitSchedule();
    void ResetStyleSheet();
    // The type of new segments: announced to the rows, then highlighted.
    void ChooseType(ScheduleData::ScheduleItemType type);
    void ReturnToSelectionMode();
    void InitTempByType(int index);
    bool TemplateNameModified();
    bool SaveTemplateName();
    void CancleTemplateEdit();
    void SaveCurrentTemplate();
    int GetEmptyTemplate() const;

    // Owned, deleted with the dialog.
    Ui::ScheduleWidgetClass* ui;
    // The template shown: 0..10, or 1000 for the customized schedule; -1 before any.
    int m_nCurTemplate = -1;
    ScheduleDaySelect* m_pDaySelect = nullptr;
    Options m_eOptions;
    bool m_bHoliday;
    // The template shown may be edited.
    bool m_bEditable = false;
    ScheduleData::ScheduleItemType m_eCurType = ScheduleData::Continuous;
    bool m_bTemplateModified = false;
    bool m_bTemplateNameModified = false;
    int m_nFixedTemplateNum = 0;
    QList<ScheduleMap> m_listTemplates;
    QList<ScheduleMap> m_listSavedTemplates;
    QList<bool> m_listModifiedFlags;
    QList<QString> m_listTemplateNames;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULEWIDGET_H
