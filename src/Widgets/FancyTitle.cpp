/*
 * Turns mouse input on the title bar into moves and state changes of the window that Window()
 * finds. A left press stores where in the window it landed, and that point is also the sign of a
 * drag: moves act only while it is set, and a release clears it. Without the outline each move
 * shifts the window; with it, moves shift the outline and the release shifts the window.
 * Double-clicks and drags on a maximised window both go through OnImitateDoubleClick, which picks
 * the new state.
 */
#include "Widgets/FancyTitle.h"

#include "VandiBase/KolmFormatLog.h"
#include "Widgets/GuiFunctions.h"
#include "Widgets/MoveRubberBand.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetMaximizeManager.h"

#include <QtCore/QSize>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

namespace {

const QPoint kNoPress(-1, -1);

constexpr int kLogLevel = 5;
constexpr const char* kLogModule = "ClientWarningAndMore";
constexpr const char* kLogSource = "Widgets/FancyTitle.cpp";
constexpr const char* kPressName = "TalvoGUIToolkit::CFancyTitle::mousePressEvent";
constexpr const char* kToggleName = "TalvoGUIToolkit::CFancyTitle::OnImitateDoubleClick";

} // namespace

CFancyTitle::CFancyTitle(QWidget* parent)
    : CFrame(parent)
    , m_pRubberBand(new CMoveRubberBand(QRubberBand::Rectangle, nullptr))
{
    m_pRubberBand->hide();
}

CFancyTitle::~CFancyTitle()
{
    delete m_pRubberBand.data();
}

void CFancyTitle::SetOpenWidgetMoveEnable(bool enable)
{
    m_bMoveEnable = enable;
    // mouseMoveEvent looks at the press position and not at this switch, so clearing the position
    // is what ends the drag.
    if (!enable)
        m_ptPressPos = kNoPress;
}

void CFancyTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_bDoubleClickEnable = enable;
}

void CFancyTitle::SetApplyRubberMove(bool apply)
{
    m_bApplyRubberMove = apply;
}

// The numbered log lines show how far a call got: 1 alone means that double-click is off, 1 and 2
// alone that no window was found.
void CFancyTitle::OnImitateDoubleClick()
{
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CFancyTitle::OnImitateDoubleClick1[%s(%d)]",
                                        kToggleName, kLogSource, __LINE__);
    if (!m_bDoubleClickEnable)
        return;
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CFancyTitle::OnImitateDoubleClick2[%s(%d)]",
                                        kToggleName, kLogSource, __LINE__);
    QWidget* window = Window();
    if (!window)
        return;
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CFancyTitle::OnImitateDoubleClick3[%s(%d)]",
                                        kToggleName, kLogSource, __LINE__);
    if (!IsFullScreen(window) && !IsMaximized(window)) {
        Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CFancyTitle::OnImitateDoubleClick4[%s(%d)]",
                                            kToggleName, kLogSource, __LINE__);
        // Only MaximizeToFullScreen leads to full screen; every other mode maximises, and
        // MaximizeToAvailableGeometry just logs one more line.
        const int mode = CWidgetMaximizeManager::Instance().GetWidgetMaximizeMode();
        if (mode == MaximizeToFullScreen) {
            ShowFullScreen(window, true);
        } else {
            if (mode == MaximizeToAvailableGeometry)
                Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule,
                                                    "[%s]CFancyTitle::OnImitateDoubleClick5[%s(%d)]", kToggleName,
                                                    kLogSource, __LINE__);
            ShowMaximized(window);
        }
    } else {
        ShowNormal(window, QSize(-1, -1), true);
    }
    // Done after the state change, to take the new size: a drag that has just restored the window
    // goes on with an outline that was sized at the press.
    if (m_bApplyRubberMove && m_pRubberBand)
        m_pRubberBand->setFixedSize(window->size());
    Q_EMIT SignalWndSizeStatusChanged();
}

void CFancyTitle::OnScreenClick()
{
    if (auto* widget = qobject_cast<CWidget*>(Window()))
        widget->OnScreenClicked();
}

void CFancyTitle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Pressing another button during a left drag ends that drag.
        m_ptPressPos = kNoPress;
        return;
    }
    QWidget* window = Window();
    if (!m_bMoveEnable || !window)
        return;
    m_ptPressPos = window->mapFromGlobal(QCursor::pos());
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CFancyTitle::mousePressEvent1: %d,%d[%s(%d)]",
                                        kPressName, m_ptPressPos.x(), m_ptPressPos.y(), kLogSource, __LINE__);
    const QPoint inParent = mapToParent(event->pos());
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CFancyTitle::mousePressEvent2: %d,%d[%s(%d)]",
                                        kPressName, inParent.x(), inParent.y(), kLogSource, __LINE__);
    if (m_bApplyRubberMove && m_pRubberBand)
        m_pRubberBand->setFixedSize(window->size());
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* event)
{
    // The outline is hidden even when no drag is under way any more, since the drag may have been
    // ended while the outline was showing.
    Q_UNUSED(event)
    if (m_pRubberBand && m_pRubberBand->isVisible())
        m_pRubberBand->hide();
    QWidget* window = Window();
    if (m_bApplyRubberMove && IsDragging() && window)
        window->move(GetAvailablePoint(QCursor::pos()) - m_ptPressPos);
    m_ptPressPos = kNoPress;
}

// Qt sends the second press of a double-click here and not to mousePressEvent, so no press
// position is stored and holding that press does not drag.
void CFancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnImitateDoubleClick();
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    QWidget* window = Window();
    if (!IsDragging() || !window)
        return;
    if (IsFullScreen(window) || IsMaximized(window)) {
        // A drag on a maximised window restores it (when double-click is on); the next moves drag it.
        OnImitateDoubleClick();
        return;
    }
    // Keeps the pressed spot under the cursor: a press at (40, 10) in the window and a cursor now
    // at (500, 300) give (460, 290).
    const QPoint target = QCursor::pos() - m_ptPressPos;
    if (!m_bApplyRubberMove) {
        window->move(target);
    } else if (m_pRubberBand) {
        m_pRubberBand->move(target);
        if (m_pRubberBand->isHidden())
            m_pRubberBand->show();
    }
}

void CFancyTitle::resizeEvent(QResizeEvent* event)
{
    CFrame::resizeEvent(event);
    // Qt's resize goes on with the title once the event has been handled.
    QMetaObject::invokeMethod(this, &CFancyTitle::SignalWndSizeStatusChanged, Qt::QueuedConnection);
}

QWidget* CFancyTitle::Window() const
{
    for (QWidget* widget = const_cast<CFancyTitle*>(this); widget; widget = widget->parentWidget()) {
        if (widget->isWindow())
            return widget;
    }
    return nullptr;
}

bool CFancyTitle::IsDragging() const
{
    return m_ptPressPos.x() != -1 && m_ptPressPos.y() != -1;
}

} // namespace TalvoGUIToolkit
