/*
 * Runs small tasks through CWaitWatcher and checks that the caller is held behind a modal box of
 * fixed size until the task is done. RunAndWait does not return before that, so a 100 ms timer
 * started beforehand has to inspect or close the box while the wait is on. The task records its
 * thread and its end, and the checks after the call read these together with the elapsed time.
 */
#include "dialogs/WaitWatcher.h"

#include "PlatformNoise.h"
#include "dialogs/ChaseDialog.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <atomic>

using namespace TalvoGUIToolkit;

namespace {

const QString kGif = QStringLiteral(":/Brisel/Public/Gif/Images/Public/Gif/Waiting_M_4.gif");
// The dialog checks every 500 ms; the rest is room for a loaded machine under the sanitizers.
constexpr qint64 kLatestReturn = 500 + 1500;

// A task the watcher runs: it notes where and until when it ran.
struct Task
{
    int durationMs = 0;
    QThread* thread = nullptr;
    // Written on the worker thread and read on the test's thread. Run sets it last, so a reader
    // that sees true also sees the thread pointer stored before it.
    std::atomic<bool> finished{false};

    void Run()
    {
        thread = QThread::currentThread();
        QThread::msleep(durationMs);
        finished = true;
    }
};

} // namespace

class tst_WaitWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void taskShouldRunOnAPoolThreadBehindAModalBox();
    void quickTaskShouldStillEndTheDialog();
    void closingTheDialogShouldNotEndTheWaitEarly();
    void serviceShouldBeOneInstance();
};

void tst_WaitWatcher::initTestCase()
{
    DropPlatformNoise();
}

void tst_WaitWatcher::taskShouldRunOnAPoolThreadBehindAModalBox()
{
    Task task;
    task.durationMs = 400;
    QWidget parent;
    parent.show();
    QSize boxSize;
    bool modal = false;
    // Starts at the failing value, so the test cannot pass if the timer finds no box.
    bool closeButtonShown = true;
    QTimer::singleShot(100, this, [&] {
        if (auto* box = qobject_cast<CChaseDialog*>(QApplication::activeModalWidget())) {
            modal = true;
            boxSize = box->size();
            closeButtonShown = box->findChild<QPushButton*>() && box->findChild<QPushButton*>()->isVisible();
        }
    });
    QElapsedTimer clock;
    clock.start();

    CUiSingleton<CWaitWatcher>::Instance().RunAndWait(&task, &Task::Run, &parent, kGif, QString());

    const qint64 elapsed = clock.elapsed();
    QVERIFY(task.finished);
    QVERIFY(task.thread && task.thread != QThread::currentThread());
    QVERIFY(elapsed >= task.durationMs);
    // For the 400 ms task the limit is 400 + 2000 = 2400 ms.
    QVERIFY2(elapsed < task.durationMs + kLatestReturn, qPrintable(QString::number(elapsed)));
    QVERIFY(modal);
    QCOMPARE(boxSize, QSize(150, 120));
    QVERIFY(!closeButtonShown);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_WaitWatcher::quickTaskShouldStillEndTheDialog()
{
    // Given a task that has finished before the dialog's modal loop starts
    Task task;
    QElapsedTimer clock;
    clock.start();

    CUiSingleton<CWaitWatcher>::Instance().RunAndWait(&task, &Task::Run, nullptr, kGif, QStringLiteral("Sorting"));

    QVERIFY(task.finished);
    // The task sleeps for 0 ms, so the 2000 ms are all left for the dialog to notice the end.
    QVERIFY(clock.elapsed() < kLatestReturn);
}

void tst_WaitWatcher::closingTheDialogShouldNotEndTheWaitEarly()
{
    Task task;
    task.durationMs = 800;
    // close() returns false when the widget refuses the close event. Starting from true makes the
    // test fail as well when no box was found.
    bool closed = true;
    QTimer::singleShot(100, this, [&] {
        if (QWidget* box = QApplication::activeModalWidget())
            closed = box->close();
    });

    CUiSingleton<CWaitWatcher>::Instance().RunAndWait(&task, &Task::Run, nullptr, kGif, QString());

    QVERIFY(task.finished);
    QVERIFY(!closed);
}

void tst_WaitWatcher::serviceShouldBeOneInstance()
{
    QCOMPARE(&CUiSingleton<CWaitWatcher>::Instance(), &CWaitWatcher::Instance());
}

QTEST_MAIN(tst_WaitWatcher)
#include "tst_WaitWatcher.moc"
