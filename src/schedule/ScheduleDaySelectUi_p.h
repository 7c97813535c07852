/*
 * Builds the controls of the day pop-up on a given form, lays them out in a grid and sets their
 * translated texts. setupUi has to run before the pointers are used; it makes the layout and the
 * button group first because AddBox puts boxes into both. ScheduleDaySelect then assigns the day
 * ids and connects the boxes and OK.
 */
#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSELECTUI_P_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSELECTUI_P_H

#include "Button/PushButton.h"
#include "controls/CheckBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {
namespace Ui {

// The day boxes of the copy pop-up, in two columns, with OK and Cancel below. The day boxes sit in
// buttonGroup, "All" does not.
class ScheduleDaySelect
{
public:
    // These pointers do not own anything: the objects are children of the form and go with it, so
    // deleting this struct-like holder leaves them alone.
    QGridLayout* gridLayout = nullptr;
    CCheckBox* pAllChkBox = nullptr;
    CCheckBox* pMonChkBox = nullptr;
    CCheckBox* pFriChkBox = nullptr;
    CCheckBox* pTueChkBox = nullptr;
    CCheckBox* pSatChkBox = nullptr;
    CCheckBox* pWedChkBox = nullptr;
    CCheckBox* pSunChkBox = nullptr;
    CCheckBox* pThuChkBox = nullptr;
    CCheckBox* pHolidayChkBox = nullptr;
    CPushButton* pOkBtn = nullptr;
    CPushButton* pCancelBtn = nullptr;
    QButtonGroup* buttonGroup = nullptr;

    // Call it once for a form, since a widget takes a single layout.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ScheduleDaySelect"));
        form->resize(254, 159);
        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        buttonGroup = new QButtonGroup(form);
        buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
        // A button group is exclusive by default, which would allow just one ticked day at a time.
        buttonGroup->setExclusive(false);

        pAllChkBox = AddBox(form, QStringLiteral("pAllChkBox"), 0, 0, false);
        // Monday to Thursday fill the left column, Friday to Holiday the right. The boxes are
        // created row by row, which also sets the default tab order: Monday, Friday, Tuesday,
        // Saturday and so on.
        pMonChkBox = AddBox(form, QStringLiteral("pMonChkBox"), 1, 0, true);
        pFriChkBox = AddBox(form, QStringLiteral("pFriChkBox"), 1, 1, true);
        pTueChkBox = AddBox(form, QStringLiteral("pTueChkBox"), 2, 0, true);
        pSatChkBox = AddBox(form, QStringLiteral("pSatChkBox"), 2, 1, true);
        pWedChkBox = AddBox(form, QStringLiteral("pWedChkBox"), 3, 0, true);
        pSunChkBox = AddBox(form, QStringLiteral("pSunChkBox"), 3, 1, true);
        pSunChkBox->setMinimumSize(QSize(92, 0));
        pThuChkBox = AddBox(form, QStringLiteral("pThuChkBox"), 4, 0, true);
        pHolidayChkBox = AddBox(form, QStringLiteral("pHolidayChkBox"), 4, 1, true);

        pOkBtn = new CPushButton(form);
        pOkBtn->setObjectName(QStringLiteral("pOkBtn"));
        // 16777215 is Qt's default maximum for a widget, so the width is capped at 80 and the
        // height is left free.
        pOkBtn->setMaximumSize(QSize(80, 16777215));
        gridLayout->addWidget(pOkBtn, 5, 0, 1, 1);
        pCancelBtn = new CPushButton(form);
        pCancelBtn->setObjectName(QStringLiteral("pCancelBtn"));
        pCancelBtn->setMaximumSize(QSize(80, 16777215));
        gridLayout->addWidget(pCancelBtn, 5, 1, 1, 1);

        retranslateUi(form);
        // Cancel hides the form without reporting a day; the ticks stay as they are.
        QObject::connect(pCancelBtn, &QAbstractButton::clicked, form, &QWidget::hide);
        // Matches slots to children by object name, so it comes after all names are set.
        QMetaObject::connectSlotsByName(form);
    }

    // Touches texts alone, so it can run again after a language change without losing ticks. It
    // needs the widgets from setupUi. The context string is the lookup key in the translations and
    // must stay in step with them.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QString());
        pAllChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "All"));
        pMonChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Monday"));
        pFriChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Friday"));
        pTueChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Tuesday"));
        pSatChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Saturday"));
        pWedChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Wednesday"));
        pSunChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Sunday"));
        pThuChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Thursday"));
        pHolidayChkBox->setText(QCoreApplication::translate("ScheduleDaySelect", "Holiday"));
        pOkBtn->setText(QCoreApplication::translate("ScheduleDaySelect", "OK"));
        pCancelBtn->setText(QCoreApplication::translate("ScheduleDaySelect", "Cancel"));
    }

private:
    CCheckBox* AddBox(QWidget* form, const QString& name, int row, int column, bool grouped)
    {
        auto* box = new CCheckBox(form);
        box->setObjectName(name);
        // Without an explicit id the group hands out a negative one, which stands until
        // ScheduleDaySelect sets the day id.
        if (grouped)
            buttonGroup->addButton(box);
        gridLayout->addWidget(box, row, column, 1, 1);
        return box;
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSELECTUI_P_H
