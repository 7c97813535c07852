#ifndef TALVO_TESTS_OVERLAYNAMES_H
#define TALVO_TESTS_OVERLAYNAMES_H

// The object names the overlay scroll bars take for the host's style sheets, and the colour-type
// table that every area with overlays answers alike.

#include <QtCore/QString>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>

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

} // namespace OverlayNames

#endif // TALVO_TESTS_OVERLAYNAMES_H
