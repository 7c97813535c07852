/*
 * Checks a tile that shows a volume's icon, name, description and a strip for the used share. The
 * tests reach the tile's parts by object name, so those names belong to what is being fixed here.
 * One test pins the sizes, margins and order of the empty form, and one fills in a VolumeInfo and
 * reads the texts back. The last renders the strip for several amounts and compares the number of
 * coloured columns with the width worked out from the percentage.
 */
#include "controls/VolumeProgressWidget.h"

#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "controls/SelfDrawProgress.h"
#include "controls/SvgWidget.h"

#include "PlatformNoise.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtSvg/QSvgRenderer>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

const QColor kFill(33, 150, 243);
const QColor kBorder(206, 206, 206);
constexpr int kMiBPerTiB = 1024 * 1024;

// Allows each channel to be off by 2, so a red of 31 to 35 matches 33. Alpha is ignored.
bool Near(QRgb actual, const QColor& expected)
{
    return qAbs(qRed(actual) - expected.red()) <= 2 && qAbs(qGreen(actual) - expected.green()) <= 2
        && qAbs(qBlue(actual) - expected.blue()) <= 2;
}

// Columns of the strip's middle row in the filled colour.
int FilledColumns(QWidget* strip)
{
    // Renders the strip off screen. The columns are image pixels and are later compared with the
    // widget's width, so the two agree at a device pixel ratio of 1.
    const QImage image = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int filled = 0;
    for (int x = 0; x < image.width(); ++x)
        filled += Near(image.pixel(x, image.height() / 2), kFill) ? 1 : 0;
    return filled;
}

// A 38 x 38 green SVG in the directory.
QString WriteIcon(const QTemporaryDir& dir)
{
    // The file is closed when this function returns, so the icon can be read at once. If it cannot
    // be opened the path is returned all the same, and the callers' renderer check then fails.
    const QString path = dir.filePath(QStringLiteral("disk.svg"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='38' height='38'>"
                   "<rect width='38' height='38' fill='#0f0'/></svg>");
    return path;
}

// Takes the base class so that horizontal and vertical layouts both fit. A failed check returns
// from this helper only; the calling test goes on.
void CheckBox(QLayout* layout, int spacing, const QMargins& margins)
{
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), spacing);
    QCOMPARE(layout->contentsMargins(), margins);
}

} // namespace

class tst_VolumeProgressWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildTheForm();
    void shouldShowIconAndTexts();
    void shouldFillStripByUsage_data();
    void shouldFillStripByUsage();
};

void tst_VolumeProgressWidget::initTestCase()
{
    DropPlatformNoise();
}

void tst_VolumeProgressWidget::shouldBuildTheForm()
{
    CVolumeProgressWidget tile;
    QCOMPARE(tile.objectName(), QStringLiteral("CVolumeProgressUI"));
    QCOMPARE(tile.size(), QSize(321, 84));
    QCOMPARE(tile.windowTitle(), QStringLiteral("Form"));
    CheckBox(tile.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout")), 0, QMargins(0, 0, 0, 0));

    auto* frame = tile.findChild<CFrame*>(QStringLiteral("ptr_content_frame_"));
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    auto* frameLayout = frame->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    CheckBox(frameLayout, 8, QMargins(12, 0, 12, 0));

    auto* icon = tile.findChild<CSvgWidget*>(QStringLiteral("ptr_title_image_widget_"));
    QVERIFY(icon);
    // Equal minimum and maximum sizes pin the icon at 38 x 38 however the tile is resized.
    QCOMPARE(icon->minimumSize(), QSize(38, 38));
    QCOMPARE(icon->maximumSize(), QSize(38, 38));
    auto* content = tile.findChild<QWidget*>(QStringLiteral("ptr_content_widget_"));
    QCOMPARE(frameLayout->indexOf(icon), 0);
    QCOMPARE(frameLayout->indexOf(content), 1);

    auto* contentLayout = content->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_2"));
    CheckBox(contentLayout, 4, QMargins(0, 12, 12, 12));
    // Listed from top to bottom, since the position in this table is also the expected layout
    // index. The heights add up to 50; with two gaps of 4 and margins of 12 above and below that
    // makes 82, which fits the form's 84.
    const struct
    {
        const char* name;
        int height;
    } rows[] = {{"ptr_title_name_label_", 20}, {"ptr_progress_bar_", 12}, {"ptr_volume_descriptor_label_", 18}};
    for (int i = 0; i < 3; ++i) {
        QWidget* row = content->findChild<QWidget*>(QLatin1String(rows[i].name));
        QVERIFY2(row, rows[i].name);
        QCOMPARE(contentLayout->indexOf(row), i);
        QCOMPARE(row->minimumHeight(), rows[i].height);
        QCOMPARE(row->maximumHeight(), rows[i].height);
    }
    QVERIFY(qobject_cast<CSelfDrawProgress*>(content->findChild<QWidget*>(QStringLiteral("ptr_progress_bar_"))));
    QCOMPARE(tile.findChild<CLabel*>(QStringLiteral("ptr_title_name_label_"))->text(), QString());
}

void tst_VolumeProgressWidget::shouldShowIconAndTexts()
{
    // Deletes its directory when it goes out of scope, so it is declared before the tile that
    // loads the icon from it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString svg = WriteIcon(dir);

    CVolumeProgressWidget tile;
    CVolumeProgressWidget::VolumeInfo info;
    info.strTitleImage = svg;
    info.strTitleName = QStringLiteral("Disk 1");
    info.strVolumeDescriptor = QStringLiteral("30 GB of 120 GB");
    info.nTotal = 120;
    info.nUsed = 30;
    tile.SetVolumeInfo(info);

    QVERIFY(tile.findChild<CSvgWidget*>(QStringLiteral("ptr_title_image_widget_"))->renderer()->isValid());
    QCOMPARE(tile.findChild<CLabel*>(QStringLiteral("ptr_title_name_label_"))->GetText(), QStringLiteral("Disk 1"));
    QCOMPARE(tile.findChild<CLabel*>(QStringLiteral("ptr_volume_descriptor_label_"))->GetText(),
             QStringLiteral("30 GB of 120 GB"));
}

void tst_VolumeProgressWidget::shouldFillStripByUsage_data()
{
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");

    QTest::newRow("a quarter") << 30 << 120 << 25;
    // 2 * 100 / 3 is 66.67, and the fraction is dropped, not rounded.
    QTest::newRow("truncated") << 2 << 3 << 66;
    QTest::newRow("nothing used") << 0 << 500 << 0;
    // 40 TiB are 41,943,040 MiB. Times 100 that is about 4.19 billion, above the int limit of
    // about 2.15 billion, so the percentage needs wider arithmetic.
    QTest::newRow("30 of 40 TiB in MiB, past the int range times 100") << 30 * kMiBPerTiB << 40 * kMiBPerTiB << 75;
    QTest::newRow("all of the largest total") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
                                               << 100;
    QTest::newRow("more used than the total, clipped") << 180 << 120 << 150;
    // The true percentage, about 214.7 billion, does not fit an int, so the expected value is the
    // int maximum and the strip is full.
    QTest::newRow("huge ratio") << std::numeric_limits<int>::max() << 1 << std::numeric_limits<int>::max();
    // A total of zero or less must give an empty strip, without a division by zero or a negative
    // share.
    QTest::newRow("zero total") << 30 << 0 << 0;
    QTest::newRow("negative total") << 30 << -120 << 0;
}

void tst_VolumeProgressWidget::shouldFillStripByUsage()
{
    QFETCH(int, used);
    QFETCH(int, total);
    QFETCH(int, percent);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CVolumeProgressWidget tile;
    tile.show();
    // The strip gets its final width from the layout of the shown window, and the expected columns
    // depend on that width.
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QWidget* strip = tile.findChild<QWidget*>(QStringLiteral("ptr_progress_bar_"));

    CVolumeProgressWidget::VolumeInfo info;
    info.strTitleImage = WriteIcon(dir);
    info.strTitleName = QStringLiteral("Disk");
    info.nTotal = total;
    info.nUsed = used;
    tile.SetVolumeInfo(info);

    // The icon and texts are set whatever the amounts.
    QVERIFY(tile.findChild<CSvgWidget*>(QStringLiteral("ptr_title_image_widget_"))->renderer()->isValid());
    QCOMPARE(tile.findChild<CLabel*>(QStringLiteral("ptr_title_name_label_"))->GetText(), QStringLiteral("Disk"));
    const int width = strip->width();
    // Above 100 pixels each percent is worth at least one column, so an error of one percent shows
    // in the count.
    QVERIFY(width > 100);
    // For a strip of 200 pixels, 66 percent gives 132 columns, and 150 percent gives 300, limited
    // to 200. The product is taken in 64 bits because the largest percentage times the width would
    // overflow an int.
    QCOMPARE(FilledColumns(strip), int(qBound<qint64>(0, qint64(percent) * width / 100, width)));
}

QTEST_MAIN(tst_VolumeProgressWidget)
#include "tst_VolumeProgressWidget.moc"
