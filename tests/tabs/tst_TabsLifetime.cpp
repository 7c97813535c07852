#include "Widgets/ArbaricSetting.h"
#include "tabs/TabBar.h"
#include "tabs/TabListView.h"
#include "tabs/TabWidget.h"


#include "FuzzInput.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>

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

// The tab strip: scene, items and view.

void AddTabStripCases(QMap<QString, LifetimeCase>& cases)
{
    Q_UNUSED(cases)
}

void AddTabStripFuzzRows(QMap<QString, FuzzRow>& rows)
{
    Q_UNUSED(rows)
}

// The side tab list, the tab bar and the tab widget.

// Texts a host gives tabs: empty, repeated, long.
QString SomeTabText(QRandomGenerator& random)
{
    switch (random.bounded(4)) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("Map");
    case 2:
        return QStringLiteral("Alarm event center");
    default:
        return QString(int(random.bounded(2000)), QLatin1Char('W'));
    }
}

// A list with a repeated text, as a child of the host or as a window.
CTabListView* MakeTabList(QWidget* host)
{
    auto* list = new CTabListView(host);
    list->SetStableHeight(host ? host->height() : 300);
    for (const char* text : {"Live view", "Playback", "Map", "Map"})
        list->AddTab(QStringLiteral(":/Brisel/Public/Images/placeholder.svg"),
                     QStringLiteral(":/Brisel/Public/Images/check.svg"), QString::fromLatin1(text));
    return list;
}

template <typename Widget>
Widget* WithTabs(Widget* widget)
{
    for (const char* text : {"General", "A title longer than the tab", "Network"})
        widget->addTab(QString::fromLatin1(text));
    return widget;
}

template <>
CTabWidget* WithTabs(CTabWidget* widget)
{
    for (const char* text : {"General", "A title longer than the tab", "Network"})
        widget->addTab(new QLabel(QString::fromLatin1(text)), QString::fromLatin1(text));
    return widget;
}

// The next tab by the keyboard: the press only, the bar may be gone before a release.
void PressRightOnTheBar(QTabBar* bar)
{
    bar->setFocus();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);
}

void AddTabListCases(QMap<QString, LifetimeCase>& cases)
{
    // The list and the bars add no signals. Qt's own mouse handlers and the selection model go on
    // with the widget after their signals; the keyboard's change of the current tab ends with it.
    cases["tab bar, current tab changed by the keyboard"] = {
        [] { return WithTabs(new CTabBar); }, DeleteOn<QTabBar>(&QTabBar::currentChanged),
        [](QWidget* w) { PressRightOnTheBar(static_cast<QTabBar*>(w)); }};
    // The list's own calls go on after the model's and the selection's signals only while it exists.
    const auto deleteOnModel = [](auto signal) {
        return [signal](QWidget* w, const std::function<void()>& deleteIt) {
            QObject::connect(static_cast<CTabListView*>(w)->model(), signal, w, deleteIt);
        };
    };
    cases["tab list, tab added, rowsInserted"] = {
        [] { return new CTabListView; }, deleteOnModel(&QAbstractItemModel::rowsInserted),
        [](QWidget* w) { static_cast<CTabListView*>(w)->AddTab(QString(), QString(), QStringLiteral("Map")); }};
    cases["tab list, tab removed, rowsRemoved"] = {
        [] { return MakeTabList(nullptr); }, deleteOnModel(&QAbstractItemModel::rowsRemoved),
        [](QWidget* w) { static_cast<CTabListView*>(w)->RemoveTab(QStringLiteral("Map")); }};
    cases["tab widget, current page changed by the keyboard"] = {
        [] { return WithTabs(new CTabWidget); }, DeleteOn<QTabWidget>(&QTabWidget::currentChanged),
        [](QWidget* w) { PressRightOnTheBar(static_cast<QTabWidget*>(w)->tabBar()); }};
}

void AddTabListFuzzRows(QMap<QString, FuzzRow>& rows)
{
    using FuzzInput::Hostile;
    rows["tab list view"] = {
        [](QWidget* host) -> QWidget* { return MakeTabList(host); },
        {Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->AddTab(QString(), QStringLiteral(":/Brisel/missing.png"), SomeTabText(random));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->InsertTab(QString(), QString(), SomeTabText(random), Hostile(random));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->InsertTab(QString(), QString(), SomeTabText(random), int(random.bounded(3)));
         }),
         Set<CTabListView>(
             [](CTabListView* list, QRandomGenerator& random) { list->SetCurrentTab(Hostile(random)); }),
         Set<CTabListView>(
             [](CTabListView* list, QRandomGenerator& random) { list->RemoveTab(SomeTabText(random)); }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->GetTabGlobalGeometry(SomeTabText(random));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             // Either reading direction; the direction is the process's, so it is put back.
             if (random.bounded(2))
                 ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
             list->SetStableHeight(Hostile(random));
             ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->SetColorType(CTabListView::ColorType(Hostile(random)));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->SetVerticalScrollBarLocation(CTabListView::VerticalScrollBarLocation(Hostile(random)));
         })}};

    const auto barSetters = [](auto bar) {
        using Bar = std::remove_pointer_t<decltype(bar)>;
        return QVector<Setter>{
            Set<Bar>([](Bar* w, QRandomGenerator& random) { w->setCurrentIndex(Hostile(random)); }),
            Set<Bar>([](Bar* w, QRandomGenerator& random) { w->removeTab(Hostile(random)); }),
            Set<Bar>([](Bar* w, QRandomGenerator& random) {
                w->setStyleSheet(random.bounded(2) ? QStringLiteral("QTabBar::tab{width:%1px;}").arg(Hostile(random))
                                                   : QString());
            })};
    };
    QVector<Setter> tabBar = barSetters(static_cast<CTabBar*>(nullptr));
    tabBar << Set<CTabBar>([](CTabBar* bar, QRandomGenerator& random) {
        bar->insertTab(Hostile(random), SomeTabText(random));
    });
    rows["tab bar"] = {[](QWidget* host) -> QWidget* { return WithTabs(new CTabBar(host)); }, tabBar};
    QVector<Setter> tabWidget = barSetters(static_cast<CTabWidget*>(nullptr));
    tabWidget << Set<CTabWidget>([](CTabWidget* widget, QRandomGenerator& random) {
        widget->insertTab(Hostile(random), new QLabel, SomeTabText(random));
    });
    rows["tab widget"] = {[](QWidget* host) -> QWidget* { return WithTabs(new CTabWidget(host)); }, tabWidget};
}

QMap<QString, LifetimeCase> Cases()
{
    QMap<QString, LifetimeCase> cases;
    AddTabStripCases(cases);
    AddTabListCases(cases);
    return cases;
}

QMap<QString, FuzzRow> FuzzRows()
{
    QMap<QString, FuzzRow> rows;
    AddTabStripFuzzRows(rows);
    AddTabListFuzzRows(rows);
    return rows;
}

} // namespace

class tst_TabsLifetime : public QObject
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

void tst_TabsLifetime::initTestCase()
{
    DropPlatformNoise();
}

void tst_TabsLifetime::shouldSurviveASlotDeletingTheWidget_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = Cases().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_TabsLifetime::shouldSurviveASlotDeletingTheWidget()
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

void tst_TabsLifetime::shouldSurviveHostileCallsAndInput_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names) {
        for (quint32 seed : FuzzInput::Seeds())
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(name).arg(seed))) << name << seed;
    }
}

void tst_TabsLifetime::shouldSurviveHostileCallsAndInput()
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

void tst_TabsLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    QTest::addColumn<QString>("widget");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_TabsLifetime::shouldSurviveDeletionFromEverySignal()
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

QTEST_MAIN(tst_TabsLifetime)
#include "tst_TabsLifetime.moc"
