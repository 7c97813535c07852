/*
 * Turns presses, double-clicks and hovering into signals, and shows a text joined with a
 * separately stored punctuation. Both setters store their part and meet in ShowParts, which writes
 * the joined string into QLabel.
 */
#include "Label/Label.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

CLabel::CLabel(QWidget* parent)
    : QLabel(parent)
{
}

CLabel::CLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
    , m_strText(text)
{
}

CLabel::~CLabel() = default;

QString CLabel::GetText() const
{
    return m_strText;
}

QString CLabel::GetPunctuation() const
{
    return m_strPunctuation;
}

void CLabel::SetText(const QString& text)
{
    m_strText = text;
    ShowParts();
}

void CLabel::SetPunctuation(const QString& punctuation)
{
    m_strPunctuation = punctuation;
    ShowParts();
}

void CLabel::ShowParts()
{
    // A direct call of QLabel::setText bypasses the stored parts and lasts only until the next
    // SetText or SetPunctuation.
    QLabel::setText(m_strText + m_strPunctuation);
}

bool CLabel::event(QEvent* e)
{
    if (!isEnabled())
        return QLabel::event(e);

    // The slots run first and may delete the label.
    const QPointer<CLabel> guard(this);
    switch (e->type()) {
    // Any mouse button counts. A double-click begins with an ordinary press, so SignalMouseClicked
    // comes before SignalDoubleClicked.
    case QEvent::MouseButtonPress:
        Q_EMIT SignalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        Q_EMIT SignalDoubleClicked();
        break;
    case QEvent::Enter:
        Q_EMIT SignalMouseEnter();
        break;
    case QEvent::Leave:
        Q_EMIT SignalMouseLeave();
        break;
    case QEvent::ToolTip:
        // Reported as handled without reaching QLabel, which would otherwise show the tool tip.
        return true;
    default:
        break;
    }
    if (!guard) {
        // Accepted, so the press is not passed on to a parent through the deleted label.
        e->accept();
        return true;
    }
    return QLabel::event(e);
}

} // namespace TalvoGUIToolkit
