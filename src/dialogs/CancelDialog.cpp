/*
 * Turns the bottom-bar dialog into a wait message whose Cancel button asks for a stop instead of
 * closing. The constructor does all the work: it lays out the message and the optional animation,
 * then replaces what Cancel does.
 */
#include "dialogs/CancelDialog.h"

#include <QtGui/QMovie>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace TalvoGUIToolkit {

namespace {

constexpr int kMovieSize = 54;

} // namespace

CCancelDialog::CCancelDialog(QWidget* parent, const QString& text, const QString& cancellingText,
                             const QString& gifPath)
    : CBaseDialogWithBottom(parent)
{
    SetCancelBtnVisible(true);
    SetConfirmBtnVisible(false);
    setFixedSize(400, 180);

    auto* message = new QLabel(this);
    message->setWordWrap(true);
    message->setText(text);
    message->setAlignment(Qt::AlignCenter);
    auto* box = new QHBoxLayout(GetSetUpUiWidget());
    box->setSpacing(10);
    box->setContentsMargins(0, 0, 0, 0);
    if (!gifPath.isEmpty()) {
        auto* animation = new QLabel(this);
        auto* movie = new QMovie(gifPath, QByteArray(), this);
        movie->setScaledSize(QSize(kMovieSize, kMovieSize));
        animation->setMovie(movie);
        movie->start();
        animation->setAlignment(Qt::AlignCenter);
        box->addWidget(animation, 0);
    }
    // Beside an animation the message takes all the spare width; alone it needs no stretch.
    box->addWidget(message, gifPath.isEmpty() ? 0 : 1);

    QPushButton* cancel = GetCancelBtn();
    // Removes the reject() connection made by the base constructor; with it, a click would close
    // the dialog at once.
    disconnect(cancel, &QPushButton::clicked, nullptr, nullptr);
    connect(cancel, &QPushButton::clicked, this, [this, cancel, message, cancellingText] {
        // Hiding the button first rules out a second click, and the signal comes last, when the
        // dialog already shows the cancelling text.
        cancel->hide();
        message->setText(cancellingText);
        Q_EMIT SignalCancel();
    });
}

CCancelDialog::~CCancelDialog() = default;

} // namespace TalvoGUIToolkit
