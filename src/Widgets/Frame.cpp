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

    QStringList lines;
    int start = 0;
    const int length = text.length();
    for (int i = 1; i <= length; ++i) {
        const QString segment = text.mid(start, i - start);
        if (metrics.horizontalAdvance(segment) <= width
            && metrics.horizontalAdvance(text.mid(start, i - start + 1)) > width) {
            lines.append(segment);
            start = i;
        }
        if (i == length && start != i)
            lines.append(segment);
    }

    if (maxLines >= 1 && lines.size() > maxLines) {
        QString rest;
        for (int i = maxLines - 1; i < lines.size(); ++i)
            rest += lines.at(i);
        lines.erase(lines.begin() + (maxLines - 1), lines.end());
        lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
    }
    text = lines.join(QLatin1Char('\n'));
}

} // namespace TalvoGUIToolkit
