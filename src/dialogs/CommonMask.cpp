/*
 * Lays a guide window over a widget of another window. PlaceMask aligns the mask with the widget,
 * ShowMaskElement fills the picture and the text box for one step, and paintEvent derives the
 * connector from where those two currently are. An event filter on the masked widget's root window
 * keeps the mask in place: dragging on the mask moves that root window, and its Move event comes
 * back through the filter to move the mask.
 */
#include "dialogs/CommonMask.h"

#include "dialogs/CommonMaskTextWidget.h"
#include "dialogs/CommonMask_p.h"
#include "Widgets/GuiFunctions_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>

namespace TalvoGUIToolkit {

namespace {

constexpr int kDotSize = 7;
// Half of kDotSize rounded down: 3 pixels on each side of the middle one make 7.
constexpr int kDotRadius = 3;
// A picture whose bottom edge is this close to the top gets its line from below, wherever the box is.
constexpr int kTopBand = 70;
constexpr double kBoxPosition = 0.4;
// Together with kBoxPosition this fills the height exactly: in a mask 500 high the box starts at
// 200 and may be 300 tall.
constexpr double kMaxBoxHeight = 0.6;
constexpr double kConnectorOpacity = 0.7;
constexpr int kTickHalfWidth = 2;

// Climbs past window boundaries, unlike QWidget::window(): for a dialog with a parent it returns
// the parent's topmost ancestor. Null gives null.
QWidget* RootOf(QWidget* widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

} // namespace

// Picks the side of the picture the line leaves from, and its bends, by how picture and box lie to
// each other. Both rectangles are in mask coordinates, and the line ends at the middle of the
// box's top edge.
MaskConnector MaskConnectorGeometry(const QRect& picture, const QRect& box, int maskWidth)
{
    const int lx = picture.x();
    const int ly = picture.y();
    const int lw = picture.width();
    const int lh = picture.height();
    const int tx = box.x();
    const int ty = box.y();
    const int tw = box.width();
    const int cx = tx + tw / 2;
    // One past the last row, whereas QRect::bottom() would give one less.
    const int bottom = ly + lh;
    // True when the two share some horizontal range; rectangles that merely touch at an edge do
    // not count.
    const bool overlap = tx < lx + lw && lx < tx + tw;

    MaskConnector connector;
    connector.tick = QLine(cx - kTickHalfWidth, ty, cx + kTickHalfWidth, ty);
    const QRect belowDot(lx + lw / 2 - kDotRadius, bottom, kDotSize, kDotSize);
    const QRect rightDot(lx + lw, ly + lh / 2 - kDotRadius, kDotSize, kDotSize);
    const QRect leftDot(lx - kDotSize, ly + lh / 2 - kDotRadius, kDotSize, kDotSize);
    const int midL = ly + lh / 2;

    if (bottom < kTopBand || (ty > bottom && overlap)) {
        // The horizontal run lies halfway between picture and box: with bottom 160 and ty 300 it
        // is at 230.
        const int midY = bottom + (ty - bottom) / 2;
        connector.dot = belowDot;
        connector.line << QPoint(lx + lw / 2, bottom + kDotSize) << QPoint(lx + lw / 2, midY) << QPoint(cx, midY)
                       << QPoint(cx, ty);
    } else if (ty <= bottom) {
        // The box does not start below the picture, so the line enters from above, running at
        // three quarters of the box's y: 150 for a box at 200.
        const int topY = int(ty * 0.75);
        if (overlap && cx < lx + lw / 2) {
            // The box's centre is left of the picture's, so the line goes round on the right, a
            // quarter of the way from the box to the mask's edge: 760 + (1000 - 760) * 0.25 = 820.
            const int qx = int(tx + tw + (maskWidth - tx - tw) * 0.25);
            connector.dot = rightDot;
            connector.line << QPoint(lx + lw + kDotSize, midL) << QPoint(qx, midL);
        } else if (overlap) {
            const int qx = int(tx * 0.75);
            connector.dot = leftDot;
            connector.line << QPoint(lx - kDotSize, midL) << QPoint(qx, midL);
        } else {
            connector.dot = QRect(lx + lw / 2 - kDotRadius, ly - kDotSize, kDotSize, kDotSize);
            connector.line << QPoint(lx + lw / 2, ly - kDotSize);
        }
        // All three variants share the rest: vertically to topY, across to the box's centre, then
        // down onto it.
        const int bendX = connector.line.last().x();
        connector.line << QPoint(bendX, topY) << QPoint(cx, topY) << QPoint(cx, ty);
    } else if (lx >= tx + tw) {
        connector.dot = leftDot;
        connector.line << QPoint(lx - kDotSize, midL) << QPoint(cx, midL) << QPoint(cx, ty);
    } else {
        // For a picture at (100, 100) sized 80 x 60 and a box at (400, 300) 360 wide, the dot is
        // at (180, 127) and the line runs (187, 130), (580, 130), (580, 300).
        connector.dot = rightDot;
        connector.line << QPoint(lx + lw + kDotSize, midL) << QPoint(cx, midL) << QPoint(cx, ty);
    }
    return connector;
}

// Both widgets are children of the mask, which destroys them. They stay hidden until SetParam
// supplies steps.
CCommonMaskPrivate::CCommonMaskPrivate(CCommonMask* owner)
    : q_ptr(owner)
    , m_pPictureLabel(new QLabel(owner))
    , m_pTextWidget(new CCommonMaskTextWidget(owner))
{
    m_pPictureLabel->hide();
    m_pTextWidget->hide();
}

CCommonMaskPrivate::~CCommonMaskPrivate() = default;

CCommonMask::CCommonMask(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , d_ptr(new CCommonMaskPrivate(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

CCommonMask::~CCommonMask() = default;

void CCommonMask::SetMaskWidget(QWidget* widget)
{
    Q_D(CCommonMask);
    if (!widget)
        return;
    // Must happen before the pointer is replaced, or the mask would go on receiving the old
    // window's events.
    if (d->m_pRootWindow)
        d->m_pRootWindow->removeEventFilter(this);
    d->m_pMaskWidget = widget;
    d->m_pRootWindow = RootOf(widget);
    d->m_pRootWindow->installEventFilter(this);

    d->m_steps.clear();
    d->m_nCurrentStep = 0;
    d->m_pPictureLabel->hide();
    d->m_pTextWidget->hide();
}

void CCommonMask::SetParam(const QList<MaskElement>& steps)
{
    Q_D(CCommonMask);
    // The loop below bounds this copy; the caller's list keeps its values.
    d->m_steps = steps;
    // Bounded, so that a picture's edges and centre stay inside int.
    for (MaskElement& step : d->m_steps) {
        step.x = BoundedLength(step.x);
        step.y = BoundedLength(step.y);
        step.width = BoundedExtent(step.width);
        step.height = BoundedExtent(step.height);
    }
    d->m_nCurrentStep = 0;
    d->m_pPictureLabel->setVisible(!steps.isEmpty());
    d->m_pTextWidget->setVisible(!steps.isEmpty());

    // The host's slots run before the mask hides.
    CCommonMaskTextWidget* box = d->m_pTextWidget;
    // Unique connections let SetParam run repeatedly; a duplicate here would make one click on
    // Next skip a step.
    connect(box, &CCommonMaskTextWidget::SignalNextClicked, this, &CCommonMask::OnShowMaskElement, Qt::UniqueConnection);
    connect(box, &CCommonMaskTextWidget::SignalIgnoreClicked, this, &CCommonMask::SingalIgnoreBtnClicked,
            Qt::UniqueConnection);
    connect(box, &CCommonMaskTextWidget::SignalGotItClicked, this, &CCommonMask::SignalGotItBtnClicked,
            Qt::UniqueConnection);
    connect(box, &CCommonMaskTextWidget::SignalIgnoreClicked, this, &QWidget::hide, Qt::UniqueConnection);
    connect(box, &CCommonMaskTextWidget::SignalGotItClicked, this, &QWidget::hide, Qt::UniqueConnection);
}

bool CCommonMask::event(QEvent* event)
{
    // Mouse events only: the private part's children are added while it is being built.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) {
        Q_D(CCommonMask);
        if (d->m_pMaskWidget && d->m_pRootWindow) {
            // Global, because the mask moves along with the window during the drag and local
            // positions would shift under the cursor.
            const QPoint cursor = static_cast<QMouseEvent*>(event)->globalPos();
            if (type == QEvent::MouseButtonPress) {
                m_pressPos = cursor;
                m_windowPosAtPress = d->m_pRootWindow->pos();
            } else {
                // Measured from the press, not from the previous move: a window at (100, 100)
                // pressed at (300, 300) goes to (120, 110) when the cursor reaches (320, 310).
                d->m_pRootWindow->move(m_windowPosAtPress + cursor - m_pressPos);
            }
        }
    }
    return QWidget::event(event);
}

bool CCommonMask::eventFilter(QObject* watched, QEvent* event)
{
    Q_D(CCommonMask);
    // The root is looked up afresh, so events of a former root are ignored once the widget has
    // been moved to another window.
    if (!isHidden() && d->m_pMaskWidget && watched == RootOf(d->m_pMaskWidget)
        && (event->type() == QEvent::Move || event->type() == QEvent::ShowToParent)) {
        PlaceMask();
    }
    return QWidget::eventFilter(watched, event);
}

void CCommonMask::paintEvent(QPaintEvent* event)
{
    Q_D(CCommonMask);
    QWidget::paintEvent(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A plain QWidget subclass has to draw this itself, or the background from a style sheet would
    // not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int maxBoxHeight = int(height() * kMaxBoxHeight);
    if (d->m_pTextWidget->height() > maxBoxHeight)
        d->m_pTextWidget->setFixedHeight(maxBoxHeight);
    if (d->m_steps.isEmpty())
        return;

    painter.setPen(QColor(255, 255, 255, 255));
    painter.setBrush(Qt::white);
    painter.setOpacity(kConnectorOpacity);
    // Read at every paint, so the line fits whatever size the box has taken for the current text.
    const MaskConnector connector
        = MaskConnectorGeometry(d->m_pPictureLabel->geometry(), d->m_pTextWidget->geometry(), width());
    painter.drawEllipse(connector.dot);
    painter.drawPolyline(connector.line);
    painter.drawLine(connector.tick);
}

void CCommonMask::showEvent(QShowEvent* event)
{
    Q_D(CCommonMask);
    if (d->m_pMaskWidget) {
        PlaceMask();
        // Every show starts the guide again.
        d->m_nCurrentStep = 0;
        ShowMaskElement(0);
    }
    QWidget::showEvent(event);
}

void CCommonMask::OnShowMaskElement()
{
    Q_D(CCommonMask);
    ++d->m_nCurrentStep;
    ShowMaskElement(d->m_nCurrentStep);
    // The connector is painted on the mask itself, so the whole mask is redrawn when picture and
    // box change.
    update();
}

void CCommonMask::ShowMaskElement(int index)
{
    Q_D(CCommonMask);
    // Also covers an empty list, where even index 0 is out of range.
    if (index < 0 || index >= d->m_steps.size())
        return;
    const MaskElement& step = d->m_steps.at(index);
    d->m_pPictureLabel->setAlignment(Qt::AlignCenter);
    d->m_pPictureLabel->setPixmap(step.picture);
    d->m_pPictureLabel->move(step.x, step.y);
    d->m_pPictureLabel->setFixedSize(step.width, step.height);
    d->m_pTextWidget->ptr_title_->setText(step.title);
    d->m_pTextWidget->ptr_text_->setText(step.text);
    // With three steps, 0 and 1 offer Next and Ignore and 2 offers only Got it; a single step
    // shows Got it at once.
    const bool last = index == d->m_steps.size() - 1;
    d->m_pTextWidget->ptr_next_->setVisible(!last);
    d->m_pTextWidget->ptr_ignore_->setVisible(!last);
    d->m_pTextWidget->ptr_got_it_->setVisible(last);
}

void CCommonMask::PlaceMask()
{
    Q_D(CCommonMask);
    QWidget* masked = d->m_pMaskWidget;
    // A top-level window is placed in screen coordinates. With the origins aligned, a position in
    // the masked widget is the same position in the mask, so step rectangles need no conversion.
    setGeometry(QRect(masked->mapToGlobal(QPoint(0, 0)), masked->size()));
    d->m_pTextWidget->move(int(width() * kBoxPosition), int(height() * kBoxPosition));
}

} // namespace TalvoGUIToolkit
