/*
 * Builds a two-row grid: path box and Save As button on top, the preview across the full width
 * below. The pointers are null until setupUi has run, so CSnapShotDialog calls it before it
 * touches a control. The form owns the widgets, and deleting this object does not delete them.
 */
#ifndef TALVOGUITOOLKIT_DIALOGS_SNAPSHOTDIALOGUI_P_H
#define TALVOGUITOOLKIT_DIALOGS_SNAPSHOTDIALOGUI_P_H

#include "Button/CommandButton.h"
#include "Label/PaintableLabel.h"
#include "Widgets/Widget.h"
#include "controls/PathComboBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace TalvoGUIToolkit {
namespace Ui {

// The path box, Save As button and preview of CSnapShotDialog, set up on the content frame.
class SnapshotDialogUi
{
public:
    QGridLayout* gridLayout = nullptr;
    CPathComboBox* m_pPathComboBox = nullptr;
    CCommandButton* pSaveAsBtn = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    // Decides the picture's size: CSnapShotDialog scales each loaded image to this widget and
    // fixes the label to the same size.
    CWidget* pSnapShotWidgetContainer = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    CPaintableLabel* m_pImageLabel = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("SnapshotDialogUi"));
        form->resize(416, 309);

        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));

        m_pPathComboBox = new CPathComboBox(form);
        m_pPathComboBox->setObjectName(QStringLiteral("m_pPathComboBox"));
        m_pPathComboBox->setMinimumSize(QSize(280, 0));
        // 16777215 is Qt's own upper limit for a widget's size, so only the height is really
        // bounded.
        m_pPathComboBox->setMaximumSize(QSize(16777215, 30));
        gridLayout->addWidget(m_pPathComboBox, 0, 0, 1, 1);

        pSaveAsBtn = new CCommandButton(form);
        pSaveAsBtn->setObjectName(QStringLiteral("pSaveAsBtn"));
        pSaveAsBtn->setMinimumSize(QSize(100, 30));
        gridLayout->addWidget(pSaveAsBtn, 0, 1, 1, 1);

        horizontalSpacer = new QSpacerItem(93, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 0, 2, 1, 1);

        pSnapShotWidgetContainer = new CWidget(form);
        pSnapShotWidgetContainer->setObjectName(QStringLiteral("pSnapShotWidgetContainer"));
        pSnapShotWidgetContainer->setStyleSheet(QString());
        gridLayout_2 = new QGridLayout(pSnapShotWidgetContainer);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        // Without margins the label and its container have the same size; with them, a label fixed
        // to the container's size would no longer fit inside.
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        m_pImageLabel = new CPaintableLabel(pSnapShotWidgetContainer);
        m_pImageLabel->setObjectName(QStringLiteral("m_pImageLabel"));
        m_pImageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Qt sends drag events only to widgets that accept drops, so the drag filter on this label
        // depends on it.
        m_pImageLabel->setAcceptDrops(true);
        m_pImageLabel->setStyleSheet(QString());
        m_pImageLabel->setScaledContents(true);
        m_pImageLabel->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(m_pImageLabel, 0, 0, 1, 1);
        gridLayout->addWidget(pSnapShotWidgetContainer, 1, 0, 1, 3);

        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("SnapshotDialogUi", "Form"));
        pSaveAsBtn->setText(QCoreApplication::translate("SnapshotDialogUi", "Save As"));
        // A label shows either text or a picture, so calling this after a load would also drop the
        // picture.
        m_pImageLabel->setText(QString());
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_SNAPSHOTDIALOGUI_P_H
