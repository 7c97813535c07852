/*
 * Shows a small frameless waiting box that is closed by polling. The stop slots only store a value
 * in m_nStopRequest, and a timer started in the constructor reads it every 500 ms and calls
 * accept() or reject(). After closing, the value returns to running while the timer keeps ticking,
 * so the same object can be shown and stopped again.
 */
#include "dialogs/ChaseDialog.h"

#include "Button/PushButton.h"
#include "Label/Label.h"
#include "dialogs/MovieLabel.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QMovie>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kPollInterval = 500;
constexpr int kCloseButtonSize = 24;
constexpr int kCloseButtonInset = 5;
constexpr int kMovieSize = 54;
// These are the values m_nStopRequest holds; its initial 2 in the header is kRunning, so the two
// must change together.
constexpr int kStopReject = 0;
constexpr int kStopAccept = 1;
constexpr int kRunning = 2;

} // namespace

CChaseDialog::CChaseDialog(QWidget* parent, const QString& gifPath, const QString& notice, bool showCancel)
    : CBaseDialogWithBottom(parent)
    , m_pMovieLabel(new CMovieLabel)
{
    // Qt::Window keeps the box a top-level window even when it has a parent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(150, 120);
    setWindowOpacity(0.5);

    QWidget* content = GetSetUpUiWidget();
    content->setStyleSheet(QStringLiteral("background-color: #000000; border-radius: 2px;"));
    HideTitle();
    auto* grid = new QGridLayout(content);

    // Placed by hand over the content rather than in the grid, so it takes no space from the
    // animation.
    m_pCloseBtn = new CPushButton(this);
    m_pCloseBtn->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    m_pCloseBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pCloseBtn->setIcon(QIcon(QStringLiteral(":/Brisel/Public/Icon/Images/Public/Icon/ic_delete_nor.svg")));
    m_pCloseBtn->setIconSize(QSize(kCloseButtonSize, kCloseButtonSize));
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CChaseDialog::SignalCancel);
    m_pCloseBtn->show();

    HideBottom();
    if (!showCancel)
        m_pCloseBtn->hide();

    auto* movie = new QMovie(this);
    movie->setScaledSize(QSize(kMovieSize, kMovieSize));
    m_pMovieLabel->setMovie(movie);
    // No GIF, no animation: a movie without a file would only complain that it has none.
    if (!gifPath.isEmpty()) {
        movie->setFileName(gifPath);
        movie->start();
    }
    m_pMovieLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_pMovieLabel, 0, 0);

    if (!notice.isEmpty()) {
        // Must precede the placing of the close button, which uses width(): its x is 250 - 24 - 5
        // = 221 here and 150 - 24 - 5 = 121 without a notice.
        setFixedSize(250, 180);
        m_pNoticeLabel = new CLabel(notice, this);
        m_pNoticeLabel->setAlignment(Qt::AlignCenter);
        m_pNoticeLabel->setWordWrap(true);
        grid->addWidget(m_pNoticeLabel, 1, 0);
        grid->setVerticalSpacing(10);
        m_pNoticeLabel->show();
        m_pNoticeLabel->setStyleSheet(QStringLiteral("color: #ffffff;font-size: 12px; font-family: Segoe UI;"));
    }

    // Top right in both reading directions.
    m_pCloseBtn->move(width() - m_pCloseBtn->width() - kCloseButtonInset, kCloseButtonInset);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CChaseDialog::OnTimeOut);
    m_pTimer->start(kPollInterval);
}

CChaseDialog::~CChaseDialog()
{
    m_pTimer->stop();
}

void CChaseDialog::SetAlwaysAdjustPosition(bool on)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // Qt keeps one entry per filter object, so switching this on twice does not re-centre twice.
    if (on)
        parent->installEventFilter(this);
    else
        parent->removeEventFilter(this);
}

void CChaseDialog::SetNotice(const QString& text)
{
    if (m_pNoticeLabel)
        m_pNoticeLabel->setText(text);
}

void CChaseDialog::OnStopChaseByAccept()
{
    // Only the last request before a check counts: a reject asked for after this, within the same
    // interval, wins.
    m_nStopRequest = kStopAccept;
}

void CChaseDialog::OnStopChaseByReject()
{
    m_nStopRequest = kStopReject;
}

void CChaseDialog::OnImmediatelyStopChase()
{
    m_nStopRequest = kStopAccept;
    // A slot on accepted() or finished() may delete the dialog.
    QPointer<CChaseDialog> self(this);
    accept();
    // Also discards a request that was still waiting, so the next check does not close the dialog
    // again.
    if (self)
        m_nStopRequest = kRunning;
}

void CChaseDialog::OnSetProgressValue(int value)
{
    // The cast turns negative values into huge ones (-1 becomes 4294967295), so one comparison
    // rejects both ends of the range.
    if (static_cast<unsigned int>(value) > 100u)
        return;
    // A caption over the animation: a label text would stop the movie showing.
    m_pMovieLabel->SetMovieText(QString::number(value) + QLatin1Char('%'));
    m_pMovieLabel->update();
}

bool CChaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // adjustPosition centres only a dialog that has not been moved; cleared again so a later show
        // centres it once more.
        setAttribute(Qt::WA_Moved);
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
    // The filter only observes; returning false lets the parent handle its own event.
    return false;
}

void CChaseDialog::OnTimeOut()
{
    if (m_nStopRequest == kRunning)
        return;
    QPointer<CChaseDialog> self(this);
    if (m_nStopRequest == kStopReject)
        reject();
    else
        accept();
    // Without the reset, every later check would close the dialog again, even after it had been
    // shown anew.
    if (self)
        m_nStopRequest = kRunning;
}

} // namespace TalvoGUIToolkit
