/*
 * Fixes the bar's thickness through a style sheet filled in at construction, and steps in on range
 * changes before the base class sees them, so the span stays within int. A helper makes the hidden
 * page buttons for directional bars.
 */
#include "controls/ScrollBar.h"

#include "Button/ToolButton.h"
#include "controls/ScrollBar_p.h"
#include "Widgets/GuiFunctions_p.h"

namespace TalvoGUIToolkit {

namespace {
constexpr int kBarThickness = 14;
constexpr int kHandleThickness = 4;
constexpr char kSizeStyleSheet[] =
    "QScrollBar:vertical{width:%1px;}QScrollBar::handle:vertical{min-height:8px;}"
    "QScrollBar::handle:vertical{width:%2px;}QScrollBar:horizontal{height:%3px;}"
    "QScrollBar::handle:horizontal{height:%4px;}";
}

CScrollBar::CScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
    ApplySizeStyleSheet();
}

CScrollBar::CScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    ApplySizeStyleSheet();
}

CScrollBar::~CScrollBar() = default;

void CScrollBar::sliderChange(SliderChange change)
{
    if (change == SliderRangeChange && NarrowSpanToInt(this))
        return;
    QScrollBar::sliderChange(change);
}

void CScrollBar::ApplySizeStyleSheet()
{
    // Each arg() fills the lowest placeholder left, so the order matters: 14 goes to %1 and %3,
    // the bar, and 4 to %2 and %4, the handle.
    setStyleSheet(QString::fromLatin1(kSizeStyleSheet)
                      .arg(kBarThickness)
                      .arg(kHandleThickness)
                      .arg(kBarThickness)
                      .arg(kHandleThickness));
}

CToolButton* CreatePageButton(CScrollBar* bar, const char* objectName)
{
    // The bar is the parent and so deletes the button.
    auto* button = new CToolButton(bar);
    button->setObjectName(QLatin1String(objectName));
    button->hide();
    return button;
}

} // namespace TalvoGUIToolkit
