#ifndef TALVOGUITOOLKIT_CONTROLS_RANKSLIDER_H
#define TALVOGUITOOLKIT_CONTROLS_RANKSLIDER_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/Slider.h"

#include <QtCore/QStringList>
#include <QtGui/QColor>

namespace TalvoGUIToolkit {

// A slider whose value snaps to a fixed number of ranks spread evenly over its range, each named by
// a string that can be painted beside the groove and is shown as the value tool tip. A drag moves
// freely and snaps at the release; any other change of the value snaps at once.
class TALVOGUITOOLKIT_EXPORT CRankSlider : public CSlider
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorText READ GetTextColor WRITE SetTextColor)

public:
    // Only TextBelow paints the rank strings: along the bottom edge of a horizontal slider, along
    // the right edge of a vertical one.
    enum TextPosition : int { NoText = 0, TextBelow = 2 };
    Q_ENUM(TextPosition)

    explicit CRankSlider(QWidget* parent = nullptr);
    explicit CRankSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CRankSlider() override;

    // One string per rank, rank 0 first. Fewer than two strings are ignored; otherwise the ticks go
    // below and rank 0 is asked for.
    void SetTickStrings(const QStringList& strings);
    // Empty when the current rank has no string.
    QString GetCurTickString() const;
    // No repaint.
    void SetTextPosition(TextPosition position);
    QColor GetTextColor() const;
    // No repaint.
    void SetTextColor(const QColor& color);

Q_SIGNALS:
    // After the rank changed, by anyone; follows SignalRankChanged(int).
    void SignalRankChanged(const QString& rankString);
    void SignalRankChanged(int rank);

public Q_SLOTS:
    // Moves to a rank; an unknown rank or the current one does nothing.
    void OnSetRankValue(int rank);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private Q_SLOTS:
    void OnUpdateRank();
    void OnRankValueChanged(int value);
    void OnActionTriggered(int action);
    void OnShowToolTip(int value) override;

private:
    void InitRankSlider();
    // The value of a rank, -1 when there are no strings.
    int RankValue(int rank) const;
    // The rank value nearest to the value, the higher one when halfway; -1 with no strings.
    int GetNearRankValue(int value) const;
    // The rank whose value is exactly the value, else -1.
    int GetRankByValue(int value) const;
    void SetCurRank(int rank);

    QStringList m_listTickStrings;
    TextPosition m_eTextPosition = NoText;
    int m_nCurRank = 0;
    QColor m_colorText = QColor(71, 71, 71);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_RANKSLIDER_H
