/*
 * Loads an icon font once, in the constructor, and dresses labels and buttons with it. Each
 * SetIcon overload ignores a null widget, passes the others through ApplyStyleAndFont, and then
 * sets the text and tool tip. A style set later reaches only widgets given an icon after that.
 */
#include "controls/IconFontLoader.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

namespace TalvoGUIToolkit {

namespace {
constexpr char kIconFontStyleKey[] = "CTalvoIconFontStyle";
constexpr char kIconFontPath[] = ":/Brisel/Public/Images/Brisel.ttf";
constexpr char kFallbackFamily[] = "Segoe UI";
constexpr int kFallbackPixelSize = 14;

QString IconText(const QChar& icon, const QString& text, bool onlyIcon)
{
    return onlyIcon ? QString(icon) : icon + text;
}
}

// The factory returns null for a style key no plugin or built-in style knows, and
// ApplyStyleAndFont then leaves widget styles alone.
CIconFontLoader::CIconFontLoader(QObject* parent)
    : QObject(parent)
    , m_pStyle(QStyleFactory::create(QLatin1String(kIconFontStyleKey)))
{
    // A font that fails to load yields id -1, for which the family list is empty, so the fallback
    // branch covers that case as well.
    const int fontId = QFontDatabase::addApplicationFont(QLatin1String(kIconFontPath));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (!families.isEmpty()) {
        // Family alone: size, weight and style stay those of the widget the font is set on.
        m_iconFont = QFont(families.first());
    } else {
        m_iconFont = QFont(QLatin1String(kFallbackFamily));
        m_iconFont.setPixelSize(kFallbackPixelSize);
    }
}

CIconFontLoader::~CIconFontLoader() = default;

void CIconFontLoader::SetStyle(QStyle* style)
{
    m_pStyle = style;
}

QFont CIconFontLoader::GetIconFont() const
{
    return m_iconFont;
}

void CIconFontLoader::SetIcon(CLabel* label, const QChar& icon, const QString& toolTip)
{
    if (!label)
        return;
    ApplyStyleAndFont(label);
    label->setText(QString(icon));
    label->setToolTip(toolTip);
}

void CIconFontLoader::SetIcon(CPushButton* button, const QChar& icon, const QString& text, bool onlyIcon)
{
    if (!button)
        return;
    ApplyStyleAndFont(button);
    button->setText(IconText(icon, text, onlyIcon));
    button->setToolTip(text);
}

void CIconFontLoader::SetIcon(CToolButton* button, const QChar& icon, const QString& text, const bool& onlyIcon)
{
    if (!button)
        return;
    ApplyStyleAndFont(button);
    button->setText(IconText(icon, text, onlyIcon));
    button->setToolTip(text);
}

void CIconFontLoader::ApplyStyleAndFont(QWidget* widget) const
{
    // Setting a style makes Qt polish the widget again, so a widget that already has this one is
    // skipped when its icon changes.
    if (m_pStyle && widget->style() != m_pStyle)
        widget->setStyle(m_pStyle);
    widget->setFont(m_iconFont);
}

} // namespace TalvoGUIToolkit
