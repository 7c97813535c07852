/*
 * Times the search line on a tree of 20,000 items: first a change of the filter text, then a step
 * to the next hit. The tree is built and shown once in initTestCase, and both benchmarks share it
 * together with the one search line. Each checks the view's current index afterwards, since that
 * is where a hit shows up.
 */
#include "controls/LocationViewWidget.h"

#include "Headless.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

using namespace TalvoGUIToolkit;

namespace {

// A site tree of 20,000 items: 500 groups, each with 10 cameras of two streams and 9 alarm inputs.
constexpr int kGroups = 500;
constexpr int kCamerasPerGroup = 10;
constexpr int kAlarmInputsPerGroup = 9;

QList<QStandardItem*> Row(const QString& name, const QString& detail)
{
    // The items have no owner until appendRow hands them to the model or a parent item. Children
    // hang under the first one, the name column.
    return {new QStandardItem(name), new QStandardItem(detail)};
}

int FillSiteTree(QStandardItemModel& model)
{
    int items = 0;
    int camera = 0;
    for (int group = 0; group < kGroups; ++group) {
        const QList<QStandardItem*> groupRow = Row(QStringLiteral("Group %1").arg(group), QString());
        model.appendRow(groupRow);
        ++items;
        for (int i = 0; i < kCamerasPerGroup; ++i, ++camera) {
            // Splitting the group number keeps each part below 256: group 260 gives 1 and 10, and
            // the last part runs from 1 to 10.
            const QString address = QStringLiteral("10.%1.%2.%3").arg(group / 250).arg(group % 250).arg(i + 1);
            const QList<QStandardItem*> cameraRow =
                Row(QStringLiteral("Cam-%1").arg(camera, 5, 10, QLatin1Char('0')), address);
            groupRow.first()->appendRow(cameraRow);
            cameraRow.first()->appendRow(Row(QStringLiteral("Main stream"), QStringLiteral("rtsp://%1/main").arg(address)));
            cameraRow.first()->appendRow(Row(QStringLiteral("Sub stream"), QStringLiteral("rtsp://%1/sub").arg(address)));
            // One camera and its two streams. Rows are counted, not the detail items beside them,
            // so a group adds 1 + 10 * 3 + 9 = 40.
            items += 3;
        }
        for (int i = 0; i < kAlarmInputsPerGroup; ++i) {
            groupRow.first()->appendRow(Row(QStringLiteral("Alarm input %1").arg(i + 1), QString()));
            ++items;
        }
    }
    return items;
}

} // namespace

class bench_SearchLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void filterChange();
    void searchNext();

private:
    QStandardItemModel m_model;
    QTreeView m_view;
    CLocationViewWidget m_line;
};

void bench_SearchLine::initTestCase()
{
    // A failure here keeps the benchmarks from running on a tree of the wrong size.
    QCOMPARE(FillSiteTree(m_model), 20000);
    m_view.setModel(&m_model);
    m_view.resize(400, 600);
    m_view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_view));
    m_line.SetView(&m_view);
}

// Each iteration is one change of the text: the whole tree is matched, the first hit located.
void bench_SearchLine::filterChange()
{
    // Two texts in turn make each call a real change. They are lower case while the tree says
    // Cam-04999, so a hit needs matching that ignores case.
    const QStringList texts{QStringLiteral("cam-04999"), QStringLiteral("cam-02500")};
    int turn = 0;
    QBENCHMARK {
        m_line.SetCurrentFilterText(texts.at(turn++ % texts.size()));
    }
    QVERIFY(m_view.currentIndex().isValid());
}

// Each iteration is one search request among the 5,000 cameras.
void bench_SearchLine::searchNext()
{
    // Set outside the timed block, so only the key presses are measured.
    m_line.SetCurrentFilterText(QStringLiteral("cam"));
    QVERIFY(m_view.currentIndex().isValid());
    QBENCHMARK {
        QTest::keyClick(&m_line, Qt::Key_Return);
    }
    QVERIFY(m_view.currentIndex().isValid());
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    bench_SearchLine bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_SearchLine.moc"
