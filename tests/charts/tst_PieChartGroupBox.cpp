/*
 * Checks the pie chart group box through its child widgets and its pixels. Form looks the children
 * up, and its pointers may be used only once IsComplete has passed. Tests that read visibility or
 * images work on a box from ShowBox, which is exposed before the calls under test. What the box's
 * chart should paint is not computed: ShowChartLike builds a second chart widget of the same size,
 * replays the same styles and slices on it, and the two images must be equal. Header, frame and
 * legend are checked directly against known sizes, colours and texts.
 */
#include "charts/PieChartGroupBox.h"

#include "PlatformNoise.h"
#include "charts/InfomationFrame.h"
#include "charts/PieChartContainer.h"
#include "charts/PieChartWidget.h"
#include "charts/TitleInformationWidget.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const QColor kFrameColour(200, 200, 200);

// The values count up from 1, so three names give 1, 2 and 3, which are shares of a sixth, a third
// and a half. With unequal shares, slices drawn in the wrong order show in the image. A fourth
// name would get the first colour again.
QList<PieChartStruct> Slices(const QStringList& names)
{
    QList<PieChartStruct> slices;
    const unsigned int colours[] = {0xFFE05050, 0xFF50B050, 0xFF5070E0};
    for (int i = 0; i < names.size(); ++i)
        slices.append(PieChartStruct{names.at(i), colours[i % 3], double(i + 1)});
    return slices;
}

// The box keeps ownership of the widgets, so a Form must not be used after its box is gone.
// Members are initialised in the order they are declared below: container has to stay above
// information, because the lookup of information reads container.
struct Form
{
    // findChild returns null unless a child has both the name and the type, so a renamed widget
    // ends in a failed IsComplete and not in the use of a null pointer. The chart is looked up by
    // type alone, and the information label is the first label found inside the container.
    explicit Form(const CPieChartGroupBox& box)
        : grid(box.findChild<QGridLayout*>(QStringLiteral("gridLayout")))
        , legend(box.findChild<CTitleInformationWidget*>(QStringLiteral("pInfomationWidget")))
        , container(box.findChild<CPieChartContainer*>(QStringLiteral("pPieChartWidget")))
        , title(box.findChild<QLabel*>(QStringLiteral("pModuleLabel")))
        , icon(box.findChild<QLabel*>(QStringLiteral("pIconLabel")))
        , chart(box.findChild<CPieChartWidget*>())
        , information(container ? container->findChild<QLabel*>() : nullptr)
    {
    }

    bool IsComplete() const { return grid && legend && container && title && icon && chart && information; }

    // "name@row,column+rows x columns" of a widget in the grid.
    QString Cell(QWidget* widget) const
    {
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        // One string for the four numbers lets a single QCOMPARE print the whole position when it
        // fails. "pPieChartWidget@1,0+1x3" is row 1, column 0, one row high and three columns
        // wide.
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return QStringLiteral("%1@%2,%3+%4x%5").arg(widget->objectName()).arg(row).arg(column).arg(rows).arg(columns);
    }

    // The names of the legend entries, left to right.
    QStringList LegendNames() const
    {
        QStringList names;
        // The label at position 1 of an entry holds the name and the one at position 0 is the
        // colour swatch, so an entry needs at least two labels here.
        for (const CInfomationFrame* entry : legend->findChildren<CInfomationFrame*>())
            names.append(entry->findChildren<QLabel*>().at(1)->text());
        return names;
    }

    QGridLayout* grid;
    CTitleInformationWidget* legend;
    CPieChartContainer* container;
    QLabel* title;
    QLabel* icon;
    CPieChartWidget* chart;
    QLabel* information;
};

// Gives null if the window is not exposed in time. QVERIFY cannot be used here, since it leaves
// with a bare return, so the caller has to check the pointer.
std::unique_ptr<CPieChartGroupBox> ShowBox()
{
    auto box = std::make_unique<CPieChartGroupBox>();
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get()))
        return nullptr;
    return box;
}

// A chart alone, resized as the box's chart is (in style 1) and given the same calls afterwards.
std::unique_ptr<CPieChartWidget> ShowChartLike(const CPieChartWidget& chart, const QVector<int>& styles,
                                               const QList<PieChartStruct>& slices)
{
    auto alone = std::make_unique<CPieChartWidget>();
    alone->SetDrawStyle(DrawLegendPieStyle);
    alone->resize(chart.size());
    alone->show();
    if (!QTest::qWaitForWindowExposed(alone.get()))
        return nullptr;
    // The whole sequence is replayed, including values such as -1, because the style a chart ends
    // in can depend on the ones before.
    for (int style : styles)
        alone->SetDrawStyle(DrawStyle(style));
    alone->PrepareElements(slices);
    return alone;
}

QImage Grab(QWidget& widget)
{
    // QImage compares images of different formats as unequal whatever their pixels, hence one
    // fixed format for both sides.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_PieChartGroupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void formShouldNameItsWidgetsAndPlaceThemInAGrid();
    void boxShouldPresentTheDrawStyle_data();
    void boxShouldPresentTheDrawStyle();
    void legendShouldKeepTheFirstNamesWhileTheChartFollows();
    void headerShouldShowTheModuleTextAndIcon();
    void styleNumberShouldChangeNothingElse();
};

void tst_PieChartGroupBox::initTestCase()
{
    DropPlatformNoise();
}

void tst_PieChartGroupBox::formShouldNameItsWidgetsAndPlaceThemInAGrid()
{
    // The box is not shown here: sizes, texts and names are those it has straight after
    // construction.
    CPieChartGroupBox box;
    QCOMPARE(box.objectName(), QStringLiteral("PieChartGroupBoxUi"));
    QCOMPARE(box.size(), QSize(371, 306));
    const Form form(box);
    QVERIFY(form.IsComplete());
    QCOMPARE(box.layout(), form.grid);
    QCOMPARE(form.grid->spacing(), 2);
    QCOMPARE(form.grid->contentsMargins(), QMargins());
    QCOMPARE(QStringList({form.Cell(form.icon), form.Cell(form.title), form.Cell(form.legend),
                          form.Cell(form.container)}),
             QStringList({"pIconLabel@0,0+1x1", "pModuleLabel@0,1+1x1", "pInfomationWidget@0,2+1x1",
                          "pPieChartWidget@1,0+1x3"}));
    QCOMPARE(form.legend->minimumSize(), QSize(0, 34));
    // 16777215 is Qt's largest widget size and means no limit. With minimum and maximum height
    // both 34, the height is fixed while the width is free.
    QCOMPARE(form.legend->maximumSize(), QSize(16777215, 34));
    QCOMPARE(form.title->minimumSize(), QSize(0, 34));
    QCOMPARE(form.title->maximumSize(), QSize(16777215, 34));
    QCOMPARE(form.title->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.icon->minimumSize(), QSize(20, 34));
    QCOMPARE(form.icon->maximumSize(), QSize(20, 34));
    QCOMPARE(form.title->text(), QString());
    QCOMPARE(form.icon->text(), QString());
    QCOMPARE(box.windowTitle(), QString());
}

void tst_PieChartGroupBox::boxShouldPresentTheDrawStyle_data()
{
    QTest::addColumn<QVector<int>>("styles");
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("informationSettable");
    QTest::addColumn<int>("style");

    const int centred = Qt::AlignCenter;
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("new box: style 1") << QVector<int>{} << false << centred << false << false << 1;
    QTest::newRow("style 0") << QVector<int>{0} << true << left << true << true << 0;
    QTest::newRow("style 2") << QVector<int>{2} << false << centred << false << false << 2;
    QTest::newRow("style 1 after 0") << QVector<int>{0, 1} << false << centred << false << false << 1;
    // Both -1 and 5 bring the header with a left title, but neither the line nor the information
    // text, and GetStyle keeps what it had: 1 in a new box, 0 after style 0.
    QTest::newRow("style -1") << QVector<int>{-1} << true << left << false << false << 1;
    QTest::newRow("style -1 after 0") << QVector<int>{0, -1} << true << left << false << false << 0;
    QTest::newRow("style 5") << QVector<int>{5} << true << left << false << false << 1;
}

void tst_PieChartGroupBox::boxShouldPresentTheDrawStyle()
{
    QFETCH(QVector<int>, styles);
    QFETCH(bool, header);
    QFETCH(int, alignment);
    QFETCH(bool, line);
    QFETCH(bool, informationSettable);
    QFETCH(int, style);

    // Given a shown box
    const auto box = ShowBox();
    QVERIFY(box);
    const Form form(*box);
    QVERIFY(form.IsComplete());

    // When the host sets the styles, then the slices and the information text
    for (int drawStyle : styles)
        box->SetDrawStyle(DrawStyle(drawStyle));
    // The styles have to come first, because the style in force decides whether the information
    // text is taken.
    const QList<PieChartStruct> slices = Slices({"Online", "Offline", "Fault"});
    box->PrepareElements(slices);
    box->SetInformationLabelText(QStringLiteral("3 devices"));

    // Then the header shows the icon and legend with a left title, or only a centred title
    QCOMPARE(form.icon->isVisible(), header);
    QCOMPARE(form.legend->isVisible(), header);
    QCOMPARE(int(form.title->alignment()), alignment);
    QCOMPARE(form.information->text(), informationSettable ? QStringLiteral("3 devices") : QString());
    QCOMPARE(box->GetStyle(), style);
    QCOMPARE(box->property("m_istyle").toInt(), style);
    if (header)
        QCOMPARE(form.legend->height(), 34);

    // the frame is always drawn, the line under the header in style 0 only
    const QImage image = Grab(*box);
    const int w = box->width();
    const int h = box->height();
    // One pixel inside the middle of each edge, clear of the corners.
    for (const QPoint& at : {QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w / 2, 1), QPoint(w / 2, h - 2)})
        QCOMPARE(image.pixelColor(at), kFrameColour);
    // The header takes rows 0 to 33, as there is no top margin, and the grid spacing of 2 leaves
    // rows 34 and 35 above the chart. The line is one pixel thick on row 34, so its neighbours
    // must not have its colour.
    QCOMPARE(image.pixelColor(w / 2, 34) == kFrameColour, line);
    QCOMPARE(image.pixelColor(w / 2, 33) == kFrameColour, false);
    QCOMPARE(image.pixelColor(w / 2, 35) == kFrameColour, false);

    // and the chart paints in the style it took (it ignores -1)
    const auto alone = ShowChartLike(*form.chart, styles, slices);
    QVERIFY(alone);
    QVERIFY(Grab(*form.chart) == Grab(*alone));
}

// The first PrepareElements call fills the legend and the second leaves it as it is, while the
// chart redraws with the new slices: two names stay although three slices are painted.
void tst_PieChartGroupBox::legendShouldKeepTheFirstNamesWhileTheChartFollows()
{
    const auto box = ShowBox();
    QVERIFY(box);
    const Form form(*box);
    QVERIFY(form.IsComplete());
    box->SetDrawStyle(DrawRingStyle);

    box->PrepareElements(Slices({"Online", "Offline"}));
    QCOMPARE(form.LegendNames(), QStringList({"Online", "Offline"}));
    const QList<QLabel*> swatch = form.legend->findChildren<CInfomationFrame*>().at(0)->findChildren<QLabel*>();
    // The first colour of Slices, 0xFFE05050, in decimal: 0xE0 is 224 and 0x50 is 80.
    QCOMPARE(swatch.at(0)->styleSheet(), QStringLiteral("background-color: rgb(224, 80, 80);"));

    const QList<PieChartStruct> second = Slices({"Recording", "Idle", "Fault"});
    box->PrepareElements(second);
    QCOMPARE(form.LegendNames(), QStringList({"Online", "Offline"}));
    const auto alone = ShowChartLike(*form.chart, {DrawRingStyle}, second);
    QVERIFY(alone);
    QVERIFY(Grab(*form.chart) == Grab(*alone));
}

void tst_PieChartGroupBox::headerShouldShowTheModuleTextAndIcon()
{
    const auto box = ShowBox();
    QVERIFY(box);
    const Form form(*box);
    QVERIFY(form.IsComplete());
    // A new box hides its icon, so a style that shows the header is set first; otherwise the grab
    // at the end would have no icon to find.
    box->SetDrawStyle(DrawRingStyle);

    box->SetModuleText(QStringLiteral("Alarm statistics"));
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    box->SetModulePixmap(icon);

    QCOMPARE(form.title->text(), QStringLiteral("Alarm statistics"));
    const QPixmap shown = form.icon->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.toImage().pixelColor(8, 8), QColor(Qt::red));
    // The icon label is laid out directly in the box, so its geometry is already in the
    // coordinates of the grabbed image.
    QCOMPARE(Grab(*box).pixelColor(form.icon->geometry().center()), QColor(Qt::red));
}

// SetStyle and the property change the stored number alone. After the number becomes 0 the icon
// stays hidden and the information text is still refused, although SetDrawStyle with 0 would
// change both.
void tst_PieChartGroupBox::styleNumberShouldChangeNothingElse()
{
    const auto box = ShowBox();
    QVERIFY(box);
    const Form form(*box);
    QVERIFY(form.IsComplete());
    box->PrepareElements(Slices({"Online", "Offline"}));
    const QImage before = Grab(*box);

    box->SetStyle(2);
    QCOMPARE(box->GetStyle(), 2);
    // setProperty returns true only for a declared property it could write; for an unknown name it
    // would add a dynamic one and return false.
    QVERIFY(box->setProperty("m_istyle", 0));
    QCOMPARE(box->GetStyle(), 0);
    box->SetInformationLabelText(QStringLiteral("ignored"));

    QVERIFY(!form.icon->isVisible());
    QCOMPARE(form.information->text(), QString());
    QVERIFY(Grab(*box) == before);
}

QTEST_MAIN(tst_PieChartGroupBox)
#include "tst_PieChartGroupBox.moc"
