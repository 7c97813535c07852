#include "GalleryPages.h"

#include "dialogs/CommonMask.h"
#include "dialogs/FancyDialog.h"
#include "dialogs/PartModalDialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

const char kCoverProperty[] = "_gallery_cover_";
constexpr int kCoverSeconds = 3;
const QString kToastPicture = QStringLiteral(":/Brisel/Public/Images/placeholder.svg");
// Room for the guide's text box, which stands at 40 % of the mask's width and height.
constexpr QSize kGuideFormSize(660, 250);
// Tall enough that the toast centred over it leaves its first line in sight.
constexpr QSize kHostFrameSize(480, 280);

// A picture of the host frame as the user sees it once `overlay` has laid its widget over it. The pop-ups
// are windows of their own, which the frame's grab() leaves out: each is drawn where it stands over the
// frame. The frame is shown off the screen for the moment it takes, and deleted with what it holds.
QLabel* PictureOverFrame(QWidget* frame, const std::function<QWidget*(QWidget*)>& overlay)
{
    frame->setAttribute(Qt::WA_DontShowOnScreen);
    frame->show();
    QWidget* shown = overlay(frame);
    // The layouts that the new texts asked for, as the event loop would run them.
    QCoreApplication::sendPostedEvents();
    QPixmap picture = frame->grab();
    if (shown && shown->isWindow()) {
        QPainter painter(&picture);
        painter.drawPixmap(shown->mapToGlobal(QPoint()) - frame->mapToGlobal(QPoint()), shown->grab());
    }
    delete frame;
    auto* label = new QLabel;
    label->setPixmap(picture);
    return label;
}

QGroupBox* Section(const QString& title, QWidget* live, QWidget* picture)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(live);
    layout->addWidget(new QLabel(QStringLiteral("As the user sees it:"), box));
    layout->addWidget(picture, 0, Qt::AlignLeft);
    return box;
}

// Appended texts come with a picture, a replacing text without one.
void ShowToast(const QString& text, QWidget* parent, CFancyDialog::DisPlayMode mode)
{
    CFancyDialog::ShowEffect(text, parent, mode == CFancyDialog::AppendMode ? kToastPicture : QString(), mode);
}

QWidget* ToastButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    int count = 0;
    auto* append = new QPushButton(QStringLiteral("Toast: append"), row);
    QObject::connect(append, &QPushButton::clicked, row, [row, count]() mutable {
        ShowToast(QStringLiteral("Saved %1. ").arg(++count), row, CFancyDialog::AppendMode);
    });
    auto* replace = new QPushButton(QStringLiteral("Toast: replace"), row);
    QObject::connect(replace, &QPushButton::clicked, row, [row] {
        ShowToast(QStringLiteral("The recording was exported. Hover to keep this open."), row,
                  CFancyDialog::ReplaceMode);
    });
    layout->addWidget(append);
    layout->addWidget(replace);
    layout->addStretch(1);
    return row;
}

QWidget* HostFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Host window"));
    frame->setFixedSize(kHostFrameSize);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(QStringLiteral("Recording of the gate camera, 09:00 to 09:05"), frame));
    layout->addStretch(1);
    return frame;
}

// Covers the nearest widget from `start` up whose cover property is set.
CPartModalDialog* ExportCover(QWidget* start)
{
    auto* cover = new CPartModalDialog(QString::fromLatin1(kCoverProperty), start);
    cover->setStyleSheet(QStringLiteral("background: rgba(38, 38, 38, 150);"));
    cover->GetLabel()->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    cover->GetLabel()->setText(QStringLiteral("Exporting…  the rest of the window still works."));
    cover->setAttribute(Qt::WA_StyledBackground);
    return cover;
}

// A panel whose button covers the panel alone while a short job runs.
QWidget* ExportPanel()
{
    auto* panel = new QGroupBox(QStringLiteral("Export panel"));
    panel->setProperty(kCoverProperty, true);
    auto* layout = new QFormLayout(panel);
    layout->addRow(QStringLiteral("File name"), new QLineEdit(QStringLiteral("clip-0001.mp4"), panel));
    auto* button = new QPushButton(QStringLiteral("Export (%1 s)").arg(kCoverSeconds), panel);
    layout->addRow(button);
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        CPartModalDialog* cover = ExportCover(button);
        QTimer::singleShot(kCoverSeconds * 1000, cover, &CPartModalDialog::Quit);
        QPointer<CPartModalDialog> guard(cover);
        cover->Exec();
        if (guard)
            guard->close();
    });
    return panel;
}

// A camera form and the parts of it that the guide's steps show.
struct CameraForm
{
    QWidget* form;
    QList<QWidget*> parts;
};

CameraForm CreateCameraForm(QWidget* parent)
{
    auto* form = new QWidget(parent);
    form->setFixedSize(kGuideFormSize);
    auto* layout = new QFormLayout(form);
    auto* name = new QLineEdit(QStringLiteral("Gate camera"), form);
    auto* address = new QLineEdit(QStringLiteral("192.0.2.10"), form);
    auto* save = new QPushButton(QStringLiteral("Save"), form);
    layout->addRow(QStringLiteral("Name"), name);
    layout->addRow(QStringLiteral("Address"), address);
    layout->addRow(save);
    return {form, {name, address, save}};
}

CCommonMask* CreateGuideMask(QWidget* parent)
{
    auto* mask = new CCommonMask(parent);
    mask->setObjectName(QStringLiteral("gallery_guide_mask"));
    mask->setStyleSheet(QStringLiteral("#gallery_guide_mask { background: rgba(0, 0, 0, 150); }"
                                       "QLabel { color: white; background: transparent; }"));
    return mask;
}

// Shows the guide's first step over the form.
void StartGuide(CCommonMask* mask, const CameraForm& camera)
{
    const QStringList titles{QStringLiteral("Name the camera"), QStringLiteral("Give its address"),
                             QStringLiteral("Save")};
    const QStringList texts{QStringLiteral("The name shows in every view and on exported clips."),
                            QStringLiteral("The address the camera answers at on your network."),
                            QStringLiteral("Saving adds the camera to the device list.")};
    QList<MaskElement> steps;
    for (int i = 0; i < camera.parts.size(); ++i) {
        const QWidget* part = camera.parts.at(i);
        const QRect rect(part->mapTo(camera.form, QPoint()), part->size());
        steps << MaskElement{titles.value(i), texts.value(i), camera.form->grab(rect), rect.x(), rect.y(),
                             rect.width(), rect.height()};
    }
    mask->SetMaskWidget(camera.form);
    mask->SetParam(steps);
    mask->show();
}

} // namespace

QWidget* CreateToastSection()
{
    QLabel* picture = PictureOverFrame(HostFrame(), [](QWidget* frame) -> QWidget* {
        ShowToast(QStringLiteral("Saved 1. Saved 2. "), frame, CFancyDialog::AppendMode);
        // Made here, the shared toast is the frame's child and goes with it.
        return frame->findChild<CFancyDialog*>();
    });
    return Section(QStringLiteral("Toast (CFancyDialog::ShowEffect), fading out over 4 s"), ToastButtons(), picture);
}

QWidget* CreateCoverSection()
{
    // The cover is a child of the panel's parent: the frame around the panel holds it.
    auto* frame = new QWidget;
    frame->setFixedWidth(kHostFrameSize.width());
    auto* layout = new QVBoxLayout(frame);
    QWidget* panel = ExportPanel();
    layout->addWidget(panel);
    QLabel* picture = PictureOverFrame(frame, [panel](QWidget*) -> QWidget* {
        ExportCover(panel)->show();
        return nullptr;
    });
    return Section(QStringLiteral("Part-modal cover (CPartModalDialog), over the panel for %1 s").arg(kCoverSeconds),
                   ExportPanel(), picture);
}

QWidget* CreateGuideSection()
{
    auto* live = new QWidget;
    auto* liveLayout = new QVBoxLayout(live);
    const CameraForm camera = CreateCameraForm(live);
    auto* start = new QPushButton(QStringLiteral("Start the guide"), live);
    CCommonMask* mask = CreateGuideMask(live);
    QObject::connect(start, &QPushButton::clicked, mask, [mask, camera] { StartGuide(mask, camera); });
    liveLayout->addWidget(camera.form);
    liveLayout->addWidget(start, 0, Qt::AlignLeft);

    auto* frame = new QWidget;
    auto* frameLayout = new QVBoxLayout(frame);
    const CameraForm shown = CreateCameraForm(frame);
    frameLayout->addWidget(shown.form);
    QLabel* picture = PictureOverFrame(frame, [shown](QWidget* host) -> QWidget* {
        CCommonMask* shownMask = CreateGuideMask(host);
        shownMask->setAttribute(Qt::WA_DontShowOnScreen);
        StartGuide(shownMask, shown);
        return shownMask;
    });
    return Section(QStringLiteral("Guide mask (CCommonMask), the first of its three steps"), live, picture);
}
