#ifndef TALVOGUITOOLKIT_LABEL_ALARMNAMEWITHCOUNTLABEL_H
#define TALVOGUITOOLKIT_LABEL_ALARMNAMEWITHCOUNTLABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// A name with a red count badge in the label's top-right corner. The shown text is the name followed
// by spaces that leave room for the badge; the tool tip holds the name alone. The badge sits at the
// label's right edge, not after the text: in a layout that widens the label, keep its horizontal size
// policy fixed so that the badge stays beside the name.
class TALVOGUITOOLKIT_EXPORT CAlarmNameWithCountLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CAlarmNameWithCountLabel(QWidget* parent);
    ~CAlarmNameWithCountLabel() override;

    // The name is kept as the tool tip: a later `setToolTip()` changes the name SetCountNum shows.
    void SetText(const QString& name);
    // A count of 1 or less shows no badge; from 100 on the badge shows three dots.
    void SetCountNum(int count);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QString BadgeRoom() const;

    int m_nCount = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_LABEL_ALARMNAMEWITHCOUNTLABEL_H
