#include "GalleryPages.h"

#include "charts/PieChartView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

// Device states of a site as a pie of a host's model: values in the display role, colours in
// role Qt::UserRole + 1, names from the rows' header.
QGroupBox* CreatePieViewGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("A pie view"), parent);
    auto* layout = new QVBoxLayout(group);
    auto* view = new CPieChartView(group);
    auto* model = new QStandardItemModel(view);
    const QList<QPair<double, QString>> states{{42, QStringLiteral("#30a050")},
                                               {7, QStringLiteral("#9a9a9a")},
                                               {3, QStringLiteral("#e04040")},
                                               {0, QStringLiteral("#d0a020")}};
    for (const auto& state : states) {
        auto* item = new QStandardItem;
        item->setData(state.first, Qt::DisplayRole);
        item->setData(state.second, Qt::UserRole + 1);
        model->appendRow(item);
    }
    model->setVerticalHeaderLabels(
        {QStringLiteral("Online"), QStringLiteral("Offline"), QStringLiteral("Alarm"), QStringLiteral("Maintenance")});
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QList<QModelIndex> indexes;
    for (int row = 0; row < model->rowCount(); ++row)
        indexes.append(model->index(row, 0));
    view->ReDrawChart(indexes, true);
    view->setFixedSize(640, 240);
    layout->addWidget(view);
    layout->addWidget(new QLabel(QStringLiteral("Right-click for value and percent labels; drag to select."), group));
    return group;
}

} // namespace

QWidget* CreateChartsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CreatePieViewGroup(page));
    layout->addStretch();
    return page;
}
