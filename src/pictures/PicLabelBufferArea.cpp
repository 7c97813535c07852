#include "pictures/PicLabelBufferArea.h"

#include "pictures/PicLabelBufferList.h"
#include "pictures/PictureSizes_p.h"

#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

namespace {
constexpr int kRowGap = 5;
constexpr int kScrollBarRoom = 20;
} // namespace

CPicLabelBufferArea::CPicLabelBufferArea(QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("CPicLabelBufferArea"));
}

CPicLabelBufferArea::CPicLabelBufferArea(unsigned int width, unsigned int height, unsigned int picWidth,
                                         unsigned int picHeight, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("CPicLabelBufferArea"));
    InitBufferArea(width, height, picWidth, picHeight);
}

CPicLabelBufferArea::~CPicLabelBufferArea()
{
    // A list taken back with takeWidget() belongs to the host.
    if (m_pPicLabelList && widget() == m_pPicLabelList)
        delete m_pPicLabelList.data();
}

void CPicLabelBufferArea::InitBufferArea(unsigned int width, unsigned int height, unsigned int picWidth,
                                         unsigned int picHeight)
{
    m_nPicWidth = picWidth;
    m_nPicHeight = picHeight;
    m_nRowStep = BoundedExtent(qint64(picHeight) + kRowGap);
    verticalScrollBar()->setSingleStep(m_nRowStep);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(BoundedExtent(width), BoundedExtent(qint64(height) + kRowGap));
    viewport()->setFixedSize(BoundedExtent(qint64(width) - kScrollBarRoom), BoundedExtent(height));
    disconnect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CPicLabelBufferArea::OnSrcollValueChanged);
    // Queued: Qt's scroll bar goes on with itself after a wheel or a drag changed its value, and a slot of
    // the row may delete the area.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CPicLabelBufferArea::OnSrcollValueChanged,
            Qt::QueuedConnection);
}

void CPicLabelBufferArea::SetPicLabelList(CPicLabelBufferList* list)
{
    if (!list)
        return;
    m_pPicLabelList = list;
    // A list deleted while it loaded never reported the end of its load.
    m_bLoading = false;
    connect(this, &CPicLabelBufferArea::SignalViewRowChanged, list, &CPicLabelBufferList::OnCurrentRowChanged);
    connect(list, &CPicLabelBufferList::SignalLoadStart, this, &CPicLabelBufferArea::OnLoadStart);
    connect(list, &CPicLabelBufferList::SignalLoadFinished, this, &CPicLabelBufferArea::OnLoadFinished);
    setWidget(list);
    update();
}

CPicLabelBufferList* CPicLabelBufferArea::GetPicLabelList() const
{
    return m_pPicLabelList;
}

void CPicLabelBufferArea::OnSrcollValueChanged(int value)
{
    if (m_bLoading) {
        m_bRowHeldBack = true;
        return;
    }
    if (m_nRowStep > 0)
        Q_EMIT SignalViewRowChanged(uint(value / m_nRowStep + 1));
}

void CPicLabelBufferArea::OnLoadFinished()
{
    m_bLoading = false;
    // The row reached while the list loaded, once; a load without scrolling reports nothing.
    if (!m_bRowHeldBack)
        return;
    m_bRowHeldBack = false;
    OnSrcollValueChanged(verticalScrollBar()->value());
}

void CPicLabelBufferArea::OnLoadStart()
{
    m_bLoading = true;
}

} // namespace TalvoGUIToolkit
