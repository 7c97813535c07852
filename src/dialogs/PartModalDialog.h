#ifndef TALVOGUITOOLKIT_DIALOGS_PARTMODALDIALOG_H
#define TALVOGUITOOLKIT_DIALOGS_PARTMODALDIALOG_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QLabel;

namespace TalvoGUIToolkit {

// A cover that blocks one part of a window: a sibling of the target widget, stacked above it and
// kept exactly over it while the target moves and resizes, with a centred label for a message or a
// picture. Exec runs a local event loop until Quit, like a modal dialog limited to that part.
// Closing the cover deletes it. Without a widget to cover it stays empty and hidden, without a
// parent, and Exec returns at once.
class TALVOGUITOOLKIT_EXPORT CPartModalDialog : public QWidget
{
    Q_OBJECT

public:
    // Covers the target; a null target covers nothing and warns. A target without a parent gives a cover that is a
    // window of its own, at the target's position and size.
    explicit CPartModalDialog(QWidget* target);
    // Covers the first widget from start up its parents whose property of that name is true.
    CPartModalDialog(const QString& propertyName, QWidget* start);
    ~CPartModalDialog() override;

    // The centred label, for the caller's text or pixmap.
    QLabel* GetLabel() const;

Q_SIGNALS:
    // Ends a running Exec; emitted by Quit.
    void SignalQuitEventLoop();
    // After every mouse press on the cover.
    void SignalMousePressed();

public Q_SLOTS:
    // Shows the cover and runs a local event loop until Quit, or until the cover is closed or
    // destroyed. The cover stays shown afterwards; the caller closes it.
    void Exec();
    // Ends a running Exec; neither hides nor closes the cover.
    void Quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static QWidget* GetCoverWidget(const QString& propertyName, QWidget* start);
    void Init();

    QLabel* m_pLabel = nullptr;
    QPointer<QWidget> m_pTarget;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_PARTMODALDIALOG_H
