#ifndef TALVOGUITOOLKIT_WIDGETS_TITLEWIDGET_H
#define TALVOGUITOOLKIT_WIDGETS_TITLEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/FancyTitle.h"

class QLabel;
class QLayout;
class QPixmap;

namespace TalvoGUIToolkit {

class CHBoxLayout;
class CTitleLabel;

// A title bar with an icon (hidden until one is set), an expanding title and, right of them, the
// widgets and layouts the caller appends (minimise, size and close buttons).
class TALVOGUITOOLKIT_EXPORT CTitleWidget : public CFancyTitle
{
    Q_OBJECT

public:
    explicit CTitleWidget(QWidget* parent = nullptr);
    ~CTitleWidget() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    // Painted instead of the title.
    void SetTitlePixmap(const QPixmap& pixmap);
    void SetTitlePixmapAlignment(Qt::Alignment alignment);
    // A null pixmap hides the icon.
    void SetTitleIcon(const QPixmap& pixmap);
    void AddWidget(QWidget* widget);
    void AddLayout(QLayout* layout);
    // Until these are called the row has the style's margins and spacing, not zero (Fusion: 9, or
    // 11 on a title bar that is a window, and 6). A title not centred starts 10 pixels in from its
    // label's start edge.
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);

private:
    QLabel* m_pIconLabel = nullptr;
    CTitleLabel* m_pTitleLabel = nullptr;
    CHBoxLayout* m_pHBoxLayout = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_TITLEWIDGET_H
