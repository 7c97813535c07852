/*
 * Builds a page of two boxes side by side, one for information pop-ups and one for wait dialogs,
 * where buttons open the real thing and still previews below show how it looks. The buttons and
 * the pop-up preview take their tip data from the same helper, which writes the placeholder files
 * it names on first use. The previews are made while the page is being built, before it has a
 * parent or is shown. The wait handlers block until their task or dialog ends, then report in one
 * label that they share.
 */
#include "GalleryPages.h"

#include "dialogs/CancelDialog.h"
#include "dialogs/ChaseDialog.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/Progress.h"
#include "dialogs/WaitWatcher.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kPreviewWidth = 300;
// The button in WaitsBox says "two-second", so its text has to change with this value.
constexpr int kTaskMs = 2000;
const QString kGif = QStringLiteral(":/Brisel/Public/Gif/Images/Public/Gif/Waiting_M_4.gif");

// Placeholder files for the file tips, in a folder that lives as long as the gallery.
QString SampleFile(const QString& name)
{
    // Created on the first call and shared by later ones, so a name keeps its path and its file is
    // written once.
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (QFile::exists(path))
        return path;
    // Only a .jpg name gets a real image that can be decoded; other names get a few bytes of text,
    // enough for a path that exists.
    if (name.endsWith(QLatin1String(".jpg"))) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(60, 110, 160));
        picture.save(path, "JPG");
    } else {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("placeholder");
    }
    return path;
}

struInfoTipsData TipOfKind(int kind, QWidget* page)
{
    // Indexed by kind, which must be 0 to 7 as there is no range check. The order has to match the
    // button captions in TipsBox.
    static const char* const texts[] = {"The schedule was saved.", "snapshot_gate1.jpg", "clip_gate1.mp4",
                                        "report.xls", "report.csv", "report.pdf", "intercom.wav",
                                        "Set the shortcut keys first."};
    struInfoTipsData tip;
    tip.nTipKind = kind;
    tip.pFollowWnd = page->window();
    tip.enNormalInfoType = kind == 0 ? NormalInfoSuccessful : NormalInfoNotice;
    const QString name = QLatin1String(texts[kind]);
    // The video also gets a picture with the same base name beside it. The path is not needed
    // here, only the file.
    if (kind == 2)
        SampleFile(QStringLiteral("clip_gate1.jpg"));
    // Kinds 0 and 7 carry the message itself, the others the full path of a sample file: kind 3
    // gives the path of report.xls in the temporary folder.
    tip.strText = kind == 0 || kind == 7 ? name : SampleFile(name);
    return tip;
}

QLabel* Preview(QWidget* dialog)
{
    return CreateDialogPreview(dialog, kPreviewWidth);
}

// The pop-up with two tips on its pages, drawn without putting it on the screen.
QLabel* PopupPreview(QWidget* page)
{
    CInfoDlg* popup = CInfoDlg::GetInforDlg();
    // Set before the first tip is shown, so the pop-up never flashes up while the page is built.
    // This relies on GetInforDlg returning the dialog that ShowInformationOnce fills.
    popup->setAttribute(Qt::WA_DontShowOnScreen);
    struInfoTipsData text = TipOfKind(0, page);
    CInfoDlg::ShowInformationOnce(text, true);
    struInfoTipsData picture = TipOfKind(1, page);
    CInfoDlg::ShowInformationOnce(picture, true);
    auto* preview = new QLabel;
    // Has to run between the calls with true and the one with false, while both tips are in the
    // pop-up.
    preview->setPixmap(popup->grab());
    CInfoDlg::ShowInformationOnce(picture, false);
    // Cleared last, so that later uses of this dialog do appear on the screen.
    popup->setAttribute(Qt::WA_DontShowOnScreen, false);
    return preview;
}

// A background task for RunAndWait: it only takes its time.
class SlowTask
{
public:
    void Run() { QThread::msleep(kTaskMs); }
};

QPushButton* Button(const QString& text, QWidget* page, const std::function<void()>& action)
{
    auto* button = new QPushButton(text, page);
    // The page is the connection's context: once it is destroyed the action no longer runs, so
    // actions may capture it.
    QObject::connect(button, &QPushButton::clicked, page, action);
    return button;
}

QGroupBox* TipsBox(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Information pop-up (CInfoDlg)"), page);
    auto* layout = new QGridLayout(box);
    static const char* const kinds[] = {"Text", "Picture", "Video", "xls report", "csv report",
                                        "pdf report", "Recording", "Go to config"};
    // The bound must equal the length of both text arrays. Kinds fill two columns row by row, so
    // kind 5 lands in row 2, column 1, and row 4 stays free for the preview.
    for (int kind = 0; kind < 8; ++kind) {
        layout->addWidget(Button(QStringLiteral("%1: %2").arg(kind).arg(QLatin1String(kinds[kind])), page,
                                 [page, kind] {
                                     // Built on each click, so that page->window() gives the
                                     // window the page sits in by then; during construction it
                                     // would be the page itself.
                                     struInfoTipsData tip = TipOfKind(kind, page);
                                     CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
                                 }),
                          kind / 2, kind % 2);
    }
    layout->addWidget(PopupPreview(page), 4, 0, 1, 2);
    return box;
}

QGroupBox* WaitsBox(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Busy, progress and cancel dialogs"), page);
    auto* layout = new QVBoxLayout(box);
    auto* result = new QLabel(QStringLiteral("-"), box);
    layout->addWidget(Button(QStringLiteral("Run a two-second task (CWaitWatcher::RunAndWait)"), page, [page, result] {
        // The task lives on this handler's stack, so RunAndWait must not return before Run has
        // ended.
        SlowTask task;
        CUiSingleton<CWaitWatcher>::Instance().RunAndWait(&task, &SlowTask::Run, page, kGif, QString());
        result->setText(QStringLiteral("The task has finished."));
    }));
    layout->addWidget(Button(QStringLiteral("Progress (CProgress)"), page, [page, result] {
        auto* dialog = new CProgress(page);
        // With this attribute exec() deletes the dialog before it returns, so the answer is kept
        // in a local and the dialog is not touched afterwards.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetProgressText(QStringLiteral("Exporting the recordings..."));
        auto* feed = new QTimer(dialog);
        // Each tick sends a thirtieth more: step 15 gives 0.5, and step 30 gives 1.0 after about
        // three seconds. The timer is the dialog's child and stops with it.
        QObject::connect(feed, &QTimer::timeout, dialog, [dialog, step = 0]() mutable {
            // The slot is found by name and argument type at run time, so renaming it or changing
            // its float parameter would not fail the build.
            QMetaObject::invokeMethod(dialog, "OnProgressChanged", Q_ARG(float, ++step / 30.0f));
        });
        feed->start(100);
        const int answer = dialog->exec();
        result->setText(answer == QDialog::Accepted ? QStringLiteral("Export done.")
                                                    : QStringLiteral("Export cancelled."));
    }));
    layout->addWidget(Button(QStringLiteral("Cancellable wait (CCancelDialog)"), page, [page, result] {
        auto* dialog = new CCancelDialog(page, QStringLiteral("Downloading the clip..."),
                                         QStringLiteral("Stopping the download..."), kGif);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The dialog stays open for 1.5 seconds after the cancel, then accept() ends exec(). As
        // the timer's context, a dialog that is already gone is not called.
        QObject::connect(dialog, &CCancelDialog::SignalCancel, dialog, [dialog] {
            // The host stops its work, then closes the dialog.
            QTimer::singleShot(1500, dialog, &QDialog::accept);
        });
        dialog->exec();
        result->setText(QStringLiteral("Download stopped."));
    }));
    layout->addWidget(result);

    auto* busy = new CChaseDialog(nullptr, kGif, QStringLiteral("Loading..."), true);
    busy->OnSetProgressValue(45);
    layout->addWidget(Preview(busy));
    auto* progress = new CProgress;
    progress->SetProgressText(QStringLiteral("Exporting the recordings..."));
    QMetaObject::invokeMethod(progress, "OnProgressChanged", Q_ARG(float, 0.4f));
    layout->addWidget(Preview(progress));
    auto* cancel = new CCancelDialog(nullptr, QStringLiteral("Downloading the clip..."), QString(), kGif);
    layout->addWidget(Preview(cancel));
    layout->addStretch(1);
    return box;
}

} // namespace

QWidget* CreateNoticesPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // Top alignment keeps the shorter box from being stretched to the height of the taller one.
    layout->addWidget(TipsBox(page), 0, 0, Qt::AlignTop);
    layout->addWidget(WaitsBox(page), 0, 1, Qt::AlignTop);
    return page;
}
