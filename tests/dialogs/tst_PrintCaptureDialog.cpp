/*
 * Tests a print dialog that shows a capture as a five-row table in a text edit, where only the
 * description cell may be changed. Most tests take a loaded dialog, find the edit and its table
 * through the helpers, and drive it with real mouse, key and drag events. Tests that print install
 * an override in the print manager, so no system dialog opens and the output lands in a temporary
 * PDF. That override is shared by all managers, so it must be in place before the print button is
 * pressed and removed afterwards.
 */
#include "dialogs/PrintCaptureDialog.h"

#include "Button/PushButton.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "dialogs/PrintManager.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QMimeData>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Answers the print dialogs in place of the user: the printer writes a PDF into the folder.
class ScopedPrintDialog
{
public:
    // One record per dialog the manager would have opened, in call order.
    struct Asked
    {
        QString dialogClass;
        // Kept only to compare addresses; the printer may be gone by the time a test reads the
        // record.
        QPrinter* printer;
        // The file name the printer already carried, which shows whether settings survived from an
        // earlier print.
        QString outputBefore;
        bool pageRange;
        bool collate;
    };

    // The override captures this, so the object must stay where it is for as long as the override
    // is installed; the destructor removes it. A second instance alive at the same time would
    // replace the first one's override.
    explicit ScopedPrintDialog(QString output, int answer = QDialog::Accepted)
    {
        CPrintManager::SetExecOverride([this, output, answer](QDialog* dialog, QPrinter* printer) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            // The record is taken before the printer is changed below. Otherwise outputBefore
            // would hold the new output name on every call.
            asked.append({QString::fromLatin1(dialog->metaObject()->className()), printer, printer->outputFileName(),
                          print && print->testOption(QAbstractPrintDialog::PrintPageRange),
                          print && print->testOption(QAbstractPrintDialog::PrintCollateCopies)});
            // The printer is redirected even when the answer is a rejection, so a missing PDF then
            // means that nothing was printed, not that it went elsewhere.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(output);
            // The preview dialog is never shown here, so it would not ask for its pages. Emitting
            // the signal by hand makes the connected slot paint onto the printer.
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog))
                Q_EMIT preview->paintRequested(printer);
            return answer;
        });
    }
    ~ScopedPrintDialog() { CPrintManager::ResetExecOverride(); }

    QVector<Asked> asked;
};

// Found by object name, so renaming the edit makes this return null, and the callers use the
// result unchecked.
QTextEdit* Edit(const CPrintCaptureDialog& dialog)
{
    return dialog.findChild<QTextEdit*>(QStringLiteral("m_pTextEdit"));
}

// Takes the first frame in the document, and gives null before the form is loaded or if that frame
// is no table. Fetch the table again after anything that may rebuild the form instead of keeping
// the pointer.
QTextTable* Table(const CPrintCaptureDialog& dialog)
{
    const QList<QTextFrame*> frames = Edit(dialog)->document()->rootFrame()->childFrames();
    return frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.first());
}

// Selects from the cell's first to its last position, so an empty cell gives an empty string and a
// picture gives one object replacement character.
QString CellText(QTextTable* table, int row, int column)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// A cursor's charFormat describes the character before it, so the cursor first steps over one
// character. The cell must therefore not be empty. What is read is the text's background, not the
// cell's own format.
QColor CellBackground(QTextTable* table, int row, int column)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().background().color();
}

// Puts the edit's cursor into the cell, as a click there does.
void MoveInto(const CPrintCaptureDialog& dialog, int row, int column)
{
    // Needs a loaded dialog, as the table is used without a null check.
    Edit(dialog)->setTextCursor(Table(dialog)->cellAt(row, column).firstCursorPosition());
}

// A missing or empty file gives false. The signature is enough to tell that a printer wrote the
// file; the pages are not looked at.
bool IsPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 0 && file.read(4) == "%PDF";
}

// The texts and the picture path are set before LoadPrint, which builds the form from them. With
// no path the picture cell still holds an image object, just without a file behind it.
std::unique_ptr<CPrintCaptureDialog> LoadedDialog(const QString& picture = QString())
{
    auto dialog = std::make_unique<CPrintCaptureDialog>();
    dialog->SetName(QStringLiteral("Gate 1"));
    dialog->SetTime(QStringLiteral("2026-12-27 08:15:00"));
    dialog->SetPixmapPath(picture);
    dialog->LoadPrint();
    return dialog;
}

} // namespace

class tst_PrintCaptureDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void constructionShouldGiveAPrintDialog();
    void loadPrintShouldBuildTheCaptureForm();
    void onlyTheDescriptionCellShouldBeWritable();
    void clickAndTypingShouldReachTheDescription();
    void selectionOverTwoRowsShouldStayReadOnly();
    void dropShouldLandOnlyInTheDescription_data();
    void dropShouldLandOnlyInTheDescription();
    void undoShouldReachOnlyTheTypedDescription_data();
    void undoShouldReachOnlyTheTypedDescription();
    void colourSettersShouldRebuildOnlyForANewColour_data();
    void colourSettersShouldRebuildOnlyForANewColour();
    void styleSheetPropertyShouldSetTheColour();
    void printShouldWriteTheDocumentWhenAccepted_data();
    void printShouldWriteTheDocumentWhenAccepted();
    void returnShouldPrintAndEscapeDoNothing();
    void dialogsShouldShareOneManagerAndPrinter();
    void previewShouldPrintTheRememberedEdit();
    void hostTextsShouldStayPlainText();
};

void tst_PrintCaptureDialog::initTestCase()
{
    DropPlatformNoise();
}

void tst_PrintCaptureDialog::constructionShouldGiveAPrintDialog()
{
    CPrintCaptureDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.size(), QSize(650, 580));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Print Capture"));
    QVERIFY(dialog.GetCloseBtn()->isVisible());
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Print"));
    // The edit takes the full width and 490 of the 580 pixels of height, leaving 90 for the rest
    // of the dialog.
    QCOMPARE(Edit(dialog)->size(), QSize(650, 490));
    // Pasted or dropped text then loses its formatting, and without a context menu the edit offers
    // no commands of its own.
    QVERIFY(!Edit(dialog)->acceptRichText());
    QCOMPARE(Edit(dialog)->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(dialog.GetTitleBackgroundColor(), QColor(217, 217, 217));
    QCOMPARE(dialog.GetNameBackgroundColor(), QColor(242, 242, 242));
}

void tst_PrintCaptureDialog::loadPrintShouldBuildTheCaptureForm()
{
    QTemporaryDir dir;
    // The picture is 40 x 30 while the form is expected to show it at 500 x 360, so the displayed
    // size is fixed and does not follow the file.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString picture = dir.filePath(QStringLiteral("capture.png"));
    QVERIFY(image.save(picture));

    const auto dialog = LoadedDialog(picture);

    QTextTable* table = Table(*dialog);
    QVERIFY(table);
    QCOMPARE(table->rows(), 5);
    QCOMPARE(table->columns(), 2);
    // The title spans both columns, which is why cell (0, 1) is missing from the texts compared
    // below.
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
    const QStringList cells{CellText(table, 0, 0), CellText(table, 1, 0), CellText(table, 1, 1),
                            CellText(table, 2, 0), CellText(table, 2, 1), CellText(table, 3, 0),
                            CellText(table, 3, 1), CellText(table, 4, 0)};
    QCOMPARE(cells, (QStringList{QStringLiteral("Gate 1 Capture"), QStringLiteral("Capture Time"),
                                 QStringLiteral("2026-12-27 08:15:00"), QStringLiteral("Camera Name"),
                                 QStringLiteral("Gate 1"), QStringLiteral("Description Information"), QString(),
                                 QStringLiteral("Image Preview")}));
    QCOMPARE(CellBackground(table, 0, 0), QColor(217, 217, 217));
    QCOMPARE(CellBackground(table, 2, 1), QColor(242, 242, 242));
    // As with the background, the image format belongs to the character before the cursor, hence
    // the step over the picture.
    QTextCursor pictureCell = table->cellAt(4, 1).firstCursorPosition();
    pictureCell.movePosition(QTextCursor::NextCharacter);
    const QTextImageFormat format = pictureCell.charFormat().toImageFormat();
    QVERIFY(format.isValid());
    QCOMPARE(format.name(), picture);
    QCOMPARE(format.width(), 500.0);
    QCOMPARE(format.height(), 360.0);
    // Undo has to be on once the form is built, so that typing in the description can be taken
    // back.
    QVERIFY(Edit(*dialog)->document()->isUndoRedoEnabled());
}

void tst_PrintCaptureDialog::onlyTheDescriptionCellShouldBeWritable()
{
    const auto dialog = LoadedDialog();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            if (row == 0 && column == 1)
                continue; // merged into (0, 0)
            MoveInto(*dialog, row, column);
            // Nine cells are visited and only (3, 1) may be writable. The state has to change with
            // each cursor move, since one edit serves all cells.
            QCOMPARE(Edit(*dialog)->isReadOnly(), !(row == 3 && column == 1));
        }
    }
}

void tst_PrintCaptureDialog::clickAndTypingShouldReachTheDescription()
{
    const auto dialog = LoadedDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTextEdit* edit = Edit(*dialog);
    // cursorRect gives viewport coordinates, so the click goes to the viewport. The keys go to the
    // edit itself, which has the focus.
    const QRect description = edit->cursorRect(Table(*dialog)->cellAt(3, 1).firstCursorPosition());

    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, description.center());
    QVERIFY(!edit->isReadOnly());
    QTest::keyClicks(edit, QStringLiteral("Red van"));

    QCOMPARE(CellText(Table(*dialog), 3, 1), QStringLiteral("Red van"));
    QCOMPARE(CellText(Table(*dialog), 3, 0), QStringLiteral("Description Information"));

    // Moving on to another cell makes it read-only again
    const QRect time = edit->cursorRect(Table(*dialog)->cellAt(1, 1).firstCursorPosition());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, time.center());
    QVERIFY(edit->isReadOnly());
}

void tst_PrintCaptureDialog::selectionOverTwoRowsShouldStayReadOnly()
{
    // Both selections have just one end in the description: the first has its anchor there, the
    // second its moving end. Looking at only one end would let one of the two through, and typing
    // would then replace text in other cells.
    const auto dialog = LoadedDialog();
    QTextTable* table = Table(*dialog);
    QTextCursor cursor = table->cellAt(3, 1).firstCursorPosition();

    // From the description into the picture row
    cursor.setPosition(table->cellAt(4, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    Edit(*dialog)->setTextCursor(cursor);
    QVERIFY(Edit(*dialog)->isReadOnly());

    // From before the table into the description
    cursor.setPosition(0);
    // The call before this one moved the anchor as well and so dropped the old selection. This one
    // keeps the anchor at 0 and selects everything up to the description.
    cursor.setPosition(table->cellAt(3, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    Edit(*dialog)->setTextCursor(cursor);
    QVERIFY(Edit(*dialog)->isReadOnly());
}

void tst_PrintCaptureDialog::dropShouldLandOnlyInTheDescription_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("onto the title") << 0 << 0 << false;
    QTest::newRow("onto the capture time") << 1 << 1 << false;
    QTest::newRow("onto the camera name") << 2 << 1 << false;
    QTest::newRow("onto the description's label") << 3 << 0 << false;
    QTest::newRow("onto the picture") << 4 << 1 << false;
    QTest::newRow("onto the description") << 3 << 1 << true;
}

void tst_PrintCaptureDialog::dropShouldLandOnlyInTheDescription()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, accepted);
    const auto dialog = LoadedDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTextEdit* edit = Edit(*dialog);
    QWidget* viewport = edit->viewport();
    // Gives the centre of the text cursor's place in a cell, in viewport coordinates, worked out
    // afresh on each call.
    const auto pointAt = [&](int r, int c) {
        return edit->cursorRect(Table(*dialog)->cellAt(r, c).firstCursorPosition()).center();
    };

    // Given a writable edit, its cursor in the description
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointAt(3, 1));
    QVERIFY(!edit->isReadOnly());
    const QString before = edit->toPlainText();

    // When a text is dragged in over the description and dropped onto the cell
    QMimeData text;
    // Drag events hold only a pointer to their data, so it is declared before them and outlives
    // them.
    text.setText(QStringLiteral("Dropped"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The drag always enters over the description, where it is accepted. The refusal must
    // therefore come from the later move and drop, each judged by its own position.
    QDragEnterEvent enter(pointAt(3, 1), actions, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(pointAt(row, column), actions, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // Sent even when the move was refused, so the drop handler must turn it down by itself. The
    // edit is writable at this point because its cursor is still in the description, so the
    // read-only state gives no protection here.
    QDropEvent drop(pointAt(row, column), actions, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);

    // Then only the description takes it
    QCOMPARE(move.isAccepted(), accepted);
    QCOMPARE(drop.isAccepted(), accepted);
    QCOMPARE(CellText(Table(*dialog), 3, 1), accepted ? QStringLiteral("Dropped") : QString());
    if (!accepted)
        QCOMPARE(edit->toPlainText(), before);
}

void tst_PrintCaptureDialog::undoShouldReachOnlyTheTypedDescription_data()
{
    QTest::addColumn<QString>("typed");
    // With nothing typed, the first undo would hit the building of the form itself if those steps
    // were on the undo stack.
    QTest::newRow("nothing typed") << QString();
    QTest::newRow("a description typed") << QStringLiteral("Red van");
}

void tst_PrintCaptureDialog::undoShouldReachOnlyTheTypedDescription()
{
    QFETCH(QString, typed);
    const auto dialog = LoadedDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTextEdit* edit = Edit(*dialog);
    const QString loaded = edit->toPlainText();
    const QRect description = edit->cursorRect(Table(*dialog)->cellAt(3, 1).firstCursorPosition());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, description.center());
    QTest::keyClicks(edit, typed);

    // More undo steps than the typing made
    for (int step = 0; step < 30; ++step)
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(edit->toPlainText(), loaded);
    // The picture is a single object character in the text. It shows that undo did not take the
    // last row's image away, even though no path was set.
    QCOMPARE(CellText(Table(*dialog), 4, 1), QString(QChar::ObjectReplacementCharacter));
}

void tst_PrintCaptureDialog::colourSettersShouldRebuildOnlyForANewColour_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("rebuilt");
    // The colours in the "same" rows are the defaults, so a fresh dialog already has them.
    QTest::newRow("title, same colour") << true << QColor(217, 217, 217) << false;
    QTest::newRow("title, new colour") << true << QColor(Qt::yellow) << true;
    QTest::newRow("name, same colour") << false << QColor(242, 242, 242) << false;
    QTest::newRow("name, new colour") << false << QColor(Qt::cyan) << true;
}

void tst_PrintCaptureDialog::colourSettersShouldRebuildOnlyForANewColour()
{
    QFETCH(bool, title);
    QFETCH(QColor, color);
    QFETCH(bool, rebuilt);
    const auto dialog = LoadedDialog();
    MoveInto(*dialog, 3, 1);
    // The typed text serves as the marker: a rebuild makes the form anew from the dialog's values
    // and loses it, while a skipped rebuild leaves it in place.
    Edit(*dialog)->insertPlainText(QStringLiteral("typed"));

    if (title)
        dialog->SetTitleBackgroundColor(color);
    else
        dialog->SetNameBackgroundColor(color);

    QCOMPARE(CellText(Table(*dialog), 3, 1), rebuilt ? QString() : QStringLiteral("typed"));
    // The title colour is read from row 0 and the name colour from the label in row 1.
    QCOMPARE(CellBackground(Table(*dialog), title ? 0 : 1, 0), color);
}

void tst_PrintCaptureDialog::styleSheetPropertyShouldSetTheColour()
{
    const auto dialog = LoadedDialog();
    const QString sheet = QStringLiteral("#CBaseDialogClass { qproperty-m_colorBackgroundTitle: #ff0000; }");
    dialog->setStyleSheet(sheet);
    // A qproperty value is written when the widget is polished. The dialog is not shown here, so
    // the polish has to be forced.
    dialog->ensurePolished();
    QCOMPARE(dialog->GetTitleBackgroundColor(), QColor(Qt::red));
    // The form was built with the default colour, so red in the title cell means that the property
    // write rebuilt it.
    QCOMPARE(CellBackground(Table(*dialog), 0, 0), QColor(Qt::red));

    // A re-polish hands the same colour again and keeps what the user typed
    MoveInto(*dialog, 3, 1);
    Edit(*dialog)->insertPlainText(QStringLiteral("typed"));
    dialog->setStyleSheet(QString());
    dialog->setStyleSheet(sheet);
    dialog->ensurePolished();
    QCOMPARE(CellText(Table(*dialog), 3, 1), QStringLiteral("typed"));
}

void tst_PrintCaptureDialog::printShouldWriteTheDocumentWhenAccepted_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("printed");
    QTest::newRow("accepted") << int(QDialog::Accepted) << true;
    QTest::newRow("rejected") << int(QDialog::Rejected) << false;
}

void tst_PrintCaptureDialog::printShouldWriteTheDocumentWhenAccepted()
{
    QFETCH(int, answer);
    QFETCH(bool, printed);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("capture.pdf"));
    ScopedPrintDialog printDialog(pdf, answer);
    const auto dialog = LoadedDialog();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);

    QCOMPARE(printDialog.asked.size(), 1);
    QCOMPARE(printDialog.asked.at(0).dialogClass, QStringLiteral("QPrintDialog"));
    QVERIFY(printDialog.asked.at(0).pageRange);
    QVERIFY(printDialog.asked.at(0).collate);
    // Rejection must leave no file, although the override has already pointed the printer at this
    // path.
    QCOMPARE(IsPdf(pdf), printed);
    // The confirm button prints but does not finish the dialog, whatever the answer was, so the
    // user can print again.
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog->isVisible());
}

void tst_PrintCaptureDialog::returnShouldPrintAndEscapeDoNothing()
{
    QTemporaryDir dir;
    ScopedPrintDialog printDialog(dir.filePath(QStringLiteral("r.pdf")));
    const auto dialog = LoadedDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QVERIFY(ModalDriver::SendKey(dialog.get(), Qt::Key_Escape));
    // Escape must neither print nor close the dialog. It comes first, so the single request
    // counted after Return can only be from Return.
    QCOMPARE(printDialog.asked.size(), 0);
    QVERIFY(dialog->isVisible());

    QVERIFY(ModalDriver::SendKey(dialog.get(), Qt::Key_Return));
    QCOMPARE(printDialog.asked.size(), 1);
    QVERIFY(IsPdf(dir.filePath(QStringLiteral("r.pdf"))));

    QTest::mouseClick(dialog->GetCancelBtn(), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void tst_PrintCaptureDialog::dialogsShouldShareOneManagerAndPrinter()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("shared.pdf"));
    ScopedPrintDialog printDialog(pdf);
    auto first = LoadedDialog();
    const auto second = LoadedDialog();

    // Printing from the first dialog first makes it the manager's owner, on which the last part of
    // this test depends.
    QTest::mouseClick(first->GetConfirmBtn(), Qt::LeftButton);
    QTest::mouseClick(second->GetConfirmBtn(), Qt::LeftButton);

    // The second dialog is offered the printer, and the settings, chosen in the first
    QCOMPARE(printDialog.asked.size(), 2);
    QCOMPARE(printDialog.asked.at(1).printer, printDialog.asked.at(0).printer);
    QCOMPARE(printDialog.asked.at(1).outputBefore, pdf);

    // Once the dialog that owned the manager is gone, a new manager starts afresh
    first.reset();
    QTest::mouseClick(second->GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(printDialog.asked.size(), 3);
    // The file name is compared and not the printer's address, since a new printer may be
    // allocated where the old one was.
    QVERIFY(printDialog.asked.at(2).outputBefore != pdf);
}

void tst_PrintCaptureDialog::previewShouldPrintTheRememberedEdit()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
    ScopedPrintDialog printDialog(pdf);
    const auto dialog = LoadedDialog();
    CPrintManager manager;

    // The paint signal hands over only the printer, so the manager must take the edit to print
    // from this call.
    manager.PrintPreview(Edit(*dialog));

    QCOMPARE(printDialog.asked.size(), 1);
    QCOMPARE(printDialog.asked.at(0).dialogClass, QStringLiteral("QPrintPreviewDialog"));
    QVERIFY(IsPdf(pdf));
}

void tst_PrintCaptureDialog::hostTextsShouldStayPlainText()
{
    // Built by hand because the texts have to be in place before LoadPrint.
    auto dialog = std::make_unique<CPrintCaptureDialog>();
    dialog->SetName(QStringLiteral("<b>Gate</b> &amp;"));
    dialog->SetTime(QStringLiteral("<img src=\"x\">"));
    dialog->LoadPrint();

    // Read as HTML, the name would come out as "Gate &" and the time as a single image character.
    // The cells must show the markup exactly as it was given.
    QCOMPARE(CellText(Table(*dialog), 2, 1), QStringLiteral("<b>Gate</b> &amp;"));
    QCOMPARE(CellText(Table(*dialog), 1, 1), QStringLiteral("<img src=\"x\">"));
}

QTEST_MAIN(tst_PrintCaptureDialog)
#include "tst_PrintCaptureDialog.moc"
