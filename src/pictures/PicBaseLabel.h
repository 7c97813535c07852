#ifndef TALVOGUITOOLKIT_PICTURES_PICBASELABEL_H
#define TALVOGUITOOLKIT_PICTURES_PICBASELABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {

// The base of every picture cell: a picture's serial (Lsh), its path, the selected flag, a tip text
// and the loading-animation state, behind the virtual interface the picture lists call.
class TALVOGUITOOLKIT_EXPORT CPicBaseLabel : public QFrame
{
    Q_OBJECT

public:
    explicit CPicBaseLabel(QWidget* parent = nullptr);
    ~CPicBaseLabel() override;

    // Stores the serial and the path.
    virtual void PutPicture(unsigned int lsh, QString path);
    virtual void SetSelected(bool selected);
    virtual bool IsSelected();
    // Stores the text as the cell's tips.
    virtual void SetTips(const QString& tips);
    virtual unsigned int GetLsh();
    virtual QString GetPicPath();
    // A non-zero state turns the animation on and shows frame `8 - state % 8` (a resource
    // the host supplies); 0 turns it off. Nothing animates by itself: the caller steps the state.
    virtual void SetAnimationState(int state);
    // Does nothing here; framed cells show a title.
    virtual void SetPicTitle(const QString& title);
    // Does nothing here; framed cells show name and value rows.
    virtual void AddRowTexts(const QStringList& names, const QStringList& values);

protected:
    unsigned int m_nLsh = 0;
    QString m_strPicPath;
    bool m_bSelected = false;
    QString m_strTips;
    bool m_bAnimation = false;
    QPixmap m_pixAnimation;

private:
    // The frame in m_pixAnimation, 0 before the first.
    int m_nAnimationFrame = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICBASELABEL_H
