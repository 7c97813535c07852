/*
 * Builds the widgets that CWarningDlg fills in: a two-column grid on the given frame, with the
 * icon at the top left, the message in a scroll area beside it and the check box below the
 * message. The class only keeps pointers. The widgets belong to the frame through Qt's parent
 * links, so the pointers hold from setupUi until the frame is destroyed.
 */
#ifndef TALVOGUITOOLKIT_DIALOGS_WARNDLGCLASS_P_H
#define TALVOGUITOOLKIT_DIALOGS_WARNDLGCLASS_P_H

#include "controls/CheckBox.h"
#include "controls/MiniScrollArea.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {
namespace Ui {

// The message box's icon column, scrolling message and check box, set up on the content frame.
class CWarnDlgClass
{
public:
    // CWarningDlg reads this grid's margins and spacings back when it works out its size, so a
    // change to them also changes the box's width or height.
    QGridLayout* ptr_grid_Layout = nullptr;
    QWidget* ptr_icon_widget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    CMiniScrollArea* ptr_scroll_area = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* m_pInfoLabel = nullptr;
    CCheckBox* ptr_check_box_ = nullptr;

    void setupUi(QWidget* frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("CWarnDlgClass"));
        frame->setMinimumSize(QSize(0, 0));
        frame->setMaximumSize(QSize(16777215, 16777215));

        ptr_grid_Layout = new QGridLayout(frame);
        ptr_grid_Layout->setObjectName(QStringLiteral("ptr_grid_Layout"));
        ptr_grid_Layout->setVerticalSpacing(6);
        ptr_grid_Layout->setHorizontalSpacing(17);
        // The side margins take 44 + 44 = 88 pixels, which leaves 392 for the message in a
        // 480-pixel box without an icon.
        ptr_grid_Layout->setContentsMargins(44, 36, 44, 36);

        ptr_icon_widget = new QWidget(frame);
        ptr_icon_widget->setObjectName(QStringLiteral("ptr_icon_widget"));
        verticalLayout = new QVBoxLayout(ptr_icon_widget);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        m_pIconLabel = new QLabel(ptr_icon_widget);
        m_pIconLabel->setObjectName(QStringLiteral("m_pIconLabel"));
        m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        verticalLayout->addWidget(m_pIconLabel);
        // The spacer takes up the spare height and so keeps the icon at the top; the layout owns
        // and deletes it.
        verticalSpacer = new QSpacerItem(20, 62, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout->addItem(verticalSpacer);
        ptr_grid_Layout->addWidget(ptr_icon_widget, 0, 0, 1, 1);

        ptr_scroll_area = new CMiniScrollArea(frame);
        ptr_scroll_area->setObjectName(QStringLiteral("ptr_scroll_area"));
        ptr_scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ptr_scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The contents follow the area's width, so the label wraps long lines instead of running
        // off the side, where no scroll bar is shown.
        ptr_scroll_area->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        m_pInfoLabel = new QLabel(scrollAreaWidgetContents);
        m_pInfoLabel->setObjectName(QStringLiteral("m_pInfoLabel"));
        m_pInfoLabel->setWordWrap(true);
        verticalLayout_2->addWidget(m_pInfoLabel);
        // setWidget takes ownership of the contents, created without a parent, and needs their
        // layout to be in place already.
        ptr_scroll_area->setWidget(scrollAreaWidgetContents);
        ptr_grid_Layout->addWidget(ptr_scroll_area, 0, 1, 1, 1);

        ptr_check_box_ = new CCheckBox(frame);
        ptr_check_box_->setObjectName(QStringLiteral("ptr_check_box_"));
        // CWarningDlg adds this height and the row spacing to its own: 24 + 6 = 30.
        ptr_check_box_->setFixedHeight(24);
        ptr_grid_Layout->addWidget(ptr_check_box_, 1, 1, 1, 1);

        QMetaObject::connectSlotsByName(frame);
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_WARNDLGCLASS_P_H
