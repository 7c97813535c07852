#include "GalleryPages.h"

#include "tabs/TabListView.h"
#include "tabs/TabWidget.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

// A side list at the left edge of a dark pane of its own, since it sets its own geometry when it
// widens; `width` wider than the collapsed 64 shows it as it looks widened.
QWidget* CreateSideListPane(int width, int selected)
{
    constexpr int kHeight = 4 * 64;
    auto* pane = new QWidget;
    pane->setFixedSize(260, kHeight);
    auto* list = new CTabListView(pane);
    // No frame: four rows fill the pane without a scroll range.
    list->setStyleSheet(QStringLiteral("QListView{border: none; background: #25282A;}"));
    list->SetStableHeight(kHeight);
    const QString icons = QStringLiteral(":/Brisel/Public/Icon/Images/Public/Icon/");
    const struct
    {
        const char* icon;
        const char* text;
    } tabs[] = {{"ic_info.svg", "Live view"},
                {"ic_alarm.svg", "Alarm event center"},
                {"ic_problem.svg", "Device maintenance"},
                {"ic_error.svg", "Logs"}};
    for (const auto& tab : tabs)
        list->AddTab(icons + QLatin1String(tab.icon), icons + QLatin1String(tab.icon), QString::fromLatin1(tab.text));
    list->SetCurrentTab(selected);
    list->resize(width, kHeight);
    return pane;
}

QWidget* CreateSideListAndTabWidget()
{
    auto* group = new QGroupBox(QStringLiteral("Side tab list and tab widget"));
    auto* layout = new QHBoxLayout(group);
    for (const auto& [caption, width, selected] :
         {std::make_tuple("Collapsed (hover to widen)", 64, 0), std::make_tuple("Widened", 260, 1)}) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QString::fromLatin1(caption)));
        column->addWidget(CreateSideListPane(width, selected));
        layout->addLayout(column);
    }
    auto* tabs = new CTabWidget;
    for (const char* title : {"General", "Network", "Recording schedule settings"}) {
        auto* page = new QLabel(QStringLiteral("The %1 page: every tab is 100 x 30, long titles elided.")
                                    .arg(QString::fromLatin1(title)));
        page->setWordWrap(true);
        tabs->addTab(page, QString::fromLatin1(title));
    }
    tabs->setMinimumWidth(360);
    layout->addWidget(tabs, 1);
    return group;
}

} // namespace

QWidget* CreateTabsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CreateSideListAndTabWidget());
    layout->addStretch();
    return page;
}
