#ifndef TALVOGUITOOLKIT_CONTROLS_SPLASHSCREEN_H
#define TALVOGUITOOLKIT_CONTROLS_SPLASHSCREEN_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QSplashScreen>

namespace TalvoGUIToolkit {

// A splash screen that stays up when clicked and paints one centred message between dark
// separator lines near its bottom. Messages given to showMessage() are not painted.
class TALVOGUITOOLKIT_EXPORT CSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit CSplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());
    CSplashScreen(QWidget* parent, const QPixmap& pixmap, Qt::WindowFlags flags);
    // The number is kept and not used further.
    CSplashScreen(QWidget* parent, const QPixmap& pixmap, Qt::WindowFlags flags, double value);
    ~CSplashScreen() override;

    // The message painted at once; alignment and colour are kept but not used in painting.
    void SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& color);
    // Kept, not painted; repaints.
    void SetVersionInfo(const QString& version);

protected:
    // Does nothing, so a click does not hide the splash screen.
    void mousePressEvent(QMouseEvent* event) override;
    void drawContents(QPainter* painter) override;

private:
    QPixmap m_pixmap;
    QString m_strMessage;
    QString m_strVersion;
    int m_nMessageAlignment = Qt::AlignCenter;
    QColor m_colorMessage = Qt::black;
    double m_dValue = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SPLASHSCREEN_H
