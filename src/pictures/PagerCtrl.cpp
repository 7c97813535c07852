#include "pictures/PagerCtrl.h"

#include "Core/IntValidator.h"

#include "ui_PagerCtrl.h"

namespace TalvoGUIToolkit {

namespace {
constexpr int kSlotCount = 9;
constexpr int kStripHeight = 22;
// The slots that may hold "..." and the numbers beside them.
constexpr int kLeftEllipsisSlot = 1;
constexpr int kRightEllipsisSlot = 7;
// Around a page in the middle, two pages on either side are shown.
constexpr unsigned int kPagesAround = 2;
const QString kEllipsis = QStringLiteral("...");

// In 64 bits: the last page may be the largest unsigned number.
QStringList Numbers(quint64 first, quint64 last)
{
    QStringList texts;
    for (quint64 page = first; page <= last; ++page)
        texts << QString::number(page);
    return texts;
}
} // namespace

CPagerCtrl::CPagerCtrl(QWidget* parent)
    : QFrame(parent)
    , ui(new ::Ui::CPagerCtrl)
{
    ui->setupUi(this);
    ui->m_pPageBtn->SetButtonCount(kSlotCount);
    ui->m_pPageBtn->SetTextList(Numbers(1, kSlotCount));
    ui->m_pPageBtn->setFixedHeight(kStripHeight);
    connect(ui->m_pPageBtn, &CSelfDrawnButton::SignalCurChanged, this, &CPagerCtrl::OnPageClicked);
    connect(ui->m_pBtnPrevious, &QPushButton::clicked, this, &CPagerCtrl::OnBtnPreviousClicked);
    connect(ui->m_pBtnNext, &QPushButton::clicked, this, &CPagerCtrl::OnBtnNextClicked);
    connect(ui->m_pBtnGotoPage, &QPushButton::clicked, this, &CPagerCtrl::OnBtnGotoPageClicked);
    // Qt's line edit goes on with itself after returnPressed(), and a slot of the page may delete the pager.
    connect(ui->m_pEditPage, &QLineEdit::returnPressed, this, &CPagerCtrl::OnBtnGotoPageClicked,
            Qt::QueuedConnection);
}

CPagerCtrl::~CPagerCtrl()
{
    delete ui;
}

void CPagerCtrl::SetPageCount(unsigned int count)
{
    if (count == m_nPageCount)
        return;
    m_nPageCount = count;
    ui->m_pEditPage->clear();
    delete ui->m_pEditPage->validator();
    ui->m_pEditPage->setValidator(new CIntValidator(1, int(qMin<unsigned int>(count, INT_MAX)), ui->m_pEditPage));
    ui->m_pPageBtn->SetCurShowCount(int(qMin<unsigned int>(count, kSlotCount)));
    MakeCurrent(count == 0 ? 0 : qBound(1u, m_nCurPage, count));
}

void CPagerCtrl::ShowSelectedPage(unsigned int page, bool force)
{
    if (page == 0 || page > m_nPageCount)
        return;
    const unsigned int previous = m_nCurPage;
    MakeCurrent(page);
    if (force || page == previous)
        Q_EMIT SignalForceChangePage(int(page));
}

void CPagerCtrl::ChangePager()
{
    const quint64 n = m_nPageCount;
    const quint64 c = m_nCurPage;
    QStringList texts;
    int selected = 0;
    if (n <= kSlotCount) {
        texts = Numbers(1, kSlotCount);
        selected = int(c) - 1;
    } else if (c <= kSlotCount / 2 + 1) {
        texts = Numbers(1, kRightEllipsisSlot) << kEllipsis << QString::number(n);
        selected = int(c) - 1;
    } else if (c + kPagesAround * 2 >= n) {
        texts = QStringList{QStringLiteral("1"), kEllipsis} + Numbers(n - (kSlotCount - 3), n);
        selected = int(c - (n - (kSlotCount - 1)));
    } else {
        texts = QStringList{QStringLiteral("1"), kEllipsis} + Numbers(c - kPagesAround, c + kPagesAround)
                << kEllipsis << QString::number(n);
        selected = kSlotCount / 2;
    }
    // The strip reports its own selection changes; those made here are not the user's.
    m_bLayingOut = true;
    ui->m_pPageBtn->SetTextList(texts);
    if (c >= 1 && c <= n)
        ui->m_pPageBtn->SetCurIndex(selected);
    m_bLayingOut = false;
}

void CPagerCtrl::OnBtnPreviousClicked()
{
    if (m_nCurPage > 1)
        ChangeByUser(m_nCurPage - 1);
}

void CPagerCtrl::OnBtnNextClicked()
{
    if (m_nCurPage < m_nPageCount)
        ChangeByUser(m_nCurPage + 1);
}

void CPagerCtrl::OnBtnGotoPageClicked()
{
    const QString text = ui->m_pEditPage->text().trimmed();
    bool ok = false;
    const unsigned int page = text.toUInt(&ok);
    if (!ok || page == m_nCurPage)
        return;
    ShowSelectedPage(page, true);
}

void CPagerCtrl::OnPageClicked()
{
    if (m_bLayingOut)
        return;
    const int slot = ui->m_pPageBtn->GetCurIndex();
    const QString text = ui->m_pPageBtn->GetButtonText(slot);
    unsigned int page = 0;
    if (text == kEllipsis) {
        // "..." steps to the page beside the numbers it stands between.
        if (slot == kLeftEllipsisSlot)
            page = ui->m_pPageBtn->GetButtonText(slot + 1).toUInt() - 1;
        else if (slot == kRightEllipsisSlot)
            page = ui->m_pPageBtn->GetButtonText(slot - 1).toUInt() + 1;
    } else {
        page = text.toUInt();
    }
    if (page == 0 || page > m_nPageCount) {
        ChangePager();
        return;
    }
    ChangeByUser(page);
}

// Current page, the Previous and Next buttons and the strip, all for the page.
void CPagerCtrl::MakeCurrent(unsigned int page)
{
    m_nCurPage = page;
    ui->m_pBtnPrevious->setVisible(page > 1);
    ui->m_pBtnNext->setVisible(page < m_nPageCount);
    ChangePager();
}

void CPagerCtrl::ChangeByUser(unsigned int page)
{
    const unsigned int previous = m_nCurPage;
    MakeCurrent(page);
    if (page != previous)
        Q_EMIT SignalShowPage(page);
}

} // namespace TalvoGUIToolkit
