#include "dialogs/PrintManager.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QTextEdit>

namespace TalvoGUIToolkit {

namespace {

CPrintManager::ExecFunction& Override()
{
    static CPrintManager::ExecFunction function;
    return function;
}

int Exec(QDialog* dialog, QPrinter* printer)
{
    return Override() ? Override()(dialog, printer) : dialog->exec();
}

} // namespace

CPrintManager::CPrintManager(QObject* parent)
    : QObject(parent)
{
}

CPrintManager::~CPrintManager() = default;

void CPrintManager::PrintPreview(QTextEdit* edit)
{
    m_pTextEdit = edit;
    InitPrinter();
    const QSharedPointer<QPrinter> printer = m_pPrinter;
    // Parentless and deleted here, whatever the host deletes while it runs.
    QPointer<QPrintPreviewDialog> preview = new QPrintPreviewDialog(printer.data());
    connect(preview.data(), &QPrintPreviewDialog::paintRequested, this, &CPrintManager::OnPrintPreview);
    Exec(preview, printer.data());
    delete preview.data();
}

void CPrintManager::Print(QTextEdit* edit)
{
    if (!edit)
        return;
    InitPrinter();
    // On the heap and guarded: deleting the edit, its window or the manager while the dialog runs
    // must neither delete a stack object nor print on a dead printer.
    QPointer<CPrintManager> self(this);
    QPointer<QTextEdit> target(edit);
    const QSharedPointer<QPrinter> printer = m_pPrinter;
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.data(), edit);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    const int result = Exec(dialog, printer.data());
    delete dialog.data();
    if (result == QDialog::Accepted && self && target)
        target->print(printer.data());
}

void CPrintManager::SetExecOverride(const ExecFunction& function)
{
    Override() = function;
}

void CPrintManager::ResetExecOverride()
{
    Override() = nullptr;
}

void CPrintManager::OnPrintPreview(QPrinter* printer)
{
    if (m_pTextEdit && printer)
        m_pTextEdit->print(printer);
}

void CPrintManager::InitPrinter()
{
    if (m_pPrinter)
        return;
    m_pPrinter.reset(new QPrinter(QPrinter::HighResolution));
    m_pPrinter->setFullPage(false);
}

} // namespace TalvoGUIToolkit
