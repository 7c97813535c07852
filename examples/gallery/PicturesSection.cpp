#include "GalleryPages.h"

#include "pictures/PagerCtrl.h"
#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kPictureCount = 40;
const QSize kPictureSize(100, 80);
const QSize kFileSize(160, 120);
constexpr int kAnimationStepMs = 120;

// Placeholder captures: a coloured picture with its number, written to a folder that lives as long
// as the owner.
QStringList WritePictures(QObject* owner)
{
    auto* dir = new QTemporaryDir;
    QObject::connect(owner, &QObject::destroyed, [dir] { delete dir; });
    QStringList paths;
    for (int i = 0; i < kPictureCount; ++i) {
        QImage image(kFileSize, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 29) % 360, 150, 200));
        QPainter painter(&image);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(36);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i + 1));
        painter.end();
        const QString path = dir->filePath(QStringLiteral("capture%1.png").arg(i + 1));
        image.save(path);
        paths << path;
    }
    return paths;
}

} // namespace

QWidget* CreatePicturesSection()
{
    auto* box = new QGroupBox(QStringLiteral("Paged picture list"));
    auto* layout = new QVBoxLayout(box);
    auto* list = new CPicLabelList(uint(kPictureSize.width()), uint(kPictureSize.height()), box);
    list->setMinimumSize(560, 280);
    auto* pager = new CPagerCtrl(box);
    auto* status = new QLabel(QStringLiteral("Click, Ctrl-click or drag a band to select"), box);
    layout->addWidget(list);
    layout->addWidget(pager);
    layout->addWidget(status);

    // The paging round trip: the list's page information sets the pager, the pager's choice shows a page.
    QObject::connect(list, &CPicLabelList::SignalSetPageInfo, pager, [pager](uint count, uint page) {
        pager->SetPageCount(count);
        pager->ShowSelectedPage(page, true);
    });
    QObject::connect(pager, &CPagerCtrl::SignalShowPage, list, &CPicLabelList::OnShowPage);
    QObject::connect(pager, &CPagerCtrl::SignalForceChangePage, list, &CPicLabelList::OnShowPage);
    QObject::connect(list, &CPicLabelList::SignalPicSelectChanged, status, [list, status] {
        status->setText(QStringLiteral("%1 selected").arg(list->GetSelectedPicCount()));
    });
    QObject::connect(list, &CPicLabelList::SignalLabelDbClicked, status,
                     [status](uint lsh) { status->setText(QStringLiteral("Picture %1 opened").arg(lsh)); });

    const QList<unsigned int> lshs = list->AddPics(WritePictures(box));
    for (int i = 0; i < lshs.size(); ++i)
        list->SetPicText(lshs.at(i), QStringLiteral("Camera %1").arg(i + 1));
    list->RefreshCurrentPage();

    // The first picture shows the loading animation; its cell exists only while its page is shown.
    const unsigned int loading = lshs.first();
    auto* timer = new QTimer(box);
    QObject::connect(timer, &QTimer::timeout, list, [list, loading, state = 0]() mutable {
        if (CPicBaseLabel* cell = list->GetPicLabel(loading))
            cell->SetAnimationState(state % 8 + 1);
        ++state;
    });
    timer->start(kAnimationStepMs);
    return box;
}
