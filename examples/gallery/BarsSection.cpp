/*
 * Builds the gallery section for progress bars, level meters and an observed area, with fixed demo
 * values. CreateBarsSection makes a plain widget and places five group boxes in a grid, each built
 * by a helper that makes its widgets as children of the box, so deleting the section deletes them
 * all. The gradient stops and the meter size are shared between helpers, so a change to them shows
 * in several boxes. After building, two parts keep going through signals: the timed bar restarts
 * itself, and the readout follows the observed area.
 */
#include "Label/Label.h"
#include "controls/FancyFrame.h"
#include "controls/ObservedWidget.h"
#include "controls/ProgressBar.h"
#include "controls/SelfDrawProgress.h"
#include "controls/SelfDrawProgressBar.h"
#include "controls/StateMonitorSlider.h"
#include "controls/SvgWidget.h"
#include "controls/TimerProgressBar.h"
#include "controls/VolumeProgressWidget.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// The label above the timed bar says "8 s" in fixed text, so change it together with these 8000
// ms.
constexpr int kTimedRunMsec = 8000;
// Frame size of a meter in pixels, used for the vertical meters and for the horizontal one alike.
constexpr int kMeterHeight = 100;
constexpr int kMeterWidth = 14;

const char kPlaceholderIcon[] = ":/Brisel/Public/Images/placeholder.svg";
const char kSearchIcon[] = ":/Brisel/Public/TreePublic/Images/Public/TreePublic/TreePublic_Search_nor.svg";
const char kFoldIcon[] = ":/Brisel/Public/TreePublic/Images/Public/TreePublic/TreePublic_TreeFold_nor.svg";

// Both gradients take their colours from here, so the bar and the meters stay in the same scheme.
const QColor kQuiet(76, 175, 80);
const QColor kMiddle(255, 235, 59);
const QColor kLoud(244, 67, 54);

// Left to right: green at the quiet end, red at the loud end.
QVector<GradientParam> BarStops()
{
    return {{0.0, kQuiet}, {0.6, kMiddle}, {1.0, kLoud}};
}

// The meters' gradient runs from the top (0) down, and they fill from the bottom.
QVector<GradientParam> MeterStops()
{
    // The mirror of BarStops: yellow lies 0.6 from the quiet end there, which is 1 - 0.6 = 0.4
    // from the loud end here. Move both stops together, or the same level gets different colours
    // in the bar and in the meters.
    return {{0.0, kLoud}, {0.4, kMiddle}, {1.0, kQuiet}};
}

QWidget* CreateProgressColumn(QWidget* parent)
{
    auto* column = new QGroupBox(QStringLiteral("Progress"), parent);
    auto* layout = new QVBoxLayout(column);

    auto* plain = new CProgressBar(column);
    plain->setValue(40);
    layout->addWidget(plain);

    // Starts again whenever it completes.
    auto* timed = new CTimerProgressBar(column);
    timed->setTextVisible(false);
    timed->setFixedHeight(6);
    // Connected before the first start, so no completion is missed. The bar is also the context
    // object of the connection, which therefore ends with it, and the captured pointer is not used
    // after the bar is gone.
    QObject::connect(timed, &CTimerProgressBar::SignalProgressCompleted, timed, [timed] { timed->OnStart(kTimedRunMsec); });
    timed->OnStart(kTimedRunMsec);
    layout->addWidget(new CLabel(QStringLiteral("Fills itself in 8 s"), column));
    layout->addWidget(timed);

    auto* gradient = new CSelfDrawProgressBar(column);
    gradient->setFixedSize(224, 20);
    gradient->SetGradientParams(BarStops());
    gradient->UpdateStateMonitor(65);
    layout->addWidget(gradient);

    auto* strip = new CSelfDrawProgress(column);
    strip->setFixedHeight(12);
    // Colours of the dark sheet; the strip leaves its remainder unpainted.
    strip->SetProgressColor({QColor(33, 150, 243), QColor(0x13, 0x16, 0x1a), QColor(0x3a, 0x41, 0x4c)});
    strip->SetCurrentValue(40);
    layout->addWidget(strip);
    layout->addStretch();
    return column;
}

// Called once for each direction with otherwise equal content. The direction is set on the box
// alone: Qt hands it down to children that set none of their own, so the two boxes can be compared
// side by side.
QWidget* CreateDirectionColumn(const QString& title, Qt::LayoutDirection direction, QWidget* parent)
{
    auto* column = new QGroupBox(title, parent);
    column->setLayoutDirection(direction);
    auto* layout = new QVBoxLayout(column);

    auto* volume = new CVolumeProgressWidget(column);
    CVolumeProgressWidget::VolumeInfo info;
    info.strTitleImage = QString::fromLatin1(kPlaceholderIcon);
    info.strTitleName = QStringLiteral("Array 1");
    // Fixed text, not worked out from the numbers below; change it along with them.
    info.strVolumeDescriptor = QStringLiteral("30 TB of 40 TB used");
    // Counted in MiB, as a large array reports it.
    info.nTotal = 40 * 1024 * 1024;
    // 30 * 1024 * 1024 = 31457280 out of 41943040, so three quarters are used. Both products fit a
    // 32-bit int, which the same sizes in bytes would not.
    info.nUsed = 30 * 1024 * 1024;
    volume->SetVolumeInfo(info);
    layout->addWidget(volume);

    auto* monitor = new CStateMonitorSlider(column);
    monitor->SetInit(CStateMonitorSlider::HorizontalStyle);
    monitor->SetTitle(QStringLiteral("CPU"));
    QVector<GradientParam> stops = MeterStops();
    monitor->SetGradientParams(stops);
    // The fixed size goes to the frame that the monitor hands out, not to the monitor itself,
    // which the layout may still size.
    monitor->GetFrame()->SetFixedHeight(kMeterHeight);
    monitor->GetFrame()->SetFixedWidth(kMeterWidth);
    monitor->OnUpdateStateMonitor(42);
    layout->addWidget(monitor);
    layout->addStretch();
    return column;
}

QWidget* CreateMeterColumn(QWidget* parent)
{
    auto* column = new QGroupBox(QStringLiteral("Level meters and icons"), parent);
    auto* layout = new QHBoxLayout(column);
    QVector<GradientParam> stops = MeterStops();
    // One level per channel, read by index, so the loop's bound of 3 must match the length. Titles
    // count from one: channel 0 is "Ch 1" at level 20.
    const int levels[] = {20, 55, 90};
    for (int channel = 0; channel < 3; ++channel) {
        auto* monitor = new CStateMonitorSlider(column);
        monitor->SetInit(CStateMonitorSlider::VerticalStyle);
        monitor->SetTitle(QStringLiteral("Ch %1").arg(channel + 1));
        monitor->SetGradientParams(stops);
        monitor->GetFrame()->SetFixedWidth(kMeterWidth);
        monitor->GetFrame()->SetFixedHeight(kMeterHeight);
        monitor->OnUpdateStateMonitor(levels[channel]);
        layout->addWidget(monitor);
    }

    // Hover and press change the picture.
    auto* icon = new CSvgWidget(QString::fromLatin1(kPlaceholderIcon), column);
    icon->SetHoverIcon(QString::fromLatin1(kSearchIcon));
    icon->SetPressedIcon(QString::fromLatin1(kFoldIcon));
    icon->setFixedSize(32, 32);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    return column;
}

QWidget* CreateObservedColumn(QWidget* parent)
{
    auto* column = new QGroupBox(QStringLiteral("Observed area"), parent);
    auto* layout = new QVBoxLayout(column);
    auto* editor = new CObservedWidget(column);
    editor->SetColor(QColor(244, 67, 54, 140));
    // Set before the readout exists, so the label cannot hear of these values. Its first text
    // repeats 45, 60 and 7 by hand and must be changed with them.
    editor->OnDrawObservedArea(45, 60, 7.0);
    auto* readout = new CLabel(QStringLiteral("Direction 45°, opening 60°, radius 7"), column);
    // The label is the context object, so the connection ends when it is destroyed. The radius is
    // written with one decimal: 7.5 gives "7.5" and 7 gives "7.0".
    QObject::connect(editor, &CObservedWidget::SignalParamChange, readout, [readout](int direction, int opening, double value) {
        readout->SetText(QStringLiteral("Direction %1°, opening %2°, radius %3").arg(direction).arg(opening).arg(value, 0, 'f', 1));
    });
    layout->addWidget(editor);
    layout->addWidget(readout);
    layout->addStretch();
    return column;
}

} // namespace

// The section is returned without a parent, so the caller has to take it over.
QWidget* CreateBarsSection()
{
    auto* section = new QWidget;
    auto* layout = new QGridLayout(section);
    layout->addWidget(CreateDirectionColumn(QStringLiteral("Left to right"), Qt::LeftToRight, section), 0, 0);
    layout->addWidget(CreateDirectionColumn(QStringLiteral("Right to left"), Qt::RightToLeft, section), 0, 1);
    // Two rows high in the third column, so it stands beside both the direction boxes and the row
    // below them.
    layout->addWidget(CreateProgressColumn(section), 0, 2, 2, 1);
    layout->addWidget(CreateMeterColumn(section), 1, 0);
    layout->addWidget(CreateObservedColumn(section), 1, 1);
    return section;
}
