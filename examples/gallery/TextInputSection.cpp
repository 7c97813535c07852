/*
 * Shows five single-line edits in a form, from a plain one to validating ones. FillLineEdits is
 * passed as a function to CreateDirectionColumns, which provides the form and the parent.
 */
#include "GalleryPages.h"

#include "controls/LineEdit.h"
#include "controls/PasswordLineEdit.h"
#include "controls/PlaceholdLineEdit.h"
#include "controls/ValidateLineEdit.h"
#include "controls/ValidateLineEditEx.h"

#include <QtWidgets/QFormLayout>

using namespace TalvoGUIToolkit;

namespace {

// The box is the parent of the edits and so owns them. The function keeps no pointers or other
// state between calls, so it can fill several forms.
void FillLineEdits(QFormLayout* form, QWidget* box)
{
    auto* plain = new CLineEdit(box);
    plain->setText(QStringLiteral("Front door camera"));
    form->addRow(QStringLiteral("CLineEdit"), plain);

    auto* password = new CPasswordLineEdit(box);
    password->setText(QStringLiteral("secret"));
    form->addRow(QStringLiteral("CPasswordLineEdit"), password);

    auto* validate = new CValidateLineEdit(box);
    // The validating edits start empty, so that their placeholders can suggest which characters to
    // try.
    validate->setPlaceholderText(QStringLiteral("Try typing / or :"));
    form->addRow(QStringLiteral("CValidateLineEdit"), validate);

    auto* validateEx = new CValidateLineEditEx(box);
    validateEx->setPlaceholderText(QStringLiteral("Refuses ' as well"));
    form->addRow(QStringLiteral("CValidateLineEditEx"), validateEx);

    auto* placeholder = new CPlaceholdLineEdit(box);
    placeholder->setPlaceholderText(QStringLiteral("Channel name"));
    placeholder->SetToolTips(QStringLiteral("Up to 32 characters"));
    form->addRow(QStringLiteral("CPlaceholdLineEdit"), placeholder);

}

} // namespace

QWidget* CreateTextInputSection()
{
    return CreateDirectionColumns(&FillLineEdits);
}
