/*
 * Checks that the picture widgets survive slots that delete them, values at the limits of their
 * types and long runs of random use. Tables of cases drive most tests: LifetimeCases() pairs a
 * gesture with a deletion, BoundCases() an extreme value with its expected result, and
 * WidgetCases() a way to build a widget with the setters to call at random. Gestures report
 * through g_victim, Qt's warnings collect in g_warnings, and the picture paths lie in g_paths.
 * initTestCase() has to run first, because it installs the message handler and writes the
 * pictures. A crash fails a test as much as a failed comparison does.
 */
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

#include "FuzzInput.h"
#include "PagerStrip.h"
#include "PictureFiles.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <climits>
#include <functional>

using namespace TalvoGUIToolkit;

namespace {

// The widget that the gesture's signal deletes.
QPointer<QWidget> g_victim;

// Deletes the widget from the signal, at once.
template <typename Sender, typename Signal>
void DeleteOn(Sender* sender, Signal signal, QWidget* victim)
{
    // The pointer turns null when the widget dies, which is how slotMayDeleteEmitter() learns that
    // the signal came and the deletion took place.
    g_victim = victim;
    // Sender and victim live in one thread, so the slot runs inside the emit and the sender's code
    // goes on after its own object is gone. The victim is also the context object: its death
    // removes the connection, and a second emission cannot delete it twice.
    QObject::connect(sender, signal, victim, [victim] { delete victim; });
}

// A list with 9 of the 14 test pictures on page 1, 3 by 3 in 400 x 300, and the other 5 on page 2.
CPicLabelList* ShownList(QWidget* host, const QStringList& paths)
{
    auto* list = new CPicLabelList(100, 80, host);
    list->resize(400, 300);
    list->AddPics(paths);
    list->show();
    list->ShowPage(1);
    // The cells are placed by the layout, which otherwise waits for later events. Without these
    // two calls a click could be sent to a cell that has no real geometry yet.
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

// The list must have at least one cell on its current page, since first() is not allowed on an
// empty list.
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
    // 14 paths ten times over give 140 pictures, 35 rows of 4, far more than the view holds, so
    // there is something to scroll and to load.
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
    // 434 is 400 for the pictures and 34 for the pager. Both groups of 3 fit on one page.
    group->resize(600, 434);
    group->AddPicGroup(QStringLiteral("A"), paths.mid(0, 3));
    group->AddPicGroup(QStringLiteral("B"), paths.mid(3, 3));
    group->show();
    QCoreApplication::processEvents();
    return group;
}

// Skips hidden bars, because a bar that was replaced may still be a child while it waits for its
// deletion. Returns null when no bar shows, and TitleButton() uses the result unchecked, so it
// needs a group in view.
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

// Starts in the middle, on page 10 of 20, so that a step forward, a click on the strip and a typed
// 3 can each lead to a different page.
CPagerCtrl* ShownPager(QWidget* host)
{
    auto* pager = new CPagerCtrl(host);
    pager->SetPageCount(20);
    pager->ShowSelectedPage(10, true);
    pager->show();
    return pager;
}

// Page 13 of 25 leaves pages on both sides for the same reason.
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

// A name for the test row and the gesture. A failed QCOMPARE or QVERIFY inside a gesture returns
// from the lambda alone, and slotMayDeleteEmitter() then continues with its own check.
struct LifetimeCase
{
    const char* name;
    Gesture run;
};

// Each gesture creates its widget under the host, sets g_victim, directly or through DeleteOn(),
// and triggers the signal or deletion. It must not touch the victim after that. The table is built
// once, and the cases stay independent because each builds new widgets.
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
             // The leave event is sent by hand, so the case does not depend on where the pointer
             // is.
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
        {"list cell left as the next page hides it", [](QWidget* host, const QStringList& paths) {
             CPicLabelList* list = ShownList(host, paths);
             // SignalLeaveEvent belongs to CPicLabel, while the list hands out the base type.
             auto* cell = static_cast<CPicLabel*>(FirstCell(list));
             // Puts the pointer over the cell. When page 2 hides the cell, Qt sends it a leave
             // event, and the whole list dies in the middle of its own ShowPage().
             QTest::mouseMove(cell, QPoint(10, 10));
             DeleteOn(cell, &CPicLabel::SignalLeaveEvent, list);
             list->ShowPage(2);
         }},
        {"list selection release", [](QWidget* host, const QStringList& paths) {
             CPicLabelList* list = ShownList(host, paths);
             DeleteOn(list, &CPicLabelList::SignalPicSelectChanged, list);
             // Needs the full click, since the change of selection is reported on release. The
             // press cases around it end with the press, after which the widget no longer exists.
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
             // The wider list pages anew and reports its page data from within the resize, so the
             // deletion strikes while the resize event is being handled.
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
             // The typed page differs from the current page 10, so the button asks for a real
             // change. The next case takes the same way with the Return key.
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
             // The check box is a grandchild of the deleted list, so list, frame and box all
             // vanish during the click of the box.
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
             // Sent directly to the bar, again without depending on the pointer. The two pointer
             // cases below cover bars that are hidden or shown beneath it.
             QApplication::sendEvent(FirstTitleBar(group), &enter);
         }},
        {"group title bar left as the fold hides it", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             QWidget* fold = group->findChild<QPushButton*>(QStringLiteral("m_pExpandButton"));
             // With the pointer on the button, folding hides the bar under it and makes Qt send a
             // leave event. The group is thus deleted while it is still busy rebuilding its page.
             QTest::mouseMove(fold, fold->rect().center());
             DeleteOn(group, &CPictureGroup::SignalLeaveTitleBar, group);
             QTest::mouseClick(fold, Qt::LeftButton);
         }},
        {"group title bar entered as the page shows it", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             QWidget* bar = FirstTitleBar(group);
             // A point near the top edge of the bar. Showing the page puts a bar beneath the
             // resting pointer, and the enter event it receives deletes the group during
             // ShowGroupPage().
             QTest::mouseMove(bar, QPoint(bar->width() / 2, 2));
             DeleteOn(group, &CPictureGroup::SignalEnterTitleBar, group);
             group->ShowGroupPage(1);
         }},
        {"group fold, then the page's slot deletes it", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             // Here the signal comes from the pager, a child that dies with the group, at the
             // point where the fold has led to a new page show. Both have to return through code
             // of deleted objects.
             DeleteOn(group->findChild<CPageInfo*>(), &CPageInfo::SignalShowPage, group);
             QTest::mouseClick(group->findChild<QPushButton*>(QStringLiteral("m_pExpandButton")), Qt::LeftButton);
         }},
        {"buffer area scroll", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             DeleteOn(area, &CPicLabelBufferArea::SignalViewRowChanged, area);
             area->verticalScrollBar()->setValue(600);
         }},
        {"buffer area wheel", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             DeleteOn(area, &CPicLabelBufferArea::SignalViewRowChanged, area);
             const QPoint pos(50, 50);
             // An angle of -120 is one notch downwards. The event goes to the viewport, where a
             // scroll area receives its wheel events.
             QWheelEvent wheel(pos, area->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(area->viewport(), &wheel);
         }},
        {"buffer area scroll key", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             DeleteOn(area, &CPicLabelBufferArea::SignalViewRowChanged, area);
             QTest::keyClick(area->verticalScrollBar(), Qt::Key_PageDown);
         }},
        {"buffered list load start", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             CPicLabelBufferList* list = area->GetPicLabelList();
             // The list dies but the area stays, so the area has to notice the loss while its
             // scroll bar is still reporting the new value.
             DeleteOn(list, &CPicLabelBufferList::SignalLoadStart, list);
             area->verticalScrollBar()->setValue(600);
         }},
        {"buffered list load finished", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             CPicLabelBufferList* list = area->GetPicLabelList();
             DeleteOn(list, &CPicLabelBufferList::SignalLoadFinished, list);
             area->verticalScrollBar()->setValue(1200);
         }},
        {"buffered list load start, the scroll adding a group", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             CPicLabelBufferList* list = area->GetPicLabelList();
             DeleteOn(list, &CPicLabelBufferList::SignalLoadStart, list);
             area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
         }},
        {"cell deleted by the host, then the next page", [](QWidget* host, const QStringList& paths) {
             CPicLabelList* list = ShownList(host, paths);
             g_victim = list->GetPicLabel(list->GetFirstPicLsh());
             // The cell is selected before it is deleted, so the list has to correct its selection
             // as well as its count: 9 cells become 8 and the selected ones 0.
             list->SetPicSelected(list->GetFirstPicLsh(), true);
             delete g_victim.data();
             QCOMPARE(list->GetPictureCount(), 8);
             QCOMPARE(list->GetSelectedPicCount(), 0);
             QVERIFY(list->ShowPage(2));
         }},
        {"group list deleted by the host, then the next page", [](QWidget* host, const QStringList& paths) {
             CPictureGroup* group = ShownGroup(host, paths);
             CPicLabelList* list = nullptr;
             QVERIFY(group->GetPicListbyLsh(1, &list));
             g_victim = list;
             delete list;
             // The group must have dropped the list that was deleted behind its back. The two
             // calls that follow go over its lists and would run into a dangling pointer.
             QVERIFY(!group->GetPicListbyLsh(1, &list));
             group->OnMoveToNext();
             group->FoldAllPicList();
         }},
        {"buffered list deleted during a load", [](QWidget* host, const QStringList& paths) {
             CPicLabelBufferArea* area = ShownBufferArea(host, paths);
             CPicLabelBufferList* list = area->GetPicLabelList();
             g_victim = list;
             // The timer is meant to fire while the load processes events, so that the list is
             // deleted in the middle of it. The list is the context object, so a timer still
             // pending at its death is dropped.
             QTimer::singleShot(0, list, [list] { delete list; });
             list->OnCurrentRowChanged(13);
         }},
    };
    return cases;
}

// The warnings of the test function, but for the list's own refusals of sizes that cannot page, which
// hostile values provoke. Installed before the platform's noise is dropped, so that it sees none of it.
QtMessageHandler g_previousHandler = nullptr;
QStringList g_warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Such a refusal is neither collected nor printed. The test matches the start of the text, so
    // other warnings of the list still count.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("CPicLabelList::Set")))
        return;
    if (type == QtWarningMsg)
        g_warnings << message;
    // Collected warnings are also passed on, so they still appear in the test output. The handler
    // is set by initTestCase() through qInstallMessageHandler(), which returns the one before.
    g_previousHandler(type, context, message);
}

// The pictures every fuzz row works with, written once by initTestCase().
QStringList g_paths;

using FuzzInput::Hostile;
using FuzzInput::HostileUnsigned;
using Setter = std::function<void(QWidget*, QRandomGenerator&)>;

// One widget of the folder: how it is built inside the host and the public setters it offers.
struct FuzzCase
{
    // Builds the widget with the host as its parent and returns it. It runs once for each test
    // row, so no state passes from row to row.
    SignalFuzz::Make make;
    // Each setter draws its values from the generator it is given, which ties a run to its seed.
    // Where one call draws several arguments, C++ leaves their order open, so another compiler may
    // give another run for the same seed.
    QVector<Setter> setters;
    // The object whose signals the every-signal mode deletes from; empty: the widget.
    SignalFuzz::Emitter emitter = {};
};

// Wraps a setter for a concrete class so that setters of different widgets fit in one vector.
template<typename W>
Setter Set(std::function<void(W*, QRandomGenerator&)> setter)
{
    // The cast is unchecked: a case must combine the setters of W with a widget that is a W. A
    // derived class is fine, which is how CPicFrameList and CPicLabelBufferList use the setters of
    // CPicLabelList.
    return [setter](QWidget* widget, QRandomGenerator& random) { setter(static_cast<W*>(widget), random); };
}

// A quarter of the draws are an empty path, a quarter a file that does not exist, and the
// remaining half a real picture, so failing and working loads mix.
QString AnyPath(QRandomGenerator& random)
{
    switch (random.bounded(4)) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("missing\\file.png");
    default:
        return g_paths.at(random.bounded(g_paths.size()));
    }
}

// The tail of the paths from a random start, so at least 1 and at most all of them. bounded()
// needs a positive limit, hence g_paths must be filled before.
QStringList SomePaths(QRandomGenerator& random)
{
    return g_paths.mid(random.bounded(g_paths.size()));
}

QString AnyText(QRandomGenerator& random)
{
    // An empty text, an ordinary one, one far wider than a cell and one with a line break. The
    // limit of the draw has to match the number of entries.
    static const QString kTexts[] = {QString(), QStringLiteral("Gate 7"), QString(300, QLatin1Char('W')),
                                     QStringLiteral("a\nb")};
    return kTexts[random.bounded(4)];
}

QStringList AnyTexts(QRandomGenerator& random)
{
    QStringList texts;
    // Between 0 and 4 texts. AddRowTexts() is given two such lists drawn apart from each other, so
    // their lengths often differ.
    for (int i = random.bounded(5); i > 0; --i)
        texts << AnyText(random);
    return texts;
}

QPixmap AnyPixmap(QRandomGenerator& random)
{
    static const QSize kSizes[] = {QSize(1, 1), QSize(16, 12), QSize(300, 20)};
    // One pixmap in four is null. The others are a single pixel, a small picture and one much
    // wider than it is high, which strains the scaling in both directions.
    if (random.bounded(4) == 0)
        return QPixmap();
    QPixmap pixmap(kSizes[random.bounded(3)]);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

QColor AnyColor(QRandomGenerator& random)
{
    // One colour in four is invalid. fromRgb() ignores the alpha bits of the number, so the others
    // are opaque.
    return random.bounded(4) == 0 ? QColor() : QColor::fromRgb(random.generate());
}

// The virtual picture interface every cell offers.
QVector<Setter> BaseLabelSetters()
{
    using W = CPicBaseLabel;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->PutPicture(HostileUnsigned(r), AnyPath(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetSelected(r.bounded(2)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetTips(AnyText(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetAnimationState(Hostile(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPicTitle(AnyText(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->AddRowTexts(AnyTexts(r), AnyTexts(r)); }),
    };
}

QVector<Setter> CellSetters()
{
    using W = CPicLabel;
    // The picture interface of the base class plus what CPicLabel adds. The vector also serves
    // CEditablePicLabel.
    return BaseLabelSetters() + QVector<Setter>{
        Set<W>([](W* w, QRandomGenerator& r) { w->PutPicture(AnyPixmap(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->PutPicture(HostileUnsigned(r), AnyPixmap(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetBackgroundPixmap(AnyPixmap(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetText(AnyText(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetSelColor(AnyColor(r)); }),
    };
}

// The paged list's setters, and the host deleting a shown cell it was handed.
QVector<Setter> ListSetters()
{
    using W = CPicLabelList;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->AddPics(SomePaths(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->AddPic(AnyPath(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->InsertPic(Hostile(r), AnyPath(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->UpdatePic(HostileUnsigned(r), AnyPath(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPicText(HostileUnsigned(r), AnyText(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetLabelTips(AnyTexts(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->DelPics(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->DelPics(QList<unsigned int>{HostileUnsigned(r), HostileUnsigned(r)}); }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // Emptied in one of four draws, so that the other setters mostly meet a list with
            // pictures in it.
            if (r.bounded(4) == 0)
                w->DelAllPics();
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->ShowPage(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator&) { w->RefreshCurrentPage(); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetShowMode(CPicLabelList::ShowMode(Hostile(r))); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPicLabelGap(Hostile(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPictureSize(HostileUnsigned(r), HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPictureMargin(Hostile(r), Hostile(r), Hostile(r), Hostile(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPicLabelBackground(AnyPixmap(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetBoxSelColor(AnyColor(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPicSelected(HostileUnsigned(r), r.bounded(2)); }),
        Set<W>([](W* w, QRandomGenerator& r) { r.bounded(2) ? w->SelectAllPics() : w->SetNoSelectedPic(); }),
        Set<W>([](W* w, QRandomGenerator&) {
            // Takes the first shown cell, looks it up by its own Lsh and deletes it without
            // telling the list. With no cell on the page there is nothing to do, and first() would
            // not be allowed.
            QList<CPicBaseLabel*> labels;
            w->GetPicLabels(&labels);
            if (!labels.isEmpty())
                delete w->GetPicLabel(labels.first()->GetLsh());
        }),
    };
}

// The widget is not shown here, because the test shows the host with the widget in it. The same
// holds for the other Make functions.
QWidget* MakeList(QWidget* host)
{
    auto* list = new CPicLabelList(100, 80, host);
    list->resize(400, 300);
    list->AddPics(g_paths);
    list->ShowPage(1);
    return list;
}

QWidget* MakeFrameList(QWidget* host)
{
    auto* list = new CPicFrameList(242, 104, host);
    list->resize(520, 300);
    list->AddPics(g_paths);
    list->ShowPage(1);
    return list;
}

QWidget* MakeBufferArea(QWidget* host)
{
    auto* area = new CPicLabelBufferArea(360, 200, 100, 95, host);
    auto* list = new CPicLabelBufferList(340, 200, 100, 95);
    area->SetPicLabelList(list);
    QStringList many;
    // As in ShownBufferArea(), 140 pictures, but the view is smaller, so that more of them lie
    // outside it.
    for (int i = 0; i < 10; ++i)
        many << g_paths;
    list->AddAndShowPics(many);
    return area;
}

QWidget* MakeGroup(QWidget* host)
{
    auto* group = new CPictureGroup(host);
    group->Init(30, 60, 40, 8);
    QList<tagTitleBtnInfo> buttons{{1, QStringLiteral("Go"), QString(), QIcon(), true}};
    group->AddButtoninTitle(&buttons);
    group->resize(400, 300);
    // With 14 paths group A gets 5 pictures and B the other 9.
    group->AddPicGroup(QStringLiteral("A"), g_paths.mid(0, 5));
    group->AddPicGroup(QStringLiteral("B"), g_paths.mid(5));
    return group;
}

QWidget* MakePager(QWidget* host)
{
    auto* pager = new CPagerCtrl(host);
    pager->SetPageCount(20);
    pager->ShowSelectedPage(10, true);
    return pager;
}

QWidget* MakePageInfo(QWidget* host)
{
    auto* info = new CPageInfo(host);
    info->SetPageInfo(25);
    info->ShowSelectedPage(13);
    return info;
}

QVector<Setter> BufferListSetters()
{
    using W = CPicLabelBufferList;
    return {
        Set<W>([](W* w, QRandomGenerator& r) {
            QStringList many;
            // Up to 19 copies of the 14 paths, 266 pictures at once. With 0 copies the call gets
            // an empty list.
            for (int i = r.bounded(20); i > 0; --i)
                many << g_paths;
            w->AddAndShowPics(many);
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetBufferAreaSize(Hostile(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->OnCurrentRowChanged(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator&) { w->DelAllPics(); }),
    };
}

// The area's setters, and those of the list it holds.
QVector<Setter> BufferAreaSetters()
{
    using W = CPicLabelBufferArea;
    // The last of these takes the list away or sets the same one again. After the first choice the
    // area may have no list, which the wrapped setters below have to allow for.
    QVector<Setter> setters{
        Set<W>([](W* w, QRandomGenerator& r) {
            w->InitBufferArea(HostileUnsigned(r), HostileUnsigned(r), HostileUnsigned(r), HostileUnsigned(r));
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->verticalScrollBar()->setValue(Hostile(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPicLabelList(r.bounded(2) ? nullptr : w->GetPicLabelList()); }),
    };
    for (const Setter& setter : ListSetters() + BufferListSetters()) {
        // The setter is captured by copy, since the joined vector lives no longer than the loop.
        // The list is asked for at each call, as an earlier step may have deleted it or taken it
        // away, and then the setter does nothing.
        setters << Set<W>([setter](W* w, QRandomGenerator& r) {
            if (CPicLabelBufferList* list = w->GetPicLabelList())
                setter(list, r);
        });
    }
    return setters;
}

QVector<Setter> GroupSetters()
{
    using W = CPictureGroup;
    return {
        Set<W>([](W* w, QRandomGenerator& r) {
            w->Init(HostileUnsigned(r), HostileUnsigned(r), HostileUnsigned(r), HostileUnsigned(r));
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->AddPicGroup(AnyText(r), SomePaths(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->AddPicList(HostileUnsigned(r), SomePaths(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->ModifyPicGroup(HostileUnsigned(r), AnyText(r), SomePaths(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->DelPicGroup(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // One button with random id, texts, icon and state. In one of four draws a null
            // pointer is passed in its place.
            QList<tagTitleBtnInfo> buttons{{Hostile(r), AnyText(r), AnyText(r), QIcon(AnyPixmap(r)), bool(r.bounded(2))}};
            w->AddButtoninTitle(r.bounded(4) ? &buttons : nullptr);
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->UpdateTitleBtn(Hostile(r), r.bounded(2), HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->ShowGroupPage(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->ShowCurGroup(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->OnShowPage(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { r.bounded(2) ? w->ExpandAllPicList() : w->FoldAllPicList(); }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // Deletes a list the group has on its page, as a host could with the pointer it
            // receives. When the drawn id has no list there, nothing happens.
            CPicLabelList* list = nullptr;
            if (w->GetPicListbyLsh(HostileUnsigned(r), &list))
                delete list;
        }),
        Set<W>([](W* w, QRandomGenerator&) {
            // The results are not looked at. The queries walk over all groups and lists, and would
            // touch a pointer left behind by an earlier step.
            w->OnMoveToNext();
            QList<CPicBaseLabel*> labels;
            QMap<unsigned int, QList<unsigned int>> positions;
            w->GetSelectedPics(&labels);
            w->GetSelectedPics(&positions);
        }),
    };
}

QVector<Setter> PagerSetters()
{
    using W = CPagerCtrl;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPageCount(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->ShowSelectedPage(HostileUnsigned(r), r.bounded(2)); }),
        Set<W>([](W* w, QRandomGenerator&) { w->ChangePager(); }),
    };
}

QVector<Setter> PageInfoSetters()
{
    using W = CPageInfo;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->SetPageInfo(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->ShowSelectedPage(HostileUnsigned(r)); }),
        Set<W>([](W* w, QRandomGenerator&) { w->HideAllPage(); }),
    };
}

// Every widget of the folder; the picture groups' title bars and block pager are reached through the groups.
const QVector<QPair<const char*, FuzzCase>>& WidgetCases()
{
    // Built at the first call and kept, so the references handed out by CaseOf() stay valid. The
    // pictures are read from g_paths when a widget is made, not when the table is built.
    static const QVector<QPair<const char*, FuzzCase>> cases{
        {"CPicLabel", {[](QWidget* host) -> QWidget* {
                           auto* cell = new CPicLabel(host);
                           cell->PutPicture(1, g_paths.first());
                           return cell;
                       },
                       CellSetters()}},
        {"CEditablePicLabel", {[](QWidget* host) -> QWidget* { return new CEditablePicLabel(host); }, CellSetters()}},
        {"CPictureFrame", {[](QWidget* host) -> QWidget* { return new CPictureFrame(host); }, BaseLabelSetters()}},
        {"CPicLabelList", {MakeList, ListSetters()}},
        {"CPicFrameList",
         {MakeFrameList, ListSetters() + QVector<Setter>{
             Set<CPicFrameList>([](CPicFrameList* w, QRandomGenerator& r) { w->ShowPage(HostileUnsigned(r)); }),
             Set<CPicFrameList>([](CPicFrameList* w, QRandomGenerator& r) { w->SetPicTitle(HostileUnsigned(r), AnyText(r)); }),
             Set<CPicFrameList>([](CPicFrameList* w, QRandomGenerator& r) {
                 w->AddRowTexts(HostileUnsigned(r), AnyTexts(r), AnyTexts(r));
             })}}},
        {"CPicLabelBufferArea", {MakeBufferArea, BufferAreaSetters()}},
        {"CPicLabelBufferList in its area",
         {MakeBufferArea, BufferAreaSetters(),
          [](QWidget* area) -> QObject* { return static_cast<CPicLabelBufferArea*>(area)->GetPicLabelList(); }}},
        {"CPictureGroup", {MakeGroup, GroupSetters()}},
        {"CPagerCtrl", {MakePager, PagerSetters()}},
        {"CPageInfo", {MakePageInfo, PageInfoSetters()}},
    };
    return cases;
}

// Finds a case by the text of its name, not by the pointer. An unknown name is a mistake in the
// tests and ends the program, because there is no case to return.
const FuzzCase& CaseOf(const char* name)
{
    for (const auto& row : WidgetCases()) {
        if (qstrcmp(row.first, name) == 0)
            return row.second;
    }
    qFatal("no fuzz case %s", name);
}

// One hostile value the host passes, and what must come of it.
struct BoundCase
{
    const char* name;
    // Makes its own checks. The caller then processes events and looks for warnings, so a case may
    // leave its widgets alive under the host.
    std::function<void(QWidget* host)> run;
};

const QList<BoundCase>& BoundCases()
{
    static const QList<BoundCase> cases{
        {"cell margins at the int limits", [](QWidget* host) {
             // Both limits appear among the four margins, so adding or subtracting them without a
             // bound overflows an int. repaint() runs the drawing code at once, before the case
             // ends.
             auto* cell = new CPicLabel(INT_MAX, INT_MIN, INT_MIN, INT_MAX, host);
             cell->resize(100, 80);
             cell->show();
             cell->repaint();
         }},
        {"list margins at the int limits", [](QWidget* host) {
             auto* list = new CPicLabelList(100, 80, host);
             list->resize(400, 300);
             list->show();
             list->AddPics(g_paths);
             list->SetPictureMargin(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
             // The margins must not cost the list its cells: page 1 still has 9, 3 by 3.
             QCOMPARE(list->GetPictureCount(), 9);
             // The grid shows its new cells once events are processed.
             QCoreApplication::processEvents();
             list->repaint();
         }},
        {"group title height of INT_MAX", [](QWidget* host) {
             auto* group = new CPictureGroup(host);
             group->resize(400, 300);
             group->show();
             // Set while the group is visible and empty, so that the pictures are the first to be
             // laid out with the huge title. Adding the 5 pixels below it to INT_MAX would already
             // overflow.
             group->Init(INT_MAX, 60, 40, 8);
             group->AddPicGroup(QStringLiteral("A"), g_paths);
             // The title is taller than a page: the group starts on page 2.
             group->ShowGroupPage(2);
             QVERIFY(group->findChild<QFrame*>(QStringLiteral("CTitleBar")));
         }},
        {"picture height above INT_MAX", [](QWidget* host) {
             auto* list = new CPicLabelList(100, 80, host);
             list->resize(400, 300);
             list->SetShowMode(CPicLabelList::SinglePageShow);
             list->AddPics(g_paths.mid(0, 3));
             // 3000000000 fits in an unsigned int but lies above INT_MAX, 2147483647, so a plain
             // conversion to int would turn the height negative. The 3 pictures must still be
             // there.
             list->SetPictureSize(100, 3000000000u);
             QCOMPARE(list->GetPictureCount(), 3);
         }},
        {"show mode outside the enumerators", [](QWidget* host) {
             auto* list = new CPicLabelList(100, 80, host);
             list->resize(400, 300);
             list->SetShowMode(CPicLabelList::ShowMode(INT_MIN));
             list->AddPics(g_paths);
             // Any mode but 1 pages by the list's height.
             QVERIFY(list->ShowPage(2));
             QCOMPARE(list->height(), 300);
         }},
        {"pager page count near UINT_MAX", [](QWidget* host) {
             auto* pager = new CPagerCtrl(host);
             pager->SetPageCount(UINT_MAX);
             // The next to last page. The strip shows page 1, a gap and the last 7 numbers, 9
             // texts together, and a window computed as page plus some offset must not wrap past
             // 4294967295 to 0.
             pager->ShowSelectedPage(UINT_MAX - 1, true);
             auto* strip = pager->findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn"));
             QCOMPARE(PagerStrip::Texts(strip, 9).join(QLatin1Char(' ')),
                      QStringLiteral("1 ... 4294967289 4294967290 4294967291 4294967292 4294967293 4294967294 4294967295"));
             QCOMPARE(strip->GetCurSelText(), QStringLiteral("4294967294"));
         }},
        {"block pager page count at UINT_MAX", [](QWidget* host) {
             auto* info = new CPageInfo(host);
             // This pager shows numbers in blocks of 5. UINT_MAX is 5 * 858993459, so the last
             // block is full and ends exactly at the limit.
             info->SetPageInfo(UINT_MAX);
             info->ShowSelectedPage(UINT_MAX);
             auto* strip = info->findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn"));
             QCOMPARE(PagerStrip::Texts(strip, 5).join(QLatin1Char(' ')),
                      QStringLiteral("4294967291 4294967292 4294967293 4294967294 4294967295"));
             QCOMPARE(strip->GetCurSelText(), QStringLiteral("4294967295"));
             // There is no page after the last, so a click on the next button must stay there.
             // Adding 1 would wrap to 0.
             QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("m_pBtnNext")), Qt::LeftButton);
             QCOMPARE(strip->GetCurSelText(), QStringLiteral("4294967295"));
         }},
    };
    return cases;
}

} // namespace

// Needed to pass a case through a test data column. The macro has to stand outside the unnamed
// namespace and after the complete type.
Q_DECLARE_METATYPE(FuzzCase)

class tst_PicturesLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void slotMayDeleteEmitter_data();
    void slotMayDeleteEmitter();
    void shouldBoundHostileValues_data();
    void shouldBoundHostileValues();
    void shouldSurviveHostileSettersAndInput_data();
    void shouldSurviveHostileSettersAndInput();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
    void shouldSurviveHostileUse_data();
    void shouldSurviveHostileUse();
    void bufferedListShouldSurviveHostileUse_data();
    void bufferedListShouldSurviveHostileUse();

private:
    // A member, so that it lives as long as the test functions that use the paths it wrote.
    PictureFiles m_files;
    QStringList m_paths;
};

void tst_PicturesLifetime::initTestCase()
{
    // The handler comes first and the noise filter second. In the other order the platform's
    // messages would reach g_warnings and fail tests that expect none.
    g_previousHandler = qInstallMessageHandler(CollectWarnings);
    DropPlatformNoise();
    // The number matters to the cases: 9 pictures fill page 1 of the small list and 5 are left for
    // page 2, while ShownGroup() needs at least 6.
    m_paths = m_files.WriteMany(14);
    // A copy for the free functions above, which cannot reach the member.
    g_paths = m_paths;
}

namespace {

// A row "index" for each case, named after it.
template<typename Cases>
void AddCaseRows(const Cases& cases)
{
    // The column holds an index, because the case types are not registered as metatypes. The test
    // function looks the case up again in the same table.
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

// Returns false if the window does not appear in time. Mouse gestures and painting need an exposed
// window, so callers check the result with QVERIFY.
bool ShowHost(QWidget& host)
{
    host.resize(600, 400);
    host.show();
    return QTest::qWaitForWindowExposed(&host);
}

} // namespace

void tst_PicturesLifetime::slotMayDeleteEmitter_data()
{
    AddCaseRows(LifetimeCases());
}

void tst_PicturesLifetime::slotMayDeleteEmitter()
{
    QFETCH(int, index);
    QWidget host;
    QVERIFY(ShowHost(host));

    LifetimeCases().at(index).run(&host, m_paths);
    // Runs the events and deferred deletions the gesture left behind. An object that still refers
    // to the deleted widget would use it here.
    QTest::qWait(0);

    // The host is still alive, so a null pointer comes from the gesture and not from the host's
    // cleanup. If the signal had not been emitted, the victim would still exist and the check
    // would fail.
    QVERIFY(g_victim.isNull());
}

void tst_PicturesLifetime::shouldBoundHostileValues_data()
{
    AddCaseRows(BoundCases());
}

// A value at the limits is bounded where the widgets compute with it: no overflow, no Qt warning.
void tst_PicturesLifetime::shouldBoundHostileValues()
{
    QFETCH(int, index);
    // The list is shared by all test functions, so warnings of an earlier row must not count
    // against this one.
    g_warnings.clear();
    QWidget host;
    QVERIFY(ShowHost(host));

    BoundCases().at(index).run(&host);
    // Layouts and paint events set off by the case happen here, and their warnings belong to it as
    // well.
    QCoreApplication::processEvents();

    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

namespace {

void AddWidgetRows(const QVector<quint32>& seeds)
{
    QTest::addColumn<FuzzCase>("widget");
    QTest::addColumn<quint32>("seed");
    // One row for each widget and seed. The seed is part of the row's name, so a failing run can
    // be repeated alone.
    for (const auto& row : WidgetCases()) {
        for (const quint32 seed : seeds)
            QTest::addRow("%s, seed %u", row.first, seed) << row.second << seed;
    }
}

} // namespace

void tst_PicturesLifetime::shouldSurviveHostileSettersAndInput_data()
{
    AddWidgetRows(FuzzInput::Seeds());
}

void tst_PicturesLifetime::shouldSurviveHostileSettersAndInput()
{
    QFETCH(FuzzCase, widget);
    QFETCH(quint32, seed);
    g_warnings.clear();

    // Given the widget in a shown host that keeps its own size
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // Setters may ask for huge minimum sizes. Without this the layout would force them on the
    // host, which would then grow beyond its 400 x 300.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    host.setGeometry(100, 100, 400, 300);
    QWidget* subject = widget.make(&host);
    layout->addWidget(subject);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QPointer<QWidget> alive(subject);

    // When hostile setter values and random input follow each other
    QRandomGenerator random(seed);
    // About half of the 40 steps call a setter and half send input. The loop stops as soon as the
    // widget is gone, since subject would then dangle.
    for (int step = 0; step < 40 && alive; ++step) {
        if (random.bounded(2))
            widget.setters.at(random.bounded(widget.setters.size()))(subject, random);
        else
            FuzzInput::RandomInput(&host, random);
        // Events and a full repaint after each step make the widget work with the new value at
        // once, before the next step can cover it up.
        QCoreApplication::processEvents();
        host.repaint();
    }

    // Then the widget is still there, and Qt had nothing to warn about
    QVERIFY(alive);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

void tst_PicturesLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    // One seed is enough rows here, as the helper goes through the signals of a widget itself.
    AddWidgetRows({1u});
}

void tst_PicturesLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(FuzzCase, widget);
    QFETCH(quint32, seed);
    g_warnings.clear();

    const QVector<Setter>& setters = widget.setters;
    // Each call of the lambda makes one random setter call. It refers to the setters of the
    // fetched case, which live until this function ends.
    SignalFuzz::DeleteFromEverySignal(
        widget.make, [&setters](QWidget* w, QRandomGenerator& r) { setters.at(r.bounded(setters.size()))(w, r); }, seed,
        100, widget.emitter);
}

void tst_PicturesLifetime::shouldSurviveHostileUse_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : FuzzInput::Seeds())
        QTest::addRow("seed %u", seed) << seed;
}

// The folder's widgets wired as a host wires them (a list paged by both pagers), with hostile setter
// values and random input on all of them.
void tst_PicturesLifetime::shouldSurviveHostileUse()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    g_warnings.clear();

    QWidget host;
    host.resize(700, 500);
    auto* layout = new QVBoxLayout(&host);
    // Created without a parent. Adding them to the layout gives them to the host, which deletes
    // them at the end.
    auto* list = new CPicLabelList(100, 80);
    auto* pager = new CPagerCtrl;
    auto* info = new CPageInfo;
    auto* cell = new CEditablePicLabel;
    auto* frames = new CPicFrameList(242, 104);
    frames->AddPics(m_paths);
    auto* groups = new CPictureGroup;
    groups->Init(30, 60, 40, 8);
    const QList<QPair<QWidget*, const char*>> widgets{
        {list, "CPicLabelList"}, {pager, "CPagerCtrl"}, {info, "CPageInfo"},
        {cell, "CEditablePicLabel"}, {frames, "CPicFrameList"}, {groups, "CPictureGroup"}};
    for (const auto& widget : widgets)
        layout->addWidget(widget.first);
    // Closes a circle: the list tells the pager its page count and page, and the pager's signals
    // ask the list for a page. Hostile values therefore travel through both widgets. The block
    // pager gets no count from the list, just what its own setters give it.
    connect(list, &CPicLabelList::SignalSetPageInfo, pager, [pager](uint count, uint page) {
        pager->SetPageCount(count);
        pager->ShowSelectedPage(page, true);
    });
    connect(pager, &CPagerCtrl::SignalShowPage, list, &CPicLabelList::OnShowPage);
    connect(pager, &CPagerCtrl::SignalForceChangePage, list, &CPicLabelList::OnShowPage);
    connect(info, &CPageInfo::SignalShowPage, list, &CPicLabelList::OnShowPage);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    for (int step = 0; step < 300; ++step) {
        // A third of the steps are input. Of the rest one in eight, a twelfth of all, resizes the
        // host, and the remaining 7 in 12 call a setter of a random widget.
        if (random.bounded(3) == 0) {
            FuzzInput::RandomInput(&host, random);
        } else if (random.bounded(8) == 0) {
            host.resize(random.bounded(50, 900), random.bounded(50, 700));
        } else {
            const auto& widget = widgets.at(random.bounded(widgets.size()));
            const QVector<Setter>& setters = CaseOf(widget.second).setters;
            setters.at(random.bounded(setters.size()))(widget.first, random);
        }
        // Events are processed every 25 steps and not after each one, so several changes pile up
        // before layouts and timers run.
        if (step % 25 == 0)
            QTest::qWait(0);
        // Must hold after each step: a selected picture is one the list still has, so a removal
        // also has to take it out of the selection.
        QVERIFY(list->GetSelectedPicCount() <= list->GetPictureCount());
    }
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

void tst_PicturesLifetime::bufferedListShouldSurviveHostileUse_data()
{
    // The same seeds, one row each.
    shouldSurviveHostileUse_data();
}

// Random loads, scrolls and removals, some from zero-timers that fire while a load processes events.
void tst_PicturesLifetime::bufferedListShouldSurviveHostileUse()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QWidget host;
    QVERIFY(ShowHost(host));
    CPicLabelBufferArea* area = ShownBufferArea(&host, m_paths);
    CPicLabelBufferList* list = area->GetPicLabelList();
    // The list is used directly here, so the setters are not wrapped for the area as in
    // BufferAreaSetters().
    const QVector<Setter> setters = BufferListSetters() + ListSetters();

    auto act = [&](int index) {
        // There are 24 setters and the index goes up to 27, so 0 to 23 pick a setter and the 4
        // extra ones scroll. The + 1 makes the bar's maximum reachable and keeps the limit
        // positive when the maximum is 0.
        if (index < setters.size())
            setters.at(index)(list, random);
        else
            area->verticalScrollBar()->setValue(random.bounded(area->verticalScrollBar()->maximum() + 1));
    };
    for (int step = 0; step < 200; ++step) {
        const int index = random.bounded(setters.size() + 4);
        // A third of the actions are put off to a zero timer. The index is fixed now, but the
        // values are drawn when the timer fires, possibly inside a load started by another action.
        // Such a timer is dropped if the list dies first.
        if (random.bounded(3) == 0)
            QTimer::singleShot(0, list, [&act, index] { act(index); });
        else
            act(index);
        if (step % 10 == 0)
            QTest::qWait(0);
        QVERIFY(list->GetSelectedPicCount() <= list->GetPictureCount());
    }
    // Fires the timers that are still pending while act and random, which they refer to, exist.
    QTest::qWait(0);
}

QTEST_MAIN(tst_PicturesLifetime)
#include "tst_PicturesLifetime.moc"
