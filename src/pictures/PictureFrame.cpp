/*
 * Implements a picture cell whose child widgets come from a designer form: a thumbnail, a check
 * box, a title and text rows. Picture and animation calls are passed to the thumbnail, while extra
 * row labels are created on demand and replaced as a set. The selected state lives in m_bSelected,
 * and both ways of changing it here report through SignalFrameSelected.
 */
#include "pictures/PictureFrame.h"

#include "ui_PictureFrame.h"

namespace TalvoGUIToolkit {

namespace {
const QSize kThumbnailSize(110, 95);
constexpr int kRowLabelMinimumWidth = 80;
} // namespace

CPictureFrame::CPictureFrame(QWidget* parent)
    : CPicBaseLabel(parent)
    , ui(new Ui::PictureFrame)
{
    ui->setupUi(this);
    ui->m_pLabelFirstRow->hide();
    connect(ui->m_pCheckBox, &QCheckBox::stateChanged, this, &CPictureFrame::OnCheckBoxStateChanged);
}

CPictureFrame::~CPictureFrame()
{
    // Frees only the structure of pointers; the widgets themselves are children of the frame and
    // go with it.
    delete ui;
}

void CPictureFrame::PutPicture(unsigned int lsh, QString path)
{
    ui->m_pPicLabel->setFixedSize(kThumbnailSize);
    ui->m_pPicLabel->PutPicture(lsh, path);
    // The base class gets the serial and path too, so the frame itself can be identified by them.
    CPicBaseLabel::PutPicture(lsh, path);
}

void CPictureFrame::SetAnimationState(int state)
{
    ui->m_pPicLabel->SetAnimationState(state);
}

void CPictureFrame::SetPicTitle(const QString& title)
{
    ui->m_pTitleLabel->setText(title);
}

void CPictureFrame::AddRowTexts(const QStringList& names, const QStringList& values)
{
    // Deleting a label also takes it out of the grid, so the new rows find their places empty.
    qDeleteAll(m_listRowLabels);
    m_listRowLabels.clear();
    ui->m_pLabelFirstRow->clear();
    ui->m_pLabelFirstRow->setToolTip(QString());
    ui->m_pLabelFirstRow->setVisible(!names.isEmpty());
    // Each label shown into a shown frame would lay out every row again: the rows are laid out once.
    QLayout* frameLayout = layout();
    // A layout someone else has disabled is left alone, because it would otherwise be enabled
    // again at the end.
    const bool showLabelsNow = isVisible() && frameLayout && frameLayout->isEnabled();
    if (showLabelsNow)
        frameLayout->setEnabled(false);
    for (int i = 0; i < names.size(); ++i) {
        // With names Size and Date and the single value 10, the rows read "Size 10" and "Date "
        // with nothing after the space.
        const QString text = names.at(i) + QLatin1Char(' ') + values.value(i);
        if (i == 0) {
            ui->m_pLabelFirstRow->setText(text);
            ui->m_pLabelFirstRow->setToolTip(text);
            continue;
        }
        auto* label = new QLabel(text, this);
        // The text's width is ignored, so a long value cannot widen the frame.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(kRowLabelMinimumWidth);
        ui->m_pGridLayout->addWidget(label, i + 1, 1);
        // Layouts skip hidden widgets, so the label must be visible before the final activation.
        if (showLabelsNow)
            label->show();
        m_listRowLabels.append(label);
    }
    ui->m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    if (showLabelsNow) {
        // Enabled first, since activating a disabled layout does nothing.
        frameLayout->setEnabled(true);
        frameLayout->activate();
    }
}

void CPictureFrame::OnCheckBoxStateChanged(int state)
{
    // A partially checked box counts as not selected.
    m_bSelected = state == Qt::Checked;
    Q_EMIT SignalFrameSelected(m_bSelected);
}

void CPictureFrame::OnPicLabelClicked()
{
    // Repeated clicks on a selected frame emit nothing.
    if (m_bSelected)
        return;
    m_bSelected = true;
    ui->m_pPicLabel->update();
    Q_EMIT SignalFrameSelected(true);
}

} // namespace TalvoGUIToolkit
