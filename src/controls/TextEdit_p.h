#ifndef TALVOGUITOOLKIT_CONTROLS_TEXTEDIT_P_H
#define TALVOGUITOOLKIT_CONTROLS_TEXTEDIT_P_H

#include "controls/TextEdit.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QTextCursor>

// Shortening rules shared by the text edits: what goes is what stands just before the cursor (what
// was just typed or pasted); once the cursor is at the start, characters go from the end. The
// cursor position follows and stays within [0, text length]; surrogate pairs stay whole.
namespace TalvoGUIToolkit {
namespace TextEditCut {

inline bool SplitsPair(const QString& text, int position)
{
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate();
}

// Leaves at most length characters.
inline void CutToLength(QString& text, int& position, int length)
{
    position = qBound(0, position, text.size());
    const int excess = text.size() - length;
    if (excess <= 0)
        return;
    int from = position - qMin(excess, position);
    if (SplitsPair(text, from))
        --from;
    text.remove(from, position - from);
    position = from;
    if (text.size() > length) {
        int keep = length;
        if (SplitsPair(text, keep))
            --keep;
        text.truncate(keep);
        position = qMin(position, keep);
    }
}

// Removes one character; text must not be empty.
inline void RemoveOneCharacter(QString& text, int& position)
{
    position = qBound(0, position, text.size());
    int at = position > 0 ? position - 1 : text.size() - 1;
    int count = 1;
    if (SplitsPair(text, at)) {
        --at;
        count = 2;
    }
    text.remove(at, count);
    if (position > 0)
        position = at;
    position = qBound(0, position, text.size());
}

// Sets the shortened text as plain text, with handler (the edit's own textChanged() slot) taken off
// for the time, and puts the cursor back; an edit already showing the text is left alone. False when
// a host slot on Qt's textChanged deleted the edit.
template <typename Edit>
bool PutTextBack(Edit* edit, void (Edit::*handler)(), const QString& text, int position)
{
    // Rewriting an unchanged text would empty the undo stack and move the cursor.
    if (edit->toPlainText() == text)
        return true;
    QObject::disconnect(edit, &QTextEdit::textChanged, edit, handler);
    const QPointer<Edit> alive(edit);
    // Plain text: setText() would take a typed "<b>" for markup and drop it.
    edit->setPlainText(text);
    if (!alive)
        return false;
    QObject::connect(edit, &QTextEdit::textChanged, edit, handler);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(qBound(0, position, text.size()));
    edit->setTextCursor(cursor);
    return true;
}

} // namespace TextEditCut
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_TEXTEDIT_P_H
