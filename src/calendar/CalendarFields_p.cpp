/*
 * Places pop-ups in global coordinates, sets up the read-only range line edit and builds the text
 * of a date range. Nothing is kept between calls: each result comes from the arguments and the
 * current geometry.
 */
#include "calendar/CalendarFields_p.h"

#include "Widgets/GuiFunctions.h"
#include "controls/FancyLineEdit.h"

#include <QtCore/QDate>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {
namespace CalendarFields {

namespace {

constexpr int kLastColumnOffset = 174;
constexpr int kButtonIconSize = 24;
const char kDateBoxPicture[] = ":/Merrin/ComboBox/Images/Public/Control/ComboBox/DateBox.png";
const char kDateButtonIcon[] = ":/Brisel/GUIPublic/ComboBox/Images/GuiPublic/ComboBox/ComboBox_DateButton_nor.svg";

} // namespace

QPoint PopupPosition(const QWidget* field, const QWidget* popup, PopupAlignment alignment)
{
    const QRect anchor(field->mapToGlobal(QPoint(0, 0)), field->size());
    // The height is settled here; the alignments below move only x.
    QPoint position = GetBorderAvailableGeometry(anchor, popup).topLeft();
    switch (alignment) {
    case PopupAlignment::Left:
        break;
    case PopupAlignment::LastColumn:
        // A pop-up's last pixel column is at x + width - 1. With a width of 200 the left edge
        // moves by 174 - 199 = -25, which puts that column at 174.
        position.setX(position.x() + kLastColumnOffset - (popup->width() - 1));
        break;
    case PopupAlignment::RightEdges:
        // A field 120 wide and a pop-up 200 wide move the left edge 80 pixels to the left.
        position.setX(position.x() + field->width() - popup->width());
        break;
    }
    return position;
}

void SetUpRangeField(CFancyLineEdit* field, bool datePicture)
{
    field->setReadOnly(true);
    const QPixmap picture = datePicture
        ? QPixmap(QLatin1String(kDateBoxPicture))
        : GetHighDpiSvgPixmap(QLatin1String(kDateButtonIcon), QSize(kButtonIconSize, kButtonIconSize));
    field->SetButtonPixmap(CFancyLineEdit::Right, picture);
    field->SetButtonVisible(CFancyLineEdit::Right, true);
    field->SetAutoHideButton(CFancyLineEdit::Right, false);
}

QString DayRangeText(const QDate& begin, const QDate& end)
{
    // An invalid date formats as an empty string, so two of them leave just "-".
    const QString format = QStringLiteral("yyyy/MM/dd");
    return begin.toString(format) + QLatin1Char('-') + end.toString(format);
}

QString CustomOrRangeText(const QString& custom, const QDate& begin, const QDate& end)
{
    return custom.isEmpty() ? DayRangeText(begin, end) : custom;
}

} // namespace CalendarFields
} // namespace TalvoGUIToolkit
