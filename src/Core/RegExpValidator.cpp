#include "Core/RegExpValidator.h"

#include "Core/TextFunctions.h"
#include "Widgets/GuiTextCodec.h"

namespace TalvoGUIToolkit {

namespace {

// Removes every non-empty match of the pattern and moves the cursor back by what went before it.
// Joining the two sides of a removed span can form a new match, so the passes go on until one
// removes nothing.
bool RemoveForbidden(QRegExp pattern, QString& input, int& pos)
{
    bool removedAny = false;
    for (bool removed = true; removed;) {
        removed = false;
        int from = 0;
        while (from <= input.size()) {
            const int at = pattern.indexIn(input, from);
            if (at < 0)
                break;
            const int length = pattern.matchedLength();
            if (length <= 0) {
                from = at + 1;
                continue;
            }
            input.remove(at, length);
            if (pos >= at + length)
                pos -= length;
            else if (pos > at)
                pos = at;
            removed = true;
            removedAny = true;
            from = at;
        }
    }
    return removedAny;
}

int ByteLength(const QString& text, QTextCodec* codec)
{
    return ConvertFromUnicode(text, codec).size();
}

// Removes the fewest characters before the cursor that make the text fit, never going past the
// start of the text (the text after the cursor is kept even when it alone is too long).
bool FitByteLimit(int maxLength, QTextCodec* codec, QString& input, int& pos)
{
    if (ByteLength(input, codec) <= maxLength || pos == 0)
        return false;

    const QStringRef after = input.midRef(pos);
    const auto fitsWithCutAt = [&](int cut) {
        return ByteLength(input.left(cut) + after, codec) <= maxLength;
    };
    // Fewer removed characters never give fewer bytes, so the largest cut that fits is found by
    // bisection: a pasted text may be long.
    int low = 0;
    int high = pos - 1;
    int cut = 0;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fitsWithCutAt(middle)) {
            cut = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // Never leave half of a surrogate pair behind.
    if (cut > 0 && input.at(cut).isLowSurrogate() && input.at(cut - 1).isHighSurrogate())
        --cut;

    input.remove(cut, pos - cut);
    pos = cut;
    return true;
}

} // namespace

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegExpValidator(parent)
    , m_maxTextLength(maxLength)
{
    InitValidator();
}

CRegExpValidator::CRegExpValidator(const QRegExp& pattern, QObject* parent)
    : QRegExpValidator(pattern, parent)
{
    InitValidator();
}

CRegExpValidator::CRegExpValidator(int maxLength, const QRegExp& pattern, QObject* parent)
    : QRegExpValidator(pattern, parent)
    , m_maxTextLength(maxLength)
{
    InitValidator();
}

CRegExpValidator::~CRegExpValidator() = default;

void CRegExpValidator::SetTextCodec(QTextCodec* codec)
{
    m_pCodec = codec;
}

void CRegExpValidator::InitValidator()
{
    m_pCodec = GetGuiTextCodec();
}

QValidator::State CRegExpValidator::validate(QString& input, int& pos) const
{
    pos = qBound(0, pos, input.size());
    const bool acceptAll = regExp().pattern() == QLatin1String(".*");

    // Forbidden text goes first: once it is gone the rest may fit the limit.
    bool changed = !acceptAll && RemoveForbidden(regExp(), input, pos);
    if (m_maxTextLength >= 0) {
        while (FitByteLimit(m_maxTextLength, m_pCodec, input, pos)) {
            changed = true;
            // The cut can join the characters around it into a new forbidden span.
            if (acceptAll || !RemoveForbidden(regExp(), input, pos))
                break;
        }
        // Left too long only when the cursor is at the start: not acceptable, yet nothing after the
        // cursor is taken.
        if (changed || ByteLength(input, m_pCodec) > m_maxTextLength)
            return QValidator::Intermediate;
    }
    if (changed)
        return QValidator::Intermediate;
    return acceptAll ? QRegExpValidator::validate(input, pos) : QValidator::Acceptable;
}

} // namespace TalvoGUIToolkit
