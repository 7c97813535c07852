/*
 * Checks CChaseDialog, a small half-transparent waiting box with an animation, an optional notice
 * and an optional close button, and CMovieLabel, the label that paints a caption over its movie.
 * Work done elsewhere ends the box by a stop request, which is only noted and then acted on by a
 * periodic check; a separate call closes it at once. The close button merely emits SignalCancel
 * and leaves the closing to the receiver. Tests of the periodic check therefore wait longer than
 * one interval, both to see a closing and to prove that none happens. Painting is tested by
 * comparing grabbed images.
 */
#include "dialogs/ChaseDialog.h"

#include "Button/PushButton.h"
#include "Label/Label.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "Widgets/ArbaricSetting.h"
#include "dialogs/MovieLabel.h"

#include <QtGui/QMovie>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const QString kGif = QStringLiteral(":/Brisel/Public/Gif/Images/Public/Gif/Waiting_M_4.gif");
// One poll of the dialog, with room for a loaded machine.
constexpr int kPollWait = 500 * 4;

CMovieLabel* MovieLabel(const QWidget& dialog)
{
    return dialog.findChild<CMovieLabel*>();
}

// The dialog contains other push buttons deeper down, in its title and bottom bars, so only one
// parented directly to the dialog is taken. Gives null if there is none.
QPushButton* CloseButton(const QWidget& dialog)
{
    for (auto* button : dialog.findChildren<CPushButton*>()) {
        if (button->parentWidget() == &dialog)
            return button;
    }
    return nullptr;
}

} // namespace

class tst_ChaseDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void constructionShouldSizeAndFillTheBox_data();
    void constructionShouldSizeAndFillTheBox();
    void defaultConstructionShouldSayLoading();
    void closeButtonShouldEmitAndLeaveTheDialogOpen();
    void stopRequestsShouldCloseAtTheNextCheck_data();
    void stopRequestsShouldCloseAtTheNextCheck();
    void immediateStopShouldAcceptAtOnce();
    void progressShouldBeDrawnOverTheRunningAnimation_data();
    void progressShouldBeDrawnOverTheRunningAnimation();
    void alwaysAdjustPositionShouldFollowTheParent();
    void setNoticeShouldNeedANoticeLabel();
    void movieLabelShouldDrawItsCaptionFromTheNextPaint();
};

void tst_ChaseDialog::initTestCase()
{
    DropPlatformNoise();
}

void tst_ChaseDialog::constructionShouldSizeAndFillTheBox_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("closeAt");

    // The notice alone decides the size: 150 by 120 without one, 250 by 180 with one. The close
    // button sits 29 pixels left of the right edge, so 150 gives x 121 and 250 gives x 221.
    QTest::newRow("GIF only") << QString() << false << false << QSize(150, 120) << QPoint(121, 5);
    QTest::newRow("GIF and close button") << QString() << true << false << QSize(150, 120) << QPoint(121, 5);
    QTest::newRow("notice and close button") << QStringLiteral("Filtering...") << true << false << QSize(250, 180)
                                             << QPoint(221, 5);
    // The button stays at the right edge for right to left as well; its place is not mirrored.
    QTest::newRow("notice, right to left") << QStringLiteral("Filtering...") << true << true << QSize(250, 180)
                                           << QPoint(221, 5);
}

void tst_ChaseDialog::constructionShouldSizeAndFillTheBox()
{
    QFETCH(QString, notice);
    QFETCH(bool, showCancel);
    QFETCH(bool, rightToLeft);
    QFETCH(QSize, size);
    QFETCH(QPoint, closeAt);
    // The setting is needed only while the constructor runs. It is put back right after, before
    // any check can leave the test and pass it on to the next one.
    ArbaricSetting::Instance().SetReadDirection(rightToLeft ? ArbaricSetting::RightToLeft
                                                            : ArbaricSetting::LeftToRight);
    CChaseDialog dialog(nullptr, kGif, notice, showCancel);
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.size(), size);
    // The platform keeps the opacity in 8 bits.
    QVERIFY(qAbs(dialog.windowOpacity() - 0.5) < 0.01);
    // Qt::Dialog includes the Window bit plus one more. Masking with it and finding just Window
    // and FramelessWindowHint shows that this is a plain window, although the class is a dialog.
    QCOMPARE(dialog.windowFlags() & (Qt::Window | Qt::FramelessWindowHint | Qt::Dialog),
             Qt::Window | Qt::FramelessWindowHint);
    QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("m_pTitleWidget"))->isVisible());
    QVERIFY(!dialog.BottomIsVisible());
    QCOMPARE(dialog.GetSetUpUiWidget()->objectName(), QStringLiteral("m_pWithBottomFrame"));
    QCOMPARE(MovieLabel(dialog)->movie()->state(), QMovie::Running);
    QCOMPARE(MovieLabel(dialog)->movie()->scaledSize(), QSize(54, 54));
    auto* noticeLabel = dialog.findChild<CLabel*>();
    // Without a notice no label is created at all, rather than an empty one.
    QCOMPARE(noticeLabel != nullptr, !notice.isEmpty());
    if (noticeLabel)
        QCOMPARE(noticeLabel->text(), notice);
    QPushButton* close = CloseButton(dialog);
    // The button exists in every row; the constructor argument only decides whether it is shown.
    QCOMPARE(close->isVisible(), showCancel);
    QCOMPARE(close->pos(), closeAt);
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    // The direction was already reset, so this shows that the button kept the one in force at
    // construction.
    QCOMPARE(close->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void tst_ChaseDialog::defaultConstructionShouldSayLoading()
{
    CChaseDialog dialog;

    QCOMPARE(dialog.size(), QSize(250, 180));
    QCOMPARE(dialog.findChild<CLabel*>()->text(), QStringLiteral("Loading..."));
    // Without a GIF the label still has a movie object, only one with nothing to play.
    QVERIFY(!MovieLabel(dialog)->movie()->isValid());
    QVERIFY(CloseButton(dialog)->isHidden());
}

void tst_ChaseDialog::closeButtonShouldEmitAndLeaveTheDialogOpen()
{
    CChaseDialog dialog(nullptr, kGif, QString(), true);
    QSignalSpy cancel(&dialog, &CChaseDialog::SignalCancel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(CloseButton(dialog), Qt::LeftButton);
    // Escape must neither close the box nor add a second SignalCancel to the one from the click.
    QVERIFY(ModalDriver::SendKey(&dialog, Qt::Key_Escape));
    // Longer than one 500 ms check, so a stop request made by the click or the key would have
    // closed the dialog by now.
    QTest::qWait(600);

    QCOMPARE(cancel.count(), 1);
    QVERIFY(dialog.isVisible());
}

void tst_ChaseDialog::stopRequestsShouldCloseAtTheNextCheck_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("result");
    QTest::newRow("accept") << QStringList{QStringLiteral("OnStopChaseByAccept")} << true << int(QDialog::Accepted);
    QTest::newRow("reject") << QStringList{QStringLiteral("OnStopChaseByReject")} << true << int(QDialog::Rejected);
    // Requests are not queued: the later one replaces the earlier, and a single closing with
    // Rejected remains.
    QTest::newRow("accept, then reject before a check")
        << QStringList{QStringLiteral("OnStopChaseByAccept"), QStringLiteral("OnStopChaseByReject")} << true
        << int(QDialog::Rejected);
    // The check also runs while the dialog is hidden, so a request made before it is shown still
    // finishes it.
    QTest::newRow("accept while hidden") << QStringList{QStringLiteral("OnStopChaseByAccept")} << false
                                         << int(QDialog::Accepted);
}

void tst_ChaseDialog::stopRequestsShouldCloseAtTheNextCheck()
{
    QFETCH(QStringList, requests);
    QFETCH(bool, shown);
    QFETCH(int, result);
    // The empty notice leaves out the label, which plays no part in closing.
    CChaseDialog dialog(nullptr, kGif, QString());
    QSignalSpy finished(&dialog, &QDialog::finished);
    if (shown)
        dialog.show();

    // The slots are called by name and directly, as all of this is one thread. No event loop runs
    // between two requests, so no check can fall in between.
    for (const QString& request : qAsConst(requests))
        QMetaObject::invokeMethod(&dialog, qPrintable(request));

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kPollWait);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
    QVERIFY(!dialog.isVisible());
    // Back to running: shown again, it stays until a new request
    dialog.show();
    // 700 ms spans at least one more check. A request that had not been cleared would close the
    // dialog a second time here.
    QTest::qWait(700);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 1);
}

void tst_ChaseDialog::immediateStopShouldAcceptAtOnce()
{
    CChaseDialog dialog(nullptr, kGif, QString());
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();

    dialog.OnImmediatelyStopChase();

    // Counted without any wait, so the closing happened inside the call and not at a later check.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    dialog.show();
    // The direct stop must leave no request behind that a later check would act on.
    QTest::qWait(700);
    QVERIFY(dialog.isVisible());
}

void tst_ChaseDialog::progressShouldBeDrawnOverTheRunningAnimation_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("drawn");
    // Progress counts from 0 to 100 with both ends included; values just outside draw nothing.
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << false;
}

void tst_ChaseDialog::progressShouldBeDrawnOverTheRunningAnimation()
{
    QFETCH(int, value);
    QFETCH(bool, drawn);
    // Without a GIF the label paints the same every time, so only the caption can change it.
    CChaseDialog still(nullptr, QString(), QString());
    // The host's style gives the caption its colour; black on the black box would not show.
    MovieLabel(still)->setStyleSheet(QStringLiteral("color: white;"));
    still.show();
    QVERIFY(QTest::qWaitForWindowExposed(&still));
    // Taken before any progress is set, as the reference for the image compared below.
    const QImage before = MovieLabel(still)->grab().toImage();

    still.OnSetProgressValue(value);

    QCOMPARE(MovieLabel(still)->grab().toImage() != before, drawn);
    // The caption is painted and never set as label text, since QLabel::setText would drop the
    // movie.
    QVERIFY(MovieLabel(still)->text().isEmpty());

    // With a GIF the animation goes on under the caption
    CChaseDialog running(nullptr, kGif, QString());
    running.OnSetProgressValue(value);
    QVERIFY(MovieLabel(running)->movie());
    QCOMPARE(MovieLabel(running)->movie()->state(), QMovie::Running);
}

void tst_ChaseDialog::alwaysAdjustPositionShouldFollowTheParent()
{
    QWidget parent;
    parent.setGeometry(100, 100, 600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    CChaseDialog dialog(&parent, kGif, QString());
    dialog.show();
    // Reads both geometries at each call, so the same lambda serves after every move and resize.
    const auto centreOffset = [&] { return dialog.geometry().center() - parent.geometry().center(); };
    const QPoint centred = centreOffset();
    // A few pixels are allowed, as centring with whole pixels can round either way.
    QVERIFY(centred.manhattanLength() <= 4);

    dialog.SetAlwaysAdjustPosition(true);
    // There is no wait before the check, so the dialog has to follow as part of the parent's own
    // move.
    parent.move(160, 130);
    QVERIFY(centreOffset().manhattanLength() <= 4);
    parent.resize(500, 300);
    QVERIFY(centreOffset().manhattanLength() <= 4);

    dialog.SetAlwaysAdjustPosition(false);
    const QPoint stays = dialog.pos();
    // With following switched off, the dialog must keep its place while the parent moves.
    parent.move(220, 180);
    QCOMPARE(dialog.pos(), stays);

    // Without a parent there is nothing to follow
    CChaseDialog orphan(nullptr, kGif, QString());
    // Nothing is compared here: the call only has to get by without a parent.
    orphan.SetAlwaysAdjustPosition(true);
}

void tst_ChaseDialog::setNoticeShouldNeedANoticeLabel()
{
    CChaseDialog withNotice(nullptr, kGif, QStringLiteral("Loading..."));
    withNotice.SetNotice(QStringLiteral("Sorting..."));
    QCOMPARE(withNotice.findChild<CLabel*>()->text(), QStringLiteral("Sorting..."));

    CChaseDialog without(nullptr, kGif, QString());
    without.SetNotice(QStringLiteral("Sorting..."));
    // Setting a notice later neither creates the missing label nor enlarges the box.
    QCOMPARE(without.findChild<CLabel*>(), nullptr);
    QCOMPARE(without.size(), QSize(150, 120));
}

void tst_ChaseDialog::movieLabelShouldDrawItsCaptionFromTheNextPaint()
{
    CMovieLabel label;
    label.resize(80, 40);
    label.setAlignment(Qt::AlignCenter);
    const QImage blank = label.grab().toImage();

    // An empty caption must leave the picture pixel for pixel the same.
    label.SetMovieText(QString());
    QCOMPARE(label.grab().toImage(), blank);
    label.SetMovieText(QStringLiteral("45%"));
    // Grabbing renders the label anew, so the caption set just before appears without waiting for
    // a paint event.
    const QImage captioned = label.grab().toImage();

    QVERIFY(captioned != blank);
    QVERIFY(label.text().isEmpty());
}

QTEST_MAIN(tst_ChaseDialog)
#include "tst_ChaseDialog.moc"
