/*
 * Builds the gallery page of ring, pie and gauge charts from constant demo data. CreateChartsPage
 * stacks three group boxes in a scroll area: ring charts that report clicks in a label, pie chart
 * widgets on a light dashboard, and a view that draws from an item model. The small helpers Ring
 * and PieChart set style and size so that the charts of a box differ only in style, data and
 * texts. Several captions repeat figures of the data by hand and have to be changed with them.
 */
#include "GalleryPages.h"

#include "charts/HollowPieChart.h"
#include "charts/PieChartGroupBox.h"
#include "charts/PieChartView.h"
#include "charts/PieChartWidget.h"

#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

// Name, colour as 0xAARRGGBB with full alpha, and value. The order matters: RingsBox refers to the
// offline entry by its index, 1.
const QList<PieChartStruct> kDeviceStates = {{QStringLiteral("Online"), 0xFF43A047u, 86},
                                             {QStringLiteral("Offline"), 0xFFE53935u, 9},
                                             {QStringLiteral("Unconfigured"), 0xFFFB8C00u, 5}};

// Makes a ring with style, size and ground set; the caller still has to give it its texts and
// elements.
CHollowPieChart* Ring(QWidget* parent, CHollowPieChart::DrawStyle style, const QSize& size)
{
    auto* chart = new CHollowPieChart(parent);
    chart->setFixedSize(size);
    chart->SetDrawStyle(style);
    // The charts paint fixed dark texts and a white hole: dashboards show them on a light ground.
    chart->setAttribute(Qt::WA_StyledBackground);
    // This background depends on the attribute set above: a custom widget does not otherwise paint
    // the background of its style sheet by itself.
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
    // Exceptions are given by index, not by name: 1 is "Offline" in kDeviceStates. Reordering that
    // list would move the exception to another state.
    slices->SetExceptionItems({1});
    slices->PrepareElements(kDeviceStates);

    CHollowPieChart* alarms = Ring(box, CHollowPieChart::NumberCaptionStyle, QSize(180, 180));
    // A text of its own, not taken from the elements: it repeats the 12 unhandled alarms below,
    // which are 12 of 42 or about 29 % of the ring.
    alarms->SetContentNum(QStringLiteral("12"));
    alarms->SetContent(QStringLiteral("Alarms"));
    alarms->PrepareElements({{QStringLiteral("Unhandled"), 0xFFE81123u, 12}, {QStringLiteral("Handled"), 0xFFDDDDDDu, 30}});

    auto* report = new QLabel(QStringLiteral("Click a slice of the middle ring or the alarm count."), box);
    // The label is the context object here and in the next connection, so both end when it is
    // destroyed. Both write to the same label, so it shows the latest click.
    QObject::connect(slices, &CHollowPieChart::SignalClickedException, report, [report](bool exception) {
        report->setText(exception ? QStringLiteral("Slice clicked: an exception (offline devices)")
                                  : QStringLiteral("Slice clicked: not an exception"));
    });
    QObject::connect(alarms, &CHollowPieChart::SignalMouseClicked, report,
                     [report] { report->setText(QStringLiteral("Alarm count clicked")); });

    layout->addWidget(legend, 0, 0);
    layout->addWidget(slices, 0, 1);
    layout->addWidget(alarms, 0, 2);
    // Spans all three columns, so that the long texts do not widen a single chart's column.
    layout->addWidget(report, 1, 0, 1, 3);
    return box;
}

// Values may be fractions. They add up to 42.5 + 12.5 + 3 = 58, the total that PieChartsBox writes
// into the group box's text.
const QList<PieChartStruct> kRecorderStates = {{QStringLiteral("Recording"), 0xFF43A047u, 42.5},
                                               {QStringLiteral("Idle"), 0xFF1E88E5u, 12.5},
                                               {QStringLiteral("Fault"), 0xFFE53935u, 3}};

// The gauge draws a needle for each state of value 1: the current one.
const QList<PieChartStruct> kAlarmLevels = {{QStringLiteral("Low"), 0xFF43A047u, 0},
                                            {QStringLiteral("Medium"), 0xFFFDD835u, 1},
                                            {QStringLiteral("High"), 0xFFFB8C00u, 0},
                                            {QStringLiteral("Critical"), 0xFFE53935u, 0}};

// Makes a chart of the dashboard; style and slices are all that differs between the three.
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
    // The style sheet finds the dashboard by this name. With another name neither rule would
    // match, and the charts would lose their light ground.
    dashboard->setObjectName(QStringLiteral("pieDashboard"));
    dashboard->setAttribute(Qt::WA_StyledBackground);
    // The first rule paints the dashboard white. The second matches only widgets inside it and
    // makes them transparent, so the white shows through behind charts and captions.
    dashboard->setStyleSheet(QString::fromLatin1(kDashboardSheet));
    (new QVBoxLayout(box))->addWidget(dashboard);

    auto* layout = new QGridLayout(dashboard);
    const QStringList captions{QStringLiteral("Ring with value labels"), QStringLiteral("Pie with a legend table"),
                               QStringLiteral("Gauge")};
    // Paired with the captions by index, so keep both lists in the same order. The gauge gets the
    // alarm levels, as it needs a state of value 1 to point at.
    const QList<CPieChartWidget*> charts{PieChart(dashboard, DrawRingStyle, kRecorderStates),
                                         PieChart(dashboard, DrawLegendPieStyle, kRecorderStates),
                                         PieChart(dashboard, DrawGaugeStyle, kAlarmLevels)};
    // The bound is the number of charts, so there must be at least as many captions, or at(i)
    // reads past the end of that list. Captions go in row 0, charts below them in row 1.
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
    // Fixed text: 58 is the sum of kRecorderStates and does not follow a change there.
    panel->SetInformationLabelText(QStringLiteral("58 recorders in 4 sites"));
    layout->addWidget(new QLabel(QStringLiteral("Group box, style 0"), dashboard), 2, 0);
    layout->addWidget(panel, 3, 0);
    return box;
}

// Device states of a site as a pie of a host's model: values in the display role, colours in
// role Qt::UserRole + 1, names from the rows' header.
QGroupBox* CreatePieViewGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("A pie view"), parent);
    auto* layout = new QVBoxLayout(group);
    auto* view = new CPieChartView(group);
    // A view does not take ownership of the model set on it, so the model is made a child of the
    // view and is deleted with it.
    auto* model = new QStandardItemModel(view);
    // The values add up to 52, so the first state takes 42 / 52, about 81 %. The last one is 0: a
    // state that is in the model but has no share of the pie.
    const QList<QPair<double, QString>> states{{42, QStringLiteral("#30a050")},
                                               {7, QStringLiteral("#9a9a9a")},
                                               {3, QStringLiteral("#e04040")},
                                               {0, QStringLiteral("#d0a020")}};
    for (const auto& state : states) {
        auto* item = new QStandardItem;
        item->setData(state.first, Qt::DisplayRole);
        item->setData(state.second, Qt::UserRole + 1);
        // The model takes ownership of the item, so nothing here deletes it.
        model->appendRow(item);
    }
    // Names are matched to the values by row alone: four labels in the order of the states above.
    // A state inserted there needs its label at the same place here.
    model->setVerticalHeaderLabels(
        {QStringLiteral("Online"), QStringLiteral("Offline"), QStringLiteral("Alarm"), QStringLiteral("Maintenance")});
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QList<QModelIndex> indexes;
    // One index per row in column 0, which includes the row of value 0.
    for (int row = 0; row < model->rowCount(); ++row)
        indexes.append(model->index(row, 0));
    // The indexes belong to the model, so the view must already have that model when it gets them.
    view->ReDrawChart(indexes, true);
    view->setFixedSize(640, 240);
    layout->addWidget(view);
    layout->addWidget(new QLabel(QStringLiteral("Right-click for value and percent labels; drag to select."), group));
    return group;
}

} // namespace

QWidget* CreateChartsPage()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // Keeps the box at its own width at the left edge; without the alignment the layout would
    // stretch it across the page, as it does the two below.
    layout->addWidget(RingsBox(content), 0, Qt::AlignLeft);
    layout->addWidget(PieChartsBox(content));
    layout->addWidget(CreatePieViewGroup(content));
    // Takes up spare height, so the boxes stay together at the top of a tall window.
    layout->addStretch();
    auto* page = new QScrollArea;
    // Lets the content grow with the scroll area; otherwise it would keep its own size in a larger
    // window.
    page->setWidgetResizable(true);
    page->setWidget(content);
    return page;
}
