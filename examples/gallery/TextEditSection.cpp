/*
 * Builds a section with multi-line edits and self-sizing labels on top, and the path pickers and
 * the editable label below. The upper part is built once by CreateTextColumn. The lower part is
 * passed as a function to CreateDirectionColumns, so FillPickers must rely on its two arguments
 * alone. Sample texts are chosen to make the limits visible, such as a message too long for its
 * label.
 */
#include "GalleryPages.h"

#include "controls/EditableLabel.h"
#include "controls/LabelTextAdaptive.h"
#include "controls/LabelTextAdaptiveWithMaxWidth.h"
#include "controls/PathComboBox.h"
#include "controls/PathFrame.h"
#include "controls/TextBrowser.h"
#include "controls/TextEdit.h"
#include "controls/ValidateTextEdit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kEditHeight = 60;

// Long enough to need more than the three lines that the adaptive label is limited to.
const QString kLongMessage = QStringLiteral(
    "The recording schedule of channel 12 overlaps the maintenance window of the storage server. "
    "Recordings made between 02:00 and 03:00 may be incomplete; move the window or shorten the schedule. "
    "This label shows at most three lines and elides the rest.");

// Both path widgets use the file modes of QFileDialog: the frame picks a directory, the combo box
// several existing files filtered to pictures.
void FillPickers(QFormLayout* form, QWidget* box)
{

    auto* folder = new CPathFrame(box);
    folder->SetFileMode(QFileDialog::Directory);
    folder->SetDirectory(QStringLiteral("/var/lib/recordings/"));
    form->addRow(QStringLiteral("CPathFrame"), folder);

    auto* pictures = new CPathComboBox(box);
    pictures->SetFileMode(QFileDialog::ExistingFiles);
    pictures->SetFilter(QStringLiteral("Pictures (*.jpg *.png)"));
    pictures->addItem(QStringLiteral("/var/lib/snapshots/gate.jpg"));
    form->addRow(QStringLiteral("CPathComboBox"), pictures);

    auto* name = new CEditableLabel(box);
    name->SetDefaultDisplayContent(QStringLiteral("No description"));
    // A non-empty text is set on top of the default, so the row starts with a real name and not
    // with "No description".
    name->SetDisplayContents(QStringLiteral("North gate"), true);
    form->addRow(QStringLiteral("CEditableLabel"), name);

}

QGroupBox* CreateTextColumn(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Text edits and self-sizing labels"), parent);
    auto* form = new QFormLayout(box);

    auto* limited = new CTextEdit(box);
    // The limit counts bytes, as the row label says. The sample text has 16 ASCII characters, or
    // 16 bytes in UTF-8, so it fits and leaves room for four more.
    limited->SetMaxTextLength(20);
    limited->setPlainText(QStringLiteral("At most 20 bytes"));
    limited->setFixedHeight(kEditHeight);
    form->addRow(QStringLiteral("CTextEdit, 20 bytes"), limited);

    auto* validating = new CValidateTextEdit(box);
    validating->SetMaxTextLength(32);
    validating->setPlaceholderText(QStringLiteral("Try ending with / or :"));
    validating->setFixedHeight(kEditHeight);
    form->addRow(QStringLiteral("CValidateTextEdit"), validating);

    auto* browser = new CTextBrowser(box);
    browser->setHtml(QStringLiteral("<b>Alarm</b> on channel 3 at 08:15.<br>Motion in zone <i>Loading bay</i>."));
    browser->setFixedHeight(kEditHeight);
    form->addRow(QStringLiteral("CTextBrowser"), browser);

    auto* adaptive = new CLabelTextAdaptive(box);
    // The limit is in place before the text arrives, so the label never has to lay out the long
    // message unlimited.
    adaptive->SetMaxLineCount(3);
    adaptive->setStyleSheet(QStringLiteral("background:#2a2f37;"));
    adaptive->SetText(kLongMessage);
    form->addRow(QStringLiteral("CLabelTextAdaptive"), adaptive);

    auto* sized = new CLabelTextAdaptiveWithMaxWidth(box);
    sized->SetMaxWidth(240);
    sized->setStyleSheet(QStringLiteral("background:#2a2f37;"));
    sized->SetText(QStringLiteral("As wide as its text, up to 240 pixels; then it wraps."));
    // The trailing stretch takes up the rest of the row. Placed directly in the form, the label
    // could be stretched to the field's width, which would hide how it sizes itself.
    auto* sizedRow = new QHBoxLayout;
    sizedRow->addWidget(sized);
    sizedRow->addStretch();
    form->addRow(QStringLiteral("CLabelTextAdaptiveWithMaxWidth"), sizedRow);
    return box;
}

} // namespace

QWidget* CreateTextEditSection()
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(CreateTextColumn(section));
    // Adding the result to this layout also gives it the section as its parent.
    layout->addWidget(CreateDirectionColumns(&FillPickers));
    layout->addStretch();
    return section;
}
