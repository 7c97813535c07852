/*
 * Shows the search and filter line edits in a form, followed by a tree that the last of them
 * searches. FillSearchFields does the work and is handed as a function pointer to
 * CreateDirectionColumns, so it depends on nothing but the form and the parent widget it receives.
 * It creates its widgets, menu and tree model afresh per call, and two filled forms therefore
 * share no state.
 */
#include "GalleryPages.h"

#include "Widgets/GuiFunctions.h"
#include "controls/FancyLineEdit.h"
#include "controls/FilterLineEdit.h"
#include "controls/LocationViewWidget.h"
#include "controls/SearchLine.h"
#include "controls/SearchLineEdit.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeView>

using namespace TalvoGUIToolkit;

namespace {

constexpr char kSearchIcon[] = ":/Brisel/Public/TreePublic/Images/Public/TreePublic/TreePublic_Search_nor.svg";
constexpr char kClearIcon[] = ":/Brisel/GUIPublic/LineEdit/Images/GuiPublic/LineEdit/search_delete.svg";

// A small site tree: sites with cameras, one camera with its streams.
QStandardItemModel* CreateSiteModel(QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Device")});
    const QStringList sites{QStringLiteral("North gate"), QStringLiteral("Warehouse"), QStringLiteral("Office")};
    const QStringList cameras{QStringLiteral("Entrance camera"), QStringLiteral("Parking camera"),
                              QStringLiteral("Loading dock camera")};
    // Three sites with three cameras of two streams make 30 items. The camera names repeat under
    // each site, so a search for "Parking" has three matches to step through. appendRow() passes
    // ownership upwards, and the model ends up owning the whole tree.
    for (const QString& site : sites) {
        auto* siteItem = new QStandardItem(site);
        for (const QString& camera : cameras) {
            auto* cameraItem = new QStandardItem(camera);
            cameraItem->appendRow(new QStandardItem(QStringLiteral("Main stream")));
            cameraItem->appendRow(new QStandardItem(QStringLiteral("Sub stream")));
            siteItem->appendRow(cameraItem);
        }
        model->appendRow(siteItem);
    }
    return model;
}

void FillSearchFields(QFormLayout* form, QWidget* box)
{

    auto* fancy = new CFancyLineEdit(box);
    // The line edit is the menu's parent, so the menu is destroyed along with it.
    auto* menu = new QMenu(fancy);
    menu->addAction(QStringLiteral("Cameras"));
    menu->addAction(QStringLiteral("Alarm inputs"));
    fancy->SetButtonPixmap(CFancyLineEdit::Left, GetHighDpiSvgPixmap(QString::fromLatin1(kSearchIcon), QSize(24, 24)));
    fancy->SetButtonMenu(CFancyLineEdit::Left, menu);
    fancy->SetButtonVisible(CFancyLineEdit::Left, true);
    fancy->SetButtonPixmap(CFancyLineEdit::Right, GetHighDpiSvgPixmap(QString::fromLatin1(kClearIcon), QSize(24, 24)));
    fancy->SetButtonVisible(CFancyLineEdit::Right, true);
    fancy->SetButtonToolTip(CFancyLineEdit::Right, QStringLiteral("Clear Text"));
    fancy->SetAutoHideButton(CFancyLineEdit::Right, true);
    // The page supplies the clearing: the right button's click signal is wired to QLineEdit::clear
    // on the same edit.
    QObject::connect(fancy, &CFancyLineEdit::SignalRightButtonClicked, fancy, &QLineEdit::clear);
    fancy->setText(QStringLiteral("Menu left, clear right"));
    form->addRow(QStringLiteral("CFancyLineEdit"), fancy);

    auto* filter = new CFilterLineEdit(box);
    filter->setText(QStringLiteral("camera"));
    form->addRow(QStringLiteral("CFilterLineEdit"), filter);

    auto* searchEdit = new CSearchLineEdit(box);
    form->addRow(QStringLiteral("CSearchLineEdit"), searchEdit);

    auto* searchLine = new CSearchLine(box);
    form->addRow(QStringLiteral("CSearchLine"), searchLine);

    auto* tree = new QTreeView(box);
    // setModel() does not take ownership, so the tree is also passed as the model's parent to tie
    // their lifetimes together.
    tree->setModel(CreateSiteModel(tree));
    tree->setMinimumHeight(160);
    auto* location = new CLocationViewWidget(box);
    // The location widget works on this tree, which is why the tree has to exist before it
    // although it appears below it in the form.
    location->SetView(tree);
    location->SetPlaceholderText(QStringLiteral("Type keywords, Return for the next match"));
    form->addRow(QStringLiteral("CLocationViewWidget"), location);
    // A row without a label spans both form columns, giving the tree the full width.
    form->addRow(tree);

}

} // namespace

QWidget* CreateSearchEditSection()
{
    return CreateDirectionColumns(&FillSearchFields);
}
