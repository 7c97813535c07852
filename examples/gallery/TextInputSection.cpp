#include "Widgets/ArbaricSetting.h"
#include "controls/LineEdit.h"
#include "controls/PasswordLineEdit.h"
#include "controls/PlaceholdLineEdit.h"
#include "controls/ValidateLineEdit.h"
#include "controls/ValidateLineEditEx.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// The line edits read the reading direction when they are built, so each column sets it first.
QGroupBox* CreateLineEditColumn(const QString& title, ArbaricSetting::ReadDirection direction, QWidget* parent)
{
    ArbaricSetting& setting = ArbaricSetting::Instance();
    const ArbaricSetting::ReadDirection previous = setting.GetReadDirection();
    setting.SetReadDirection(direction);

    auto* box = new QGroupBox(title, parent);
    if (direction == ArbaricSetting::RightToLeft)
        box->setLayoutDirection(Qt::RightToLeft);
    auto* form = new QFormLayout(box);

    auto* plain = new CLineEdit(box);
    plain->setText(QStringLiteral("Front door camera"));
    form->addRow(QStringLiteral("CLineEdit"), plain);

    auto* password = new CPasswordLineEdit(box);
    password->setText(QStringLiteral("secret"));
    form->addRow(QStringLiteral("CPasswordLineEdit"), password);

    auto* validate = new CValidateLineEdit(box);
    validate->setPlaceholderText(QStringLiteral("Try typing / or :"));
    form->addRow(QStringLiteral("CValidateLineEdit"), validate);

    auto* validateEx = new CValidateLineEditEx(box);
    validateEx->setPlaceholderText(QStringLiteral("Refuses ' as well"));
    form->addRow(QStringLiteral("CValidateLineEditEx"), validateEx);

    auto* placeholder = new CPlaceholdLineEdit(box);
    placeholder->setPlaceholderText(QStringLiteral("Channel name"));
    placeholder->SetToolTips(QStringLiteral("Up to 32 characters"));
    form->addRow(QStringLiteral("CPlaceholdLineEdit"), placeholder);

    setting.SetReadDirection(previous);
    return box;
}

} // namespace

QWidget* CreateTextInputSection()
{
    auto* section = new QWidget;
    auto* layout = new QHBoxLayout(section);
    layout->addWidget(CreateLineEditColumn(QStringLiteral("Left to right"), ArbaricSetting::LeftToRight, section));
    layout->addWidget(CreateLineEditColumn(QStringLiteral("Right to left"), ArbaricSetting::RightToLeft, section));
    return section;
}
