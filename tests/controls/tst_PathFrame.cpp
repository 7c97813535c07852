/*
 * Drives a path frame and a path combo box with clicks, keys and direct calls, and checks which
 * file dialog each one asks for and how it shows the answer. ScopedDialog takes the place of the
 * dialogs: a test queues answers in it, acts on the widget, then compares the recorded requests
 * with the widget's text, tool tip and signals. The override is set through static calls, so a
 * ScopedDialog has to exist before the first click and stay alive until the last one. Data-driven
 * tests take their rows from the function of the same name ending in _data.
 */
#include "controls/PathComboBox.h"
#include "controls/PathDialog.h"
#include "controls/PathFrame.h"

#include "Button/PushButton.h"
#include "controls/LineEdit.h"

#include "PlatformNoise.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

// QTest::addColumn and QFETCH store the mode in a QVariant, which needs the enum to be a known
// metatype. The macro specialises a Qt template, so it stands at global scope and not in the
// namespace below.
Q_DECLARE_METATYPE(QFileDialog::FileMode)

namespace {

// Stands in for the file dialogs while it lives: records every request and answers from a queue
// (an empty answer is a cancelled dialog).
class ScopedDialog
{
public:
    struct Request
    {
        QWidget* parent;
        QFileDialog::FileMode mode;
        QString caption;
        QString directory;
        QString filter;
    };

    ScopedDialog()
    {
        // The lambda holds this and writes to the members below, so the object must stay at one
        // address; that is why copying is deleted.
        CPathDialog::SetOverride([this](QWidget* parent, QFileDialog::FileMode mode, const QString& caption,
                                        const QString& directory, const QString& filter) {
            requests.append({parent, mode, caption, directory, filter});
            // With nothing queued every request counts as cancelled. A test that queues one answer
            // and clicks twice therefore gets the answer first and a cancel second.
            return answers.isEmpty() ? QStringList() : answers.takeFirst();
        });
    }
    // The destructor body runs before the members are destroyed, so the override is reset while
    // the lists its lambda uses still exist.
    ~ScopedDialog() { CPathDialog::ResetOverride(); }
    ScopedDialog(const ScopedDialog&) = delete;
    ScopedDialog& operator=(const ScopedDialog&) = delete;

    // One entry for each dialog, used from the front. An entry is itself a list because a dialog
    // for several files returns more than one path.
    QList<QStringList> answers;
    QVector<Request> requests;
};

// A folder as the platform's dialog returns it, with native separators.
QString NativeFolder(const QString& folder)
{
    // On Windows "/data/cam" becomes "\data\cam"; where the native separator is already '/', the
    // text stays as it is and such a row tests only the trailing slash.
    return QDir::toNativeSeparators(folder);
}

} // namespace

class tst_PathFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldBuildPathLineAndBrowseButton();
    void shouldShowChosenPath_data();
    void shouldShowChosenPath();
    void shouldChangeNothingWhenCancelled_data();
    void shouldChangeNothingWhenCancelled();
    void shouldKeepDirectoryCaption();
    void shouldStartWhereLineStands();

    void shouldMakeChoiceOnlyItem_data();
    void shouldMakeChoiceOnlyItem();
    void shouldKeepItemsWhenComboCancelled();
    void shouldOpenOnlyFromDropDownButton_data();
    void shouldOpenOnlyFromDropDownButton();
    void shouldOpenFromKeysUnlessEditableSpace();
};

void tst_PathFrame::initTestCase()
{
    DropPlatformNoise();
}

void tst_PathFrame::shouldBuildPathLineAndBrowseButton()
{
    CPathFrame frame;
    auto* line = frame.findChild<CLineEdit*>();
    QVERIFY(line);
    QVERIFY(line->isReadOnly());
    QCOMPARE(frame.height(), 30);
    QCOMPARE(frame.GetPathSelBtn()->text(), QStringLiteral("Browse"));
    QCOMPARE(frame.GetPathSelBtn()->size(), QSize(60, 30));

    frame.SetDirectory(QStringLiteral("/data/snapshots"));
    QCOMPARE(line->text(), QStringLiteral("/data/snapshots"));
    QCOMPARE(frame.GetDirectory(), QStringLiteral("/data/snapshots"));
    // The tool tip is compared after both the directory and the mode are set, and by then it
    // equals the text of the line.
    frame.SetFileMode(QFileDialog::Directory);
    QCOMPARE(frame.toolTip(), QStringLiteral("/data/snapshots"));
}

void tst_PathFrame::shouldShowChosenPath_data()
{
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QString>("shown");

    QTest::newRow("folder with native separators gets '/' and a trailing one")
        << QFileDialog::Directory << QStringList{NativeFolder(QStringLiteral("/data/cam"))}
        << QStringLiteral("/data/cam/");
    QTest::newRow("folder ending in '/' gets no second one")
        << QFileDialog::Directory << QStringList{QStringLiteral("/data/cam/")} << QStringLiteral("/data/cam/");
    QTest::newRow("file to save") << QFileDialog::AnyFile << QStringList{QStringLiteral("/data/a.jpg")}
                                  << QStringLiteral("/data/a.jpg");
    QTest::newRow("file to open") << QFileDialog::ExistingFile << QStringList{QStringLiteral("/data/a.jpg")}
                                  << QStringLiteral("/data/a.jpg");
    // The frame has a single line for the whole answer, so the paths are joined with "; ". The
    // combo box gives each path an item of its own instead.
    QTest::newRow("several files joined")
        << QFileDialog::ExistingFiles << QStringList{QStringLiteral("/data/a.jpg"), QStringLiteral("/data/b.jpg")}
        << QStringLiteral("/data/a.jpg; /data/b.jpg");
}

void tst_PathFrame::shouldShowChosenPath()
{
    QFETCH(QFileDialog::FileMode, mode);
    QFETCH(QStringList, answer);
    QFETCH(QString, shown);

    // Given a frame set up for a dialog
    ScopedDialog dialog;
    // This appends the whole list as a single answer, so the row with two files still serves one
    // dialog.
    dialog.answers << answer;
    CPathFrame frame;
    frame.SetFileMode(mode);
    frame.SetTitle(QStringLiteral("Save to"));
    frame.SetFilter(QStringLiteral("Images (*.jpg)"));
    QSignalSpy changed(&frame, &CPathFrame::SignalTextChanged);

    // When the user clicks Browse and chooses
    QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);

    // Then the dialog was asked as set up, and the choice is shown, tipped and reported
    QCOMPARE(dialog.requests.size(), 1);
    QCOMPARE(dialog.requests.at(0).parent, &frame);
    QCOMPARE(dialog.requests.at(0).mode, mode);
    QCOMPARE(dialog.requests.at(0).caption, QStringLiteral("Save to"));
    QCOMPARE(dialog.requests.at(0).filter, QStringLiteral("Images (*.jpg)"));
    QCOMPARE(frame.GetDirectory(), shown);
    QCOMPARE(frame.toolTip(), shown);
    // One choice gives one signal, also when several files were chosen, and the signal carries the
    // joined text.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), shown);
}

void tst_PathFrame::shouldChangeNothingWhenCancelled_data()
{
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::newRow("save") << QFileDialog::AnyFile;
    QTest::newRow("open") << QFileDialog::ExistingFile;
    QTest::newRow("folder") << QFileDialog::Directory;
    QTest::newRow("several files") << QFileDialog::ExistingFiles;
}

void tst_PathFrame::shouldChangeNothingWhenCancelled()
{
    QFETCH(QFileDialog::FileMode, mode);

    // No answer is queued, so the click below gets an empty list, which means cancelled.
    ScopedDialog dialog;
    CPathFrame frame;
    frame.SetDirectory(QStringLiteral("/data"));
    frame.SetFileMode(mode);
    // The tip differs from the directory on purpose of the check: if a cancel copied the line into
    // the tool tip again, "tip" would turn into "/data". It is set last so that the earlier
    // setters cannot replace it.
    frame.setToolTip(QStringLiteral("tip"));
    QSignalSpy changed(&frame, &CPathFrame::SignalTextChanged);

    QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);

    QCOMPARE(dialog.requests.size(), 1);
    QCOMPARE(frame.GetDirectory(), QStringLiteral("/data"));
    QCOMPARE(frame.toolTip(), QStringLiteral("tip"));
    QCOMPARE(changed.count(), 0);
}

// Without a title of its own the frame asks for a folder under "Select Directory". That caption
// stays when the mode later changes to a file, so the second request carries it too.
void tst_PathFrame::shouldKeepDirectoryCaption()
{
    ScopedDialog dialog;
    dialog.answers << QStringList() << QStringList();
    CPathFrame frame;
    frame.SetFileMode(QFileDialog::Directory);
    QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
    frame.SetFileMode(QFileDialog::ExistingFile);
    QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);

    QCOMPARE(dialog.requests.size(), 2);
    QCOMPARE(dialog.requests.at(0).caption, QStringLiteral("Select Directory"));
    QCOMPARE(dialog.requests.at(1).caption, QStringLiteral("Select Directory"));
}

void tst_PathFrame::shouldStartWhereLineStands()
{
    ScopedDialog dialog;
    // The first answer moves the line from "/start" to "/data/first/"; the second click must then
    // start from there. Its own answer is a cancel, as only its request matters.
    dialog.answers << QStringList{QStringLiteral("/data/first/")} << QStringList();
    CPathFrame frame;
    frame.SetFileMode(QFileDialog::Directory);
    frame.SetDirectory(QStringLiteral("/start"));

    QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
    QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);

    QCOMPARE(dialog.requests.size(), 2);
    QCOMPARE(dialog.requests.at(0).directory, QStringLiteral("/start"));
    QCOMPARE(dialog.requests.at(1).directory, QStringLiteral("/data/first/"));
}

void tst_PathFrame::shouldMakeChoiceOnlyItem_data()
{
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("toolTip");

    const QString old = QStringLiteral("/old/path.jpg");
    QTest::newRow("folder") << QFileDialog::Directory << QStringList{NativeFolder(QStringLiteral("/data/cam"))}
                            << QStringList{QStringLiteral("/data/cam/")} << QStringLiteral("/data/cam/");
    QTest::newRow("file to save") << QFileDialog::AnyFile << QStringList{QStringLiteral("/data/a.jpg")}
                                  << QStringList{QStringLiteral("/data/a.jpg")} << QStringLiteral("/data/a.jpg");
    // Each file becomes an item in the order of the answer, not sorted, and the first one is
    // current. In this mode the tool tip still names the old item.
    QTest::newRow("several files, tool tip kept")
        << QFileDialog::ExistingFiles << QStringList{QStringLiteral("/b.jpg"), QStringLiteral("/a.jpg")}
        << QStringList{QStringLiteral("/b.jpg"), QStringLiteral("/a.jpg")} << old;
}

void tst_PathFrame::shouldMakeChoiceOnlyItem()
{
    QFETCH(QFileDialog::FileMode, mode);
    QFETCH(QStringList, answer);
    QFETCH(QStringList, items);
    QFETCH(QString, toolTip);

    ScopedDialog dialog;
    dialog.answers << answer;
    CPathComboBox combo;
    combo.addItems({QStringLiteral("/old/path.jpg"), QStringLiteral("/old/other.jpg")});
    // This directory must lose against the current item: the request below starts at
    // "/old/path.jpg". It counts only while the combo box has no text, as the cancelled test shows
    // with "/start".
    combo.SetDirectory(QStringLiteral("/start"));
    combo.SetFileMode(mode);
    QCOMPARE(combo.toolTip(), QStringLiteral("/old/path.jpg"));

    // Opening the popup asks for a dialog instead of dropping down a list, so the call has its
    // result as soon as it returns.
    combo.showPopup();

    QCOMPARE(dialog.requests.size(), 1);
    QCOMPARE(dialog.requests.at(0).directory, QStringLiteral("/old/path.jpg"));
    QStringList shown;
    // All items are read back, so an old path left behind the new ones would make the lists
    // differ.
    for (int i = 0; i < combo.count(); ++i)
        shown << combo.itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo.currentText(), items.first());
    QCOMPARE(combo.toolTip(), toolTip);
}

void tst_PathFrame::shouldKeepItemsWhenComboCancelled()
{
    ScopedDialog dialog;
    CPathComboBox combo;
    combo.SetFileMode(QFileDialog::Directory);
    combo.SetDirectory(QStringLiteral("/start"));
    combo.showPopup();
    QCOMPARE(dialog.requests.size(), 1);
    QCOMPARE(dialog.requests.at(0).directory, QStringLiteral("/start"));
    QCOMPARE(dialog.requests.at(0).caption, QStringLiteral("Select Directory"));
    QCOMPARE(combo.count(), 0);

    // The second round starts with an item in the box, to show that a cancel neither removes it
    // nor touches the tool tip.
    combo.addItem(QStringLiteral("/kept/"));
    combo.setToolTip(QStringLiteral("/kept/"));
    combo.showPopup();
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("/kept/"));
    QCOMPARE(combo.toolTip(), QStringLiteral("/kept/"));
}

void tst_PathFrame::shouldOpenOnlyFromDropDownButton_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("opens");

    // Has to equal the width given to resize() in the test. The rows then press at x = 239 and 270
    // from left to right; 270 opens there but not from right to left, where the button has moved
    // to the other side.
    constexpr int kWidth = 300;
    QTest::newRow("text part") << Qt::LeftToRight << 100 << false;
    QTest::newRow("just left of the button") << Qt::LeftToRight << kWidth - 61 << false;
    QTest::newRow("drop-down button") << Qt::LeftToRight << kWidth - 30 << true;
    QTest::newRow("right to left: button on the left") << Qt::RightToLeft << 30 << true;
    QTest::newRow("right to left: text part") << Qt::RightToLeft << kWidth - 30 << false;
}

void tst_PathFrame::shouldOpenOnlyFromDropDownButton()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, x);
    QFETCH(bool, opens);

    ScopedDialog dialog;
    CPathComboBox combo;
    combo.setLayoutDirection(direction);
    combo.resize(300, 30);
    combo.show();
    // The click is sent only once the window is on screen, with its final size and layout
    // direction.
    QVERIFY(QTest::qWaitForWindowExposed(&combo));

    QTest::mouseClick(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));

    QCOMPARE(dialog.requests.size(), opens ? 1 : 0);
}

void tst_PathFrame::shouldOpenFromKeysUnlessEditableSpace()
{
    ScopedDialog dialog;
    CPathComboBox combo;
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));

    // Each of the three keys must add one request. The queue is empty, so every dialog is
    // cancelled and the combo box stays ready for the next key.
    QTest::keyClick(&combo, Qt::Key_F4);
    QTest::keyClick(&combo, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(&combo, Qt::Key_Space);
    QCOMPARE(dialog.requests.size(), 3);

    // In an editable combo box a space belongs to the text, so the count has to stay at 3.
    combo.setEditable(true);
    QTest::keyClick(&combo, Qt::Key_Space);
    QCOMPARE(dialog.requests.size(), 3);
}

// Creates the application object and runs the private slots in their declared order. The .moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(tst_PathFrame)
#include "tst_PathFrame.moc"
