#ifndef TALVO_TESTS_SUPPORT_MODALDRIVER_H
#define TALVO_TESTS_SUPPORT_MODALDRIVER_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <functional>

class QWidget;

// Answers the next modal dialog for a test that is about to call exec() (or a static function that
// does). Once QApplication::activeModalWidget() is set and shown, it runs the steps on it, one per
// tick, so the dialog handles each before the next; a step that ends the modal loop ends the drive.
// If the dialog is still open after the timeout, the driver rejects it so the test cannot hang.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    // Returns false when it found nothing to act on.
    using Step = std::function<bool(QWidget* dialog)>;

    explicit ModalDriver(QVector<Step> steps, int timeoutMs = 5000);
    ~ModalDriver() override;

    // A left click on the dialog's visible button of that object name.
    static Step Click(const QString& objectName);
    // A key press and release sent as SendKey sends it.
    static Step Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key press and release as the keyboard sends them while the window is active: to the
    // focus widget, or to the window when nothing in it has focus. False when another window is
    // active. sendKeyEvent, since QTest::keyClick insists on a character, which Select lacks.
    static bool SendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The number of steps run before the dialog closed.
    int Performed() const;
    // Empty unless a step found nothing to act on or the dialog had to be rejected.
    QStringList Failures() const;

private:
    void OnTick();

    QVector<Step> m_steps;
    int m_nPerformed = 0;
    QStringList m_failures;
    QPointer<QWidget> m_pDialog;
    QTimer m_timer;
    QTimer m_timeout;
};

#endif // TALVO_TESTS_SUPPORT_MODALDRIVER_H
