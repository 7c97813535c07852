/*
 * Runs the bar's hiding from one timer: StartTimer begins the wait, the pointer entering stops it,
 * the pointer leaving begins it again, and the timeout ends in Hide, as the close button does.
 * Show does not start the timer, so the caller follows it with StartTimer.
 */
#include "Widgets/FullScreenHint.h"

#include "ui_FullScreenHint.h"

namespace TalvoGUIToolkit {

namespace {
constexpr int kHideDelayMs = 3000;
// Room beside the text and the close button.
constexpr int kExtraWidth = 48;
} // namespace

CFullScreenHint::CFullScreenHint(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CFullScreenHint)
    , m_timer(this)
{
    ui->setupUi(this);
    // A child until the full-screen widget makes it a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->pushButton, &QPushButton::clicked, this, &CFullScreenHint::Hide);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui->label->setText(tr("Press ESC to exit Full Screen Keyboard."));
    // Needs the label's text set first, as it is measured here: a 20 pixel button and 250 pixels
    // of text give 318.
    setFixedWidth(ui->pushButton->width() + kExtraWidth
                  + ui->label->fontMetrics().horizontalAdvance(ui->label->text()));
    m_timer.setInterval(kHideDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CFullScreenHint::Hide);
}

CFullScreenHint::~CFullScreenHint() = default;

void CFullScreenHint::Show()
{
    show();
    m_bHide = false;
}

void CFullScreenHint::Hide()
{
    hide();
    m_bHide = true;
    // The timer repeats, so without this it would go on firing every 3000 ms.
    m_timer.stop();
}

void CFullScreenHint::StartTimer()
{
    m_timer.start();
}

bool CFullScreenHint::IsHide()
{
    return m_bHide;
}

void CFullScreenHint::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    m_timer.stop();
    Show();
}

void CFullScreenHint::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_timer.setInterval(kHideDelayMs);
    m_timer.start();
}

} // namespace TalvoGUIToolkit
