// Prints what a user of a buffered picture list sees over seeded scrolls: a hash of the view and of the
// whole list after each step, the signals in their order, and the places and pictures of the cells.
// Its output before and after a change of the list must be the same.
#include "pictures/PicLabel.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include "Headless.h"
#include "PictureFiles.h"
#include "PlatformNoise.h"
#include "SideBySide.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <cstdio>

using namespace TalvoGUIToolkit;

namespace {

// Places, serials and whether each cell holds a picture.
QByteArray CellsHash(CPicLabelBufferList& list)
{
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (CPicBaseLabel* label : qAsConst(labels)) {
        auto* cell = qobject_cast<CPicLabel*>(label);
        const QRect r = label->geometry();
        hash.addData(QByteArray::number(r.x()) + ',' + QByteArray::number(r.y()) + ',' + QByteArray::number(r.width())
                     + ',' + QByteArray::number(r.height()) + ',' + QByteArray::number(label->GetLsh()) + ','
                     + QByteArray::number(cell && !cell->GetPixmap().isNull()) + ';');
    }
    return QByteArray::number(labels.size()) + ' ' + hash.result().toHex().left(16);
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void Run(quint32 seed, int count)
{
    PictureFiles files;
    const QStringList distinct = files.WriteMany(10, QSize(100, 95));
    QStringList paths;
    while (paths.size() < count)
        paths << distinct.at(paths.size() % distinct.size());

    CPicLabelBufferArea area(540, 300, 100, 95);
    auto* list = new CPicLabelBufferList(520, 300, 100, 95);
    area.SetPicLabelList(list);
    QStringList signalLog;
    QObject::connect(list, &CPicLabelBufferList::SignalLoadStart, [&] { signalLog << QStringLiteral("S"); });
    QObject::connect(list, &CPicLabelBufferList::SignalLoadFinished, [&] { signalLog << QStringLiteral("F"); });
    QObject::connect(&area, &CPicLabelBufferArea::SignalViewRowChanged,
                     [&](uint row) { signalLog << QString::number(row); });
    area.show();
    if (!QTest::qWaitForWindowExposed(&area))
        std::printf("window not exposed\n");
    list->AddAndShowPics(paths);
    Settle();
    list->SetPicSelected(list->GetFirstPicLsh(), true);

    QRandomGenerator random(seed);
    QScrollBar* bar = area.verticalScrollBar();
    for (int step = 0; step < 60; ++step) {
        // Mostly forward by a row or a few, sometimes back, sometimes a jump.
        const int kind = random.bounded(10);
        int value = bar->value();
        if (kind < 6)
            value += bar->singleStep() * (1 + random.bounded(3));
        else if (kind < 8)
            value -= bar->singleStep() * (1 + random.bounded(4));
        else
            value = random.bounded(bar->maximum() + 1);
        if (step == 30)
            list->SetPicSelected(list->GetFirstPicLsh(), false);
        bar->setValue(value);
        Settle();
        std::printf("seed %u step %d value %d max %d view %s cells %s signals %s\n", seed, step, bar->value(),
                    bar->maximum(), PixelHash(area.viewport()->grab().toImage()).constData(),
                    CellsHash(*list).constData(), qPrintable(signalLog.join(QLatin1Char(' '))));
        signalLog.clear();
        if (step % 20 == 19)
            std::printf("seed %u step %d whole list %s\n", seed, step, PixelHash(list->grab().toImage()).constData());
    }
}

} // namespace

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    DropPlatformNoise();
    for (quint32 seed : {1u, 2u, 3u})
        Run(seed, seed == 3 ? 250 : 1000);
    return 0;
}
