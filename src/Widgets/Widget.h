#ifndef TALVOGUITOOLKIT_WIDGETS_WIDGET_H
#define TALVOGUITOOLKIT_WIDGETS_WIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace TalvoGUIToolkit {

// One window message of the border-resizing protocol, laid out as the Windows MSG fields it needs:
// lParam carries the client position (x in the low, y in the high 16-bit word).
struct TALVOGUITOOLKIT_EXPORT CWidgetMessage
{
    enum Message : unsigned int {
        NcLButtonDown = 0x00A1,
        SysCommand = 0x0112,
        MouseMove = 0x0200,
        LButtonDown = 0x0201,
    };

    // The event type under which nativeEvent accepts a CWidgetMessage.
    static QByteArray EventType();

    unsigned int message = 0;
    quintptr wParam = 0;
    qintptr lParam = 0;
};

// Base of the library's frameless windows and panels. As a resizable top-level frameless window it
// lets the user resize it from a band along its borders and corners; as a child it leaves every
// press to Qt. OnScreenClicked spans the window over the screens under its corners. It does not
// make itself frameless: the host passes `Qt::FramelessWindowHint` in the window flags.
class TALVOGUITOOLKIT_EXPORT CWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~CWidget() override;

    // Native border resizing; on by default.
    void setResizable(bool resizable);
    // Width in pixels of the band along each edge in which a press starts a resize; 4 by default.
    void setMargin(unsigned int margin);

public Q_SLOTS:
    // Spans the widget over the screens that hold its corners; leaves it as it is when none does.
    void OnScreenClicked();

protected:
    // Receives what the resize protocol posts to the widget's own window. An empty sink restores
    // the platform's handling, which starts the window system's resize on a size command.
    using PostSink = std::function<void(const CWidgetMessage&)>;
    void SetPostSink(PostSink sink);

    // Hands a CWidgetMessage to winEvent while resizable; anything else goes to QWidget.
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    // The resize protocol; returns true when the message is consumed. Never writes *result.
    bool winEvent(CWidgetMessage* msg, long* result);
    // Hit code of a client position (1 inside, 10 to 17 on a border or corner); stores the edge flags.
    unsigned int OnNcHitTest(unsigned int x, unsigned int y);
    // Stores the edge flags of a client position only.
    void ResetMouseAtWhere(unsigned int x, unsigned int y);

private:
    class CResizeFeed;

    void PostToWindow(const CWidgetMessage& msg);

    bool m_bResizable = true;
    unsigned int m_nBorderWidth = 4;
    bool m_bOnLeft = false;
    bool m_bOnRight = false;
    bool m_bOnTop = false;
    bool m_bOnBottom = false;
    int m_nCursorShape = Qt::ArrowCursor;
    QList<int> m_listScreens;

    PostSink m_postSink;
    // Declared last so it goes first: it calls into the members above.
    std::unique_ptr<CResizeFeed> m_pResizeFeed;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_WIDGET_H
