#include "GalleryPages.h"

#include "dialogs/CommonMask.h"
#include "dialogs/FancyDialog.h"
#include "dialogs/PartModalDialog.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

const char kCoverProperty[] = "_gallery_cover_";
constexpr int kCoverSeconds = 3;

QWidget* ToastRow(QWidget* page)
{
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    int count = 0;
    auto* append = new QPushButton(QStringLiteral("Toast: append"), row);
    QObject::connect(append, &QPushButton::clicked, page, [page, count]() mutable {
        CFancyDialog::ShowEffect(QStringLiteral("Saved %1. ").arg(++count), page,
                                 QStringLiteral(":/Brisel/Public/Images/placeholder.svg"), CFancyDialog::AppendMode);
    });
    auto* replace = new QPushButton(QStringLiteral("Toast: replace"), row);
    QObject::connect(replace, &QPushButton::clicked, page, [page] {
        CFancyDialog::ShowEffect(QStringLiteral("The recording was exported. Hover to keep this open."), page,
                                 QString(), CFancyDialog::ReplaceMode);
    });
    layout->addWidget(append);
    layout->addWidget(replace);
    layout->addStretch(1);
    return row;
}

// A panel whose button covers the panel alone while a short job runs.
QWidget* CoverPanel(QWidget* page)
{
    auto* panel = new QGroupBox(QStringLiteral("Export panel (covered while it works)"), page);
    panel->setProperty(kCoverProperty, true);
    auto* layout = new QFormLayout(panel);
    layout->addRow(QStringLiteral("File name"), new QLineEdit(QStringLiteral("clip-0001.mp4"), panel));
    auto* start = new QPushButton(QStringLiteral("Export (%1 s)").arg(kCoverSeconds), panel);
    layout->addRow(start);
    QObject::connect(start, &QPushButton::clicked, start, [start] {
        auto* cover = new CPartModalDialog(QString::fromLatin1(kCoverProperty), start);
        cover->setStyleSheet(QStringLiteral("background: rgba(38, 38, 38, 150);"));
        cover->GetLabel()->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        cover->GetLabel()->setText(QStringLiteral("Exporting…  the rest of the window still works."));
        cover->setAttribute(Qt::WA_StyledBackground);
        QTimer::singleShot(kCoverSeconds * 1000, cover, &CPartModalDialog::Quit);
        QPointer<CPartModalDialog> guard(cover);
        cover->Exec();
        if (guard)
            guard->close();
    });
    return panel;
}

QList<MaskElement> GuideSteps(QWidget* form, const QList<QWidget*>& parts)
{
    const QStringList titles{QStringLiteral("Name the camera"), QStringLiteral("Give its address"),
                             QStringLiteral("Save")};
    const QStringList texts{QStringLiteral("The name shows in every view and on exported clips."),
                            QStringLiteral("The address the camera answers at on your network."),
                            QStringLiteral("Saving adds the camera to the device list.")};
    QList<MaskElement> steps;
    for (int i = 0; i < parts.size(); ++i) {
        const QRect rect(parts.at(i)->mapTo(form, QPoint()), parts.at(i)->size());
        steps << MaskElement{titles.value(i), texts.value(i), form->grab(rect), rect.x(), rect.y(), rect.width(),
                             rect.height()};
    }
    return steps;
}

QWidget* GuideForm(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Sample form with a three-step guide"), page);
    auto* layout = new QVBoxLayout(box);
    auto* form = new QWidget(box);
    form->setMinimumHeight(260);
    auto* formLayout = new QFormLayout(form);
    auto* name = new QLineEdit(QStringLiteral("Gate camera"), form);
    auto* address = new QLineEdit(QStringLiteral("192.0.2.10"), form);
    auto* save = new QPushButton(QStringLiteral("Save"), form);
    formLayout->addRow(QStringLiteral("Name"), name);
    formLayout->addRow(QStringLiteral("Address"), address);
    formLayout->addRow(save);
    layout->addWidget(form);

    auto* start = new QPushButton(QStringLiteral("Start the guide"), box);
    layout->addWidget(start);
    auto* mask = new CCommonMask(box);
    mask->setObjectName(QStringLiteral("gallery_guide_mask"));
    mask->setStyleSheet(QStringLiteral("#gallery_guide_mask { background: rgba(0, 0, 0, 150); }"
                                       "QLabel { color: white; }"));
    QObject::connect(start, &QPushButton::clicked, mask, [mask, form, name, address, save] {
        mask->SetMaskWidget(form);
        mask->SetParam(GuideSteps(form, {name, address, save}));
        mask->show();
    });
    return box;
}

} // namespace

QWidget* CreateOverlaysPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ToastRow(page));
    layout->addWidget(CoverPanel(page));
    layout->addWidget(GuideForm(page));
    layout->addStretch(1);
    return page;
}
