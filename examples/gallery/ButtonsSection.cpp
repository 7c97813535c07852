/*
 * Shows the toolkit's push, tool and self-drawn buttons as a form, one row per class with the
 * class name as its label. CreateButtonsSection passes FillButtons as a callback to
 * CreateDirectionColumns, and FillButtons does all the filling through the form and box it is
 * given. It keeps no state between calls, so each call makes a fresh set of buttons.
 */
#include "GalleryPages.h"

#include "Button/CommandButton.h"
#include "Button/DelayButton.h"
#include "Button/FancyButton.h"
#include "Button/FunctionButton.h"
#include "Button/IConButton.h"
#include "Button/IconTextButton.h"
#include "Button/PushButton.h"
#include "Button/RankButton.h"
#include "Button/SecondCommandButton.h"
#include "Button/SelfDrawnButton.h"
#include "Button/ToolButton.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFormLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr char kIconPath[] = ":/Brisel/Public/Images/placeholder.svg";

// The box is the parent of each button and so owns it; the form only places the buttons and makes
// the row labels.
void FillButtons(QFormLayout* form, QWidget* box)
{
    const QIcon icon(QString::fromLatin1(kIconPath));

    auto* push = new CPushButton(icon, QStringLiteral("Export the recordings of the whole day"), box);
    // The text must stay too long for 180 pixels, or the row no longer shows the elision its label
    // promises.
    push->setMaximumWidth(180);
    form->addRow(QStringLiteral("CPushButton (elided)"), push);
    auto* confirm = new CCommandButton(box);
    confirm->setText(QStringLiteral("Confirm"));
    form->addRow(QStringLiteral("CCommandButton"), confirm);
    auto* cancel = new CSecondCommandButton(box);
    cancel->setText(QStringLiteral("Cancel"));
    form->addRow(QStringLiteral("CSecondCommandButton"), cancel);
    auto* function = new CFunctionButton(box);
    function->setText(QStringLiteral("Snapshot"));
    form->addRow(QStringLiteral("CFunctionButton"), function);
    form->addRow(QStringLiteral("CDelayButton"), new CDelayButton(QStringLiteral("Apply (settles in 2 s)"), box));

    auto* rank = new CRankButton(box);
    // The count repeats the length of the text list by hand: three ranks, three texts. Change both
    // together.
    rank->SetRankCount(3);
    rank->SetRankTextList({QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")});
    rank->SetCurrentRank(2);
    rank->setFixedSize(150, 24);
    form->addRow(QStringLiteral("CRankButton"), rank);

    auto* segments = new CSelfDrawnButton(box);
    segments->SetTextList({QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x"), QStringLiteral("8x")});
    // Equal to the number of texts above, so adjust it when a text is added or removed.
    segments->SetCurShowCount(4);
    segments->SetCurIndex(1);
    form->addRow(QStringLiteral("CSelfDrawnButton"), segments);

    auto* tool = new CToolButton(box);
    tool->setIcon(icon);
    tool->setText(QStringLiteral("Tool"));
    // Qt's tool buttons show only the icon by default when they have one; this style brings the
    // text in beside it.
    tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    form->addRow(QStringLiteral("CToolButton"), tool);

    auto* iconText = new CIconTextButton(box);
    iconText->setIcon(icon);
    iconText->setText(QStringLiteral("Device tree"));
    iconText->SetArrow(true);
    iconText->setFixedSize(160, 28);
    form->addRow(QStringLiteral("CIconTextButton"), iconText);

    auto* iconButton = new CIConButton(QStringLiteral("Playback"), CIConButton::PixmapFirst, box);
    form->addRow(QStringLiteral("CIConButton"), iconButton);

    auto* fancy = new CFancyButton(box);
    // The three entries share one icon, so only the names passed here tell them apart.
    fancy->AddButton(QStringLiteral("Close"), icon);
    fancy->AddButton(QStringLiteral("Maximise"), icon);
    fancy->AddButton(QStringLiteral("Minimise"), icon);
    form->addRow(QStringLiteral("CFancyButton"), fancy);

}

} // namespace

QWidget* CreateButtonsSection()
{
    return CreateDirectionColumns(&FillButtons);
}
