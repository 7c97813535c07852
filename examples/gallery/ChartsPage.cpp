#include "GalleryPages.h"

#include "charts/PieChartGroupBox.h"
#include "charts/PieChartWidget.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

const QList<PieChartStruct> kRecorderStates = {{QStringLiteral("Recording"), 0xFF43A047u, 42.5},
                                               {QStringLiteral("Idle"), 0xFF1E88E5u, 12.5},
                                               {QStringLiteral("Fault"), 0xFFE53935u, 3}};

// The gauge draws a needle for each state of value 1: the current one.
const QList<PieChartStruct> kAlarmLevels = {{QStringLiteral("Low"), 0xFF43A047u, 0},
                                            {QStringLiteral("Medium"), 0xFFFDD835u, 1},
                                            {QStringLiteral("High"), 0xFFFB8C00u, 0},
                                            {QStringLiteral("Critical"), 0xFFE53935u, 0}};

CPieChartWidget* PieChart(QWidget* parent, DrawStyle style, const QList<PieChartStruct>& slices)
{
    auto* chart = new CPieChartWidget(parent);
    chart->SetDrawStyle(style);
    chart->setFixedSize(300, 200);
    chart->PrepareElements(slices);
    return chart;
}

// The charts paint black texts and outlines on a transparent ground: dashboards show them on a light one.
const char kDashboardSheet[] = "#pieDashboard { background-color: white; }"
                               "#pieDashboard QWidget { background-color: transparent; color: #333333; }";

// The pie chart widget in its three styles, and a framed group box in style 0 with its legend.
QGroupBox* PieChartsBox(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Pie charts (CPieChartWidget): ring, pie with totals, gauge; "
                                             "a group box (CPieChartGroupBox)"),
                              page);
    auto* dashboard = new QWidget(box);
    dashboard->setObjectName(QStringLiteral("pieDashboard"));
    dashboard->setAttribute(Qt::WA_StyledBackground);
    dashboard->setStyleSheet(QString::fromLatin1(kDashboardSheet));
    (new QVBoxLayout(box))->addWidget(dashboard);

    auto* layout = new QGridLayout(dashboard);
    const QStringList captions{QStringLiteral("Ring with value labels"), QStringLiteral("Pie with a legend table"),
                               QStringLiteral("Gauge")};
    const QList<CPieChartWidget*> charts{PieChart(dashboard, DrawRingStyle, kRecorderStates),
                                         PieChart(dashboard, DrawLegendPieStyle, kRecorderStates),
                                         PieChart(dashboard, DrawGaugeStyle, kAlarmLevels)};
    for (int i = 0; i < charts.size(); ++i) {
        layout->addWidget(new QLabel(captions.at(i), dashboard), 0, i);
        layout->addWidget(charts.at(i), 1, i);
    }

    auto* panel = new CPieChartGroupBox(dashboard);
    panel->setFixedSize(371, 306);
    panel->SetDrawStyle(DrawRingStyle);
    panel->SetModulePixmap(DotPixmap(20, QColor(30, 136, 229)));
    panel->SetModuleText(QStringLiteral("Recorders"));
    panel->PrepareElements(kRecorderStates);
    panel->SetInformationLabelText(QStringLiteral("58 recorders in 4 sites"));
    layout->addWidget(new QLabel(QStringLiteral("Group box, style 0"), dashboard), 2, 0);
    layout->addWidget(panel, 3, 0);
    return box;
}

} // namespace

QWidget* CreateChartsPage()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(PieChartsBox(content));
    layout->addStretch();
    auto* page = new QScrollArea;
    page->setWidgetResizable(true);
    page->setWidget(content);
    return page;
}
