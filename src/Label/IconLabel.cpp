/*
 * Shows a fixed-size icon next to a text that is cut to the width its label has. The whole text
 * stays in m_strText; a new text, a resize of the frame and a resize of the text label each end in
 * ShowElidedText, which cuts from that stored copy, so the text can grow back. The SVG overload of
 * SetIcon rasterises the file and hands the result to the pixmap overload, which puts the icon on
 * show.
 */
#include "Label/IconLabel.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

namespace {
const QSize kDefaultIconSize(24, 24);
} // namespace

CIconLabel::CIconLabel(QWidget* parent, const QMargins& margins, int spacing, const QSize& iconSize)
    : QFrame(parent)
    , m_pLayout(new QHBoxLayout(this))
    , m_pIconLabel(new QLabel(this))
    , m_pTextLabel(new QLabel(this))
{
    m_pLayout->setContentsMargins(margins);
    m_pLayout->setSpacing(spacing);
    m_pIconLabel->setFixedSize(iconSize);
    m_pIconLabel->hide();
    // The elided text must not hold the frame at its current width, or it could never shrink again.
    m_pTextLabel->setMinimumWidth(1);
    m_pLayout->addWidget(m_pIconLabel);
    m_pLayout->addWidget(m_pTextLabel);
    m_pTextLabel->installEventFilter(this);
}

CIconLabel::~CIconLabel() = default;

void CIconLabel::SetIcon(const QString& svgPath)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return;
    // An icon size with a zero side, such as 0 x 16, would give a null pixmap that cannot be
    // painted on, so the default size steps in.
    const QSize size = m_pIconLabel->size().isEmpty() ? kDefaultIconSize : m_pIconLabel->size();
    QPixmap pixmap(size);
    // A new pixmap has undefined contents and the SVG covers only its own shapes.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    SetIcon(pixmap);
}

void CIconLabel::SetIcon(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    m_pIconLabel->setPixmap(pixmap);
    m_pIconLabel->show();
}

void CIconLabel::SetIconSize(QSize size)
{
    if (!size.isValid())
        return;
    // A picture already set keeps the pixel size it was rendered at until SetIcon runs again.
    m_pIconLabel->setFixedSize(size);
}

void CIconLabel::SetText(const QString& text)
{
    m_strText = text;
    m_pTextLabel->setToolTip(text);
    ShowElidedText();
}

void CIconLabel::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
}

void CIconLabel::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    ShowElidedText();
}

bool CIconLabel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pTextLabel && e->type() == QEvent::Resize)
        ShowElidedText();
    return QFrame::eventFilter(watched, e);
}

void CIconLabel::ShowElidedText()
{
    // The margin is taken off on both sides: a label 100 pixels wide with a margin of 2 leaves 96.
    const int room = m_pTextLabel->width() - 2 * m_pTextLabel->margin();
    m_pTextLabel->setText(m_pTextLabel->fontMetrics().elidedText(m_strText, Qt::ElideRight, room));
}

} // namespace TalvoGUIToolkit
