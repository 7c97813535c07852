/*
 * Tests the picture frame CPictureFrame on its own and then the paged list CPicFrameList that
 * fills its pages with such frames. The frame tests cover its form, row texts, thumbnail and
 * selection; the list tests cover the layout of a page, the titles and rows kept for a picture
 * under its lsh, and the selection signals. Inner widgets are mostly found by object name, and a
 * frame is looked up again after a page change instead of being held across it.
 */
#include "pictures/PicFrameList.h"
#include "pictures/PicLabel.h"
#include "pictures/PictureFrame.h"

#include "controls/CheckBox.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

using namespace TalvoGUIToolkit;

namespace {

QList<CPicBaseLabel*> Labels(CPicLabelList& list)
{
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    return labels;
}

// Null if the page has no such index or the label is not a CPictureFrame, so callers must pass an
// index within the shown page.
CPictureFrame* Frame(CPicLabelList& list, int index)
{
    return qobject_cast<CPictureFrame*>(Labels(list).value(index));
}

// The row labels of a frame under its title, in the order of the rows.
QStringList RowTexts(CPictureFrame* frame)
{
    QStringList texts;
    auto* first = frame->findChild<QLabel*>(QStringLiteral("m_pLabelFirstRow"));
    // Uses isHidden and not isVisible, because the children of a frame that has not been shown are
    // not visible even when their row is set.
    if (!first->isHidden())
        texts << first->text();
    auto* grid = frame->findChild<QGridLayout*>(QStringLiteral("m_pGridLayout"));
    // The grid hands out its items in the order they were added, so each row is searched for
    // separately to get the texts in row order. An item without a label is skipped, and first is
    // left out because it was taken above.
    for (int row = 2; row < grid->rowCount(); ++row) {
        for (int i = 0; i < grid->count(); ++i) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (r == row && label && label != first)
                texts << label->text();
        }
    }
    return texts;
}

// Frames of 242 x 104 on a list of 500 x 230: 2 columns, 2 rows, 4 a page.
struct FrameListFixture
{
    explicit FrameListFixture(int count)
        : list(242, 104)
    {
        list.resize(500, 230);
        // The numbers follow the order of the files, so with four frames a page lshs.at(4) is the
        // first picture of page 2.
        lshs = list.AddPics(files.WriteMany(count));
        list.show();
        list.ShowPage(1);
        QCoreApplication::processEvents();
    }

    // Declared before the list, so it is destroyed after the list that shows its files.
    PictureFiles files;
    CPicFrameList list;
    QList<unsigned int> lshs;
};

} // namespace

class tst_PicFrameList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void frameShouldBuildItsForm();
    void frameShouldShowRowTexts_data();
    void frameShouldShowRowTexts();
    void shownFrameShouldLayOutRowsAsHiddenOne();
    void frameShouldLoadIntoThumbnail();
    void frameShouldSelectByCheckBoxOrClick();
    void listShouldLayOutFramesOnEveryRebuild_data();
    void listShouldLayOutFramesOnEveryRebuild();
    void listShouldGiveFramesStoredTexts();
    void listShouldReportCheckedFrames();
    void listPressShouldSelectNothingAndDrawNoBand();
};

void tst_PicFrameList::initTestCase()
{
    DropPlatformNoise();
}

void tst_PicFrameList::frameShouldBuildItsForm()
{
    CPictureFrame frame;
    QCOMPARE(frame.objectName(), QStringLiteral("PictureFrame"));
    QCOMPARE(frame.size(), QSize(242, 104));
    QCOMPARE(frame.frameShape(), QFrame::NoFrame);
    auto* picture = frame.findChild<CPicLabel*>(QStringLiteral("m_pPicLabel"));
    auto* check = frame.findChild<CCheckBox*>(QStringLiteral("m_pCheckBox"));
    QVERIFY(picture);
    QVERIFY(check);
    QCOMPARE(check->parentWidget(), picture);
    QCOMPARE(check->geometry(), QRect(2, 3, 18, 18));
    QVERIFY(frame.findChild<QLabel*>(QStringLiteral("m_pTitleLabel"))->text().isEmpty());
    QVERIFY(frame.findChild<QLabel*>(QStringLiteral("m_pLabelFirstRow"))->isHidden());
}

// A row reads as name, space, value. The names decide the number of rows: a missing value leaves
// the name and its trailing space.
void tst_PicFrameList::frameShouldShowRowTexts_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("two rows") << QStringList{"Camera", "Time"} << QStringList{"Gate", "08:15"}
                              << QStringList{"Camera Gate", "Time 08:15"};
    QTest::newRow("one row") << QStringList{"Plate"} << QStringList{"AB 123"} << QStringList{"Plate AB 123"};
    QTest::newRow("a value missing") << QStringList{"Camera", "Time"} << QStringList{"Gate"}
                                     << QStringList{"Camera Gate", "Time "};
    QTest::newRow("no rows") << QStringList() << QStringList() << QStringList();
}

// Rows given to a shown frame are shown and placed as those given before the frame is shown, and they
// follow its later resizes.
void tst_PicFrameList::shownFrameShouldLayOutRowsAsHiddenOne()
{
    const QStringList names{"Camera", "Time", "Plate", "Lane"};
    const QStringList values{"Gate", "08:15", "AB 123", "2"};
    CPictureFrame shown;
    shown.resize(240, 260);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.AddRowTexts(names, values);
    CPictureFrame hidden;
    hidden.resize(240, 260);
    hidden.AddRowTexts(names, values);
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));

    const auto places = [](CPictureFrame& frame) {
        QList<QPair<QString, QRect>> result;
        for (QLabel* label : frame.findChildren<QLabel*>()) {
            if (label->isVisible())
                result << qMakePair(label->text(), label->geometry());
        }
        return result;
    };
    // The first size is the one both frames already have; the second checks that the rows follow a
    // resize.
    for (const QSize& size : {QSize(240, 260), QSize(300, 320)}) {
        shown.resize(size);
        hidden.resize(size);
        QCoreApplication::processEvents();
        const QList<QPair<QString, QRect>> rows = places(shown);
        QCOMPARE(rows.size(), 1 + names.size());
        QCOMPARE(rows, places(hidden));
        QCOMPARE(RowTexts(&shown).size(), names.size());
    }
    // Two frames with collapsed rows would also be equal, so one label must have a real width.
    QVERIFY(places(shown).last().second.width() > 0);
}

void tst_PicFrameList::frameShouldShowRowTexts()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QFETCH(QStringList, rows);
    CPictureFrame frame;
    // Three earlier rows make each case a replacement by fewer rows, so leftovers show up in the
    // comparison.
    frame.AddRowTexts({QStringLiteral("Old"), QStringLiteral("Older"), QStringLiteral("Oldest")},
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});

    // A second call replaces the rows.
    frame.AddRowTexts(names, values);

    QCOMPARE(RowTexts(&frame), rows);
    auto* first = frame.findChild<QLabel*>(QStringLiteral("m_pLabelFirstRow"));
    QCOMPARE(first->toolTip(), rows.value(0));
    // The title and the first-row label belong to the form and each further row adds one: two rows
    // give 3, no rows give 2. Old labels taken out of the grid but still alive would be counted
    // too.
    QCOMPARE(frame.findChildren<QLabel*>().size(), 2 + qMax(0, rows.size() - 1));
}

void tst_PicFrameList::frameShouldLoadIntoThumbnail()
{
    PictureFiles files;
    CPictureFrame frame;
    const QString path = files.Write(QStringLiteral("a.png"), Qt::red);
    frame.PutPicture(7, path);
    auto* picture = frame.findChild<CPicLabel*>(QStringLiteral("m_pPicLabel"));
    QCOMPARE(picture->size(), QSize(110, 95));
    QCOMPARE(picture->GetLsh(), 7u);
    QCOMPARE(picture->GetPixmap().toImage().pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(frame.GetLsh(), 7u);
    QCOMPARE(frame.GetPicPath(), path);

    // The frame takes over the lsh and the path even when the file does not exist, while the
    // thumbnail keeps the path it loaded last.
    frame.PutPicture(8, path + QStringLiteral(".missing"));
    QCOMPARE(frame.GetLsh(), 8u);
    QCOMPARE(frame.GetPicPath(), path + QStringLiteral(".missing"));
    QCOMPARE(picture->GetPicPath(), path);

    frame.SetPicTitle(QStringLiteral("Gate"));
    QCOMPARE(frame.findChild<QLabel*>(QStringLiteral("m_pTitleLabel"))->text(), QStringLiteral("Gate"));
}

void tst_PicFrameList::frameShouldSelectByCheckBoxOrClick()
{
    CPictureFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy selected(&frame, &CPictureFrame::SignalFrameSelected);
    auto* check = frame.findChild<CCheckBox*>(QStringLiteral("m_pCheckBox"));

    // The box toggles the frame: true on the first click, false on the second, with one signal
    // each.
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(frame.IsSelected());
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!frame.IsSelected());
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(0).first().toBool(), true);
    QCOMPARE(selected.at(1).first().toBool(), false);

    // The thumbnail's click selects once when the host connects it.
    auto* picture = frame.findChild<CPicLabel*>(QStringLiteral("m_pPicLabel"));
    connect(picture, SIGNAL(SignalPicLabelClicked()), &frame, SLOT(OnPicLabelClicked()));
    // (60, 60) is clear of the box, which ends at x 19 and y 20. The second click finds the frame
    // already selected and emits nothing, so the count goes from 2 to 3.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(selected.count(), 3);
    QVERIFY(frame.IsSelected());
    // The base flag only: the box does not move.
    frame.SetSelected(false);
    QVERIFY(!check->isChecked());
}

// The number picks a branch of the switch in the test; each branch ends on page 2.
void tst_PicFrameList::listShouldLayOutFramesOnEveryRebuild_data()
{
    QTest::addColumn<int>("rebuild");
    QTest::newRow("ShowPage") << 0;
    QTest::newRow("OnShowPage") << 1;
    QTest::newRow("the paged list's ShowPage") << 2;
    QTest::newRow("RefreshCurrentPage") << 3;
    QTest::newRow("SetPicLabelGap") << 4;
    QTest::newRow("SetPictureMargin") << 5;
}

void tst_PicFrameList::listShouldLayOutFramesOnEveryRebuild()
{
    QFETCH(int, rebuild);
    FrameListFixture f(10);
    // Page 2 holds pictures 4 to 7, so picture 5 is looked up below as frame 1.
    f.list.SetPicTitle(f.lshs.at(5), QStringLiteral("Exit"));
    switch (rebuild) {
    case 0:
        f.list.ShowPage(2);
        break;
    case 1:
        f.list.OnShowPage(2);
        break;
    case 2:
        // Called through the base type: whichever ShowPage this reaches must still produce frames
        // and not plain labels.
        static_cast<CPicLabelList&>(f.list).ShowPage(2);
        break;
    case 3:
        f.list.ShowPage(2);
        f.list.RefreshCurrentPage();
        break;
    case 4:
        f.list.ShowPage(2);
        // With one gap of 6 between neighbours four frames still fit: 2 * 242 + 6 = 490 of 500
        // across and 2 * 104 + 6 = 214 of 230 down.
        f.list.SetPicLabelGap(6);
        break;
    case 5:
        f.list.ShowPage(2);
        f.list.SetPictureMargin(1, 1, 1, 1);
        break;
    }
    QCOMPARE(f.list.GetPictureCount(), 4);
    for (CPicBaseLabel* label : Labels(f.list)) {
        QVERIFY(qobject_cast<CPictureFrame*>(label));
        QCOMPARE(label->size(), QSize(242, 104));
    }
    // A title set while another page was shown.
    QCOMPARE(Frame(f.list, 1)->findChild<QLabel*>(QStringLiteral("m_pTitleLabel"))->text(), QStringLiteral("Exit"));
}

void tst_PicFrameList::listShouldGiveFramesStoredTexts()
{
    FrameListFixture f(6);
    f.list.AddRowTexts(f.lshs.at(0), {QStringLiteral("Camera")}, {QStringLiteral("Gate")});
    f.list.SetPicTitle(f.lshs.at(0), QStringLiteral("Alarm"));
    // The frame on screen takes the text at once, without another ShowPage; the second call below
    // replaces the rows instead of adding to them.
    QCOMPARE(RowTexts(Frame(f.list, 0)), QStringList{QStringLiteral("Camera Gate")});
    f.list.AddRowTexts(f.lshs.at(0), {QStringLiteral("Camera"), QStringLiteral("Time")},
                       {QStringLiteral("Gate"), QStringLiteral("08:15")});
    QCOMPARE(RowTexts(Frame(f.list, 0)), (QStringList{QStringLiteral("Camera Gate"), QStringLiteral("Time 08:15")}));

    // They come back with the page; a removed picture keeps them stored.
    f.list.ShowPage(2);
    f.list.ShowPage(1);
    QCOMPARE(RowTexts(Frame(f.list, 0)), (QStringList{QStringLiteral("Camera Gate"), QStringLiteral("Time 08:15")}));
    QCOMPARE(Frame(f.list, 0)->findChild<QLabel*>(QStringLiteral("m_pTitleLabel"))->text(), QStringLiteral("Alarm"));
    QCOMPARE(Frame(f.list, 0)->findChild<CPicLabel*>()->GetPixmap().toImage().pixel(0, 0),
             PictureFiles::ColorOf(0).rgb());
}

void tst_PicFrameList::listShouldReportCheckedFrames()
{
    FrameListFixture f(6);
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    QSignalSpy frames(&f.list, &CPicFrameList::SignalPicFrameSelected);
    auto* check = Frame(f.list, 2)->findChild<CCheckBox*>();

    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(f.list.GetSelectedPics(), QList<unsigned int>{f.lshs.at(2)});
    QTest::mouseClick(check, Qt::LeftButton);

    QCOMPARE(frames.count(), 2);
    // The list's signal carries the picture's lsh along with the new state, so a receiver can tell
    // the picture without knowing the frame.
    QCOMPARE(frames.at(0), (QVariantList{f.lshs.at(2), true}));
    QCOMPARE(frames.at(1), (QVariantList{f.lshs.at(2), false}));
    QCOMPARE(f.list.GetSelectedPicCount(), 0);
}

void tst_PicFrameList::listPressShouldSelectNothingAndDrawNoBand()
{
    FrameListFixture f(6);
    // A strong colour would make a selection band stand out in the image comparison below.
    f.list.SetBoxSelColor(Qt::blue);
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    QSignalSpy changed(&f.list, &CPicLabelList::SignalPicSelectChanged);
    const QImage before = f.list.grab().toImage();

    // Pressed near the lower right corner and dragged to the upper left, a path that would take in
    // the frames if the list selected by band.
    QTest::mousePress(&f.list, Qt::LeftButton, Qt::NoModifier, QPoint(495, 225));
    // Built by hand so that the move carries the left button as held down.
    QMouseEvent move(QEvent::MouseMove, QPoint(20, 20), f.list.mapToGlobal(QPoint(20, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.list, &move);
    // Grabbed before the release, while a band would still be on screen.
    QCOMPARE(f.list.grab().toImage(), before);
    QTest::mouseRelease(&f.list, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // A click on the frame itself, rather than on its box, must not select it either.
    QTest::mouseClick(Frame(f.list, 0), Qt::LeftButton, Qt::NoModifier, QPoint(200, 80));

    QCOMPARE(f.list.GetSelectedPicCount(), 0);
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(tst_PicFrameList)
#include "tst_PicFrameList.moc"
