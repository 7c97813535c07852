#ifndef TALVOGUITOOLKIT_CONTROLS_SVGWIDGET_H
#define TALVOGUITOOLKIT_CONTROLS_SVGWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QString>
#include <QtSvg/QSvgWidget>

namespace TalvoGUIToolkit {

// A clickable vector icon: shows one of four SVG files by state (normal, hover, pressed, disabled)
// and reports clicks, double clicks, entering and leaving while enabled. A state counts only once
// its image has been set, even to an empty path; a state without an image keeps the file shown.
class TALVOGUITOOLKIT_EXPORT CSvgWidget : public QSvgWidget
{
    Q_OBJECT
    Q_PROPERTY(QString normal_image_ READ NormalIcon WRITE SetNormalIcon)
    Q_PROPERTY(QString hover_image_ READ HoverIcon WRITE SetHoverIcon)
    Q_PROPERTY(QString pressed_image_ READ PressedIcon WRITE SetPressedIcon)
    Q_PROPERTY(QString disabled_image_ READ DisabledIcon WRITE SetDisabledIcon)

public:
    explicit CSvgWidget(QWidget* parent = nullptr);
    // Loads the file and takes it as the normal image.
    CSvgWidget(const QString& file, QWidget* parent);
    ~CSvgWidget() override;

    // Store the path and mark the state's image as set; nothing is loaded before the next state change.
    void SetNormalIcon(const QString& path);
    void SetHoverIcon(const QString& path);
    void SetPressedIcon(const QString& path);
    void SetDisabledIcon(const QString& path);
    QString NormalIcon() const;
    QString HoverIcon() const;
    QString PressedIcon() const;
    QString DisabledIcon() const;

Q_SIGNALS:
    // Emitted only while enabled, before the widget handles the event; a slot may delete the widget.
    void SignalDoubleClicked();
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* e) override;
    // Loads the image of the current state (disabled, hovered or normal) when that state has one.
    void UpdateCurrentIcon();

private:
    bool m_bNormalSet = false;
    QString m_strNormalImage;
    bool m_bHoverSet = false;
    QString m_strHoverImage;
    bool m_bPressedSet = false;
    QString m_strPressedImage;
    bool m_bDisabledSet = false;
    QString m_strDisabledImage;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SVGWIDGET_H
