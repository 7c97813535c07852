#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleDaySelect_p.h"
#include "schedule/ScheduleFrame_p.h"
#include "schedule/ScheduleTimeItem_p.h"
#include "schedule/ScheduleWidget.h"

#include "controls/RadioEditComb.h"
#include "dialogs/WarningDlg.h"

#include "FuzzInput.h"
#include "InputGestures.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// One row of the delete-from-own-signal table: a widget, the signal whose slot deletes it and the
// user's gesture that makes the widget emit it.
struct LifetimeCase
{
    std::function<QWidget*()> create;
    std::function<void(QWidget*, const std::function<void()>&)> connectDelete;
    std::function<void(QWidget*)> gesture;
};

template <typename Widget, typename Signal>
std::function<void(QWidget*, const std::function<void()>&)> DeleteOn(Signal signal)
{
    return [signal](QWidget* widget, const std::function<void()>& deleteIt) {
        QObject::connect(static_cast<Widget*>(widget), signal, widget, deleteIt);
    };
}

using Setter = std::function<void(QWidget*, QRandomGenerator&)>;

template <typename Widget>
Setter Set(std::function<void(Widget*, QRandomGenerator&)> setter)
{
    return [setter](QWidget* w, QRandomGenerator& r) { setter(static_cast<Widget*>(w), r); };
}

// A widget of the folder, made as a child of the host, and the public calls a host makes on it
// with hostile values.
struct FuzzRow
{
    SignalFuzz::Make make;
    QVector<Setter> setters;
};

void CallOne(const QVector<Setter>& setters, QWidget* widget, QRandomGenerator& random)
{
    if (!setters.isEmpty())
        setters.at(random.bounded(setters.size()))(widget, random);
}

// Day rows: the view with its scene and segments.

void AddDayRowCases(QMap<QString, LifetimeCase>& cases)
{
    Q_UNUSED(cases)
}

void AddDayRowFuzzRows(QMap<QString, FuzzRow>& rows)
{
    Q_UNUSED(rows)
}

// The frame of day rows and the copy pop-up.

void AddFrameCases(QMap<QString, LifetimeCase>& cases)
{
    Q_UNUSED(cases)
}

void AddFrameFuzzRows(QMap<QString, FuzzRow>& rows)
{
    Q_UNUSED(rows)
}

// The editor dialog and its templates.

namespace EditorRows {

constexpr int kStepSecs = 1800;
constexpr int kCustomIndex = 1000;
constexpr int kAnswerIntervalMs = 10;

QPushButton* EditorButton(QWidget* editor, const char* name)
{
    return editor->findChild<QPushButton*>(QLatin1String(name));
}

// Continuous, Event, Command and the reserved type button, whose object names change.
QPushButton* TypeButton(QWidget* editor, int index)
{
    auto* layout = editor->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    return qobject_cast<QPushButton*>(layout->itemAt(index)->widget());
}

CRadioEditComb* TemplateRow(QWidget* editor, int slot)
{
    auto* layout = editor->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_2"));
    return qobject_cast<CRadioEditComb*>(layout->itemAt(slot)->widget());
}

ScheduleMap MondayWeek()
{
    ScheduleMap week;
    for (int day = 0; day < 7; ++day)
        week.insert(day, {});
    week[0] = {{QTime(8, 0), QTime(12, 0), ScheduleData::Continuous}, {QTime(13, 0), QTime(14, 0), ScheduleData::Event}};
    return week;
}

// An editor on template 3 of a host's templates.
ScheduleWidget* TemplateEditor()
{
    auto* editor = new ScheduleWidget(ScheduleWidget::RecordSchedule, kStepSecs, kStepSecs, false);
    editor->AddScheduleTemplate({{}, {}, {}, MondayWeek(), MondayWeek()});
    editor->SetCurrentTemplate(3);
    return editor;
}

// An editor on a customized week that no template holds, where an empty week is none either.
ScheduleWidget* CustomizedEditor()
{
    auto* editor = new ScheduleWidget(ScheduleWidget::RecordSchedule, kStepSecs, kStepSecs, false);
    QList<ScheduleMap> templates;
    for (int slot = 0; slot < 12; ++slot)
        templates << MondayWeek();
    editor->AddScheduleTemplate(templates);
    editor->SetRecordParameters(kCustomIndex, {{1, {{QTime(1, 0), QTime(2, 0), ScheduleData::Command}}}});
    return editor;
}

void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the question boxes that the editor's Confirm and close buttons open, in turn yes and no, so
// that no fuzz step waits in their modal loop. Dies with the editor.
void AnswerQuestions(QWidget* editor)
{
    auto* timer = new QTimer(editor);
    auto answers = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, editor, [answers] {
        if (auto* box = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget())) {
            if ((*answers)++ % 2)
                box->reject();
            else
                box->accept();
        }
    });
    timer->start(kAnswerIntervalMs);
}

// Days below and above the rows, segments of any length, ends past the day.
ScheduleMap HostileWeek(QRandomGenerator& random)
{
    ScheduleMap week;
    const int days = random.bounded(10);
    for (int i = 0; i < days; ++i) {
        std::vector<ScheduleData>& day = week[random.bounded(3) ? random.bounded(9) : FuzzInput::Hostile(random)];
        const int segments = random.bounded(12);
        for (int s = 0; s < segments; ++s) {
            const QTime start = QTime(0, 0).addSecs(random.bounded(86400));
            const QTime end = random.bounded(4) ? start.addSecs(random.bounded(-3600, 20000)) : QTime();
            // Any value the enumeration can hold, types without a colour included.
            day.push_back({start, end, ScheduleData::ScheduleItemType(random.bounded(32))});
        }
    }
    return week;
}

int HostileIndex(QRandomGenerator& random)
{
    switch (random.bounded(3)) {
    case 0: return random.bounded(12);
    case 1: return kCustomIndex;
    default: return FuzzInput::Hostile(random);
    }
}

QVector<Setter> EditorSetters()
{
    return {
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) { w->SetMaxItemNum(FuzzInput::Hostile(r)); }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) { w->SetCommandTypeShown(r.bounded(2)); }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            w->SetRecordParameters(HostileIndex(r), HostileWeek(r));
        }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) { w->SetCurrentTemplate(HostileIndex(r)); }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            QList<ScheduleMap> templates;
            const int count = r.bounded(16);
            for (int i = 0; i < count; ++i)
                templates << HostileWeek(r);
            w->AddScheduleTemplate(templates);
        }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            QList<QString> names;
            const int count = r.bounded(16);
            for (int i = 0; i < count; ++i)
                names << (r.bounded(3) ? QString() : QString(r.bounded(40), QLatin1Char('n')));
            w->SetTemplateName(names);
        }),
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            w->GetTempText();
            w->GetTempTextByIndex(HostileIndex(r));
            w->GetRecordParameters();
            w->GetCurrentTemplate();
            QList<ScheduleMap> templates;
            QList<bool> flags;
            QList<QString> names;
            w->GetModifiedTempData(r.bounded(2) ? &templates : nullptr, r.bounded(2) ? &flags : nullptr);
            w->GetModifiedTempName(r.bounded(2) ? &names : nullptr);
        }),
        // The user: a name typed, a button clicked, any input on the dialog, which the host opens again.
        Set<ScheduleWidget>([](ScheduleWidget* w, QRandomGenerator& r) {
            const QPointer<ScheduleWidget> alive(w);
            if (auto* field = TemplateRow(w, r.bounded(12))->findChild<QLineEdit*>(); field && field->isVisible())
                QTest::keyClicks(field, r.bounded(2) ? QStringLiteral(" ") : QStringLiteral("Day Template"));
            else if (r.bounded(2))
                FuzzInput::ClickSomeButton(w, r);
            else
                FuzzInput::RandomInput(w, r);
            if (alive && w->isHidden())
                w->show();
        }),
    };
}

SignalFuzz::Make ShownEditor(ScheduleWidget::Options options, bool holiday, int index)
{
    return [options, holiday, index](QWidget* host) -> QWidget* {
        auto* editor = new ScheduleWidget(options, kStepSecs, kStepSecs, holiday, host);
        editor->AddScheduleTemplate({{}, {}, MondayWeek(), MondayWeek(), MondayWeek()});
        editor->SetRecordParameters(index, MondayWeek());
        AnswerQuestions(editor);
        editor->show();
        return editor;
    };
}

} // namespace EditorRows

void AddDialogCases(QMap<QString, LifetimeCase>& cases)
{
    using namespace EditorRows;
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTemplateModified at Confirm"),
                 {[] { return TemplateEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTemplateModified),
                  [](QWidget* w) {
                      Click(EditorButton(w, "m_pBtnEmpty"));
                      Click(static_cast<ScheduleWidget*>(w)->GetConfirmBtn());
                  }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTemplateModified after the save question"),
                 {[] { return CustomizedEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTemplateModified),
                  [](QWidget* w) {
                      Click(EditorButton(w, "m_pBtnEmpty"));
                      const ModalDriver driver({ModalDriver::Click(QStringLiteral("m_pConfirmBtn"))});
                      Click(static_cast<ScheduleWidget*>(w)->GetConfirmBtn());
                  }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTemplateModified by Save-as"),
                 {[] { return CustomizedEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTemplateModified),
                  [](QWidget* w) { Click(EditorButton(w, "m_pBtnSaveAs")); }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalSaveTempNameModified at Confirm"),
                 {[] { return TemplateEditor(); },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalSaveTempNameModified),
                  [](QWidget* w) {
                      QTest::keyClicks(TemplateRow(w, 5)->findChild<QLineEdit*>(), QStringLiteral(" garage"));
                      Click(static_cast<ScheduleWidget*>(w)->GetConfirmBtn());
                  }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalTypeChange by a type button"),
                 {[] { return TemplateEditor(); }, DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalTypeChange),
                  [](QWidget* w) { Click(TypeButton(w, 2)); }});
    cases.insert(QStringLiteral("ScheduleWidget, SignalDeleteSelectItem by the remove button"),
                 {[] {
                      ScheduleWidget* editor = TemplateEditor();
                      Q_EMIT editor->findChild<ScheduleFrame*>()->SignalScenceSelected(true);
                      return editor;
                  },
                  DeleteOn<ScheduleWidget>(&ScheduleWidget::SignalDeleteSelectItem),
                  [](QWidget* w) { Click(EditorButton(w, "m_pBtnRemove")); }});
}

void AddDialogFuzzRows(QMap<QString, FuzzRow>& rows)
{
    using namespace EditorRows;
    rows.insert(QStringLiteral("ScheduleWidget, record"),
                {ShownEditor(ScheduleWidget::RecordSchedule, false, 3), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, capture with holiday"),
                {ShownEditor(ScheduleWidget::CaptureSchedule, true, 0), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, event"),
                {ShownEditor(ScheduleWidget::EventSchedule, false, 2), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, customized"),
                {ShownEditor(ScheduleWidget::RecordSchedule, true, kCustomIndex), EditorSetters()});
    rows.insert(QStringLiteral("ScheduleWidget, hostile construction"),
                {[](QWidget* host) -> QWidget* {
                     auto* editor = new ScheduleWidget(ScheduleWidget::Options(INT_MIN), INT_MAX, INT_MIN, true, host);
                     AnswerQuestions(editor);
                     editor->show();
                     return editor;
                 },
                 EditorSetters()});
}

QMap<QString, LifetimeCase> Cases()
{
    QMap<QString, LifetimeCase> cases;
    AddDayRowCases(cases);
    AddFrameCases(cases);
    AddDialogCases(cases);
    return cases;
}

QMap<QString, FuzzRow> FuzzRows()
{
    QMap<QString, FuzzRow> rows;
    AddDayRowFuzzRows(rows);
    AddFrameFuzzRows(rows);
    AddDialogFuzzRows(rows);
    return rows;
}

} // namespace

class tst_ScheduleLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldSurviveASlotDeletingTheWidget_data();
    void shouldSurviveASlotDeletingTheWidget();
    void shouldSurviveHostileCallsAndInput_data();
    void shouldSurviveHostileCallsAndInput();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
};

void tst_ScheduleLifetime::initTestCase()
{
    DropPlatformNoise();
}

void tst_ScheduleLifetime::shouldSurviveASlotDeletingTheWidget_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = Cases().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ScheduleLifetime::shouldSurviveASlotDeletingTheWidget()
{
    QFETCH(QString, name);
    const LifetimeCase testCase = Cases().value(name);
    QPointer<QWidget> widget = testCase.create();
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    testCase.connectDelete(widget, [&widget] { delete widget.data(); });

    testCase.gesture(widget);

    QTRY_VERIFY(widget.isNull());
}

void tst_ScheduleLifetime::shouldSurviveHostileCallsAndInput_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names) {
        for (quint32 seed : FuzzInput::Seeds())
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(name).arg(seed))) << name << seed;
    }
}

void tst_ScheduleLifetime::shouldSurviveHostileCallsAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    const FuzzRow row = FuzzRows().value(widget);
    QRandomGenerator random(seed);
    QWidget host;
    host.resize(900, 600);
    QWidget* child = row.make(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QPointer<QWidget> guard(child);
    for (int round = 0; round < 40 && guard; ++round) {
        CallOne(row.setters, child, random);
        for (int input = 0; input < 3 && guard; ++input)
            FuzzInput::RandomInput(&host, random);
        QCoreApplication::processEvents();
    }
    QVERIFY(guard);
    host.grab();
}

void tst_ScheduleLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    QTest::addColumn<QString>("widget");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ScheduleLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(QString, widget);
    const FuzzRow row = FuzzRows().value(widget);
    SignalFuzz::DeleteFromEverySignal(
        row.make,
        [&row](QWidget* w, QRandomGenerator& r) {
            if (r.bounded(2))
                FuzzInput::ClickSomeButton(w, r);
            else
                CallOne(row.setters, w, r);
        },
        1u, 40);
}

QTEST_MAIN(tst_ScheduleLifetime)
#include "tst_ScheduleLifetime.moc"
