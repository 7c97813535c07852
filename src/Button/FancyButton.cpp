/*
 * Builds a push button that holds its own row of small tool buttons between two spacers. The order
 * of the spacers decides which end the row gathers at, and new buttons go in directly after the
 * first one. The constructor sets up the row, so a layout exists before any button is added.
 */
#include "Button/FancyButton.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace TalvoGUIToolkit {

namespace {
constexpr int kButtonExtent = 27;
constexpr int kButtonIconExtent = 16;
constexpr int kSpacerHeight = 10;
}

CFancyButton::CFancyButton(QWidget* parent)
    : QPushButton(parent)
{
    SetAlignDirectin(ButtonsAtRight);
}

CFancyButton::~CFancyButton() = default;

void CFancyButton::SetAlignDirectin(const AlignDirection& direction)
{
    // The old layout has to go first, as a widget refuses a second one. Deleting it frees its
    // spacers but not the buttons.
    delete m_pLayout;
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    auto* expanding = new QSpacerItem(kButtonExtent, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* fixed = new QSpacerItem(kButtonExtent, kSpacerHeight, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (direction == ButtonsAtRight) {
        m_pLayout->addItem(expanding);
        m_pLayout->addItem(fixed);
    } else {
        m_pLayout->addItem(fixed);
        m_pLayout->addItem(expanding);
    }
}

// Adding A and then B at the right end gives expanding spacer, B, A, fixed spacer.
QToolButton* CFancyButton::AddButton(const QString& text, const QIcon& icon)
{
    auto* button = new QToolButton(this);
    button->setIconSize(QSize(kButtonIconExtent, kButtonIconExtent));
    button->setIcon(icon);
    button->setText(text);
    button->setFixedSize(kButtonExtent, kButtonExtent);
    button->setStyleSheet(QStringLiteral("border:none;background-color: transparent;"));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Right after the first spacer, so before the buttons added earlier.
    m_pLayout->insertWidget(1, button);
    return button;
}

} // namespace TalvoGUIToolkit
