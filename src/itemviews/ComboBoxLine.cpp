/*
 * Draws a clear icon over a line edit that holds text and turns a click on it into an empty
 * search. Press and release both ask OnClearIcon, which tests the point against the same rectangle
 * that painting uses. The press is remembered until the release, so a click counts only when both
 * lie on the icon, and meanwhile the flag selects the pressed picture.
 */
#include "itemviews/ComboBoxLine_p.h"

#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiFunctions.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

constexpr int kHeight = 30;
constexpr int kIconSize = 24;
// The icon's distance from the line's end; the text keeps clear of it.
constexpr int kIconEdge = 27;
constexpr int kTextLeftMargin = 5;

const char kClearIcon[] = ":/Brisel/GUIPublic/LineEdit/Images/GuiPublic/LineEdit/search_delete.svg";
const char kClearIconPressed[] = ":/Brisel/GUIPublic/LineEdit/Images/GuiPublic/LineEdit/search_delete_hover.svg";

} // namespace

CComboBoxLine::CComboBoxLine(QWidget* parent)
    : QLineEdit(parent)
{
    setFixedHeight(kHeight);
    setTextMargins(kTextLeftMargin, 0, kIconEdge, 0);
    setPlaceholderText(tr("Search"));
}

CComboBoxLine::~CComboBoxLine() = default;

QRect CComboBoxLine::ClearIconRect() const
{
    const bool leftToRight = ArbaricSetting::Instance().GetReadDirection() != ArbaricSetting::RightToLeft;
    const int left = leftToRight ? width() - kIconEdge : kIconEdge + x();
    return QRect(left, (height() - kIconSize) / 2, kIconSize, kIconSize);
}

void CComboBoxLine::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (text().isEmpty())
        return;
    const QRect icon = ClearIconRect();
    const char* path = m_bPressedOnClearIcon ? kClearIconPressed : kClearIcon;
    QPainter painter(this);
    painter.drawPixmap(icon, GetHighDpiSvgPixmap(QString::fromLatin1(path), icon.size()));
}

void CComboBoxLine::mousePressEvent(QMouseEvent* event)
{
    // Overwritten on each press, so a press beside the icon cannot leave an older one standing.
    m_bPressedOnClearIcon = OnClearIcon(event);
    QLineEdit::mousePressEvent(event);
}

void CComboBoxLine::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPressedOnClearIcon) {
        m_bPressedOnClearIcon = false;
        if (OnClearIcon(event)) {
            m_bClearedByIcon = true;
            setText(QString());
            const QPointer<CComboBoxLine> alive(this);
            // QLineEdit::setText does not emit textEdited, so listeners to the user's edits are
            // told here. A slot may delete the line; after that neither a member nor the base
            // class may be touched.
            Q_EMIT textEdited(QString());
            if (!alive)
                return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool CComboBoxLine::OnClearIcon(const QMouseEvent* event) const
{
    return ClearIconRect().contains(event->pos().x(), event->pos().y() + height());
}

} // namespace TalvoGUIToolkit
