/*
 * Supplies the default look that each menu and submenu starts with until SetUiParams replaces it.
 * The arrow pixmap is loaded during construction, so a QGuiApplication must exist first.
 */
#include "controls/SelfDefinedMenuGeneralDef.h"

namespace TalvoGUIToolkit {
namespace SelfDefinedMenuGeneralDef {

namespace {
constexpr char kArrowPath[] = ":/Brisel/Public/TreePublic/Images/Public/TreePublic/TreePublic_TreeFold_nor.svg";
constexpr int kFontPixelSize = 13;
} // namespace

StructUiParams::StructUiParams()
    : nItemHeight(28)
    , nIconWidth(24)
    , nIconHeight(24)
    , nArrowWidth(24)
    , nArrowHeight(24)
    , nLeftMargin(16)
    , nArrowRightMargin(0)
    , nTextRightMargin(20)
    , nIconTextSpacing(4)
    , nTextArrowSpacing(20)
    , nMaxWidth(320)
    , nTextExtraWidth(4)
    , nExtraHeight(4)
    , nExtraWidth(4)
    , nSubMenuSpacing(4)
    , colorText(QStringLiteral("#666666"))
    , pixArrow(QString::fromLatin1(kArrowPath))
{
    font.setFamily(QStringLiteral("Segoe UI"));
    // Pixels, like the row height, so the text does not outgrow the rows at another screen
    // resolution.
    font.setPixelSize(kFontPixelSize);
}

} // namespace SelfDefinedMenuGeneralDef
} // namespace TalvoGUIToolkit
