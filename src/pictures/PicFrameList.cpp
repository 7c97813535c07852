/*
 * Shows each picture of a page in a frame with a title and rows of text. Titles and rows are kept
 * here per serial, apart from the frames, so they can be set before the picture is on a page:
 * LayOutPage() gives them to each new frame, and the setters also update a frame already shown.
 * Check box changes come back through OnPicFrameSelected(), which adds the serial.
 */
#include "pictures/PicFrameList.h"

#include "pictures/PictureFrame.h"
#include "pictures/PictureSizes_p.h"

#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace {
constexpr int kFrameSpacing = 5;
} // namespace

CPicFrameList::CPicFrameList(unsigned int width, unsigned int height, QWidget* parent)
    : CPicLabelList(width, height, parent)
    , m_nFrameWidth(width)
    , m_nFrameHeight(height)
{
}

CPicFrameList::~CPicFrameList() = default;

bool CPicFrameList::ShowPage(unsigned int page)
{
    return CPicLabelList::ShowPage(page);
}

void CPicFrameList::SetPicTitle(unsigned int lsh, const QString& title)
{
    m_mapTitles.insert(lsh, title);
    if (CPicBaseLabel* frame = GetPicLabel(lsh))
        frame->SetPicTitle(title);
}

void CPicFrameList::AddRowTexts(unsigned int lsh, const QStringList& names, const QStringList& values)
{
    m_mapRowNames.insert(lsh, names);
    m_mapRowValues.insert(lsh, values);
    if (CPicBaseLabel* frame = GetPicLabel(lsh))
        frame->AddRowTexts(names, values);
}

void CPicFrameList::OnShowPage(uint page)
{
    ShowPage(page);
}

void CPicFrameList::OnPicFrameSelected(bool selected)
{
    // Works only when a frame's signal calls it: on a plain call sender() is null and nothing is
    // emitted.
    if (auto* frame = qobject_cast<CPictureFrame*>(sender()))
        Q_EMIT SignalPicFrameSelected(frame->GetLsh(), selected);
}

void CPicFrameList::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void CPicFrameList::LayOutPage(const tagPicGroupInfo& page)
{
    // Qt installs a layout only on a widget that has none, so the previous grid must be gone by
    // now.
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(kFrameSpacing);
    const int columns = qMax(1, page.nColumns);
    for (int i = 0; i < page.nCount && i < page.listLsh.size(); ++i) {
        auto* frame = new CPictureFrame(this);
        m_listLabels.append(frame);
        connect(frame, &CPictureFrame::SignalFrameSelected, this, &CPicFrameList::OnPicFrameSelected);
        const unsigned int lsh = page.listLsh.at(i);
        const int index = IsContain(lsh);
        // A serial without picture information still gets its frame, with an empty path.
        frame->PutPicture(lsh, index < 0 ? QString() : m_listPicInfo.at(index).strPath);
        frame->SetPicTitle(m_mapTitles.value(lsh));
        frame->AddRowTexts(m_mapRowNames.value(lsh), m_mapRowValues.value(lsh));
        frame->setFixedSize(BoundedExtent(m_nFrameWidth), BoundedExtent(m_nFrameHeight));
        PlaceCell(frame, i, page.nCount, columns);
    }
    // Takes up the spare height below the frames; 7 frames in 3 columns put it in row 7 / 3 + 1 =
    // 3.
    m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                           page.nCount / columns + 1, 0);
}

} // namespace TalvoGUIToolkit
