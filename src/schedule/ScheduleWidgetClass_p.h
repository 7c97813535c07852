/*
 * Creates the schedule editor's child widgets on a form that the caller supplies and places them
 * in a two-column grid. The template rows fill the left column; at the right the tool buttons
 * stand above the frame with the day rows. setupUi has to run before the pointers are used, since
 * they are null until then. Two private helpers make the rows and buttons and append each to a
 * layout, so the order of calls fixes the order on screen. The widgets are children of the form
 * and are deleted with it; the pointers here own nothing.
 */
#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULEWIDGETCLASS_P_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULEWIDGETCLASS_P_H

#include "Button/PushButton.h"
#include "controls/RadioEditComb.h"
#include "schedule/ScheduleFrame_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {
namespace Ui {

// The schedule editor's template rows, tool buttons and day-row frame, set up on the content frame.
class ScheduleWidgetClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    CRadioEditComb* pDayFrame = nullptr;
    CRadioEditComb* pWorkDayFrame = nullptr;
    CRadioEditComb* pAlarmFrame = nullptr;
    CRadioEditComb* pTemp01Frame = nullptr;
    CRadioEditComb* pTemp02Frame = nullptr;
    CRadioEditComb* pTemp03Frame = nullptr;
    CRadioEditComb* pTemp04Frame = nullptr;
    CRadioEditComb* pTemp05Frame = nullptr;
    CRadioEditComb* pTemp06Frame = nullptr;
    CRadioEditComb* pTemp07Frame = nullptr;
    CRadioEditComb* pTemp08Frame = nullptr;
    CRadioEditComb* pCustomFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    CPushButton* m_pBtnContinuous = nullptr;
    CPushButton* m_pBtnEvent = nullptr;
    CPushButton* m_pBtnCommand = nullptr;
    CPushButton* m_pBtnReserved = nullptr;
    CPushButton* m_pBtnRemove = nullptr;
    CPushButton* m_pBtnEmpty = nullptr;
    CPushButton* m_pBtnCopy = nullptr;
    // Not a QObject, so it has no parent: the layout it is added to deletes it.
    QSpacerItem* horizontalSpacer = nullptr;
    CPushButton* m_pBtnSaveAs = nullptr;
    CPushButton* m_pBtnEditTemp = nullptr;
    ScheduleFrame* m_pScheduleFrame = nullptr;

    // Meant to run once for a form that has no layout yet. A second call would create another full
    // set of widgets and point the members at those, while the first set stayed on the form.
    void setupUi(QWidget* form)
    {
        // A name the caller has already given is kept, so lookups and style sheet selectors that
        // use it still match.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ScheduleWidgetClass"));
        // A starting size only: the grid shares out the space again at each later resize.
        form->resize(1026, 474);

        // Constructed with the form as parent, the grid becomes the form's own layout.
        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));

        // Created without a parent because addLayout below hands it to the grid. It has to exist
        // before the first TemplateRow call, which adds the new row to it.
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        pDayFrame = TemplateRow(form, "pDayFrame");
        pWorkDayFrame = TemplateRow(form, "pWorkDayFrame");
        pAlarmFrame = TemplateRow(form, "pAlarmFrame");
        pTemp01Frame = TemplateRow(form, "pTemp01Frame");
        pTemp02Frame = TemplateRow(form, "pTemp02Frame");
        pTemp03Frame = TemplateRow(form, "pTemp03Frame");
        pTemp04Frame = TemplateRow(form, "pTemp04Frame");
        pTemp05Frame = TemplateRow(form, "pTemp05Frame");
        pTemp06Frame = TemplateRow(form, "pTemp06Frame");
        pTemp07Frame = TemplateRow(form, "pTemp07Frame");
        pTemp08Frame = TemplateRow(form, "pTemp08Frame");
        pCustomFrame = TemplateRow(form, "pCustomFrame");
        // Row 0, column 0, two rows high and one column wide: the template list stands beside both
        // the tool buttons and the schedule frame.
        gridLayout->addLayout(verticalLayout_2, 0, 0, 2, 1);

        // Needed by ToolButton in the same way as the column layout is by TemplateRow, so it comes
        // before the first button.
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        m_pBtnContinuous = ToolButton(form, "m_pBtnContinuous", 110,
                                      ":/Merrin/Schedule/Images/Public/Component/Schedule/Continuous.png");
        m_pBtnEvent = ToolButton(form, "m_pBtnEvent", 110, ":/Merrin/Schedule/Images/Public/Component/Schedule/Event.png");
        m_pBtnEvent->setIconSize(QSize(16, 16));
        m_pBtnCommand = ToolButton(form, "m_pBtnCommand", 110,
                                   ":/Merrin/Schedule/Images/Public/Component/Schedule/Command.png");
        m_pBtnReserved = ToolButton(form, "m_pBtnReserved", 110,
                                    ":/Merrin/Schedule/Images/Public/Component/Schedule/EventCommand.png");
        // This button and the next two carry an icon and no text, so they get no minimum width and
        // can shrink to what the layout allows.
        m_pBtnRemove = ToolButton(form, "m_pBtnRemove", 0, ":/Merrin/Icon/Images/Public/Icon/DeletePlan.png");
        m_pBtnEmpty = ToolButton(form, "m_pBtnEmpty", 0, ":/Merrin/Icon/Images/Public/Icon/Remove.png");
        m_pBtnEmpty->setIconSize(QSize(20, 20));
        m_pBtnCopy = ToolButton(form, "m_pBtnCopy", 0, ":/Merrin/Icon/Images/Public/Icon/Copy.png");
        // Takes up the spare width of the row, at least 10 pixels. The buttons added before it
        // stay together at the leading end, the two added after it are pushed to the trailing end.
        horizontalSpacer = new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer);
        m_pBtnSaveAs = ToolButton(form, "m_pBtnSaveAs", 180, nullptr);
        // Replaces the open-ended maximum set by ToolButton. With the minimum also at 180 the
        // button has a fixed width.
        m_pBtnSaveAs->setMaximumSize(QSize(180, 24));
        m_pBtnEditTemp = ToolButton(form, "m_pBtnEditTemp", 90, nullptr);
        gridLayout->addLayout(horizontalLayout_2, 0, 1, 1, 1);

        m_pScheduleFrame = new ScheduleFrame(form);
        m_pScheduleFrame->setObjectName(QStringLiteral("m_pScheduleFrame"));
        // Expanding vertically, the frame takes the extra height of the form, while the buttons
        // above it stay 24 pixels high.
        m_pScheduleFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        m_pScheduleFrame->setFrameShape(QFrame::StyledPanel);
        m_pScheduleFrame->setFrameShadow(QFrame::Raised);
        gridLayout->addWidget(m_pScheduleFrame, 1, 1, 1, 1);

        // Writes to the buttons through their pointers, so it can run only once they all exist.
        retranslateUi(form);
        // Finds children by object name, so it comes after every child has been named.
        QMetaObject::connectSlotsByName(form);
    }

    // Sets texts only and creates nothing, so it can be called again after a change of language,
    // provided setupUi has run. The translation context is the literal "ScheduleWidgetClass";
    // translations filed under another context are not found.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QString());
        m_pBtnContinuous->setText(QCoreApplication::translate("ScheduleWidgetClass", "Continuous"));
        m_pBtnEvent->setText(QCoreApplication::translate("ScheduleWidgetClass", "Event Recording"));
        m_pBtnCommand->setText(QCoreApplication::translate("ScheduleWidgetClass", "Command"));
        m_pBtnReserved->setText(QString());
        m_pBtnRemove->setText(QString());
        m_pBtnEmpty->setText(QString());
        m_pBtnCopy->setText(QString());
        m_pBtnSaveAs->setText(QCoreApplication::translate("ScheduleWidgetClass", "Save to Schedule Template"));
        m_pBtnEditTemp->setText(QCoreApplication::translate("ScheduleWidgetClass", "Edit"));
    }

private:
    // Makes a row and appends it to the template column. Minimum and maximum height are both 30,
    // so the row never grows with the dialog; only its width does, from 120 pixels up.
    CRadioEditComb* TemplateRow(QWidget* form, const char* name)
    {
        auto* row = new CRadioEditComb(form);
        row->setObjectName(QLatin1String(name));
        row->setMinimumSize(QSize(120, 30));
        // 16777215 is Qt's largest widget size and stands for no limit.
        row->setMaximumSize(QSize(16777215, 30));
        row->setFrameShape(QFrame::NoFrame);
        row->setFrameShadow(QFrame::Plain);
        verticalLayout_2->addWidget(row);
        return row;
    }

    // A button of the tool row, 24 pixels high; icon null for none.
    CPushButton* ToolButton(QWidget* form, const char* name, int minimumWidth, const char* icon)
    {
        // The form is the parent from the start, so the button is owned even before the layout
        // takes it in.
        auto* button = new CPushButton(form);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(QSize(minimumWidth, 24));
        button->setMaximumSize(QSize(16777215, 24));
        if (icon) {
            QIcon buttonIcon;
            // The empty size lets Qt take the size from the image file. Only the normal, off state
            // gets a picture; Qt derives the others, such as the disabled look, from it.
            buttonIcon.addFile(QLatin1String(icon), QSize(), QIcon::Normal, QIcon::Off);
            button->setIcon(buttonIcon);
        }
        horizontalLayout_2->addWidget(button);
        return button;
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULEWIDGETCLASS_P_H
