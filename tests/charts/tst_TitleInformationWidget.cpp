/*
 * Checks a legend strip whose entries each show a colour swatch followed by a name. One test
 * builds a single entry and compares its widgets and its painted pixels; the strip tests pass
 * titles to LayoutElements() and read the result back from the grid layout. Titles() makes the
 * input and LegendDump() turns the strip into strings, so one comparison covers order, names and
 * colours. The rule for the strip is that the first LayoutElements() call decides the legend and a
 * later call leaves it as it is.
 */
#include "charts/TitleInformationWidget.h"

#include "PlatformNoise.h"
#include "charts/InfomationFrame.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

using namespace TalvoGUIToolkit;

namespace {

// The entries of a strip in layout order: "name=swatch sheet" each.
QStringList LegendDump(const CTitleInformationWidget& strip)
{
    QStringList entries;
    auto* grid = qobject_cast<QGridLayout*>(strip.layout());
    // A strip without a grid layout dumps as an empty list, just like a grid without entries, so
    // callers check layout() separately to tell the two apart.
    if (!grid)
        return entries;
    for (int i = 0; i < grid->count(); ++i) {
        // findChildren() follows the child order of the entry, so the swatch is expected at 0 and
        // the name at 1.
        const QList<QLabel*> labels = grid->itemAt(i)->widget()->findChildren<QLabel*>();
        if (labels.size() != 2) {
            entries.append(QStringLiteral("?"));
            continue;
        }
        entries.append(labels.at(1)->text() + QLatin1Char('=') + labels.at(0)->styleSheet());
    }
    return entries;
}

QList<TitleBar> Titles(const QStringList& names)
{
    QList<TitleBar> titles;
    // The index goes into the lowest colour byte: title 1 gets 0xFF000001, so its swatch must read
    // rgb(0, 0, 1) and mixed-up colours show in the dump.
    for (int i = 0; i < names.size(); ++i)
        titles.append(TitleBar{names.at(i), 0xFF000000u + unsigned(i)});
    return titles;
}

} // namespace

class tst_TitleInformationWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void entryShouldShowAnOpaqueSwatchThenTheName_data();
    void entryShouldShowAnOpaqueSwatchThenTheName();
    void stripShouldKeepItsFirstLegend_data();
    void stripShouldKeepItsFirstLegend();
    void stripShouldRunEntriesAlongRowZeroSixPixelsApart();
};

void tst_TitleInformationWidget::initTestCase()
{
    DropPlatformNoise();
}

void tst_TitleInformationWidget::entryShouldShowAnOpaqueSwatchThenTheName_data()
{
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("painted");
    // The top byte is alpha and must not reach the sheet: 0x00FF0000 gives full red although its
    // alpha is 0, and 0x123456 splits into 18, 52 and 86.
    QTest::newRow("red, alpha 0") << 0x00FF0000u << "background-color: rgb(255, 0, 0);" << QColor(255, 0, 0);
    QTest::newRow("opaque mix") << 0xFF123456u << "background-color: rgb(18, 52, 86);" << QColor(18, 52, 86);
    QTest::newRow("half alpha white") << 0x80FFFFFFu << "background-color: rgb(255, 255, 255);"
                                      << QColor(255, 255, 255);
}

void tst_TitleInformationWidget::entryShouldShowAnOpaqueSwatchThenTheName()
{
    QFETCH(uint, colour);
    QFETCH(QString, sheet);
    QFETCH(QColor, painted);

    CInfomationFrame frame(QStringLiteral("Offline"), colour);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    auto* layout = qobject_cast<QHBoxLayout*>(frame.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->count(), 2);
    auto* swatch = qobject_cast<QLabel*>(layout->itemAt(0)->widget());
    auto* text = qobject_cast<QLabel*>(layout->itemAt(1)->widget());
    QVERIFY(swatch && text);
    QCOMPARE(swatch->parentWidget(), &frame);
    QCOMPARE(text->parentWidget(), &frame);
    QCOMPARE(swatch->styleSheet(), sheet);
    QCOMPARE(swatch->minimumSize(), QSize(15, 10));
    QCOMPARE(swatch->maximumSize(), QSize(15, 10));
    QCOMPARE(text->text(), QStringLiteral("Offline"));
    QVERIFY(swatch->geometry().right() < text->geometry().left());

    // The swatch is a direct child of the frame, so its geometry also addresses the grabbed image,
    // given a device pixel ratio of 1.
    const QImage image = frame.grab().toImage();
    QCOMPARE(image.pixelColor(swatch->geometry().center()), painted);
}

void tst_TitleInformationWidget::stripShouldKeepItsFirstLegend_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("after titles") << QStringList{"Online", "Offline"}
                                  << QStringList{"Online=background-color: rgb(0, 0, 0);",
                                                 "Offline=background-color: rgb(0, 0, 1);"};
    // An empty first list counts as a legend too: it must install the layout, and the three titles
    // passed afterwards must add nothing.
    QTest::newRow("after an empty list") << QStringList() << QStringList();
}

void tst_TitleInformationWidget::stripShouldKeepItsFirstLegend()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, expected);

    CTitleInformationWidget strip;
    QCOMPARE(strip.height(), 60);
    QCOMPARE(strip.minimumHeight(), 60);
    QCOMPARE(strip.maximumHeight(), 60);
    QVERIFY(!strip.layout());

    strip.LayoutElements(Titles(first));
    QVERIFY(strip.layout());
    QCOMPARE(LegendDump(strip), expected);

    strip.LayoutElements(Titles({"Alarm", "Fault", "Idle"}));
    QCOMPARE(LegendDump(strip), expected);
    // Counting the frames also finds entries that were created but not placed in the grid, which
    // the dump cannot show.
    QCOMPARE(strip.findChildren<CInfomationFrame*>().size(), expected.size());
}

void tst_TitleInformationWidget::stripShouldRunEntriesAlongRowZeroSixPixelsApart()
{
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names.append(QStringLiteral("Entry %1").arg(i));
    CTitleInformationWidget strip;
    strip.LayoutElements(Titles(names));
    strip.resize(1200, 60);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));

    auto* grid = qobject_cast<QGridLayout*>(strip.layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins());
    QCOMPARE(grid->count(), 10);
    QWidget* previous = nullptr;
    for (int i = 0; i < grid->count(); ++i) {
        int row = -1;
        int column = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 0);
        QCOMPARE(column, i);
        QWidget* entry = grid->itemAt(i)->widget();
        QCOMPARE(entry->parentWidget(), &strip);
        QCOMPARE(entry->findChildren<QLabel*>().at(1)->text(), names.at(i));
        // right() is left() + width() - 1, hence the extra 1: an entry at 0 that is 80 wide ends
        // at 79, and the next starts at 86.
        if (previous)
            QCOMPARE(entry->geometry().left(), previous->geometry().right() + 1 + 6);
        previous = entry;
    }
}

QTEST_MAIN(tst_TitleInformationWidget)
#include "tst_TitleInformationWidget.moc"
