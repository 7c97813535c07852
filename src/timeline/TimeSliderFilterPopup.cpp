/*
 * Shows one box per record level, an "All" box and two storage radios, and signals what the user
 * changes. Box changes arrive queued at OnStateChanged or OnFilterStateChanged, which bring the
 * other boxes into line and end in OnClickOkBtn; that stores the checked levels and emits the
 * unchecked ones. m_listCheckedLevels is thus the last applied state, to which OnClickCancelBtn
 * returns. Code that sets boxes blocks their signals, or one click would apply several times. The
 * filter and storage signals are emitted last, as a slot may delete the pop-up.
 */
#include "timeline/TimeSliderFilterPopup_p.h"

#include "Label/Label.h"
#include "controls/CheckBox.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kMainStorageId = 0;
constexpr int kAuxStorageId = 1;
constexpr int kMargin = 9;

} // namespace

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget* parent)
    : QFrame(parent)
{
    // As a Qt::Popup window it also receives presses outside its area, which mousePressEvent
    // relies on to close it.
    setWindowFlags(Qt::Popup);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setSpacing(0);
    m_pFormLayout = new QFormLayout;
    m_pFormLayout->setFormAlignment(Qt::AlignLeft);
    m_pFormLayout->setLabelAlignment(Qt::AlignLeft);
    m_pFormLayout->setContentsMargins(0, 0, 0, 0);
    m_pFormLayout->setSpacing(0);
    grid->addLayout(m_pFormLayout, 0, 0);
    // The title and the "All" box fill the first two rows; AddTimeLevel's cell arithmetic counts
    // on these two items.
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, new CLabel(tr("Record Type"), this));
    m_pAllCheckBox = new CCheckBox(tr("All"), this);
    m_pFormLayout->setWidget(1, QFormLayout::LabelRole, m_pAllCheckBox);
    // Queued: Qt's button code still runs after stateChanged, and a filter's slot may delete the
    // pop-up with its boxes.
    connect(m_pAllCheckBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged, Qt::QueuedConnection);

    m_pStorageFrame = new QFrame(this);
    auto* storageLayout = new QVBoxLayout(m_pStorageFrame);
    storageLayout->setObjectName(QStringLiteral("VBoxLayout"));
    storageLayout->setContentsMargins(0, 0, 0, 0);
    storageLayout->setSpacing(0);
    storageLayout->addWidget(new CLabel(tr("Storage Type"), m_pStorageFrame));
    m_pMainStorageRadio = new QRadioButton(QStringLiteral("Storage1"), m_pStorageFrame);
    m_pAuxStorageRadio = new QRadioButton(QStringLiteral("Storage2"), m_pStorageFrame);
    m_pMainStorageRadio->setChecked(true);
    m_pStorageGroup = new QButtonGroup(this);
    m_pStorageGroup->setExclusive(true);
    m_pStorageGroup->addButton(m_pMainStorageRadio, kMainStorageId);
    m_pStorageGroup->addButton(m_pAuxStorageRadio, kAuxStorageId);
    for (QRadioButton* radio : {m_pMainStorageRadio, m_pAuxStorageRadio}) {
        storageLayout->addWidget(radio);
        // clicked, unlike toggled, is not emitted by setChecked, so SetStorageType can select a
        // radio without reporting a storage change.
        connect(radio, &QRadioButton::clicked, this, &CTimeSliderFilterPopup::OnRadioStorageClick);
    }
    grid->addWidget(m_pStorageFrame, 1, 0);
    // Stays hidden until SetStorageType supplies the storages.
    m_pStorageFrame->hide();
}

CTimeSliderFilterPopup::~CTimeSliderFilterPopup() = default;

void CTimeSliderFilterPopup::AddTimeLevel(const QIcon& icon, const QString& text, int level)
{
    // A level that has a box already keeps it, checked or not: a second box would list the level
    // as checked and as unchecked at once.
    if (m_listCheckedLevels.contains(level) || m_mapLevelBoxes.key(level, nullptr))
        return;
    QString shown = text;
    // A single ampersand in a button's text marks a shortcut key and is not shown, so "A&B" is
    // passed on as "A&&B".
    const int ampersand = shown.indexOf(QLatin1Char('&'));
    if (ampersand >= 0)
        shown.insert(ampersand, QLatin1Char('&'));
    auto* box = new CCheckBox(shown, this);
    connect(box, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged, Qt::QueuedConnection);
    box->setIcon(icon);
    for (QCheckBox* checked : {static_cast<QCheckBox*>(box), static_cast<QCheckBox*>(m_pAllCheckBox)}) {
        // The box is already connected, so without the blocker checking it would queue an apply.
        const QSignalBlocker blocker(checked);
        checked->setChecked(true);
    }
    // Fills two columns row by row: n / 2 is the row and an odd n the right column. The first
    // level finds 2 items, so n = 4 gives row 2, left; the second gives n = 5, row 2, right.
    const int n = m_pFormLayout->count() + 2;
    m_pFormLayout->setWidget(n / 2, n % 2 ? QFormLayout::FieldRole : QFormLayout::LabelRole, box);
    m_mapLevelBoxes.insert(box, level);
    // Counts as applied at once, without a SignalFilter.
    m_listCheckedLevels.append(level);
}

void CTimeSliderFilterPopup::ClearTimeLevel()
{
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it) {
        // Taking the box out of the layout lowers count(), so levels added later start again at
        // row 2. The map keeps dead pointers until it is cleared below; they are not dereferenced.
        m_pFormLayout->removeWidget(it.key());
        delete it.key();
    }
    m_mapLevelBoxes.clear();
    m_listCheckedLevels.clear();
}

void CTimeSliderFilterPopup::GetLevels(QList<int>& levels)
{
    levels = m_listCheckedLevels;
}

void CTimeSliderFilterPopup::SetStorageType(StorageSetting setting, int first, int second)
{
    m_pStorageFrame->show();
    m_storageSetting = setting;
    m_nCurrentStorage1 = first;
    m_nCurrentStorage2 = second;
    m_pMainStorageRadio->setVisible(setting.nMainShow != 0);
    m_pMainStorageRadio->setText(tr("Main Storage_") + setting.strMainName);
    // If neither pair matches, the selection stays as it was; if both do, the second storage wins
    // because it is tested last.
    if (setting.nMainFirst == first && setting.nMainSecond == second)
        m_pMainStorageRadio->setChecked(true);
    m_pAuxStorageRadio->setVisible(setting.nAuxShow != 0);
    m_pAuxStorageRadio->setText(tr("Aux Storage_") + setting.strAuxName);
    if (setting.nAuxFirst == first && setting.nAuxSecond == second)
        m_pAuxStorageRadio->setChecked(true);
}

void CTimeSliderFilterPopup::OnClickOkBtn()
{
    QList<int> checked;
    QList<int> unchecked;
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it)
        (it.key()->isChecked() ? checked : unchecked).append(it.value());
    // Stored before the signal, so a slot that calls GetLevels sees the new state. The map is
    // ordered by box pointer, so the list is in no particular level order.
    m_listCheckedLevels = checked;
    Q_EMIT SignalFilter(unchecked);
}

// Puts the boxes back to the last applied levels and closes; the blocker keeps this from being
// applied as a new choice.
void CTimeSliderFilterPopup::OnClickCancelBtn()
{
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it) {
        const QSignalBlocker blocker(it.key());
        it.key()->setChecked(m_listCheckedLevels.contains(it.value()));
    }
    hide();
}

void CTimeSliderFilterPopup::OnStateChanged(int state)
{
    // OnFilterStateChanged sets the partial state with signals blocked, so one arriving here comes
    // from a click: once a box has been partial, Qt cycles through three states. It is moved on to
    // checked.
    if (state == Qt::PartiallyChecked) {
        m_pAllCheckBox->setCheckState(Qt::Checked); // comes back here with 2
        return;
    }
    // A queued change that a later one overtook: the box tells the state.
    if (state != m_pAllCheckBox->checkState())
        return;
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it) {
        // Blocked so that the level boxes do not queue an OnFilterStateChanged each; the single
        // apply below covers them.
        const QSignalBlocker blocker(it.key());
        it.key()->setChecked(state == Qt::Checked);
    }
    OnClickOkBtn();
}

void CTimeSliderFilterPopup::OnFilterStateChanged()
{
    int checked = 0;
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it)
        checked += it.key()->isChecked();
    // Two of three boxes checked give the partial state. With no boxes at all, 0 equals 0 and
    // "All" is checked.
    const Qt::CheckState state = checked == m_mapLevelBoxes.size() ? Qt::Checked
        : (checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    {
        // Without the blocker the new state would reach OnStateChanged and be applied again.
        const QSignalBlocker blocker(m_pAllCheckBox);
        m_pAllCheckBox->setCheckState(state);
    }
    OnClickOkBtn();
}

void CTimeSliderFilterPopup::OnRadioStorageClick()
{
    // checkedId() is -1 when no radio is checked, which counts as the main storage here.
    const bool main = m_pStorageGroup->checkedId() != kAuxStorageId;
    const int first = main ? m_storageSetting.nMainFirst : m_storageSetting.nAuxFirst;
    const int second = main ? m_storageSetting.nMainSecond : m_storageSetting.nAuxSecond;
    (main ? m_pMainStorageRadio : m_pAuxStorageRadio)->setChecked(true);
    // A click on the storage already in use reports nothing.
    if (first == m_nCurrentStorage1 && second == m_nCurrentStorage2)
        return;
    m_nCurrentStorage1 = first;
    m_nCurrentStorage2 = second;
    Q_EMIT SignalStorageTypeChanged(first, second);
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent* event)
{
    // Positions are relative to the pop-up, so a press outside falls beyond rect().
    if (rect().contains(event->pos()))
        return;
    // The click that closes the pop-up does not reach the widget below.
    setAttribute(Qt::WA_NoMouseReplay);
    OnClickCancelBtn();
}

void CTimeSliderFilterPopup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Queued with the pop-up as context: Qt goes on with its geometry after this handler, and a
    // slot may delete the pop-up.
    const QSize newSize = event->size();
    // Both sizes are copied because the event no longer exists when the queued call runs. If the
    // pop-up is deleted first, Qt drops the call.
    const QSize oldSize = event->oldSize();
    QMetaObject::invokeMethod(
        this, [this, newSize, oldSize] { Q_EMIT SignalResized(newSize, oldSize); }, Qt::QueuedConnection);
}

} // namespace TalvoGUIToolkit
