#include "GalleryPages.h"
#include "PlatformNoise.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>

#include <cstdio>
#include <memory>

namespace {
// Every page fits this window, or scrolls vertically only.
constexpr QSize kWindowSize(1280, 800);
// Room beside the longest page name in the page list.
constexpr int kListPadding = 24;

// Applied as a host applies its style sheet: once, to the whole application.
bool ApplyHostStyleSheet()
{
    QFile sheet(QStringLiteral(":/gallery/gallery.qss"));
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "gallery: cannot read %s\n", qPrintable(sheet.fileName()));
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

// The page as a whole: a scrolling page gives up its content, which is shown at its full size hint, so
// that the picture holds every widget of the page and shows one that is wider than the window.
std::unique_ptr<QWidget> ShowWholePage(QWidget* page)
{
    std::unique_ptr<QWidget> whole(page);
    if (auto* scroll = qobject_cast<QScrollArea*>(page))
        whole.reset(scroll->takeWidget()); // deletes the scroll area after taking its content
    whole->resize(whole->sizeHint().expandedTo(kWindowSize));
    whole->show();
    // Widgets that fit themselves to their text once shown do it in a zero timer; then the page's
    // size hint is final.
    QApplication::processEvents();
    QApplication::processEvents();
    whole->resize(whole->sizeHint().expandedTo(kWindowSize));
    QApplication::processEvents();
    return whole;
}

// Renders every page into dir/<page>.png; false when a file could not be written.
bool WriteScreenshots(const QString& dir)
{
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(dir));
        return false;
    }
    bool ok = true;
    for (const GalleryPage& page : GalleryPages()) {
        const std::unique_ptr<QWidget> widget = ShowWholePage(page.create());
        const QString path = QDir(dir).filePath(page.name + QStringLiteral(".png"));
        if (!widget->grab().save(path)) {
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

// The list of the pages beside the page picked in it (a list holds every page, where a tab bar would
// run off the window); the page beside the list has the screenshots' size.
std::unique_ptr<QWidget> CreateGalleryWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* list = new QListWidget(window.get());
    list->setObjectName(QStringLiteral("gallery_page_list"));
    auto* stack = new QStackedWidget(window.get());
    for (const GalleryPage& page : GalleryPages()) {
        list->addItem(page.name);
        stack->addWidget(page.create());
    }
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + kListPadding);
    QObject::connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    list->setCurrentRow(0);

    auto* layout = new QHBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);
    layout->addWidget(stack, 1);
    window->resize(list->width() + kWindowSize.width(), kWindowSize.height());
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TalvoGUIToolkit gallery"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write every page to DIR/<page>.png and exit."),
                                        QStringLiteral("DIR"));
    parser.addOption(screenshot);
    parser.process(app);
    // What the offscreen platform cannot do is no fault of a page.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        DropPlatformNoise();
    if (!ApplyHostStyleSheet())
        return 1;

    if (parser.isSet(screenshot))
        return WriteScreenshots(parser.value(screenshot)) ? 0 : 1;

    const std::unique_ptr<QWidget> window = CreateGalleryWindow();
    window->show();
    return app.exec();
}
