#include "pictures/PicLabel.h"

#include "Widgets/GuiFunctions_p.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {
constexpr int kDefaultMargin = 2;
constexpr qreal kSelectionPenWidth = 2.5;
// The frame is drawn a little inside the cell so that the wide pen stays visible at the far edges.
constexpr qreal kSelectionFrameInsetX = 1.2;
constexpr qreal kSelectionFrameInsetY = 1.5;
// With a caption: a square of the cell's height less this, 5 pixels down, the caption below it.
constexpr int kCaptionReserve = 25;
constexpr int kCaptionSquareTop = 5;
constexpr int kCaptionOffset = 4;
constexpr int kCaptionHeight = 20;
constexpr int kAnimationFrameSide = 44;
// A scaled copy of a cell larger than this would take gigabytes for a page of such cells.
constexpr qint64 kMaxCachedPixels = 1 << 20;
const char kPlaceholderFile[] = "ChannelCapture/example_pic.png";
const char kImportStreamPath[] = ":/Merrin/Pictrue/Images/Public/Control/Pictrue/ImportStream.png";
const QColor kDefaultSelColor(255, 255, 0);

// Lists make cells by the hundred: a missing placeholder costs one look-up, not a failed decode.
QPixmap PlaceholderPixmap()
{
    const QString path = GetTargetPathFile(QString::fromLatin1(kPlaceholderFile));
    return QFile::exists(path) ? QStringCovertPixmap(path) : QPixmap();
}
} // namespace

CPicLabel::CPicLabel(QWidget* parent)
    : CPicLabel(kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin, parent)
{
}

CPicLabel::CPicLabel(int left, int top, int right, int bottom, QWidget* parent)
    : CPicBaseLabel(parent)
    , m_pixPicture(PlaceholderPixmap())
    , m_colorSel(kDefaultSelColor)
    , m_nLeftMargin(BoundedLength(left))
    , m_nTopMargin(BoundedLength(top))
    , m_nRightMargin(BoundedLength(right))
    , m_nBottomMargin(BoundedLength(bottom))
{
}

CPicLabel::~CPicLabel() = default;

void CPicLabel::PutPicture(unsigned int lsh, QString path)
{
    m_nLsh = lsh;
    if (QFile::exists(path)) {
        m_strPicPath = path;
        SetPicture(QPixmap(path.replace(QLatin1Char('\\'), QLatin1Char('/'))));
    }
    update();
}

void CPicLabel::PutPicture(const QPixmap& pixmap)
{
    SetPicture(pixmap);
    if (!pixmap.isNull())
        resize(pixmap.size());
}

void CPicLabel::PutPicture(unsigned int lsh, const QPixmap& pixmap)
{
    m_nLsh = lsh;
    PutPicture(pixmap);
    update();
}

QPixmap CPicLabel::GetPixmap()
{
    return m_pixPicture;
}

void CPicLabel::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pixBackground = pixmap;
    m_scaledBackground = ScaledPixmap();
}

void CPicLabel::SetText(const QString& text)
{
    if (text == m_strText)
        return;
    m_strText = text;
    SetTips(text);
}

QColor CPicLabel::GetSelColor()
{
    return m_colorSel;
}

void CPicLabel::SetSelColor(const QColor& color)
{
    m_colorSel = color;
}

void CPicLabel::SetSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    update();
}

void CPicLabel::SetTips(const QString& tips)
{
    setToolTip(tips);
}

void CPicLabel::SetAnimationState(int state)
{
    CPicBaseLabel::SetAnimationState(state);
    if (m_onChanged)
        m_onChanged();
}

void CPicLabel::mousePressEvent(QMouseEvent* event)
{
    const QPointer<CPicLabel> guard(this);
    Q_EMIT SignalPicLabelClicked();
    if (!guard)
        return;
    QWidget::mousePressEvent(event);
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPointer<CPicLabel> guard(this);
    Q_EMIT SignalDoubleClicked(m_nLsh);
    if (!guard)
        return;
    QWidget::mouseDoubleClickEvent(event);
}

// Qt sends a leave also while it hides the cell under the mouse (the lists hide the cells of a page they
// clear), and goes on with it after: queued with the cell as context.
void CPicLabel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    QMetaObject::invokeMethod(this, &CPicLabel::SignalLeaveEvent, Qt::QueuedConnection);
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.save();

    const QPen selectionPen(m_colorSel, kSelectionPenWidth);
    painter.setPen(m_bSelected ? selectionPen : QPen(Qt::NoPen));
    painter.drawRect(QRectF(0, 0, w - kSelectionFrameInsetX, h - kSelectionFrameInsetY));

    QRect pictureRect(m_nLeftMargin, m_nTopMargin, w - m_nLeftMargin - m_nRightMargin,
                      h - m_nTopMargin - m_nBottomMargin);
    if (!m_strText.isEmpty()) {
        const int side = h - kCaptionReserve;
        pictureRect = QRect((w - side) / 2, kCaptionSquareTop, side, side);
        const QString caption = painter.fontMetrics().elidedText(m_strText, Qt::ElideRight, w);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, side + kCaptionOffset, w, kCaptionHeight), Qt::AlignHCenter | Qt::TextWordWrap,
                         caption);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    if (!m_pixBackground.isNull())
        DrawScaled(painter, m_pixBackground, pictureRect, &m_scaledBackground);
    if (m_bAnimation) {
        const QPixmap importStream = QStringCovertPixmap(QString::fromLatin1(kImportStreamPath));
        if (!importStream.isNull())
            painter.drawPixmap(pictureRect, importStream);
        if (!m_pixAnimation.isNull())
            painter.drawPixmap(QRect(w - kAnimationFrameSide, h - kAnimationFrameSide, kAnimationFrameSide,
                                     kAnimationFrameSide),
                               m_pixAnimation);
    } else if (!m_pixPicture.isNull()) {
        DrawScaled(painter, m_pixPicture, pictureRect, &m_scaledPicture);
    }

    painter.restore();
    painter.end();
    QFrame::paintEvent(event);
}

// A picture given up takes its scaled copy with it: lists give up thousands of them.
void CPicLabel::SetPicture(const QPixmap& pixmap)
{
    m_pixPicture = pixmap;
    m_scaledPicture = ScaledPixmap();
    if (m_onChanged)
        m_onChanged();
}

void CPicLabel::DrawScaled(QPainter& painter, const QPixmap& source, const QRect& target, ScaledPixmap* cache)
{
    if (target.isEmpty())
        return;
    // The painter scales only what is exposed.
    if (qint64(target.width()) * target.height() > kMaxCachedPixels) {
        cache->pixmap = QPixmap();
        painter.drawPixmap(target, source);
        return;
    }
    if (cache->sourceKey != source.cacheKey() || cache->pixmap.size() != target.size()) {
        cache->sourceKey = source.cacheKey();
        cache->pixmap = source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    painter.drawPixmap(target.topLeft(), cache->pixmap);
}

} // namespace TalvoGUIToolkit
