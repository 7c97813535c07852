#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "WidgetLayout/GUIBaseWidget.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kGrid = 8;
constexpr int kCells = kGrid * kGrid;
constexpr double kRelayoutTargetMs = 5.0;
constexpr double kFrameTargetMs = 4.0;
constexpr int kRepeats = 200;
// Steps through the 300 ms run at about the animation timer's rate.
constexpr int kFrameStepMs = 16;
constexpr int kRunMs = 300;
const QSize kSize(1600, 900);
// The plain grid's other size.
const QSize kOtherSize(1280, 720);

// A host cell that draws nothing of its own.
class PlainCell : public CGUIBaseWidget
{
public:
    explicit PlainCell(QWidget* parent)
        : CGUIBaseWidget(parent, true, true)
    {
    }
    void ClosePlayWnd() override {}
    QPixmap GetWidgetPixmap() override { return grab(); }
    void ShowTileNumber(bool) override {}
};

QString FullGridLayoutFile(const QTemporaryDir& dir)
{
    QString items;
    for (int id = 0; id < kCells; ++id) {
        items += QStringLiteral("<Element type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" rowSpan=\"1\" "
                                "columnSpan=\"1\"/>")
                     .arg(id)
                     .arg(id / kGrid)
                     .arg(id % kGrid);
    }
    const QString stretch = QStringLiteral("1,1,1,1,1,1,1,1");
    const QString path = dir.filePath(QStringLiteral("layouts.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(QStringLiteral("<Config><ElementConfig><Name>64</Name><Type>17</Type><WndSize>64</WndSize>"
                                  "<RowStretch>%1</RowStretch><ColumnStretch>%1</ColumnStretch>"
                                  "<ElementItems>%2</ElementItems></ElementConfig></Config>")
                       .arg(stretch, items)
                       .toUtf8());
    }
    return path;
}

// The manager showing 64 host cells in an 8 x 8 split.
struct Managed
{
    Managed()
        : window(new QWidget)
        , container(new QWidget(window.get()))
    {
        // A child container: a window's resize would go through the platform first.
        container->resize(kSize);
        window->show();
        QList<CGUIBaseWidget*> cells;
        for (int i = 0; i < kCells; ++i)
            cells << new PlainCell(container);
        manager.Init(container, {FullGridLayoutFile(dir)}, cells);
        manager.SetPreSplit(struSplitTypeData::SplitType(17));
        manager.AddWidgetToDisplay(cells, {}, false, true);
        container->layout()->activate();
    }

    // One relayout and the layout pass that starts the moves: the unit aspect alternates, so every
    // cell moves. (A container resize would first let Qt move the cells through the old layout.)
    void Relayout(int i)
    {
        if (i % 2)
            manager.SetScale(4, 3);
        else
            manager.SetScale(16, 9);
        container->layout()->activate();
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    QWidget* container;
    CAnimaWidgetLayoutMgr manager;
};

// The same 64 widgets in a plain QGridLayout, resized once per step.
struct Plain
{
    Plain()
        : window(new QWidget)
        , container(new QWidget(window.get()))
    {
        container->resize(kSize);
        auto* grid = new QGridLayout(container);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        for (int i = 0; i < kCells; ++i)
            grid->addWidget(new PlainCell(container), i / kGrid, i % kGrid);
        window->show();
        grid->activate();
    }

    void Resize(int i)
    {
        container->resize(i % 2 ? kOtherSize : kSize);
        container->layout()->activate();
    }

    std::unique_ptr<QWidget> window;
    QWidget* container;
};

template<typename Step>
double MeanMs(Step step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRepeats; ++i)
        step(i);
    return double(timer.nsecsElapsed()) / 1e6 / kRepeats;
}

// Starts the 64 host cells' runs (the grid moves), then returns their animations.
QList<QPropertyAnimation*> RunningAnimations(Managed& managed)
{
    managed.Relayout(1);
    QList<QPropertyAnimation*> running;
    for (QPropertyAnimation* animation : managed.container->findChildren<QPropertyAnimation*>()) {
        if (dynamic_cast<PlainCell*>(animation->targetObject()) && animation->state() == QAbstractAnimation::Running)
            running << animation;
    }
    return running;
}

void StepAnimations(const QList<QPropertyAnimation*>& animations, int i)
{
    const int time = (i * kFrameStepMs) % kRunMs;
    for (QPropertyAnimation* animation : animations)
        animation->setCurrentTime(time);
}

} // namespace

class bench_AnimaWidgetLayoutMgr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void relayoutOfFullGrid();
    void oneAnimationFrameOfSixtyFourCells();
    void plainGridLayoutResize();
    void compareWithPlainGridLayout();
};

void bench_AnimaWidgetLayoutMgr::initTestCase()
{
    qInfo("targets: relayout of 8 x 8 cells %.1f ms, one animation frame of 64 cells %.1f ms", kRelayoutTargetMs,
          kFrameTargetMs);
}

void bench_AnimaWidgetLayoutMgr::relayoutOfFullGrid()
{
    Managed managed;
    QCOMPARE(managed.manager.GetVisiablePlayWidgetCount(false), kCells);
    int i = 0;
    QBENCHMARK {
        managed.Relayout(++i);
    }
}

void bench_AnimaWidgetLayoutMgr::oneAnimationFrameOfSixtyFourCells()
{
    Managed managed;
    const QList<QPropertyAnimation*> animations = RunningAnimations(managed);
    QCOMPARE(animations.size(), kCells);
    int i = 0;
    QBENCHMARK {
        StepAnimations(animations, ++i);
    }
}

void bench_AnimaWidgetLayoutMgr::plainGridLayoutResize()
{
    Plain plain;
    int i = 0;
    QBENCHMARK {
        plain.Resize(++i);
    }
}

void bench_AnimaWidgetLayoutMgr::compareWithPlainGridLayout()
{
    Managed managed;
    Plain plain;
    const double relayout = MeanMs([&managed](int i) { managed.Relayout(i); });
    const QList<QPropertyAnimation*> animations = RunningAnimations(managed);
    const double frame = MeanMs([&animations](int i) { StepAnimations(animations, i); });
    const double grid = MeanMs([&plain](int i) { plain.Resize(i); });
    qInfo("relayout %.3f ms (target %.1f), one frame %.3f ms (target %.1f), QGridLayout resize %.3f ms; "
          "relayout / QGridLayout %.1fx, frame / QGridLayout %.1fx",
          relayout, kRelayoutTargetMs, frame, kFrameTargetMs, grid, relayout / grid, frame / grid);
}

int main(int argc, char** argv)
{
    // Run headless unless a platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench_AnimaWidgetLayoutMgr bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_AnimaWidgetLayoutMgr.moc"
