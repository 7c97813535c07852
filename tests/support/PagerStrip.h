#ifndef TALVO_TESTS_SUPPORT_PAGERSTRIP_H
#define TALVO_TESTS_SUPPORT_PAGERSTRIP_H

#include "Button/SelfDrawnButton.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>

// The pagers' strip of page numbers: its texts and real clicks on its segments. Segments are as wide
// as their text in 13-pixel "Arial" plus 10, 6 pixels apart; the font may be substituted, so widths
// come from its metrics.
namespace PagerStrip {

inline QStringList Texts(const TalvoGUIToolkit::CSelfDrawnButton* strip, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << strip->GetButtonText(i);
    return texts;
}

inline QPoint SegmentCentre(const TalvoGUIToolkit::CSelfDrawnButton* strip, int index)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += metrics.horizontalAdvance(strip->GetButtonText(i)) + 10 + 6;
    return QPoint(x + (metrics.horizontalAdvance(strip->GetButtonText(index)) + 10) / 2, strip->height() / 2);
}

inline void Click(TalvoGUIToolkit::CSelfDrawnButton* strip, int index)
{
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, SegmentCentre(strip, index));
}

} // namespace PagerStrip

#endif // TALVO_TESTS_SUPPORT_PAGERSTRIP_H
