#include "calendar/BeginEndCalendarTimePopup_p.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/RangeDateEdit.h"
#include "calendar/RangeDateLineEdit.h"
#include "calendar/RangeDateTimeEdit.h"
#include "calendar/YearMonthDayDoubleCalendarEdit.h"
#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarNotice_p.h"
#include "dialogs/InfoDlg.h"
#include "calendar/CalendarMonthWidget.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/CalendarTimePopup.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateEdit.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/YearMonthDayEdit.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/TimeEdit.h"
#include "calendar/YearTimeEditPopup_p.h"

#include "Button/CommandButton.h"
#include "Button/IconStatusButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarModel_p.h"
#include "calendar/CalendarView_p.h"

#include "EnUsLocale.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

const QDateTime kMidMay(QDate(2024, 5, 15), QTime(10, 30, 15));

QPoint DayCenter(CCalendarWidget* calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    calendar->GetModel()->CellForDate(date, &row, &column);
    auto* view = calendar->findChild<CCalendarView*>(QStringLiteral("m_pView"));
    return view->visualRect(calendar->GetModel()->index(row, column)).center();
}

QWidget* Viewport(CCalendarWidget* calendar)
{
    return calendar->findChild<CCalendarView*>(QStringLiteral("m_pView"))->viewport();
}

void PressItem(QWidget* picker, const QString& text)
{
    auto* table = picker->findChild<CNewTableWidget*>();
    QTableWidgetItem* item = table->findItems(text, Qt::MatchExactly).value(0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
}

QPoint ArrowCenter(QWidget* field)
{
    QStyleOptionComboBox option;
    option.initFrom(field);
    return field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field).center();
}

// One row of the table: a widget, the signal whose slot deletes it and the user's gesture.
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

QWidget* Calendar()
{
    auto* calendar = new CCalendarWidget;
    calendar->setMinimumSize(0, 0);
    calendar->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    calendar->resize(232, 250);
    return calendar;
}

CCalendarWidget* AsCalendar(QWidget* widget)
{
    return static_cast<CCalendarWidget*>(widget);
}

QMap<QString, LifetimeCase> Cases()
{
    QMap<QString, LifetimeCase> cases;
    const auto clickDay = [](QWidget* w) {
        QTest::mouseClick(Viewport(AsCalendar(w)), Qt::LeftButton, Qt::NoModifier,
                          DayCenter(AsCalendar(w), QDate(2024, 5, 20)));
    };
    cases["calendar day click, SignalClicked"] = {&Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalClicked),
                                                  clickDay};
    cases["calendar day click, SignalDateChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalDateChanged), clickDay};
    cases["calendar day click, SignalSelectionChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalSelectionChanged), clickDay};
    cases["calendar key, SignalChangeDate"] = {&Calendar,
                                               DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalChangeDate),
                                               [](QWidget* w) {
                                                   QTest::keyClick(w->findChild<CCalendarView*>(), Qt::Key_Right);
                                               }};
    cases["calendar wheel, SignalYearMonthChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalYearMonthChanged),
        [](QWidget* w) { InputGestures::Wheel(Viewport(AsCalendar(w)), QPoint(50, 50), -120); }};
    cases["calendar next button, SignalClicked"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalClicked), [](QWidget* w) {
            QTest::mouseClick(w->findChild<CIconStatusButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
        }};
    cases["calendar month button, SignalMonthPopup"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalMonthPopup), [](QWidget* w) {
            QTest::mouseClick(w->findChild<CPushButton*>(QStringLiteral("m_pMonthButton")), Qt::LeftButton);
        }};
    cases["calendar drag, SignalDateChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalDateChanged), [](QWidget* w) {
            CCalendarWidget* calendar = AsCalendar(w);
            QPointer<QWidget> viewport = Viewport(calendar);
            const QPoint from = DayCenter(calendar, QDate(2024, 5, 6));
            const QPoint to = DayCenter(calendar, QDate(2024, 5, 9));
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
            InputGestures::MoveHeld(viewport, to);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        }};
    cases["calendar enter, SignalEnterCalendar"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalEnterCalendar), [](QWidget* w) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w->findChild<CCalendarView*>(), &enter);
        }};
    cases["hour picker press"] = {[] { return new CHourTimeEditPopup; },
                                  DeleteOn<CHourTimeEditPopup>(&CHourTimeEditPopup::SignalTimeChanged),
                                  [](QWidget* w) { PressItem(w, QStringLiteral("7")); }};
    cases["minute picker press"] = {[] { return new CMinuteTimeEditPopup; },
                                    DeleteOn<CMinuteTimeEditPopup>(&CMinuteTimeEditPopup::SignalTimeChanged),
                                    [](QWidget* w) { PressItem(w, QStringLiteral("35")); }};
    cases["month picker press"] = {[] { return new CMonthTimeEditPopup; },
                                   DeleteOn<CMonthTimeEditPopup>(&CMonthTimeEditPopup::SignalMonthChanged),
                                   [](QWidget* w) { PressItem(w, QStringLiteral("3")); }};
    cases["year picker press"] = {[] { return new CYearTimeEditPopup; },
                                  DeleteOn<CYearTimeEditPopup>(&CYearTimeEditPopup::SignalSelectedYear),
                                  [](QWidget* w) { PressItem(w, QStringLiteral("2024")); }};
    cases["time field click"] = {[] { return new CTimeEdit(QTime(10, 30), nullptr); },
                                 DeleteOn<CTimeEdit>(&CTimeEdit::SignalClicked), [](QWidget* w) {
                                     QTest::mouseClick(w->findChild<QLineEdit*>(), Qt::LeftButton, Qt::NoModifier,
                                                       QPoint(5, 5));
                                 }};
    const auto timePanel = [] {
        auto* panel = new CCalendarTimeWidget;
        panel->SetDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 30)));
        return panel;
    };
    cases["time panel confirm"] = {timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalDateChanged),
                                   [](QWidget* w) {
                                       QTest::mouseClick(static_cast<CCalendarTimeWidget*>(w)->GetConfirmBtn(),
                                                         Qt::LeftButton);
                                   }};
    cases["time panel day click"] = {
        timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalDatetimeChange), [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarTimeWidget*>(w)->GetCalendarWidget();
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    cases["time panel Now"] = {timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalDatetimeChange),
                               [](QWidget* w) {
                                   QTest::mouseClick(static_cast<CCalendarTimeWidget*>(w)->GetCurrentBtn(),
                                                     Qt::LeftButton);
                               }};
    cases["time panel press off the pickers"] = {
        timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalPopup),
        [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 290)); }};
    const auto datePanel = [] {
        auto* panel = new CCalendarDateWidget;
        panel->SetDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 30)));
        return panel;
    };
    cases["date panel day click"] = {
        datePanel, DeleteOn<CCalendarDateWidget>(&CCalendarDateWidget::SignalDateTimeChanged), [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarDateWidget*>(w)->GetCalendarWidget();
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    cases["date panel Today"] = {datePanel,
                                 DeleteOn<CCalendarDateWidget>(&CCalendarDateWidget::SignalDateTimeChanged),
                                 [](QWidget* w) {
                                     QTest::mouseClick(w->findChild<CPushButton*>(QStringLiteral("m_pCurrentTime")),
                                                       Qt::LeftButton);
                                 }};
    cases["date panel confirm"] = {datePanel,
                                   DeleteOn<CCalendarDateWidget>(&CCalendarDateWidget::SignalClickedConfirmBtn),
                                   [](QWidget* w) {
                                       QTest::mouseClick(static_cast<CCalendarDateWidget*>(w)->GetConfirmBtn(),
                                                         Qt::LeftButton);
                                   }};
    const auto pressArrow = [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, ArrowCenter(w)); };
    cases["date-time field opening"] = {[] { return new CDateTimeEdit(nullptr); },
                                        DeleteOn<CDateTimeEdit>(&CDateTimeEdit::SignalUpdateFirstDayOfWeek), pressArrow};
    cases["date field opening from the text"] = {
        [] { return new CDateEdit(nullptr); }, DeleteOn<CDateEdit>(&CDateEdit::SignalUpdateFirstDayOfWeek),
        [](QWidget* w) { QTest::mousePress(w->findChild<QLineEdit*>(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }};
    cases["day field opening"] = {[] { return new CYearMonthDayEdit(nullptr); },
                                  DeleteOn<CYearMonthDayEdit>(&CYearMonthDayEdit::SignalUpdateFirstDayOfWeek),
                                  pressArrow};
    cases["calendar pop-up day click"] = {
        [] { return new CCalendarTimePopup(nullptr); }, DeleteOn<CCalendarTimePopup>(&CCalendarTimePopup::activated),
        [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarTimePopup*>(w)->m_pCalendar;
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    cases["date-time pop-up confirm"] = {
        [] { return new CComplexCalendarTimePopup(nullptr); },
        DeleteOn<CComplexCalendarTimePopup>(&CComplexCalendarTimePopup::SignalDateChanged), [](QWidget* w) {
            QTest::mouseClick(static_cast<CComplexCalendarTimePopup*>(w)->GetConfirmBtn(), Qt::LeftButton);
        }};
    // Signals sent while a window hides are left out: Qt goes on with the hide after them.
    cases["week pop-up day click"] = {
        [] { return new CCalendarDatePopup(nullptr); },
        DeleteOn<CCalendarDatePopup>(&CCalendarDatePopup::SignalDateTimeChanged), [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarDatePopup*>(w)->GetCalendarWidget();
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    const auto confirmRange = [](QWidget* w) {
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("m_pTodayWidget"))->findChild<CCommandButton*>(),
                          Qt::LeftButton);
    };
    cases["begin/end confirm, SignalDateChanged"] = {
        [] { return new CBeginEndCalendarWidget(nullptr, false); },
        DeleteOn<CBeginEndCalendarWidget>(&CBeginEndCalendarWidget::SignalDateChanged), confirmRange};
    cases["begin/end confirm, SignalClickedConfirmBtn"] = {
        [] { return new CBeginEndCalendarWidget(nullptr, true); },
        DeleteOn<CBeginEndCalendarWidget>(&CBeginEndCalendarWidget::SignalClickedConfirmBtn), confirmRange};
    const auto clickButton = [](QWidget* w) {
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    };
    cases["range date field opening"] = {[] { return new CRangeDateEdit; },
                                         DeleteOn<CRangeDateEdit>(&CRangeDateEdit::SignalUpdateFirstDayOfWeek),
                                         clickButton};
    cases["day range field opening by a press"] = {
        [] { return new CYearMonthDayDoubleCalendarEdit; },
        DeleteOn<CYearMonthDayDoubleCalendarEdit>(&CYearMonthDayDoubleCalendarEdit::SignalUpdateFirstDayOfWeek),
        [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }};
    cases["week field opening"] = {[] { return new CRangeDateLineEdit; },
                                   DeleteOn<CRangeDateLineEdit>(&CRangeDateLineEdit::SignalUpdateFirstDayOfWeek),
                                   clickButton};
    cases["date-time range field confirm"] = {
        [] { return new CRangeDateTimeEdit; }, DeleteOn<CRangeDateTimeEdit>(&CRangeDateTimeEdit::SignalDateSelFinished),
        [](QWidget* w) {
            static_cast<CRangeDateTimeEdit*>(w)->ShowCalendar();
            auto* popup = w->findChild<CBeginEndCalendarTimePopup*>();
            QTest::mouseClick(popup->findChild<QWidget*>(QStringLiteral("m_pTodayWidget"))->findChild<CCommandButton*>(),
                              Qt::LeftButton);
        }};
    return cases;
}

// Random mouse and key input over a widget and its children.
void RandomInput(QWidget* root, QRandomGenerator& random, int count)
{
    QPointer<QWidget> guard(root);
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Tab, Qt::Key_A, Qt::Key_5};
    for (int i = 0; i < count && guard; ++i) {
        QList<QWidget*> targets = root->findChildren<QWidget*>();
        targets << root;
        QWidget* target = targets.at(random.bounded(targets.size()));
        if (!target->isVisible())
            continue;
        const QPoint pos(random.bounded(qMax(1, target->width())), random.bounded(qMax(1, target->height())));
        switch (random.bounded(5)) {
        case 0:
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pos);
            break;
        case 1:
            QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, pos);
            InputGestures::MoveHeld(target, QPoint(random.bounded(qMax(1, target->width())), pos.y()));
            if (guard)
                QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, pos);
            break;
        case 2:
            InputGestures::Wheel(target, pos, random.bounded(-480, 481));
            break;
        case 3:
            QTest::keyClick(target, keys[random.bounded(int(sizeof(keys) / sizeof(keys[0])))]);
            break;
        default:
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, pos);
            break;
        }
    }
    QCoreApplication::processEvents();
}

QDate HostileDate(QRandomGenerator& random)
{
    switch (random.bounded(6)) {
    case 0:
        return QDate();
    case 1:
        return QDate::fromJulianDay(random.bounded(-10000, 10000));
    case 2:
        return QDate(7999, 12, 31).addDays(random.bounded(-3, 4));
    case 3:
        return QDate(1, 1, 1);
    default:
        return QDate(2024, 1, 1).addDays(random.bounded(-800, 800));
    }
}

// 0 is no day; larger values would not fit the enumeration at all.
Qt::DayOfWeek HostileDay(QRandomGenerator& random)
{
    return static_cast<Qt::DayOfWeek>(random.bounded(0, 8));
}

int HostileInt(QRandomGenerator& random)
{
    static const int values[] = {0, -1, 1, 7, 8, 12, 13, 59, 60, 100, 9999, -9999, std::numeric_limits<int>::max(),
                                 std::numeric_limits<int>::min()};
    return values[random.bounded(int(sizeof(values) / sizeof(values[0])))];
}

} // namespace

class tst_CalendarLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldSurviveASlotDeletingTheWidget_data();
    void shouldSurviveASlotDeletingTheWidget();
    void shouldSurviveHostileCallsAndInput_data();
    void shouldSurviveHostileCallsAndInput();
};

void tst_CalendarLifetime::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
}

void tst_CalendarLifetime::shouldSurviveASlotDeletingTheWidget_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = Cases().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_CalendarLifetime::shouldSurviveASlotDeletingTheWidget()
{
    QFETCH(QString, name);
    ScopedCalendarClock clock(kMidMay);
    const LifetimeCase testCase = Cases().value(name);

    QPointer<QWidget> widget = testCase.create();
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    testCase.connectDelete(widget, [&widget] { delete widget.data(); });

    testCase.gesture(widget);

    QTRY_VERIFY(widget.isNull());
}

void tst_CalendarLifetime::shouldSurviveHostileCallsAndInput_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    for (const char* widget : {"calendar", "time panel", "date panel", "pickers", "fields", "begin/end", "range fields"}) {
        for (quint32 seed : {1u, 2u, 3u})
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(QLatin1String(widget)).arg(seed)))
                << QString::fromLatin1(widget) << seed;
    }
}

void tst_CalendarLifetime::shouldSurviveHostileCallsAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    ScopedCalendarClock clock(kMidMay);
    QRandomGenerator random(seed);
    constexpr int kRounds = 40;

    if (widget == QLatin1String("calendar")) {
        std::unique_ptr<QWidget> owner(Calendar());
        auto* calendar = AsCalendar(owner.get());
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        for (int round = 0; round < kRounds; ++round) {
            switch (random.bounded(12)) {
            case 0: calendar->SetSelectedDate(HostileDate(random)); break;
            case 1: calendar->SetSelectedDate(HostileDate(random), HostileDate(random), HostileDate(random)); break;
            case 2: calendar->SetDateRange(HostileDate(random), HostileDate(random)); break;
            case 3: calendar->SetMinimumDate(HostileDate(random)); break;
            case 4: calendar->SetMaximumDate(HostileDate(random)); break;
            case 5: calendar->SetCurrentYearMonth(HostileInt(random), HostileInt(random)); break;
            case 6: calendar->SetFirstDayOfWeek(HostileDay(random)); break;
            case 7: calendar->SetSelectionMode(static_cast<CCalendarWidget::SelectionMode>(random.bounded(-1, 5))); break;
            case 8: calendar->SetHorizontalHeaderFormat(static_cast<struCalendarData::HorizontalHeaderFormat>(random.bounded(-1, 3))); break;
            case 9: calendar->SetDayMarkColor(HostileDate(random), QColor(random.bounded(256), 0, 0)); break;
            case 10: calendar->SetOtherDayShown(random.bounded(2)); break;
            default: calendar->ShowNextYear(); calendar->ShowPreviousMonth(); break;
            }
            RandomInput(owner.get(), random, 3);
            QCOMPARE(calendar->GetModel()->rowCount(), calendar->GetModel()->m_nFirstRow + 6);
        }
        owner->grab();
    } else if (widget == QLatin1String("time panel")) {
        CCalendarTimeWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        for (int round = 0; round < kRounds; ++round) {
            switch (random.bounded(5)) {
            case 0: panel.SetDateTime(QDateTime(HostileDate(random), QTime(random.bounded(24), 0))); break;
            case 1: panel.SetDateRange(HostileDate(random), HostileDate(random)); break;
            case 2: panel.SetBeginCalendarRangeColor(HostileDate(random).startOfDay(), HostileDate(random).startOfDay(), Qt::red); break;
            case 3: panel.SetEndCalendarRangeColor(HostileDate(random).startOfDay(), HostileDate(random).startOfDay(), Qt::red); break;
            default: panel.GetTimeEdit()->OnChangeTime(HostileInt(random)); break;
            }
            RandomInput(&panel, random, 4);
        }
    } else if (widget == QLatin1String("date panel")) {
        CCalendarDateWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        for (int round = 0; round < kRounds; ++round) {
            switch (random.bounded(3)) {
            case 0: panel.SetDateTime(QDateTime(HostileDate(random), QTime(0, 0))); break;
            case 1: panel.SetFirstDayOfWeek(HostileDay(random)); break;
            default: panel.SetDateRange(HostileDate(random), HostileDate(random)); break;
            }
            RandomInput(&panel, random, 4);
        }
    } else if (widget == QLatin1String("begin/end")) {
        SetCalendarNoticeSink([](const struInfoTipsData&) {});
        CBeginEndCalendarWidget range(nullptr, true);
        range.show();
        QVERIFY(QTest::qWaitForWindowExposed(&range));
        for (int round = 0; round < kRounds; ++round) {
            switch (random.bounded(6)) {
            case 0: range.SetDate(HostileDate(random), HostileDate(random)); break;
            case 1: range.SetDateTime(HostileDate(random).startOfDay(), HostileDate(random).startOfDay()); break;
            case 2: range.SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags(random.bounded(8))); break;
            case 3: range.SetDateRange(HostileDate(random), HostileDate(random)); break;
            case 4: range.SetFirstDayOfWeek(HostileDay(random)); break;
            default: QMetaObject::invokeMethod(&range, "OnClickedConfirmBtn"); break;
            }
            RandomInput(&range, random, 4);
        }
        SetCalendarNoticeSink({});
    } else if (widget == QLatin1String("range fields")) {
        SetCalendarNoticeSink([](const struInfoTipsData&) {});
        QWidget host;
        auto* days = new CRangeDateEdit(&host);
        auto* wholeDays = new CYearMonthDayDoubleCalendarEdit(&host);
        auto* week = new CRangeDateLineEdit(&host);
        auto* times = new CRangeDateTimeEdit(&host);
        wholeDays->move(0, 30);
        week->move(0, 60);
        times->move(0, 90);
        host.resize(300, 130);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int round = 0; round < kRounds; ++round) {
            switch (random.bounded(7)) {
            case 0: days->SetDateRange(HostileDate(random), HostileDate(random)); break;
            case 1: wholeDays->SetDateRange(HostileDate(random).startOfDay(), HostileDate(random).startOfDay()); break;
            case 2: week->SetDateRange(HostileDate(random).startOfDay()); break;
            case 3: times->SetDateTimeRangeShow(HostileDate(random).startOfDay(), HostileDate(random).startOfDay()); break;
            case 4: week->SetFirstDayOfWeek(HostileDay(random)); break;
            case 5: days->SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags(random.bounded(8))); break;
            default: times->ShowCalendar(); break;
            }
            RandomInput(&host, random, 3);
            for (QWidget* popup : host.findChildren<QWidget*>()) {
                if (popup->isWindow())
                    popup->hide();
            }
        }
        SetCalendarNoticeSink({});
    } else if (widget == QLatin1String("fields")) {
        QWidget host;
        auto* dateTime = new CDateTimeEdit(&host);
        auto* date = new CDateEdit(&host);
        auto* day = new CYearMonthDayEdit(&host);
        date->move(0, 40);
        day->move(0, 80);
        host.resize(240, 120);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int round = 0; round < kRounds; ++round) {
            switch (random.bounded(6)) {
            case 0: dateTime->ClearDateTime(); break;
            case 1: dateTime->SetFirstDayOfWeek(HostileDay(random)); break;
            case 2: date->SetAlignment(random.bounded(2) ? Qt::AlignLeft : Qt::AlignHCenter); break;
            case 3: day->setDate(HostileDate(random)); break;
            case 4: dateTime->setDateRange(HostileDate(random), HostileDate(random)); break;
            default: date->SetFirstDayOfWeek(HostileDay(random)); break;
            }
            QTest::mouseClick(dateTime, Qt::LeftButton, Qt::NoModifier, ArrowCenter(dateTime));
            RandomInput(&host, random, 3);
            for (QWidget* popup : host.findChildren<QWidget*>()) {
                if (popup->isWindow())
                    popup->hide();
            }
        }
    } else {
        QWidget host;
        auto* hours = new CHourTimeEditPopup(&host);
        auto* minutes = new CMinuteTimeEditPopup(&host);
        auto* months = new CMonthTimeEditPopup(&host);
        auto* years = new CYearTimeEditPopup(&host);
        auto* table = new CCalendarMonthWidget(&host);
        minutes->move(0, 170);
        months->move(0, 270);
        years->move(240, 0);
        table->move(240, 100);
        host.resize(480, 380);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QStringList texts{"", "abc", "-1", "7", "2024", "2147483647", "-2147483648", "55"};
        for (int round = 0; round < kRounds; ++round) {
            const QString text = texts.at(random.bounded(texts.size()));
            hours->SetCurrentText(text);
            hours->SetYearAndMonth(HostileInt(random), HostileInt(random));
            minutes->SetCurrentText(text);
            months->SetCurrentText(text);
            years->SetCurrentText(text);
            table->SetSelectedDate(HostileDate(random));
            if (random.bounded(2))
                years->OnNextClicked();
            else
                years->OnPrevClicked();
            RandomInput(&host, random, 4);
        }
    }
}

QTEST_MAIN(tst_CalendarLifetime)
#include "tst_CalendarLifetime.moc"
