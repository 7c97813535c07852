#ifndef TALVOGUITOOLKIT_BUTTON_RANKBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_RANKBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/PushButton.h"

#include <QtCore/QStringList>

class QStyleOptionButton;

namespace TalvoGUIToolkit {

// A level meter: a row of equal segments 6 pixels apart, the first "rank" of them lit. A left
// release on a segment sets the rank; the cursor's segment text becomes the tool-tip text.
class TALVOGUITOOLKIT_EXPORT CRankButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CRankButton(QWidget* parent = nullptr);
    ~CRankButton() override;

    // Number of segments (3), at least 1; the rank is kept inside the new range. No repaint.
    void SetRankCount(int count);
    // Ignored unless 1 <= rank <= number of segments. No repaint.
    void SetCurrentRank(int rank);
    // The number of lit segments (1).
    unsigned int GetCurrentRank() const;
    // The segment texts; a segment past the list shows the text of the one before it.
    void SetRankTextList(const QStringList& texts);

    // Painting and hit testing take their option from here.
    virtual void initStyleOption(QStyleOptionButton* option) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect SegmentRect(const QRect& area, int index) const;
    // The segments painted and hit: all of them when they are at least one pixel wide, else none.
    int PaintedSegmentCount(const QRect& area) const;
    int SegmentAt(const QPoint& pos) const;

    int m_nRankCount = 3;
    int m_nCurrentRank = 1;
    QStringList m_rankTextList;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_RANKBUTTON_H
