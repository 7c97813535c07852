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

QWidget* TitleButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(28, 24);
    return button;
}

// A frameless window that moves by its title bar, maximises on a double-click and resizes by its borders.
void OpenTitledWindow(QWidget* owner)
{
    auto* window = new CWidget(owner, Qt::Window | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new CTitleWidget(window);
    title->setFixedHeight(kTitleHeight);
    title->SetTitle(QStringLiteral("CTitleWidget: drag to move, double-click to maximise"));
    QWidget* close = TitleButton(QStringLiteral("x"), title);
    QObject::connect(static_cast<QPushButton*>(close), &QPushButton::clicked, window, &QWidget::close);
    title->AddWidget(close);
    layout->addWidget(title);
    layout->addWidget(new CLabel(QStringLiteral("The window's content."), window), 1);
    window->resize(520, 300);
    window->show();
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

    auto* open = new QPushButton(QStringLiteral("Open a frameless window with a CTitleWidget"), page);
    QObject::connect(open, &QPushButton::clicked, page, [page] { OpenTitledWindow(page); });
    layout->addWidget(open);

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
