/*
 * Builds four group boxes that feed generated pictures to different picture widgets: a paged list,
 * a list that loads while scrolling, a paged list of frames and a set of foldable groups. Each box
 * writes its own files into a temporary folder tied to its lifetime. The two paged lists are wired
 * to their pager before pictures are added, so that page information sent while filling reaches
 * it. After that, pictures are addressed by the numbers that AddPics returns, and a refresh
 * follows once their texts are set.
 */
#include "GalleryPages.h"

#include "pictures/PagerCtrl.h"
#include "pictures/PicFrameList.h"
#include "pictures/PicLabel.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"
#include "pictures/PicLabelList.h"
#include "pictures/PictureGroup.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// The three picture groups take slices of these and need at least 28.
constexpr int kPictureCount = 40;
const QSize kPictureSize(100, 80);
const QSize kFileSize(160, 120);
constexpr int kAnimationStepMs = 120;
constexpr int kBufferedCount = 1000;
// Three columns and two rows of frames a page; a frame is wide enough for its row texts.
const QSize kFrameSize(260, 104);
// Three frames take 780 of the 820 pixels across and two rows 208 of the 240 down, which leaves 40
// and 32 for margins and spacing.
const QSize kFrameListSize(820, 240);

// Placeholder captures: a coloured picture with its number, written to a folder that lives as long
// as the owner.
QStringList WritePictures(QObject* owner)
{
    // QTemporaryDir is not a QObject and cannot be the owner's child, so the lambda deletes it,
    // and the folder with it, when the owner is destroyed.
    auto* dir = new QTemporaryDir;
    QObject::connect(owner, &QObject::destroyed, [dir] { delete dir; });
    QStringList paths;
    for (int i = 0; i < kPictureCount; ++i) {
        QImage image(kFileSize, QImage::Format_RGB32);
        // Steps of 29 degrees wrap round the colour circle: picture 13 gets 377 % 360 = 17. As 29
        // and 360 share no factor, no hue comes twice among the forty.
        image.fill(QColor::fromHsv((i * 29) % 360, 150, 200));
        QPainter painter(&image);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(36);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i + 1));
        // The painter has to let go of the image before it is saved.
        painter.end();
        const QString path = dir->filePath(QStringLiteral("capture%1.png").arg(i + 1));
        image.save(path);
        paths << path;
    }
    return paths;
}

// The paging round trip: the list's page information sets the pager, the pager's choice shows a page.
template <class List>
void WirePager(List* list, CPagerCtrl* pager)
{
    QObject::connect(list, &CPicLabelList::SignalSetPageInfo, pager, [pager](uint count, uint page) {
        // The count goes first, so that the page selected next lies within the pager's new range.
        pager->SetPageCount(count);
        pager->ShowSelectedPage(page, true);
    });
    QObject::connect(pager, &CPagerCtrl::SignalShowPage, list, &List::OnShowPage);
    // Both ways of choosing a page in the pager end in the same slot.
    QObject::connect(pager, &CPagerCtrl::SignalForceChangePage, list, &List::OnShowPage);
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

    WirePager(list, pager);
    // The handler asks the list for the total, so the label needs no count of its own.
    QObject::connect(list, &CPicLabelList::SignalPicSelectChanged, status, [list, status] {
        status->setText(QStringLiteral("%1 selected").arg(list->GetSelectedPicCount()));
    });
    QObject::connect(list, &CPicLabelList::SignalLabelDbClicked, status,
                     [status](uint lsh) { status->setText(QStringLiteral("Picture %1 opened").arg(lsh)); });

    const QList<unsigned int> lshs = list->AddPics(WritePictures(box));
    // Relies on the numbers coming back in the order of the paths, so that "Camera 1" labels
    // capture1.png.
    for (int i = 0; i < lshs.size(); ++i)
        list->SetPicText(lshs.at(i), QStringLiteral("Camera %1").arg(i + 1));
    list->RefreshCurrentPage();

    // The first picture shows the loading animation; its cell exists only while its page is shown.
    const unsigned int loading = lshs.first();
    auto* timer = new QTimer(box);
    QObject::connect(timer, &QTimer::timeout, list, [list, loading, state = 0]() mutable {
        // Looked up again on every tick, because a kept pointer would dangle after a page change.
        if (CPicBaseLabel* cell = list->GetPicLabel(loading))
            cell->SetAnimationState(state % 8 + 1);
        ++state;
    });
    timer->start(kAnimationStepMs);
    return box;
}

QWidget* CreateBufferedPicturesSection()
{
    auto* box = new QGroupBox(QStringLiteral("Buffered picture list: 1,000 pictures loaded as they scroll into view"));
    auto* layout = new QVBoxLayout(box);
    auto* area = new CPicLabelBufferArea(540, 260, uint(kPictureSize.width()), uint(kPictureSize.height()), box);
    auto* list = new CPicLabelBufferList(520, 260, uint(kPictureSize.width()), uint(kPictureSize.height()));
    // The list is made without a parent and handed to the area before any picture is added.
    area->SetPicLabelList(list);
    layout->addWidget(area);
    const QStringList pictures = WritePictures(box);
    QStringList paths;
    // Repeats the same forty files, 25 times for 1,000 entries. The cut below matters when the
    // count is no multiple of forty: 1,010 would first grow to 1,040.
    while (paths.size() < kBufferedCount)
        paths << pictures;
    list->AddAndShowPics(paths.mid(0, kBufferedCount));
    return box;
}

QWidget* CreatePictureFramesSection()
{
    auto* box = new QGroupBox(QStringLiteral("Picture frames: check a frame to select it"));
    auto* layout = new QVBoxLayout(box);
    // A fixed size: the page's grid, with the layout's default margins, stays inside it, so paging
    // again on a resize does not change the size it pages for.
    auto* list = new CPicFrameList(uint(kFrameSize.width()), uint(kFrameSize.height()), box);
    list->setFixedSize(kFrameListSize);
    auto* pager = new CPagerCtrl(box);
    auto* status = new QLabel(QStringLiteral("No frame checked"), box);
    layout->addWidget(list);
    layout->addWidget(pager);
    layout->addWidget(status);
    WirePager(list, pager);
    QObject::connect(list, &CPicFrameList::SignalPicFrameSelected, status, [list, status](uint lsh, bool selected) {
        status->setText(QStringLiteral("Picture %1 %2, %3 checked")
                            .arg(lsh)
                            .arg(selected ? QStringLiteral("checked") : QStringLiteral("unchecked"))
                            .arg(list->GetSelectedPicCount()));
    });
    // Eight pictures at six frames a page make two pages, so the pager has something to turn.
    const QList<unsigned int> lshs = list->AddPics(WritePictures(box).mid(0, 8));
    for (int i = 0; i < lshs.size(); ++i) {
        list->SetPicTitle(lshs.at(i), QStringLiteral("Capture %1").arg(i + 1));
        // Names and values pair up by position. The fifth picture, i = 4, reads "Gate 2" and
        // "08:14".
        list->AddRowTexts(lshs.at(i), {QStringLiteral("Camera"), QStringLiteral("Time")},
                          {QStringLiteral("Gate %1").arg(i % 3 + 1), QStringLiteral("08:%1").arg(10 + i)});
    }
    list->RefreshCurrentPage();
    return box;
}

QWidget* CreatePictureGroupsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Picture groups: fold a group with its title button"));
    auto* layout = new QVBoxLayout(box);
    auto* group = new CPictureGroup(box);
    group->setMinimumSize(560, 420);
    group->Init(30, uint(kPictureSize.width()), uint(kPictureSize.height()), 8);
    QList<tagTitleBtnInfo> buttons{{1, QStringLiteral("All"), QStringLiteral("Select the group"), QIcon(), true}};
    // The list is passed by address and lives only until this function returns.
    group->AddButtoninTitle(&buttons);
    auto* status = new QLabel(QStringLiteral("Double-click a title or use its button to select a group"), box);
    layout->addWidget(group);
    layout->addWidget(status);
    // The button's number is ignored because there is just one button; a second one would need a
    // check here.
    QObject::connect(group, &CPictureGroup::SignalTitleBtnClicked, status, [group, status](int, uint groupId) {
        CPicLabelList* list = nullptr;
        // The list comes back through the pointer argument and is used only when the lookup
        // succeeds.
        if (group->GetPicListbyLsh(groupId, &list))
            list->SelectAllPics();
        status->setText(QStringLiteral("Group %1 selected").arg(groupId));
    });
    const QStringList pictures = WritePictures(box);
    // The slices follow on without overlap: captures 1 to 7, 8 to 19 and 20 to 28. With fewer
    // pictures mid() would return shorter lists without complaint.
    group->AddPicGroup(QStringLiteral("Entrance"), pictures.mid(0, 7));
    group->AddPicGroup(QStringLiteral("Parking"), pictures.mid(7, 12));
    group->AddPicGroup(QStringLiteral("Loading bay"), pictures.mid(19, 9));
    return box;
}
