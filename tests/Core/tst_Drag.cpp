/*
 * Tests the toolkit's drag support by feeding it synthetic drag events and by running a real drag
 * that the platform cancels. Small helpers build mime data and drop events with known starting
 * values, and two recorders note what arrived: one is a widget, the other a filter on the
 * application object. Data functions supply rows of input and expected outcome, which the test
 * slots of the same name fetch by column name. The filter test depends on event order: moves and
 * drops are preceded by an accepted enter, and drags that do not end in a drop are closed with a
 * leave.
 */
#include "Core/Drag.h"
#include "Core/DragExecEvent.h"
#include "Core/FileDragFilter.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

// A drop target that records what reaches its own handlers and accepts it.
class DropTarget : public QWidget
{
public:
    DropTarget() { setAcceptDrops(true); }

    std::vector<QEvent::Type> seen;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { Record(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Record(event); }
    void dropEvent(QDropEvent* event) override { Record(event); }

private:
    // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one helper serves all
    // three handlers. Accepting the proposed action also sets the drop action, which the test
    // reads back afterwards.
    void Record(QDropEvent* event)
    {
        seen.push_back(event->type());
        event->acceptProposedAction();
    }
};

// Copies every drag-exec event the application object receives.
class ExecEventRecorder : public QObject
{
public:
    ExecEventRecorder() { qApp->installEventFilter(this); }
    ~ExecEventRecorder() override { qApp->removeEventFilter(this); }

    // Held by value, because the sender owns the event and it may be gone once delivery ends.
    std::vector<CDragExecEvent> events;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object sees events bound for other objects too, hence the
        // check on watched. The type check must come before the cast, as only this type identifies
        // the event class.
        if (watched == qApp && event->type() == CDragExecEvent::EventType())
            events.push_back(*static_cast<CDragExecEvent*>(event));
        // The base class returns false, so recording does not stop the event from being delivered.
        return QObject::eventFilter(watched, event);
    }
};

// The caller owns the result. Empty arguments are not set at all, so the data offers no URL or
// text format rather than an empty one.
std::unique_ptr<QMimeData> MimeData(const QList<QUrl>& urls, const QString& text = QString())
{
    auto mime = std::make_unique<QMimeData>();
    if (!urls.isEmpty())
        mime->setUrls(urls);
    if (!text.isEmpty())
        mime->setText(text);
    return mime;
}

// A drop with Shift held, so the proposed action is a move, not the default copy.
std::unique_ptr<QDropEvent> MakeDropEvent(QEvent::Type type, const QMimeData* mime)
{
    // Both actions must be offered, otherwise Shift could not turn the proposal into a move.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    std::unique_ptr<QDropEvent> event;
    if (type == QEvent::DragEnter)
        event = std::make_unique<QDragEnterEvent>(QPoint(5, 5), actions, mime, Qt::LeftButton, Qt::ShiftModifier);
    else if (type == QEvent::DragMove)
        event = std::make_unique<QDragMoveEvent>(QPoint(5, 5), actions, mime, Qt::LeftButton, Qt::ShiftModifier);
    else
        event = std::make_unique<QDropEvent>(QPointF(5, 5), actions, mime, Qt::LeftButton, Qt::ShiftModifier);
    // Start from the opposite of the expected outcome: copy action and not accepted. An event that
    // ends up accepted with MoveAction was therefore handled by someone. The proposed action stays
    // a move.
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    return event;
}

// Builds a path only. No file is created, since these tests compare names and do not open
// anything.
QString LocalPath(const char* name)
{
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

// Lets QEvent::Type serve as a test data column. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QEvent::Type)

class tst_Drag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldListOnlyLocalFiles_data();
    void shouldListOnlyLocalFiles();
    void shouldListNothingForNullData();

    void shouldFilterFileDrags_data();
    void shouldFilterFileDrags();

    void shouldRegisterOneUserEventType();
    void shouldCopyDragExecEvents();

    void shouldAnnounceDragAroundExec_data();
    void shouldAnnounceDragAroundExec();
};

void tst_Drag::shouldListOnlyLocalFiles_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const QUrl first = QUrl::fromLocalFile(LocalPath("a.txt"));
    const QUrl second = QUrl::fromLocalFile(LocalPath("b c.png"));
    const QUrl web(QStringLiteral("https://example.com/x.png"));
    // The web URL sits between the files to show that it is dropped without disturbing the order.
    // The space in "b c.png" must come back as a space, not in percent-encoded form.
    QTest::newRow("two files and a web url")
        << QList<QUrl>{first, web, second} << QString() << QStringList{LocalPath("a.txt"), LocalPath("b c.png")};
    QTest::newRow("web url only") << QList<QUrl>{web} << QString() << QStringList();
    QTest::newRow("text only") << QList<QUrl>() << QStringLiteral("hello") << QStringList();
}

void tst_Drag::shouldListOnlyLocalFiles()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const auto mime = MimeData(urls, text);
    QCOMPARE(GetDragFiles(mime.get()), expected);
}

void tst_Drag::shouldListNothingForNullData()
{
    QCOMPARE(GetDragFiles(nullptr), QStringList());
}

void tst_Drag::shouldFilterFileDrags_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<bool>("reachesWidget");
    QTest::addColumn<bool>("signalled");

    QTest::newRow("enter with files") << QEvent::DragEnter << true << false << false;
    QTest::newRow("enter with text") << QEvent::DragEnter << false << true << false;
    QTest::newRow("drop with files") << QEvent::Drop << true << false << true;
    QTest::newRow("drop with text") << QEvent::Drop << false << true << false;
    // A move reaches the widget even with files, unlike enter and drop. The signal is expected for
    // a drop with files alone, so hovering reports nothing.
    QTest::newRow("move with files") << QEvent::DragMove << true << true << false;
}

void tst_Drag::shouldFilterFileDrags()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, withFiles);
    QFETCH(bool, reachesWidget);
    QFETCH(bool, signalled);

    // Given a drop target with the filter installed
    DropTarget target;
    CFileDragFilter filter;
    target.installEventFilter(&filter);
    QSignalSpy spy(&filter, &CFileDragFilter::SignalDragFileList);
    const QStringList files{LocalPath("one.jpg"), LocalPath("two.jpg")};
    const auto mime = withFiles ? MimeData({QUrl::fromLocalFile(files.at(0)), QUrl::fromLocalFile(files.at(1)),
                                            QUrl(QStringLiteral("https://example.com/"))})
                                : MimeData({}, QStringLiteral("text"));

    // When the drag event arrives, after the drag entered (QApplication routes moves and drops to
    // the widget that accepted the enter)
    if (type != QEvent::DragEnter)
        QCoreApplication::sendEvent(&target, MakeDropEvent(QEvent::DragEnter, mime.get()).get());
    // Forget the preparatory enter, so the record holds what the event under test caused.
    target.seen.clear();
    // The event keeps just a pointer to the mime data, so mime has to outlive it.
    const auto event = MakeDropEvent(type, mime.get());
    QCoreApplication::sendEvent(&target, event.get());
    // QApplication remembers the current drag target until a drop or a leave. Without the leave,
    // that state would carry over into the next row, whose target is another widget.
    if (type != QEvent::Drop) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&target, &leave);
    }

    // Then either the filter took it with its proposed action, or the widget saw it
    QCOMPARE(std::count(target.seen.cbegin(), target.seen.cend(), type), reachesWidget ? 1 : 0);
    QVERIFY(event->isAccepted());
    // The event began with CopyAction, so MoveAction proves that the proposed action was taken,
    // not merely that accept() was called.
    QCOMPARE(event->dropAction(), Qt::MoveAction);
    QCOMPARE(spy.count(), signalled ? 1 : 0);
    // The mime data also held a web URL, so the signal must carry two paths out of three URLs.
    if (signalled)
        QCOMPARE(spy.at(0).at(0).toStringList(), files);
}

void tst_Drag::shouldRegisterOneUserEventType()
{
    // The first value is kept to show that later calls return the same number instead of
    // registering a new type.
    const QEvent::Type type = CDragExecEvent::EventType();

    QCOMPARE(CDragExecEvent::EventType(), type);
    QVERIFY(type >= QEvent::User && type <= QEvent::MaxUser);
    // Claims another number from Qt. If the drag type had not been registered, Qt could hand out
    // the same one here.
    const int other = QEvent::registerEventType();
    QVERIFY(other != int(type));
    QCOMPARE(CDragExecEvent(true, QString()).type(), type);
}

void tst_Drag::shouldCopyDragExecEvents()
{
    const CDragExecEvent before(true, QStringLiteral("camera 7"));
    CDragExecEvent copy(before);
    QCOMPARE(copy.type(), CDragExecEvent::EventType());
    QVERIFY(copy.IsBeforeExec());
    QCOMPARE(copy.GetDescription(), QStringLiteral("camera 7"));

    // Assigns over an object with different values, so both the flag and the text must change
    // while the type stays.
    copy = CDragExecEvent(false, QStringLiteral("map"));
    QVERIFY(!copy.IsBeforeExec());
    QCOMPARE(copy.GetDescription(), QStringLiteral("map"));
    QCOMPARE(copy.type(), CDragExecEvent::EventType());
}

void tst_Drag::shouldAnnounceDragAroundExec_data()
{
    QTest::addColumn<bool>("withDefaultAction");
    QTest::addColumn<QString>("description");

    QTest::newRow("supported actions") << false << QStringLiteral("camera 7");
    QTest::newRow("with default action") << true << QStringLiteral("camera 7");
    // A null description means SetDescription is not called at all, which tests the initial value.
    QTest::newRow("no description") << false << QString();
}

void tst_Drag::shouldAnnounceDragAroundExec()
{
    QFETCH(bool, withDefaultAction);
    QFETCH(QString, description);

    // Given a drag with data and a filter on the application's events
    QWidget source;
    // Created with new, as Qt requires of QDrag objects; source is passed as the parent.
    auto* drag = new CDrag(&source);
    // setMimeData takes ownership, hence the release().
    drag->setMimeData(MimeData({}, QStringLiteral("payload")).release());
    if (!description.isNull())
        drag->SetDescription(description);
    QSignalSpy beforeSpy(drag, &CDrag::SignalBeforeExec);
    QSignalSpy afterSpy(drag, &CDrag::SignalAfterExec);
    ExecEventRecorder recorder;

    // When the drag runs (the headless platform cancels it at once)
    const Qt::DropAction result = withDefaultAction ? drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction)
                                                    : drag->exec(Qt::CopyAction);

    // Then two events frame it, carrying the description, and the signals stay silent
    QCOMPARE(result, Qt::IgnoreAction);
    // Checked before the at() calls below, which need two entries.
    QCOMPARE(recorder.events.size(), size_t(2));
    QVERIFY(recorder.events.at(0).IsBeforeExec());
    QVERIFY(!recorder.events.at(1).IsBeforeExec());
    QCOMPARE(recorder.events.at(0).GetDescription(), description);
    QCOMPARE(recorder.events.at(1).GetDescription(), description);
    // The announcement travels as application events; the spies were attached before exec, so an
    // emitted signal would have been counted.
    QCOMPARE(beforeSpy.count(), 0);
    QCOMPARE(afterSpy.count(), 0);
}

QTEST_MAIN(tst_Drag)
#include "tst_Drag.moc"
