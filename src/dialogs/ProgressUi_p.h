/*
 * Places a text line and a percentage bar by fixed geometry rather than a layout, so neither moves
 * when the form is resized; the form owns both widgets, and deleting this object leaves them in
 * place.
 */
#ifndef TALVOGUITOOLKIT_DIALOGS_PROGRESSUI_P_H
#define TALVOGUITOOLKIT_DIALOGS_PROGRESSUI_P_H

#include "controls/ProgressBar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {
namespace Ui {

// The text line and bar of CProgress, at fixed places on the content frame.
class ProgressUi
{
public:
    QLabel* pProgressLabel = nullptr;
    CProgressBar* pProgressBar = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ProgressUi"));
        form->resize(350, 96);
        pProgressLabel = new QLabel(form);
        pProgressLabel->setObjectName(QStringLiteral("pProgressLabel"));
        pProgressLabel->setGeometry(QRect(20, 25, 181, 16));
        pProgressBar = new CProgressBar(form);
        pProgressBar->setObjectName(QStringLiteral("pProgressBar"));
        pProgressBar->setGeometry(QRect(10, 50, 331, 23));
        // CProgress feeds the bar its fraction times 100, so a fraction of 0.5 arrives here as 50.
        pProgressBar->setValue(0);
        pProgressBar->setTextVisible(false);

        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("ProgressUi", "Form"));
        // The line stays empty until SetProgressText fills it; another call here blanks it again.
        pProgressLabel->setText(QString());
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_PROGRESSUI_P_H
