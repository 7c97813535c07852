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

inline int SegmentWidth(const TalvoGUIToolkit::CSelfDrawnButton* strip, int index)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return QFontMetrics(font).horizontalAdvance(strip->GetButtonText(index)) + 10;
}

// The width of a strip that draws its first count segments.
inline int Width(const TalvoGUIToolkit::CSelfDrawnButton* strip, int count)
{
    int width = 0;
    for (int i = 0; i < count; ++i)
        width += SegmentWidth(strip, i) + 6;
    return width;
}

inline QPoint SegmentCentre(const TalvoGUIToolkit::CSelfDrawnButton* strip, int index)
{
    return QPoint(Width(strip, index) + SegmentWidth(strip, index) / 2, strip->height() / 2);
}

inline void Click(TalvoGUIToolkit::CSelfDrawnButton* strip, int index)
{
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, SegmentCentre(strip, index));
}

} // namespace PagerStrip

#endif // TALVO_TESTS_SUPPORT_PAGERSTRIP_H
