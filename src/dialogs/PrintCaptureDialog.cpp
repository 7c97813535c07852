#include "dialogs/PrintCaptureDialog.h"

#include "dialogs/PrintClassUi_p.h"
#include "dialogs/PrintManager.h"

#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtWidgets/QPushButton>

namespace TalvoGUIToolkit {

namespace {

constexpr int kWidth = 650;
constexpr int kHeight = 580;
constexpr int kEditHeight = 490;
constexpr int kRows = 5;
constexpr int kColumns = 2;
constexpr int kLabelColumnWidth = 100;
constexpr qreal kFontPointSize = 10;
constexpr int kPictureWidth = 500;
constexpr int kPictureHeight = 360;
// The description cell, the only one the user may write in.
constexpr int kDescriptionRow = 3;
constexpr int kDescriptionColumn = 1;

void InsertCellText(QTextTable* table, int row, int column, const QString& text, const QTextCharFormat& format)
{
    table->cellAt(row, column).firstCursorPosition().insertText(text, format);
}

} // namespace

CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pUi(new Ui::PrintClassUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Print Capture"));
    SetCloseBtnVisible(true);
    setFixedSize(kWidth, kHeight);

    SetConfirmBtnText(tr("Print"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnPreview()), Qt::AutoConnection);

    CTextEdit* edit = m_pUi->m_pTextEdit;
    connect(edit, &QTextEdit::cursorPositionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    connect(edit, &QTextEdit::selectionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    edit->setAcceptRichText(false);
    edit->setFixedSize(kWidth, kEditHeight);
}

CPrintCaptureDialog::~CPrintCaptureDialog()
{
    delete m_pUi;
}

void CPrintCaptureDialog::SetName(const QString& name)
{
    m_strName = name;
}

void CPrintCaptureDialog::SetTime(const QString& time)
{
    m_strTime = time;
}

void CPrintCaptureDialog::SetPixmapPath(const QString& path)
{
    m_strPixmapPath = path;
}

void CPrintCaptureDialog::LoadPrint()
{
    CTextEdit* edit = m_pUi->m_pTextEdit;
    edit->clear();
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::Start);

    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(1);
    tableFormat.setAlignment(Qt::AlignHCenter);
    tableFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, kLabelColumnWidth), QTextLength(QTextLength::VariableLength, 0)});
    QTextTable* table = cursor.insertTable(kRows, kColumns, tableFormat);
    edit->document()->setUndoRedoEnabled(true);
    table->mergeCells(0, 0, 1, kColumns);

    // Plain text and an image named by its path: nothing the host passes is read as HTML.
    QTextCharFormat format;
    format.setBackground(QBrush(m_colorBackgroundTitle));
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    format.setFontPointSize(kFontPointSize);
    table->cellAt(0, 0).setFormat(format);
    InsertCellText(table, 0, 0, m_strName + QLatin1Char(' ') + tr("Capture"), format);

    format.setBackground(QBrush(m_colorBackgroundName));
    InsertCellText(table, 1, 0, tr("Capture Time"), format);
    InsertCellText(table, 1, 1, m_strTime, format);
    InsertCellText(table, 2, 0, tr("Camera Name"), format);
    InsertCellText(table, 2, 1, m_strName, format);
    InsertCellText(table, 3, 0, tr("Description Information"), format);
    InsertCellText(table, 4, 0, tr("Image Preview"), format);

    QTextImageFormat picture;
    picture.setName(m_strPixmapPath);
    picture.setWidth(kPictureWidth);
    picture.setHeight(kPictureHeight);
    picture.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    table->cellAt(4, 1).firstCursorPosition().insertImage(picture);
    // The insertions pushed the edit's cursor past the table: the form is read from its top.
    edit->moveCursor(QTextCursor::Start);
}

void CPrintCaptureDialog::SetTitleBackgroundColor(const QColor& color)
{
    // A re-polish hands the same colour again: it must keep the typed description.
    if (color == m_colorBackgroundTitle)
        return;
    m_colorBackgroundTitle = color;
    LoadPrint();
}

void CPrintCaptureDialog::SetNameBackgroundColor(const QColor& color)
{
    if (color == m_colorBackgroundName)
        return;
    m_colorBackgroundName = color;
    LoadPrint();
}

QColor CPrintCaptureDialog::GetTitleBackgroundColor()
{
    return m_colorBackgroundTitle;
}

QColor CPrintCaptureDialog::GetNameBackgroundColor()
{
    return m_colorBackgroundName;
}

void CPrintCaptureDialog::OnUpdateTextEdit()
{
    CTextEdit* edit = m_pUi->m_pTextEdit;
    edit->setReadOnly(true);
    const QTextCursor cursor = edit->textCursor();
    QTextTable* table = cursor.currentTable();
    if (!table)
        return;
    int firstRow = 0;
    int rows = 0;
    int firstColumn = 0;
    int columns = 0;
    cursor.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
    if (rows >= 2 || columns >= 2)
        return;
    // A selection leaving the cell but not spanning cells of the table still stays read-only.
    if (cursor.hasSelection() && rows < 0) {
        const QTextTableCell start = table->cellAt(cursor.selectionStart());
        const QTextTableCell end = table->cellAt(cursor.selectionEnd());
        if (!start.isValid() || start != end)
            return;
    }

    disconnect(edit, &QTextEdit::selectionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    QTextTableCell cell = table->cellAt(cursor);
    if (cell.row() == kDescriptionRow && cell.column() == kDescriptionColumn) {
        QTextCharFormat format;
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        format.setFontPointSize(kFontPointSize);
        cell.setFormat(format);
        edit->setReadOnly(false);
    }
    connect(edit, &QTextEdit::selectionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
}

void CPrintCaptureDialog::OnPreview()
{
    // One manager for the process, made again when the dialog that owned it is gone.
    static QPointer<CPrintManager> s_manager;
    if (!s_manager)
        s_manager = new CPrintManager(this);
    s_manager->Print(m_pUi->m_pTextEdit);
}

} // namespace TalvoGUIToolkit
