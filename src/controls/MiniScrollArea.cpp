#include "controls/MiniScrollArea.h"

#include "Widgets/ArbaricSetting.h"
#include "controls/OverlayScrollBars_p.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

namespace {

// The page steps follow the real bars (see eventFilter); a range shown while the cursor is away
// is hidden again on the next pass.
const COverlayRules kRules{COverlayRules::RangeShow::WhileCursorOverElseHideLater, {0, 0}, {0, 0},
                           COverlayScrollBars::kBarSize, 0, 0, true};

} // namespace

CMiniScrollArea::CMiniScrollArea(QWidget* parent)
    : CScrollArea(parent)
    , m_nDirection(ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::LeftToRight ? 1 : 0)
    , m_pVerticalScrollBar(new QScrollBar(this))
    , m_pHorizontalScrollBar(new QScrollBar(this))
{
    const COverlayScrollBars overlay = Overlay();
    overlay.SetUp();
    // Only the overlays and the viewport are watched. Filtering the whole application would cost
    // every event of the process one call per area.
    viewport()->installEventFilter(this);
    overlay.Connect(this, &CMiniScrollArea::OnVerticalScrollBarValueChanged,
                    &CMiniScrollArea::OnVerticalScrollBarRangeChanged,
                    &CMiniScrollArea::OnHorizontalScrollBarValueChanged,
                    &CMiniScrollArea::OnHorizontalScrollBarRangeChanged);
    overlay.SetColorType(ColorWhite);
}

CMiniScrollArea::~CMiniScrollArea() = default;

void CMiniScrollArea::SetColorType(ColorType type)
{
    m_eColorType = type;
    Overlay().SetColorType(type);
}

void CMiniScrollArea::SetHoribalVeriticaleHide(bool hide)
{
    m_bHorizontalHide = hide;
}

bool CMiniScrollArea::event(QEvent* event)
{
    if (COverlayScrollBars::IsAreaEvent(event))
        Overlay().FollowAreaEvent(event, m_nDirection != 1);
    // Not CScrollArea::event: this class emits no SignalEvent.
    return QScrollArea::event(event);
}

bool CMiniScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    Overlay().FilterBarEvent(watched, event);
    if (watched == viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        m_pVerticalScrollBar->setPageStep(verticalScrollBar()->pageStep());
        m_pHorizontalScrollBar->setPageStep(horizontalScrollBar()->pageStep());
    }
    return CScrollArea::eventFilter(watched, event);
}

void CMiniScrollArea::OnVerticalScrollBarValueChanged(int value)
{
    Overlay().SetVerticalValue(value);
}

void CMiniScrollArea::OnVerticalScrollBarRangeChanged(int minimum, int maximum)
{
    Overlay().SetVerticalRange(minimum, maximum);
}

void CMiniScrollArea::OnHorizontalScrollBarValueChanged(int value)
{
    Overlay().SetHorizontalValue(value);
}

void CMiniScrollArea::OnHorizontalScrollBarRangeChanged(int minimum, int maximum)
{
    Overlay().SetHorizontalRange(minimum, maximum);
}

COverlayScrollBars CMiniScrollArea::Overlay() const
{
    return COverlayScrollBars(const_cast<CMiniScrollArea*>(this), m_pVerticalScrollBar,
                              m_pHorizontalScrollBar, kRules, !m_bHorizontalHide);
}

} // namespace TalvoGUIToolkit
