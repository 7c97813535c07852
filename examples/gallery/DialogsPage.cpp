/*
 * Builds a scrolling page of dialogs in a grid of two by two cells. Each cell pairs a still
 * picture of a dialog with buttons that open live ones. The two never share an instance, since
 * taking the picture deletes the dialog: picture dialogs are created without a parent, while the
 * live ones are created on a click with the page as parent. The message box cell differs in
 * calling static functions of CWarningDlg and writing their results into a label.
 */
#include "GalleryPages.h"

#include "dialogs/BaseDialogWithBottom.h"
#include "dialogs/PrintCaptureDialog.h"
#include "dialogs/SnapShotDialog.h"
#include "dialogs/WarningDlg.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// Pictures are scaled to this width in pixels and keep their aspect ratio, so their heights differ
// from dialog to dialog.
constexpr int kPreviewWidth = 360;
const QString kPlaceholderPicture = QStringLiteral(":/Brisel/Public/Images/placeholder.svg");
// A host's own dialog on the base with a bottom bar: it sets its size and title after the base.
class RenameDialog : public CBaseDialogWithBottom
{
public:
    explicit RenameDialog(QWidget* parent)
        : CBaseDialogWithBottom(parent)
    {
        setFixedSize(360, 180);
        SetTitle(QStringLiteral("Rename camera"));
        SetCloseBtnVisible(true);
        SetLineVisible(true);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(24, 16, 24, 8);
        layout->addWidget(new QLabel(QStringLiteral("New name:")));
        layout->addWidget(new QLineEdit(QStringLiteral("Gate 1")));
        SetContentWnd(content);
    }
};

// Serves both uses: a null parent for the picture, the page for the live dialog. The caller takes
// over the dialog.
CSnapShotDialog* CreateSnapshot(QWidget* parent)
{
    auto* dialog = new CSnapShotDialog(parent);
    dialog->SetSnapFile(kPlaceholderPicture);
    return dialog;
}

CPrintCaptureDialog* CreatePrint(QWidget* parent)
{
    auto* dialog = new CPrintCaptureDialog(parent);
    dialog->SetName(QStringLiteral("Gate 1"));
    dialog->SetTime(QStringLiteral("2026-12-27 08:15:00"));
    dialog->SetPixmapPath(kPlaceholderPicture);
    // Comes last, once the name, time and picture path have been set.
    dialog->LoadPrint();
    return dialog;
}

QLabel* Preview(QWidget* dialog)
{
    return CreateDialogPreview(dialog, kPreviewWidth);
}

// The callback is copied into the connection and runs long after this call returns, so it must
// capture by value. The parent is also the context object: when it is destroyed, the connection
// goes with it.
QPushButton* Opener(const QString& text, QWidget* parent, const std::function<void()>& open)
{
    auto* button = new QPushButton(text, parent);
    QObject::connect(button, &QPushButton::clicked, parent, open);
    return button;
}

// Runs a dialog modally and frees it afterwards.
template <class Dialog>
void RunModal(Dialog* dialog)
{
    // With this attribute set, QDialog deletes itself when exec() is over. The dialog must
    // therefore come from new, and the pointer is dead after the next line. A template is used
    // because exec() is not a member of QWidget.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

QGroupBox* MessageBoxes(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Message boxes (CWarningDlg)"), page);
    auto* layout = new QVBoxLayout(box);
    auto* answer = new QLabel(QStringLiteral("Result: -"), box);
    // Holds the label by pointer, and the button handlers below copy this lambda along with the
    // text and the page. None of them refers to a local variable of this function once it has
    // returned. A result of 1 reads "Result: 1".
    const auto report = [answer](int result) { answer->setText(QStringLiteral("Result: %1").arg(result)); };
    const QString text = QStringLiteral("The recording plan of Gate 1 has changed.");
    layout->addWidget(Opener(QStringLiteral("ShowMessageInfo"), page, [=] {
        report(CWarningDlg::ShowMessageInfo(text, page, QString(), QString()));
    }));
    layout->addWidget(Opener(QStringLiteral("ShowMessageInfoWithoutBottom"), page, [=] {
        report(CWarningDlg::ShowMessageInfoWithoutBottom(text, page, QString(), QString()));
    }));
    layout->addWidget(Opener(QStringLiteral("CheckMessageInfo"), page, [=] {
        report(CWarningDlg::CheckMessageInfo(QStringLiteral("Delete the recording plan of Gate 1?"), page, QString(),
                                             QString()));
    }));
    layout->addWidget(Opener(QStringLiteral("ShowWarningInfo"), page, [=] {
        report(CWarningDlg::ShowWarningInfo(QStringLiteral("The disk is almost full."), page, QString(), QString()));
    }));
    layout->addWidget(Opener(QStringLiteral("ShowErrorInfo"), page, [=] {
        report(CWarningDlg::ShowErrorInfo(QStringLiteral("The device did not answer.\nCheck its network cable."),
                                          page, QString(), QString()));
    }));
    layout->addWidget(answer);
    // Needs no parent: it lives only until its picture is taken, and must not be used after the
    // Preview call below.
    auto* question = new CWarningDlg;
    question->SetTitle(QStringLiteral("Confirm"));
    question->SetCloseBtnVisible(true);
    question->SetIcon(CWarningDlg::GetDefaultCheckIcon());
    question->SetShowCheckBoxAddName(true, QStringLiteral("Do not ask again"));
    question->SetText(QStringLiteral("Delete the recording plan of Gate 1?"));
    layout->addWidget(Preview(question));
    layout->addStretch(1);
    return box;
}

// Takes a finished picture and button. Adding them to the layout makes them children of the box,
// so the button moves there from the page it was created on.
QGroupBox* PreviewBox(const QString& title, QWidget* preview, QPushButton* open, QWidget* page)
{
    auto* box = new QGroupBox(title, page);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(preview);
    layout->addWidget(open);
    layout->addStretch(1);
    return box;
}

} // namespace

QWidget* CreateDialogsPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->addWidget(MessageBoxes(page), 0, 0);
    // Two separate dialogs: the first is built now, pictured and deleted, while the second is
    // built anew at each click, so text typed into an earlier one is not carried over.
    layout->addWidget(PreviewBox(QStringLiteral("Derived dialog with a bottom bar"), Preview(new RenameDialog(nullptr)),
                                 Opener(QStringLiteral("Open"), page, [page] { RunModal(new RenameDialog(page)); }),
                                 page),
                      0, 1);
    layout->addWidget(PreviewBox(QStringLiteral("Snapshot (CSnapShotDialog)"), Preview(CreateSnapshot(nullptr)),
                                 Opener(QStringLiteral("Open"), page, [page] { RunModal(CreateSnapshot(page)); }), page),
                      1, 0);
    layout->addWidget(PreviewBox(QStringLiteral("Capture printing (CPrintCaptureDialog)"),
                                 Preview(CreatePrint(nullptr)),
                                 Opener(QStringLiteral("Open"), page, [page] { RunModal(CreatePrint(page)); }), page),
                      1, 1);
    // Row 2 holds nothing. It takes the spare height, so that the two rows of boxes are not pulled
    // apart on a tall window.
    layout->setRowStretch(2, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the page, so the page pointers captured by the button
    // handlers stay valid as long as the returned widget keeps it.
    scroll->setWidget(page);
    return scroll;
}
