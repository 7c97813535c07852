#include "Widgets/Widget.h"

#include "Core/Screens.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

namespace TalvoGUIToolkit {

namespace {

constexpr unsigned int kHitClient = 1;
constexpr unsigned int kHitLeft = 10;
constexpr unsigned int kHitRight = 11;
constexpr unsigned int kHitTop = 12;
constexpr unsigned int kHitTopLeft = 13;
constexpr unsigned int kHitTopRight = 14;
constexpr unsigned int kHitBottom = 15;
constexpr unsigned int kHitBottomLeft = 16;
constexpr unsigned int kHitBottomRight = 17;

// SC_SIZE; the size command of a border is SC_SIZE plus the sizing-edge code 1 to 8, which runs in
// the order of the hit codes 10 to 17.
constexpr quintptr kSizeCommand = 0xF000;

unsigned int LowWord(qintptr lParam)
{
    return static_cast<unsigned int>(lParam) & 0xFFFFu;
}

unsigned int HighWord(qintptr lParam)
{
    return (static_cast<unsigned int>(lParam) >> 16) & 0xFFFFu;
}

qintptr MakeLParam(const QPoint& pos)
{
    return static_cast<qintptr>(((static_cast<unsigned int>(pos.y()) & 0xFFFFu) << 16)
                                | (static_cast<unsigned int>(pos.x()) & 0xFFFFu));
}

Qt::Edges EdgesOfSizeCommand(quintptr command)
{
    switch (command - kSizeCommand) {
    case 1: return Qt::LeftEdge;
    case 2: return Qt::RightEdge;
    case 3: return Qt::TopEdge;
    case 4: return Qt::TopEdge | Qt::LeftEdge;
    case 5: return Qt::TopEdge | Qt::RightEdge;
    case 6: return Qt::BottomEdge;
    case 7: return Qt::BottomEdge | Qt::LeftEdge;
    case 8: return Qt::BottomEdge | Qt::RightEdge;
    default: return Qt::Edges();
    }
}

} // namespace

QByteArray CWidgetMessage::EventType()
{
    return QByteArrayLiteral("TalvoGUIToolkit::CWidgetMessage");
}

// Qt on this platform delivers no window messages, so the mouse events of the widget's own window
// are turned into them. It watches the window, not the widget, because the band along the edges is
// usually covered by child widgets, which would otherwise take the press first.
class CWidget::CResizeFeed : public QObject
{
public:
    explicit CResizeFeed(CWidget* widget)
        : m_pWidget(widget)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pWidget) {
            // The window handle of a top-level exists once it is shown.
            if (event->type() == QEvent::Show && m_pWidget->isWindow() && m_pWidget->windowHandle())
                m_pWidget->windowHandle()->installEventFilter(this);
            return false;
        }
        if (watched != m_pWidget->windowHandle() || !IsFramelessWindow())
            return false;

        CWidgetMessage msg;
        if (event->type() == QEvent::MouseMove) {
            msg.message = CWidgetMessage::MouseMove;
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            msg.message = CWidgetMessage::LButtonDown;
        } else {
            return false;
        }
        msg.lParam = MakeLParam(static_cast<QMouseEvent*>(event)->pos());
        long result = 0;
        return m_pWidget->winEvent(&msg, &result);
    }

    // Only a top-level window without a system frame has its borders resized by the protocol; a
    // panel inside another window must keep the presses near its edges.
    bool IsFramelessWindow() const
    {
        return m_pWidget->isWindow() && m_pWidget->windowFlags().testFlag(Qt::FramelessWindowHint);
    }

private:
    CWidget* m_pWidget;
};

CWidget::CWidget(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f)
    , m_pResizeFeed(std::make_unique<CResizeFeed>(this))
{
}

CWidget::~CWidget() = default;

void CWidget::setResizable(bool resizable)
{
    m_bResizable = resizable;
}

void CWidget::setMargin(unsigned int margin)
{
    m_nBorderWidth = margin;
}

void CWidget::OnScreenClicked()
{
    m_listScreens.clear();
    const QRect rect(pos(), size());
    for (const QPoint& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        const int screen = CScreens::ScreenNumber(corner);
        if (screen >= 0)
            m_listScreens.append(screen);
    }
    // A window with no corner on any screen keeps its place rather than vanishing into a null rectangle.
    if (m_listScreens.isEmpty())
        return;

    QRect united;
    const QVector<CScreenRects> screens = CScreens::All();
    for (int i = 0; i < screens.size(); ++i) {
        if (m_listScreens.contains(i))
            united = united.united(screens.at(i).geometry);
    }
    setGeometry(united);
}

void CWidget::SetPostSink(PostSink sink)
{
    m_postSink = std::move(sink);
}

bool CWidget::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (m_bResizable && message && eventType == CWidgetMessage::EventType())
        return winEvent(static_cast<CWidgetMessage*>(message), result);
    return QWidget::nativeEvent(eventType, message, result);
}

bool CWidget::winEvent(CWidgetMessage* msg, long* result)
{
    Q_UNUSED(result)
    if (!m_bResizable || !msg)
        return false;

    const unsigned int x = LowWord(msg->lParam);
    const unsigned int y = HighWord(msg->lParam);
    switch (msg->message) {
    case CWidgetMessage::LButtonDown: {
        const unsigned int hit = OnNcHitTest(x, y);
        if (hit == kHitClient)
            return false;
        PostToWindow({CWidgetMessage::NcLButtonDown, hit, msg->lParam});
        return true;
    }
    case CWidgetMessage::NcLButtonDown: {
        const unsigned int hit = OnNcHitTest(x, y);
        if (hit >= kHitLeft && hit <= kHitBottomRight)
            PostToWindow({CWidgetMessage::SysCommand, kSizeCommand + (hit - kHitLeft + 1), msg->lParam});
        break; // the press also moves the pointer
    }
    case CWidgetMessage::MouseMove:
        break;
    default:
        return false;
    }

    ResetMouseAtWhere(x, y);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if ((m_bOnLeft && m_bOnBottom) || (m_bOnRight && m_bOnTop))
        shape = Qt::SizeBDiagCursor;
    else if ((m_bOnRight && m_bOnBottom) || (m_bOnLeft && m_bOnTop))
        shape = Qt::SizeFDiagCursor;
    else if (m_bOnLeft || m_bOnRight)
        shape = Qt::SizeHorCursor;
    else if (m_bOnTop || m_bOnBottom)
        shape = Qt::SizeVerCursor;
    if (shape != m_nCursorShape) {
        setCursor(QCursor(shape));
        m_nCursorShape = shape;
    }
    return false;
}

unsigned int CWidget::OnNcHitTest(unsigned int x, unsigned int y)
{
    ResetMouseAtWhere(x, y);
    if (m_bOnLeft && m_bOnTop)
        return kHitTopLeft;
    if (m_bOnRight && m_bOnTop)
        return kHitTopRight;
    if (m_bOnLeft && m_bOnBottom)
        return kHitBottomLeft;
    if (m_bOnRight && m_bOnBottom)
        return kHitBottomRight;
    if (m_bOnLeft)
        return kHitLeft;
    if (m_bOnRight)
        return kHitRight;
    if (m_bOnTop)
        return kHitTop;
    if (m_bOnBottom)
        return kHitBottom;
    return kHitClient;
}

void CWidget::ResetMouseAtWhere(unsigned int x, unsigned int y)
{
    // Unsigned on purpose: a coordinate past the far edge wraps and never counts as near it.
    const unsigned int w = static_cast<unsigned int>(width());
    const unsigned int h = static_cast<unsigned int>(height());
    m_bOnLeft = x <= m_nBorderWidth;
    m_bOnRight = w - x <= m_nBorderWidth;
    m_bOnTop = y <= m_nBorderWidth;
    m_bOnBottom = h - y <= m_nBorderWidth;
}

void CWidget::PostToWindow(const CWidgetMessage& msg)
{
    if (m_postSink) {
        m_postSink(msg);
        return;
    }
    if (!isWindow() || !windowHandle())
        return;
    // Delivered at once: the window system starts a resize only while the button is still down.
    CWidgetMessage delivered = msg;
    long result = 0;
    if (msg.message == CWidgetMessage::NcLButtonDown) {
        winEvent(&delivered, &result);
    } else if (msg.message == CWidgetMessage::SysCommand) {
        const Qt::Edges edges = EdgesOfSizeCommand(msg.wParam);
        if (edges)
            windowHandle()->startSystemResize(edges);
    }
}

} // namespace TalvoGUIToolkit
