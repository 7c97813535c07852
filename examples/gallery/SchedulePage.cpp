/*
 * Builds a gallery page around the schedule editor, shown both as a dialog behind a button and as
 * a preview placed in the page. SampleEditor makes the editor for both, so the two start from the
 * same four templates. A click builds an editor, runs it modally, writes the outcome into the
 * result label and deletes it again. CreateSchedulePage returns a widget without a parent, which
 * the caller has to place or delete.
 */
#include "GalleryPages.h"

#include "schedule/ScheduleWidget.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kHalfHourSecs = 1800;
constexpr int kEditorPreviewWidth = 620;

// Both day bounds are inclusive, so 0 and 4 fill five days. Days outside them still get an entry
// with an empty list, which keeps seven keys in the map.
ScheduleMap SampleWeek(int firstDay, int lastDay, QTime start, QTime end, ScheduleData::ScheduleItemType type)
{
    ScheduleMap week;
    for (int day = 0; day < 7; ++day)
        week.insert(day, {});
    for (int day = firstDay; day <= lastDay; ++day)
        week[day] = {{start, end, type}};
    return week;
}

// The host's stored templates: all day, business hours, events all day, and a mixed night plan.
ScheduleWidget* SampleEditor(QWidget* parent)
{
    auto* editor = new ScheduleWidget(ScheduleWidget::RecordSchedule, kHalfHourSecs, kHalfHourSecs, false, parent);
    ScheduleMap night = SampleWeek(0, 6, QTime(0, 0), QTime(6, 0), ScheduleData::Continuous);
    // Days 0 to 4 end up with two spans, 00:00 to 06:00 and 18:00 to 23:59:59. Day 5 gets a midday
    // span instead of the evening one, and day 6 keeps the early span alone.
    for (int day = 0; day < 5; ++day)
        night[day].push_back({QTime(18, 0), QTime(23, 59, 59), ScheduleData::Event});
    night[5].push_back({QTime(12, 0), QTime(13, 30), ScheduleData::Command});
    editor->AddScheduleTemplate({SampleWeek(0, 6, QTime(0, 0), QTime(23, 59, 59), ScheduleData::Continuous),
                                 SampleWeek(0, 4, QTime(8, 0), QTime(18, 0), ScheduleData::Continuous),
                                 SampleWeek(0, 6, QTime(0, 0), QTime(23, 59, 59), ScheduleData::Event), night});
    editor->SetTemplateName({QString(), QString(), QString(), QStringLiteral("Nights and weekends")});
    editor->SetCurrentTemplate(3);
    return editor;
}

QGroupBox* ScheduleEditorGroup(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Schedule editor (ScheduleWidget)"), page);
    auto* layout = new QHBoxLayout(box);
    auto* column = new QVBoxLayout;
    auto* open = new QPushButton(QStringLiteral("Edit recording schedule..."), box);
    auto* result = new QLabel(QStringLiteral("Result: -"), box);
    QObject::connect(open, &QPushButton::clicked, box, [page, result] {
        // exec() runs a nested event loop in which the page, and with it this child editor, can be
        // destroyed. The QPointer turns null in that case, and the handler must then leave before
        // it touches the label or the editor.
        const QPointer<ScheduleWidget> editor = SampleEditor(page);
        const bool accepted = editor->exec() == QDialog::Accepted;
        if (!editor)
            return;
        result->setText(accepted ? QStringLiteral("Result: %1 confirmed").arg(editor->GetTempText())
                                 : QStringLiteral("Result: cancelled"));
        // Without this, the editor of each click would live on as a child of the page. The
        // template text has been read by now.
        delete editor.data();
    });
    column->addWidget(open);
    column->addWidget(result);
    column->addStretch(1);
    layout->addLayout(column);
    layout->addWidget(CreateDialogPreview(SampleEditor(nullptr), kEditorPreviewWidth));
    layout->addStretch(1);
    return box;
}

} // namespace

QWidget* CreateSchedulePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ScheduleEditorGroup(page));
    layout->addStretch(1);
    return page;
}
