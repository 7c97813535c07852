#ifndef TALVOGUITOOLKIT_LABEL_ICONLABEL_H
#define TALVOGUITOOLKIT_LABEL_ICONLABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMargins>
#include <QtCore/QSize>
#include <QtWidgets/QFrame>

class QHBoxLayout;
class QLabel;
class QPixmap;

namespace TalvoGUIToolkit {

// An icon beside a text that is elided on the right to the room it has; the whole text is the text's
// tool tip. The icon stays hidden until one is set.
class TALVOGUITOOLKIT_EXPORT CIconLabel : public QFrame
{
    Q_OBJECT

public:
    explicit CIconLabel(QWidget* parent = nullptr, const QMargins& margins = QMargins(0, 0, 0, 0),
                        int spacing = 5, const QSize& iconSize = QSize(24, 24));
    ~CIconLabel() override;

    // Renders the SVG file at the icon's size; a file that gives no picture changes nothing.
    void SetIcon(const QString& svgPath);
    // A null pixmap is ignored.
    void SetIcon(const QPixmap& pixmap);
    // An invalid size is ignored.
    void SetIconSize(QSize size);
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The text is elided again whenever its label changes width (an icon shown, a new icon size).
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowElidedText();

    QHBoxLayout* m_pLayout = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QString m_strText;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_LABEL_ICONLABEL_H
