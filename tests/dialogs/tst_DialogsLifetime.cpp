/*
 * Checks that the dialogs survive being deleted or misused at awkward moments. Table rows pair a
 * way to create a dialog with what is done to it: one gesture whose signal deletes the dialog, or
 * a seeded random mix of setter calls with hostile values and user input. Further tests delete a
 * parent while a modal box runs, make a pop-up follow itself, and delete a print manager while its
 * printer is in use. QPointer guards tell whether a widget is still alive, since many calls may
 * destroy the one they act on. Overrides that answer file and print dialogs hold for the whole
 * process and are reset after use.
 */
#include "dialogs/BaseDialog.h"
#include "dialogs/BaseDialogWithBottom.h"
#include "dialogs/CancelDialog.h"
#include "dialogs/ChaseDialog.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/InfoDlg_p.h"
#include "dialogs/PrintCaptureDialog.h"
#include "dialogs/PrintManager.h"
#include "dialogs/Progress.h"
#include "dialogs/SnapShotDialog.h"
#include "dialogs/WarningDlg.h"

#include "Button/PushButton.h"
#include "FuzzInput.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"
#include "controls/PathDialog.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDesktopServices>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

#include <functional>

using namespace TalvoGUIToolkit;
using FuzzInput::Hostile;
using FuzzInput::HostileUnsigned;

namespace {

// Setter calls and input per signal: most signals need a click on the right button, or a setter first.
constexpr int kEverySignalRounds = 120;

// A dialog on the heap, the signal after which a slot deletes it, and the user's gesture.
struct Case
{
    // Returns a dialog that nobody owns, because in the end the slot connected below deletes it.
    std::function<QWidget*()> create;
    std::function<void(QWidget* dialog, const std::function<void()>& kill)> connectKill;
    std::function<void(QWidget* dialog)> gesture;
};

using Setter = std::function<void(QWidget* dialog, QRandomGenerator& random)>;

// A dialog on the heap (a child window of the parent) and the setters a host may call on it, with
// hostile values.
struct FuzzCase
{
    std::function<QWidget*(QWidget* parent)> create;
    QVector<Setter> setters;
};

// The press may delete the widget: the release goes only to a living one.
void KeyClick(QWidget* w, int key)
{
    // Turns null when the widget is destroyed, which the raw pointer can't show.
    QPointer<QWidget> guard(w);
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key(key), QString(), Qt::NoModifier);
    if (guard)
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(key), QString(), Qt::NoModifier);
}

QWidget* Named(QWidget* dialog, const char* name)
{
    // Looks through all descendants by object name and gives null when none has it, so the names
    // in the rows have to match those the dialogs set.
    return dialog->findChild<QWidget*>(QLatin1String(name));
}

// Makes a connector for one signal. The cast requires that the row's create function builds a
// Dialog or a class derived from it. The kill function takes no arguments, and Qt drops those of
// the signal, such as the result code of finished.
template <class Dialog, class Signal>
std::function<void(QWidget*, const std::function<void()>&)> KillOn(Signal signal)
{
    return [signal](QWidget* dialog, const std::function<void()>& kill) {
        // The slot runs directly inside the emission, so the dialog is deleted while its own code
        // is still on the call stack.
        QObject::connect(static_cast<Dialog*>(dialog), signal, dialog, kill);
    };
}

std::function<void(QWidget*)> ClickOn(const char* name)
{
    // The name is looked up when the gesture runs, as the dialog doesn't exist yet when the row is
    // built. Only the pointer is captured, so pass a string literal.
    return [name](QWidget* dialog) { QTest::mouseClick(Named(dialog, name), Qt::LeftButton); };
}

// Draws one of four kinds of text with equal chance: a null string, up to 1999 copies of one
// character, markup mixed with line breaks and tabs, or a plain number.
QString HostileText(QRandomGenerator& random)
{
    switch (random.bounded(4)) {
    case 0:
        return QString();
    case 1:
        return QString(random.bounded(2000), QChar(0x5e7f));
    case 2:
        return QStringLiteral("\n\n<b>&amp;</b>\t\r\n");
    default:
        return QString::number(random.generate());
    }
}

// The setters cast the widget to CBaseDialog without a check, so the list fits only that class and
// those derived from it. The lists for derived dialogs start from a copy of it and add their own
// setters, which makes the inherited ones more likely to be drawn.
QVector<Setter> BaseDialogSetters()
{
    return {
        [](QWidget* d, QRandomGenerator& r) { static_cast<CBaseDialog*>(d)->SetTitle(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CBaseDialog*>(d)->SetCloseBtnVisible(r.bounded(2)); },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CBaseDialog*>(d)->SetMinBtnVisible(r.bounded(2)); },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CBaseDialog*>(d)->SetSizeBtnVisible(r.bounded(2)); },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CBaseDialog*>(d)->SetTitleDoubleClickEnable(r.bounded(2));
        },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CBaseDialog*>(d)->SetTitleWidgetLayoutContentsMargins(Hostile(r), Hostile(r), Hostile(r),
                                                                              Hostile(r));
        },
        [](QWidget* d, QRandomGenerator& r) {
            // Created as a child of the dialog, so the label is freed with it whichever of the two
            // calls takes it. Repeated draws pile up several labels or replace the content again
            // and again.
            auto* label = new QLabel(HostileText(r), d);
            if (r.bounded(2))
                static_cast<CBaseDialog*>(d)->SetContentWnd(label);
            else
                static_cast<CBaseDialog*>(d)->AddTitleWidget(label);
        },
        [](QWidget* d, QRandomGenerator&) { static_cast<CBaseDialog*>(d)->Maximize(); },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CBaseDialog*>(d)->done(Hostile(r)); },
        [](QWidget* d, QRandomGenerator& r) { d->resize(Hostile(r), Hostile(r)); },
    };
}

QVector<Setter> WithBottomSetters()
{
    QVector<Setter> setters = BaseDialogSetters();
    // Appended to the base setters, so one run mixes calls of both classes on the same dialog.
    setters += {
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CBaseDialogWithBottom*>(d)->SetConfirmBtnVisible(r.bounded(2));
        },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CBaseDialogWithBottom*>(d)->SetCancelBtnVisible(r.bounded(2));
        },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CBaseDialogWithBottom*>(d)->SetLineVisible(r.bounded(2)); },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CBaseDialogWithBottom*>(d)->SetLeftBtnVisible(r.bounded(2));
        },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CBaseDialogWithBottom*>(d)->SetConfirmBtnText(HostileText(r));
        },
        [](QWidget* d, QRandomGenerator&) { static_cast<CBaseDialogWithBottom*>(d)->SetYesAndNoText(); },
    };
    return setters;
}

QVector<Setter> WarningDlgSetters()
{
    QVector<Setter> setters = WithBottomSetters();
    setters += {
        [](QWidget* d, QRandomGenerator& r) { static_cast<CWarningDlg*>(d)->SetText(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) {
            // The array is filled on the first call and then kept. The bound of 3 below has to
            // match its length.
            static const QString icons[] = {QString(), CWarningDlg::GetDefaultErrorIcon(),
                                            CWarningDlg::GetDefaultCheckIcon()};
            static_cast<CWarningDlg*>(d)->SetIcon(icons[r.bounded(3)]);
        },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CWarningDlg*>(d)->SetShowCheckBoxAddName(r.bounded(2), HostileText(r));
        },
    };
    return setters;
}

// A small picture in a folder that lives as long as the test program.
QString Picture(const QString& name)
{
    // Being static, the folder is made on the first call and removed when the program ends, so
    // paths already handed out stay valid between tests.
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The file is written only once for each name, and later calls return the same path.
    if (!QFile::exists(path)) {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::gray);
        // The format is given explicitly, so a name such as b.bmp still holds PNG data and its
        // ending disagrees with its content.
        image.save(path, "PNG");
    }
    return path;
}

QVector<Setter> SnapShotDialogSetters()
{
    QVector<Setter> setters = BaseDialogSetters();
    setters += {
        [](QWidget* d, QRandomGenerator& r) {
            // Covers no path, a good picture, a picture with a misleading ending, a missing file,
            // a folder and arbitrary text. Taking the bound from std::size keeps the draw right
            // when a path is added.
            const QString paths[] = {QString(), Picture(QStringLiteral("a.png")), Picture(QStringLiteral("b.bmp")),
                                     QStringLiteral("/no/such/file.jpg"), QStringLiteral("/"), HostileText(r)};
            static_cast<CSnapShotDialog*>(d)->SetSnapFile(paths[r.bounded(int(std::size(paths)))]);
        },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CSnapShotDialog*>(d)->SetOpenEditMode(r.bounded(2)); },
        [](QWidget*, QRandomGenerator&) { QCoreApplication::processEvents(); },
    };
    return setters;
}

QVector<Setter> PrintCaptureDialogSetters()
{
    QVector<Setter> setters = WithBottomSetters();
    setters += {
        [](QWidget* d, QRandomGenerator& r) { static_cast<CPrintCaptureDialog*>(d)->SetName(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CPrintCaptureDialog*>(d)->SetTime(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) {
            // Half of the draws give a picture that loads, so the dialog is tried with a real
            // pixmap as well as with a path that leads nowhere.
            static_cast<CPrintCaptureDialog*>(d)->SetPixmapPath(r.bounded(2) ? Picture(QStringLiteral("a.png"))
                                                                              : HostileText(r));
        },
        [](QWidget* d, QRandomGenerator&) { static_cast<CPrintCaptureDialog*>(d)->LoadPrint(); },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CPrintCaptureDialog*>(d)->SetTitleBackgroundColor(QColor::fromRgb(r.generate()));
        },
        [](QWidget* d, QRandomGenerator& r) {
            // A default QColor is invalid, which differs from black, so the setter also meets a
            // colour that isn't one.
            static_cast<CPrintCaptureDialog*>(d)->SetNameBackgroundColor(r.bounded(2) ? QColor()
                                                                                      : QColor::fromRgb(r.generate()));
        },
    };
    return setters;
}

struInfoTipsData InfoTip(const QString& text, int kind)
{
    // Only the text and the kind are set here. Callers fill in further fields, such as the window
    // to follow, before they pass the tip on.
    struInfoTipsData tip;
    tip.strText = text;
    tip.nTipKind = kind;
    return tip;
}

// The shared pop-up with a text tip and a picture tip on its pages, following the window.
QWidget* InfoDlgWithTwoTips(QWidget* followed = nullptr)
{
    // In these tips kind 0 carries plain text, while kind 1 carries the path of a picture in the
    // same field.
    struInfoTipsData text = InfoTip(QStringLiteral("Saved."), 0);
    text.pFollowWnd = followed;
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(text);
    struInfoTipsData picture = InfoTip(Picture(QStringLiteral("a.png")), 1);
    picture.pFollowWnd = followed;
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(picture);
    // The pop-up is shared and not made by this function, yet the tests delete it like any other
    // dialog. A later row therefore relies on these calls to bring up a usable one again.
    return CInfoDlg::GetInforDlg();
}

// Most of these are static functions that reach the shared pop-up by themselves and ignore the
// widget they are handed. The list stands alone and doesn't build on the setters for CBaseDialog.
QVector<Setter> InfoDlgSetters()
{
    return {
        [](QWidget* d, QRandomGenerator& r) {
            // Text and kind are drawn independently, so a picture path may arrive with a text kind
            // and the other way round. Half of the kinds lie in 0 to 7 and the rest are hostile
            // numbers.
            struInfoTipsData tip = InfoTip(r.bounded(2) ? Picture(QStringLiteral("a.png")) : HostileText(r),
                                           r.bounded(2) ? r.bounded(8) : Hostile(r));
            // The cast lets through numbers that no enumerator has.
            tip.enNormalInfoType = NormalInfoType(Hostile(r));
            // The pop-up itself, the host window or none.
            QWidget* const follow[] = {nullptr, QApplication::activeWindow(), d};
            tip.pFollowWnd = follow[r.bounded(3)];
            tip.bMatchFlag = r.bounded(2);
            tip.bCloseToTop = r.bounded(2);
            CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        },
        [](QWidget*, QRandomGenerator& r) {
            struInfoTipsData tip = InfoTip(HostileText(r), r.bounded(2) ? r.bounded(8) : Hostile(r));
            CInfoDlg::ShowInformationOnce(tip, r.bounded(2));
        },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetWarnDlgType(CInfoDlg::WarnDlagType(Hostile(r))); },
        [](QWidget* d, QRandomGenerator& r) { CInfoDlg::SetParent(r.bounded(2) ? d : nullptr); },
        [](QWidget* d, QRandomGenerator& r) {
            // activeWindow() is null when no window of the program is active, so this array can
            // yield null as well.
            QWidget* const follow[] = {QApplication::activeWindow(), d};
            static_cast<CInfoDlg*>(d)->SetFollowWindow(follow[r.bounded(2)], r.bounded(2));
        },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetPos(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetOffSetFlag(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetSmallSpace(Hostile(r)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetSaveAsEnable(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetPicEditBtnCanShow(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetIsEnableFaceMatch(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) {
            // generate() gives 0 to 4294967295, which as seconds since the epoch reaches from 1970
            // into the year 2106.
            CInfoDlg::SetCaptureTime(QDateTime::fromSecsSinceEpoch(r.generate()), HostileUnsigned(r),
                                     HostileUnsigned(r), HostileUnsigned(r));
        },
        [](QWidget*, QRandomGenerator&) { CInfoDlg::retranslateUi(); },
        [](QWidget*, QRandomGenerator&) { QCoreApplication::processEvents(); },
    };
}

QVector<Setter> ChaseDialogSetters()
{
    QVector<Setter> setters = WithBottomSetters();
    // The last setter waits 20 ms with the event loop running, so timers and stop requests from
    // earlier setters can take effect in the middle of a run.
    setters += {
        [](QWidget* d, QRandomGenerator& r) { static_cast<CChaseDialog*>(d)->SetNotice(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CChaseDialog*>(d)->OnSetProgressValue(Hostile(r)); },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CChaseDialog*>(d)->SetAlwaysAdjustPosition(r.bounded(2));
        },
        [](QWidget* d, QRandomGenerator&) { static_cast<CChaseDialog*>(d)->OnStopChaseByAccept(); },
        [](QWidget* d, QRandomGenerator&) { static_cast<CChaseDialog*>(d)->OnStopChaseByReject(); },
        [](QWidget* d, QRandomGenerator&) { static_cast<CChaseDialog*>(d)->OnImmediatelyStopChase(); },
        [](QWidget*, QRandomGenerator&) { QTest::qWait(20); },
    };
    return setters;
}

void FeedProgress(QWidget* dialog, float fraction)
{
    // Calls the slot by name through the meta-object, so it needn't be accessible from here. The
    // argument has to be a float as in the slot's signature, or Qt doesn't find the method. In the
    // same thread the call is direct, and the dialog may be gone when it returns.
    QMetaObject::invokeMethod(dialog, "OnProgressChanged", Q_ARG(float, fraction));
}

QVector<Setter> ProgressSetters()
{
    QVector<Setter> setters = WithBottomSetters();
    setters += {
        [](QWidget* d, QRandomGenerator& r) { static_cast<CProgress*>(d)->SetProgressText(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) {
            // Apart from 0, 0.42 and 1 these lie outside the range of a fraction, or are not a
            // number at all. They matter where a float is turned into an int, since that
            // conversion is undefined when the value doesn't fit.
            static const float fractions[] = {-1e30f, -0.5f, 0.0f, 0.42f, 1.0f, 7.0f, 3e38f,
                                              std::numeric_limits<float>::quiet_NaN(),
                                              -std::numeric_limits<float>::infinity()};
            FeedProgress(d, fractions[r.bounded(int(std::size(fractions)))]);
        },
        [](QWidget*, QRandomGenerator&) { QTest::qWait(110); },
    };
    return setters;
}

// Sends what a desktop sends when files are dropped, first the enter event and then the drop. Both
// events only point to the data on this stack frame, which is enough because sendEvent returns
// after the event has been handled.
void DropFiles(QWidget* target, const QStringList& files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Takes the "Open Folder" clicks in place of the desktop's file browser.
class UrlSink : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void Open(const QUrl&) {}
};

// Answers every file and print dialog with a cancel, so nothing modal stays open.
class ScopedCancelledDialogs
{
public:
    // Installs the overrides for the whole process, so the object has to live as long as the
    // dialogs under test. An empty list of paths stands for a cancelled file dialog.
    ScopedCancelledDialogs()
    {
        CPathDialog::SetOverride([](QWidget*, QFileDialog::FileMode, const QString&, const QString&,
                                    const QString&) { return QStringList(); });
        CPrintManager::SetExecOverride([](QDialog*, QPrinter*) { return int(QDialog::Rejected); });
        // The slot is found by its name at run time, so renaming Open without changing this string
        // would still compile.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "Open");
    }
    ~ScopedCancelledDialogs()
    {
        CPathDialog::ResetOverride();
        CPrintManager::ResetExecOverride();
        // Runs before the member m_urls is destroyed, so no address is sent to a sink that is
        // gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

private:
    UrlSink m_urls;
};

// The user's input as FuzzInput makes it, and what the dialogs treat apart: a whole click on one of
// their buttons, the right button, and the Select key, which closes Qt's dialogs.
void DialogInput(QWidget* dialog, QRandomGenerator& random)
{
    // A hidden dialog gets no input, as no user could reach it.
    if (!dialog->isVisible())
        return;
    // Out of eight equal draws, two click a button, one is a right click, one is the Select key,
    // and the remaining four make general random input.
    switch (random.bounded(8)) {
    case 2:
    case 3:
        FuzzInput::ClickSomeButton(dialog, random);
        break;
    case 0: {
        // bounded() needs a positive limit, so a dialog resized to nothing counts as 1 pixel wide
        // and high.
        const QPoint point(random.bounded(qMax(1, dialog->width())), random.bounded(qMax(1, dialog->height())));
        // childAt() finds the innermost visible child at the point, or null on bare dialog area,
        // in which case the dialog itself is clicked. The point is then converted to the target's
        // own coordinates.
        QWidget* target = dialog->childAt(point);
        target = target ? target : dialog;
        QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, target->mapFrom(dialog, point));
        break;
    }
    case 1: {
        QWidget* focus = QApplication::focusWidget();
        // Keys go to the widget with the focus, as they would for a user, or to the dialog when
        // nothing has it. The key may close or delete the widget, which KeyClick allows for.
        KeyClick(focus ? focus : dialog, Qt::Key_Select);
        break;
    }
    default:
        FuzzInput::RandomInput(dialog, random);
        break;
    }
}

// One setter call or one user action; then the host opens a closed dialog again.
void FuzzStep(const FuzzCase& fuzzCase, QWidget* dialog, QRandomGenerator& random)
{
    // Either branch may delete the dialog, so only this guard may be asked afterwards.
    const QPointer<QWidget> alive(dialog);
    // Half of the steps are setters, drawn evenly from the list, which must not be empty.
    if (random.bounded(2))
        fuzzCase.setters.at(random.bounded(fuzzCase.setters.size()))(dialog, random);
    else
        DialogInput(dialog, random);
    // Setters like done() and many inputs close the dialog. Without reopening it, the rest of the
    // run would work on a hidden one and DialogInput would do nothing.
    if (alive && dialog->isHidden())
        dialog->show();
}

// Every dialog of the folder, each row once for each seed.
void AddFuzzRows(const QVector<quint32>& seeds)
{
    // The columns have to exist before the first row, and the values below are streamed in the
    // same order.
    QTest::addColumn<FuzzCase>("fuzzCase");
    QTest::addColumn<quint32>("seed");

    // Nine dialogs, so two seeds give 18 rows. The function for CInfoDlg uses its argument as the
    // window to follow and not as a parent, because that pop-up is shared.
    const QVector<QPair<const char*, FuzzCase>> rows = {
        {"CWarningDlg", {[](QWidget* p) { return new CWarningDlg(p); }, WarningDlgSetters()}},
        {"CSnapShotDialog", {[](QWidget* p) { return new CSnapShotDialog(p); }, SnapShotDialogSetters()}},
        {"CInfoDlg", {[](QWidget* p) { return InfoDlgWithTwoTips(p); }, InfoDlgSetters()}},
        {"CChaseDialog",
         {[](QWidget* p) { return new CChaseDialog(p, QString(), QStringLiteral("Loading..."), true); },
          ChaseDialogSetters()}},
        {"CProgress", {[](QWidget* p) { return new CProgress(p); }, ProgressSetters()}},
        {"CCancelDialog",
         {[](QWidget* p) {
              return new CCancelDialog(p, QStringLiteral("Exporting..."), QStringLiteral("Stopping"),
                                       Picture(QStringLiteral("a.png")));
          },
          WithBottomSetters()}},
        {"CPrintCaptureDialog", {[](QWidget* p) { return new CPrintCaptureDialog(p); }, PrintCaptureDialogSetters()}},
        {"CBaseDialog", {[](QWidget* p) { return new CBaseDialog(p); }, BaseDialogSetters()}},
        {"CBaseDialogWithBottom", {[](QWidget* p) { return new CBaseDialogWithBottom(p); }, WithBottomSetters()}},
    };
    for (const quint32 seed : seeds) {
        // The row name contains the seed, so a failing run can be repeated alone by selecting that
        // row.
        for (const auto& row : rows)
            QTest::addRow("%s, seed %u", row.first, seed) << row.second << seed;
    }
}

} // namespace

// QtTest stores column values by metatype. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace, ahead of the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(FuzzCase)
Q_DECLARE_METATYPE(std::function<int(QWidget*)>)

class tst_DialogsLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void slotMayDeleteTheDialogFromItsOwnSignal_data();
    void slotMayDeleteTheDialogFromItsOwnSignal();
    void hostileSettersAndInputShouldNotCrash_data();
    void hostileSettersAndInputShouldNotCrash();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
    void modalBoxShouldAnswerRejectedWhenItsParentGoes_data();
    void modalBoxShouldAnswerRejectedWhenItsParentGoes();
    void snapshotSaveErrorShouldSurviveTheDialogsDeletion();
    void infoTipShouldNotFollowThePopUpItself_data();
    void infoTipShouldNotFollowThePopUpItself();
    void printerShouldOutliveTheManagerWhileADialogUsesIt_data();
    void printerShouldOutliveTheManagerWhileADialogUsesIt();
};

void tst_DialogsLifetime::initTestCase()
{
    DropPlatformNoise();
    // Shortens the pop-up's closing check to 100 ms, so the row that waits for four intervals
    // takes 400 ms.
    SetInfoDlgCloseInterval(100);
}

// Each row names the dialog, the gesture and the signal whose slot deletes the dialog. Several
// rows use one dialog with different signals, because each is emitted at a different point of the
// closing code and leaves other statements to run after the deletion.
void tst_DialogsLifetime::slotMayDeleteTheDialogFromItsOwnSignal_data()
{
    QTest::addColumn<Case>("testCase");

    const auto withBottom = [] { return new CBaseDialogWithBottom; };
    QTest::newRow("base dialog, close button, finished")
        << Case{[] {
                    auto* d = new CBaseDialog;
                    d->SetCloseBtnVisible(true);
                    return d;
                },
                KillOn<CBaseDialog>(&QDialog::finished), ClickOn("m_pDialogCloseBtn")};
    QTest::newRow("with bottom, Confirm, SignalOk")
        << Case{withBottom, KillOn<CBaseDialogWithBottom>(&CBaseDialogWithBottom::SignalOk), ClickOn("m_pConfirmBtn")};
    // Reaches SignalOk from the keyboard instead of the mouse, so the deletion happens inside key
    // handling.
    QTest::newRow("with bottom, Return, SignalOk")
        << Case{withBottom, KillOn<CBaseDialogWithBottom>(&CBaseDialogWithBottom::SignalOk),
                [](QWidget* d) { ModalDriver::SendKey(d, Qt::Key_Return); }};
    QTest::newRow("with bottom, Confirm, accepted")
        << Case{withBottom, KillOn<CBaseDialogWithBottom>(&QDialog::accepted), ClickOn("m_pConfirmBtn")};
    QTest::newRow("with bottom, Cancel, rejected")
        << Case{withBottom, KillOn<CBaseDialogWithBottom>(&QDialog::rejected), ClickOn("m_pCancelBtn")};
    QTest::newRow("message box, Confirm, SignalOk")
        << Case{[] {
                    auto* d = new CWarningDlg;
                    d->SetText(QStringLiteral("Delete?"));
                    return d;
                },
                KillOn<CWarningDlg>(&CBaseDialogWithBottom::SignalOk), ClickOn("m_pConfirmBtn")};
    QTest::newRow("message box without bottom, close button, finished")
        << Case{[] {
                    auto* d = new CWarningDlg(nullptr, false);
                    d->SetCloseBtnVisible(true);
                    return d;
                },
                KillOn<CWarningDlg>(&QDialog::finished), ClickOn("m_pDialogCloseBtn")};
    QTest::newRow("snapshot, dropped files, SignalPreviewChanged")
        << Case{[] { return new CSnapShotDialog; }, KillOn<CSnapShotDialog>(&CSnapShotDialog::SignalPreviewChanged),
                [](QWidget* d) {
                    // Drops two files at once, so the handler may still have work to do when the
                    // first change is signalled.
                    DropFiles(Named(d, "m_pImageLabel"),
                              {Picture(QStringLiteral("a.png")), Picture(QStringLiteral("b.bmp"))});
                    // Gives work that follows the drop time to run. The widget isn't touched
                    // again, since it may be gone by now.
                    QTest::qWait(50);
                }};
    QTest::newRow("snapshot, close button, finished")
        << Case{[] { return new CSnapShotDialog; }, KillOn<CSnapShotDialog>(&QDialog::finished),
                ClickOn("m_pDialogCloseBtn")};
    const auto killInfoDlg = [](auto signal) {
        return [signal](QWidget* d, const std::function<void()>& kill) {
            QObject::connect(static_cast<CInfoDlg*>(d), signal, d, kill);
        };
    };
    QTest::newRow("info pop-up, next page, SignalPageChanged")
        << Case{[] { return InfoDlgWithTwoTips(); }, killInfoDlg(&CInfoDlg::SignalPageChanged), ClickOn("ptr_next_btn_")};
    QTest::newRow("info pop-up, Search By Image, SignalSearchByImage")
        << Case{[] { return InfoDlgWithTwoTips(); }, killInfoDlg(&CInfoDlg::SignalSearchByImage),
            ClickOn("ptr_search_by_image_")};
    // Shows the same picture tip that the pop-up already holds, so the tip is a duplicate and not
    // a new one.
    QTest::newRow("info pop-up, repeated tip, SignalPageChanged")
        << Case{[] { return InfoDlgWithTwoTips(); }, killInfoDlg(&CInfoDlg::SignalPageChanged),
                [](QWidget*) {
                    struInfoTipsData again = InfoTip(Picture(QStringLiteral("a.png")), 1);
                    CInfoDlg::ShowInformationAtScreenRightBottom_V3(again);
                }};
    QTest::newRow("info pop-up, closing check, SignalReStartTime")
        << Case{[] { return InfoDlgWithTwoTips(); }, killInfoDlg(&CInfoDlg::SignalReStartTime),
                [](QWidget* d) {
                    // Puts the cursor over the pop-up before the wait. The position is read first,
                    // since the pop-up may be deleted while the event loop runs.
                    QCursor::setPos(d->geometry().center());
                    QTest::qWait(GetInfoDlgCloseInterval() * 4);
                }};
    const auto chase = [] {
        return new CChaseDialog(nullptr, QStringLiteral(":/Brisel/Public/Gif/Images/Public/Gif/Waiting_M_4.gif"),
                                QStringLiteral("Loading..."), true);
    };
    // This button is picked as the last one found and not by name, so the row depends on the order
    // in which the dialog creates its buttons.
    QTest::newRow("busy dialog, close button, SignalCancel")
        << Case{chase, KillOn<CChaseDialog>(&CChaseDialog::SignalCancel),
                [](QWidget* d) { QTest::mouseClick(d->findChildren<QPushButton*>().last(), Qt::LeftButton); }};
    QTest::newRow("busy dialog, stop at the next check, finished")
        << Case{chase, KillOn<CChaseDialog>(&QDialog::finished),
                [](QWidget* d) {
                    // The stop request only takes effect later, so the gesture waits here for up
                    // to 2 seconds. A failed check leaves just this lambda, and the test then
                    // makes its own check of the pointer.
                    QPointer<QWidget> guard(d);
                    static_cast<CChaseDialog*>(d)->OnStopChaseByReject();
                    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 2000);
                }};
    QTest::newRow("busy dialog, immediate stop, accepted")
        << Case{chase, KillOn<CChaseDialog>(&QDialog::accepted),
                [](QWidget* d) { static_cast<CChaseDialog*>(d)->OnImmediatelyStopChase(); }};
    QTest::newRow("progress, full bar, accepted")
        << Case{[] { return new CProgress; }, KillOn<CProgress>(&QDialog::accepted),
                [](QWidget* d) { FeedProgress(d, 1.0f); }};
    // Here the slot runs on SignalCancel, while the row above uses accepted, so both ways out of
    // the progress dialog are covered.
    QTest::newRow("progress, Cancel, SignalCancel")
        << Case{[] { return new CProgress; }, KillOn<CProgress>(&CProgress::SignalCancel), ClickOn("m_pCancelBtn")};
    QTest::newRow("cancel dialog, Cancel, SignalCancel")
        << Case{[] { return new CCancelDialog(nullptr, QStringLiteral("Exporting..."), QStringLiteral("Stopping")); },
                KillOn<CCancelDialog>(&CCancelDialog::SignalCancel), ClickOn("m_pCancelBtn")};
    QTest::newRow("capture print, Cancel, rejected")
        << Case{[] { return new CPrintCaptureDialog; }, KillOn<CPrintCaptureDialog>(&QDialog::rejected),
                ClickOn("m_pCancelBtn")};
}

void tst_DialogsLifetime::slotMayDeleteTheDialogFromItsOwnSignal()
{
    QFETCH(Case, testCase);
    // Follows the dialog's life: it is null as soon as the slot has deleted the dialog, and that
    // is what the test waits for.
    QPointer<QWidget> dialog = testCase.create();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Connected only after the dialog is on screen, so a signal emitted while it opens can't
    // delete it before the gesture. If the slot is called again after the deletion, it deletes
    // null, which does nothing.
    testCase.connectKill(dialog, [&dialog] { delete dialog.data(); });

    testCase.gesture(dialog);

    // Some signals follow the gesture once Qt has handled it.
    QTRY_VERIFY(dialog.isNull());
}

void tst_DialogsLifetime::hostileSettersAndInputShouldNotCrash_data()
{
    AddFuzzRows(FuzzInput::Seeds());
}

void tst_DialogsLifetime::hostileSettersAndInputShouldNotCrash()
{
    QFETCH(FuzzCase, fuzzCase);
    QFETCH(quint32, seed);
    constexpr int kOperations = 150;
    // Declared before the host and so destroyed after it, which keeps the overrides in force until
    // the last window is gone.
    ScopedCancelledDialogs cancelled;
    // The draws in the steps come from this generator, so the row's seed decides the sequence of
    // setters and input.
    QRandomGenerator random(seed);
    QWidget host;
    host.setGeometry(100, 100, 400, 300);
    host.show();
    // Lets the setters that ask for the active window get the host, which stands for a program's
    // main window.
    QApplication::setActiveWindow(&host);
    QPointer<QWidget> dialog = fuzzCase.create(&host);
    dialog->show();

    // Stops early when the dialog is gone, and the check that follows then reports it. Hostile
    // calls may close a dialog but must not delete it.
    for (int i = 0; i < kOperations && dialog; ++i)
        FuzzStep(fuzzCase, dialog, random);
    QVERIFY2(dialog, "the dialog deleted itself");
    // Deletes the dialog while the host still lives, after whatever state the 150 steps left it
    // in.
    delete dialog.data();
}

void tst_DialogsLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    // One seed is enough, as the dialog is created again and again for its different signals. That
    // makes nine rows.
    AddFuzzRows({1u});
}

void tst_DialogsLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(FuzzCase, fuzzCase);
    QFETCH(quint32, seed);
    ScopedCancelledDialogs cancelled;

    // Shown without exec(), so no row waits in a modal loop.
    const auto make = [&fuzzCase](QWidget* host) {
        QWidget* dialog = fuzzCase.create(host);
        dialog->show();
        return dialog;
    };
    // Reuses the steps of the hostile run. They hold a guard of their own, so a slot may delete
    // the dialog in the middle of one.
    const auto step = [&fuzzCase](QWidget* dialog, QRandomGenerator& random) { FuzzStep(fuzzCase, dialog, random); };
    SignalFuzz::DeleteFromEverySignal(make, step, seed, kEverySignalRounds);
}

// Wraps the static calls into one signature, so a single test body runs all seven. The text is
// captured by value because the rows are used after this function has returned. The wrapper type
// is spelled out because a bare lambda wouldn't match the column's type.
void tst_DialogsLifetime::modalBoxShouldAnswerRejectedWhenItsParentGoes_data()
{
    QTest::addColumn<std::function<int(QWidget*)>>("run");

    const QString text = QStringLiteral("Deleted?");
    QTest::newRow("ShowMessageInfo") << std::function<int(QWidget*)>(
        [text](QWidget* parent) { return CWarningDlg::ShowMessageInfo(text, parent, QString(), QString()); });
    QTest::newRow("ShowMessageInfo, lines") << std::function<int(QWidget*)>([text](QWidget* parent) {
        return CWarningDlg::ShowMessageInfo(QStringList{text, text}, parent, QString(), QString());
    });
    QTest::newRow("ShowMessageInfoWithoutBottom") << std::function<int(QWidget*)>([text](QWidget* parent) {
        return CWarningDlg::ShowMessageInfoWithoutBottom(text, parent, QString(), QString());
    });
    QTest::newRow("CheckMessageInfo") << std::function<int(QWidget*)>(
        [text](QWidget* parent) { return CWarningDlg::CheckMessageInfo(text, parent, QString(), QString()); });
    QTest::newRow("CheckMessageInfo at a point") << std::function<int(QWidget*)>([text](QWidget* parent) {
        return CWarningDlg::CheckMessageInfo(QPoint(20, 30), text, parent, QString(), QString());
    });
    QTest::newRow("ShowWarningInfo") << std::function<int(QWidget*)>(
        [text](QWidget* parent) { return CWarningDlg::ShowWarningInfo(text, parent, QString(), QString()); });
    QTest::newRow("ShowErrorInfo") << std::function<int(QWidget*)>(
        [text](QWidget* parent) { return CWarningDlg::ShowErrorInfo(text, parent, QString(), QString()); });
}

void tst_DialogsLifetime::modalBoxShouldAnswerRejectedWhenItsParentGoes()
{
    QFETCH(std::function<int(QWidget*)>, run);
    // Given a box over a window that the host deletes while the box runs
    auto* parent = new QWidget;
    parent->show();
    QPointer<QWidget> alive(parent);
    // Set up before the call below, which blocks until the box is gone. The box is a child of the
    // parent window, so deleting that window destroys the box inside its own event loop.
    ModalDriver driver({[](QWidget* box) {
        delete box->parentWidget();
        return true;
    }});

    // When the box's call returns, then it answers Rejected (the sanitizers watched the box go)
    QCOMPARE(run(parent), int(QDialog::Rejected));
    // Shows that the window really was deleted during the call. Otherwise Rejected could have come
    // from an ordinary close.
    QVERIFY(!alive);
    QCOMPARE(driver.Failures(), QStringList());
}

void tst_DialogsLifetime::snapshotSaveErrorShouldSurviveTheDialogsDeletion()
{
    // Given a picture that cannot be saved where the user asks
    auto* dialog = new CSnapShotDialog;
    dialog->SetSnapFile(Picture(QStringLiteral("a.png")));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QPointer<QWidget> alive(dialog);
    // The folder doesn't exist, so the picture can't be written there and the error box opens.
    CPathDialog::SetOverride([](QWidget*, QFileDialog::FileMode, const QString&, const QString&, const QString&) {
        return QStringList{QStringLiteral("/no/such/folder/a.png")};
    });
    // When the host deletes the dialog while the error box is open
    ModalDriver driver({[](QWidget* box) {
        // The error box has the snapshot dialog as its parent, so this removes both while the
        // click handler of the Save button is still running.
        delete box->parentWidget();
        return true;
    }});
    QTest::mouseClick(Named(dialog, "pSaveAsBtn"), Qt::LeftButton);
    // Done before the checks, because a failed check returns from the function at once and would
    // leave the override in place for later tests.
    CPathDialog::ResetOverride();

    // Then the box went with it
    QVERIFY(!alive);
    QCOMPARE(driver.Failures(), QStringList());
}

// The three rows reach the pop-up by different entry points, so each of them has to turn down the
// pop-up as its own target.
void tst_DialogsLifetime::infoTipShouldNotFollowThePopUpItself_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tip") << "tip";
    QTest::newRow("SetFollowWindow") << "follow";
    QTest::newRow("tip shown once") << "once";
}

void tst_DialogsLifetime::infoTipShouldNotFollowThePopUpItself()
{
    QFETCH(QString, how);
    // Given a tip that names the pop-up (or one of its parts) as the window to follow
    CInfoDlg* popUp = CInfoDlg::GetInforDlg();
    struInfoTipsData tip = InfoTip(QStringLiteral("Saved."), 0);
    // The first child widget found stands for a part of the pop-up, so a comparison with the
    // pop-up alone wouldn't be enough.
    if (how == QLatin1String("tip"))
        tip.pFollowWnd = popUp->findChild<QWidget*>();
    else if (how == QLatin1String("once"))
        tip.pFollowWnd = popUp;
    if (how == QLatin1String("once"))
        CInfoDlg::ShowInformationOnce(tip, true);
    else
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
    // In this row the tip itself names no window, and the pop-up is set as its own target only
    // after it has been shown.
    if (how == QLatin1String("follow"))
        popUp->SetFollowWindow(popUp, false);

    // When the pop-up moves, then it stays where it was put
    const QPoint target = popUp->pos() + QPoint(7, 9);
    // If the pop-up followed itself, its own move would trigger another one and it would end up
    // away from the target, or keep on moving.
    popUp->move(target);
    QCOMPARE(popUp->pos(), target);
    QPointer<CInfoDlg> alive(popUp);
    // Removes the shared pop-up, so the next row doesn't inherit its tips or its followed window.
    delete static_cast<QWidget*>(popUp);
    QVERIFY(!alive);
}

void tst_DialogsLifetime::printerShouldOutliveTheManagerWhileADialogUsesIt_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("print dialog") << false;
    QTest::newRow("preview dialog") << true;
}

void tst_DialogsLifetime::printerShouldOutliveTheManagerWhileADialogUsesIt()
{
    QFETCH(bool, preview);
    // Given a print or preview dialog during which the host deletes the manager
    QTextEdit edit(QStringLiteral("page"));
    QPointer<CPrintManager> manager = new CPrintManager;
    QString usedPrinter;
    // Takes the place of the dialog's exec() and runs while Print or PrintPreview is still on the
    // stack. It captures local variables by reference, so it has to be reset before this function
    // ends.
    CPrintManager::SetExecOverride([&](QDialog*, QPrinter* printer) {
        delete manager.data();
        // Writes to the printer and reads it back after the manager is gone. Had the manager taken
        // the printer with it, this would touch freed memory.
        printer->setDocName(QStringLiteral("still there"));
        usedPrinter = printer->docName();
        return int(QDialog::Accepted);
    });

    if (preview)
        manager->PrintPreview(&edit);
    else
        manager->Print(&edit);
    // Comes before the checks for the same reason as in the snapshot test: a failing one would
    // skip it.
    CPrintManager::ResetExecOverride();

    // Then the dialog's printer stayed usable to its end
    QVERIFY(!manager);
    QCOMPARE(usedPrinter, QStringLiteral("still there"));
}

QTEST_MAIN(tst_DialogsLifetime)
#include "tst_DialogsLifetime.moc"
