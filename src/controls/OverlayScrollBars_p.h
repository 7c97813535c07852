#ifndef TALVOGUITOOLKIT_CONTROLS_OVERLAYSCROLLBARS_P_H
#define TALVOGUITOOLKIT_CONTROLS_OVERLAYSCROLLBARS_P_H

// Internal to the library: the thin scroll bars that float over a scroll area's contents while
// the area's own bars stay off. The area creates and owns the two bars and keeps its own names
// for them; this class applies the rules the areas share and the parameters in which they differ.

#include <QtCore/QObject>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>

class QEvent;
class QStyle;

namespace TalvoGUIToolkit {

struct COverlayRules
{
    // What a range change of a real bar does to a hidden overlay when the range is not empty.
    enum class RangeShow {
        // Shows it while the cursor is over the area; otherwise leaves it as it is.
        WhileCursorOver,
        // Shows it while the cursor is over the area; otherwise hides it on the next pass.
        WhileCursorOverElseHideLater,
        // Shows it.
        Always,
        // Shows it while the cursor is over the area; otherwise hides it.
        WhileCursorOverElseHide
    };
    // The page step an overlay takes with a range: 1 below the threshold, else the range divided
    // by the divisor. A divisor of 0 leaves the page step to the area.
    struct PageStep
    {
        int threshold;
        int divisor;
    };

    RangeShow rangeShow;
    PageStep verticalStep;
    PageStep horizontalStep;
    // Where a vertical overlay on the right side is placed: this far left of the right edge, this
    // far down.
    int rightInset;
    int rightTop;
    // How much shorter than the area the vertical overlay is while the horizontal one is hidden.
    int verticalShortfall;
    // Whether the horizontal overlay, like the vertical one, is checked for a missed Leave.
    bool leaveCheckBoth;
    // The band at the top left to a header: the vertical overlay starts this far further down.
    int headerHeight = 0;
    // Where the horizontal overlay starts.
    int horizontalLeft = 12;
    // Whether each overlay keeps clear of the other by following its showing and hiding, rather
    // than by the area's Enter.
    bool lengthsFollowBars = false;
};

class COverlayScrollBars
{
public:
    enum ColorType : int { ColorBlack = 0, ColorWhite = 1 };

    // Thickness of the overlays.
    static constexpr int kBarSize = 12;

    // horizontalAllowed false keeps hovering and range changes from showing the horizontal overlay.
    COverlayScrollBars(QAbstractScrollArea* area, QScrollBar* vertical, QScrollBar* horizontal,
                       const COverlayRules& rules, bool horizontalAllowed = true);

    // The Fusion style that every overlay of the process shares.
    static QStyle* Style();

    // Turns the area's own bars off and readies the overlays: fixed thickness, above the viewport,
    // hidden, in the shared style, watched by the area.
    void SetUp() const;
    // Mirrors both overlays with the area's real bars through the area's four slots.
    template <class Area>
    void Connect(Area* area, void (Area::*verticalValue)(int), void (Area::*verticalRange)(int, int),
                 void (Area::*horizontalValue)(int), void (Area::*horizontalRange)(int, int)) const
    {
        QObject::connect(m_pVertical, &QScrollBar::valueChanged, area, verticalValue);
        QObject::connect(m_pArea->verticalScrollBar(), &QScrollBar::valueChanged, area, verticalValue);
        QObject::connect(m_pArea->verticalScrollBar(), &QScrollBar::rangeChanged, area, verticalRange);
        QObject::connect(m_pHorizontal, &QScrollBar::valueChanged, area, horizontalValue);
        QObject::connect(m_pArea->horizontalScrollBar(), &QScrollBar::valueChanged, area, horizontalValue);
        QObject::connect(m_pArea->horizontalScrollBar(), &QScrollBar::rangeChanged, area, horizontalRange);
    }

    // Copies the real bars' ranges and page steps to the overlays, for an area without range
    // connections.
    void FollowRealBars() const;

    // The bodies of the area's four slots.
    void SetVerticalValue(int value) const;
    void SetHorizontalValue(int value) const;
    void SetVerticalRange(int minimum, int maximum) const;
    void SetHorizontalRange(int minimum, int maximum) const;

    // Names the overlays for the host's style sheets: "..._black_" or "..._white_"; another value
    // keeps the names. The vertical overlay is re-polished in any case.
    void SetColorType(int type) const;

    // Whether an event of the area concerns the overlays: Resize, Enter and Leave. The area asks
    // before it builds its overlay object, since it gets events while its members are being built.
    static bool IsAreaEvent(const QEvent* event);
    // The area's own Resize (the overlays take their places), Enter (they show where the real
    // bars have a range) and Leave (they hide).
    void FollowAreaEvent(const QEvent* event, bool verticalOnLeft) const;

    // The area's filter for the overlays: "in_" in the name while hovered, and a check shortly
    // after the pointer entered that it did not leave unseen.
    // With lengthsFollowBars, each overlay's showing and hiding also sets the other's length.
    void FilterBarEvent(QObject* watched, QEvent* event) const;

    // Whether the cursor lies in the widget's rectangle.
    static bool IsCursorOver(const QWidget* widget);

private:
    void Place(bool verticalOnLeft) const;
    void ShowForCursor() const;
    void Hide() const;
    int VerticalLength(bool horizontalShown) const;
    int HorizontalLength(bool verticalShown) const;
    void SetRange(QScrollBar* overlay, int minimum, int maximum, COverlayRules::PageStep step,
                  bool mayShow) const;
    void SetName(QScrollBar* bar, const QString& name) const;

    QAbstractScrollArea* m_pArea;
    QScrollBar* m_pVertical;
    QScrollBar* m_pHorizontal;
    COverlayRules m_rules;
    bool m_bHorizontalAllowed;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_OVERLAYSCROLLBARS_P_H
