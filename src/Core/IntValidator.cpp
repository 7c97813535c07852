#include "Core/IntValidator.h"

#include <QtCore/QtGlobal>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace {

int DecimalDigits(qint64 value)
{
    int digits = 1;
    for (value = qAbs(value); value >= 10; value /= 10)
        ++digits;
    return digits;
}

// Whether appending digits to a non-negative prefix below a positive bottom can bring it into the
// range while every longer prefix on the way stays shorter than the bottom.
bool CanReachRange(qint64 value, int digits, qint64 bottom, qint64 top)
{
    qint64 scale = 1;
    for (int appended = 1; digits + appended <= DecimalDigits(bottom); ++appended) {
        scale *= 10;
        const qint64 lowest = value * scale;
        const qint64 highest = lowest + scale - 1;
        if (lowest <= top && highest >= bottom)
            return true;
    }
    return false;
}

} // namespace

CIntValidator::CIntValidator(QObject* parent)
    : QIntValidator(parent)
{
}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

CIntValidator::~CIntValidator() = default;

QValidator::State CIntValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    // QString::toInt alone would take spaces around the number.
    if (std::any_of(input.cbegin(), input.cend(), [](QChar c) { return c.isSpace(); }))
        return QValidator::Invalid;
    if (input.isEmpty() || (input == QLatin1String("-") && bottom() < 0))
        return QValidator::Intermediate;

    bool ok = false;
    const int value = input.toInt(&ok, 10);
    if (!ok || (value < 0 && bottom() >= 0))
        return QValidator::Invalid;
    if (value >= bottom() && value <= top())
        return QValidator::Acceptable;
    const bool hasSign = input.at(0) == QLatin1Char('-') || input.at(0) == QLatin1Char('+');
    const int digits = input.size() - (hasSign ? 1 : 0);
    // With a range such as 10 to 99 the first digit must be let through.
    if (value >= 0 && value < bottom() && digits < DecimalDigits(bottom())
        && CanReachRange(value, digits, bottom(), top()))
        return QValidator::Intermediate;
    // A wholly negative range mirrors that: "-1" can still become -15 of -50 to -10.
    if (value < 0 && value > top() && digits < DecimalDigits(top())
        && CanReachRange(-qint64(value), digits, -qint64(top()), -qint64(bottom())))
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

} // namespace TalvoGUIToolkit
