/*
 * Shows short messages in one shared toast that fades out through its shader. ShowEffect makes or
 * reuses the toast, hides it while text, picture and position change, then shows it and starts the
 * fade. Whether old text survives depends on the toast's visibility and on the mode of the
 * previous call.
 */
#include "dialogs/FancyDialog.h"

#include "Core/Screens.h"
#include "dialogs/AutoShader.h"

#include "ui_FancyDialogUI.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

namespace {

constexpr QSize kToastSize(312, 112);
constexpr QSize kPictureSize(48, 48);

// Centres the toast over the reference window, or over the first screen's available area.
void PlaceToast(QWidget* toast, const QWidget* reference)
{
    QRect area;
    if (reference && reference != toast)
        area = QRect(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    else
        area = CScreens::AvailableGeometry(0);
    if (area.isNull())
        return;
    // For a 1000 x 800 window at the origin the centre is (499, 399), so the 312 x 112 toast goes
    // to (344, 344).
    QRect geometry(QPoint(0, 0), toast->size());
    geometry.moveCenter(area.center());
    toast->move(geometry.topLeft());
}

} // namespace

CFancyDialog::CFancyDialog(QWidget* parent)
    : CFancyContainerWidget(parent, nullptr)
    , m_pUi(new ::Ui::FancyDialogUI)
{
    setFixedSize(kToastSize);
    m_pUi->setupUi(GetUiWidget());
    m_pIconLabel = m_pUi->ptr_icon_label;
    m_pInfoLabel = m_pUi->ptr_info_label;

    // The base got no shader because this one is a child of the toast and dies with it.
    auto* shader = new CAutoShader(this);
    SetAutoShader(shader);
}

CFancyDialog::~CFancyDialog() = default;

void CFancyDialog::ShowEffect(const QString& text, QWidget* parent, const QString& pixmapPath, const DisPlayMode& mode)
{
    static QPointer<CFancyDialog> toast;
    if (!toast)
        toast = new CFancyDialog(parent);

    QWidget* reference = parent ? parent->window() : nullptr;
    // A host may have deleted the shader that GetAutoShader handed out.
    if (!toast->GetAutoShader())
        toast->SetAutoShader(new CAutoShader(toast));
    CAutoShader* shader = toast->GetAutoShader();
    shader->SetShadeWidgetPos(QPoint(0, 0), reference);

    // What a faded-out or closed toast showed is gone.
    if (!toast->isVisible())
        toast->m_pInfoLabel->clear();
    // This must follow the visibility test: a hidden toast would look faded out, and appending
    // would lose the text.
    toast->hide();
    toast->SetDisPlayMode(mode);

    const QPixmap picture(pixmapPath);
    if (picture.isNull()) {
        toast->m_pIconLabel->setPixmap(QPixmap());
        toast->m_pIconLabel->hide();
    } else {
        toast->m_pIconLabel->setPixmap(picture.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        toast->m_pIconLabel->show();
    }

    if (mode == ReplaceMode)
        toast->m_pInfoLabel->setText(text);
    else if (mode == AppendMode)
        toast->m_pInfoLabel->setText(toast->m_pInfoLabel->text() + text);

    PlaceToast(toast, reference);
    toast->show();
    // A toast shown again while fading goes on fading where it is.
    shader->StartAutoShade();
}

void CFancyDialog::SetDisPlayMode(const DisPlayMode& mode)
{
    // The mode starts as AppendMode, so a first call that appends clears nothing here.
    if (mode != m_enDisPlayMode)
        m_pInfoLabel->clear();
    m_enDisPlayMode = mode;
}

} // namespace TalvoGUIToolkit
