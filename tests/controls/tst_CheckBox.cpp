/*
 * Checks the size of the check box indicator, the order in which clicks change the state, and that
 * the radio button adds no styling. CreateBox() builds either check box class behind the base
 * type, so one data-driven test can measure both. The click test sends real mouse events and
 * compares the states it reads back with those signalled.
 */
#include "controls/CheckBox.h"
#include "controls/CustomSwitchOrderCheckBox.h"
#include "controls/RadioButton.h"

#include <QtTest/QtTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kIndicatorSize = 24;

// Picks the class by name, and a name other than "CCustomSwitchOrderCheckBox" yields a plain
// CCheckBox. The box gets no parent, so the returned pointer is its only owner.
std::unique_ptr<CCheckBox> CreateBox(const QString& className, bool withText)
{
    const QString text = QStringLiteral("Record audio");
    if (className == QLatin1String("CCustomSwitchOrderCheckBox")) {
        return withText ? std::make_unique<CCustomSwitchOrderCheckBox>(text, nullptr)
                        : std::make_unique<CCustomSwitchOrderCheckBox>();
    }
    return withText ? std::make_unique<CCheckBox>(text, nullptr) : std::make_unique<CCheckBox>();
}

} // namespace

// Data columns travel through QVariant, so addColumn() and QFETCH() need this type declared as a
// metatype.
Q_DECLARE_METATYPE(Qt::CheckState)

class tst_CheckBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldHave24PixelIndicator_data();
    void shouldHave24PixelIndicator();
    void shouldCycleInCustomOrderOnClick_data();
    void shouldCycleInCustomOrderOnClick();
    void shouldBuildPlainRadioButton();
};

void tst_CheckBox::shouldHave24PixelIndicator_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("withText");

    QTest::newRow("CCheckBox") << QStringLiteral("CCheckBox") << false;
    QTest::newRow("CCheckBox with text") << QStringLiteral("CCheckBox") << true;
    QTest::newRow("CCustomSwitchOrderCheckBox") << QStringLiteral("CCustomSwitchOrderCheckBox") << false;
    QTest::newRow("CCustomSwitchOrderCheckBox with text") << QStringLiteral("CCustomSwitchOrderCheckBox") << true;
}

void tst_CheckBox::shouldHave24PixelIndicator()
{
    QFETCH(QString, className);
    QFETCH(bool, withText);

    const std::unique_ptr<CCheckBox> box = CreateBox(className, withText);

    QCOMPARE(box->styleSheet(), QStringLiteral("QCheckBox::indicator{width: 24px; height: 24px}"));
    QCOMPARE(box->text(), withText ? QStringLiteral("Record audio") : QString());
    // Style sheet rules take effect when the widget is polished, which normally happens on show.
    // This box stays hidden, so it is polished by hand before the style is asked for the
    // indicator.
    box->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(box.get());
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box.get());
    QCOMPARE(indicator.size(), QSize(kIndicatorSize, kIndicatorSize));
}

void tst_CheckBox::shouldCycleInCustomOrderOnClick_data()
{
    QTest::addColumn<bool>("tristate");
    QTest::addColumn<Qt::CheckState>("start");
    QTest::addColumn<QList<int>>("states");

    // The expected cycle is unchecked, checked, partially checked. QCheckBox itself would go from
    // unchecked to partially checked first. Each tri-state row runs one full round and ends at its
    // start state.
    QTest::newRow("tri-state from unchecked")
        << true << Qt::Unchecked << QList<int>{Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked};
    QTest::newRow("tri-state from partially checked")
        << true << Qt::PartiallyChecked << QList<int>{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    QTest::newRow("two-state") << false << Qt::Unchecked << QList<int>{Qt::Checked, Qt::Unchecked, Qt::Checked};
}

void tst_CheckBox::shouldCycleInCustomOrderOnClick()
{
    QFETCH(bool, tristate);
    QFETCH(Qt::CheckState, start);
    QFETCH(QList<int>, states);

    CCustomSwitchOrderCheckBox box(QStringLiteral("Record audio"), nullptr);
    box.setTristate(tristate);
    box.setCheckState(start);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The spy is attached after setCheckState(), so the change to the start state is not counted.
    QSignalSpy spy(&box, &QCheckBox::stateChanged);

    // When the box is clicked as often as there are states
    QList<int> seen;
    for (int i = 0; i < states.size(); ++i) {
        // The click lands 12 pixels from the left at half height, inside the indicator of a
        // left-to-right box.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(kIndicatorSize / 2, box.height() / 2));
        seen.append(box.checkState());
    }

    // Then it went through them in the custom order, signalling each
    QCOMPARE(seen, states);
    QCOMPARE(spy.count(), states.size());
    QCOMPARE(spy.last().at(0).toInt(), states.last());
}

void tst_CheckBox::shouldBuildPlainRadioButton()
{
    // The parent is declared first, so the radio button is destroyed before it and detaches
    // itself; in the other order the parent would delete a stack object.
    QWidget parent;
    CRadioButton radio(QStringLiteral("Continuous"), &parent);

    QCOMPARE(radio.text(), QStringLiteral("Continuous"));
    QCOMPARE(radio.parentWidget(), &parent);
    QVERIFY(radio.styleSheet().isEmpty());
}

QTEST_MAIN(tst_CheckBox)
#include "tst_CheckBox.moc"
