/*
 * Builds a form that holds a single text edit in a grid without margins. setupUi must run before
 * the two pointers are used; the form owns what it creates, so deleting this object leaves the
 * widgets alive.
 */
#ifndef TALVOGUITOOLKIT_DIALOGS_PRINTCLASSUI_P_H
#define TALVOGUITOOLKIT_DIALOGS_PRINTCLASSUI_P_H

#include "controls/TextEdit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {
namespace Ui {

// The print document's edit of CPrintCaptureDialog, set up on the content frame.
class PrintClassUi
{
public:
    QGridLayout* gridLayout = nullptr;
    CTextEdit* m_pTextEdit = nullptr;

    void setupUi(QWidget* form)
    {
        // A name the form already carries is kept.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("PrintClassUi"));
        form->resize(650, 580);
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        form->setStyleSheet(QStringLiteral("border:none;\n"));

        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        m_pTextEdit = new CTextEdit(form);
        m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
        m_pTextEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_pTextEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_pTextEdit->setMinimumSize(QSize(0, 0));
        // The form's sheet also reaches its children; this one, set on the edit itself, wins over
        // it and draws a line at the left, top and right but none at the bottom.
        m_pTextEdit->setStyleSheet(QStringLiteral("border:1px solid #000000;\nborder-bottom:none;"));
        m_pTextEdit->setFrameShape(QFrame::NoFrame);
        m_pTextEdit->setLineWidth(0);
        gridLayout->addWidget(m_pTextEdit, 0, 0, 1, 1);

        retranslateUi(form);
        // Looks up children by object name, so it comes after the names are set.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("PrintClassUi", "Form"));
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_PRINTCLASSUI_P_H
