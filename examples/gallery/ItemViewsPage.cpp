#include "GalleryPages.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/ComboBox.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFormLayout>

using namespace TalvoGUIToolkit;

namespace {

// Items with this data show their expand arrow although they have no children yet.
constexpr int kLazyGroupRole = Qt::UserRole + 44;

// A funnel, the picture of a filter button, in the given colour.
QIcon FilterIcon(const QColor& color)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygon({QPoint(5, 6), QPoint(19, 6), QPoint(14, 12), QPoint(14, 18), QPoint(10, 20),
                                  QPoint(10, 12)}));
    return QIcon(pixmap);
}

QList<QStandardItem*> DeviceRow(const QString& name, const QString& address, const QString& status)
{
    auto* device = new QStandardItem(name);
    device->setCheckable(true);
    return {device, new QStandardItem(address), new QStandardItem(status)};
}

// A device tree with a check-all box on the first section and a filter on the status.
CAbstractItemView* CreateDeviceTree(QWidget* parent)
{
    auto* view = new CAbstractItemView(parent);
    auto* model = new QStandardItemModel(0, 3, view);
    model->setHorizontalHeaderLabels({QStringLiteral("Device"), QStringLiteral("Address"), QStringLiteral("Status")});
    model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    model->setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
    model->setHeaderData(2, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
    int camera = 0;
    for (int group = 1; group <= 3; ++group) {
        const QList<QStandardItem*> groupRow =
            DeviceRow(QStringLiteral("Site %1").arg(group), QStringLiteral("10.0.%1.0/24").arg(group), QString());
        for (int i = 1; i <= 4; ++i, ++camera) {
            groupRow.first()->appendRow(DeviceRow(QStringLiteral("Camera %1").arg(camera + 1, 2, 10, QLatin1Char('0')),
                                                  QStringLiteral("10.0.%1.%2").arg(group).arg(10 + i),
                                                  camera % 5 == 3 ? QStringLiteral("Offline") : QStringLiteral("Online")));
        }
        model->appendRow(groupRow);
    }
    const QList<QStandardItem*> lazy =
        DeviceRow(QStringLiteral("Remote site (not loaded)"), QStringLiteral("192.168.7.0/24"), QString());
    lazy.first()->setData(true, kLazyGroupRole);
    model->appendRow(lazy);
    view->setModel(model);
    view->SetAlwaysShowArrow(true, qMakePair(kLazyGroupRole, QVariant(true)));
    auto* header = static_cast<CHeaderView*>(view->header());
    header->SetFilterNormalPix(FilterIcon(QColor(153, 153, 153)));
    header->SetFilterHoverPix(FilterIcon(QColor(102, 102, 102)));
    header->SetFilterPressedPix(FilterIcon(QColor(250, 50, 57)));
    view->setColumnWidth(0, 190);
    view->setColumnWidth(1, 120);
    view->expand(model->index(0, 0));
    view->expand(model->index(1, 0));
    view->setFixedHeight(330);
    return view;
}

CComboBox* CreateSortedCombo(QWidget* parent)
{
    auto* combo = new CComboBox(parent);
    combo->SetSortProperty(true);
    for (const QString& text : {QStringLiteral("Parking deck"), QStringLiteral("Entrance"), QStringLiteral("Lobby"),
                                QStringLiteral("Warehouse"), QStringLiteral("Car park 2")})
        combo->AddItem(text, QStringLiteral("Camera group: %1").arg(text), text.toLower());
    return combo;
}

} // namespace

QWidget* CreateItemViewsPage()
{
    return CreateDirectionColumns([](QFormLayout* form, QWidget* box) {
        form->addRow(QStringLiteral("Device tree"), CreateDeviceTree(box));
        form->addRow(QStringLiteral("Sorted groups"), CreateSortedCombo(box));
    });
}
