#ifndef TALVOGUITOOLKIT_DIALOGS_PRINTMANAGER_H
#define TALVOGUITOOLKIT_DIALOGS_PRINTMANAGER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>

#include <functional>

class QDialog;
class QPrinter;
class QTextEdit;

namespace TalvoGUIToolkit {

// Prints a text edit's document through Qt's print and print-preview dialogs, on one printer of its
// own (created on first use), so the settings chosen in one dialog are offered in the next. Each open
// dialog shares the printer, so deleting the manager while one runs leaves the dialog its printer.
class TALVOGUITOOLKIT_EXPORT CPrintManager : public QObject
{
    Q_OBJECT

public:
    // Runs a print or print-preview dialog that is set up on the printer and returns its result.
    // By default it is the dialog's exec(); SetExecOverride answers in its place (tests, hosts with
    // dialogs of their own).
    using ExecFunction = std::function<int(QDialog* dialog, QPrinter* printer)>;

    explicit CPrintManager(QObject* parent = nullptr);
    ~CPrintManager() override;

    // Shows the preview of the edit's document; returns when the preview closes.
    void PrintPreview(QTextEdit* edit);
    // Asks with the print dialog (page range and collated copies offered) and prints the edit's
    // document when it is accepted.
    void Print(QTextEdit* edit);

    // An empty function brings Qt's dialogs back.
    static void SetExecOverride(const ExecFunction& function);
    static void ResetExecOverride();

private Q_SLOTS:
    // The preview's pages: the edit last handed to PrintPreview.
    void OnPrintPreview(QPrinter* printer);

private:
    void InitPrinter();

    // Shared with each open dialog.
    QSharedPointer<QPrinter> m_pPrinter;
    // The host's edit: a deleted one prints nothing.
    QPointer<QTextEdit> m_pTextEdit;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_PRINTMANAGER_H
