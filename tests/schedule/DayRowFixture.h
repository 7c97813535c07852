#ifndef TALVO_TESTS_SCHEDULE_DAYROWFIXTURE_H
#define TALVO_TESTS_SCHEDULE_DAYROWFIXTURE_H

#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleTimeItem_p.h"

#include "InputGestures.h"

#include <QtCore/QStringList>
#include <QtGui/QCursor>
#include <QtTest/QtTest>

#include <algorithm>
#include <memory>

// One day row as the frame builds it: a shown, frameless 576 x 14 view of a 576 x 14 day scene (the
// scene a child of the view), steps set in seconds as the frame sets them. Row pixel x is viewport
// pixel x.
class DayRow
{
public:
    static constexpr int kWidth = 576;
    static constexpr int kHeight = 14;

    explicit DayRow(int moveSecs = 1800, int resizeSecs = 1800, bool readOnly = false)
        : m_view(std::make_unique<TalvoGUIToolkit::CGraphicsView>(nullptr))
        , m_scene(new TalvoGUIToolkit::ScheduleDayScene(0, 0, kWidth, kHeight, m_view.get()))
    {
        m_view->setScene(m_scene);
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setFixedSize(kWidth, kHeight);
        m_view->m_bReadOnly = readOnly;
        SetSteps(moveSecs, resizeSecs);
        // The pointer starts off the row, so that going to a point of the row enters it.
        QCursor::setPos(QPoint(10, 10));
        m_view->move(100, 100);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // For segments created afterwards.
    void SetSteps(int moveSecs, int resizeSecs)
    {
        m_scene->m_nMoveStep = moveSecs / m_scene->m_nSecsPerPixel;
        m_scene->m_nResizeStep = resizeSecs / m_scene->m_nSecsPerPixel;
    }

    // A time that maps to row pixel x (150 seconds a pixel).
    static QTime AtX(int x) { return x >= kWidth ? QTime(23, 59, 59) : QTime(0, 0).addSecs(x * 150); }

    void Add(int x, int endX, TalvoGUIToolkit::ScheduleData::ScheduleItemType type = TalvoGUIToolkit::ScheduleData::Continuous)
    {
        m_scene->AddTimeItem(AtX(x), AtX(endX), type);
    }

    QWidget* Viewport() const { return m_view->viewport(); }
    static QPoint At(int x) { return QPoint(x, kHeight / 2); }

    // The real pointer goes to x first, as the user's does.
    void Press(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QCursor::setPos(Viewport()->mapToGlobal(At(x)));
        QCoreApplication::processEvents();
        QTest::mousePress(Viewport(), button, {}, At(x));
    }
    void MoveHeld(int x, Qt::MouseButtons buttons = Qt::LeftButton) { InputGestures::MoveHeld(Viewport(), At(x), buttons); }
    void Release(int x, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(Viewport(), button, {}, At(x)); }
    // Press at `from`, a held move to each of `moves`, release at the last.
    void Drag(int from, const QVector<int>& moves)
    {
        Press(from);
        for (int x : moves)
            MoveHeld(x);
        Release(moves.isEmpty() ? from : moves.last());
    }
    // The pointer moves to x without a button, as the user hovers.
    void HoverTo(int x)
    {
        QCursor::setPos(Viewport()->mapToGlobal(At(x)));
        QCoreApplication::processEvents();
    }
    Qt::CursorShape Cursor() const { return Viewport()->cursor().shape(); }

    // The segments by x.
    QList<TalvoGUIToolkit::ScheduleTimeItem*> Segments() const
    {
        QList<TalvoGUIToolkit::ScheduleTimeItem*> segments = m_scene->TimeItems();
        std::sort(segments.begin(), segments.end(), [](auto* left, auto* right) { return left->x() < right->x(); });
        return segments;
    }
    TalvoGUIToolkit::ScheduleTimeItem* SegmentAt(int x) const
    {
        for (auto* segment : Segments()) {
            if (segment->x() <= x && x < segment->x() + segment->m_nWidth)
                return segment;
        }
        return nullptr;
    }
    // "x+width" of each segment by x, such as "96+72 240+48".
    QString Spans() const
    {
        QStringList spans;
        for (auto* segment : Segments())
            spans << QStringLiteral("%1+%2").arg(segment->x()).arg(segment->m_nWidth);
        return spans.join(QLatin1Char(' '));
    }
    // What breaks the row's rules: a segment outside the row, overlapping the next, narrower than
    // the resize step without touching a row end, or with times out of order. Empty when sound.
    QString Problems(int resizeStep) const
    {
        QStringList problems;
        qreal previousEnd = 0;
        for (auto* segment : Segments()) {
            const qreal x = segment->x();
            const qreal end = x + segment->m_nWidth;
            const QString span = QStringLiteral("%1+%2").arg(x).arg(segment->m_nWidth);
            if (x < 0 || end > kWidth)
                problems << span + QStringLiteral(" outside");
            if (x < previousEnd)
                problems << span + QStringLiteral(" overlaps");
            if (segment->m_nWidth < qMax(1, resizeStep) && x > 0 && end < kWidth)
                problems << span + QStringLiteral(" narrow");
            QTime start;
            QTime finish;
            segment->GetTimes(&start, &finish);
            if (!(QTime(0, 0) <= start && start < finish && finish <= QTime(23, 59, 59)))
                problems << span + QStringLiteral(" times %1-%2").arg(start.toString(), finish.toString());
            previousEnd = end;
        }
        return problems.join(QStringLiteral(", "));
    }

    std::unique_ptr<TalvoGUIToolkit::CGraphicsView> m_view;
    TalvoGUIToolkit::ScheduleDayScene* m_scene;
};

#endif // TALVO_TESTS_SCHEDULE_DAYROWFIXTURE_H
