#ifndef TALVOGUITOOLKIT_BUTTON_SELFDRAWNBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_SELFDRAWNBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/PushButton.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

class QStyleOptionButton;

namespace TalvoGUIToolkit {

// A row of text segments, each as wide as its text, 6 pixels apart; the current one (or every one
// up to it) is highlighted and a left release on a segment makes it current. The pager's strip.
class TALVOGUITOOLKIT_EXPORT CSelfDrawnButton : public CPushButton
{
    Q_OBJECT

public:
    enum DrawType : int {
        HighlightCurrent = 0, // only the current segment
        HighlightUpToCurrent = 1 // every segment from the first through the current one
    };
    Q_ENUM(DrawType)

    explicit CSelfDrawnButton(QWidget* parent = nullptr);
    CSelfDrawnButton(int count, QWidget* parent, DrawType type);
    ~CSelfDrawnButton() override;

    // Measures the segments shown and fixes the button's width to them.
    void SetTextList(const QStringList& texts);
    // Shows the first count segments; a change resets the index to 0 (without signal) and the width.
    void SetCurShowCount(int count);
    // Sets the number of segments shown and nothing else.
    void SetButtonCount(int count);
    void SetDrawType(DrawType type);
    // Repaints; a new index is stored and SignalCurChanged() emitted. Not range-checked.
    void SetCurIndex(int index);
    int GetCurIndex() const;
    // The text at the current index, empty outside the text list.
    QString GetCurSelText() const;
    // The text at the index, empty outside the text list.
    QString GetButtonText(int index) const;

Q_SIGNALS:
    // The current index changed, by SetCurIndex() or by a click on another segment.
    void SignalCurChanged();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initStyleOption(QStyleOptionButton* option) const;

private:
    void MeasureSegments(int count);
    void FixWidthToSegments(int count);
    int PaintedSegmentCount() const;
    QRect SegmentRect(int index) const;

    DrawType m_eDrawType;
    int m_nCurIndex = 0;
    int m_nShowCount;
    QStringList m_textList;
    QList<int> m_widthList;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_SELFDRAWNBUTTON_H
