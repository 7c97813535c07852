/*
 * Tests a step-by-step guide laid over a form as a window of its own, and the function that
 * computes the line joining a step's picture to its text box. The geometry rows call that function
 * directly. Most other tests build a Fixture, which opens a window with a form, hands the form and
 * then generated steps to the mask, and looks up the mask's child widgets. They then show the
 * mask, click or drag, and compare texts, positions and visibility. The form has to be given
 * before the steps, because giving a form discards the steps set earlier.
 */
#include "dialogs/CommonMask.h"

#include "dialogs/CommonMaskTextWidget.h"
#include "dialogs/CommonMask_p.h"

#include "PlatformNoise.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(QPolygon)

namespace {

QPixmap Picture(const QColor& colour)
{
    QPixmap picture(40, 30);
    picture.fill(colour);
    return picture;
}

// Gives each step its own title and picture position, so a test can tell from either one which
// step is shown. Step 0 has its picture at (20, 100) and step 1 at (50, 110), both 40 by 30 like
// the pixmap. A count of 0 gives an empty list.
QList<MaskElement> Steps(int count)
{
    QList<MaskElement> steps;
    for (int i = 0; i < count; ++i) {
        steps << MaskElement{QStringLiteral("Title %1").arg(i), QStringLiteral("Text %1").arg(i), Picture(Qt::blue),
                             20 + 30 * i, 100 + 10 * i, 40, 30};
    }
    return steps;
}

// A window whose form the guide is laid over.
struct Fixture
{
    // The members are built in the order window, form, mask before this body runs and are
    // destroyed in reverse, so the mask goes before the form it lies over. The form is a child of
    // the window, which deletes it.
    explicit Fixture(int steps = 3)
    {
        window.setGeometry(100, 80, 800, 600);
        form->setGeometry(50, 40, 700, 500);
        window.show();
        mask.SetMaskWidget(form);
        mask.SetParam(Steps(steps));
    }

    // findChild searches all descendants and finds hidden widgets too, so these lookups also work
    // before the mask is shown.
    CCommonMaskTextWidget* Box() const { return mask.findChild<CCommonMaskTextWidget*>(); }
    QLabel* TitleLabel() const { return Box()->findChild<QLabel*>(QStringLiteral("ptr_title_")); }
    QPushButton* Button(const char* name) const { return Box()->findChild<QPushButton*>(QLatin1String(name)); }
    // The picture label is the mask's direct child label.
    QLabel* PictureLabel() const { return mask.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly); }

    QWidget window;
    QWidget* form = new QWidget(&window);
    CCommonMask mask;
};

void Drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    // The global start is taken once, before the press. The dragged widget moves with the mouse,
    // so mapping the later points through it would count the movement twice. From (10, 10) to (40,
    // 25) the global position therefore moves by exactly (30, 15).
    const QPoint globalFrom = widget->mapToGlobal(from);
    QMouseEvent press(QEvent::MouseButtonPress, from, globalFrom, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent move(QEvent::MouseMove, to, globalFrom + (to - from), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, globalFrom + (to - from), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

class tst_CommonMask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldComputeConnector_data();
    void shouldComputeConnector();
    void shouldDrawConnector();
    void shouldBuildTextBox();
    void shouldLayOverMaskedWidget();
    void shouldShowButtonsByStep_data();
    void shouldShowButtonsByStep();
    void shouldAdvanceOnNext();
    void shouldSignalBeforeHiding_data();
    void shouldSignalBeforeHiding();
    void shouldRestartAtFirstStepWhenShownAgain();
    void shouldMoveRootWindowByDrag();
    void shouldIgnoreDragWithoutMaskedWidget();
    void shouldDiscardStepsOnNewMaskWidget();
    void shouldHideContentsWithoutSteps();
    void shouldNotAddConnectionsOnRepeatedSetParam();
    void shouldCutTallTextBox();
};

void tst_CommonMask::initTestCase()
{
    DropPlatformNoise();
}

// In these rows the dot is a 7 by 7 square set against the outside of one picture edge and centred
// on it, so it starts 3 pixels before the edge's middle. The line starts at the dot's far side and
// ends at the middle of the box's top edge.
void tst_CommonMask::shouldComputeConnector_data()
{
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("dot");
    QTest::addColumn<QPolygon>("line");

    // Mask width 1000 throughout.
    QTest::newRow("A: picture in the top band") << QRect(100, 10, 50, 40) << QRect(300, 20, 200, 100)
                                                << QRect(122, 50, 7, 7)
                                                << QPolygon({{125, 57}, {125, 35}, {400, 35}, {400, 20}});
    // The picture ends at y = 150 and the box starts at 300, so the line turns halfway, at (150 +
    // 300) / 2 = 225, and runs across to the box's centre at x = 250.
    QTest::newRow("A: box below, overlapping") << QRect(100, 100, 200, 50) << QRect(150, 300, 200, 80)
                                               << QRect(197, 150, 7, 7)
                                               << QPolygon({{200, 157}, {200, 225}, {250, 225}, {250, 300}});
    // The bottom edge is 20 + 49 = 69, one pixel short of the last row, which has the same box.
    // There the dot sits on the picture's right side instead of below it, so the two rows pin the
    // limit between the cases. Halfway is (69 + 300) / 2 = 184, rounded down.
    QTest::newRow("A: bottom edge at 69") << QRect(100, 20, 100, 49) << QRect(500, 300, 200, 100)
                                          << QRect(147, 69, 7, 7)
                                          << QPolygon({{150, 76}, {150, 184}, {600, 184}, {600, 300}});
    // Picture and box overlap in height, and the box's centre at 400 is left of the picture's at
    // 500, so the line leaves on the right. It turns at 625, which is the box's right edge 500
    // plus a quarter of the 500 left to the mask's edge, and passes above the box at 112, three
    // quarters of its top 150.
    QTest::newRow("B1: box beside, centre left of the picture's")
        << QRect(400, 100, 200, 100) << QRect(300, 150, 200, 100) << QRect(600, 147, 7, 7)
        << QPolygon({{607, 150}, {625, 150}, {625, 112}, {400, 112}, {400, 150}});
    // The mirror image: the box's centre at 600 is right of the picture's, so the line leaves on
    // the left and turns at 337, three quarters of the box's left edge 450, rounded down.
    QTest::newRow("B2: box beside, centre right of the picture's")
        << QRect(400, 100, 200, 100) << QRect(450, 150, 300, 100) << QRect(393, 147, 7, 7)
        << QPolygon({{393, 150}, {337, 150}, {337, 112}, {600, 112}, {600, 150}});
    // The box starts at 700, clear of the picture's right edge at 600, so the line can leave from
    // the top. It runs at y = 90, three quarters of the box's top 120.
    QTest::newRow("B3: box beside, apart") << QRect(400, 100, 200, 100) << QRect(700, 120, 200, 100)
                                           << QRect(497, 93, 7, 7)
                                           << QPolygon({{500, 93}, {500, 90}, {800, 90}, {800, 120}});
    // The box lies below the picture and clear of it sideways, so one bend is enough: level at the
    // picture's middle, y = 150, to the box's centre, then straight down.
    QTest::newRow("C1: box below and to the left") << QRect(600, 100, 200, 100) << QRect(100, 300, 200, 100)
                                                   << QRect(593, 147, 7, 7)
                                                   << QPolygon({{593, 150}, {200, 150}, {200, 300}});
    QTest::newRow("C2: box below and to the right") << QRect(100, 100, 200, 100) << QRect(500, 300, 200, 100)
                                                    << QRect(300, 147, 7, 7)
                                                    << QPolygon({{307, 150}, {600, 150}, {600, 300}});
    QTest::newRow("C2: bottom edge at 70") << QRect(100, 20, 100, 50) << QRect(500, 300, 200, 100)
                                           << QRect(200, 42, 7, 7) << QPolygon({{207, 45}, {600, 45}, {600, 300}});
}

void tst_CommonMask::shouldComputeConnector()
{
    QFETCH(QRect, picture);
    QFETCH(QRect, box);
    QFETCH(QRect, dot);
    QFETCH(QPolygon, line);

    // The width has to be the one the expected points were worked out with, since the B1 row's
    // bend depends on it.
    const MaskConnector connector = MaskConnectorGeometry(picture, box, 1000);

    QCOMPARE(connector.dot, dot);
    QCOMPARE(connector.line, line);
    // The tick reaches 2 pixels to each side of the line's end. For a box at x = 300 that is 200
    // wide it runs from 398 to 402.
    const int cx = box.x() + box.width() / 2;
    QCOMPARE(connector.tick, QLine(cx - 2, box.y(), cx + 2, box.y()));
}

void tst_CommonMask::shouldDrawConnector()
{
    // Given a shown one-step guide
    Fixture f(1);
    // On a black background, light pixels can only come from what the mask paints itself.
    f.mask.setStyleSheet(QStringLiteral("background: black;"));
    f.mask.show();
    const MaskConnector connector
        = MaskConnectorGeometry(f.PictureLabel()->geometry(), f.Box()->geometry(), f.mask.width());

    // When it is rendered
    QImage image(f.mask.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    // Without the DrawChildren flag the picture and the text box are left out, so they can't cover
    // the connector or lighten the tested points.
    f.mask.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);

    // Then the dot's centre and the middle of the line's first leg are light, and a point off the line is not
    auto lightness = [&](const QPoint& p) { return qGray(image.pixel(p)); };
    QVERIFY2(lightness(connector.dot.center()) > 150, qPrintable(QString::number(lightness(connector.dot.center()))));
    const QPoint middle = (connector.line.at(0) + connector.line.at(1)) / 2;
    // A 1-pixel line at opacity 0.7 between two pixel columns lights both by about a third.
    QVERIFY2(lightness(middle) > 60, qPrintable(QString::number(lightness(middle))));
    // The point is 6 pixels off in both directions, so it misses the first leg whether that runs
    // level or upright.
    QCOMPARE(lightness(middle + QPoint(6, 6)), 0);
}

void tst_CommonMask::shouldBuildTextBox()
{
    CCommonMaskTextWidget box;
    // With this constraint the box keeps its layout's size hint, so its height follows the wrapped
    // text.
    QCOMPARE(box.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(box.ptr_title_->width(), 360);
    QVERIFY(box.ptr_title_->wordWrap());
    QCOMPARE(box.ptr_text_->width(), 360);
    QCOMPARE(box.ptr_next_->text(), QStringLiteral("Next"));
    QCOMPARE(box.ptr_ignore_->text(), QStringLiteral("Ignore"));
    QCOMPARE(box.ptr_got_it_->text(), QStringLiteral("Got it"));
    QSignalSpy next(&box, &CCommonMaskTextWidget::SignalNextClicked);
    QSignalSpy ignore(&box, &CCommonMaskTextWidget::SignalIgnoreClicked);
    QSignalSpy gotIt(&box, &CCommonMaskTextWidget::SignalGotItClicked);
    // click() also works on a button that isn't shown, so the box needs neither a mask nor show()
    // here.
    box.ptr_ignore_->click();
    QCOMPARE(next.count(), 0);
    QCOMPARE(ignore.count(), 1);
    QCOMPARE(gotIt.count(), 0);
}

void tst_CommonMask::shouldLayOverMaskedWidget()
{
    Fixture f;
    QVERIFY(f.mask.isWindow());
    QVERIFY(f.mask.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(f.mask.windowFlags() & Qt::WindowDoesNotAcceptFocus);

    f.mask.show();

    // The mask is a top-level window, so its geometry is in screen coordinates and the form's
    // corner has to be mapped before comparing.
    QCOMPARE(f.mask.geometry(), QRect(f.form->mapToGlobal(QPoint()), f.form->size()));
    // On the 700 by 500 form the box lands at (280, 200), in the mask's own coordinates like the
    // picture's place below.
    QCOMPARE(f.Box()->pos(), QPoint(int(700 * 0.4), int(500 * 0.4)));
    QCOMPARE(f.PictureLabel()->geometry(), QRect(20, 100, 40, 30));
    QCOMPARE(f.TitleLabel()->text(), QStringLiteral("Title 0"));
}

void tst_CommonMask::shouldShowButtonsByStep_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("nexts");
    QTest::addColumn<bool>("last");
    QTest::newRow("one step") << 1 << 0 << true;
    QTest::newRow("first of three") << 3 << 0 << false;
    QTest::newRow("second of three") << 3 << 1 << false;
    QTest::newRow("last of three") << 3 << 2 << true;
}

void tst_CommonMask::shouldShowButtonsByStep()
{
    QFETCH(int, steps);
    QFETCH(int, nexts);
    QFETCH(bool, last);
    Fixture f(steps);
    f.mask.show();
    // With three steps, one click still leaves Next and Ignore on show, while the second reaches
    // the last step, where Got it takes their place.
    for (int i = 0; i < nexts; ++i)
        QTest::mouseClick(f.Button("ptr_next_"), Qt::LeftButton);
    QCOMPARE(f.Button("ptr_next_")->isVisible(), !last);
    QCOMPARE(f.Button("ptr_ignore_")->isVisible(), !last);
    QCOMPARE(f.Button("ptr_got_it_")->isVisible(), last);
}

void tst_CommonMask::shouldAdvanceOnNext()
{
    Fixture f(2);
    f.mask.show();
    QTest::mouseClick(f.Button("ptr_next_"), Qt::LeftButton);
    QCOMPARE(f.TitleLabel()->text(), QStringLiteral("Title 1"));
    QCOMPARE(f.PictureLabel()->geometry(), QRect(50, 110, 40, 30));
    QVERIFY(f.mask.isVisible());
}

void tst_CommonMask::shouldSignalBeforeHiding_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("gotIt");
    QTest::newRow("Ignore") << QByteArray("ptr_ignore_") << false;
    QTest::newRow("Got it") << QByteArray("ptr_got_it_") << true;
}

void tst_CommonMask::shouldSignalBeforeHiding()
{
    QFETCH(QByteArray, button);
    QFETCH(bool, gotIt);
    // Got it shows only on the last step and Ignore only before it, so one step serves the first
    // button and three the second.
    Fixture f(gotIt ? 1 : 3);
    f.mask.show();
    bool shownAtSignal = false;
    // Called directly while the signal is being emitted, so it records whether the mask was still
    // visible at that moment and not after the click.
    auto record = [&] { shownAtSignal = f.mask.isVisible(); };
    connect(&f.mask, &CCommonMask::SingalIgnoreBtnClicked, this, record);
    connect(&f.mask, &CCommonMask::SignalGotItBtnClicked, this, record);
    QSignalSpy ignored(&f.mask, &CCommonMask::SingalIgnoreBtnClicked);
    QSignalSpy gotItSpy(&f.mask, &CCommonMask::SignalGotItBtnClicked);

    QTest::mouseClick(f.Button(button.constData()), Qt::LeftButton);

    QCOMPARE(ignored.count(), gotIt ? 0 : 1);
    QCOMPARE(gotItSpy.count(), gotIt ? 1 : 0);
    QVERIFY(shownAtSignal);
    QVERIFY(f.mask.isHidden());
}

void tst_CommonMask::shouldRestartAtFirstStepWhenShownAgain()
{
    Fixture f(3);
    f.mask.show();
    QTest::mouseClick(f.Button("ptr_next_"), Qt::LeftButton);
    QTest::mouseClick(f.Button("ptr_ignore_"), Qt::LeftButton);
    QVERIFY(f.mask.isHidden());

    f.mask.show();
    QCOMPARE(f.TitleLabel()->text(), QStringLiteral("Title 0"));
    // The title alone could be reset while the position is not. If the guide still stood at step
    // 1, this click would lead to "Title 2".
    QTest::mouseClick(f.Button("ptr_next_"), Qt::LeftButton);
    QCOMPARE(f.TitleLabel()->text(), QStringLiteral("Title 1"));
}

void tst_CommonMask::shouldMoveRootWindowByDrag()
{
    Fixture f;
    f.mask.show();
    const QPoint windowPos = f.window.pos();

    // Sent to the mask, the drag moves the window under it by (30, 15), and the mask has to end up
    // over the form again.
    Drag(&f.mask, QPoint(10, 10), QPoint(40, 25));

    QCOMPARE(f.window.pos(), windowPos + QPoint(30, 15));
    QCOMPARE(f.mask.pos(), f.form->mapToGlobal(QPoint()));
    // Moving the window otherwise brings the mask along too; resizing does not re-place it.
    f.window.move(5, 6);
    QCOMPARE(f.mask.pos(), f.form->mapToGlobal(QPoint()));
    const QSize size = f.mask.size();
    f.form->resize(100, 100);
    QCOMPARE(f.mask.size(), size);
}

void tst_CommonMask::shouldIgnoreDragWithoutMaskedWidget()
{
    // With no form given there is no window to move, so the mask itself must stay put.
    CCommonMask mask;
    mask.resize(200, 100);
    mask.show();
    const QPoint pos = mask.pos();
    Drag(&mask, QPoint(10, 10), QPoint(40, 25));
    QCOMPARE(mask.pos(), pos);
}

void tst_CommonMask::shouldDiscardStepsOnNewMaskWidget()
{
    Fixture f;
    // Giving the same form again still discards the steps.
    f.mask.SetMaskWidget(f.form);
    QVERIFY(f.PictureLabel()->isHidden());
    QVERIFY(f.Box()->isHidden());
    f.mask.show();
    QVERIFY(f.TitleLabel()->text().isEmpty());
    // Next does nothing now that the steps are gone.
    f.Button("ptr_next_")->click();
    QVERIFY(f.TitleLabel()->text().isEmpty());
}

void tst_CommonMask::shouldHideContentsWithoutSteps()
{
    Fixture f(0);
    f.mask.show();
    QVERIFY(f.PictureLabel()->isHidden());
    QVERIFY(f.Box()->isHidden());
    // On a mask that is already shown, new steps bring the contents up at once, and an empty list
    // hides them again.
    f.mask.SetParam(Steps(1));
    QVERIFY(f.PictureLabel()->isVisible());
    f.mask.SetParam({});
    QVERIFY(f.Box()->isHidden());
}

void tst_CommonMask::shouldNotAddConnectionsOnRepeatedSetParam()
{
    Fixture f(3);
    // With the fixture's own call this makes three. If each one connected the buttons again, a
    // single click on Next would advance more than one step and Ignore would signal more than
    // once.
    f.mask.SetParam(Steps(3));
    f.mask.SetParam(Steps(3));
    f.mask.show();
    QSignalSpy ignored(&f.mask, &CCommonMask::SingalIgnoreBtnClicked);
    QTest::mouseClick(f.Button("ptr_next_"), Qt::LeftButton);
    QCOMPARE(f.TitleLabel()->text(), QStringLiteral("Title 1"));
    f.mask.show();
    QTest::mouseClick(f.Button("ptr_ignore_"), Qt::LeftButton);
    QCOMPARE(ignored.count(), 1);
}

void tst_CommonMask::shouldCutTallTextBox()
{
    Fixture f(1);
    // Shrunk before show(), since a shown mask doesn't take over a later resize of the form. The
    // box then starts at 0.4 * 100 = 40, which leaves 60 pixels below it.
    f.form->resize(700, 100);
    MaskElement step = Steps(1).first();
    // 800 characters in a label 360 pixels wide wrap to far more than 60 pixels.
    step.text = QStringLiteral("A long explanation. ").repeated(40);
    f.mask.SetParam({step});
    f.mask.show();
    QVERIFY(f.Box()->sizeHint().height() > 60);
    // The box's own layout has settled to its size hint before the mask is painted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // grab() paints the mask right away, so the height checked next is the one after painting.
    f.mask.grab();

    QCOMPARE(f.Box()->height(), 60);
}

QTEST_MAIN(tst_CommonMask)
#include "tst_CommonMask.moc"
