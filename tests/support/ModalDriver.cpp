/*
 * Drives a modal dialog from two timers, which fire inside the dialog's own event loop, so the
 * driver must exist before the blocking call. The repeating timer finds the dialog and runs one
 * step per tick; the single-shot one ends a drive that takes too long. Failures are collected as
 * text for the test to read afterwards.
 */
#include "ModalDriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

namespace {

constexpr int kTickMs = 20;

} // namespace

ModalDriver::ModalDriver(QVector<Step> steps, int timeoutMs)
    : m_steps(std::move(steps))
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::OnTick);
    m_timer.start(kTickMs);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        m_timer.stop();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            m_failures.append(QStringLiteral("dialog still open after the timeout"));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        } else if (m_nPerformed == 0) {
            m_failures.append(QStringLiteral("no modal dialog appeared"));
        }
    });
    m_timeout.start(timeoutMs);
}

ModalDriver::~ModalDriver() = default;

ModalDriver::Step ModalDriver::Click(const QString& objectName)
{
    return [objectName](QWidget* dialog) {
        auto* button = dialog->findChild<QAbstractButton*>(objectName);
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    };
}

ModalDriver::Step ModalDriver::Key(int key, Qt::KeyboardModifiers modifiers)
{
    return [key, modifiers](QWidget* dialog) { return SendKey(dialog, key, modifiers); };
}

bool ModalDriver::SendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    if (QApplication::activeWindow() != window)
        return false;
    QWidget* focus = QApplication::focusWidget();
    // The press may delete the receiver, for instance by closing its dialog; the release is then
    // skipped.
    QPointer<QWidget> receiver(focus ? focus : window);
    QTest::sendKeyEvent(QTest::Press, receiver, Qt::Key(key), QString(), modifiers);
    if (receiver)
        QTest::sendKeyEvent(QTest::Release, receiver, Qt::Key(key), QString(), modifiers);
    return true;
}

int ModalDriver::Performed() const
{
    return m_nPerformed;
}

QStringList ModalDriver::Failures() const
{
    return m_failures;
}

void ModalDriver::OnTick()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Before the first step m_pDialog is null, so without the count the first dialog would itself
    // look like a change and end the drive.
    if (m_nPerformed > 0 && modal != m_pDialog) {
        // The last step ended the modal loop.
        m_timer.stop();
        m_timeout.stop();
        return;
    }
    if (!modal || !modal->isVisible())
        return;
    // With the steps used up the dialog is left alone until it closes or the timeout rejects it.
    if (m_nPerformed >= m_steps.size())
        return;
    m_pDialog = modal;
    // The index moves on before the step runs, so a failed step is not retried and the first one
    // is reported as step 1.
    const Step step = m_steps.at(m_nPerformed++);
    if (!step(modal))
        m_failures.append(QStringLiteral("step %1 found nothing to act on").arg(m_nPerformed));
}
