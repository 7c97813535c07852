/*
 * Lays out page numbers in blocks of ten and reports the page to show. SetPageInfo() stores the
 * count and must come before ShowSelectedPage(), which fills the strip with the block of the page,
 * decides whether Previous and Next show, and emits the signal. Previous and Next go through
 * ShowSelectedPage() too, while a click in the strip only reads the chosen segment's text and
 * reports it, as the block stays the same.
 */
#include "pictures/PageInfo.h"

#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace TalvoGUIToolkit {

namespace {
constexpr unsigned int kBlockSize = 10;
constexpr int kButtonHeight = 20;
constexpr int kStripHeight = 22;
constexpr int kVerticalMargin = 2;
const QSize kInitialSize(464, 34);
const char kStyleSheet[] =
    "QPushButton{border-image:url(:/Merrin/Button/Images/Public/Control/Button/ButtonNormal.png); "
    "color: rgb(0, 0, 0);}"
    "QPushButton:focus{border-image:url(:/Merrin/Button/Images/Public/Control/Button/ButtonNormalDis.png); "
    "color: rgb(0, 0, 0); }";
} // namespace

CPageInfo::CPageInfo(QWidget* parent)
    : QFrame(parent)
    , m_pPageBtn(new CSelfDrawnButton(int(kBlockSize), this, CSelfDrawnButton::HighlightCurrent))
    , m_pBtnPrior(new CPushButton(this))
    , m_pBtnNext(new CPushButton(this))
    , m_pLayout(new QHBoxLayout(this))
    , m_pSpacer(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    m_pPageBtn->setObjectName(QStringLiteral("m_pPageBtn"));
    m_pBtnPrior->setObjectName(QStringLiteral("m_pBtnPrior"));
    m_pBtnNext->setObjectName(QStringLiteral("m_pBtnNext"));
    m_pLayout->setContentsMargins(0, kVerticalMargin, 0, kVerticalMargin);
    // The expanding spacer comes first, which pushes the buttons to the right.
    m_pLayout->addItem(m_pSpacer);
    m_pLayout->addWidget(m_pBtnPrior);
    m_pLayout->addWidget(m_pPageBtn);
    m_pLayout->addWidget(m_pBtnNext);

    m_pBtnPrior->setFixedHeight(kButtonHeight);
    m_pBtnPrior->setText(tr("Previous"));
    m_pBtnNext->setFixedHeight(kButtonHeight);
    m_pBtnNext->setText(tr("Next"));
    m_pPageBtn->setFixedHeight(kStripHeight);
    QStringList texts;
    for (unsigned int i = 0; i < kBlockSize; ++i)
        texts << QString::number(i);
    m_pPageBtn->SetTextList(texts);
    const QString styleSheet = QString::fromLatin1(kStyleSheet);
    for (QWidget* widget : {static_cast<QWidget*>(m_pBtnPrior), static_cast<QWidget*>(m_pPageBtn),
                            static_cast<QWidget*>(m_pBtnNext)})
        widget->setStyleSheet(styleSheet);
    resize(kInitialSize);

    connect(m_pBtnPrior, &QPushButton::clicked, this, &CPageInfo::ClickedPrior);
    connect(m_pBtnNext, &QPushButton::clicked, this, &CPageInfo::ClickedNext);
    // Connected after the first SetTextList(), so no selection change made while building reaches
    // ClickPage().
    connect(m_pPageBtn, &CSelfDrawnButton::SignalCurChanged, this, &CPageInfo::ClickPage);
    HideAllPage();
}

CPageInfo::~CPageInfo() = default;

void CPageInfo::SetPageInfo(unsigned int count)
{
    if (count == m_nPageCount)
        return;
    m_nPageCount = count;
    m_pPageBtn->SetCurShowCount(int(qMin(count, kBlockSize)));
}

void CPageInfo::ShowSelectedPage(unsigned int page)
{
    if (page == 0) {
        HideAllPage();
        return;
    }
    if (page > m_nPageCount)
        return;
    m_pPageBtn->hide();
    // Blocks count from 0: page 23 of 45 is in block 2, which starts at page 21, shows 21 to 30
    // and selects index 2. Next shows because the last block is 4. The count is at least 1 here,
    // so count - 1 cannot wrap.
    const unsigned int block = (page - 1) / kBlockSize;
    m_pBtnNext->setVisible(block < (m_nPageCount - 1) / kBlockSize);
    m_pBtnPrior->setVisible(block > 0);
    const unsigned int first = block * kBlockSize + 1;
    // In 64 bits: the last block may end at the largest unsigned number.
    QStringList texts;
    for (quint64 number = first; number < quint64(first) + kBlockSize && number <= m_nPageCount; ++number)
        texts << QString::number(number);
    m_nSelectedIndex = page - first;

    // The page is reported once below, not by the strip's own selection change. The texts come
    // first: the strip shows no more segments than it has texts.
    m_bLayingOut = true;
    m_pPageBtn->SetTextList(texts);
    m_pPageBtn->SetCurShowCount(texts.size());
    m_pPageBtn->SetCurIndex(int(m_nSelectedIndex));
    m_bLayingOut = false;
    m_pPageBtn->show();
    m_nCurPage = page;
    // Emitted last, when the strip and m_nCurPage are set, so a slot may ask for another page.
    Q_EMIT SignalShowPage(page);
}

void CPageInfo::HideAllPage()
{
    m_pPageBtn->hide();
    m_pBtnPrior->hide();
    m_pBtnNext->hide();
}

void CPageInfo::ClickPage()
{
    if (m_bLayingOut)
        return;
    // Text that is no number gives 0 and is dropped; so is the page that is already current.
    const unsigned int page = m_pPageBtn->GetCurSelText().toUInt();
    if (page == 0 || page == m_nCurPage)
        return;
    m_nCurPage = page;
    Q_EMIT SignalShowPage(page);
}

void CPageInfo::ClickedNext()
{
    if (m_nCurPage == 0)
        return;
    // From page 23 this gives 31, the first page of the next block; 64 bits keep the sum from
    // wrapping near the largest unsigned number.
    const quint64 next = quint64((m_nCurPage - 1) / kBlockSize) * kBlockSize + kBlockSize + 1;
    if (next <= m_nPageCount)
        ShowSelectedPage(uint(next));
}

void CPageInfo::ClickedPrior()
{
    // From page 23, first is 21 and the jump goes to 11. With no current page the subtraction
    // wraps, but the check below returns before the result is used.
    const unsigned int first = (m_nCurPage - 1) / kBlockSize * kBlockSize + 1;
    if (m_nCurPage == 0 || first == 1)
        return;
    ShowSelectedPage(first - kBlockSize);
}

} // namespace TalvoGUIToolkit
