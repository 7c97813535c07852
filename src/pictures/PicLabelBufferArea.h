#ifndef TALVOGUITOOLKIT_PICTURES_PICLABELBUFFERAREA_H
#define TALVOGUITOOLKIT_PICTURES_PICLABELBUFFERAREA_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>

namespace TalvoGUIToolkit {

class CPicLabelBufferList;

// The scroll area of a CPicLabelBufferList: it turns the scroll position into the first visible row
// and tells the list, holding the row back while the list loads and reporting it once afterwards.
class TALVOGUITOOLKIT_EXPORT CPicLabelBufferArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CPicLabelBufferArea(QWidget* parent = nullptr);
    // The area's size, then the picture size; see InitBufferArea().
    CPicLabelBufferArea(unsigned int width, unsigned int height, unsigned int picWidth, unsigned int picHeight,
                        QWidget* parent = nullptr);
    // Deletes the list while it is still the area's widget.
    ~CPicLabelBufferArea() override;

    // Rows of picture height + 5 a scroll step; the area is fixed at width x (height + 5), its viewport
    // at (width - 20) x height, with a vertical scroll bar as needed and no horizontal one.
    void InitBufferArea(unsigned int width, unsigned int height, unsigned int picWidth, unsigned int picHeight);
    // Joins the list to the area and makes it the area's widget, which the area owns from then on;
    // null is ignored.
    void SetPicLabelList(CPicLabelBufferList* list);
    CPicLabelBufferList* GetPicLabelList() const;

Q_SIGNALS:
    // The first visible row, from 1, once Qt has finished with a scroll; a scroll while the list loads
    // is reported once the load has finished.
    void SignalViewRowChanged(uint row);

public Q_SLOTS:
    void OnSrcollValueChanged(int value);
    void OnLoadFinished();
    void OnLoadStart();

private:
    unsigned int m_nPicWidth = 0;
    unsigned int m_nPicHeight = 0;
    QPointer<CPicLabelBufferList> m_pPicLabelList;
    int m_nRowStep = 0;
    bool m_bLoading = false;
    bool m_bRowHeldBack = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICLABELBUFFERAREA_H
