/*
 * Shows one tool tip window at a time and reuses it while it is visible. ShowText either updates
 * the visible CToolLabel or creates a new one; from then on the label's two timers and its
 * application-wide event filter decide when it closes. Both classes share s_pToolLabel, which the
 * label's constructor sets and its destructor clears. The text is set before the tip is placed,
 * because placing needs the final size.
 */
#include "Widgets/ToolTip.h"

#include "Core/Screens.h"
#include "Widgets/ToolTip_p.h"

#include <QtCore/QEvent>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPalette>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QStylePainter>

#include <algorithm>
#include <climits>

namespace TalvoGUIToolkit {

namespace {
constexpr int kHideDelayMs = 300;
// Display time: kExpireStepMs for each of kExpireBaseSteps steps, and one step more for each
// character beyond kExpireFreeChars.
constexpr int kExpireStepMs = 40;
constexpr int kExpireBaseSteps = 200;
constexpr int kExpireFreeChars = 100;
// Offset of the tip from the point, and how far it jumps back when it would pass the screen's edge.
const QPoint kTipOffset(2, 16);
constexpr int kFlipLeft = 4;
constexpr int kFlipUp = 24;

int g_timeDivisor = 1;

int ScaledDelay(qint64 ms)
{
    // The divisor is kept at 1 or more, so this cannot divide by zero. With a divisor of 10, 300
    // ms becomes 30 ms.
    return int(std::min<qint64>(INT_MAX, ms / g_timeDivisor));
}

// True while a new tip window is being shown: showing it can deliver a pending Enter whose handler
// shows a tip again, and that call must reuse the window instead of deleting it under show().
bool g_bShowingNewTip = false;

// Held in a function so that the palette is built on first use, not during static initialisation.
QPalette& TipPalette()
{
    static QPalette palette;
    return palette;
}

// The application font is keyed by the class name the window reports.
const char* TipFontClassName()
{
    return CToolLabel::staticMetaObject.className();
}
} // namespace

CToolLabel* CToolTip::s_pToolLabel = nullptr;

void SetToolTipTimeDivisor(int divisor)
{
    g_timeDivisor = std::max(1, divisor);
}

CToolLabel::CToolLabel(const QString& text, QWidget* parent)
    : QLabel(parent, Qt::ToolTip)
{
    // The old window goes first: its destructor clears the pointer, which must not happen after
    // this window has been stored there.
    delete CToolTip::s_pToolLabel;
    CToolTip::s_pToolLabel = this;

    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(CToolTip::Palette());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // Filtering the application lets the tip see Leave and activation events of other widgets, not
    // just its own.
    qApp->installEventFilter(this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);
    // Comes last because the size computed there depends on the margin, indent and font set up
    // above.
    Reuse(text);
}

CToolLabel::~CToolLabel()
{
    // The parent widget can delete the tip too, so the shared pointer is cleared here and not in
    // CloseTip.
    if (CToolTip::s_pToolLabel == this)
        CToolTip::s_pToolLabel = nullptr;
    m_hideTimer.stop();
    m_expireTimer.stop();
}

void CToolLabel::Reuse(const QString& text)
{
    // Only rich text wraps; plain text keeps its own line breaks.
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);

    const QFontMetrics metrics(font());
    QSize extra(1, 0);
    if (metrics.descent() == 2 && metrics.ascent() >= 11)
        ++extra.rheight();
    resize(sizeHint() + extra);

    const qint64 steps = kExpireBaseSteps + std::max(0, text.length() - kExpireFreeChars);
    // A text of 150 characters gives 200 + 50 = 250 steps, so 10 seconds. Starting a running timer
    // restarts it.
    m_expireTimer.start(ScaledDelay(kExpireStepMs * steps), this);
    // Cancels a pending hide, which would otherwise close the tip under its new text.
    m_hideTimer.stop();
}

void CToolLabel::SetTipRect(QWidget* w, const QRect& rect)
{
    // A rectangle without a widget has no coordinate system; the call is refused and the previous
    // widget and rectangle stay.
    if (!rect.isNull() && !w) {
        qWarning("CToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    m_pWidget = w;
    m_rect = rect;
}

void CToolLabel::PlaceTip(const QPoint& pos, QWidget* w)
{
    int screenNumber = CScreens::ScreenNumber(pos);
    if (screenNumber < 0)
        screenNumber = CScreens::ScreenNumber(w);
    const QRect screen = CScreens::ScreenGeometry(screenNumber);

    QPoint p = pos + kTipOffset;
    if (!screen.isNull()) {
        // Flips to the other side of the point. On a screen 1920 wide, a 100-wide tip for x 1900
        // would start at 1902 and end at 2002, so it moves back by 104 to 1798.
        if (p.x() + width() > screen.x() + screen.width())
            p.rx() -= kFlipLeft + width();
        if (p.y() + height() > screen.y() + screen.height())
            p.ry() -= kFlipUp + height();
        if (p.y() < screen.y())
            p.setY(screen.y());
        if (p.x() + width() > screen.x() + screen.width())
            p.setX(screen.x() + screen.width() - width());
        // Checked after the right edge, so a tip wider than the screen keeps its left edge
        // visible.
        if (p.x() < screen.x())
            p.setX(screen.x());
        if (p.y() + height() > screen.y() + screen.height())
            p.setY(screen.y() + screen.height() - height());
    }
    move(p);
}

void CToolLabel::HideTip()
{
    // A running delay is not restarted, so repeated Leave events cannot keep postponing the close.
    if (!m_hideTimer.isActive())
        m_hideTimer.start(ScaledDelay(kHideDelayMs), this);
}

void CToolLabel::CloseTip()
{
    close();
    // Deletion is deferred because this runs inside the label's own event handlers. Until then
    // s_pToolLabel still points to the closed window.
    deleteLater();
}

bool CToolLabel::AlreadyShows(const QPoint& localPos, const QString& text, const QWidget* w) const
{
    // A null rectangle matches any position, so only text and widget count then.
    return text == this->text() && w == m_pWidget && (m_rect.isNull() || m_rect.contains(localPos));
}

bool CToolLabel::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Leave:
        HideTip();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        CloseTip();
        break;
    default:
        break;
    }
    // The events are only observed; they still reach their receivers.
    return QLabel::eventFilter(watched, e);
}

void CToolLabel::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_hideTimer.timerId() && e->timerId() != m_expireTimer.timerId()) {
        QLabel::timerEvent(e);
        return;
    }
    // Either timer ends the tip, and stopping both makes them fire once.
    m_hideTimer.stop();
    m_expireTimer.stop();
    CloseTip();
}

void CToolLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_rect.isNull())
        return;
    QPoint pos = QCursor::pos();
    // The rectangle is in the widget's coordinates, so the global cursor position is mapped before
    // the test.
    if (m_pWidget)
        pos = m_pWidget->mapFromGlobal(pos);
    if (!m_rect.contains(pos))
        HideTip();
    QLabel::mouseMoveEvent(e);
}

void CToolLabel::paintEvent(QPaintEvent* e)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.setPen(Qt::red);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    // Ends this painter before QLabel opens its own on the same widget to draw the text over the
    // panel.
    painter.end();
    QLabel::paintEvent(e);
}

void CToolLabel::resizeEvent(QResizeEvent* e)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    // The style's mask can depend on the size, so it is fetched again on each resize.
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QLabel::resizeEvent(e);
}

void CToolTip::ShowText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect)
{
    if (s_pToolLabel && (s_pToolLabel->isVisible() || g_bShowingNewTip)) {
        if (text.isEmpty()) {
            s_pToolLabel->HideTip();
            return;
        }
        // Matches the coordinates of the rectangle; without a widget the position stays global.
        const QPoint localPos = w ? w->mapFromGlobal(pos) : pos;
        if (s_pToolLabel->AlreadyShows(localPos, text, w))
            return;
        s_pToolLabel->Reuse(text);
        s_pToolLabel->SetTipRect(w, rect);
        s_pToolLabel->PlaceTip(pos, w);
        return;
    }
    if (text.isEmpty())
        return;

    // A hidden or closed window may still exist here; the constructor deletes it.
    CToolLabel* tip = new CToolLabel(text, w);
    tip->SetTipRect(w, rect);
    tip->PlaceTip(pos, w);
    tip->setObjectName(QStringLiteral("ctooltip_label"));
    // The tip is sized and placed before it is shown, and the flag resets itself when this scope
    // ends.
    const QScopedValueRollback<bool> showing(g_bShowingNewTip, true);
    tip->show();
}

void CToolTip::ShowText(const QPoint& pos, const QString& text, QWidget* w)
{
    ShowText(pos, text, w, QRect());
}

void CToolTip::HideText()
{
    // An empty text starts the hide delay on a visible tip and does nothing otherwise.
    ShowText(QPoint(), QString(), nullptr, QRect());
}

void CToolTip::HideTipImmediately()
{
    if (s_pToolLabel && s_pToolLabel->isVisible())
        s_pToolLabel->hide();
}

bool CToolTip::IsVisible()
{
    return s_pToolLabel && s_pToolLabel->isVisible();
}

QString CToolTip::Text()
{
    // A hidden window that has not been deleted yet still reports its text.
    return s_pToolLabel ? s_pToolLabel->text() : QString();
}

QPalette CToolTip::Palette()
{
    return TipPalette();
}

void CToolTip::SetPalette(const QPalette& palette)
{
    TipPalette() = palette;
    if (s_pToolLabel)
        s_pToolLabel->setPalette(palette);
}

QFont CToolTip::Font()
{
    return QApplication::font(TipFontClassName());
}

void CToolTip::SetFont(const QFont& font)
{
    QApplication::setFont(font, TipFontClassName());
}

} // namespace TalvoGUIToolkit
