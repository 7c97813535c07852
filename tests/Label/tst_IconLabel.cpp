/*
 * Checks a label that pairs an icon with a text and shortens the text to the room it has. The
 * tests reach the two inner QLabels through PartsOf, place the label in a bare window with
 * AddFillingLabel, and compare the shown text with what Elided computes from the text label's
 * current font and width. That width comes from the layout, so the window has to be shown and laid
 * out before a comparison means anything. The full string stays in the tooltip, while the text
 * label holds only what fits.
 */
#include "Label/IconLabel.h"

#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The last test samples this picture at 16 by 16, so its top left corner has to be transparent and
// its middle opaque.
const QString kIconPath = QStringLiteral(":/Brisel/Public/Images/placeholder.svg");
// Must be wider than 138 pixels, which is the 150 pixel row less its two margins of 6, and must
// fit into 600, because the resize rows expect it cut at the small widths and whole at the large
// one.
const QString kLongText = QStringLiteral("Parking lot, north entrance, camera two of four");

struct Parts
{
    QLabel* icon = nullptr;
    QLabel* text = nullptr;
};

// The icon label is built first, the text label second.
Parts PartsOf(CIconLabel& label)
{
    // Children come back in the order they were added, which is what tells icon from text. Labels
    // nested deeper are left out of the count.
    const QList<QLabel*> labels = label.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (labels.size() != 2)
        return {};
    return {labels.at(0), labels.at(1)};
}

// A label filling a window without margins.
CIconLabel* AddFillingLabel(QWidget& window)
{
    auto* label = new CIconLabel(&window);
    // Installs itself on the window, which then owns it. With zero margins the label becomes as
    // wide as the window, and the resize test relies on that equality.
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The offscreen platform warns on every size-hint change of a window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(label);
    return label;
}

QString Elided(const QLabel* text, const QString& full)
{
    // The margin lies on both sides: a width of 150 with a margin of 6 leaves 138 pixels. The live
    // width is read, so call this only once the layout has settled.
    return text->fontMetrics().elidedText(full, Qt::ElideRight, text->width() - 2 * text->margin());
}

} // namespace

class tst_IconLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldLayOutHiddenIconBeforeText();
    void shouldElideTextToItsRoom_data();
    void shouldElideTextToItsRoom();
    void shouldElideAgainWhenTheTextRoomChanges_data();
    void shouldElideAgainWhenTheTextRoomChanges();
    void shouldShowIconOnlyForUsablePicture();
};

void tst_IconLabel::shouldLayOutHiddenIconBeforeText()
{
    CIconLabel defaults;
    const Parts parts = PartsOf(defaults);
    QVERIFY(parts.icon && parts.text);
    QCOMPARE(parts.icon->size(), QSize(24, 24));
    QCOMPARE(parts.icon->minimumSize(), QSize(24, 24));
    QCOMPARE(parts.icon->maximumSize(), QSize(24, 24));
    // isHidden is used because the parent is never shown; isVisible would be false here even for
    // an icon that was switched on.
    QVERIFY(parts.icon->isHidden());
    auto* layout = qobject_cast<QHBoxLayout*>(defaults.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->spacing(), 5);
    QCOMPARE(layout->indexOf(parts.icon), 0);
    QCOMPARE(layout->indexOf(parts.text), 1);

    CIconLabel custom(nullptr, QMargins(1, 2, 3, 4), 9, QSize(16, 18));
    QCOMPARE(custom.layout()->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(custom.layout()->spacing(), 9);
    QCOMPARE(PartsOf(custom).icon->size(), QSize(16, 18));

    custom.SetIconSize(QSize(-1, 5)); // invalid: ignored
    QCOMPARE(PartsOf(custom).icon->size(), QSize(16, 18));
    custom.SetIconSize(QSize(20, 20));
    QCOMPARE(PartsOf(custom).icon->maximumSize(), QSize(20, 20));
}

void tst_IconLabel::shouldElideTextToItsRoom_data()
{
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<int>("secondWidth");
    QTest::addColumn<int>("textMargin");

    QTest::newRow("grows") << 120 << 600 << 0;
    QTest::newRow("shrinks") << 600 << 120 << 0;
    QTest::newRow("shrinks, text margin") << 600 << 150 << 6;
}

void tst_IconLabel::shouldElideTextToItsRoom()
{
    QFETCH(int, firstWidth);
    QFETCH(int, secondWidth);
    QFETCH(int, textMargin);

    QWidget window;
    CIconLabel* label = AddFillingLabel(window);
    const Parts parts = PartsOf(*label);
    parts.text->setMargin(textMargin);
    window.resize(firstWidth, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Given a text wider than the smaller width
    label->SetText(kLongText);
    QCOMPARE(parts.text->toolTip(), kLongText);
    QCOMPARE(parts.text->text(), Elided(parts.text, kLongText));

    // When the window is resized, then the stored text is elided again to the new room
    window.resize(secondWidth, 40);
    QTRY_COMPARE(label->width(), secondWidth);
    QCOMPARE(parts.text->text(), Elided(parts.text, kLongText));
    const int narrow = qMin(firstWidth, secondWidth);
    const QString shown = parts.text->text();
    if (secondWidth == narrow) {
        QVERIFY(shown != kLongText);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(parts.text->fontMetrics().horizontalAdvance(shown) <= secondWidth - 2 * textMargin);
    } else {
        QCOMPARE(shown, kLongText);
    }
    QCOMPARE(parts.text->toolTip(), kLongText);
}

void tst_IconLabel::shouldElideAgainWhenTheTextRoomChanges_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("icon set") << QStringLiteral("icon");
    QTest::newRow("larger icon") << QStringLiteral("icon size");
    QTest::newRow("text label narrowed") << QStringLiteral("text width");
}

void tst_IconLabel::shouldElideAgainWhenTheTextRoomChanges()
{
    QFETCH(QString, change);

    // Given a label whose text just fits
    QWidget window;
    CIconLabel* label = AddFillingLabel(window);
    const Parts parts = PartsOf(*label);
    // With two spare pixels the whole text fits, yet losing the icon's 24 pixels and the spacing
    // of 5 forces it to be cut.
    const int fitting = parts.text->fontMetrics().horizontalAdvance(kLongText) + 2;
    window.resize(fitting, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An icon has to be visible before its size can cost the text any room. The window grows by
    // spacing and default icon width, so the text still fits at first; widening the icon from 24
    // to 60 then takes 36 pixels from it.
    if (change == QLatin1String("icon size")) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        label->SetIcon(pixmap);
        window.resize(fitting + 5 + 24, 40);
    }
    label->SetText(kLongText);
    QTRY_COMPARE(parts.text->text(), kLongText);

    // When the room for the text shrinks without the whole label being resized
    if (change == QLatin1String("icon")) {
        label->SetIcon(kIconPath);
    } else if (change == QLatin1String("icon size")) {
        label->SetIconSize(QSize(60, 24));
    } else {
        parts.text->setMaximumWidth(fitting / 2);
    }

    // Then the text is elided to its new room
    QTRY_VERIFY(parts.text->text() != kLongText);
    QCOMPARE(parts.text->text(), Elided(parts.text, kLongText));
    QVERIFY(parts.text->text().endsWith(QChar(0x2026)));
}

void tst_IconLabel::shouldShowIconOnlyForUsablePicture()
{
    CIconLabel label(nullptr, QMargins(), 5, QSize(16, 16));
    const Parts parts = PartsOf(label);

    label.SetIcon(QPixmap());
    QVERIFY(parts.icon->isHidden());
    // QtTest fails the test if an announced warning never arrives, so this also proves that
    // opening the missing file was tried.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot open file")));
    label.SetIcon(QStringLiteral(":/Brisel/Missing/none.svg"));
    QVERIFY(parts.icon->isHidden());
    QVERIFY(parts.icon->pixmap(Qt::ReturnByValue).isNull());

    label.SetIcon(kIconPath);
    QVERIFY(!parts.icon->isHidden());
    QCOMPARE(parts.icon->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
    // Rendered into a transparent picture: the corner stays clear, the middle is painted.
    const QImage rendered = parts.icon->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(qAlpha(rendered.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(rendered.pixel(8, 8)), 255);

    QPixmap red(10, 10);
    red.fill(Qt::red);
    label.SetIcon(red);
    QCOMPARE(parts.icon->pixmap(Qt::ReturnByValue).toImage().pixel(5, 5), qRgb(255, 0, 0));
}

QTEST_MAIN(tst_IconLabel)
#include "tst_IconLabel.moc"
