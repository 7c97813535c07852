/*
 * Lays out and paints the thumbnail window: a strip of fixed height on top, a label filling the
 * rest, and a pin button placed by hand outside the layout. Each resize moves the pin and decides
 * whether the label and pin have room to show. The constructor builds the layout first, because
 * resizeEvent() and the label's style need its widgets.
 */
#include "timeline/ThumbnailWraper_p.h"

#include "Button/PushButton.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QVBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kStripHeight = 21;
constexpr int kPinSize = 24;
const char* const kShadePath = ":/Brisel/RemotePlayback/Images/PlayBack/bg_playback_thumbnail_shade.png";

} // namespace

CThumbnailWraper::CThumbnailWraper(QWidget* parent)
    : QWidget(parent)
{
    SetupUi();
    setObjectName(QStringLiteral("thumbnails_wraper"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    PinButton();
    ptr_wraper_background_->setStyleSheet(QStringLiteral("QLabel{color: white}"));
}

CThumbnailWraper::~CThumbnailWraper()
{
    // Hidden while still whole: the slider's application-wide filter sees the events of the hide.
    hide();
}

CPushButton* CThumbnailWraper::PinButton()
{
    if (m_pPinButton)
        return m_pPinButton;
    m_pPinButton = new CPushButton(this); // right to left when the reading direction is
    m_pPinButton->setObjectName(QStringLiteral("thumbnail_pin"));
    m_pPinButton->setCheckable(true);
    m_pPinButton->setFixedSize(kPinSize, kPinSize);
    m_pPinButton->setWindowFlags(Qt::WindowStaysOnTopHint);
    return m_pPinButton;
}

void CThumbnailWraper::SetPinned(bool pinned)
{
    // Goes through PinButton() so that the button exists before the next line uses the member
    // directly.
    PinButton()->setChecked(pinned);
    m_pPinButton->setToolTip(pinned ? tr("fix the thumbnail") : tr("unfix the thumbnail"));
}

void CThumbnailWraper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A plain QWidget subclass must draw this primitive itself for a style sheet background to
    // appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QPixmap shade(QString::fromLatin1(kShadePath));
    // The shade is stretched to the window's width but keeps its own height; if the image fails to
    // load, it is left out.
    if (!shade.isNull())
        painter.drawPixmap(QRect(0, 0, width(), shade.height()), shade);
}

void CThumbnailWraper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CPushButton* pin = PinButton();
    // The layout does not manage the pin, so it is put back at the right edge, just under the
    // strip, on each resize.
    pin->move(width() - pin->width(), ptr_wraper_spliter_->height());
    const QRect strip = ptr_wraper_spliter_->geometry();
    // QRect::bottom() is top + height - 1. With the strip at 0 and 21 high, the limit is 20 + 2 +
    // 23 - 0 = 45, so the label and pin show from a height of 46.
    const bool roomy = height() > strip.bottom() + 2 + (pin->height() - 1) - strip.top();
    ptr_wraper_background_->setVisible(roomy);
    pin->setVisible(roomy);
}

void CThumbnailWraper::SetupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CThumbnailWraper"));
    resize(400, 300);
    setWindowTitle(QString());
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 5);
    // The slider shrinks the window to the bare strip when it has no pictures.
    verticalLayout->setSizeConstraint(QLayout::SetNoConstraint);
    ptr_wraper_spliter_ = new QWidget(this);
    ptr_wraper_spliter_->setObjectName(QStringLiteral("ptr_wraper_spliter_"));
    // Equal minimum and maximum heights fix the strip while its width stays free. In a window 300
    // high, the label gets 300 - 21 - 5 = 274.
    ptr_wraper_spliter_->setMinimumSize(0, kStripHeight);
    ptr_wraper_spliter_->setMaximumSize(16777215, kStripHeight);
    ptr_wraper_spliter_->setAutoFillBackground(false);
    verticalLayout->addWidget(ptr_wraper_spliter_);
    ptr_wraper_background_ = new QLabel(this);
    ptr_wraper_background_->setObjectName(QStringLiteral("ptr_wraper_background_"));
    ptr_wraper_background_->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(ptr_wraper_background_);
}

} // namespace TalvoGUIToolkit
