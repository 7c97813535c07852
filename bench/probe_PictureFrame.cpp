// Prints what a user of a picture frame sees after rows are given to it shown and hidden: a hash of the
// frame and the place and visibility of every child. Its output before and after a change of the frame
// must be the same.
#include "pictures/PictureFrame.h"

#include "Headless.h"
#include "PlatformNoise.h"
#include "SideBySide.h"

#include <QtCore/QCryptographicHash>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstdio>

using namespace TalvoGUIToolkit;

namespace {

void Print(const char* when, CPictureFrame& frame)
{
    std::printf("%s: frame %dx%d %s\n", when, frame.width(), frame.height(), PixelHash(frame.grab().toImage()).constData());
    for (QWidget* child : frame.findChildren<QWidget*>()) {
        const QRect r = child->geometry();
        auto* label = qobject_cast<QLabel*>(child);
        std::printf("  %s %s %d,%d %dx%d %s visible %d\n", child->metaObject()->className(),
                    qPrintable(child->objectName()), r.x(), r.y(), r.width(), r.height(),
                    label ? qPrintable(label->text()) : "", child->isVisible());
    }
}

QStringList Texts(const char* stem, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::fromLatin1(stem) + QString::number(i);
    return texts;
}

} // namespace

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    DropPlatformNoise();
    for (int rows : {1, 3, 12}) {
        CPictureFrame shown;
        shown.resize(200, 300);
        shown.show();
        if (!QTest::qWaitForWindowExposed(&shown))
            std::printf("window not exposed\n");
        shown.AddRowTexts(Texts("Name", rows), Texts("Value", rows));
        Print("shown, before events", shown);
        QCoreApplication::processEvents();
        Print("shown", shown);
        shown.AddRowTexts(Texts("Other", rows + 2), Texts("Text", rows + 2));
        QCoreApplication::processEvents();
        Print("shown, again", shown);

        CPictureFrame hidden;
        hidden.resize(200, 300);
        hidden.AddRowTexts(Texts("Name", rows), Texts("Value", rows));
        hidden.show();
        if (!QTest::qWaitForWindowExposed(&hidden))
            std::printf("window not exposed\n");
        QCoreApplication::processEvents();
        Print("given hidden", hidden);
    }
    return 0;
}
