#ifndef TALVOGUITOOLKIT_BUTTON_I_CONBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_I_CONBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMap>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

#include <memory>

namespace TalvoGUIToolkit {

class CIConButtonPrivate;

// A frame that works as a button: a pixmap and a text side by side, a pixmap and a text colour
// for each of the states normal, disabled, hover and selected, optional fitting of its size to the
// content, and a translucent rounded frame that can be switched off. It is 30 pixels high until
// SetFixedHeight. It sets its own style sheet at construction and again on each change of the
// border or of the hover or selected text colour, replacing one the host set.
class TALVOGUITOOLKIT_EXPORT CIConButton : public QFrame
{
    Q_OBJECT

public:
    enum LayoutDirection : int {
        PixmapFirst = 0, // the pixmap, then the text
        TextFirst = 1 // the text, then the pixmap (any value but 0)
    };
    Q_ENUM(LayoutDirection)

    explicit CIConButton(QWidget* parent = nullptr);
    CIConButton(const QString& text, LayoutDirection direction, QWidget* parent);
    ~CIConButton() override;

    void SetBorderVisible(bool visible);
    // The caption, also the tool tip. With a fit flag set, each paint fixes the button's width or
    // height to its margins, pixmap and text.
    void SetText(const QString& text, bool fitWidth, bool fitHeight);
    void SetFixedHeight(int height);
    void SetLayoutDirection(LayoutDirection direction);
    // Gap between pixmap and text (4).
    void SetSpace(int space);
    void SetMargins(int left, int top, int right, int bottom);
    // Each pixmap is shown at once only when the button is in its state; none repaints.
    void SetNormalPixmap(const QPixmap& pixmap);
    void SetDisablePixmap(const QPixmap& pixmap);
    void SetHoverPixmap(const QPixmap& pixmap);
    void SetSelectedPixmap(const QPixmap& pixmap);
    // The colours are shown by the next state change, not at once.
    void SetNormalTextColor(const QColor& color);
    void SetDisableTextColor(const QColor& color);
    void SetHoverTextColor(const QColor& color);
    void SetSelectedTextColor(const QColor& color);
    void SetMouseTracking(bool enable);

    QSize sizeHint() const override;

Q_SIGNALS:
    // A left press was released inside the button.
    void SignalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Init();
    void SetStyleSheet();
    bool StoreTextColor(int state, const QColor& color);
    void ApplyPointerState(int state);
    void ApplyEnabledState();

    QMap<int, QPixmap> m_mapPixmap;
    QMap<int, QColor> m_mapTextColor;
    const std::unique_ptr<CIConButtonPrivate> d;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_I_CONBUTTON_H
