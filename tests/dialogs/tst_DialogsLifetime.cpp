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
#include "PlatformNoise.h"
#include "controls/PathDialog.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDesktopServices>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

// A dialog on the heap, the signal after which a slot deletes it, and the user's gesture.
struct Case
{
    std::function<QWidget*()> create;
    std::function<void(QWidget* dialog, const std::function<void()>& kill)> connectKill;
    std::function<void(QWidget* dialog)> gesture;
};

using Setter = std::function<void(QWidget* dialog, QRandomGenerator& random)>;

// A dialog on the heap and the setters a host may call on it, with hostile values.
struct FuzzCase
{
    std::function<QWidget*()> create;
    QVector<Setter> setters;
};

// The press may delete the widget: the release goes only to a living one.
void KeyClick(QWidget* w, int key)
{
    QPointer<QWidget> guard(w);
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key(key), QString(), Qt::NoModifier);
    if (guard)
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(key), QString(), Qt::NoModifier);
}

QWidget* Named(QWidget* dialog, const char* name)
{
    return dialog->findChild<QWidget*>(QLatin1String(name));
}

template <class Dialog, class Signal>
std::function<void(QWidget*, const std::function<void()>&)> KillOn(Signal signal)
{
    return [signal](QWidget* dialog, const std::function<void()>& kill) {
        QObject::connect(static_cast<Dialog*>(dialog), signal, dialog, kill);
    };
}

std::function<void(QWidget*)> ClickOn(const char* name)
{
    return [name](QWidget* dialog) { QTest::mouseClick(Named(dialog, name), Qt::LeftButton); };
}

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

int HostileInt(QRandomGenerator& random)
{
    static const int values[] = {-1, 0, 1, 50, 16777215, -16777215, std::numeric_limits<int>::max(),
                                 std::numeric_limits<int>::min()};
    return values[random.bounded(int(std::size(values)))];
}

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
            static_cast<CBaseDialog*>(d)->SetTitleWidgetLayoutContentsMargins(r.bounded(40), r.bounded(40),
                                                                              r.bounded(40), r.bounded(40));
        },
        [](QWidget* d, QRandomGenerator& r) {
            auto* label = new QLabel(HostileText(r), d);
            if (r.bounded(2))
                static_cast<CBaseDialog*>(d)->SetContentWnd(label);
            else
                static_cast<CBaseDialog*>(d)->AddTitleWidget(label);
        },
        [](QWidget* d, QRandomGenerator&) { static_cast<CBaseDialog*>(d)->Maximize(); },
        [](QWidget* d, QRandomGenerator& r) { d->resize(HostileInt(r), HostileInt(r)); },
    };
}

QVector<Setter> WithBottomSetters()
{
    QVector<Setter> setters = BaseDialogSetters();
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
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!QFile::exists(path)) {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::gray);
        image.save(path, "PNG");
    }
    return path;
}

QVector<Setter> SnapShotDialogSetters()
{
    QVector<Setter> setters = BaseDialogSetters();
    setters += {
        [](QWidget* d, QRandomGenerator& r) {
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
            static_cast<CPrintCaptureDialog*>(d)->SetPixmapPath(r.bounded(2) ? Picture(QStringLiteral("a.png"))
                                                                              : HostileText(r));
        },
        [](QWidget* d, QRandomGenerator&) { static_cast<CPrintCaptureDialog*>(d)->LoadPrint(); },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CPrintCaptureDialog*>(d)->SetTitleBackgroundColor(QColor::fromRgb(r.generate()));
        },
        [](QWidget* d, QRandomGenerator& r) {
            static_cast<CPrintCaptureDialog*>(d)->SetNameBackgroundColor(r.bounded(2) ? QColor()
                                                                                      : QColor::fromRgb(r.generate()));
        },
    };
    return setters;
}

struInfoTipsData InfoTip(const QString& text, int kind)
{
    struInfoTipsData tip;
    tip.strText = text;
    tip.nTipKind = kind;
    return tip;
}

// The shared pop-up with a text tip and a picture tip on its pages.
QWidget* InfoDlgWithTwoTips()
{
    struInfoTipsData text = InfoTip(QStringLiteral("Saved."), 0);
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(text);
    struInfoTipsData picture = InfoTip(Picture(QStringLiteral("a.png")), 1);
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(picture);
    return CInfoDlg::GetInforDlg();
}

QVector<Setter> InfoDlgSetters()
{
    return {
        [](QWidget*, QRandomGenerator& r) {
            struInfoTipsData tip = InfoTip(r.bounded(2) ? Picture(QStringLiteral("a.png")) : HostileText(r),
                                           r.bounded(-1, 10));
            tip.enNormalInfoType = NormalInfoType(r.bounded(-1, 5));
            tip.bMatchFlag = r.bounded(2);
            tip.bCloseToTop = r.bounded(2);
            CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        },
        [](QWidget*, QRandomGenerator& r) {
            struInfoTipsData tip = InfoTip(HostileText(r), r.bounded(8));
            CInfoDlg::ShowInformationOnce(tip, r.bounded(2));
        },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetWarnDlgType(CInfoDlg::WarnDlagType(r.bounded(3))); },
        [](QWidget* d, QRandomGenerator& r) { CInfoDlg::SetParent(r.bounded(2) ? d : nullptr); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetPos(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetOffSetFlag(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetSmallSpace(HostileInt(r) / 1024); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetSaveAsEnable(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetPicEditBtnCanShow(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) { CInfoDlg::SetIsEnableFaceMatch(r.bounded(2)); },
        [](QWidget*, QRandomGenerator& r) {
            CInfoDlg::SetCaptureTime(QDateTime::fromSecsSinceEpoch(r.generate()), r.generate(), r.generate(),
                                     r.generate());
        },
        [](QWidget*, QRandomGenerator&) { CInfoDlg::retranslateUi(); },
        [](QWidget*, QRandomGenerator&) { QCoreApplication::processEvents(); },
    };
}

QVector<Setter> ChaseDialogSetters()
{
    QVector<Setter> setters = WithBottomSetters();
    setters += {
        [](QWidget* d, QRandomGenerator& r) { static_cast<CChaseDialog*>(d)->SetNotice(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) { static_cast<CChaseDialog*>(d)->OnSetProgressValue(HostileInt(r)); },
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
    QMetaObject::invokeMethod(dialog, "OnProgressChanged", Q_ARG(float, fraction));
}

QVector<Setter> ProgressSetters()
{
    QVector<Setter> setters = WithBottomSetters();
    setters += {
        [](QWidget* d, QRandomGenerator& r) { static_cast<CProgress*>(d)->SetProgressText(HostileText(r)); },
        [](QWidget* d, QRandomGenerator& r) {
            static const float fractions[] = {-1e30f, -0.5f, 0.0f, 0.42f, 1.0f, 7.0f, 3e38f,
                                              std::numeric_limits<float>::quiet_NaN(),
                                              -std::numeric_limits<float>::infinity()};
            FeedProgress(d, fractions[r.bounded(int(std::size(fractions)))]);
        },
        [](QWidget*, QRandomGenerator&) { QTest::qWait(110); },
    };
    return setters;
}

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
    ScopedCancelledDialogs()
    {
        CPathDialog::SetOverride([](QWidget*, QFileDialog::FileMode, const QString&, const QString&,
                                    const QString&) { return QStringList(); });
        CPrintManager::SetExecOverride([](QDialog*, QPrinter*) { return int(QDialog::Rejected); });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "Open");
    }
    ~ScopedCancelledDialogs()
    {
        CPathDialog::ResetOverride();
        CPrintManager::ResetExecOverride();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

private:
    UrlSink m_urls;
};

// A random user action on a random visible part of the dialog.
void RandomInput(QWidget* dialog, QRandomGenerator& random)
{
    QList<QWidget*> targets = dialog->findChildren<QWidget*>();
    targets.append(dialog);
    QWidget* target = targets.at(random.bounded(targets.size()));
    if (!target->isVisible())
        return;
    const QPoint pos(random.bounded(qMax(1, target->width())), random.bounded(qMax(1, target->height())));
    static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select,
                               Qt::Key_Tab,    Qt::Key_Space,  Qt::Key_A,     Qt::Key_Delete};
    switch (random.bounded(5)) {
    case 0:
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pos);
        break;
    case 1:
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, pos);
        break;
    case 2:
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseMove(target, QPoint(random.bounded(qMax(1, target->width())), pos.y()));
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, pos);
        break;
    case 3:
        QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, pos);
        break;
    default:
        KeyClick(target, keys[random.bounded(int(std::size(keys)))]);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(FuzzCase)

class tst_DialogsLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void slotMayDeleteTheDialogFromItsOwnSignal_data();
    void slotMayDeleteTheDialogFromItsOwnSignal();
    void hostileSettersAndInputShouldNotCrash_data();
    void hostileSettersAndInputShouldNotCrash();
};

void tst_DialogsLifetime::initTestCase()
{
    DropPlatformNoise();
    SetInfoDlgCloseInterval(100);
}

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
    QTest::newRow("with bottom, Return, SignalOk")
        << Case{withBottom, KillOn<CBaseDialogWithBottom>(&CBaseDialogWithBottom::SignalOk),
                [](QWidget* d) { KeyClick(d, Qt::Key_Return); }};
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
                    DropFiles(Named(d, "m_pImageLabel"),
                              {Picture(QStringLiteral("a.png")), Picture(QStringLiteral("b.bmp"))});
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
        << Case{&InfoDlgWithTwoTips, killInfoDlg(&CInfoDlg::SignalPageChanged), ClickOn("ptr_next_btn_")};
    QTest::newRow("info pop-up, Search By Image, SignalSearchByImage")
        << Case{&InfoDlgWithTwoTips, killInfoDlg(&CInfoDlg::SignalSearchByImage), ClickOn("ptr_search_by_image_")};
    QTest::newRow("info pop-up, repeated tip, SignalPageChanged")
        << Case{&InfoDlgWithTwoTips, killInfoDlg(&CInfoDlg::SignalPageChanged),
                [](QWidget*) {
                    struInfoTipsData again = InfoTip(Picture(QStringLiteral("a.png")), 1);
                    CInfoDlg::ShowInformationAtScreenRightBottom_V3(again);
                }};
    QTest::newRow("info pop-up, closing check, SignalReStartTime")
        << Case{&InfoDlgWithTwoTips, killInfoDlg(&CInfoDlg::SignalReStartTime),
                [](QWidget* d) {
                    QCursor::setPos(d->geometry().center());
                    QTest::qWait(GetInfoDlgCloseInterval() * 4);
                }};
    const auto chase = [] {
        return new CChaseDialog(nullptr, QStringLiteral(":/Brisel/Public/Gif/Images/Public/Gif/Waiting_M_4.gif"),
                                QStringLiteral("Loading..."), true);
    };
    QTest::newRow("busy dialog, close button, SignalCancel")
        << Case{chase, KillOn<CChaseDialog>(&CChaseDialog::SignalCancel),
                [](QWidget* d) { QTest::mouseClick(d->findChildren<QPushButton*>().last(), Qt::LeftButton); }};
    QTest::newRow("busy dialog, stop at the next check, finished")
        << Case{chase, KillOn<CChaseDialog>(&QDialog::finished),
                [](QWidget* d) {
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
    QPointer<QWidget> dialog = testCase.create();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    testCase.connectKill(dialog, [&dialog] { delete dialog.data(); });

    testCase.gesture(dialog);

    QVERIFY(dialog.isNull());
}

void tst_DialogsLifetime::hostileSettersAndInputShouldNotCrash_data()
{
    QTest::addColumn<FuzzCase>("fuzzCase");
    QTest::addColumn<quint32>("seed");

    const FuzzCase base{[] { return new CBaseDialog; }, BaseDialogSetters()};
    const FuzzCase withBottom{[] { return new CBaseDialogWithBottom; }, WithBottomSetters()};
    const FuzzCase warning{[] { return new CWarningDlg; }, WarningDlgSetters()};
    const FuzzCase busy{[] {
                            auto* parent = new QWidget;
                            parent->show();
                            auto* d = new CChaseDialog(parent, QString(), QStringLiteral("Loading..."), true);
                            // The parent goes with the dialog at the end of the row.
                            QObject::connect(d, &QObject::destroyed, parent, &QObject::deleteLater);
                            return d;
                        },
                        ChaseDialogSetters()};
    const FuzzCase progress{[] { return new CProgress; }, ProgressSetters()};
    const FuzzCase cancelDialog{
        [] { return new CCancelDialog(nullptr, QStringLiteral("Exporting..."), QStringLiteral("Stopping"), Picture(QStringLiteral("a.png"))); },
        WithBottomSetters()};
    const FuzzCase info{&InfoDlgWithTwoTips, InfoDlgSetters()};
    const FuzzCase snapshot{[] { return new CSnapShotDialog; }, SnapShotDialogSetters()};
    const FuzzCase print{[] { return new CPrintCaptureDialog; }, PrintCaptureDialogSetters()};
    for (quint32 seed : {1u, 2u, 3u}) {
        QTest::addRow("CWarningDlg, seed %u", seed) << warning << seed;
        QTest::addRow("CSnapShotDialog, seed %u", seed) << snapshot << seed;
        QTest::addRow("CInfoDlg, seed %u", seed) << info << seed;
        QTest::addRow("CChaseDialog, seed %u", seed) << busy << seed;
        QTest::addRow("CProgress, seed %u", seed) << progress << seed;
        QTest::addRow("CCancelDialog, seed %u", seed) << cancelDialog << seed;
        QTest::addRow("CPrintCaptureDialog, seed %u", seed) << print << seed;
        QTest::addRow("CBaseDialog, seed %u", seed) << base << seed;
        QTest::addRow("CBaseDialogWithBottom, seed %u", seed) << withBottom << seed;
    }
}

void tst_DialogsLifetime::hostileSettersAndInputShouldNotCrash()
{
    QFETCH(FuzzCase, fuzzCase);
    QFETCH(quint32, seed);
    constexpr int kOperations = 150;
    ScopedCancelledDialogs cancelled;
    QRandomGenerator random(seed);
    QPointer<QWidget> dialog = fuzzCase.create();
    dialog->show();

    for (int i = 0; i < kOperations && dialog; ++i) {
        if (random.bounded(2))
            fuzzCase.setters.at(random.bounded(fuzzCase.setters.size()))(dialog, random);
        else
            RandomInput(dialog, random);
        if (dialog && dialog->isHidden())
            dialog->show();
    }
    QVERIFY2(dialog, "the dialog deleted itself");
    delete dialog.data();
}

QTEST_MAIN(tst_DialogsLifetime)
#include "tst_DialogsLifetime.moc"
