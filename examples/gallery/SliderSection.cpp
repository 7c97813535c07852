/*
 * Puts two columns of the same sliders, spin box and scroll area side by side, one left to right
 * and one right to left. Ordinary widgets pick up their side from the layout direction of the
 * column's group box. The scroll area depends on the global ArbaricSetting instead, so
 * CreateCameraList switches that setting around the constructor and puts it back. CreateColumn
 * therefore takes the direction twice, and the caller must pass two values that agree.
 */
#include "controls/MiniScrollArea.h"
#include "controls/RankSlider.h"
#include "controls/Slider.h"
#include "controls/SliderLineEdit.h"
#include "controls/SpinBox.h"
#include "Widgets/ArbaricSetting.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// Less than twelve camera rows need, so the list has something to scroll.
constexpr int kAreaHeight = 110;

// A mini scroll area over a column of camera names; its bars show while the pointer is over it.
CMiniScrollArea* CreateCameraList(ArbaricSetting::ReadDirection direction, QWidget* parent)
{
    // The area takes its bar side from the reading direction current at construction.
    ArbaricSetting& setting = ArbaricSetting::Instance();
    // The setting is a singleton shared with other code, so the old value is kept and restored
    // right after construction. Otherwise widgets created later would see this column's direction.
    const ArbaricSetting::ReadDirection previous = setting.GetReadDirection();
    setting.SetReadDirection(direction);
    auto* area = new CMiniScrollArea(parent);
    setting.SetReadDirection(previous);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // The first argument is padded to two digits and the second is not, so camera 3 reads "Camera
    // 03 - Entrance 3".
    for (int camera = 1; camera <= 12; ++camera)
        layout->addWidget(new QLabel(QStringLiteral("Camera %1 - Entrance %2").arg(camera, 2, 10, QLatin1Char('0')).arg(camera)));
    area->setWidget(content);
    // Lets the area resize the content to its viewport instead of leaving it at its size hint.
    area->setWidgetResizable(true);
    area->setFixedHeight(kAreaHeight);
    return area;
}

QGroupBox* CreateColumn(const QString& title, Qt::LayoutDirection direction,
                        ArbaricSetting::ReadDirection readDirection, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // Child widgets inherit this direction unless they set one of their own, so the controls below
    // need no call for it.
    box->setLayoutDirection(direction);
    auto* form = new QFormLayout(box);

    auto* volume = new CSlider(Qt::Horizontal, box);
    volume->setRange(0, 100);
    volume->setValue(60);
    volume->SetToolTipVisible(true);
    form->addRow(QStringLiteral("Volume"), volume);

    auto* quality = new CRankSlider(Qt::Horizontal, box);
    // The four names bound three intervals, and 0 to 30 divides evenly into three steps of 10.
    quality->setRange(0, 30);
    quality->setMinimumHeight(48);
    quality->SetTickStrings({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
                             QStringLiteral("Best")});
    quality->SetTextPosition(CRankSlider::TextBelow);
    quality->OnSetRankValue(2);
    quality->SetToolTipVisible(true);
    form->addRow(QStringLiteral("Quality"), quality);

    auto* brightness = new CSliderLineEdit(box);
    brightness->SetRange(-50, 50);
    brightness->SetValue(12);
    form->addRow(QStringLiteral("Brightness"), brightness);

    auto* frames = new CSpinBox(box);
    frames->setRange(1, 60);
    frames->setValue(25);
    frames->setSuffix(QStringLiteral(" fps"));
    form->addRow(QStringLiteral("Frame rate"), frames);

    form->addRow(QStringLiteral("Cameras"), CreateCameraList(readDirection, box));

    auto* gain = new CSlider(box);
    gain->setRange(0, 10);
    gain->setValue(7);
    gain->setFixedHeight(90);
    form->addRow(QStringLiteral("Gain"), gain);
    return box;
}

} // namespace

QWidget* CreateSliderSection()
{
    auto* section = new QWidget;
    auto* layout = new QHBoxLayout(section);
    layout->addWidget(CreateColumn(QStringLiteral("Left to right"), Qt::LeftToRight,
                                   ArbaricSetting::LeftToRight, section));
    layout->addWidget(CreateColumn(QStringLiteral("Right to left"), Qt::RightToLeft,
                                   ArbaricSetting::RightToLeft, section));
    return section;
}
