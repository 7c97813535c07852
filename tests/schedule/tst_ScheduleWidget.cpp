#include "schedule/ScheduleWidget.h"

#include "Button/PushButton.h"
#include "controls/RadioEditComb.h"
#include "dialogs/InfoDlg.h"
#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleDaySelect_p.h"
#include "schedule/ScheduleFrame_p.h"

#include "DayBoxClick.h"
#include "EnUsLocale.h"
#include "InputGestures.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "ToolTipWindows.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kStep = 1800;
constexpr int kCustom = 1000;

enum class Make { FirstConstructor, WithoutHoliday, WithHoliday };

std::unique_ptr<ScheduleWidget> Editor(int options = ScheduleWidget::RecordSchedule, Make make = Make::WithoutHoliday,
                                       int step = kStep)
{
    const auto value = ScheduleWidget::Options(options);
    if (make == Make::FirstConstructor)
        return std::make_unique<ScheduleWidget>(value, step, step);
    return std::make_unique<ScheduleWidget>(value, step, step, make == Make::WithHoliday);
}

// Shown and active, so that a click on a name field focuses it and selects its template.
bool Show(ScheduleWidget* editor)
{
    editor->show();
    QApplication::setActiveWindow(editor);
    return QTest::qWaitForWindowActive(editor);
}

ScheduleFrame* Frame(ScheduleWidget* editor)
{
    return editor->findChild<ScheduleFrame*>(QStringLiteral("m_pScheduleFrame"));
}

// The template rows by slot (rows restyled by a switch lose their object names).
QVector<CRadioEditComb*> Rows(ScheduleWidget* editor)
{
    auto* layout = editor->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_2"));
    QVector<CRadioEditComb*> rows;
    for (int i = 0; i < layout->count(); ++i)
        rows.append(qobject_cast<CRadioEditComb*>(layout->itemAt(i)->widget()));
    return rows;
}

QLineEdit* NameField(ScheduleWidget* editor, int slot)
{
    return Rows(editor).at(slot)->findChild<QLineEdit*>();
}

// Continuous, Event, Command and the reserved button, which change their object names.
QVector<QPushButton*> TypeButtons(ScheduleWidget* editor)
{
    auto* layout = editor->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    QVector<QPushButton*> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.append(qobject_cast<QPushButton*>(layout->itemAt(i)->widget()));
    return buttons;
}

QPushButton* Button(ScheduleWidget* editor, const char* name)
{
    return editor->findChild<QPushButton*>(QLatin1String(name));
}

QString VisibleTexts(const QVector<QPushButton*>& buttons, QWidget* window)
{
    QStringList texts;
    for (QPushButton* button : buttons) {
        if (button->isVisibleTo(window))
            texts << button->text();
    }
    return texts.join(QLatin1Char('|'));
}

// "text" for a radio row, "[text]" for a name field, "-" for a hidden row.
QString RowsText(ScheduleWidget* editor)
{
    QStringList texts;
    for (CRadioEditComb* row : Rows(editor)) {
        if (!row->isVisibleTo(editor))
            texts << QStringLiteral("-");
        else if (row->findChild<QLineEdit*>()->isVisibleTo(editor))
            texts << QLatin1Char('[') + row->GetText() + QLatin1Char(']');
        else
            texts << row->GetText();
    }
    return texts.join(QLatin1Char('|'));
}

ScheduleData Seg(const char* start, const char* end, ScheduleData::ScheduleItemType type = ScheduleData::Continuous)
{
    ScheduleData segment;
    segment.m_startTime = QTime::fromString(QLatin1String(start), QStringLiteral("hh:mm:ss"));
    if (!segment.m_startTime.isValid())
        segment.m_startTime = QTime::fromString(QLatin1String(start), QStringLiteral("hh:mm"));
    segment.m_endTime = QTime::fromString(QLatin1String(end), QStringLiteral("hh:mm:ss"));
    if (!segment.m_endTime.isValid())
        segment.m_endTime = QTime::fromString(QLatin1String(end), QStringLiteral("hh:mm"));
    segment.m_type = type;
    return segment;
}

// A week with every row of the editor, the given days filled.
ScheduleMap Week(const ScheduleMap& days, int rowCount = 7)
{
    ScheduleMap week;
    for (int day = 0; day < rowCount; ++day)
        week.insert(day, days.value(day));
    return week;
}

// "0:08:00-09:00:00/1,... 1: ..." one day after the other.
QString Dump(const ScheduleMap& week)
{
    QStringList days;
    for (auto it = week.cbegin(); it != week.cend(); ++it) {
        QStringList segments;
        for (const ScheduleData& segment : it.value()) {
            segments << QStringLiteral("%1-%2/%3")
                            .arg(segment.m_startTime.toString(QStringLiteral("hh:mm")),
                                 segment.m_endTime.toString(QStringLiteral("hh:mm:ss")))
                            .arg(int(segment.m_type));
        }
        days << QStringLiteral("%1:%2").arg(it.key()).arg(segments.join(QLatin1Char(',')));
    }
    return days.join(QLatin1Char(' '));
}

// Reads the question, then answers it with the button of that name.
ModalDriver::Step Answer(QString* question, const QString& button)
{
    return [question, button](QWidget* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("m_pInfoLabel")))
            *question = label->text();
        return ModalDriver::Click(button)(box);
    };
}

// The offscreen platform shows a pop-up a frame margin away from where it was moved.
QPoint PopupPlacementOffset()
{
    QFrame probe(nullptr, Qt::Popup);
    const QPoint asked(100, 100);
    probe.move(asked);
    probe.show();
    return probe.pos() - asked;
}

QString InfoTipText()
{
    CInfoDlg* popUp = CInfoDlg::GetInforDlg();
    if (!popUp->isVisible())
        return QString();
    return popUp->findChild<QWidget*>(QStringLiteral("ptr_text_label_"))->toolTip();
}

// The user clicks a name field; its focus selects the template.
bool ChooseUserTemplate(ScheduleWidget* editor, int slot)
{
    QTest::mouseClick(NameField(editor, slot), Qt::LeftButton);
    return QTest::qWaitFor([&] { return editor->GetCurrentTemplate() == slot; });
}

void Rename(ScheduleWidget* editor, int slot, const QString& name)
{
    QLineEdit* field = NameField(editor, slot);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, name);
}

// A drag over free space of a day row, from x to x in row coordinates, as the user draws.
void Draw(ScheduleWidget* editor, int row, int fromX, int toX)
{
    CGraphicsView* view = Frame(editor)->m_vecViews.at(row);
    QWidget* port = view->viewport();
    const auto at = [view](int x) { return view->mapFromScene(QPointF(x, 7)); };
    QCursor::setPos(port->mapToGlobal(at(fromX)));
    QTest::mousePress(port, Qt::LeftButton, {}, at(fromX));
    InputGestures::MoveHeld(port, at((fromX + toX) / 2));
    InputGestures::MoveHeld(port, at(toX));
    QTest::mouseRelease(port, Qt::LeftButton, {}, at(toX));
}

// A click on the segment of a day row at x in row coordinates.
void ClickSegment(ScheduleWidget* editor, int row, int x)
{
    CGraphicsView* view = Frame(editor)->m_vecViews.at(row);
    const QPoint at = view->mapFromScene(QPointF(x, 7));
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

using DayBoxClick::ClickDayBox;

// The cursor the row shows once the mouse moves over its free space at x.
Qt::CursorShape CursorOverFreeSpace(ScheduleWidget* editor, int row, int x)
{
    CGraphicsView* view = Frame(editor)->m_vecViews.at(row);
    InputGestures::MoveHeld(view->viewport(), view->mapFromScene(QPointF(x, 7)), Qt::NoButton);
    return view->viewport()->cursor().shape();
}

const ScheduleMap kMondayWeek = Week({{0, {Seg("08:00", "12:00"), Seg("13:00", "14:30", ScheduleData::Event)}}});

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(TalvoGUIToolkit::ScheduleMap)

class tst_ScheduleWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void dialogShouldFollowOptionsAndHoliday_data();
    void dialogShouldFollowOptionsAndHoliday();
    void typeButtonShouldBeHighlightedAndGiveItsCursor_data();
    void typeButtonShouldBeHighlightedAndGiveItsCursor();
    void eventScheduleShouldDrawEventSegments();
    void drawingShouldFollowTheTemplateAndType_data();
    void drawingShouldFollowTheTemplateAndType();
    void editabilityShouldFollowTheTemplate_data();
    void editabilityShouldFollowTheTemplate();
    void removeAndCopyShouldNeedAnEditableSelection_data();
    void removeAndCopyShouldNeedAnEditableSelection();
    void editingButtonsShouldActOnTheRows();
    void commandButtonShouldFollowTheHost();

    void recordParametersShouldShowOnlyValidIndices_data();
    void recordParametersShouldShowOnlyValidIndices();
    void sparseMapsShouldReplaceOnlyTheirDays();
    void namesShouldComeFromTheHost();
    void roundTripShouldSnapToTheSteps_data();
    void roundTripShouldSnapToTheSteps();
    void roundTripShouldKeepEveryDayValid_data();
    void roundTripShouldKeepEveryDayValid();

    void confirmShouldSaveTheEditedTemplate();
    void invalidNamesShouldKeepTheDialogOpen_data();
    void invalidNamesShouldKeepTheDialogOpen();
    void acceptedNamesShouldBeReported();
    void confirmKeysShouldCheckTheNamesFirst_data();
    void confirmKeysShouldCheckTheNamesFirst();
    void cancelShouldRejectWithoutAsking();
    void closeButtonShouldAskOnlyAfterChanges_data();
    void closeButtonShouldAskOnlyAfterChanges();
    void customizedModeShouldHideTheList();
    void saveAsShouldUseTheFirstEmptyUserSlot();
    void saveAsShouldOverwriteTheFirstUserSlotWhenNoneIsEmpty();
    void confirmingAChangedCustomizedWeekShouldOfferToSaveIt_data();
    void confirmingAChangedCustomizedWeekShouldOfferToSaveIt();
};

void tst_ScheduleWidget::initTestCase()
{
    UseEnUsLocale();
    DropPlatformNoise();
}

void tst_ScheduleWidget::cleanup()
{
    ToolTipWindows::CloseTips();
    delete static_cast<QObject*>(CInfoDlg::GetInforDlg());
}

void tst_ScheduleWidget::dialogShouldFollowOptionsAndHoliday_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<Make>("make");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("frameFixed");
    QTest::addColumn<QString>("typeButtons");
    QTest::addColumn<QString>("templates");

    const QString record = QStringLiteral("Day Template|Business Day|Event Template|[Template01]|[Template02]|"
                                          "[Template03]|[Template04]|[Template05]|[Template06]|[Template07]|"
                                          "[Template08]|-");
    const QString event = QStringLiteral("Day Template|Business Day|[Template01]|[Template02]|[Template03]|"
                                         "[Template04]|[Template05]|[Template06]|[Template07]|[Template08]|"
                                         "[Template09]|-");
    const QString recordTypes = QStringLiteral("Continuous|Event Recording|Command");
    QTest::newRow("record, first constructor") << 0 << Make::FirstConstructor << QSize(885, 555) << 7 << false
                                               << recordTypes << record;
    QTest::newRow("record, no holiday") << 0 << Make::WithoutHoliday << QSize(885, 555) << 7 << true << recordTypes
                                        << record;
    QTest::newRow("record, holiday") << 0 << Make::WithHoliday << QSize(885, 570) << 8 << false << recordTypes
                                     << record;
    QTest::newRow("capture") << 1 << Make::WithoutHoliday << QSize(885, 555) << 7 << true
                             << QStringLiteral("Schedule Capture|Event Capture") << record;
    QTest::newRow("event, holiday") << 2 << Make::WithHoliday << QSize(885, 570) << 8 << false << QString() << event;
    QTest::newRow("unknown option as record") << 7 << Make::FirstConstructor << QSize(885, 555) << 7 << false
                                              << recordTypes << record;
}

void tst_ScheduleWidget::dialogShouldFollowOptionsAndHoliday()
{
    QFETCH(int, options);
    QFETCH(Make, make);
    QFETCH(QSize, size);
    QFETCH(int, rows);
    QFETCH(bool, frameFixed);
    QFETCH(QString, typeButtons);
    QFETCH(QString, templates);

    // Given a new editor, shown
    const auto editor = Editor(options, make);
    QVERIFY(Show(editor.get()));

    // Then its size, rows and buttons follow the options and the holiday flag
    QCOMPARE(editor->size(), size);
    QCOMPARE(editor->minimumSize(), size);
    QCOMPARE(editor->maximumSize(), size);
    ScheduleFrame* frame = Frame(editor.get());
    QCOMPARE(frame->m_vecScenes.size(), rows);
    QCOMPARE(frame->maximumHeight() == 400 && frame->minimumHeight() == 400, frameFixed);
    QCOMPARE(VisibleTexts(TypeButtons(editor.get()), editor.get()), typeButtons);
    QCOMPARE(RowsText(editor.get()), templates);
    QCOMPARE(editor->GetTitle(), QStringLiteral("Templates Management"));
    QCOMPARE(editor->GetConfirmBtn()->text(), QStringLiteral("OK"));
    QCOMPARE(editor->GetCancelBtn()->text(), QStringLiteral("Cancel"));
    QVERIFY(editor->GetCloseBtn()->isVisible());
    QCOMPARE(Button(editor.get(), "m_pBtnRemove")->toolTip(), QStringLiteral("Remove"));
    QCOMPARE(Button(editor.get(), "m_pBtnEmpty")->toolTip(), QStringLiteral("Delete All"));
    QCOMPARE(Button(editor.get(), "m_pBtnCopy")->toolTip(), QStringLiteral("Copy to"));
    for (const char* hidden : {"m_pBtnEditTemp", "m_pBtnSaveAs"})
        QVERIFY2(!Button(editor.get(), hidden)->isVisible(), hidden);
    QVERIFY(!TypeButtons(editor.get()).at(3)->isVisible());

    // And the first row is marked, without a current template, read-only
    QCOMPARE(editor->GetCurrentTemplate(), -1);
    QCOMPARE(editor->GetTempText(), QStringLiteral("Day Template"));
    QVERIFY(!Button(editor.get(), "m_pBtnEmpty")->isEnabled());
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(Week({}, rows)));
}

void tst_ScheduleWidget::typeButtonShouldBeHighlightedAndGiveItsCursor_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("iconColour");

    QTest::newRow("Continuous") << 0 << int(ScheduleData::Continuous) << QColor(93, 128, 248);
    QTest::newRow("Event") << 1 << int(ScheduleData::Event) << QColor(197, 113, 45);
    QTest::newRow("Command") << 2 << int(ScheduleData::Command) << QColor(142, 212, 99);
}

void tst_ScheduleWidget::typeButtonShouldBeHighlightedAndGiveItsCursor()
{
    QFETCH(int, button);
    QFETCH(int, type);
    QFETCH(QColor, iconColour);

    // Given an editable template after another type was chosen
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    editor->SetCurrentTemplate(3);
    const QVector<QPushButton*> buttons = TypeButtons(editor.get());
    QTest::mouseClick(buttons.at((button + 1) % 3), Qt::LeftButton);
    QSignalSpy typeSpy(editor.get(), &ScheduleWidget::SignalTypeChange);

    // When the user clicks the type button
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);

    // Then it alone is named "CurSelectedBtn", every row draws that type under its icon as cursor
    QCOMPARE(typeSpy.count(), 1);
    QCOMPARE(int(typeSpy.at(0).at(0).value<ScheduleData::ScheduleItemType>()), type);
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons.at(i)->objectName(), i == button ? QStringLiteral("CurSelectedBtn") : QString());
    ScheduleFrame* frame = Frame(editor.get());
    for (ScheduleDayScene* scene : frame->m_vecScenes)
        QCOMPARE(int(scene->m_eCurType), type);
    for (CGraphicsView* view : frame->m_vecViews) {
        QCOMPARE(view->m_cursor.shape(), Qt::BitmapCursor);
        const QImage cursor = view->m_cursor.pixmap().toImage();
        QCOMPARE(cursor.size(), QSize(16, 16));
        QCOMPARE(cursor.pixelColor(8, 8), iconColour);
    }
    QCOMPARE(CursorOverFreeSpace(editor.get(), 1, 300), Qt::BitmapCursor);
}

void tst_ScheduleWidget::eventScheduleShouldDrawEventSegments()
{
    // Given an event schedule with the holiday row, which is added before the type is announced
    const auto editor = Editor(ScheduleWidget::EventSchedule, Make::WithHoliday);
    QVERIFY(Show(editor.get()));
    editor->SetCurrentTemplate(2);

    // Then every row draws event segments, and no type button is there to change it
    for (ScheduleDayScene* scene : Frame(editor.get())->m_vecScenes)
        QCOMPARE(scene->m_eCurType, ScheduleData::Event);
    QCOMPARE(VisibleTexts(TypeButtons(editor.get()), editor.get()), QString());
    QCOMPARE(TypeButtons(editor.get()).at(1)->objectName(), QStringLiteral("CurSelectedBtn"));
}

void tst_ScheduleWidget::drawingShouldFollowTheTemplateAndType_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("typeButton");
    QTest::addColumn<QString>("monday");

    QTest::newRow("read-only template draws nothing") << 0 << 0 << -1 << QString();
    QTest::newRow("Template01, continuous") << 0 << 3 << -1 << QStringLiteral("02:00-04:00:00/1");
    QTest::newRow("Template01, command") << 0 << 3 << 2 << QStringLiteral("02:00-04:00:00/3");
    QTest::newRow("event schedule") << 2 << 2 << -1 << QStringLiteral("02:00-04:00:00/2");
    QTest::newRow("customized") << 1 << kCustom << 1 << QStringLiteral("02:00-04:00:00/2");
}

void tst_ScheduleWidget::drawingShouldFollowTheTemplateAndType()
{
    QFETCH(int, options);
    QFETCH(int, index);
    QFETCH(int, typeButton);
    QFETCH(QString, monday);

    // Given a template shown and a type chosen
    const auto editor = Editor(options);
    QVERIFY(Show(editor.get()));
    editor->SetCurrentTemplate(index);
    if (typeButton >= 0)
        QTest::mouseClick(TypeButtons(editor.get()).at(typeButton), Qt::LeftButton);

    // When the user drags over Monday's free space from 02:00 to 04:00
    Draw(editor.get(), 0, 48, 96);

    // Then an editable template gets a segment of that type, a read-only one nothing
    const ScheduleMap week = editor->GetRecordParameters();
    QCOMPARE(Dump({{0, week.value(0)}}), QStringLiteral("0:") + monday);
    QCOMPARE(Frame(editor.get())->IsModified(), !monday.isEmpty());
}

void tst_ScheduleWidget::editabilityShouldFollowTheTemplate_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("editable");

    QTest::newRow("record, Day Template") << 0 << 0 << false;
    QTest::newRow("record, Event Template") << 0 << 2 << false;
    QTest::newRow("record, Template01") << 0 << 3 << true;
    QTest::newRow("record, Template08") << 0 << 10 << true;
    QTest::newRow("record, customized") << 0 << kCustom << true;
    QTest::newRow("capture, Template01") << 1 << 3 << true;
    QTest::newRow("event, Business Day") << 2 << 1 << false;
    QTest::newRow("event, Template01") << 2 << 2 << true;
    QTest::newRow("unknown option, Template01") << 9 << 3 << false;
}

void tst_ScheduleWidget::editabilityShouldFollowTheTemplate()
{
    QFETCH(int, options);
    QFETCH(int, index);
    QFETCH(bool, editable);

    // Given a template with a segment, shown after an editable one
    const auto editor = Editor(options);
    QVERIFY(Show(editor.get()));
    QList<ScheduleMap> templates;
    for (int slot = 0; slot < 12; ++slot)
        templates.append(kMondayWeek);
    editor->AddScheduleTemplate(templates);
    editor->SetCurrentTemplate(4);
    editor->SetCurrentTemplate(index);

    // Then the type and clear buttons, the rows' drawing and the highlight follow its editability
    QCOMPARE(editor->GetCurrentTemplate(), index);
    for (QPushButton* button : TypeButtons(editor.get()))
        QCOMPARE(button->isEnabled(), editable);
    QCOMPARE(Button(editor.get(), "m_pBtnEmpty")->isEnabled(), editable);
    QVERIFY(!Button(editor.get(), "m_pBtnRemove")->isEnabled());
    QVERIFY(!Button(editor.get(), "m_pBtnCopy")->isEnabled());
    ScheduleFrame* frame = Frame(editor.get());
    for (CGraphicsView* view : frame->m_vecViews)
        QCOMPARE(view->m_bReadOnly, !editable);
    for (ScheduleDayScene* scene : frame->m_vecScenes)
        QCOMPARE(scene->m_bEditable, editable);
    QCOMPARE(frame->m_bEditable, editable);
    QCOMPARE(editor->findChild<QPushButton*>(QStringLiteral("CurSelectedBtn")) != nullptr, editable);
    QCOMPARE(CursorOverFreeSpace(editor.get(), 1, 300) == Qt::BitmapCursor, editable);
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(kMondayWeek));
}

void tst_ScheduleWidget::removeAndCopyShouldNeedAnEditableSelection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("bySegment");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("editable, a segment clicked") << 3 << true << 0 << true;
    QTest::newRow("editable, a filled day's button") << 3 << false << 0 << true;
    QTest::newRow("editable, an empty day's button") << 3 << false << 1 << false;
    QTest::newRow("read-only, a segment clicked") << 0 << true << 0 << false;
    QTest::newRow("read-only, a filled day's button") << 0 << false << 0 << false;
}

void tst_ScheduleWidget::removeAndCopyShouldNeedAnEditableSelection()
{
    QFETCH(int, index);
    QFETCH(bool, bySegment);
    QFETCH(int, day);
    QFETCH(bool, enabled);

    // Given a template with Monday's segments, shown
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    QList<ScheduleMap> templates;
    for (int slot = 0; slot < 12; ++slot)
        templates.append(kMondayWeek);
    editor->AddScheduleTemplate(templates);
    editor->SetCurrentTemplate(index);

    // When the user selects a row by a segment or by its day button
    if (bySegment)
        ClickSegment(editor.get(), day, 240);
    else
        QTest::mouseClick(Frame(editor.get())->m_vecDayBtns.at(day), Qt::LeftButton);

    // Then remove and copy are offered only for a selection in an editable template
    QCOMPARE(Frame(editor.get())->m_nSelectedDay, day);
    QCOMPARE(Button(editor.get(), "m_pBtnRemove")->isEnabled(), enabled);
    QCOMPARE(Button(editor.get(), "m_pBtnCopy")->isEnabled(), enabled);
}

void tst_ScheduleWidget::editingButtonsShouldActOnTheRows()
{
    // Given an editable template with segments on Monday and Thursday
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    const ScheduleMap week = Week({{0, {Seg("08:00", "12:00"), Seg("13:00", "14:30", ScheduleData::Event),
                                        Seg("20:00", "23:59:59", ScheduleData::Command)}},
                                   {2, {Seg("01:00", "02:00")}},
                                   {3, {Seg("05:00", "06:00")}}});
    editor->AddScheduleTemplate({{}, {}, {}, week});
    editor->SetCurrentTemplate(3);
    ScheduleFrame* frame = Frame(editor.get());

    // When the user selects Monday by its button, clicks copy, checks Wednesday and Friday, OK
    QTest::mouseClick(frame->m_vecDayBtns.at(0), Qt::LeftButton);
    QPushButton* copy = Button(editor.get(), "m_pBtnCopy");
    QTest::mouseClick(copy, Qt::LeftButton);
    auto* popUp = editor->findChild<ScheduleDaySelect*>();
    QVERIFY(popUp);
    QVERIFY(popUp->isVisible());
    QCOMPARE(popUp->pos() - PopupPlacementOffset(), copy->mapToGlobal(copy->rect().bottomLeft()));
    ClickDayBox(popUp, "pWedChkBox");
    ClickDayBox(popUp, "pFriChkBox");
    QTest::mouseClick(popUp->findChild<QPushButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);

    // Then Monday's segments replace those of Wednesday and Friday, which count as changed
    QVERIFY(!popUp->isVisible());
    ScheduleMap copied = week;
    copied[2] = week.value(0);
    copied[4] = week.value(0);
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(copied));
    QVERIFY(frame->m_vecScenes.at(2)->m_bModified);
    QVERIFY(frame->m_vecScenes.at(4)->m_bModified);
    QVERIFY(!frame->m_vecScenes.at(3)->m_bModified);

    // And copy again opens the same pop-up
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(editor->findChildren<ScheduleDaySelect*>().size(), 1);
    QVERIFY(popUp->isVisible());
    popUp->hide();

    // When the user clicks Thursday's segment, then remove, the segment alone goes
    QSignalSpy deleteSpy(editor.get(), &ScheduleWidget::SignalDeleteSelectItem);
    QSignalSpy frameDeleteSpy(frame, &ScheduleFrame::SignalDeleteSelectItem);
    ClickSegment(editor.get(), 3, 132);
    QTest::mouseClick(Button(editor.get(), "m_pBtnRemove"), Qt::LeftButton);
    QCOMPARE(deleteSpy.count(), 1);
    QCOMPARE(frameDeleteSpy.count(), 1);
    copied[3] = {};
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(copied));

    // When the user clicks clear, every row is empty and counts as changed
    QTest::mouseClick(Button(editor.get(), "m_pBtnEmpty"), Qt::LeftButton);
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(Week({})));
    QVERIFY(frame->IsModified());
}

void tst_ScheduleWidget::commandButtonShouldFollowTheHost()
{
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    QPushButton* command = TypeButtons(editor.get()).at(2);
    editor->SetCommandTypeShown(false);
    QVERIFY(!command->isVisible());
    editor->SetCommandTypeShown(true);
    QVERIFY(command->isVisible());
}

void tst_ScheduleWidget::recordParametersShouldShowOnlyValidIndices_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("current");
    QTest::addColumn<ScheduleMap>("shown");

    const ScheduleMap data = Week({{2, {Seg("01:00", "02:00")}}});
    const ScheduleMap template5 = Week({{5, {Seg("10:00", "11:00", ScheduleData::Command)}}});
    QTest::newRow("template 5 ignores the data") << 5 << 5 << template5;
    QTest::newRow("customized takes the data") << kCustom << kCustom << data;
    for (int ignored : {-1, 11, 999, 1001, INT_MAX, INT_MIN})
        QTest::newRow(qPrintable(QStringLiteral("%1 ignored").arg(ignored))) << ignored << 3 << kMondayWeek;
}

void tst_ScheduleWidget::recordParametersShouldShowOnlyValidIndices()
{
    QFETCH(int, index);
    QFETCH(int, current);
    QFETCH(ScheduleMap, shown);

    // Given template 3 shown
    const auto editor = Editor();
    QList<ScheduleMap> templates = {{}, {}, {}, kMondayWeek, {}, Week({{5, {Seg("10:00", "11:00", ScheduleData::Command)}}})};
    editor->AddScheduleTemplate(templates);
    editor->SetRecordParameters(3, {});

    // When the host asks for another index
    editor->SetRecordParameters(index, Week({{2, {Seg("01:00", "02:00")}}}));

    // Then only 0..10 and 1000 are shown
    QCOMPARE(editor->GetCurrentTemplate(), current);
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(shown));
}

void tst_ScheduleWidget::sparseMapsShouldReplaceOnlyTheirDays()
{
    // Given a customized schedule and a template with every day filled
    const auto editor = Editor();
    ScheduleMap full;
    for (int day = 0; day < 7; ++day)
        full.insert(day, {Seg("06:00", "07:00")});
    editor->AddScheduleTemplate({{}, {}, {}, full});
    editor->SetRecordParameters(kCustom, full);

    // When the host gives maps holding only the days 0 and 3 (and a day the editor lacks)
    const ScheduleMap sparse = {{0, {Seg("20:00", "21:00")}}, {3, {}}, {7, {Seg("01:00", "02:00")}}};
    editor->SetRecordParameters(kCustom, sparse);
    editor->AddScheduleTemplate({{}, {}, {}, sparse});

    // Then days 0 and 3 are replaced and the others keep theirs
    ScheduleMap expected = full;
    expected[0] = {Seg("20:00", "21:00")};
    expected[3] = {};
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(expected));
    QList<ScheduleMap> templates;
    QList<bool> flags;
    editor->GetModifiedTempData(&templates, &flags);
    QCOMPARE(templates.size(), 12);
    QCOMPARE(Dump(templates.at(3)), Dump(expected));
    QCOMPARE(Dump(templates.at(11)), Dump(expected));
    QCOMPARE(Dump(templates.at(4)), Dump(Week({})));
    QCOMPARE(flags, QList<bool>() << false << false << false << false << false << false << false << false << false
                                  << false << false << false);
}

void tst_ScheduleWidget::namesShouldComeFromTheHost()
{
    // Given names for some slots, empty ones and more than twelve
    const auto editor = Editor();
    QList<QString> names = {QString(), QStringLiteral("Weekdays"), QString(), QStringLiteral("Night")};
    for (int slot = names.size(); slot < 11; ++slot)
        names << QString();
    names << QStringLiteral("My week") << QStringLiteral("ignored");
    editor->SetTemplateName(names);

    // Then the non-empty ones replace the names and the rows' texts, read-only and custom rows included
    QCOMPARE(editor->GetTempTextByIndex(0), QStringLiteral("Day Template"));
    QCOMPARE(editor->GetTempTextByIndex(1), QStringLiteral("Weekdays"));
    QCOMPARE(editor->GetTempTextByIndex(3), QStringLiteral("Night"));
    QCOMPARE(editor->GetTempTextByIndex(kCustom), QStringLiteral("My week"));
    QCOMPARE(editor->GetTempTextByIndex(11), QStringLiteral("My week"));
    QCOMPARE(editor->GetTempTextByIndex(-1), QStringLiteral("My week"));
    QList<QString> accepted;
    editor->GetModifiedTempName(&accepted);
    QCOMPARE(accepted.size(), 12);
    QCOMPARE(accepted.at(3), QStringLiteral("Night"));
    QCOMPARE(accepted.at(11), QStringLiteral("My week"));
    editor->GetModifiedTempName(nullptr);

    // And the shown row's text is the selected text
    editor->SetCurrentTemplate(3);
    QCOMPARE(editor->GetTempText(), QStringLiteral("Night"));
}

void tst_ScheduleWidget::roundTripShouldSnapToTheSteps_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("maxItems");
    QTest::addColumn<ScheduleMap>("input");
    QTest::addColumn<ScheduleMap>("output");

    const ScheduleMap onGrid = Week({{0, {Seg("08:00", "12:00"), Seg("13:00", "14:30", ScheduleData::Event)}},
                                     {6, {Seg("22:00", "23:59:59", ScheduleData::Command)}}});
    QTest::newRow("on the grid unchanged") << false << 8 << onGrid << onGrid;
    QTest::newRow("off the grid to the steps") << false << 8 << Week({{1, {Seg("08:10", "08:50")}}})
                                               << Week({{1, {Seg("08:00", "09:00")}}});
    const ScheduleMap wholeDay = Week({{2, {Seg("00:00", "23:59:59", ScheduleData::IntellRecord)}}});
    QTest::newRow("whole day kept") << false << 8 << wholeDay << wholeDay;
    QTest::newRow("empty and reversed dropped")
        << false << 8
        << Week({{3, {Seg("10:00", "10:00"), Seg("12:00", "11:00"), Seg("10:00", "10:01"), Seg("15:00", "16:00")}}})
        << Week({{3, {Seg("15:00", "16:00")}}});
    ScheduleMap six;
    for (int hour = 1; hour <= 11; hour += 2)
        six[4].push_back(Seg(qPrintable(QTime(hour, 0).toString(QStringLiteral("hh:mm"))),
                             qPrintable(QTime(hour + 1, 0).toString(QStringLiteral("hh:mm")))));
    ScheduleMap four = Week({});
    four[4] = std::vector<ScheduleData>(six[4].begin(), six[4].begin() + 4);
    QTest::newRow("four of six") << false << 4 << Week(six) << four;
    const ScheduleMap holiday = Week({{7, {Seg("09:00", "17:00")}}}, 8);
    QTest::newRow("holiday row") << true << 8 << holiday << holiday;
    QTest::newRow("holiday key without the row") << false << 8 << holiday << Week({});
}

void tst_ScheduleWidget::roundTripShouldSnapToTheSteps()
{
    QFETCH(bool, holiday);
    QFETCH(int, maxItems);
    QFETCH(ScheduleMap, input);
    QFETCH(ScheduleMap, output);

    const auto editor = Editor(ScheduleWidget::RecordSchedule, holiday ? Make::WithHoliday : Make::WithoutHoliday);
    editor->SetMaxItemNum(maxItems);
    editor->SetRecordParameters(kCustom, input);

    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(output));
}

void tst_ScheduleWidget::roundTripShouldKeepEveryDayValid_data()
{
    QTest::addColumn<int>("step");

    for (int step : {600, 1500, 1800, 3600})
        QTest::newRow(qPrintable(QStringLiteral("%1 s").arg(step))) << step;
}

void tst_ScheduleWidget::roundTripShouldKeepEveryDayValid()
{
    QFETCH(int, step);

    // Given weeks on and off the half-hour grid, both row ends included
    const QVector<ScheduleMap> inputs = {
        Week({{0, {Seg("00:00", "23:59:59")}}}, 8),
        Week({{1, {Seg("00:00", "00:10"), Seg("08:10", "08:50"), Seg("13:00", "14:30")}},
              {5, {Seg("01:00", "02:00"), Seg("03:00", "04:00"), Seg("22:00", "23:59:59")}},
              {7, {Seg("23:50", "23:59:59")}}},
             8)};
    for (const ScheduleMap& input : inputs) {
        const auto editor = Editor(ScheduleWidget::RecordSchedule, Make::WithHoliday, step);
        editor->SetRecordParameters(kCustom, input);
        const ScheduleMap output = editor->GetRecordParameters();

        // Then every segment lies inside its day, has a length and overlaps no other
        QCOMPARE(output.size(), 8);
        for (auto it = output.cbegin(); it != output.cend(); ++it) {
            std::vector<ScheduleData> day = it.value();
            QCOMPARE(day.size(), input.value(it.key()).size());
            std::sort(day.begin(), day.end(), [](const ScheduleData& a, const ScheduleData& b) {
                return a.m_startTime < b.m_startTime;
            });
            for (size_t i = 0; i < day.size(); ++i) {
                const QString where = Dump(output);
                QVERIFY2(day[i].m_startTime < day[i].m_endTime, qPrintable(where));
                QVERIFY2(day[i].m_endTime <= QTime(23, 59, 59), qPrintable(where));
                if (i > 0)
                    QVERIFY2(day[i - 1].m_endTime <= day[i].m_startTime, qPrintable(where));
            }
        }
    }
}

void tst_ScheduleWidget::confirmShouldSaveTheEditedTemplate()
{
    // Given Template01 drawn in by the user, then Template02 chosen
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    editor->AddScheduleTemplate({{}, {}, {}, kMondayWeek, kMondayWeek});
    QVERIFY(ChooseUserTemplate(editor.get(), 3));
    Draw(editor.get(), 2, 240, 264);
    QVERIFY(ChooseUserTemplate(editor.get(), 4));
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(kMondayWeek));
    QCOMPARE(editor->GetTempText(), QStringLiteral("Template02"));
    QCOMPARE(Rows(editor.get()).at(4)->objectName(), QStringLiteral("SelectRadioEditComb"));
    QCOMPARE(Rows(editor.get()).at(3)->objectName(), QStringLiteral("RadioEditComb"));
    QSignalSpy templateSpy(editor.get(), &ScheduleWidget::SignalSaveTemplateModified);
    QSignalSpy nameSpy(editor.get(), &ScheduleWidget::SignalSaveTempNameModified);
    QSignalSpy okSpy(editor.get(), &CBaseDialogWithBottom::SignalOk);

    // When the user confirms
    QTest::mouseClick(editor->GetConfirmBtn(), Qt::LeftButton);

    // Then the dialog is accepted, the edit is in slot 3 and flagged, and the host is told once
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QCOMPARE(templateSpy.count(), 1);
    QCOMPARE(nameSpy.count(), 0);
    QCOMPARE(okSpy.count(), 0);
    QList<ScheduleMap> templates;
    QList<bool> flags;
    editor->GetModifiedTempData(&templates, nullptr);
    QVERIFY(templates.isEmpty());
    editor->GetModifiedTempData(&templates, &flags);
    ScheduleMap drawn = kMondayWeek;
    drawn[2] = {Seg("10:00", "11:00")};
    QCOMPARE(Dump(templates.at(3)), Dump(drawn));
    QCOMPARE(Dump(templates.at(4)), Dump(kMondayWeek));
    QList<bool> expected;
    for (int slot = 0; slot < 12; ++slot)
        expected << (slot == 3);
    QCOMPARE(flags, expected);
    QCOMPARE(editor->GetCurrentTemplate(), 4);
}

void tst_ScheduleWidget::invalidNamesShouldKeepTheDialogOpen_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("failingSlot");
    QTest::addColumn<QString>("tip");

    const QString blank = QStringLiteral("Template name cannot be empty.");
    const QString taken = QStringLiteral("Template name already exist.");
    QTest::newRow("blank") << QStringList{QStringLiteral("   ")} << 3 << blank;
    QTest::newRow("a read-only template's name") << QStringList{QStringLiteral("Day Template")} << 3 << taken;
    QTest::newRow("another user template's name") << QStringList{QStringLiteral("Template05")} << 3 << taken;
    QTest::newRow("two new names alike") << QStringList{QStringLiteral("Garage"), QStringLiteral("Garage")} << 4
                                         << taken;
}

void tst_ScheduleWidget::invalidNamesShouldKeepTheDialogOpen()
{
    QFETCH(QStringList, names);
    QFETCH(int, failingSlot);
    QFETCH(QString, tip);

    // Given user templates renamed from Template01 on
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    for (int i = 0; i < names.size(); ++i)
        Rename(editor.get(), 3 + i, names.at(i));
    QVERIFY(ChooseUserTemplate(editor.get(), 7));
    QSignalSpy nameSpy(editor.get(), &ScheduleWidget::SignalSaveTempNameModified);

    // When the user confirms
    QTest::mouseClick(editor->GetConfirmBtn(), Qt::LeftButton);

    // Then the dialog stays open with the tip at the failing row's name field, which takes the focus
    QVERIFY(editor->isVisible());
    QLabel* shownTip = ToolTipWindows::ShownTip();
    QVERIFY(shownTip);
    QCOMPARE(shownTip->text(), tip);
    QLineEdit* field = NameField(editor.get(), failingSlot);
    QCOMPARE(shownTip->pos(), field->mapToGlobal(QPoint(0, 0)) + ToolTipWindows::TipOffset());
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QList<QString> accepted;
    editor->GetModifiedTempName(&accepted);
    QCOMPARE(accepted.at(3), QStringLiteral("Template01"));

    // When the user puts the old names back and confirms, no name change is reported
    for (int i = 0; i < names.size(); ++i)
        Rename(editor.get(), 3 + i, QStringLiteral("Template0%1").arg(i + 1));
    QTest::mouseClick(editor->GetConfirmBtn(), Qt::LeftButton);
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QCOMPARE(nameSpy.count(), 0);
}

void tst_ScheduleWidget::acceptedNamesShouldBeReported()
{
    // Given two user templates renamed, one to a read-only template's name in another case
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    Rename(editor.get(), 3, QStringLiteral("Garage"));
    Rename(editor.get(), 5, QStringLiteral("day template"));
    QSignalSpy nameSpy(editor.get(), &ScheduleWidget::SignalSaveTempNameModified);
    QSignalSpy templateSpy(editor.get(), &ScheduleWidget::SignalSaveTemplateModified);

    // When the user confirms
    QTest::mouseClick(editor->GetConfirmBtn(), Qt::LeftButton);

    // Then the names are accepted and reported once
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(templateSpy.count(), 0);
    QList<QString> accepted;
    editor->GetModifiedTempName(&accepted);
    QCOMPARE(accepted.at(3), QStringLiteral("Garage"));
    QCOMPARE(accepted.at(4), QStringLiteral("Template02"));
    QCOMPARE(accepted.at(5), QStringLiteral("day template"));
    QCOMPARE(editor->GetTempTextByIndex(3), QStringLiteral("Garage"));
}

void tst_ScheduleWidget::confirmKeysShouldCheckTheNamesFirst_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Select") << int(Qt::Key_Select);
}

void tst_ScheduleWidget::confirmKeysShouldCheckTheNamesFirst()
{
    QFETCH(int, key);

    // Given a name field emptied by the user, who still types in it
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    Rename(editor.get(), 3, QString());
    QSignalSpy okSpy(editor.get(), &CBaseDialogWithBottom::SignalOk);

    // When the user presses a confirming key, the names are checked and the dialog stays open
    QVERIFY(ModalDriver::SendKey(editor.get(), key));
    QVERIFY(editor->isVisible());
    QVERIFY(ToolTipWindows::ShownTip());
    QCOMPARE(ToolTipWindows::ShownTip()->text(), QStringLiteral("Template name cannot be empty."));

    // When the name is valid, the same key accepts the dialog, without the base's SignalOk
    QTest::keyClicks(NameField(editor.get(), 3), QStringLiteral("Garage"));
    QVERIFY(ModalDriver::SendKey(editor.get(), key));
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QCOMPARE(okSpy.count(), 0);
}

void tst_ScheduleWidget::cancelShouldRejectWithoutAsking()
{
    // Given an edited template and a renamed one
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    QVERIFY(ChooseUserTemplate(editor.get(), 3));
    QTest::mouseClick(Button(editor.get(), "m_pBtnEmpty"), Qt::LeftButton);
    Rename(editor.get(), 3, QStringLiteral("Garage"));
    QSignalSpy templateSpy(editor.get(), &ScheduleWidget::SignalSaveTemplateModified);
    const ModalDriver driver({ModalDriver::Click(QStringLiteral("m_pConfirmBtn"))});

    // When the user clicks Cancel
    QTest::mouseClick(editor->GetCancelBtn(), Qt::LeftButton);

    // Then the dialog is rejected at once, nothing asked, nothing reported
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->result(), int(QDialog::Rejected));
    QCOMPARE(driver.Performed(), 0);
    QCOMPARE(templateSpy.count(), 0);
}

void tst_ScheduleWidget::closeButtonShouldAskOnlyAfterChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");

    QTest::newRow("untouched") << QString() << QString() << false << true;
    QTest::newRow("a mere switch") << QStringLiteral("switch") << QString() << false << true;
    QTest::newRow("cleared, Confirm") << QStringLiteral("clear") << QStringLiteral("m_pConfirmBtn") << true << true;
    QTest::newRow("cleared, Cancel") << QStringLiteral("clear") << QStringLiteral("m_pCancelBtn") << true << false;
    QTest::newRow("cleared, close button")
        << QStringLiteral("clear") << QStringLiteral("m_pDialogCloseBtn") << true << false;
    QTest::newRow("cleared then switched, Cancel")
        << QStringLiteral("clear switch") << QStringLiteral("m_pCancelBtn") << true << false;
    QTest::newRow("renamed, Confirm") << QStringLiteral("rename") << QStringLiteral("m_pConfirmBtn") << true << true;
}

void tst_ScheduleWidget::closeButtonShouldAskOnlyAfterChanges()
{
    QFETCH(QString, change);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);

    // Given the user's change
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    QVERIFY(ChooseUserTemplate(editor.get(), 3));
    if (change.contains(QLatin1String("clear")))
        QTest::mouseClick(Button(editor.get(), "m_pBtnEmpty"), Qt::LeftButton);
    if (change.contains(QLatin1String("switch")))
        QVERIFY(ChooseUserTemplate(editor.get(), 4));
    if (change.contains(QLatin1String("rename")))
        Rename(editor.get(), 4, QStringLiteral("Garage"));
    QString question;
    const ModalDriver driver({Answer(&question, answer.isEmpty() ? QStringLiteral("m_pCancelBtn") : answer)});

    // When the user clicks the title bar's close button
    QTest::mouseClick(editor->GetCloseBtn(), Qt::LeftButton);

    // Then the question comes only after changes, and its Confirm closes
    QCOMPARE(driver.Performed(), asked ? 1 : 0);
    QCOMPARE(question, asked ? QStringLiteral("Template was modified, do you want to exit without saving it?")
                             : QString());
    QCOMPARE(editor->isVisible(), !closed);
    if (closed)
        QCOMPARE(editor->result(), int(QDialog::Rejected));
}

void tst_ScheduleWidget::customizedModeShouldHideTheList()
{
    // Given an editor whose host shows the customized schedule
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    editor->SetRecordParameters(kCustom, kMondayWeek);

    // Then it is titled, narrowed to 750 pixels, lists no template and offers Save-as
    QCOMPARE(editor->GetCurrentTemplate(), kCustom);
    QCOMPARE(editor->GetTitle(), QStringLiteral("Customized Schedule"));
    QCOMPARE(editor->width(), 750);
    QCOMPARE(editor->maximumWidth(), 750);
    QCOMPARE(RowsText(editor.get()), QStringLiteral("-|-|-|-|-|-|-|-|-|-|-|-"));
    QVERIFY(Button(editor.get(), "m_pBtnSaveAs")->isVisible());
    QVERIFY(Button(editor.get(), "m_pBtnEmpty")->isEnabled());
    QCOMPARE(Dump(editor->GetRecordParameters()), Dump(kMondayWeek));

    // And it stays so when another template is shown
    editor->SetCurrentTemplate(3);
    QCOMPARE(editor->GetCurrentTemplate(), 3);
    QCOMPARE(editor->width(), 750);
    QCOMPARE(RowsText(editor.get()), QStringLiteral("-|-|-|-|-|-|-|-|-|-|-|-"));
}

void tst_ScheduleWidget::saveAsShouldUseTheFirstEmptyUserSlot()
{
    // Given Template01 in use and the customized schedule shown
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    editor->AddScheduleTemplate({{}, {}, {}, Week({{6, {Seg("01:00", "02:00")}}})});
    editor->SetRecordParameters(kCustom, kMondayWeek);
    QSignalSpy templateSpy(editor.get(), &ScheduleWidget::SignalSaveTemplateModified);
    QPushButton* saveAs = Button(editor.get(), "m_pBtnSaveAs");

    // When the user saves it as a template
    QTest::mouseClick(saveAs, Qt::LeftButton);

    // Then it goes to Template02, the first empty user slot, with the success tip and the signal
    QCOMPARE(InfoTipText(), QStringLiteral("The customized template has been saved as Template02."));
    QCOMPARE(templateSpy.count(), 1);
    QList<ScheduleMap> templates;
    QList<bool> flags;
    editor->GetModifiedTempData(&templates, &flags);
    QCOMPARE(Dump(templates.at(4)), Dump(kMondayWeek));
    QCOMPARE(Dump(templates.at(0)), Dump(Week({})));
    QCOMPARE(flags.indexOf(true), 4);
    QCOMPARE(flags.lastIndexOf(true), 4);

    // When the user saves the same week again, it is refused with a notice
    QTest::mouseClick(saveAs, Qt::LeftButton);
    QCOMPARE(InfoTipText(), QStringLiteral("The same template is existed."));
    QCOMPARE(templateSpy.count(), 1);
    editor->GetModifiedTempData(&templates, &flags);
    QCOMPARE(Dump(templates.at(5)), Dump(Week({})));

    // And an empty week equals the read-only templates
    QTest::mouseClick(Button(editor.get(), "m_pBtnEmpty"), Qt::LeftButton);
    QTest::mouseClick(saveAs, Qt::LeftButton);
    QCOMPARE(InfoTipText(), QStringLiteral("The same template is existed."));
    QCOMPARE(templateSpy.count(), 1);
}

void tst_ScheduleWidget::saveAsShouldOverwriteTheFirstUserSlotWhenNoneIsEmpty()
{
    // Given every user template in use, the read-only ones empty
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    QList<ScheduleMap> templates = {{}, {}, {}};
    for (int slot = 3; slot < 11; ++slot)
        templates << Week({{0, {Seg(qPrintable(QTime(slot, 0).toString(QStringLiteral("hh:mm"))), "23:00")}}});
    editor->AddScheduleTemplate(templates);
    editor->SetRecordParameters(kCustom, kMondayWeek);

    // When the user saves the customized week
    QTest::mouseClick(Button(editor.get(), "m_pBtnSaveAs"), Qt::LeftButton);

    // Then Template01 is overwritten, not a read-only template
    QCOMPARE(InfoTipText(), QStringLiteral("The customized template has been saved as Template01."));
    QList<ScheduleMap> saved;
    QList<bool> flags;
    editor->GetModifiedTempData(&saved, &flags);
    QCOMPARE(Dump(saved.at(3)), Dump(kMondayWeek));
    QCOMPARE(flags.indexOf(true), 3);
}

void tst_ScheduleWidget::confirmingAChangedCustomizedWeekShouldOfferToSaveIt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("tip");

    QTest::newRow("save it") << QStringLiteral("m_pConfirmBtn") << 1
                             << QStringLiteral("The customized template has been saved as Template01.");
    QTest::newRow("do not") << QStringLiteral("m_pCancelBtn") << 0 << QString();
}

void tst_ScheduleWidget::confirmingAChangedCustomizedWeekShouldOfferToSaveIt()
{
    QFETCH(QString, answer);
    QFETCH(int, emitted);
    QFETCH(QString, tip);

    // Given the customized schedule changed by the user to a week that no template holds
    const auto editor = Editor();
    QVERIFY(Show(editor.get()));
    QList<ScheduleMap> templates;
    for (int slot = 0; slot < 12; ++slot)
        templates << kMondayWeek;
    editor->AddScheduleTemplate(templates);
    editor->SetRecordParameters(kCustom, {});
    QTest::mouseClick(Button(editor.get(), "m_pBtnEmpty"), Qt::LeftButton);
    QSignalSpy templateSpy(editor.get(), &ScheduleWidget::SignalSaveTemplateModified);
    QString question;
    const ModalDriver driver({Answer(&question, answer)});

    // When the user confirms and answers the question
    QTest::mouseClick(editor->GetConfirmBtn(), Qt::LeftButton);

    // Then the week is saved as a template only on Confirm; the customized slot keeps it either way
    QCOMPARE(question, QStringLiteral("Customized template was modified, do you want to save as schedule template?"));
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QCOMPARE(templateSpy.count(), emitted);
    QCOMPARE(InfoTipText(), tip);
    QList<ScheduleMap> saved;
    QList<bool> flags;
    editor->GetModifiedTempData(&saved, &flags);
    QCOMPARE(Dump(saved.at(11)), Dump(Week({})));
    QVERIFY(flags.at(11));
    QCOMPARE(flags.at(3), emitted == 1);
    QCOMPARE(Dump(saved.at(3)), Dump(emitted == 1 ? Week({}) : kMondayWeek));
}

QTEST_MAIN(tst_ScheduleWidget)
#include "tst_ScheduleWidget.moc"
