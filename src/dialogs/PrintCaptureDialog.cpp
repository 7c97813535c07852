#include "dialogs/PrintCaptureDialog.h"

#include "dialogs/PrintClassUi_p.h"
#include "dialogs/PrintManager.h"

#include <QtCore/QPointer>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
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

// Whether the cursor and its whole selection lie in the description cell.
bool InDescription(const QTextCursor& cursor)
{
    QTextTable* table = cursor.currentTable();
    if (!table)
        return false;
    const QTextTableCell cell = table->cellAt(cursor.selectionStart());
    return cell.isValid() && cell == table->cellAt(cursor.selectionEnd()) && cell.row() == kDescriptionRow
           && cell.column() == kDescriptionColumn;
}

// The edit is writable while its cursor is in the description, but a drop or a middle-button paste
// lands where the pointer is: one pointing elsewhere is refused.
class DescriptionDropFilter : public QObject
{
public:
    explicit DescriptionDropFilter(QTextEdit* edit)
        : QObject(edit)
        , m_pEdit(edit)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QPoint landing;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            landing = static_cast<QDropEvent*>(event)->pos();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
                return QObject::eventFilter(watched, event);
            landing = static_cast<QMouseEvent*>(event)->pos();
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        if (InDescription(m_pEdit->cursorForPosition(landing)))
            return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }

private:
    QTextEdit* m_pEdit;
};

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
    QPushButton* print = GetConfirmBtn();
    disconnect(print, &QPushButton::clicked, nullptr, nullptr);
    connect(print, &QPushButton::clicked, this, &CPrintCaptureDialog::OnPreview, Qt::AutoConnection);

    CTextEdit* edit = m_pUi->m_pTextEdit;
    connect(edit, &QTextEdit::cursorPositionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    connect(edit, &QTextEdit::selectionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    edit->setAcceptRichText(false);
    edit->setFixedSize(kWidth, kEditHeight);
    edit->viewport()->installEventFilter(new DescriptionDropFilter(edit));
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
    // The user's undo reaches back to their own typing, never into the form.
    edit->document()->clearUndoRedoStacks();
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
    // A selection spanning cells, or leaving the table, stays read-only.
    const QTextCursor cursor = edit->textCursor();
    if (!InDescription(cursor))
        return;

    disconnect(edit, &QTextEdit::selectionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    QTextCharFormat format;
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    format.setFontPointSize(kFontPointSize);
    cursor.currentTable()->cellAt(cursor).setFormat(format);
    edit->setReadOnly(false);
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
