#ifndef TALVO_TESTS_OVERLAYNAMES_H
#define TALVO_TESTS_OVERLAYNAMES_H

// The object names the overlay scroll bars take for the host's style sheets, the colour-type table
// that every area with overlays answers alike, and how an overlay takes the real bar's range.

#include <QtCore/QString>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>

#include <climits>

namespace OverlayNames {

// The area's overlay whose name starts with the prefix, whatever its colour and hover mark.
inline QScrollBar* Overlay(QObject* area, const QString& prefix)
{
    for (auto* bar : area->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->objectName().startsWith(prefix))
            return bar;
    }
    return nullptr;
}

inline QScrollBar* VerticalOverlay(QObject* area)
{
    return Overlay(area, QStringLiteral("ptr_vertical_scroll_bar_"));
}

inline QScrollBar* HorizontalOverlay(QObject* area)
{
    return Overlay(area, QStringLiteral("ptr_horizontal_scroll_bar_"));
}

// The columns "type", "vertical" and "horizontal": a colour type set after ColorBlack, and the names
// it leaves. A type other than black (0) and white (1) keeps the names.
inline void AddColorTypeRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");

    QTest::newRow("black") << 0 << "ptr_vertical_scroll_bar_black_" << "ptr_horizontal_scroll_bar_black_";
    QTest::newRow("white") << 1 << "ptr_vertical_scroll_bar_white_" << "ptr_horizontal_scroll_bar_white_";
    QTest::newRow("unknown keeps the names") << 7 << "ptr_vertical_scroll_bar_black_"
                                             << "ptr_horizontal_scroll_bar_black_";
}

// Sets a range on the real bar after an earlier range showed the overlay, and checks that the overlay
// takes it: hidden when empty, the same limits (Qt's bar keeps only a span that fits an int) and, when
// given, the page step. The caller checks QTest::currentTestFailed() before it goes on.
inline void CheckOverlayTakesRange(QScrollBar* real, QScrollBar* overlay, int minimum, int maximum, bool shown,
                                   int pageStep)
{
    real->setRange(0, 50);
    QVERIFY(!overlay->isHidden());

    real->setRange(minimum, maximum);

    QCOMPARE(!overlay->isHidden(), shown);
    QCOMPARE(overlay->minimum(), minimum);
    QCOMPARE(overlay->maximum(), int(qMin<qint64>(maximum, qint64(minimum) + INT_MAX)));
    if (pageStep > 0)
        QCOMPARE(overlay->pageStep(), pageStep);
}

} // namespace OverlayNames

#endif // TALVO_TESTS_OVERLAYNAMES_H
