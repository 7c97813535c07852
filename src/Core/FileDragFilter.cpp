/*
 * Takes over drag-enter and drop events that carry local files: the paths are extracted from the
 * drag data, the proposed action is accepted, and a drop also emits the list. Other events go on
 * to the base class filter.
 */
#include "Core/FileDragFilter.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>

namespace TalvoGUIToolkit {

QStringList GetDragFiles(const QMimeData* mimeData)
{
    QStringList files;
    if (!mimeData)
        return files;
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl& url : urls) {
        const QString file = url.toLocalFile();
        // toLocalFile() is empty for a URL that is not a local file, such as an http one.
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

CFileDragFilter::CFileDragFilter(QObject* parent)
    : QObject(parent)
{
}

CFileDragFilter::~CFileDragFilter() = default;

bool CFileDragFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);

    // QDragEnterEvent derives from QDropEvent: both carry the drag data.
    auto* const dropEvent = static_cast<QDropEvent*>(event);
    const QStringList files = GetDragFiles(dropEvent->mimeData());
    if (files.isEmpty())
        return QObject::eventFilter(watched, event);

    // Qt delivers the drop only if the drag was accepted, so the enter event is accepted too,
    // without a signal.
    dropEvent->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        Q_EMIT SignalDragFileList(files);
    return true;
}

} // namespace TalvoGUIToolkit
