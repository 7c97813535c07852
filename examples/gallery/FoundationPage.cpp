/*
 * Builds a form page with a row each for the reading direction, the text codec, the locale, the
 * resizable window and the label classes. Most rows are fixed samples filled once. The others
 * react: the combo box writes the shared direction setting, a button opens a new window at each
 * click, and one label shows and hides a tool tip as the mouse enters and leaves it.
 */
#include "GalleryPages.h"

#include "Label/AlarmNameWithCountLabel.h"
#include "Label/IconLabel.h"
#include "Label/Label.h"
#include "Label/PersonModelingImageLabel.h"
#include "Label/WrapLabel.h"
#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiTextCodec.h"
#include "Widgets/ToolTip.h"
#include "Widgets/Widget.h"

#include <QtCore/QTextCodec>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr char kIconPath[] = ":/Brisel/Public/Images/placeholder.svg";

// Paints a simple figure, a round head over a rounded body, so the page needs no photo file. The
// shapes use fixed pixel positions for the 160 by 120 size, and the frame given to the person
// label depends on them.
QImage DemoPersonImage()
{
    QImage image(160, 120, QImage::Format_RGB32);
    // A new QImage of a given size holds undefined pixels, so the whole area is filled before
    // anything is drawn.
    image.fill(QColor(60, 64, 72));
    QPainter painter(&image);
    painter.setBrush(QColor(200, 170, 140));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(62, 20, 36, 36));
    painter.drawRoundedRect(QRect(50, 60, 60, 60), 10, 10);
    return image;
}

// A frameless top-level window the user can resize from its borders and corners.
void OpenFramelessWindow(QWidget* owner)
{
    // Qt::Window makes it a window of its own although it has an owner. The owner still deletes it
    // if it is open when the page goes, and otherwise closing it frees it.
    auto* window = new CWidget(owner, Qt::Window | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new CLabel(QStringLiteral("Drag a border or corner to resize this frameless window."), window));
    auto* close = new QPushButton(QStringLiteral("Close"), window);
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    layout->addWidget(close);
    window->resize(420, 160);
    // Not modal: the call returns at once, so further clicks can open several of these windows.
    window->show();
}

} // namespace

QWidget* CreateFoundationPage()
{
    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);

    auto* direction = new QComboBox(page);
    direction->addItem(QStringLiteral("Left to right"), int(ArbaricSetting::LeftToRight));
    direction->addItem(QStringLiteral("Right to left"), int(ArbaricSetting::RightToLeft));
    // The positions 0 and 1 must follow the order of the two addItem calls above. This runs before
    // the connection is made, so showing the current direction does not write it back.
    direction->setCurrentIndex(
        CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() == ArbaricSetting::LeftToRight ? 0 : 1);
    // The signal is overloaded in Qt 5, hence qOverload. The handler ignores the index and reads
    // the enum value stored with the item, so it does not depend on the order of the items.
    QObject::connect(direction, qOverload<int>(&QComboBox::currentIndexChanged), direction, [direction](int) {
        CUiSingleton<ArbaricSetting>::Instance().SetReadDirection(
            static_cast<ArbaricSetting::ReadDirection>(direction->currentData().toInt()));
    });
    layout->addRow(QStringLiteral("Reading direction"), direction);
    layout->addRow(QStringLiteral("GUI text codec"),
                   new CLabel(QString::fromLatin1(GetGuiTextCodec()->name()), page));
    layout->addRow(QStringLiteral("GUI locale"), new CLabel(GetGuiLocale().name(), page));

    auto* openWindow = new QPushButton(QStringLiteral("Open a frameless resizable window"), page);
    QObject::connect(openWindow, &QPushButton::clicked, page, [page] { OpenFramelessWindow(page); });
    layout->addRow(QStringLiteral("CWidget"), openWindow);

    auto* label = new CLabel(page);
    label->SetText(QStringLiteral("Device name"));
    label->SetPunctuation(QStringLiteral(":"));
    layout->addRow(QStringLiteral("CLabel"), label);

    auto* tipLabel = new CLabel(QStringLiteral("Hover here for the library's tool tip"), page);
    // The label is also the context object, so the captured pointer is not used after the label is
    // gone. The position is in screen coordinates, the rectangle in the label's own.
    QObject::connect(tipLabel, &CLabel::SignalMouseEnter, tipLabel, [tipLabel] {
        CToolTip::ShowText(QCursor::pos(), QStringLiteral("Shown by CToolTip"), tipLabel, tipLabel->rect());
    });
    QObject::connect(tipLabel, &CLabel::SignalMouseLeave, tipLabel, [] { CToolTip::HideText(); });
    layout->addRow(QStringLiteral("CToolTip"), tipLabel);

    auto* wrap = new CWrapLabel(page);
    wrap->SetText(QStringLiteral("A long warning that wraps over as many rows as the width of the label needs, "
                                 "so that nothing of it is cut off."));
    layout->addRow(QStringLiteral("CWrapLabel"), wrap);

    auto* icon = new CIconLabel(page);
    icon->SetIcon(QString::fromLatin1(kIconPath));
    icon->SetText(QStringLiteral("Camera 01 - Entrance"));
    layout->addRow(QStringLiteral("CIconLabel"), icon);

    auto* alarm = new CAlarmNameWithCountLabel(page);
    alarm->SetText(QStringLiteral("Motion detection"));
    alarm->SetCountNum(42);
    // The badge takes the label's top-right corner: the label keeps the width of its text.
    alarm->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addRow(QStringLiteral("CAlarmNameWithCountLabel"), alarm);

    auto* person = new CPersonModelingImageLabel(page);
    // The same 4:3 shape as the 160 by 120 picture.
    person->setFixedSize(200, 150);
    // Taken as fractions of the 160 by 120 picture, the frame runs from x 44.8 to 115.2 and from y
    // 14.4 to 116.4, around the figure. Moving the figure means adjusting these numbers.
    person->SetPersonImageAndFrameRatio(DemoPersonImage(), QRectF(0.28, 0.12, 0.44, 0.85));
    layout->addRow(QStringLiteral("CPersonModelingImageLabel"), person);
    return page;
}
