/*
 * Extends Qt's splitter with its own handles and its own rubber band. Qt asks createHandle for a
 * handle per pane, and the signals of that handle are passed on from here. During a drag that does
 * not resize opaquely, the handle calls setRubberBand with each new position. The band is kept in
 * QSplitter's private data, where Qt's own release handling finds and removes it.
 */
#include "controls/Splitter.h"

#include "controls/QtPrivateData_p.h"
#include "controls/SplitterHandle.h"
#include "controls/SplitterRubberBand.h"
#include "Widgets/GuiFunctions_p.h"

#include <QtWidgets/private/qsplitter_p.h>

namespace TalvoGUIToolkit {

CSplitter::CSplitter(QWidget* parent)
    : QSplitter(parent)
{
    // No filter on the application object: it would only pass every event of the process through,
    // at a cost per event for each splitter alive.
    setMouseTracking(true);
}

CSplitter::~CSplitter() = default;

TALVO_QT_PRIVATE_DATA_ACCESS QSplitterPrivate* CSplitter::d_func()
{
    // QSplitter's constructor puts a QSplitterPrivate into d_ptr, which is what makes this
    // downcast valid.
    return static_cast<QSplitterPrivate*>(d_ptr.data());
}

TALVO_QT_PRIVATE_DATA_ACCESS const QSplitterPrivate* CSplitter::d_func() const
{
    return static_cast<const QSplitterPrivate*>(d_ptr.data());
}

bool CSplitter::event(QEvent* event)
{
    return QSplitter::event(event);
}

bool CSplitter::eventFilter(QObject* watched, QEvent* event)
{
    return QSplitter::eventFilter(watched, event);
}

QSplitterHandle* CSplitter::createHandle()
{
    auto* handle = new CSplitterHandle(orientation(), this);
    connect(handle, &CSplitterHandle::SignalSplitterHandlePressed, this, &CSplitter::SignalSplitterHandlePressed);
    connect(handle, &CSplitterHandle::SignalSplitterHandleReleased, this, &CSplitter::SignalSplitterHandleReleased);
    connect(handle, &CSplitterHandle::SignalSplitterHandleMoved, this, &CSplitter::SignalSplitterHandleMoved);
    connect(handle, &CSplitterHandle::SignalSplitterHandleEntered, this, &CSplitter::SignalSplitterHandleEntered);
    connect(handle, &CSplitterHandle::SignalSplitterHandleLeaved, this, &CSplitter::SignalSplitterHandleLeaved);
    return handle;
}

bool CSplitter::IsCollapsed(int index) const
{
    const QList<int> paneSizes = sizes();
    // The bounds are tested first because at() must not be given an index outside the list.
    return index < 0 || index >= paneSizes.size() || paneSizes.at(index) == 0;
}

QPoint CSplitter::GetHandlePos(int index) const
{
    const QSplitterHandle* splitterHandle = handle(index);
    return splitterHandle ? splitterHandle->pos() : QPoint();
}

void CSplitter::MoveSplitterManually(int index, int pos)
{
    // The first handle is never shown and separates nothing: Qt's move reads unset limits for it.
    if (index <= 0)
        return;
    // handle() gives null for an index past the end, and the cast passes null on, so such a call
    // does nothing.
    if (auto* splitterHandle = qobject_cast<CSplitterHandle*>(handle(index)))
        splitterHandle->MoveSplitterManually(pos);
}

void CSplitter::SetRubberBandWidth(int width)
{
    m_nRubberBandWidth = BoundedExtent(width);
}

TALVO_QT_PRIVATE_DATA_ACCESS void CSplitter::setRubberBand(int pos)
{
    QSplitterPrivate* d = d_func();
    if (pos < 0) {
        if (d->rubberBand)
            d->rubberBand->deleteLater();
        return;
    }
    if (!d->rubberBand) {
        // The band is a child of the splitter, yet must not become one of its panes.
        d->blockChildAdd = true;
        d->rubberBand = new CSplitterRubberBand(QRubberBand::Line, this);
        // Left set, this flag would keep widgets added later from becoming panes.
        d->blockChildAdd = false;
        d->rubberBand->setObjectName(QStringLiteral("qt_rubberband"));
    }
    const QRect r = contentsRect();
    const int hw = handleWidth();
    const int w = m_nRubberBandWidth;
    // Centres the band on the handle: for pos 100, a handle width of 6 and a half thickness of 1,
    // it starts at 100 + 3 - 1 = 102 and is 2 pixels thick.
    const QRect geometry = d->orient == Qt::Horizontal ? QRect(pos + hw / 2 - w, r.y(), 2 * w, r.height())
                                                       : QRect(r.x(), pos + hw / 2 - w, r.width(), 2 * w);
    d->rubberBand->setGeometry(geometry);
    d->rubberBand->show();
}

} // namespace TalvoGUIToolkit
