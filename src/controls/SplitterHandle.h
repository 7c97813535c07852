#ifndef TALVOGUITOOLKIT_CONTROLS_SPLITTERHANDLE_H
#define TALVOGUITOOLKIT_CONTROLS_SPLITTERHANDLE_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QColor>
#include <QtWidgets/QSplitterHandle>

QT_BEGIN_NAMESPACE
class QSplitterHandlePrivate;
QT_END_NAMESPACE

namespace TalvoGUIToolkit {

class CSplitter;

// The handle of a CSplitter: a flat bar with a line along one edge, filled in a hover colour with a
// short grip line in its middle while the pointer is over it. It reports the user's press, release,
// movement, enter and leave as signals. A horizontal splitter's handle paints itself only when it
// is 6 pixels wide (HandleWidthWide); at any other width it shows nothing of its own.
class TALVOGUITOOLKIT_EXPORT CSplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    enum State : int {
        StateNormal = 0,
        StateHover = 1 // the pointer is over the handle
    };
    Q_ENUM(State)

    // The edge that carries the line of the normal state.
    enum HandleLineDirect : int {
        LineLeftBottom = 0,
        LineRightTop = 1
    };
    Q_ENUM(HandleLineDirect)

    enum HandleWidthType : int {
        HandleWidthThin = 0,
        HandleWidthWide = 1,
        HandleWidthNone = 2
    };
    Q_ENUM(HandleWidthType)

    CSplitterHandle(Qt::Orientation orientation, CSplitter* parent);
    ~CSplitterHandle() override;

    // moveSplitter(pos), made public.
    void MoveSplitterManually(int pos);

    // The setters store; the next repaint shows the change.
    void SetHandleNormalColors(const QColor& color);
    void SetHandleLineColor(const QColor& color);
    void SetHandleHoverColor(const QColor& color);
    void SetShortLineColor(const QColor& color);
    // The grip length in a horizontal splitter (50).
    void SetShortLineLength(int length);
    void SetHandleLineDirect(HandleLineDirect direct);
    HandleLineDirect GetHandleLineDirection() const;
    State GetHandleState() const;

    // Thin 1, wide 6, none 0; -1 for any other value.
    static int GetPrefferedHandleWidth(HandleWidthType type);

    // Qt's private data of the handle; the class itself is declared in Qt's private headers.
    QSplitterHandlePrivate* d_func();
    const QSplitterHandlePrivate* d_func() const;

Q_SIGNALS:
    // A press or a release of any button.
    void SignalSplitterHandlePressed();
    void SignalSplitterHandleReleased();
    // A move with the left button held; pos is the raw position in the splitter, not yet fitted
    // to the panes' limits.
    void SignalSplitterHandleMoved(int pos);
    void SignalSplitterHandleEntered();
    void SignalSplitterHandleLeaved();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PaintHandle();

    State m_eState = StateNormal;
    QColor m_colorLine = QColor(0, 0, 0);
    QColor m_colorHover = QColor(0xB1, 0xB1, 0xB1);
    QColor m_colorNormal = QColor(255, 255, 255);
    QColor m_colorShortLine = QColor(255, 255, 255, 179);
    int m_nVerShortLineWidth = 2;
    int m_nVerShortLineLength = 50;
    int m_nHorShortLineLength = 70;
    int m_nHorShortLineWidth = 2;
    HandleLineDirect m_eLineDirect = LineRightTop;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SPLITTERHANDLE_H
