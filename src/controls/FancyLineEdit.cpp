/*
 * Runs the two icon buttons inside a line edit. The setters keep each side's state in
 * CFancyLineEditPrivate; UpdateMargins turns that state and the pixmap widths into text margins,
 * and UpdateButtonPositions places the buttons from those margins. A text change goes through
 * OnCheckButtons, which fades auto-hiding buttons, and a click through OnIconClicked, which opens
 * the side's menu or emits the signals.
 */
#include "controls/FancyLineEdit.h"

#include <QtCore/QPointer>
#include "Button/IconButton.h"
#include "controls/FancyLineEdit_p.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtWidgets/QStyle>

namespace TalvoGUIToolkit {

namespace {

// Space kept beside the pixmap in a text margin, and added to the margin for the button's rectangle.
constexpr int kPixmapPadding = 8;
constexpr int kButtonPadding = 4;
// That style draws its frame wider, so a margin is never narrower than this under it.
constexpr int kOxygenMinimumMargin = 24;
constexpr int kButtonPixmapSize = 24;

constexpr CFancyLineEdit::Side kSides[] = {CFancyLineEdit::Left, CFancyLineEdit::Right};

// A side indexes arrays of two, so the public functions turn away a value cast from outside the
// enum before using it.
bool IsSide(CFancyLineEdit::Side side)
{
    return side == CFancyLineEdit::Left || side == CFancyLineEdit::Right;
}

CFancyLineEdit::Side Opposite(CFancyLineEdit::Side side)
{
    return side == CFancyLineEdit::Left ? CFancyLineEdit::Right : CFancyLineEdit::Left;
}

// In device-independent pixels, so a high-resolution pixmap takes the margin of its logical size.
int LogicalWidth(const QPixmap& pixmap)
{
    // A pixmap 48 pixels wide at a ratio of 2 counts as 24; a null one counts as 0.
    return qRound(pixmap.width() / pixmap.devicePixelRatio());
}

} // namespace

QPixmap ThemeButtonPixmap(const QString& themeName, const QString& fallbackPath)
{
    return QIcon::fromTheme(themeName, QIcon(fallbackPath))
        .pixmap(QSize(kButtonPixmapSize, kButtonPixmapSize), QIcon::Normal, QIcon::Off);
}

// The buttons are children of the edit, not of this object, and start hidden to match
// m_bIconEnabled.
CFancyLineEditPrivate::CFancyLineEditPrivate(CFancyLineEdit* parent)
    : QObject(parent)
    , m_pLineEdit(parent)
{
    for (const CFancyLineEdit::Side side : kSides) {
        auto* button = new CIconButton(parent);
        button->setCursor(Qt::ArrowCursor);
        button->installEventFilter(this);
        button->hide();
        m_pIconButton[side] = button;
    }
}

CFancyLineEditPrivate::~CFancyLineEditPrivate() = default;

bool CFancyLineEditPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (const CFancyLineEdit::Side side : kSides) {
            if (watched != m_pIconButton[side] || !m_bMenuTabFocusTrigger[side] || !m_pMenu[side])
                continue;
            // The focus goes back before the blocking exec, so that it is not left on the button
            // while the menu is open; returning true then keeps the event from the button.
            m_pLineEdit->setFocus();
            const CIconButton* button = m_pIconButton[side];
            m_pMenu[side]->exec(button->mapToGlobal(button->rect().center()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

CFancyLineEdit::CFancyLineEdit(QWidget* parent)
    : CLineEdit(parent)
    , d(new CFancyLineEditPrivate(this))
{
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    for (const Side side : kSides)
        connect(d->m_pIconButton[side], &QAbstractButton::clicked, this, &CFancyLineEdit::OnIconClicked);
}

CFancyLineEdit::~CFancyLineEdit() = default;

void CFancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    if (!IsSide(side))
        return;
    d->m_pIconButton[side]->SetPixmap(pixmap);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap CFancyLineEdit::ButtonPixmap(Side side) const
{
    return IsSide(side) ? d->m_pIconButton[side]->GetPixmap() : QPixmap();
}

void CFancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    if (!IsSide(side))
        return;
    d->m_pIconButton[side]->setVisible(visible);
    // Kept as a flag of its own because isVisible() stays false until the window is shown, while
    // the margins are worked out before that.
    d->m_bIconEnabled[side] = visible;
    UpdateMargins();
}

bool CFancyLineEdit::IsButtonVisible(Side side) const
{
    return IsSide(side) && d->m_bIconEnabled[side];
}

void CFancyLineEdit::SetButtonMenu(Side side, QMenu* menu)
{
    if (!IsSide(side))
        return;
    d->m_pMenu[side] = menu;
    d->m_pIconButton[side]->SetIconOpacity(1.0f);
}

QMenu* CFancyLineEdit::ButtonMenu(Side side) const
{
    return IsSide(side) ? d->m_pMenu[side].data() : nullptr;
}

// An unchanged state returns early and so leaves a policy from SetButtonFocusPolicy in place; a
// real change overwrites it.
void CFancyLineEdit::SetMenuTabFocusTrigger(Side side, bool on)
{
    if (!IsSide(side) || d->m_bMenuTabFocusTrigger[side] == on)
        return;
    d->m_bMenuTabFocusTrigger[side] = on;
    d->m_pIconButton[side]->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

bool CFancyLineEdit::HasMenuTabFocusTrigger(Side side) const
{
    return IsSide(side) && d->m_bMenuTabFocusTrigger[side];
}

// Switching this on empties the button's tool tip, but m_buttonToolTip keeps the text, and
// OnCheckButtons puts it back when the edit goes from empty to filled.
void CFancyLineEdit::SetAutoHideButton(Side side, bool on)
{
    if (!IsSide(side))
        return;
    CIconButton* button = d->m_pIconButton[side];
    button->SetOpenAnimation(on);
    if (on) {
        button->SetIconOpacity(text().isEmpty() ? 0.0f : 1.0f);
        button->setToolTip(QString());
    } else {
        button->SetIconOpacity(1.0f);
    }
    UpdateMargins();
}

bool CFancyLineEdit::HasAutoHideButton(Side side) const
{
    return IsSide(side) && d->m_pIconButton[side]->IsOpenAnimation();
}

void CFancyLineEdit::SetButtonToolTip(Side side, const QString& tip)
{
    if (!IsSide(side))
        return;
    d->m_pIconButton[side]->setToolTip(tip);
    m_buttonToolTip = tip;
}

void CFancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    if (!IsSide(side))
        return;
    d->m_pIconButton[side]->setFocusPolicy(policy);
}

void CFancyLineEdit::resizeEvent(QResizeEvent*)
{
    UpdateButtonPositions();
}

// Works by screen edge, so the sides are swapped first for right-to-left layouts. With only the
// Right button on and a pixmap 24 wide, the right margin is 24 + 8 = 32 and the left 0; right to
// left, the 32 goes to the left. An auto-hiding button at the right edge gives up its margin while
// the text is empty.
void CFancyLineEdit::UpdateMargins()
{
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const Side visualLeft = leftToRight ? Left : Right;
    const Side visualRight = Opposite(visualLeft);

    int leftWidth = LogicalWidth(d->m_pIconButton[visualLeft]->GetPixmap()) + kPixmapPadding;
    int rightWidth = LogicalWidth(d->m_pIconButton[visualRight]->GetPixmap()) + kPixmapPadding;
    if (style()->inherits("OxygenStyle")) {
        leftWidth = qMax(kOxygenMinimumMargin, leftWidth);
        rightWidth = qMax(kOxygenMinimumMargin, rightWidth);
    }

    const int left = d->m_bIconEnabled[visualLeft] ? leftWidth : 0;
    int right = 0;
    if (d->m_bIconEnabled[visualRight]) {
        const bool faded = d->m_pIconButton[visualRight]->IsOpenAnimation() && text().isEmpty();
        right = faded ? 0 : rightWidth;
    }
    setTextMargins(left, 0, right, 0);
    UpdateButtonPositions();
}

// Reads the text margins back, so they must be set first. In an edit 200 wide, a right margin of
// 32 puts the button at x = 164, 36 wide.
void CFancyLineEdit::UpdateButtonPositions()
{
    const QRect contents = rect();
    const QMargins margins = textMargins();
    for (const Side side : kSides) {
        const Side edge = layoutDirection() == Qt::RightToLeft ? Opposite(side) : side;
        QRect geometry;
        if (edge == Right)
            geometry = contents.adjusted(width() - (margins.right() + kButtonPadding), 0, 0, 0);
        else
            geometry = contents.adjusted(0, 0, margins.left() + kButtonPadding - width(), 0);
        d->m_pIconButton[side]->setGeometry(geometry);
    }
}

// Only a change between empty and filled animates. Typing "a" into an empty edit fades the buttons
// in and stores "a"; going on to "ab" takes the early return and leaves m_oldText at "a", which is
// enough because only its emptiness is tested.
void CFancyLineEdit::OnCheckButtons(const QString& text)
{
    if (!m_oldText.isEmpty() && !text.isEmpty()) {
        UpdateMargins();
        return;
    }
    for (const Side side : kSides) {
        CIconButton* button = d->m_pIconButton[side];
        if (!button->IsOpenAnimation())
            continue;
        button->AnimateShow(!text.isEmpty());
        button->setToolTip(text.isEmpty() ? QString() : m_buttonToolTip);
    }
    m_oldText = text;
    UpdateMargins();
}

// The sender tells which button was clicked. The menu opens at the mouse pointer here, unlike in
// eventFilter, where it opens at the button's centre.
void CFancyLineEdit::OnIconClicked()
{
    for (const Side side : kSides) {
        if (sender() != d->m_pIconButton[side])
            continue;
        if (QMenu* menu = d->m_pMenu[side]) {
            menu->exec(QCursor::pos());
            return;
        }
        // A slot may delete the edit.
        const QPointer<CFancyLineEdit> guard(this);
        Q_EMIT SignalButtonClicked(side);
        if (!guard)
            return;
        if (side == Left)
            Q_EMIT SignalLeftButtonClicked();
        else
            Q_EMIT SignalRightButtonClicked();
        return;
    }
}

} // namespace TalvoGUIToolkit
