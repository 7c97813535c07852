#include "GalleryPages.h"

#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiTextCodec.h"

#include <QtCore/QTextCodec>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

QWidget* CreateFoundationPage()
{
    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);

    auto* direction = new QComboBox(page);
    direction->addItem(QStringLiteral("Left to right"), int(ArbaricSetting::LeftToRight));
    direction->addItem(QStringLiteral("Right to left"), int(ArbaricSetting::RightToLeft));
    direction->setCurrentIndex(
        CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() == ArbaricSetting::LeftToRight ? 0 : 1);
    QObject::connect(direction, qOverload<int>(&QComboBox::currentIndexChanged), direction, [direction](int) {
        CUiSingleton<ArbaricSetting>::Instance().SetReadDirection(
            static_cast<ArbaricSetting::ReadDirection>(direction->currentData().toInt()));
    });
    layout->addRow(QStringLiteral("Reading direction"), direction);
    layout->addRow(QStringLiteral("GUI text codec"),
                   new QLabel(QString::fromLatin1(GetGuiTextCodec()->name()), page));
    layout->addRow(QStringLiteral("GUI locale"), new QLabel(GetGuiLocale().name(), page));

    return page;
}
