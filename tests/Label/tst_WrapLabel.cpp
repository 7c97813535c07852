#include "Label/WrapLabel.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

const QString kText = QStringLiteral(
    "Motion detected at the loading bay while the site was armed; recording started on channels three and four");

int RowHeight(const QWidget& label)
{
    const QFontMetrics metrics(label.font());
    return metrics.height() + 2 * metrics.leading();
}

int Rows(const CWrapLabel& label)
{
    return (label.height() - 2 * label.margin()) / RowHeight(label);
}

// Columns of the shot holding ink, the rows of each row band that hold ink.
int InkedRows(const QImage& image, int rowHeight, int margin)
{
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int rows = 0;
    for (int top = margin; top + rowHeight <= image.height() - margin; top += rowHeight) {
        bool inked = false;
        for (int y = top; y < top + rowHeight && !inked; ++y) {
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = image.pixel(x, y) != background;
        }
        rows += inked ? 1 : 0;
    }
    return rows;
}

} // namespace

class tst_WrapLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldFitHeightToRows_data();
    void shouldFitHeightToRows();
    void shouldFollowWidthAfterLayout();
    void shouldFollowFontAtTheSameWidth_data();
    void shouldFollowFontAtTheSameWidth();
    void shouldPaintEveryRowInsideLabel();
};

void tst_WrapLabel::shouldFitHeightToRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("oneRow");

    QTest::newRow("short text, one row") << QStringLiteral("Door") << 300 << 0 << true;
    QTest::newRow("short text, margin") << QStringLiteral("Door") << 300 << 4 << true;
    QTest::newRow("long text wraps") << kText << 150 << 0 << false;
    QTest::newRow("long text, margin") << kText << 150 << 5 << false;
    QTest::newRow("one long word breaks anywhere") << QString(60, QLatin1Char('x')) << 100 << 0 << false;
}

void tst_WrapLabel::shouldFitHeightToRows()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, margin);
    QFETCH(bool, oneRow);

    CWrapLabel label;
    label.setMargin(margin);
    label.resize(width, 10);
    label.SetText(text);

    QCOMPARE(label.GetText(), text);
    QCOMPARE(label.toolTip(), text);
    QCOMPARE(label.text(), QString());
    QCOMPARE((label.height() - 2 * margin) % RowHeight(label), 0);
    QCOMPARE(label.minimumHeight(), label.maximumHeight());
    const int rows = Rows(label);
    if (oneRow) {
        QCOMPARE(rows, 1);
    } else {
        // Wrapped rows fit the line width, so they cannot be fewer than the text's width needs.
        const int needed = QFontMetrics(label.font()).horizontalAdvance(text);
        QVERIFY2(rows >= (needed + width - 2 * margin - 1) / (width - 2 * margin),
                 qPrintable(QString::number(rows)));
    }
}

void tst_WrapLabel::shouldFollowWidthAfterLayout()
{
    // Given a label whose text is set before the layout gives it its width
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The offscreen platform warns on every size-hint change of a window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    auto* label = new CWrapLabel;
    label->SetText(kText);
    layout->addWidget(label);
    layout->addStretch();
    window.resize(180, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int narrowRows = Rows(*label);
    QVERIFY(narrowRows > 1);

    // When the window widens, then the rows follow the width
    window.resize(1200, 600);
    QTRY_COMPARE(label->width(), 1200 - layout->contentsMargins().left() - layout->contentsMargins().right());
    QCOMPARE(Rows(*label), 1);

    window.resize(180, 600);
    QTRY_COMPARE(Rows(*label), narrowRows);
}

void tst_WrapLabel::shouldFollowFontAtTheSameWidth_data()
{
    QTest::addColumn<bool>("styleSheet");

    QTest::newRow("setFont") << false;
    QTest::newRow("style sheet") << true;
}

void tst_WrapLabel::shouldFollowFontAtTheSameWidth()
{
    QFETCH(bool, styleSheet);

    // Given a wrapped text at a fixed width
    CWrapLabel label;
    label.resize(200, 10);
    label.SetText(kText);
    const int smallHeight = label.height();

    // When the font grows
    if (styleSheet) {
        label.setStyleSheet(QStringLiteral("font-size: 30px;"));
        label.ensurePolished();
    } else {
        QFont big = label.font();
        big.setPixelSize(30);
        label.setFont(big);
    }

    // Then the height is that of the rows in the new font
    QCOMPARE(label.width(), 200);
    QCOMPARE(label.font().pixelSize(), 30);
    QCOMPARE((label.height() - 2 * label.margin()) % RowHeight(label), 0);
    QVERIFY2(label.height() > smallHeight, qPrintable(QString::number(label.height())));
}

void tst_WrapLabel::shouldPaintEveryRowInsideLabel()
{
    for (const QTextOption::WrapMode mode : {QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere}) {
        CWrapLabel label;
        label.setAutoFillBackground(true);
        label.resize(160, 10);
        label.SetWrapMode(mode);
        label.SetText(kText);
        const QImage shot = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.height(), label.height());
        // Every row holds ink: none is clipped off and no empty row pads the label.
        QCOMPARE(InkedRows(shot, RowHeight(label), label.margin()), Rows(label));
    }
}

QTEST_MAIN(tst_WrapLabel)
#include "tst_WrapLabel.moc"
