/*
 * Builds a button bar 50 pixels high on a form supplied by the caller. setupUi() creates the
 * frame, its grid and the buttons, then calls retranslateUi() for the texts and connects slots by
 * name last. The grid has a separator line over a row with the left button at one end and Confirm
 * and Cancel at the other.
 */
#ifndef TALVOGUITOOLKIT_DIALOGS_BASEDIALOGBOTTOMUI_P_H
#define TALVOGUITOOLKIT_DIALOGS_BASEDIALOGBOTTOMUI_P_H

#include "Button/CommandButton.h"
#include "Button/PushButton.h"
#include "Button/SecondCommandButton.h"
#include "Widgets/Frame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {
namespace Ui {

// The Confirm/Cancel bar of CBaseDialogWithBottom. It is set up on the dialog itself, so its size,
// height limits and title apply to the whole dialog.
class BaseDialogBottomUi
{
public:
    // These pointers are null until setupUi() has run and own nothing: the form deletes the
    // widgets as its descendants, and the grid deletes the spacer.
    CFrame* m_pBottomFrame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QFrame* ptr_line = nullptr;
    CPushButton* m_pLeftBtn = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    CCommandButton* m_pConfirmBtn = nullptr;
    CSecondCommandButton* m_pCancelBtn = nullptr;

    void setupUi(QWidget* form)
    {
        // A form that already has a name keeps it, so style sheets that select on that name go on
        // matching.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("BaseDialogBottomUi"));
        form->resize(328, 50);
        form->setMinimumSize(QSize(0, 50));
        // With the minimum above, this fixes the height at 50 while the width stays free. A form
        // that is to hold more than the bar must have its maximum height raised after setupUi().
        form->setMaximumSize(QSize(16777215, 50));

        // The frame is a child of the form but joins no layout here; placing it is left to the
        // caller.
        m_pBottomFrame = new CFrame(form);
        m_pBottomFrame->setObjectName(QStringLiteral("m_pBottomFrame"));
        m_pBottomFrame->setMinimumSize(QSize(0, 50));
        m_pBottomFrame->setMaximumSize(QSize(16777215, 50));
        m_pBottomFrame->setStyleSheet(QString());
        m_pBottomFrame->setFrameShape(QFrame::NoFrame);
        m_pBottomFrame->setFrameShadow(QFrame::Raised);

        gridLayout = new QGridLayout(m_pBottomFrame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(6);
        gridLayout->setVerticalSpacing(10);
        int left = 0;
        // Keeps the left margin the style provides; the other three are replaced by 0, 10 and 10.
        gridLayout->getContentsMargins(&left, nullptr, nullptr, nullptr);
        gridLayout->setContentsMargins(left, 0, 10, 10);

        ptr_line = new QFrame(m_pBottomFrame);
        ptr_line->setObjectName(QStringLiteral("ptr_line"));
        ptr_line->setMinimumSize(QSize(0, 1));
        ptr_line->setMaximumSize(QSize(16777215, 1));
        ptr_line->setStyleSheet(QStringLiteral("border:1px solid #cccccc;"));
        ptr_line->setFrameShape(QFrame::HLine);
        ptr_line->setFrameShadow(QFrame::Sunken);
        // Spans all four columns of the row below: left button, spacer, Confirm and Cancel.
        gridLayout->addWidget(ptr_line, 0, 0, 1, 4);

        m_pLeftBtn = new CPushButton(m_pBottomFrame);
        m_pLeftBtn->setObjectName(QStringLiteral("m_pLeftBtn"));
        m_pLeftBtn->setMinimumSize(QSize(101, 24));
        gridLayout->addWidget(m_pLeftBtn, 1, 0, 1, 1);

        // Takes up the spare width, which pushes Confirm and Cancel to the far end.
        horizontalSpacer = new QSpacerItem(10, 25, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 1, 1, 1, 1);

        m_pConfirmBtn = new CCommandButton(m_pBottomFrame);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        m_pConfirmBtn->setMinimumSize(QSize(90, 30));
        gridLayout->addWidget(m_pConfirmBtn, 1, 2, 1, 1);

        m_pCancelBtn = new CSecondCommandButton(m_pBottomFrame);
        m_pCancelBtn->setObjectName(QStringLiteral("m_pCancelBtn"));
        m_pCancelBtn->setMinimumSize(QSize(90, 30));
        gridLayout->addWidget(m_pCancelBtn, 1, 3, 1, 1);

        retranslateUi(form);
        // Matches slots of the form named on_<object name>_<signal> to its children, so it has to
        // follow the creation and naming of the buttons.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        // Replaces any window title set before setupUi(); a caller's own title has to be set
        // afterwards, and again after each retranslation.
        form->setWindowTitle(QCoreApplication::translate("BaseDialogBottomUi", "Form"));
        m_pLeftBtn->setText(QCoreApplication::translate("BaseDialogBottomUi", "Online Devices"));
        m_pConfirmBtn->setText(QCoreApplication::translate("BaseDialogBottomUi", "Confirm"));
        m_pCancelBtn->setText(QCoreApplication::translate("BaseDialogBottomUi", "Cancel"));
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_BASEDIALOGBOTTOMUI_P_H
