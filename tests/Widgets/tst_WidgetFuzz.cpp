/*
 * Drives the toolkit's widgets with hostile setter values and random user input, so that a crash,
 * a hang or an unexpected deletion shows up as a failing test row. Each widget is described by a
 * FuzzCase, a factory plus type-erased setters, and AddWidgetRows turns it into one row per seed.
 * Both data-driven tests add CommonSetters to the row's own setters; the first mixes them with
 * user input in a shown host, the second passes factory and setters to SignalFuzz. Values are
 * drawn from a generator that starts from the row's seed, which lets a failing row be run again. A
 * separate test, without rows, checks the line wrapping of CFrame.
 */
#include "Button/BorderImageToolButton.h"
#include "Button/DelayButton.h"
#include "Button/IConButton.h"
#include "Button/IconTextButton.h"
#include "Button/PushButton.h"
#include "Button/RankButton.h"
#include "Button/SelfDrawnButton.h"
#include "Button/ToolButton.h"
#include "Label/AlarmNameWithCountLabel.h"
#include "Label/IconLabel.h"
#include "Label/Label.h"
#include "Label/WrapLabel.h"
#include "WidgetLayout/ConfigurableLayoutWidget.h"
#include "Widgets/FancyTitle.h"
#include "Widgets/Frame.h"
#include "Widgets/FullScreenWidget.h"
#include "Widgets/TitleWidget.h"
#include "controls/CustomToolBox.h"
#include "controls/FancyFrame.h"
#include "controls/FancyLineEdit.h"
#include "controls/LabelTextAdaptive.h"
#include "controls/LabelTextAdaptiveWithMaxWidth.h"
#include "controls/LineEdit.h"
#include "controls/ObservedWidget.h"
#include "controls/RadioEditComb.h"
#include "controls/RankSlider.h"
#include "controls/ScrollArea.h"
#include "controls/SearchLine.h"
#include "controls/SelfDefinedMenu.h"
#include "controls/SelfDrawProgress.h"
#include "controls/SelfDrawProgressBar.h"
#include "controls/Slider.h"
#include "controls/Splitter.h"
#include "controls/StateMonitorSlider.h"
#include "controls/SvgWidget.h"
#include "controls/TextEdit.h"
#include "controls/TimerProgressBar.h"
#include "controls/ValidateTextEdit.h"
#include "controls/VolumeProgressWidget.h"

#include "Button/CommandButton.h"
#include "Button/DelayMouseEnterToolButton.h"
#include "Button/FancyButton.h"
#include "Button/FunctionButton.h"
#include "Button/IconButton.h"
#include "Button/IconStatusButton.h"
#include "Button/SecondCommandButton.h"
#include "Button/TabPushButton.h"
#include "Button/ToolIconButton.h"
#include "Button/ToolPushButton.h"
#include "Label/PaintableLabel.h"
#include "Label/PersonModelingImageLabel.h"
#include "Widgets/StackedWidget.h"
#include "Widgets/Widget.h"
#include "controls/CheckBox.h"
#include "controls/CustomSwitchOrderCheckBox.h"
#include "controls/EditableLabel.h"
#include "controls/FilterLineEdit.h"
#include "controls/HorScrollBar.h"
#include "controls/LocationViewWidget.h"
#include "controls/MenuBar.h"
#include "controls/MiniScrollArea.h"
#include "controls/PasswordLineEdit.h"
#include "controls/PlaceholdLineEdit.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/SearchLineEdit.h"
#include "controls/SliderLineEdit.h"
#include "controls/SpinBox.h"
#include "controls/TextBrowser.h"
#include "controls/ToolBox.h"
#include "controls/ValidateLineEdit.h"
#include "controls/ValidateLineEditEx.h"
#include "controls/VerScrollBar.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <climits>
#include <functional>

using namespace TalvoGUIToolkit;
using SelfDefinedMenuGeneralDef::StructItemParams;
using SelfDefinedMenuGeneralDef::StructUiParams;

namespace {

// Steps per seed: setter calls and user input mixed.
constexpr int kSteps = 40;
// Shared by the long text of HostileText and by the label inside the CScrollArea row. Both repeat
// one letter without spaces, so word wrapping finds no place to break the line.
constexpr int kLongTextLength = 1000;

// A small count, now and then a hostile one.
int Count(QRandomGenerator& random)
{
    // One draw in three is hostile, the others give 0 to 11. HostileTexts returns at most 7 texts,
    // so even an ordinary count such as 11 can be larger than the list it is used with.
    return random.bounded(3) == 0 ? FuzzInput::Hostile(random) : random.bounded(12);
}

// Width and height are drawn separately, so one side can be extreme while the other is ordinary.
// Nothing is clamped here; a caller that needs a limit applies it itself, as ButtonCase does for
// icon sizes.
QSize HostileSize(QRandomGenerator& random)
{
    // C++ leaves the order of the two draws to the compiler, so the same seed can swap width and
    // height in another build. The same holds for the other calls here that draw several arguments
    // in parentheses.
    return QSize(FuzzInput::Hostile(random), FuzzInput::Hostile(random));
}

// Picks one of seven kinds of text with equal chance: bounded(7) gives 0 to 6, and 6 lands in the
// default branch. A new case needs a higher bound as well, or it takes over the default's share.
QString HostileText(QRandomGenerator& random)
{
    switch (random.bounded(7)) {
    case 0:
        // A null string, which is also empty. The default branch can give an empty string that is
        // not null, when its length is drawn as 0.
        return QString();
    case 1:
        return QStringLiteral("Camera 7");
    case 2:
        // One unbroken word of wide letters, so code that wraps only at spaces has to deal with a
        // line far wider than the widget.
        return QString(kLongTextLength, QLatin1Char('W'));
    case 3:
        // The space before the digits also ends the last hex escape. A digit placed directly after
        // it would be read as part of the escape and change the text.
        return QString::fromUtf8("\xd7\x9e\xd7\xa6\xd7\x9c\xd7\x9e\xd7\x94 12"); // right to left
    case 4:
        // Each of the two leading characters lies outside the 16-bit range and takes two QChars,
        // so the string has 8 characters but a length of 10. Code that cuts by length can split a
        // pair. The trailing line breaks give empty last lines.
        return QString::fromUcs4(U"\U0001F600\U0001F600 a\nb\n\n");
    case 5:
        // Looks like rich text to Qt widgets that detect the format themselves, while others show
        // the tags as they are. The ampersand is the character Qt uses to mark a shortcut letter
        // in button and menu texts.
        return QStringLiteral("<b>bold</b> & \t tab");
    default:
        // A run of 0 to 39 ideographs. Unlike the run of W, it may be broken between any two
        // characters without a space.
        return QString(random.bounded(40), QChar(0x4E00));
    }
}

// Gives 0 to 7 texts, so an empty list is among the results, as are lists with null or repeated
// entries. The length has no link to any count or index set on the same widget.
QStringList HostileTexts(QRandomGenerator& random)
{
    QStringList texts;
    const int count = random.bounded(8);
    for (int i = 0; i < count; ++i)
        texts << HostileText(random);
    return texts;
}

// One draw in five gives an invalid colour, for which isValid() is false. The others have a random
// alpha too, so colours that are partly or fully transparent occur as well.
QColor HostileColor(QRandomGenerator& random)
{
    if (random.bounded(5) == 0)
        return QColor();
    return QColor(random.bounded(256), random.bounded(256), random.bounded(256), random.bounded(256));
}

// One draw in four gives a null pixmap with size 0 x 0. The rest take one of four sizes, from a
// single pixel to strips fifteen times as long as they are wide.
QPixmap HostilePixmap(QRandomGenerator& random)
{
    static const QSize kSizes[] = {QSize(1, 1), QSize(16, 16), QSize(300, 20), QSize(20, 300)};
    if (random.bounded(4) == 0)
        return QPixmap();
    QPixmap pixmap(kSizes[random.bounded(4)]);
    // A new QPixmap starts with undefined content, so it has to be filled before anything paints
    // it.
    pixmap.fill(HostileColor(random));
    return pixmap;
}

// Gives 0 to 3 stops, neither sorted nor free of duplicates, so a list such as 1.0, 0.5, 0.5 can
// come out.
QVector<GradientParam> HostileGradient(QRandomGenerator& random)
{
    // Gradient stops in Qt run from 0 to 1; four of these seven values lie outside, two of them
    // far too large to be converted to an integer. The bound in the draw below has to match the
    // number of entries.
    static const double kPositions[] = {-1.0, 0.0, 0.5, 1.0, 2.0, 1e300, -1e300};
    QVector<GradientParam> params;
    const int count = random.bounded(4);
    for (int i = 0; i < count; ++i)
        params.append({kPositions[random.bounded(7)], HostileColor(random)});
    return params;
}

// Fills each listed measure with its own draw, so the values do not fit together: margins, icon
// and arrow may need more room than the maximum width allows.
StructUiParams HostileUiParams(QRandomGenerator& random)
{
    StructUiParams params;
    // Goes through the addresses of the fields so that one assignment serves them all. An int
    // field added to StructUiParams is fuzzed only once its address is put in this list.
    for (int* field : {&params.nItemHeight, &params.nIconWidth, &params.nIconHeight, &params.nArrowWidth,
                       &params.nArrowHeight, &params.nLeftMargin, &params.nArrowRightMargin,
                       &params.nTextRightMargin, &params.nIconTextSpacing, &params.nTextArrowSpacing,
                       &params.nMaxWidth, &params.nTextExtraWidth, &params.nExtraHeight, &params.nExtraWidth,
                       &params.nSubMenuSpacing})
        *field = FuzzInput::Hostile(random);
    params.colorText = HostileColor(random);
    params.pixArrow = HostilePixmap(random);
    return params;
}

// Builds a random menu tree by calling itself for the sub-items. Each level has 0 to 4 items, and
// ids are drawn without a check for duplicates, so two items can share one.
QList<StructItemParams> HostileItems(QRandomGenerator& random, int depth = 0)
{
    QList<StructItemParams> items;
    const int count = random.bounded(5);
    for (int i = 0; i < count; ++i) {
        StructItemParams item;
        item.strItemText = HostileText(random);
        item.pixItemIcon = HostilePixmap(random);
        item.nItemId = FuzzInput::Hostile(random);
        // The depth check ends the recursion: items at depth 0 and 1 may have children, items at
        // depth 2 may not. That limits a tree to three levels and 4 + 16 + 64 = 84 items.
        if (depth < 2 && random.bounded(3) == 0)
            item.listSubItems = HostileItems(random, depth + 1);
        items.append(item);
    }
    return items;
}

using Setter = std::function<void(QWidget*, QRandomGenerator&)>;

// One exported widget: how it is built inside the host and the public setters it offers.
struct FuzzCase
{
    // Returns a widget that is either a child of the host or has no parent at all, as the menu
    // does. The caller has to check which, since it decides who deletes the widget.
    std::function<QWidget*(QWidget* host)> make;
    // May be empty, as in the CMenuBar row. The tests append CommonSetters before they draw an
    // index, so the combined list has entries in any case.
    QVector<Setter> setters;
};

template<typename W>
QWidget* Make(QWidget* host)
{
    // Fits widgets that can be constructed from a parent alone. Those that need an orientation or
    // child widgets, such as CSlider and CSplitter, have their own lambda in the row.
    return new W(host);
}

template<typename W>
Setter Set(std::function<void(W*, QRandomGenerator&)> setter)
{
    // Hides the widget type so that setters of different classes fit in one vector. The
    // static_cast is not checked at run time, so the W given to Set must be the class the row's
    // factory creates, or one of its bases. The inner function is captured by value, because the
    // row outlives the argument passed in.
    return [setter](QWidget* widget, QRandomGenerator& random) { setter(static_cast<W*>(widget), random); };
}

// Setters every widget has, with hostile values: the ones hosts call on any widget.
QVector<Setter> CommonSetters()
{
    // Appended behind the row's own setters by both data-driven tests. An entry added here
    // therefore runs against each widget in the table and has to work with any QWidget.
    return {
        [](QWidget* w, QRandomGenerator& r) { w->setEnabled(r.bounded(2)); },
        [](QWidget* w, QRandomGenerator& r) { w->setLayoutDirection(r.bounded(2) ? Qt::RightToLeft : Qt::LeftToRight); },
        [](QWidget* w, QRandomGenerator& r) {
            // Starts from the widget's present font, so family and weight stay and only the size
            // changes. The 1 added below keeps the size in 1 to 60, since Qt requires a pixel size
            // above zero.
            QFont font = w->font();
            // Qt's labels and layouts overflow their own geometry at a huge font: small sizes only.
            font.setPixelSize(1 + r.bounded(60));
            w->setFont(font);
        },
        // Qt's styles cache pixmaps as large as the widget, and its geometry overflows at sizes
        // beyond the widget limits: small sizes only.
        [](QWidget* w, QRandomGenerator& r) { w->resize(r.bounded(500), r.bounded(300)); },
    };
}

// Qt's setters of a button, with hostile values.
template<typename W>
FuzzCase ButtonCase()
{
    // W needs just these four setters and a constructor that takes the parent, which is why check
    // boxes and radio buttons use this case too. boundedTo limits each side from above only: 5000
    // x 20 becomes 400 x 20, while a negative side would pass unchanged.
    return {Make<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->setText(HostileText(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setIcon(QIcon(HostilePixmap(r))); }),
             // Qt's styles draw pixmaps of the icon size: bounded.
             Set<W>([](W* w, QRandomGenerator& r) { w->setIconSize(HostileSize(r).boundedTo(QSize(400, 400))); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setCheckable(r.bounded(2)); })}};
}

// Qt's setters of a line edit, with hostile values.
template<typename W>
FuzzCase LineEditCase()
{
    // The setters are called in random order, so a length limit can arrive before a text or after
    // one that is already longer than the limit.
    return {Make<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->setText(HostileText(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setMaxLength(FuzzInput::Hostile(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setPlaceholderText(HostileText(r)); })}};
}

} // namespace

// Has to stand outside any namespace, after FuzzCase is complete and before addColumn and QFETCH
// use the type. Without it Qt Test could not store a FuzzCase in a table column.
Q_DECLARE_METATYPE(FuzzCase)

class tst_WidgetFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs a slot with its data slot by the _data suffix, so the two must be renamed
    // together.
    void shouldSurviveHostileSettersAndInput_data();
    void shouldSurviveHostileSettersAndInput();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
    // Has no data slot, so it runs once and makes its own variations in a loop.
    void frameTextShouldWrapAtAnyWidth();
};

void tst_WidgetFuzz::initTestCase()
{
    // Qt Test calls initTestCase once, before the first data slot, so this has run before the
    // first widget is created.
    DropPlatformNoise();
}

namespace {

// Every exported widget of these folders, each row once for each seed.
void AddWidgetRows(const QVector<quint32>& seeds)
{
    // Names and types of the two columns must be the same as in the QFETCH lines of both tests,
    // and each row has to supply its values in this order.
    QTest::addColumn<FuzzCase>("widget");
    QTest::addColumn<quint32>("seed");

    // Adds one row per seed under a name such as "CLabel, seed 1", which can be given on the
    // command line to run that row alone. The seeds are captured by reference, which is enough
    // because the lambda is used only inside this function.
    const auto row = [&seeds](const char* name, FuzzCase fuzz) {
        for (const quint32 seed : seeds)
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(QLatin1String(name)).arg(seed))) << fuzz << seed;
    };

    // The pattern of the whole table: a name, a factory and a list of setters. The class stands in
    // Make and again in each Set, and these have to agree because the cast in Set is unchecked.
    row("CLabel", {Make<CLabel>, {Set<CLabel>([](CLabel* w, QRandomGenerator& r) { w->setText(HostileText(r)); })}});
    row("CWrapLabel",
        {Make<CWrapLabel>,
         {Set<CWrapLabel>([](CWrapLabel* w, QRandomGenerator& r) { w->SetText(HostileText(r)); }),
          Set<CWrapLabel>([](CWrapLabel* w, QRandomGenerator& r) { w->setMargin(FuzzInput::Hostile(r)); })}});
    row("CIconLabel",
        {Make<CIconLabel>,
         {Set<CIconLabel>([](CIconLabel* w, QRandomGenerator& r) { w->SetText(HostileText(r)); }),
          Set<CIconLabel>([](CIconLabel* w, QRandomGenerator& r) { w->SetIcon(HostilePixmap(r)); }),
          Set<CIconLabel>([](CIconLabel* w, QRandomGenerator& r) { w->SetIconSize(HostileSize(r)); })}});
    row("CAlarmNameWithCountLabel",
        {Make<CAlarmNameWithCountLabel>,
         {Set<CAlarmNameWithCountLabel>([](CAlarmNameWithCountLabel* w, QRandomGenerator& r) { w->SetText(HostileText(r)); }),
          Set<CAlarmNameWithCountLabel>([](CAlarmNameWithCountLabel* w, QRandomGenerator& r) { w->SetCountNum(FuzzInput::Hostile(r)); })}});
    row("CFancyFrame",
        {Make<CFancyFrame>,
         {Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) { w->SetValue(FuzzInput::Hostile(r)); }),
          Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) {
              QVector<GradientParam> params = HostileGradient(r);
              // The list is a local variable that ends with this lambda, so it is gone by the time
              // the widget is next painted.
              w->SetGradientParams(params);
          }),
          Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) { w->SetRowCount(FuzzInput::Hostile(r)); }),
          Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) { w->SetItemPicHeight(FuzzInput::Hostile(r)); }),
          Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) { w->SetFixedHeight(FuzzInput::Hostile(r)); }),
          Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) { w->SetFixedWidth(FuzzInput::Hostile(r)); }),
          Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) { w->SetBackGroundColor(HostileColor(r)); }),
          Set<CFancyFrame>([](CFancyFrame* w, QRandomGenerator& r) { w->SetDrawBrushColor(HostileColor(r)); })}});
    row("CFancyTitle",
        {Make<CFancyTitle>,
         {Set<CFancyTitle>([](CFancyTitle* w, QRandomGenerator& r) { w->SetOpenWidgetMoveEnable(r.bounded(2)); }),
          Set<CFancyTitle>([](CFancyTitle* w, QRandomGenerator& r) { w->SetOpenDoubleClickEnable(r.bounded(2)); }),
          Set<CFancyTitle>([](CFancyTitle* w, QRandomGenerator& r) { w->SetApplyRubberMove(r.bounded(2)); })}});
    row("CTitleWidget",
        {Make<CTitleWidget>,
         {Set<CTitleWidget>([](CTitleWidget* w, QRandomGenerator& r) { w->SetTitle(HostileText(r)); }),
          Set<CTitleWidget>([](CTitleWidget* w, QRandomGenerator& r) { w->SetTitlePixmap(HostilePixmap(r)); }),
          Set<CTitleWidget>([](CTitleWidget* w, QRandomGenerator& r) { w->SetTitleIcon(HostilePixmap(r)); }),
          Set<CTitleWidget>([](CTitleWidget* w, QRandomGenerator& r) { w->SetLayoutSpacing(FuzzInput::Hostile(r)); }),
          Set<CTitleWidget>([](CTitleWidget* w, QRandomGenerator& r) {
              // Four separate draws, so opposite margins need not match and together may exceed
              // the widget's size.
              w->SetLayoutContentsMargins(FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r));
          })}});
    row("CPushButton", {Make<CPushButton>, {Set<CPushButton>([](CPushButton* w, QRandomGenerator& r) { w->setText(HostileText(r)); })}});
    row("CDelayButton",
        {Make<CDelayButton>, {Set<CDelayButton>([](CDelayButton* w, QRandomGenerator& r) { w->SetResponseTime(FuzzInput::Hostile(r)); }),
                              Set<CDelayButton>([](CDelayButton* w, QRandomGenerator& r) { w->setCheckable(r.bounded(2)); })}});
    row("CBorderImageToolButton",
        {Make<CBorderImageToolButton>,
         {Set<CBorderImageToolButton>([](CBorderImageToolButton* w, QRandomGenerator& r) { w->SetBorderImageSize(HostileSize(r)); })}});
    // Not the same class as CIconButton further down: the two names, and those of their headers,
    // differ only in the case of one letter.
    row("CIConButton",
        {Make<CIConButton>,
         {Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetText(HostileText(r), r.bounded(2), r.bounded(2)); }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetFixedHeight(FuzzInput::Hostile(r)); }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetSpace(FuzzInput::Hostile(r)); }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) {
              w->SetMargins(FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r));
          }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) {
              // The number is cast without a check, so the result can be a value that no
              // enumerator names and that passes by each case of a switch. The other enum casts
              // from a hostile number in this table work the same way.
              w->SetLayoutDirection(static_cast<CIConButton::LayoutDirection>(FuzzInput::Hostile(r)));
          }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetNormalPixmap(HostilePixmap(r)); }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetHoverPixmap(HostilePixmap(r)); }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetSelectedPixmap(HostilePixmap(r)); }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetNormalTextColor(HostileColor(r)); }),
          Set<CIConButton>([](CIConButton* w, QRandomGenerator& r) { w->SetHoverTextColor(HostileColor(r)); })}});
    row("CIconTextButton",
        {Make<CIconTextButton>,
         {Set<CIconTextButton>([](CIconTextButton* w, QRandomGenerator& r) {
              w->SetMargin(FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r));
          }),
          Set<CIconTextButton>([](CIconTextButton* w, QRandomGenerator& r) { w->SetMidSpacing(FuzzInput::Hostile(r)); }),
          Set<CIconTextButton>([](CIconTextButton* w, QRandomGenerator& r) { w->SetBtnWidth(FuzzInput::Hostile(r)); }),
          Set<CIconTextButton>([](CIconTextButton* w, QRandomGenerator& r) { w->SetArrow(r.bounded(2)); }),
          Set<CIconTextButton>([](CIconTextButton* w, QRandomGenerator& r) { w->setText(HostileText(r)); }),
          Set<CIconTextButton>([](CIconTextButton* w, QRandomGenerator& r) { w->setIcon(QIcon(HostilePixmap(r))); })}});
    // Texts, shown count, button count and index are set independently and in any order. There can
    // be 3 texts with a count of 11, or an index before any text has been set.
    row("CSelfDrawnButton",
        {Make<CSelfDrawnButton>,
         {Set<CSelfDrawnButton>([](CSelfDrawnButton* w, QRandomGenerator& r) { w->SetTextList(HostileTexts(r)); }),
          Set<CSelfDrawnButton>([](CSelfDrawnButton* w, QRandomGenerator& r) { w->SetCurShowCount(Count(r)); }),
          Set<CSelfDrawnButton>([](CSelfDrawnButton* w, QRandomGenerator& r) { w->SetButtonCount(Count(r)); }),
          Set<CSelfDrawnButton>([](CSelfDrawnButton* w, QRandomGenerator& r) { w->SetCurIndex(FuzzInput::Hostile(r)); }),
          Set<CSelfDrawnButton>([](CSelfDrawnButton* w, QRandomGenerator& r) {
              w->SetDrawType(static_cast<CSelfDrawnButton::DrawType>(FuzzInput::Hostile(r)));
          })}});
    // Count, current rank and texts are drawn without regard to each other, so the list can be
    // shorter or longer than the number of ranks, and the rank can lie outside both.
    row("CRankButton",
        {Make<CRankButton>,
         {Set<CRankButton>([](CRankButton* w, QRandomGenerator& r) { w->SetRankCount(Count(r)); }),
          Set<CRankButton>([](CRankButton* w, QRandomGenerator& r) { w->SetCurrentRank(FuzzInput::Hostile(r)); }),
          Set<CRankButton>([](CRankButton* w, QRandomGenerator& r) { w->SetRankTextList(HostileTexts(r)); })}});
    row("CLineEdit", {Make<CLineEdit>, {Set<CLineEdit>([](CLineEdit* w, QRandomGenerator& r) { w->setText(HostileText(r)); })}});
    row("CFancyLineEdit",
        {Make<CFancyLineEdit>,
         {Set<CFancyLineEdit>([](CFancyLineEdit* w, QRandomGenerator& r) {
              w->SetButtonPixmap(static_cast<CFancyLineEdit::Side>(FuzzInput::Hostile(r)), HostilePixmap(r));
          }),
          Set<CFancyLineEdit>([](CFancyLineEdit* w, QRandomGenerator& r) {
              w->SetButtonVisible(static_cast<CFancyLineEdit::Side>(FuzzInput::Hostile(r)), r.bounded(2));
          }),
          Set<CFancyLineEdit>([](CFancyLineEdit* w, QRandomGenerator& r) {
              w->SetAutoHideButton(static_cast<CFancyLineEdit::Side>(FuzzInput::Hostile(r)), r.bounded(2));
          }),
          Set<CFancyLineEdit>([](CFancyLineEdit* w, QRandomGenerator& r) { w->setText(HostileText(r)); })}});
    row("CSearchLine",
        {Make<CSearchLine>,
         {Set<CSearchLine>([](CSearchLine* w, QRandomGenerator& r) { w->setText(HostileText(r)); }),
          Set<CSearchLine>([](CSearchLine* w, QRandomGenerator& r) { w->HideSearchBtn(r.bounded(2)); }),
          Set<CSearchLine>([](CSearchLine* w, QRandomGenerator& r) {
              w->SetOutBorders(FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r));
          })}});
    // The limit can be lowered while a longer text is already in the editor, which is a different
    // path from setting a text under an existing limit.
    row("CTextEdit",
        {Make<CTextEdit>,
         {Set<CTextEdit>([](CTextEdit* w, QRandomGenerator& r) { w->SetMaxTextLength(FuzzInput::Hostile(r)); }),
          Set<CTextEdit>([](CTextEdit* w, QRandomGenerator& r) { w->setPlainText(HostileText(r)); })}});
    row("CValidateTextEdit",
        {Make<CValidateTextEdit>,
         {Set<CValidateTextEdit>([](CValidateTextEdit* w, QRandomGenerator& r) { w->SetMaxTextLength(FuzzInput::Hostile(r)); }),
          Set<CValidateTextEdit>([](CValidateTextEdit* w, QRandomGenerator& r) { w->setPlainText(HostileText(r)); })}});
    row("CLabelTextAdaptive",
        {Make<CLabelTextAdaptive>,
         {Set<CLabelTextAdaptive>([](CLabelTextAdaptive* w, QRandomGenerator& r) { w->setText(HostileText(r)); }),
          Set<CLabelTextAdaptive>([](CLabelTextAdaptive* w, QRandomGenerator& r) { w->SetHorizontalMargin(FuzzInput::Hostile(r)); }),
          Set<CLabelTextAdaptive>([](CLabelTextAdaptive* w, QRandomGenerator& r) { w->SetVerticalMargin(FuzzInput::Hostile(r)); }),
          Set<CLabelTextAdaptive>([](CLabelTextAdaptive* w, QRandomGenerator& r) { w->SetMaxLineCount(FuzzInput::Hostile(r)); }),
          Set<CLabelTextAdaptive>([](CLabelTextAdaptive* w, QRandomGenerator& r) {
              // Unlike the enum casts from a hostile number, this one stays within the type:
              // QTextOption::WrapMode has exactly the five values 0 to 4.
              w->SetWrapMode(static_cast<QTextOption::WrapMode>(r.bounded(5)));
          })}});
    row("CLabelTextAdaptiveWithMaxWidth",
        {Make<CLabelTextAdaptiveWithMaxWidth>,
         {Set<CLabelTextAdaptiveWithMaxWidth>([](CLabelTextAdaptiveWithMaxWidth* w, QRandomGenerator& r) { w->setText(HostileText(r)); }),
          Set<CLabelTextAdaptiveWithMaxWidth>([](CLabelTextAdaptiveWithMaxWidth* w, QRandomGenerator& r) { w->SetMaxWidth(FuzzInput::Hostile(r)); }),
          Set<CLabelTextAdaptiveWithMaxWidth>([](CLabelTextAdaptiveWithMaxWidth* w, QRandomGenerator& r) { w->SetHorizontalMargin(FuzzInput::Hostile(r)); }),
          Set<CLabelTextAdaptiveWithMaxWidth>([](CLabelTextAdaptiveWithMaxWidth* w, QRandomGenerator& r) { w->SetMaxLineCount(FuzzInput::Hostile(r)); })}});
    row("CObservedWidget",
        {Make<CObservedWidget>,
         {Set<CObservedWidget>([](CObservedWidget* w, QRandomGenerator& r) { w->SetColor(HostileColor(r)); }),
          Set<CObservedWidget>([](CObservedWidget* w, QRandomGenerator& r) { w->SetCenterIcon(r.bounded(2)); }),
          Set<CObservedWidget>([](CObservedWidget* w, QRandomGenerator& r) { w->SetShowFrame(r.bounded(2)); }),
          Set<CObservedWidget>([](CObservedWidget* w, QRandomGenerator& r) {
              // Seven entries, matching the bounded(7) in the next line. The bound itself is not
              // drawn, so index 6 is the last one reached; adding a value means raising the bound
              // too.
              static const double kValues[] = {-1e300, -1.0, 0.0, 0.5, 1.0, 2.0, 1e300};
              w->OnDrawObservedArea(FuzzInput::Hostile(r), FuzzInput::Hostile(r), kValues[r.bounded(7)]);
          })}});
    row("CSplitter",
        {[](QWidget* host) -> QWidget* {
             // A splitter needs two children before it has a handle to drag, so this row adds them
             // instead of using Make. addWidget makes the labels children of the splitter, which
             // then deletes them.
             auto* splitter = new CSplitter(host);
             splitter->addWidget(new QLabel(QStringLiteral("left")));
             splitter->addWidget(new QLabel(QStringLiteral("right")));
             return splitter;
         },
         {Set<CSplitter>([](CSplitter* w, QRandomGenerator& r) { w->SetRubberBandWidth(FuzzInput::Hostile(r)); }),
          // Qt's splitter lays its handles out for ever at a huge handle width: small values only.
          Set<CSplitter>([](CSplitter* w, QRandomGenerator& r) { w->setHandleWidth(r.bounded(40)); }),
          Set<CSplitter>([](CSplitter* w, QRandomGenerator& r) { w->MoveSplitterManually(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CSplitter>([](CSplitter* w, QRandomGenerator& r) { w->setOpaqueResize(r.bounded(2)); })}});
    row("CRadioEditComb",
        {Make<CRadioEditComb>,
         {Set<CRadioEditComb>([](CRadioEditComb* w, QRandomGenerator& r) {
              w->SetShowOption(static_cast<CRadioEditComb::ShowOption>(FuzzInput::Hostile(r)));
          }),
          Set<CRadioEditComb>([](CRadioEditComb* w, QRandomGenerator& r) { w->SetText(HostileText(r)); }),
          Set<CRadioEditComb>([](CRadioEditComb* w, QRandomGenerator& r) { w->SetId(FuzzInput::Hostile(r)); }),
          Set<CRadioEditComb>([](CRadioEditComb* w, QRandomGenerator& r) { w->SetSelected(r.bounded(2), r.bounded(2)); }),
          Set<CRadioEditComb>([](CRadioEditComb* w, QRandomGenerator& r) { w->SetMaxLength(FuzzInput::Hostile(r)); }),
          Set<CRadioEditComb>([](CRadioEditComb* w, QRandomGenerator& r) { w->SetLRMargins(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CRadioEditComb>([](CRadioEditComb* w, QRandomGenerator& r) { w->SetSubWidgetFixedSize(HostileSize(r)); })}});
    // Ignores the host and creates the menu without a parent, which makes it a window of its own.
    // The tests' host does not show it, so the last setter of this row calls show(); until that is
    // drawn the menu stays hidden.
    row("CSelfDefinedMenu",
        {[](QWidget*) -> QWidget* { return new CSelfDefinedMenu; },
         {Set<CSelfDefinedMenu>([](CSelfDefinedMenu* w, QRandomGenerator& r) { w->SetUiParams(HostileUiParams(r)); }),
          Set<CSelfDefinedMenu>([](CSelfDefinedMenu* w, QRandomGenerator& r) { w->AddItems(HostileItems(r)); }),
          Set<CSelfDefinedMenu>([](CSelfDefinedMenu* w, QRandomGenerator& r) { w->MoveToPos(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CSelfDefinedMenu>([](CSelfDefinedMenu* w, QRandomGenerator&) { w->show(); })}});
    // The orientation argument rules out Make here. The two ends of the range are drawn
    // separately, so the minimum can be above the maximum; Qt's own setRange then keeps the
    // minimum as the one legal value, so (5, 2) leaves just 5.
    row("CSlider",
        {[](QWidget* host) -> QWidget* { return new CSlider(Qt::Horizontal, host); },
         {Set<CSlider>([](CSlider* w, QRandomGenerator& r) { w->setRange(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CSlider>([](CSlider* w, QRandomGenerator& r) { w->setValue(FuzzInput::Hostile(r)); }),
          Set<CSlider>([](CSlider* w, QRandomGenerator& r) { w->SetToolTipVisible(r.bounded(2)); })}});
    // The range and the tick strings are independent, so there may be far more steps than the 0 to
    // 7 strings, or no strings at all.
    row("CRankSlider",
        {[](QWidget* host) -> QWidget* { return new CRankSlider(Qt::Horizontal, host); },
         {Set<CRankSlider>([](CRankSlider* w, QRandomGenerator& r) { w->SetTickStrings(HostileTexts(r)); }),
          Set<CRankSlider>([](CRankSlider* w, QRandomGenerator& r) { w->setRange(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CRankSlider>([](CRankSlider* w, QRandomGenerator& r) { w->OnSetRankValue(FuzzInput::Hostile(r)); }),
          Set<CRankSlider>([](CRankSlider* w, QRandomGenerator& r) {
              w->SetTextPosition(static_cast<CRankSlider::TextPosition>(FuzzInput::Hostile(r)));
          })}});
    row("CScrollArea",
        {[](QWidget* host) -> QWidget* {
             auto* area = new CScrollArea(host);
             // The label asks for word wrap, but the text has no spaces to wrap at, so the content
             // is wider than the 400 pixel host. setWidget hands the label over to the scroll
             // area.
             auto* content = new QLabel(QString(kLongTextLength, QLatin1Char('x')));
             content->setWordWrap(true);
             area->setWidget(content);
             return area;
         },
         {Set<CScrollArea>([](CScrollArea* w, QRandomGenerator& r) {
             // Covers both signs, zero, a value just below zero and two magnitudes far beyond the
             // integer range. The six entries match the bounded(6) below.
             static const double kValues[] = {-1e300, -1.0, -0.001, 0.0, 1.0, 1e300};
             w->SetAcceleration(kValues[r.bounded(6)]);
         })}});
    // Items pile up during a run, as no setter in this row removes one. Early calls can address an
    // item before any has been inserted, later ones an index outside those present.
    row("CCustomToolBox",
        {Make<CCustomToolBox>,
         {Set<CCustomToolBox>([](CCustomToolBox* w, QRandomGenerator& r) {
              w->InsertItem(FuzzInput::Hostile(r), new QLabel(QStringLiteral("page")), HostileText(r));
          }),
          Set<CCustomToolBox>([](CCustomToolBox* w, QRandomGenerator& r) { w->SetExpandOrCollapseIndex(FuzzInput::Hostile(r), r.bounded(2)); }),
          Set<CCustomToolBox>([](CCustomToolBox* w, QRandomGenerator& r) { w->SetItemEnabled(FuzzInput::Hostile(r), r.bounded(2)); }),
          Set<CCustomToolBox>([](CCustomToolBox* w, QRandomGenerator& r) { w->SetItemVisible(FuzzInput::Hostile(r), r.bounded(2)); }),
          Set<CCustomToolBox>([](CCustomToolBox* w, QRandomGenerator& r) { w->SetItemText(FuzzInput::Hostile(r), HostileText(r)); })}});
    row("CSvgWidget",
        {Make<CSvgWidget>,
         {Set<CSvgWidget>([](CSvgWidget* w, QRandomGenerator& r) {
             // Half the draws pass a resource path, the others a text that was not written as a
             // path, which can also be null or 1000 characters long.
             w->SetNormalIcon(r.bounded(2) ? QStringLiteral(":/Brisel/Public/Images/placeholder.svg") : HostileText(r));
         })}});
    row("CSelfDrawProgress",
        {Make<CSelfDrawProgress>,
         {Set<CSelfDrawProgress>([](CSelfDrawProgress* w, QRandomGenerator& r) { w->SetCurrentValue(FuzzInput::Hostile(r)); }),
          Set<CSelfDrawProgress>([](CSelfDrawProgress* w, QRandomGenerator& r) {
              // Elements of a braced list are evaluated from left to right, so here the order of
              // the draws is fixed, unlike in an ordinary argument list.
              w->SetProgressColor({HostileColor(r), HostileColor(r), HostileColor(r)});
          })}});
    row("CSelfDrawProgressBar",
        {Make<CSelfDrawProgressBar>,
         {Set<CSelfDrawProgressBar>([](CSelfDrawProgressBar* w, QRandomGenerator& r) { w->UpdateStateMonitor(FuzzInput::Hostile(r)); }),
          Set<CSelfDrawProgressBar>([](CSelfDrawProgressBar* w, QRandomGenerator& r) { w->SetGradientParams(HostileGradient(r)); })}});
    // Start, pause and stop come in any order, so a pause can precede the first start and a stop
    // can follow another stop. A timer gets its chance to fire when the test processes events
    // between steps.
    row("CTimerProgressBar",
        {Make<CTimerProgressBar>,
         {Set<CTimerProgressBar>([](CTimerProgressBar* w, QRandomGenerator& r) { w->OnStart(FuzzInput::Hostile(r)); }),
          Set<CTimerProgressBar>([](CTimerProgressBar* w, QRandomGenerator&) { w->OnPause(); }),
          Set<CTimerProgressBar>([](CTimerProgressBar* w, QRandomGenerator&) { w->OnStop(); }),
          Set<CTimerProgressBar>([](CTimerProgressBar* w, QRandomGenerator& r) { w->SetProgressBarStyle(HostileColor(r), HostileColor(r)); })}});
    row("CVolumeProgressWidget",
        {Make<CVolumeProgressWidget>,
         {Set<CVolumeProgressWidget>([](CVolumeProgressWidget* w, QRandomGenerator& r) {
             CVolumeProgressWidget::VolumeInfo info;
             info.strTitleName = HostileText(r);
             info.strVolumeDescriptor = HostileText(r);
             // Total and used are separate draws: nothing keeps the used amount at or below the
             // total, so a share worked out from them can lie outside 0 to 1.
             info.nTotal = FuzzInput::Hostile(r);
             info.nUsed = FuzzInput::Hostile(r);
             w->SetVolumeInfo(info);
         })}});
    row("CStateMonitorSlider",
        {Make<CStateMonitorSlider>,
         {Set<CStateMonitorSlider>([](CStateMonitorSlider* w, QRandomGenerator& r) { w->SetTitle(HostileText(r)); }),
          Set<CStateMonitorSlider>([](CStateMonitorSlider* w, QRandomGenerator& r) { w->OnUpdateStateMonitor(FuzzInput::Hostile(r)); }),
          Set<CStateMonitorSlider>([](CStateMonitorSlider* w, QRandomGenerator& r) {
              QVector<GradientParam> params = HostileGradient(r);
              w->SetGradientParams(params);
          })}});
    row("CConfigurableLayoutWidget",
        {Make<CConfigurableLayoutWidget>,
         {Set<CConfigurableLayoutWidget>([](CConfigurableLayoutWidget* w, QRandomGenerator& r) { w->SetParam(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CConfigurableLayoutWidget>([](CConfigurableLayoutWidget* w, QRandomGenerator& r) {
              // A second call to the same setter with 1 to 8 for both values, so that ordinary
              // sizes are tried next to the hostile ones above and the widget's state moves
              // between the two.
              w->SetParam(1 + r.bounded(8), 1 + r.bounded(8));
          })}});
    row("CCommandButton", ButtonCase<CCommandButton>());
    row("CSecondCommandButton", ButtonCase<CSecondCommandButton>());
    row("CFunctionButton", ButtonCase<CFunctionButton>());
    row("CFancyButton", ButtonCase<CFancyButton>());
    row("CIconButton", ButtonCase<CIconButton>());
    row("CIconStatusButton", ButtonCase<CIconStatusButton>());
    row("CToolIconButton", ButtonCase<CToolIconButton>());
    row("CToolPushButton", ButtonCase<CToolPushButton>());
    row("CTabPushButton", ButtonCase<CTabPushButton>());
    row("CToolButton", ButtonCase<CToolButton>());
    row("CDelayMouseEnterToolButton", ButtonCase<CDelayMouseEnterToolButton>());
    row("CCheckBox", ButtonCase<CCheckBox>());
    row("CCustomSwitchOrderCheckBox", ButtonCase<CCustomSwitchOrderCheckBox>());
    row("CRadioButton", ButtonCase<CRadioButton>());
    row("CPasswordLineEdit", LineEditCase<CPasswordLineEdit>());
    row("CValidateLineEdit", LineEditCase<CValidateLineEdit>());
    row("CValidateLineEditEx", LineEditCase<CValidateLineEditEx>());
    row("CPlaceholdLineEdit", LineEditCase<CPlaceholdLineEdit>());
    row("CFilterLineEdit", LineEditCase<CFilterLineEdit>());
    row("CLocationViewWidget", LineEditCase<CLocationViewWidget>());
    // An empty setter list still gives a useful row: the tests add the common setters, and the
    // first one also sends user input.
    row("CSearchLineEdit", {Make<CSearchLineEdit>, {}});
    row("CEditableLabel", {Make<CEditableLabel>, {}});
    row("CSliderLineEdit", {Make<CSliderLineEdit>, {}});
    row("CPaintableLabel", {Make<CPaintableLabel>, {}});
    row("CPersonModelingImageLabel",
        {Make<CPersonModelingImageLabel>,
         {Set<CPersonModelingImageLabel>([](CPersonModelingImageLabel* w, QRandomGenerator& r) { w->setPixmap(HostilePixmap(r)); })}});
    // Range and value are separate steps, so a value can be set under the old range and then find
    // itself outside a new one. The scroll bar and progress bar rows below do the same.
    row("CSpinBox",
        {Make<CSpinBox>,
         {Set<CSpinBox>([](CSpinBox* w, QRandomGenerator& r) { w->setRange(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CSpinBox>([](CSpinBox* w, QRandomGenerator& r) { w->setValue(FuzzInput::Hostile(r)); })}});
    row("CVerScrollBar",
        {Make<CVerScrollBar>,
         {Set<CVerScrollBar>([](CVerScrollBar* w, QRandomGenerator& r) { w->setRange(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CVerScrollBar>([](CVerScrollBar* w, QRandomGenerator& r) { w->setValue(FuzzInput::Hostile(r)); })}});
    row("CHorScrollBar",
        {Make<CHorScrollBar>,
         {Set<CHorScrollBar>([](CHorScrollBar* w, QRandomGenerator& r) { w->setRange(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CHorScrollBar>([](CHorScrollBar* w, QRandomGenerator& r) { w->setValue(FuzzInput::Hostile(r)); })}});
    row("CProgressBar",
        {Make<CProgressBar>,
         {Set<CProgressBar>([](CProgressBar* w, QRandomGenerator& r) { w->setRange(FuzzInput::Hostile(r), FuzzInput::Hostile(r)); }),
          Set<CProgressBar>([](CProgressBar* w, QRandomGenerator& r) { w->setValue(FuzzInput::Hostile(r)); })}});
    row("CMenuBar", {Make<CMenuBar>, {}});
    row("CMiniScrollArea", {Make<CMiniScrollArea>, {}});
    // Each call adds another page at an index that need not exist, and no setter of this row takes
    // pages away.
    row("CToolBox",
        {Make<CToolBox>,
         {Set<CToolBox>([](CToolBox* w, QRandomGenerator& r) { w->insertItem(FuzzInput::Hostile(r), new QLabel, HostileText(r)); })}});
    row("CTextBrowser",
        {Make<CTextBrowser>, {Set<CTextBrowser>([](CTextBrowser* w, QRandomGenerator& r) { w->setPlainText(HostileText(r)); })}});
    // The index can be set while the stack is still empty, and it is not limited to the pages
    // added so far.
    row("CStackedWidget",
        {Make<CStackedWidget>,
         {Set<CStackedWidget>([](CStackedWidget* w, QRandomGenerator&) { w->addWidget(new QLabel(QStringLiteral("page"))); }),
          Set<CStackedWidget>([](CStackedWidget* w, QRandomGenerator& r) { w->setCurrentIndex(FuzzInput::Hostile(r)); })}});
    row("CWidget", {Make<CWidget>, {}});
    row("CFullScreenWidget",
        {Make<CFullScreenWidget>,
         {Set<CFullScreenWidget>([](CFullScreenWidget* w, QRandomGenerator& r) { w->SetFullScreen(r.bounded(2)); }),
          Set<CFullScreenWidget>([](CFullScreenWidget* w, QRandomGenerator& r) { w->SetPlayControlFlag(r.bounded(2)); }),
          Set<CFullScreenWidget>([](CFullScreenWidget* w, QRandomGenerator& r) { w->SetEnableFullScreenHint(r.bounded(2)); })}});
}

} // namespace

void tst_WidgetFuzz::shouldSurviveHostileSettersAndInput_data()
{
    // The number of seeds multiplies the table: with three seeds each widget would get three rows.
    // The list is a temporary, which lives until AddWidgetRows returns and so outlasts the
    // reference its lambda keeps.
    AddWidgetRows(FuzzInput::Seeds());
}

// Runs one widget through kSteps random steps. After each step the pending events are handled and
// the widget is painted, so that a bad state left by a setter is met at once by layout and paint
// code, not hidden by the next setter.
void tst_WidgetFuzz::shouldSurviveHostileSettersAndInput()
{
    QFETCH(FuzzCase, widget);
    QFETCH(quint32, seed);

    // Given the widget in a shown host that keeps its own size
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // By default a layout raises the minimum size of its window to what the content needs. With
    // hostile margins or sizes in the subject, that could blow the host up beyond the limits of a
    // window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    host.setGeometry(100, 100, 400, 300);
    QWidget* subject = widget.make(&host);
    // Adding a widget without a parent would make it a child of the host, and it would no longer
    // be tested as a window.
    if (subject->parentWidget() == &host)
        layout->addWidget(subject);
    // Takes over only a subject without a parent. A child is deleted by the host, and owning it
    // here as well would delete it twice. Declared after the host, so a separate window is
    // destroyed before it.
    const std::unique_ptr<QWidget> window(subject->parentWidget() ? nullptr : subject);
    host.show();
    // Until the window is exposed, repaint() has nothing to draw on and the loop would not reach
    // the paint code. On a timeout the test fails and returns here.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Becomes null by itself when the subject is destroyed, which the raw pointer cannot show.
    // Both the loop and the final check depend on it.
    const QPointer<QWidget> alive(subject);

    // When hostile setter values and random input follow each other
    QRandomGenerator random(seed);
    const QVector<Setter> setters = widget.setters + CommonSetters();
    // Checking alive before each step ends the loop when the subject has gone; otherwise the raw
    // pointer would be used after the deletion.
    for (int step = 0; step < kSteps && alive; ++step) {
        // About half the steps call a setter and the rest send input. The draw for the choice
        // comes from the same generator as the values, so an extra draw anywhere changes the
        // remainder of the run for that seed.
        if (random.bounded(2))
            setters.at(random.bounded(setters.size()))(subject, random);
        else
            FuzzInput::RandomInput(subject, random);
        // Handles posted layout requests, timers and paint events, which may run handlers that
        // delete the subject. That is why alive is tested again before the repaint below.
        QCoreApplication::processEvents();
        // Paints immediately instead of merging updates, and includes the child widgets, so a
        // subject in the layout is drawn in its present state.
        host.repaint();
        // The host's repaint does not reach other windows, so a subject that is a window needs its
        // own, once it is visible. alive has to come first, as the other two conditions already
        // use the pointer.
        if (alive && subject->isWindow() && subject->isVisible())
            subject->repaint();
    }

    // Then the widget is still there (the sanitizers watched every step)
    QVERIFY(alive);
}

void tst_WidgetFuzz::shouldSurviveDeletionFromEverySignal_data()
{
    // One seed, so a single row per widget, named for example "CSlider, seed 1".
    AddWidgetRows({1u});
}

// Passes on the row's factory, a function that performs one random setter call, and the seed. No
// host is built here, and the function itself sends no user input, unlike the steps of the test
// above.
void tst_WidgetFuzz::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(FuzzCase, widget);
    QFETCH(quint32, seed);

    // Has to be a named variable: the lambda below refers to it by reference, so it must exist as
    // long as the call may use the lambda.
    const QVector<Setter> setters = widget.setters + CommonSetters();
    SignalFuzz::DeleteFromEverySignal(
        widget.make, [&setters](QWidget* w, QRandomGenerator& r) { setters.at(r.bounded(setters.size()))(w, r); }, seed);
}

// Checks CFrame::ConvertToSpecialString on 200 random combinations of text, width and line limit.
// The seed is fixed, so the run does not vary with FuzzInput::Seeds(). The first failed check
// returns from the method and ends the loop.
void tst_WidgetFuzz::frameTextShouldWrapAtAnyWidth()
{
    // Any width, any line limit: the call returns within the limit, and without one loses nothing
    QRandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        QString text = HostileText(random);
        // The call below changes text in place, so the input is kept for both comparisons.
        const QString original = text;
        // Mostly 0 to 11, so small limits that really cut in are common, and 0, which the check
        // below treats as no limit, turns up too.
        const int maxLines = Count(random);
        CFrame::ConvertToSpecialString(text, QFont(), FuzzInput::Hostile(random), maxLines);
        // A limit of n lines allows n - 1 added breaks on top of those already in the input: for a
        // text with 3 breaks and a limit of 5, at most 4 + 3 = 7. The sum is done in 64 bits
        // because a limit near the largest int would overflow. Without a limit, both texts must be
        // equal once line breaks are removed, so nothing but breaks may be added or lost.
        if (maxLines >= 1)
            QVERIFY(text.count(QLatin1Char('\n')) <= qint64(maxLines) - 1 + original.count(QLatin1Char('\n')));
        else
            QCOMPARE(QString(text).remove(QLatin1Char('\n')), QString(original).remove(QLatin1Char('\n')));
    }
}

// Supplies main() with the QApplication that widgets need before they can be created. The moc
// output is included after it because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(tst_WidgetFuzz)
#include "tst_WidgetFuzz.moc"
