#ifndef TALVOGUITOOLKIT_DIALOGS_MOVIELABEL_H
#define TALVOGUITOOLKIT_DIALOGS_MOVIELABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// A label that plays a QMovie and draws a caption over it, in the label's alignment and in the
// caption's own text direction.
class TALVOGUITOOLKIT_EXPORT CMovieLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CMovieLabel(QWidget* parent = nullptr);
    ~CMovieLabel() override;

    // Shown from the next paint (with a running movie, its next frame); asks for no repaint.
    void SetMovieText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strMovieText;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_MOVIELABEL_H
