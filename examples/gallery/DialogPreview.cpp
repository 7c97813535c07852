#include "GalleryPages.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>

QLabel* CreateDialogPreview(QWidget* dialog, int width)
{
    // Shown off the screen for a moment: a message box fits itself to its text when shown, and a
    // snapshot loads its picture from the event loop.
    dialog->setAttribute(Qt::WA_DontShowOnScreen);
    dialog->show();
    QCoreApplication::sendPostedEvents(dialog, QEvent::MetaCall);
    auto* preview = new QLabel;
    preview->setPixmap(dialog->grab().scaledToWidth(width, Qt::SmoothTransformation));
    delete dialog;
    return preview;
}
