#ifndef TALVOGUITOOLKIT_CONTROLS_SPLITTER_H
#define TALVOGUITOOLKIT_CONTROLS_SPLITTER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QSplitter>

QT_BEGIN_NAMESPACE
class QSplitterPrivate;
QT_END_NAMESPACE

namespace TalvoGUIToolkit {

// A QSplitter whose handles are CSplitterHandles: flat bars in the client's colours that report the
// user's press, release, movement, enter and leave, re-emitted here. When the splitter does not
// resize opaquely, a thin CSplitterRubberBand marks where the handle will land. The host can also
// move a handle to a position and ask where a handle is.
class TALVOGUITOOLKIT_EXPORT CSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit CSplitter(QWidget* parent = nullptr);
    ~CSplitter() override;

    // True when pane index has no size (collapsed, hidden or not laid out yet) or does not exist.
    bool IsCollapsed(int index) const;
    // The position of handle index in the splitter, (0, 0) when there is no such handle.
    QPoint GetHandlePos(int index) const;
    // Moves handle index to pos as a drag would; nothing when there is no such handle.
    void MoveSplitterManually(int index, int pos);
    // Half the thickness of the rubber band (1); takes effect on the next band position.
    void SetRubberBandWidth(int width);
    // Shows the rubber band for a handle at pos, or, for a negative pos, deletes it later. Hides
    // QSplitter's own band of thickness 6.
    void setRubberBand(int pos);

    // Qt's private data of the splitter; the class itself is declared in Qt's private headers.
    QSplitterPrivate* d_func();
    const QSplitterPrivate* d_func() const;

Q_SIGNALS:
    // Re-emitted from the handle the user acts on; no handle index is passed. Programmatic moves
    // (MoveSplitterManually, setSizes) emit none of them.
    void SignalSplitterHandlePressed();
    void SignalSplitterHandleReleased();
    // The raw position of a left-button drag, before it is fitted to the panes' limits.
    void SignalSplitterHandleMoved(int pos);
    void SignalSplitterHandleEntered();
    void SignalSplitterHandleLeaved();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSplitterHandle* createHandle() override;

private:
    int m_nRubberBandWidth = 1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SPLITTER_H
