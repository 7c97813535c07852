#include "GalleryPages.h"

#include "charts/HollowPieChart.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

const QList<PieChartStruct> kDeviceStates = {{QStringLiteral("Online"), 0xFF43A047u, 86},
                                             {QStringLiteral("Offline"), 0xFFE53935u, 9},
                                             {QStringLiteral("Unconfigured"), 0xFFFB8C00u, 5}};

CHollowPieChart* Ring(QWidget* parent, CHollowPieChart::DrawStyle style, const QSize& size)
{
    auto* chart = new CHollowPieChart(parent);
    chart->setFixedSize(size);
    chart->SetDrawStyle(style);
    // The charts paint fixed dark texts and a white hole: dashboards show them on a light ground.
    chart->setAttribute(Qt::WA_StyledBackground);
    chart->setStyleSheet(QStringLiteral("background-color: white;"));
    return chart;
}

// Rings with a title and legend, with clickable slices (the offline slice is the exception) and around
// a clickable alarm count; the clicks are reported in a label.
QGroupBox* RingsBox(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Ring charts (CHollowPieChart): styles 3, 6 and 7"), page);
    auto* layout = new QGridLayout(box);

    CHollowPieChart* legend = Ring(box, CHollowPieChart::CentredTitleLegendStyle, QSize(380, 220));
    legend->SetTitle(QStringLiteral("Devices"));
    legend->PrepareElements(kDeviceStates);

    CHollowPieChart* slices = Ring(box, CHollowPieChart::ClickableRingStyle, QSize(180, 180));
    slices->SetExceptionItems({1});
    slices->PrepareElements(kDeviceStates);

    CHollowPieChart* alarms = Ring(box, CHollowPieChart::NumberCaptionStyle, QSize(180, 180));
    alarms->SetContentNum(QStringLiteral("12"));
    alarms->SetContent(QStringLiteral("Alarms"));
    alarms->PrepareElements({{QStringLiteral("Unhandled"), 0xFFE81123u, 12}, {QStringLiteral("Handled"), 0xFFDDDDDDu, 30}});

    auto* report = new QLabel(QStringLiteral("Click a slice of the middle ring or the alarm count."), box);
    QObject::connect(slices, &CHollowPieChart::SignalClickedException, report, [report](bool exception) {
        report->setText(exception ? QStringLiteral("Slice clicked: an exception (offline devices)")
                                  : QStringLiteral("Slice clicked: not an exception"));
    });
    QObject::connect(alarms, &CHollowPieChart::SignalMouseClicked, report,
                     [report] { report->setText(QStringLiteral("Alarm count clicked")); });

    layout->addWidget(legend, 0, 0);
    layout->addWidget(slices, 0, 1);
    layout->addWidget(alarms, 0, 2);
    layout->addWidget(report, 1, 0, 1, 3);
    return box;
}

} // namespace

QWidget* CreateChartsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(RingsBox(page), 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}
