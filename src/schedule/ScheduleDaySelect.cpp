/*
 * Lets the user tick target days and reports their ids one by one on OK. The button group's ids
 * tie boxes to days, and the loops run over that group. "All" and the day boxes update each other,
 * with signals blocked on the side being written so that a change does not bounce back. The source
 * day stays ticked but disabled and is left out of the report.
 */
#include "schedule/ScheduleDaySelect_p.h"

#include "schedule/ScheduleDaySelectUi_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>

#include <algorithm>

namespace TalvoGUIToolkit {

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool holiday)
    : QFrame(parent, Qt::Popup)
    , ui(new Ui::ScheduleDaySelect)
{
    ui->setupUi(this);
    // Day id = row index + 1.
    CCheckBox* const dayBoxes[] = {ui->pMonChkBox, ui->pTueChkBox, ui->pWedChkBox, ui->pThuChkBox,
                                   ui->pFriChkBox, ui->pSatChkBox, ui->pSunChkBox, ui->pHolidayChkBox};
    int id = 1;
    for (CCheckBox* box : dayBoxes)
        ui->buttonGroup->setId(box, id++);
    if (!holiday) {
        // Out of the group, the hidden box is neither reported nor counted when "All" is worked
        // out.
        ui->buttonGroup->removeButton(ui->pHolidayChkBox);
        ui->pHolidayChkBox->hide();
    }
    connect(ui->pOkBtn, &QAbstractButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    for (QAbstractButton* box : ui->buttonGroup->buttons())
        connect(static_cast<QCheckBox*>(box), &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(ui->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

ScheduleDaySelect::~ScheduleDaySelect()
{
    delete ui;
}

void ScheduleDaySelect::SetSourceDay(int dayId)
{
    if (dayId == m_nSourceDay)
        return;
    m_nSourceDay = dayId;
    for (QAbstractButton* box : ui->buttonGroup->buttons()) {
        const bool source = ui->buttonGroup->id(box) == dayId;
        // Signals stay on here, so OnStateChanged brings "All" up to date.
        box->setChecked(source);
        box->setEnabled(!source);
    }
}

void ScheduleDaySelect::OnClickOkBtn()
{
    const QPointer<ScheduleDaySelect> guard(this);
    for (QAbstractButton* box : ui->buttonGroup->buttons()) {
        const int id = ui->buttonGroup->id(box);
        if (id != m_nSourceDay && box->isChecked()) {
            Q_EMIT SignalCheckedDay(id);
            if (!guard)
                return;
        }
    }
    hide();
}

void ScheduleDaySelect::OnStateChanged(int state)
{
    Q_UNUSED(state)
    const QList<QAbstractButton*> boxes = ui->buttonGroup->buttons();
    // The source box is ticked too, so "All" becomes ticked once the other days are.
    const bool all = std::all_of(boxes.begin(), boxes.end(), [](const QAbstractButton* box) { return box->isChecked(); });
    const QSignalBlocker blocker(ui->pAllChkBox);
    ui->pAllChkBox->setChecked(all);
}

void ScheduleDaySelect::OnAllChkStateChanged(int state)
{
    for (QAbstractButton* box : ui->buttonGroup->buttons()) {
        if (ui->buttonGroup->id(box) == m_nSourceDay)
            continue;
        // Unblocked, ticking the first box would make OnStateChanged find the rest unticked and
        // clear "All" again.
        const QSignalBlocker blocker(box);
        box->setChecked(state == Qt::Checked);
    }
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    // A pop-up is a window, so its geometry is in screen coordinates like globalPos.
    if (geometry().contains(event->globalPos())) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The click closes the pop-up and does not reach the widget below.
    setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

} // namespace TalvoGUIToolkit
