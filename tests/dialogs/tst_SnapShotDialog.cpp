/*
 * Exercises a dialog that loads a picture, previews it, takes freehand strokes and saves the
 * result. Fixture owns a temporary folder and the dialog, and WritePicture fills the folder with
 * one-colour pictures, so a single pixel tells which one is shown. Loading ends after the call
 * that starts it, so tests wait for SignalPreviewChanged or poll the preview before going on.
 * ScopedPathDialog answers the file dialogs while it is in scope and has to exist before the click
 * that opens one.
 */
#include "dialogs/SnapShotDialog.h"

#include "Button/PushButton.h"
#include "Label/PaintableLabel.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "controls/PathComboBox.h"
#include "controls/PathDialog.h"
#include "dialogs/WarningDlg.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The colour expected of a stroke. It is compared exactly, so blended pixels at a stroke's edge do
// not count.
const QColor kRed(255, 0, 0);

// Answers the file dialogs in place of the user and records what they were asked.
class ScopedPathDialog
{
public:
    // One request to the file dialog. The override fills it with a braced list, so the field order
    // must stay as it is.
    struct Asked
    {
        QFileDialog::FileMode mode;
        QString caption;
        QString directory;
        QString filter;
    };

    // The override captures this, so the object has to stay at its address until the destructor
    // takes the override back. An empty answer returns an empty list, which plays a user who
    // cancels.
    explicit ScopedPathDialog(QString answer)
    {
        CPathDialog::SetOverride([this, answer](QWidget*, QFileDialog::FileMode mode, const QString& caption,
                                                const QString& directory, const QString& filter) {
            asked.append({mode, caption, directory, filter});
            return answer.isEmpty() ? QStringList() : QStringList{answer};
        });
    }
    // The override is set through a static call and outlives any one dialog, so it must go before
    // the captured object does.
    ~ScopedPathDialog() { CPathDialog::ResetOverride(); }

    // Requests in the order they came; its size tells how often a file dialog was opened.
    QVector<Asked> asked;
};

// A plain picture of one colour; the file name decides nothing of its content.
QString WritePicture(const QTemporaryDir& dir, const QString& name, const QColor& colour,
                     const QSize& size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    // Written as PNG whatever the suffix, so b.jpg and 3.bmp hold PNG data as well. PNG is
    // lossless, which lets tests compare colours exactly after loading. A failed write ends the
    // whole run through qFatal.
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Tests depend on this object name: findChild gives null when either the name or the type differs.
CPaintableLabel* Preview(const CSnapShotDialog& dialog)
{
    return dialog.findChild<CPaintableLabel*>(QStringLiteral("m_pImageLabel"));
}

CPathComboBox* PathBox(const CSnapShotDialog& dialog)
{
    return dialog.findChild<CPathComboBox*>(QStringLiteral("m_pPathComboBox"));
}

// Samples the middle of the pixmap, for example (32, 24) in one of 64 by 48. Without a pixmap it
// returns an invalid QColor, which equals none of the colours the tests expect.
QColor PreviewColour(const CSnapShotDialog& dialog)
{
    const QPixmap shown = Preview(dialog)->pixmap(Qt::ReturnByValue);
    return shown.isNull() ? QColor() : shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
}

// A freehand stroke along a horizontal line, the moves carrying the held left button as a real
// drag does.
void DrawStroke(QWidget* label, int y, int fromX, int toX)
{
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(fromX, y));
    // Steps of 10 reach toX only when the distance is a multiple of 10: from 20 to 220 there are
    // 21 moves, the last one at 220.
    for (int x = fromX; x <= toX; x += 10) {
        // Built by hand because a move has no button of its own: NoButton is what caused the
        // event, LeftButton is what is held down during it.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), label->mapToGlobal(QPoint(x, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(toX, y));
}

int RedPixelsOnRow(const QImage& image, int y)
{
    int red = 0;
    for (int x = 0; x < image.width(); ++x)
        red += image.pixelColor(x, y) == kRed;
    return red;
}

// Members are destroyed in reverse order, so the dialog goes before the folder that holds its
// pictures.
struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<CSnapShotDialog> dialog = std::make_unique<CSnapShotDialog>();

    // Loads a picture through the host call and waits for the preview.
    void Load(const QString& path)
    {
        QSignalSpy changed(dialog.get(), &CSnapShotDialog::SignalPreviewChanged);
        dialog->SetSnapFile(path);
        // wait() counts only signals that arrive while it runs, so the load has to finish from the
        // event loop after SetSnapFile has returned. A failure here leaves Load, and the calling
        // test carries on.
        QVERIFY(changed.wait(2000));
    }
};

} // namespace

class tst_SnapShotDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void constructionShouldGiveATitledFixedDialog();
    void pathBoxShouldOpenPicturesThroughTheFileDialog();
    void loadedPictureShouldFillThePreview();
    void unreadableFileShouldClearThePreview();
    void saveFormatShouldFollowTheSuffix_data();
    void saveFormatShouldFollowTheSuffix();
    void droppedFilesShouldLoadInTurnAndKeepTheLast();
    void dropWithoutLocalFilesShouldNotBeAccepted();
    void strokesShouldBeSavedAndDroppedByTheNextPicture();
    void editModeOffShouldHoldBackOnlyTheMouse();
    void saveAsWithoutPictureShouldDoNothing();
    void saveAsOverAnExistingFileShouldReplaceIt();
    void failedSaveShouldBeReportedAndLeaveNoFile();
    void escapeShouldNotCloseTheDialog();
};

void tst_SnapShotDialog::initTestCase()
{
    DropPlatformNoise();
}

void tst_SnapShotDialog::constructionShouldGiveATitledFixedDialog()
{
    CSnapShotDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.size(), QSize(800, 600));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Snapshot"));
    QVERIFY(dialog.GetCloseBtn()->isVisible());
    QCOMPARE(dialog.GetSetUpUiWidget()->objectName(), QStringLiteral("m_pContentFrame"));
    auto* saveAs = dialog.findChild<QPushButton*>(QStringLiteral("pSaveAsBtn"));
    QCOMPARE(saveAs->text(), QStringLiteral("Save As"));
    QVERIFY(saveAs->inherits("TalvoGUIToolkit::CCommandButton"));
    QVERIFY(Preview(dialog)->acceptDrops());
    QVERIFY(Preview(dialog)->hasScaledContents());
    QVERIFY(PathBox(dialog)->toolTip().isEmpty());
}

void tst_SnapShotDialog::pathBoxShouldOpenPicturesThroughTheFileDialog()
{
    Fixture f;
    const QString picture = WritePicture(f.dir, QStringLiteral("pick.png"), Qt::blue);
    ScopedPathDialog files(picture);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QSignalSpy changed(f.dialog.get(), &CSnapShotDialog::SignalPreviewChanged);

    // When the user opens the path box's drop-down and picks a picture
    CPathComboBox* box = PathBox(*f.dialog);
    // Aims 5 pixels inside the right edge at half height, where the drop-down arrow sits; a box of
    // 200 by 24 is clicked at (195, 12).
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 5, box->height() / 2));

    // Read right after the click, so the request has to be made within it; only the loading that
    // follows is waited for.
    QCOMPARE(files.asked.size(), 1);
    QCOMPARE(files.asked.at(0).mode, QFileDialog::ExistingFile);
    QCOMPARE(files.asked.at(0).caption, QStringLiteral("Select File"));
    QCOMPARE(files.asked.at(0).filter, QStringLiteral("Image Files(*.png *.jpg *jpeg *.bmp)"));
    QVERIFY(changed.wait(2000));
    QCOMPARE(changed.at(0).at(0).toString(), picture);
    QCOMPARE(PreviewColour(*f.dialog), QColor(Qt::blue));
}

void tst_SnapShotDialog::loadedPictureShouldFillThePreview()
{
    Fixture f;
    // Given a picture loaded before the dialog was ever shown
    f.Load(WritePicture(f.dir, QStringLiteral("wide.png"), Qt::green, QSize(300, 20)));
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));

    // Then it is stretched over the whole container
    const QWidget* container = f.dialog->findChild<QWidget*>(QStringLiteral("pSnapShotWidgetContainer"));
    // Gives the size checks their meaning: the picture is 300 by 20, so a wider container can be
    // matched only by stretching, and without keeping the 15 to 1 ratio.
    QVERIFY(container->width() > 300);
    QCOMPARE(Preview(*f.dialog)->size(), container->size());
    QCOMPARE(Preview(*f.dialog)->pixmap(Qt::ReturnByValue).size(), container->size());
}

void tst_SnapShotDialog::unreadableFileShouldClearThePreview()
{
    Fixture f;
    // A good picture comes first, so that an empty preview later is a change and not just the
    // starting state.
    f.Load(WritePicture(f.dir, QStringLiteral("a.png"), Qt::red));
    QFile notAPicture(f.dir.filePath(QStringLiteral("notes.png")));
    QVERIFY(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    // Closing flushes the text to disk before the dialog reads the file. The suffix says png, so
    // the load can fail only on the content.
    notAPicture.close();
    QSignalSpy changed(f.dialog.get(), &CSnapShotDialog::SignalPreviewChanged);

    f.dialog->SetSnapFile(notAPicture.fileName());
    // Polled, because a failed load sends no SignalPreviewChanged to wait for, as the count of 0
    // below confirms. The path box still keeps the path that failed.
    QTRY_VERIFY(Preview(*f.dialog)->pixmap(Qt::ReturnByValue).isNull());

    QCOMPARE(changed.count(), 0);
    QCOMPARE(PathBox(*f.dialog)->currentText(), notAPicture.fileName());
}

void tst_SnapShotDialog::saveFormatShouldFollowTheSuffix_data()
{
    // The save filter follows the loaded file's suffix in lower case, so b.PNG offers *.png. A
    // suffix outside the known ones, such as tif, or none at all falls back to *.jpg.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::newRow("b.PNG") << QStringLiteral("b.PNG") << QStringLiteral("Image Files (*.png)");
    QTest::newRow("b.tif") << QStringLiteral("b.tif") << QStringLiteral("Image Files (*.jpg)");
    QTest::newRow("b.jpg") << QStringLiteral("b.jpg") << QStringLiteral("Image Files (*.jpg)");
    QTest::newRow("b.jpeg") << QStringLiteral("b.jpeg") << QStringLiteral("Image Files (*.jpeg)");
    QTest::newRow("b.bmp") << QStringLiteral("b.bmp") << QStringLiteral("Image Files (*.bmp)");
    QTest::newRow("no dot") << QStringLiteral("b") << QStringLiteral("Image Files (*.jpg)");
}

void tst_SnapShotDialog::saveFormatShouldFollowTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    Fixture f;
    // A dot in a folder name could be taken for the start of a suffix, and the "no dot" row would
    // then no longer test a path without one.
    QVERIFY(!f.dir.path().contains(QLatin1Char('.')));
    f.Load(WritePicture(f.dir, name, Qt::yellow));
    // The braces matter: with parentheses this line would declare a function. The cancelled answer
    // leaves just the request to look at, and no file is written.
    ScopedPathDialog cancelled{QString()};

    QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);

    QCOMPARE(cancelled.asked.size(), 1);
    QCOMPARE(cancelled.asked.at(0).mode, QFileDialog::AnyFile);
    QCOMPARE(cancelled.asked.at(0).caption, QStringLiteral("Save as"));
    QCOMPARE(cancelled.asked.at(0).directory, QStringLiteral("."));
    QCOMPARE(cancelled.asked.at(0).filter, filter);
}

void tst_SnapShotDialog::droppedFilesShouldLoadInTurnAndKeepTheLast()
{
    Fixture f;
    const QStringList files{WritePicture(f.dir, QStringLiteral("1.png"), Qt::red),
                            WritePicture(f.dir, QStringLiteral("2.png"), Qt::green),
                            WritePicture(f.dir, QStringLiteral("3.bmp"), Qt::blue)};
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QSignalSpy changed(f.dialog.get(), &CSnapShotDialog::SignalPreviewChanged);
    // The events below keep only a pointer to this object, so it has to live until both have been
    // sent.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(files.at(0)), QUrl::fromLocalFile(files.at(1)),
                  QUrl::fromLocalFile(files.at(2))});
    QWidget* preview = Preview(*f.dialog);
    const QPoint at = preview->rect().center();

    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &drop);

    QVERIFY(enter.isAccepted());
    // Each dropped file gives its own signal, in the order of the URLs, while the path box ends
    // with one entry, the last file.
    QTRY_COMPARE(changed.count(), 3);
    QStringList loaded;
    for (const QList<QVariant>& arguments : qAsConst(changed))
        loaded << arguments.at(0).toString();
    QCOMPARE(loaded, files);
    QCOMPARE(PathBox(*f.dialog)->count(), 1);
    QCOMPARE(PathBox(*f.dialog)->currentText(), files.at(2));
    QCOMPARE(PreviewColour(*f.dialog), QColor(Qt::blue));
}

void tst_SnapShotDialog::dropWithoutLocalFilesShouldNotBeAccepted()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});

    // Drag events start out ignored, so isAccepted() turns true only if a widget accepts. The data
    // does carry a URL, which leaves its not being a local file as the reason to refuse.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Preview(*f.dialog), &enter);

    QVERIFY(!enter.isAccepted());
    QCOMPARE(PathBox(*f.dialog)->count(), 0);
}

void tst_SnapShotDialog::strokesShouldBeSavedAndDroppedByTheNextPicture()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    f.Load(WritePicture(f.dir, QStringLiteral("white.png"), Qt::white));
    QWidget* preview = Preview(*f.dialog);
    // Taken after the dialog is shown, when the layout has given the preview its final height.
    const int y = preview->height() / 2;
    const QString saved = f.dir.filePath(QStringLiteral("marked.png"));

    // When the user draws a stroke and saves
    DrawStroke(preview, y, 20, 220);
    {
        // The block ends this answer after one save, so the second save further down gets its own
        // target.
        ScopedPathDialog answer(saved);
        QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);
    }

    // Then the saved picture carries the stroke, at the preview's size
    const QImage marked(saved);
    QCOMPARE(marked.size(), preview->size());
    // The picture is saved at the preview's size, so rows and columns match one to one. A stroke
    // from 20 to 220 covers 201 pixels, and 200 leaves room for one at an end.
    QVERIFY(RedPixelsOnRow(marked, y) >= 200);

    // When another picture is loaded, the stroke is gone
    f.Load(WritePicture(f.dir, QStringLiteral("white2.png"), Qt::white));
    const QString clean = f.dir.filePath(QStringLiteral("clean.png"));
    {
        ScopedPathDialog answer(clean);
        QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);
    }
    QCOMPARE(RedPixelsOnRow(QImage(clean), y), 0);
}

void tst_SnapShotDialog::editModeOffShouldHoldBackOnlyTheMouse()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    f.Load(WritePicture(f.dir, QStringLiteral("white.png"), Qt::white));
    f.dialog->SetOpenEditMode(false);
    QWidget* preview = Preview(*f.dialog);
    const int y = preview->height() / 2;

    DrawStroke(preview, y, 20, 220);

    // The preview still paints its picture, without a stroke
    const QImage painted = preview->grab().toImage();
    // Sampled near the top, well away from the row where the stroke was tried.
    QCOMPARE(painted.pixelColor(preview->width() / 2, 5), QColor(Qt::white));
    QCOMPARE(RedPixelsOnRow(painted, y), 0);
    // And drops still arrive (Qt sends a drop to the widget that accepted the drag's entry)
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(WritePicture(f.dir, QStringLiteral("blue.png"), Qt::blue))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &enter);
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &drop);
    QTRY_COMPARE(PreviewColour(*f.dialog), QColor(Qt::blue));
}

void tst_SnapShotDialog::saveAsWithoutPictureShouldDoNothing()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // A usable answer is ready, so if the click did try to save, the request would be recorded and
    // the file could appear.
    ScopedPathDialog answer(f.dir.filePath(QStringLiteral("empty.jpg")));

    QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);

    QCOMPARE(answer.asked.size(), 0);
    QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("empty.jpg"))));
}

void tst_SnapShotDialog::saveAsOverAnExistingFileShouldReplaceIt()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    f.Load(WritePicture(f.dir, QStringLiteral("green.png"), Qt::green));
    // The old file differs in both size and colour, 5 by 5 and black, so the checks below can tell
    // a full replacement from a file left as it was.
    const QString target = WritePicture(f.dir, QStringLiteral("old.png"), Qt::black, QSize(5, 5));
    ScopedPathDialog answer(target);

    QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);

    const QImage replaced(target);
    QCOMPARE(replaced.size(), Preview(*f.dialog)->size());
    QCOMPARE(replaced.pixelColor(replaced.width() / 2, replaced.height() / 2), QColor(Qt::green));
}

void tst_SnapShotDialog::failedSaveShouldBeReportedAndLeaveNoFile()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    f.Load(WritePicture(f.dir, QStringLiteral("green.png"), Qt::green));
    // The parent folders do not exist, so the file cannot be created and the save has to fail.
    const QString target = f.dir.filePath(QStringLiteral("missing/folder/shot.png"));
    ScopedPathDialog answer(target);
    QString reported;
    // The steps are in place before the click, since a modal report may keep mouseClick from
    // returning until it is closed. The first step notes the title while the window is open, the
    // second presses the button that closes it.
    ModalDriver driver({[&reported](QWidget* modal) {
                            reported = modal->windowTitle();
                            return true;
                        },
                        ModalDriver::Click(QStringLiteral("ptr_warningdlg_cancelbtn_"))});

    QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);

    QCOMPARE(driver.Failures(), QStringList());
    QCOMPARE(reported, QStringLiteral("Error"));
    QVERIFY(!QFile::exists(target));
}

void tst_SnapShotDialog::escapeShouldNotCloseTheDialog()
{
    CSnapShotDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(ModalDriver::SendKey(&dialog, Qt::Key_Escape));
    QVERIFY(dialog.isVisible());

    // The close button still works, which shows that Escape was held back and closing as such was
    // not.
    QTest::mouseClick(dialog.GetCloseBtn(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// Defines main() just as the progress tests do, so the two are built as separate programs.
QTEST_MAIN(tst_SnapShotDialog)
#include "tst_SnapShotDialog.moc"
