#include "GalleryPages.h"

#include "timeline/PlayWndToolBar.h"
#include "timeline/TagEditDialog.h"
#include "timeline/VolumeButton.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kButtonHeight = 30;
// A play window of a 3 x 3 split: too narrow for all of its tool bar's buttons.
constexpr int kPlayWindowWidth = 360;

// A host button with the tool bar's properties: group 0 buttons are shown directly by their action.
QToolButton* HostButton(const QString& text, int priority, bool direct, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(text);
    button->setFixedSize(QFontMetrics(button->font()).horizontalAdvance(text) + 16, kButtonHeight);
    button->setProperty("_layout_priority_", priority);
    if (direct) {
        button->setProperty("_directly_show_", true);
        button->setDefaultAction(new QAction(text, button));
    } else {
        button->setText(text);
    }
    return button;
}

// A mock play window: a dark video area with the tool bar under it.
QWidget* PlayWindow(QWidget* page, QLabel* status)
{
    auto* window = new QWidget(page);
    window->setFixedWidth(kPlayWindowWidth);
    window->setStyleSheet(QStringLiteral("background: #1b1d21; color: #e0e0e0;"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* video = new QLabel(QStringLiteral("Camera 1 - playback"), window);
    video->setAlignment(Qt::AlignCenter);
    video->setMinimumHeight(220);
    layout->addWidget(video, 1);

    auto* toolBar = new CPlayWndToolBar(window, CPlayWndToolBar::PlaybackWnd);
    QList<QWidget*> start{HostButton(QStringLiteral("Play"), 9, true, window),
                          HostButton(QStringLiteral("Stop"), 9, true, window),
                          HostButton(QStringLiteral("Slow"), 1, true, window),
                          HostButton(QStringLiteral("Fast"), 1, true, window)};
    auto* volume = new CVolumeButton(window);
    volume->setText(QStringLiteral("Vol"));
    volume->setFixedSize(40, kButtonHeight);
    volume->setProperty("_layout_priority_", 5);
    QObject::connect(volume, &CVolumeButton::SignalSoundOpened, volume, [volume, status](bool open) {
        // The page answers every request; the answer signals the new state once more, which changes nothing.
        open ? volume->OpenSound() : volume->CloseSound();
        status->setText(open ? QStringLiteral("Sound on") : QStringLiteral("Sound off"));
    });
    QList<QWidget*> middle{volume, HostButton(QStringLiteral("Snapshot"), 5, false, window),
                           HostButton(QStringLiteral("Record"), 5, false, window),
                           HostButton(QStringLiteral("Zoom"), 0, false, window),
                           HostButton(QStringLiteral("Tag"), 0, false, window)};
    QList<QWidget*> end{HostButton(QStringLiteral("Full"), 0, false, window),
                        HostButton(QStringLiteral("Close"), 0, false, window)};
    toolBar->AddWidgets(start, middle, end);
    toolBar->setFixedHeight(40);
    layout->addWidget(toolBar);
    return window;
}

// What the user sees on clicking "More": the overflow window of a second play window, drawn off
// the screen (the window is deleted).
QLabel* OverflowPreview()
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DontShowOnScreen);
    auto* status = new QLabel(window);
    status->hide();
    QWidget* playWindow = PlayWindow(window, status);
    (new QVBoxLayout(window))->addWidget(playWindow);
    window->show();
    // The tool bar lays its row out again once the event loop is back.
    QApplication::processEvents();
    // The object names of the tool bar's form are its style-sheet hooks.
    QWidget* overflow = playWindow->findChild<QFrame*>(QStringLiteral("m_pFrameExtend"))->window();
    overflow->setAttribute(Qt::WA_DontShowOnScreen);
    playWindow->findChild<QToolButton*>(QStringLiteral("m_pBtnExtend"))->click();
    auto* preview = new QLabel;
    preview->setPixmap(overflow->grab());
    delete window;
    return preview;
}

} // namespace

QWidget* CreatePlayWindowPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* status = new QLabel(
        QStringLiteral("The buttons that do not fit the play window go under the \"More\" button (\u00b7\u00b7\u00b7)."),
        page);
    auto* row = new QHBoxLayout;
    row->addWidget(PlayWindow(page, status), 0, Qt::AlignTop);
    auto* overflow = new QVBoxLayout;
    overflow->addWidget(new QLabel(QStringLiteral("\"More\" opens:"), page));
    overflow->addWidget(OverflowPreview());
    overflow->addStretch(1);
    row->addLayout(overflow);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(status);

    auto* tag = new QPushButton(QStringLiteral("Edit a tag…"), page);
    QObject::connect(tag, &QPushButton::clicked, page, [page, status] {
        auto* dialog = new CTagEditDialog(true, page);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetTagTime(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        dialog->SetInputText(QStringLiteral("Gate opened"));
        QObject::connect(dialog, &CTagEditDialog::SignalSaveInput, status,
                         [status](const QString& time, const QString& name) {
                             status->setText(QStringLiteral("Tag saved: %1 at %2").arg(name, time));
                         });
        dialog->open();
    });
    layout->addWidget(tag, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}
