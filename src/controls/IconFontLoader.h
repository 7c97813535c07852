#ifndef TALVOGUITOOLKIT_CONTROLS_ICONFONTLOADER_H
#define TALVOGUITOOLKIT_CONTROLS_ICONFONTLOADER_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/UiSingleton.h"

#include <QtCore/QObject>
#include <QtGui/QFont>

class QStyle;

namespace TalvoGUIToolkit {

class CIconFontLoader;
extern template class TALVOGUITOOLKIT_EXPORT CUiSingleton<CIconFontLoader>;

class CLabel;
class CPushButton;
class CToolButton;

// Turns a label or a button into an icon drawn from the host's icon font: the widget gets the icon
// font (its own font keeps size and weight), one glyph of it as text, optionally followed by a
// caption, and a tool tip. When the host registered the style "CTalvoIconFontStyle", or gave one
// with SetStyle, the widget gets that style too. Reached through `CUiSingleton<CIconFontLoader>::Instance()`.
// The font is loaded once, at first use, from the host's resource `:/Brisel/Public/Images/Brisel.ttf`.
class TALVOGUITOOLKIT_EXPORT CIconFontLoader : public QObject, public CUiSingleton<CIconFontLoader>
{
    Q_OBJECT

public:
    ~CIconFontLoader() override;

    // The style given to every widget from now on; null stops touching the widgets' styles. Not
    // owned, so it must outlive the widgets it is set on; the previous style is not deleted.
    void SetStyle(QStyle* style);
    // The host's icon font, or "Segoe UI" at 14 pixels when its resource is missing.
    QFont GetIconFont() const;
    // The label shows the glyph alone.
    void SetIcon(CLabel* label, const QChar& icon, const QString& toolTip);
    // The button shows the glyph alone when onlyIcon is true, otherwise the glyph directly followed
    // by text; its tool tip is text in both cases.
    void SetIcon(CPushButton* button, const QChar& icon, const QString& text, bool onlyIcon);
    void SetIcon(CToolButton* button, const QChar& icon, const QString& text, const bool& onlyIcon);

private:
    friend class CUiSingleton<CIconFontLoader>;
    explicit CIconFontLoader(QObject* parent = nullptr);

    void ApplyStyleAndFont(QWidget* widget) const;

    QFont m_iconFont;
    QStyle* m_pStyle = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_ICONFONTLOADER_H
