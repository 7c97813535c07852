#include "GalleryPages.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>

QString GalleryDialogStyleSheet()
{
    // What a host's style sheet gives the dialogs through their object names.
    return QStringLiteral(
        "#CBaseDialogClass { background: #ffffff; border: 1px solid #c8c8c8; }"
        "#m_pTitleWidget { background: #2b2f36; color: white; }"
        "#m_pTitleWidget QLabel { color: white; }"
        "#m_pDialogCloseBtn { background: #c23b3b; color: white; border: none; }"
        "#m_pFullSizeBtn, #m_pNormalSizeBtn, #m_pDialogMinBtn { background: #3b4452; border: none; }"
        "#m_pConfirmBtn { background: #f53e43; color: white; border: none; }"
        "#m_pCancelBtn, #ptr_warningdlg_cancelbtn_ { background: #e8e8e8; border: 1px solid #c8c8c8; }");
}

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
