/*
 * Drives the shared tip pop-up through its static setters and show calls, then checks what its
 * child widgets display, where it stands and which signals it emits. A test builds a tip with
 * Tip(), hands it to Show() and reads the result back through Part(), Text(), Links(), PageLabel()
 * and PageButtons(). The pop-up and its settings are static state that outlives a test, so init()
 * puts the settings back and opens a host window, and cleanup() deletes the pop-up before that
 * window. Closing runs on a real timer, shortened for the whole run, so a test that lets the event
 * loop run must reckon with the pop-up hiding itself. Expected positions are literal pixels worked
 * out from the host window's rectangle.
 */
#include "dialogs/InfoDlg.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "PlatformNoise.h"
#include "Widgets/ArbaricSetting.h"
#include "controls/LabelTextAdaptive.h"
#include "controls/PathComboBox.h"
#include "dialogs/InfoDlg_p.h"
#include "dialogs/SnapShotDialog.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Milliseconds. Tests wait three intervals (450) to prove that the pop-up stays, and allow ten
// (1500) for it to go.
constexpr int kShortInterval = 150;
// QRect counts its right edge as left + width - 1, so this window spans x 100 to 699. The rows of
// placementShouldFollowTheSettings_data() are worked out from these numbers and must change with
// them.
const QRect kWindowGeometry(100, 100, 600, 400);

// Asks for the instance at each use instead of keeping a pointer: once a pop-up has been deleted,
// the next call makes another, and a stored pointer would dangle.
CInfoDlg* Popup()
{
    return CInfoDlg::GetInforDlg();
}

// Looks up a child by object name and type. The result is null when either differs, and callers
// use it unchecked, so a renamed child widget must be renamed here too. The default type is enough
// for size, visibility and enabled state.
template <class T = QWidget>
T* Part(const char* name)
{
    return Popup()->findChild<T*>(QLatin1String(name));
}

// Sets the fields the tests vary and leaves the others as the struct makes them. Equal arguments
// describe the same tip, which is what the repeated-tip test relies on.
struInfoTipsData Tip(const QString& text, QWidget* follow, int kind = 0, bool closeToTop = false)
{
    struInfoTipsData tip;
    tip.strText = text;
    tip.nTipKind = kind;
    tip.pFollowWnd = follow;
    tip.bCloseToTop = closeToTop;
    tip.enNormalInfoType = NormalInfoFailed;
    return tip;
}

// Takes the tip by value so that callers can pass the temporary from Tip(): the named parameter is
// an lvalue, and whatever is done to it stays in this copy.
void Show(struInfoTipsData tip)
{
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
}

// Joins the texts of the links on show, in the order of the name list rather than of the layout. A
// picture tip gives "Search By Image,Open Folder,Edit", since its config and save links are
// hidden.
QString Links()
{
    QStringList shown;
    for (const char* name : {"ptr_jump_btn_", "ptr_save_btn_", "ptr_search_by_image_", "ptr_open_btn_", "ptr_edit_btn_"}) {
        // isVisibleTo() asks whether the link would show if the pop-up did, so a pop-up that has
        // just closed does not empty the result.
        auto* link = Part<QToolButton>(name);
        if (link->isVisibleTo(Popup()) && Part("ptr_link_widget_")->isVisibleTo(Popup()))
            shown << link->text();
    }
    return shown.join(QLatin1Char(','));
}

// One sign per button in the order home, previous, next, last. With several pages, "--++" is the
// first page, "++++" one in the middle and "++--" the last.
QString PageButtons()
{
    QString states;
    for (const char* name : {"ptr_home_btn_", "ptr_pre_btn_", "ptr_next_btn_", "ptr_last_btn_"})
        states += Part(name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    return states;
}

QString PageLabel()
{
    return Part<QLabel>("ptr_page_label_")->text();
}

// Equals the height of the whole pop-up while there is a single page. The page row adds 28 below
// it.
int TopHeight()
{
    return Part("ptr_top_widget_")->height();
}

// Reads the tool tip, not the label's displayed text. For a tip about a file it holds the bare
// file name, although the tip was given the full path.
QString Text()
{
    return Part("ptr_text_label_")->toolTip();
}

// Takes link clicks on "file" URLs, as the desktop's file browser would.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept as a list so that a test comparing it whole also notices a second opening.
    QList<QUrl> opened;

public Q_SLOTS:
    // Has to be a slot: QDesktopServices calls its handler by name through the meta-object.
    void Open(const QUrl& url) { opened.append(url); }
};

struct Files
{
    // The directory and its files are removed when this object goes, so a test keeps its Files
    // alive until the pop-up is done with them.
    QTemporaryDir dir;

    // Returns the full path of the file written. The explicit "PNG" settles the format whatever
    // the extension, so "shot.jpg" holds PNG data. With picture false the file gets four plain
    // bytes, for a tip that needs the file to exist but not to be an image.
    QString Write(const QString& name, bool picture = true)
    {
        const QString path = dir.filePath(name);
        if (picture) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            image.save(path, "PNG");
        } else {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("data");
        }
        return path;
    }
};

} // namespace

// Qt Test runs the private slots in the order declared, fills a test's table from the slot of the
// same name ending in _data, and wraps init() and cleanup() round each row of such a table.
class tst_InfoDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void threeTipsShouldPageNewestFirst();
    void pagingShouldShowEachTipAndSetTheButtons();
    void repeatedTipShouldAddNoPageNorExtendTheClosing();
    void closingShouldWaitForTheCursorToLeave();
    void firstTipAfterAClosingShouldBeASinglePage();
    void closeButtonShouldEmptyThePages();
    void placementShouldFollowTheSettings_data();
    void placementShouldFollowTheSettings();
    void placementAtAnAnchorShouldUseItsCorner();
    void deletedAnchorShouldCountAsNone();
    void deletedFollowedWindowShouldBeForgotten();
    void rightToLeftShouldExchangePageButtonNames();
    void tipKindsShouldShowTheirLinksTextAndPicture_data();
    void tipKindsShouldShowTheirLinksTextAndPicture();
    void longTextShouldGiveTheTallestTopArea();
    void openFolderShouldOpenTheFileFolder();
    void openFolderFailureShouldWarnAndEmitNothing();
    void editShouldOpenOneSharedSnapshotDialog();
    void searchAndSaveShouldCarryTheCaptureValues();
    void goToConfigShouldEmit();
    void showOnceShouldShowAloneAndHideOnRequest();
    void showOnceWithoutWidgetShouldNotMove();
    void deletedPopupShouldBeMadeAgain();

private:
    // Owned here so that a test can delete it early with reset(). The reset() in cleanup() then
    // does nothing.
    std::unique_ptr<QWidget> m_window;
};

void tst_InfoDlg::initTestCase()
{
    DropPlatformNoise();
    // Holds for the rest of the run, as init() does not set it.
    // repeatedTipShouldAddNoPageNorExtendTheClosing() raises it and puts it back at its end.
    SetInfoDlgCloseInterval(kShortInterval);
}

// These settings survive the deletion of the pop-up, so a test that changes one would otherwise
// alter the next. The face-match switch is not among them; the test that sets it restores it.
void tst_InfoDlg::init()
{
    CInfoDlg::SetWarnDlgType(CInfoDlg::FollowTipWindow);
    CInfoDlg::SetParent(nullptr);
    CInfoDlg::SetPos(false);
    CInfoDlg::SetOffSetFlag(true);
    CInfoDlg::SetSmallSpace(2);
    CInfoDlg::SetSaveAsEnable(true);
    CInfoDlg::SetPicEditBtnCanShow(true);
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(kWindowGeometry);
    m_window->show();
    // The window has to be on screen before a tip is placed by its geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Moves the cursor out of the way, because the pop-up does not close while the cursor is over
    // it and tests that await the closing would time out.
    QCursor::setPos(0, 0);
}

// Deleting through QObject uses a public virtual destructor, which destroys the whole object
// whatever access CInfoDlg gives its own. The reading direction is reset once the pop-up is gone,
// so the next one is built left to right.
void tst_InfoDlg::cleanup()
{
    // Each test starts with a new pop-up: the next call makes one.
    delete static_cast<QObject*>(CInfoDlg::GetInforDlg());
    m_window.reset();
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_InfoDlg::threeTipsShouldPageNewestFirst()
{
    Show(Tip(QStringLiteral("one"), m_window.get()));
    QVERIFY(Popup()->isVisible());
    QVERIFY(!Part("ptr_bottom_widget_")->isVisible());
    // Measured rather than written down, because the checks below are about the difference the
    // page row makes. For a one-line text tip it is 112, and 140 with the row.
    const int single = Popup()->height();
    QCOMPARE(single, TopHeight());
    int width = 0;
    int height = 0;
    // The reported size has to agree with the real one both without the page row and, further
    // down, with it.
    CInfoDlg::GetDglSize(width, height);
    QCOMPARE(QSize(width, height), QSize(320, single));

    Show(Tip(QStringLiteral("two"), m_window.get()));
    Show(Tip(QStringLiteral("three"), m_window.get()));

    QCOMPARE(PageLabel(), QStringLiteral("1/3"));
    QCOMPARE(Text(), QStringLiteral("three"));
    QCOMPARE(PageButtons(), QStringLiteral("--++"));
    QVERIFY(Part("ptr_bottom_widget_")->isVisible());
    QCOMPARE(Popup()->height(), single + 28);
    CInfoDlg::GetDglSize(width, height);
    QCOMPARE(QSize(width, height), QSize(320, single + 28));
}

// Page 1 holds the newest tip, so "next" goes back in time: three, two, one.
void tst_InfoDlg::pagingShouldShowEachTipAndSetTheButtons()
{
    for (const char* text : {"one", "two", "three"})
        Show(Tip(QLatin1String(text), m_window.get()));
    // Set up after the tips are shown, so the count of 4 at the end stands for the four clicks
    // alone.
    QSignalSpy pages(Popup(), &CInfoDlg::SignalPageChanged);

    QTest::mouseClick(Part<QPushButton>("ptr_next_btn_"), Qt::LeftButton);
    QCOMPARE(Text(), QStringLiteral("two"));
    QCOMPARE(PageLabel(), QStringLiteral("2/3"));
    QCOMPARE(PageButtons(), QStringLiteral("++++"));

    QTest::mouseClick(Part<QPushButton>("ptr_last_btn_"), Qt::LeftButton);
    QCOMPARE(Text(), QStringLiteral("one"));
    QCOMPARE(PageLabel(), QStringLiteral("3/3"));
    QCOMPARE(PageButtons(), QStringLiteral("++--"));

    QTest::mouseClick(Part<QPushButton>("ptr_pre_btn_"), Qt::LeftButton);
    QCOMPARE(Text(), QStringLiteral("two"));
    QTest::mouseClick(Part<QPushButton>("ptr_home_btn_"), Qt::LeftButton);
    QCOMPARE(Text(), QStringLiteral("three"));
    QCOMPARE(PageButtons(), QStringLiteral("--++"));
    QCOMPARE(pages.count(), 4);
}

void tst_InfoDlg::repeatedTipShouldAddNoPageNorExtendTheClosing()
{
    // A minute, so that the closing cannot come during the test and a restarted timer would show
    // plainly in its remaining time.
    SetInfoDlgCloseInterval(60000);
    Show(Tip(QStringLiteral("one"), m_window.get()));
    Show(Tip(QStringLiteral("two"), m_window.get()));
    QTest::qWait(20);
    auto* timer = Popup()->findChild<QTimer*>();
    // Lets time run off the timer. A restart by the repeated tip would put the remaining time back
    // to about 60000, above the value read here.
    QTest::qWait(30);
    const int remaining = timer->remainingTime();

    // Kept in a variable because the same tip is sent again below with one field changed.
    struInfoTipsData again = Tip(QStringLiteral("two"), m_window.get());
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(again);
    QCoreApplication::processEvents();

    QCOMPARE(PageLabel(), QStringLiteral("1/2"));
    // Less or equal, as both readings may fall within the same millisecond.
    QVERIFY(timer->remainingTime() <= remaining);
    // A different match flag makes it a new tip
    again.bMatchFlag = true;
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(again);
    QCOMPARE(PageLabel(), QStringLiteral("1/3"));
    SetInfoDlgCloseInterval(kShortInterval);
}

void tst_InfoDlg::closingShouldWaitForTheCursorToLeave()
{
    Show(Tip(QStringLiteral("one"), m_window.get()));
    // The countdown need not be running when Show() returns. Waiting for it makes sure that the
    // cursor enters during a countdown.
    QTRY_VERIFY(Popup()->findChild<QTimer*>()->isActive());
    QCursor::setPos(Popup()->geometry().center());

    // Three intervals pass with the cursor inside, so a pop-up that ignored the cursor would be
    // hidden by now.
    QTest::qWait(kShortInterval * 3);
    QVERIFY(Popup()->isVisible());

    QCursor::setPos(0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Popup()->isVisible(), kShortInterval * 10);
    // The timer has to stop with the hiding, or it would go on firing for a pop-up nobody sees.
    QCOMPARE(Popup()->findChild<QTimer*>()->isActive(), false);
}

// Closing by timer must empty the page list. If the first two tips were kept, the third would open
// as "1/3" with the page row showing and the pop-up 28 taller.
void tst_InfoDlg::firstTipAfterAClosingShouldBeASinglePage()
{
    Show(Tip(QStringLiteral("one"), m_window.get()));
    Show(Tip(QStringLiteral("two"), m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!Popup()->isVisible(), kShortInterval * 10);

    Show(Tip(QStringLiteral("three"), m_window.get()));

    QVERIFY(Popup()->isVisible());
    QVERIFY(!Part("ptr_bottom_widget_")->isVisible());
    QCOMPARE(Popup()->height(), TopHeight());
    QCOMPARE(Text(), QStringLiteral("three"));
}

// The same rule as for the closing by timer, reached through the close button. The click hides the
// pop-up at once, so no waiting is needed.
void tst_InfoDlg::closeButtonShouldEmptyThePages()
{
    Show(Tip(QStringLiteral("one"), m_window.get()));
    Show(Tip(QStringLiteral("two"), m_window.get()));

    QTest::mouseClick(Part<QToolButton>("ptr_close_btn_"), Qt::LeftButton);

    QVERIFY(!Popup()->isVisible());
    Show(Tip(QStringLiteral("three"), m_window.get()));
    QVERIFY(!Part("ptr_bottom_widget_")->isVisible());
}

// "placed" is the position right after the tip is shown, and "followedTop" the distance below the
// window's top once the window has moved or changed size. The two differ, as the first placement
// and the following use separate offsets.
void tst_InfoDlg::placementShouldFollowTheSettings_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("closeToTop");
    QTest::addColumn<bool>("offset");
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<int>("followedTop");

    // The window's top right is at x 699; the pop-up is 320 wide. Once the window moves, the pop-up
    // follows 15 to the left of its right edge and 45 or 75 below its top, in either direction.
    QTest::newRow("defaults") << false << false << true << 2 << false << QPoint(699 - 320 - 8, 170) << 75;
    QTest::newRow("close to top") << false << true << true << 2 << false << QPoint(699 - 320 - 8, 140) << 45;
    // Without offsets the pop-up starts flush with the window's top right corner. Following still
    // puts it 75 below the top.
    QTest::newRow("no offsets") << false << false << false << 2 << false << QPoint(699 - 320, 100) << 75;
    // The space scales both gaps. The rows fit 4 times the space from the right edge and 40 plus
    // 15 times the space from the top: space 2 gives 8 and 70, space 5 gives 20 and 115.
    QTest::newRow("small space 5") << false << false << true << 5 << false << QPoint(699 - 320 - 20, 215) << 75;
    // Measured from the left edge instead: 100 + 8 = 108, with the same height as the default row.
    QTest::newRow("right to left") << true << false << true << 2 << false << QPoint(108, 170) << 75;
    QTest::newRow("right to left, close to top") << true << true << true << 2 << false << QPoint(108, 140) << 45;
    // The position equals the test's starting point, meaning that nothing moved the pop-up. The
    // last column is not used in this row.
    QTest::newRow("host places it") << false << false << true << 2 << true << QPoint(-1, -1) << 0;
}

void tst_InfoDlg::placementShouldFollowTheSettings()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, closeToTop);
    QFETCH(bool, offset);
    QFETCH(int, space);
    QFETCH(bool, fixed);
    QFETCH(QPoint, placed);
    QFETCH(int, followedTop);
    ArbaricSetting::Instance().SetReadDirection(rightToLeft ? ArbaricSetting::RightToLeft
                                                            : ArbaricSetting::LeftToRight);
    CInfoDlg::SetOffSetFlag(offset);
    CInfoDlg::SetSmallSpace(space);
    CInfoDlg::SetPos(fixed);
    // A point that no row but the host-placed one expects, so a pop-up left where it was fails the
    // others.
    const QPoint start(-1, -1);
    Popup()->move(start);
    // Reads the window's geometry at each call, so one lambda serves both the move and the resize.
    // In the default row the move puts the window at (150, 120) with its right edge at 749, giving
    // (414, 195); the width of 650 then gives (464, 195).
    const auto followed = [this, followedTop] {
        const QRect window = m_window->geometry();
        return QPoint(window.topRight().x() - 320 - 15, window.top() + followedTop);
    };

    Show(Tip(QStringLiteral("one"), m_window.get(), 0, closeToTop));
    QCOMPARE(Popup()->pos(), fixed ? start : placed);

    m_window->move(kWindowGeometry.topLeft() + QPoint(50, 20));
    // Compared straight after the move with no wait between, so the pop-up has to follow within
    // the move itself.
    QCOMPARE(Popup()->pos(), fixed ? start : followed());
    m_window->resize(650, 420);
    QCOMPARE(Popup()->pos(), fixed ? start : followed());
}

void tst_InfoDlg::placementAtAnAnchorShouldUseItsCorner()
{
    auto* anchor = new QWidget(m_window.get());
    // With the window at (100, 100), the anchor's top right corner is at x 100 + 30 + 199 = 329
    // and y 140 on the screen. The pop-up, 320 wide, therefore belongs at (9, 140), without the
    // offsets that init() has switched on.
    anchor->setGeometry(30, 40, 200, 50);
    anchor->show();
    CInfoDlg::SetWarnDlgType(CInfoDlg::AtParentWidget);
    CInfoDlg::SetParent(anchor);

    // A child widget is followed by the window the tip names
    Show(Tip(QStringLiteral("one"), anchor));

    const QPoint corner = m_window->mapToGlobal(anchor->geometry().topRight());
    QCOMPARE(Popup()->pos(), QPoint(corner.x() - 320, corner.y()));
    // Placement type 1 follows no window
    m_window->move(300, 300);
    QCOMPARE(Popup()->pos(), QPoint(corner.x() - 320, corner.y()));
}

void tst_InfoDlg::deletedAnchorShouldCountAsNone()
{
    auto* anchor = new QWidget(m_window.get());
    CInfoDlg::SetWarnDlgType(CInfoDlg::AtParentWidget);
    CInfoDlg::SetParent(anchor);
    // The anchor goes after it was set and before a tip is shown, so the placement must notice
    // that it is gone rather than use the old pointer.
    delete anchor;
    Popup()->move(7, 9);

    Show(Tip(QStringLiteral("one"), m_window.get()));

    QCOMPARE(Popup()->pos(), QPoint(7, 9));
    QVERIFY(Popup()->isVisible());
}

void tst_InfoDlg::deletedFollowedWindowShouldBeForgotten()
{
    Show(Tip(QStringLiteral("one"), m_window.get()));
    // Deletes the window while the pop-up is showing and following it. The next tip then has to
    // manage without it, and the page count proves that the first tip is still there.
    m_window.reset();
    const QPoint before = Popup()->pos();

    // A tip without a window leaves the position as it is
    Show(Tip(QStringLiteral("two"), nullptr));
    QCOMPARE(Popup()->pos(), before);
    QCOMPARE(PageLabel(), QStringLiteral("1/2"));
}

void tst_InfoDlg::rightToLeftShouldExchangePageButtonNames()
{
    // Drops a pop-up that may have been built left to right, so the one Part() makes below is laid
    // out for the new direction.
    delete static_cast<QObject*>(Popup());
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    auto* grid = Part<QWidget>("ptr_bottom_widget_")->findChild<QGridLayout*>(QStringLiteral("gridLayout_4"));

    QStringList names;
    // Columns 1 to 5 hold the page row. The label keeps the middle column while the buttons on
    // either side change places.
    for (int column = 1; column <= 5; ++column)
        names << grid->itemAtPosition(0, column)->widget()->objectName();

    QCOMPARE(names, (QStringList{QStringLiteral("ptr_last_btn_"), QStringLiteral("ptr_next_btn_"),
                                 QStringLiteral("ptr_page_label_"), QStringLiteral("ptr_pre_btn_"),
                                 QStringLiteral("ptr_home_btn_")}));
    QCOMPARE(Part<QLayout>("horizontalLayout")->contentsMargins(), QMargins(0, 0, 15, 15));
}

// "present" says whether the picture or sound file is written first, and "switchesOn" sets three
// static switches together. The height is 112 for plain text and 130 for the kinds with links.
// "picture" is false just where kinds 1, 2 and 6 lack their file; kinds 3 to 5 show a picture
// without one.
void tst_InfoDlg::tipKindsShouldShowTheirLinksTextAndPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("switchesOn");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("top");

    QTest::newRow("0 text") << 0 << QString() << false << true << QString() << QStringLiteral("Saved.") << true << 112;
    QTest::newRow("1 picture") << 1 << QStringLiteral("shot.jpg") << true << true
                               << QStringLiteral("Search By Image,Open Folder,Edit") << QStringLiteral("shot.jpg")
                               << true << 130;
    QTest::newRow("1 picture, switches off") << 1 << QStringLiteral("shot.jpg") << true << false
                                             << QStringLiteral("Open Folder") << QStringLiteral("shot.jpg") << true
                                             << 130;
    QTest::newRow("1 picture, missing") << 1 << QStringLiteral("gone.jpg") << false << true
                                        << QStringLiteral("Search By Image,Open Folder,Edit")
                                        << QStringLiteral("gone.jpg") << false << 130;
    QTest::newRow("2 video") << 2 << QStringLiteral("clip.mp4") << true << true
                             << QStringLiteral("Save as,Open Folder") << QStringLiteral("clip.mp4") << true << 130;
    QTest::newRow("2 video, switches off") << 2 << QStringLiteral("clip.mp4") << true << false
                                           << QStringLiteral("Open Folder") << QStringLiteral("clip.mp4") << true
                                           << 130;
    // What is missing here is the picture beside the clip. The clip itself is not written in any
    // row.
    QTest::newRow("2 video without picture") << 2 << QStringLiteral("clip.mp4") << false << true
                                             << QStringLiteral("Save as,Open Folder") << QStringLiteral("clip.mp4")
                                             << false << 130;
    QTest::newRow("3 xls") << 3 << QStringLiteral("r.xls") << false << true << QStringLiteral("Open Folder")
                           << QStringLiteral("r.xls") << true << 130;
    QTest::newRow("4 csv") << 4 << QStringLiteral("r.csv") << false << true << QStringLiteral("Open Folder")
                           << QStringLiteral("r.csv") << true << 130;
    QTest::newRow("5 pdf") << 5 << QStringLiteral("r.pdf") << false << true << QStringLiteral("Open Folder")
                           << QStringLiteral("r.pdf") << true << 130;
    QTest::newRow("6 wav") << 6 << QStringLiteral("a.wav") << true << true << QStringLiteral("Open Folder")
                           << QStringLiteral("a.wav") << true << 130;
    QTest::newRow("6 wav, missing") << 6 << QStringLiteral("a.wav") << false << true << QStringLiteral("Open Folder")
                                    << QStringLiteral("a.wav") << false << 130;
    QTest::newRow("7 text with config link") << 7 << QString() << false << true << QStringLiteral("Go to config")
                                             << QStringLiteral("Saved.") << true << 130;
}

void tst_InfoDlg::tipKindsShouldShowTheirLinksTextAndPicture()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(bool, present);
    QFETCH(bool, switchesOn);
    QFETCH(QString, links);
    QFETCH(QString, text);
    QFETCH(bool, picture);
    QFETCH(int, top);
    Files files;
    CInfoDlg::SetSaveAsEnable(switchesOn);
    CInfoDlg::SetPicEditBtnCanShow(switchesOn);
    CInfoDlg::SetIsEnableFaceMatch(switchesOn);
    // The text for kinds 0 and 7, whose rows name no file.
    QString strText = QStringLiteral("Saved.");
    if (!file.isEmpty()) {
        strText = files.dir.filePath(file);
        // A clip is shown by the picture of the same name beside it
        const QString shown = kind == 2 ? files.dir.filePath(QStringLiteral("clip.jpg")) : strText;
        if (present)
            files.Write(QFileInfo(shown).fileName(), kind != 6);
    }

    Show(Tip(strText, m_window.get(), kind));

    QCOMPARE(Links(), links);
    QCOMPARE(Text(), text);
    QCOMPARE(!Part<QLabel>("ptr_image_label_")->pixmap(Qt::ReturnByValue).isNull(), picture);
    // The expected heights hold for one line of text, so a wrapped name would make the next checks
    // fail for another reason.
    QCOMPARE(Part<CLabelTextAdaptive>("ptr_text_label_")->GetLineCount(), 1);
    QCOMPARE(TopHeight(), top);
    QCOMPARE(Popup()->size(), QSize(320, top));
    // init() leaves this switch alone, so it is put back for the tests that follow.
    CInfoDlg::SetIsEnableFaceMatch(true);
}

// Four lines give 152 for kind 0 and kind 7 alike, although one line gives 112 and 130. The second
// tip differs in kind, so it adds a page, and the page row brings the pop-up to 180.
void tst_InfoDlg::longTextShouldGiveTheTallestTopArea()
{
    const QString text = QStringLiteral("The recording of camera Gate 1 could not be saved because the disk is "
                                        "full; free some space and try again, or choose another disk.");
    Show(Tip(text, m_window.get(), 0));
    auto* label = Part<CLabelTextAdaptive>("ptr_text_label_");
    QCOMPARE(label->GetLineCount(), 4);
    QCOMPARE(TopHeight(), 152);

    Show(Tip(text, m_window.get(), 7));
    QCOMPARE(TopHeight(), 152);
    QCOMPARE(Popup()->height(), 152 + 28);
}

void tst_InfoDlg::openFolderShouldOpenTheFileFolder()
{
    Files files;
    const QString picture = files.Write(QStringLiteral("shot.png"));
    UrlCatcher catcher;
    // Takes over "file" URLs for the whole process, so the click reaches the catcher instead of a
    // real file browser.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    QSignalSpy opened(Popup(), &CInfoDlg::SignalOpenSystemDialog);
    Show(Tip(picture, m_window.get(), 1));

    QTest::mouseClick(Part<QToolButton>("ptr_open_btn_"), Qt::LeftButton);

    // Done before the first comparison, because a failed one leaves the function at once. A
    // handler left in place would also catch the URL in the failure test that comes next.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The folder is opened, not the picture.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(files.dir.path())});
    // The link's signal follows the click, once Qt's button has handled it
    QTRY_COMPARE(opened.count(), 1);
}

void tst_InfoDlg::openFolderFailureShouldWarnAndEmitNothing()
{
    Files files;
    const QString picture = files.Write(QStringLiteral("shot.png"));
    QSignalSpy opened(Popup(), &CInfoDlg::SignalOpenSystemDialog);
    Show(Tip(picture, m_window.get(), 1));

    // The offscreen platform opens no URL
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not support QPlatformServices")));
    // Both messages have to be announced before the click, and Qt Test fails the test if one does
    // not come. This one has to match to the letter, including the quotes round the folder.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("CInfoDlg: cannot open the folder \"%1\"").arg(files.dir.path())));
    QTest::mouseClick(Part<QToolButton>("ptr_open_btn_"), Qt::LeftButton);

    QCOMPARE(opened.count(), 0);
}

void tst_InfoDlg::editShouldOpenOneSharedSnapshotDialog()
{
    Files files;
    const QString picture = files.Write(QStringLiteral("shot.png"));
    // Collects the editors anew at each call. Hidden ones are skipped, as a hidden dialog stays
    // among the top-level widgets.
    const auto editors = [] {
        QList<CSnapShotDialog*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* editor = qobject_cast<CSnapShotDialog*>(widget); editor && editor->isVisible())
                found << editor;
        }
        return found;
    };
    Show(Tip(picture, m_window.get(), 1));

    QTest::mouseClick(Part<QToolButton>("ptr_edit_btn_"), Qt::LeftButton);
    // The second click has to reuse the dialog of the first, hence one editor below.
    QTest::mouseClick(Part<QToolButton>("ptr_edit_btn_"), Qt::LeftButton);

    QCOMPARE(editors().size(), 1);
    CSnapShotDialog* editor = editors().first();
    QCOMPARE(editor->parentWidget(), m_window.get());
    QCOMPARE(editor->findChild<CPathComboBox*>()->currentText(), picture);

    // A text tip on the current page edits nothing
    editor->hide();
    Show(Tip(QStringLiteral("note"), m_window.get(), 7));
    // Called by name, because the edit link is not on show for a tip of kind 7 and cannot be
    // clicked.
    QMetaObject::invokeMethod(Popup(), "OnEditPlayBtnClicked");
    QCOMPARE(editors().size(), 0);
}

void tst_InfoDlg::searchAndSaveShouldCarryTheCaptureValues()
{
    Files files;
    const QString picture = files.Write(QStringLiteral("shot.png"));
    const QString clip = files.dir.filePath(QStringLiteral("clip.mp4"));
    const QDateTime captured(QDate(2026, 12, 27), QTime(8, 15));
    // Three different numbers, so that swapped arguments would be noticed. The search signal
    // carries the path, the time and the first two; the save signal carries the path and all
    // three.
    CInfoDlg::SetCaptureTime(captured, 11, 22, 33);
    QSignalSpy search(Popup(), &CInfoDlg::SignalSearchByImage);
    QSignalSpy save(Popup(), &CInfoDlg::SignalSaveEvidence);

    Show(Tip(picture, m_window.get(), 1));
    QTest::mouseClick(Part<QToolButton>("ptr_search_by_image_"), Qt::LeftButton);
    Show(Tip(clip, m_window.get(), 2));
    QTest::mouseClick(Part<QToolButton>("ptr_save_btn_"), Qt::LeftButton);
    // Paging back to the picture keeps the clip as what "Save as" would save
    QTest::mouseClick(Part<QPushButton>("ptr_next_btn_"), Qt::LeftButton);
    QTest::mouseClick(Part<QPushButton>("ptr_home_btn_"), Qt::LeftButton);
    QTest::mouseClick(Part<QToolButton>("ptr_save_btn_"), Qt::LeftButton);

    // The link's signal may arrive after the click has returned, so the count is awaited before
    // its arguments are read.
    QTRY_COMPARE(search.count(), 1);
    QCOMPARE(search.at(0), (QList<QVariant>{picture, captured, 11u, 22u}));
    QTRY_COMPARE(save.count(), 2);
    QCOMPARE(save.at(0), (QList<QVariant>{clip, 11u, 22u, 33u}));
    QCOMPARE(save.at(1).at(0).toString(), clip);
    QCOMPARE(Text(), QStringLiteral("clip.mp4"));
    QVERIFY(CInfoDlg::GetSearchByImageBtnTopLeft() != QPoint(0, 0));
}

// The config link is on show for tips of kind 7, hence the kind given here.
void tst_InfoDlg::goToConfigShouldEmit()
{
    QSignalSpy config(Popup(), &CInfoDlg::SignalGoToKeyBoardConfig);
    Show(Tip(QStringLiteral("Set the keys first."), m_window.get(), 7));

    QTest::mouseClick(Part<QToolButton>("ptr_jump_btn_"), Qt::LeftButton);

    QTRY_COMPARE(config.count(), 1);
}

void tst_InfoDlg::showOnceShouldShowAloneAndHideOnRequest()
{
    // A child widget, so the placement has to use its rectangle on the screen. It spans x 150 to
    // 549 from y 160, which puts the pop-up at (549 - 335, 160 + 85) = (214, 245).
    auto* field = new QWidget(m_window.get());
    field->setGeometry(50, 60, 400, 30);
    field->show();
    struInfoTipsData tip = Tip(QStringLiteral("alone"), field);
    struInfoTipsData none = tip;

    // Hiding before anything was shown does nothing
    CInfoDlg::ShowInformationOnce(none, false);
    CInfoDlg::ShowInformationOnce(tip, true);

    QVERIFY(Popup()->isVisible());
    QVERIFY(!Part("ptr_bottom_widget_")->isVisible());
    const QRect field1 = QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    QCOMPARE(Popup()->pos(), QPoint(field1.topRight().x() - 320 - 15, field1.top() + 85));
    // The cursor is far away in the corner, so the pop-up stays because a tip shown this way
    // starts no countdown, not because of the cursor.
    QTest::qWait(kShortInterval * 3);
    QVERIFY(Popup()->isVisible());

    CInfoDlg::ShowInformationOnce(tip, false);
    QVERIFY(!Popup()->isVisible());
}

void tst_InfoDlg::showOnceWithoutWidgetShouldNotMove()
{
    // With no widget to stand at, the pop-up has to keep this position and still take the text.
    Popup()->move(33, 44);
    struInfoTipsData tip = Tip(QStringLiteral("no widget"), nullptr);

    CInfoDlg::ShowInformationOnce(tip, true);

    QCOMPARE(Popup()->pos(), QPoint(33, 44));
    QCOMPARE(Text(), QStringLiteral("no widget"));
    CInfoDlg::ShowInformationOnce(tip, false);
}

void tst_InfoDlg::deletedPopupShouldBeMadeAgain()
{
    // QPointer turns null when its object dies. Comparing addresses would prove nothing, as the
    // new pop-up may be given the same one.
    QPointer<CInfoDlg> first = Popup();
    delete static_cast<QObject*>(first.data());

    Show(Tip(QStringLiteral("again"), m_window.get()));

    QVERIFY(first.isNull());
    QVERIFY(Popup()->isVisible());
    // The new pop-up has to be set up like the first, window type included.
    QVERIFY(Popup()->windowFlags().testFlag(Qt::ToolTip));
}

// Supplies main() with a QApplication. The moc include after it is needed because classes with
// Q_OBJECT are defined in this source file.
QTEST_MAIN(tst_InfoDlg)
#include "tst_InfoDlg.moc"
