/*
 * Builds a gallery section of check boxes and radio buttons as two group boxes side by side. One
 * builder makes both, so they differ only in title and layout direction. Each box ends with
 * template rows whose exclusive choice is kept here: a row's signal leads to a new selected state
 * for the rows of its own box, and the other box is not touched.
 */
#include "controls/CheckBox.h"
#include "controls/CustomSwitchOrderCheckBox.h"
#include "controls/RadioButton.h"
#include "controls/RadioEditComb.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kRowWidth = 220;
constexpr int kRowHeight = 30;

// Rows as the schedule editor builds them: the host answers SignalSelected by selecting the sender.
void AddTemplateRows(QVBoxLayout* layout, QWidget* parent)
{
    const struct
    {
        const char* text;
        CRadioEditComb::ShowOption option;
    } rows[] = {
        {"All Day Template", CRadioEditComb::ShowRadioButton},
        {"Template01", CRadioEditComb::ShowLineEdit},
        {"Shown as a label", CRadioEditComb::ShowLabel},
    };
    QList<CRadioEditComb*> combs;
    for (const auto& row : rows) {
        auto* comb = new CRadioEditComb(QString::fromLatin1(row.text), parent);
        // The size is read before the append below, so the ids run 0, 1, 2 and match the positions
        // in the list.
        comb->SetId(combs.size());
        comb->SetSubWidgetFixedSize(QSize(kRowWidth, kRowHeight));
        comb->SetShowOption(row.option);
        comb->SetSelected(false, true);
        layout->addWidget(comb);
        combs.append(comb);
    }
    // A second pass, because each handler captures its own copy of the list. Connected in the loop
    // above, the first row's handler would never know the two rows after it.
    for (CRadioEditComb* comb : std::as_const(combs)) {
        QObject::connect(comb, &CRadioEditComb::SignalSelected, comb, [combs](int id) {
            // With id 1 the second row is selected and rows 0 and 2 are cleared, so one row stays
            // selected.
            for (CRadioEditComb* other : combs)
                other->SetSelected(other->GetId() == id, true);
        });
    }
    combs.first()->SetSelected(true, true);
}

QGroupBox* CreateColumn(const QString& title, Qt::LayoutDirection direction, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // Child widgets take this direction over from the box unless they set their own.
    box->setLayoutDirection(direction);
    auto* layout = new QVBoxLayout(box);

    auto* checked = new CCheckBox(QStringLiteral("Record audio"), box);
    checked->setChecked(true);
    layout->addWidget(checked);
    layout->addWidget(new CCheckBox(QStringLiteral("Overwrite when full"), box));
    auto* custom = new CCustomSwitchOrderCheckBox(QStringLiteral("Click: checked, partial, unchecked"), box);
    custom->setTristate(true);
    layout->addWidget(custom);

    auto* continuous = new CRadioButton(QStringLiteral("Continuous"), box);
    continuous->setChecked(true);
    layout->addWidget(continuous);
    layout->addWidget(new CRadioButton(QStringLiteral("On motion"), box));

    AddTemplateRows(layout, box);
    layout->addStretch();
    return box;
}

} // namespace

QWidget* CreateCheckRadioSection()
{
    auto* section = new QWidget;
    auto* layout = new QHBoxLayout(section);
    layout->addWidget(CreateColumn(QStringLiteral("Left to right"), Qt::LeftToRight, section));
    layout->addWidget(CreateColumn(QStringLiteral("Right to left"), Qt::RightToLeft, section));
    return section;
}
