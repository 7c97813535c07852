#include "itemviews/AdaptHeaderView.h"

#include "InputGestures.h"
#include "Widgets/ArbaricSetting.h"
#include "itemviews/AdaptHeaderView_p.h"

#include <QtCore/QBitArray>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionHeader>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kMax = 1048575;

// A limit setter call: minimum or maximum of a section.
struct LimitCall
{
    bool minimum;
    int section;
    int size;
};
using LimitCalls = QVector<LimitCall>;

// Exposes the size rule to the tests.
class TestHeader : public CAdaptHeaderView
{
public:
    using CAdaptHeaderView::CAdaptHeaderView;
    using CAdaptHeaderView::resizeSections;
    using CAdaptHeaderView::sectionSizeFromContents;
};

// Records the position the style is told for each section's header.
class PositionStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_Header) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
                positions[header->section] = header->position;
                states[header->section] = header->state;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QMap<int, int> positions;
    mutable QMap<int, QStyle::State> states;
};

// A shown header over a model of the given number of columns, each section 100 wide.
struct HeaderFixture
{
    explicit HeaderFixture(int columns = 4)
    {
        model.setColumnCount(columns);
        model.setRowCount(2);
        header->setModel(&model);
        header->setStretchLastSection(false);
        header->setDefaultSectionSize(100);
        for (int section = 0; section < columns; ++section)
            header->resizeSection(section, 100);
        header->resize(columns * 100 + 200, 30);
    }
    ~HeaderFixture() { delete header.data(); }

    bool Show()
    {
        header->show();
        return QTest::qWaitForWindowExposed(header);
    }

    // The point on the viewport just inside the far edge of the section.
    QPoint EdgeOf(int logical) const
    {
        const int start = header->sectionViewportPosition(logical);
        const int x = header->isRightToLeft() ? start + 1 : start + header->sectionSize(logical) - 2;
        return QPoint(x, header->height() / 2);
    }

    // Presses at the section's edge, moves by distance in steps, releases.
    void Drag(int logical, int distance)
    {
        QWidget* viewport = header->viewport();
        const QPoint from = EdgeOf(logical);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        InputGestures::MoveHeld(viewport, from + QPoint(distance / 2, 0));
        InputGestures::MoveHeld(viewport, from + QPoint(distance, 0));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(distance, 0));
    }

    QVector<int> Sizes() const
    {
        QVector<int> sizes;
        for (int section = 0; section < header->count(); ++section)
            sizes << header->sectionSize(section);
        return sizes;
    }

    QStandardItemModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QPointer<TestHeader> header = new TestHeader(Qt::Horizontal);
};

int StyleMinimum(const QHeaderView* header)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    return qMax(QApplication::globalStrut().width(), QFontMetrics(header->font()).maxWidth() + margins);
}

// The saved state's fields as the reader of the header's bytes sees them.
struct StateFields
{
    qint32 marker = 0, version = 0, orientation = 0, sortOrder = 0, sortSection = 0;
    bool sortShown = false;
    QVector<int> visual, logical;
    QBitArray hidden;
    QHash<int, int> hiddenSizes;
    qint32 length = 0, count = 0;
    bool movable = false, clickable = false, highlight = false, stretchLast = false, cascading = false;
    qint32 stretchCount = 0, contentsCount = 0, defaultSize = 0;
    QMap<int, int> minimums;
    qint32 alignment = 0, globalMode = 0;
    // size, span, mode per item
    QVector<QVector<qint32>> items;
    qint32 precision = 0;
    bool customDefault = false;
};

StateFields ReadFields(const QByteArray& bytes, bool* atEnd)
{
    StateFields f;
    QDataStream in(bytes);
    in >> f.marker >> f.version >> f.orientation >> f.sortOrder >> f.sortSection >> f.sortShown >> f.visual
        >> f.logical >> f.hidden >> f.hiddenSizes >> f.length >> f.count >> f.movable >> f.clickable >> f.highlight
        >> f.stretchLast >> f.cascading >> f.stretchCount >> f.contentsCount >> f.defaultSize >> f.minimums
        >> f.alignment >> f.globalMode;
    quint32 items = 0;
    in >> items;
    for (quint32 i = 0; i < items && in.status() == QDataStream::Ok; ++i) {
        qint32 size = 0, span = 0, mode = 0;
        in >> size >> span >> mode;
        f.items << QVector<qint32>{size, span, mode};
    }
    in >> f.precision >> f.customDefault;
    *atEnd = in.status() == QDataStream::Ok && in.atEnd();
    return f;
}

// A state written field by field: three sections of 100, one item per section unless items given.
QByteArray WriteState(qint32 length, const QVector<QVector<qint32>>& items, quint32 visualCount = 0,
                      quint32 minimumCount = 0, qint32 marker = 0xff, qint32 version = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << marker << version << qint32(Qt::Horizontal) << qint32(Qt::AscendingOrder) << qint32(-1) << false;
    out << visualCount;
    for (quint32 i = 0; i < qMin(visualCount, 3u); ++i)
        out << qint32(i);
    out << QVector<int>() << QBitArray() << QHash<int, int>() << length << qint32(items.size()) << false << true
        << false << false << false << qint32(0) << qint32(0) << qint32(100);
    out << minimumCount;
    for (quint32 i = 0; i < qMin(minimumCount, 3u); ++i)
        out << qint32(i) << qint32(40);
    out << qint32(Qt::AlignCenter) << qint32(QHeaderView::Interactive) << quint32(items.size());
    for (const auto& item : items)
        out << item.at(0) << item.at(1) << item.at(2);
    out << qint32(1000) << false;
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(LimitCalls)

class tst_AdaptHeaderView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldKeepLimitsPerSection_data();
    void shouldKeepLimitsPerSection();
    void shouldBoundHintsAndContentsByLogicalIndex();

    void shouldBoundDragBySectionLimits_data();
    void shouldBoundDragBySectionLimits();
    void shouldCascadeDownToDraggedSectionMinimum();
    void shouldStretchWithoutMinimum();
    void shouldActOnEveryStretchLastSectionCall();

    void shouldTellStyleMirroredEnds_data();
    void shouldTellStyleMirroredEnds();

    void shouldPaintHoveredAndPressedSection();

    void shouldSaveEveryField();
    void shouldRestoreMinimumsSizesAndOrder();
    void shouldRejectBadStateUnchanged_data();
    void shouldRejectBadStateUnchanged();
    void shouldRejectEveryTruncation();
    void shouldExpandSpannedItems();

    void shouldReachPrivateData();
};

void tst_AdaptHeaderView::initTestCase()
{
    qRegisterMetaType<Qt::SortOrder>();
}

void tst_AdaptHeaderView::cleanup()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_AdaptHeaderView::shouldKeepLimitsPerSection_data()
{
    QTest::addColumn<LimitCalls>("calls");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("preset section") << LimitCalls{} << 5 << 30 << kMax;
    QTest::newRow("section without entry reads as preset") << LimitCalls{} << 20 << 30 << kMax;
    QTest::newRow("minimum 50 of a section without entry caps it") << LimitCalls{{true, 25, 50}} << 25 << 50 << 50;
    QTest::newRow("maximum 10 lowers the minimum") << LimitCalls{{false, 3, 10}} << 3 << 10 << 10;
    QTest::newRow("maximum -1 after 10") << LimitCalls{{false, 3, 10}, {false, 3, -1}} << 3 << 10 << kMax;
    QTest::newRow("minimum above maximum raises it") << LimitCalls{{false, 4, 60}, {true, 4, 80}} << 4 << 80 << 80;
    QTest::newRow("minimum -2 ignored") << LimitCalls{{true, 1, -2}} << 1 << 30 << kMax;
    QTest::newRow("minimum 1048576 ignored") << LimitCalls{{true, 1, kMax + 1}} << 1 << 30 << kMax;
    QTest::newRow("maximum 1048576 ignored") << LimitCalls{{false, 1, kMax + 1}} << 1 << 30 << kMax;
    QTest::newRow("maximum -2 ignored") << LimitCalls{{false, 1, -2}} << 1 << 30 << kMax;
    QTest::newRow("largest limits") << LimitCalls{{true, 6, kMax}} << 6 << kMax << kMax;
    QTest::newRow("negative section") << LimitCalls{{true, -7, 45}} << -7 << 45 << 45;
    QTest::newRow("section INT_MAX") << LimitCalls{{false, INT_MAX, 0}} << INT_MAX << 0 << 0;
}

void tst_AdaptHeaderView::shouldKeepLimitsPerSection()
{
    QFETCH(LimitCalls, calls);
    QFETCH(int, section);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // Given a new header with sections sized by hand
    HeaderFixture fixture;
    const QVector<int> sizes = fixture.Sizes();
    // When the limits are set
    for (const LimitCall& call : calls) {
        if (call.minimum)
            fixture.header->setMinimumSectionSize(call.section, call.size);
        else
            fixture.header->setMaximumSectionSize(call.section, call.size);
    }
    // Then the section reads them, and no size moved
    QCOMPARE(fixture.header->minimumSectionSize(section), minimum);
    QCOMPARE(fixture.header->maximumSectionSize(section), maximum);
    QCOMPARE(fixture.Sizes(), sizes);
}

void tst_AdaptHeaderView::shouldBoundHintsAndContentsByLogicalIndex()
{
    // Given a header of 30 columns, two of them swapped, with contents hints of 500 and 5 pixels
    HeaderFixture fixture(30);
    CAdaptHeaderView* header = fixture.header;
    header->setMaximumSectionSize(0, 120);
    header->setMinimumSectionSize(2, -1);
    header->swapSections(0, 1);
    fixture.model.setHeaderData(0, Qt::Horizontal, QSize(500, 20), Qt::SizeHintRole);
    fixture.model.setHeaderData(1, Qt::Horizontal, QSize(500, 20), Qt::SizeHintRole);
    fixture.model.setHeaderData(25, Qt::Horizontal, QSize(5, 20), Qt::SizeHintRole);
    // Then hints keep to the limits of their own logical index
    QCOMPARE(header->sectionSizeHint(0), 120);
    QCOMPARE(header->sectionSizeHint(1), 500);
    QCOMPARE(header->sectionSizeHint(25), 30);
    fixture.model.setHeaderData(27, Qt::Horizontal, QSize(0, 0), Qt::SizeHintRole);
    QCOMPARE(header->sectionSizeHint(27), 30);
    header->setSectionHidden(27, true);
    QCOMPARE(header->sectionSizeHint(27), 0);
    QCOMPARE(header->sectionSizeHint(30), -1);
    // And contents sizing too, a style minimum included
    fixture.model.setHeaderData(2, Qt::Horizontal, QString());
    QCOMPARE(fixture.header->sectionSizeFromContents(2).width() >= StyleMinimum(header), true);
    QCOMPARE(header->minimumSectionSize(2), StyleMinimum(header));
    // And a contents-sized section without an entry is never narrower than 30
    fixture.model.setHeaderData(26, Qt::Horizontal, QString());
    header->setSectionResizeMode(26, QHeaderView::ResizeToContents);
    header->resizeSections(QHeaderView::ResizeToContents);
    QCOMPARE(header->sectionSize(26), 30);
    // And one with a maximum gets no more, whatever its contents ask
    fixture.model.setHeaderData(0, Qt::Horizontal, QVariant(), Qt::SizeHintRole);
    fixture.model.setHeaderData(0, Qt::Horizontal, QString(200, QLatin1Char('W')));
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->resizeSections(QHeaderView::ResizeToContents);
    QCOMPARE(header->sectionSize(0), 120);
}

void tst_AdaptHeaderView::shouldBoundDragBySectionLimits_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("expected");
    // Limits: section 0 at most 120, section 1 at least 60 and at most 150.
    for (bool rightToLeft : {false, true}) {
        const char* direction = rightToLeft ? "right to left" : "left to right";
        const int out = rightToLeft ? -1 : 1;
        QTest::addRow("%s: free drag", direction) << rightToLeft << false << 2 << 37 * out << 137;
        QTest::addRow("%s: shrink to the minimum", direction) << rightToLeft << false << 1 << -80 * out << 60;
        QTest::addRow("%s: grow to the maximum", direction) << rightToLeft << false << 1 << 90 * out << 150;
        QTest::addRow("%s: preset floor", direction) << rightToLeft << false << 2 << -95 * out << 30;
        QTest::addRow("%s: swapped column keeps its own maximum", direction)
            << rightToLeft << true << 0 << 90 * out << 120;
        QTest::addRow("%s: swapped column keeps its own minimum", direction)
            << rightToLeft << true << 1 << -80 * out << 60;
    }
    QTest::newRow("section 20 without entry keeps the preset floor") << false << false << 20 << -95 << 30;
}

void tst_AdaptHeaderView::shouldBoundDragBySectionLimits()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, swapped);
    QFETCH(int, section);
    QFETCH(int, distance);
    QFETCH(int, expected);
    // Given a shown header of 22 columns with limits on sections 0 and 1
    HeaderFixture fixture(22);
    fixture.header->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    fixture.header->resize(800, 30);
    fixture.header->setMaximumSectionSize(0, 120);
    fixture.header->setMinimumSectionSize(1, 60);
    fixture.header->setMaximumSectionSize(1, 150);
    if (swapped)
        fixture.header->swapSections(0, 1);
    if (section == 20)
        fixture.header->setOffsetToSectionPosition(18);
    QVERIFY(fixture.Show());
    QSignalSpy resized(fixture.header, &QHeaderView::sectionResized);
    // When the user drags the section's edge
    fixture.Drag(section, distance);
    // Then it follows the drag within the limits of its logical index
    QCOMPARE(fixture.header->sectionSize(section), expected);
    QVERIFY(!resized.isEmpty());
    QCOMPARE(resized.last().at(0).toInt(), section);
}

void tst_AdaptHeaderView::shouldCascadeDownToDraggedSectionMinimum()
{
    // Given a shown header with cascading resizes; section 1 at least 40, the others 30
    HeaderFixture fixture(4);
    fixture.header->setCascadingSectionResizes(true);
    fixture.header->setMinimumSectionSize(1, 40);
    fixture.header->setMinimumSectionSize(3, 90);
    QVERIFY(fixture.Show());
    // When section 1 is dragged far below its minimum
    fixture.Drag(1, -100);
    // Then it stops at 40 and section 0 gives up the rest, down to the same floor
    QCOMPARE(fixture.Sizes(), (QVector<int>{60, 40, 100, 100}));
    // When section 1 grows by 150
    fixture.Drag(1, 150);
    // Then the following sections give room down to the dragged section's minimum, whatever theirs
    QCOMPARE(fixture.Sizes(), (QVector<int>{60, 190, 40, 40}));
    // When section 0 is dragged down to 10
    fixture.Drag(0, -50);
    QCOMPARE(fixture.Sizes(), (QVector<int>{30, 190, 40, 40}));
}

void tst_AdaptHeaderView::shouldStretchWithoutMinimum()
{
    // Given a header with a fixed section of 100 and two stretched sections
    QStandardItemModel model(1, 3);
    TestHeader header(Qt::Horizontal);
    header.setModel(&model);
    header.setStretchLastSection(false);
    header.resizeSection(0, 100);
    header.setSectionResizeMode(1, QHeaderView::Stretch);
    header.setSectionResizeMode(2, QHeaderView::Stretch);
    // When 11 pixels are left over for them
    header.resize(111, 30);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    header.resizeSections();
    // Then they get 6 and 5, below any minimum
    QCOMPARE(header.sectionSize(1), 6);
    QCOMPARE(header.sectionSize(2), 5);
    // And with no pixel left they keep their sizes
    header.resize(100, 30);
    header.resizeSections();
    QCOMPARE(header.sectionSize(1), 6);
    QCOMPARE(header.sectionSize(2), 5);
}

void tst_AdaptHeaderView::shouldActOnEveryStretchLastSectionCall()
{
    // Given a shown header whose last section stretches, then was resized by hand
    HeaderFixture fixture(3);
    fixture.header->resize(500, 30);
    fixture.header->setStretchLastSection(true);
    QVERIFY(fixture.Show());
    fixture.header->resizeSections();
    QCOMPARE(fixture.header->sectionSize(2), 300);
    fixture.header->resizeSection(2, 50);
    // When stretching is asked for again
    fixture.header->setStretchLastSection(true);
    // Then the last section fills the header again
    QCOMPARE(fixture.header->sectionSize(2), 300);
    // When stretching is turned off, and off again after a resize by hand
    fixture.header->setStretchLastSection(false);
    fixture.header->resizeSection(2, 50);
    fixture.header->setStretchLastSection(false);
    // Then the last section has the default size
    QCOMPARE(fixture.header->sectionSize(2), 100);
}

void tst_AdaptHeaderView::shouldTellStyleMirroredEnds_data()
{
    QTest::addColumn<bool>("readRightToLeft");
    QTest::addColumn<bool>("widgetRightToLeft");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<int>>("positions");
    const int b = QStyleOptionHeader::Beginning;
    const int m = QStyleOptionHeader::Middle;
    const int e = QStyleOptionHeader::End;
    const int o = QStyleOptionHeader::OnlyOneSection;
    QTest::newRow("left to right") << false << false << 3 << QVector<int>{b, m, e};
    QTest::newRow("right to left reading") << true << false << 3 << QVector<int>{e, m, b};
    QTest::newRow("right to left reading, mirrored widget") << true << true << 3 << QVector<int>{e, m, b};
    QTest::newRow("left to right reading, mirrored widget") << false << true << 3 << QVector<int>{e, m, b};
    QTest::newRow("right to left reading, one section") << true << false << 1 << QVector<int>{o};
    QTest::newRow("right to left reading, two sections") << true << false << 2 << QVector<int>{e, b};
}

void tst_AdaptHeaderView::shouldTellStyleMirroredEnds()
{
    QFETCH(bool, readRightToLeft);
    QFETCH(bool, widgetRightToLeft);
    QFETCH(int, columns);
    QFETCH(QVector<int>, positions);
    // Given a header painted through a recording style
    if (readRightToLeft)
        ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    HeaderFixture fixture(columns);
    fixture.header->resize(columns * 100, 30);
    fixture.header->setLayoutDirection(widgetRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto* style = new PositionStyle;
    style->setParent(fixture.header);
    fixture.header->setStyle(style);
    // When it is painted
    fixture.header->grab();
    // Then the style hears of the positions of the reading direction
    QVector<int> painted;
    for (int section = 0; section < columns; ++section)
        painted << style->positions.value(section, -1);
    QCOMPARE(painted, positions);
}

void tst_AdaptHeaderView::shouldPaintHoveredAndPressedSection()
{
    // Given a shown header of clickable sections painted through a recording style
    HeaderFixture fixture(3);
    fixture.header->setSectionsClickable(true);
    auto* style = new PositionStyle;
    style->setParent(fixture.header);
    fixture.header->setStyle(style);
    QVERIFY(fixture.Show());
    QWidget* viewport = fixture.header->viewport();
    const auto paintedStates = [&] {
        style->states.clear();
        fixture.header->grab();
        QVector<int> flags;
        for (int section = 0; section < 3; ++section)
            flags << int(style->states.value(section) & (QStyle::State_MouseOver | QStyle::State_Sunken));
        return flags;
    };
    const int over = QStyle::State_MouseOver;
    const int sunken = QStyle::State_Sunken;
    // When the mouse is over section 1, then presses section 2, then leaves
    QTest::mouseMove(viewport, QPoint(150, 10));
    QCOMPARE(paintedStates(), (QVector<int>{0, over, 0}));
    QTest::mouseMove(viewport, QPoint(250, 10));
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(250, 10));
    QCOMPARE(paintedStates(), (QVector<int>{0, 0, over | sunken}));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(250, 10));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(viewport, &leave);
    // Then only the section under the mouse looks hovered, only the pressed one sunken
    QCOMPARE(paintedStates(), (QVector<int>{0, 0, 0}));
}

void tst_AdaptHeaderView::shouldSaveEveryField()
{
    // Given a header with every field away from its default
    HeaderFixture fixture(4);
    CAdaptHeaderView* header = fixture.header;
    header->setSortIndicatorShown(true);
    header->setSortIndicator(2, Qt::DescendingOrder);
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    header->setCascadingSectionResizes(true);
    header->setDefaultSectionSize(70);
    header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header->resizeSection(0, 80);
    header->resizeSection(1, 90);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    header->resizeSection(2, 110);
    header->resizeSection(3, 120);
    header->moveSection(0, 3);
    header->setMinimumSectionSize(33, 44);
    const int sizeBeforeHiding = header->sectionSize(1);
    header->setSectionHidden(1, true);
    // When its state is saved
    bool atEnd = false;
    const StateFields f = ReadFields(header->saveState(), &atEnd);
    // Then the 26 fields follow one another to the end of the bytes
    QVERIFY(atEnd);
    QCOMPARE(f.marker, 255);
    QCOMPARE(f.version, 0);
    QCOMPARE(f.orientation, int(Qt::Horizontal));
    QCOMPARE(f.sortOrder, int(Qt::DescendingOrder));
    QCOMPARE(f.sortSection, 2);
    QCOMPARE(f.sortShown, true);
    QCOMPARE(f.visual, (QVector<int>{3, 0, 1, 2}));
    QCOMPARE(f.logical, (QVector<int>{1, 2, 3, 0}));
    QCOMPARE(f.hidden.size(), 4);
    QCOMPARE(f.hidden.count(true), 1);
    QVERIFY(f.hidden.testBit(0));
    QCOMPARE(f.hiddenSizes, (QHash<int, int>{{1, sizeBeforeHiding}}));
    QCOMPARE(f.length, header->length());
    QCOMPARE(f.count, 4);
    QCOMPARE(f.movable, true);
    QCOMPARE(f.clickable, true);
    QCOMPARE(f.highlight, true);
    QCOMPARE(f.stretchLast, false);
    QCOMPARE(f.cascading, true);
    QCOMPARE(f.stretchCount, 1);
    QCOMPARE(f.contentsCount, 1);
    QCOMPARE(f.defaultSize, 70);
    QCOMPARE(f.minimums.size(), 21);
    QCOMPARE(f.minimums.value(33), 44);
    QCOMPARE(f.minimums.value(19), 30);
    QCOMPARE(f.alignment, int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(f.globalMode, int(QHeaderView::Interactive));
    QCOMPARE(f.items.size(), 4);
    qint32 sum = 0;
    for (int visual = 0; visual < 4; ++visual) {
        const int logical = header->logicalIndex(visual);
        // A hidden section keeps the size it had; stretched and contents sizes wait for a layout.
        if (header->sectionResizeMode(logical) == QHeaderView::Interactive)
            QCOMPARE(f.items.at(visual).at(0),
                     header->isSectionHidden(logical) ? sizeBeforeHiding : header->sectionSize(logical));
        QCOMPARE(f.items.at(visual).at(1), 1);
        QCOMPARE(f.items.at(visual).at(2), int(header->sectionResizeMode(logical)));
        sum += f.items.at(visual).at(0);
    }
    QCOMPARE(sum, f.length);
    QCOMPARE(f.precision, header->resizeContentsPrecision());
    QCOMPARE(f.customDefault, true);
}

void tst_AdaptHeaderView::shouldRestoreMinimumsSizesAndOrder()
{
    // Given a header's saved state with minimums, sizes and a moved column
    QByteArray state;
    {
        HeaderFixture fixture(4);
        fixture.header->setMinimumSectionSize(1, 44);
        fixture.header->setMinimumSectionSize(22, 7);
        fixture.header->setMaximumSectionSize(2, 60);
        fixture.header->resizeSection(1, 140);
        fixture.header->resizeSection(3, 55);
        fixture.header->moveSection(3, 0);
        state = fixture.header->saveState();
    }
    // When a new header restores it
    HeaderFixture fixture(4);
    QSignalSpy sorted(fixture.header, &QHeaderView::sortIndicatorChanged);
    QVERIFY(fixture.header->restoreState(state));
    // Then minimums, sizes and order come back; maximums are not part of the state
    QCOMPARE(fixture.header->minimumSectionSize(1), 44);
    QCOMPARE(fixture.header->minimumSectionSize(22), 7);
    QCOMPARE(fixture.header->minimumSectionSize(2), 30);
    QCOMPARE(fixture.header->maximumSectionSize(2), kMax);
    QCOMPARE(fixture.Sizes(), (QVector<int>{100, 140, 100, 55}));
    QCOMPARE(fixture.header->logicalIndex(0), 3);
    QCOMPARE(fixture.header->saveState(), state);
    QCOMPARE(sorted.count(), 1);
}

void tst_AdaptHeaderView::shouldRejectBadStateUnchanged_data()
{
    QTest::addColumn<QByteArray>("state");
    const QVector<QVector<qint32>> three{{100, 1, 0}, {100, 1, 0}, {100, 1, 0}};
    QTest::newRow("sound state for reference") << QByteArray();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("marker 254") << WriteState(300, three, 0, 0, 0xfe);
    QTest::newRow("version 1") << WriteState(300, three, 0, 0, 0xff, 1);
    QTest::newRow("sum mismatch") << WriteState(301, three);
    QTest::newRow("negative length") << WriteState(-300, three);
    QTest::newRow("truncated in the items") << WriteState(300, three).left(100);
    QTest::newRow("visual indices count beyond the bytes") << WriteState(300, three, 0x7fffffff);
    QTest::newRow("visual indices count UINT_MAX") << WriteState(300, three, UINT_MAX);
    QTest::newRow("visual indices not a permutation") << WriteState(300, three, 2);
    QTest::newRow("minimum count beyond the bytes") << WriteState(300, three, 0, 0x10000000);
    // The item count stands 74 bytes into the hand-written state.
    QTest::newRow("item count beyond the bytes")
        << WriteState(300, three).replace(74, 4, QByteArray::fromHex("0fffffff"));
    QTest::newRow("span INT_MAX") << WriteState(300, {{100, 1, 0}, {200, INT_MAX, 0}});
    QTest::newRow("resize mode 7") << WriteState(300, {{100, 1, 0}, {100, 1, 7}, {100, 1, 0}});
    QTest::newRow("negative size") << WriteState(300, {{400, 1, 0}, {-100, 1, 0}});
}

void tst_AdaptHeaderView::shouldRejectBadStateUnchanged()
{
    QFETCH(QByteArray, state);
    // Given a header with its own layout
    HeaderFixture fixture(3);
    fixture.header->resizeSection(1, 77);
    fixture.header->setMinimumSectionSize(1, 50);
    const QByteArray before = fixture.header->saveState();
    if (QByteArray(QTest::currentDataTag()) == "sound state for reference") {
        // The hand-written state is sound: it restores
        QVERIFY(fixture.header->restoreState(WriteState(300, {{100, 1, 0}, {100, 1, 0}, {100, 1, 0}}, 0, 3)));
        QCOMPARE(fixture.header->minimumSectionSize(1), 40);
        return;
    }
    QSignalSpy sorted(fixture.header, &QHeaderView::sortIndicatorChanged);
    // When bad bytes are restored
    // Then the restore fails and nothing changed
    QVERIFY(!fixture.header->restoreState(state));
    QCOMPARE(fixture.header->saveState(), before);
    QCOMPARE(sorted.count(), 0);
}

void tst_AdaptHeaderView::shouldRejectEveryTruncation()
{
    // Given a saved state
    HeaderFixture fixture(3);
    fixture.header->moveSection(0, 2);
    fixture.header->setSectionHidden(1, true);
    const QByteArray state = fixture.header->saveState();
    fixture.header->moveSection(2, 0);
    const QByteArray before = fixture.header->saveState();
    // When any prefix that ends before the last two optional fields is restored
    for (int size = 0; size < state.size() - 5; ++size) {
        // Then it fails and changes nothing
        QVERIFY2(!fixture.header->restoreState(state.left(size)), qPrintable(QString::number(size)));
        QCOMPARE(fixture.header->saveState(), before);
    }
    // And the last two fields may be missing
    QVERIFY(fixture.header->restoreState(state.left(state.size() - 5)));
    QCOMPARE(fixture.header->logicalIndex(0), 1);
}

void tst_AdaptHeaderView::shouldExpandSpannedItems()
{
    // Given a state of one item spanning three sections and one spanning none
    HeaderFixture fixture(3);
    // When it is restored
    QVERIFY(fixture.header->restoreState(WriteState(90, {{90, 3, 0}, {50, 0, 0}})));
    // Then the item becomes three sections of 30
    QCOMPARE(fixture.Sizes(), (QVector<int>{30, 30, 30}));
}

void tst_AdaptHeaderView::shouldReachPrivateData()
{
    HeaderFixture fixture(2);
    QCOMPARE(fixture.header->temp(), 1);
    fixture.header->setMinimumSectionSize(40, 12);
    const CAdaptHeaderView* header = fixture.header;
    QCOMPARE(header->d_func()->minimumSectionSizes.value(40), 12);
    QCOMPARE(header->d_func()->maximumSectionSizes.value(40), 12);
    QCOMPARE(header->d_func()->minimumSectionSizes.size(), 21);
    // Removing the model keeps the limits
    fixture.header->setModel(nullptr);
    QCOMPARE(fixture.header->minimumSectionSize(40), 12);
}

QTEST_MAIN(tst_AdaptHeaderView)
#include "tst_AdaptHeaderView.moc"
