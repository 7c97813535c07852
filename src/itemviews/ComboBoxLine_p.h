#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXLINE_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXLINE_P_H

// Internal to the library: the search line that CSearchComboBox lays over itself.

#include <QtWidgets/QLineEdit>

namespace TalvoGUIToolkit {

// A 30-pixel-high line with a clear icon at its end while it holds text. It gets its mouse events
// from the open search list, which lies directly under it: a point is tested one line height
// lower. A click on the icon empties the line and emits textEdited("").
class CComboBoxLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit CComboBoxLine(QWidget* parent = nullptr);
    ~CComboBoxLine() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The 24 x 24 rectangle of the clear icon.
    QRect ClearIconRect() const;
    bool OnClearIcon(const QMouseEvent* event) const;

    bool m_bPressedOnClearIcon = false;
    // Set when the icon cleared the text; for hosts that look.
    bool m_bClearedByIcon = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXLINE_P_H
