/*
 * Builds a page of menu examples: a menu bar, a button linked to an action, a context menu and a
 * list pop-up with submenus. Choices from the context menu and the list menu end up in one shared
 * label at the bottom, the first through data stored on the action and the second through the
 * entry's id. The list menu is filled from the same entries and look as a second instance, which
 * exists only long enough to be captured as a picture.
 */
#include "GalleryPages.h"

#include "controls/Action.h"
#include "controls/Menu.h"
#include "controls/MenuBar.h"
#include "controls/SelfDefinedMenu.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;
using SelfDefinedMenuGeneralDef::StructItemParams;

namespace {

// Live view, playback with two levels of submenus, and a plain entry.
QList<StructItemParams> ListMenuEntries()
{
    // Built from the innermost level outwards, because each list is placed in its parent entry.
    // The ids extend the parent's digits, 2 to 22 to 221, and have to differ across all levels,
    // since the id alone tells the label which entry was chosen.
    const QList<StructItemParams> earlier{{QPixmap(), QStringLiteral("Last week"), 221, {}},
                                          {QPixmap(), QStringLiteral("Last month"), 222, {}}};
    const QList<StructItemParams> playback{{QPixmap(), QStringLiteral("Today"), 21, {}},
                                           {QPixmap(), QStringLiteral("Earlier"), 22, earlier}};
    return {{DotPixmap(24, QColor(0x2e, 0x9d, 0x5b)), QStringLiteral("Live view"), 1, {}},
            {DotPixmap(24, QColor(0x2b, 0x6c, 0xd4)), QStringLiteral("Playback"), 2, playback},
            {QPixmap(), QStringLiteral("Close all windows"), 3, {}}};
}

// The menu paints its texts itself: light ones for the dark theme.
SelfDefinedMenuGeneralDef::StructUiParams ListMenuLook()
{
    // Only the text colour is changed; the other fields keep the values the struct starts with.
    SelfDefinedMenuGeneralDef::StructUiParams look;
    look.colorText = QColor(0xd5, 0xda, 0xe0);
    return look;
}

} // namespace

QWidget* CreateMenuSection()
{
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);

    // A menu bar whose empty area belongs to the page.
    auto* bar = new CMenuBar(page);
    auto* fileMenu = new CMenu(QStringLiteral("File"), bar);
    fileMenu->addAction(new CAction(QStringLiteral("Export layout"), fileMenu));
    fileMenu->addAction(new CAction(QStringLiteral("Import layout"), fileMenu));
    bar->addMenu(fileMenu);
    auto* viewMenu = new CMenu(QStringLiteral("View"), bar);
    auto* record = new CAction(QStringLiteral("Record"), viewMenu);
    record->setCheckable(true);
    record->setToolTip(QStringLiteral("Record the selected camera"));
    viewMenu->addAction(record);
    bar->addMenu(viewMenu);
    outer->addWidget(bar);

    auto* form = new QFormLayout;
    outer->addLayout(form);
    auto* chosen = new QLabel(QStringLiteral("Nothing chosen yet"), page);

    // A tool button driven by the "Record" action of the View menu.
    auto* recordButton = new QToolButton(page);
    record->SetLinkButton(recordButton);
    auto* toggleEnabled = new QPushButton(QStringLiteral("Disable the action"), page);
    // The caption is chosen after the state has been flipped, so it names what the next click will
    // do.
    QObject::connect(toggleEnabled, &QPushButton::clicked, record, [record, toggleEnabled] {
        record->setEnabled(!record->isEnabled());
        toggleEnabled->setText(record->isEnabled() ? QStringLiteral("Disable the action")
                                                   : QStringLiteral("Enable the action"));
    });
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(recordButton);
    linkRow->addWidget(toggleEnabled);
    linkRow->addStretch();
    form->addRow(QStringLiteral("Linked button (CAction)"), linkRow);

    // A context menu built from CMenu and CAction.
    auto* contextArea = new QLabel(QStringLiteral("Right-click here"), page);
    contextArea->setFrameShape(QFrame::StyledPanel);
    contextArea->setMinimumHeight(48);
    contextArea->setAlignment(Qt::AlignCenter);
    // Qt emits customContextMenuRequested only under this policy; without it the connection below
    // would never fire.
    contextArea->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* contextMenu = new CMenu(contextArea);
    for (const QString& text : {QStringLiteral("Snapshot"), QStringLiteral("Full screen"), QStringLiteral("Close")}) {
        auto* action = new CAction(text, contextMenu);
        // The command travels with the action as data and is read back when it is triggered, so
        // the handler doesn't depend on the visible text.
        action->InsertPairData(QStringLiteral("command"), text);
        QObject::connect(action, &QAction::triggered, chosen, [chosen, action] {
            chosen->setText(QStringLiteral("Context menu: %1").arg(action->GetPairData(QStringLiteral("command")).toString()));
        });
        contextMenu->addAction(action);
    }
    // The signal gives the position relative to the label, while popup expects screen coordinates.
    // popup also returns at once instead of waiting for a choice.
    QObject::connect(contextArea, &QWidget::customContextMenuRequested, contextMenu,
                     [contextArea, contextMenu](const QPoint& pos) { contextMenu->popup(contextArea->mapToGlobal(pos)); });
    form->addRow(QStringLiteral("Context menu (CMenu)"), contextArea);

    // The list pop-up menu, kept inside the page's window.
    auto* listMenu = new CSelfDefinedMenu(page);
    listMenu->SetUiParams(ListMenuLook());
    listMenu->AddItems(ListMenuEntries());
    // The signal is overloaded, so qOverload picks the version that carries the entry's id.
    QObject::connect(listMenu, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease), chosen,
                     [chosen](int id) { chosen->setText(QStringLiteral("List menu: entry %1").arg(id)); });
    auto* openList = new QPushButton(QStringLiteral("Open the list menu"), page);
    QObject::connect(openList, &QPushButton::clicked, listMenu, [page, openList, listMenu] {
        // This member is static and so shared by all menus of the class. It is set at each click
        // because the page is created without a parent, and its window is known only once it has
        // been placed in one.
        CSelfDefinedMenu::ptr_client_ = page->window();
        // The point (0, height) lies just under the button's lower left corner, so the menu opens
        // directly below it.
        const QPoint below = openList->mapToGlobal(QPoint(0, openList->height()));
        listMenu->MoveToPos(below.x(), below.y());
        listMenu->show();
    });
    form->addRow(QStringLiteral("List pop-up menu (CSelfDefinedMenu)"), openList);

    // What the list menu looks like, for the screenshot.
    auto* preview = new CSelfDefinedMenu(page);
    // grab renders the menu without showing it, and the label keeps its own pixmap, so the
    // instance can be deleted straight afterwards rather than stay a child of the page.
    preview->SetUiParams(ListMenuLook());
    preview->AddItems(ListMenuEntries());
    auto* previewLabel = new QLabel(page);
    previewLabel->setPixmap(preview->grab());
    form->addRow(QStringLiteral("Its look"), previewLabel);
    delete preview;

    form->addRow(QStringLiteral("Last choice"), chosen);
    outer->addStretch();
    return page;
}
