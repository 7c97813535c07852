/*
 * Wraps a text to the label's width, paints the rows itself and fixes the label's height to fit
 * them. LayoutText does the wrapping for both the row count and the painting, so the two agree as
 * long as width, font, margin and wrap mode are the same. A new text, width or font leads to
 * UpdateHeight.
 */
#include "Label/WrapLabel.h"

#include "Widgets/GuiFunctions_p.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QTextLayout>

namespace TalvoGUIToolkit {

CWrapLabel::CWrapLabel(QWidget* parent)
    : QLabel(parent)
{
}

CWrapLabel::~CWrapLabel() = default;

void CWrapLabel::SetWrapMode(QTextOption::WrapMode mode)
{
    m_eWrapMode = mode;
}

void CWrapLabel::SetText(const QString& text)
{
    m_strText = text;
    setToolTip(text);
    UpdateHeight();
}

QString CWrapLabel::GetText() const
{
    return m_strText;
}

void CWrapLabel::paintEvent(QPaintEvent*)
{
    QTextLayout layout;
    LayoutText(layout, m_strText);

    QPainter painter(this);
    painter.save();
    painter.setFont(font());
    const qreal leading = fontMetrics().leading();
    const qreal inset = BoundedLength(margin());
    // Rows are placed at a fixed distance, the same RowHeight that UpdateHeight multiplies. With a
    // height of 15 and a leading of 1 the distance is 17, and the third row starts 35 below the
    // inset.
    for (int n = 0; n < layout.lineCount(); ++n)
        layout.lineAt(n).draw(&painter, QPointF(inset, inset + leading + qreal(n) * RowHeight()));
    painter.restore();
}

void CWrapLabel::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    // The rows depend on the width; fixing the height resizes again, with the same width.
    if (e->size().width() != e->oldSize().width())
        UpdateHeight();
}

void CWrapLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    // A new font (setFont or a style sheet) changes the rows at the same width.
    if (e->type() == QEvent::FontChange)
        UpdateHeight();
}

int CWrapLabel::CalculateRowCount(const QString& text)
{
    QTextLayout layout;
    LayoutText(layout, text);
    // An empty text still lays out as one row, so the label does not collapse.
    return layout.lineCount();
}

void CWrapLabel::LayoutText(QTextLayout& layout, const QString& text)
{
    QTextOption option;
    option.setWrapMode(m_eWrapMode);
    layout.setText(text);
    layout.setFont(font());
    layout.setTextOption(option);
    // QLabel's margin takes any value.
    const int lineWidth = width() - 2 * BoundedLength(margin());
    layout.beginLayout();
    // Each line needs its width before the next is created, because the width decides where the
    // next one begins.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(lineWidth);
    layout.endLayout();
}

int CWrapLabel::RowHeight() const
{
    const QFontMetrics metrics = fontMetrics();
    return metrics.height() + 2 * metrics.leading();
}

void CWrapLabel::UpdateHeight()
{
    // Fixing the height can deliver a resize event at once; the flag keeps that from starting a
    // nested update.
    if (m_bUpdatingHeight)
        return;
    m_bUpdatingHeight = true;
    // Three rows of 17 and a margin of 2 give 55. The 64-bit product cannot overflow before
    // BoundedExtent sees it.
    setFixedHeight(BoundedExtent(qint64(CalculateRowCount(m_strText)) * RowHeight() + 2 * qint64(margin())));
    m_bUpdatingHeight = false;
}

} // namespace TalvoGUIToolkit
