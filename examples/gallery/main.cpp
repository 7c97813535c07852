#include "GalleryPages.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

#include <cstdio>

namespace {
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;

// Renders every page into dir/<page>.png; false when a file could not be written.
bool WriteScreenshots(const QString& dir)
{
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(dir));
        return false;
    }
    bool ok = true;
    for (const GalleryPage& page : GalleryPages()) {
        QWidget* widget = page.create();
        widget->resize(kWindowWidth, kWindowHeight);
        widget->show();
        QApplication::processEvents();
        const QString path = QDir(dir).filePath(page.name + QStringLiteral(".png"));
        if (!widget->grab().save(path)) {
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
            ok = false;
        }
        delete widget;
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

    if (parser.isSet(screenshot))
        return WriteScreenshots(parser.value(screenshot)) ? 0 : 1;

    QTabWidget window;
    for (const GalleryPage& page : GalleryPages())
        window.addTab(page.create(), page.name);
    window.resize(kWindowWidth, kWindowHeight);
    window.show();
    return app.exec();
}
