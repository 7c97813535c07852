/*
 * Checks where CWidgetItem puts a widget when setGeometry() hands it a rectangle. With
 * AlignHCenter and a parent, the widget is centred on the parent's width rather than on the
 * rectangle; otherwise the result must equal that of a plain QWidgetItem, and a hidden widget must
 * not move. The data functions supply the alignments and special cases, and each test builds fresh
 * widgets, places them through the item and compares geometries. The parents are never shown,
 * since the geometry can be read without that.
 */
#include "Widgets/WidgetItem.h"

#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// A widget that wants 40 x 20, and optionally a height equal to its width.
class HintedWidget : public QWidget
{
public:
    explicit HintedWidget(QWidget* parent, bool heightForWidth = false)
        : QWidget(parent)
        , m_bHeightForWidth(heightForWidth)
    {
    }
    QSize sizeHint() const override { return QSize(40, 20); }
    bool hasHeightForWidth() const override { return m_bHeightForWidth; }
    int heightForWidth(int width) const override { return m_bHeightForWidth ? width : -1; }

private:
    bool m_bHeightForWidth;
};

constexpr int kParentWidth = 200; // its rect().center().x() is 99

} // namespace

class tst_WidgetItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldCentreOnParentsCentre_data();
    void shouldCentreOnParentsCentre();
    void shouldPlaceAsPlainItemOtherwise_data();
    void shouldPlaceAsPlainItemOtherwise();
    void shouldLeaveHiddenWidgetAlone();
};

// x is 99 minus half the widget's width, but not less than the rectangle's left edge: 99 - 20 = 79
// for a width of 40, or 120 when the rectangle starts there. Without a vertical flag the widget
// fills the height. With one it takes its preferred height, so y is (50 - 20) / 2 = 15 for the
// centre and 10 + 50 - 20 = 40 for the bottom.
void tst_WidgetItem::shouldCentreOnParentsCentre_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QRect>("expected");

    const int centre = Qt::AlignHCenter;
    QTest::newRow("full height without vertical flag") << centre << QRect(0, 0, 200, 50) << QString() << QRect(79, 0, 40, 50);
    QTest::newRow("vertical centre") << (centre | Qt::AlignVCenter) << QRect(0, 0, 200, 50) << QString() << QRect(79, 15, 40, 20);
    QTest::newRow("top") << (centre | Qt::AlignTop) << QRect(0, 10, 200, 50) << QString() << QRect(79, 10, 40, 20);
    QTest::newRow("bottom") << (centre | Qt::AlignBottom) << QRect(0, 10, 200, 50) << QString() << QRect(79, 40, 40, 20);
    QTest::newRow("odd spare height truncates") << (centre | Qt::AlignVCenter) << QRect(0, 0, 200, 51) << QString() << QRect(79, 15, 40, 20);
    // Centring in the rectangle itself would give 60 + (100 - 40) / 2 = 90.
    QTest::newRow("centre on the parent, not on the rectangle") << centre << QRect(60, 0, 100, 50) << QString() << QRect(79, 0, 40, 50);
    QTest::newRow("rectangle right of the centre") << centre << QRect(120, 0, 60, 50) << QString() << QRect(120, 0, 40, 50);
    // The width is cut to 30, so x is 99 - 15 = 84, although the rectangle ends at 29.
    QTest::newRow("narrow rectangle, may pass its right edge") << centre << QRect(0, 0, 30, 50) << QString() << QRect(84, 0, 30, 50);
    // QWidgetItem::sizeHint() reports 0 in a direction whose policy is Ignored, so the 40 x 20 has
    // to come from the widget.
    QTest::newRow("ignored policy uses the widget's own hint") << (centre | Qt::AlignVCenter) << QRect(0, 0, 200, 50)
                                                               << QStringLiteral("ignored") << QRect(79, 15, 40, 20);
    QTest::newRow("bounded by the maximum size") << (centre | Qt::AlignVCenter) << QRect(0, 0, 200, 50)
                                                 << QStringLiteral("max 30x10") << QRect(84, 20, 30, 10);
    // The height follows the final width: 40 wide gives 40 high, and y is (50 - 40) / 2 = 5.
    QTest::newRow("height for width") << (centre | Qt::AlignVCenter) << QRect(0, 0, 200, 50)
                                      << QStringLiteral("height for width") << QRect(79, 5, 40, 40);
}

void tst_WidgetItem::shouldCentreOnParentsCentre()
{
    QFETCH(int, alignment);
    QFETCH(QRect, rect);
    QFETCH(QString, variant);
    QFETCH(QRect, expected);

    QWidget parent;
    parent.resize(kParentWidth, 100);
    auto* widget = new HintedWidget(&parent, variant == QLatin1String("height for width"));
    if (variant == QLatin1String("ignored"))
        widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (variant == QLatin1String("max 30x10"))
        widget->setMaximumSize(30, 10);

    CWidgetItem item(widget, Qt::Alignment(alignment));
    item.setGeometry(rect);

    QCOMPARE(widget->geometry(), expected);
    // The constructor's alignment is kept apart from the base item's own, which stays empty until
    // setAlignment() is called.
    QCOMPARE(item.alignment(), Qt::Alignment());
}

void tst_WidgetItem::shouldPlaceAsPlainItemOtherwise_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("hasParent");

    QTest::newRow("no alignment") << 0 << true;
    QTest::newRow("left and vertical centre") << int(Qt::AlignLeft | Qt::AlignVCenter) << true;
    QTest::newRow("whole centre without a parent") << int(Qt::AlignCenter) << false;
}

void tst_WidgetItem::shouldPlaceAsPlainItemOtherwise()
{
    QFETCH(int, alignment);
    QFETCH(bool, hasParent);

    // Given the same widget under CWidgetItem and under QWidgetItem with the same item alignment
    QWidget parent;
    parent.resize(kParentWidth, 100);
    // Declared after the parent so that they are destroyed first and leave its child list; in the
    // other order the parent would delete them and the pointers would delete them again.
    std::unique_ptr<HintedWidget> ourWidget(new HintedWidget(hasParent ? &parent : nullptr));
    std::unique_ptr<HintedWidget> plainWidget(new HintedWidget(hasParent ? &parent : nullptr));
    ourWidget->setGeometry(1, 2, 3, 4);
    plainWidget->setGeometry(1, 2, 3, 4);
    CWidgetItem ourItem(ourWidget.get(), Qt::Alignment(alignment));
    QWidgetItem plainItem(plainWidget.get());
    ourItem.setAlignment(Qt::Alignment(alignment));
    plainItem.setAlignment(Qt::Alignment(alignment));

    // Lies right of the parent's centre and is larger than the hint, so the rows differ: no
    // alignment fills it, while left with vertical centre gives 40 x 20 at (120, 25).
    const QRect rect(120, 10, 60, 50);
    ourItem.setGeometry(rect);
    plainItem.setGeometry(rect);

    QCOMPARE(ourWidget->geometry(), plainWidget->geometry());
}

void tst_WidgetItem::shouldLeaveHiddenWidgetAlone()
{
    QWidget parent;
    auto* widget = new HintedWidget(&parent);
    widget->setGeometry(1, 2, 3, 4);
    // Qt counts a child of an unshown parent as hidden only after an explicit hide(), which is why
    // the other tests can place theirs without showing them.
    widget->hide();

    CWidgetItem item(widget, Qt::AlignHCenter);
    item.setGeometry(QRect(0, 0, 200, 50));

    QCOMPARE(widget->geometry(), QRect(1, 2, 3, 4));
}

QTEST_MAIN(tst_WidgetItem)
#include "tst_WidgetItem.moc"
