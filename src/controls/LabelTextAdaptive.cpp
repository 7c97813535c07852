#include "controls/LabelTextAdaptive.h"

#include "Widgets/GuiFunctions_p.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QTextLayout>

#include <climits>

namespace TalvoGUIToolkit {

namespace {

constexpr char kFontFamilyProperty[] = "font_family";
constexpr char kFontSizeProperty[] = "font_size";
// The elided last line may reach this far into the right margin.
constexpr int kElideSlack = 2;
// Characters laid out or measured first; doubled while they do not fill what is shown.
constexpr int kFirstHeadLength = 1024;

int NextHeadLength(int length, int size)
{
    return length > size / 2 ? size : 2 * length;
}

void StartLayout(QTextLayout& layout, QTextOption::WrapMode mode)
{
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.beginLayout();
}

// The text elided at the right as a whole, measuring no more of it than the width can show.
QString ElideRight(const QString& text, const QFontMetrics& metrics, int width)
{
    for (int length = kFirstHeadLength; length < text.size(); length = NextHeadLength(length, text.size())) {
        const QString head = text.left(length);
        if (metrics.horizontalAdvance(head) > width)
            return metrics.elidedText(head, Qt::ElideRight, width);
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

} // namespace

CLabelTextAdaptive::CLabelTextAdaptive(QWidget* parent)
    : QLabel(parent)
{
}

CLabelTextAdaptive::~CLabelTextAdaptive() = default;

void CLabelTextAdaptive::SetHorizontalMargin(int margin)
{
    m_horizontalMargin = BoundedLength(margin);
}

void CLabelTextAdaptive::SetVerticalMargin(int margin)
{
    m_verticalMargin = BoundedLength(margin);
}

void CLabelTextAdaptive::SetMaxLineCount(int count)
{
    m_maxLineCount = count;
}

void CLabelTextAdaptive::SetWrapMode(QTextOption::WrapMode mode)
{
    m_wrapMode = mode;
}

void CLabelTextAdaptive::SetTextHorizontalAlignment(Qt::AlignmentFlag alignment)
{
    m_alignment = alignment;
}

void CLabelTextAdaptive::SetText(QString text)
{
    m_text = std::move(text);
    FitHeightToText();
}

void CLabelTextAdaptive::SetFont(QFont font)
{
    setProperty(kFontFamilyProperty, font.family());
    setProperty(kFontSizeProperty, font.pixelSize());
    FitHeightToText();
}

int CLabelTextAdaptive::GetLineCount()
{
    return m_lineCount;
}

int CLabelTextAdaptive::GetLabelHight()
{
    return height();
}

void CLabelTextAdaptive::paintEvent(QPaintEvent*)
{
    const QFont font = DisplayFont();
    const QFontMetrics metrics(font, this);
    QPainter painter(this);
    painter.setFont(font);

    // Full lines are drawn while the next one still leaves room for the vertical margins.
    const int fullLines = m_lineHeight > 0 ? qMax(0, (height() - 2 * m_verticalMargin - 1) / m_lineHeight) : -1;
    QTextLayout layout(TextForLines(font, fullLines < 0 ? -1 : fullLines + 1, nullptr), font, this);
    StartLayout(layout, m_wrapMode);
    const int lineWidth = LineWidth();
    for (int i = 0; (i + 1) * m_lineHeight + 2 * m_verticalMargin < height(); ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            layout.endLayout();
            return;
        }
        line.setLineWidth(lineWidth);
        const int y = i * m_lineHeight + metrics.leading() + m_verticalMargin;
        const qreal natural = line.naturalTextWidth();
        switch (m_alignment) {
        case Qt::AlignLeft:
            line.draw(&painter, QPointF(m_horizontalMargin, y));
            break;
        case Qt::AlignHCenter:
            line.draw(&painter, QPointF(int(width() - natural) / 2, y));
            break;
        case Qt::AlignRight:
            line.draw(&painter, QPointF(int(width() - m_horizontalMargin - natural), y));
            break;
        default:
            break;
        }
    }
    QTextLine last = layout.createLine();
    if (!last.isValid()) {
        layout.endLayout();
        return;
    }
    const QString elided =
        ElideRight(m_text.mid(last.textStart()), metrics, width() - 2 * m_horizontalMargin + kElideSlack);
    layout.endLayout();

    const int top = (m_lineCount - 1) * m_lineHeight + metrics.leading() + m_verticalMargin;
    switch (m_alignment) {
    case Qt::AlignLeft:
        painter.drawText(QRect(m_horizontalMargin, top, width(), m_lineHeight), Qt::AlignLeft | Qt::AlignVCenter, elided);
        break;
    case Qt::AlignHCenter:
        painter.drawText(QRect(0, top, width(), m_lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, elided);
        break;
    case Qt::AlignRight:
        painter.drawText(QRect(0, top, width() - m_horizontalMargin, m_lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         elided);
        break;
    default:
        break;
    }
}

void CLabelTextAdaptive::resizeEvent(QResizeEvent* event)
{
    CalculateLineNum();
    setFixedHeight(m_lineCount * m_lineHeight + 2 * m_verticalMargin);
    update();
    QWidget::resizeEvent(event);
}

void CLabelTextAdaptive::CalculateLineNum()
{
    int lines = 0;
    TextForLines(DisplayFont(), m_maxLineCount, &lines);
    // An empty text is one line too: a layout always has a first line.
    m_lineCount = qBound(0, lines, m_maxLineCount);
}

QFont CLabelTextAdaptive::DisplayFont() const
{
    QFont displayFont = font();
    const QString family = property(kFontFamilyProperty).toString();
    if (!family.isEmpty())
        displayFont.setFamily(family);
    bool isInt = false;
    const int pixelSize = property(kFontSizeProperty).toInt(&isInt);
    if (isInt && pixelSize > 0)
        displayFont.setPixelSize(pixelSize);
    return displayFont;
}

int CLabelTextAdaptive::LineWidth() const
{
    return qMax(0, width() - 2 * m_horizontalMargin);
}

int CLabelTextAdaptive::CountLines(const QString& text, const QFont& font, int limit)
{
    QTextLayout layout(text, font, this);
    StartLayout(layout, m_wrapMode);
    const int lineWidth = LineWidth();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid() && lines < limit; line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

QString CLabelTextAdaptive::TextForLines(const QFont& font, int lines, int* laidOut)
{
    // A line takes what fits its width from where the previous one ended, so a head of the text
    // that gives more lines than asked lays those lines out as the whole text does. A long text is
    // thus never laid out to its end. A negative count asks for the whole text.
    // One line more than asked tells that a head has more lines than asked.
    const int limit = lines < 0 || lines == INT_MAX ? INT_MAX : lines + 1;
    if (lines >= 0) {
        for (int length = kFirstHeadLength; length < m_text.size(); length = NextHeadLength(length, m_text.size())) {
            const QString head = m_text.left(length);
            const int headLines = CountLines(head, font, limit);
            if (headLines > lines) {
                if (laidOut)
                    *laidOut = headLines;
                return head;
            }
        }
    }
    if (laidOut)
        *laidOut = CountLines(m_text, font, limit);
    return m_text;
}

void CLabelTextAdaptive::FitHeightToText()
{
    // Measured in the font the lines are painted in.
    const QFontMetrics metrics(DisplayFont(), this);
    m_lineHeight = metrics.height() + 2 * metrics.leading();
    // Shown off screen first, so that the label has its real width when the lines are counted.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    CalculateLineNum();
    setFixedHeight(m_lineCount * m_lineHeight + 2 * m_verticalMargin);
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    show();
    update();
}

} // namespace TalvoGUIToolkit
