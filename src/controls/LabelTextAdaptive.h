#ifndef TALVOGUITOOLKIT_CONTROLS_LABELTEXTADAPTIVE_H
#define TALVOGUITOOLKIT_CONTROLS_LABELTEXTADAPTIVE_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QTextOption>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// A label that wraps its text, fixes its height to the wrapped lines (at most a set number) plus
// its margins, and elides the last line it shows. It paints the text itself: QLabel::setText() and
// QLabel::text() are not this text (SetText hides nothing, it is a function of its own).
// The font is the widget's font, with the family and pixel size replaced by the dynamic properties
// "font_family" and "font_size" when they hold valid values (SetFont writes both).
class TALVOGUITOOLKIT_EXPORT CLabelTextAdaptive : public QLabel
{
    Q_OBJECT

public:
    explicit CLabelTextAdaptive(QWidget* parent = nullptr);
    ~CLabelTextAdaptive() override;

    // These setters only store; the value shows at the next SetText, SetFont, resize or repaint.
    // Left and right margin of every line; 10 by default.
    void SetHorizontalMargin(int margin);
    // Margin above the first and below the last line; 11 by default.
    void SetVerticalMargin(int margin);
    // Most lines shown; 10 by default.
    void SetMaxLineCount(int count);
    void SetWrapMode(QTextOption::WrapMode mode);
    // Qt::AlignLeft (the default), Qt::AlignRight or Qt::AlignHCenter; any other value draws no text.
    void SetTextHorizontalAlignment(Qt::AlignmentFlag alignment);

    // Stores the text, sizes the label to it and shows the label.
    virtual void SetText(QString text);
    // Writes the "font_family" and "font_size" (pixel size) properties instead of setting the
    // widget's font, then sizes the label as SetText does. Style, weight and point size of font are
    // not taken.
    void SetFont(QFont font);
    // Lines shown, as counted at the last SetText, SetFont or resize.
    int GetLineCount();
    int GetLabelHight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void CalculateLineNum();
    // The widget's font with the "font_family" and "font_size" properties applied.
    QFont DisplayFont() const;

    int m_horizontalMargin = 10;
    int m_verticalMargin = 11;
    int m_maxLineCount = 10;
    int m_lineHeight = 0;
    int m_lineCount = 0;
    QTextOption::WrapMode m_wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QString m_text;
    Qt::AlignmentFlag m_alignment = Qt::AlignLeft;

private:
    int LineWidth() const;
    int CountLines(const QString& text, const QFont& font, int limit);
    QString TextForLines(const QFont& font, int lines, int* laidOut);
    void FitHeightToText();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_LABELTEXTADAPTIVE_H
