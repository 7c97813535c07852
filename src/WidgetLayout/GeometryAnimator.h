#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_GEOMETRYANIMATOR_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_GEOMETRYANIMATOR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QObject>

#include <memory>

class QPropertyAnimation;
class QRect;
class QWidget;

namespace TalvoGUIToolkit {

class CBaseItemAnimDirector;

// Moves one cell to the rectangles its layout item hands it: a 300 ms in-out-cubic run of the
// widget's "geometry", or at once when this animator is disabled, has no director, or its director
// says no. The animator is a QObject child of the widget it moves, so it goes with it.
// Internal to the library; exported so that the library's tests reach it under hidden visibility.
class TALVOGUITOOLKIT_EXPORT CGeometryAnimator : public QObject
{
    Q_OBJECT

public:
    CGeometryAnimator(QWidget* widget, CBaseItemAnimDirector* director);
    ~CGeometryAnimator() override;

    // False only without a widget. A move to the widget's present rectangle with animation
    // allowed starts no run; a changed target during a run redirects it without restarting it.
    bool SetGeometry(const QRect& rect);
    // Ends a running or paused run at its target; emits nothing.
    void StopAnimate();
    // Disabling puts the widget at the target of a running or paused run at once.
    void SetAnimateEnabled(bool enabled);
    // Binds the animator to another director (the cell's GetAnimator does when a manager asks
    // with a director of its own); null makes every move direct.
    void SetDirector(CBaseItemAnimDirector* director);

Q_SIGNALS:
    // Queued after a run ends and after every direct move; always false.
    void SignalAnimateStateChanged(bool animating);

private:
    friend class CAnimLayoutItem;

    // The director, or null when it has been deleted.
    CBaseItemAnimDirector* Director() const;

    bool m_bEnabled = true;
    QWidget* m_pWidget = nullptr;
    QPropertyAnimation* m_pAnimation = nullptr;
    CBaseItemAnimDirector* m_pDirector = nullptr;
    std::weak_ptr<char> m_pDirectorLife;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_GEOMETRYANIMATOR_H
