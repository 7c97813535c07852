/*
 * Shows three kinds of tabs: graphics-view tab strips, a side list that can widen, and a plain tab
 * widget. The strips get their images from small pixmaps painted here, so CreateStyledStrip needs
 * no image files, while the side list takes its icons from resource paths. CreateStyledStrip
 * returns a view with an empty scene, and the caller adds the tabs through that scene before
 * choosing the current one. The side list lives in a fixed pane outside any layout because it
 * changes its own geometry.
 */
#include "GalleryPages.h"

#include "tabs/TabListView.h"
#include "tabs/TabScene.h"
#include "tabs/TabView.h"
#include "tabs/TabWidget.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

// Returns a pixmap of one solid colour.
QPixmap Filled(const QSize& size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// The host's images, drawn here: a cross for the close button, a chevron for the arrow.
QPixmap Cross(const QColor& colour)
{
    // The strokes keep 2 pixels away from the edges, which leaves room for the pen width and its
    // smoothed border.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(QPointF(2, 2), QPointF(10, 10));
    painter.drawLine(QPointF(10, 2), QPointF(2, 10));
    return pixmap;
}

// Draws a downward arrow from (5, 17) over (9, 22) to (13, 17). The background is opaque, so the
// images for the normal, hover and selected states are complete pictures and not overlays.
QPixmap Chevron(const QColor& background)
{
    QPixmap pixmap(17, 41);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1.5));
    painter.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(9, 22), QPointF(13, 17)}));
    return pixmap;
}

CTabView* CreateStyledStrip(QWidget* parent)
{
    auto* scene = new CTabScene;
    auto* view = new CTabView(scene, parent);
    // A graphics view does not own its scene. Making the view the parent deletes the scene with
    // it.
    scene->setParent(view);
    // Matches the 45 pixel height of the background pixmap below; change the two together.
    view->setFixedHeight(45);
    view->SetBkgroundPixmap(Filled(QSize(8, 45), QColor(0x2b, 0x2e, 0x31)));
    view->SetSelPixmap(Filled(QSize(8, 41), QColor(0x3a, 0x3e, 0x41)));
    view->SetClosePixmap(Cross(QColor(0xcc, 0xcc, 0xcc)));
    view->SetCloseHoverPixmap(Cross(QColor(250, 50, 57)));
    view->SetTabLinePixmap(Filled(QSize(2, 30), QColor(0x44, 0x48, 0x4b)));
    // The normal arrow repeats the strip's background colour and the selected one repeats the
    // selected tab's colour, so the arrow blends in with its surroundings. A new strip colour has
    // to be changed in both places.
    view->SetArrowItemUnselPixmap(Chevron(QColor(0x2b, 0x2e, 0x31)));
    view->SetArrowItemHoverPixmap(Chevron(QColor(0x3c, 0x40, 0x42)));
    view->SetArrowItemSelPixmap(Chevron(QColor(0x3a, 0x3e, 0x41)));
    view->SetTabTextColor(QColor(0x99, 0x99, 0x99));
    view->SetTabSelTextColor(QColor(Qt::white));
    // The host closes a tab in answer to its close button.
    QObject::connect(scene, &CTabScene::SignalTabAboutToClose, scene, &CTabScene::RemoveTab);
    return view;
}

// An overflowing strip with two fixed tabs, and a second strip its tabs can be dragged to.
QWidget* CreateTabStripGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Tab strips"), parent);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("Live view and Playback are fixed; the arrow lists every tab."), group));
    CTabView* first = CreateStyledStrip(group);
    // Nine tabs in 520 pixels leave less than 58 pixels for each, which makes the strip overflow.
    first->setFixedWidth(520);
    // The view hands out its scene as the base class. The cast relies on CreateStyledStrip having
    // built the view on a CTabScene.
    auto* scene = qobject_cast<CTabScene*>(first->scene());
    scene->InsertTab(0, QIcon(), QStringLiteral("Live view"), QStringLiteral("live"), true);
    scene->InsertTab(1, QIcon(), QStringLiteral("Playback"), QStringLiteral("playback"), true);
    // These tabs pass their title a second time as the fourth argument, where the two fixed tabs
    // pass a short lower-case word.
    for (const QString& text : {QStringLiteral("Entrance"), QStringLiteral("Car park"), QStringLiteral("Lobby"),
                                QStringLiteral("Warehouse"), QStringLiteral("Loading bay"),
                                QStringLiteral("Server room"), QStringLiteral("Roof")})
        scene->InsertTab(-1, QIcon(), text, text, false);
    // With two fixed tabs at 0 and 1, index 2 is the first place after them.
    scene->SetCurrentIndex(2);
    layout->addWidget(first);

    layout->addWidget(new QLabel(QStringLiteral("A second strip: drop a tab here."), group));
    CTabView* second = CreateStyledStrip(group);
    second->setFixedWidth(520);
    auto* secondScene = qobject_cast<CTabScene*>(second->scene());
    secondScene->AddTab(QStringLiteral("Alarms"));
    secondScene->AddTab(QStringLiteral("Reports"));
    secondScene->SetCurrentIndex(0);
    layout->addWidget(second);
    layout->addStretch();
    return group;
}

// A side list at the left edge of a dark pane of its own, since it sets its own geometry when it
// widens; `width` wider than the collapsed 64 shows it as it looks widened.
QWidget* CreateSideListPane(int width, int selected)
{
    // One row of 64 pixels for each of the four tabs, 256 in all. A fifth tab needs a larger
    // factor here.
    constexpr int kHeight = 4 * 64;
    auto* pane = new QWidget;
    // The pane is as wide as the widened list, so the list can grow from 64 to 260 pixels without
    // being cut off or pushing its neighbours aside.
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
    // The same image is passed for both icon arguments.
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
    // make_tuple turns the captions into const char*, so both tuples have the same type despite
    // literals of different length. The braced list would not compile otherwise.
    for (const auto& [caption, width, selected] :
         {std::make_tuple("Collapsed (hover to widen)", 64, 0), std::make_tuple("Widened", 260, 1)}) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QString::fromLatin1(caption)));
        column->addWidget(CreateSideListPane(width, selected));
        layout->addLayout(column);
    }
    auto* tabs = new CTabWidget;
    // The third title is the long one, there to show the eliding.
    for (const char* title : {"General", "Network", "Recording schedule settings"}) {
        auto* page = new QLabel(QStringLiteral("The %1 page: every tab is 100 x 30, long titles elided.")
                                    .arg(QString::fromLatin1(title)));
        page->setWordWrap(true);
        tabs->addTab(page, QString::fromLatin1(title));
    }
    tabs->setMinimumWidth(360);
    // The stretch factor gives spare width to the tab widget, while the side list columns stay
    // near their fixed size.
    layout->addWidget(tabs, 1);
    return group;
}

} // namespace

QWidget* CreateTabsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CreateTabStripGroup(page));
    // The group was created without a parent; adding it to the layout makes the page its owner.
    layout->addWidget(CreateSideListAndTabWidget());
    layout->addStretch();
    return page;
}
