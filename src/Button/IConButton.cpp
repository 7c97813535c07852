/*
 * Draws a pixmap and a text as one clickable frame whose look follows the mouse and the enabled
 * state. The setters fill two maps with a pixmap and a colour per state; mouse, show, leave and
 * enabled-change events pick from these maps into the current pixmap and colour of the private
 * object, and paintEvent draws those two. Painting also fixes the widget's size while a fit flag
 * is on. A click is reported last in the release handler, because a slot may delete the button.
 */
#include "Button/IConButton.h"

#include "Button/IConButton_p.h"
#include "Widgets/GuiFunctions_p.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace TalvoGUIToolkit {

namespace {
// Keys of the pixmap and colour maps.
constexpr int kStateNormal = 0;
constexpr int kStateDisabled = 1;
constexpr int kStateHover = 2;
constexpr int kStateSelected = 3;

constexpr int kDefaultHeight = 30;

QString FrameStyleSheet()
{
    return QStringLiteral("QFrame\n{\nborder-radius: 2px;border: 1px solid rgba(255, 255, 255, 0.4);"
                          "background: rgba(255, 255, 255, 0.1);}\n");
}
} // namespace

CIConButton::CIConButton(QWidget* parent)
    : QFrame(parent)
    , d(new CIConButtonPrivate)
{
    Init();
}

CIConButton::CIConButton(const QString& text, LayoutDirection direction, QWidget* parent)
    : QFrame(parent)
    , d(new CIConButtonPrivate)
{
    Init();
    d->m_strText = text;
    d->m_eLayoutDirection = direction;
    setToolTip(text);
}

CIConButton::~CIConButton() = default;

void CIConButton::Init()
{
    setObjectName(QStringLiteral("CIConButton"));
    // Qt sends moves without a held button only to widgets that track the mouse. No handler here
    // reacts to the pointer entering, so the hover look starts with the first such move.
    setMouseTracking(true);
    SetFixedHeight(kDefaultHeight);
    SetStyleSheet();
}

void CIConButton::SetStyleSheet()
{
    // Without the border the selector names no widget, so the rule no longer applies.
    setStyleSheet(d->m_bBorderVisible ? FrameStyleSheet() : QStringLiteral("m_bBorderVisible") + FrameStyleSheet());
    style()->polish(this);
}

void CIConButton::SetBorderVisible(bool visible)
{
    if (visible == d->m_bBorderVisible)
        return;
    d->m_bBorderVisible = visible;
    SetStyleSheet();
}

void CIConButton::SetText(const QString& text, bool fitWidth, bool fitHeight)
{
    // The flags are stored even when the text is unchanged, so a repeated call with the same
    // caption can switch fitting on or off for the next paint.
    d->m_bFitWidth = fitWidth;
    d->m_bFitHeight = fitHeight;
    if (text != d->m_strText) {
        d->m_strText = text;
        setToolTip(text);
    }
    update();
}

void CIConButton::SetFixedHeight(int height)
{
    height = BoundedExtent(height);
    if (height == this->height())
        return;
    QWidget::setFixedHeight(height);
    update();
}

void CIConButton::SetLayoutDirection(LayoutDirection direction)
{
    if (direction == d->m_eLayoutDirection)
        return;
    d->m_eLayoutDirection = direction;
    update();
}

void CIConButton::SetSpace(int space)
{
    space = BoundedLength(space);
    if (space == d->m_nSpace)
        return;
    d->m_nSpace = space;
    update();
}

void CIConButton::SetMargins(int left, int top, int right, int bottom)
{
    left = BoundedLength(left);
    top = BoundedLength(top);
    right = BoundedLength(right);
    bottom = BoundedLength(bottom);
    if (left == d->m_nLeftMargin && top == d->m_nTopMargin && right == d->m_nRightMargin
        && bottom == d->m_nBottomMargin)
        return;
    d->m_nLeftMargin = left;
    d->m_nTopMargin = top;
    d->m_nRightMargin = right;
    d->m_nBottomMargin = bottom;
    update();
}

void CIConButton::SetNormalPixmap(const QPixmap& pixmap)
{
    m_mapPixmap.insert(kStateNormal, pixmap);
    // A disabled, pressed or hovered button keeps what it shows; the new pixmap then waits in the
    // map for the next event that selects the normal state.
    if (isEnabled() && !d->m_bSelected && !underMouse())
        d->m_currentPixmap = pixmap;
}

void CIConButton::SetDisablePixmap(const QPixmap& pixmap)
{
    m_mapPixmap.insert(kStateDisabled, pixmap);
    if (!isEnabled())
        d->m_currentPixmap = pixmap;
}

void CIConButton::SetHoverPixmap(const QPixmap& pixmap)
{
    m_mapPixmap.insert(kStateHover, pixmap);
    if (!d->m_bSelected && underMouse())
        d->m_currentPixmap = pixmap;
}

void CIConButton::SetSelectedPixmap(const QPixmap& pixmap)
{
    m_mapPixmap.insert(kStateSelected, pixmap);
    if (d->m_bSelected)
        d->m_currentPixmap = pixmap;
}

void CIConButton::SetNormalTextColor(const QColor& color)
{
    if (StoreTextColor(kStateNormal, color))
        update();
}

void CIConButton::SetDisableTextColor(const QColor& color)
{
    if (StoreTextColor(kStateDisabled, color))
        update();
}

void CIConButton::SetHoverTextColor(const QColor& color)
{
    if (!StoreTextColor(kStateHover, color))
        return;
    SetStyleSheet();
    update();
}

void CIConButton::SetSelectedTextColor(const QColor& color)
{
    if (!StoreTextColor(kStateSelected, color))
        return;
    SetStyleSheet();
    update();
}

void CIConButton::SetMouseTracking(bool enable)
{
    setMouseTracking(enable);
}

QSize CIConButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int width = d->m_nLeftMargin + d->m_nRightMargin + d->m_nSpace
                      + metrics.horizontalAdvance(d->m_strText) + d->m_currentPixmap.width();
    const int height = d->m_nTopMargin + d->m_nBottomMargin
                       + qMax(metrics.boundingRect(d->m_strText).height(), d->m_currentPixmap.height());
    return QSize(width, height);
}

void CIConButton::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Marks the time from left press to left release; the pixmap setters read it to decide whether
    // a new picture replaces the current one.
    d->m_bSelected = true;
    ApplyPointerState(kStateSelected);
}

void CIConButton::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Flag and look are reset wherever the release happens; the position decides only whether it
    // counts as a click.
    d->m_bSelected = false;
    ApplyPointerState(kStateHover);
    if (!rect().contains(event->pos()))
        return;
    const QPointer<CIConButton> guard(this);
    Q_EMIT SignalClicked();
    // A slot deleted the button: Qt must not carry the release on to its freed parent.
    if (!guard)
        event->accept();
}

void CIConButton::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    ApplyPointerState(kStateHover);
}

void CIConButton::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    ApplyEnabledState();
}

void CIConButton::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);

    const QFontMetrics metrics = fontMetrics();
    const QRect bounds = metrics.boundingRect(d->m_strText);
    const int textHeight = bounds.height();
    const int pixmapWidth = d->m_currentPixmap.width();
    const int pixmapHeight = d->m_currentPixmap.height();
    // drawText takes the baseline, and the bounding box starts above it, so its negative top gives
    // the distance down to the baseline. The shorter item is then centred on the taller one: for a
    // top of -12, a text height of 15 and a pixmap height of 24, textY is 12 + 4 = 16; with a
    // pixmap height of 9, pixmapY is 3.
    int textY = qAbs(bounds.top());
    int pixmapY = 0;
    if (textHeight <= pixmapHeight)
        textY += (pixmapHeight - textHeight) / 2;
    else
        pixmapY = (textHeight - pixmapHeight) / 2;

    const int contentHeight = d->m_nTopMargin + d->m_nBottomMargin + qMax(textHeight, pixmapHeight);
    // While fitting is on, each paint replaces a height set from outside. Without it, spare height
    // is split evenly: 30 pixels for a content of 24 move both items down by 3.
    if (d->m_bFitHeight) {
        QWidget::setFixedHeight(contentHeight);
        updateGeometry();
    } else if (height() > contentHeight) {
        textY += (height() - contentHeight) / 2;
        pixmapY += (height() - contentHeight) / 2;
    }

    const int contentWidth = d->m_nLeftMargin + d->m_nRightMargin + d->m_nSpace + pixmapWidth + bounds.width();
    int x = 0;
    // The same choice for the width: 100 pixels for a content of 70 give x = 15. In a narrower
    // button x stays 0 and the right end is cut off.
    if (d->m_bFitWidth) {
        setFixedWidth(contentWidth);
        updateGeometry();
    } else if (width() > contentWidth) {
        x = (width() - contentWidth) / 2;
    }

    QPainter painter(this);
    if (d->m_currentTextColor.isValid())
        painter.setPen(d->m_currentTextColor);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    const int left = d->m_nLeftMargin + x;
    const int top = d->m_nTopMargin;
    if (d->m_eLayoutDirection == PixmapFirst) {
        painter.drawPixmap(left, top + pixmapY, d->m_currentPixmap);
        painter.drawText(QPoint(left + d->m_nSpace + pixmapWidth, top + textY), d->m_strText);
    } else {
        painter.drawText(QPoint(left, top + textY), d->m_strText);
        painter.drawPixmap(left + d->m_nSpace + metrics.horizontalAdvance(d->m_strText), top + pixmapY,
                           d->m_currentPixmap);
    }
}

void CIConButton::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Picks the colour for the first paint; the colour setters only fill the map.
    ApplyEnabledState();
}

void CIConButton::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ApplyEnabledState();
}

// Whether the state's colour changed.
bool CIConButton::StoreTextColor(int state, const QColor& color)
{
    // A missing entry reads as an invalid colour, so storing an invalid colour in an unset state
    // reports no change.
    if (color == m_mapTextColor.value(state))
        return false;
    m_mapTextColor.insert(state, color);
    return true;
}

// Press, move and release: the state's pixmap and colour, or the normal ones when it has none.
void CIConButton::ApplyPointerState(int state)
{
    // Each fallback is separate: a state with a pixmap but no colour takes its own pixmap and the
    // normal colour. With no normal entry to fall back on, the pixmap becomes null or the colour
    // invalid.
    d->m_currentPixmap = m_mapPixmap.value(state, m_mapPixmap.value(kStateNormal));
    d->m_currentTextColor = m_mapTextColor.value(state, m_mapTextColor.value(kStateNormal));
    update();
}

// Show, leave and enabled change: the disabled or normal pixmap when one is stored, and its colour.
void CIConButton::ApplyEnabledState()
{
    const int state = isEnabled() ? kStateNormal : kStateDisabled;
    // Without a stored pixmap the last one stays, so a button that has only a hover pixmap keeps
    // it after the mouse leaves. The colour has no such rule: a disabled button without its own
    // colour gets an invalid one, not the normal colour.
    if (m_mapPixmap.contains(state))
        d->m_currentPixmap = m_mapPixmap.value(state);
    d->m_currentTextColor = m_mapTextColor.value(state);
    update();
}

} // namespace TalvoGUIToolkit
