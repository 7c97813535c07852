/*
 * Checks a label that shows an alarm name and paints a count badge at its right edge. The text
 * tests read back the label text, where trailing spaces reserve room for the badge, and the
 * tooltip, which holds the bare name. The drawing test renders the label into an image and probes
 * single pixels, using CountBounds to find where the count was painted. Each test builds its own
 * label, so no state passes between rows.
 */
#include "Label/AlarmNameWithCountLabel.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// The badge sits at the right edge, so pixel positions are counted back from this width.
constexpr int kWidth = 120;
const QColor kCountColor(QStringLiteral("#FA3239"));

// The count's colour, or the count's colour blended into the white badge by antialiasing.
bool IsCountColor(QRgb pixel)
{
    // The full colour has red 250 and green 50, a difference of 200, while white, black and grey
    // have 0. Blended into white, a pixel passes once the count colour makes up more than 30
    // percent.
    return qRed(pixel) - qGreen(pixel) > 60;
}

// The glyphs' pixels are hard to pin; their bounds are not.
QRect CountBounds(const QImage& image)
{
    // Starts as a null rectangle. Uniting it with the first matching pixel gives just that pixel,
    // and with no match it stays null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsCountColor(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class tst_AlarmNameWithCountLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldLeaveRoomForBadge_data();
    void shouldLeaveRoomForBadge();
    void shouldDrawBadgeForCount_data();
    void shouldDrawBadgeForCount();
    void shouldKeepCountWhenNameChanges();
};

void tst_AlarmNameWithCountLabel::shouldLeaveRoomForBadge_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("spaces");

    // Below two there is no badge and so no spaces.
    QTest::newRow("negative") << -3 << QString();
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("one") << 1 << QString();
    // One digit reserves three spaces, and anything from 10 up reserves four. 150 needs no more,
    // as it is drawn as dots.
    QTest::newRow("two") << 2 << QStringLiteral("   ");
    QTest::newRow("nine") << 9 << QStringLiteral("   ");
    QTest::newRow("ten") << 10 << QStringLiteral("    ");
    QTest::newRow("ninety-nine") << 99 << QStringLiteral("    ");
    QTest::newRow("hundred fifty") << 150 << QStringLiteral("    ");
}

void tst_AlarmNameWithCountLabel::shouldLeaveRoomForBadge()
{
    QFETCH(int, count);
    QFETCH(QString, spaces);

    CAlarmNameWithCountLabel label(nullptr);
    label.SetText(QStringLiteral("Motion"));
    label.SetCountNum(count);

    QCOMPARE(label.text(), QStringLiteral("Motion") + spaces);
    QCOMPARE(label.toolTip(), QStringLiteral("Motion"));
}

void tst_AlarmNameWithCountLabel::shouldDrawBadgeForCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("badgeWidth"); // 0: no badge
    QTest::addColumn<bool>("dots");

    QTest::newRow("one: none") << 1 << 0 << false;
    QTest::newRow("five: small") << 5 << 12 << false;
    QTest::newRow("forty-two: large") << 42 << 16 << false;
    QTest::newRow("hundred fifty: dots") << 150 << 16 << true;
}

void tst_AlarmNameWithCountLabel::shouldDrawBadgeForCount()
{
    QFETCH(int, count);
    QFETCH(int, badgeWidth);
    QFETCH(bool, dots);

    CAlarmNameWithCountLabel label(nullptr);
    label.resize(kWidth, 30);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    // On black, a pixel outside the badge is exactly 0,0,0 and can be mistaken neither for the
    // badge nor for the count.
    palette.setColor(QPalette::Window, Qt::black);
    label.setPalette(palette);
    label.SetCountNum(count);

    // grab renders the label without showing it. The coordinates below assume one image pixel per
    // label unit, that is a device pixel ratio of 1.
    const QImage shot = label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    const int middle = 7;
    if (badgeWidth == 0) {
        QCOMPARE(shot.pixel(kWidth - 2, middle), qRgb(0, 0, 0));
        QCOMPARE(CountBounds(shot), QRect());
        return;
    }
    // The badge spans the last badgeWidth columns and rows 1 to 12, with round ends; row 11 lies
    // below the count.
    const int belowCount = 11;
    QCOMPARE(shot.pixel(kWidth - 8, belowCount), white);
    // Column 108 lies inside the large badge, which starts at 104. It is the first column of the
    // small one, whose round end leaves it black in this row.
    QCOMPARE(shot.pixel(kWidth - 12, belowCount), badgeWidth == 16 ? white : qRgb(0, 0, 0));
    // The column just left of the badge and the rows just above and below it must stay background,
    // which pins its size.
    QCOMPARE(shot.pixel(kWidth - badgeWidth - 1, middle), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(kWidth - badgeWidth / 2, 0), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(kWidth - badgeWidth / 2, 13), qRgb(0, 0, 0));

    const QRect counted = CountBounds(shot);
    // Checked first, so that a missing count is reported apart from a misplaced one.
    QVERIFY(!counted.isNull());
    QVERIFY2(QRect(kWidth - badgeWidth, 1, badgeWidth, 12).contains(counted),
             qPrintable(QStringLiteral("count drawn at %1,%2 %3x%4").arg(counted.x()).arg(counted.y())
                            .arg(counted.width()).arg(counted.height())));
    if (dots) {
        for (const int x : {kWidth - 9, kWidth - 6, kWidth - 3})
            QCOMPARE(shot.pixel(x, middle), kCountColor.rgb());
        // The dots sit in columns 111, 114 and 117 of row 7. Both corners are inclusive, so the
        // bounds are 7 wide and 1 high, and any further count pixel would widen them.
        QCOMPARE(counted, QRect(QPoint(kWidth - 9, middle), QPoint(kWidth - 3, middle)));
    } else {
        // Digits are taller than one row.
        QVERIFY(counted.height() > 3);
    }
}

void tst_AlarmNameWithCountLabel::shouldKeepCountWhenNameChanges()
{
    CAlarmNameWithCountLabel label(nullptr);
    label.SetCountNum(42);
    // The spaces are added even while the name is still empty.
    QCOMPARE(label.text(), QStringLiteral("    "));

    label.SetText(QStringLiteral("Line crossing"));
    // Setting a name must add the spaces for the count set earlier.
    QCOMPARE(label.text(), QStringLiteral("Line crossing    "));
    QCOMPARE(label.toolTip(), QStringLiteral("Line crossing"));

    label.SetCountNum(3);
    // The text is rebuilt from the bare name: going from 42 to 3 leaves three spaces, not the old
    // four plus three.
    QCOMPARE(label.text(), QStringLiteral("Line crossing   "));
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(tst_AlarmNameWithCountLabel)
#include "tst_AlarmNameWithCountLabel.moc"
