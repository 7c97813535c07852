/*
 * Checks three timeline widgets: the filter pop-up with its level boxes and storage buttons, the
 * thumbnail frame with its pin, and the picture label with its hover border. The tests read the
 * widgets' members directly and send them mouse clicks, resizes or enter and leave events. The
 * pop-up applies a click and reports a resize only later, from the event loop, so those tests must
 * run events between the action and the check. Each test builds its own widgets, and no state
 * passes from one to the next.
 */
#include "timeline/ThumbnailWraper_p.h"
#include "timeline/TimeSilderPictureLabel_p.h"
#include "timeline/TimeSliderFilterPopup_p.h"
#include "Button/PushButton.h"
#include "controls/CheckBox.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const QString kIconFolder = QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/");

// A pop-up with three levels on a host window.
struct Fixture
{
    Fixture()
    {
        host.resize(400, 300);
        host.show();
        // The host is the parent and deletes the pop-up, so Fixture has no destructor. The pop-up
        // starts hidden, and a test that needs it on screen shows it.
        popup = new CTimeSliderFilterPopup(&host);
        popup->AddTimeLevel(QIcon(), QStringLiteral("Normal"), 0);
        popup->AddTimeLevel(QIcon(), QStringLiteral("Motion"), 1);
        popup->AddTimeLevel(QIcon(), QStringLiteral("Alarm"), 2);
    }
    // The map leads from box to level, so this is a search by value. A level that was never added
    // gives a null pointer.
    QCheckBox* Box(int level) const { return popup->m_mapLevelBoxes.key(level); }

    QWidget host;
    CTimeSliderFilterPopup* popup;
};

// Describes two storages, both shown: the main one with the pair 1 and 2, the auxiliary one with 3
// and 4. The storage test expects these pairs back in the signal, and all four numbers differ so
// that a mix-up shows.
StorageSetting Storages()
{
    StorageSetting setting;
    setting.nMainShow = 1;
    setting.nMainFirst = 1;
    setting.nMainSecond = 2;
    setting.strMainName = QStringLiteral("NVR");
    setting.nAuxShow = 1;
    setting.nAuxFirst = 3;
    setting.nAuxSecond = 4;
    setting.strAuxName = QStringLiteral("Cloud");
    return setting;
}

// Counts the presses a widget gets.
class PressCounter : public QObject
{
public:
    int m_nPresses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_nPresses += event->type() == QEvent::MouseButtonPress;
        // Returning false lets the event go on to the widget, so counting does not change what
        // happens.
        return false;
    }
};

} // namespace

class tst_TimeSliderFilterPopup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DropPlatformNoise();
        // A missing resource gives a null pixmap without any error, so it is caught here by name
        // rather than later as a puzzling wrong pixel.
        for (const char* name : {"bg_playback_thumbnail_shade.png", "img_palyback_thumbnail_indicator_nor.png",
                 "img_palyback_thumbnail_indicator_focus.png"})
            QVERIFY2(!QPixmap(kIconFolder + QLatin1String(name)).isNull(), name);
    }

    void shouldLayOutTheLevelsInTwoColumns()
    {
        Fixture fixture;
        CTimeSliderFilterPopup* popup = fixture.popup;
        QVERIFY(popup->windowFlags() & Qt::Popup);
        QCOMPARE(popup->m_pAllCheckBox->text(), QStringLiteral("All"));
        QCOMPARE(popup->m_pAllCheckBox->checkState(), Qt::Checked);
        int row = -1;
        QFormLayout::ItemRole role;
        popup->m_pFormLayout->getWidgetPosition(fixture.Box(0), &row, &role);
        // Levels fill the form from left to right starting at row 2: the first takes the label
        // side, the second the field side of the same row, and the third starts row 3.
        QCOMPARE(row, 2);
        QCOMPARE(role, QFormLayout::LabelRole);
        popup->m_pFormLayout->getWidgetPosition(fixture.Box(1), &row, &role);
        QCOMPARE(row, 2);
        QCOMPARE(role, QFormLayout::FieldRole);
        popup->m_pFormLayout->getWidgetPosition(fixture.Box(2), &row, &role);
        QCOMPARE(row, 3);
        QList<int> levels;
        popup->GetLevels(levels);
        // GetLevels() lists the checked levels, whereas SignalFilter carries the unchecked ones.
        QCOMPARE(levels, (QList<int>{0, 1, 2}));
        QVERIFY(popup->m_pStorageFrame->isHidden());
    }

    void shouldShowAnAmpersandLiterally()
    {
        Fixture fixture;
        fixture.popup->AddTimeLevel(QIcon(), QStringLiteral("Motion & Line"), 7);
        // In a check box text a single ampersand marks the shortcut letter and is not drawn;
        // doubled, it shows as one.
        QCOMPARE(fixture.Box(7)->text(), QStringLiteral("Motion && Line"));
    }

    void shouldKeepOneBoxALevel()
    {
        Fixture fixture;
        fixture.popup->AddTimeLevel(QIcon(), QStringLiteral("Alarm"), 2);
        QCOMPARE(fixture.popup->m_mapLevelBoxes.size(), 3);
        // Unchecked and applied, the level keeps its one box too
        QTest::mouseClick(fixture.Box(2), Qt::LeftButton);
        // Lets the click be applied first, so that the second adding meets a level whose applied
        // state is unchecked.
        QCoreApplication::processEvents();
        fixture.popup->AddTimeLevel(QIcon(), QStringLiteral("Alarm"), 2);
        QCOMPARE(fixture.popup->m_mapLevelBoxes.size(), 3);
        // Adding a known level again must neither create a box nor check the existing one.
        QVERIFY(!fixture.Box(2)->isChecked());
        fixture.popup->ClearTimeLevel();
        QVERIFY(fixture.popup->m_mapLevelBoxes.isEmpty());
        // The 9 is there to prove that GetLevels() replaces the list's contents instead of
        // appending to them.
        QList<int> levels{9};
        fixture.popup->GetLevels(levels);
        QVERIFY(levels.isEmpty());
    }

    void shouldApplyEveryClickAndTrackAll()
    {
        Fixture fixture;
        fixture.popup->show();
        QSignalSpy filters(fixture.popup, &CTimeSliderFilterPopup::SignalFilter);
        // Unchecking one of three makes "All" partial and filters that level out
        QTest::mouseClick(fixture.Box(1), Qt::LeftButton);
        QCOMPARE(filters.count(), 0); // applied once Qt is done with the click
        QCoreApplication::processEvents();
        QCOMPARE(fixture.popup->m_pAllCheckBox->checkState(), Qt::PartiallyChecked);
        QCOMPARE(filters.count(), 1);
        // The signal names the levels to leave out, so unchecking level 1 sends {1} and not the
        // remaining {0, 2}.
        QCOMPARE(filters.last().at(0).value<QList<int>>(), QList<int>{1});
        // "All" then checks every box and filters nothing
        QTest::mouseClick(fixture.popup->m_pAllCheckBox, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(fixture.popup->m_pAllCheckBox->checkState(), Qt::Checked);
        for (int level : {0, 1, 2})
            QVERIFY(fixture.Box(level)->isChecked());
        // An empty list means that nothing is filtered out.
        QCOMPARE(filters.last().at(0).value<QList<int>>(), QList<int>{});
        // and unchecking "All" filters every level
        QTest::mouseClick(fixture.popup->m_pAllCheckBox, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(filters.last().at(0).value<QList<int>>(), (QList<int>{0, 1, 2}));
        QList<int> levels;
        fixture.popup->GetLevels(levels);
        QVERIFY(levels.isEmpty());
    }

    void shouldCloseOnAnOutsidePressThatGoesNowhereElse()
    {
        Fixture fixture;
        PressCounter below;
        fixture.host.installEventFilter(&below);
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.host));
        fixture.popup->move(fixture.host.mapToGlobal(QPoint(10, 10)));
        fixture.popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.popup));
        // Unchecks a level and applies it before the pop-up closes, so the check after the closing
        // can tell kept states from restored ones.
        QTest::mouseClick(fixture.Box(0), Qt::LeftButton);
        QCoreApplication::processEvents();
        // When the user presses outside it, over the host
        const QPoint outside = fixture.popup->mapFromGlobal(fixture.host.mapToGlobal(QPoint(350, 250)));
        QTest::mousePress(fixture.popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outside);
        QTest::mouseRelease(fixture.popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outside);
        // Then it hides, the applied states stay and the host gets nothing
        QTRY_VERIFY(!fixture.popup->isVisible());
        QVERIFY(!fixture.Box(0)->isChecked());
        // Without this attribute Qt may replay the press that closed the pop-up to the widget
        // beneath it, and the host would react to it as well.
        QVERIFY(fixture.popup->testAttribute(Qt::WA_NoMouseReplay));
        // Gives a replayed press the chance to arrive before the count is read.
        QCoreApplication::processEvents();
        QCOMPARE(below.m_nPresses, 0);
    }

    void shouldRestoreTheAppliedStatesOnCancel()
    {
        Fixture fixture;
        {
            // With its signals blocked, the box changes without the pop-up hearing of it, which
            // leaves a state that is shown but not applied. The inner scope lifts the block before
            // the cancel.
            const QSignalBlocker blocker(fixture.Box(2));
            fixture.Box(2)->setChecked(false); // not applied
        }
        fixture.popup->OnClickCancelBtn();
        // The level was checked when last applied, so cancelling checks it again.
        QVERIFY(fixture.Box(2)->isChecked());
    }

    void shouldSwitchTheStorage()
    {
        Fixture fixture;
        fixture.popup->show();
        QSignalSpy changes(fixture.popup, &CTimeSliderFilterPopup::SignalStorageTypeChanged);
        // The last two arguments name the storage in use. 1 and 2 match the main pair, so the main
        // button is the checked one.
        fixture.popup->SetStorageType(Storages(), 1, 2);
        QVERIFY(fixture.popup->m_pStorageFrame->isVisible());
        QCOMPARE(fixture.popup->m_pMainStorageRadio->text(), QStringLiteral("Main Storage_NVR"));
        QCOMPARE(fixture.popup->m_pAuxStorageRadio->text(), QStringLiteral("Aux Storage_Cloud"));
        QVERIFY(fixture.popup->m_pMainStorageRadio->isChecked());
        // The storage already in use emits nothing
        QTest::mouseClick(fixture.popup->m_pMainStorageRadio, Qt::LeftButton);
        QCOMPARE(changes.count(), 0);
        QTest::mouseClick(fixture.popup->m_pAuxStorageRadio, Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        // The signal carries the pair of the newly chosen storage, here 3 and 4.
        QCOMPARE(changes.at(0), (QList<QVariant>{3, 4}));
        QTest::mouseClick(fixture.popup->m_pMainStorageRadio, Qt::LeftButton);
        QCOMPARE(changes.last(), (QList<QVariant>{1, 2}));
        // A setting without the auxiliary storage hides its button
        StorageSetting mainOnly = Storages();
        mainOnly.nAuxShow = 0;
        // The main storage is in use again after the last click, so this call changes only what is
        // offered, not the choice.
        fixture.popup->SetStorageType(mainOnly, 1, 2);
        QVERIFY(!fixture.popup->m_pAuxStorageRadio->isVisible());
    }

    void shouldReportResizes()
    {
        Fixture fixture;
        fixture.popup->resize(100, 80);
        fixture.popup->show();
        // Showing can resize the pop-up too. Those reports are let out before the spy is attached,
        // so that it counts just the one resize below.
        QCoreApplication::processEvents(); // the resizes of the show
        QSignalSpy resized(fixture.popup, &CTimeSliderFilterPopup::SignalResized);
        const QSize before = fixture.popup->size();
        fixture.popup->resize(before + QSize(40, 30));
        // Queued: nothing before Qt has finished the resize.
        QCOMPARE(resized.count(), 0);
        QTRY_COMPARE(resized.count(), 1);
        // The first argument is the new size and the second the old one.
        QCOMPARE(resized.at(0).at(0).toSize(), before + QSize(40, 30));
        QCOMPARE(resized.at(0).at(1).toSize(), before);
    }

    void shouldShowThePinOnlyWhenThereIsRoom_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("shown");
        QTest::newRow("strip only") << 21 << false;
        // 45 and 46 stand on either side of the limit, so a shift by a single pixel fails one of
        // the two rows.
        QTest::newRow("45") << 45 << false;
        QTest::newRow("46") << 46 << true;
        QTest::newRow("121") << 121 << true;
    }
    void shouldShowThePinOnlyWhenThereIsRoom()
    {
        QFETCH(int, height);
        QFETCH(bool, shown);
        QWidget host;
        auto* wraper = new CThumbnailWraper(&host);
        QCOMPARE(wraper->objectName(), QStringLiteral("thumbnails_wraper"));
        QVERIFY(wraper->windowFlags() & Qt::FramelessWindowHint);
        wraper->show();
        QVERIFY(QTest::qWaitForWindowExposed(wraper));
        wraper->resize(300, height);
        QCOMPARE(wraper->height(), height);
        CPushButton* pin = wraper->PinButton();
        QCOMPARE(pin, wraper->findChild<CPushButton*>(QStringLiteral("thumbnail_pin")));
        QCOMPARE(pin->isVisible(), shown);
        QCOMPARE(wraper->ptr_wraper_background_->isVisible(), shown);
        // The pin keeps 24 pixels from the right edge and 21 from the top, here (276, 21). This is
        // checked in each row, so it has to be placed even while it is hidden.
        QCOMPARE(pin->pos(), QPoint(300 - 24, 21));
        wraper->SetPinned(true);
        QVERIFY(pin->isChecked());
        QCOMPARE(pin->toolTip(), QStringLiteral("fix the thumbnail"));
        wraper->SetPinned(false);
        QCOMPARE(pin->toolTip(), QStringLiteral("unfix the thumbnail"));
        // Grabbing runs the paint code, also at the height where just the strip is left.
        QVERIFY(!wraper->grab().isNull());
    }

    void shouldFrameAHoveredPicture()
    {
        QWidget host;
        auto* label = new CTimeSilderPictureLabel(0, 0, 0, 0, &host);
        // Four zeros give a label of 200 by 200. The test then fixes it at 120 by 80, which the
        // pixel positions below rely on.
        QCOMPARE(label->size(), QSize(200, 200));
        label->setFixedSize(120, 80);
        host.resize(200, 120);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QImage image = label->grab().toImage();
        // Without hover the left edge is dark and the indicator light grey. The second point, (60,
        // 75), is the middle of the width, five pixels above the bottom.
        QCOMPARE(image.pixelColor(0, 10), QColor(41, 41, 41));
        QCOMPARE(image.pixelColor(60, 80 - 5), QColor(200, 200, 200)); // the indicator on the bottom edge
        QEvent enter(QEvent::Enter);
        // The event is sent straight to the label, so the result does not depend on where the real
        // cursor is. sendEvent() returns after the handling, so the flag can be read at once.
        QCoreApplication::sendEvent(label, &enter);
        QVERIFY(label->m_bHover);
        image = label->grab().toImage();
        // Hovering gives the border and the indicator the same red. The border is now probed at x
        // = 1 instead of 0.
        QCOMPARE(image.pixelColor(1, 10), QColor(250, 50, 57));
        QCOMPARE(image.pixelColor(60, 80 - 5), QColor(250, 50, 57));
        QSignalSpy left(label, &CPicLabel::SignalLeaveEvent);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        QVERIFY(!label->m_bHover);
        // Leaving clears the hover flag, but this label must not emit SignalLeaveEvent for it.
        QCOMPARE(left.count(), 0);
    }
};

// The class is declared in a source file, so the moc output has to be included below it for its
// signals and slots to be built.
QTEST_MAIN(tst_TimeSliderFilterPopup)

#include "tst_TimeSliderFilterPopup.moc"
