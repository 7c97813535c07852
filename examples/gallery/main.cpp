#include "GalleryPages.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>

#include <cstdio>
#include <memory>

namespace {
// Every page fits this window, or scrolls vertically only.
constexpr QSize kWindowSize(1280, 800);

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
    if (!ApplyHostStyleSheet())
        return 1;

    if (parser.isSet(screenshot))
        return WriteScreenshots(parser.value(screenshot)) ? 0 : 1;

    QTabWidget window;
    for (const GalleryPage& page : GalleryPages())
        window.addTab(page.create(), page.name);
    window.resize(kWindowSize);
    window.show();
    return app.exec();
}
