#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ADAPTTREEVIEW_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ADAPTTREEVIEW_P_H

#include "itemviews/AdaptTreeView.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QTreeViewPrivate;
QT_END_NAMESPACE

// What CAdaptTreeView keeps beside Qt's private data of the tree; subclasses derive their own.
class QTreeViewPrivate1
{
public:
    virtual ~QTreeViewPrivate1();

    // Qt's private data of the view: the laid-out rows, the hidden rows, the row being painted.
    QTreeViewPrivate* tree() const;

    CAdaptTreeView* q_ptr = nullptr;
    // The keyboard search's typed text, and the time since its last key.
    QString keyboardInput;
    QElapsedTimer keyboardInputTime;
};

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ADAPTTREEVIEW_P_H
