#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMLAYOUTITEM_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMLAYOUTITEM_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QLayoutItem>

namespace TalvoGUIToolkit {

class CGeometryAnimator;

// A layout item for one cell: answers the size queries as Qt's widget item does and passes the
// rectangle the layout gives it to the cell's animator, whole, without applying the alignment.
// An item whose animator is gone is empty. Created with the cell as parent; a layout that holds
// it does not own it, so take it out with QLayout::removeItem.
class TALVOGUITOOLKIT_EXPORT CAnimLayoutItem : public QLayoutItem, public QObject
{
public:
    explicit CAnimLayoutItem(QObject* parent = nullptr, CGeometryAnimator* animator = nullptr);
    ~CAnimLayoutItem() override;

    // Null when the animator no longer exists.
    CGeometryAnimator* GetAnimator() const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    // The widget's current geometry: during a run the point reached, not the target.
    QRect geometry() const override;
    bool isEmpty() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QWidget* widget() override;
    QSizePolicy::ControlTypes controlTypes() const override;

private:
    QWidget* InnerWidget() const;

    QPointer<CGeometryAnimator> m_pAnimator;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_ANIMLAYOUTITEM_H
