#include "GalleryPages.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/AdaptHeaderView.h"
#include "itemviews/AdaptTreeView.h"
#include "itemviews/CheckableModel.h"
#include "itemviews/ComboBox.h"
#include "itemviews/FilterComboBox.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/LocationComboBox.h"
#include "itemviews/MultiComboBox.h"
#include "itemviews/MultiPageTreeView.h"
#include "itemviews/MultilevelComboBox.h"
#include "itemviews/SearchComboBox.h"
#include "itemviews/SearchLineComboBox.h"
#include "itemviews/SearchLineWithListview.h"
#include "itemviews/TableViewAdaptable.h"
#include "itemviews/TableWidget.h"
#include "itemviews/TreeView.h"
#include "itemviews/TreeViewAdaptable.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "Core/MultiPairData.h"
#include "controls/LineEdit.h"
#include "controls/LocationViewWidget.h"
#include "controls/SearchLine.h"
#include "pictures/PagerCtrl.h"

#include <QtCore/QDateTime>
#include <QtGui/QPainterPath>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// Items with this data show their expand arrow although they have no children yet.
constexpr int kLazyGroupRole = Qt::UserRole + 44;

// A funnel, the picture of a filter button, in the given colour.
QIcon FilterIcon(const QColor& color)
{
    QPainterPath funnel;
    funnel.addPolygon(QPolygonF({QPointF(5, 6), QPointF(19, 6), QPointF(14, 12), QPointF(14, 18), QPointF(10, 20),
                                 QPointF(10, 12)}));
    funnel.closeSubpath();
    return QIcon(FilledShapePixmap(24, color, funnel));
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
    view->setFixedHeight(260);
    return view;
}

// Recording jobs: a progress bar, a button, a tag and clickable pixmaps in cells, and a cell for each
// editor (double-click to edit).
CTableWidget* CreateJobTable(QWidget* parent)
{
    auto* table = new CTableWidget(parent);
    table->SetHeaderLabels({QStringLiteral("  Camera"), QStringLiteral("Export"), QStringLiteral("Action"),
                            QStringLiteral("Level"), QStringLiteral("Stream"), QStringLiteral("From"),
                            QStringLiteral("Day"), QStringLiteral("Note")});
    table->SetHeaderCheckState(0, false);
    table->SetHeaderCheckable(0, true);
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    const QStringList streams{QStringLiteral("Main"), QStringLiteral("Sub"), QStringLiteral("Third")};
    for (int row = 0; row < 4; ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, 0, QStringLiteral("Camera %1").arg(row + 1, 2, 10, QLatin1Char('0')));
        table->SetCheckState(row, 0, row % 2 == 0);
        table->SetButtonState(row, 0, DotPixmap(16, row == 2 ? QColor(245, 62, 67) : QColor(61, 123, 224)));
        // The state dot at the far end, clear of the check box.
        table->SetUserDefineData(row, 0, uint(Qt::AlignRight), CItemDataRole::PixmapAlignmentRole);
        table->SetUserDefineData(row, 0, QStringLiteral("Play"), CItemDataRole::RightPixmap1ToolTipRole);
        table->SetUserDefineData(row, 1, 25 * (row + 1) - 5, CItemDataRole::ProgressRole);
        table->SetUserDefineData(row, 2, QStringLiteral("Retry"), CItemDataRole::ButtonTextRole);
        // Rows as high as the button.
        table->SetUserDefineData(row, 2, QSize(130, 34), Qt::SizeHintRole);
        static const QColor levels[] = {QColor(82, 196, 26), QColor(250, 173, 20), QColor(245, 62, 67),
                                        QColor(82, 196, 26)};
        table->SetUserDefineData(row, 3, levels[row], CItemDataRole::TagColorRole);
        table->SetUserDefineData(row, 3, 56, CItemDataRole::TagWidthRole);
        table->SetUserDefineData(row, 3, 20, CItemDataRole::TagHeightRole);
        table->SetUserDefineData(row, 3, row == 2 ? QStringLiteral("Major") : QStringLiteral("Minor"),
                                 CItemDataRole::TagTextRole);
        table->SetText(row, 4, streams.at(row % 3));
        table->SetUserDefineData(row, 4, streams, CItemDataRole::ComboBoxItemsRole);
        const QDateTime from = QDateTime(QDate(2026, 12, 20 + row), QTime(8, 30));
        table->SetText(row, 5, from.toString(QStringLiteral("yyyy/MM/dd hh:mm")));
        table->SetUserDefineData(row, 5, from, CItemDataRole::DateTimeEditRole);
        table->SetText(row, 6, from.date().toString(QStringLiteral("yyyy/MM/dd")));
        table->SetUserDefineData(row, 6, from.date(), CItemDataRole::DateEditRole);
        table->SetText(row, 7, QStringLiteral("Gate %1").arg(row + 1));
        table->SetMaxLength(row, 7, 16);
        for (int column = 4; column <= 7; ++column)
            table->SetFlags(row, column, editable);
    }
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    // The gallery's dark style sheet gives no second row colour.
    table->setStyleSheet(QStringLiteral("alternate-background-color: #262a33;"));
    const int widths[] = {130, 90, 130, 80, 70, 120, 90};
    for (int column = 0; column < int(std::size(widths)); ++column)
        table->setColumnWidth(column, widths[column]);
    table->setFixedHeight(200);
    return table;
}

// Two sites of three cameras, all with check boxes.
QStandardItemModel* CreateSiteModel(QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Site")});
    for (int site = 1; site <= 2; ++site) {
        auto* siteItem = new QStandardItem(QStringLiteral("Site %1").arg(site));
        siteItem->setCheckable(true);
        for (int camera = 1; camera <= 3; ++camera) {
            auto* cameraItem = new QStandardItem(QStringLiteral("Camera %1.%2").arg(site).arg(camera));
            cameraItem->setCheckable(true);
            siteItem->appendRow(cameraItem);
        }
        model->appendRow(siteItem);
    }
    return model;
}

// A site tree whose check boxes follow their subtrees.
CTreeView* CreateCheckTree(QWidget* parent)
{
    auto* tree = new CTreeView(parent);
    QStandardItemModel* model = CreateSiteModel(tree);
    tree->setModel(model);
    tree->ExpandAll(QModelIndex());
    // One camera of the first site checked: the site shows partly checked.
    model->item(0)->child(1)->setCheckState(Qt::Checked);
    model->item(1)->setCheckState(Qt::Checked);
    tree->setFixedHeight(215);
    return tree;
}

// An item that a checkable model shows with a check box.
QStandardItem* CheckableItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(int(Qt::Unchecked), CItemDataRole::CheckStateExRole);
    return item;
}

// One server's cameras: two groups of three.
QStandardItemModel* CreateServerModel(const QString& server, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (int group = 1; group <= 2; ++group) {
        QStandardItem* groupItem = CheckableItem(QStringLiteral("%1 group %2").arg(server).arg(group));
        for (int camera = 1; camera <= 3; ++camera)
            groupItem->appendRow(CheckableItem(QStringLiteral("%1 camera %2.%3").arg(server).arg(group).arg(camera)));
        model->appendRow(groupItem);
    }
    return model;
}

// Two servers' models under one root row, with check boxes kept apart from the servers' own data
// and a search line that highlights and steps through the matches.
QWidget* CreateCombinedTree(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* search = new CLocationViewWidget(box);
    search->setObjectName(QStringLiteral("CLocationViewWidget"));
    auto* tree = new CTreeView(box);
    auto* model = new CCheckableModel(tree);
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("All servers"));
    static_cast<QStandardItemModel*>(model->GetRootModel())->appendRow(new QStandardItem(QStringLiteral("All servers")));
    model->SetSourceModel(CreateServerModel(QStringLiteral("North"), model));
    model->SetSourceModel(CreateServerModel(QStringLiteral("South"), model));
    tree->setModel(model);
    tree->ExpandAll(QModelIndex());
    const QModelIndex southGroup = model->index(2, 0, model->index(0, 0));
    model->setData(model->index(1, 0, southGroup), Qt::Checked, Qt::CheckStateRole);
    search->SetView(tree);
    search->SetCurrentFilterText(QStringLiteral("2.1"));
    tree->setFixedHeight(260);
    layout->addWidget(search);
    layout->addWidget(tree);
    return box;
}

// A recording list whose columns keep their own width limits; its column layout (Size moved first,
// Camera widened) is saved and, after the columns were put back, restored.
CAdaptTreeView* CreateAdaptTree(QWidget* parent)
{
    auto* tree = new CAdaptTreeView(parent);
    auto* model = new QStandardItemModel(0, 3, tree);
    model->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Start"), QStringLiteral("Size")});
    for (int row = 1; row <= 5; ++row) {
        model->appendRow({new QStandardItem(QStringLiteral("Camera %1").arg(row)),
                          new QStandardItem(QStringLiteral("08:%1:00").arg(row * 7, 2, 10, QLatin1Char('0'))),
                          new QStandardItem(QStringLiteral("%1 MB").arg(row * 37))});
    }
    tree->setModel(model);
    tree->setRootIsDecorated(false);
    CAdaptHeaderView* header = tree->header();
    header->setMinimumSectionSize(0, 120);
    header->setMaximumSectionSize(0, 200);
    header->setMinimumSectionSize(2, 60);
    header->setMaximumSectionSize(2, 90);
    header->moveSection(2, 0);
    header->resizeSection(0, 160);
    const QByteArray layout = header->saveState();
    header->moveSection(0, 2);
    header->resizeSection(0, 120);
    header->restoreState(layout);
    tree->setFixedHeight(150);
    return tree;
}

// A recording table whose columns share the window's width in proportion, each within its limits:
// Camera 120 to 260 pixels, Start fixed, Size at most 110.
CTableViewAdaptable* CreateFittingTable(QWidget* parent)
{
    auto* table = new CTableViewAdaptable(parent);
    auto* model = new QStandardItemModel(0, 4, table);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Camera"), QStringLiteral("Start"), QStringLiteral("Size"), QStringLiteral("Comment")});
    for (int row = 1; row <= 6; ++row) {
        model->appendRow({new QStandardItem(QStringLiteral("Camera %1").arg(row)),
                          new QStandardItem(QStringLiteral("09:%1:00").arg(row * 8, 2, 10, QLatin1Char('0'))),
                          new QStandardItem(QStringLiteral("%1 MB").arg(row * 41)),
                          new QStandardItem(row % 2 ? QStringLiteral("Motion") : QStringLiteral("Schedule"))});
    }
    table->setModel(model);
    table->header()->setStretchLastSection(false);
    table->SetSectionMinSize(0, 120);
    table->SetSectionMaxSize(0, 260);
    table->SetSectionMaxSize(2, 110);
    const int widths[] = {140, 90, 80, 150};
    for (int column = 0; column < int(std::size(widths)); ++column)
        table->setColumnWidth(column, widths[column]);
    table->SetSectionFixed(1);
    table->setStyleSheet(QStringLiteral("alternate-background-color: #262a33;"));
    table->setFixedHeight(190);
    return table;
}

// An Adaptable site tree whose check boxes follow their subtrees.
CTreeViewAdaptable* CreateAdaptableCheckTree(QWidget* parent)
{
    auto* tree = new CTreeViewAdaptable(parent);
    QStandardItemModel* model = CreateSiteModel(tree);
    tree->setModel(model);
    tree->ExpandAll(QModelIndex());
    // Two cameras of the second site checked: the site shows partly checked.
    model->item(1)->child(0)->setCheckState(Qt::Checked);
    model->item(1)->child(2)->setCheckState(Qt::Checked);
    tree->setFixedHeight(215);
    return tree;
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

const QStringList& CameraNames()
{
    static const QStringList names{QStringLiteral("Entrance camera"), QStringLiteral("Lobby camera"),
                                   QStringLiteral("Parking deck camera"), QStringLiteral("Warehouse door"),
                                   QStringLiteral("Roof camera 2"), QStringLiteral("Loading bay sensor")};
    return names;
}

template <class Box>
Box* FillCameraBox(Box* box)
{
    for (const QString& name : CameraNames())
        box->AddItem(name, QStringLiteral("Camera: %1").arg(name));
    return box;
}

// Typing narrows the cameras into a list under the box.
CFilterComboBox* CreateFilterCombo(QWidget* parent)
{
    auto* combo = FillCameraBox(new CFilterComboBox(parent));
    combo->setCurrentIndex(1);
    return combo;
}

// A click opens the search list with its search line over the box.
CSearchComboBox* CreateSearchCombo(QWidget* parent)
{
    return FillCameraBox(new CSearchComboBox(parent));
}

// The host's own line lies over the box while the search list is open.
QWidget* CreateSearchLineCombo(QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* line = new CLineEdit(holder);
    line->setPlaceholderText(QStringLiteral("Find a camera"));
    line->hide();
    auto* combo = FillCameraBox(new CSearchLineComboBox(line, false, holder));
    QObject::connect(line, &QLineEdit::textEdited, combo, &CSearchLineComboBox::OnTextEditChange);
    combo->resize(220, 30);
    line->raise();
    holder->setFixedSize(combo->size());
    return holder;
}

// A search line whose suggestions open under it, in a holder with room for them.
QWidget* CreateSuggestionLine(QWidget* parent)
{
    constexpr int kListHeight = 90;
    auto* holder = new QWidget(parent);
    auto* line = new CSearchLineWithListview(holder);
    auto* model = new QStandardItemModel(holder);
    for (const QString& name : CameraNames())
        model->appendRow(new QStandardItem(name));
    line->SetListViewModel(model);
    line->SetListViewParent(holder);
    line->SetListViewHeight(kListHeight);
    line->setGeometry(0, 0, 220, 30);
    holder->setFixedSize(220, 30 + kListHeight);
    line->setText(QStringLiteral("cam"));
    return holder;
}

// An editable box over a server's camera tree, its pop-up placed under it; a click picks a camera.
CLocationComboBox* CreateLocationCombo(QWidget* parent)
{
    auto* combo = new CLocationComboBox(parent, true);
    QStandardItemModel* model = CreateServerModel(QStringLiteral("North"), combo);
    combo->SetLocationModel(model);
    combo->SetEditLabelVisible(true);
    combo->OnSetCurrentIndex(model->index(1, 0, model->index(0, 0)));
    return combo;
}

// A box showing the camera picked in a searchable tree; the groups themselves cannot be picked.
CMultilevelComboBox* CreateMultilevelCombo(QWidget* parent)
{
    auto* combo = new CMultilevelComboBox(parent);
    QStandardItemModel* model = CreateServerModel(QStringLiteral("South"), combo);
    for (int group = 0; group < model->rowCount(); ++group)
        model->setData(model->index(group, 0), false, CItemDataRole::PopupSelectableRole);
    combo->SetModel(model);
    combo->SetCurrentIndex(model->index(2, 0, model->index(1, 0)));
    return combo;
}

// A camera list with two cameras checked; the line lists the checked ones.
CMultiComboBox* CreateCameraMultiCombo(QWidget* parent)
{
    auto* combo = new CMultiComboBox(parent);
    for (int camera = 1; camera <= 8; ++camera)
        combo->AddItem(QStringLiteral("Camera %1").arg(camera, 2, 10, QLatin1Char('0')), camera == 2 || camera == 5,
                       camera);
    return combo;
}

// Search results paged by twelve: a filter line (Return filters, an empty text shows all) and a
// pager wired to the view's counts.
QWidget* CreateFilterTree(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* search = new CSearchLine(box);
    search->SetPlaceholderText(QStringLiteral("Filter, e.g. cam 1"));
    auto* view = new CFilterTreeView(box);
    auto* model = new CTreeViewModel(view);
    const QStringList headers{QStringLiteral("Camera"), QStringLiteral("Area"), QStringLiteral("Status")};
    for (int column = 0; column < headers.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, headers.at(column));
    view->SetSourceModel(model);
    QList<CTreeViewItem*> rows;
    const QStringList areas{QStringLiteral("Entrance"), QStringLiteral("Lobby"), QStringLiteral("Car park")};
    for (int row = 0; row < 60; ++row) {
        auto* item = new CTreeViewItem;
        item->SetText(0, QStringLiteral("Camera %1").arg(row + 1));
        item->SetText(1, areas.at(row % areas.size()));
        item->SetText(2, row % 7 == 3 ? QStringLiteral("Offline") : QStringLiteral("Online"));
        rows.append(item);
    }
    view->AddTopLevelItems(rows);
    view->SetItemsPerPage(false, 12);
    auto* total = new QLabel(box);
    auto* pager = new CPagerCtrl(box);
    QObject::connect(view, &CFilterTreeView::SignalModelChanged, pager, [pager, total](int pages, int items) {
        total->setText(QStringLiteral("Total: %1").arg(items));
        pager->SetPageCount(uint(qMax(pages, 0)));
        pager->ShowSelectedPage(1, false);
    });
    QObject::connect(pager, &CPagerCtrl::SignalShowPage, view, [view](uint page) { view->OnCurrentPageChanged(int(page)); });
    QObject::connect(pager, &CPagerCtrl::SignalForceChangePage, view, &CFilterTreeView::OnCurrentPageChanged);
    QObject::connect(search, &CSearchLine::SignalSearch, view, [view, search] {
        if (search->text().isEmpty())
            view->ResetFilterModel();
        else
            view->StartFilterByCustomStr(search->text());
        view->OnCurrentPageChanged(1);
    });
    view->EndSearch();
    view->OnCurrentPageChanged(1);
    view->setStyleSheet(QStringLiteral("alternate-background-color: #262a33;"));
    view->setFixedHeight(300);
    layout->addWidget(search);
    layout->addWidget(view);
    layout->addWidget(pager, 0, Qt::AlignRight);
    layout->addWidget(total);
    return box;
}

// An event log of 95 rows, a page as high as the tree, sorted by a header click. Its bar is wider
// than a column of the page: the log scrolls sideways.
QWidget* CreateEventLog(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The column's width, whatever the log asks for.
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* log = new CMultiPageTreeView(area);
    auto* model = new QStandardItemModel(log);
    model->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Camera"), QStringLiteral("Event")});
    const QStringList events{QStringLiteral("Motion"), QStringLiteral("Video loss"), QStringLiteral("Line crossing")};
    const QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
    for (int row = 0; row < 95; ++row)
        model->appendRow({new QStandardItem(start.addSecs(row * 97).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))),
                          new QStandardItem(QStringLiteral("Camera %1").arg(row % 6 + 1)),
                          new QStandardItem(events.at(row % events.size()))});
    log->SetSortingEnabled(true, Qt::DisplayRole);
    log->SetModel(model);
    log->setFixedHeight(260);
    area->setWidget(log);
    area->setFixedHeight(260 + area->horizontalScrollBar()->sizeHint().height());
    return area;
}

} // namespace

QWidget* CreateItemViewsPage()
{
    QWidget* trees = CreateDirectionColumns([](QFormLayout* form, QWidget* box) {
        form->addRow(QStringLiteral("Device tree"), CreateDeviceTree(box));
        form->addRow(QStringLiteral("Sorted groups"), CreateSortedCombo(box));
        form->addRow(QStringLiteral("Check tree"), CreateCheckTree(box));
        form->addRow(QStringLiteral("Combined servers"), CreateCombinedTree(box));
        form->addRow(QStringLiteral("Column limits"), CreateAdaptTree(box));
        form->addRow(QStringLiteral("Filtered results"), CreateFilterTree(box));
        form->addRow(QStringLiteral("Adaptable check tree"), CreateAdaptableCheckTree(box));
    });
    auto* combos = new QGroupBox(QStringLiteral("Combo boxes"));
    auto* comboLayout = new QVBoxLayout(combos);
    comboLayout->addWidget(CreateDirectionColumns([](QFormLayout* form, QWidget* box) {
        form->addRow(QStringLiteral("Filter"), CreateFilterCombo(box));
        form->addRow(QStringLiteral("Search"), CreateSearchCombo(box));
        form->addRow(QStringLiteral("Search, host's line"), CreateSearchLineCombo(box));
        form->addRow(QStringLiteral("Suggestions"), CreateSuggestionLine(box));
        form->addRow(QStringLiteral("Location box"), CreateLocationCombo(box));
        form->addRow(QStringLiteral("Multilevel box"), CreateMultilevelCombo(box));
        form->addRow(QStringLiteral("Cameras (several)"), CreateCameraMultiCombo(box));
    }));
    // The job table and the event log are wide: rows of their own, without labels.
    QWidget* tables = CreateDirectionColumns([](QFormLayout* form, QWidget* box) {
        form->addRow(CreateJobTable(box));
        form->addRow(CreateEventLog(box));
        // Resize the window: the columns share the width within their limits.
        form->addRow(QStringLiteral("Fitting columns"), CreateFittingTable(box));
    });
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(trees);
    layout->addWidget(tables);
    layout->addWidget(combos);
    auto* page = new QScrollArea;
    page->setWidgetResizable(true);
    page->setWidget(content);
    return page;
}
