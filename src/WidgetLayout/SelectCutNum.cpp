/*
 * Turns a constant table into a grid of picker buttons and reports the split type of the one
 * clicked. The constructor creates the buttons in table order, records them in a map and a list,
 * then places, sizes and connects them. The map tells which type a button stands for, while the
 * list keeps the table order that the map, sorted by pointer, loses. Window counts are asked of
 * the manager on each call, and a click leaves through OnBtnClicked as a queued signal.
 */
#include "WidgetLayout/SelectCutNum.h"

#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QGridLayout>

#include <iterator>

namespace TalvoGUIToolkit {

namespace {
// A button of the picker: the object name the style sheets select it by, its split type and its
// place in the grid. In creation order: the standard buttons first, then the wide-screen ones.
struct ButtonPlace
{
    const char* objectName;
    int splitType;
    int row;
    int column;
};

// An entry's index ties it to the member table in the constructor and to m_listBtns, so all three
// must keep one order. The index does not follow the screen position: m_pBtn3_9 comes before
// m_pBtn4_8 but stands to its right, in column 4 against 3.
constexpr ButtonPlace kButtons[] = {
    {"m_pBtn1_1", 1, 1, 0},      {"m_pBtn2_4", 2, 1, 1},      {"m_pBtn3_6", 3, 1, 2},
    {"m_pBtn3_9", 4, 1, 4},      {"m_pBtn4_8", 5, 1, 3},      {"m_pBtn4_13", 7, 1, 5},
    {"m_pBtn4_16", 8, 2, 0},     {"m_pBtn5_25", 15, 2, 1},    {"m_pBtn7_32", 16, 2, 2},
    {"m_pBtn6_36", 18, 2, 3},    {"m_pBtn8_64", 17, 2, 4},    {"m_pBtn4x3_4", 100, 4, 0},
    {"m_pBtn4x3_6", 101, 4, 1},  {"m_pBtn4x3_9", 102, 4, 3},  {"m_pBtn4x3_12", 103, 4, 4},
    {"m_pBtn8x6_7", 104, 4, 2},  {"m_pBtn8x6_16", 105, 4, 5}, {"m_pBtn8x6_24", 106, 5, 0},
    {"m_pBtn8x6_36", 107, 5, 1}, {"m_pBtn8x6_48", 108, 5, 2},
};
// Index of the first wide-screen entry, m_pBtn4x3_4. It must change when a standard button is
// added or removed, as no compile-time check covers it.
constexpr int kStandardButtonCount = 11;

// The label rows frame the rows used in kButtons: 0 label, 1 and 2 standard, 3 label, 4 and 5
// wide, 6 bottom frame.
constexpr int kStandardLabelRow = 0;
constexpr int kWideLabelRow = 3;
constexpr int kBottomFrameRow = 6;
constexpr int kGridColumns = 6;
constexpr int kMargin = 3;
constexpr int kLabelHeight = 30;
} // namespace

CSelectCutNum::CSelectCutNum(CWidgetLayoutMgr* manager, CFrame* bottomFrame, QWidget* parent)
    : CFrame(parent)
    , m_pLayoutMgr(manager)
{
    CToolButton* CSelectCutNum::*const buttons[] = {
        &CSelectCutNum::m_pBtn1_1,    &CSelectCutNum::m_pBtn2_4,    &CSelectCutNum::m_pBtn3_6,
        &CSelectCutNum::m_pBtn3_9,    &CSelectCutNum::m_pBtn4_8,    &CSelectCutNum::m_pBtn4_13,
        &CSelectCutNum::m_pBtn4_16,   &CSelectCutNum::m_pBtn5_25,   &CSelectCutNum::m_pBtn7_32,
        &CSelectCutNum::m_pBtn6_36,   &CSelectCutNum::m_pBtn8_64,   &CSelectCutNum::m_pBtn4x3_4,
        &CSelectCutNum::m_pBtn4x3_6,  &CSelectCutNum::m_pBtn4x3_9,  &CSelectCutNum::m_pBtn4x3_12,
        &CSelectCutNum::m_pBtn8x6_7,  &CSelectCutNum::m_pBtn8x6_16, &CSelectCutNum::m_pBtn8x6_24,
        &CSelectCutNum::m_pBtn8x6_36, &CSelectCutNum::m_pBtn8x6_48,
    };
    // Catches a missing entry but not a swapped one, which would give a member another button's
    // name, type and place.
    static_assert(std::size(buttons) == std::size(kButtons), "one member per button");

    for (int i = 0; i < int(std::size(kButtons)); ++i) {
        // Each label is created just before its group, so the children stand in reading order by
        // group, which Qt also takes as the default tab order.
        if (i == 0) {
            m_pStanderdLabel = new CLabel(tr("Standard Screen Layout:"), this);
            m_pStanderdLabel->setObjectName(QStringLiteral("m_pStanderdLabel"));
        } else if (i == kStandardButtonCount) {
            m_pWideLabel = new CLabel(tr("Wide Screen Layout:"), this);
            m_pWideLabel->setObjectName(QStringLiteral("m_pWideLabel"));
        }
        auto* button = new CToolButton(this);
        button->setObjectName(QLatin1String(kButtons[i].objectName));
        this->*buttons[i] = button;
    }
    m_pGridLayout = new QGridLayout(this);

    for (int i = 0; i < int(std::size(kButtons)); ++i) {
        CToolButton* button = this->*buttons[i];
        m_mapBtnSplitType.insert(button, kButtons[i].splitType);
        m_listBtns.append(button);
    }

    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Both helpers walk m_listBtns, and LayoutBtn also fills m_pGridLayout, so they have to come
    // after the list and the layout exist.
    LayoutBtn(bottomFrame);
    SetBtnIcon();

    for (CToolButton* button : qAsConst(m_listBtns))
        connect(button, &QToolButton::clicked, this, &CSelectCutNum::OnBtnClicked);
}

CSelectCutNum::~CSelectCutNum() = default;

void CSelectCutNum::SetMaxWndNum(int max)
{
    // The guarded pointer is null both when no manager was given and when it has been deleted
    // since.
    if (!m_pLayoutMgr)
        return;
    for (auto it = m_mapBtnSplitType.cbegin(); it != m_mapBtnSplitType.cend(); ++it) {
        const auto type = static_cast<struSplitTypeData::SplitType>(it.value());
        // Visibility is set both ways, so a later call with a higher limit brings hidden buttons
        // back. With a limit of 9, a layout of 9 windows stays and one of 10 goes.
        it.key()->setVisible(m_pLayoutMgr->GetWndCountByType(type) <= max);
    }
}

// The constructor does not call this, so the host has to, and again whenever the manager's layouts
// change.
void CSelectCutNum::UpdateBtnText()
{
    if (!m_pLayoutMgr)
        return;
    for (auto it = m_mapBtnSplitType.cbegin(); it != m_mapBtnSplitType.cend(); ++it) {
        const auto type = static_cast<struSplitTypeData::SplitType>(it.value());
        it.key()->setText(QString::number(m_pLayoutMgr->GetWndCountByType(type)));
    }
}

void CSelectCutNum::GetSupportSplitType(QVector<struSplitTypeData::SplitType>& out)
{
    out.clear();
    // Walks the list because iterating the map would give the types in pointer order, which can
    // differ from run to run.
    for (CToolButton* button : qAsConst(m_listBtns))
        out.append(static_cast<struSplitTypeData::SplitType>(m_mapBtnSplitType.value(button)));
}

bool CSelectCutNum::IsMouseIn()
{
    // The picker is a pop-up window, so its geometry is in screen coordinates.
    return geometry().contains(QCursor::pos());
}

void CSelectCutNum::OnBtnClicked()
{
    // Called other than through a signal, the slot has no sender; the cast then gives null, the
    // lookup finds nothing and no signal goes out. The split type is copied into the queued call,
    // which Qt drops if the picker is destroyed before it is delivered.
    auto* button = qobject_cast<CToolButton*>(sender());
    const auto it = m_mapBtnSplitType.constFind(button);
    if (!button || it == m_mapBtnSplitType.cend())
        return;
    // Qt's tool button goes on with itself after the click: the host hears of it afterwards, and a
    // slot may then delete the picker.
    QMetaObject::invokeMethod(
        this, [this, splitType = it.value()] { Q_EMIT SignalClickedBtn(splitType); }, Qt::QueuedConnection);
}

bool CSelectCutNum::event(QEvent* e)
{
    // Returning early keeps the event from the base class, so changeEvent() does not run for it.
    if (e->type() == QEvent::ActivationChange)
        return true;
    return CFrame::event(e);
}

// The base handler is deliberately not called; the window still appears, as a show event only
// announces it.
void CSelectCutNum::showEvent(QShowEvent* e)
{
    Q_UNUSED(e)
}

void CSelectCutNum::LayoutBtn(CFrame* bottomFrame)
{
    m_pGridLayout->addWidget(m_pStanderdLabel, kStandardLabelRow, 0, 1, kGridColumns);
    m_pGridLayout->addWidget(m_pWideLabel, kWideLabelRow, 0, 1, kGridColumns);
    for (int i = 0; i < m_listBtns.size(); ++i)
        m_pGridLayout->addWidget(m_listBtns.at(i), kButtons[i].row, kButtons[i].column);
    // Adding the frame to the layout makes it a child of the picker, which then deletes it along
    // with itself.
    if (bottomFrame)
        m_pGridLayout->addWidget(bottomFrame, kBottomFrameRow, 0, 1, kGridColumns);
    m_pGridLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_pGridLayout->setHorizontalSpacing(0);
    m_pGridLayout->setVerticalSpacing(0);
}

void CSelectCutNum::SetBtnIcon()
{
    m_pStanderdLabel->setFixedHeight(kLabelHeight);
    m_pWideLabel->setFixedHeight(kLabelHeight);
    for (CToolButton* button : qAsConst(m_listBtns)) {
        // The fixed size leaves 12 pixels beside and 9 above and below the icon in total. With no
        // spacing, the six buttons of a full row add up to 6 x 33 = 198 pixels.
        button->setIconSize(QSize(m_iBtnIconWidth, m_iBtnIconHeight));
        button->setFixedSize(m_iBtnWidth, m_iBtnHeight);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

} // namespace TalvoGUIToolkit
