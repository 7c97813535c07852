#ifndef TALVOGUITOOLKIT_TIMELINE_ABSTRACTDELEGATE_H
#define TALVOGUITOOLKIT_TIMELINE_ABSTRACTDELEGATE_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>

class QPainter;

namespace TalvoGUIToolkit {

class CAnimationProgressBar;

// A host painter on a time ruler: it paints over the scale and may take presses. The ruler that
// holds it is its parent and owner.
class TALVOGUITOOLKIT_EXPORT CAbstractDelegate : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractDelegate(QObject* parent = nullptr);
    ~CAbstractDelegate() override;

    // The ruler the delegate was inserted into; null before.
    CAnimationProgressBar* AnimationProgressBar() const;

    virtual void Clear();
    // Paints with the ruler's painter, after the scale, before the middle line.
    virtual void Paint(QPainter* painter) = 0;
    // True takes the press or click at pos (local to the ruler) away from the ruler.
    virtual bool HitTest(QPoint pos) = 0;

protected:
    // Makes the ruler the parent and stores it.
    void SetAnimationProgressBar(CAnimationProgressBar* bar);

private:
    friend class CAnimationProgressBar;

    CAnimationProgressBar* m_pAnimationProgressBar = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_ABSTRACTDELEGATE_H
