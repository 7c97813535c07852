#include "pictures/EditablePicLabel.h"
#include "pictures/PageInfo.h"
#include "pictures/PicFrameList.h"
#include "pictures/PictureGroup.h"
#include "pictures/PictureFrame.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"
#include "pictures/PagerCtrl.h"
#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "controls/CheckBox.h"
#include "controls/LineEdit.h"

#include "PagerStrip.h"
#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

// The widget that the gesture's signal deletes.
QPointer<QWidget> g_victim;

// Deletes the widget from the signal, at once.
template <typename Sender, typename Signal>
void DeleteOn(Sender* sender, Signal signal, QWidget* victim)
{
    g_victim = victim;
    QObject::connect(sender, signal, victim, [victim] { delete victim; });
}

CPicLabelList* ShownList(QWidget* host, const QStringList& paths)
{
    auto* list = new CPicLabelList(100, 80, host);
    list->resize(400, 300);
    list->AddPics(paths);
    list->show();
    list->ShowPage(1);
    QCoreApplication::processEvents();
    list->layout()->activate();
    return list;
}

// A user's double-click whose double-click event may delete the widget: nothing is sent after it.
void DoubleClick(QWidget* widget, const QPoint& pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QMouseEvent event(QEvent::MouseButtonDblClick, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QWidget* FirstCell(CPicLabelList* list)
{
    QList<CPicBaseLabel*> labels;
    list->GetPicLabels(&labels);
    return labels.first();
}

// A buffered list of 100 x 95 pictures in its area, 4 columns and 3 rows in view.
CPicLabelBufferArea* ShownBufferArea(QWidget* host, const QStringList& paths)
{
    auto* area = new CPicLabelBufferArea(520, 300, 100, 95, host);
    auto* list = new CPicLabelBufferList(500, 300, 100, 95);
    area->SetPicLabelList(list);
    area->show();
    QStringList many;
    for (int i = 0; i < 10; ++i)
        many << paths;
    list->AddAndShowPics(many);
    return area;
}

// Two groups of pictures whose title bars have one host button.
CPictureGroup* ShownGroup(QWidget* host, const QStringList& paths)
{
    auto* group = new CPictureGroup(host);
    group->Init(30, 100, 80, 8);
    QList<tagTitleBtnInfo> buttons{{1, QStringLiteral("Go"), QString(), QIcon(), true}};
    group->AddButtoninTitle(&buttons);
    group->resize(600, 434);
    group->AddPicGroup(QStringLiteral("A"), paths.mid(0, 3));
    group->AddPicGroup(QStringLiteral("B"), paths.mid(3, 3));
    group->show();
    QCoreApplication::processEvents();
    return group;
}

QWidget* FirstTitleBar(QWidget* group)
{
    for (QFrame* frame : group->findChildren<QFrame*>(QStringLiteral("CTitleBar"))) {
        if (!frame->isHidden())
            return frame;
    }
    return nullptr;
}

QPushButton* TitleButton(QWidget* group, const QString& text)
{
    for (QPushButton* button : FirstTitleBar(group)->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

CPagerCtrl* ShownPager(QWidget* host)
{
    auto* pager = new CPagerCtrl(host);
    pager->SetPageCount(20);
    pager->ShowSelectedPage(10, true);
    pager->show();
    return pager;
}

CPageInfo* ShownPageInfo(QWidget* host)
{
    auto* info = new CPageInfo(host);
    info->SetPageInfo(25);
    info->ShowSelectedPage(13);
    info->show();
    return info;
}

// One real gesture on a new widget of the host whose signal deletes that widget.
using Gesture = std::function<void(QWidget* host, const QStringList& paths)>;

struct LifetimeCase
{
    const char* name;
    Gesture run;
};

const QList<LifetimeCase>& LifetimeCases()
{
    static const QList<LifetimeCase> cases{
        {"cell press", [](QWidget* host, const QStringList&) {
             auto* cell = new CPicLabel(host);
             cell->resize(100, 80);
             cell->show();
             DeleteOn(cell, &CPicLabel::SignalPicLabelClicked, cell);
             QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
         }},
        {"cell double-click", [](QWidget* host, const QStringList&) {
             auto* cell = new CPicLabel(host);
             cell->resize(100, 80);
             cell->show();
             DeleteOn(cell, &CPicLabel::SignalDoubleClicked, cell);
             DoubleClick(cell, QPoint(10, 10));
         }},
        {"cell leave", [](QWidget* host, const QStringList&) {
             auto* cell = new CPicLabel(host);
             cell->show();
             DeleteOn(cell, &CPicLabel::SignalLeaveEvent, cell);
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(cell, &leave);
         }},
        {"editable cell press", [](QWidget* host, const QStringList&) {
             auto* cell = new CEditablePicLabel(host);
             cell->resize(100, 80);
             cell->show();
             DeleteOn(cell, &CPicLabel::SignalPicLabelClicked, cell);
             QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
         }},
        {"list selection release", [](QWidget* host, const QStringList& paths) {
             CPicLabelList* list = ShownList(host, paths);
             DeleteOn(list, &CPicLabelList::SignalPicSelectChanged, list);
             QTest::mouseClick(FirstCell(list), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
         }},
        {"list cell press", [](QWidget* host, const QStringList& paths) {
             CPicLabelList* list = ShownList(host, paths);
             DeleteOn(list, &CPicLabelList::SignalLabelClicked, list);
             QTest::mousePress(FirstCell(list), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
         }},
        {"list cell double-click", [](QWidget* host, const QStringList& paths) {
             CPicLabelList* list = ShownList(host, paths);
             DeleteOn(list, &CPicLabelList::SignalLabelDbClicked, list);
             DoubleClick(FirstCell(list), QPoint(10, 10));
         }},
        {"list resize", [](QWidget* host, const QStringList& paths) {
             CPicLabelList* list = ShownList(host, paths);
             DeleteOn(list, &CPicLabelList::SignalSetPageInfo, list);
             list->resize(500, 300);
         }},
        {"pager strip click", [](QWidget* host, const QStringList&) {
             CPagerCtrl* pager = ShownPager(host);
             DeleteOn(pager, &CPagerCtrl::SignalShowPage, pager);
             PagerStrip::Click(pager->findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn")), 6);
         }},
        {"pager next", [](QWidget* host, const QStringList&) {
             CPagerCtrl* pager = ShownPager(host);
             DeleteOn(pager, &CPagerCtrl::SignalShowPage, pager);
             QTest::mouseClick(pager->findChild<CPushButton*>(QStringLiteral("m_pBtnNext")), Qt::LeftButton);
         }},
        {"pager go", [](QWidget* host, const QStringList&) {
             CPagerCtrl* pager = ShownPager(host);
             DeleteOn(pager, &CPagerCtrl::SignalForceChangePage, pager);
             QTest::keyClicks(pager->findChild<CLineEdit*>(QStringLiteral("m_pEditPage")), QStringLiteral("3"));
             QTest::mouseClick(pager->findChild<CPushButton*>(QStringLiteral("m_pBtnGotoPage")), Qt::LeftButton);
         }},
        {"pager return", [](QWidget* host, const QStringList&) {
             CPagerCtrl* pager = ShownPager(host);
             DeleteOn(pager, &CPagerCtrl::SignalForceChangePage, pager);
             auto* edit = pager->findChild<CLineEdit*>(QStringLiteral("m_pEditPage"));
             QTest::keyClicks(edit, QStringLiteral("3"));
             QTest::keyClick(edit, Qt::Key_Return);
         }},
        {"block pager strip click", [](QWidget* host, const QStringList&) {
             CPageInfo* info = ShownPageInfo(host);
             DeleteOn(info, &CPageInfo::SignalShowPage, info);
             PagerStrip::Click(info->findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn")), 5);
         }},
        {"block pager next", [](QWidget* host, const QStringList&) {
             CPageInfo* info = ShownPageInfo(host);
             DeleteOn(info, &CPageInfo::SignalShowPage, info);
             QTest::mouseClick(info->findChild<CPushButton*>(QStringLiteral("m_pBtnNext")), Qt::LeftButton);
         }},
        {"frame check box", [](QWidget* host, const QStringList& paths) {
             auto* frame = new CPictureFrame(host);
             frame->PutPicture(1, paths.first());
             frame->show();
             DeleteOn(frame, &CPictureFrame::SignalFrameSelected, frame);
             QTest::mouseClick(frame->findChild<CCheckBox*>(), Qt::LeftButton);
         }},
        {"frame list check box", [](QWidget* host, const QStringList& paths) {
             auto* list = new CPicFrameList(242, 104, host);
             list->resize(500, 230);
             list->AddPics(paths);
             list->show();
             list->ShowPage(1);
             QCoreApplication::processEvents();
             DeleteOn(list, &CPicFrameList::SignalPicFrameSelected, list);
             QTest::mouseClick(FirstCell(list)->findChild<CCheckBox*>(), Qt::LeftButton);
         }},
        {"group title button", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             DeleteOn(group, &CPictureGroup::SignalTitleBtnClicked, group);
             QTest::mouseClick(TitleButton(group, QStringLiteral("Go")), Qt::LeftButton);
         }},
        {"group cell press", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             DeleteOn(group, &CPictureGroup::SignalPicClicked, group);
             CPicLabelList* list = nullptr;
             group->GetPicListbyLsh(1, &list);
             QTest::mousePress(FirstCell(list), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
         }},
        {"group title bar enter", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             DeleteOn(group, &CPictureGroup::SignalEnterTitleBar, group);
             QEvent enter(QEvent::Enter);
             QApplication::sendEvent(FirstTitleBar(group), &enter);
         }},
        {"group fold, then the page's slot deletes it", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             DeleteOn(group->findChild<CPageInfo*>(), &CPageInfo::SignalShowPage, group);
             QTest::mouseClick(group->findChild<QPushButton*>(QStringLiteral("m_pExpandButton")), Qt::LeftButton);
         }},
        {"buffer area scroll", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             DeleteOn(area, &CPicLabelBufferArea::SignalViewRowChanged, area);
             area->verticalScrollBar()->setValue(600);
         }},
        {"buffered list load start", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             CPicLabelBufferList* list = area->GetPicLabelList();
             DeleteOn(list, &CPicLabelBufferList::SignalLoadStart, list);
             area->verticalScrollBar()->setValue(600);
         }},
        {"buffered list load finished", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             CPicLabelBufferList* list = area->GetPicLabelList();
             DeleteOn(list, &CPicLabelBufferList::SignalLoadFinished, list);
             area->verticalScrollBar()->setValue(1200);
         }},
        {"buffered list deleted during a load", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             CPicLabelBufferList* list = area->GetPicLabelList();
             g_victim = list;
             QTimer::singleShot(0, list, [list] { delete list; });
             area->verticalScrollBar()->setValue(1200);
         }},
    };
    return cases;
}

// Drops the list's own refusals of sizes that cannot page, which the fuzz test provokes.
QtMessageHandler g_previousHandler = nullptr;
void DropRefusals(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("CPicLabelList::Set")))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

class tst_PicturesLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void slotMayDeleteEmitter_data();
    void slotMayDeleteEmitter();
    void shouldSurviveHostileUse_data();
    void shouldSurviveHostileUse();
    void bufferedListShouldSurviveHostileUse_data();
    void bufferedListShouldSurviveHostileUse();

private:
    PictureFiles m_files;
    QStringList m_paths;
};

void tst_PicturesLifetime::initTestCase()
{
    DropPlatformNoise();
    m_paths = m_files.WriteMany(14);
}

void tst_PicturesLifetime::slotMayDeleteEmitter_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < LifetimeCases().size(); ++i)
        QTest::newRow(LifetimeCases().at(i).name) << i;
}

void tst_PicturesLifetime::slotMayDeleteEmitter()
{
    QFETCH(int, index);
    QWidget host;
    host.resize(600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    LifetimeCases().at(index).run(&host, m_paths);
    QTest::qWait(0);

    QVERIFY(g_victim.isNull());
}

void tst_PicturesLifetime::shouldSurviveHostileUse_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 7u, 42u, 1234u, 99991u})
        QTest::addRow("seed %u", seed) << seed;
}

// Random setters with hostile values and random mouse and key input on every widget of the folder.
void tst_PicturesLifetime::shouldSurviveHostileUse()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    g_previousHandler = qInstallMessageHandler(DropRefusals);
    auto restore = qScopeGuard([] { qInstallMessageHandler(g_previousHandler); });

    QWidget host;
    host.resize(700, 500);
    auto* layout = new QVBoxLayout(&host);
    auto* list = new CPicLabelList(100, 80);
    auto* pager = new CPagerCtrl;
    auto* info = new CPageInfo;
    auto* cell = new CEditablePicLabel;
    auto* frames = new CPicFrameList(242, 104);
    frames->AddPics(m_paths);
    auto* groups = new CPictureGroup;
    groups->Init(30, 60, 40, 8);
    for (QWidget* widget : {static_cast<QWidget*>(list), static_cast<QWidget*>(pager), static_cast<QWidget*>(info),
                            static_cast<QWidget*>(cell), static_cast<QWidget*>(frames), static_cast<QWidget*>(groups)})
        layout->addWidget(widget);
    connect(list, &CPicLabelList::SignalSetPageInfo, pager, [pager](uint count, uint page) {
        pager->SetPageCount(count);
        pager->ShowSelectedPage(page, true);
    });
    connect(pager, &CPagerCtrl::SignalShowPage, list, &CPicLabelList::OnShowPage);
    connect(pager, &CPagerCtrl::SignalForceChangePage, list, &CPicLabelList::OnShowPage);
    connect(info, &CPageInfo::SignalShowPage, list, &CPicLabelList::OnShowPage);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QList<int> ints{0, 1, -1, 5, -5, 100, -100, 300, INT_MIN, INT_MAX};
    const QList<uint> uints{0u, 1u, 2u, 3u, 7u, 100u, 4294967295u};
    auto anyInt = [&] { return ints.at(random.bounded(ints.size())); };
    auto anyUint = [&] { return uints.at(random.bounded(uints.size())); };
    auto someSize = [&] { return uint(random.bounded(0, 300)); };
    for (int step = 0; step < 300; ++step) {
        switch (random.bounded(18)) {
        case 0:
            list->AddPics(m_paths.mid(random.bounded(m_paths.size())));
            break;
        case 1:
            list->InsertPic(anyInt(), m_paths.at(random.bounded(m_paths.size())));
            break;
        case 2:
            list->DelPics(anyUint());
            break;
        case 3:
            list->DelPics(QList<unsigned int>{anyUint(), anyUint()});
            break;
        case 4:
            if (random.bounded(4) == 0)
                list->DelAllPics();
            break;
        case 5:
            list->ShowPage(anyUint());
            break;
        case 6:
            list->SetPicLabelGap(random.bounded(-300, 300));
            break;
        case 7:
            list->SetPictureSize(someSize(), someSize());
            break;
        case 8:
            list->SetPictureMargin(anyInt() % 1000, anyInt() % 1000, anyInt() % 1000, anyInt() % 1000);
            break;
        case 9:
            list->SetPicSelected(anyUint(), random.bounded(2) == 0);
            list->SetLabelTips({QStringLiteral("a"), QString(), QStringLiteral("c")});
            list->SetPicText(anyUint(), QStringLiteral("caption"));
            list->UpdatePic(anyUint(), m_paths.first());
            break;
        case 10:
            pager->SetPageCount(anyUint() % 2000);
            break;
        case 11:
            pager->ShowSelectedPage(anyUint(), random.bounded(2) == 0);
            pager->ChangePager();
            break;
        case 12:
            info->SetPageInfo(anyUint() % 100);
            info->ShowSelectedPage(anyUint() % 120);
            switch (random.bounded(6)) {
            case 0:
                groups->AddPicGroup(QStringLiteral("group"), m_paths.mid(random.bounded(m_paths.size())));
                break;
            case 1:
                groups->DelPicGroup(anyUint() % 5);
                break;
            case 2:
                groups->ShowCurGroup(anyUint() % 5);
                break;
            case 3:
                random.bounded(2) == 0 ? groups->FoldAllPicList() : groups->ExpandAllPicList();
                break;
            case 4:
                groups->OnMoveToNext();
                groups->OnShowPage(anyUint() % 5);
                break;
            default:
                groups->Init(someSize() % 60, someSize(), someSize(), someSize() % 40);
                groups->resize(random.bounded(20, 700), random.bounded(20, 500));
                break;
            }
            break;
        case 13:
            cell->SetAnimationState(anyInt());
            cell->PutPicture(anyUint(), QStringLiteral("missing\\file.png"));
            frames->ShowPage(anyUint() % 4);
            frames->SetPicTitle(anyUint(), QStringLiteral("title"));
            frames->AddRowTexts(anyUint(), {QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("1")});
            break;
        case 14:
            host.resize(random.bounded(50, 900), random.bounded(50, 700));
            break;
        case 15: {
            auto* edit = pager->findChild<CLineEdit*>(QStringLiteral("m_pEditPage"));
            QTest::keyClicks(edit, QString::number(anyInt()));
            QTest::keyClick(edit, random.bounded(2) == 0 ? Qt::Key_Return : Qt::Key_Backspace);
            break;
        }
        default: {
            // A press, a move and a release at random points, with random buttons and modifiers.
            const Qt::MouseButton button = random.bounded(3) == 0 ? Qt::RightButton : Qt::LeftButton;
            const Qt::KeyboardModifiers modifiers = random.bounded(2) == 0 ? Qt::ControlModifier : Qt::NoModifier;
            const QPoint from(random.bounded(host.width()), random.bounded(host.height()));
            const QPoint to(random.bounded(-50, host.width() + 50), random.bounded(-50, host.height() + 50));
            QWidget* target = host.childAt(from);
            if (!target)
                target = &host;
            const QPoint local = target->mapFrom(&host, from);
            QTest::mousePress(target, button, modifiers, local);
            const QPointer<QWidget> alive(target);
            if (alive) {
                QMouseEvent move(QEvent::MouseMove, target->mapFrom(&host, to), target->mapToGlobal(local), Qt::NoButton,
                                 button, modifiers);
                QApplication::sendEvent(target, &move);
            }
            if (alive)
                QTest::mouseRelease(target, button, modifiers, target->mapFrom(&host, to));
            break;
        }
        }
        if (step % 25 == 0)
            QTest::qWait(0);
        QVERIFY(list->GetSelectedPicCount() <= list->GetPictureCount());
    }
}

void tst_PicturesLifetime::bufferedListShouldSurviveHostileUse_data()
{
    shouldSurviveHostileUse_data();
}

// Random loads, scrolls and removals, some from zero-timers that fire while a load processes events.
void tst_PicturesLifetime::bufferedListShouldSurviveHostileUse()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QWidget host;
    host.resize(600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    CPicLabelBufferArea* area = ShownBufferArea(&host, m_paths);
    CPicLabelBufferList* list = area->GetPicLabelList();
    const QList<int> ints{0, 1, -1, 2, 50, INT_MIN, INT_MAX};
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many << m_paths;

    auto act = [&](int kind) {
        switch (kind) {
        case 0:
            list->AddAndShowPics(many.mid(0, random.bounded(many.size())));
            break;
        case 1:
            list->DelAllPics();
            break;
        case 2:
            list->SetBufferAreaSize(ints.at(random.bounded(ints.size())));
            break;
        case 3:
            list->OnCurrentRowChanged(uint(ints.at(random.bounded(ints.size()))));
            break;
        case 4:
            list->DelPics(uint(random.bounded(1, 500)));
            break;
        case 5:
            list->SetPicSelected(uint(random.bounded(1, 500)), true);
            list->AddPic(m_paths.first());
            break;
        default:
            area->verticalScrollBar()->setValue(random.bounded(area->verticalScrollBar()->maximum() + 1));
            break;
        }
    };
    for (int step = 0; step < 200; ++step) {
        const int kind = random.bounded(8);
        if (random.bounded(3) == 0)
            QTimer::singleShot(0, list, [&act, kind] { act(kind); });
        else
            act(kind);
        if (step % 10 == 0)
            QTest::qWait(0);
        QVERIFY(list->GetSelectedPicCount() <= list->GetPictureCount());
    }
    QTest::qWait(0);
}

QTEST_MAIN(tst_PicturesLifetime)
#include "tst_PicturesLifetime.moc"
