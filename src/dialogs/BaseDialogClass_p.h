/*
 * Builds the widget tree that the dialogs share: an outer grid in the dialog holds one widget, and
 * that widget's own grid holds the title row at row 0 and the content frame at row 1. Row 2 is
 * left free, and CBaseDialogWithBottom puts its button bar there. The pointers are null until
 * setupUi has run, and the widgets belong to their Qt parents, so nothing here deletes them.
 */
#ifndef TALVOGUITOOLKIT_DIALOGS_BASEDIALOGCLASS_P_H
#define TALVOGUITOOLKIT_DIALOGS_BASEDIALOGCLASS_P_H

#include "Button/PushButton.h"
#include "Widgets/Frame.h"
#include "Widgets/TitleWidget.h"
#include "Widgets/Widget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {
namespace Ui {

// The title row and content frame of CBaseDialog, kept as the form designer writes it.
class CBaseDialogClass
{
public:
    QGridLayout* gridLayout_2 = nullptr;
    CWidget* m_pNoBottomWidget = nullptr;
    QGridLayout* m_pGridBaseDialog = nullptr;
    CFrame* m_pContentFrame = nullptr;
    CTitleWidget* m_pTitleWidget = nullptr;
    CPushButton* m_pDialogCloseBtn = nullptr;
    CPushButton* m_pDialogSizeBtn = nullptr;
    CPushButton* m_pDialogMinBtn = nullptr;

    // Run once per dialog: a QWidget accepts a single layout, so Qt would refuse a second outer
    // grid.
    void setupUi(QDialog* dialog)
    {
        // A name set by the caller beforehand is kept, so style sheet selectors that use it still
        // match.
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("CBaseDialogClass"));
        dialog->resize(428, 324);
        dialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        dialog->setMinimumSize(QSize(0, 150));

        gridLayout_2 = new QGridLayout(dialog);
        gridLayout_2->setSpacing(0);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        // No margins and no spacing, so the inner widget reaches the dialog's edges.
        gridLayout_2->setContentsMargins(0, 0, 0, 0);

        m_pNoBottomWidget = new CWidget(dialog);
        m_pNoBottomWidget->setObjectName(QStringLiteral("m_pNoBottomWidget"));
        m_pNoBottomWidget->setStyleSheet(QString());
        m_pGridBaseDialog = new QGridLayout(m_pNoBottomWidget);
        m_pGridBaseDialog->setVerticalSpacing(0);
        m_pGridBaseDialog->setObjectName(QStringLiteral("m_pGridBaseDialog"));
        m_pGridBaseDialog->setContentsMargins(0, 0, 0, 0);

        m_pContentFrame = new CFrame(m_pNoBottomWidget);
        m_pContentFrame->setObjectName(QStringLiteral("m_pContentFrame"));
        m_pContentFrame->setFocusPolicy(Qt::NoFocus);
        m_pContentFrame->setStyleSheet(QString());
        m_pContentFrame->setFrameShape(QFrame::NoFrame);
        m_pContentFrame->setFrameShadow(QFrame::Plain);
        m_pGridBaseDialog->addWidget(m_pContentFrame, 1, 0, 1, 1);

        m_pTitleWidget = new CTitleWidget(m_pNoBottomWidget);
        m_pTitleWidget->setObjectName(QStringLiteral("m_pTitleWidget"));
        m_pTitleWidget->setMinimumSize(QSize(0, 34));
        m_pTitleWidget->setToolTip(QString());
        m_pTitleWidget->setStyleSheet(QString());
        // Children of the title widget, so they hide and are destroyed together with it.
        m_pDialogCloseBtn = WindowButton(m_pTitleWidget, QStringLiteral("m_pDialogCloseBtn"));
        m_pDialogSizeBtn = WindowButton(m_pTitleWidget, QStringLiteral("m_pDialogSizeBtn"));
        m_pDialogMinBtn = WindowButton(m_pTitleWidget, QStringLiteral("m_pDialogMinBtn"));
        m_pGridBaseDialog->addWidget(m_pTitleWidget, 0, 0, 1, 1);

        gridLayout_2->addWidget(m_pNoBottomWidget, 0, 0, 1, 1);

        retranslateUi(dialog);
        // Matches slots named on_<object name>_<signal> against the children, so it must come
        // after every widget has been created and named.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog) { dialog->setWindowTitle(QString()); }

private:
    // Equal minimum and maximum sizes pin the button to 32 x 32 whatever text or icon it gets
    // later, which fits inside the title row's minimum height of 34.
    static CPushButton* WindowButton(QWidget* parent, const QString& name)
    {
        auto* button = new CPushButton(parent);
        button->setObjectName(name);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(QSize(32, 32));
        button->setMaximumSize(QSize(32, 32));
        button->setText(QString());
        return button;
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_BASEDIALOGCLASS_P_H
