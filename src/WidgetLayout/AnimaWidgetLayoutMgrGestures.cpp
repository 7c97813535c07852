// Pointer gestures on the cells: press, drag and release, drops from outside, hints and the overlay.

#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "WidgetLayout/AnimLayoutItem.h"
#include "WidgetLayout/AnimaWidgetLayoutMgr_p.h"
#include "WidgetLayout/BaseItemAnimDirector.h"
#include "WidgetLayout/GUIBaseWidget_p.h"
#include "WidgetLayout/GeometryAnimator.h"
#include "WidgetLayout/MaskWidget.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtGui/QCursor>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

#include <cmath>
#include <functional>

namespace TalvoGUIToolkit {

using namespace AnimaLayout;

namespace {

// One pointer gesture runs at a time in the process: set once a move after a left press went
// further than kDragThreshold (Manhattan length), cleared by every left press and release.
bool g_bDragThresholdPassed = false;
constexpr int kDragThreshold = 10;
// The floating picture of a dragged cell: 30 pixels smaller on each side, slightly transparent.
constexpr int kDragInset = 30;
constexpr qreal kDragLabelOpacity = 0.8;

// The two frames tell the user how a release would end: ShowOverlay picks one of them for the
// overlay, and the labels AddMaskWidget puts on partly covered cells take the refused one.
const QString kAcceptedFrameStyle = QStringLiteral(
    "border-image: url(:/Brisel/Public/PlayPublic/Images/Public/PlayPublic/monitoring_window_bg_blue.svg);"
    "border-width:30 30 30 30;");
const QString kRefusedFrameStyle = QStringLiteral(
    "border-image: url(:/Brisel/Public/PlayPublic/Images/Public/PlayPublic/monitoring_window_bg_red.svg);"
    "border-width:30 30 30 30;");

// Inner has no press area of its own and falls to SCALE_NONE with whatever else is not a border.
// HandleMousePress sorts out Inner before it calls this.
CAnimaWidgetLayoutMgr::ScalePressArea ToPressArea(CellBorderZone zone)
{
    switch (zone) {
    case CellBorderZone::TopLeft:
        return CAnimaWidgetLayoutMgr::SCALE_TOP_LEFT;
    case CellBorderZone::TopRight:
        return CAnimaWidgetLayoutMgr::SCALE_TOP_RIGHT;
    case CellBorderZone::BottomLeft:
        return CAnimaWidgetLayoutMgr::SCALE_BOTTOM_LEFT;
    case CellBorderZone::BottomRight:
        return CAnimaWidgetLayoutMgr::SCALE_BOTTOM_RIGHT;
    case CellBorderZone::Left:
        return CAnimaWidgetLayoutMgr::SCALE_LEFT;
    case CellBorderZone::Top:
        return CAnimaWidgetLayoutMgr::SCALE_TOP;
    case CellBorderZone::Right:
        return CAnimaWidgetLayoutMgr::SCALE_RIGHT;
    case CellBorderZone::Bottom:
        return CAnimaWidgetLayoutMgr::SCALE_BOTTOM;
    default:
        return CAnimaWidgetLayoutMgr::SCALE_NONE;
    }
}

// Watches the whole application while a gesture runs, for what ends it without a release: the
// Escape key, the application going inactive, and a move without the left button (the release
// went elsewhere). Application filters see moves that no widget tracks.
class GestureGuard : public QObject
{
public:
    // The guard belongs to `parent` and sees the events of the whole application from here on,
    // until EndGestureWatch removes the filter or the guard is destroyed, which removes it too.
    GestureGuard(QObject* parent, std::function<void()> cancel)
        : QObject(parent)
        , m_cancel(std::move(cancel))
    {
        qApp->installEventFilter(this);
    }

protected:
    // Watches without swallowing: after a cancel the event still goes on to its receiver, so an
    // Escape also reaches the focused widget. It is stopped here when the guard or the receiver is
    // gone, because neither may be touched any more.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        const bool inactive = event->type() == QEvent::ApplicationDeactivate
                              || (event->type() == QEvent::ApplicationStateChange
                                  && static_cast<QApplicationStateChangeEvent*>(event)->applicationState()
                                         != Qt::ApplicationActive);
        // A move Qt made up itself (the cursor was set) says nothing about the button.
        bool released = false;
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            released = !(mouse->buttons() & Qt::LeftButton) && mouse->source() != Qt::MouseEventSynthesizedByQt;
        }
        if (escape || inactive || released) {
            // Both pointers live on the stack because members must not be read once the guard is
            // freed. An ordinary cancel leaves `self` set, since EndGestureWatch uses
            // deleteLater() and the guard outlives this call.
            const QPointer<GestureGuard> self(this);
            const QPointer<QObject> target(watched);
            m_cancel();
            // A slot deleted the manager (and this guard) or what the event was for.
            if (!self || !target)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_cancel;
};

} // namespace

// A filter runs before the container handles the event itself. The guide lines are therefore
// painted first, and anything the container's own paint event draws lies over them.
bool CAnimaWidgetLayoutMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pContainer || watched != m_pContainer)
        return QObject::eventFilter(watched, event);
    const QPointer<CAnimaWidgetLayoutMgr> self(this);
    const QPointer<QObject> container(watched);
    Hold([this, event] { HandleContainerEvent(event); });
    if (self && container)
        return QObject::eventFilter(watched, event);
    // A slot deleted the manager or the container: the event ends here, as handled, so that Qt
    // carries it on to no freed widget.
    event->accept();
    return true;
}

void CAnimaWidgetLayoutMgr::HandleContainerEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        HandleMousePress(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        HandleMouseRelease(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        HandleMouseMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Paint:
        if (m_bPaintGuideLines && !m_listPlayWidgets.isEmpty())
            PaintLine();
        break;
    case QEvent::Resize: {
        // A relayout under way that resized the container goes on by itself.
        const QVariant depth = m_pContainer->property(kRelayoutDepthProperty);
        // The depth is kept on the container as a property, and a container without it counts as
        // having no relayout under way. Without this check a relayout that resizes the container
        // would start another one from inside itself.
        if (depth.isValid() && depth.toUInt() != 0)
            break;
        if (m_bMaximized)
            RelayoutShowMax(false);
        else
            // Qt goes on with the container once its resize event is handled.
            m_pPendingEmits->RunQueued([this] { ReLayout(true); });
        break;
    }
    case QEvent::DragEnter:
        HandleDragEnter(static_cast<QDragEnterEvent*>(event));
        break;
    case QEvent::DragMove:
        HandleDragMove();
        break;
    case QEvent::DragLeave:
        HandleDragLeave();
        break;
    case QEvent::Drop:
        HandleDrop(static_cast<QDropEvent*>(event));
        break;
    default:
        break;
    }
}

// Records what a gesture will need (press point, cell, its place and the border zone) but starts
// none: m_bDragging and m_bScaling are set in HandleMouseMove, once the cursor has gone far
// enough. A plain click thus leaves the layout as it is.
void CAnimaWidgetLayoutMgr::HandleMousePress(QMouseEvent* event)
{
    if (!m_bEnableDrag || event->button() != Qt::LeftButton)
        return;
    // A gesture whose release never came ends before the next one starts.
    if (m_bDragging || m_bScaling)
        CancelGesture();
    m_ptPress = CursorInContainer();
    g_bDragThresholdPassed = false;
    // The pictures of hinted cells are kept for one gesture. They go at each new press, as the
    // cells may have changed their content since.
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    // The maximised picture has no grid to drag in; a press on it starts no gesture, also when
    // the grid comes back before the release.
    if (m_bMaximized) {
        m_bInnerPress = false;
        m_bBorderPress = false;
        m_pPressWidget = nullptr;
        return;
    }

    // The order decides who gets the press where cells overlap: playing cells first, then the
    // silent ones, then the map; the first hit ends the search. Each miss clears both press flags,
    // so after a press in a gap between cells no move starts anything, although m_pPressWidget
    // still holds the earlier cell.
    QList<CGUIBaseWidget*> candidates = m_listPlayWidgets + m_listSilenceWidgets;
    if (m_bMapMode && m_pMapWidget)
        candidates.append(m_pMapWidget.data());
    for (CGUIBaseWidget* widget : qAsConst(candidates)) {
        if (!widget || !widget->geometry().contains(m_ptPress)) {
            m_bInnerPress = false;
            m_bBorderPress = false;
            continue;
        }
        widget->raise();
        m_bInnerPress = true;
        m_bBorderPress = false;
        // m_rectPressWidget keeps the cell's old place for the whole gesture. It is the size of
        // the release target, the place given to a cell it swaps with, and the fallback when the
        // target is refused. m_rectDrag starts equal to it and then follows the cursor.
        GetWidgetPos(widget, m_rectPressWidget);
        m_rectDrag = m_rectPressWidget;
        m_pPressWidget = widget;
        m_ePressArea = SCALE_NONE;
        const CellBorderZone zone = GetCellBorderZone(widget->geometry(), m_ptPress);
        if (zone == CellBorderZone::Inner)
            return;
        m_bInnerPress = false;
        m_bBorderPress = true;
        m_ePressArea = ToPressArea(zone);
        m_pContainer->setCursor(GetCellBorderZoneCursor(zone));
        return;
    }
}

// Runs the gesture in two ways: an inner press drags a picture of the cell, a border press resizes
// the cell itself. Both show in the overlay where a release would put it; the layout itself
// changes in HandleMouseRelease. A second button held with the left one fails the exact comparison
// below, and the move is ignored.
void CAnimaWidgetLayoutMgr::HandleMouseMove(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    m_ptMove = CursorInContainer();
    if (!g_bDragThresholdPassed) {
        // With a press at (100, 100), a move to (106, 104) has length 10 and is still a click;
        // (106, 105) has length 11 and starts the gesture. The flag then stays set, so coming back
        // near the press point does not stop the drag.
        g_bDragThresholdPassed = (m_ptMove - m_ptPress).manhattanLength() > kDragThreshold;
        if (!g_bDragThresholdPassed)
            return;
    }
    CGUIBaseWidget* widget = m_pPressWidget;
    if (!widget || !widget->isVisible() || m_bMaximized)
        return;
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;

    // A cell that refuses drag and drop does nothing on an inner press, but its border can still
    // be pulled, as the branch below does not ask AllowDragDrop().
    if (m_bInnerPress && widget->AllowDragDrop()) {
        m_bPaintGuideLines = true;
        m_bDragging = true;
        WatchGestureEnd();
        // The first move past the threshold just announces the gesture and returns. The picture is
        // taken by a later move, for which m_bDragPixmapShown is cleared here.
        if (!m_bPressSignalled) {
            m_bPressSignalled = true;
            m_bDragPixmapShown = false;
            Emit([this] { Q_EMIT SignalWidgetPressed(); });
            return;
        }
        // Done once per drag. The cell leaves the layout so that the layout cannot put it back
        // while it is away, and both the picture and the grab offset are taken before the cell
        // moves, since the offset is measured from its present position.
        if (!m_bDragPixmapShown) {
            if (CGeometryAnimator* animator = widget->GetAnimator(m_pAnimDirector)) {
                animator->StopAnimate();
                if (QLayout* layout = m_pContainer->layout())
                    layout->removeWidget(widget);
            }
            const QPixmap pixmap = widget->GetWidgetPixmap();
            m_ptGrabOffset = m_ptPress - widget->pos();
            // The cell is parked just outside the top left corner instead of being hidden, because
            // a hidden cell would fail the isVisible() check above and end the drag. A cell of
            // 400x300 goes to (-401, -301), so its last column and row lie at -2.
            widget->setGeometry(QRect(QPoint(-m_rectPressWidget.width() - 1, -m_rectPressWidget.height() - 1),
                                      m_rectPressWidget.size()));
            m_pDragLabel->setPixmap(pixmap);
            m_pDragLabel->setWindowOpacity(kDragLabelOpacity);
            m_bDragPixmapShown = true;
        }
        const int width = m_rectPressWidget.width();
        const int height = m_rectPressWidget.height();
        if (width < 1 || height < 1)
            return;
        // The cursor stays over the same part of the smaller picture. A 400x300 cell gives a
        // 340x240 picture; if it was grabbed at (100, 75), the picture starts (85, 60) left of and
        // above the cursor.
        const QSize pixmapSize(width - 2 * kDragInset, height - 2 * kDragInset);
        const QPoint topLeft = m_ptMove
                               - QPoint(pixmapSize.width() * m_ptGrabOffset.x() / width,
                                        pixmapSize.height() * m_ptGrabOffset.y() / height);
        const QRect pixmapRect(topLeft, pixmapSize);
        // Grown back to the full cell size around the picture, because the release place is worked
        // out from a corner of the whole cell, not of the picture.
        m_rectDrag = pixmapRect.adjusted(-kDragInset, -kDragInset, kDragInset, kDragInset);
        // The label is placed in global coordinates; HandleMouseRelease maps them back into the
        // container.
        m_pDragLabel->setGeometry(QRect(m_pContainer->mapToGlobal(pixmapRect.topLeft()), pixmapSize));
        m_pDragLabel->show();
        m_pDragLabel->raise();
        QRect target;
        GetReleaseRect(widget, DragAnchor(), target);
        AddMaskWidget(widget, target, MASK_WIDGET);
        m_pContainer->update();
        return;
    }

    if (m_bBorderPress) {
        m_bPaintGuideLines = true;
        m_bScaling = true;
        WatchGestureEnd();
        if (!m_bPressSignalled) {
            m_bPressSignalled = true;
            Emit([this] { Q_EMIT SignalWidgetPressed(); });
        }
        // Out of the layout while it is being resized, or the layout could set its geometry again
        // between two moves.
        if (widget->GetAnimLayoutItem()) {
            if (QLayout* layout = m_pContainer->layout())
                layout->removeWidget(widget);
        }
        QRect target;
        GetScaleRect(widget, m_ptMove, m_ePressArea, target);
        ScaleWidget(widget, m_ptMove, m_ePressArea);
        AddMaskWidget(widget, target, MASK_WIDGET);
        m_rectDrag = widget->geometry();
        m_pContainer->update();
    }
}

// Commits the gesture. Releasing another button clears just the press flags: further moves then
// change nothing, but m_bDragging or m_bScaling stays set, and the left release still commits what
// was reached so far.
void CAnimaWidgetLayoutMgr::HandleMouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        m_bInnerPress = false;
        m_bBorderPress = false;
        return;
    }
    m_mapMaskPixmaps.clear();
    m_bPaintGuideLines = false;
    g_bDragThresholdPassed = false;
    m_pContainer->setCursor(Qt::ArrowCursor);
    m_ptRelease = CursorInContainer();
    // The watch ends before the layout changes, so that no event sent during SwitchDisplay can
    // cancel a gesture that is already being committed.
    EndGestureWatch();

    CGUIBaseWidget* widget = m_pPressWidget;
    if (m_bDragging && widget) {
        m_rectLastMask = QRect();
        CGeometryAnimator* animator = widget->GetAnimator(m_pAnimDirector);
        // Animation is off for the jump to the picture's place and on again before SwitchDisplay,
        // so that the way into the new place is what gets animated.
        animator->SetAnimateEnabled(false);
        // The relayout glides the cell from where its picture was let go.
        if (m_bDragPixmapShown)
            widget->setGeometry(QRect(m_pContainer->mapFromGlobal(m_pDragLabel->geometry().topLeft()),
                                      m_pDragLabel->size()));
        widget->raise();
        animator->SetAnimateEnabled(true);
        SwitchDisplay(widget, DragAnchor());
    }
    // Cleared after SwitchDisplay, which reads this flag to choose SwitchLayout; clearing it
    // earlier would drop the move. The same order holds for m_bScaling and ScaleLayout below.
    m_bDragging = false;
    if (m_bScaling && widget) {
        m_rectLastMask = QRect();
        widget->show();
        widget->raise();
        SwitchDisplay(widget, m_ptRelease);
    }
    m_bScaling = false;
    if (m_pContainer)
        m_pContainer->update();
    m_bInnerPress = false;
    m_bBorderPress = false;
}

// Called on each move of a running gesture, but creates one guard per gesture. The cancel goes
// through Hold, as the container's events do in eventFilter.
void CAnimaWidgetLayoutMgr::WatchGestureEnd()
{
    if (!m_pGestureGuard)
        m_pGestureGuard = new GestureGuard(this, [this]() { Hold([this] { CancelGesture(); }); });
}

void CAnimaWidgetLayoutMgr::EndGestureWatch()
{
    if (!m_pGestureGuard)
        return;
    // It may be the one reporting the end: it goes once its event is handled.
    qApp->removeEventFilter(m_pGestureGuard);
    m_pGestureGuard->deleteLater();
    // Cleared at once, so that a gesture starting before the old guard is deleted gets a guard of
    // its own.
    m_pGestureGuard = nullptr;
}

// Ends a gesture without SwitchDisplay, so no place is changed. It is reached from the guard and
// from a press that finds an older gesture still running. The state is reset before the container
// is checked, so the flags are clean even when there is no container left.
void CAnimaWidgetLayoutMgr::CancelGesture()
{
    EndGestureWatch();
    m_bDragging = false;
    m_bScaling = false;
    m_bInnerPress = false;
    m_bBorderPress = false;
    m_bPaintGuideLines = false;
    g_bDragThresholdPassed = false;
    m_rectLastMask = QRect();
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    if (!m_pContainer)
        return;
    m_pContainer->setCursor(Qt::ArrowCursor);
    // The cell goes back to its place with the picture it had.
    FinishLayoutChange();
}

// The leading corner of the dragged rectangle: columns count from the right in a right-to-left
// layout, so there the right edge has to meet the grid. GetReleaseUnits expects this same corner.
QPoint CAnimaWidgetLayoutMgr::DragAnchor() const
{
    return IsRightToLeft() ? m_rectDrag.topRight() : m_rectDrag.topLeft();
}

// Reads where the cursor is now, not the position stored in an event. Press, move and release
// points and the hints of outside drags thus share one coordinate system, whichever widget got the
// event.
QPoint CAnimaWidgetLayoutMgr::CursorInContainer() const
{
    return m_pContainer ? m_pContainer->mapFromGlobal(QCursor::pos()) : QPoint();
}

// A maximised cell gets the drag passed on through its private signal; the grid shows a hint for
// the unit under the cursor when translucence is on. Without translucence the drag is accepted but
// no hint is built here.
void CAnimaWidgetLayoutMgr::HandleDragEnter(QDragEnterEvent* event)
{
    if (!m_bEnableDrag || event->dropAction() == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    if (m_bMaximized) {
        if (m_pMaxWidget)
            Q_EMIT m_pMaxWidget->SignalDragEnterPrivate();
    } else if (m_bTranslucence) {
        m_bPaintGuideLines = true;
        m_pContainer->update();
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        ShowUnitHintAt(CursorInContainer());
    }
    // Qt sends the moves and the drop of a drag to a widget that accepted its enter event, so
    // without this HandleDragMove and HandleDrop would not be reached.
    event->acceptProposedAction();
}

void CAnimaWidgetLayoutMgr::HandleDragMove()
{
    if (!m_bEnableDrag)
        return;
    m_pContainer->update();
    if (!m_bMaximized && m_bTranslucence)
        ShowUnitHintAt(CursorInContainer());
}

void CAnimaWidgetLayoutMgr::HandleDragLeave()
{
    if (!m_bEnableDrag)
        return;
    if (m_bMaximized) {
        if (m_pMaxWidget)
            Q_EMIT m_pMaxWidget->SignalDragLeavePrivate();
    } else if (m_bTranslucence) {
        ShowDisplayedCells();
        ClearHint();
    }
    m_bPaintGuideLines = false;
    m_pContainer->update();
}

void CAnimaWidgetLayoutMgr::HandleDrop(QDropEvent* event)
{
    if (!m_bEnableDrag)
        return;
    // The hint goes and the hidden cells come back before the drop is announced, so receivers find
    // the cells visible. A drop on the grid without translucence emits nothing here;
    // OnInternalWidgetDropEvent and OnEdgeWidgetDropEvent emit in that mode.
    if (!m_bMaximized && m_bTranslucence) {
        ClearHint();
        ShowDisplayedCells();
        EmitDropEvent(event, GetWidgetByPos(event->pos()), event->pos());
    } else if (m_bMaximized && m_pMaxWidget) {
        m_pMaxWidget->show();
        Q_EMIT m_pMaxWidget->SignalDropEventPrivate(event, event->pos());
    }
    m_bPaintGuideLines = false;
    m_pContainer->update();
}

// Every displayed cell and the map cell, shown again after a hint hid some of them.
void CAnimaWidgetLayoutMgr::ShowDisplayedCells()
{
    for (CGUIBaseWidget* widget : qAsConst(m_listDisplayWidgets)) {
        if (widget)
            widget->show();
    }
    if (m_bMapMode && m_pMapWidget)
        m_pMapWidget->show();
}

// m_rectLastMask keeps its value, which does no harm: AddMaskWidget skips an unchanged rectangle
// just while the overlay is visible, and it is hidden here.
void CAnimaWidgetLayoutMgr::ClearHint()
{
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

// The hint of a drag from outside for the unit under `pos`; nothing over a displayed cell.
void CAnimaWidgetLayoutMgr::ShowUnitHintAt(QPoint pos)
{
    CGUIBaseWidget* under = GetWidgetContainsPos(pos);
    if (under && (m_listDisplayWidgets.contains(under) || (m_bMapMode && under == m_pMapWidget)))
        return;
    // Stays null when GetUnitReleaseRectByPos finds no map or unit size, and BuildUnitHint then
    // does nothing.
    QRect rect;
    GetUnitReleaseRectByPos(pos, rect);
    BuildUnitHint(rect);
}

void CAnimaWidgetLayoutMgr::BuildUnitHint(QRect rect)
{
    if (rect.isNull())
        return;
    // The rectangle goes in by reference and may come back as the whole place of the cell under
    // it, so the map test below sees the adjusted one.
    AddMaskWidget(nullptr, rect, MASK_UNIT);
    if (!m_pMaskWidget)
        return;
    // AddMaskWidget leaves the overlay shown, so over a map that must not be masked it has to be
    // hidden again.
    if (IsMapRect(rect) && m_pMapWidget && !m_pMapWidget->IsMaskable())
        m_pMaskWidget->hide();
    else
        m_pMaskWidget->show();
}

// Fills the gaps between units, not lines on top of them: each strip is as wide as the spacing and
// runs across the whole container, also where no cell lies. A spacing of 0 paints nothing.
void CAnimaWidgetLayoutMgr::PaintLine()
{
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    QPoint origin;
    GetTopLeftPos(origin);
    const int s = m_nSpacing;
    const int width = m_pContainer->width();
    const int height = m_pContainer->height();
    // The counts divide by the unit size without the spacing, so they may be too high, which costs
    // a strip outside the container that is clipped. With width 430, origin 10, unit 100 and
    // spacing 10, `right` is 4 and the strips start at 110, 220, 330 and 440; the last one is not
    // seen.
    const int left = origin.x() / u;
    const int right = (width - origin.x()) / u;
    const int above = origin.y() / v;
    const int below = (height - origin.y()) / v;

    QPainter painter(m_pContainer);
    painter.save();
    const QBrush brush(Qt::black, Qt::SolidPattern);
    // The first strip ends right at the origin, hence the + 1: it is drawn even when no whole unit
    // fits on this side.
    for (int k = 1; k <= left + 1; ++k)
        painter.fillRect(QRect(origin.x() - k * s - (k - 1) * u, 0, s, height), brush);
    for (int k = 1; k <= right; ++k)
        painter.fillRect(QRect(origin.x() + k * u + (k - 1) * s, 0, s, height), brush);
    for (int k = 1; k <= above + 1; ++k)
        painter.fillRect(QRect(0, origin.y() - k * s - (k - 1) * v, width, s), brush);
    for (int k = 1; k <= below; ++k)
        painter.fillRect(QRect(0, origin.y() + k * v + (k - 1) * s, width, s), brush);
    painter.restore();
}

void CAnimaWidgetLayoutMgr::OnWidgetSelected()
{
    // The lambda captures by reference and asks sender(), so it has to run before this slot
    // returns. Called other than by a signal, sender() is null and the selection is set to null.
    Hold([&] {
        SetSelectedWidget(qobject_cast<CGUIBaseWidget*>(sender()));
        Emit([this] { Q_EMIT SignalWidgetSelected(); });
    });
}

// The lambda keeps the bare event pointer, which is valid while Qt is delivering the drop. The
// signal has to go out before that delivery ends.
void CAnimaWidgetLayoutMgr::EmitDropEvent(QDropEvent* event, CGUIBaseWidget* widget, QPoint pos)
{
    Emit([this, event, widget, pos] { Q_EMIT SignalDropEvent(event, widget, pos); });
}

// With translucence just the hint is cleared and no signal goes out. Without it the drop is
// announced with the cell GetWidgetByPos finds. A maximised layout merely loses its guide lines.
void CAnimaWidgetLayoutMgr::OnEdgeWidgetDropEvent(QDropEvent* event, QPoint pos)
{
    Hold([&] {
        if (!m_bEnableDrag)
            return;
        if (!m_bMaximized && m_bTranslucence)
            ClearHint();
        else if (!m_bMaximized)
            EmitDropEvent(event, GetWidgetByPos(pos), pos);
        SetGuideLines(false);
    });
}

// The sender is checked but its place is not used: the hint is for the unit under the cursor,
// which may lie outside the cells already placed.
void CAnimaWidgetLayoutMgr::OnEdgeWidgetDragEnterEvent()
{
    if (!m_bEnableDrag || !qobject_cast<CGUIBaseWidget*>(sender()))
        return;
    if (!m_bMaximized && m_bTranslucence) {
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        QRect rect;
        GetUnitReleaseRectByPos(CursorInContainer(), rect);
        BuildUnitHint(rect);
    }
    SetGuideLines(true);
}

// Unlike the enter slot this keeps the cached pictures, so a cell hinted again during the same
// drag is not rendered anew on each move.
void CAnimaWidgetLayoutMgr::OnEdgeWidgetDragMoveEvent()
{
    if (!m_bEnableDrag || !qobject_cast<CGUIBaseWidget*>(sender()))
        return;
    if (!m_bMaximized && m_bTranslucence) {
        QRect rect;
        GetUnitReleaseRectByPos(CursorInContainer(), rect);
        BuildUnitHint(rect);
    }
    SetGuideLines(true);
}

void CAnimaWidgetLayoutMgr::OnEdgeWidgetDragLeaveEvent()
{
    if (!m_bMaximized && m_bTranslucence)
        ClearHint();
    SetGuideLines(false);
}

void CAnimaWidgetLayoutMgr::OnInternalWidgetDropEvent(QDropEvent* event, QPoint pos)
{
    Hold([&] {
        if (!m_bMaximized && !m_bTranslucence)
            EmitDropEvent(event, GetWidgetByPos(pos), pos);
        SetGuideLines(false);
    });
}

// Here the hint is the place of the cell that sent the signal, so no unit has to be worked out
// from the cursor.
void CAnimaWidgetLayoutMgr::OnInternalWidgetDragEnterEvent()
{
    auto* unit = qobject_cast<CGUIBaseWidget*>(sender());
    if (!m_bEnableDrag || !unit)
        return;
    if (!m_bMaximized && m_bTranslucence) {
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        QRect rect;
        GetWidgetPos(unit, rect);
        BuildUnitHint(rect);
    }
    SetGuideLines(true);
}

void CAnimaWidgetLayoutMgr::OnInternalWidgetDragLeaveEvent()
{
    auto* unit = qobject_cast<CGUIBaseWidget*>(sender());
    if (!unit)
        return;
    if (!m_bMaximized && m_bTranslucence)
        ForgetHintOnLeave(unit);
    SetGuideLines(false);
}

void CAnimaWidgetLayoutMgr::OnDisplayWidgetDropEvent(QDropEvent* event, QPoint pos)
{
    Hold([&] {
        if (!m_bEnableDrag)
            return;
        // A maximised layout has one possible receiver, whatever the position; the grid is
        // searched by position.
        CGUIBaseWidget* target = (m_bMaximized && m_pMaxWidget) ? m_pMaxWidget : GetWidgetByPos(pos);
        EmitDropEvent(event, target, pos);
        SetGuideLines(false);
        if (m_pMaskWidget)
            m_pMaskWidget->hide();
    });
}

void CAnimaWidgetLayoutMgr::OnDisplayWidgetDragEnterEvent()
{
    auto* widget = qobject_cast<CGUIBaseWidget*>(sender());
    if (!m_bEnableDrag || !widget)
        return;
    QRect rect;
    GetWidgetPos(widget, rect);
    if (!m_bMaximized && m_bTranslucence) {
        m_mapMaskPixmaps.clear();
        m_mapOverlappedPixmaps.clear();
        BuildUnitHint(rect);
    } else if (m_bMaximized) {
        // Goes straight to AddMaskWidget, which for a maximised layout frames the maximised cell's
        // picture and ignores the grid. A grid without translucence gets the guide lines alone.
        AddMaskWidget(nullptr, rect, MASK_UNIT);
        if (m_pMaskWidget)
            m_pMaskWidget->show();
    }
    SetGuideLines(true);
}

void CAnimaWidgetLayoutMgr::OnDisplayWidgetDragLeaveEvent()
{
    auto* widget = qobject_cast<CGUIBaseWidget*>(sender());
    if (!m_bEnableDrag || !widget)
        return;
    // The maximised cell's frozen picture is shown whatever the translucence.
    if (m_bTranslucence || m_bMaximized)
        ForgetHintOnLeave(widget);
    SetGuideLines(false);
}

// Shared by the leave slots: the pictures go, and the hint too once the cursor left the container.
void CAnimaWidgetLayoutMgr::ForgetHintOnLeave(CGUIBaseWidget* cell)
{
    m_mapMaskPixmaps.clear();
    m_mapOverlappedPixmaps.clear();
    // A leave also comes when the drag passes to a neighbouring cell, whose enter slot puts up its
    // own hint. Hiding the overlay then would make it flicker, so it stays while the cursor is
    // inside.
    if (m_pContainer && !m_pContainer->rect().contains(CursorInContainer())) {
        if (m_pMaskWidget)
            m_pMaskWidget->hide();
        cell->show();
    }
}

void CAnimaWidgetLayoutMgr::SetGuideLines(bool on)
{
    m_bPaintGuideLines = on;
    if (m_pContainer)
        m_pContainer->update();
}

// Commits a drag or a resize, chosen by the flags the gesture left set. Returns false and changes
// nothing for a cell the layout does not hold. Otherwise FinishLayoutChange runs even when the
// target was refused, and that brings the cell back to its old place.
bool CAnimaWidgetLayoutMgr::SwitchDisplay(CGUIBaseWidget* widget, QPoint point)
{
    if (!CheckMapWidget() || !widget)
        return false;
    const bool held = m_mapWidgets.key(widget, -1) >= 0 || m_mapSilenceWidgets.key(widget, -1) >= 0
                      || (m_bMapMode && widget == m_pMapWidget);
    if (!held)
        return false;
    m_bLayoutValid = false;
    if (m_bDragging)
        SwitchLayout(widget, point);
    if (m_bScaling)
        ScaleLayout(widget, point, m_ePressArea);
    FinishLayoutChange();
    return true;
}

void CAnimaWidgetLayoutMgr::GetReleaseRect(CGUIBaseWidget*, QPoint anchor, QRect& rect)
{
    if (!CheckMapWidget())
        return;
    int column = 0;
    int row = 0;
    GetReleaseUnits(anchor, rect, column, row);
}

// Snaps the anchor to the nearest unit and moves a rectangle of the pressed cell's size there.
// With origin 10, unit 100 and spacing 10, an anchor at 180 gives 170 / 110, rounded to column 2
// and left edge 230; at 160 it is column 1 and 120. Units before the origin come out negative.
// Without a unit size the rectangle stays the cell's old place and the units are left as passed.
void CAnimaWidgetLayoutMgr::GetReleaseUnits(QPoint anchor, QRect& rect, int& column, int& row)
{
    rect = m_rectPressWidget;
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    const int s = m_nSpacing;
    const QPoint origin = GetOccupiedOrigin();
    // Rounded as qRound rounds a float: halves up, so -0.5 gives 0 and -1.5 gives -1.
    const auto snap = [](int offset, int pitch) { return qRound(float(double(offset) / pitch)); };
    row = snap(anchor.y() - origin.y(), v + s);
    if (IsRightToLeft()) {
        column = snap(origin.x() - anchor.x(), u + s);
        rect.moveTopRight(QPoint(origin.x() - column * (u + s), origin.y() + row * (v + s)));
    } else {
        column = snap(anchor.x() - origin.x(), u + s);
        rect.moveTopLeft(QPoint(origin.x() + column * (u + s), origin.y() + row * (v + s)));
    }
}

// Finds the single unit that contains `pos`, so it rounds down where GetReleaseUnits rounds to the
// nearest. An empty grid gives the unit at its top left position.
void CAnimaWidgetLayoutMgr::GetUnitReleaseRectByPos(QPoint pos, QRect& rect)
{
    int u = 0;
    int v = 0;
    if (!CheckMapWidget() || !GetUnitSize(u, v))
        return;
    QPoint topLeft;
    GetTopLeftPos(topLeft);
    rect = QRect(topLeft, QSize(u, v));
    const QRect occupied = GetOccupiedRect();
    if (occupied.isNull())
        return;
    const int s = m_nSpacing;
    const auto floorDiv = [](int value, int divisor) {
        return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
    };
    // Rounding has to go down below zero as well. With the occupied area starting at 10 and a
    // pitch of 110, position 5 gives -5 and column -1, whose unit starts at -100; plain division
    // would give column 0, which starts to the right of the cursor.
    const int row = floorDiv(pos.y() - occupied.top(), v + s);
    if (IsRightToLeft()) {
        const int column = floorDiv(occupied.right() - pos.x(), u + s);
        rect.moveTopRight(QPoint(occupied.right() - column * (u + s), occupied.top() + row * (v + s)));
    } else {
        const int column = floorDiv(pos.x() - occupied.left(), u + s);
        rect.moveTopLeft(QPoint(occupied.left() + column * (u + s), occupied.top() + row * (v + s)));
    }
}

// Picks the cell a drop is meant for: the playing cell under `pos`, or else a cell that is not
// playing. That second one is simply the first found, and its position is not compared with `pos`.
CGUIBaseWidget* CAnimaWidgetLayoutMgr::GetWidgetByPos(QPoint pos)
{
    for (CGUIBaseWidget* widget : qAsConst(m_mapWidgets)) {
        if (m_listPlayWidgets.contains(widget) && widget->geometry().contains(pos))
            return widget;
    }
    // No spare cell is offered when either side is over its limit or both are at it. A grid with
    // all its rows but fewer columns can still take one.
    if (m_nRows > MAX_ROW_NUM || m_nColumns > MAX_COLUMN_NUM
        || (m_nRows == MAX_ROW_NUM && m_nColumns == MAX_COLUMN_NUM))
        return nullptr;
    if (m_bMapMode && m_pMapWidget && m_pMapWidget->geometry().contains(pos))
        return nullptr;
    for (CGUIBaseWidget* widget : qAsConst(m_mapWidgets)) {
        if (!m_listPlayWidgets.contains(widget))
            return widget;
    }
    return nullptr;
}

// Decides where each cell goes after a drag. The target lying inside another cell swaps the two,
// the target covering whole cells moves them to the old place, and cutting through a cell sends
// the dragged one back. `rects` stays as the old state and `moved` collects the new one;
// ApplyPlaces gets both.
void CAnimaWidgetLayoutMgr::SwitchLayout(CGUIBaseWidget* widget, QPoint anchor)
{
    int u = 0;
    int v = 0;
    if (!CheckMapWidget() || !GetUnitSize(u, v))
        return;
    const QList<CGUIBaseWidget*> candidates = GetCandidates();
    const int dragged = candidates.indexOf(widget);
    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    QRect target;
    int column = 0;
    int row = 0;
    GetReleaseUnits(anchor, target, column, row);

    QMap<int, QRect> moved = rects;
    bool swapped = false;
    bool stopped = false;
    QList<int> covered;
    for (int i = 0; i < candidates.size(); ++i) {
        if (i == dragged)
            continue;
        const QRect other = rects.value(i);
        // The 2 pixels of slack absorb small differences between places. The dragged cell takes
        // the whole place of the other: a 100x100 target at (220, 0) lies inside a 210x100 cell at
        // (110, 0), so the dragged cell becomes 210x100 and the other gets the old 100x100 place.
        if (other.contains(target.adjusted(2, 2, -2, -2))) {
            target = other;
            moved[i] = m_rectPressWidget;
            swapped = true;
            Emit([this, from = IdOf(widget), to = IdOf(candidates.at(i))] {
                Q_EMIT SignalWidgetSwitched(from, to);
            });
            break;
        }
        if (target.contains(other.adjusted(2, 2, -2, -2))) {
            // Covered cells are to move into the old place, which is impossible while the target
            // still overlaps it, so the dragged cell goes back.
            if (target.intersects(m_rectPressWidget)) {
                target = m_rectPressWidget;
                stopped = true;
                break;
            }
            covered.append(i);
            continue;
        }
        if (target.intersects(other)) {
            target = m_rectPressWidget;
            stopped = true;
            break;
        }
    }
    if (!swapped) {
        // Sent for a refused target too; column and row are then the units under the release, not
        // the place the cell ends up in.
        Emit([this, index = IdOf(widget), column, row] {
            Q_EMIT SignalWidgetSwitchToInter(index, column, row);
        });
        // The covered cells take the old place in the arrangement they had under the target.
        if (!stopped) {
            // One shift for all of them keeps their arrangement. With the old place at (0, 0) and
            // the target at (220, 0), a covered cell at (330, 0) moves to (110, 0).
            const QPoint shift = m_rectPressWidget.topLeft() - target.topLeft();
            for (int i : qAsConst(covered))
                moved[i].translate(shift);
        }
    }
    if (dragged >= 0)
        moved[dragged] = target;
    ApplyPlaces(candidates, rects, moved);
}

// Shows in advance what a release at `rect` would do, following the cases of SwitchLayout. `rect`
// is also a result: it becomes the place of a cell that contains it. `widget` is the cell being
// dragged or resized, which stays out of the comparison and on top, or null for a drag from
// outside.
void CAnimaWidgetLayoutMgr::AddMaskWidget(CGUIBaseWidget* widget, QRect& rect, WidgetMaskMode mode)
{
    if (!m_bEnableDrag || !m_pMaskWidget || !m_pContainer)
        return;
    int u = 0;
    int v = 0;
    if (!GetUnitSize(u, v))
        return;
    const bool mapUnmaskable = mode == MASK_UNIT && IsMapRect(rect) && m_pMapWidget && !m_pMapWidget->IsMaskable();

    if (m_bMaximized) {
        if (rect == m_rectLastMask && m_pMaskWidget->isVisible())
            return;
        m_rectLastMask = rect;
        m_pMaskWidget->ClearMaskItems();
        m_pMaskWidget->hide();
        m_pMaskWidget->setGeometry(rect);
        if (m_pMaxWidget && !mapUnmaskable)
            PutPictureInOverlay(m_pMaxWidget, false);
        ShowOverlay(widget, true);
        return;
    }

    const QList<CGUIBaseWidget*> candidates = GetCandidates();
    QMap<int, QRect> rects;
    GetRectsOfWidgets(candidates, rects);
    // The rectangle is widened to the containing cell before it is compared with the last one.
    // While the cursor wanders inside one big cell the result stays the same, and the overlay is
    // not rebuilt.
    for (int i = 0; i < candidates.size(); ++i) {
        if (candidates.at(i) != widget && rects.value(i).contains(rect.adjusted(4, 4, -4, -4))) {
            rect = rects.value(i);
            break;
        }
    }
    if (rect == m_rectLastMask && m_pMaskWidget->isVisible())
        return;
    m_rectLastMask = rect;
    m_pMaskWidget->ClearMaskItems();
    m_pMaskWidget->hide();
    // Undoes the previous hint first: whatever it hid is shown again, and the cells under the new
    // rectangle are hidden further down. Without this, cells the drag has already passed would
    // stay hidden.
    for (CGUIBaseWidget* unit : qAsConst(m_listInternalWidgets))
        unit->show();
    for (CMaskWidget* label : qAsConst(m_mapMaskLabels))
        label->hide();
    for (CGUIBaseWidget* candidate : candidates) {
        if (candidate != widget)
            candidate->show();
    }

    bool accepted = true;
    CGUIBaseWidget* targetCell = nullptr;
    QList<CGUIBaseWidget*> covered;
    QList<CGUIBaseWidget*> partly;
    for (int i = 0; i < candidates.size(); ++i) {
        CGUIBaseWidget* candidate = candidates.at(i);
        if (candidate == widget)
            continue;
        const QRect other = rects.value(i);
        if (other.contains(rect.adjusted(4, 4, -4, -4))) {
            targetCell = candidate;
            accepted = true;
            rect = other;
            break;
        }
        if (rect.contains(other.adjusted(4, 4, -4, -4))) {
            covered.append(candidate);
            // Whole cells can make room unless the target overlaps the place they would move to,
            // the same condition that stops SwitchLayout.
            accepted = !rect.intersects(m_rectPressWidget);
        } else if (rect.intersects(other)) {
            partly.append(candidate);
            accepted = false;
        }
    }
    for (CGUIBaseWidget* unit : qAsConst(m_listInternalWidgets)) {
        if (rect.contains(unit->geometry().adjusted(4, 4, -4, -4)))
            unit->hide();
    }

    const int s = m_nSpacing;
    if (!covered.isEmpty()) {
        // The overlay is a small grid of its own, counted in units. With unit 100 and spacing 10,
        // a width of 210 gives (210 + 10) / 110 = 2 columns, and a covered cell 110 pixels from
        // the left edge lands in column 1.
        m_pMaskWidget->m_nRowCount = (rect.height() + s) / (v + s);
        m_pMaskWidget->m_nColumnCount = (rect.width() + s) / (u + s);
        for (CGUIBaseWidget* cell : qAsConst(covered)) {
            const QPixmap picture = GetHintPixmap(cell, m_mapMaskPixmaps);
            cell->hide();
            QRect place;
            GetWidgetPos(cell, place);
            m_pMaskWidget->AddMaskItem((place.top() - rect.top()) / (v + s), (place.left() - rect.left()) / (u + s),
                                       (place.height() + s) / (v + s), (place.width() + s) / (u + s), picture);
        }
    }
    // Each partly covered cell is replaced by a red framed picture of itself. Labels are looked up
    // by number from 0, so their keys must run without gaps; cells beyond the number of labels
    // stay visible as they are.
    for (int k = 0; k < partly.size() && k < m_mapMaskLabels.size(); ++k) {
        CGUIBaseWidget* cell = partly.at(k);
        CMaskWidget* label = m_mapMaskLabels.value(k);
        label->ClearMaskItems();
        label->m_nRowCount = 1;
        label->m_nColumnCount = 1;
        const QPixmap picture = GetHintPixmap(cell, m_mapOverlappedPixmaps);
        QRect place;
        GetWidgetPos(cell, place);
        label->setGeometry(place);
        cell->hide();
        label->AddMaskItem(0, 0, 1, 1, picture);
        label->setStyleSheet(kRefusedFrameStyle);
        label->update();
    }

    m_pMaskWidget->setGeometry(rect);
    const bool targetUnmaskable =
        mode == MASK_UNIT && targetCell == m_pMapWidget && IsMapRect(rect) && !targetCell->IsMaskable();
    if (targetCell && !targetUnmaskable)
        PutPictureInOverlay(targetCell, true);
    ShowOverlay(widget, accepted && partly.isEmpty());
    // Raised after the overlay, so the refused cells lie above it; the dragged cell is raised last
    // and stays above both.
    for (int k = 0; k < partly.size() && k < m_mapMaskLabels.size(); ++k) {
        m_mapMaskLabels.value(k)->show();
        m_mapMaskLabels.value(k)->raise();
    }
    if (widget)
        widget->raise();
}

// The cell's picture alone in the overlay; the cell hides under it.
void CAnimaWidgetLayoutMgr::PutPictureInOverlay(CGUIBaseWidget* cell, bool cached)
{
    m_pMaskWidget->m_nRowCount = 1;
    m_pMaskWidget->m_nColumnCount = 1;
    // The maximised branch passes false for a fresh picture; the grid branch reuses the one taken
    // earlier in the drag.
    const QPixmap picture = cached ? GetHintPixmap(cell, m_mapMaskPixmaps) : cell->GetWidgetPixmap();
    cell->hide();
    m_pMaskWidget->AddMaskItem(0, 0, 1, 1, picture);
}

void CAnimaWidgetLayoutMgr::ShowOverlay(CGUIBaseWidget* widget, bool accepted)
{
    m_pMaskWidget->setStyleSheet(accepted ? kAcceptedFrameStyle : kRefusedFrameStyle);
    m_pMaskWidget->update();
    m_pMaskWidget->show();
    m_pMaskWidget->raise();
    if (widget)
        widget->raise();
}

// A hinted cell's picture is taken once per drag, whichever way it is hinted.
QPixmap CAnimaWidgetLayoutMgr::GetHintPixmap(CGUIBaseWidget* cell, QMap<CGUIBaseWidget*, QPixmap>& cache)
{
    auto it = m_mapMaskPixmaps.constFind(cell);
    if (it != m_mapMaskPixmaps.constEnd())
        return it.value();
    it = m_mapOverlappedPixmaps.constFind(cell);
    if (it != m_mapOverlappedPixmaps.constEnd())
        return it.value();
    const QPixmap picture = cell->GetWidgetPixmap();
    // `cache` decides just where a new picture is stored. Both maps are searched above, so a cell
    // first covered and later cut through is still rendered once.
    cache.insert(cell, picture);
    return picture;
}

// Forgetting the last rectangle makes the next AddMaskWidget rebuild the overlay even for the same
// place; otherwise a visible overlay would stay empty.
void CAnimaWidgetLayoutMgr::ClearMask()
{
    if (m_pMaskWidget)
        m_pMaskWidget->ClearMaskItems();
    m_rectLastMask = QRect();
}

} // namespace TalvoGUIToolkit
