#ifndef TALVOGUITOOLKIT_WIDGETS_TITLELABEL_H
#define TALVOGUITOOLKIT_WIDGETS_TITLELABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QString>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// Paints a window title (or the label's pixmap) 10 pixels in from the reading direction's start
// edge, or, when centred, on the centre of the parent rather than of the label. The title is kept
// apart from QLabel's text, which stays empty, and is never elided: the tool tip carries all of it.
class TALVOGUITOOLKIT_EXPORT CTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTitleLabel(QWidget* parent);
    ~CTitleLabel() override;

    // Also becomes the tool tip.
    void SetTitleText(const QString& text);
    QString GetTitleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strTitleText;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_TITLELABEL_H
