/*
 * Swaps the SVG shown as the pointer, the mouse buttons and the enabled state change. The setters
 * only store a path and a flag; event() later emits the matching signal, chooses the image and
 * hands the event on to QSvgWidget. It loads the pressed image itself and leaves the other three
 * to UpdateCurrentIcon(), which ranks disabled above hovered above normal.
 */
#include "controls/SvgWidget.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

CSvgWidget::CSvgWidget(QWidget* parent)
    : QSvgWidget(parent)
{
}

CSvgWidget::CSvgWidget(const QString& file, QWidget* parent)
    : QSvgWidget(file, parent)
    , m_bNormalSet(true)
    , m_strNormalImage(file)
{
}

CSvgWidget::~CSvgWidget() = default;

void CSvgWidget::SetNormalIcon(const QString& path)
{
    m_bNormalSet = true;
    m_strNormalImage = path;
}

void CSvgWidget::SetHoverIcon(const QString& path)
{
    m_bHoverSet = true;
    m_strHoverImage = path;
}

void CSvgWidget::SetPressedIcon(const QString& path)
{
    m_bPressedSet = true;
    m_strPressedImage = path;
}

void CSvgWidget::SetDisabledIcon(const QString& path)
{
    m_bDisabledSet = true;
    m_strDisabledImage = path;
}

QString CSvgWidget::NormalIcon() const
{
    return m_strNormalImage;
}

QString CSvgWidget::HoverIcon() const
{
    return m_strHoverImage;
}

QString CSvgWidget::PressedIcon() const
{
    return m_strPressedImage;
}

QString CSvgWidget::DisabledIcon() const
{
    return m_strDisabledImage;
}

// A hovered widget without a hover image does not fall back to the normal one: after a press and
// release inside it, the pressed image stays until the pointer leaves.
void CSvgWidget::UpdateCurrentIcon()
{
    if (!isEnabled()) {
        if (m_bDisabledSet)
            load(m_strDisabledImage);
    } else if (underMouse()) {
        if (m_bHoverSet)
            load(m_strHoverImage);
    } else if (m_bNormalSet) {
        load(m_strNormalImage);
    }
}

bool CSvgWidget::event(QEvent* e)
{
    // The slots run first and may delete the widget.
    const QPointer<CSvgWidget> guard(this);
    // Read before a slot can disable the widget, so the signal and the pressed image of one event
    // go by the same state.
    const bool enabled = isEnabled();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (enabled)
            Q_EMIT SignalMouseClicked();
        if (enabled && guard && m_bPressedSet)
            load(m_strPressedImage);
        break;
    // Qt sends this in place of the second press, so a double click emits SignalMouseClicked once,
    // then SignalDoubleClicked once.
    case QEvent::MouseButtonDblClick:
        if (enabled)
            Q_EMIT SignalDoubleClicked();
        if (enabled && guard && m_bPressedSet)
            load(m_strPressedImage);
        break;
    // Qt updates underMouse() before delivering Enter or Leave, so UpdateCurrentIcon() already
    // sees the new hover state.
    case QEvent::Enter:
        if (enabled)
            Q_EMIT SignalMouseEnter();
        if (guard)
            UpdateCurrentIcon();
        break;
    case QEvent::Leave:
        if (enabled)
            Q_EMIT SignalMouseLeave();
        if (guard)
            UpdateCurrentIcon();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Show:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        UpdateCurrentIcon();
        break;
    default:
        break;
    }
    if (!guard) {
        // Accepted, so the press is not passed on to a parent through the deleted widget.
        e->accept();
        return true;
    }
    return QSvgWidget::event(e);
}

} // namespace TalvoGUIToolkit
