/*
 * Builds a form of scroll bars in both orientations, with one row of icon-font widgets at the end.
 * The bars share the same range and start value, so they can be compared directly. The paged bars
 * already contain their page buttons; the code looks these up by object name, gives them a glyph
 * and makes them visible. Glyphs are applied through the one CIconFontLoader singleton, both for
 * page buttons and for the label, push button and tool button of the last row.
 */
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "controls/HorScrollBar.h"
#include "controls/IconFontLoader.h"
#include "controls/ScrollBar.h"
#include "controls/VerScrollBar.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

// Side of a page button in pixels, used for both width and height.
constexpr int kPageButtonSize = 14;
const QChar kUpGlyph(0x25B2);
const QChar kDownGlyph(0x25BC);
const QChar kLeftGlyph(0x25C0);
const QChar kRightGlyph(0x25B6);
const QChar kStarGlyph(0x2605);
const QChar kGearGlyph(0x2699);

// Shows a bar's page button with a glyph of the icon font, as a host would.
void ShowPageButton(QScrollBar* bar, const char* objectName, const QChar& glyph, const QString& tip)
{
    // The lookup needs both the object name and the type to match. A bar without such a child is
    // left as it is, so a misspelt name shows up as a missing button and not as a crash.
    auto* button = bar->findChild<CToolButton*>(QLatin1String(objectName));
    if (!button)
        return;
    CUiSingleton<CIconFontLoader>::Instance().SetIcon(button, glyph, tip, true);
    button->setFixedSize(kPageButtonSize, kPageButtonSize);
    // The bar itself is not on screen yet. Calling show() on the child clears an explicit hide, so
    // the button appears together with its bar.
    button->show();
}

// A page step of 10 moves the start value of 30 to 40 or 20. The bar is handed back so that the
// call can be nested in addRow(), but as a plain QScrollBar.
QScrollBar* DemoRange(QScrollBar* bar)
{
    bar->setRange(0, 100);
    bar->setPageStep(10);
    bar->setValue(30);
    return bar;
}

CHorScrollBar* CreatePagedHorizontalBar(Qt::LayoutDirection direction)
{
    auto* bar = new CHorScrollBar;
    bar->setLayoutDirection(direction);
    // The result is dropped because it has lost the derived type that this function returns.
    DemoRange(bar);
    bar->setMinimumWidth(260);
    ShowPageButton(bar, "m_pLeftToolButton", kLeftGlyph, QStringLiteral("Page back"));
    ShowPageButton(bar, "m_pRightToolButton", kRightGlyph, QStringLiteral("Page forward"));
    return bar;
}

QWidget* CreateIconFontRow()
{
    CIconFontLoader& loader = CUiSingleton<CIconFontLoader>::Instance();
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* label = new CLabel;
    loader.SetIcon(label, kStarGlyph, QStringLiteral("Favourite"));
    layout->addWidget(label);

    auto* play = new CPushButton;
    loader.SetIcon(play, kRightGlyph, QStringLiteral(" Play"), false);
    layout->addWidget(play);

    auto* settings = new CToolButton;
    loader.SetIcon(settings, kGearGlyph, QStringLiteral("Settings"), true);
    layout->addWidget(settings);

    layout->addStretch();
    return row;
}

} // namespace

QWidget* CreateScrollBarSection()
{
    auto* section = new QWidget;
    auto* form = new QFormLayout(section);

    // The form is installed on the section, so widgets created without a parent here are adopted
    // by the section when their row is added.
    form->addRow(QStringLiteral("CScrollBar, horizontal"), DemoRange(new CScrollBar(Qt::Horizontal)));
    form->addRow(QStringLiteral("CHorScrollBar, left to right"), CreatePagedHorizontalBar(Qt::LeftToRight));
    form->addRow(QStringLiteral("CHorScrollBar, right to left"), CreatePagedHorizontalBar(Qt::RightToLeft));

    auto* vertical = new QWidget;
    auto* verticalLayout = new QHBoxLayout(vertical);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(DemoRange(new CScrollBar));
    auto* paged = new CVerScrollBar;
    DemoRange(paged)->setFixedHeight(160);
    ShowPageButton(paged, "m_pPreToolButton", kUpGlyph, QStringLiteral("Page up"));
    ShowPageButton(paged, "m_pNextToolButton", kDownGlyph, QStringLiteral("Page down"));
    verticalLayout->addWidget(paged);
    verticalLayout->addStretch();
    form->addRow(QStringLiteral("CScrollBar, CVerScrollBar"), vertical);

    form->addRow(QStringLiteral("Icon-font glyphs"), CreateIconFontRow());
    return section;
}
