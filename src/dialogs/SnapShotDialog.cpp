#include "dialogs/SnapShotDialog.h"

#include "Core/FileDragFilter.h"
#include "Core/TextFunctions.h"
#include "dialogs/DialogHelpers_p.h"
#include "dialogs/SnapshotDialogUi_p.h"
#include "dialogs/WarningDlg.h"
#include "controls/PathDialog.h"

#include <QtCore/QPointer>
#include <QtCore/QSaveFile>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
const QString kDefaultFormat = QStringLiteral("jpg");

bool IsMouseInput(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
}

} // namespace

CSnapShotDialog::CSnapShotDialog(QWidget* parent)
    : CBaseDialog(parent)
    , m_pUi(new Ui::SnapshotDialogUi)
    , m_strPictureFormat(kDefaultFormat)
{
    setFixedSize(kWidth, kHeight);
    SetTitle(tr("Snapshot"));
    SetCloseBtnVisible(true);
    m_pUi->setupUi(GetSetUpUiWidget());

    CPathComboBox* pathBox = m_pUi->m_pPathComboBox;
    pathBox->SetFileMode(QFileDialog::ExistingFile);
    pathBox->setToolTip(pathBox->currentText());
    pathBox->SetTitle(tr("Select File"));
    pathBox->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    // Queued, so a selection made in a host call is shown once the event loop runs; the text is read
    // when the selection changes, so each of several files dropped at once is loaded in turn.
    connect(pathBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        const QString path = m_pUi->m_pPathComboBox->itemText(index);
        QMetaObject::invokeMethod(this, [this, path] { OnComboBoxChanged(path); }, Qt::QueuedConnection);
    });

    m_pUi->m_pImageLabel->installEventFilter(this);
    connect(m_pUi->pSaveAsBtn, &QAbstractButton::clicked, this, &CSnapShotDialog::OnSaveAsBtnClicked);
    // By name: the label's slot is private, so no function pointer reaches it.
    connect(this, SIGNAL(SignalPreviewChanged(QString)), m_pUi->m_pImageLabel, SLOT(OnPreviewChanged()));

    // Installed last, so it sees the preview's drags before the dialog's own filter.
    auto* dragFilter = new CFileDragFilter(this);
    m_pUi->m_pImageLabel->installEventFilter(dragFilter);
    connect(dragFilter, &CFileDragFilter::SignalDragFileList, this, &CSnapShotDialog::OnDragFile);
}

CSnapShotDialog::~CSnapShotDialog()
{
    delete m_pUi;
}

void CSnapShotDialog::SetSnapFile(const QString& path)
{
    m_pUi->m_pImageLabel->clear();
    m_pUi->m_pPathComboBox->clear();
    m_pUi->m_pPathComboBox->addItem(path);
}

void CSnapShotDialog::SetOpenEditMode(bool on)
{
    m_bEditMode = on;
}

bool CSnapShotDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bEditMode && watched == m_pUi->m_pImageLabel && IsMouseInput(event->type()))
        return true;
    return CBaseDialog::eventFilter(watched, event);
}

void CSnapShotDialog::OnComboBoxChanged(const QString& path)
{
    CPaintableLabel* preview = m_pUi->m_pImageLabel;
    if (path.isEmpty()) {
        preview->clear();
        return;
    }
    const QImage image(path);
    if (image.isNull()) {
        preview->clear();
        return;
    }
    SetPictureFormat(path);
    LayOutDownTo(m_pUi->pSnapShotWidgetContainer);
    const QSize size = m_pUi->pSnapShotWidgetContainer->size();
    preview->hide();
    preview->setFixedSize(size);
    preview->show();
    const QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    preview->setPixmap(QPixmap::fromImage(scaled));
    Q_EMIT SignalPreviewChanged(path);
}

void CSnapShotDialog::OnDragFile(const QStringList& files)
{
    for (const QString& file : files) {
        m_pUi->m_pPathComboBox->clear();
        m_pUi->m_pPathComboBox->addItem(file);
    }
}

void CSnapShotDialog::OnSaveAsBtnClicked()
{
    CPaintableLabel* preview = m_pUi->m_pImageLabel;
    const QPixmap shown = preview->pixmap(Qt::ReturnByValue);
    // Nothing to save: no dialog, and no empty file that is no picture.
    if (shown.isNull() || shown.rect().isEmpty())
        return;
    const QString filter = tr("Image Files") + QStringLiteral(" (*.%1)").arg(m_strPictureFormat);
    QPointer<CSnapShotDialog> self(this);
    const QStringList names =
        CPathDialog::Exec(this, QFileDialog::AnyFile, tr("Save as"), QStringLiteral("."), filter);
    // The host may have deleted the dialog while the file dialog was open.
    if (!self || names.isEmpty())
        return;
    const QString& name = names.constFirst();

    // The strokes are part of the label's painting, so the label is grabbed rather than the pixmap.
    const QPixmap picture = preview->grab(QRect(QPoint(0, 0), shown.size()));
    const QByteArray format = ConvertFromUnicode(m_strPictureFormat);
    QSaveFile file(name);
    const bool saved = file.open(QIODevice::WriteOnly) && picture.save(&file, format.constData()) && file.commit();
    if (!saved)
        CWarningDlg::ShowErrorInfo(tr("Failed to save the picture as %1.").arg(name), this, QString(), QString());
}

void CSnapShotDialog::SetPictureFormat(const QString& path)
{
    const QString suffix = path.split(QLatin1Char('.')).constLast().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png") || suffix == QLatin1String("jpeg"))
        m_strPictureFormat = suffix;
    else
        m_strPictureFormat = kDefaultFormat;
}

} // namespace TalvoGUIToolkit
