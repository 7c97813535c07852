/*
 * Extends QSlider with jumps to a clicked groove position, press and release signals, and a value
 * tool tip. A press stores the value and button, then either jumps or lets Qt grab the handle; the
 * matching release compares against the stored value to tell whether anything changed. Release
 * signals go through m_pPendingEmits, the object that also wraps event handling.
 */
#include "controls/Slider.h"

#include <QtCore/QPointer>

#include "Widgets/GuiFunctions_p.h"
#include "Widgets/ToolTip.h"
#include "controls/PendingEmits_p.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

namespace TalvoGUIToolkit {

namespace {
constexpr int kHandleSize = 24;
}

CSlider::CSlider(QWidget* parent)
    : QSlider(Qt::Vertical, parent)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this))
{
    InitSlider();
}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this))
{
    InitSlider();
}

CSlider::~CSlider() = default;

void CSlider::SetToolTipVisible(bool visible)
{
    m_bToolTipVisible = visible;
}

bool CSlider::event(QEvent* event)
{
    return m_pPendingEmits->Run(event, [this, event] { return QSlider::event(event); });
}

void CSlider::EmitAfterEvent(std::function<void()> emitSignal)
{
    m_pPendingEmits->Emit(std::move(emitSignal));
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int pageSetButtons = style()->styleHint(QStyle::SH_Slider_PageSetButtons, &option, this);
    // Refused are an empty range, a press while another button is held, and a button the style
    // does not use for absolute jumps. The stored press stays untouched, so an extra button cannot
    // disturb a press in progress.
    if (minimum() == maximum() || event->buttons() != event->button()
        || !(event->button() & pageSetButtons)) {
        event->ignore();
        return;
    }

    // Stored before SignalPressed and before the jump, so a value changed by either still counts
    // as a change at release.
    m_nPressValue = value();
    m_ePressButton = event->button();
    // A slot may delete the slider.
    const QPointer<CSlider> guard(this);
    Q_EMIT SignalPressed();
    if (!guard)
        return;

    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_Slider, &option, event->pos(), this);
    if (hit != QStyle::SC_SliderGroove) {
        QSlider::mousePressEvent(event);
        return;
    }
    // Jump so that the handle's centre lands under the pointer; the handle is not grabbed.
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // PixelPosToRangeValue expects the handle's leading edge, not its centre. For a 24-pixel
    // handle the centre lies 11 pixels in, so a press at 111 gives 100.
    const QPoint target = event->pos() - (handle.center() - handle.topLeft());
    setSliderPosition(PixelPosToRangeValue(GetPick(target)));
    event->accept();
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (event->button() != m_ePressButton)
        return;
    // Cleared so that one press yields at most one release report; a release of another button has
    // already returned above.
    m_ePressButton = Qt::NoButton;
    // After the rank a subclass reports from Qt's release.
    if (value() != m_nPressValue)
        EmitAfterEvent([this, released = value()] { Q_EMIT SignalValueChangedReleased(released); });
    EmitAfterEvent([this] { Q_EMIT SignalReleased(); });
}

void CSlider::enterEvent(QEvent* event)
{
    OnShowToolTip(value());
    QSlider::enterEvent(event);
}

void CSlider::sliderChange(SliderChange change)
{
    if (change == SliderRangeChange && NarrowSpanToInt(this))
        return;
    QSlider::sliderChange(change);
}

int CSlider::GetPick(const QPoint& point) const
{
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

int CSlider::PixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    // The leading edge can travel the groove's length less the handle's. A groove from 0 to 223
    // and a 24-pixel handle give 0 to 200, so position 100 in a range of 0 to 100 yields 50. Qt
    // limits positions beyond either end to the range.
    int start = 0;
    int end = 0;
    if (orientation() == Qt::Horizontal) {
        start = groove.left();
        end = groove.right() - handle.width() + 1;
    } else {
        start = groove.top();
        end = groove.bottom() - handle.height() + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - start, end - start,
                                           option.upsideDown);
}

bool CSlider::IsPointerOver() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CSlider::OnShowToolTip(int value)
{
    // Values also change by keyboard or from code, when a tip at a distant pointer would be out of
    // place.
    if (!m_bToolTipVisible || !IsPointerOver())
        return;
    CToolTip::ShowText(QCursor::pos(), QString::number(value), this, QRect());
}

void CSlider::InitSlider()
{
    setStyleSheet(QStringLiteral("QSlider::handle:horizontal{width:%1px; height:%1px;}\t\t\t "
                                 "QSlider::handle:vertical{width:%1px; height:%1px;}")
                      .arg(kHandleSize));
    // Queued, so the tip appears after the code that changed the value has returned; it shows the
    // value carried by the signal.
    connect(this, &QAbstractSlider::valueChanged, this, &CSlider::OnShowToolTip, Qt::QueuedConnection);
}

} // namespace TalvoGUIToolkit
