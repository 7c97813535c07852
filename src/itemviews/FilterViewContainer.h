#ifndef TALVOGUITOOLKIT_ITEMVIEWS_FILTERVIEWCONTAINER_H
#define TALVOGUITOOLKIT_ITEMVIEWS_FILTERVIEWCONTAINER_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Widget.h"

#include <QtCore/QPointer>

class QAbstractItemView;
class QModelIndex;

namespace TalvoGUIToolkit {

class CLocationViewWidget;

// The pop-up of the location combo boxes: a keyword search line (object name "CLocationViewWidget")
// above an item view, stacked without gaps. It owns the view and passes its presses and clicks on.
class TALVOGUITOOLKIT_EXPORT CFilterViewContainer : public CWidget
{
    Q_OBJECT

public:
    explicit CFilterViewContainer(QAbstractItemView* view, bool editLabelVisible, QWidget* parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFilterViewContainer() override;

    // Puts view under the search line; a previous view is deleted. Null is ignored.
    void SetView(QAbstractItemView* view);
    // Null once the view is gone.
    QAbstractItemView* View();
    // Empties the search line, which clears its keywords in the model; the view keeps its current item.
    void ClearFilterText();
    void SetEditLabelVisible(bool visible);

Q_SIGNALS:
    // The view's pressed and clicked, raised once the view has handled the mouse event (a slot may
    // delete the container); nothing when the item is gone by then.
    void SignalPressed(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index);

protected:
    void hideEvent(QHideEvent* event) override;
    // As a pop-up, a press outside closes it; one on the parent combo box's arrow does not reopen it.
    void mousePressEvent(QMouseEvent* event) override;

private:
    CLocationViewWidget* SearchLine() const;
    void Forward(void (CFilterViewContainer::*signal)(const QModelIndex&), const QModelIndex& index);

    QPointer<QAbstractItemView> m_pView;
    bool m_bEditLabelVisible;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_FILTERVIEWCONTAINER_H
