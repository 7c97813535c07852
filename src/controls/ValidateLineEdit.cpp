#include "controls/ValidateLineEdit.h"

#include "controls/ValidateLineEdit_p.h"
#include "Widgets/ToolTip.h"

#include <QtCore/QStringList>

namespace TalvoGUIToolkit {

namespace {

// True when the pattern matches a non-empty part of text. An empty pattern, or an empty match, is
// not a refusal: a pattern such as "x*" would otherwise refuse every keystroke.
bool ContainsForbidden(QRegExp& regExp, const QString& text)
{
    if (regExp.isEmpty())
        return false;
    int from = 0;
    while (from <= text.size()) {
        const int pos = regExp.indexIn(text, from);
        if (pos < 0)
            return false;
        if (regExp.matchedLength() > 0)
            return true;
        from = pos + 1;
    }
    return false;
}

} // namespace

QRegExp ForbiddenCharactersRegExp(const QString& characters)
{
    QStringList alternatives;
    alternatives.reserve(characters.size());
    for (const QChar c : characters)
        alternatives.append(QRegExp::escape(QString(c)));
    return QRegExp(QLatin1Char('(') + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'), Qt::CaseSensitive,
                   QRegExp::RegExp);
}

CValidateLineEdit::CValidateLineEdit(QWidget* parent)
    : CLineEdit(parent)
    , m_forbiddenRegExp(ForbiddenCharactersRegExp(FileNameForbiddenCharacters()))
{
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

CValidateLineEdit::~CValidateLineEdit() = default;

void CValidateLineEdit::SetRegExp(const QRegExp& regExp, const QString& tip)
{
    m_forbiddenRegExp = regExp;
    m_tipText = tip;
    m_customTip = true;
}

void CValidateLineEdit::OnTextChanged(const QString& text)
{
    if (!ContainsForbidden(m_forbiddenRegExp, text)) {
        if (text == m_lastText)
            return;
        m_lastText = text;
        EmitAfterEvent([this, text] { Q_EMIT SignalTextChanged(text); });
        return;
    }

    // Re-enters this slot with the accepted text, which emits nothing.
    setText(m_lastText);
    const QString tip = m_customTip ? m_tipText
                                    : tr("Input cannot contain any of the following characters:") + QLatin1Char('\n')
                                          + FileNameForbiddenCharactersLine();
    CToolTip::ShowText(mapToGlobal(QPoint(0, 0)), tip, nullptr, QRect());
}

} // namespace TalvoGUIToolkit
