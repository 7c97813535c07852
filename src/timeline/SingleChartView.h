#ifndef TALVOGUITOOLKIT_TIMELINE_SINGLECHARTVIEW_H
#define TALVOGUITOOLKIT_TIMELINE_SINGLECHARTVIEW_H

#include "timeline/ChartView.h"

namespace TalvoGUIToolkit {

// The chart view of the single-row time slider. Writing one of its pixmaps renders at once.
class TALVOGUITOOLKIT_EXPORT CSingleChartView : public CChartView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ GetGroovePixmap WRITE SetGroovePixmap)
    Q_PROPERTY(QPixmap m_pixTag READ GetTagPixmap WRITE SetTagPixmap)
    Q_PROPERTY(QPixmap m_pixLock READ GetLockPixmap WRITE SetLockPixmap)

public:
    explicit CSingleChartView(QWidget* parent = nullptr);
    ~CSingleChartView() override;

    // Zoom-out at the right margin's end, zoom-in beside it, both at y 17; the zoom label above them.
    void LayoutZoomButtons();

    QPixmap GetGroovePixmap() const;
    void SetGroovePixmap(const QPixmap& pixmap);
    QPixmap GetTagPixmap() const;
    void SetTagPixmap(const QPixmap& pixmap);
    QPixmap GetLockPixmap() const;
    void SetLockPixmap(const QPixmap& pixmap);

    QPixmap m_pixGroove;
    QPixmap m_pixTag;
    QPixmap m_pixLock;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void InitChartStyleOption(CChartStyleOption* option) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_SINGLECHARTVIEW_H
