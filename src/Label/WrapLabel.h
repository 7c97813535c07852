#ifndef TALVOGUITOOLKIT_LABEL_WRAPLABEL_H
#define TALVOGUITOOLKIT_LABEL_WRAPLABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QTextOption>
#include <QtWidgets/QLabel>

class QTextLayout;

namespace TalvoGUIToolkit {

// A text wrapped into as many rows as it needs; the label fixes its height to those rows and follows
// its width. The text is painted by the label itself: QLabel::text() stays empty.
class TALVOGUITOOLKIT_EXPORT CWrapLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CWrapLabel(QWidget* parent = nullptr);
    ~CWrapLabel() override;

    // Used from the next SetText and paint on.
    void SetWrapMode(QTextOption::WrapMode mode);
    // Stores the text, makes it the tool tip and fixes the height to the rows it needs.
    void SetText(const QString& text);
    QString GetText() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int CalculateRowCount(const QString& text);
    void LayoutText(QTextLayout& layout, const QString& text);
    int RowHeight() const;
    void UpdateHeight();

    QTextOption::WrapMode m_eWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QString m_strText;
    bool m_bUpdatingHeight = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_LABEL_WRAPLABEL_H
