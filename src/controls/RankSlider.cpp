#include "controls/RankSlider.h"

#include "Widgets/ToolTip.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtGui/QTextOption>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

namespace TalvoGUIToolkit {

namespace {
// Fewer strings than this paint nothing: two strings would sit on the groove's ends only.
constexpr int kMinPaintedStrings = 3;
// Insets of the first and the last string from the groove's ends.
constexpr int kFirstTextInset = 2;
constexpr int kLastTextInset = 4;
}

CRankSlider::CRankSlider(QWidget* parent)
    : CSlider(parent)
{
    InitRankSlider();
}

CRankSlider::CRankSlider(Qt::Orientation orientation, QWidget* parent)
    : CSlider(orientation, parent)
{
    InitRankSlider();
}

CRankSlider::~CRankSlider() = default;

void CRankSlider::SetTickStrings(const QStringList& strings)
{
    if (strings.size() < 2)
        return;
    setTickPosition(QSlider::TicksBelow);
    m_listTickStrings = strings;
    OnSetRankValue(0);
}

QString CRankSlider::GetCurTickString() const
{
    return m_listTickStrings.value(m_nCurRank);
}

void CRankSlider::SetTextPosition(TextPosition position)
{
    m_eTextPosition = position;
}

QColor CRankSlider::GetTextColor() const
{
    return m_colorText;
}

void CRankSlider::SetTextColor(const QColor& color)
{
    m_colorText = color;
}

void CRankSlider::OnSetRankValue(int rank)
{
    if (rank == m_nCurRank || rank < 0 || rank >= m_listTickStrings.size())
        return;
    {
        const QSignalBlocker blocker(this);
        setValue(RankValue(rank));
    }
    SetCurRank(rank);
}

void CRankSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);

    const int count = m_listTickStrings.size();
    if (count >= kMinPaintedStrings && m_eTextPosition == TextBelow) {
        painter.save();
        painter.setPen(m_colorText);
        const int last = count - 1;
        // Where the style puts the minimum: the left of a horizontal slider and the bottom of a
        // vertical one, unless inverted or mirrored by a right-to-left layout.
        const bool horizontal = orientation() == Qt::Horizontal;
        const bool mirrored = horizontal ? option.upsideDown : !option.upsideDown;
        for (int rank = 0; rank < count; ++rank) {
            const QString& text = m_listTickStrings.at(rank);
            const int slot = mirrored ? last - rank : rank;
            QRect textRect = painter.boundingRect(rect(), Qt::AlignLeft, text);
            if (horizontal) {
                const int x = groove.left() + slot * (groove.width() / last);
                textRect.moveBottom(rect().bottom());
                if (slot == 0)
                    textRect.moveLeft(x + kFirstTextInset);
                else if (slot == last)
                    textRect.moveRight(groove.right() - kLastTextInset);
                else
                    textRect.moveLeft(x - textRect.width() / 2);
            } else {
                // Slot 0 at the bottom.
                const int y = groove.bottom() - slot * (groove.height() / last);
                textRect.moveRight(rect().right());
                if (slot == last)
                    textRect.moveTop(y);
                else if (slot == 0)
                    textRect.moveBottom(groove.bottom());
                else
                    textRect.moveTop(y - textRect.height() / 2);
            }
            painter.drawText(QRectF(textRect), text, QTextOption());
        }
        painter.restore();
    }

    // The strings stand in for the tick marks, which are not drawn.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void CRankSlider::wheelEvent(QWheelEvent* event)
{
    // One notch, one rank: the base would move a few values, which snap back to the same rank.
    const QPoint angle = event->angleDelta();
    int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    if (event->inverted() != invertedControls())
        delta = -delta;
    if (delta == 0 || m_listTickStrings.size() < 2) {
        event->ignore();
        return;
    }
    event->accept();
    OnSetRankValue(qBound(0, m_nCurRank + (delta > 0 ? 1 : -1), m_listTickStrings.size() - 1));
}

void CRankSlider::OnUpdateRank()
{
    const int nearValue = GetNearRankValue(value());
    {
        const QSignalBlocker blocker(this);
        setValue(nearValue);
    }
    const int rank = GetRankByValue(nearValue);
    if (rank != m_nCurRank && rank >= 0 && rank < m_listTickStrings.size())
        SetCurRank(rank);
}

void CRankSlider::OnRankValueChanged(int value)
{
    Q_UNUSED(value)
    // A drag snaps at its release.
    if (!isSliderDown())
        OnUpdateRank();
}

void CRankSlider::OnShowToolTip(int value)
{
    if (!m_bToolTipVisible || !IsPointerOver())
        return;
    const int rank = GetRankByValue(GetNearRankValue(value));
    if (rank < 0 || rank >= m_listTickStrings.size())
        return;
    CToolTip::ShowText(QCursor::pos(), m_listTickStrings.at(rank), this, QRect());
}

void CRankSlider::OnActionTriggered(int action)
{
    switch (action) {
    case SliderSingleStepAdd:
    case SliderSingleStepSub:
    case SliderPageStepAdd:
    case SliderPageStepSub:
        break;
    default:
        return;
    }
    // A step of the keyboard goes on to the next rank in its direction instead of snapping back.
    const int from = RankValue(m_nCurRank);
    const int last = m_listTickStrings.size() - 1;
    if (from < 0 || sliderPosition() == from)
        return;
    const int rank = qBound(0, m_nCurRank + (sliderPosition() > from ? 1 : -1), last);
    setSliderPosition(RankValue(rank));
}

void CRankSlider::InitRankSlider()
{
    connect(this, &QAbstractSlider::actionTriggered, this, &CRankSlider::OnActionTriggered);
    connect(this, &QAbstractSlider::sliderPressed, this, &CRankSlider::OnUpdateRank);
    connect(this, &QAbstractSlider::sliderReleased, this, &CRankSlider::OnUpdateRank);
    connect(this, &QAbstractSlider::valueChanged, this, &CRankSlider::OnRankValueChanged);
}

int CRankSlider::RankValue(int rank) const
{
    const int last = m_listTickStrings.size() - 1;
    if (last < 1)
        return -1;
    // 64 bits: the span times the rank passes int for wide ranges; the result lies in the range.
    const qint64 span = qint64(maximum()) - minimum();
    return int(minimum() + span * rank / last);
}

int CRankSlider::GetNearRankValue(int value) const
{
    const int count = m_listTickStrings.size();
    if (count == 0)
        return -1;
    int rank = 0;
    while (rank < count - 1 && RankValue(rank) <= value)
        ++rank;
    const int upper = RankValue(rank);
    const int lower = rank == 0 ? -1 : RankValue(rank - 1);
    return qAbs(qint64(upper) - value) <= qAbs(qint64(value) - lower) ? upper : lower;
}

int CRankSlider::GetRankByValue(int value) const
{
    for (int rank = 0; rank < m_listTickStrings.size(); ++rank) {
        if (RankValue(rank) == value)
            return rank;
    }
    return -1;
}

void CRankSlider::SetCurRank(int rank)
{
    m_nCurRank = rank;
    // Often inside Qt's handling of a release or a key, which goes on with the slider afterwards.
    EmitAfterEvent([this, rank] { Q_EMIT SignalRankChanged(rank); });
    EmitAfterEvent([this, text = m_listTickStrings.at(rank)] { Q_EMIT SignalRankChanged(text); });
}

} // namespace TalvoGUIToolkit
