#include "GalleryPages.h"

#include "Label/Label.h"
#include "Widgets/FancyTitle.h"
#include "Widgets/FullScreenWidget.h"
#include "Widgets/TitleWidget.h"
#include "Widgets/Widget.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kTitleHeight = 32;

constexpr QSize kTitledWindowSize(520, 240);

// A frameless window of the library's window base with a CTitleWidget, as a host builds one: it moves by
// its title bar, toggles maximised on a double-click and resizes by its borders. The caller shows it.
CWidget* CreateTitledWindow(QWidget* owner)
{
    auto* window = new CWidget(owner, Qt::Window | Qt::FramelessWindowHint);
    window->setObjectName(QStringLiteral("gallery_titled_window"));
    window->setAttribute(Qt::WA_StyledBackground);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    // Room for the outline the host's sheet draws.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto* title = new CTitleWidget(window);
    title->setFixedHeight(kTitleHeight);
    // The title bar's layout keeps Qt's default margins until the host sets its own.
    title->SetLayoutContentsMargins(8, 0, 0, 0);
    title->SetTitleIcon(QPixmap(QStringLiteral(":/Brisel/Public/Images/placeholder.svg")).scaled(16, 16));
    title->SetTitle(QStringLiteral("CTitleWidget on a frameless CWidget"));
    title->SetOpenDoubleClickEnable(true);
    // Named as the dialogs' close button, so that the host's sheet gives it the same picture.
    auto* close = new QPushButton(title);
    close->setObjectName(QStringLiteral("m_pDialogCloseBtn"));
    close->setFixedSize(kTitleHeight, kTitleHeight);
    close->setToolTip(QStringLiteral("Close"));
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    title->AddWidget(close);
    layout->addWidget(title);
    auto* content = new CLabel(QStringLiteral("Drag the title bar to move the window, double-click it to maximise;\n"
                                                "the borders resize it."),
                                 window);
    content->setAlignment(Qt::AlignCenter);
    layout->addWidget(content, 1);
    window->resize(kTitledWindowSize);
    return window;
}

} // namespace

QWidget* CreateWindowsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    // A fancy title on its own: in a window of its own it drags and maximises that window.
    auto* fancy = new CFancyTitle(page);
    fancy->setFixedHeight(kTitleHeight);
    auto* fancyLayout = new QHBoxLayout(fancy);
    fancyLayout->setContentsMargins(8, 0, 8, 0);
    auto* fancyText = new CLabel(QStringLiteral("CFancyTitle (outline move)"), fancy);
    fancyLayout->addWidget(fancyText);
    fancy->SetApplyRubberMove(true);
    layout->addWidget(fancy);

    layout->addWidget(CreateDialogPreview(CreateTitledWindow(nullptr), kTitledWindowSize.width()), 0, Qt::AlignLeft);
    auto* open = new QPushButton(QStringLiteral("Open this frameless window"), page);
    QObject::connect(open, &QPushButton::clicked, page, [page] { CreateTitledWindow(page)->show(); });
    layout->addWidget(open, 0, Qt::AlignLeft);

    auto* panel = new CFullScreenWidget(page);
    panel->SetEnableFullScreenHint(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(new CLabel(QStringLiteral("CFullScreenWidget: press the button, Escape leaves"), panel));
    auto* toggle = new QPushButton(QStringLiteral("Full screen"), panel);
    QObject::connect(toggle, &QPushButton::clicked, panel, &CFullScreenWidget::OnChangeScreen);
    panelLayout->addWidget(toggle);
    layout->addWidget(panel, 1);
    return page;
}
