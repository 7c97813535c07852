#include "Widgets/Frame.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

namespace TalvoGUIToolkit {

CFrame::CFrame(QWidget* parent, Qt::WindowFlags f)
    : QFrame(parent, f)
{
}

CFrame::~CFrame() = default;

void CFrame::ConvertToSpecialString(QString& text, const QFont& font, int width, int maxLines)
{
    const QFontMetrics metrics(font);
    if (text.isEmpty() || metrics.horizontalAdvance(text) <= width)
        return;

    // Each line is the longest run that fits, and at least one character even when none fits, so
    // every line moves on. The run is found by doubling then halving its length: the cost follows
    // the length of the lines, not of the whole text.
    QStringList lines;
    const int length = text.length();
    for (int start = 0; start < length;) {
        const auto fits = [&](int end) { return metrics.horizontalAdvance(text.mid(start, end - start)) <= width; };
        int good = start + 1;
        int bad = length + 1;
        for (int span = 2; start + span <= length; span *= 2) {
            if (!fits(start + span)) {
                bad = start + span;
                break;
            }
            good = start + span;
        }
        while (bad - good > 1) {
            const int middle = good + (bad - good) / 2;
            if (fits(middle))
                good = middle;
            else
                bad = middle;
        }
        // A character outside the BMP stays whole.
        if (good < length && text.at(good - 1).isHighSurrogate() && text.at(good).isLowSurrogate())
            good += good - 1 > start ? -1 : 1;
        // The last line allowed takes the rest of the text, elided.
        if (maxLines >= 1 && lines.size() == maxLines - 1 && good < length) {
            lines.append(metrics.elidedText(text.mid(start), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(start, good - start));
        start = good;
    }
    text = lines.join(QLatin1Char('\n'));
}

} // namespace TalvoGUIToolkit
