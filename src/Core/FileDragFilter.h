#ifndef TALVOGUITOOLKIT_CORE_FILEDRAGFILTER_H
#define TALVOGUITOOLKIT_CORE_FILEDRAGFILTER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

class QMimeData;

namespace TalvoGUIToolkit {

// The local file path of each URL of the drag data, in URL order; URLs that are not local files are
// left out. Empty for null data.
TALVOGUITOOLKIT_EXPORT QStringList GetDragFiles(const QMimeData* mimeData);

// Lets the widget it is installed on (installEventFilter) take drops of local files. Drags that carry
// files are accepted with their proposed action and never reach the widget; other drags are left to
// the widget's own handling.
class TALVOGUITOOLKIT_EXPORT CFileDragFilter : public QObject
{
    Q_OBJECT

public:
    explicit CFileDragFilter(QObject* parent = nullptr);
    ~CFileDragFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The files of a drop; emitted only when it carries at least one.
    void SignalDragFileList(const QStringList& files);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_FILEDRAGFILTER_H
