/*
 * Tests how a CSpinBox lays out its two step buttons and how mouse clicks and arrow keys change
 * its value. A probe subclass asks the widget's own style for the button rectangles, so the click
 * test aims at the place where the style really puts a button. Each click row builds a fresh
 * window, sets range, step and start value, and waits for exposure before it sends input.
 */
#include "controls/SpinBox.h"

#include <QtTest/QtTest>
#include <QtWidgets/QStyleOptionSpinBox>

using namespace TalvoGUIToolkit;

namespace {

// The up and down buttons as the spin box's style lays them out.
class SpinBoxProbe : public CSpinBox
{
public:
    using CSpinBox::CSpinBox;

    QRect SubControl(QStyle::SubControl control) const
    {
        QStyleOptionSpinBox option;
        // This call is protected in Qt's spin boxes, hence the subclass. It copies the widget's
        // present size and state, so a rectangle goes stale after a resize.
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, control, this);
    }
};

} // namespace

class tst_SpinBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepButtonSize();
    void shouldStepByButtons_data();
    void shouldStepByButtons();
};

void tst_SpinBox::shouldKeepButtonSize()
{
    QWidget window;
    auto* spinBox = new SpinBoxProbe(&window);
    spinBox->resize(120, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(spinBox->SubControl(QStyle::SC_SpinBoxUp).size(), QSize(18, 12));
    QCOMPARE(spinBox->SubControl(QStyle::SC_SpinBoxDown).size(), QSize(18, 12));
}

void tst_SpinBox::shouldStepByButtons_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");

    // Range 0 to 20.
    QTest::newRow("up by one") << 5 << 1 << true << 6;
    QTest::newRow("down by one") << 5 << 1 << false << 4;
    QTest::newRow("up by five") << 5 << 5 << true << 10;
    // 18 + 5 would be 23, so the step is cut short at 20, not refused.
    QTest::newRow("up stops at the maximum") << 18 << 5 << true << 20;
    QTest::newRow("down stays at the minimum") << 0 << 1 << false << 0;
}

void tst_SpinBox::shouldStepByButtons()
{
    QFETCH(int, start);
    QFETCH(int, step);
    QFETCH(bool, up);
    QFETCH(int, expected);
    QWidget window;
    auto* spinBox = new SpinBoxProbe(&window);
    spinBox->setGeometry(10, 10, 120, 30);
    spinBox->setRange(0, 20);
    spinBox->setSingleStep(step);
    spinBox->setValue(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A click on the button
    const QRect button = spinBox->SubControl(up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
    QTest::mouseClick(spinBox, Qt::LeftButton, Qt::NoModifier, button.center());
    QCOMPARE(spinBox->value(), expected);

    // and the arrow key step alike
    spinBox->setValue(start);
    // The value was put back to start, so the key's step is not added to the click's.
    QTest::keyClick(spinBox, up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(spinBox->value(), expected);
}

QTEST_MAIN(tst_SpinBox)
#include "tst_SpinBox.moc"
