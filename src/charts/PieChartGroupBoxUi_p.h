/*
 * Builds the child widgets and the grid of a chart panel on a given form. setupUi creates the grid
 * and the children with the form as parent, so Qt deletes them with the form and the pointers here
 * own nothing; before setupUi they are null. It ends with retranslateUi and the name-based slot
 * connection, which both need the finished children.
 */
#ifndef TALVOGUITOOLKIT_CHARTS_PIECHARTGROUPBOXUI_P_H
#define TALVOGUITOOLKIT_CHARTS_PIECHARTGROUPBOXUI_P_H

#include "charts/PieChartContainer.h"
#include "charts/TitleInformationWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {
namespace Ui {

// The header row of CPieChartGroupBox (icon, module title, legend strip, all 34 px high) over the
// chart with its information label.
class PieChartGroupBoxUi
{
public:
    QGridLayout* gridLayout = nullptr;
    CTitleInformationWidget* pInfomationWidget = nullptr;
    CPieChartContainer* pPieChartWidget = nullptr;
    QLabel* pModuleLabel = nullptr;
    QLabel* pIconLabel = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("PieChartGroupBoxUi"));
        form->resize(371, 306);
        gridLayout = new QGridLayout(form);
        gridLayout->setSpacing(2);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        pInfomationWidget = new CTitleInformationWidget(form);
        pInfomationWidget->setObjectName(QStringLiteral("pInfomationWidget"));
        QSizePolicy stripPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        stripPolicy.setHorizontalStretch(0);
        stripPolicy.setVerticalStretch(0);
        // setSizePolicy replaces the whole policy, so the widget's own height-for-width flag is
        // carried over.
        stripPolicy.setHeightForWidth(pInfomationWidget->sizePolicy().hasHeightForWidth());
        pInfomationWidget->setSizePolicy(stripPolicy);
        // Equal minimum and maximum heights pin the strip at 34 px; 16777215 is Qt's widget size
        // limit, so the width stays free.
        pInfomationWidget->setMinimumSize(QSize(0, 34));
        pInfomationWidget->setMaximumSize(QSize(16777215, 34));

        gridLayout->addWidget(pInfomationWidget, 0, 2, 1, 1);

        pPieChartWidget = new CPieChartContainer(form);
        pPieChartWidget->setObjectName(QStringLiteral("pPieChartWidget"));

        // Spans the three header columns; at the initial height of 306 the header's 34 and the
        // spacing of 2 leave it 270.
        gridLayout->addWidget(pPieChartWidget, 1, 0, 1, 3);

        pModuleLabel = new QLabel(form);
        pModuleLabel->setObjectName(QStringLiteral("pModuleLabel"));
        // Expanding against the strip's Preferred hands the spare width to the title.
        QSizePolicy titlePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        titlePolicy.setHorizontalStretch(0);
        titlePolicy.setVerticalStretch(0);
        titlePolicy.setHeightForWidth(pModuleLabel->sizePolicy().hasHeightForWidth());
        pModuleLabel->setSizePolicy(titlePolicy);
        pModuleLabel->setMinimumSize(QSize(0, 34));
        pModuleLabel->setMaximumSize(QSize(16777215, 34));
        pModuleLabel->setStyleSheet(QString());

        gridLayout->addWidget(pModuleLabel, 0, 1, 1, 1);

        pIconLabel = new QLabel(form);
        pIconLabel->setObjectName(QStringLiteral("pIconLabel"));
        pIconLabel->setMinimumSize(QSize(20, 34));
        pIconLabel->setMaximumSize(QSize(20, 34));

        gridLayout->addWidget(pIconLabel, 0, 0, 1, 1);

        retranslateUi(form);

        QMetaObject::connectSlotsByName(form);
    }

    // QLabel::setText replaces whatever the label shows, so a later call here also drops a title
    // or an icon pixmap set in the meantime.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QString());
        pModuleLabel->setText(QString());
        pIconLabel->setText(QString());
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CHARTS_PIECHARTGROUPBOXUI_P_H
