/*
 * Draws a page title as a stand-alone button that looks like a tool-box tab of the current style.
 * The expanded flag affects drawing only: SetExpanded() stores it, and paintEvent() hands it to
 * the style through initStyleOption() as the selected state.
 */
#include "controls/ToolBoxButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolBox>

namespace TalvoGUIToolkit {

namespace {
// Room around the contents, as QToolBox's own tab buttons leave it.
constexpr int kPadding = 8;
constexpr int kIconTextGap = 2;
} // namespace

CToolBoxButton::CToolBoxButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

CToolBoxButton::~CToolBoxButton() = default;

void CToolBoxButton::SetExpanded(bool expanded)
{
    m_bExpanded = expanded;
    update();
}

bool CToolBoxButton::IsExpanded() const
{
    return m_bExpanded;
}

// A 16-pixel icon with text measuring 50 by 14 gives an icon part of 26 by 24 and a text part of
// 50 by 22, hence a hint of 76 by 24. Without an icon its part is just the padding.
QSize CToolBoxButton::sizeHint() const
{
    QSize iconSize(kPadding, kPadding);
    if (!icon().isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
        iconSize += QSize(extent + kIconTextGap, extent);
    }
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, kPadding);
    const QSize total(iconSize.width() + textSize.width(), qMax(iconSize.height(), textSize.height()));
    return total.expandedTo(QApplication::globalStrut());
}

// Leaves room for the icon but not the text. The invalid size returned without an icon tells Qt
// that no minimum is recommended.
QSize CToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
    return QSize(extent + kPadding, extent + kPadding);
}

void CToolBoxButton::initStyleOption(QStyleOptionToolBox* option) const
{
    if (!option)
        return;
    // Sets the state flags afresh, so the selected flag must be added afterwards.
    option->initFrom(this);
    if (m_bExpanded)
        option->state |= QStyle::State_Selected;
    option->text = text();
    option->icon = icon();
}

void CToolBoxButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOptionToolBox option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());
}

} // namespace TalvoGUIToolkit
