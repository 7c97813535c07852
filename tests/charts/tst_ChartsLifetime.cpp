#include "charts/HollowPieChart.h"
#include "charts/InfomationFrame.h"
#include "charts/PieChartContainer.h"
#include "charts/PieChartGroupBox.h"
#include "charts/PieChartStruct.h"
#include "charts/PieChartWidget.h"
#include "charts/TitleInformationWidget.h"

#include "FuzzInput.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>

#include <cmath>
#include <functional>
#include <limits>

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

// The ring chart.

QList<PieChartStruct> RingSlices()
{
    return {{QStringLiteral("Online"), 0xFF43A047u, 3}, {QStringLiteral("Offline"), 0xFFE53935u, 1}};
}

// A ring of 180 x 180 in the style, with a clickable content number.
std::function<QWidget*()> Ring(CHollowPieChart::DrawStyle style)
{
    return [style] {
        auto* chart = new CHollowPieChart;
        chart->resize(180, 180);
        chart->SetDrawStyle(style);
        chart->SetContentNum(QStringLiteral("12"));
        chart->SetContent(QStringLiteral("Cameras"));
        chart->PrepareElements(RingSlices());
        return chart;
    };
}

// A left click at an offset from the centre, after a paint that records the ring.
std::function<void(QWidget*)> ClickRing(const QPoint& offset)
{
    return [offset](QWidget* chart) {
        chart->grab();
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, chart->rect().center() + QPoint(1, 1) + offset);
    };
}

void AddRingCases(QMap<QString, LifetimeCase>& cases)
{
    cases["ring, number style click, SignalMouseClicked"] = {
        Ring(CHollowPieChart::NumberCaptionStyle), DeleteOn<CHollowPieChart>(&CHollowPieChart::SignalMouseClicked),
        ClickRing(QPoint())};
    // The centre also passes the unrecorded ring's radius 0, so both signals come from one release.
    cases["ring, number style click at the centre, SignalClickedException"] = {
        Ring(CHollowPieChart::LargeNumberCaptionStyle),
        DeleteOn<CHollowPieChart>(&CHollowPieChart::SignalClickedException), ClickRing(QPoint())};
    cases["ring, slice click, SignalClickedException"] = {
        Ring(CHollowPieChart::ClickableRingStyle),
        DeleteOn<CHollowPieChart>(&CHollowPieChart::SignalClickedException), ClickRing(QPoint(-30, 60))};
}

double HostileDouble(QRandomGenerator& random)
{
    static const double kValues[] = {0, 1, -1, 0.005, -0.005, 1e-300, 1e300, -1e300,
                                     std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                     std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(), std::nan("")};
    return kValues[random.bounded(int(sizeof(kValues) / sizeof(kValues[0])))];
}

QString HostileText(QRandomGenerator& random)
{
    switch (random.bounded(5)) {
    case 0:
        return QString();
    case 1:
        return QString(100000, QLatin1Char('|'));
    case 2:
        return QString(20000, QChar(0x4E2D)) + QStringLiteral("|%");
    case 3:
        return QString::number(FuzzInput::Hostile(random));
    default:
        return QStringLiteral("99999999999999999999");
    }
}

QList<PieChartStruct> HostileSlices(QRandomGenerator& random)
{
    QList<PieChartStruct> slices;
    const int count = random.bounded(4) == 0 ? 5000 : random.bounded(6);
    for (int i = 0; i < count; ++i) {
        slices.append({i % 7 == 0 ? QString(3000, QLatin1Char('W')) : QString::number(i), FuzzInput::HostileUnsigned(random),
                       HostileDouble(random)});
    }
    return slices;
}

void AddRingFuzzRows(QMap<QString, FuzzRow>& rows)
{
    rows["ring chart"] = {
        [](QWidget* host) -> QWidget* {
            auto* chart = new CHollowPieChart(host);
            chart->setGeometry(10, 10, 300, 200);
            chart->SetDrawStyle(CHollowPieChart::NumberCaptionStyle);
            chart->SetContentNum(QStringLiteral("12"));
            chart->PrepareElements(RingSlices());
            chart->show();
            return chart;
        },
        {Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->SetTitle(HostileText(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->SetContent(HostileText(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->SetContentNum(HostileText(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) {
             // Mostly the styles, the limits and other values now and then.
             const int style = r.bounded(2) ? r.bounded(10) : FuzzInput::Hostile(r);
             c->SetDrawStyle(CHollowPieChart::DrawStyle(style));
             c->update();
         }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->PrepareElements(HostileSlices(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator&) { c->ClearAllElements(); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) {
             QVector<int> items;
             for (int i = r.bounded(4); i > 0; --i)
                 items.append(FuzzInput::Hostile(r));
             c->SetExceptionItems(items);
         }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) {
             c->resize(qBound(0, FuzzInput::Hostile(r), 2000), qBound(0, FuzzInput::Hostile(r), 2000));
         }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator&) { c->grab(); })}};
}

// The pie chart widget, its container, the legend strip and the group box.

// No user gesture makes these widgets emit: they declare no signals.
double HostilePieValue(QRandomGenerator& random)
{
    static const double values[] = {0, -1, 1, 1.7, 12.5, 0.001, 1e300, -1e300, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    return values[random.bounded(int(sizeof(values) / sizeof(values[0])))];
}

QString HostilePieText(QRandomGenerator& random)
{
    switch (random.bounded(3)) {
    case 0:
        return QString();
    case 1:
        return QString(2000, QLatin1Char('W'));
    default:
        return QStringLiteral("Camera %1").arg(FuzzInput::Hostile(random));
    }
}

// Empty, short or long lists (a long one makes hundreds of legend entries) of hostile slices.
QList<PieChartStruct> HostilePieSlices(QRandomGenerator& random)
{
    static const int counts[] = {0, 1, 2, 7, 400};
    const int count = counts[random.bounded(int(sizeof(counts) / sizeof(counts[0])))];
    QList<PieChartStruct> slices;
    for (int i = 0; i < count; ++i)
        slices.append(PieChartStruct{HostilePieText(random), FuzzInput::HostileUnsigned(random), HostilePieValue(random)});
    return slices;
}

// The three styles often, any int now and then.
DrawStyle HostileDrawStyle(QRandomGenerator& random)
{
    return DrawStyle(random.bounded(2) ? random.bounded(-1, 3) : FuzzInput::Hostile(random));
}

void HostilePieResize(QWidget* widget, QRandomGenerator& random)
{
    widget->resize(qBound(0, FuzzInput::Hostile(random), 2000), qBound(0, FuzzInput::Hostile(random), 2000));
}

void AddPieWidgetFuzzRows(QMap<QString, FuzzRow>& rows)
{
    rows.insert(QStringLiteral("CPieChartWidget"),
        {[](QWidget* host) {
             auto* chart = new CPieChartWidget(host);
             chart->setGeometry(10, 10, 400, 300);
             return chart;
         },
         {Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) { w->PrepareElements(HostilePieSlices(r)); }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator&) { w->ClearAllElements(); }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) {
              w->SetTextDrawType(DrawType(r.bounded(2) ? r.bounded(3) : FuzzInput::Hostile(r)));
          }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) { w->SetDrawStyle(HostileDrawStyle(r)); }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CPieChartContainer"),
        {[](QWidget* host) {
             auto* container = new CPieChartContainer(host);
             container->setGeometry(10, 10, 400, 300);
             return container;
         },
         {Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) { w->PrepareElements(HostilePieSlices(r)); }),
          Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) { w->SetDrawStyle(HostileDrawStyle(r)); }),
          Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) {
              w->SetInformationLabelText(HostilePieText(r));
          }),
          Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CTitleInformationWidget"),
        {[](QWidget* host) {
             auto* strip = new CTitleInformationWidget(host);
             strip->setGeometry(10, 10, 600, 60);
             return strip;
         },
         {Set<CTitleInformationWidget>([](CTitleInformationWidget* w, QRandomGenerator& r) {
              QList<TitleBar> titles;
              for (const PieChartStruct& slice : HostilePieSlices(r))
                  titles.append(TitleBar{slice.name, slice.colour});
              w->LayoutElements(titles);
          }),
          Set<CTitleInformationWidget>([](CTitleInformationWidget* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CInfomationFrame"),
        {[](QWidget* host) {
             QRandomGenerator random(7);
             auto* entry = new CInfomationFrame(HostilePieText(random), FuzzInput::HostileUnsigned(random), host);
             entry->move(10, 10);
             return entry;
         },
         {Set<CInfomationFrame>([](CInfomationFrame* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CPieChartGroupBox"),
        {[](QWidget* host) {
             auto* box = new CPieChartGroupBox(host);
             box->setGeometry(10, 10, 500, 400);
             return box;
         },
         {Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->PrepareElements(HostilePieSlices(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->SetDrawStyle(HostileDrawStyle(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) {
              w->SetInformationLabelText(HostilePieText(r));
          }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->SetModuleText(HostilePieText(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) {
              static const int sides[] = {0, 1, 64};
              QPixmap icon(sides[r.bounded(3)], sides[r.bounded(3)]);
              icon.fill(QColor(QRgb(FuzzInput::HostileUnsigned(r))));
              w->SetModulePixmap(icon);
          }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->SetStyle(FuzzInput::Hostile(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
}

// The pie chart item view.

void AddPieViewCases(QMap<QString, LifetimeCase>& cases)
{
    Q_UNUSED(cases)
}

void AddPieViewFuzzRows(QMap<QString, FuzzRow>& rows)
{
    Q_UNUSED(rows)
}


QMap<QString, LifetimeCase> Cases()
{
    QMap<QString, LifetimeCase> cases;
    AddRingCases(cases);
    AddPieViewCases(cases);
    return cases;
}

QMap<QString, FuzzRow> FuzzRows()
{
    QMap<QString, FuzzRow> rows;
    AddRingFuzzRows(rows);
    AddPieWidgetFuzzRows(rows);
    AddPieViewFuzzRows(rows);
    return rows;
}

} // namespace

class tst_ChartsLifetime : public QObject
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

void tst_ChartsLifetime::initTestCase()
{
    DropPlatformNoise();
}

void tst_ChartsLifetime::shouldSurviveASlotDeletingTheWidget_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = Cases().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ChartsLifetime::shouldSurviveASlotDeletingTheWidget()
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

void tst_ChartsLifetime::shouldSurviveHostileCallsAndInput_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names) {
        for (quint32 seed : FuzzInput::Seeds())
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(name).arg(seed))) << name << seed;
    }
}

void tst_ChartsLifetime::shouldSurviveHostileCallsAndInput()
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

void tst_ChartsLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    QTest::addColumn<QString>("widget");
    const QStringList names = FuzzRows().keys();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ChartsLifetime::shouldSurviveDeletionFromEverySignal()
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

QTEST_MAIN(tst_ChartsLifetime)
#include "tst_ChartsLifetime.moc"
